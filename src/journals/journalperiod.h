#pragma once

#include "common/outcome.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// What every journal of the window shares: the period it is asked for, the check of that
// period, its progress while it reads, and the form of its result.

// The period as the two date fields give it, dd/mm/yyyy.
struct JournalPeriod {
    QString from;
    QString to;
};

// A checked period as calendar keys, both included.
struct CalendarRange {
    qint32 first = 0;
    qint32 last = 0;
};

inline const QString journalErrorTitle = QStringLiteral("Erreur");
inline const QString badFirstDateMessage = QStringLiteral("Date début incorrecte ! ");
inline const QString badLastDateMessage = QStringLiteral("Date fin incorrecte ! ");
inline const QString reversedDatesMessage = QStringLiteral("Dates incorrectes ! ");
// A figure beyond what 64 bits hold: only a damaged file gets there.
inline const QString overflowMessage = QStringLiteral("Total trop grand ! ");

// The calendar keys of the period, or the first refusal in the order the user reads them.
std::pair<Outcome, CalendarRange> checkPeriod(const JournalPeriod &period);

// The heading line of a printed or exported journal: "PERIODE DU : 01/03/2024 AU : 31/03/2024".
QString periodLine(const JournalPeriod &period);

// A journal, or why there is none: a refusal the user must read, or a failed read (already
// reported). A journal is never half-read: a failure gives no rows rather than some.
template <typename T> class JournalResult {
public:
    JournalResult(T journal)
        : m_outcome(Outcome::done())
        , m_journal(std::move(journal))
    { }
    JournalResult(Outcome outcome)
        : m_outcome(std::move(outcome))
    { }

    const Outcome &outcome() const { return m_outcome; }
    bool isDone() const { return m_outcome.isDone(); }
    // The journal; empty unless done.
    T &journal() { return m_journal; }
    const T &journal() const { return m_journal; }

private:
    Outcome m_outcome;
    T m_journal{};
};

// Progress of a journal as it reads, in steps from 0 to progressSteps (the bars' range).
inline constexpr int progressSteps = 300;
using Progress = std::function<void(int step)>;

// Turns the calendar key of the row being read into a step, for rows read in calendar order: the
// share of the period already read. Tells `progress` only when the step changes. A journal
// reading several sources gives each an equal part of the bar.
class PeriodProgress {
public:
    PeriodProgress(const Progress &progress, CalendarRange period, int sources = 1);

    // A row of source `source` (from 0) with this calendar key has been read.
    void reached(int source, qint32 calendarKey);
    // Source `source` is read to its end.
    void finished(int source);

private:
    void tell(int step);

    Progress m_progress;
    CalendarRange m_period;
    int m_sources;
    int m_step = -1;
};

// a + b, or nothing beyond 64 bits.
std::optional<qint64> addAmounts(qint64 a, qint64 b);
