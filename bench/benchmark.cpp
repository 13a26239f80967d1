/*
 * Times the two sides of each selected entry and reports medians in milliseconds. runEntries first
 * runs the entry's check, skips timing on any difference, then makes one untimed run of each side.
 * It alternates timed runs through measure() and re-measures a line whose median ratio falls
 * outside the bounds. Each line is printed as it finishes, and every selected entry yields a
 * Result.
 */
#include "benchmark.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr double nanosecondsPerMillisecond = 1e6;
constexpr int millisecondDecimals = 3;
constexpr int ratioDecimals = 2;
// A line out of bounds is measured again this many times, each time with as many runs again.
constexpr int confirmations = 2;

// prepare and finish stay outside the timer; only run is measured, converted from nanoseconds to
// milliseconds.
double timeOnce(const Side &side)
{
    if (side.prepare)
        side.prepare();
    QElapsedTimer timer;
    timer.start();
    side.run();
    const qint64 elapsed = timer.nsecsElapsed();
    if (side.finish)
        side.finish();
    return double(elapsed) / nanosecondsPerMillisecond;
}

// Takes the times by value so the sort leaves the caller's samples in order. Worked example: {3,
// 1, 2, 4} sorts to 1, 2, 3, 4, middle is 2, so the median is (2 + 3) / 2 = 2.5.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// An entry is kept when its name contains any of the texts, ignoring case.
bool selected(const Entry &entry, const Options &options)
{
    if (options.only.isEmpty())
        return true;
    return std::any_of(options.only.begin(), options.only.end(),
        [&](const QString &text) { return entry.name.contains(text, Qt::CaseInsensitive); });
}

// Worked example: a ratio of 0.85 is a weak limit and 1.4 a slow program; 0.9 and 1.3 themselves
// pass.
QString boundsProblem(double ratio)
{
    if (ratio < weakLimitRatio)
        return QStringLiteral("weak limit: below %1").arg(weakLimitRatio);
    if (ratio > slowProgramRatio)
        return QStringLiteral("program too slow: above %1").arg(slowProgramRatio);
    return {};
}

void printLine(QTextStream &out, const Result &result)
{
    // When the limit median is 0, "inf" is printed, since ratio() would give 0 there.
    out << result.name << '\t' << QString::number(result.program, 'f', millisecondDecimals) << '\t'
        << QString::number(result.limit, 'f', millisecondDecimals) << '\t'
        << (result.limit > 0 ? QString::number(result.ratio(), 'f', ratioDecimals) : QStringLiteral("inf"));
    if (!result.problem.isEmpty())
        out << '\t' << result.problem;
    out << Qt::endl;
}

// `runs` more timed runs of each side, alternating which goes first to even out what the machine
// does meanwhile.
void measure(const Entry &entry, int runs, std::vector<double> &program, std::vector<double> &limit)
{
    for (int run = 0; run < runs; ++run) {
        // On even runs the program goes first, on odd runs the limit.
        if (run % 2 == 0) {
            program.push_back(timeOnce(entry.program));
            limit.push_back(timeOnce(entry.limit));
        } else {
            limit.push_back(timeOnce(entry.limit));
            program.push_back(timeOnce(entry.program));
        }
    }
}

} // namespace

std::vector<Result> runEntries(
    const std::vector<Entry> &entries, const Options &options, QTextStream &out, QTextStream &err)
{
    std::vector<Result> results;
    for (const Entry &entry : entries) {
        if (!selected(entry, options))
            continue;
        Result result;
        result.name = entry.name;
        // A missing check counts as a difference, so such an entry is reported but not timed.
        const QString difference
            = entry.check ? entry.check() : QStringLiteral("no check that both sides give the same result");
        if (!difference.isEmpty()) {
            err << entry.name << ": the limit differs from the program: " << difference << Qt::endl;
            result.problem = QStringLiteral("disagreement: ") + difference;
            // A disagreeing entry keeps zero times and goes only to err, not to out.
            results.push_back(result);
            continue;
        }
        // One run of each side first, untimed, so one-time costs of the process stay out.
        timeOnce(entry.program);
        timeOnce(entry.limit);
        // An entry's own count only lowers the run's count. Worked example: entry 3 with option 10
        // gives 3, and entry 0 gives 10.
        const int runs = entry.runs > 0 ? std::min(entry.runs, options.runs) : options.runs;
        std::vector<double> program;
        std::vector<double> limit;
        measure(entry, runs, program, limit);
        // Up to confirmations extra rounds each add runs more samples to the same vectors. Worked
        // example: runs 5 gives medians over 5, then 10, then 15 samples.
        for (int again = 0; again < confirmations && !boundsProblem(median(program) / median(limit)).isEmpty();
             ++again) {
            err << entry.name << ": ratio " << QString::number(median(program) / median(limit), 'f', ratioDecimals)
                << " after " << program.size() << " runs, measured again" << Qt::endl;
            measure(entry, runs, program, limit);
        }
        result.program = median(program);
        result.limit = median(limit);
        result.runs = int(program.size());
        // The mark comes from the final medians, so a line that settles within bounds after
        // re-measuring passes.
        result.problem = boundsProblem(result.ratio());
        printLine(out, result);
        results.push_back(result);
    }
    return results;
}
