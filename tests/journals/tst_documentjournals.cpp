/*
 * Tests the document journals of receptions, deliveries and sales invoices. A journal is the lines
 * of a period, optionally filtered by product family and partner name, with their total in
 * hundredths. Small hand-built trades in a TestDatabase pin exact rows, order, refusals and
 * failures. A generated shop opened through OpenShop is checked against sums read straight from
 * its tables with SQL. The helpers route each insert to the table and partner kind of a journal
 * kind, and texts() turns rows into the strings shown, so comparisons read like the screen.
 */
#include "common/conversions.h"
#include "journalfixtures.h"
#include "journals/documentjournals.h"
#include "records.h"
#include "testsupport.h"

#include <QMap>
#include <QTest>

namespace {

using Kind = DocumentJournalKind;

// March 2024, the month every line of smallTrade falls in.
const JournalPeriod march{QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")};

// Every kind takes the same line record, so one test body covers all three tables.
void insertLine(Kind kind, const DocumentLineRecord &line)
{
    switch (kind) {
    case Kind::Receptions:
        insertReceptionLine(line);
        break;
    case Kind::Deliveries:
        insertDeliveryLine(line);
        break;
    case Kind::Invoices:
        insertInvoiceLine(line);
        break;
    }
}

// Receptions come from suppliers; deliveries and invoices go to clients.
void insertPartner(Kind kind, const PartnerRecord &partner)
{
    if (kind == Kind::Receptions)
        insertSupplier(partner);
    else
        insertClient(partner);
}

// Renders each cell with the kind its column needs. The kinds list is indexed by column, so its
// entries must follow DocumentColumn order and cover DocumentColumn::Count. As receptionOfTwoLines
// shows, that order is date, number, designation, quantity, unit price, amount, partner.
// QList::value gives an empty cell for a row shorter than that.
QStringList texts(const ListRow &row)
{
    QStringList shown;
    const QList<ColumnKind> kinds{ColumnKind::Text, ColumnKind::Text, ColumnKind::Text, ColumnKind::Amount,
        ColumnKind::Amount, ColumnKind::Amount, ColumnKind::Text};
    for (int column = 0; column < DocumentColumn::Count; ++column)
        shown << row.cells.value(column).displayText(kinds[column]);
    return shown;
}

QList<QStringList> texts(const DocumentJournal &journal)
{
    QList<QStringList> rows;
    for (const ListRow &row : journal.lines)
        rows << texts(row);
    return rows;
}

// Reads the amount cell as its stored number, not its display text.
qint64 amountOf(const ListRow &row)
{
    return row.cells[DocumentColumn::Amount].number();
}

// Fails the test with the outcome's message unless the journal was done. It still returns whatever
// journal the result holds.
DocumentJournal journalOf(Kind kind, const JournalPeriod &period, const DocumentJournalFilter &filter = {})
{
    JournalResult<DocumentJournal> result = documentJournal(kind, period, filter);
    if (!result.isDone())
        QTest::qFail(qPrintable(QStringLiteral("no journal: ") + result.outcome().message()), __FILE__, __LINE__);
    return result.journal();
}

// One data row per journal kind, for tests that run alike on all three.
void addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("receptions") << Kind::Receptions;
    QTest::newRow("deliveries") << Kind::Deliveries;
    QTest::newRow("invoices") << Kind::Invoices;
}

// Two products of two families, two partners, and lines of both in March.
void smallTrade(Kind kind)
{
    insertProduct({.code = 1, .family = QStringLiteral("PEINTURE"), .designation = QStringLiteral("LAQUE BLANCHE")});
    insertProduct({.code = 2, .family = QStringLiteral("OUTILLAGE"), .designation = QStringLiteral("MARTEAU")});
    insertPartner(kind, {.code = 1, .name = QStringLiteral("SOCIETE ALPHA")});
    insertPartner(kind, {.code = 2, .name = QStringLiteral("BETA ET FILS")});
    insertLine(kind, {.number = 1, .date = "05/03/2024", .partnerCode = 1, .productCode = 1, .amount = 10000});
    insertLine(kind, {.number = 1, .date = "05/03/2024", .partnerCode = 1, .productCode = 2, .amount = 2000});
    insertLine(kind, {.number = 2, .date = "06/03/2024", .partnerCode = 2, .productCode = 1, .amount = 300});
    insertLine(kind, {.number = 2, .date = "06/03/2024", .partnerCode = 2, .productCode = 2, .amount = 40});
}

} // namespace

