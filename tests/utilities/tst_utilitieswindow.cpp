/*
 * Drives UtilitiesWindow through its tabs against a TestDatabase whose dialogs are scripted:
 * backup, restore, year closing and file initialisation with its cascading confirmations. The
 * helpers below build a small trade, take the row counts of nine tables and flatten shown dialogs
 * into "kind|title|text" strings, so a whole sequence of boxes can be compared at once. Yes/No
 * answers are queued on db.dialogs before the click that asks them. Every window gets the same
 * fixed day, which names the automatic backup folders the tests expect.
 */
#include "common/listmodel.h"
#include "common/programend.h"
#include "common/sharedvalues.h"
#include "common/tabrows.h"
#include "driving.h"
#include "records.h"
#include "testsupport.h"
#include "utilities/backuppages.h"
#include "utilities/backups.h"
#include "utilities/maintenancepages.h"
#include "utilities/utilitieswindow.h"
#include "utilities/yearclosing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Fixed current day handed to every window; the folder and automatic backup names expected below
// are built from it.
const QDate today(2026, 12, 9);

// Expected questions, written in the "kind|title|text" form that shownDialogs produces.
const QString restoreQuestion
    = QStringLiteral("yesno|ATTENTION !|Vous êtes sur le point de supprimer entièrement vos données. Si vous n'avez "
                     "pas encore sauvegardé votre travail actuel, c'est le moment de le faire. Etes-vous sûr de "
                     "vouloir restaurer MAINTENANT la sauvegarde sélectionnée?");
const QString clientQuestion = QStringLiteral(
    "yesno|ATTENTION|Si vous supprimez la table des clients, tous les autres fichiers utilisant des clients seront "
    "automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des clients et toutes les ventes et les "
    "versements?");
const QString supplierQuestion = QStringLiteral(
    "yesno|ATTENTION|Si vous supprimez la table des fournisseurs, tous les autres fichiers utilisant des fournisseurs "
    "seront automatiquement supprimés. Etes-vous sûr de vouloir supprimer la table des fournisseurs et toutes les "
    "réceptions et les versements ?");

// Joins kind, title and text with '|' for each shown box, in the order they were shown.
QStringList shownDialogs(const ScriptedDialogs &dialogs)
{
    QStringList shown;
    for (const ScriptedDialogs::Shown &box : dialogs.shown)
        shown << box.kind + u'|' + box.title + u'|' + box.text;
    return shown;
}

void someTrade()
{
    // The amounts are chosen so the year closing gives a known client balance: an initial balance
    // of 10000, an invoice of 30000 and a payment of 5000.
    insertClient(PartnerRecord{.code = 1, .name = QStringLiteral("ALPHA"), .initialBalance = 10000});
    insertSupplier(PartnerRecord{.code = 1, .name = QStringLiteral("FOURNISSEUR")});
    insertProduct(ProductRecord{.code = 7, .initialQuantity = 700});
    insertInvoice(DocumentRecord{.number = 1, .ttc = 30000});
    insertReception(DocumentRecord{.number = 1, .ttc = 20000});
    insertClientPayment(PaymentRecord{.amount = 5000});
    // This parameter row holds the access code that the initialisation tests type; loadParameters
    // must run after it so the shared values see it.
    exec(Db::param,
        "insert into FParam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values ('1234',19,'ESPECE','ESPECE',0,0)");
    loadParameters();
}

// Each entry adds one single-cell row, so the result keeps this fixed order of nine tables; the
// expected counts in the cascade test follow the same order.
QList<QStringList> tableCounts()
{
    QList<QStringList> counts;
    for (const auto &[connection, sql] :
        std::initializer_list<std::pair<Db::Connection, const char *>>{{Db::br, "select count(*) from fbr"},
            {Db::bl, "select count(*) from fbl"}, {Db::facv, "select count(*) from facv"},
            {Db::facp, "select count(*) from facp"}, {Db::verclient, "select count(*) from fverclient"},
            {Db::verFour, "select count(*) from fVerFour"}, {Db::prod, "select count(*) from fprod"},
            {Db::client, "select count(*) from fclient"}, {Db::four, "select count(*) from ffour"}})
        counts += readRows(connection, sql);
    return counts;
}

