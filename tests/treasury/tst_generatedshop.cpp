/*
 * Checks the treasury against a shop generated once into a temporary folder, recomputing every
 * expected figure from the stored rows. initTestCase generates the shop, opens its databases,
 * turns any failed statement into a test failure and loads the parameters. cleanupTestCase closes
 * the databases and clears that handler. The helpers read whole tables with everyRow and apply the
 * counting rules by hand: settlement lines under product code 9999, invoices with statut 1,
 * on-account documents for balances, and cash against other modes for positions.
 */
#include "common/conversions.h"
#include "common/sharedvalues.h"
#include "shopgenerator.h"
#include "storage/columns.h"
#include "testsupport.h"
#include "treasury/balances.h"
#include "treasury/margin.h"
#include "treasury/positions.h"

#include <QDir>
#include <QMap>
#include <QTest>

#include <algorithm>

// The treasury's figures over a generated shop, each checked against sums made here, row by
// row, from every stored row: the positions, the global balance states, a statement and the margin.

namespace {

// Year of the generated shop; the statement and margin periods are built from it.
constexpr int kYear = 2024;

// Column values of every row of a table, as stored.
QList<QStringList> everyRow(Db::Connection connection, const char *table)
{
    return readRows(connection, table);
}

qint64 value(const QStringList &row, int column)
{
    // row.value returns an empty string for a missing column instead of reading out of range.
    return toInteger(row.value(column));
}

bool isCash(const QString &mode)
{
    return mode == QLatin1String("ESPECE");
}

bool isOnAccount(const QString &mode)
{
    return mode == QLatin1String("A TERME");
}

// The total line of an invoice that is not cancelled: product code 9999 and statut 1.
bool isValidInvoiceTotal(const QStringList &row)
{
    return value(row, facv::CodeProd) == 9999 && row.value(facv::statut) == QLatin1String("1");
}

// Receptions have no statut, so only the product code marks their settlement line.
bool isSettlement(const QStringList &row, int codeColumn)
{
    return value(row, codeColumn) == 9999;
}

// Money in and money out of one position, in hundredths.
struct Sides {
    qint64 receipts = 0;
    qint64 expenses = 0;
};

// Receipts and expenses of the cash (or bank) as the rows give them.
Sides moneyMoved(bool cash)
{
    // Cash counts only the cash mode; bank counts every mode that is neither cash nor on account.
    // A cheque goes to the bank, and an on-account document goes to neither.
    const auto counts
        = [cash](const QString &mode) { return cash ? isCash(mode) : !isCash(mode) && !isOnAccount(mode); };
    Sides sides;
    for (const QStringList &row : everyRow(Db::facv, "select * from facv")) {
        // Every line carries the invoice's status; only the settlement line has a mode and a total.
        if (row.value(facv::statut) == QLatin1String("1") && !row.value(facv::modep).isEmpty()
            && counts(row.value(facv::modep)))
            sides.receipts += value(row, facv::ttc);
    }
    // Receptions are counted without a status check; only their settlement line has a mode.
    for (const QStringList &row : everyRow(Db::br, "select * from fbr")) {
        if (!row.value(fbr::modep).isEmpty() && counts(row.value(fbr::modep)))
            sides.expenses += value(row, fbr::ttc);
    }
    // Journal rows of the cash or the bank: rec adds to receipts and dep to expenses, with
    // negative values counted as zero.
    for (const QStringList &row :
        everyRow(cash ? Db::caisse : Db::bank, cash ? "select * from fcaisse" : "select * from fbank")) {
        sides.receipts += std::max<qint64>(0, value(row, fcash::rec));
        sides.expenses += std::max<qint64>(0, value(row, fcash::dep));
    }
    // Payments split only on cash or not, so any other mode, on account included, counts on the
    // bank side.
    for (const QStringList &row : everyRow(Db::verclient, "select * from fverclient")) {
        if (isCash(row.value(fpayment::Modep)) == cash)
            sides.receipts += value(row, fpayment::mnt);
    }
    for (const QStringList &row : everyRow(Db::verFour, "select * from fVerFour")) {
        if (isCash(row.value(fpayment::Modep)) == cash)
            sides.expenses += value(row, fpayment::mnt);
    }
    return sides;
}

// Expected figures of one partner; its balance comes from balanceOf.
struct Account {
    QString name;
    qint64 initial = 0;
    qint64 documents = 0;
    qint64 payments = 0;
};

// Every partner's account from the rows.
QMap<qint64, Account> accounts(PartnerKind kind)
{
    const bool clients = kind == PartnerKind::Client;
    QMap<qint64, Account> result;
    // Each partner row opens an account with its name and its initial si; a later row with the
    // same code overwrites it.
    for (const QStringList &row :
        clients ? everyRow(Db::client, "select * from fclient") : everyRow(Db::four, "select * from ffour"))
        result[value(row, fpartner::Code)] = {row.value(fpartner::Name), value(row, fpartner::Si)};
    if (clients) {
        for (const QStringList &row : everyRow(Db::facv, "select * from facv")) {
            // Only on-account totals of valid invoices count as documents, and only for codes with
            // a partner row; rows of other codes are dropped.
            if (isValidInvoiceTotal(row) && isOnAccount(row.value(facv::modep))
                && result.contains(value(row, facv::Codeclient)))
                result[value(row, facv::Codeclient)].documents += value(row, facv::ttc);
        }
    } else {
        for (const QStringList &row : everyRow(Db::br, "select * from fbr")) {
            if (isSettlement(row, fbr::CodeProd) && isOnAccount(row.value(fbr::modep))
                && result.contains(value(row, fbr::CodeFour)))
                result[value(row, fbr::CodeFour)].documents += value(row, fbr::ttc);
        }
    }
    // Payments count whatever their mode, again only for codes with a partner row.
    for (const QStringList &row : clients ? everyRow(Db::verclient, "select * from fverclient")
                                          : everyRow(Db::verFour, "select * from fVerFour")) {
        if (result.contains(value(row, fpayment::Code)))
            result[value(row, fpayment::Code)].payments += value(row, fpayment::mnt);
    }
    return result;
}

qint64 balanceOf(PartnerKind kind, const Account &account)
{
    return kind == PartnerKind::Client ? account.initial + account.documents - account.payments
                                       : account.initial - account.documents + account.payments;
}

// Expected statement line. sortKey is the ISO day, a space and the label, so sorting on it orders
// lines by date and then by label text.
struct Line {
    QString sortKey;
    QString label;
    qint64 debit = 0;
    qint64 credit = 0;
};

} // namespace

