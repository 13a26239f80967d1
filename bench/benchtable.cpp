/*
 * Records a run's results. sourceCommit asks git for the short HEAD and for changes outside the
 * results folder and README. resultsTable turns the results into a Markdown table headed by the
 * run's description. recordResults writes that table to the scale's results file and places it
 * between the README's marks for that scale.
 */
#include "benchtable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>

namespace {

constexpr int gitTimeoutMs = 10000;
constexpr int millisecondDecimals = 3;
constexpr int ratioDecimals = 2;

const QString readmeName = QStringLiteral("README.md");
const QString resultsFolder = QStringLiteral("bench/results");

// ok is false on a timeout, an abnormal exit or a non-zero exit code; standard output is read and
// trimmed either way.
QString git(const QString &sourceFolder, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.setWorkingDirectory(sourceFolder);
    process.start(QStringLiteral("git"), arguments);
    *ok = process.waitForFinished(gitTimeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString beginMark(const QString &scale)
{
    return QStringLiteral("<!-- bench results: %1 -->").arg(scale);
}

QString endMark(const QString &scale)
{
    return QStringLiteral("<!-- end of bench results: %1 -->").arg(scale);
}

// A cell's text with the characters a Markdown table reads as its own escaped.
QString cell(QString text)
{
    // Worked example: "a|b" becomes "a\|b", so the pipe does not split the table cell.
    return text.replace(QLatin1Char('|'), QLatin1String("\\|"));
}

} // namespace

QString sourceCommit(const QString &sourceFolder)
{
    bool ok = false;
    const QString commit
        = git(sourceFolder, {QStringLiteral("rev-parse"), QStringLiteral("--short"), QStringLiteral("HEAD")}, &ok);
    if (!ok || commit.isEmpty())
        return QStringLiteral("unknown");
    // The ":!" pathspecs leave out the results folder and README, so recording one run does not
    // mark the next as having uncommitted changes.
    const QString changed = git(sourceFolder,
        {QStringLiteral("status"), QStringLiteral("--porcelain"), QStringLiteral("--"), QStringLiteral("."),
            QStringLiteral(":!") + resultsFolder, QStringLiteral(":!") + readmeName},
        &ok);
    // A failed status call also adds the note, as does any listed change.
    return ok && changed.isEmpty() ? commit : commit + QStringLiteral(" with uncommitted changes");
}

QString resultsTable(const RunDescription &run, const std::vector<Result> &results)
{
    QString table;
    // The format's "t" adds the time zone to the run's time.
    table += QStringLiteral("Last run at %1 scale: `bench/run.sh --scale %1 --runs %2` (seed %3), %4, commit %5.\n\n")
                 .arg(run.scale)
                 .arg(run.runs)
                 .arg(run.seed)
                 .arg(run.when.toString(QStringLiteral("yyyy-MM-dd HH:mm t")), run.commit);
    // The last, untitled column holds each line's problem, empty when the line passed.
    table += QStringLiteral("| Operation | program ms | limit ms | ratio | runs | |\n|---|---:|---:|---:|---:|---|\n");
    for (const Result &result : results) {
        table += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                     .arg(cell(result.name), QString::number(result.program, 'f', millisecondDecimals),
                         QString::number(result.limit, 'f', millisecondDecimals),
                         QString::number(result.ratio(), 'f', ratioDecimals), QString::number(result.runs),
                         cell(result.problem));
    }
    return table;
}

QString recordResults(const QString &sourceFolder, const QString &scale, const QString &table)
{
    const QDir source(sourceFolder);
    if (!source.mkpath(resultsFolder))
        return QStringLiteral("cannot create ") + source.filePath(resultsFolder);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous results file intact.
    QSaveFile results(source.filePath(resultsFolder + QLatin1Char('/') + scale + QStringLiteral(".md")));
    if (!results.open(QIODevice::WriteOnly) || results.write(table.toUtf8()) < 0 || !results.commit())
        return QStringLiteral("cannot write ") + results.fileName();

    QFile readme(source.filePath(readmeName));
    if (!readme.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + readme.fileName();
    QString text = QString::fromUtf8(readme.readAll());
    readme.close();
    const qsizetype begin = text.indexOf(beginMark(scale));
    const qsizetype end = text.indexOf(endMark(scale));
    // The README shows the scales it has a place for.
    if (begin < 0 || end < begin)
        return {};
    // Only the text between the marks is replaced, so both marks stay for the next run; the
    // table's own trailing newline puts the end mark on its own line.
    const qsizetype from = begin + beginMark(scale).size();
    text.replace(from, end - from, QLatin1Char('\n') + table);
    QSaveFile updated(readme.fileName());
    if (!updated.open(QIODevice::WriteOnly) || updated.write(text.toUtf8()) < 0 || !updated.commit())
        return QStringLiteral("cannot write ") + readme.fileName();
    return {};
}