// Lets QTest data columns hold journal kinds.
Q_DECLARE_METATYPE(DocumentJournalKind)

class TestDocumentJournals : public QObject {
    Q_OBJECT

private slots:
    void refusedPeriods_data();
    void refusedPeriods();
    void emptyPeriodGivesNoLine_data();
    void emptyPeriodGivesNoLine();
    void receptionOfTwoLines();
    void roomOfEarlierRowsIsEmptied_data();
    void roomOfEarlierRowsIsEmptied();
    void linesLeftOut_data();
    void linesLeftOut();
    void filters_data();
    void filters();
    void partnersSharingAName_data();
    void partnersSharingAName();
    void missingProductOrPartner_data();
    void missingProductOrPartner();
    void linesByDayThenDocument();
    void periodsAcrossTheYearEnd_data();
    void periodsAcrossTheYearEnd();
    void failedReadGivesNoJournal();
    void overflowingTotalIsRefused();
    void progressRunsToTheEnd();
    void filterLists();

    void generatedShop_data();
    void generatedShop();
    void generatedShopFilters_data();
    void generatedShopFilters();
};

// Crosses each refused period with each kind. Dates are day/month/year. A start before 2014, day
// 00 or month 13 is refused on its own bound, and an end before the start, even by one day, is
// refused as a pair. When both bounds are bad, only the start is named. The messages end in a
// space, which the comparison keeps.
void TestDocumentJournals::refusedPeriods_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    const struct {
        const char *name;
        const char *from;
        const char *to;
        const char *message;
    } cases[] = {
        {"first date before 2014", "31/12/2013", "31/03/2024", "Date début incorrecte ! "},
        {"first date without a day", "00/03/2024", "31/03/2024", "Date début incorrecte ! "},
        {"last date with month 13", "01/03/2024", "01/13/2024", "Date fin incorrecte ! "},
        {"reversed", "31/03/2024", "01/03/2024", "Dates incorrectes ! "},
        {"reversed by one day", "02/03/2024", "01/03/2024", "Dates incorrectes ! "},
        {"both wrong: the first is told", "12/05/2013", "15/13/2020", "Date début incorrecte ! "},
    };
    const struct {
        const char *name;
        Kind kind;
    } kinds[] = {{"receptions", Kind::Receptions}, {"deliveries", Kind::Deliveries}, {"invoices", Kind::Invoices}};
    for (const auto &k : kinds) {
        for (const auto &c : cases)
            QTest::addRow("%s, %s", k.name, c.name) << k.kind << c.from << c.to << c.message;
    }
}

