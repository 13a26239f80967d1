/*
 * Tests writeWorkbook, which writes a ListModel and its ReportHeading to an .xlsx file. The tests
 * read the cells and styles back through the readback helpers. They cover the row layout: title,
 * detail lines, a blank row, column titles, product rows and a bold total row. Amounts stored in
 * hundredths must become plain numbers with a "#,##0.00" format, even when the C library's numeric
 * locale is French. Further cases replace an existing file and report an unwritable path through
 * the error string.
 */
#include "common/listmodel.h"
#include "output/listprinter.h"
#include "output/xlsxexport.h"
#include "readback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

using namespace readback;

namespace {

const ReportHeading kHeading{
    QStringLiteral("JOURNAL DE STOCK (PMP)"), {QStringLiteral("ARRETE AU : 05/03/2024"), QStringLiteral("Famille: 3")}};
// The title, two detail lines, a blank row, then the column titles.
constexpr int kTitlesRow = 5;

// Titles carry a leading space, and the workbook is expected to hold them trimmed. "Stock final"
// is an amount column, so each row's 250 reads back as 2.5.
QList<ModelColumn> stockColumns()
{
    return {{QStringLiteral("Code"), 60, ColumnAlignment::Centre, ColumnKind::Text},
        {QStringLiteral(" Désignation du produit"), 200, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral(" Stock final"), 70, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Valeur"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

// One product row; the total row follows the rows.
void fillStockJournal(ListModel &model, const QList<qint64> &values)
{
    std::vector<ListRow> rows;
    qint64 total = 0;
    for (int i = 0; i < values.size(); ++i) {
        // Product i has code i and a stock of 250 hundredths; its value comes from the list.
        rows.push_back({{qint64(i + 1), QStringLiteral("Produit é%1").arg(i + 1), qint64(250), values[i]}});
        total += values[i];
    }
    model.setRows(std::move(rows));
    // Only the value column is totalled; the stock column of the total row is left empty.
    model.appendTotalRow({QString(), QStringLiteral("TOTAL"), QString(), total});
}

QString cellRef(char column, int row)
{
    return QLatin1Char(column) + QString::number(row);
}

} // namespace

class TestXlsxExport : public QObject {
    Q_OBJECT
private slots:
    void writesTitlesRowsAndTotal();
    void amountsAreNumbers_data();
    void amountsAreNumbers();
    void numbersStayNumbersInAFrenchLocale();
    void replacesAnExistingFile();
    void unwritableFolderIsReported();
};

void TestXlsxExport::writesTitlesRowsAndTotal()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.xlsx"));
    ListModel model(stockColumns());
    // Hundredths 123457, -5 and 9876543210123 should read back as 1234.57, -0.05 and
    // 98765432101.23. The 13-digit value checks that large amounts keep all their digits.
    fillStockJournal(model, {123457, -5, 9876543210123});

    QString error;
    QVERIFY2(writeWorkbook(path, kHeading, model, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    // Nothing but the workbook is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("journal.xlsx")});

    const QMap<QString, SheetCell> cells = workbookCells(path);
    const QList<CellStyle> styles = workbookStyles(path);
    QCOMPARE(cells.value(QStringLiteral("A1")).value, kHeading.title);
    QCOMPARE(cells.value(QStringLiteral("A2")).value, kHeading.details[0]);
    QCOMPARE(cells.value(QStringLiteral("A3")).value, kHeading.details[1]);
    QVERIFY(styles.value(cells.value(QStringLiteral("A1")).style).bold);

    const QStringList titles{QStringLiteral("Code"), QStringLiteral("Désignation du produit"),
        QStringLiteral("Stock final"), QStringLiteral("Valeur")};
    for (int c = 0; c < titles.size(); ++c) {
        const SheetCell title = cells.value(cellRef(char('A' + c), kTitlesRow));
        QCOMPARE(title.type, QStringLiteral("s"));
        QCOMPARE(title.value, titles[c]);
    }

    const int first = kTitlesRow + 1;
    const SheetCell code = cells.value(cellRef('A', first));
    // A cell of type "n", or with no type, is numeric; the code is written as a number, not as
    // text.
    QVERIFY(code.type.isEmpty() || code.type == QLatin1String("n"));
    QCOMPARE(code.value, QStringLiteral("1"));
    QCOMPARE(cells.value(cellRef('B', first)).value, QStringLiteral("Produit é1"));
    QCOMPARE(cells.value(cellRef('C', first)).value, QStringLiteral("2.5"));
    QCOMPARE(cells.value(cellRef('D', first)).value, QStringLiteral("1234.57"));
    QCOMPARE(cells.value(cellRef('D', first + 1)).value, QStringLiteral("-0.05"));
    QCOMPARE(cells.value(cellRef('D', first + 2)).value, QStringLiteral("98765432101.23"));

    const CellStyle amount = styles.value(cells.value(cellRef('D', first)).style);
    QCOMPARE(amount.numberFormat, QStringLiteral("#,##0.00"));
    QVERIFY(!amount.bold);
    QVERIFY(!styles.value(cells.value(cellRef('B', first)).style).bold);

    const int totalRow = first + 3;
    const SheetCell totalLabel = cells.value(cellRef('B', totalRow));
    const SheetCell totalValue = cells.value(cellRef('D', totalRow));
    QCOMPARE(totalLabel.value, QStringLiteral("TOTAL"));
    // 9876543210123 + 123457 - 5 = 9876543333575 hundredths, which is 98765433335.75.
    QCOMPARE(totalValue.value, QStringLiteral("98765433335.75"));
    QVERIFY(styles.value(totalLabel.style).bold);
    QVERIFY(styles.value(totalValue.style).bold);
    QCOMPARE(styles.value(totalValue.style).numberFormat, QStringLiteral("#,##0.00"));
    // Nothing is written after the total row.
    QVERIFY(!cells.contains(cellRef('A', totalRow + 1)));
}

void TestXlsxExport::amountsAreNumbers_data()
{
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QString>("written");
    // Trailing zeros are not written: 150000 hundredths gives "1500" and 1250 gives "12.5".
    QTest::newRow("whole") << qint64(150000) << QStringLiteral("1500");
    QTest::newRow("tenths") << qint64(1250) << QStringLiteral("12.5");
    QTest::newRow("cents") << qint64(5) << QStringLiteral("0.05");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("negative") << qint64(-123456) << QStringLiteral("-1234.56");
    QTest::newRow("billions") << qint64(12345678901234) << QStringLiteral("123456789012.34");
}

void TestXlsxExport::amountsAreNumbers()
{
    QFETCH(qint64, hundredths);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("amount.xlsx"));
    ListModel model({{QStringLiteral("Montant"), 90, ColumnAlignment::Right, ColumnKind::Amount}});
    model.appendRow({{hundredths}});

    QVERIFY(writeWorkbook(path, {QStringLiteral("Essai"), {}}, model));
    // The title, a blank row, the column title, then the amount.
    const SheetCell cell = workbookCells(path).value(QStringLiteral("A4"));
    QVERIFY(cell.type.isEmpty() || cell.type == QLatin1String("n"));
    QCOMPARE(cell.value, written);
}

void TestXlsxExport::numbersStayNumbersInAFrenchLocale()
{
    // A French desktop writes "1234,57" through printf; the workbook must still read 1234.57.
    QTemporaryDir locales;
    // Compiles a fr_FR locale into a temporary folder so the test does not depend on the locales
    // installed on the machine.
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
        {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
            locales.filePath(QStringLiteral("fr_FR.UTF-8"))});
    if (!localedef.waitForFinished() || localedef.exitCode() != 0)
        QSKIP("no French locale can be made on this machine");
    // LOCPATH makes setlocale look for the locale in that folder.
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("the French locale cannot be used");
    // Confirms that the locale really changes printf's decimal separator; otherwise the test would
    // pass without proving anything.
    QCOMPARE(QByteArray::fromStdString([] {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 1.5);
        return std::string(text);
    }()),
        QByteArray("1,50"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fr.xlsx"));
    ListModel model(stockColumns());
    fillStockJournal(model, {123457});
    const bool written = writeWorkbook(path, kHeading, model);
    // The C locale is restored before any check, because a failing QVERIFY returns early and would
    // leave LC_NUMERIC French for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    qunsetenv("LOCPATH");

    QVERIFY(written);
    QCOMPARE(workbookCells(path).value(cellRef('D', kTitlesRow + 1)).value, QStringLiteral("1234.57"));
    // The raw sheet XML is searched too, so a comma value that the reader happened to accept would
    // still be caught.
    QVERIFY(!workbookPart(path, QStringLiteral("xl/worksheets/sheet1.xml")).contains("1234,57"));
}

void TestXlsxExport::replacesAnExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("journal.xlsx"));
    // Stands in for an earlier export with contents that are not a workbook.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older export");
    old.close();

    ListModel model(stockColumns());
    fillStockJournal(model, {100});
    QVERIFY(writeWorkbook(path, kHeading, model));
    QCOMPARE(workbookCells(path).value(QStringLiteral("A1")).value, kHeading.title);
    // The old file is overwritten in place, and no second file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TestXlsxExport::unwritableFolderIsReported()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("absent/journal.xlsx"));
    ListModel model(stockColumns());
    fillStockJournal(model, {100});

    QString error;
    QVERIFY(!writeWorkbook(path, kHeading, model, &error));
    // The error names the target path with native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // A failed write leaves no partial file behind.
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestXlsxExport)
#include "tst_xlsxexport.moc"