// Labels of the ticked file checks, in the order the page holds them.
QStringList checkedFiles(const InitialisationPage *page)
{
    QStringList checked;
    for (QCheckBox *check : page->fileChecks) {
        if (check->isChecked())
            checked << check->text();
    }
    return checked;
}

// Gives an invalid QColor when the cell sets no foreground, because the empty QVariant converts to
// a default color.
QColor cellForeground(const QTreeView *list, int row, int column)
{
    return list->model()->index(row, column).data(Qt::ForegroundRole).value<QColor>();
}

} // namespace

class TestUtilitiesWindow : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void opensOnTheAskedTab_data();
    void opensOnTheAskedTab();
    void openUtilitiesWindowRunsUntilLeft();
    void backupFromTheWindow();
    void failedBackupIsReported();
    void chooseAndRestore_data();
    void chooseAndRestore();
    void restoreWithoutAChoice();
    void restoreWhoseFilesCannotBeOpenedEndsTheProgram();
    void closeTheYearFromTheWindow_data();
    void closeTheYearFromTheWindow();
    void initialisationRefusals_data();
    void initialisationRefusals();
    void initialiseClientsWithTheirCascade();
    void cascadeAnsweredNoStopsEverything();
    void selectAllTicksEveryFile();
    void automaticBackupsOfOneDayAreAllKept();
};

void TestUtilitiesWindow::layout()
{
    TestDatabase db;
    UtilitiesWindow window(today);
    QCOMPARE(window.windowTitle(), QStringLiteral("Logiciel de gestion commerciale - Utilitaires"));
    QStringList tabs;
    for (int i = 0; i < window.tabs->count(); ++i)
        tabs << window.tabs->tabText(i);
    QCOMPARE(tabs,
        (QStringList{" SAUVEGARDE", " RESTAURATION", " CLOTURER L'EXERCICE", " Initialisation de la base de données",
            " FERMER"}));
    QCOMPARE(window.backupPage->backupsModel->headerData(0, Qt::Horizontal).toString(),
        QStringLiteral("LISTE DES DOSSIERS SAUVEGARDES"));
    QCOMPARE(window.restorePage->backupsModel->headerData(0, Qt::Horizontal).toString(),
        QStringLiteral("SELECTIONNEZ LE DOSSIER A RESTAURER"));
    QCOMPARE(window.restorePage->firstWarningLabel->text(),
        QStringLiteral("ATTENTION, VOUS ALLEZ SUPPRIMER LA BASE ACTUELLE, ELLE SERA REMPLACEE PAR CELLE QUE VOUS ALLEZ "
                       "RESTAURER."));
    QCOMPARE(window.restorePage->secondWarningLabel->text(),
        QStringLiteral("IL EST RECOMMANDE DE FAIRE D'ABORD UNE SAUVEGARDE AVANT DE LANCER LA RESTAURATION."));
    QVERIFY(!window.restorePage->restoreButton->isEnabled());
    QCOMPARE(window.initialisationPage->accessCodeEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(window.initialisationPage->resultsModel->headerData(0, Qt::Horizontal).toString(),
        QString(20, u' ') + QStringLiteral("BASE DE DONNEES"));
    // Both progress bars run from zero to 300.
    QCOMPARE(window.closingPage->progressBar->maximum(), 300);
    QCOMPARE(window.initialisationPage->progressBar->maximum(), 300);
    // Every field is found by what a person reads beside it.
    QCOMPARE(unlabelledFields(&window), QStringList());
}

void TestUtilitiesWindow::opensOnTheAskedTab_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("tab");
    for (int screen = 0; screen <= 3; ++screen)
        QTest::addRow("screen %d", screen) << screen << screen;
    // A screen number past the last page opens on page 3, the initialisation page, and not on the
    // Close tab at index 4.
    QTest::newRow("beyond the last page") << 9 << 3;
}

void TestUtilitiesWindow::opensOnTheAskedTab()
{
    QFETCH(int, screen);
    QFETCH(int, tab);
    TestDatabase db;
    UtilitiesWindow window(today);
    window.openOn(screen);
    QCOMPARE(window.tabs->currentIndex(), tab);
    // Opening on any tab also maximises the window.
    QVERIFY(window.windowState() & Qt::WindowMaximized);
}

