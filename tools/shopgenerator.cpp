/*
 * Builds a fictitious shop in memory and writes it into a new Data folder: a product catalogue,
 * clients and suppliers, and thirteen months of receptions, deliveries, sales invoices, proformas,
 * stock regularisations, payments and cash and bank operations. generateShop refuses a folder that
 * already exists, makes it with createDataFolder, then ShopGenerator::run makes the products and
 * partners and writes each file in its own FileWriter transaction. Each part of the shop takes a
 * ShopRandom built from the seed and its own Stream value. Order matters: receptions and sales
 * invoices add up what partners owe on account, which the payments then settle, and receptions
 * collect the transport values that the products file stores. If any step fails, the whole folder
 * is removed.
 */
#include "shopgenerator.h"

#include "datafolder.h"
#include "shopnames.h"
#include "shoprandom.h"
#include "storage/directconnection.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace {

// Each part of the shop draws from its own stream.
enum Stream : quint64 {
    // The values follow declaration order from 1, so inserting a stream shifts the value that
    // every later part passes to ShopRandom.
    ProductStream = 1,
    ClientStream,
    SupplierStream,
    ReceptionStream,
    DeliveryStream,
    InvoiceStream,
    ProformaStream,
    RegularisationStream,
    ClientPaymentStream,
    SupplierPaymentStream,
    CashStream,
    BankStream,
};

// Money and quantities are stored as whole hundredths, so 100 is one unit or one dinar.
constexpr qint64 hundredths = 100;
constexpr int percent = 100;
constexpr int settlementProduct = 9999; // the settlement line's CodeProd; no product gets it
constexpr int daysPerMonthKey = 31;
constexpr int daysPerYearKey = 365;
constexpr qint64 stampCap = 250000; // 2 500.00
constexpr qint64 stampDivisor = 100; // the stamp is 1 % of the total with tax
// The period runs from 1 December of the year before options.year to 31 December of options.year,
// thirteen months in all.
constexpr int decemberOfLastYear = 12;
constexpr int daysInDecember = 31;
// Written as the parameters' rate and filling six of the eight entries invoiceRate draws from.
constexpr int standardRate = 19;
// Upper bound, in whole units before any fraction, of each delivery and invoice line.
constexpr int maxSoldUnits = 20;
// Large transactions touch indexes all over the file: a generous page cache keeps them in memory.
constexpr const char *generationCache = "PRAGMA cache_size=-262144";
// A new file that is deleted again when the generation fails need not wait for the disk.
constexpr const char *noSync = "PRAGMA synchronous=OFF";

// The shop's mix: shares in percent of the draws, margins and ranges.
namespace mix {
constexpr int busyPartnersShare = 50; // of the documents, for the busiest fifth of the partners
constexpr int fractionalQuantityShare = 15;
// A draw of 0 to 99 below this is on account; 35 to 69 gives cash, 70 to 84 a cheque, 85 to 96 a
// transfer.
constexpr int onAccountDocuments = 35; // then cash up to 70, cheques up to 85, transfers up to 97
constexpr int cashDocumentsUpTo = 70;
constexpr int chequeDocumentsUpTo = 85;
// Draws from 97 to 99 give the bare option text with no number.
constexpr int transferDocumentsUpTo = 97;
// The wholesale price is the purchase price times a draw from 115 to 140, divided by 100: a 1 000
// purchase with a draw of 120 gives 1 200.
constexpr int wholesaleMarginLow = 115; // percent of the purchase price
constexpr int wholesaleMarginHigh = 140;
constexpr int retailMarginLow = 125;
constexpr int retailMarginHigh = 160;
// Percent of products given a nonzero initial quantity, of at most maxInitialUnits units plus a
// possible fraction.
constexpr int initialStockShare = 40;
constexpr int maxInitialUnits = 100;
// Percent chance, once more than awkwardNames products exist, that a product gets no supplier and
// zero prices and initial quantity.
constexpr int stockEntryProductShare = 2;
constexpr size_t awkwardNames = 10; // the first names and products keep their ordinary values
constexpr int typedOnDocumentShare = 5;
constexpr int phoneShare = 90;
constexpr int owingInitialBalances = 30; // then the other sign up to 40, zero above
constexpr int otherSignBalancesUpTo = 40;
constexpr int smallestBalance = 1000; // dinars
constexpr int largestBalance = 50000;
// Used only when the supplier's catalogue has at least as many products as the reception has
// lines.
constexpr int ownCatalogueShare = 70;
constexpr int maxReceivedUnits = 200;
// A reception has costs this often, of 1 to maxCostsPercent percent of its HT; the discount below
// works the same way.
constexpr int costsShare = 30;
constexpr int maxCostsPercent = 5;
constexpr int discountShare = 20;
constexpr int maxDiscountPercent = 3;
constexpr int transportShare = 60;
constexpr int listPriceShare = 70; // receptions at the purchase price, the rest within 10 %
constexpr int lowestPricePercent = 90;
constexpr int highestPricePercent = 110;
constexpr int deliveredByOwnTruckShare = 70;
// Percent of sales invoices cancelled at random; the middle invoice is always cancelled as well.
constexpr int cancelledShare = 3;
// How often an invoice line takes the wholesale price rather than the retail one; delivery lines
// always take wholesale.
constexpr int wholesalePriceShare = 80;
constexpr int maxRegularisedUnits = 20;
// How often a regularisation line puts its quantity in Qe rather than Qs; the other column gets
// "0".
constexpr int stockEntryShare = 40;
// How often a regularisation line keeps its document's reason instead of drawing its own.
constexpr int sameReasonShare = 80;
// Percent of partners who pay more than they owe; planPayments also makes the second partner do
// so.
constexpr int overpayingShare = 12;
// An ordinary partner pays between 50 and 98 percent of what they owe; one who overpays pays 105
// to 130 percent plus an advance.
constexpr int lowestSettledPercent = 50;
constexpr int highestSettledPercent = 98;
constexpr int lowestOverpaidPercent = 105;
constexpr int highestOverpaidPercent = 130;
constexpr int smallestAdvance = 500; // dinars
constexpr int largestAdvance = 50000;
// Each instalment but the last is 50 to 150 percent of the average of what remains to be paid.
constexpr int smallestInstalmentPercent = 50;
constexpr int largestInstalmentPercent = 150;
constexpr int cashPaymentsShare = 45; // then cheques up to 85, transfers above
constexpr int chequePaymentsUpTo = 85;
// Percent of cash payments that carry the remark "ACOMPTE"; the rest have an empty remark.
constexpr int remarkOnCashShare = 30;
// Percent of cash and bank operations that are receipts; the others are expenses.
constexpr int receiptShare = 45;
constexpr qint64 smallestOperation = 50000; // 500.00
constexpr qint64 largestOperation = 20000000; // 200 000.00
} // namespace mix