// A refused period comes back as an outcome titled 'Erreur' with its message and no lines. No
// dialog is shown, even though the tables hold March lines.
void TestDocumentJournals::refusedPeriods()
{
    QFETCH(Kind, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    TestDatabase db;
    smallTrade(kind);
    const JournalResult<DocumentJournal> result = documentJournal(kind, {from, to}, {});
    QVERIFY(result.outcome().isRefused());
    QCOMPARE(result.outcome().title(), QStringLiteral("Erreur"));
    QCOMPARE(result.outcome().message(), message);
    QVERIFY(result.journal().lines.empty());
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestDocumentJournals::emptyPeriodGivesNoLine_data()
{
    addKinds();
}

// smallTrade has only March lines, so April must give no rows and a zero total.
void TestDocumentJournals::emptyPeriodGivesNoLine()
{
    QFETCH(Kind, kind);
    TestDatabase db;
    smallTrade(kind);
    const DocumentJournal journal = journalOf(kind, {QStringLiteral("01/04/2024"), QStringLiteral("30/04/2024")});
    QVERIFY(journal.lines.empty());
    QCOMPARE(journal.total, 0);
    QVERIFY(db.dialogs.shown.isEmpty());
}

void TestDocumentJournals::roomOfEarlierRowsIsEmptied_data()
{
    addKinds();
}

// A page makes the next journal in the room of the rows it showed: none of them may stay.
void TestDocumentJournals::roomOfEarlierRowsIsEmptied()
{
    QFETCH(Kind, kind);
    TestDatabase db;
    smallTrade(kind);
    const JournalPeriod day{QStringLiteral("06/03/2024"), QStringLiteral("06/03/2024")};
    const DocumentJournal alone = journalOf(kind, day);
    QCOMPARE(alone.lines.size(), size_t(2));

    // The four March rows become the storage handed in; reserving 100 makes a kept buffer
    // recognisable by its capacity.
    std::vector<ListRow> room = journalOf(kind, march).lines;
    QCOMPARE(room.size(), size_t(4));
    room.reserve(100);
    // The fourth argument is the progress callback, left empty, and the fifth is the storage to
    // build in. The result must equal the fresh one-day journal of two rows, so the four old rows
    // must be cleared. A capacity still at least 100 shows the buffer was kept.
    JournalResult<DocumentJournal> result = documentJournal(kind, day, {}, {}, std::move(room));
    QVERIFY(result.isDone());
    QCOMPARE(texts(result.journal()), texts(alone));
    QCOMPARE(result.journal().total, alone.total);
    QVERIFY(result.journal().lines.capacity() >= 100);
}

// Quantities and prices are in hundredths like amounts: 1000 shows as 10.00 and 50 as 0.50, and
// 0.50 × 501.00 = 250.50. The settlement row adds no journal line, and the total is 100000+25050 =
// 125050.
void TestDocumentJournals::receptionOfTwoLines()
{
    TestDatabase db;
    insertProduct({.code = 7, .designation = QStringLiteral("CIMENT GRIS")});
    insertProduct({.code = 8, .designation = QStringLiteral("SABLE FIN")});
    insertSupplier({.code = 3, .name = QStringLiteral("CARRIERES DU SUD")});
    insertReceptionLine({.number = 12,
        .date = "10/03/2024",
        .partnerCode = 3,
        .productCode = 7,
        .quantity = 1000,
        .unitPrice = 10000,
        .amount = 100000});
    insertReceptionLine({.number = 12,
        .date = "10/03/2024",
        .partnerCode = 3,
        .productCode = 8,
        .quantity = 50,
        .unitPrice = 50100,
        .amount = 25050});
    insertReceptionSettlement(
        {.number = 12, .date = "10/03/2024", .partnerCode = 3, .ht = 125050, .ttc = 125050, .mode = "ESPECE"});

    const DocumentJournal journal = journalOf(Kind::Receptions, march);
    QCOMPARE(texts(journal),
        (QList<QStringList>{
            {"10/03/2024", "12", "CIMENT GRIS", "10.00", "100.00", "1 000.00", "CARRIERES DU SUD"},
            {"10/03/2024", "12", "SABLE FIN", "0.50", "501.00", "250.50", "CARRIERES DU SUD"},
        }));
    QCOMPARE(journal.total, 125050);
    QCOMPARE(formatAmount(journal.total), QStringLiteral("1 250.50"));
    // Amounts stay numbers, so an export writes them as such.
    QVERIFY(journal.lines[0].cells[DocumentColumn::Amount].isNumber());
    QVERIFY(journal.lines[0].cells[DocumentColumn::Number].isNumber());
}

// Each row is a line the journal must leave out: a zero or negative amount, a day outside March,
// or a cancelled invoice (status '0').
void TestDocumentJournals::linesLeftOut_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("status");
    QTest::newRow("reception: free item") << Kind::Receptions << qint64(0) << "10/03/2024"
                                          << "1";
    QTest::newRow("reception: amount below zero") << Kind::Receptions << qint64(-500) << "10/03/2024"
                                                  << "1";
    QTest::newRow("reception: day before the period") << Kind::Receptions << qint64(500) << "29/02/2024"
                                                      << "1";
    QTest::newRow("reception: day after the period") << Kind::Receptions << qint64(500) << "01/04/2024"
                                                     << "1";
    QTest::newRow("delivery: free item") << Kind::Deliveries << qint64(0) << "10/03/2024"
                                         << "1";
    QTest::newRow("delivery: amount below zero") << Kind::Deliveries << qint64(-1) << "10/03/2024"
                                                 << "1";
    QTest::newRow("invoice: free item") << Kind::Invoices << qint64(0) << "10/03/2024"
                                        << "1";
    QTest::newRow("invoice: cancelled") << Kind::Invoices << qint64(500) << "10/03/2024"
                                        << "0";
    QTest::newRow("invoice: after the period") << Kind::Invoices << qint64(500) << "01/04/2024"
                                               << "1";
}

// The extra line belongs to partner 1 and product 1, so it would change both rows and total if
// taken; the total must stay smallTrade's 12340.
void TestDocumentJournals::linesLeftOut()
{
    QFETCH(Kind, kind);
    QFETCH(qint64, amount);
    QFETCH(QString, date);
    QFETCH(QString, status);
    TestDatabase db;
    smallTrade(kind);
    const DocumentJournal before = journalOf(kind, march);
    insertLine(
        kind, {.number = 9, .date = date, .partnerCode = 1, .productCode = 1, .amount = amount, .status = status});
    const DocumentJournal after = journalOf(kind, march);
    QCOMPARE(texts(after), texts(before));
    QCOMPARE(after.total, before.total);
    QCOMPARE(after.total, 12340);
}

// Designations are listed in journal order. The totals trace back to smallTrade: PEINTURE
// 10000+300, BETA ET FILS 300+40, OUTILLAGE with SOCIETE ALPHA 2000. A family no product has, or a
// partner name in lower case, gives nothing.
void TestDocumentJournals::filters_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QStringList>("designations");
    QTest::addColumn<qint64>("total");
    const struct {
        const char *name;
        Kind kind;
    } kinds[] = {{"receptions", Kind::Receptions}, {"deliveries", Kind::Deliveries}, {"invoices", Kind::Invoices}};
    for (const auto &k : kinds) {
        QTest::addRow("%s, no filter", k.name)
            << k.kind << QString() << QString() << QStringList{"LAQUE BLANCHE", "MARTEAU", "LAQUE BLANCHE", "MARTEAU"}
            << qint64(12340);
        QTest::addRow("%s, one family", k.name)
            << k.kind << "PEINTURE" << QString() << QStringList{"LAQUE BLANCHE", "LAQUE BLANCHE"} << qint64(10300);
        QTest::addRow("%s, one partner", k.name)
            << k.kind << QString() << "BETA ET FILS" << QStringList{"LAQUE BLANCHE", "MARTEAU"} << qint64(340);
        QTest::addRow("%s, both", k.name) << k.kind << "OUTILLAGE"
                                          << "SOCIETE ALPHA" << QStringList{"MARTEAU"} << qint64(2000);
        QTest::addRow("%s, a family no product has", k.name)
            << k.kind << "QUINCAILLERIE" << QString() << QStringList{} << qint64(0);
        // Names are compared as stored, capitals and all.
        QTest::addRow("%s, a name in other letters", k.name)
            << k.kind << QString() << "beta et fils" << QStringList{} << qint64(0);
    }
}

