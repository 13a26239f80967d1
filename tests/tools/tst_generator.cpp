/*
 * Checks generateShop, which fills a Data folder with a generated shop from a seed and a year: the
 * sizes of each scale, identical rows for equal seeds, refusal of an existing target, and the
 * agreements between settlement lines, detail lines, lookups, dates and balances. Tests that only
 * read share one shop per seed through sharedShop, generated on first use into a temporary folder
 * that lasts the whole run. Tests comparing generations use FreshShop, which generates and opens a
 * shop of its own. Connections are opened through OpenShop and closed when it goes, and tests keep
 * each shop in its own scope so one closes before the next opens.
 */
#include "common/conversions.h"
#include "shopgenerator.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTest>

namespace {

// Every generation uses this year; datesAndDayKeysAgree expects dates from December of the year
// before to the end of this one.
constexpr int testYear = 2024;
const QString schemaFolder = QStringLiteral(SELVANO_SCHEMA_DIR);

// A connection with a statement for it: a full dump in allTables, a date read in datedTables, a
// count in the payment-mode check.
struct Table {
    Db::Connection connection;
    const char *dump;
};

// Every table of the thirteen files, rows in stored order.
const Table allTables[] = {
    {Db::prod, "select * from fprod order by rowid"},
    {Db::prod, "select * from fcamion order by rowid"},
    {Db::prod, "select * from fchauf order by rowid"},
    {Db::prod, "select * from fmat order by rowid"},
    {Db::client, "select * from fclient order by rowid"},
    {Db::four, "select * from ffour order by rowid"},
    {Db::bl, "select * from fbl order by rowid"},
    {Db::br, "select * from fbr order by rowid"},
    {Db::facv, "select * from facv order by rowid"},
    {Db::facp, "select * from facp order by rowid"},
    {Db::verclient, "select * from fverclient order by rowid"},
    {Db::verFour, "select * from fVerFour order by rowid"},
    {Db::caisse, "select * from fcaisse order by rowid"},
    {Db::bank, "select * from fbank order by rowid"},
    {Db::brs, "select * from fbrS order by rowid"},
    {Db::param, "select * from FParam order by rowid"},
};

// Tables whose rows carry a DateDoc beside its DateNum.
const Table datedTables[] = {
    {Db::br, "select DateDoc, DateNum from fbr"},
    {Db::bl, "select DateDoc, DateNum from fbl"},
    {Db::facv, "select DateDoc, DateNum from facv"},
    {Db::facp, "select DateDoc, DateNum from facp"},
    {Db::brs, "select DateDoc, DateNum from fbrS"},
    {Db::verclient, "select DateDoc, DateNum from fverclient"},
    {Db::verFour, "select DateDoc, DateNum from fVerFour"},
    {Db::caisse, "select DateDoc, DateNum from fcaisse"},
    {Db::bank, "select DateDoc, DateNum from fbank"},
};

// True only when generateShop left no error text; a failure also fails the current test with that
// text.
bool generateInto(const QString &dataFolder, quint64 seed)
{
    ShopOptions options;
    options.seed = seed;
    options.year = testYear;
    QString error;
    if (!generateShop(schemaFolder, dataFolder, options, &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return error.isEmpty();
}

// The small shop of a seed, generated once for all the tests that only read it.
QString sharedShop(quint64 seed)
{
    // Function-local static, made on first call and removed at program exit, so a seed's shop
    // generated by one test is reused by the next. Each seed gets its own subfolder, e.g. seed 2
    // gives seed2, and only its existence is checked before reuse.
    static QTemporaryDir folder;
    const QString data = QDir(folder.path()).filePath(QStringLiteral("seed%1").arg(seed));
    if (!QFileInfo::exists(data))
        generateInto(data, seed);
    return data;
}

// A shop's connections open, statement errors failing the test, while it lives.
class OpenShop {
public:
    // A folder that fails to open fails the test, yet the object is still made and its destructor
    // still closes the connections.
    explicit OpenShop(const QString &dataFolder)
    {
        const QString failed = openDatabases(dataFolder);
        if (!failed.isEmpty())
            QTest::qFail(qPrintable(QStringLiteral("cannot open ") + failed), __FILE__, __LINE__);
        // From here on, any statement error fails the running test with its text.
        setStatementErrorHandler([](const QString &text) { QTest::qFail(qPrintable(text), __FILE__, __LINE__); });
    }
    ~OpenShop()
    {
        closeDatabases();
        // An empty handler detaches the failing one, so statement errors after this shop no longer
        // reach the test.
        setStatementErrorHandler({});
    }
    OpenShop(const OpenShop &) = delete;
    OpenShop &operator=(const OpenShop &) = delete;
};

// A fresh shop of its own, for the tests that compare generations.
class FreshShop {
public:
    // Members are built in declaration order: m_dir first, then generation into its Data
    // subfolder, then the connections opened on it.
    explicit FreshShop(quint64 seed)
        : m_generated(generateInto(dataFolder(), seed))
        , m_open(dataFolder())
    { }
    QString dataFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("Data")); }
    bool generated() const { return m_generated; }

private:
    QTemporaryDir m_dir; // first: the members below are made in it
    bool m_generated;
    // Declared last, so it is destroyed first: connections close before the temporary folder is
    // removed.
    OpenShop m_open;
};

// Each table adds a row holding its statement before its own rows, so rows shifting from one table
// to another still change the dump.
QList<QStringList> dumpAll()
{
    QList<QStringList> rows;
    for (const Table &table : allTables) {
        rows << QStringList{QString::fromLatin1(table.dump)};
        rows << readRows(table.connection, table.dump);
    }
    return rows;
}

qint64 count(Db::Connection connection, const char *sql)
{
    // The first column of the first row as an integer; used for counts, maxima and differences.
    return queryInteger(connection, sql);
}

QSet<QString> column(Db::Connection connection, const char *sql)
{
    QSet<QString> values;
    // Only the first column is kept, and duplicates collapse, so comparisons are on distinct
    // values.
    for (const QStringList &row : readRows(connection, sql))
        values << row.first();
    return values;
}

// Code -> amount from a grouped statement.
QMap<QString, qint64> sums(Db::Connection connection, const char *sql)
{
    QMap<QString, qint64> result;
    Query query = runQuery(connection, sql);
    // Repeated codes add up: several rows of one client sum into a single entry.
    while (query.next())
        result[query.text(0)] += query.integer(1);
    return result;
}

} // namespace