// The only mode for which invoiceTotals adds a stamp.
const char *const cashMode = "ESPECE";
// Only documents in this mode add to m_clientCredit or m_supplierCredit, the amounts payments
// later settle.
const char *const onAccountMode = "A TERME";

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// Decimal text of a value, the form in which every figure is bound to a statement.
QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

// The program's own rules for derived figures, written again here so the generated
// documents agree with what the screens would have stored.
qint64 lineAmount(qint64 quantity, qint64 unitPrice)
{
    // Integer division truncates: 2.50 units at 19.99 is 250 × 1999 / 100 = 4997, so the half
    // hundredth is dropped.
    return quantity * unitPrice / hundredths;
}

// Day + 31 × month + 365 × year. The keys do not rise across a year's end: 31/12/2025 gives 31 +
// 372 + 739125 = 739528, while 01/01/2026 gives 1 + 31 + 739490 = 739522.
qint32 dayKey(const QDate &date)
{
    return date.day() + daysPerMonthKey * date.month() + daysPerYearKey * date.year();
}

// The totals of one invoice, in hundredths, with ttc = ht + tva + stamp.
struct InvoiceTotals {
    qint64 ht = 0;
    qint64 tva = 0;
    qint64 stamp = 0;
    qint64 ttc = 0;
};

// With an HT of 10 000 at 19 percent in cash, tva is 1 900, the stamp is (1 900 + 10 000) / 100 =
// 119 and ttc is 12 019; without cash the stamp stays 0.
InvoiceTotals invoiceTotals(qint64 ht, int rate, bool cash)
{
    InvoiceTotals totals;
    totals.ht = ht;
    // The program keeps the tax and the stamp in 32 bits; generated documents stay far below.
    totals.tva = qint32(ht * rate / percent);
    // The stamp reaches stampCap only once HT plus tax passes 25 000 000, which is 250 000.00.
    if (cash)
        totals.stamp = std::min<qint64>(qint32((totals.tva + ht) / stampDivisor), stampCap);
    totals.ttc = ht + totals.tva + totals.stamp;
    return totals;
}

// A catalogue entry; its code is decimal text, and its prices and initial quantity are in
// hundredths.
struct Product {
    QByteArray code;
    ProductName name;
    QByteArray unit;
    qint64 initial = 0;
    qint64 purchase = 0;
    qint64 retail = 0;
    qint64 wholesale = 0;
    int supplier = 0; // index into the suppliers, -1 when made by a regularisation
};

// A client or supplier; its code is the 1-based position as text, and its text details are
// converted to UTF-8 only when written.
struct Partner {
    QByteArray code;
    QByteArray name;
    QString address;
    QString phone;
    QString tradeRegister;
    QString taxNumber;
    QString article;
    QString statisticalNumber;
    // Positive when a client owes the shop or the shop owes a supplier the other way, negative in
    // the opposite case; zero for most partners and for those typed on a document.
    qint64 initialBalance = 0;
};

// A default Transport holds empty values, which remember skips and which are stored as empty
// columns.
struct Transport {
    QByteArray truck;
    QByteArray driver;
    QByteArray registration;
};

// A date with its stored text and day key.
struct DocumentDate {
    QByteArray text;
    QByteArray key;
};

// One transaction over one new file, with its statements prepared once.
class FileWriter {
public:
    FileWriter(const QString &dataFolder, const char *baseName)
        : m_connection(QDir(dataFolder).filePath(QString::fromLatin1(baseName) + QStringLiteral(".db")),
            DirectConnection::Mode::ReadWrite)
    {
        m_ok = m_connection.execute(generationCache) && m_connection.execute(noSync) && m_connection.execute("BEGIN");
    }

    DirectStatement prepare(const char *sql) { return m_connection.prepare(sql); }

    // The first failure sticks: m_ok stays false and m_error keeps that statement's error, and
    // later calls return false without executing. Callers that ignore the result still see the
    // failure from commit.
    bool insert(DirectStatement &statement, std::initializer_list<QByteArrayView> values)
    {
        if (m_ok && !statement.execute(values)) {
            m_ok = false;
            m_error = statement.error();
        }
        return m_ok;
    }

    // COMMIT is sent only if every step succeeded. *error is written only on failure and must not
    // be null.
    bool commit(QString *error)
    {
        if (m_ok && !m_connection.execute("COMMIT")) {
            m_ok = false;
            m_error = m_connection.error();
        }
        if (!m_ok)
            *error = m_error.isEmpty() ? m_connection.error() : m_error;
        return m_ok;
    }

private:
    DirectConnection m_connection;
    bool m_ok = false;
    QString m_error;
};

// Used once per shop through run; writers share the products, partners, credits and transport
// lists below.
class ShopGenerator {
public:
    // For year 2026, m_firstDay is 1 December 2025 and daysTo 31 December 2026 is 395, so m_days
    // is 396 and offsets run from 0 to 395.
    ShopGenerator(const ShopOptions &options, const QString &dataFolder)
        : m_options(options)
        , m_size(shopSize(options.scale))
        , m_dataFolder(dataFolder)
        , m_firstDay(options.year - 1, decemberOfLastYear, 1)
        , m_days(int(m_firstDay.daysTo(QDate(options.year, decemberOfLastYear, daysInDecember))) + 1)
    { }

    // makeProducts must come first, because receptions need the supplier catalogues. Receptions
    // and invoices fill the credits that writePayments reads, and receptions fill the truck,
    // driver and registration lists that writeProducts stores. && stops at the first failure, with
    // *error already set.
    bool run(QString *error)
    {
        makeProducts();
        makePartners();
        return writeReceptions(error) && writeDeliveries(error) && writeInvoices(error) && writeProformas(error)
            && writeRegularisations(error) && writePayments(error) && writeCashAndBank(error) && writeParameters(error)
            && writeProducts(error) && writePartners(error);
    }

private:
    // Each call makes a new ShopRandom from the seed and the stream; a writer calls it once and
    // passes that instance by reference, so its draws carry on.
    ShopRandom random(Stream stream) const { return ShopRandom(m_options.seed, stream); }

