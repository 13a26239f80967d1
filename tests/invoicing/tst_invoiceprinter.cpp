/*
 * Prints stored invoices into PDF files through the same printer setup and drawing calls the
 * application uses, then reads each PDF back to check what a reader of the paper would see: the
 * texts, where the header and column band stand, how lines run over pages, the red cancellation
 * mark and the proforma title. Each case builds a fresh TestDatabase, inserts matching products,
 * stores lines with addInvoiceLine, then calls printed(), which loads the invoice and draws it.
 * Positions are checked by mapping layout centimetres to PDF points with pointsAt. printButton
 * drives printInvoice end to end, answering the printer dialog in advance and comparing the
 * messages it shows.
 */
#include "../output/readback.h"
#include "invoicing/invoiceprinter.h"
#include "output/pagecanvas.h"
#include "records.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

// The printed invoice read back from its PDF file, as the customer would read it: texts, places
// on the page, pages and colours.

using namespace readback;

// Registers InvoiceKind with the meta-type system so printButton_data can declare it as a column
// and printButton can fetch it.
Q_DECLARE_METATYPE(InvoiceKind)

namespace {

// Slack allowed between an expected position and a read-back box, in points: 1.5 pt is 1.5/72
// inch, about 0.5 mm.
constexpr double kTolerancePt = 1.5;

// Products coded 1..count whose references and designations are the ones storeInvoice writes, so
// every stored line names a known product.
void insertProducts(int count)
{
    // The number is padded to three digits ("ARTICLE 007", "ARTICLE 070"), so searching the text
    // for "ARTICLE 001" never also matches inside "ARTICLE 010".
    for (int i = 1; i <= count; ++i)
        insertProduct({.code = i,
            .family = QStringLiteral("VISSERIE"),
            .reference = QStringLiteral("REF-%1").arg(i),
            .designation = QStringLiteral("ARTICLE %1").arg(i, 3, 10, QLatin1Char('0')),
            .unit = QStringLiteral("BOITE"),
            .retailPrice = 100,
            .wholesalePrice = 100});
}

// A fully filled header; the client name holds an apostrophe and double quotes that the print must
// carry through, and paidInCash makes the stamp duty appear among the totals.
InvoiceHeader headerOf(qint64 number)
{
    InvoiceHeader h;
    h.number = number;
    h.date = QStringLiteral("05/02/2024");
    h.clientName = QStringLiteral("L'ATELIER \"CHEZ ALI\"");
    h.address = QStringLiteral("12 RUE D'ALGER");
    h.rc = QStringLiteral("16B0012");
    h.mf = QStringLiteral("0998877");
    h.article = QStringLiteral("16012");
    h.nis = QStringLiteral("1999016");
    h.paymentMode = QStringLiteral("ESPECE");
    h.typedRate = QStringLiteral("19");
    h.paidInCash = true;
    return h;
}

// Lines 1..count: line i is i boxes at 10.00 (i × 10.00).
void storeInvoice(InvoiceKind kind, qint64 number, int count)
{
    for (int i = 1; i <= count; ++i) {
        const InvoiceLineEntry entry{QStringLiteral("VISSERIE"), QStringLiteral("REF-%1").arg(i),
            QStringLiteral("ARTICLE %1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("BOITE"), i * 100LL, 1000};
        // QVERIFY only returns from this helper when it fails; the calling test goes on with
        // whatever was stored.
        QVERIFY(addInvoiceLine(kind, headerOf(number), entry).outcome.isDone());
    }
}

// The printer as the print button sets it up, writing a PDF file.
void setUp(QPrinter &printer, const QString &pdf)
{
    // preparePrinter comes first so that the PDF format and file name set next are the ones in
    // force when drawing.
    preparePrinter(printer, QPageLayout::Portrait, QStringLiteral("Facture"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
}

// Returns the PDF's text, or an empty string when the invoice cannot be loaded or drawInvoice
// reports failure; the printer belongs to the caller so its page layout can later turn centimetres
// into points.
QString printed(InvoiceKind kind, qint64 number, const QString &pdf, QPrinter &printer)
{
    setUp(printer, pdf);
    const Lookup<Invoice> invoice = loadInvoice(kind, number);
    if (!invoice.isFound() || !drawInvoice(printer, kind, number, invoice.value()))
        return {};
    return pdfText(pdf);
}

// Where a centimetre position of the A4 layout lands on the PDF page, in points.
QPointF pointsAt(const QPrinter &printer, double xCm, double yCm)
{
    // The painted area inside the margins, in points, the unit the read-back word boxes are
    // compared in.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    // Centimetres are scaled onto the printable rectangle, not the paper: an xCm equal to
    // kA4ShortCm lands on its right edge, half of it on its middle.
    return {printable.left() + xCm * printable.width() / PageCanvas::kA4ShortCm,
        printable.top() + yCm * printable.height() / PageCanvas::kA4LongCm};
}

// Exact matches only, on one page (the first by default), in the order the read-back gave them.
QList<Word> wordsOf(const QList<Word> &words, const QString &text, int page = 1)
{
    QList<Word> found;
    for (const Word &word : words) {
        if (word.text == text && word.page == page)
            found << word;
    }
    return found;
}

// The word of that text nearest the top of the first page; an empty word when there is none.
Word highest(const QList<Word> &words, const QString &text)
{
    const QList<Word> found = wordsOf(words, text);
    const auto top = std::min_element(
        found.cbegin(), found.cend(), [](const Word &a, const Word &b) { return a.box.top() < b.box.top(); });
    // min_element over an empty list returns the end, which becomes a default Word; its empty text
    // tells callers nothing was found.
    return top == found.cend() ? Word{} : *top;
}

// The text with its runs of blanks made single, as a PDF reader gives it back.
QString simplified(const QString &text)
{
    // QString::simplified also trims both ends and turns tabs and line breaks into single spaces,
    // so an expected phrase matches across the breaks the extraction puts between lines.
    return text.simplified();
}

} // namespace

// Each private slot is one case run by QTest; printButton runs once per row that printButton_data
// adds.
class TestInvoicePrinter : public QObject {
    Q_OBJECT

private slots:
    void printedInvoiceReadsBack();
    void headerStandsWhereTheLayoutPutsIt();
    void longInvoiceGoesOnUnderTheBand();
    void cancelledInvoiceShowsItsMark();
    void proformaIsTitledAsOne();
    void printButton_data();
    void printButton();
};

void TestInvoicePrinter::printedInvoiceReadsBack()
{
    // A fresh database for this case only; the products and invoice inserted below go into it.
    TestDatabase db;
    insertProducts(3);
    storeInvoice(InvoiceKind::Sales, 12, 3);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("facture.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    const QString text = simplified(printed(InvoiceKind::Sales, 12, pdf, printer));

    // Three lines fit on one page, and 595 × 842 points is A4 (210 × 297 mm at 72 points per
    // inch).
    QCOMPARE(pdfPageCount(pdf), 1);
    QCOMPARE(pdfPageSize(pdf).toSize(), QSize(595, 842));
    // The lines hold 1 + 2 + 3 = 6 boxes at 10.00, so 60.00 before tax, and 19 % of it is 11.40.
    for (const QString &expected : {QStringLiteral("FACTURE"), QStringLiteral("N° 12"),
             QStringLiteral("DATE : 05/02/2024"), QStringLiteral("CLIENT:"),
             QStringLiteral("L'ATELIER \"CHEZ ALI\" - 12 RUE D'ALGER"), QStringLiteral("N° R.C.:"),
             QStringLiteral("16B0012"), QStringLiteral("N° FISCAL:"), QStringLiteral("0998877"),
             QStringLiteral("N° ARTICLE:"), QStringLiteral("16012"), QStringLiteral("N.I.S. :"),
             QStringLiteral("1999016"), QStringLiteral("Ref."), QStringLiteral("Désignation"), QStringLiteral("U. M."),
             QStringLiteral("Quantité"), QStringLiteral("Prix unitaire"), QStringLiteral("Montant"),
             // Every line: reference, designation, unit, quantity, price, amount.
             QStringLiteral("REF-1 ARTICLE 001 BOITE 1.00 10.00 10.00"),
             QStringLiteral("REF-2 ARTICLE 002 BOITE 2.00 10.00 20.00"),
             QStringLiteral("REF-3 ARTICLE 003 BOITE 3.00 10.00 30.00"),
             // The totals: 60.00, 11.40 of tax, 0.71 of stamp duty, 72.11.
             QStringLiteral("Total HT: 60.00"), QStringLiteral("TVA (19%) : 11.40"), QStringLiteral("TIMBRE: 0.71"),
             QStringLiteral("Total TTC: 72.11"), QStringLiteral("Mode de paiement : ESPECE"),
             QStringLiteral("ARRETE LA PRESENTE FACTURE A LA SOMME DE"), QStringLiteral("Soixante Douze Dinars 11 Cts"),
             QStringLiteral("CACHET ET SIGNATURE")}) {
        // The failure message shows the missing phrase and the whole text read back.
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }
    // An invoice never cancelled carries no cancellation mark.
    QVERIFY(!text.contains(QStringLiteral("ANNULEE")));
    // The banner's colours across the top.
    const QImage page = pdfPicture(pdf, 1, 36);
    // At 36 dots per inch the 842-point page is 421 pixels high, so the top ninth is 46 pixels,
    // about 3.2 cm, where the banner must show colour.
    QVERIFY(hasColour(page.copy(0, 0, page.width(), page.height() / 9)));
}

void TestInvoicePrinter::headerStandsWhereTheLayoutPutsIt()
{
    TestDatabase db;
    insertProducts(1);
    storeInvoice(InvoiceKind::Sales, 7, 1);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("facture.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // An empty text means loading or drawing failed; positions are only read from a printed file.
    QVERIFY(!printed(InvoiceKind::Sales, 7, pdf, printer).isEmpty());
    const QList<Word> words = pdfWords(pdf);

    // Word, its x and y in centimetres.
    const QList<std::tuple<QString, double, double>> places{{QStringLiteral("FACTURE"), 2.5, 4.0},
        {QStringLiteral("N°"), 5.5, 4.2}, {QStringLiteral("DATE"), 14.5, 4.2}, {QStringLiteral("CLIENT:"), 1.0, 5.5},
        {QStringLiteral("R.C.:"), -1, 6.0}, {QStringLiteral("FISCAL:"), -1, 6.0}, {QStringLiteral("ARTICLE:"), -1, 6.5},
        {QStringLiteral("Ref."), 1.7, 7.6}, {QStringLiteral("Désignation"), 5.0, 7.6},
        {QStringLiteral("U."), 11.1, 7.6}, {QStringLiteral("Quantité"), 13.1, 7.6}, {QStringLiteral("Prix"), 14.8, 7.6},
        {QStringLiteral("Montant"), 17.8, 7.6}};
    // Entries whose x is -1 have only their top checked.
    for (const auto &[text, xCm, yCm] : places) {
        // "N°" is also in the client block: the highest one is the title line's.
        const Word found = highest(words, text);
        // An empty text from highest means the word is not on the first page at all.
        QVERIFY2(!found.text.isEmpty(), qPrintable(text));
        // std::max turns -1 into 0 so pointsAt gets a real position, whose x is then ignored.
        const QPointF at = pointsAt(printer, std::max(0.0, xCm), yCm);
        if (xCm >= 0)
            QVERIFY2(qAbs(found.box.left() - at.x()) < kTolerancePt, qPrintable(text));
        // Texts hang from their top; the first glyphs' ink starts a little below it.
        QVERIFY2(found.box.top() >= at.y() - kTolerancePt && found.box.top() < at.y() + 2 * kTolerancePt,
            qPrintable(text + QStringLiteral(" at ") + QString::number(found.box.top())));
    }
    // The title is taller than the client block.
    QVERIFY(wordsOf(words, QStringLiteral("FACTURE"))[0].box.height()
        > wordsOf(words, QStringLiteral("CLIENT:"))[0].box.height() * 1.5);
    // The line under the band, 0.4 cm below it: its price, then its amount ending at the right
    // edge (the total before tax follows further down).
    const QList<Word> amounts = wordsOf(words, QStringLiteral("10.00"));
    // One line of 1.00 × 10.00 prints "10.00" three times on the first page: its price, its amount
    // and the total before tax; in read order the second is the amount.
    QCOMPARE(amounts.size(), 3);
    const Word &amount = amounts[1];
    // Its top must fall between 8.5 cm (less the tolerance) and 9.0 cm of the layout.
    QVERIFY(amount.box.top() > pointsAt(printer, 0, 8.5).y() - kTolerancePt);
    QVERIFY(amount.box.top() < pointsAt(printer, 0, 9.0).y());
    // The amount ends, right-aligned, at 19.9 cm.
    QVERIFY(qAbs(amount.box.right() - pointsAt(printer, 19.9, 0).x()) < kTolerancePt);
}

void TestInvoicePrinter::longInvoiceGoesOnUnderTheBand()
{
    // 70 lines cannot fit one page, so the list must run on to at least a second.
    constexpr int lineCount = 70;
    TestDatabase db;
    insertProducts(lineCount);
    storeInvoice(InvoiceKind::Sales, 3, lineCount);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("longue.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // The text of every page together, for finding each line wherever it landed.
    const QString all = printed(InvoiceKind::Sales, 3, pdf, printer);

    const int pages = pdfPageCount(pdf);
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        // Every page says whose and which invoice it is, and has the column band.
        for (const QString &expected : {QStringLiteral("FACTURE"), QStringLiteral("N° 3"),
                 QStringLiteral("Désignation"), QStringLiteral("Montant")})
            QVERIFY2(text.contains(expected), qPrintable(QStringLiteral("page %1: ").arg(page) + expected));
    }
    // No line is lost at a page break: each of the 70 designations appears somewhere.
    for (int i = 1; i <= lineCount; ++i)
        QVERIFY2(
            all.contains(QStringLiteral("ARTICLE %1").arg(i, 3, 10, QLatin1Char('0'))), qPrintable(QString::number(i)));
    // The first line on the first page, the last on a later one, and the totals at the end.
    QVERIFY(pdfText(pdf, 1).contains(QStringLiteral("ARTICLE 001")));
    // ARTICLE 070, the last line, must not be on the first page.
    QVERIFY(!pdfText(pdf, 1).contains(QStringLiteral("ARTICLE 070")));
    // The signature block comes after the totals, on the last page; the lines hold 1 + 2 + … + 70
    // = 70 × 71 / 2 = 2 485 boxes.
    QVERIFY(pdfText(pdf, pages).contains(QStringLiteral("CACHET ET SIGNATURE")));
    // 2 485 × 10.00 = 24 850.00; 4 721.50 of tax; 295.71 of stamp: 29 867.21.
    QVERIFY(simplified(pdfText(pdf, pages)).contains(QStringLiteral("Total TTC: 29 867.21")));
    // No line runs into the foot of the page.
    for (const Word &word : pdfWords(pdf))
        QVERIFY2(word.box.bottom() < pointsAt(printer, 0, 27.7).y(), qPrintable(word.text));
}

void TestInvoicePrinter::cancelledInvoiceShowsItsMark()
{
    // 60 lines are enough for a second page, so the mark is checked on more than one.
    constexpr int lineCount = 60;
    TestDatabase db;
    insertProducts(lineCount);
    storeInvoice(InvoiceKind::Sales, 4, lineCount);
    // The invoice is cancelled after its lines are stored; printed then loads and draws it as
    // cancelled.
    QVERIFY(cancelInvoice(4).isDone());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("annulee.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    QVERIFY(!printed(InvoiceKind::Sales, 4, pdf, printer).isEmpty());

    const int pages = pdfPageCount(pdf);
    QVERIFY(pages >= 2);
    const QList<Word> words = pdfWords(pdf);
    for (int page = 1; page <= pages; ++page) {
        // Every page, not only the first, carries the cancellation sentence.
        QVERIFY(pdfText(pdf, page).contains(QStringLiteral("CETTE FACTURE EST ANNULEE")));
        // In red, where a reader sees it first.
        const QList<Word> mark = wordsOf(words, QStringLiteral("ANNULEE"), page);
        // ANNULEE appears once per page, so mark[0] is the mark itself.
        QCOMPARE(mark.size(), 1);
        // Rendering at 72 dots per inch makes one pixel one point, so the word's box in points
        // indexes the picture's pixels directly.
        constexpr int dotsPerInch = 72;
        // RGB32 gives pixelColor plain red, green and blue values to test.
        const QImage picture = pdfPicture(pdf, page, dotsPerInch).convertToFormat(QImage::Format_RGB32);
        bool red = false;
        // toAlignedRect rounds the box outwards to whole pixels, so no edge pixel of the word is
        // skipped.
        const QRect box = mark[0].box.toAlignedRect();
        // The scan stops at the first red pixel; one is enough.
        for (int y = box.top(); y <= box.bottom() && !red; ++y) {
            for (int x = box.left(); x <= box.right() && !red; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // A black or grey glyph has its three channels about equal and fails this test;
                // only strong red with weak green and blue passes.
                red = pixel.red() > 180 && pixel.green() < 100 && pixel.blue() < 100;
            }
        }
        QVERIFY2(red, qPrintable(QStringLiteral("page %1").arg(page)));
    }
}

void TestInvoicePrinter::proformaIsTitledAsOne()
{
    TestDatabase db;
    insertProducts(2);
    storeInvoice(InvoiceKind::Proforma, 5, 2);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("proforma.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    const QString text = simplified(printed(InvoiceKind::Proforma, 5, pdf, printer));
    // The proforma kind changes the title; on failure the text read back is shown.
    QVERIFY2(text.contains(QStringLiteral("FACTURE PROFORMA")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("N° 5")));
    QVERIFY(text.contains(QStringLiteral("ARTICLE 002")));
    QVERIFY(!text.contains(QStringLiteral("ANNULEE")));
    // The longer title pushes the number along: they never overlap.
    const QList<Word> words = pdfWords(pdf);
    // The number's left edge must lie right of where PROFORMA ends; highest picks the title line's
    // N° over the client block's.
    QVERIFY(highest(words, QStringLiteral("N°")).box.left() > highest(words, QStringLiteral("PROFORMA")).box.right());
}

void TestInvoicePrinter::printButton_data()
{
    QTest::addColumn<InvoiceKind>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("printTo"); // the file chosen; empty: the dialog cancelled
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QStringList>("messages");

    // Messages are recorded as a title and a text joined by "|", the text's trailing space kept;
    // every row with nothing to print expects this one message.
    const QStringList nothing{"Print-Doc|Il n'y a rien à imprimer ! "};
    // Invoice 1 has one stored line, so it prints without any message.
    QTest::newRow("printed") << InvoiceKind::Sales << "1"
                             << "facture.pdf" << true << QStringList();
    QTest::newRow("proforma printed") << InvoiceKind::Proforma << "1"
                                      << "facture.pdf" << true << QStringList();
    // An empty path answers the printer dialog as cancelled: nothing is printed and nothing is
    // said.
    QTest::newRow("printer dialog cancelled") << InvoiceKind::Sales << "1"
                                              << "" << false << QStringList();
    // These rows never reach the printer dialog: an empty number, a number with no rows, and
    // invoice 3, saved without lines, all have nothing to print.
    QTest::newRow("no number") << InvoiceKind::Sales << ""
                               << "-" << false << nothing;
    QTest::newRow("number not stored") << InvoiceKind::Sales << "2"
                                       << "-" << false << nothing;
    QTest::newRow("settlement without lines") << InvoiceKind::Sales << "3"
                                              << "-" << false << nothing;
    // The folder "missing" is never created inside the temporary folder, so the file cannot be
    // written; %1 is replaced by the path further down.
    QTest::newRow("file that cannot be written")
        << InvoiceKind::Sales << "1"
        << "missing/facture.pdf" << false
        << QStringList{QStringLiteral("Erreur|L'impression sur %1 n'a pas pu se faire ! ")};
}

void TestInvoicePrinter::printButton()
{
    QFETCH(InvoiceKind, kind);
    QFETCH(QString, number);
    QFETCH(QString, printTo);
    QFETCH(bool, printed);
    QFETCH(QStringList, messages);

    TestDatabase db;
    insertProducts(1);
    // Invoice 1 of the row's kind gets one line, and invoice 3 is saved without any, for the
    // "settlement without lines" row.
    storeInvoice(kind, 1, 1);
    QVERIFY(saveInvoice(kind, headerOf(3)).outcome.isDone());
    QTemporaryDir folder;
    // Rows that cancel the dialog get an empty path, so no file can exist for them.
    const QString pdf = printTo.isEmpty() ? QString() : folder.filePath(printTo);
    // "-": no printer is asked for.
    if (printTo != QLatin1String("-"))
        db.dialogs.answerPrinter(pdf);

    // The number goes in as typed text, so an empty or unknown one is handled by printInvoice
    // itself.
    QCOMPARE(printInvoice(kind, number), printed);
    // A printed invoice leaves a non-empty file; for "-" rows the path is a file named "-" that
    // nothing writes.
    QCOMPARE(QFileInfo::exists(pdf) && QFileInfo(pdf).size() > 0, printed);
    // Every answer queued for the printer dialog must have been taken.
    QVERIFY(db.dialogs.allAnswersUsed());
    // The path goes into %1 with native separators, as the message shows it.
    for (QString &message : messages)
        message = message.arg(QDir::toNativeSeparators(pdf));
    QCOMPARE(db.dialogs.messages(), messages);
}

QTEST_MAIN(TestInvoicePrinter)
#include "tst_invoiceprinter.moc"
