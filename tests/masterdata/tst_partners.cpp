/*
 * Drives the client and supplier pages of TablesWindow through clicks, typing and Return presses,
 * and checks what reaches the fclient and ffour tables, the records list, the form fields and the
 * dialogs. Most tests run once per side through bothSides, and pageOf picks the matching
 * PartnerPage. insertPartner writes rows straight to a table, sometimes after the window has
 * opened. Dialog messages read as title|text, and balances are stored in hundredths and shown with
 * two decimals, so 250000 displays as 2 500.00.
 */
#include "common/widgets.h"
#include "masterdata/partnerpage.h"
#include "masterdata/partners.h"
#include "masterdata/tableswindow.h"
#include "tablestest.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Plain int values, so a side can be an int data column and be compared after QFETCH.
enum Side : int { Clients, Suppliers };

PartnerPage *pageOf(TablesWindow &window, int side)
{
    return side == Clients ? window.clientPage : window.supplierPage;
}

// Writes the nine columns in table order: the code, the name, the address RUE plus the code, the
// telephone 71, the RC, MF, ART and NIS codes, and the balance in hundredths. The values are
// bound, so quotes in a name reach the table unchanged.
void insertPartner(int side, const QString &code, const QString &name, const QString &balance = QStringLiteral("0"))
{
    const QStringList values{code, name, QStringLiteral("RUE ") + code, QStringLiteral("71"), "RC" + code, "MF" + code,
        "ART" + code, "NIS" + code, balance};
    if (side == Clients)
        exec(Db::client, "insert into fclient values (?,?,?,?,?,?,?,?,?)",
            {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]});
    else
        exec(Db::four, "insert into ffour values (?,?,?,?,?,?,?,?,?)",
            {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]});
}

// Every row of the side's table, sorted by code, each as nine strings.
QList<QStringList> partners(int side)
{
    if (side == Clients)
        return readRows(Db::client, "SELECT * FROM fclient order by Codeclient");
    return readRows(Db::four, "SELECT * FROM ffour order by Codefour");
}

// The form fields in the same order as the table columns, so a form can be compared to a row.
// QStringList(9) stands for an empty form.
QStringList formTexts(const PartnerPage *page)
{
    return {page->codeLabel->text(), page->nameEdit->text(), page->addressEdit->text(), page->telephoneEdit->text(),
        page->tradeRegisterEdit->text(), page->taxNumberEdit->text(), page->articleEdit->text(), page->nisEdit->text(),
        page->initialBalanceEdit->text()};
}

void addSides()
{
    QTest::addColumn<int>("side");
}

} // namespace

class TestPartners : public QObject {
    Q_OBJECT
private slots:
    void newCodeThenSaveThroughReturn_data() { bothSides(); }
    void newCodeThenSaveThroughReturn();
    void saveRefusals_data() { bothSides(); }
    void saveRefusals();
    void newRecordNeverOverwritesOneMadeMeanwhile_data() { bothSides(); }
    void newRecordNeverOverwritesOneMadeMeanwhile();
    void updateReplacesListLine_data() { bothSides(); }
    void updateReplacesListLine();
    void recordMissingFromListIsAdded_data() { bothSides(); }
    void recordMissingFromListIsAdded();
    void sameNameAccepted_data() { bothSides(); }
    void sameNameAccepted();
    void returnInNameFindsTheRecord_data() { bothSides(); }
    void returnInNameFindsTheRecord();
    void namesProposedAsTyped_data() { bothSides(); }
    void namesProposedAsTyped();
    void proposalOfAnotherTabIgnored();
    void deletionGuarded_data();
    void deletionGuarded();
    void deletion_data() { bothSides(); }
    void deletion();
    void deletionWithoutRecord_data();
    void deletionWithoutRecord();
    void namesOfManyCodes_data() { bothSides(); }
    void namesOfManyCodes();

private:
    // Adds the side column and one row per side. The inline data functions above all call it.
    static void bothSides()
    {
        addSides();
        QTest::newRow("clients") << int(Clients);
        QTest::newRow("suppliers") << int(Suppliers);
    }
};

