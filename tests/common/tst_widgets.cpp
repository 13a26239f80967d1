/*
 * Drives the shared widget helpers the way a user meets them: upper-casing of typed text in plain
 * fields and editable drop-downs, alignment codes and row lookup in report lists, a Return-key
 * chain between fields, and a page that grows one widget inside a scrolling area. Each slot builds
 * its own window, so no state passes from one slot to the next. Slots with a _data function run
 * once for each of that function's rows.
 */
#include "common/forms.h"
#include "common/modulewindow.h"
#include "common/returnkeys.h"
#include "common/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void upperCaseFields_data();
    void upperCaseFields();
    void programTextsStayAsWritten();
    void columnAlignment_data();
    void columnAlignment();
    void returnChain();
    void pageGrowsAndScrolls_data();
    void pageGrowsAndScrolls();
};

void TestWidgets::upperCaseFields_data()
{
    QTest::addColumn<bool>("dropDown");
    QTest::newRow("field") << false;
    QTest::newRow("editable drop-down") << true;
}

void TestWidgets::upperCaseFields()
{
    QFETCH(bool, dropDown);
    // Each branch gives the test two pointers: typedInto receives the key events, while field is
    // the line edit whose text is read back. For a drop-down these differ, because keys go to the
    // combo box and its inner line edit holds the text.
    QWidget window;
    QLineEdit *field = nullptr;
    QWidget *typedInto = nullptr;
    if (dropDown) {
        auto *box = new QComboBox(&window);
        box->setEditable(true);
        makeUpperCase(box);
        field = box->lineEdit();
        typedInto = box;
    } else {
        field = new QLineEdit(&window);
        makeUpperCase(field);
        typedInto = field;
    }
    window.show();
    QTest::keyClicks(typedInto, QStringLiteral("d'ete"));
    // An accented letter, as a keyboard sends it.
    QKeyEvent accent(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("é"));
    // The event carries key code 0 and only the text "é", so the expected "É" shows that the
    // upper-casing works from the text an event carries, not from its key code.
    QApplication::sendEvent(typedInto, &accent);
    QCOMPARE(field->text(), QStringLiteral("D'ETEÉ"));
    // Typing in the middle keeps the cursor where it was.
    field->setCursorPosition(2);
    // After the cursor is placed at 2, between "D'" and "ETEÉ", the typed "x" is expected to land
    // there as "X" and leave the cursor at 3. Replacing the whole text would put the cursor at the
    // end instead.
    QTest::keyClicks(typedInto, QStringLiteral("x"));
    QCOMPARE(field->text(), QStringLiteral("D'XETEÉ"));
    QCOMPARE(field->cursorPosition(), 3);
}

void TestWidgets::programTextsStayAsWritten()
{
    QLineEdit field;
    makeUpperCase(&field);
    // Text set by the program is expected to keep its lower case and accents. Only the keys typed
    // afterwards, " 12ab", come out upper-cased.
    field.setText(QStringLiteral("Chèque n°"));
    QCOMPARE(field.text(), QStringLiteral("Chèque n°"));
    field.show();
    // end(false) moves the cursor to the end without selecting anything, so the typed keys are
    // appended rather than replacing a selection.
    field.end(false);
    QTest::keyClicks(&field, QStringLiteral(" 12ab"));
    QCOMPARE(field.text(), QStringLiteral("Chèque n° 12AB"));
}

void TestWidgets::columnAlignment_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("alignment");
    // Code 1 gives right alignment, code 2 centred, and 0 or any other code (7 here) left; every
    // horizontal choice except centre also carries vertical centring.
    QTest::newRow("1 right") << 1 << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("2 centre") << 2 << int(Qt::AlignCenter);
    QTest::newRow("0 left") << 0 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("other codes left") << 7 << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void TestWidgets::columnAlignment()
{
    QFETCH(int, code);
    QFETCH(int, alignment);
    QWidget window;
    QTreeWidget *list = createReportList(&window, {{"Code", 40}, {"Montant", 100}}, Qt::white);
    addListRow(list, {"1", "1 500.00"});
    addListRow(list, {"2", "3.00"});
    setColumnAlignment(list, 1, code);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        QCOMPARE(list->topLevelItem(row)->textAlignment(1), alignment);
    QCOMPARE(list->headerItem()->textAlignment(1), alignment);
    // The width of 40 given when the list was created is expected to survive the change of
    // alignment. findListRow returns the first row whose given column matches the text exactly, or
    // nullptr when none does.
    QCOMPARE(list->columnWidth(0), 40);
    QCOMPARE(findListRow(list, 0, QStringLiteral("2")), list->topLevelItem(1));
    QCOMPARE(findListRow(list, 0, QStringLiteral("3")), nullptr);
}

