/*
 * Tests the report actions (printing, exporting to a workbook, proposing export file names and
 * reopening the last export) against ScriptedDialogs in place of the real dialogs. init installs
 * the scripted dialogs through setDialogs, keeps the previous ones, makes a fresh temporary folder
 * and clears the remembered export. cleanup checks that every scripted answer was used, resets the
 * script and restores the previous dialogs. Each test scripts the printer or save answer it
 * expects, calls an action, and then checks the dialogs shown, the message strings, the files
 * written and lastExportPath.
 */
#include "common/listmodel.h"
#include "output/reportactions.h"
#include "readback.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace readback;

namespace {

const ReportHeading kHeading{QStringLiteral("JOURNAL DE STOCK (PMP)"), {QStringLiteral("ARRETE AU : 05/03/2024")}};
// Messages compare as whole strings, heading and text joined by a bar, trailing space included.
const QString kNothingToPrint = QStringLiteral("Print-Doc|Il n'y a rien à imprimer ! ");
const QString kNothingExported = QStringLiteral("Info|Aucun fichier excel n'a encore été exporté ! ");

// The third column holds amounts in hundredths, so 15000 prints as "150.00".
QList<ModelColumn> columns()
{
    return {{QStringLiteral("Code"), 60, ColumnAlignment::Centre, ColumnKind::Text},
        {QStringLiteral(" Désignation"), 300, ColumnAlignment::Left, ColumnKind::Text},
        {QStringLiteral(" Valeur"), 100, ColumnAlignment::Right, ColumnKind::Amount}};
}

void fill(ListModel &model, int count)
{
    std::vector<ListRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({{qint64(i), QStringLiteral("Produit %1").arg(i), qint64(i) * 1000}});
    model.setRows(std::move(rows));
    // The total is the sum of i × 1000 for i = 1..count; for count = 5 that is 15 × 1000 = 15000,
    // printed as "150.00".
    model.appendTotalRow({QString(), QStringLiteral("TOTAL"), qint64(count) * (count + 1) / 2 * 1000});
}

QString today()
{
    // The export actions date their proposed names with the current day, in the same dd-MM-yyyy
    // form as proposedExportName.
    return QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

class TestReportActions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingToPrint_data();
    void nothingToPrint();
    void printsToTheChosenPdf();
    void cancelledPrinterPrintsNothing();
    void printerThatCannotPrintIsReported();

    void proposedName_data();
    void proposedName();
    void exportProposesNameAndDateThenWrites();
    void exportAddsTheWorkbookSuffix();
    void cancelledSaveWritesNothing();
    void failedExportIsReported();
    void nothingToExport();
    void nextExportStartsInTheLastFolder();

    void openLastExportBeforeAnyExport();
    void openLastExportOpensTheWorkbook();
    void desktopWithoutApplicationIsReported();
    void removedExportIsReported();

private:
    // The dialog set that setDialogs uses while a test runs.
    ScriptedDialogs m_dialogs;
    // The dialogs that were in place before init, put back by cleanup.
    Dialogs *m_previous = nullptr;
    // Recreated for each test and deleted in cleanup, which removes everything written into it.
    QTemporaryDir *m_folder = nullptr;
};

void TestReportActions::init()
{
    m_previous = setDialogs(&m_dialogs);
    m_folder = new QTemporaryDir;
    // Otherwise a path remembered by an earlier test would leak into openLastExport and into the
    // proposed folder.
    forgetLastExport();
}

void TestReportActions::cleanup()
{
    // An answer left unused means a dialog that the test scripted was never shown.
    QVERIFY(m_dialogs.allAnswersUsed());
    m_dialogs.clear();
    m_dialogs.openedUrls.clear();
    // desktopWithoutApplicationIsReported turns this off, and later tests expect opening to
    // succeed.
    m_dialogs.desktopCanOpen = true;
    delete m_folder;
    setDialogs(m_previous);
}

void TestReportActions::nothingToPrint_data()
{
    QTest::addColumn<bool>("withTotal");
    QTest::newRow("empty list") << false;
    // The total row alone does not count as something to print.
    QTest::newRow("only the total row") << true;
}

void TestReportActions::nothingToPrint()
{
    QFETCH(bool, withTotal);
    ListModel model(columns());
    if (withTotal)
        model.appendTotalRow({QString(), QStringLiteral("TOTAL"), qint64(0)});

    QVERIFY(!printReport(kHeading, model));
    // The message box is the only thing shown, so no printer dialog was opened.
    QCOMPARE(m_dialogs.messages(), QStringList{kNothingToPrint});
    // No printer was asked for, so nothing could be printed.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QVERIFY(QDir(m_folder->path()).isEmpty());
}

void TestReportActions::printsToTheChosenPdf()
{
    ListModel model(columns());
    fill(model, 5);
    const QString pdf = m_folder->filePath(QStringLiteral("journal.pdf"));
    // The scripted printer dialog accepts and sends output to this PDF path.
    m_dialogs.answerPrinter(pdf);

    QVERIFY(printReport(kHeading, model));
    // A successful print shows the printer dialog and no message afterwards.
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("printer"));
    QCOMPARE(m_dialogs.shown[0].title, QStringLiteral("Print-Doc"));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(kHeading.title));
    QVERIFY(text.contains(QStringLiteral("Produit 5")));
    QVERIFY(text.contains(QStringLiteral("150.00")));
}

