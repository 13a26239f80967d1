#include "common/columnfit.h"
#include "common/forms.h"
#include "common/modulewindow.h"
#include "common/progress.h"
#include "common/tabrows.h"
#include "generatedshop.h"
#include "journals/journalswindow.h"
#include "masterdata/tableswindow.h"
#include "shell/parameterswindow.h"
#include "stock/stockwindow.h"
#include "testsupport.h"
#include "treasury/treasurywindow.h"
#include "utilities/utilitieswindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

// Every window used on the screens people have, on a generated shop's worth of rows: a 1366×768
// laptop reaches every field (the page scrolls where the screen is smaller than its design) and
// reads every tab's caption whole, a 1920×1080 screen gives its room to the main lists, whose
// text columns take the room before any text is cut, and every progress bar shows its
// percentage alike. Each screen runs in a program of its own, as the screen is chosen at start.

namespace {

constexpr const char *screenVariable = "SELVANO_SCREEN_CHECK";

// What a person can reach: every field and button of a page lies inside the page, and the page
// inside a tab the window shows whole on the screen.
QStringList unreachable(const QWidget *window, const QWidget *page, const QString &where)
{
    QStringList found;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()) && !screen.contains(window->geometry()))
        found << where + QStringLiteral(": the window runs past the screen");
    const auto check = [&](const QWidget *field) {
        if (!field->isVisibleTo(page))
            return;
        const QRect place(field->mapTo(page, QPoint(0, 0)), field->size());
        if (!page->rect().contains(place))
            found << where + QStringLiteral(": ") + field->objectName() + QStringLiteral(" outside its page");
    };
    for (const QWidget *field : page->findChildren<QLineEdit *>())
        check(field);
    for (const QWidget *field : page->findChildren<QComboBox *>())
        check(field);
    for (const QWidget *field : page->findChildren<QAbstractButton *>())
        check(field);
    for (const QWidget *field : page->findChildren<QAbstractSpinBox *>())
        check(field);
    // The page's frame lies inside the window.
    const QWidget *frame = page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr;
    if (frame) {
        const QRect inWindow(frame->mapTo(window, QPoint(0, 0)), frame->size());
        if (!window->rect().contains(inWindow))
            found << where + QStringLiteral(": the page's frame runs past the window");
    }
    return found;
}

// Every tab's caption shown whole in the window, the tab control's own bar (which would scroll)
// hidden, and the tabs taking the whole window.
QStringList unreadableTabs(const ModuleWindow &window, const QString &name)
{
    QStringList found;
    if (!window.tabs->tabBar()->isHidden())
        found << name + QStringLiteral(": the tab bar scrolls");
    if (!tabsFillTheWindow(window))
        found << name + QStringLiteral(": the tabs leave room in the window");
    // The window takes the screen below its title bar, its frame included, up to the rounding of a
    // scaled screen.
    constexpr int rounding = 2;
    const QSize screen = window.screen()->availableGeometry().size();
    const QSize frame = window.frameGeometry().size();
    if (qAbs(frame.width() - screen.width()) > rounding || qAbs(frame.height() - screen.height()) > rounding)
        found << name
                + QStringLiteral(": the window leaves part of the screen (%1×%2 of %3×%4)")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(screen.width())
                      .arg(screen.height());
    for (int index = 0; index < window.tabs->count(); ++index) {
        const PageTab *tab = window.tabRows->tab(index);
        const QString where = name + QStringLiteral(": tab ") + window.tabs->tabText(index).trimmed();
        if (!tab || !tab->isVisible()) {
            found << where + QStringLiteral(" not shown");
            continue;
        }
        const QRect inWindow(tab->mapTo(&window, QPoint(0, 0)), tab->size());
        if (!window.rect().contains(inWindow) || tab->width() < tab->sizeHint().width())
            found << where + QStringLiteral(" cut");
    }
    return found;
}

// What a report page shows once asked: a wide period, the first partner or product, "Afficher".
void showReport(QWidget *page)
{
    const QDate wide(QDate::currentDate().year() - 1, 12, 1);
    for (QDateEdit *date : page->findChildren<QDateEdit *>()) {
        if (date->objectName() == QLatin1String("fromDateEdit") || date->objectName() == QLatin1String("firstDateEdit"))
            date->setDate(wide);
    }
    for (QComboBox *box : page->findChildren<QComboBox *>()) {
        const bool choice
            = box->objectName() == QLatin1String("nameBox") || box->objectName() == QLatin1String("designationBox");
        if (choice && box->currentText().isEmpty() && box->count() > 0)
            box->setCurrentIndex(0);
    }
    if (auto *show = page->findChild<QAbstractButton *>(QStringLiteral("showButton")))
        show->click();
    QApplication::processEvents();
}

// A growing list whose columns leave part of it empty, or cut a text while some column has more
// room than its minimum and its text need.
QStringList cutTexts(const QTreeView *list, const QString &where)
{
    QStringList found;
    const QHeaderView *header = list->header();
    const QAbstractItemView *view = list;
    const QList<int> minimums = minimumColumnWidths(list);
    int widths = 0;
    int slack = 0;
    QStringList cut;
    for (int column = 0; column < header->count(); ++column) {
        const QString title = list->model()->headerData(column, Qt::Horizontal).toString().trimmed();
        const int width = list->columnWidth(column);
        const int text
            = title.isEmpty() ? 0 : std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
        widths += width;
        if (text > width)
            cut << title;
        slack += std::max(0, width - std::max(minimums.value(column), text));
    }
    if (widths < list->viewport()->width() - 1)
        found << where + QStringLiteral(": its columns leave room");
    if (!cut.isEmpty() && (slack > 1 || widths < list->viewport()->width() - 1))
        found << where + QStringLiteral(": cut while the list has room: ") + cut.join(QStringLiteral(", "));
    return found;
}

