/*
 * Exercises PageCanvas and DocumentLines by drawing into real PDF files and reading them back
 * through the readback helpers. The tests check several things: centimetre-to-device conversions,
 * where words land, the pixel bounds of the banner, how lines spill onto a second page with the
 * column band repeated, and a page count made in advance that matches the pages actually used.
 * Each test follows the same order: set the printer up with printToPdf, open a PageCanvas on it,
 * draw, call finish(), and only then inspect the file. pointsAt turns the centimetre positions the
 * code draws at into the PDF points that the read-back word boxes use.
 */
#include "output/pagecanvas.h"
#include "readback.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace readback;

namespace {

// Calls preparePrinter with the given orientation and then points the printer's output at a PDF
// file at path; the canvas is only opened on the printer afterwards, by each test.
void printToPdf(QPrinter &printer, const QString &path, QPageLayout::Orientation orientation)
{
    preparePrinter(printer, orientation, QStringLiteral("Essai"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// Where a centimetre position of the A4 layout lands on the PDF page, in points.
QPointF pointsAt(const QPrinter &printer, double xCm, double yCm)
{
    // The A4 size in centimetres spans the whole paint rectangle, so the scaling is linear; in
    // portrait, x = 10.5 cm lands at printable.left() plus half the printable width.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    // In landscape the long A4 side runs across, so width and height swap.
    const double widthCm = landscape ? PageCanvas::kA4LongCm : PageCanvas::kA4ShortCm;
    const double heightCm = landscape ? PageCanvas::kA4ShortCm : PageCanvas::kA4LongCm;
    return {
        printable.left() + xCm * printable.width() / widthCm, printable.top() + yCm * printable.height() / heightCm};
}

// Keeps every word whose text matches exactly, in reading order, so tests can check that a string
// appears once and was not split.
QList<Word> wordsOf(const QList<Word> &words, const QString &text)
{
    QList<Word> found;
    for (const Word &word : words) {
        if (word.text == text)
            found << word;
    }
    return found;
}

QString lineText(int number)
{
    // Zero-padded to two digits (7 gives "L07"), so no label is contained in another, as "L1"
    // would be in "L10"; the contains and count checks below rely on that, and the 70 lines stay
    // under 100.
    return QStringLiteral("L%1").arg(number, 2, 10, QLatin1Char('0'));
}

// About 0.05 cm, which leaves room for rounding to whole device pixels and for glyph side
// bearings.
constexpr double kTolerancePt = 1.5;

} // namespace

class TestPageCanvas : public QObject {
    Q_OBJECT
private slots:
    void centimetresFillThePrintableArea_data();
    void centimetresFillThePrintableArea();
    void textsLandAtTheirCentimetres();
    void bannerAcrossTheTop();
    void linesGoOnWithTheBandOnANewPage();
    void pagesAreCountedAsTheLinesArePlaced_data();
    void pagesAreCountedAsTheLinesArePlaced();
    void unwritableFileDoesNotStart();
};

void TestPageCanvas::centimetresFillThePrintableArea_data()
{
    // The orientation travels as an int and is cast back to QPageLayout::Orientation in the test.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("widthCm");
    QTest::addColumn<double>("heightCm");
    QTest::newRow("portrait") << int(QPageLayout::Portrait) << 21.0 << 29.7;
    QTest::newRow("landscape") << int(QPageLayout::Landscape) << 29.7 << 21.0;
}

void TestPageCanvas::centimetresFillThePrintableArea()
{
    QFETCH(int, orientation);
    QFETCH(double, widthCm);
    QFETCH(double, heightCm);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, folder.filePath(QStringLiteral("page.pdf")), QPageLayout::Orientation(orientation));
    PageCanvas canvas(printer);
    QVERIFY(canvas.isActive());

    QCOMPARE(canvas.widthCm(), widthCm);
    QCOMPARE(canvas.heightCm(), heightCm);
    // The mapping covers the printable area from end to end: 0 cm is device 0 and the full width
    // or height is the printer's full pixel extent; halfway is rounded to the nearest pixel.
    QCOMPARE(canvas.x(0), 0);
    QCOMPARE(canvas.x(widthCm), printer.width());
    QCOMPARE(canvas.y(heightCm), printer.height());
    QCOMPARE(canvas.x(widthCm / 2), qRound(printer.width() / 2.0));
    // A font sized in centimetres is converted like a height.
    QCOMPARE(canvas.font(QStringLiteral("Arial"), 0.4).pixelSize(), canvas.y(0.4));
    // A centimetre rectangle maps its top-left corner through the same x and y conversions.
    QCOMPARE(canvas.rect(QRectF(1, 0.2, 19.4, 3)).topLeft(), QPoint(canvas.x(1), canvas.y(0.2)));
    QVERIFY(canvas.finish());
}

void TestPageCanvas::textsLandAtTheirCentimetres()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("texts.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, pdf, QPageLayout::Portrait);
    {
        PageCanvas canvas(printer);
        canvas.drawText(2.5, 4.0, QStringLiteral("FACTURE"), canvas.font(QStringLiteral("Verdana"), 0.4, QFont::Bold));
        canvas.drawText(14.5, 4.2, QStringLiteral("DATE"), canvas.font(QStringLiteral("Arial"), 0.22));
        // Right-aligned in a box from 10 to 15 cm, so the text's right edge should sit at 15 cm.
        canvas.drawText(QRectF(10, 20, 5, 0.5), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1 234.50"),
            canvas.font(QStringLiteral("Arial"), 0.25));
        QVERIFY(canvas.finish());
    }

    const QList<Word> words = pdfWords(pdf);
    const QList<Word> title = wordsOf(words, QStringLiteral("FACTURE"));
    QCOMPARE(title.size(), 1);
    const QPointF titleAt = pointsAt(printer, 2.5, 4.0);
    // drawText places the top of the word's box at the given y, not its baseline.
    QVERIFY2(qAbs(title[0].box.left() - titleAt.x()) < kTolerancePt, qPrintable(QString::number(title[0].box.left())));
    QVERIFY2(qAbs(title[0].box.top() - titleAt.y()) < kTolerancePt, qPrintable(QString::number(title[0].box.top())));

    const QList<Word> date = wordsOf(words, QStringLiteral("DATE"));
    QCOMPARE(date.size(), 1);
    QVERIFY(qAbs(date[0].box.left() - pointsAt(printer, 14.5, 4.2).x()) < kTolerancePt);
    // Fonts sized in centimetres: the title's letters stand taller than the date's.
    QVERIFY(title[0].box.height() > date[0].box.height() * 1.5);

    // The space in "1 234.50" splits it into two PDF words, so only the last one is looked up.
    const QList<Word> amount = wordsOf(words, QStringLiteral("234.50"));
    QCOMPARE(amount.size(), 1);
    QVERIFY(qAbs(amount[0].box.right() - pointsAt(printer, 15, 0).x()) < kTolerancePt);
}

void TestPageCanvas::bannerAcrossTheTop()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("banner.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, pdf, QPageLayout::Portrait);
    {
        PageCanvas canvas(printer);
        canvas.drawBanner();
        QVERIFY(canvas.finish());
    }

    // At 72 dots per inch a pixel is a point.
    const QImage page = pdfPicture(pdf, 1, 72).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    QRect drawn;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Anything darker than almost white counts as drawn; the union of those pixels gives
            // the banner's bounding box.
            if (qGray(page.pixel(x, y)) < 250)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    // The expected banner runs from (1, 0.2) cm to (20.4, 3.2) cm, the same rectangle as
    // rect(QRectF(1, 0.2, 19.4, 3)) in the first test.
    const QPointF topLeft = pointsAt(printer, 1.0, 0.2);
    const QPointF bottomRight = pointsAt(printer, 20.4, 3.2);
    constexpr int tolerance = 2;
    QVERIFY2(qAbs(drawn.left() - topLeft.x()) <= tolerance, qPrintable(QString::number(drawn.left())));
    QVERIFY2(qAbs(drawn.top() - topLeft.y()) <= tolerance, qPrintable(QString::number(drawn.top())));
    // QRect::right() and bottom() are inclusive, hence the +1 to get the outer edge.
    QVERIFY2(qAbs(drawn.right() + 1 - bottomRight.x()) <= tolerance, qPrintable(QString::number(drawn.right())));
    QVERIFY2(qAbs(drawn.bottom() + 1 - bottomRight.y()) <= tolerance, qPrintable(QString::number(drawn.bottom())));
}

void TestPageCanvas::linesGoOnWithTheBandOnANewPage()
{
    constexpr int lineCount = 70;
    constexpr double lineHeightCm = 0.5;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("document.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, pdf, QPageLayout::Portrait);
    QList<int> pageOfLine;
    {
        PageCanvas canvas(printer);
        canvas.drawBanner();
        canvas.drawText(2.5, 4.0, QStringLiteral("FACTURE "), canvas.font(QStringLiteral("Verdana"), 0.4));
        canvas.drawText(5.5, 4.2, QStringLiteral("N° 12"), canvas.font(QStringLiteral("Verdana"), 0.4));
        ColumnBand band;
        band.titles = {{1.7, QStringLiteral("Ref.")}, {5, QStringLiteral("Désignation")},
            {13.1, QStringLiteral("Quantité")}, {17.8, QStringLiteral("Montant")}};
        DocumentLines lines(canvas, band);
        // start returns the top of the first line: the band top plus the band height plus the gap.
        QCOMPARE(lines.start(6.5), 6.5 + band.heightCm + lines.gapCm);
        const QFont font = canvas.font(QStringLiteral("Arial"), 0.22);
        for (int i = 1; i <= lineCount; ++i) {
            const double top = lines.nextLine(lineHeightCm);
            // nextLine never hands out a line whose bottom would pass bottomCm; it moves to a new
            // page instead.
            QVERIFY(top + lineHeightCm <= lines.bottomCm);
            canvas.drawText(1.7, top, lineText(i), font);
            // Read after nextLine, so a page break made by that call is already counted.
            pageOfLine << canvas.pageNumber();
        }
        QVERIFY(canvas.finish());
    }

    QCOMPARE(pdfPageCount(pdf), 2);
    // 39 lines of 0.5 cm between the band (6.5 + 0.8 + 0.4) and 27.5 cm; the rest on page 2.
    QCOMPARE(pageOfLine.count(1), 39);
    QCOMPARE(pageOfLine.count(2), lineCount - 39);

    const QString first = pdfText(pdf, 1);
    const QString second = pdfText(pdf, 2);
    QVERIFY(first.contains(QStringLiteral("FACTURE")));
    QVERIFY(first.contains(QStringLiteral("N° 12")));
    QVERIFY(!second.contains(QStringLiteral("FACTURE")));
    for (const QString &title : {QStringLiteral("Ref."), QStringLiteral("Désignation"), QStringLiteral("Quantité"),
             QStringLiteral("Montant")}) {
        QVERIFY2(first.contains(title), qPrintable(title));
        QVERIFY2(second.contains(title), qPrintable(title));
    }
    for (int i = 1; i <= lineCount; ++i) {
        const QString &page = pageOfLine[i - 1] == 1 ? first : second;
        const QString &other = pageOfLine[i - 1] == 1 ? second : first;
        // Each line appears exactly once, and only on the page it was placed on.
        QVERIFY2(page.count(lineText(i)) == 1 && !other.contains(lineText(i)), qPrintable(lineText(i)));
    }

    // On the new page the band sits under the banner, and the lines under the band.
    const QList<Word> words = pdfWords(pdf);
    for (const Word &word : wordsOf(words, QStringLiteral("Ref."))) {
        // On page 2 the band starts at 3.6 cm, just below the banner, which ends at 3.2 cm; band
        // titles sit 0.3 cm below the band top.
        const double bandTop = word.page == 1 ? 6.5 : 3.6;
        QVERIFY(qAbs(word.box.top() - pointsAt(printer, 0, bandTop + 0.3).y()) < kTolerancePt);
    }
    const QList<Word> firstOnPageTwo = wordsOf(words, lineText(40));
    QCOMPARE(firstOnPageTwo.size(), 1);
    QCOMPARE(firstOnPageTwo[0].page, 2);
    // L40 is the first line of page 2, at 3.6 + 0.8 + 0.4 = 4.8 cm.
    QVERIFY(qAbs(firstOnPageTwo[0].box.top() - pointsAt(printer, 0, 3.6 + 0.8 + 0.4).y()) < kTolerancePt);
    // The banner heads both pages.
    QVERIFY(hasColour(pdfPicture(pdf, 2, 36)));
}

void TestPageCanvas::pagesAreCountedAsTheLinesArePlaced_data()
{
    QTest::addColumn<QList<double>>("heights");
    const auto lines = [](int count, double height = 0.5) { return QList<double>(count, height); };
    QTest::newRow("no line") << QList<double>{};
    // With lines starting at 7.7 cm and ending no lower than 27.5 cm, 39 lines of 0.5 cm fill page
    // 1 and a 40th starts page 2.
    QTest::newRow("a full first page") << lines(39);
    QTest::newRow("one line more") << lines(40);
    QTest::newRow("several pages") << lines(150);
    // If the band leaves the first line at 7.7 cm, 33 lines end at 24.2 cm and a 3 cm block ends
    // at 27.2 cm, which fits; after 34 lines it would end at 27.7 cm and moves to page 2 on its
    // own.
    QTest::newRow("a closing block that still fits") << lines(33) + QList<double>{3.0};
    QTest::newRow("a closing block going on alone") << lines(34) + QList<double>{3.0};
    QTest::newRow("lines of every height") << lines(20, 0.3) + lines(20, 0.9) + lines(20, 0.55);
}

// Every page can say how many there are before the first is drawn.
void TestPageCanvas::pagesAreCountedAsTheLinesArePlaced()
{
    QFETCH(QList<double>, heights);
    constexpr double bandTopCm = 6.5;
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printToPdf(printer, folder.filePath(QStringLiteral("count.pdf")), QPageLayout::Portrait);
    PageCanvas canvas(printer);
    DocumentLines lines(canvas, ColumnBand{});
    QList<int> startedPages;
    // Records the page number at the moment the callback fires, which shows whether the new page
    // has already begun.
    lines.onNewPage = [&] { startedPages << canvas.pageNumber(); };
    // pagesFor runs on the same heights before start, which is what a "page n of N" footer needs.
    const int counted = lines.pagesFor(bandTopCm, heights);
    lines.start(bandTopCm);
    for (double height : heights)
        lines.nextLine(height);
    QVERIFY(canvas.finish());

    // After finish, the page the canvas stands on must equal the count made beforehand, including
    // the single page of the empty list.
    QCOMPARE(counted, canvas.pageNumber());
    // Told once for each page after the first, once that page has begun.
    QList<int> expected;
    for (int page = 2; page <= counted; ++page)
        expected << page;
    QCOMPARE(startedPages, expected);
}

void TestPageCanvas::unwritableFileDoesNotStart()
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    // The "absent" subfolder is never created, so the PDF cannot be opened for writing.
    printToPdf(printer, folder.filePath(QStringLiteral("absent/page.pdf")), QPageLayout::Portrait);
    PageCanvas canvas(printer);
    QVERIFY(!canvas.isActive());
    // A canvas that never became active cannot finish successfully either.
    QVERIFY(!canvas.finish());
}

QTEST_MAIN(TestPageCanvas)
#include "tst_pagecanvas.moc"