class TestGenerator : public QObject {
    Q_OBJECT
private slots:
    void scaleNames_data();
    void scaleNames();
    void smallShopHasItsSize();
    void sameSeedSameRows();
    void otherSeedOtherRows();
    void existingPathRefusedAndUntouched_data();
    void existingPathRefusedAndUntouched();
    void receptionsAgreeWithTheirLines_data();
    void receptionsAgreeWithTheirLines();
    void invoicesAgreeWithTheirLines_data();
    void invoicesAgreeWithTheirLines();
    void linesPointAtExistingRows_data();
    void linesPointAtExistingRows();
    void datesAndDayKeysAgree_data();
    void datesAndDayKeysAgree();
    void coversTheAwkwardCases();
    void balancesOfBothSigns();
};

void TestGenerator::scaleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("products");
    // The small row takes its count from shopSize itself, while the other scales pin fixed product
    // counts.
    QTest::newRow("small") << "small" << shopSize(ShopScale::Small).products;
    QTest::newRow("medium") << "medium" << 1000;
    QTest::newRow("large") << "large" << 5000;
    QTest::newRow("xlarge") << "xlarge" << 50000;
}

void TestGenerator::scaleNames()
{
    QFETCH(QString, name);
    QFETCH(int, products);
    const std::optional<ShopScale> scale = shopScaleFromName(name);
    QVERIFY(scale);
    QCOMPARE(shopScaleName(*scale), name);
    QCOMPARE(shopSize(*scale).products, products);
    // Names match exactly, case included; an unknown name gives no scale.
    QVERIFY(!shopScaleFromName(QStringLiteral("huge")));
    QVERIFY(!shopScaleFromName(QStringLiteral("Large")));
}

