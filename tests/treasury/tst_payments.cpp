/*
 * Tests how client and supplier payments are checked, saved, deleted, loaded and numbered, and how
 * a partner's balance is refreshed, against a fresh TestDatabase in each test. Small helpers build
 * a PaymentEntry from typed text and read back the payment and partner tables. Other helpers send
 * a write to the client or supplier table, chosen by PartnerKind. Table-driven cases use QTest
 * data columns, so PartnerKind is declared as a metatype. init clears the shared values before
 * every test, so a balance left in memory by one test cannot leak into the next.
 */
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "records.h"
#include "testsupport.h"
#include "treasury/payments.h"
#include "treasury/positions.h"

#include <QTest>

// Client and supplier payments without their page: the checks in order, the partner created on
// the spot, the rows written, and the balance refreshed from the typed initial balance.

namespace {

// The payment date used unless a row gives another. Saved rows show it next to the day number
// 738863, and 12/03/2024 next to 738865, two more.
const QString kDay = QStringLiteral("10/03/2024");
// Each query orders its rows by document number or partner code, so whole tables can be compared
// as lists in a fixed order.
const char *const kClientPayments = "select * from fverclient order by numdoc";
const char *const kSupplierPayments = "select * from fVerFour order by numdoc";
const char *const kClients = "select * from fclient order by codeclient";
const char *const kSuppliers = "select * from ffour order by codefour";

// Builds an entry the way it would be typed: the number and amount go through parseDocumentNumber
// and parseAmount. For example, amount "1 250,5" becomes 125050 hundredths.
PaymentEntry entry(const QString &number, const QString &name, const QString &amount,
    const QString &mode = QStringLiteral("ESPECE"), const QString &date = kDay)
{
    PaymentEntry e;
    e.number = parseDocumentNumber(number);
    e.date = date;
    e.name = name;
    e.amount = parseAmount(amount);
    e.mode = mode;
    return e;
}

// Reads every stored payment of one kind as text rows: number, date, day number, partner code,
// amount in hundredths, mode and remark.
QList<QStringList> paymentRows(PartnerKind kind)
{
    return kind == PartnerKind::Client ? readRows(Db::verclient, kClientPayments)
                                       : readRows(Db::verFour, kSupplierPayments);
}

// Partner rows hold code, name, address and telephone, then four more columns, with the initial
// balance at index 8.
QList<QStringList> partnerRows(PartnerKind kind)
{
    return kind == PartnerKind::Client ? readRows(Db::client, kClients) : readRows(Db::four, kSuppliers);
}

// Writes the record to the client table or the supplier table by kind, so one test body covers
// both.
void insertRecord(PartnerKind kind, const PartnerRecord &record)
{
    if (kind == PartnerKind::Client)
        insertClient(record);
    else
        insertSupplier(record);
}

// Same dispatch for payment rows, used to seed refreshBalance.
void insertPayment(PartnerKind kind, const PaymentRecord &record)
{
    if (kind == PartnerKind::Client)
        insertClientPayment(record);
    else
        insertSupplierPayment(record);
}

} // namespace

// Needed so QTest data columns and QFETCH can carry PartnerKind.
Q_DECLARE_METATYPE(PartnerKind)

class TestPayments : public QObject {
    Q_OBJECT

private slots:
    void init();
    void checks_data();
    void checks();
    void paymentCreatesItsPartner_data();
    void paymentCreatesItsPartner();
    void knownPartnerIsLeftAsItIs_data();
    void knownPartnerIsLeftAsItIs();
    void savingTwiceReplacesThePayment();
    void refusedSaveWritesNothing();
    void failedCreationWritesNoPayment();
    void modeChoosesThePosition_data();
    void modeChoosesThePosition();
    void deleting();
    void loading();
    void numbersAndNames();
    void refreshBalance_data();
    void refreshBalance();
};

// Resets the process-wide shared values so each test starts from defaults whatever the last one
// stored.
void TestPayments::init()
{
    sharedValues() = SharedValues{};
}

