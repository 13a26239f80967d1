#include "common/modulewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>

#include "common/forms.h"
#include "common/tabrows.h"

#include <algorithm>

namespace {

// The window's colour shows this much around the tabs.
constexpr int tabsMargin = 10;

int runningLoops = 0;

constexpr int pageMargin = 10;

// A page inside its tab: scrolled when the tab is smaller than the page's design, and otherwise
// stretched to the tab, its growing lists taking the extra room. Widgets placed below a growing
// list, across from it, stay below it; nothing else moves.
class PageFrame : public QScrollArea {
public:
    explicit PageFrame(QWidget *page)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        QRect designed;
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            m_designed.insert(child, child->geometry());
            designed |= child->geometry();
            // Tools that check the screens read what a growing list was designed with.
            if (growthOf(child))
                child->setProperty("designedHeight", child->height());
        }
        page->setMinimumSize(
            designed.x() + designed.width() + pageMargin, designed.y() + designed.height() + pageMargin);
        setWidget(page);
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget() && event->type() == QEvent::Resize)
            growLists();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // The room beyond the page's design goes to its growing lists, and what stands below a list
    // moves down with its bottom.
    void growLists()
    {
        const QSize extra = widget()->size() - widget()->minimumSize();
        for (auto list = m_designed.cbegin(); list != m_designed.cend(); ++list) {
            const std::optional<Growth> growth = growthOf(list.key());
            if (!growth)
                continue;
            const QRect designed = list.value();
            const int down = std::max(0, extra.height());
            const int right = *growth == Growth::DownAndRight ? std::max(0, extra.width()) : 0;
            list.key()->setGeometry(designed.adjusted(0, 0, right, down));
            for (QWidget *widget : widgetsBelow(list.key()))
                widget->setGeometry(m_designed.value(widget).translated(0, down));
        }
    }

    // The widgets placed under a list and across from it.
    QList<QWidget *> widgetsBelow(QWidget *list) const
    {
        const QRect designed = m_designed.value(list);
        QList<QWidget *> below;
        for (auto other = m_designed.cbegin(); other != m_designed.cend(); ++other) {
            const QRect place = other.value();
            if (other.key() != list && place.top() > designed.bottom() && place.left() < designed.right()
                && place.right() > designed.left())
                below << other.key();
        }
        return below;
    }

    QHash<QWidget *, QRect> m_designed;
};

} // namespace

ModuleWindow::ModuleWindow(const QString &title, const QColor &background, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    setAutoFillBackground(true);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The window's colour frames the tabs; the pages keep the usual one.
    QPalette pageColours = tabs->palette();
    pageColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    tabs->setPalette(pageColours);
    // Above the pages, so the tab shown covers the pages' top edge as a tab bar's does.
    tabRows = new TabRows(tabs, this);
    tabRows->setObjectName(QStringLiteral("tabRows"));
    tabRows->setPalette(pageColours);
    // Laid out for the screen before it is first shown.
    resize(QGuiApplication::primaryScreen()->availableGeometry().size());

    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == m_closeTab)
            emit left();
    });
}

QScrollArea *scrollingPage(QWidget *page)
{
    return new PageFrame(page);
}

void ModuleWindow::addPage(QWidget *page, const QString &caption)
{
    tabs->addTab(scrollingPage(page), caption);
    tabRows->addTab(caption);
    placeTabs();
}

QWidget *ModuleWindow::page(int tab) const
{
    auto *frame = qobject_cast<QScrollArea *>(tabs->widget(tab));
    return frame ? frame->widget() : tabs->widget(tab);
}

void ModuleWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTabs();
}

void ModuleWindow::keyPressEvent(QKeyEvent *event)
{
    const bool nextOrPrevious = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (nextOrPrevious && event->modifiers().testFlag(Qt::ControlModifier)) {
        QCoreApplication::sendEvent(tabs, event);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ModuleWindow::placeTabs()
{
    const int width = std::max(0, this->width() - 2 * tabsMargin);
    const int rowsHeight = tabRows->heightForWidth(width);
    tabRows->setGeometry(tabsMargin, tabsMargin, width, rowsHeight);
    // The pages' frame starts under the captions, its top edge under the tab shown.
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs);
    const int pagesTop = tabsMargin + rowsHeight - overlap;
    tabs->setGeometry(tabsMargin, pagesTop, width, std::max(0, height() - pagesTop - tabsMargin));
}

void ModuleWindow::addCloseTab()
{
    const QString caption = QStringLiteral(" FERMER");
    m_closeTab = tabs->addTab(new QWidget(this), caption);
    tabRows->addTab(caption);
    placeTabs();
}

void ModuleWindow::showOnTab(int tab)
{
    tabs->setCurrentIndex(tab);
    // Fills the desktop even where no window manager maximises it.
    if (!isVisible())
        setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

void ModuleWindow::runLoop()
{
    QEventLoop loop;
    connect(this, &ModuleWindow::left, &loop, &QEventLoop::quit);
    ++runningLoops;
    loop.exec();
    --runningLoops;
}

void ModuleWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    emit left();
}

bool isModuleWindowRunning()
{
    return runningLoops > 0;
}

namespace {

QList<QPointer<QWidget>> &keptWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

} // namespace

void keepWindow(QWidget *window)
{
    keptWindows().append(window);
}

void destroyKeptWindows()
{
    for (const QPointer<QWidget> &window : std::as_const(keptWindows()))
        delete window.data();
    keptWindows().clear();
}