void TestUtilitiesWindow::openUtilitiesWindowRunsUntilLeft()
{
    TestDatabase db;
    int shownTab = -1;
    // openUtilitiesWindow blocks until the window is left, so the check runs from a zero-delay
    // timer inside its event loop. It notes the shown tab, then clicks Close.
    QTimer::singleShot(0, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = dynamic_cast<UtilitiesWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            shownTab = window->tabs->currentIndex();
            QTest::mouseClick(window->tabRows->tab(UtilitiesWindow::Close), Qt::LeftButton);
        }
    });
    openUtilitiesWindow(2);
    QCOMPARE(shownTab, 2);
    // Once Close is used, no module window is reported as running.
    QVERIFY(!isModuleWindowRunning());
}

void TestUtilitiesWindow::backupFromTheWindow()
{
    TestDatabase db;
    someTrade();
    QVERIFY(QDir().mkpath(backupFolder("31012019")));
    QVERIFY(QDir().mkpath(backupFolder("15062017")));
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Backup);
    // Of the two folders made beforehand, the list shows only one; each row has a second, empty
    // column.
    QCOMPARE(allRows(window.backupPage->backupsList), (QList<QStringList>{{"31012019", ""}}));

    click(window.backupPage->backupButton);
    // The backup is reported as an information box, and no error is shown.
    QCOMPARE(db.dialogs.messages(), QStringList{"Terminé|Sauvegarde terminée ! "});
    QCOMPARE(db.dialogs.shown.last().messageKind, MessageKind::Information);
    // The wait cursor of the copy is gone.
    QVERIFY(!QGuiApplication::overrideCursor());
    // An empty string from checkDatabaseFile means the copied client file matches its expected
    // description.
    QCOMPARE(checkDatabaseFile(QDir(backupFolder("09122026")).filePath("client.db"), databaseFiles()[1]), QString());
    // Both lists show the new backup at once.
    QCOMPARE(columnTexts(window.backupPage->backupsList, 0), (QStringList{"09122026", "31012019"}));
    QCOMPARE(columnTexts(window.restorePage->backupsList, 0), (QStringList{"09122026", "31012019"}));
}

void TestUtilitiesWindow::failedBackupIsReported()
{
    TestDatabase db;
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Backup);
    {
        // An exclusive lock on the product database makes the copy fail; the lock is dropped at
        // the end of this block.
        LockHolder holder(db.dataFolder(), Db::prod, LockKind::Exclusive);
        click(window.backupPage->backupButton);
    }
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
    // The error names the target folder in native separators, then the file that failed.
    QVERIFY(db.dialogs.shown[0].text.startsWith(QStringLiteral("La sauvegarde dans le dossier ")
        + QDir::toNativeSeparators(backupFolder("09122026")) + QStringLiteral(" a échoué : prod.db : ")));
    // A failed backup leaves nothing in the year's list.
    QVERIFY(listBackups(2026).isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUtilitiesWindow::chooseAndRestore_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("answered Yes") << true;
    QTest::newRow("answered No") << false;
}

void TestUtilitiesWindow::chooseAndRestore()
{
    QFETCH(bool, yes);
    TestDatabase db;
    someTrade();
    const QDate automaticDay(2026, 12, 1);
    // Both backups are made before the changes below, so a restore can be seen by those changes
    // being undone.
    QVERIFY(makeBackup(automaticBackupName(automaticDay)).isDone());
    QVERIFY(makeBackup("31012019").isDone());
    exec(Db::client, "update fclient set Si=1");
    exec(Db::param, "update FParam set MpUser='NEUF'");
    loadParameters();
    // The window is handed to keepWindow; a successful restore destroys kept windows, which nulls
    // this QPointer.
    QPointer<QWidget> kept = new QWidget;
    keepWindow(kept);

    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Restore);
    RestorePage *page = window.restorePage;
    // The automatic backup is offered too.
    QCOMPARE(columnTexts(page->backupsList, 0), (QStringList{"011226", "31012019"}));
    clickRow(page->backupsList, 0);
    QCOMPARE(page->chosenLabel->text(), QStringLiteral("011226"));
    QVERIFY(page->restoreButton->isEnabled());

    // The answer is queued before the click that asks the question.
    db.dialogs.answerYesNo(yes);
    click(page->restoreButton);
    QCOMPARE(shownDialogs(db.dialogs).value(0), restoreQuestion);
    // On No, only the question is shown, the data stays changed and the kept window survives; the
    // test destroys it itself.
    if (!yes) {
        QCOMPARE(db.dialogs.shown.size(), 1);
        QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"1"}});
        QVERIFY(kept);
        destroyKeptWindows();
        return;
    }
    QCOMPARE(db.dialogs.messages(), QStringList{"Terminé|La base de données a été restaurée avec succès ! "});
    QVERIFY(!QGuiApplication::overrideCursor());
    // The restored client balance is the initial one saved in the backup.
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"10000"}});
    // Parameters are reloaded from the restored files, so the shared access code is back to the
    // one saved by someTrade.
    QCOMPARE(sharedValues().accessCode, QStringLiteral("1234"));
    // The windows kept between openings showed the replaced files: they are built again.
    QVERIFY(!kept);
    // The restore button can still be used after a restore.
    QVERIFY(page->restoreButton->isEnabled());
}