void TestGenerator::smallShopHasItsSize()
{
    // Seed 1 at the default scale, which these counts take to be the small one; the counts are
    // read on the connections FreshShop keeps open.
    FreshShop shop(1);
    QVERIFY(shop.generated());
    const ShopSize size = shopSize(ShopScale::Small);
    QCOMPARE(count(Db::prod, "select count(*) from fprod"), size.products);
    QCOMPARE(count(Db::client, "select count(*) from fclient"), size.clients);
    QCOMPARE(count(Db::four, "select count(*) from ffour"), size.suppliers);
    // Documents span several rows and are counted by distinct numdoc, while products, clients,
    // suppliers and cash and bank operations are one row each.
    QCOMPARE(count(Db::br, "select count(distinct numdoc) from fbr"), size.receptions);
    QCOMPARE(count(Db::bl, "select count(distinct numdoc) from fbl"), size.deliveries);
    QCOMPARE(count(Db::facv, "select count(distinct numdoc) from facv"), size.invoices);
    QCOMPARE(count(Db::facp, "select count(distinct numdoc) from facp"), size.proformas);
    QCOMPARE(count(Db::brs, "select count(distinct numdoc) from fbrS"), size.regularisations);
    QCOMPARE(count(Db::caisse, "select count(*) from fcaisse"), size.cashOperations);
    QCOMPARE(count(Db::bank, "select count(*) from fbank"), size.bankOperations);
    QVERIFY(count(Db::verclient, "select count(*) from fverclient") > 0);
    QVERIFY(count(Db::verFour, "select count(*) from fVerFour") > 0);
    // Numbers run from 1 without gaps, as the screens give them.
    QCOMPARE(count(Db::facv, "select max(numdoc) from facv"), size.invoices);
    // Zero when numbers run 1..n with one row each; e.g. numbers 1, 2, 4 give 4 - 3 = 1 and fail.
    QCOMPARE(count(Db::verclient, "select max(numdoc) - count(*) from fverclient"), 0);
    // FParam must hold a single row with the generated access code and a VAT rate of 19.
    QCOMPARE(readRows(Db::param, "select MpUser, TauxTva from FParam"),
        (QList<QStringList>{{QString::fromLatin1(generatedAccessCode), QStringLiteral("19")}}));
}

void TestGenerator::sameSeedSameRows()
{
    QList<QStringList> first;
    {
        // Each generation lives in its own scope so its connections close before the next shop
        // opens; dumpAll reads whatever shop is open.
        FreshShop shop(7);
        first = dumpAll();
    }
    FreshShop again(7);
    const QList<QStringList> second = dumpAll();
    // Sizes are compared first so a difference in row count shows before the full comparison.
    QCOMPARE(second.size(), first.size());
    QVERIFY(second == first);
}

void TestGenerator::otherSeedOtherRows()
{
    QList<QStringList> first;
    {
        FreshShop shop(7);
        first = dumpAll();
    }
    FreshShop other(8);
    // Seeds 7 and 8 must differ somewhere in the full dump.
    QVERIFY(dumpAll() != first);
}

void TestGenerator::existingPathRefusedAndUntouched_data()
{
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<QString>("fileInside");
    // Four existing targets: an empty folder, folders holding an ordinary file or one named like a
    // database file, and a plain file where the folder would go.
    QTest::newRow("empty folder") << true << QString();
    QTest::newRow("folder with a file") << true << "notes.txt";
    QTest::newRow("folder with a database file") << true << "prod.db";
    QTest::newRow("a file") << false << QString();
}

void TestGenerator::existingPathRefusedAndUntouched()
{
    QFETCH(bool, isFolder);
    QFETCH(QString, fileInside);
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath(QStringLiteral("Data"));
    const QByteArray content = "kept as it was\n";
    QString file = target;
    if (isFolder) {
        QVERIFY(QDir().mkpath(target));
        // For a folder, `file` becomes the file inside it or empty; for a plain target it stays
        // the target path.
        file = fileInside.isEmpty() ? QString() : QDir(target).filePath(fileInside);
    }
    if (!file.isEmpty()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    ShopOptions options;
    options.year = testYear;
    QString error;
    // Generation must fail and name the target in its error.
    QVERIFY(!generateShop(schemaFolder, target, options, &error));
    QVERIFY(error.contains(target));
    if (isFolder) {
        const QStringList expected = fileInside.isEmpty() ? QStringList() : QStringList{fileInside};
        // The folder must hold exactly what it held before, with nothing added.
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), expected);
    }
    if (!file.isEmpty()) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Whatever file was there keeps its content byte for byte.
        QCOMPARE(f.readAll(), content);
    }
}