    // `count` dates over the period, in order, so numbers follow the calendar as in a shop.
    std::vector<DocumentDate> documentDates(int count, ShopRandom &random) const
    {
        // Offsets count days from m_firstDay, from 0 to m_days − 1; sorting them gives document n
        // + 1 the n-th earliest date.
        std::vector<int> offsets(static_cast<size_t>(count));
        for (int &offset : offsets)
            offset = int(random.between(0, m_days - 1));
        // Every kind of document has some in December of the year before, whose day keys
        // overlap those of January.
        if (!offsets.empty())
            offsets.front() = int(random.between(0, daysInDecember - 1));
        std::sort(offsets.begin(), offsets.end());
        std::vector<DocumentDate> dates;
        dates.reserve(offsets.size());
        for (const int offset : offsets) {
            const QDate date = m_firstDay.addDays(offset);
            // The text is dd/MM/yyyy and the key is dayKey of the same date, both as bytes for
            // binding.
            dates.push_back({date.toString(QStringLiteral("dd/MM/yyyy")).toLatin1(), number(dayKey(date))});
        }
        return dates;
    }

    // A document's number of lines: evenly spread around the average.
    static int lineCount(int average, ShopRandom &random) { return int(random.between(1, 2 * average - 1)); }

    // Busy partners get more documents: half the documents go to the first fifth.
    static size_t pickPartner(size_t count, ShopRandom &random)
    {
        constexpr int busyShare = 5;
        // The busiest group is a fifth of the partners, at least one: with 25 clients, half the
        // draws fall on indices 0 to 4, and the other half anywhere, those five included.
        const qint64 busy = std::max<qint64>(1, qint64(count) / busyShare);
        return size_t(
            random.chance(mix::busyPartnersShare) ? random.between(0, busy - 1) : random.between(0, qint64(count) - 1));
    }

    // Distinct products from `pool`, at most one line per product in a document.
    std::vector<size_t> pickProducts(int count, const std::vector<size_t> &pool, ShopRandom &random)
    {
        // Returns indices into m_products.
        std::vector<size_t> picked;
        // When the pool has no more products than lines asked, the whole pool is shuffled and
        // returned, so the document may have fewer lines than count.
        if (size_t(count) >= pool.size()) {
            picked = pool;
            for (size_t i = picked.size(); i > 1; --i)
                std::swap(picked[i - 1], picked[size_t(random.between(0, qint64(i) - 1))]);
            return picked;
        }
        // m_chosen is a scratch mark for each product, cleared on each call. The loop ends because
        // count is below the pool size and the pools hold distinct indices.
        m_chosen.assign(m_products.size(), false);
        while (int(picked.size()) < count) {
            const size_t product = random.pick(pool);
            if (!m_chosen[product]) {
                m_chosen[product] = true;
                picked.push_back(product);
            }
        }
        return picked;
    }

    // Quantities in hundredths, at least one unit, sometimes with a fraction.
    static qint64 quantity(int maxUnits, ShopRandom &random)
    {
        // With maxUnits 20, a draw of 3 gives 300, and the fractional case may add 50 to make 350,
        // that is 3.50.
        const qint64 units = random.between(1, maxUnits) * hundredths;
        const qint64 fractions[] = {0, 25, 50, 75};
        return units + (random.chance(mix::fractionalQuantityShare) ? random.pick(fractions) : 0);
    }

    // One draw from 0 to 99 picks the mode; the thresholds are in mix.
    static QByteArray documentMode(ShopRandom &random)
    {
        constexpr int chequeDigits = 7;
        constexpr int transferDigits = 5;
        const qint64 draw = random.between(0, percent - 1);
        if (draw < mix::onAccountDocuments)
            return onAccountMode;
        if (draw < mix::cashDocumentsUpTo)
            return cashMode;
        if (draw < mix::chequeDocumentsUpTo)
            return utf8(QStringLiteral("Chèque n° ") + makeDigits(int(random.between(3, chequeDigits)), random));
        if (draw < mix::transferDocumentsUpTo)
            return utf8(QStringLiteral("Virement n° ") + makeDigits(int(random.between(2, transferDigits)), random));
        // The option's text left as it was, without a number.
        return utf8(random.chance(percent / 2) ? QStringLiteral("Chèque n°") : QStringLiteral("Virement n°"));
    }

    static int invoiceRate(ShopRandom &random)
    {
        // Six of the eight entries are 19, one is 9 and one is 0.
        const int rates[] = {standardRate, standardRate, standardRate, standardRate, standardRate, standardRate, 9, 0};
        return random.pick(rates);
    }

    void makeProducts()
    {
        ShopRandom random = this->random(ProductStream);
        const std::vector<ProductName> names = makeProductNames(m_size.products, random);
        // Purchase price ranges in hundredths: 1.00 to 20.00, 20.00 to 500.00, 500.00 to 5 000.00
        // and 5 000.00 to 20 000.00. The weights list tier 0 seven times, tier 1 eight times, tier
        // 2 four times and tier 3 once, out of 20.
        const qint64 tiers[][2] = {{100, 2000}, {2000, 50000}, {50000, 500000}, {500000, 2000000}};
        // Mostly cheap articles, a few dear ones.
        const int tierWeights[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3};
        int code = 0;
        for (const ProductName &name : names) {
            // Code 9999 marks settlement lines, so the catalogue passes over it.
            if (++code == settlementProduct)
                ++code;
            Product product;
            product.code = number(code);
            product.name = name;
            product.unit = utf8(name.unit);
            const auto &tier = tiers[random.pick(tierWeights)];
            product.purchase = random.between(tier[0], tier[1]);
            product.wholesale
                = product.purchase * random.between(mix::wholesaleMarginLow, mix::wholesaleMarginHigh) / percent;
            product.retail = product.purchase * random.between(mix::retailMarginLow, mix::retailMarginHigh) / percent;
            // The initial quantity is drawn before the stock-entry check, which may zero it again.
            product.initial = random.chance(mix::initialStockShare) ? quantity(mix::maxInitialUnits, random) : 0;
            product.supplier = int(random.between(0, m_size.suppliers - 1));
            // A few products came in through a stock entry: no supplier, no price yet, never sold.
            if (m_products.size() > mix::awkwardNames && random.chance(mix::stockEntryProductShare)) {
                product.supplier = -1;
                product.purchase = product.retail = product.wholesale = product.initial = 0;
            } else {
                m_sellable.push_back(m_products.size());
            }
            m_products.push_back(product);
        }
        // m_allProducts is simply 0 to n − 1, so it can serve as a pool for pickProducts.
        m_allProducts.resize(m_products.size());
        for (size_t i = 0; i < m_products.size(); ++i)
            m_allProducts[i] = i;
        // Each supplier's list holds the indices of its products in catalogue order; stock-entry
        // products are in no list.
        m_supplierProducts.resize(size_t(m_size.suppliers));
        for (size_t i = 0; i < m_products.size(); ++i) {
            if (m_products[i].supplier >= 0)
                m_supplierProducts[size_t(m_products[i].supplier)].push_back(i);
        }
    }