// Three checks per case: the designations shown, every row's partner equal to the partner filter,
// and the row amounts adding up to the journal's total.
void TestDocumentJournals::filters()
{
    QFETCH(Kind, kind);
    QFETCH(QString, family);
    QFETCH(QString, partner);
    QFETCH(QStringList, designations);
    QFETCH(qint64, total);
    TestDatabase db;
    smallTrade(kind);
    const DocumentJournal journal = journalOf(kind, march, {family, partner});
    QStringList shown;
    qint64 sum = 0;
    for (const ListRow &row : journal.lines) {
        shown << row.cells[DocumentColumn::Designation].displayText(ColumnKind::Text);
        sum += amountOf(row);
        if (!partner.isEmpty())
            QCOMPARE(row.cells[DocumentColumn::Partner].displayText(ColumnKind::Text), partner);
    }
    QCOMPARE(shown, designations);
    QCOMPARE(journal.total, total);
    QCOMPARE(sum, total);
}

void TestDocumentJournals::partnersSharingAName_data()
{
    addKinds();
}

// The partner filter matches a name, not a code. A third partner also called BETA ET FILS adds its
// 5, giving three lines and 340+5 = 345.
void TestDocumentJournals::partnersSharingAName()
{
    QFETCH(Kind, kind);
    TestDatabase db;
    smallTrade(kind);
    insertPartner(kind, {.code = 3, .name = QStringLiteral("BETA ET FILS")});
    insertLine(kind, {.number = 3, .date = "07/03/2024", .partnerCode = 3, .productCode = 2, .amount = 5});
    const DocumentJournal journal = journalOf(kind, march, {QString(), QStringLiteral("BETA ET FILS")});
    QCOMPARE(journal.lines.size(), size_t(3));
    QCOMPARE(journal.total, 345);
}