void TestReportActions::cancelledPrinterPrintsNothing()
{
    ListModel model(columns());
    fill(model, 5);
    // An empty answer stands for cancelling the printer dialog; that is a silent failure with no
    // message.
    m_dialogs.answerPrinter(QString());

    QVERIFY(!printReport(kHeading, model));
    QVERIFY(m_dialogs.messages().isEmpty());
    QVERIFY(QDir(m_folder->path()).isEmpty());
}

void TestReportActions::printerThatCannotPrintIsReported()
{
    ListModel model(columns());
    fill(model, 5);
    const QString pdf = m_folder->filePath(QStringLiteral("absent/journal.pdf"));
    m_dialogs.answerPrinter(pdf);

    QVERIFY(!printReport(kHeading, model));
    // The failure message names the path with native separators.
    QCOMPARE(m_dialogs.messages(),
        QStringList{
            QStringLiteral("Erreur|L'impression sur %1 n'a pas pu se faire ! ").arg(QDir::toNativeSeparators(pdf))});
}

void TestReportActions::proposedName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("JOURNAL DE STOCK (PMP)")
                           << QStringLiteral("JOURNAL DE STOCK (PMP) 05-03-2024.xlsx");
    // As these rows show, characters such as / : " * are dropped and the spaces left over are
    // collapsed.
    QTest::newRow("characters no file name holds")
        << QStringLiteral("Etat 104 / Clients: \"A*\"") << QStringLiteral("Etat 104 Clients A 05-03-2024.xlsx");
    QTest::newRow("accents kept") << QStringLiteral("Etat des précomptes")
                                  << QStringLiteral("Etat des précomptes 05-03-2024.xlsx");
    // A title that is left with nothing usable falls back to "Export".
    QTest::newRow("no title") << QStringLiteral(" ? ") << QStringLiteral("Export 05-03-2024.xlsx");
}

void TestReportActions::proposedName()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QCOMPARE(proposedExportName(title, QDate(2024, 3, 5)), name);
}

void TestReportActions::exportProposesNameAndDateThenWrites()
{
    ListModel model(columns());
    fill(model, 3);
    const QString path = m_folder->filePath(QStringLiteral("stock.xlsx"));
    m_dialogs.answerSaveFile(path);

    QVERIFY(exportReport(kHeading, model));
    QCOMPARE(m_dialogs.shown.size(), 1);
    QCOMPARE(m_dialogs.shown[0].kind, QStringLiteral("save"));
    QCOMPARE(m_dialogs.shown[0].title, QStringLiteral("Exporter vers fichier excel"));
    // Only the file name is compared, because the folder proposed on a first export is not set by
    // the test.
    QCOMPARE(
        QFileInfo(m_dialogs.shown[0].text).fileName(), QStringLiteral("JOURNAL DE STOCK (PMP) ") + today() + ".xlsx");
    QVERIFY(m_dialogs.messages().isEmpty());
    QCOMPARE(lastExportPath(), path);

    const QMap<QString, SheetCell> cells = workbookCells(path);
    QCOMPARE(cells.value(QStringLiteral("A1")).value, kHeading.title);
    QCOMPARE(cells.value(QStringLiteral("B4")).value, QStringLiteral("Désignation"));
    // The heading takes row 1, the single detail row 2, a blank row 3 and the column titles row 4,
    // so the third product is row 7, with 3000 hundredths written as 30.
    QCOMPARE(cells.value(QStringLiteral("C7")).value, QStringLiteral("30"));
    QCOMPARE(cells.value(QStringLiteral("B8")).value, QStringLiteral("TOTAL"));
    // Total of 1000 + 2000 + 3000 hundredths, written as 60.
    QCOMPARE(cells.value(QStringLiteral("C8")).value, QStringLiteral("60"));
}

void TestReportActions::exportAddsTheWorkbookSuffix()
{
    ListModel model(columns());
    fill(model, 1);
    m_dialogs.answerSaveFile(m_folder->filePath(QStringLiteral("stock")));

    QVERIFY(exportReport(kHeading, model));
    // A chosen name without a suffix gets ".xlsx", and only that file is written.
    QCOMPARE(lastExportPath(), m_folder->filePath(QStringLiteral("stock.xlsx")));
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("stock.xlsx")});
}

