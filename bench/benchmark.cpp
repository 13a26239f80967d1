#include "benchmark.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr double nanosecondsPerMillisecond = 1e6;
constexpr int millisecondDecimals = 3;
constexpr int ratioDecimals = 2;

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

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void printLine(QTextStream &out, const QString &name, double program, double limit)
{
    out << name << '\t' << QString::number(program, 'f', millisecondDecimals) << '\t'
        << QString::number(limit, 'f', millisecondDecimals) << '\t'
        << (limit > 0 ? QString::number(program / limit, 'f', ratioDecimals) : QStringLiteral("inf")) << Qt::endl;
}

bool selected(const Entry &entry, const Options &options)
{
    if (options.only.isEmpty())
        return true;
    return std::any_of(options.only.begin(), options.only.end(),
        [&](const QString &text) { return entry.name.contains(text, Qt::CaseInsensitive); });
}

} // namespace

bool runEntries(const std::vector<Entry> &entries, const Options &options, QTextStream &out, QTextStream &err)
{
    bool allAgree = true;
    for (const Entry &entry : entries) {
        if (!selected(entry, options))
            continue;
        if (entry.check) {
            const QString difference = entry.check();
            if (!difference.isEmpty()) {
                err << entry.name << ": the limit differs from the program: " << difference << Qt::endl;
                allAgree = false;
                continue;
            }
        }
        // One run of each side first, untimed, so one-time costs of the process stay out.
        timeOnce(entry.program);
        timeOnce(entry.limit);
        std::vector<double> program;
        std::vector<double> limit;
        for (int run = 0; run < options.runs; ++run) {
            // Alternating which side goes first evens out what the machine does meanwhile.
            if (run % 2 == 0) {
                program.push_back(timeOnce(entry.program));
                limit.push_back(timeOnce(entry.limit));
            } else {
                limit.push_back(timeOnce(entry.limit));
                program.push_back(timeOnce(entry.program));
            }
        }
        printLine(out, entry.name, median(program), median(limit));
        if (entry.worst) {
            printLine(out, entry.name + QStringLiteral(" (worst)"), *std::max_element(program.begin(), program.end()),
                *std::max_element(limit.begin(), limit.end()));
        }
    }
    return allAgree;
}