// The rows show the order of the checks: each refused row is filled only up to the field it
// expects to fail. An empty message means checkPayment accepted the entry.
void TestPayments::checks_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");

    const auto client = PartnerKind::Client;
    const auto supplier = PartnerKind::Supplier;
    const QString badNumber = QStringLiteral(
        "N° de versement incorrect ! (Cliquez sur le bouton NOUVEAU pour générer automatiquement un nouveau n°)");
    QTest::newRow("cash") << client << "1" << kDay << "ALPHA"
                          << "200"
                          << "ESPECE"
                          << "";
    QTest::newRow("cheque completed") << client << "1" << kDay << "ALPHA"
                                      << "200"
                                      << "CHEQUE N° 4521"
                                      << "";
    QTest::newRow("transfer") << supplier << "1" << kDay << "ALPHA"
                              << "200"
                              << "VIREMENT N° 45"
                              << "";
    // An amount of 0 passes the amount check, while an empty amount or one with letters ("2OO"
    // uses the letter O) is refused.
    QTest::newRow("amount of 0") << client << "1" << kDay << "ALPHA"
                                 << "0"
                                 << "ESPECE"
                                 << "";
    // Every field is empty, yet only the number message comes back, so the number is checked
    // before anything else.
    QTest::newRow("no number") << client << "" << kDay << ""
                               << ""
                               << "" << badNumber;
    // Name, amount and mode are empty here too, so a date before 2014 is refused before the name
    // is looked at.
    QTest::newRow("date before 2014") << client << "1"
                                      << "01/01/2013"
                                      << ""
                                      << ""
                                      << ""
                                      << "Date incorrecte !";
    QTest::newRow("no client") << client << "1" << kDay << ""
                               << "200"
                               << "ESPECE"
                               << "Saisissez ou sélectionnez un client!";
    QTest::newRow("no supplier") << supplier << "1" << kDay << ""
                                 << "200"
                                 << "ESPECE"
                                 << "Saisissez ou sélectionnez un fournisseur!";
    QTest::newRow("empty amount") << client << "1" << kDay << "ALPHA"
                                  << ""
                                  << "ESPECE"
                                  << "Montant versé incorrect !";
    QTest::newRow("amount with letters") << supplier << "1" << kDay << "ALPHA"
                                         << "2OO"
                                         << "ESPECE"
                                         << "Montant versé incorrect !";
    QTest::newRow("no mode") << client << "1" << kDay << "ALPHA"
                             << "200"
                             << ""
                             << "Indiquez le mode d'encaissement !";
    // Accepted modes in these rows are exactly ESPECE or the upper-case cheque and transfer forms.
    // CARTE and a lower-case cheque are refused.
    QTest::newRow("card") << client << "1" << kDay << "ALPHA"
                          << "200"
                          << "CARTE"
                          << "Mode de payement incorrect !";
    QTest::newRow("cheque in small letters") << supplier << "1" << kDay << "ALPHA"
                                             << "200"
                                             << "Chèque n° 3"
                                             << "Mode de payement incorrect !";
    // Anything but exactly ESPECE would count as bank money.
    QTest::newRow("cash with more") << client << "1" << kDay << "ALPHA"
                                    << "200"
                                    << "ESPECES"
                                    << "Mode de payement incorrect !";
}

void TestPayments::checks()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, name);
    QFETCH(QString, amount);
    QFETCH(QString, mode);
    QFETCH(QString, message);
    // checkPayment returns an optional message. Turning "no message" into an empty string lets
    // accepted and refused rows share one compare.
    QCOMPARE(checkPayment(kind, entry(number, name, amount, mode, date)).value_or(QString()), message);
}

void TestPayments::paymentCreatesItsPartner_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("name");
    // Quotes and an ampersand in the name must be stored unchanged in the new partner row.
    QTest::newRow("client with quotes") << PartnerKind::Client << "SARL \"EL NOUR\" & L'ETOILE";
    // Another name than "Alpha" by its capitals.
    QTest::newRow("supplier by other capitals") << PartnerKind::Supplier << "ALPHA";
}