// The text shown for an unknown partner differs by kind: 'x' for receptions, 'inconnu' for the
// others.
void TestDocumentJournals::missingProductOrPartner_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("unknownPartner");
    QTest::newRow("receptions") << Kind::Receptions << "x";
    QTest::newRow("deliveries") << Kind::Deliveries << "inconnu";
    QTest::newRow("invoices") << Kind::Invoices << "inconnu";
}

void TestDocumentJournals::missingProductOrPartner()
{
    QFETCH(Kind, kind);
    QFETCH(QString, unknownPartner);
    TestDatabase db;
    smallTrade(kind);
    // Product 98 and partner 99 do not exist. The line is still listed last, on the latest day
    // 20/03, with placeholder texts, and its 700 counts: 12340+700 = 13040.
    insertLine(kind, {.number = 4, .date = "20/03/2024", .partnerCode = 99, .productCode = 98, .amount = 700});

    const DocumentJournal all = journalOf(kind, march);
    QCOMPARE(all.lines.size(), size_t(5));
    const QStringList last = texts(all.lines.back());
    QCOMPARE(last.at(DocumentColumn::Designation), QStringLiteral("inconnu"));
    QCOMPARE(last.at(DocumentColumn::Partner), unknownPartner);
    QCOMPARE(all.total, 13040);
    // Neither filter can pick a line whose product or partner is gone.
    QCOMPARE(journalOf(kind, march, {QStringLiteral("PEINTURE"), QString()}).total, 10300);
    QCOMPARE(journalOf(kind, march, {QString(), unknownPartner}).total, 0);
    QCOMPARE(journalOf(kind, march, {QStringLiteral("inconnu"), QString()}).total, 0);
}

// Lines run by day, then by document number. Within document 21 they keep the order they were
// entered, C before A, not the order of their designations.
void TestDocumentJournals::linesByDayThenDocument()
{
    TestDatabase db;
    insertProduct({.code = 1, .designation = QStringLiteral("A")});
    insertProduct({.code = 2, .designation = QStringLiteral("B")});
    insertProduct({.code = 3, .designation = QStringLiteral("C")});
    insertClient({.code = 1, .name = QStringLiteral("CLIENT")});
    // Entered out of order: a later day first, a higher number before a lower one.
    insertInvoiceLine({.number = 30, .date = "20/03/2024", .productCode = 1, .amount = 100});
    insertInvoiceLine({.number = 21, .date = "12/03/2024", .productCode = 3, .amount = 100});
    insertInvoiceLine({.number = 21, .date = "12/03/2024", .productCode = 1, .amount = 100});
    insertInvoiceLine({.number = 20, .date = "12/03/2024", .productCode = 2, .amount = 100});
    insertInvoiceLine({.number = 9, .date = "02/03/2024", .productCode = 2, .amount = 100});
    const DocumentJournal journal = journalOf(Kind::Invoices, march);
    QStringList order;
    for (const ListRow &row : journal.lines)
        order << texts(row).at(DocumentColumn::Number) + u' ' + texts(row).at(DocumentColumn::Designation);
    QCOMPARE(order, (QStringList{"9 B", "20 B", "21 C", "21 A", "30 A"}));
}

void TestDocumentJournals::periodsAcrossTheYearEnd_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("dates");
    // The day keys of 25/12/2022 to 31/12/2022 are those of 01/01/2023 to 07/01/2023.
    QTest::newRow("early January") << "01/01/2023"
                                   << "05/01/2023" << QStringList{"01/01/2023", "03/01/2023", "05/01/2023"};
    QTest::newRow("last days of December")
        << "25/12/2022"
        << "31/12/2022" << QStringList{"25/12/2022", "26/12/2022", "29/12/2022", "31/12/2022"};
    QTest::newRow("across the year end") << "26/12/2022"
                                         << "05/01/2023"
                                         << QStringList{"26/12/2022", "29/12/2022", "31/12/2022", "01/01/2023",
                                                "03/01/2023", "05/01/2023"};
    QTest::newRow("new year's eve alone") << "31/12/2022"
                                          << "31/12/2022" << QStringList{"31/12/2022"};
}

