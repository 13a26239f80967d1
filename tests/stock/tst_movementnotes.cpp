/*
 * Checks the reception and delivery notes that the pages print, read back as text, word boxes,
 * page counts and page pictures. Stored notes are inserted into the fbl and fbr tables before each
 * page opens. A test then picks the first number in the list, queues an answer for the printer
 * dialog and clicks the print button. The recorded dialogs and the PDF file are then inspected.
 * One test calls printMovementNote directly on a note built in memory to check page breaks. Other
 * tests cover empty pages, a cancelled dialog and a path that cannot be written.
 */
#include "../output/readback.h"
#include "common/conversions.h"
#include "documents/numberlists.h"
#include "pagefixture.h"
#include "records.h"
#include "stock/deliverypage.h"
#include "stock/movementnotes.h"
#include "stock/receptionpage.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// The reception and delivery notes as "Imprimer" prints them, read back from the PDF file the
// print dialog was told to write.

using namespace readback;

namespace {

// Messages are recorded as "title|text", and this must match exactly, including the trailing
// space.
const QString nothingToPrint = QStringLiteral("Print-Doc|Il n'y a rien à imprimer ! ");

// Codes 5 and 6 are the CodeProd values of the stored notes, and these designations are the names
// the PDF is expected to show.
void insertProducts()
{
    insertProduct({.code = 5, .family = QStringLiteral("OUTILS"), .designation = QStringLiteral("VIS 6MM")});
    insertProduct({.code = 6, .family = QStringLiteral("OUTILS"), .designation = QStringLiteral("CLOU")});
}

// Delivery 3 of DUPONT: two lines, 200.00 in all.
void insertStoredDelivery()
{
    insertClient({.code = 1, .name = QStringLiteral("DUPONT & FILS")});
    // Quantities and prices are stored in hundredths, as the expected texts show. Qte 150 prints
    // as 1.50 and Pu 12000 as 120.00, so Mnt is 1.50 × 120.00 = 180.00. Add 2.00 × 10.00 = 20.00
    // and the total is 200.00.
    exec(Db::bl,
        "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,camion,chauf,mat) values "
        "(3,'02/01/2024',73913,1,5,'BOITE',150,12000,18000,'VOLVO','ALI','123-45'),"
        "(3,'02/01/2024',73913,1,6,'KG',200,1000,2000,'VOLVO','ALI','123-45')");
}

// Reception 4 of MARTIN: two lines and the settlement line.
void insertStoredReception()
{
    insertSupplier({.code = 1, .name = QStringLiteral("MARTIN")});
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,frais,remise,ttc,modep) values "
        "(4,'05/02/2024',73945,1,5,'BOITE',200,15000,30000,0,0,0,''),"
        "(4,'05/02/2024',73945,1,6,'KG',100,2550,2550,0,0,0,'')");
    // This row, with CodeProd 9999, carries the note's foot: HT 325.50 (300.00 + 25.50), fees
    // 10.00 and discount 5.50, giving TTC 325.50 + 10.00 − 5.50 = 330.00. It also carries the
    // payment mode and the truck details.
    exec(Db::br,
        "insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep,camion,"
        "chauf,mat) values (4,'05/02/2024',73945,1,9999,'',0,0,0,32550,1000,550,33000,'Chèque n° 77','MAN',"
        "'OMAR','999-1')");
}

// The pdf member is declared after output, so it is initialised once the temporary folder exists.
// The file goes when the fixture is destroyed.
template <typename Page> struct Tab : PageFixture<Page> {
    QTemporaryDir output;
    QString pdf = output.filePath(QStringLiteral("note.pdf"));
};

struct DeliveryTab : Tab<DeliveryPage> {
    // The rows are in place before open fills the number box. Index 0 of that box is therefore the
    // stored note that the tests choose.
    DeliveryTab()
    {
        insertProducts();
        insertStoredDelivery();
        open([](DeliveryPage &page) { fillDeliveryNumbers(page.numberBox); });
    }
};