void TestPartners::newCodeThenSaveThroughReturn()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("6"), QStringLiteral("ZETA"));
    TablesWindow window;
    openWindow(window, side == Clients ? TablesWindow::Clients : TablesWindow::Suppliers);
    PartnerPage *page = pageOf(window, side);
    QCOMPARE(
        page->newButton->text(), side == Clients ? QStringLiteral("Nouveau client") : QStringLiteral("Nouveau four"));

    // With only code 6 stored, New proposes code 7 and moves focus to the name.
    click(page->newButton);
    QCOMPARE(page->codeLabel->text(), QStringLiteral("7"));
    QVERIFY(page->nameEdit->hasFocus());

    const QList<QLineEdit *> chain{page->nameEdit, page->addressEdit, page->telephoneEdit, page->tradeRegisterEdit,
        page->taxNumberEdit, page->articleEdit, page->nisEdit, page->initialBalanceEdit};
    const QStringList typed{"société l'\"étoile\"", "rue de tunis", "71 000 000", "b123", "mf9", "a1", "n2", "2500"};
    // Each Return moves focus to the next field in the chain, and the Return in the balance field
    // saves.
    for (int i = 0; i < chain.size(); ++i) {
        QVERIFY2(chain[i]->hasFocus(), qPrintable(chain[i]->objectName()));
        typeText(chain[i], typed[i]);
        pressReturn(chain[i]);
    }

    QCOMPARE(db.dialogs.messages(), QStringList());
    // Name and address are stored in capitals with accents and quotes kept, the other codes stay
    // as typed, and 2500 is stored as 250000 hundredths.
    const QStringList stored{
        "7", "SOCIÉTÉ L'\"ÉTOILE\"", "RUE DE TUNIS", "71 000 000", "b123", "mf9", "a1", "n2", "250000"};
    QCOMPARE(partners(side).last(), stored);
    QCOMPARE(rowCount(page->recordsList), 2);
    QCOMPARE(rowTexts(page->recordsList, 1).last(), QStringLiteral("2 500.00"));
    // After the save the list holds the new line and the form is emptied.
    QCOMPARE(formTexts(page), QStringList(9));
}

void TestPartners::newRecordNeverOverwritesOneMadeMeanwhile()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("1"), QStringLiteral("ALPHA"));
    TablesWindow window;
    openWindow(window, side == Clients ? TablesWindow::Clients : TablesWindow::Suppliers);
    PartnerPage *page = pageOf(window, side);
    click(page->newButton);
    QCOMPARE(page->codeLabel->text(), QStringLiteral("2"));
    typeInto(page->nameEdit, QStringLiteral("gamma"));

    // A document creates partner 2 while the form waits.
    insertPartner(side, QStringLiteral("2"), QStringLiteral("BETA"));
    // Code 2 was stored while the form showed it, so the save must not overwrite BETA. The new
    // record lands on code 3, and the list's last line shows it.
    click(page->validateButton);

    QCOMPARE(db.dialogs.messages(), QStringList());
    QList<QStringList> names;
    for (const QStringList &row : partners(side))
        names << row.mid(0, 2);
    QCOMPARE(names, (QList<QStringList>{{"1", "ALPHA"}, {"2", "BETA"}, {"3", "GAMMA"}}));
    QCOMPARE(
        rowTexts(page->recordsList, rowCount(page->recordsList) - 1).mid(0, 2), (QStringList{"3", "GAMMA"}));
}

