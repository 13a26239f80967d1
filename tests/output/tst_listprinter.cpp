/*
 * Prints a stock journal through preparePrinter and printList into a PDF, then reads the file back
 * with the readback helpers: page count, title metadata, page text, word boxes and low-resolution
 * pictures. The model always has the same five columns of text and amounts, filled with rows whose
 * values grow quickly, plus a total row. The tests check how rows spread over two pages with
 * headings repeated, how amounts and designations line up, that the coloured banner is on page 1
 * only, the width at which the list turns landscape, and that long text is shortened while figures
 * never are.
 */
#include "common/conversions.h"
#include "common/listmodel.h"
#include "output/listprinter.h"
#include "output/pagecanvas.h"
#include "readback.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace readback;

namespace {

// The title should also become the PDF's Title entry through preparePrinter; the two detail lines
// are expected on page 1.
const ReportHeading kHeading{QStringLiteral("JOURNAL DE STOCK (Prix de vente)"),
    {QStringLiteral("ARRETE AU : 05/03/2024"), QStringLiteral("Famille: OUTILLAGE")}};

QList<ModelColumn> salePriceColumns()
{
    // The widths add up to 140+300+80+80+100 = 700; the orientation test widens the designation
    // column from this base.
    return {{QStringLiteral("Référence"), 140, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral(" Désignation du produit"), 300, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral(" Qté en stock"), 80, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Prix de vente"), 80, ColumnAlignment::Right, ColumnKind::Amount},
        {QStringLiteral(" Valeur"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

QString designation(int number)
{
    // Zero-padding to three digits keeps any designation from containing another ("Produit-001" is
    // not inside "Produit-010"), so counting occurrences on a page is exact.
    return QStringLiteral("Produit-%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Rows whose values grow from tens to hundreds of thousands, then the total row.
qint64 fillJournal(ListModel &model, int count)
{
    std::vector<ListRow> rows;
    qint64 total = 0;
    for (int i = 1; i <= count; ++i) {
        // Row i has quantity i*100 and price i*i*1234+5, for example 100 and 1239 for row 1, so
        // values spread from small figures to large ones.
        const qint64 quantity = qint64(i) * 100;
        const qint64 price = qint64(i) * i * 1234 + 5;
        const qint64 value = lineAmount(quantity, price);
        rows.push_back({{QStringLiteral("REF%1").arg(i), designation(i), quantity, price, value}});
        total += value;
    }
    model.setRows(std::move(rows));
    // The total row has only TOTAL in the designation column and the summed value in the last
    // column; the other cells are empty.
    model.appendTotalRow({QString(), QStringLiteral("TOTAL"), QString(), QString(), total});
    return total;
}

QString printToPdf(const QTemporaryDir &folder, const ReportHeading &heading, const ListModel &model)
{
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, listOrientation(model), heading.title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // An empty path signals that printing failed, which each test checks before reading the file.
    if (!printList(printer, heading, model))
        return {};
    return pdf;
}

} // namespace

class TestListPrinter : public QObject {
    Q_OBJECT
private slots:
    void longReportGoesOnOverPages();
    void amountsLineUpOnTheRight();
    void bannerOnTheFirstPageOnly();
    void orientation_data();
    void orientation();
    void longWordsAreShortenedButNotFigures();
};

void TestListPrinter::longReportGoesOnOverPages()
{
    constexpr int rowCount = 60;
    // Page 1 holds 43 rows under the banner and the heading, page 2 the rest and the total.
    constexpr int rowsOnPageOne = 43;
    QTemporaryDir folder;
    ListModel model(salePriceColumns());
    const qint64 total = fillJournal(model, rowCount);
    const QString pdf = printToPdf(folder, kHeading, model);
    QVERIFY(!pdf.isEmpty());

    QCOMPARE(pdfPageCount(pdf), 2);
    QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), kHeading.title);
    const QStringList pages{pdfText(pdf, 1), pdfText(pdf, 2)};
    QVERIFY(pages[0].contains(kHeading.title));
    QVERIFY(pages[0].contains(kHeading.details[0]));
    QVERIFY(pages[0].contains(kHeading.details[1]));
    // The next page says what it continues.
    QVERIFY(pages[1].contains(kHeading.title));
    for (int page = 0; page < 2; ++page) {
        for (const QString &title : {QStringLiteral("Référence"), QStringLiteral("Désignation du produit"),
                 QStringLiteral("Qté en stock"), QStringLiteral("Prix de vente"), QStringLiteral("Valeur")})
            QVERIFY2(pages[page].contains(title), qPrintable(title));
        QVERIFY(pages[page].contains(QStringLiteral("Page %1/2").arg(page + 1)));
        QVERIFY(pages[page].contains(QStringLiteral("Imprimé le ") + todayText()));
    }
    // Rows 1 to 43 belong on page 1; row 44 onwards, for example, must be on page 2 only.
    for (int i = 1; i <= rowCount; ++i) {
        const int page = i <= rowsOnPageOne ? 0 : 1;
        QVERIFY2(pages[page].count(designation(i)) == 1, qPrintable(designation(i)));
        QVERIFY2(!pages[1 - page].contains(designation(i)), qPrintable(designation(i)));
        // The value of row i is in model row i-1, column 4.
        QVERIFY2(pages[page].contains(formatAmount(model.cell(i - 1, 4).number())), qPrintable(designation(i)));
    }
    QVERIFY(pages[1].contains(QStringLiteral("TOTAL")));
    QVERIFY(pages[1].contains(formatAmount(total)));
    QVERIFY(!pages[0].contains(QStringLiteral("TOTAL")));
}

void TestListPrinter::amountsLineUpOnTheRight()
{
    QTemporaryDir folder;
    ListModel model(salePriceColumns());
    fillJournal(model, 30);
    const QString pdf = printToPdf(folder, kHeading, model);
    QVERIFY(!pdf.isEmpty());

    // The last group of every figure of the value column (the rightmost words on the page).
    const double pageWidth = pdfPageSize(pdf).width();
    // pdftotext splits "1 234.56" at its spaces, so this matches only the last group; the check
    // that the right edge is beyond 85% of the page width keeps to the value column.
    const QRegularExpression figure(QStringLiteral(R"(^\d{1,3}\.\d\d$)"));
    QList<double> rightEdges;
    QList<double> designationEdges;
    for (const Word &word : pdfWords(pdf)) {
        if (figure.match(word.text).hasMatch() && word.box.right() > pageWidth * 0.85)
            rightEdges << word.box.right();
        if (word.text.startsWith(QLatin1String("Produit-")))
            designationEdges << word.box.left();
    }
    // 31 = 30 journal rows plus the total row.
    QCOMPARE(rightEdges.size(), 31);
    QCOMPARE(designationEdges.size(), 30);
    const auto spread = [](const QList<double> &edges) {
        return *std::max_element(edges.begin(), edges.end()) - *std::min_element(edges.begin(), edges.end());
    };
    // Every right edge within 0.6 pt means the amounts are right-aligned; designations are checked
    // the same way on their left edges.
    QVERIFY2(spread(rightEdges) < 0.6, qPrintable(QString::number(spread(rightEdges))));
    QVERIFY2(spread(designationEdges) < 0.6, qPrintable(QString::number(spread(designationEdges))));
}

void TestListPrinter::bannerOnTheFirstPageOnly()
{
    QTemporaryDir folder;
    ListModel model(salePriceColumns());
    // 80 rows still fit on two pages; a 36 dpi picture is enough for hasColour to spot the banner.
    fillJournal(model, 80);
    const QString pdf = printToPdf(folder, kHeading, model);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfPageCount(pdf), 2);
    QVERIFY(hasColour(pdfPicture(pdf, 1, 36)));
    QVERIFY(!hasColour(pdfPicture(pdf, 2, 36)));
}

void TestListPrinter::orientation_data()
{
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<bool>("landscape");
    // The designation width is increased by extraWidth: 700+60 = 760 stays portrait, while 761
    // turns the page landscape.
    QTest::newRow("narrow list upright") << 0 << false;
    QTest::newRow("widest upright list") << 60 << false;
    QTest::newRow("wide list turned") << 61 << true;
}

void TestListPrinter::orientation()
{
    QFETCH(int, extraWidth);
    QFETCH(bool, landscape);
    QList<ModelColumn> columns = salePriceColumns();
    columns[1].width += extraWidth;
    ListModel model(columns);
    fillJournal(model, 3);
    QCOMPARE(listOrientation(model) == QPageLayout::Landscape, landscape);

    QTemporaryDir folder;
    const QString pdf = printToPdf(folder, kHeading, model);
    QVERIFY(!pdf.isEmpty());
    const QSizeF size = pdfPageSize(pdf);
    QCOMPARE(size.width() > size.height(), landscape);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Page 1/1")));
}

void TestListPrinter::longWordsAreShortenedButNotFigures()
{
    QTemporaryDir folder;
    ListModel model(salePriceColumns());
    const QString longName = QStringLiteral("TRES LONGUE DESIGNATION ").repeated(10).trimmed();
    // Amounts are in hundredths, so 123456789 should print as "1 234 567.89" and 111111111111 as
    // "1 111 111 111.11", uncut, while the long name is cut short.
    model.appendRow({{QStringLiteral("REF1"), longName, qint64(123456789), qint64(987654321), qint64(111111111111)}});
    const QString pdf = printToPdf(folder, kHeading, model);
    QVERIFY(!pdf.isEmpty());

    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("TRES LONGUE")));
    QVERIFY(!text.contains(longName));
    // U+2026 is the ellipsis marking where the designation was cut.
    QVERIFY(text.contains(QChar(0x2026)));
    for (const QString &figure :
        {QStringLiteral("1 234 567.89"), QStringLiteral("9 876 543.21"), QStringLiteral("1 111 111 111.11")})
        QVERIFY2(text.contains(figure), qPrintable(figure));
}

QTEST_MAIN(TestListPrinter)
#include "tst_listprinter.moc"