void TestGenerator::receptionsAgreeWithTheirLines_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 1") << quint64(1);
    QTest::newRow("seed 2") << quint64(2);
    QTest::newRow("seed 3") << quint64(3);
}

void TestGenerator::receptionsAgreeWithTheirLines()
{
    QFETCH(quint64, seed);
    // Reads only, so the seed's shared shop is reused.
    OpenShop shop(sharedShop(seed));
    // One settlement line per reception, carrying the sum of its lines, costs and discount.
    QCOMPARE(count(Db::br,
                 "select count(*) from (select numdoc from fbr group by numdoc "
                 "having sum(codeprod=9999) <> 1)"),
        0);
    // The settlement line (codeprod 9999) has no unit, quantity, price or amount of its own; its
    // ht is the sum of the detail amounts and its ttc is ht + frais - remise.
    QCOMPARE(count(Db::br,
                 "select count(*) from fbr s where codeprod=9999 and ("
                 " ht <> (select sum(mnt) from fbr l where l.numdoc=s.numdoc and l.codeprod<>9999)"
                 " or ttc <> ht + frais - remise or um <> '' or qte <> 0 or pu <> 0 or mnt <> 0)"),
        0);
    // qte and pu are in hundredths, so their product is divided by 100 to stay in hundredths; e.g.
    // 2.00 at 3.50 is 200 * 350 / 100 = 700, that is 7.00.
    QCOMPARE(count(Db::br, "select count(*) from fbr where codeprod<>9999 and mnt <> qte * pu / 100"), 0);
    // Every row of a reception carries its date and supplier.
    QCOMPARE(count(Db::br,
                 "select count(*) from (select numdoc from fbr group by numdoc "
                 "having count(distinct datedoc) > 1 or count(distinct codefour) > 1)"),
        0);
    // At least one unit and a price of at least 1.00, as the screens require.
    QCOMPARE(count(Db::br, "select count(*) from fbr where codeprod<>9999 and (qte < 100 or pu < 100)"), 0);
    // The transport lookups hold each value typed on a reception, once.
    QCOMPARE(column(Db::prod, "select camion from fcamion"),
        column(Db::br, "select distinct camion from fbr where codeprod=9999 and camion <> ''"));
    // Compared as sets in both directions: every lookup value appears on some settlement line and
    // every typed value is in the lookup.
    QCOMPARE(column(Db::prod, "select chauf from fchauf"),
        column(Db::br, "select distinct chauf from fbr where codeprod=9999 and chauf <> ''"));
    QCOMPARE(column(Db::prod, "select mat from fmat"),
        column(Db::br, "select distinct mat from fbr where codeprod=9999 and mat <> ''"));
    // Sets hide duplicates, so the truck lookup is also checked for repeated values.
    QCOMPARE(count(Db::prod, "select count(*) - count(distinct camion) from fcamion"), 0);
    // Exactly one of entry and exit on a regularisation line.
    QCOMPARE(count(Db::brs, "select count(*) from fbrS where (qe >= 100) = (qs >= 100) or obs = ''"), 0);
}

void TestGenerator::invoicesAgreeWithTheirLines_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("sales, seed 1") << int(Db::facv) << quint64(1);
    QTest::newRow("sales, seed 2") << int(Db::facv) << quint64(2);
    QTest::newRow("proformas, seed 1") << int(Db::facp) << quint64(1);
    QTest::newRow("proformas, seed 2") << int(Db::facp) << quint64(2);
}