void TestPartners::saveRefusals()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("0"), QStringLiteral("SANS CODE"));
    TablesWindow window;
    // The window opens on the products tab, and the partner page is used directly.
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);
    const QString badCode = "Erreur|Code interne incorrect ! Utilisez le bouton (NOUVEAU) pour générer "
                            "automatiquement un nouveau code !";

    // No code is made at save time.
    typeInto(page->nameEdit, QStringLiteral("NOUVEAU"));
    click(page->validateButton);
    QCOMPARE(db.dialogs.messages(), QStringList{badCode});
    // A save without a code is refused, and the code stays empty.
    QCOMPARE(page->codeLabel->text(), QString());

    db.dialogs.clear();
    // Loading the stored code-0 record and saving it with Return gives the same bad-code refusal.
    clickRow(page->recordsList, 0);
    pressReturn(page->initialBalanceEdit);
    QCOMPARE(db.dialogs.messages(), QStringList{badCode});

    db.dialogs.clear();
    // New gives a valid code, so the empty name is what gets refused here.
    click(page->newButton);
    click(page->validateButton);
    QCOMPARE(db.dialogs.messages(), QStringList{"Erreur|Nom ou Raison sociale incorrecte !"});

    // A balance no sum could hold.
    db.dialogs.clear();
    typeInto(page->nameEdit, QStringLiteral("NOUVEAU"));
    typeInto(page->initialBalanceEdit, QStringLiteral("1000000000"));
    click(page->validateButton);
    QCOMPARE(db.dialogs.messages(), QStringList{"Erreur|Solde initial incorrect !"});

    // None of the four attempts changed the table or the list.
    QCOMPARE(partners(side).size(), 1);
    QCOMPARE(rowCount(page->recordsList), 1);
}

void TestPartners::updateReplacesListLine()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("3"), QStringLiteral("BETA"), QStringLiteral("-12550"));
    insertPartner(side, QStringLiteral("2"), QStringLiteral("ALPHA"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);
    // The list is ordered by code, so code 2, inserted last, is the first line.
    QCOMPARE(rowTexts(page->recordsList, 0)[0], QStringLiteral("2"));

    clickRow(page->recordsList, 1);
    // Clicking a line loads its record, shows the balance -12550 as - 125.50 and focuses the
    // address.
    QCOMPARE(formTexts(page), (QStringList{"3", "BETA", "RUE 3", "71", "RC3", "MF3", "ART3", "NIS3", "- 125.50"}));
    QVERIFY(page->addressEdit->hasFocus());

    typeInto(page->addressEdit, QStringLiteral("sfax"));
    // "1 000,5", with a space and a decimal comma, is read as 1000.50 and stored as 100050.
    typeInto(page->initialBalanceEdit, QStringLiteral("1 000,5"));
    click(page->validateButton);

    QCOMPARE(db.dialogs.messages(), QStringList());
    QCOMPARE(partners(side).last(), (QStringList{"3", "BETA", "SFAX", "71", "RC3", "MF3", "ART3", "NIS3", "100050"}));
    // The saved line replaces the old one in place: there are still two lines, and the balance
    // column is right-aligned.
    QCOMPARE(rowCount(page->recordsList), 2);
    QCOMPARE(rowTexts(page->recordsList, 1),
        (QStringList{"3", "BETA", "SFAX", "71", "RC3", "MF3", "ART3", "NIS3", "1 000.50"}));
    QCOMPARE(page->recordsList->model()->index(1, 8).data(Qt::TextAlignmentRole).toInt(),
        int(Qt::AlignRight | Qt::AlignVCenter));
}

void TestPartners::recordMissingFromListIsAdded()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("1"), QStringLiteral("ANCIEN"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);
    // Created by a document screen while the list was already filled.
    insertPartner(side, QStringLiteral("2"), QStringLiteral("NOUVEAU"), QStringLiteral("700"));

    // Return in the name finds NOUVEAU in the table from the lower-case name, although the list
    // did not hold it.
    typeText(page->nameEdit, QStringLiteral("nouveau"));
    pressReturn(page->nameEdit);
    QCOMPARE(page->codeLabel->text(), QStringLiteral("2"));
    typeInto(page->initialBalanceEdit, QStringLiteral("abc"));
    pressReturn(page->initialBalanceEdit);

    QCOMPARE(db.dialogs.messages(), QStringList());
    QCOMPARE(partners(side).size(), 2);
    // An initial balance that is not a number is stored as 0.
    QCOMPARE(partners(side)[1], (QStringList{"2", "NOUVEAU", "RUE 2", "71", "RC2", "MF2", "ART2", "NIS2", "0"}));
    // Saving adds the found record to the list as its second line.
    QCOMPARE(rowCount(page->recordsList), 2);
    QCOMPARE(rowTexts(page->recordsList, 1),
        (QStringList{"2", "NOUVEAU", "RUE 2", "71", "RC2", "MF2", "ART2", "NIS2", "0.00"}));
}

