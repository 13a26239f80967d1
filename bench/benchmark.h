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
    // Timed runs of each side when the operation takes long enough for few runs to be steady;
    // 0 for the run's own number.
    int runs = 0;
    // Run once before timing: empty when both sides give the same result, else what differs.
    // Every entry has one; an entry without it is reported and not timed.
    std::function<QString()> check;
};

// Below this ratio the limit is not yet the fastest way to the result; above the other the
// program is too slow. A line outside either is marked and the run fails.
inline constexpr double weakLimitRatio = 0.9;
inline constexpr double slowProgramRatio = 1.3;

struct Options {
    int runs = 0;
    QStringList only; // names containing one of these texts; all when empty
};

// What one entry measured: medians over `runs` timed runs of each side, and why the line fails
// (empty when it agreed and its ratio is within bounds).
struct Result {
    QString name;
    double program = 0;
    double limit = 0;
    int runs = 0;
    QString problem;

    double ratio() const { return limit > 0 ? program / limit : 0; }
};

// Runs the entries, program and limit alternately, and prints to `out` one line per entry,
// tab-separated: operation, program milliseconds, limit milliseconds, ratio (medians), and a
// mark when the ratio is out of bounds. A line out of bounds is measured again with more runs
// before it is marked, since one busy moment of the machine can move a median. An entry whose
// check fails is not timed; the difference goes to `err` and into its result.
std::vector<Result> runEntries(
    const std::vector<Entry> &entries, const Options &options, QTextStream &out, QTextStream &err);
