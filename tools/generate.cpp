// Makes a Data folder filled with a generated shop:
// selvano-generate [--scale small|medium|large|xlarge] [--seed N] [--year YYYY] [--schema FOLDER] <data folder>
#include "shopgenerator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // QCommandLineParser::process reads its arguments from this application object, so it must be
    // built first.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fills a new Data folder with a generated shop."));
    parser.addHelpOption();
    // Every option takes a value and has a default, so omitting --scale, --seed or --year still
    // parses: small, seed 1 and the current year.
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("small, medium, large or xlarge."),
        QStringLiteral("scale"), QStringLiteral("small"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Seed of the random source."),
        QStringLiteral("seed"), QStringLiteral("1"));
    const QCommandLineOption yearOption(QStringLiteral("year"),
        QStringLiteral("Year of the documents (default: this year)."), QStringLiteral("year"),
        QString::number(QDate::currentDate().year()));
    // The schema folder defaults to the SELVANO_SCHEMA_DIR string, so --schema is needed only to
    // point elsewhere.
    const QCommandLineOption schemaOption(QStringLiteral("schema"), QStringLiteral("Folder of the schema scripts."),
        QStringLiteral("folder"), QStringLiteral(SELVANO_SCHEMA_DIR));
    parser.addOptions({scaleOption, seedOption, yearOption, schemaOption});
    parser.addPositionalArgument(
        QStringLiteral("folder"), QStringLiteral("The Data folder to make; it must not exist."));
    // process handles --help itself and stops the program on an unknown option.
    parser.process(app);

    QTextStream err(stderr);
    const std::optional<ShopScale> scale = shopScaleFromName(parser.value(scaleOption));
    bool seedOk = false;
    bool yearOk = false;
    ShopOptions options;
    // toULongLong fails on a negative or non-numeric seed, and toInt fails on a non-numeric year;
    // each leaves its flag false.
    options.seed = parser.value(seedOption).toULongLong(&seedOk);
    options.year = parser.value(yearOption).toInt(&yearOk);
    // Exit code 2 with the help text covers an unknown scale, a bad seed or year, or anything but
    // exactly one folder; a generation failure returns 1 below.
    if (!scale || !seedOk || !yearOk || parser.positionalArguments().size() != 1) {
        err << parser.helpText();
        return 2;
    }
    options.scale = *scale;
    QElapsedTimer timer;
    timer.start();
    QString error;
    // generateShop refuses an existing folder and removes one it made if a step fails, so a failed
    // run leaves no partial folder.
    if (!generateShop(parser.value(schemaOption), parser.positionalArguments().first(), options, &error)) {
        err << error << '\n';
        return 1;
    }
    err << "generated " << shopScaleName(options.scale) << " shop in " << timer.elapsed() << " ms\n";
    return 0;
}
