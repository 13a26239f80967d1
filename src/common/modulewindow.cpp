#include "common/modulewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

#include "common/forms.h"

#include <algorithm>

namespace {

constexpr int tabsLeft = 10;
constexpr int tabsTop = 10;
constexpr int tabsWidthMargin = 50;
constexpr int tabsHeightMargin = 100;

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

    const QSize desktop = QGuiApplication::primaryScreen()->size();
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setGeometry(tabsLeft, tabsTop, desktop.width() - tabsWidthMargin, desktop.height() - tabsHeightMargin);
    // The window's colour frames the tabs; the pages keep the usual one.
    QPalette pageColours = tabs->palette();
    pageColours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    tabs->setPalette(pageColours);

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
}

QWidget *ModuleWindow::page(int tab) const
{
    auto *frame = qobject_cast<QScrollArea *>(tabs->widget(tab));
    return frame ? frame->widget() : tabs->widget(tab);
}

void ModuleWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    tabs->setGeometry(tabsLeft, tabsTop, std::min(desktop.width() - tabsWidthMargin, width() - 2 * tabsLeft),
        std::min(desktop.height() - tabsHeightMargin, height() - 2 * tabsTop));
}

void ModuleWindow::addCloseTab()
{
    m_closeTab = tabs->addTab(new QWidget(this), QStringLiteral(" FERMER"));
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