void TestReportActions::cancelledSaveWritesNothing()
{
    ListModel model(columns());
    fill(model, 3);
    m_dialogs.answerSaveFile(QString());

    QVERIFY(!exportReport(kHeading, model));
    QVERIFY(m_dialogs.messages().isEmpty());
    QVERIFY(QDir(m_folder->path()).isEmpty());
    // A cancelled save leaves the remembered export untouched, and after init that means none.
    QVERIFY(lastExportPath().isEmpty());
}

void TestReportActions::failedExportIsReported()
{
    ListModel model(columns());
    fill(model, 3);
    const QString path = m_folder->filePath(QStringLiteral("absent/stock.xlsx"));
    m_dialogs.answerSaveFile(path);

    QVERIFY(!exportReport(kHeading, model));
    QCOMPARE(m_dialogs.messages(),
        QStringList{QStringLiteral("Erreur|Le fichier %1 n'a pas pu être écrit.").arg(QDir::toNativeSeparators(path))});
    // A failed write is not remembered as the last export.
    QVERIFY(lastExportPath().isEmpty());
}

void TestReportActions::nothingToExport()
{
    ListModel model(columns());
    QVERIFY(!exportReport(kHeading, model));
    QCOMPARE(m_dialogs.messages(), QStringList{QStringLiteral("Info|Il n'y a rien à exporter ! ")});
    // The information box is the only dialog; no save dialog is offered for an empty list.
    QCOMPARE(m_dialogs.shown.size(), 1);
}

void TestReportActions::nextExportStartsInTheLastFolder()
{
    ListModel model(columns());
    fill(model, 1);
    const QString folder = m_folder->filePath(QStringLiteral("exports"));
    QVERIFY(QDir().mkpath(folder));
    m_dialogs.answerSaveFile(QDir(folder).filePath(QStringLiteral("first.xlsx")));
    QVERIFY(exportReport(kHeading, model));
    m_dialogs.answerSaveFile(QString());
    // Cancelled, but its save dialog has already proposed a name in the folder of the previous
    // export, built from this new title.
    exportReport({QStringLiteral("Fiche de stock"), {}}, model);

    QCOMPARE(m_dialogs.shown.size(), 2);
    QCOMPARE(m_dialogs.shown[1].text, QDir(folder).filePath(QStringLiteral("Fiche de stock ") + today() + ".xlsx"));
}

void TestReportActions::openLastExportBeforeAnyExport()
{
    openLastExport();
    QCOMPARE(m_dialogs.messages(), QStringList{kNothingExported});
    QVERIFY(m_dialogs.openedUrls.isEmpty());
}

void TestReportActions::openLastExportOpensTheWorkbook()
{
    ListModel model(columns());
    fill(model, 2);
    const QString first = m_folder->filePath(QStringLiteral("first.xlsx"));
    const QString second = m_folder->filePath(QStringLiteral("second.xlsx"));
    m_dialogs.answerSaveFile(first);
    QVERIFY(exportReport(kHeading, model));
    openLastExport();
    m_dialogs.answerSaveFile(second);
    QVERIFY(exportReport(kHeading, model));
    openLastExport();

    // Each call opens whatever was exported last, so the URLs follow the two exports in order.
    QCOMPARE(m_dialogs.openedUrls, (QList<QUrl>{QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
    QVERIFY(m_dialogs.messages().isEmpty());
}

void TestReportActions::desktopWithoutApplicationIsReported()
{
    ListModel model(columns());
    fill(model, 2);
    const QString path = m_folder->filePath(QStringLiteral("stock.xlsx"));
    m_dialogs.answerSaveFile(path);
    QVERIFY(exportReport(kHeading, model));
    m_dialogs.desktopCanOpen = false;

    openLastExport();
    // The URL was still handed to the desktop; the error is raised because it could not be opened.
    QCOMPARE(m_dialogs.openedUrls.size(), 1);
    QCOMPARE(m_dialogs.messages(),
        QStringList{QStringLiteral("Erreur|Aucune application n'a pu ouvrir le fichier %1 ! ")
                        .arg(QDir::toNativeSeparators(path))});
}

void TestReportActions::removedExportIsReported()
{
    ListModel model(columns());
    fill(model, 2);
    const QString path = m_folder->filePath(QStringLiteral("stock.xlsx"));
    m_dialogs.answerSaveFile(path);
    QVERIFY(exportReport(kHeading, model));
    QVERIFY(QFile::remove(path));

    openLastExport();
    // The file's existence is checked before anything is handed to the desktop.
    QVERIFY(m_dialogs.openedUrls.isEmpty());
    QCOMPARE(m_dialogs.messages(),
        QStringList{QStringLiteral("Info|Le fichier %1 n'existe plus ! ").arg(QDir::toNativeSeparators(path))});
}

QTEST_MAIN(TestReportActions)
#include "tst_reportactions.moc"