void TestUtilitiesWindow::restoreWithoutAChoice()
{
    TestDatabase db;
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Restore);
    QVERIFY(!window.restorePage->restoreButton->isEnabled());
    // The button cannot be used; were it run, it would say what is missing.
    window.restorePage->restore();
    QCOMPARE(db.dialogs.messages(), QStringList{"Erreur|Sélectionnez le dossier à restaurer ! "});
}

// Neither the restored files nor the replaced ones can be opened again (another program holds
// one, and the replaced folder cannot be moved aside): as at start, the user is told which file
// and the program ends instead of going on without its files.
void TestUtilitiesWindow::restoreWhoseFilesCannotBeOpenedEndsTheProgram()
{
    TestDatabase db;
    someTrade();
    QVERIFY(makeBackup("31012019").isDone());
    // A plain file sitting at the ".avant-restauration" path keeps the replaced folder from being
    // moved aside.
    QFile inTheWay(db.dataFolder() + QStringLiteral(".avant-restauration"));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    int endings = 0;
    // The program-end handler counts endings instead of quitting, so the test can check that the
    // program would end exactly once.
    setProgramEndHandler([&endings] { ++endings; });
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Restore);
    clickRow(window.restorePage->backupsList, 0);
    {
        // An exclusive lock on the bank database keeps the restored files from opening.
        LockHolder holder(db.dataFolder(), Db::bank, LockKind::Exclusive);
        db.dialogs.answerYesNo(true);
        click(window.restorePage->restoreButton);
    }
    // The handler is reset so that later code is not left counting endings.
    setProgramEndHandler({});
    QCOMPARE(db.dialogs.messages(),
        QStringList{QStringLiteral("Info|") + unopenedFileMessage(QDir::toNativeSeparators("Data/bank.db"))});
    QCOMPARE(db.dialogs.shown.last().messageKind, MessageKind::Critical);
    QCOMPARE(endings, 1);
    // The program ends with its databases closed.
    QVERIFY(!databasesOpen());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUtilitiesWindow::closeTheYearFromTheWindow_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("earlierBackups"); // automatic backups made before, that day
    QTest::addColumn<QString>("backup"); // the one the closing makes
    QTest::newRow("confirmed") << true << QStringList() << "091226";
    QTest::newRow("answered No") << false << QStringList() << "091226";
    // An initialisation made its backup earlier that day: the closing's own goes beside it.
    QTest::newRow("after the day's initialisation") << true << QStringList{"091226"} << "091226-2";
    QTest::newRow("after two") << true << QStringList{"091226", "091226-2"} << "091226-3";
}