    static std::vector<Partner> makePartnerList(int count, PartnerKind kind, ShopRandom &random)
    {
        const std::vector<QString> names = makePartnerNames(count, kind, random);
        std::vector<Partner> partners;
        partners.reserve(names.size());
        constexpr int taxDigits = 15;
        constexpr int articleDigits = 11;
        const QString unknown = QStringLiteral("x");
        for (size_t i = 0; i < names.size(); ++i) {
            Partner partner;
            // Codes run from 1 to count in name order.
            partner.code = number(qint64(i) + 1);
            partner.name = utf8(names[i]);
            // Typed on a document first: the screens fill the details with "x".
            if (i > mix::awkwardNames && random.chance(mix::typedOnDocumentShare)) {
                partner.address = partner.phone = partner.tradeRegister = partner.taxNumber = partner.article
                    = partner.statisticalNumber = unknown;
                partners.push_back(partner);
                continue;
            }
            partner.address = makeAddress(random);
            partner.phone = random.chance(mix::phoneShare) ? makePhone(random) : QString();
            partner.tradeRegister = makeTradeRegister(random);
            partner.taxNumber = makeDigits(taxDigits, random);
            partner.article = makeDigits(articleDigits, random);
            partner.statisticalNumber = makeDigits(taxDigits, random);
            // Clients mostly owe (positive), suppliers are mostly owed (negative); some the other way.
            const qint64 draw = random.between(0, percent - 1);
            const qint64 amount = random.between(mix::smallestBalance, mix::largestBalance) * hundredths;
            const bool owes = kind == PartnerKind::Client;
            if (draw < mix::owingInitialBalances)
                partner.initialBalance = owes ? amount : -amount;
            else if (draw < mix::otherSignBalancesUpTo)
                partner.initialBalance = owes ? -amount : amount;
            partners.push_back(partner);
        }
        return partners;
    }

    // Credits start at zero for each partner and grow as documents on account are written.
    void makePartners()
    {
        ShopRandom clients = random(ClientStream);
        m_clients = makePartnerList(m_size.clients, PartnerKind::Client, clients);
        ShopRandom suppliers = random(SupplierStream);
        m_suppliers = makePartnerList(m_size.suppliers, PartnerKind::Supplier, suppliers);
        m_clientCredit.assign(m_clients.size(), 0);
        m_supplierCredit.assign(m_suppliers.size(), 0);
    }

    // A small fleet, so the transport lookups hold a realistic handful of values.
    static std::vector<Transport> makeFleet(int count, ShopRandom &random)
    {
        // The values are drawn independently, so two trucks in one fleet may share a value;
        // remember drops the repeats.
        std::vector<Transport> fleet;
        for (int i = 0; i < count; ++i)
            fleet.push_back({utf8(makeTruck(random)), utf8(makePersonName(random)), utf8(makeRegistration(random))});
        return fleet;
    }

    // Keeps first-use order while skipping empty values and ones already seen.
    void remember(const QByteArray &value, std::vector<QByteArray> &values, std::set<QByteArray> &seen)
    {
        if (!value.isEmpty() && seen.insert(value).second)
            values.push_back(value);
    }