void TestPartners::sameNameAccepted()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("1"), QStringLiteral("DUPONT"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);

    click(page->newButton);
    typeText(page->nameEdit, QStringLiteral("DUPONT"));
    click(page->validateButton);

    QCOMPARE(db.dialogs.messages(), QStringList());
    // Two records now share the name DUPONT, and a lookup by name may land on either.
    QCOMPARE(partners(side).size(), 2);
    page->findPartnerByName(QStringLiteral("DUPONT"));
    QVERIFY(page->codeLabel->text() == "1" || page->codeLabel->text() == "2");
}

void TestPartners::returnInNameFindsTheRecord()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("4"), QStringLiteral("MARTIN"), QStringLiteral("99"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);

    typeText(page->nameEdit, QStringLiteral("martin"));
    pressReturn(page->nameEdit);
    // The lower-case name finds MARTIN, whose stored balance 99 shows as 0.99, and focus moves to
    // the address.
    QCOMPARE(formTexts(page), (QStringList{"4", "MARTIN", "RUE 4", "71", "RC4", "MF4", "ART4", "NIS4", "0.99"}));
    QVERIFY(page->addressEdit->hasFocus());

    // An unknown name leaves the form as it is, its code included.
    typeInto(page->nameEdit, QStringLiteral("INCONNU"));
    pressReturn(page->nameEdit);
    QCOMPARE(page->codeLabel->text(), QStringLiteral("4"));
    QCOMPARE(page->addressEdit->text(), QStringLiteral("RUE 4"));
}

void TestPartners::namesProposedAsTyped()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("500"));
    insertPartner(side, QStringLiteral("2"), QStringLiteral("ALI"));
    insertPartner(side, QStringLiteral("3"), QStringLiteral("ALBERT"));
    insertPartner(side, QStringLiteral("4"), QStringLiteral("BALI"));
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);
    clickRow(page->recordsList, 3);

    typeInto(page->nameEdit, QStringLiteral("al"));
    // The proposals are names starting with the typed text, in capitals, sorted, with duplicates
    // kept. BALI only contains "AL", so it is left out.
    QCOMPARE(proposals(page->searchList), (QStringList{"ALBERT", "ALI", "ALI"}));

    clickRow(page->searchList, 0);
    QCOMPARE(formTexts(page), (QStringList{"3", "ALBERT", "RUE 3", "71", "RC3", "MF3", "ART3", "NIS3", "0.00"}));
    // Picking a proposal loads the record, empties the proposals and focuses the address.
    QCOMPARE(page->searchList->topLevelItemCount(), 0);
    QVERIFY(page->addressEdit->hasFocus());

    // The proposal made from "Ali" is looked up in capitals and finds the record "ALI".
    typeInto(page->nameEdit, QStringLiteral("ali"));
    // "ali" proposes only the two ALI names.
    QCOMPARE(page->searchList->topLevelItemCount(), 2);
    clickRow(page->searchList, 1);
    QCOMPARE(formTexts(page), (QStringList{"2", "ALI", "RUE 2", "71", "RC2", "MF2", "ART2", "NIS2", "0.00"}));
}

