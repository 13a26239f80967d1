/*
 * Puts a fixed-position page in a resizable scroll area and attaches a PageGrowth helper to the
 * page that records each direct child's designed geometry. The page's minimum size is its design
 * plus a margin, so a smaller area scrolls. On each resize of the page, the first child marked by
 * letGrow stretches by the room beyond the design, and every widget whose top is at or below that
 * list's bottom moves down by the same amount.
 */
#include "common/pagescroll.h"

#include "common/forms.h"

#include <QEvent>
#include <QHash>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace {

// Room kept between the design's last widget and the page's edge.
constexpr int pageMargin = 10;

class PageGrowth : public QObject {
public:
    explicit PageGrowth(QWidget *page)
        : QObject(page)
        , m_page(page)
    {
        QRect extent;
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            m_designed.insert(child, child->geometry());
            extent |= child->geometry();
            // Only the first growing child is used, in the order findChildren returns them.
            if (!m_list && growthOf(child))
                m_list = child;
        }
        m_designedSize = QSize(extent.x() + extent.width() + pageMargin, extent.y() + extent.height() + pageMargin);
        page->setMinimumSize(m_designedSize);
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::Resize)
            grow();
        return QObject::eventFilter(watched, event);
    }

private:
    void grow()
    {
        if (!m_list)
            return;
        const QRect list = m_designed.value(m_list);
        // Measured from the design rather than the last size, so resizes do not add up: a page 100
        // pixels taller than designed moves the widgets below 100 down.
        const int down = std::max(0, m_page->height() - m_designedSize.height());
        const int right = std::max(0, m_page->width() - m_designedSize.width());
        for (auto it = m_designed.cbegin(); it != m_designed.cend(); ++it) {
            QRect place = it.value();
            if (it.key() == m_list) {
                place.setHeight(place.height() + down);
                if (growthOf(m_list) == Growth::DownAndRight)
                    place.setWidth(place.width() + right);
            } else if (place.top() >= list.bottom()) {
                place.translate(0, down);
            }
            it.key()->setGeometry(place);
        }
    }

    QWidget *m_page;
    QWidget *m_list = nullptr;
    QHash<QWidget *, QRect> m_designed;
    QSize m_designedSize;
};

} // namespace

QScrollArea *scrollingPage(QWidget *page)
{
    // Parented to the page, so the helper is deleted with it.
    new PageGrowth(page);
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}