void TestUtilitiesWindow::closeTheYearFromTheWindow()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, earlierBackups);
    QFETCH(QString, backup);
    TestDatabase db;
    someTrade();
    const QList<QStringList> before = tableCounts();
    for (const QString &earlier : earlierBackups)
        QVERIFY(makeBackup(earlier).isDone());
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Closing);

    db.dialogs.answerYesNo(yes);
    click(window.closingPage->closeYearButton);
    // The confirmation names the backup the closing will make, so the suffix is chosen before
    // asking.
    QCOMPARE(shownDialogs(db.dialogs).value(0), QStringLiteral("yesno|Confirmation|") + closingQuestion(backup));
    QVERIFY(closingQuestion(backup).endsWith(QDir::toNativeSeparators("sauvegardes/" + backup + ".")));
    if (!yes) {
        QCOMPARE(db.dialogs.shown.size(), 1);
        QCOMPARE(tableCounts(), before);
        // Answered No, the closing makes no backup and changes no table.
        QVERIFY(listBackups(2026).isEmpty());
        return;
    }
    QCOMPARE(db.dialogs.messages(), QStringList{"Terminé|Exercice clôturé ! "});
    QVERIFY(!QGuiApplication::overrideCursor());
    // The progress bar is set back to zero once the closing finishes.
    QCOMPARE(window.closingPage->progressBar->value(), 0);
    // The closing carries the trade into the balance: 10000 + 30000 invoiced - 5000 paid = 35000.
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"35000"}});
    // Sales invoices are emptied by the closing.
    QCOMPARE(readRows(Db::facv, "select count(*) from facv"), QList<QStringList>{{"0"}});
    // The backup made first can be restored from the window at once, beside the earlier ones.
    QCOMPARE(columnTexts(window.restorePage->backupsList, 0), earlierBackups + QStringList{backup});

    // Once closed, a second click says so and asks nothing.
    db.dialogs.clear();
    click(window.closingPage->closeYearButton);
    QCOMPARE(db.dialogs.messages(),
        QStringList{"Info|L'exercice est déjà clôturé : il ne reste aucun document ni aucun mouvement à clôturer."});
}

void TestUtilitiesWindow::initialisationRefusals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong code") << "4321" << true << "Erreur|Mot de passe incorrect !";
    QTest::newRow("nothing ticked") << "1234" << false << "Erreur|Sélectionnez les fichiers à initialiser !";
}

void TestUtilitiesWindow::initialisationRefusals()
{
    QFETCH(QString, typed);
    QFETCH(bool, tick);
    QFETCH(QString, message);
    TestDatabase db;
    someTrade();
    const QList<QStringList> before = tableCounts();
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Initialisation);
    InitialisationPage *page = window.initialisationPage;
    // Ticking one file makes the code the only reason left for a refusal; unticked with the right
    // code, only the choice is wrong.
    if (tick)
        click(page->fileChecks[size_t(InitialisableFile::Receptions)]);
    typeInto(page->accessCodeEdit, typed);
    click(page->initialiseButton);
    QCOMPARE(db.dialogs.messages(), QStringList{message});
    // A refused initialisation empties nothing and makes no backup.
    QCOMPARE(tableCounts(), before);
    QVERIFY(listBackups(2026).isEmpty());
}

void TestUtilitiesWindow::initialiseClientsWithTheirCascade()
{
    TestDatabase db;
    someTrade();
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Initialisation);
    InitialisationPage *page = window.initialisationPage;
    click(page->fileChecks[size_t(InitialisableFile::Clients)]);
    // Spaces around the right code are accepted, as in checkInitialisation.
    typeInto(page->accessCodeEdit, QStringLiteral(" 1234 "));

    // A single Yes answers the client cascade question; without it nothing would be emptied.
    db.dialogs.answerYesNo(true);
    click(page->initialiseButton);
    QCOMPARE(shownDialogs(db.dialogs),
        (QStringList{clientQuestion, QStringLiteral("message|Terminé|Initialisation terminée !")}));
    // One result row for each file the cascade ticked, giving group, file name and outcome.
    QCOMPARE(allRows(page->resultsList),
        (QList<QStringList>{{"LIVRAISON", "Fichier livraisons", "Fichier déjà initialisé"},
            {"FACTURATION", "Factures ventes", "Fichier initialisé avec succès"},
            {"FACTURATION", "Factures proformas", "Fichier déjà initialisé"},
            {"VERSEMENT", "Versements clients", "Fichier initialisé avec succès"},
            {"TABLES", "Table des clients", "Fichier initialisé avec succès"}}));
    // An already empty file is shown in red, while a file emptied with success keeps the default
    // color.
    QCOMPARE(cellForeground(page->resultsList, 0, 2), QColor(252, 5, 3));
    QVERIFY(!cellForeground(page->resultsList, 1, 2).isValid());
    // Receptions, suppliers and products stay; the rest of the client's trade is gone.
    QCOMPARE(tableCounts(), (QList<QStringList>{{"2"}, {"0"}, {"0"}, {"0"}, {"0"}, {"0"}, {"1"}, {"0"}, {"1"}}));
    // The cascade ticks the files that depend on clients, and they stay ticked after the run.
    QCOMPARE(checkedFiles(page),
        (QStringList{"LIVRAISONS", "FACTURES VENTES", "FACTURES PROFORMA", "VERSEMENTS CLIENTS", "TABLE DES CLIENTS"}));
    // The automatic backup holds what was emptied.
    QCOMPARE(listBackups(2026), QStringList{"091226"});
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestUtilitiesWindow::cascadeAnsweredNoStopsEverything()
{
    TestDatabase db;
    someTrade();
    const QList<QStringList> before = tableCounts();
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Initialisation);
    InitialisationPage *page = window.initialisationPage;
    click(page->fileChecks[size_t(InitialisableFile::Clients)]);
    click(page->fileChecks[size_t(InitialisableFile::Suppliers)]);
    typeInto(page->accessCodeEdit, QStringLiteral("1234"));

    // Answers are consumed in order: Yes to the client question, No to the supplier one.
    db.dialogs.answerYesNo(true);
    db.dialogs.answerYesNo(false);
    click(page->initialiseButton);
    QCOMPARE(shownDialogs(db.dialogs), (QStringList{clientQuestion, supplierQuestion}));
    // One No stops the whole run: nothing is emptied, no backup is made and no result is listed.
    QCOMPARE(tableCounts(), before);
    QVERIFY(listBackups(2026).isEmpty());
    QCOMPARE(rowCount(page->resultsList), 0);
    // What the first answer ticked stays ticked.
    QCOMPARE(checkedFiles(page),
        (QStringList{"LIVRAISONS", "FACTURES VENTES", "FACTURES PROFORMA", "VERSEMENTS CLIENTS", "TABLE DES CLIENTS",
            "TABLE FOURNISSEURS"}));
}