void TestGenerator::invoicesAgreeWithTheirLines()
{
    QFETCH(int, connection);
    QFETCH(quint64, seed);
    OpenShop shop(sharedShop(seed));
    const auto db = Db::Connection(connection);
    // Sales and proformas share every check but the statut group; the statements differ only in
    // the table name.
    const bool sales = db == Db::facv;
    // Exactly one settlement line per document, as for receptions.
    QCOMPARE(
        count(db,
            sales ? "select count(*) from (select numdoc from facv group by numdoc having sum(codeprod=9999) <> 1)"
                  : "select count(*) from (select numdoc from facp group by numdoc having sum(codeprod=9999) <> 1)"),
        0);
    // HT of the lines, VAT at the rate truncated, the 1 % stamp on cash only and capped at
    // 2 500.00, and their sum: what the invoice tab computes and stores.
    QCOMPARE(count(db,
                 sales ? "select count(*) from facv s where codeprod=9999 and ("
                         " ht <> (select sum(mnt) from facv l where l.numdoc=s.numdoc and l.codeprod<>9999)"
                         " or tva <> ht * taux / 100"
                         " or timbre <> (case when modep='ESPECE' then min((ht + tva) / 100, 250000) else 0 end)"
                         " or ttc <> ht + tva + timbre or um <> '' or qte <> 0 or pu <> 0 or mnt <> 0)"
                       : "select count(*) from facp s where codeprod=9999 and ("
                         " ht <> (select sum(mnt) from facp l where l.numdoc=s.numdoc and l.codeprod<>9999)"
                         " or tva <> ht * taux / 100"
                         " or timbre <> (case when modep='ESPECE' then min((ht + tva) / 100, 250000) else 0 end)"
                         " or ttc <> ht + tva + timbre or um <> '' or qte <> 0 or pu <> 0 or mnt <> 0)"),
        0);
    // Detail lines follow the reception rule: amount = qte * pu / 100, with at least one unit and
    // a price of at least 1.00.
    QCOMPARE(
        count(db,
            sales
                ? "select count(*) from facv where codeprod<>9999 and (mnt <> qte * pu / 100 or qte < 100 or pu < 100)"
                : "select count(*) from facp where codeprod<>9999 and (mnt <> qte * pu / 100 or qte < 100 or pu < "
                  "100)"),
        0);
    // Every row of an invoice keeps the same date and client.
    QCOMPARE(
        count(db,
            sales ? "select count(*) from (select numdoc from facv group by numdoc having count(distinct datedoc) > 1 "
                    "or count(distinct codeclient) > 1)"
                  : "select count(*) from (select numdoc from facp group by numdoc having count(distinct datedoc) > 1 "
                    "or count(distinct codeclient) > 1)"),
        0);
    if (sales) {
        // A cancelled invoice carries "0" on every row, its settlement line included.
        QCOMPARE(
            count(
                db, "select count(*) from (select numdoc from facv group by numdoc having count(distinct statut) > 1)"),
            0);
        // statut is only '0' or '1', and both occur among settlement lines, so cancelled and live
        // invoices are both generated.
        QCOMPARE(count(db, "select count(*) from facv where statut not in ('0', '1')"), 0);
        QVERIFY(count(db, "select count(*) from facv where statut='0' and codeprod=9999") > 0);
        QVERIFY(count(db, "select count(*) from facv where statut='1' and codeprod=9999") > 0);
    }
}

void TestGenerator::linesPointAtExistingRows_data()
{
    QTest::addColumn<int>("connection");
    QTest::addColumn<QString>("products");
    QTest::addColumn<QString>("partners");
    QTest::addColumn<bool>("clients");
    // Each row gives a table's product and partner statements; an empty statement skips that check
    // and `clients` picks fclient or ffour as the codes to check against. Delivery and
    // regularisation statements keep every row, so a 9999 there would fail the check.
    QTest::newRow("receptions") << int(Db::br) << "select distinct codeprod from fbr where codeprod<>9999"
                                << "select distinct codefour from fbr" << false;
    QTest::newRow("deliveries") << int(Db::bl) << "select distinct codeprod from fbl"
                                << "select distinct codeclient from fbl" << true;
    QTest::newRow("invoices") << int(Db::facv) << "select distinct codeprod from facv where codeprod<>9999"
                              << "select distinct codeclient from facv" << true;
    QTest::newRow("proformas") << int(Db::facp) << "select distinct codeprod from facp where codeprod<>9999"
                               << "select distinct codeclient from facp" << true;
    QTest::newRow("regularisations") << int(Db::brs) << "select distinct codeprod from fbrS" << QString() << false;
    QTest::newRow("client payments") << int(Db::verclient) << QString() << "select distinct codeclient from fverclient"
                                     << true;
    QTest::newRow("supplier payments") << int(Db::verFour) << QString() << "select distinct codefour from fVerFour"
                                       << false;
}