// Every bar shows its percentage as the program's bars do.
QStringList unlikeBars(const QWidget *window, const QString &name)
{
    QStringList found;
    const std::unique_ptr<QProgressBar> model(addProgressBar(nullptr, {}, 1));
    for (const QProgressBar *bar : window->findChildren<QProgressBar *>()) {
        if (!bar->isTextVisible() || bar->format() != model->format() || bar->alignment() != model->alignment())
            found << name + QLatin1Char('/') + bar->objectName()
                    + QStringLiteral(": its percentage is not shown alike");
    }
    return found;
}

// Run in the child: builds each window on this screen, prints what cannot be reached or read and
// the height of every growing list, one per line.
int checkWindowsOnThisScreen()
{
    GeneratedShop shop;
    QStringList lines;
    const auto checkModuleWindow = [&lines](ModuleWindow &window, const QString &name) {
        window.showOnTab(0);
        window.setGeometry(window.screen()->availableGeometry());
        QApplication::processEvents();
        for (const QString &problem : unreadableTabs(window, name) + unlikeBars(&window, name))
            lines << QStringLiteral("problem\t") + problem;
        for (int tab = 0; tab < window.tabs->count() - 1; ++tab) {
            window.tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            QWidget *page = window.page(tab);
            showReport(page);
            const QString where = name + QLatin1Char('/') + window.tabs->tabText(tab).trimmed();
            for (const QString &problem : unreachable(&window, page, where))
                lines << QStringLiteral("problem\t") + problem;
            for (const QWidget *list : page->findChildren<QWidget *>()) {
                if (!growthOf(list))
                    continue;
                lines << QStringLiteral("list\t%1/%2\t%3\t%4")
                             .arg(where, list->objectName())
                             .arg(list->height())
                             .arg(list->property("designedHeight").toInt());
                if (const auto *view = qobject_cast<const QTreeView *>(list)) {
                    for (const QString &problem : cutTexts(view, where + QLatin1Char('/') + list->objectName()))
                        lines << QStringLiteral("problem\t") + problem;
                }
            }
        }
    };
    {
        TablesWindow tables;
        checkModuleWindow(tables, QStringLiteral("tables"));
    }
    {
        StockWindow stock;
        checkModuleWindow(stock, QStringLiteral("stock"));
    }
    {
        TreasuryWindow treasury;
        checkModuleWindow(treasury, QStringLiteral("treasury"));
    }
    {
        JournalsWindow journals;
        checkModuleWindow(journals, QStringLiteral("journals"));
    }
    {
        UtilitiesWindow utilities;
        checkModuleWindow(utilities, QStringLiteral("utilities"));
    }
    {
        ParametersWindow parameters;
        parameters.show();
        if (!parameters.screen()->availableGeometry().contains(parameters.geometry()))
            lines << QStringLiteral("problem\tparameters: the window runs past the screen");
    }
    for (const QString &line : lines)
        printf("%s\n", qPrintable(line));
    return 0;
}

struct ListHeight {
    int shown;
    int designed;
};

// Runs the check on a screen of that size; what cannot be reached or read, and the growing lists'
// heights.
struct ScreenReport {
    QStringList problems;
    QHash<QString, ListHeight> lists;
};

ScreenReport checkOnScreen(int width, int height, double scale)
{
    QTemporaryDir dir;
    const QString config = QDir(dir.path()).filePath(QStringLiteral("screen.json"));
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": %1, "height": %2,
        "dpi": 96, "logicalDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(screenVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    if (scale != 1.0)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    constexpr int checkMs = 120000;
    if (!child.waitForFinished(checkMs) || child.exitCode() != 0)
        QTest::qFail(qPrintable(QString::fromLocal8Bit(child.readAllStandardError())), __FILE__, __LINE__);
    ScreenReport report;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QStringList parts = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (parts.value(0) == QLatin1String("problem"))
            report.problems << parts.value(1);
        else if (parts.value(0) == QLatin1String("list"))
            report.lists.insert(parts.value(1), {parts.value(2).toInt(), parts.value(3).toInt()});
    }
    return report;
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void everythingReachable_data();
    void everythingReachable();
    void listsTakeTheRoomOfALargeScreen();
};

void TestScreenFit::everythingReachable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    QTest::newRow("1366x768 laptop") << 1366 << 768 << 1.0;
    QTest::newRow("1280x1024") << 1280 << 1024 << 1.0;
    QTest::newRow("1920x1080") << 1920 << 1080 << 1.0;
    QTest::newRow("1920x1080 at 150 %") << 1920 << 1080 << 1.5;
}

void TestScreenFit::everythingReachable()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, scale);
    const ScreenReport report = checkOnScreen(width, height, scale);
    QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
    QVERIFY(!report.lists.isEmpty());
    for (auto list = report.lists.cbegin(); list != report.lists.cend(); ++list)
        QVERIFY2(list->shown >= list->designed, qPrintable(list.key()));
}

void TestScreenFit::listsTakeTheRoomOfALargeScreen()
{
    const ScreenReport laptop = checkOnScreen(1366, 768, 1.0);
    const ScreenReport large = checkOnScreen(1920, 1080, 1.0);
    QCOMPARE(large.lists.keys().size(), laptop.lists.keys().size());
    for (auto list = large.lists.cbegin(); list != large.lists.cend(); ++list)
        QVERIFY2(list->shown > laptop.lists.value(list.key()).shown, qPrintable(list.key()));
}

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsEmpty(screenVariable)) {
        QApplication app(argc, argv);
        return checkWindowsOnThisScreen();
    }
    QCoreApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