struct ReceptionTab : Tab<ReceptionPage> {
    ReceptionTab()
    {
        insertProducts();
        insertStoredReception();
        open([](ReceptionPage &page) { fillReceptionNumbers(page.numberBox); });
    }
};

// Every text of the list, in order, each on its own, as the page shows it.
void expectTexts(const QString &text, const QStringList &expected)
{
    // Each piece is looked for anywhere in the text. A failure prints the missing piece together
    // with the whole text.
    for (const QString &piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" missing from:\n") + text));
}

// Keeps every word whose text is exactly the one given, in the order the list holds them.
QList<Word> wordsOn(const QList<Word> &words, const QString &text)
{
    QList<Word> found;
    for (const Word &word : words) {
        if (word.text == text)
            found << word;
    }
    return found;
}

// Line i has the amount 100 × i and a designation padded to three digits, such as ARTICLE007. All
// designations have the same length, so none is contained in another, and the count check later
// finds each one exactly once. The total is 100 × n(n+1)/2, for example 59500 for 34 lines.
MovementNote longNote(int lineCount)
{
    MovementNote note;
    note.title = QStringLiteral("BON DE LIVRAISON");
    note.number = 12;
    note.date = QStringLiteral("10/03/2024");
    note.partnerCaption = QStringLiteral("CLIENT:");
    note.partnerName = QStringLiteral("DUPONT");
    qint64 total = 0;
    for (int i = 1; i <= lineCount; ++i) {
        const qint64 amount = 100 * i;
        note.lines.append(
            {i, QStringLiteral("ARTICLE%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("U"), 100, amount, amount});
        total += amount;
    }
    note.totals = {{QStringLiteral("TOTAL HT :"), total}};
    note.details = {{QStringLiteral("Camion:"), QStringLiteral("VOLVO")}};
    return note;
}

// The tolerance, in points, when comparing the right edges of words.
constexpr double kTolerancePt = 1.5;

} // namespace

class TestMovementNotes : public QObject {
    Q_OBJECT

private slots:
    void deliveryNote();
    void receptionNote();
    void figuresLineUpUnderTheirTitles();
    void nothingShownPrintsNothing_data();
    void nothingShownPrintsNothing();
    void longNoteRepeatsTheBandAndNumbersItsPages_data();
    void longNoteRepeatsTheBandAndNumbersItsPages();
    void cancelledPrintDialogPrintsNothing();
    void unwritableFileIsReported();
};

void TestMovementNotes::deliveryNote()
{
    DeliveryTab tab;
    DeliveryPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    tab.db.dialogs.answerPrinter(tab.pdf);
    click(page.printButton);

    // A single recorded dialog, the printer dialog, means no message box followed the print.
    QCOMPARE(tab.db.dialogs.shown.size(), 1);
    QCOMPARE(tab.db.dialogs.shown[0].kind, QStringLiteral("printer"));
    QCOMPARE(tab.db.dialogs.shown[0].title, QStringLiteral("Print-Doc"));
    QCOMPARE(pdfPageCount(tab.pdf), 1);
    QCOMPARE(pdfInfo(tab.pdf, QStringLiteral("Title")), QStringLiteral("BON DE LIVRAISON N° 3"));
    expectTexts(pdfText(tab.pdf),
        {"BON DE LIVRAISON", "N° 3", "DATE : 02/01/2024", "CLIENT:", "DUPONT & FILS", "Code", "Désignation", "U. M.",
            "Quantité", "Prix unitaire", "Montant", "VIS 6MM", "BOITE", "1.50", "120.00", "180.00", "CLOU", "KG",
            "2.00", "10.00", "20.00", "TOTAL HT :", "200.00", "Camion:", "VOLVO", "Chauffeur:", "ALI",
            "Matricule:", "123-45", "Page 1/1"});
    // The banner heads the page.
    QVERIFY(hasColour(pdfPicture(tab.pdf, 1, 50)));
}

void TestMovementNotes::receptionNote()
{
    ReceptionTab tab;
    ReceptionPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    tab.db.dialogs.answerPrinter(tab.pdf);
    click(page.printButton);

    // No message at all means the file was written without error.
    QCOMPARE(tab.db.dialogs.messages(), QStringList());
    QCOMPARE(pdfPageCount(tab.pdf), 1);
    expectTexts(pdfText(tab.pdf),
        {"BON DE RECEPTION", "N° 4", "DATE : 05/02/2024", "FOURNISSEUR:", "MARTIN", "VIS 6MM", "2.00", "150.00",
            "300.00", "CLOU", "25.50", "TOTAL HT :", "325.50", "FRAIS ET TAXES :", "10.00", "REMISE :", "5.50",
            "TOTAL TTC :", "330.00", "Mode de payement:", "Chèque n° 77", "Camion:", "MAN", "Chauffeur:", "OMAR",
            "Matricule:", "999-1", "Page 1/1"});
}

void TestMovementNotes::figuresLineUpUnderTheirTitles()
{
    DeliveryTab tab;
    DeliveryPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    tab.db.dialogs.answerPrinter(tab.pdf);
    click(page.printButton);

    const QList<Word> words = pdfWords(tab.pdf);
    // Returns -1 when the word is absent.
    const auto rightOf = [&words](const QString &text) {
        const QList<Word> found = wordsOn(words, text);
        return found.isEmpty() ? -1.0 : found.first().box.right();
    };
    // Amounts end where their column title ends, whatever their length.
    QVERIFY(rightOf(QStringLiteral("Montant")) > 0);
    QVERIFY(qAbs(rightOf(QStringLiteral("180.00")) - rightOf(QStringLiteral("Montant"))) < kTolerancePt);
    QVERIFY(qAbs(rightOf(QStringLiteral("20.00")) - rightOf(QStringLiteral("Montant"))) < kTolerancePt);
    QVERIFY(qAbs(rightOf(QStringLiteral("1.50")) - rightOf(QStringLiteral("Quantité"))) < kTolerancePt);
    // The title "Prix unitaire" is read as two words, so the price lines up with the right edge of
    // "unitaire".
    QVERIFY(qAbs(rightOf(QStringLiteral("120.00")) - rightOf(QStringLiteral("unitaire"))) < kTolerancePt);
}

void TestMovementNotes::nothingShownPrintsNothing_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty delivery tab") << "delivery"
                                        << "nothing";
    QTest::newRow("new delivery number, no line yet") << "delivery"
                                                      << "new";
    // The cancelled state exists only for delivery; reception has no such row.
    QTest::newRow("delivery cancelled, its lines still shown") << "delivery"
                                                               << "cancelled";
    QTest::newRow("empty reception tab") << "reception"
                                         << "nothing";
    QTest::newRow("new reception number, no line yet") << "reception"
                                                       << "new";
}

void TestMovementNotes::nothingShownPrintsNothing()
{
    QFETCH(QString, tab);
    QFETCH(QString, shown);
    if (tab == QLatin1String("delivery")) {
        DeliveryTab delivery;
        DeliveryPage &page = delivery.p();
        if (shown == QLatin1String("new"))
            click(page.newDeliveryButton);
        if (shown == QLatin1String("cancelled")) {
            chooseFromList(page.numberBox, 0);
            // The confirmation is answered yes. The page still lists the two lines afterwards, and
            // clear drops the dialogs recorded so far so that the counts below cover only the
            // print click.
            delivery.db.dialogs.answerYesNo(true);
            click(page.cancelDeliveryButton);
            QCOMPARE(page.linesList->topLevelItemCount(), 2);
            delivery.db.dialogs.clear();
        }
        click(page.printButton);
        QCOMPARE(delivery.db.dialogs.messages(), QStringList{nothingToPrint});
        QCOMPARE(delivery.db.dialogs.shown.size(), 1);
        // The one dialog is the message, no printer dialog is shown, and no file is written.
        QVERIFY(!QFileInfo::exists(delivery.pdf));
        return;
    }
    ReceptionTab reception;
    ReceptionPage &page = reception.p();
    if (shown == QLatin1String("new"))
        click(page.newReceptionButton);
    click(page.printButton);
    QCOMPARE(reception.db.dialogs.messages(), QStringList{nothingToPrint});
    QCOMPARE(reception.db.dialogs.shown.size(), 1);
}

void TestMovementNotes::longNoteRepeatsTheBandAndNumbersItsPages_data()
{
    // 36 lines fit under the first band and 40 under the others; the total and the one detail
    // need the room of two lines.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("pages");
    QTest::newRow("one line") << 1 << 1;
    // 34 lines and the two lines of totals take up exactly the 36 places on the first page. With
    // 35 lines, 37 places are needed, so the totals move to page 2. With 120 lines, page 1 holds
    // 36, pages 2 and 3 hold 40 each, and page 4 holds the last 4 lines and the totals.
    QTest::newRow("the totals just fit") << 34 << 1;
    QTest::newRow("the totals go on alone") << 35 << 2;
    QTest::newRow("four pages") << 120 << 4;
}

void TestMovementNotes::longNoteRepeatsTheBandAndNumbersItsPages()
{
    QFETCH(int, lineCount);
    QFETCH(int, pages);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    const MovementNote note = longNote(lineCount);
    // The note goes straight to a PDF printer, with no page or dialog involved.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(printMovementNote(printer, note));

    QCOMPARE(pdfPageCount(pdf), pages);
    QString whole;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page);
        whole += text;
        expectTexts(
            text, {"Désignation", "Prix unitaire", "Montant", QStringLiteral("Page %1/%2").arg(page).arg(pages)});
        QVERIFY2(text.contains(QStringLiteral("BON DE LIVRAISON N° 12 (suite)")) == (page > 1), qPrintable(text));
        // The header and the totals once each: first and last page.
        QCOMPARE(text.contains(QLatin1String("CLIENT:")), page == 1);
        QCOMPARE(text.contains(QLatin1String("TOTAL HT :")), page == pages);
        // The coloured band is checked on every page, not only the first.
        QVERIFY(hasColour(pdfPicture(pdf, page, 30)));
    }
    // Every line exactly once, in order.
    int from = 0;
    for (const NoteLine &line : note.lines) {
        const int at = int(whole.indexOf(line.designation, from));
        QVERIFY2(at >= 0, qPrintable(line.designation));
        QCOMPARE(whole.count(line.designation), 1);
        // Each designation must appear after the previous one. Because each appears only once,
        // starting the next search at its position is enough.
        from = at;
    }
    // For 120 lines the total is 100 × 7260 = 726000, printed through formatAmount.
    QVERIFY(whole.contains(formatAmount(note.totals[0].amount)));
}

