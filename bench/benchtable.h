#pragma once

#include "benchmark.h"

#include <QDateTime>
#include <QString>

// The record of a whole run: a Markdown table written to bench/results/<scale>.md, and the same
// table shown in the project's README between two marks of that scale, so the figures there
// always come from the last run and never from a hand edit.

struct RunDescription {
    QString scale;
    quint64 seed = 0;
    int runs = 0;
    QDateTime when;
    QString commit;
};

// The commit the sources are at, shortened, with a note when files differ from it (the result
// files and the README themselves left aside); "unknown" without git.
QString sourceCommit(const QString &sourceFolder);

QString resultsTable(const RunDescription &run, const std::vector<Result> &results);

// Writes the table to bench/results/<scale>.md, and between the README's marks of that scale
// where it has them. Returns an empty text, or what failed.
QString recordResults(const QString &sourceFolder, const QString &scale, const QString &table);