// Lines entered out of calendar order come out in it, and a period takes the days of the
// calendar, whatever their day keys.
void TestDocumentJournals::periodsAcrossTheYearEnd()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, dates);
    // Each kind gets a fresh TestDatabase inside the loop, so one kind's lines never reach
    // another's journal. Ten days are entered out of order. 24/12/2022, 06/01/2023 and 08/01/2023
    // fall outside every period.
    for (const Kind kind : {Kind::Receptions, Kind::Deliveries, Kind::Invoices}) {
        TestDatabase db;
        insertProduct({.code = 1});
        insertPartner(kind, {.code = 1});
        int number = 0;
        for (const char *date : {"05/01/2023", "24/12/2022", "31/12/2022", "03/01/2023", "25/12/2022", "06/01/2023",
                 "01/01/2023", "29/12/2022", "26/12/2022", "08/01/2023"})
            insertLine(kind, {.number = ++number, .date = date, .productCode = 1, .amount = 100});
        const DocumentJournal journal = journalOf(kind, {from, to});
        QStringList shown;
        for (const ListRow &row : journal.lines)
            shown << texts(row).at(DocumentColumn::Date);
        QCOMPARE(shown, dates);
        // Each line is worth 100, so the total is 100 times the number of days shown.
        QCOMPARE(journal.total, 100 * dates.size());
    }
}

// Dropping fclient makes the invoice read fail. Unlike a refusal, this shows exactly one 'Erreur'
// dialog naming the table, and the outcome is failed with no lines.
void TestDocumentJournals::failedReadGivesNoJournal()
{
    TestDatabase db;
    smallTrade(Kind::Invoices);
    exec(Db::client, "DROP TABLE fclient");
    const JournalResult<DocumentJournal> result = documentJournal(Kind::Invoices, march, {});
    QVERIFY(result.outcome().isFailed());
    QVERIFY(result.journal().lines.empty());
    QCOMPARE(db.dialogs.shown.size(), 1);
    QCOMPARE(db.dialogs.shown.first().title, QStringLiteral("Erreur"));
    QVERIFY(db.dialogs.shown.first().text.contains(QStringLiteral("fclient")));
}

// Only a damaged file holds such amounts: the total is refused rather than wrapped round.
void TestDocumentJournals::overflowingTotalIsRefused()
{
    TestDatabase db;
    insertProduct({.code = 1});
    insertClient({.code = 1});
    // Two amounts of 2^62 add up to 2^63, one more than qint64 can hold.
    constexpr qint64 huge = qint64(1) << 62;
    insertInvoiceLine({.number = 1, .date = "10/03/2024", .amount = huge});
    insertInvoiceLine({.number = 2, .date = "11/03/2024", .amount = huge});
    const JournalResult<DocumentJournal> result = documentJournal(Kind::Invoices, march, {});
    QVERIFY(result.outcome().isRefused());
    QCOMPARE(result.outcome().title(), QStringLiteral("Erreur"));
    QCOMPARE(result.outcome().message(), QStringLiteral("Total trop grand ! "));
    QVERIFY(result.journal().lines.empty());
}

// Writes 1120 invoice lines (28 days × 40) in one transaction. The period ends 29/02 because 2024
// is a leap year.
void TestDocumentJournals::progressRunsToTheEnd()
{
    TestDatabase db;
    insertProduct({.code = 1});
    insertClient({.code = 1});
    // Enough lines for the reading to be looked at several times on its way.
    constexpr int linesPerDay = 40;
    Transaction lines(Db::facv);
    for (int day = 1; day <= 28; ++day) {
        for (int line = 0; line < linesPerDay; ++line) {
            insertInvoiceLine({.number = day,
                .date = QStringLiteral("%1/02/2024").arg(day, 2, 10, QLatin1Char('0')),
                .productCode = 1,
                .amount = 100});
        }
    }
    QVERIFY(lines.commit());
    // The callback must be called more than twice, start at 0, end at progressSteps, and never go
    // back.
    QList<int> steps;
    documentJournal(Kind::Invoices, {QStringLiteral("01/02/2024"), QStringLiteral("29/02/2024")}, {},
        [&steps](int step) { steps << step; });
    QVERIFY(steps.size() > 2);
    QCOMPARE(steps.first(), 0);
    QCOMPARE(steps.last(), progressSteps);
    QVERIFY(std::is_sorted(steps.begin(), steps.end()));
    // Told only when it moves.
    QVERIFY(std::adjacent_find(steps.begin(), steps.end()) == steps.end());
}