// A closing and an initialisation on one day: each keeps its own backup, and the one from before
// the closing still brings the year back.
void TestUtilitiesWindow::automaticBackupsOfOneDayAreAllKept()
{
    TestDatabase db;
    someTrade();
    const QList<QStringList> beforeClosing = tableCounts();
    {
        UtilitiesWindow window(today);
        window.openOn(UtilitiesWindow::Closing);
        db.dialogs.answerYesNo(true);
        // The closing makes the day's first automatic backup; the initialisation below makes the
        // second, with the -2 suffix.
        click(window.closingPage->closeYearButton);
        InitialisationPage *page = window.initialisationPage;
        click(page->fileChecks[size_t(InitialisableFile::Products)]);
        typeInto(page->accessCodeEdit, QStringLiteral("1234"));
        db.dialogs.answerYesNo(true);
        click(page->initialiseButton);
        QCOMPARE(
            db.dialogs.messages(), (QStringList{"Terminé|Exercice clôturé ! ", "Terminé|Initialisation terminée !"}));
    }
    // The product table was emptied by the initialisation.
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"0"}});

    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Restore);
    QCOMPARE(columnTexts(window.restorePage->backupsList, 0), (QStringList{"091226", "091226-2"}));
    // The second holds the closed year, the first the year before its closing.
    clickRow(window.restorePage->backupsList, 1);
    db.dialogs.answerYesNo(true);
    click(window.restorePage->restoreButton);
    QCOMPARE(readRows(Db::facv, "select count(*) from facv"), QList<QStringList>{{"0"}});
    QCOMPARE(readRows(Db::prod, "select count(*) from fprod"), QList<QStringList>{{"1"}});
    // Row 0 brings back the state from before the closing, with every table count and the initial
    // client balance.
    clickRow(window.restorePage->backupsList, 0);
    db.dialogs.answerYesNo(true);
    click(window.restorePage->restoreButton);
    QCOMPARE(tableCounts(), beforeClosing);
    QCOMPARE(readRows(Db::client, "select Si from fclient"), QList<QStringList>{{"10000"}});
}

void TestUtilitiesWindow::selectAllTicksEveryFile()
{
    TestDatabase db;
    UtilitiesWindow window(today);
    window.openOn(UtilitiesWindow::Initialisation);
    click(window.initialisationPage->selectAllButton);
    // Select all ticks all twelve file checks.
    QCOMPARE(checkedFiles(window.initialisationPage).size(), 12);
}

QTEST_MAIN(TestUtilitiesWindow)
#include "tst_utilitieswindow.moc"
