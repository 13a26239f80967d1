#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTextStream;

// One side of a measured operation: only `run` is timed; `prepare` and `finish`, around each
// run, set up and clear away what the measure must not count.
struct Side {
    std::function<void()> prepare;
    std::function<void()> run;
    std::function<void()> finish;
};

// An operation measured twice in one run: the program's own code path and the fastest
// hand-written SQLite way to the same result, on the same files.
struct Entry {
    QString name;
    Side program;
    Side limit;
    // Also prints the slowest run of each side, for operations whose bad case matters.
    bool worst = false;
    // Run once before timing: empty when both sides give the same figures, else what differs.
    std::function<QString()> check;
};

struct Options {
    int runs = 0;
    QStringList only; // names containing one of these texts; all when empty
};

// Runs the entries, program and limit alternately, and prints to `out` one line per entry,
// tab-separated: operation, program milliseconds, limit milliseconds, ratio (medians); entries
// that ask for it get a second line, "(worst)", with the slowest runs. Returns false when a
// check failed (its entry is then not timed and the difference goes to `err`).
bool runEntries(const std::vector<Entry> &entries, const Options &options, QTextStream &out, QTextStream &err);