// Families come back distinct and sorted, without the empty family of product 4. Client names are
// deduplicated (AMINE twice), and suppliers are listed apart from clients.
void TestDocumentJournals::filterLists()
{
    TestDatabase db;
    insertProduct({.code = 1, .family = QStringLiteral("PEINTURE")});
    insertProduct({.code = 2, .family = QStringLiteral("OUTILLAGE")});
    insertProduct({.code = 3, .family = QStringLiteral("PEINTURE")});
    insertProduct({.code = 4, .family = QString()});
    insertProduct({.code = 5, .family = QStringLiteral("ÉLECTRICITÉ")});
    insertClient({.code = 1, .name = QStringLiteral("ZOHRA")});
    insertClient({.code = 2, .name = QStringLiteral("AMINE")});
    insertClient({.code = 3, .name = QStringLiteral("AMINE")});
    insertSupplier({.code = 1, .name = QStringLiteral("SUD MATERIAUX")});
    // In the engine's order: byte by byte, so accented capitals come last.
    QCOMPARE(journalFamilies(), (QStringList{"OUTILLAGE", "PEINTURE", "ÉLECTRICITÉ"}));
    QCOMPARE(journalPartnerNames(PartnerKind::Client), (QStringList{"AMINE", "ZOHRA"}));
    QCOMPARE(journalPartnerNames(PartnerKind::Supplier), QStringList{"SUD MATERIAUX"});
}

void TestDocumentJournals::generatedShop_data()
{
    addKinds();
}

// The journal of the shop's year against sums made without it: every listed line is a line of
// the period above zero, the documents add up, and the lines run by day.
void TestDocumentJournals::generatedShop()
{
    QFETCH(Kind, kind);
    OpenShop shop;
    const DocumentJournal journal = journalOf(kind, shopYearPeriod);
    const QString first = isoDay(shopYearPeriod.from);
    const QString last = isoDay(shopYearPeriod.to);
    // Per-document sums and line counts read straight from the tables, with the journal's rules.
    // Amounts must be above zero and days inside the period through ISO_DAY. Receptions and
    // invoices leave out product 9999, and invoices also need statut 1.
    const QMap<Kind, const char *> perDocument{
        {Kind::Receptions,
            "select numdoc, sum(mnt), count(*) from fbr where codeprod<>9999 and mnt>0 and " ISO_DAY
            " between ? and ? group by numdoc"},
        {Kind::Deliveries,
            "select numdoc, sum(mnt), count(*) from fbl where mnt>0 and " ISO_DAY " between ? and ? group by numdoc"},
        {Kind::Invoices,
            "select numdoc, sum(mnt), count(*) from facv where codeprod<>9999 and statut=1 and mnt>0 "
            "and " ISO_DAY " between ? and ? group by numdoc"},
    };
    const Db::Connection connection
        = kind == Kind::Receptions ? Db::br : (kind == Kind::Deliveries ? Db::bl : Db::facv);
    QMap<qint64, std::pair<qint64, qint64>> expected;
    qint64 expectedTotal = 0;
    for (const QStringList &row : readRows(connection, perDocument[kind], {first, last})) {
        expected[row[0].toLongLong()] = {row[1].toLongLong(), row[2].toLongLong()};
        expectedTotal += row[1].toLongLong();
    }
    // More than ten documents, so a near-empty journal cannot pass by matching an equally empty
    // query.
    QVERIFY(expected.size() > 10);

    // Rebuilds the same per-document sum and count from the journal rows, so comparing whole maps
    // catches a line too many or too few. The day check compares isoDay texts, so those must sort
    // like the calendar.
    QMap<qint64, std::pair<qint64, qint64>> found;
    QString previousDay;
    for (const ListRow &row : journal.lines) {
        auto &document = found[row.cells[DocumentColumn::Number].number()];
        document.first += amountOf(row);
        ++document.second;
        const QString day = isoDay(row.cells[DocumentColumn::Date].displayText(ColumnKind::Text));
        QVERIFY(day >= previousDay);
        previousDay = day;
        QVERIFY(!row.cells[DocumentColumn::Designation].displayText(ColumnKind::Text).isEmpty());
        // In the generated shop every product and partner exists, so no designation is empty and
        // no unknown-partner text may appear.
        QVERIFY(row.cells[DocumentColumn::Partner].displayText(ColumnKind::Text)
            != unknownPartnerText(partnerKindOf(kind)));
    }
    QCOMPARE(found, expected);
    QCOMPARE(journal.total, expectedTotal);
    QVERIFY(shop.dialogs.shown.isEmpty());
}