Q_DECLARE_METATYPE(PartnerKind)

class TestGeneratedShop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void positions_data();
    void positions();
    void globalBalanceStates_data();
    void globalBalanceStates();
    void statementOfTheBusiestPartner_data();
    void statementOfTheBusiestPartner();
    void marginOfTheYear();

private:
    // Holds the generated shop for the whole run; QTemporaryDir removes the folder when the test
    // object is destroyed.
    QTemporaryDir m_folder;
};

void TestGeneratedShop::initTestCase()
{
    const QString data = QDir(m_folder.path()).filePath(QStringLiteral("Data"));
    ShopOptions options;
    options.year = kYear;
    QString error;
    // Generation must succeed before any test runs; on failure its error text becomes the message.
    QVERIFY2(generateShop(QStringLiteral(SELVANO_SCHEMA_DIR), data, options, &error), qPrintable(error));
    // This test takes an empty result from openDatabases as success.
    QCOMPARE(openDatabases(data), QString());
    // From here on, any failed statement fails the current test at once with its error text.
    setStatementErrorHandler([](const QString &text) { QTest::qFail(qPrintable(text), __FILE__, __LINE__); });
    loadParameters();
}

void TestGeneratedShop::cleanupTestCase()
{
    closeDatabases();
    setStatementErrorHandler({});
}

void TestGeneratedShop::positions_data()
{
    QTest::addColumn<bool>("cash");
    QTest::newRow("cash") << true;
    QTest::newRow("bank") << false;
}

void TestGeneratedShop::positions()
{
    QFETCH(bool, cash);
    // The parameter table must hold exactly one row; its Sic and Sib give the initial cash and
    // bank.
    const QList<QStringList> parameters = readRows(Db::param, "select * from FParam");
    QCOMPARE(parameters.size(), 1);
    const qint64 initial = value(parameters[0], cash ? fparam::Sic : fparam::Sib);
    const Sides sides = moneyMoved(cash);
    // Both sides must be non-zero, so the comparison exercises real rows rather than two zeros.
    QVERIFY(sides.receipts > 0 && sides.expenses > 0);

    const std::optional<TreasuryPosition> position = cash ? computeCashPosition() : computeBankPosition();
    QVERIFY(position);
    QCOMPARE(position->initial, initial);
    QCOMPARE(position->receipts, sides.receipts);
    QCOMPARE(position->expenses, sides.expenses);
    QCOMPARE(position->balance, initial + sides.receipts - sides.expenses);
}

