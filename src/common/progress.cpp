#include "common/progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

// How often a long piece of work lets the window repaint, at most.
constexpr int repaintIntervalMs = 50;

} // namespace

QProgressBar *addProgressBar(QWidget *parent, const QRect &geometry, int maximum)
{
    auto *bar = new QProgressBar(parent);
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->setTextVisible(true);
    bar->setFormat(QStringLiteral("%p %"));
    bar->setAlignment(Qt::AlignCenter);
    bar->setAccessibleName(QStringLiteral("Progression"));
    return bar;
}

ProgressDisplay::ProgressDisplay(QProgressBar *bar, QLabel *count)
    : m_bar(bar)
    , m_count(count)
{
    m_sinceRepaint.start();
}

void ProgressDisplay::start()
{
    if (m_bar)
        m_bar->setValue(m_bar->minimum());
    if (m_count)
        m_count->clear();
    // Shown with the first step due: work done sooner shows its end straight away.
    m_sinceRepaint.restart();
}

void ProgressDisplay::advance(int done)
{
    const bool due = dueForRepaint();
    if (!due && (!m_bar || done < m_bar->maximum()))
        return;
    if (m_bar)
        m_bar->setValue(std::clamp(done, m_bar->minimum(), m_bar->maximum()));
    showStep(due);
}

void ProgressDisplay::advance(int done, int total)
{
    const bool due = dueForRepaint();
    if (!due && done < total)
        return;
    if (m_bar) {
        m_bar->setRange(0, std::max(1, total));
        m_bar->setValue(std::clamp(done, 0, m_bar->maximum()));
    }
    if (m_count)
        m_count->setText(QStringLiteral("%1/%2").arg(done).arg(total));
    showStep(due);
}

void ProgressDisplay::advanceShare(qint64 done, qint64 total)
{
    const int steps = m_bar ? m_bar->maximum() - m_bar->minimum() : 0;
    const qint64 share = total > 0 ? std::clamp<qint64>(done, 0, total) * steps / total : steps;
    advance(int(share) + (m_bar ? m_bar->minimum() : 0));
}

void ProgressDisplay::finish()
{
    if (m_bar)
        m_bar->setValue(m_bar->maximum());
    if (m_count)
        m_count->clear();
    // Painted with the result, once the work gives the window back.
}

void ProgressDisplay::keepAlive()
{
    if (dueForRepaint())
        repaintNow();
}

bool ProgressDisplay::dueForRepaint() const
{
    return m_sinceRepaint.elapsed() >= repaintIntervalMs;
}

void ProgressDisplay::showStep(bool windowDue)
{
    if (windowDue) {
        repaintNow();
        return;
    }
    // The last step of a short piece of work: the bar and its count alone, not the whole window.
    if (m_bar)
        m_bar->repaint();
    if (m_count)
        m_count->repaint();
}

void ProgressDisplay::repaintNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
}