void TestGenerator::linesPointAtExistingRows()
{
    QFETCH(int, connection);
    QFETCH(QString, products);
    QFETCH(QString, partners);
    QFETCH(bool, clients);
    OpenShop shop(sharedShop(1));
    const auto db = Db::Connection(connection);
    const QSet<QString> productCodes = column(Db::prod, "select codeprod from fprod");
    // 9999 marks settlement lines, so no real product may carry it.
    QVERIFY(!productCodes.contains(QStringLiteral("9999")));
    QCOMPARE(productCodes.size(), shopSize(ShopScale::Small).products);
    if (!products.isEmpty()) {
        const QSet<QString> used = column(db, products.toUtf8().constData());
        // An empty used set would pass the subset check without testing anything.
        QVERIFY(!used.isEmpty());
        // QSet::contains with a set is a subset check: every code used must exist.
        QVERIFY(productCodes.contains(used));
    }
    if (!partners.isEmpty()) {
        const QSet<QString> codes = clients ? column(Db::client, "select codeclient from fclient")
                                            : column(Db::four, "select codefour from ffour");
        const QSet<QString> used = column(db, partners.toUtf8().constData());
        QVERIFY(!used.isEmpty());
        QVERIFY(codes.contains(used));
    }
}

void TestGenerator::datesAndDayKeysAgree_data()
{
    QTest::addColumn<int>("table");
    // One data row per dated table, named by its statement and carrying its index into
    // datedTables.
    for (size_t i = 0; i < std::size(datedTables); ++i)
        QTest::addRow("%s", datedTables[i].dump) << int(i);
}

void TestGenerator::datesAndDayKeysAgree()
{
    QFETCH(int, table);
    OpenShop shop(sharedShop(1));
    const Table &dated = datedTables[table];
    // From 1 December of the year before to 31 December of testYear, both included.
    const QDate first(testYear - 1, 12, 1);
    const QDate last(testYear, 12, 31);
    int lastDecember = 0;
    const QList<QStringList> rows = readRows(dated.connection, dated.dump);
    QVERIFY(!rows.isEmpty());
    for (const QStringList &row : rows) {
        QVERIFY2(isValidDate(row[0]), qPrintable(row[0]));
        // DateNum must equal dateToDateNum of the stored text on every row.
        QCOMPARE(row[1], QString::number(dateToDateNum(row[0])));
        const QDate date = QDate::fromString(row[0], QStringLiteral("dd/MM/yyyy"));
        QVERIFY2(date >= first && date <= last, qPrintable(row[0]));
        // Rows dated in the year before are counted to prove that December is present.
        if (date.year() == testYear - 1)
            ++lastDecember;
    }
    // December of the year before is there: its day keys overlap January's.
    QVERIFY(lastDecember > 0);
}