// Seeds partners with codes 1 and 4, then saves a payment for a name not among them, so
// savePayment must create the partner before writing the payment.
void TestPayments::paymentCreatesItsPartner()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, name);

    TestDatabase db;
    insertRecord(kind, {.code = 1, .name = QStringLiteral("Alpha")});
    insertRecord(kind, {.code = 4, .name = QStringLiteral("BETA")});
    // "1 250,5" is stored as 125050 in the payment row below.
    PaymentEntry e = entry(QStringLiteral("7"), name, QStringLiteral("1 250,5"), QStringLiteral("CHEQUE N° 4521"));
    e.address = QStringLiteral("12 RUE DES \"OLIVIERS\"");
    e.telephone = QStringLiteral("0550 12 34 56");
    e.observations = QStringLiteral("BNA");
    e.initialBalance = 30000;

    const SavedPayment saved = savePayment(kind, e);
    QVERIFY(saved.outcome.isDone());
    QVERIFY(saved.partnerCreated);
    // The new code is 5, one past the highest code 4, not one past the number of partners (2).
    QCOMPARE(saved.partnerCode, 5);
    // The created partner takes the typed address, telephone and initial balance. The remark "BNA"
    // goes only to the payment row, and the four middle columns stay empty.
    QCOMPARE(partnerRows(kind).last(),
        (QStringList{"5", name, "12 RUE DES \"OLIVIERS\"", "0550 12 34 56", "", "", "", "", "30000"}));
    // Only one row is left after the second save below, because it uses the same number 7.
    QCOMPARE(paymentRows(kind), (QList<QStringList>{{"7", kDay, "738863", "5", "125050", "CHEQUE N° 4521", "BNA"}}));
    // Found as typed next time: no second partner.
    QVERIFY(!savePayment(kind, e).partnerCreated);
    // Three rows: the two seeded partners and the one created by the first save.
    QCOMPARE(partnerRows(kind).size(), 3);
    // Creating a partner shows no dialog.
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestPayments::knownPartnerIsLeftAsItIs_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::newRow("client") << PartnerKind::Client;
    QTest::newRow("supplier") << PartnerKind::Supplier;
}

// A partner found by name keeps its stored address and initial balance even when the entry carries
// different ones.
void TestPayments::knownPartnerIsLeftAsItIs()
{
    QFETCH(PartnerKind, kind);
    TestDatabase db;
    insertRecord(kind,
        {.code = 3, .name = QStringLiteral("ALPHA"), .address = QStringLiteral("ORAN"), .initialBalance = 100000});
    const QList<QStringList> before = partnerRows(kind);
    PaymentEntry e = entry(QStringLiteral("1"), QStringLiteral("ALPHA"), QStringLiteral("200"));
    e.address = QStringLiteral("ALGER");
    e.initialBalance = 5;

    const SavedPayment saved = savePayment(kind, e);
    QVERIFY(saved.outcome.isDone());
    QVERIFY(!saved.partnerCreated);
    QCOMPARE(saved.partnerCode, 3);
    QCOMPARE(partnerRows(kind), before);
    // The payment points at code 3 and stores 200 as 20000 hundredths, with an empty remark.
    QCOMPARE(paymentRows(kind), (QList<QStringList>{{"1", kDay, "738863", "3", "20000", "ESPECE", ""}}));
}

// A second save with an existing number overwrites that payment: date, day number, partner, amount
// and mode all come from the second entry.
void TestPayments::savingTwiceReplacesThePayment()
{
    TestDatabase db;
    insertClient({.code = 1, .name = QStringLiteral("ALPHA")});
    insertClient({.code = 2, .name = QStringLiteral("BETA")});
    QVERIFY(savePayment(PartnerKind::Client, entry("3", "ALPHA", "100")).outcome.isDone());
    QVERIFY(
        savePayment(PartnerKind::Client, entry("3", "BETA", "250", "VIREMENT N° 9", "12/03/2024")).outcome.isDone());
    QCOMPARE(paymentRows(PartnerKind::Client),
        (QList<QStringList>{{"3", "12/03/2024", "738865", "2", "25000", "VIREMENT N° 9", ""}}));
}

