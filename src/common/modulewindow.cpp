#include "common/modulewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>

namespace {

constexpr int tabsLeft = 10;
constexpr int tabsTop = 10;
constexpr int tabsWidthMargin = 50;
constexpr int tabsHeightMargin = 100;

int runningLoops = 0;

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

void ModuleWindow::addPage(QWidget *page, const QString &caption)
{
    tabs->addTab(page, caption);
}

void ModuleWindow::addCloseTab()
{
    m_closeTab = tabs->addTab(new QWidget(this), QStringLiteral(" FERMER"));
}

void ModuleWindow::showOnTab(int tab)
{
    tabs->setCurrentIndex(tab);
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
