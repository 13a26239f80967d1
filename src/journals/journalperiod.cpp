/*
 * Shared by every journal: checks the asked period, formats its heading line, maps read positions
 * to bar steps and adds amounts with an overflow check.
 */
#include "journals/journalperiod.h"

#include "common/conversions.h"

#include <algorithm>

std::pair<Outcome, CalendarRange> checkPeriod(const JournalPeriod &period)
{
    // The first date is checked before the last, so when both are wrong only the first refusal is
    // given.
    if (!isValidDate(period.from))
        return {Outcome::refused(badFirstDateMessage, journalErrorTitle), {}};
    if (!isValidDate(period.to))
        return {Outcome::refused(badLastDateMessage, journalErrorTitle), {}};
    const CalendarRange keys{dateToCalendarKey(period.from), dateToCalendarKey(period.to)};
    // Equal keys pass, giving a period of one day.
    if (keys.last < keys.first)
        return {Outcome::refused(reversedDatesMessage, journalErrorTitle), {}};
    return {Outcome::done(), keys};
}

QString periodLine(const JournalPeriod &period)
{
    return QStringLiteral("PERIODE DU : %1 AU : %2").arg(period.from.trimmed(), period.to.trimmed());
}

PeriodProgress::PeriodProgress(const Progress &progress, CalendarRange period, int sources)
    : m_progress(progress)
    , m_period(period)
    , m_sources(std::max(1, sources))
{
    // Step 0 is told at once, so the bar starts at zero.
    tell(0);
}

void PeriodProgress::reached(int source, qint32 calendarKey)
{
    if (!m_progress)
        return;
    // In 64 bits: a period of many years times the steps stays far from any bound.
    const qint64 span = qint64(m_period.last) - m_period.first + 1;
    // Keys outside the period are clamped: a key before it counts as 0, a key after it as the
    // whole span.
    const qint64 done = std::clamp<qint64>(qint64(calendarKey) - m_period.first, 0, span);
    // Each source gets an equal integer share. With 300 steps over 5 sources the share is 60, and
    // a row 15 days into a 30-day period of source 2 gives 60*2 + 60*15/30 = 150.
    const qint64 part = progressSteps / m_sources;
    tell(int(part * source + part * done / span));
}

void PeriodProgress::finished(int source)
{
    // The last source always ends on progressSteps exactly, even when the division leaves a
    // remainder: with 7 sources each share is 42, but the last gives 300, not 294.
    tell(source + 1 >= m_sources ? progressSteps : progressSteps / m_sources * (source + 1));
}

void PeriodProgress::tell(int step)
{
    if (step == m_step || !m_progress)
        return;
    m_step = step;
    m_progress(step);
}

std::optional<qint64> addAmounts(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}