void TestPayments::refusedSaveWritesNothing()
{
    TestDatabase db;
    // "NOUVEAU" is not a known supplier, so a save that got past the checks would create one. The
    // CARTE mode stops it first.
    const SavedPayment refused = savePayment(PartnerKind::Supplier, entry("1", "NOUVEAU", "50", "CARTE"));
    QVERIFY(refused.outcome.isRefused());
    QCOMPARE(refused.outcome.title(), QStringLiteral("Erreur"));
    QCOMPARE(refused.outcome.message(), QStringLiteral("Mode de payement incorrect !"));
    // No supplier created for a payment that was refused.
    QVERIFY(partnerRows(PartnerKind::Supplier).isEmpty());
    QVERIFY(paymentRows(PartnerKind::Supplier).isEmpty());
}

// A trigger aborts every insert into fclient, so creating the new client fails. The save must then
// report a failure, show one error dialog and write no payment.
void TestPayments::failedCreationWritesNoPayment()
{
    TestDatabase db;
    exec(Db::client, "create trigger refuse before insert on fclient begin select raise(abort, 'refused'); end");
    const SavedPayment failed = savePayment(PartnerKind::Client, entry("1", "NOUVEAU", "50"));
    QVERIFY(failed.outcome.isFailed());
    QVERIFY(!failed.partnerCreated);
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown[0].title, QStringLiteral("Erreur"));
    QVERIFY(paymentRows(PartnerKind::Client).isEmpty());
}

// Client payments add to a position and supplier payments take from it. ESPECE moves the cash
// position, and any accepted bank mode moves the bank one.
void TestPayments::modeChoosesThePosition_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<qint64>("bank");

    QTest::newRow("client in cash") << PartnerKind::Client << "ESPECE" << 20000LL << 0LL;
    QTest::newRow("client by cheque") << PartnerKind::Client << "CHEQUE N° 4521" << 0LL << 20000LL;
    QTest::newRow("supplier by transfer") << PartnerKind::Supplier << "VIREMENT N° 45" << 0LL << -20000LL;
    QTest::newRow("supplier in cash") << PartnerKind::Supplier << "ESPECE" << -20000LL << 0LL;
}

void TestPayments::modeChoosesThePosition()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, mode);
    QFETCH(qint64, cash);
    QFETCH(qint64, bank);

    TestDatabase db;
    // The payment is saved with no partner seeded, so the save also creates ALPHA before the
    // positions are read.
    QVERIFY(savePayment(kind, entry("1", "ALPHA", "200", mode)).outcome.isDone());
    QCOMPARE(computeCashPosition()->balance, cash);
    QCOMPARE(computeBankPosition()->balance, bank);
}

// Two supplier payments, numbers 1 and 2, are seeded.
void TestPayments::deleting()
{
    TestDatabase db;
    for (qint64 n : {1, 2})
        insertSupplierPayment({.number = n, .amount = 100});
    const QString badNumber
        = QStringLiteral("N° de l'opération incorrect ! (Sélectionnez le n° de l'opération à supprimer)");
    // No number given: refused with the selection message, and nothing is deleted.
    QCOMPARE(deletePayment(PartnerKind::Supplier, std::nullopt).message(), badNumber);
    // An unknown number still counts as done but removes nothing, as the row count of 2 shows.
    QVERIFY(deletePayment(PartnerKind::Supplier, 9).isDone());
    QCOMPARE(paymentRows(PartnerKind::Supplier).size(), 2);
    QVERIFY(deletePayment(PartnerKind::Supplier, 1).isDone());
    QCOMPARE(paymentRows(PartnerKind::Supplier).size(), 1);
    QCOMPARE(paymentRows(PartnerKind::Supplier)[0][0], QStringLiteral("2"));
}