void TestPartners::proposalOfAnotherTabIgnored()
{
    TestDatabase db;
    insertPartner(Clients, QStringLiteral("1"), QStringLiteral("ALI"));
    insertPartner(Suppliers, QStringLiteral("1"), QStringLiteral("ALFA"));
    TablesWindow window;
    openWindow(window, TablesWindow::Clients);

    QTest::keyClicks(window.clientPage->nameEdit, QStringLiteral("A"));
    QTest::keyClicks(window.supplierPage->nameEdit, QStringLiteral("A"));
    // The search mode is now the suppliers': the clients' proposals wait for their own typing.
    clickRow(window.clientPage->searchList, 0);
    QCOMPARE(window.clientPage->codeLabel->text(), QString());
    QCOMPARE(window.clientPage->searchList->topLevelItemCount(), 1);

    // The supplier page's own proposal still loads its code 1.
    clickRow(window.supplierPage->searchList, 0);
    QCOMPARE(window.supplierPage->codeLabel->text(), QStringLiteral("1"));
}

void TestPartners::deletionGuarded_data()
{
    addSides();
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("message");

    // Message prefixes per side. Each row adds the kind of document and its number.
    const QString client = "client utilisé|Ce client est utilisé au niveau des ";
    QTest::newRow("client delivery") << int(Clients) << int(Db::bl)
                                     << "insert into fbl (Numdoc,Codeclient) values (31,5)"
                                     << client
            + "livraisons. Impossible de le supprimer de la table. Voir bon de "
              "livraison N°: 31";
    QTest::newRow("client invoice") << int(Clients) << int(Db::facv)
                                    << "insert into facv (Numdoc,Codeclient,CodeProd) values (32,5,9999)"
                                    << client
            + "factures. Impossible de le supprimer de la table. Voir facture "
              "vente N°: 32";
    // A proforma alone is enough to block a client's deletion.
    QTest::newRow("client proforma only")
        << int(Clients) << int(Db::facp) << "insert into facp (Numdoc,Codeclient) values (12,5)"
        << client + "factures. Impossible de le supprimer de la table. Voir facture proforma N°: 12";
    QTest::newRow("client payment") << int(Clients) << int(Db::verclient)
                                    << "insert into fverclient (Numdoc,CodeClient) values (33,5)"
                                    << client
            + "versements. Impossible de le supprimer de la table. Voir bon de versement reçu N°: 33";

    const QString supplier = "Four utilisé|Ce fournisseur est utilisé au niveau des ";
    QTest::newRow("supplier reception") << int(Suppliers) << int(Db::br)
                                        << "insert into fbr (Numdoc,CodeFour) values (34,5)"
                                        << supplier
            + "réceptions. Impossible de le supprimer de la table. Voir bon de réception N°: 34";
    QTest::newRow("supplier payment") << int(Suppliers) << int(Db::verFour)
                                      << "insert into fverfour (Numdoc,Codefour) values (35,5)"
                                      << supplier
            + "versements. Impossible de le supprimer de la table. Voir bon de versement reçu N°: 35";
}

void TestPartners::deletionGuarded()
{
    QFETCH(int, side);
    QFETCH(int, connection);
    QFETCH(QString, insert);
    QFETCH(QString, message);
    TestDatabase db;
    insertPartner(side, QStringLiteral("5"), QStringLiteral("UTILISE"));
    // The referencing document uses code 5, the partner just inserted.
    exec(Db::Connection(connection), insert.toUtf8().constData());
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);

    clickRow(page->recordsList, 0);
    click(page->deleteButton);

    // The refusal names the blocking document, and the record stays in both the table and the
    // list.
    QCOMPARE(db.dialogs.messages(), QStringList{message});
    QCOMPARE(partners(side).size(), 1);
    QCOMPARE(rowCount(page->recordsList), 1);
}