void TestDocumentJournals::generatedShopFilters_data()
{
    addKinds();
}

// Each family's journal and each of a few partners' journals add up to that family's (partner's)
// share, and all families together give the whole journal.
void TestDocumentJournals::generatedShopFilters()
{
    QFETCH(Kind, kind);
    OpenShop shop;
    // Product families and partner names by code, so the lines read directly can be grouped the
    // way the journal filters them.
    QMap<qint64, QString> familyOf;
    for (const QStringList &row : readRows(Db::prod, "select codeprod, fam from fprod"))
        familyOf[row[0].toLongLong()] = row[1];
    const PartnerKind partnerKind = partnerKindOf(kind);
    QMap<qint64, QString> nameOf;
    for (const QStringList &row : partnerKind == PartnerKind::Client
            ? readRows(Db::client, "select codeclient, client from fclient")
            : readRows(Db::four, "select codefour, four from ffour"))
        nameOf[row[0].toLongLong()] = row[1];

    const QString first = isoDay(shopYearPeriod.from);
    const QString last = isoDay(shopYearPeriod.to);
    QList<QStringList> lines;
    switch (kind) {
    case Kind::Receptions:
        lines = readRows(
            Db::br, "select codeprod, codefour, mnt from fbr where " ISO_DAY " between ? and ?", {first, last});
        break;
    case Kind::Deliveries:
        lines = readRows(
            Db::bl, "select codeprod, codeclient, mnt from fbl where " ISO_DAY " between ? and ?", {first, last});
        break;
    case Kind::Invoices:
        lines = readRows(Db::facv,
            "select codeprod, codeclient, mnt from facv where statut=1 and " ISO_DAY " between ? and ?", {first, last});
        break;
    }
    QMap<QString, qint64> byFamily;
    QMap<QString, qint64> byName;
    // Only positive amounts count, as in the journal. Grouping is by family and by partner name,
    // so partners sharing a name add up together.
    for (const QStringList &line : lines) {
        const qint64 amount = line[2].toLongLong();
        if (amount <= 0)
            continue;
        byFamily[familyOf.value(line[0].toLongLong())] += amount;
        byName[nameOf.value(line[1].toLongLong())] += amount;
    }
    QVERIFY(byFamily.size() > 2);

    // Each family's filtered total must match its share. Together they must equal the unfiltered
    // total, so no line falls outside every family.
    qint64 allFamilies = 0;
    for (auto family = byFamily.cbegin(); family != byFamily.cend(); ++family) {
        QCOMPARE(journalOf(kind, shopYearPeriod, {family.key(), QString()}).total, family.value());
        allFamilies += family.value();
    }
    QCOMPARE(allFamilies, journalOf(kind, shopYearPeriod).total);
    int checked = 0;
    // Only the first five names in key order are checked, with one journal each.
    for (auto name = byName.cbegin(); name != byName.cend() && checked < 5; ++name, ++checked)
        QCOMPARE(journalOf(kind, shopYearPeriod, {QString(), name.key()}).total, name.value());
    // Both filters at once: the first family's lines of the first partner.
    const QString family = byFamily.firstKey();
    const QString name = byName.firstKey();
    qint64 both = 0;
    for (const QStringList &line : lines) {
        if (line[2].toLongLong() > 0 && familyOf.value(line[0].toLongLong()) == family
            && nameOf.value(line[1].toLongLong()) == name)
            both += line[2].toLongLong();
    }
    QCOMPARE(journalOf(kind, shopYearPeriod, {family, name}).total, both);
    QVERIFY(shop.dialogs.shown.isEmpty());
}

// Runs every private slot of TestDocumentJournals as a test, each data row in turn.
QTEST_MAIN(TestDocumentJournals)
#include "tst_documentjournals.moc"