void TestGeneratedShop::globalBalanceStates_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::addColumn<bool>("showZero");
    QTest::newRow("clients") << PartnerKind::Client << false;
    QTest::newRow("clients with zero balances") << PartnerKind::Client << true;
    QTest::newRow("suppliers") << PartnerKind::Supplier << false;
}

void TestGeneratedShop::globalBalanceStates()
{
    QFETCH(PartnerKind, kind);
    QFETCH(bool, showZero);

    const QMap<qint64, Account> expected = accounts(kind);
    const std::optional<GlobalBalanceState> state = globalBalanceState(kind, showZero);
    QVERIFY(state);
    qint64 kept = 0;
    Account totals;
    qint64 totalBalance = 0;
    // Accounts at zero are skipped when showZero is false, and the totals add up only the accounts
    // that are kept.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const qint64 balance = balanceOf(kind, *it);
        if (balance == 0 && !showZero)
            continue;
        ++kept;
        totals.initial += it->initial;
        totals.documents += it->documents;
        totals.payments += it->payments;
        totalBalance += balance;
    }
    QCOMPARE(qint64(state->rows.size()), kept);
    QStringList names;
    for (const PartnerBalance &row : state->rows) {
        // Each returned row is matched to its expected account through its code.
        const Account &account = expected.value(row.code);
        QCOMPARE(row.name, account.name);
        QCOMPARE(row.initial, account.initial);
        QCOMPARE(row.documents, account.documents);
        QCOMPARE(row.payments, account.payments);
        QCOMPARE(row.balance, balanceOf(kind, account));
        names << row.name;
    }
    // The rows must come sorted by name.
    QVERIFY(std::is_sorted(names.cbegin(), names.cend()));
    QCOMPARE(state->initial, totals.initial);
    QCOMPARE(state->documents, totals.documents);
    QCOMPARE(state->payments, totals.payments);
    QCOMPARE(state->balance, totalBalance);
}

void TestGeneratedShop::statementOfTheBusiestPartner_data()
{
    QTest::addColumn<PartnerKind>("kind");
    QTest::newRow("client") << PartnerKind::Client;
    QTest::newRow("supplier") << PartnerKind::Supplier;
}