void TestMovementNotes::cancelledPrintDialogPrintsNothing()
{
    DeliveryTab tab;
    DeliveryPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    // The printer dialog is answered with an empty file name.
    tab.db.dialogs.answerPrinter(QString());
    click(page.printButton);
    QCOMPARE(tab.db.dialogs.shown.size(), 1);
    QCOMPARE(tab.db.dialogs.shown[0].kind, QStringLiteral("printer"));
    // The queued answer was used, and no message followed the printer dialog.
    QVERIFY(tab.db.dialogs.allAnswersUsed());
}

void TestMovementNotes::unwritableFileIsReported()
{
    ReceptionTab tab;
    ReceptionPage &page = tab.p();
    chooseFromList(page.numberBox, 0);
    // The subfolders do not exist inside the temporary folder, so the printer cannot create the
    // file.
    const QString pdf = tab.output.filePath(QStringLiteral("missing/folder/note.pdf"));
    tab.db.dialogs.answerPrinter(pdf);
    click(page.printButton);
    // The error message names the path with the platform's native separators.
    QCOMPARE(tab.db.dialogs.messages(),
        QStringList{
            QStringLiteral("Erreur|L'impression sur %1 n'a pas pu se faire ! ").arg(QDir::toNativeSeparators(pdf))});
}

QTEST_MAIN(TestMovementNotes)
#include "tst_movementnotes.moc"