void TestPartners::deletion()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("5"), QStringLiteral("LIBRE"));
    insertPartner(side, QStringLiteral("6"), QStringLiteral("MOBILE"));
    // Documents of another code do not keep this one.
    exec(Db::br, "insert into fbr (Numdoc,CodeFour) values (1,6)");
    exec(Db::bl, "insert into fbl (Numdoc,Codeclient) values (1,6)");
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);
    const QString question = side == Clients ? QStringLiteral("Etes-vous sûr de vouloir supprimer ce client ?")
                                             : QStringLiteral("Etes-vous sûr de vouloir supprimer ce fournisseur ?");

    clickRow(page->recordsList, 0);
    // Answering No deletes nothing, and the form keeps code 5.
    db.dialogs.answerYesNoCancel(Dialogs::Answer::No);
    click(page->deleteButton);
    QCOMPARE(partners(side).size(), 2);
    QCOMPARE(page->codeLabel->text(), QStringLiteral("5"));

    db.dialogs.answerYesNoCancel(Dialogs::Answer::Yes);
    click(page->deleteButton);
    // Both confirmations were shown, and the second one asks the side's question.
    QCOMPARE(db.dialogs.shown.size(), 2);
    QCOMPARE(db.dialogs.shown[1].kind, QStringLiteral("yesnocancel"));
    QCOMPARE(db.dialogs.shown[1].title, QStringLiteral("Confirmation"));
    QCOMPARE(db.dialogs.shown[1].text, question);
    QCOMPARE(partners(side).size(), 1);
    QCOMPARE(partners(side)[0][0], QStringLiteral("6"));
    QCOMPARE(rowCount(page->recordsList), 1);
    // Only code 6 remains, and the form is emptied.
    QCOMPARE(formTexts(page), QStringList(9));
}

void TestPartners::deletionWithoutRecord_data()
{
    addSides();
    QTest::addColumn<QString>("message");
    QTest::newRow("clients") << int(Clients) << "Erreur inattendue|Code client introuvable dans la table !";
    QTest::newRow("suppliers") << int(Suppliers) << "Erreur inattendue|Code fournisseur introuvable dans la table !";
}

void TestPartners::deletionWithoutRecord()
{
    QFETCH(int, side);
    QFETCH(QString, message);
    TestDatabase db;
    TablesWindow window;
    openWindow(window, TablesWindow::Products);
    PartnerPage *page = pageOf(window, side);

    // With an empty table and no record loaded, Delete reports the code as missing.
    click(page->deleteButton);
    QCOMPARE(db.dialogs.messages(), QStringList{message});

    // A new code not saved yet is not in the table either.
    db.dialogs.clear();
    click(page->newButton);
    click(page->deleteButton);
    QCOMPARE(db.dialogs.messages(), QStringList{message});
}

void TestPartners::namesOfManyCodes()
{
    QFETCH(int, side);
    TestDatabase db;
    insertPartner(side, QStringLiteral("1"), QStringLiteral("L'ÉTOILE \"DU SUD\""));
    insertPartner(side, QStringLiteral("5"), QStringLiteral("PREMIER"));
    // A code stored twice: the first partner stored under it, as a lookup by code finds it.
    insertPartner(side, QStringLiteral("5"), QStringLiteral("SECOND"));
    insertPartner(side, QStringLiteral("9"), QStringLiteral("NON DEMANDE"));
    const PartnerKind kind = side == Clients ? PartnerKind::Client : PartnerKind::Supplier;

    // Asks for codes 1, 5 and 7. The missing 7 and the unrequested 9 are absent from the hash, 5
    // maps to PREMIER, and the quotes in a name come back unchanged.
    const std::optional<QHash<qint64, QString>> names = partnerNames(kind, {1, 5, 7});
    QVERIFY(names);
    QCOMPARE(
        *names, (QHash<qint64, QString>{{1, QStringLiteral("L'ÉTOILE \"DU SUD\"")}, {5, QStringLiteral("PREMIER")}}));
    QCOMPARE(findPartnerByCode(kind, 5)->name, QStringLiteral("PREMIER"));
    // An empty list of codes gives an empty hash, not a missing one.
    QVERIFY(partnerNames(kind, {})->isEmpty());
    QVERIFY(db.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestPartners)
#include "tst_partners.moc"