// Loads a payment together with its partner's fields, found through the partner code stored in the
// payment.
void TestPayments::loading()
{
    TestDatabase db;
    insertClient({.code = 2,
        .name = QStringLiteral("ALPHA"),
        .address = QStringLiteral("ORAN"),
        .telephone = QStringLiteral("041"),
        .initialBalance = 150000});
    insertClientPayment({.number = 5,
        .date = QStringLiteral("04/03/2024"),
        .partnerCode = 2,
        .amount = 12345,
        .mode = QStringLiteral("CHEQUE N° 7"),
        .remark = QStringLiteral("BEA")});
    // Payment 6 points at partner code 9, which does not exist.
    insertClientPayment({.number = 6, .partnerCode = 9, .amount = 100});

    const Lookup<Payment> known = loadPayment(PartnerKind::Client, 5);
    QVERIFY(known.isFound());
    QCOMPARE(known->date, QStringLiteral("04/03/2024"));
    QCOMPARE(known->amount, 12345);
    QCOMPARE(known->mode, QStringLiteral("CHEQUE N° 7"));
    QCOMPARE(known->observations, QStringLiteral("BEA"));
    QVERIFY(known->partnerFound);
    QCOMPARE(known->name, QStringLiteral("ALPHA"));
    QCOMPARE(known->address, QStringLiteral("ORAN"));
    QCOMPARE(known->telephone, QStringLiteral("041"));
    QCOMPARE(known->initialBalance, 150000);

    const Lookup<Payment> orphan = loadPayment(PartnerKind::Client, 6);
    QVERIFY(orphan.isFound());
    // Its partner is missing, yet the payment itself is still found.
    QVERIFY(!orphan->partnerFound);
    QVERIFY(loadPayment(PartnerKind::Client, 7).isMissing());
    // Client and supplier payments are numbered apart: client number 5 does not exist among
    // supplier payments.
    QVERIFY(loadPayment(PartnerKind::Supplier, 5).isMissing());
}

// Next numbers come from the highest stored number, not from the count of rows. Payments 10 and 9
// give 11, and an empty table gives 1.
void TestPayments::numbersAndNames()
{
    TestDatabase db;
    QCOMPARE(nextPaymentNumber(PartnerKind::Client), std::optional<qint64>(1));
    for (qint64 n : {10, 9})
        insertClientPayment({.number = n});
    QCOMPARE(nextPaymentNumber(PartnerKind::Client), std::optional<qint64>(11));
    // Numbers are listed in ascending order whatever order they were inserted in.
    QCOMPARE(paymentNumbers(PartnerKind::Client), std::optional<QList<qint64>>(QList<qint64>{9, 10}));
    QCOMPARE(nextPaymentNumber(PartnerKind::Supplier), std::optional<qint64>(1));
    // A number too long for the column, written by another program, never makes the next wrap.
    exec(Db::verFour, "insert into fVerFour (Numdoc) values (?)", {QStringLiteral("99999999999999999999")});
    // The number stored does not fit, and the next number comes out as 1000000000.
    QCOMPARE(nextPaymentNumber(PartnerKind::Supplier), std::optional<qint64>(1000000000));
    exec(Db::verFour, "delete from fVerFour");

    insertSupplier({.code = 1, .name = QStringLiteral("Zeta")});
    insertSupplier({.code = 2, .name = QStringLiteral("ALPHA")});
    insertSupplier({.code = 3, .name = QStringLiteral("BETA \"B\"")});
    // Names come back sorted, with quotes kept as stored.
    QCOMPARE(
        partnerNames(PartnerKind::Supplier), std::optional<QStringList>(QStringList{"ALPHA", "BETA \"B\"", "Zeta"}));
    // An empty partner table gives an empty list, not a failure.
    QCOMPARE(partnerNames(PartnerKind::Client), std::optional<QStringList>(QStringList{}));
}