void TestWidgets::returnChain()
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *last = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    ReturnKeys keys;
    // Return and Enter (Key_Return on the first field, Key_Enter on the second) each move the
    // focus to the next field in the chain. On the last field, Return runs the action given to
    // onReturn instead, so saved counts 1.
    keys.chain({first, second, last});
    int saved = 0;
    keys.onReturn(last, [&saved] { ++saved; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), last);
    QTest::keyClick(last, Qt::Key_Return);
    QCOMPARE(saved, 1);
    // A field outside the chain keeps its focus on Return and runs no action, so saved stays at 1.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), other);
    QCOMPARE(saved, 1);
}

void TestWidgets::pageGrowsAndScrolls_data()
{
    QTest::addColumn<bool>("rightToo");
    QTest::newRow("down") << false;
    QTest::newRow("down and right") << true;
}

void TestWidgets::pageGrowsAndScrolls()
{
    QFETCH(bool, rightToo);
    // A title, a list, a button under the list and one beside its top.
    auto *page = new QWidget;
    auto *title = new QPushButton(QStringLiteral("Titre"), page);
    title->setGeometry(10, 10, 100, 20);
    auto *list = new QTreeWidget(page);
    list->setGeometry(10, 40, 300, 200);
    auto *below = new QPushButton(QStringLiteral("Sous la liste"), page);
    below->setGeometry(10, 250, 100, 20);
    auto *beside = new QPushButton(QStringLiteral("A droite"), page);
    beside->setGeometry(320, 40, 80, 20);
    // With Growth::Down only the list's height takes up the spare room; with Growth::DownAndRight
    // its width does too.
    letGrow(list, rightToo ? Growth::DownAndRight : Growth::Down);

    std::unique_ptr<QScrollArea> area(scrollingPage(page));
    // The minimum is the children's bounding box plus a margin equal to the title's 10 px offset.
    // The rightmost child is beside, 320 + 80 = 400, plus 10 gives 410. The lowest is below, 250 +
    // 20 = 270, plus 10 gives 280.
    QCOMPARE(page->minimumSize(), QSize(410, 280));
    area->resize(page->minimumSize() + QSize(120, 70));
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QCOMPARE(page->size(), page->minimumSize() + QSize(120, 70));
    // All 120 px of extra width and 70 px of extra height go to the list: 200 + 70 = 270 high, and
    // 300 + 120 = 420 wide when it grows right. The button under the list moves down by 70, from
    // 250 to 320; the button beside the list's top and the title keep their places.
    QCOMPARE(list->geometry(), QRect(10, 40, rightToo ? 420 : 300, 270));
    QCOMPARE(below->geometry(), QRect(10, 320, 100, 20));
    QCOMPARE(beside->geometry(), QRect(320, 40, 80, 20));
    QCOMPARE(title->geometry(), QRect(10, 10, 100, 20));

    // Smaller than its design: the page keeps it, and scrolls.
    area->resize(200, 150);
    // Processing events lets the scroll area's resize reach the page before its size is read.
    QCoreApplication::processEvents();
    // At 200 × 150 the area is smaller than 410 × 280, so the page stays at its minimum, the
    // children return to their designed geometry, and the vertical scroll bar gets a range.
    QCOMPARE(page->size(), page->minimumSize());
    QCOMPARE(list->geometry(), QRect(10, 40, 300, 200));
    QCOMPARE(below->geometry(), QRect(10, 250, 100, 20));
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
