// Measures the program's operations against hand-written SQL on a generated shop:
// selvano-bench [--scale small|medium|large|xlarge] [--seed N] [--runs N] [--only TEXT]...
// Prints one tab-separated line per operation: operation, program ms, limit ms, ratio, and a
// mark when the ratio is out of bounds. A whole run (no --only) is recorded in
// bench/results/<scale>.md and shown in the README.
#include "benchcontext.h"
#include "benchdata.h"
#include "benchdialogs.h"
#include "benchtable.h"
#include "common/processmemory.h"
#include "entries.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int defaultRuns = 11;

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns at every window shown or raised; nothing to act on, so kept out of
// the way.
void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints"))
        && !message.contains(QLatin1String("does not support raise()")))
        defaultHandler(type, context, message);
}

std::vector<Entry> allEntries(const BenchContext &context)
{
    std::vector<Entry> entries;
    for (std::vector<Entry> part :
        {shellEntries(context), tablesEntries(context), windowEntries(context), stockEntries(context),
            documentEntries(context), invoiceEntries(context), deliveryEntries(context), savingEntries(context),
            treasuryEntries(context), journalEntries(context), outputEntries(context), utilityEntries(context)})
        entries.insert(entries.end(), part.begin(), part.end());
    return entries;
}

} // namespace

int main(int argc, char *argv[])
{
    // The windows are built for real but never shown on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(quietOffscreenWarnings);
    // The program's pages run in this process: its memory is kept as the program keeps it, for
    // both sides alike.
    keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the program's operations against hand-written SQL."));
    parser.addHelpOption();
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("small, medium, large or xlarge."),
        QStringLiteral("scale"), QStringLiteral("large"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the generated shop."),
        QStringLiteral("seed"), QStringLiteral("1"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Timed runs of each side."),
        QStringLiteral("runs"), QString::number(defaultRuns));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
        QStringLiteral("Only the operations whose name contains this text (may be repeated)."), QStringLiteral("text"));
    parser.addOptions({scaleOption, seedOption, runsOption, onlyOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const std::optional<ShopScale> scale = shopScaleFromName(parser.value(scaleOption));
    bool seedOk = false;
    bool runsOk = false;
    ShopOptions shop;
    shop.seed = parser.value(seedOption).toULongLong(&seedOk);
    shop.year = QDate::currentDate().year();
    Options options;
    options.runs = parser.value(runsOption).toInt(&runsOk);
    options.only = parser.values(onlyOption);
    if (!scale || !seedOk || !runsOk || options.runs < 1) {
        err << parser.helpText();
        return 2;
    }
    shop.scale = *scale;

    QElapsedTimer timer;
    timer.start();
    QString error;
    const QString cached = cachedShop(QStringLiteral(SELVANO_BENCH_CACHE), shop, &error);
    if (cached.isEmpty()) {
        err << error << Qt::endl;
        return 1;
    }
    err << "shop " << cached << " ready in " << timer.elapsed() << " ms" << Qt::endl;
    const WorkingCopy copy(cached);
    if (copy.dataFolder().isEmpty()) {
        err << "cannot copy " << cached << Qt::endl;
        return 1;
    }

    installFrenchTranslations(app);
    BenchDialogs dialogs;
    setDialogs(&dialogs);
    reportStatementErrorsInDialogs();
    if (!openDataFolder(copy.dataFolder())) {
        err << dialogs.shown.join(QLatin1Char('\n')) << Qt::endl;
        return 1;
    }
    const BenchContext context(copy.dataFolder());
    if (!context.error().isEmpty()) {
        err << context.error() << Qt::endl;
        return 1;
    }
    const std::vector<Result> results = runEntries(allEntries(context), options, out, err);
    releaseDocumentEntries();
    releaseSavingEntries();
    closeDatabases();
    for (const QString &box : std::as_const(dialogs.shown))
        err << "box shown: " << box << Qt::endl;
    if (options.only.isEmpty()) {
        const QString source = QStringLiteral(SELVANO_SOURCE_DIR);
        const RunDescription run{
            shopScaleName(shop.scale), shop.seed, options.runs, QDateTime::currentDateTimeUtc(), sourceCommit(source)};
        const QString failed = recordResults(source, run.scale, resultsTable(run, results));
        if (!failed.isEmpty()) {
            err << failed << Qt::endl;
            return 1;
        }
    }
    const bool allWithin
        = std::all_of(results.begin(), results.end(), [](const Result &result) { return result.problem.isEmpty(); });
    return allWithin && dialogs.shown.isEmpty() ? 0 : 1;
}