void TestGeneratedShop::statementOfTheBusiestPartner()
{
    QFETCH(PartnerKind, kind);
    const bool clients = kind == PartnerKind::Client;
    const QString firstDate = QStringLiteral("01/03/%1").arg(kYear);
    const QString lastDate = QStringLiteral("30/06/%1").arg(kYear);
    // Both bounds are ISO days, so comparing the texts compares the dates.
    const QString first = isoDay(firstDate);
    const QString last = isoDay(lastDate);

    // The partner with most payments, and its documents and payments as the rows give them.
    QMap<qint64, int> paymentCounts;
    const QList<QStringList> payments = clients ? everyRow(Db::verclient, "select * from fverclient")
                                                : everyRow(Db::verFour, "select * from fVerFour");
    for (const QStringList &row : payments)
        ++paymentCounts[value(row, fpayment::Code)];
    // std::max_element over a QMap compares the counts and returns the first largest, so a tie
    // goes to the lowest code; key() gives that code.
    const qint64 code = std::max_element(paymentCounts.cbegin(), paymentCounts.cend()).key();
    const Account account = accounts(kind).value(code);
    // A code without a partner row would give a default account with no name.
    QVERIFY(!account.name.isEmpty());

    qint64 oldBalance = account.initial;
    QList<Line> lines;
    // Rows before the period roll into the old balance, rows inside it become lines, and later
    // rows are dropped; both bounds are included.
    const auto add = [&](const QString &date, const QString &label, qint64 debit, qint64 credit) {
        const QString day = isoDay(date);
        if (day < first)
            oldBalance += debit - credit;
        else if (day <= last)
            lines.append({day + QLatin1Char(' ') + label, label, debit, credit});
    };
    if (clients) {
        for (const QStringList &row : everyRow(Db::facv, "select * from facv")) {
            if (isValidInvoiceTotal(row) && isOnAccount(row.value(facv::modep)) && value(row, facv::Codeclient) == code)
                add(row.value(facv::DateDoc), QStringLiteral("FACTURE N° ") + row[facv::Numdoc], value(row, facv::ttc),
                    0);
        }
    } else {
        for (const QStringList &row : everyRow(Db::br, "select * from fbr")) {
            if (isSettlement(row, fbr::CodeProd) && isOnAccount(row.value(fbr::modep))
                && value(row, fbr::CodeFour) == code)
                add(row.value(fbr::DateDoc), QStringLiteral("RECEPTION N° ") + row[fbr::Numdoc], 0,
                    value(row, fbr::ttc));
        }
    }
    for (const QStringList &row : payments) {
        if (value(row, fpayment::Code) != code)
            continue;
        // The label ends with the remark in parentheses, which stay empty when obs is empty.
        const QString label = QStringLiteral("RECU DE VERSEMENT N° ") + row[fpayment::Numdoc] + QStringLiteral(" (")
            + row[fpayment::obs] + QLatin1Char(')');
        const qint64 amount = value(row, fpayment::mnt);
        // A client payment is a credit and a supplier payment a debit, the reverse of each kind's
        // documents.
        add(row.value(fpayment::DateDoc), label, clients ? 0 : amount, clients ? amount : 0);
    }
    // The stable sort keeps row order among lines with the same day and label.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.sortKey < b.sortKey; });
    // The busiest partner must give more than three lines, so the ordering is really tested.
    QVERIFY(lines.size() > 3);

    const std::optional<AccountStatement> statement
        = accountStatement(kind, account.name, dateToCalendarKey(firstDate), dateToCalendarKey(lastDate));
    QVERIFY(statement);
    QCOMPARE(statement->initial, account.initial);
    QCOMPARE(statement->oldBalance, oldBalance);
    QCOMPARE(statement->lines.size(), lines.size());
    // Running balance: start from the old balance, then add each debit and take each credit.
    qint64 balance = oldBalance;
    for (int i = 0; i < lines.size(); ++i) {
        balance += lines[i].debit - lines[i].credit;
        QCOMPARE(statement->lines[i].label, lines[i].label);
        QCOMPARE(statement->lines[i].debit, lines[i].debit);
        QCOMPARE(statement->lines[i].credit, lines[i].credit);
        QCOMPARE(statement->lines[i].balance, balance);
    }
    QCOMPARE(statement->newBalance, balance);
}

void TestGeneratedShop::marginOfTheYear()
{
    const QString firstDate = QStringLiteral("01/01/%1").arg(kYear);
    const QString lastDate = QStringLiteral("31/12/%1").arg(kYear);
    struct Sold {
        qint64 quantity = 0;
        qint64 sales = 0;
    };
    QMap<qint64, Sold> sold;
    // Each line of a non-cancelled invoice dated within the year adds its quantity and amount to
    // its product code.
    for (const QStringList &row : everyRow(Db::facv, "select * from facv")) {
        const QString day = isoDay(row.value(facv::DateDoc));
        if (row.value(facv::statut) == QLatin1String("1") && day >= isoDay(firstDate) && day <= isoDay(lastDate)) {
            sold[value(row, facv::CodeProd)].quantity += value(row, facv::Qte);
            sold[value(row, facv::CodeProd)].sales += value(row, facv::Mnt);
        }
    }
    qint64 total = 0;
    int rows = 0;
    // Only products in fprod with a quantity sold give a margin row. The margin is sales − Pa ×
    // quantity / 100, using integer division: sales 1 200, Pa 250 and quantity 300 give 1 200 −
    // 750 = 450.
    for (const QStringList &product : everyRow(Db::prod, "select * from fprod")) {
        const Sold figures = sold.value(value(product, fprod::Codeprod));
        if (figures.quantity == 0)
            continue;
        ++rows;
        total += figures.sales - value(product, fprod::Pa) * figures.quantity / 100;
    }
    const GrossMargin margin = grossMargin(QString(), dateToCalendarKey(firstDate), dateToCalendarKey(lastDate));
    // The margin read must finish, then give as many rows as products sold and the same total.
    QVERIFY(margin.outcome.isDone());
    QCOMPARE(margin.rows.size(), rows);
    QCOMPARE(margin.totalMargin, total);
}

QTEST_MAIN(TestGeneratedShop)
#include "tst_generatedshop.moc"