    bool writeReceptions(QString *error)
    {
        ShopRandom random = this->random(ReceptionStream);
        constexpr int fleetShare = 20;
        // A fleet of one truck per 20 suppliers, at least 5: 10 suppliers give 5, and 500 give 25.
        const std::vector<Transport> fleet = makeFleet(std::max(5, m_size.suppliers / fleetShare), random);
        FileWriter file(m_dataFolder, "br");
        // Ordinary lines leave ht out, since only the settlement line carries the document totals.
        DirectStatement line = file.prepare("insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,"
                                            "frais,remise,ttc,modep) values(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        DirectStatement settlement
            = file.prepare("insert into fbr (Numdoc,DateDoc,DateNum,CodeFour,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,"
                           "ttc,modep,camion,chauf,mat) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        const std::vector<DocumentDate> dates = documentDates(m_size.receptions, random);
        // One seen-set each for trucks, drivers and registrations, in the order of remember's
        // calls.
        std::set<QByteArray> seen[3];
        for (int n = 0; n < m_size.receptions; ++n) {
            const QByteArray numdoc = number(n + 1);
            const DocumentDate &date = dates[size_t(n)];
            const size_t supplier = pickPartner(m_suppliers.size(), random);
            int count = lineCount(m_size.linesPerReception, random);
            // The receptions at a third and at two thirds of the count get fixed line counts, so
            // every scale has one of each; pickProducts may still return fewer.
            if (n == m_size.receptions / 3)
                count = smallReceptionLines;
            else if (n == 2 * m_size.receptions / 3)
                count = largeReceptionLines;
            // Mostly the supplier's own catalogue.
            const std::vector<size_t> &own = m_supplierProducts[supplier];
            // Falls back to the whole catalogue when the supplier's own list is too short, so
            // pickProducts shuffles a whole pool only when count covers the entire catalogue.
            const bool fromOwn = int(own.size()) >= count && random.chance(mix::ownCatalogueShare);
            const std::vector<size_t> products = pickProducts(count, fromOwn ? own : m_allProducts, random);
            qint64 ht = 0;
            bool settled = false;
            // total is the HT. With a total of 50 000, 3 percent of costs and a 2 percent
            // discount, ttc is 50 000 + 1 500 − 1 000 = 50 500. Only a document on account adds
            // its ttc to the supplier's credit.
            const auto writeSettlement = [&](qint64 total) {
                const qint64 costs
                    = random.chance(mix::costsShare) ? total * random.between(1, mix::maxCostsPercent) / percent : 0;
                const qint64 discount = random.chance(mix::discountShare)
                    ? total * random.between(1, mix::maxDiscountPercent) / percent
                    : 0;
                const qint64 ttc = total + costs - discount;
                const QByteArray mode = documentMode(random);
                if (mode == onAccountMode)
                    m_supplierCredit[supplier] += ttc;
                Transport transport;
                if (random.chance(mix::transportShare))
                    transport = random.pick(fleet);
                remember(transport.truck, m_trucks, seen[0]);
                remember(transport.driver, m_drivers, seen[1]);
                remember(transport.registration, m_registrations, seen[2]);
                return file.insert(settlement,
                    {numdoc, date.text, date.key, m_suppliers[supplier].code, number(settlementProduct), "", "0", "0",
                        "0", number(total), number(costs), number(discount), number(ttc), mode, transport.truck,
                        transport.driver, transport.registration});
            };
            // The settlement line is written with the first line, as the screen saves then; its
            // totals are those of the finished document.
            std::vector<qint64> amounts;
            std::vector<qint64> quantities;
            std::vector<qint64> prices;
            for (const size_t index : products) {
                const Product &product = m_products[index];
                // At least 1.00, so a stock-entry product with a zero purchase price still has a
                // price.
                const qint64 base = std::max<qint64>(product.purchase, hundredths);
                const qint64 price = random.chance(mix::listPriceShare)
                    ? base
                    : base * random.between(mix::lowestPricePercent, mix::highestPricePercent) / percent;
                quantities.push_back(quantity(mix::maxReceivedUnits, random));
                // Clamped again because 90 percent of the 1.00 floor would fall below it.
                prices.push_back(std::max<qint64>(price, hundredths));
                amounts.push_back(lineAmount(quantities.back(), prices.back()));
                ht += amounts.back();
            }
            // The HT is already summed over every line, so the settlement written after the first
            // line holds the finished document's totals.
            for (size_t i = 0; i < products.size(); ++i) {
                const Product &product = m_products[products[i]];
                if (!file.insert(line,
                        {numdoc, date.text, date.key, m_suppliers[supplier].code, product.code, product.unit,
                            number(quantities[i]), number(prices[i]), number(amounts[i]), "0", "0", "0", ""}))
                    break;
                if (!settled) {
                    settled = true;
                    // The lambda's result is ignored here; a failure still sticks in the
                    // FileWriter, and the next insert or the commit reports it.
                    writeSettlement(ht);
                }
            }
        }
        return file.commit(error);
    }

    bool writeDeliveries(QString *error)
    {
        ShopRandom random = this->random(DeliveryStream);
        constexpr int ownTrucks = 4;
        // Four own trucks; these transport values are not passed to remember, so the lookup lists
        // hold only those used by receptions.
        const std::vector<Transport> fleet = makeFleet(ownTrucks, random);
        FileWriter file(m_dataFolder, "bl");
        DirectStatement line = file.prepare("insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,"
                                            "Mnt,camion,chauf,mat) values(?,?,?,?,?,?,?,?,?,?,?,?)");
        const std::vector<DocumentDate> dates = documentDates(m_size.deliveries, random);
        for (int n = 0; n < m_size.deliveries; ++n) {
            const QByteArray numdoc = number(n + 1);
            const DocumentDate &date = dates[size_t(n)];
            const Partner &client = m_clients[pickPartner(m_clients.size(), random)];
            const Transport transport = random.chance(mix::deliveredByOwnTruckShare) ? random.pick(fleet) : Transport{};
            // Only sellable products; deliveries have no settlement line and add nothing to a
            // client's credit.
            for (const size_t index : pickProducts(lineCount(m_size.linesPerDelivery, random), m_sellable, random)) {
                const Product &product = m_products[index];
                const qint64 qte = quantity(maxSoldUnits, random);
                const qint64 price = product.wholesale;
                if (!file.insert(line,
                        {numdoc, date.text, date.key, client.code, product.code, product.unit, number(qte),
                            number(price), number(lineAmount(qte, price)), transport.truck, transport.driver,
                            transport.registration}))
                    break;
            }
        }
        return file.commit(error);
    }

    // Sales invoices and proformas share their layout; proformas have no status.
    bool writeInvoices(QString *error) { return writeInvoiceKind(true, error); }
    // Both kinds come from the same code with their own stream and file, so proformas draw
    // differently from invoices.
    bool writeProformas(QString *error) { return writeInvoiceKind(false, error); }

    bool writeInvoiceKind(bool sales, QString *error)
    {
        ShopRandom random = this->random(sales ? InvoiceStream : ProformaStream);
        FileWriter file(m_dataFolder, sales ? "facv" : "facp");
        DirectStatement line = file.prepare(sales ? "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,"
                                                    "Qte,Pu,Mnt,statut) values(?,?,?,?,?,?,?,?,?,?)"
                                                  : "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,"
                                                    "Qte,Pu,Mnt) values(?,?,?,?,?,?,?,?,?)");
        // The sales settlement has one more value, statut, than the proforma one.
        DirectStatement settlement = file.prepare(sales
                ? "insert into facv (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,"
                  "modep,statut) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"
                : "insert into facp (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,ht,taux,tva,timbre,ttc,"
                  "modep) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        const int count = sales ? m_size.invoices : m_size.proformas;
        const int average = sales ? m_size.linesPerInvoice : m_size.linesPerProforma;
        const std::vector<DocumentDate> dates = documentDates(count, random);
        for (int n = 0; n < count; ++n) {
            const QByteArray numdoc = number(n + 1);
            const DocumentDate &date = dates[size_t(n)];
            const size_t client = pickPartner(m_clients.size(), random);
            const QByteArray &clientCode = m_clients[client].code;
            // Every row of a cancelled invoice carries "0", its settlement line included; the
            // middle one is always cancelled, so even the small shop has one.
            const QByteArray status = random.chance(mix::cancelledShare) || n == count / 2 ? "0" : "1";
            std::vector<size_t> products = pickProducts(lineCount(average, random), m_sellable, random);
            std::vector<qint64> quantities;
            std::vector<qint64> prices;
            qint64 ht = 0;
            for (const size_t index : products) {
                const Product &product = m_products[index];
                quantities.push_back(quantity(maxSoldUnits, random));
                prices.push_back(random.chance(mix::wholesalePriceShare) ? product.wholesale : product.retail);
                ht += lineAmount(quantities.back(), prices.back());
            }
            const QByteArray mode = documentMode(random);
            const int rate = invoiceRate(random);
            const InvoiceTotals totals = invoiceTotals(ht, rate, mode == cashMode);
            // Only invoices that are sales, not cancelled and on account add to the client's
            // credit; cash invoices and proformas never do.
            if (sales && status == "1" && mode == onAccountMode)
                m_clientCredit[client] += totals.ttc;
            for (size_t i = 0; i < products.size(); ++i) {
                const Product &product = m_products[products[i]];
                const QByteArray qte = number(quantities[i]);
                const QByteArray pu = number(prices[i]);
                const QByteArray mnt = number(lineAmount(quantities[i], prices[i]));
                const bool ok = sales
                    ? file.insert(line,
                        {numdoc, date.text, date.key, clientCode, product.code, product.unit, qte, pu, mnt, status})
                    : file.insert(
                        line, {numdoc, date.text, date.key, clientCode, product.code, product.unit, qte, pu, mnt});
                if (!ok)
                    break;
                // The settlement follows the first line; if that line's insert failed, the loop
                // has already stopped.
                if (i != 0)
                    continue;
                // Saved with the first line, as the screen does.
                const QByteArray values[] = {numdoc, date.text, date.key, clientCode, number(settlementProduct), "",
                    "0", "0", "0", number(totals.ht), number(rate), number(totals.tva), number(totals.stamp),
                    number(totals.ttc), mode, status};
                // Sales bind all 16 values, status included; proformas bind the first 15.
                if (sales)
                    file.insert(settlement,
                        {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                            values[8], values[9], values[10], values[11], values[12], values[13], values[14],
                            values[15]});
                else
                    file.insert(settlement,
                        {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                            values[8], values[9], values[10], values[11], values[12], values[13], values[14]});
            }
        }
        return file.commit(error);
    }

    bool writeRegularisations(QString *error)
    {
        ShopRandom random = this->random(RegularisationStream);
        // Regularisations have no partner or price: each line moves a quantity into or out of a
        // product's stock.
        FileWriter file(m_dataFolder, "brs");
        DirectStatement line
            = file.prepare("insert into fbrS (Numdoc,DateDoc,DateNum,CodeProd,Qe,Qs,Obs) values(?,?,?,?,?,?,?)");
        const std::vector<DocumentDate> dates = documentDates(m_size.regularisations, random);
        for (int n = 0; n < m_size.regularisations; ++n) {
            const QByteArray numdoc = number(n + 1);
            const DocumentDate &date = dates[size_t(n)];
            // Each document draws one reason, which most of its lines keep.
            const QByteArray reason = utf8(regularisationReason(random));
            const int count = lineCount(m_size.linesPerRegularisation, random);
            // Draws from the whole catalogue, stock-entry products included.
            for (const size_t index : pickProducts(count, m_allProducts, random)) {
                const qint64 qte = quantity(mix::maxRegularisedUnits, random);
                const bool entry = random.chance(mix::stockEntryShare);
                const QByteArray lineReason
                    = random.chance(mix::sameReasonShare) ? reason : utf8(regularisationReason(random));
                if (!file.insert(line,
                        {numdoc, date.text, date.key, m_products[index].code, entry ? number(qte) : "0",
                            entry ? "0" : number(qte), lineReason}))
                    break;
            }
        }
        return file.commit(error);
    }

    // One planned payment, with an index into the partner list and an amount in hundredths.
    struct Payment {
        size_t partner;
        qint64 amount;
    };

    // Most partners settle part of what they owe on account (initial balance included); some
    // pay more than they owe, which leaves them with a balance of the other sign. `owed[i]` is
    // what paying exactly would settle.
    static std::vector<Payment> planPayments(const std::vector<qint64> &owed, int count, ShopRandom &random)
    {
        // With 10 000 owed and a settled draw of 80, totals is 8 000. A partner who owes nothing
        // or is owed pays only when overpaying, and then only the advance.
        std::vector<qint64> totals(owed.size(), 0);
        qint64 sum = 0;
        for (size_t i = 0; i < owed.size(); ++i) {
            // The second partner always overpays, so even the small shop has both signs.
            const bool overpays = random.chance(mix::overpayingShare) || i == 1;
            if (owed[i] > 0)
                totals[i] = owed[i]
                    * (overpays ? random.between(mix::lowestOverpaidPercent, mix::highestOverpaidPercent)
                                : random.between(mix::lowestSettledPercent, mix::highestSettledPercent))
                    / percent;
            // An overpayment, or an advance on future documents.
            if (overpays)
                totals[i] += random.between(mix::smallestAdvance, mix::largestAdvance) * hundredths;
            sum += totals[i];
        }
        std::vector<Payment> payments;
        if (sum == 0)
            return payments;
        // The amount that earns one payment; dividing first keeps the products in 64 bits.
        const qint64 perPayment = std::max<qint64>(1, sum / std::max(count, 1));
        for (size_t i = 0; i < totals.size(); ++i) {
            // Totals below one dinar get no payment at all.
            if (totals[i] < hundredths)
                continue;
            const qint64 share = std::max<qint64>(1, totals[i] / perPayment);
            // At most one part per whole dinar, so each part but the last can be at least 1.00.
            const qint64 parts = std::min(share, totals[i] / hundredths);
            // Instalments of uneven whole dinars; the last one settles the rest.
            qint64 left = totals[i];
            for (qint64 p = 1; p < parts; ++p) {
                // With 80 000 left and three parts, the first average is 26 666; a draw of 120
                // gives 31 999, rounded down to whole dinars as 31 900.
                const qint64 average = left / (parts - p + 1);
                const qint64 part = std::max(hundredths,
                    average * random.between(mix::smallestInstalmentPercent, mix::largestInstalmentPercent) / percent
                        / hundredths * hundredths);
                // Stops early when the rest could not give each remaining part a dinar; the last
                // payment takes whatever is left, so a partner's payments add up exactly to its
                // total.
                if (left - part < hundredths * (parts - p))
                    break;
                payments.push_back({i, part});
                left -= part;
            }
            payments.push_back({i, left});
        }
        // Shuffled so the calendar mixes partners.
        for (size_t i = payments.size(); i > 1; --i)
            std::swap(payments[i - 1], payments[size_t(random.between(0, qint64(i) - 1))]);
        return payments;
    }

    // A draw from 0 to 44 gives cash, 45 to 84 a cheque, and 85 to 99 a transfer. *remark is
    // always written and must not be null.
    static QByteArray paymentMode(ShopRandom &random, QByteArray *remark)
    {
        constexpr int chequeDigits = 7;
        constexpr int transferDigits = 4;
        const qint64 draw = random.between(0, percent - 1);
        if (draw < mix::cashPaymentsShare) {
            *remark = !random.chance(mix::remarkOnCashShare) ? QByteArray() : utf8(QStringLiteral("ACOMPTE"));
            return cashMode;
        }
        if (draw < mix::chequePaymentsUpTo) {
            const QString cheque = makeDigits(chequeDigits, random);
            *remark = utf8(QStringLiteral("CHÈQUE ") + makeBankName(random) + QStringLiteral(" N° ") + cheque);
            // The same cheque number appears in the mode and in the remark.
            return utf8(QStringLiteral("CHEQUE N° ") + cheque);
        }
        *remark = utf8(QStringLiteral("VIREMENT ") + makeBankName(random));
        return utf8(QStringLiteral("VIREMENT N° ") + makeDigits(transferDigits, random));
    }

    bool writePaymentFile(bool clients, QString *error)
    {
        ShopRandom random = this->random(clients ? ClientPaymentStream : SupplierPaymentStream);
        FileWriter file(m_dataFolder, clients ? "verclient" : "verFour");
        DirectStatement payment = file.prepare(clients
                ? "Insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values (?,?,?,?,?,?,?)"
                : "Insert into fVerFour (Numdoc,DateDoc,DateNum,Codefour,mnt,Modep,obs) values (?,?,?,?,?,?,?)");
        const std::vector<Partner> &partners = clients ? m_clients : m_suppliers;
        // A client's positive balance is owed to the shop, a supplier's negative one by it.
        std::vector<qint64> owed = clients ? m_clientCredit : m_supplierCredit;
        // A supplier's negative balance means the shop owes it, so negating turns it into an
        // amount owed; e.g. −5 000 000 adds 5 000 000 to its credit.
        for (size_t i = 0; i < owed.size(); ++i)
            owed[i] += clients ? partners[i].initialBalance : -partners[i].initialBalance;
        const std::vector<Payment> plan
            = planPayments(owed, clients ? m_size.clientPayments : m_size.supplierPayments, random);
        // The plan is shuffled and the dates are sorted, so payment numbers follow the calendar
        // while partners mix.
        const std::vector<DocumentDate> dates = documentDates(int(plan.size()), random);
        for (size_t n = 0; n < plan.size(); ++n) {
            QByteArray remark;
            const QByteArray mode = paymentMode(random, &remark);
            if (!file.insert(payment,
                    {number(qint64(n) + 1), dates[n].text, dates[n].key, partners[plan[n].partner].code,
                        number(plan[n].amount), mode, remark}))
                break;
        }
        return file.commit(error);
    }

    bool writePayments(QString *error) { return writePaymentFile(true, error) && writePaymentFile(false, error); }

    bool writeOperationFile(bool cash, QString *error)
    {
        ShopRandom random = this->random(cash ? CashStream : BankStream);
        FileWriter file(m_dataFolder, cash ? "caisse" : "bank");
        DirectStatement operation
            = file.prepare(cash ? "Insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)"
                                : "Insert into fbank (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)");
        const int count = cash ? m_size.cashOperations : m_size.bankOperations;
        const std::vector<DocumentDate> dates = documentDates(count, random);
        for (int n = 0; n < count; ++n) {
            // Each operation puts its amount in rec or in dep, with "0" in the other column.
            const bool receipt = random.chance(mix::receiptShare);
            // Amounts from 500.00 to 200 000.00, in hundredths.
            const QByteArray amount = number(random.between(mix::smallestOperation, mix::largestOperation));
            const QString reason = cash ? (receipt ? cashReceiptReason(random) : cashExpenseReason(random))
                                        : (receipt ? bankReceiptReason(random) : bankExpenseReason(random));
            if (!file.insert(operation,
                    {number(n + 1), dates[size_t(n)].text, dates[size_t(n)].key, receipt ? amount : "0",
                        receipt ? "0" : amount, utf8(reason)}))
                break;
        }
        return file.commit(error);
    }

    bool writeCashAndBank(QString *error)
    {
        return writeOperationFile(true, error) && writeOperationFile(false, error);
    }

    // Writes the single parameter row: the access code, the standard rate, on account for
    // receptions, cash for invoices, and the opening cash and bank balances. The insert's result
    // is ignored; the commit reports any failure.
    bool writeParameters(QString *error)
    {
        constexpr qint64 initialCash = 150000000; // 1 500 000.00
        constexpr qint64 initialBank = 980000000; // 9 800 000.00
        FileWriter file(m_dataFolder, "param");
        DirectStatement row
            = file.prepare("Insert into fparam (MpUser,TauxTva,ModepBr,ModepFac,Sic,Sib) values(?,?,?,?,?,?)");
        file.insert(row,
            {generatedAccessCode, number(standardRate), onAccountMode, cashMode, number(initialCash),
                number(initialBank)});
        return file.commit(error);
    }

    bool writeProducts(QString *error)
    {
        FileWriter file(m_dataFolder, "prod");
        DirectStatement product = file.prepare(
            "insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg,codefour) values (?,?,?,?,?,?,?,?,?,?)");
        for (const Product &p : m_products) {
            // Stock-entry products have no supplier and are stored with supplier code "0".
            const QByteArray supplier = p.supplier < 0 ? QByteArray("0") : m_suppliers[size_t(p.supplier)].code;
            if (!file.insert(product,
                    {p.code, utf8(p.name.family), utf8(p.name.reference), utf8(p.name.designation), p.unit,
                        number(p.initial), number(p.purchase), number(p.retail), number(p.wholesale), supplier}))
                break;
        }
        // The truck, driver and registration lookups go into the products file, in the order
        // receptions first used them, so this must run after writeReceptions.
        DirectStatement truck = file.prepare("insert into fcamion (camion) values (?)");
        for (const QByteArray &value : m_trucks)
            file.insert(truck, {value});
        DirectStatement driver = file.prepare("insert into fchauf (chauf) values (?)");
        for (const QByteArray &value : m_drivers)
            file.insert(driver, {value});
        DirectStatement registration = file.prepare("insert into fmat (mat) values (?)");
        for (const QByteArray &value : m_registrations)
            file.insert(registration, {value});
        return file.commit(error);
    }

    bool writePartnerFile(bool clients, QString *error)
    {
        FileWriter file(m_dataFolder, clients ? "client" : "four");
        DirectStatement row = file.prepare(clients
                ? "insert into fClient (Codeclient,Client,ad,tel,rc,mf,art,nis,si) values (?,?,?,?,?,?,?,?,?)"
                : "insert into fFour (CodeFour,Four,ad,tel,rc,mf,art,nis,si) values (?,?,?,?,?,?,?,?,?)");
        // Clients and suppliers share one layout; only the table and the code and name columns
        // differ.
        for (const Partner &p : clients ? m_clients : m_suppliers) {
            if (!file.insert(row,
                    {p.code, p.name, utf8(p.address), utf8(p.phone), utf8(p.tradeRegister), utf8(p.taxNumber),
                        utf8(p.article), utf8(p.statisticalNumber), number(p.initialBalance)}))
                break;
        }
        return file.commit(error);
    }

    bool writePartners(QString *error) { return writePartnerFile(true, error) && writePartnerFile(false, error); }

    // Fixed for the whole run; m_days counts the days of the period, both ends included.
    const ShopOptions m_options;
    const ShopSize m_size;
    const QString m_dataFolder;
    const QDate m_firstDay;
    const int m_days;

    std::vector<Product> m_products;
    // The identity list 0 to n − 1, used as the pool of every product.
    std::vector<size_t> m_allProducts;
    // Indices of products that have a supplier, the only ones deliveries and invoices use.
    std::vector<size_t> m_sellable;
    // For each supplier, the indices of its products.
    std::vector<std::vector<size_t>> m_supplierProducts;
    // Scratch marks for pickProducts, one for each product.
    std::vector<bool> m_chosen;
    std::vector<Partner> m_clients;
    std::vector<Partner> m_suppliers;
    // What each partner owes or is owed on account, for the payments.
    std::vector<qint64> m_clientCredit;
    // Written by receptions on account and read by the supplier payments, as m_clientCredit is by
    // the client ones.
    std::vector<qint64> m_supplierCredit;
    // Transport values in the order receptions first used them.
    std::vector<QByteArray> m_trucks;
    std::vector<QByteArray> m_drivers;
    std::vector<QByteArray> m_registrations;
};

} // namespace

// An exact, case-sensitive match against shopScaleName; any other text gives nullopt, which main
// answers with the help text.
std::optional<ShopScale> shopScaleFromName(const QString &name)
{
    for (const ShopScale scale : {ShopScale::Small, ShopScale::Medium, ShopScale::Large, ShopScale::XLarge}) {
        if (shopScaleName(scale) == name)
            return scale;
    }
    return std::nullopt;
}

QString shopScaleName(ShopScale scale)
{
    switch (scale) {
    case ShopScale::Small:
        return QStringLiteral("small");
    case ShopScale::Medium:
        return QStringLiteral("medium");
    case ShopScale::Large:
        return QStringLiteral("large");
    case ShopScale::XLarge:
        return QStringLiteral("xlarge");
    }
    // Reached only for a value outside the four scales.
    return {};
}

ShopSize shopSize(ShopScale scale)
{
    // The large shop: 5 000 products, 2 000 clients, 500 suppliers, about 300 000 document lines
    // and 50 000 payments and cash and bank operations.
    constexpr ShopSize large{5000, 2000, 500, 4500, 12, 9000, 8, 14000, 8, 3000, 8, 3000, 5, 20000, 8000, 12000, 10000};
    // Medium divides every count by 5 and xlarge multiplies it by 10, keeping the average lines
    // for each document: medium has 1 000 products and 400 clients.
    constexpr int mediumDivisor = 5;
    constexpr int xlargeFactor = 10;
    switch (scale) {
    case ShopScale::Small:
        return {60, 25, 10, 20, 5, 20, 5, 40, 5, 10, 5, 10, 3, 40, 20, 30, 25};
    case ShopScale::Medium:
        return {large.products / mediumDivisor, large.clients / mediumDivisor, large.suppliers / mediumDivisor,
            large.receptions / mediumDivisor, large.linesPerReception, large.deliveries / mediumDivisor,
            large.linesPerDelivery, large.invoices / mediumDivisor, large.linesPerInvoice,
            large.proformas / mediumDivisor, large.linesPerProforma, large.regularisations / mediumDivisor,
            large.linesPerRegularisation, large.clientPayments / mediumDivisor, large.supplierPayments / mediumDivisor,
            large.cashOperations / mediumDivisor, large.bankOperations / mediumDivisor};
    case ShopScale::Large:
        return large;
    case ShopScale::XLarge:
        return {large.products * xlargeFactor, large.clients * xlargeFactor, large.suppliers * xlargeFactor,
            large.receptions * xlargeFactor, large.linesPerReception, large.deliveries * xlargeFactor,
            large.linesPerDelivery, large.invoices * xlargeFactor, large.linesPerInvoice,
            large.proformas * xlargeFactor, large.linesPerProforma, large.regularisations * xlargeFactor,
            large.linesPerRegularisation, large.clientPayments * xlargeFactor, large.supplierPayments * xlargeFactor,
            large.cashOperations * xlargeFactor, large.bankOperations * xlargeFactor};
    }
    // Reached only for a value outside the four scales.
    return large;
}

bool generateShop(const QString &schemaFolder, const QString &dataFolder, const ShopOptions &options, QString *error)
{
    // Checked before anything is made, so the removal below can only touch a folder this call
    // created.
    if (QFileInfo::exists(dataFolder)) {
        *error = QStringLiteral("%1 exists already, nothing generated").arg(dataFolder);
        return false;
    }
    // Building the generator touches no file; nothing is written until run.
    ShopGenerator generator(options, dataFolder);
    if (createDataFolder(schemaFolder, dataFolder, ExistingFiles::Refuse, error) && generator.run(error))
        return true;
    // Only a folder this call made is removed.
    QDir(dataFolder).removeRecursively();
    return false;
}