void TestGenerator::coversTheAwkwardCases()
{
    OpenShop shop(sharedShop(1));
    // Texts with quotes and apostrophes come back exactly as written.
    for (const char *name : {"L'ÉTOILE", "QUINCAILLERIE \"EL AMEL\"", "CLIENT"})
        QVERIFY2(queryHasRow(Db::client, "select * from fclient where client=?", {QString::fromUtf8(name)}), name);
    // Plain words such as FOUR must also be stored and found by exact match.
    QVERIFY(queryHasRow(Db::four, "select * from ffour where four=?", {QStringLiteral("FOUR")}));
    for (const char *designation : {"PEINTURE \"MAT\"", "REF", "PROD", "FAM", "CLÉ À MOLETTE 12\""}) {
        QVERIFY2(
            queryHasRow(Db::prod, "select * from fprod where prod=?", {QString::fromUtf8(designation)}), designation);
    }
    // Designations are unique, so a lookup by designation finds a single product.
    QCOMPARE(count(Db::prod, "select count(*) - count(distinct prod) from fprod"), 0);
    // Every payment mode the screens write.
    for (const Table &modes : {Table{Db::br, "select count(*) from fbr where modep='ESPECE'"},
             Table{Db::br, "select count(*) from fbr where modep='A TERME'"},
             Table{Db::facv, "select count(*) from facv where modep like 'Chèque n° %'"},
             Table{Db::facv, "select count(*) from facv where modep like 'Virement n° %'"},
             Table{Db::verclient, "select count(*) from fverclient where modep='ESPECE'"},
             Table{Db::verclient, "select count(*) from fverclient where modep like 'CHEQUE N° %'"},
             Table{Db::verFour, "select count(*) from fVerFour where modep like 'VIREMENT N° %'"}})
        QVERIFY2(count(modes.connection, modes.dump) > 0, modes.dump);
    // Client payment modes start with ESPECE, CHEQUE or VIREMENT and nothing else; e.g. "CHEQUE N°
    // 12" passes on its first six letters.
    QCOMPARE(count(Db::verclient,
                 "select count(*) from fverclient where substr(modep,1,6) not in ('ESPECE','CHEQUE') "
                 "and substr(modep,1,8) <> 'VIREMENT'"),
        0);
    // The receptions of 10 lines and of the largest size the bench loads.
    const QSet<QString> lineCounts = column(Db::br, "select count(*) from fbr where codeprod<>9999 group by numdoc");
    // column() returns text, hence QString::number; the large size is capped at the small shop's
    // product count.
    QVERIFY(lineCounts.contains(QString::number(smallReceptionLines)));
    QVERIFY(lineCounts.contains(QString::number(std::min(largeReceptionLines, shopSize(ShopScale::Small).products))));
}

void TestGenerator::balancesOfBothSigns()
{
    OpenShop shop(sharedShop(1));
    // Client: initial + invoices on account - payments; supplier: initial - receptions on account + payments.
    QMap<QString, qint64> clients = sums(Db::client, "select codeclient, si from fclient");
    const QMap<QString, qint64> invoiced
        = sums(Db::facv, "select codeclient, ttc from facv where codeprod=9999 and statut='1' and modep='A TERME'");
    const QMap<QString, qint64> received = sums(Db::verclient, "select codeclient, mnt from fverclient");
    QMap<QString, qint64> suppliers = sums(Db::four, "select codefour, si from ffour");
    const QMap<QString, qint64> delivered
        = sums(Db::br, "select codefour, ttc from fbr where codeprod=9999 and modep='A TERME'");
    const QMap<QString, qint64> paid = sums(Db::verFour, "select codefour, mnt from fVerFour");
    int negativeClients = 0;
    int positiveClients = 0;
    for (auto it = clients.begin(); it != clients.end(); ++it) {
        // e.g. si 500, invoiced 300, received 1000 gives 500 + 300 - 1000 = -200, a negative
        // client.
        const qint64 balance = it.value() + invoiced.value(it.key()) - received.value(it.key());
        negativeClients += balance < 0;
        positiveClients += balance > 0;
    }
    int negativeSuppliers = 0;
    int positiveSuppliers = 0;
    for (auto it = suppliers.begin(); it != suppliers.end(); ++it) {
        // e.g. si 100, receptions on account 400, paid 0 gives 100 - 400 + 0 = -300, a negative
        // supplier.
        const qint64 balance = it.value() - delivered.value(it.key()) + paid.value(it.key());
        negativeSuppliers += balance < 0;
        positiveSuppliers += balance > 0;
    }
    // Both signs must occur, with clients mostly positive and suppliers mostly negative.
    QVERIFY(negativeClients > 0);
    QVERIFY(positiveClients > negativeClients);
    QVERIFY(negativeSuppliers > positiveSuppliers);
    QVERIFY(positiveSuppliers > 0);
}

// A main without widgets: every check here runs on the databases alone.
QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