// balance is the refreshed balance in hundredths; storedInitial is the partner's initial balance
// column read back afterwards.
void TestPayments::refreshBalance_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<QString>("storedInitial");

    const auto client = PartnerKind::Client;
    const auto supplier = PartnerKind::Supplier;
    // Client ALPHA: 100000 initial + 50000 on credit − 20000 paid = 130000. The cash document and
    // partner 2's document are not counted.
    QTest::newRow("client owes 1 300.00") << client << "ALPHA"
                                          << "1 000"
                                          << "" << 130000LL << "100000";
    // Supplier ALPHA goes the other way: 100000 − 50000 + 20000 = 70000.
    QTest::newRow("supplier 700.00") << supplier << "ALPHA"
                                     << "1000"
                                     << "" << 70000LL << "100000";
    // "-100" is stored as -10000 hundredths, and -10000 + 50000 − 20000 = 20000.
    QTest::newRow("negative initial") << client << "ALPHA"
                                      << "-100"
                                      << "" << 20000LL << "-10000";
    // A refused refresh gives 0 and leaves the stored initial balance at 0. Each message ends with
    // a space.
    QTest::newRow("no name") << client << ""
                             << "10"
                             << "Nom de client incorrect ! " << 0LL << "0";
    QTest::newRow("no supplier name") << supplier << ""
                                      << "x"
                                      << "Nom de fournisseur incorrect ! " << 0LL << "0";
    QTest::newRow("bad initial") << client << "ALPHA"
                                 << "abc"
                                 << "Solde initial incorrect ! " << 0LL << "0";
    // "alpha" is not found although ALPHA exists, so the name lookup tells capitals apart.
    QTest::newRow("unknown client")
        << client << "alpha"
        << "10"
        << "Ce client n'existe pas dans la table ! (Une fois le versement saisi et validé, le client sera créé "
           "automatiquement)"
        << 0LL << "0";
    QTest::newRow("unknown supplier")
        << supplier << "GAMMA"
        << "10"
        << "Ce fournisseur n'existe pas dans la table ! (Une fois le versement saisi et validé, ce fournisseur sera "
           "créé automatiquement)"
        << 0LL << "0";
}

// Seeds two partners, three documents and one payment, then refreshes with the typed initial
// balance and checks the message, the balance and the initial balance written to the first
// partner.
void TestPayments::refreshBalance()
{
    QFETCH(PartnerKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, initial);
    QFETCH(QString, message);
    QFETCH(qint64, balance);
    QFETCH(QString, storedInitial);

    TestDatabase db;
    insertRecord(kind, {.code = 1, .name = QStringLiteral("ALPHA")});
    insertRecord(kind, {.code = 2, .name = QStringLiteral("BETA")});
    // A document on credit of 500.00, a payment of 200.00, and what never counts.
    const DocumentRecord onCredit{.partnerCode = 1, .ttc = 50000};
    const DocumentRecord paidInCash{.number = 2, .partnerCode = 1, .ttc = 90000, .mode = QStringLiteral("ESPECE")};
    // Belongs to partner 2, so it never enters ALPHA's balance.
    const DocumentRecord otherPartner{.number = 3, .partnerCode = 2, .ttc = 70000};
    for (const DocumentRecord &document : {onCredit, paidInCash, otherPartner}) {
        if (kind == PartnerKind::Client)
            insertInvoice(document);
        else
            insertReception(document);
    }
    // The cheque payment counts no matter what its mode is.
    insertPayment(kind, {.partnerCode = 1, .amount = 20000, .mode = QStringLiteral("CHEQUE N° 1")});

    const RefreshedBalance refreshed = refreshPartnerBalance(kind, name, parseAmount(initial));
    QCOMPARE(refreshed.outcome.isRefused() ? refreshed.outcome.message() : QString(), message);
    QCOMPARE(refreshed.balance, balance);
    // Column 8 of partner ALPHA's row, the first row by code, is the stored initial balance.
    QCOMPARE(partnerRows(kind)[0][8], storedInitial);
}

QTEST_MAIN(TestPayments)
#include "tst_payments.moc"
