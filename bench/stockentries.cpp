/*
 * Builds the stock entries of the benchmark. Each Entry pairs a call into the program
 * (program.run) with a limit written by hand that reads the data files directly through
 * DirectStatements from context.limitFile (limit.run), and a check that compares the two and
 * returns an empty text when they agree. Each limit prepares its statements once, in its
 * constructor. Every use binds, steps to the end or to the first row, then resets, so the same
 * statements serve every run. The run, finish and check lambdas of one entry share their state
 * through a shared_ptr that each captures. Results go into a sink so the work is used.
 */
#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "common/listmodel.h"
#include "entries.h"
#include "invoicing/invoicepage.h"
#include "stock/deliverypage.h"
#include "stock/productstock.h"
#include "stock/receptionpage.h"
#include "stock/regularisationpage.h"
#include "stock/stockcardpage.h"
#include "stock/stockjournalpages.h"
#include "stock/stockreports.h"
#include "stock/stockwindow.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QStringListModel>

#include <algorithm>
#include <memory>

namespace {

// Divisor of a journal line's value, taken as stock × price / 100 in integer arithmetic: a stock
// of 3 at price 1250 gives 3750 / 100 = 37, with the half dropped.
constexpr qint64 hundredths = 100;
// Used with lastDayOfDecember by stockCardEntry to span 1 December of the year before through 31
// December of the current year.
constexpr int december = 12;
constexpr int lastDayOfDecember = 31;

// Gives the five figures in one fixed order: initial, received, invoiced, entries, exits. Check
// messages and describeStocks use it, so both sides print identical text when their figures agree.
QString describe(qint64 code, const StockQuantities &q)
{
    return QStringLiteral("product %1: %2 %3 %4 %5 %6")
        .arg(code)
        .arg(q.initial)
        .arg(q.received)
        .arg(q.invoiced)
        .arg(q.entries)
        .arg(q.exits);
}

// The product that moves most: the worst case of a per-product figure.
qint64 busiestProduct(const BenchContext &context)
{
    // Counts the invoice lines of each code other than 9999 and keeps the code with the highest
    // count. The statement leaves the pick among tied codes to the database.
    DirectStatement busiest = context.limitFile(Db::facv).prepare(
        "select codeprod from facv where codeprod<>9999 group by codeprod order by count(*) desc limit 1");
    // 0 when the file has no line of another code.
    return busiest.next() ? busiest.integer(0) : 0;
}

// The stock of one product by hand: one statement per file, prepared once.
class OneProductLimit {
public:
    // One statement per file, each with a single parameter for the product code, bound again on
    // every call.
    explicit OneProductLimit(const BenchContext &context)
        : m_initial(context.limitFile(Db::prod).prepare("select Qi from fprod where codeprod=?"))
        , m_received(context.limitFile(Db::br).prepare("select sum(qte) from fbr where codeprod=?"))
        , m_invoiced(context.limitFile(Db::facv).prepare("select sum(qte) from facv where codeprod=? and statut='1'"))
        , m_regularised(context.limitFile(Db::brs).prepare("select sum(qe), sum(qs) from fbrS where codeprod=?"))
    { }

    // The first three figures each come from a single-value statement through first(). The
    // regularisation file gives entries and exits together as two sums of one row.
    StockQuantities quantities(qint64 code)
    {
        StockQuantities q;
        q.initial = first(m_initial, code);
        q.received = first(m_received, code);
        q.invoiced = first(m_invoiced, code);
        // The regularisation statement is read here rather than through first() because its one
        // row carries two columns. It is reset afterwards, like the others, so the next call can
        // bind a new code and step again.
        m_regularised.bind(1, code);
        if (m_regularised.next()) {
            q.entries = m_regularised.integer(0);
            q.exits = m_regularised.integer(1);
        }
        m_regularised.reset();
        return q;
    }

private:
    // Binds the code, takes column 0 of the first row, or 0 when there is no row, and resets so
    // the statement is ready for the next product.
    static qint64 first(DirectStatement &statement, qint64 code)
    {
        statement.bind(1, code);
        const qint64 value = statement.next() ? statement.integer(0) : 0;
        statement.reset();
        return value;
    }

    DirectStatement m_initial;
    DirectStatement m_received;
    DirectStatement m_invoiced;
    DirectStatement m_regularised;
};

// The three movement files by hand, each read once in stored order, every line of a whole-number
// code added to its product's figures in memory: no grouping tree to build, which beats one
// grouped statement per file (about 1.4 times at large scale).
class MovementSums {
public:
    // Each statement reads its whole file in stored order without an index. It keeps only lines
    // whose code is stored as an integer; invoices also need statut '1'. A line whose code is text
    // is skipped here rather than matched.
    explicit MovementSums(const BenchContext &context)
        : m_received(context.limitFile(Db::br).prepare(
            "select codeprod, qte from fbr not indexed where typeof(codeprod)='integer'"))
        , m_invoiced(context.limitFile(Db::facv).prepare(
              "select codeprod, qte from facv not indexed where statut='1' and typeof(codeprod)='integer'"))
        , m_regularised(context.limitFile(Db::brs).prepare(
              "select codeprod, qe, qs from fbrS not indexed where typeof(codeprod)='integer'"))
    { }

    // `quantities(i)` are the figures of the product at `position` of its code.
    template <typename Quantities> void add(const QHash<qint64, size_t> &position, Quantities quantities)
    {
        // Steps every line of one file and adds it to the product its code maps to. Lines whose
        // code has no product in `position` are dropped. Example: fbr lines (5, 10), (5, 3) and
        // (8, 2), with position {5 → 0}, add 13 to product 0's received figure and skip the line
        // of code 8.
        const auto read = [&](DirectStatement &lines, auto apply) {
            while (lines.next()) {
                const auto found = position.constFind(lines.integer(0));
                if (found != position.constEnd())
                    apply(quantities(*found), lines);
            }
            // Reset so the next add() reads the file from its start again.
            lines.reset();
        };
        // Receptions feed `received` and invoices feed `invoiced` from column 1. A regularisation
        // line feeds both `entries` (column 1) and `exits` (column 2).
        read(m_received, [](StockQuantities &q, const DirectStatement &line) { q.received += line.integer(1); });
        read(m_invoiced, [](StockQuantities &q, const DirectStatement &line) { q.invoiced += line.integer(1); });
        read(m_regularised, [](StockQuantities &q, const DirectStatement &line) {
            q.entries += line.integer(1);
            q.exits += line.integer(2);
        });
    }

private:
    DirectStatement m_received;
    DirectStatement m_invoiced;
    DirectStatement m_regularised;
};

// The stock of every product by hand, as the program gives it: every product with its details
// in designation order, then the movement files summed in memory.
class AllProductsLimit {
public:
    // Products come in designation order, with rowid breaking ties so equal designations keep
    // their stored order. The count statement only sizes the vector and the hash.
    explicit AllProductsLimit(const BenchContext &context)
        : m_products(context.limitFile(Db::prod).prepare("select * from fprod order by prod, rowid"))
        , m_count(context.limitFile(Db::prod).prepare("select count(*) from fprod"))
        , m_sums(context)
    { }

    std::vector<ProductStock> stocks()
    {
        // A count that differs from the rows read changes only the capacity reserved, not the
        // result.
        const qint64 count = m_count.next() ? m_count.integer(0) : 0;
        m_count.reset();
        std::vector<ProductStock> result;
        result.reserve(size_t(count));
        QHash<qint64, size_t> position;
        position.reserve(count);
        const auto text = [this](int column) { return QString::fromUtf8(m_products.text(column)); };
        while (m_products.next()) {
            // The product row is read by column constants, in the order of Product's fields; the
            // initial quantity also seeds the stock figures below.
            const Product product{m_products.integer(fprod::Codeprod), text(fprod::fam), text(fprod::ref),
                text(fprod::Prod), text(fprod::Um), m_products.integer(fprod::Qi), m_products.integer(fprod::Pa),
                m_products.integer(fprod::Pvd), m_products.integer(fprod::Pvg), m_products.integer(fprod::codefour)};
            // When two products share a code, only the first in designation order gets that code's
            // movements; later ones keep just their initial quantity.
            if (!position.contains(product.code))
                position.insert(product.code, result.size());
            // The other figures start as StockQuantities' defaults and are filled by m_sums.add
            // below.
            result.push_back({product, {.initial = product.initialQuantity}});
        }
        m_products.reset();
        // The lambda hands back a reference into `result`, which no longer grows here, so the
        // references stay valid while the files are summed.
        m_sums.add(position, [&result](size_t at) -> StockQuantities & { return result[at].quantities; });
        return result;
    }

private:
    DirectStatement m_products;
    DirectStatement m_count;
    MovementSums m_sums;
};

// What both sides give, one text per product in their order.
QStringList describeStocks(const std::vector<ProductStock> &stocks)
{
    // Eight detail fields joined by '|', then describe()'s code and figures, so the program's list
    // and the limit's list compare line by line with compareTexts.
    QStringList texts;
    for (const ProductStock &stock : stocks) {
        const Product &p = stock.product;
        texts << QStringList{p.family, p.reference, p.designation, p.unit, QString::number(p.purchasePrice),
                     QString::number(p.retailPrice), QString::number(p.wholesalePrice), QString::number(p.supplierCode)}
                     .join(u'|')
                + u'|' + describe(p.code, stock.quantities);
    }
    return texts;
}

// Times the program's productStock for the busiest product against OneProductLimit. The check
// compares all five figures from stockQuantities, not only the final stock.
Entry oneProductEntry(const BenchContext &context)
{
    const qint64 code = busiestProduct(context);
    const QString codeText = QString::number(code);
    // Held by shared_ptr because the run and check lambdas are copied into the entry and must
    // share one set of prepared statements.
    auto limit = std::make_shared<OneProductLimit>(context);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = QStringLiteral("stock of one product");
    // The program takes the code as text while the limit binds it as an integer; both are made
    // once here from the same code.
    entry.program.run = [codeText, sink] { *sink += productStock(codeText); };
    entry.limit.run = [limit, code, sink] { *sink += limit->quantities(code).finalStock(); };
    entry.check = [limit, code, codeText]() -> QString {
        const StockQuantities expected = stockQuantities(codeText);
        const StockQuantities found = limit->quantities(code);
        return expected == found ? QString() : describe(code, expected) + QStringLiteral(" / ") + describe(code, found);
    };
    return entry;
}

// allProductStocks returns an empty optional when it reads nothing. The run then adds nothing to
// the sink, while the check reports it as a failure.
Entry allProductsEntry(const BenchContext &context)
{
    auto limit = std::make_shared<AllProductsLimit>(context);
    auto sink = std::make_shared<size_t>(0);
    Entry entry;
    entry.name = QStringLiteral("stock of all products");
    entry.program.run = [sink] {
        if (const std::optional<std::vector<ProductStock>> stocks = allProductStocks())
            *sink += stocks->size();
    };
    entry.limit.run = [limit, sink] { *sink += limit->stocks().size(); };
    entry.check = [limit]() -> QString {
        const std::optional<std::vector<ProductStock>> expected = allProductStocks();
        if (!expected)
            return QStringLiteral("the program read no stock");
        // Both lists go through describeStocks, so order, details and figures of every product
        // must agree.
        return compareTexts(QStringLiteral("stocks"), describeStocks(*expected), describeStocks(limit->stocks()));
    };
    return entry;
}

// One line of a stock journal: the product, its figures, its price and its value.
struct JournalLine {
    // The product code, as read from column 0 of the product statement.
    qint64 code = 0;
    QString designation;
    StockQuantities quantities;
    // The price in the unit the journal divides by hundredths.
    qint64 price = 0;
    // Final stock × price / 100, filled only for lines kept in the journal.
    qint64 value = 0;
};

struct Journal {
    std::vector<JournalLine> lines;
    // Sum of the kept lines' values.
    qint64 total = 0;
};

// A stock journal by hand: the products in designation order and the movement files summed in
// memory; products without stock left out, each valued at its own price.
class JournalLimit {
public:
    // The valuation picks the price column once per journal(): Pa (column 3) at cost, Pvd (column
    // 4) at sale price.
    JournalLimit(const BenchContext &context, StockValuation valuation)
        : m_valuation(valuation)
        , m_products(
              context.limitFile(Db::prod).prepare("select codeprod, prod, Qi, Pa, Pvd from fprod order by prod, rowid"))
        , m_count(context.limitFile(Db::prod).prepare("select count(*) from fprod"))
        , m_sums(context)
    { }

    Journal journal()
    {
        constexpr int priceColumn = 3;
        constexpr int retailColumn = 4;
        const int price = m_valuation == StockValuation::AtCost ? priceColumn : retailColumn;
        // The count only reserves room, as in AllProductsLimit.
        const qint64 count = m_count.next() ? m_count.integer(0) : 0;
        m_count.reset();
        std::vector<JournalLine> lines;
        lines.reserve(size_t(count));
        QHash<qint64, size_t> position;
        position.reserve(count);
        while (m_products.next()) {
            JournalLine line;
            line.code = m_products.integer(0);
            line.designation = QString::fromUtf8(m_products.text(1));
            line.quantities.initial = m_products.integer(2);
            line.price = m_products.integer(price);
            // insert() replaces an earlier entry, so with two products of one code the movements
            // go to the last one in designation order.
            position.insert(line.code, lines.size());
            lines.push_back(std::move(line));
        }
        m_products.reset();
        // As in AllProductsLimit, `lines` is complete before the references into it are taken.
        m_sums.add(position, [&lines](size_t at) -> StockQuantities & { return lines[at].quantities; });
        Journal journal;
        // Lines whose final stock is 0 or below are dropped and add nothing to the total. The
        // others are valued by truncating division and summed: stocks 4 and −2 at price 250 give
        // one line worth 10 and a total of 10.
        for (JournalLine &line : lines) {
            const qint64 stock = line.quantities.finalStock();
            if (stock <= 0)
                continue;
            line.value = stock * line.price / hundredths;
            journal.total += line.value;
            journal.lines.push_back(std::move(line));
        }
        return journal;
    }

private:
    StockValuation m_valuation;
    DirectStatement m_products;
    DirectStatement m_count;
    MovementSums m_sums;
};

// What a journal's list shows, in the limit's terms: empty when it agrees, else the first difference.
QString compareJournal(const ListModel &shown, const Journal &expected, StockValuation valuation)
{
    // Checks the row count first, then each row's numbers in the valuation's columns, then its
    // designation, then the total. The first difference found is the one returned.
    const bool atCost = valuation == StockValuation::AtCost;
    if (shown.detailRowCount() != int(expected.lines.size()))
        return QStringLiteral("%1 rows / %2").arg(shown.detailRowCount()).arg(expected.lines.size());
    for (int row = 0; row < int(expected.lines.size()); ++row) {
        const JournalLine &line = expected.lines[size_t(row)];
        const StockQuantities &q = line.quantities;
        const QList<qint64> figures = atCost ? QList<qint64>{line.code, q.initial, q.received, q.entries, q.exits,
                                          q.invoiced, q.finalStock(), line.price, line.value}
                                             : QList<qint64>{line.code, q.finalStock(), line.price, line.value};
        // Model columns of the figures above, position by position. At cost: code, then initial,
        // received, entries, exits, invoiced, final stock, price and value in columns 2 to 9. At
        // sale price: code, final stock, price and value in columns 0, 2, 3 and 4. Column 1 is the
        // designation in both.
        const QList<int> columns = atCost ? QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9} : QList<int>{0, 2, 3, 4};
        for (int i = 0; i < columns.size(); ++i) {
            if (shown.cell(row, columns[i]).number() != figures[i])
                return QStringLiteral("row %1 column %2: %3 / %4")
                    .arg(row)
                    .arg(columns[i])
                    .arg(shown.cell(row, columns[i]).number())
                    .arg(figures[i]);
        }
        // The designation is compared as the text the model displays.
        if (shown.cell(row, 1).displayText(ColumnKind::Text) != line.designation)
            return QStringLiteral("row %1: %2 / %3")
                .arg(row)
                .arg(shown.cell(row, 1).displayText(ColumnKind::Text), line.designation);
    }
    // The total is read from the last column of the model's last row.
    const int last = shown.rowCount() - 1;
    const qint64 total = shown.cell(last, shown.columnCount() - 1).number();
    return total == expected.total ? QString() : QStringLiteral("total %1 / %2").arg(total).arg(expected.total);
}

// "(#F8) Afficher" of a journal tab, its page built once as the window keeps it.
Entry journalEntry(const BenchContext &context, StockValuation valuation)
{
    // Holds one page, of the valuation's kind only; show() and shown() dispatch on whichever
    // pointer is set.
    struct State {
        CurrentValues values;
        std::unique_ptr<StockJournalAtCostPage> atCost;
        std::unique_ptr<StockJournalAtSalePricePage> atSalePrice;
        std::unique_ptr<JournalLimit> limit;
        qint64 sink = 0;

        void show()
        {
            if (atCost)
                atCost->showStockJournalAtCost();
            else
                atSalePrice->showStockJournalAtSalePrice();
        }
        const ListModel &shown() const { return atCost ? *atCost->journalModel : *atSalePrice->journalModel; }
    };
    auto state = std::make_shared<State>();
    // The date text is set before the page is built from these values.
    state->values.dateText = todayText();
    if (valuation == StockValuation::AtCost)
        state->atCost = std::make_unique<StockJournalAtCostPage>(state->values);
    else
        state->atSalePrice = std::make_unique<StockJournalAtSalePricePage>(state->values);
    state->limit = std::make_unique<JournalLimit>(context, valuation);
    Entry entry;
    entry.name = valuation == StockValuation::AtCost ? QStringLiteral("stock journal at cost")
                                                     : QStringLiteral("stock journal at sale price");
    // Each program run redisplays the same page, as the window keeps one page per tab.
    entry.program.run = [state] { state->show(); };
    entry.limit.run = [state] { state->sink += state->limit->journal().total; };
    entry.check = [state, valuation]() -> QString {
        // The check shows the journal first, so the model it reads holds the journal just
        // computed.
        state->show();
        return compareJournal(state->shown(), state->limit->journal(), valuation);
    };
    return entry;
}

// A stock card by hand, as the card is read: the product by its designation, then one pass per
// file over the product's lines up to the last day (those before the first day make the old
// stock), the partners' names with one statement per file, the lines sorted by day.
class CardLimit {
public:
    // CALENDAR_KEY is spliced into each movement statement as column 2 and bounds its lines by the
    // last day. Lines come in rowid order, so the stable sort in rows() keeps stored order within
    // one day. Partner names are fetched with a JSON array bound to json_each.
    explicit CardLimit(const BenchContext &context)
        : m_product(context.limitFile(Db::prod).prepare("select codeprod, Qi from fprod where prod=?"))
        , m_receptions(context.limitFile(Db::br).prepare(
              "select Numdoc, DateDoc, " CALENDAR_KEY ", CodeFour, Qte from fbr where codeprod=? and " CALENDAR_KEY
              "<=? order by rowid"))
        , m_invoices(context.limitFile(Db::facv).prepare(
              "select Numdoc, DateDoc, " CALENDAR_KEY ", Codeclient, Qte from facv where codeprod=? and " CALENDAR_KEY
              "<=? and "
              "statut='1' order by rowid"))
        , m_regularisations(context.limitFile(Db::brs).prepare(
              "select Numdoc, DateDoc, " CALENDAR_KEY ", Qe, Qs from fbrS where codeprod=? and " CALENDAR_KEY
              "<=? order by rowid"))
        , m_suppliers(context.limitFile(Db::four).prepare(
              "select codefour, four from ffour where codefour in (select value from json_each(?))"))
        , m_clients(context.limitFile(Db::client)
                        .prepare("select codeclient, client from fclient where codeclient in (select value from "
                                 "json_each(?))"))
    { }

    // A designation with no product gives code 0 and an old stock of 0. The card still has its
    // opening and totals rows.
    PlainRows rows(const QString &designation, qint64 from, qint64 to)
    {
        m_product.bind(1, designation.toUtf8());
        const bool found = m_product.next();
        const qint64 code = found ? m_product.integer(0) : 0;
        qint64 stock = found ? m_product.integer(1) : 0;
        m_product.reset();

        std::vector<Line> lines;
        QByteArrayList suppliers;
        QByteArrayList clients;
        // Receptions collect supplier codes; invoices and regularisations share the client list.
        // read() adds no code for a regularisation line.
        read(m_receptions, code, from, to, Kind::Reception, stock, lines, suppliers);
        read(m_invoices, code, from, to, Kind::Invoice, stock, lines, clients);
        read(m_regularisations, code, from, to, Kind::Regularisation, stock, lines, clients);
        const QHash<qint64, QString> supplierNames = names(m_suppliers, suppliers);
        const QHash<qint64, QString> clientNames = names(m_clients, clients);
        // Sorting by calendar key alone: lines of the same day stay in reading order, receptions
        // before invoices before regularisations, each in rowid order.
        std::stable_sort(
            lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.calendarKey < b.calendarKey; });

        PlainRows rows;
        rows.reserve(lines.size() + 2);
        // Opening row: the initial quantity plus every movement before the first day, as folded in
        // by read().
        rows.push_back(
            {QString(), QString(), QString(), QStringLiteral(" ANCIEN STOCK ..."), QString(), QString(), stock});
        qint64 totalIn = 0;
        qint64 totalOut = 0;
        for (const Line &line : lines) {
            // Running stock after each line. Example: old stock 10, then a reception of 5 gives
            // 15, then an invoice of 3 gives 12.
            stock += line.in - line.out;
            totalIn += line.in;
            totalOut += line.out;
            QString kind;
            QString text;
            switch (line.kind) {
            case Kind::Reception:
                kind = QStringLiteral("BR");
                // A supplier code with no name is shown as "x", and a client code with no name as
                // "inconnu".
                text = QStringLiteral("Réception  ( ") + supplierNames.value(line.partner, QStringLiteral("x"))
                    + QStringLiteral(" )");
                break;
            case Kind::Invoice:
                kind = QStringLiteral("FAC");
                text = QStringLiteral("Vente (Facture)  ( ")
                    + clientNames.value(line.partner, QStringLiteral("inconnu")) + QStringLiteral(" )");
                break;
            case Kind::Regularisation:
                kind = QStringLiteral("BRS");
                text = QStringLiteral("Régul. stock BRS");
                break;
            }
            rows.push_back({line.date, kind, line.number, text, line.in, line.out, stock});
        }
        // The totals row repeats the final running stock as its last cell.
        rows.push_back({QString(), QString(), QString(), QStringLiteral("TOTAUX..."), totalIn, totalOut, stock});
        return rows;
    }

private:
    enum class Kind { Reception, Invoice, Regularisation };
    struct Line {
        // The key the lines are sorted by and compared against the first and last days.
        qint32 calendarKey;
        Kind kind;
        QString date;
        qint64 number;
        // Supplier or client code; 0 for a regularisation.
        qint64 partner;
        qint64 in;
        qint64 out;
    };

    // One file's lines up to the last day: before the first day into the stock, the others kept.
    static void read(DirectStatement &statement, qint64 code, qint64 from, qint64 to, Kind kind, qint64 &stock,
        std::vector<Line> &lines, QByteArrayList &partners)
    {
        // Parameter 1 is the product code and 2 the last day's key. Column 4 is Qte for receptions
        // and invoices and Qs for regularisations; column 3 is the partner code for the first two
        // and Qe for regularisations.
        statement.bind(1, code);
        statement.bind(2, to);
        while (statement.next()) {
            const qint32 calendarKey = qint32(statement.integer(2));
            const qint64 in = kind == Kind::Reception ? statement.integer(4)
                : kind == Kind::Regularisation        ? statement.integer(3)
                                                      : 0;
            const qint64 out = kind == Kind::Invoice ? statement.integer(4)
                : kind == Kind::Regularisation       ? statement.integer(4)
                                                     : 0;
            // A line before the first day only moves the opening stock; it is neither listed nor
            // named.
            if (calendarKey < from) {
                stock += in - out;
                continue;
            }
            const qint64 partner = kind == Kind::Regularisation ? 0 : statement.integer(3);
            // Codes are appended once per line, repeats included; the `in` filter of the name
            // statement makes repeats harmless.
            if (kind != Kind::Regularisation)
                partners << QByteArray::number(partner);
            lines.push_back(
                {calendarKey, kind, QString::fromUtf8(statement.text(1)), statement.integer(0), partner, in, out});
        }
        statement.reset();
    }

    // The names of the partners of one kind of line, all codes bound at once as a JSON array; the
    // first row of a code stored twice.
    static QHash<qint64, QString> names(DirectStatement &statement, const QByteArrayList &codes)
    {
        // With no code the statement is never run, so a card without receptions makes no supplier
        // query.
        QHash<qint64, QString> read;
        if (codes.isEmpty())
            return read;
        // Binds the codes as a JSON array such as [3,7,3], read back as rows by json_each.
        statement.bind(1, '[' + codes.join(',') + ']');
        while (statement.next()) {
            // When a code is stored twice, the first row read gives its name.
            if (!read.contains(statement.integer(0)))
                read.insert(statement.integer(0), QString::fromUtf8(statement.text(1)));
        }
        statement.reset();
        return read;
    }

    DirectStatement m_product;
    DirectStatement m_receptions;
    DirectStatement m_invoices;
    DirectStatement m_regularisations;
    DirectStatement m_suppliers;
    DirectStatement m_clients;
};

// The busiest product's card over every document of the shop.
Entry stockCardEntry(const BenchContext &context)
{
    // `from` and `to` are calendar keys of the same days that are set in the page's date fields.
    // `rows` keeps the limit's last result until finish clears it.
    struct State {
        CurrentValues values;
        std::unique_ptr<StockCardPage> page;
        std::unique_ptr<CardLimit> limit;
        QString designation;
        qint64 from = 0;
        qint64 to = 0;
        PlainRows rows;
    };
    auto state = std::make_shared<State>();
    const Lookup<Product> product = findProductByCode(busiestProduct(context));
    state->designation = product->designation;
    const int year = QDate::currentDate().year();
    // Generated documents fall in the year and in December of the year before.
    const QDate first(year - 1, december, 1);
    const QDate last(year, december, lastDayOfDecember);
    const QString dateFormat = QStringLiteral("dd/MM/yyyy");
    // The dates go through dd/MM/yyyy text so the keys are made the way the page's dates are read.
    state->from = dateToCalendarKey(first.toString(dateFormat));
    state->to = dateToCalendarKey(last.toString(dateFormat));
    state->page = std::make_unique<StockCardPage>(state->values);
    // The page is set up once with the designation and both days; each program run then only calls
    // showStockCard.
    state->page->designationBox->setEditText(state->designation);
    state->page->fromDateEdit->setDate(first);
    state->page->toDateEdit->setDate(last);
    state->limit = std::make_unique<CardLimit>(context);
    Entry entry;
    entry.name = QStringLiteral("stock card");
    entry.program.run = [state] { state->page->showStockCard(); };
    entry.limit.run = [state] { state->rows = state->limit->rows(state->designation, state->from, state->to); };
    // Drops the kept rows between limit runs.
    entry.limit.finish = [state] { state->rows.clear(); };
    entry.check = [state]() -> QString {
        state->page->showStockCard();
        const PlainRows expected = state->limit->rows(state->designation, state->from, state->to);
        // Fewer than three rows means only the opening and totals rows: a card with no movement,
        // which would compare trivially, so the check fails instead.
        if (expected.size() < 3)
            return QStringLiteral("no movement on the card");
        return compareRows(*state->page->cardModel, expected);
    };
    return entry;
}

// The designations of the products that moved, by hand: the codes of each file's lines, then the
// products in designation order.
class DesignationsLimit {
public:
    // Distinct codes come from four movement files, deliveries included, and products are read in
    // designation order.
    explicit DesignationsLimit(const BenchContext &context)
        : m_products(context.limitFile(Db::prod).prepare("select codeprod, prod from fprod order by prod, rowid"))
    {
        m_codes.push_back(context.limitFile(Db::br).prepare("select distinct codeprod from fbr"));
        m_codes.push_back(context.limitFile(Db::bl).prepare("select distinct codeprod from fbl"));
        m_codes.push_back(context.limitFile(Db::facv).prepare("select distinct codeprod from facv"));
        m_codes.push_back(context.limitFile(Db::brs).prepare("select distinct codeprod from fbrS"));
    }

    QStringList designations()
    {
        // A product is listed if its code appears in any of the four files. Each product with such
        // a code is listed, so a repeated designation appears once per product.
        QSet<qint64> moved;
        for (DirectStatement &codes : m_codes) {
            while (codes.next())
                moved.insert(codes.integer(0));
            codes.reset();
        }
        QStringList listed;
        while (m_products.next()) {
            if (moved.contains(m_products.integer(0)))
                listed << QString::fromUtf8(m_products.text(1));
        }
        m_products.reset();
        return listed;
    }

private:
    std::vector<DirectStatement> m_codes;
    DirectStatement m_products;
};

// The stock card's "Désignation:" list filled, as when the window is built.
Entry designationsEntry(const BenchContext &context)
{
    struct State {
        CurrentValues values;
        std::unique_ptr<StockCardPage> page;
        std::unique_ptr<DesignationsLimit> limit;
        qsizetype sink = 0;
    };
    auto state = std::make_shared<State>();
    state->page = std::make_unique<StockCardPage>(state->values);
    state->limit = std::make_unique<DesignationsLimit>(context);
    Entry entry;
    entry.name = QStringLiteral("stock card designation list");
    // The box is cleared before each run, so every run fills it from empty.
    entry.program.prepare = [state] { state->page->designationBox->clear(); };
    entry.program.run = [state] { state->page->fillStockCardDesignations(); };
    entry.limit.run = [state] { state->sink += state->limit->designations().size(); };
    entry.check = [state]() -> QString {
        state->page->designationBox->clear();
        state->page->fillStockCardDesignations();
        QStringList listed;
        // The box's items are read back in their order and compared with the limit's list as a
        // whole; only the two counts appear in the message.
        for (int i = 0; i < state->page->designationBox->count(); ++i)
            listed << state->page->designationBox->itemText(i);
        const QStringList expected = state->limit->designations();
        return listed == expected ? QString()
                                  : QStringLiteral("%1 designations / %2").arg(listed.size()).arg(expected.size());
    };
    return entry;
}

// What the stock window shows once it has opened, as texts: the product count its journal's bar
// runs to, the five number lists, the trucks, drivers and registrations its transport fields
// offer (reception and delivery tabs alike), the family filter and the stock card's designations.
struct WindowLists {
    // Compared with the journal page's progress bar maximum.
    qint64 productCount = 0;
    QStringList receptions;
    QStringList deliveries;
    QStringList invoices;
    QStringList proformas;
    QStringList regularisations;
    QStringList trucks;
    QStringList drivers;
    QStringList registrations;
    QStringList families;
    QStringList designations;
};

// The same, by hand: each statement prepared once; a number range made from its min and max
// (each on the number index, as the "invoice number list" limit does), a list of stored values
// stepped and read as texts; the transport lists read once for both tabs.
class WindowListsLimit {
public:
    // Receptions, deliveries and invoices are number ranges. Proformas and regularisations list
    // their distinct stored numbers. Trucks, drivers and registrations are read from tables of the
    // product file.
    explicit WindowListsLimit(const BenchContext &context)
        : m_productCount(context.limitFile(Db::prod).prepare("select count(codeprod) from fprod"))
        , m_receptions(range(context, Db::br, "fbr"))
        , m_deliveries(range(context, Db::bl, "fbl"))
        , m_invoices(range(context, Db::facv, "facv"))
        , m_proformas(context.limitFile(Db::facp).prepare("select distinct numdoc from facp order by numdoc"))
        , m_regularisations(context.limitFile(Db::brs).prepare("select distinct numdoc from fbrS order by numdoc"))
        , m_trucks(context.limitFile(Db::prod).prepare("select camion from fcamion order by camion"))
        , m_drivers(context.limitFile(Db::prod).prepare("select chauf from fchauf order by chauf"))
        , m_registrations(context.limitFile(Db::prod).prepare("select mat from fmat order by mat"))
        , m_families(context.limitFile(Db::prod).prepare("select distinct fam from fprod order by fam"))
        , m_designations(context)
    { }

    WindowLists lists()
    {
        WindowLists lists;
        lists.productCount = first(m_productCount);
        lists.receptions = numbers(m_receptions);
        lists.deliveries = numbers(m_deliveries);
        lists.invoices = numbers(m_invoices);
        lists.proformas = texts(m_proformas);
        lists.regularisations = texts(m_regularisations);
        lists.trucks = texts(m_trucks);
        lists.drivers = texts(m_drivers);
        lists.registrations = texts(m_registrations);
        lists.families = texts(m_families);
        lists.designations = m_designations.designations();
        return lists;
    }

private:
    struct Range {
        DirectStatement lowest;
        DirectStatement highest;
    };

    // Two statements on the table's number column: one for the smallest number, one for the
    // largest.
    static Range range(const BenchContext &context, Db::Connection connection, const char *table)
    {
        DirectConnection &file = context.limitFile(connection);
        return {file.prepare(QByteArray("select min(numdoc) from ").append(table).constData()),
            file.prepare(QByteArray("select max(numdoc) from ").append(table).constData())};
    }

    // Column 0 of the first row, or 0 when there is none, then reset for the next lists().
    static qint64 first(DirectStatement &statement)
    {
        const qint64 value = statement.next() ? statement.integer(0) : 0;
        statement.reset();
        return value;
    }

    // Every number of the range, as the program lists it; where it lists the stored numbers only
    // (a range too wide), the check tells whether the shop's numbers leave no gap.
    static QStringList numbers(Range &range)
    {
        // The range starts at 1 at the lowest and holds every number up to the highest, gaps
        // included. Min 0 and max 3 give "1", "2", "3"; a highest below the lowest gives an empty
        // list.
        const qint64 lowest = std::max<qint64>(1, first(range.lowest));
        const qint64 highest = first(range.highest);
        QStringList listed;
        for (qint64 n = lowest; n <= highest; ++n)
            listed << QString::number(n);
        return listed;
    }

    static QStringList texts(DirectStatement &statement)
    {
        QStringList listed;
        // Every row's first column as UTF-8 text, in the statement's order.
        while (statement.next())
            listed << QString::fromUtf8(statement.text(0));
        statement.reset();
        return listed;
    }

    DirectStatement m_productCount;
    Range m_receptions;
    Range m_deliveries;
    Range m_invoices;
    DirectStatement m_proformas;
    DirectStatement m_regularisations;
    DirectStatement m_trucks;
    DirectStatement m_drivers;
    DirectStatement m_registrations;
    DirectStatement m_families;
    DesignationsLimit m_designations;
};

// The items of a combo box in their order.
QStringList listed(const QComboBox &box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// What a transport field proposes.
QStringList offered(const QLineEdit &field)
{
    // An empty list when the field has no completer or its model is not a QStringListModel.
    const auto *model = field.completer() ? qobject_cast<QStringListModel *>(field.completer()->model()) : nullptr;
    return model ? model->stringList() : QStringList();
}

// The lists of one window; `tab` picks the transport fields of the reception or the delivery tab.
WindowLists shownLists(const StockWindow &window, StockWindow::Tab tab)
{
    // Every list but the transport ones is read from the same pages whichever tab is asked for.
    const bool reception = tab == StockWindow::Receptions;
    WindowLists lists;
    // The journal's progress bar maximum stands for the product count.
    lists.productCount = window.journalAtCostPage->progressBar->maximum();
    lists.receptions = listed(*window.receptionPage->numberBox);
    lists.deliveries = listed(*window.deliveryPage->numberBox);
    lists.invoices = listed(*window.invoicePage->numberBox);
    lists.proformas = listed(*window.proformaPage->numberBox);
    lists.regularisations = listed(*window.regularisationPage->numberBox);
    lists.trucks = offered(reception ? *window.receptionPage->truckEdit : *window.deliveryPage->truckEdit);
    lists.drivers = offered(reception ? *window.receptionPage->driverEdit : *window.deliveryPage->driverEdit);
    lists.registrations
        = offered(reception ? *window.receptionPage->registrationEdit : *window.deliveryPage->registrationEdit);
    lists.families = listed(*window.journalAtCostPage->familyBox);
    lists.designations = listed(*window.stockCardPage->designationBox);
    return lists;
}

QString compareWindowLists(const WindowLists &shown, const WindowLists &expected)
{
    // The bar never runs to 0: an empty range would make it a busy indicator.
    if (shown.productCount != std::max<qint64>(1, expected.productCount))
        return QStringLiteral("the bar runs to %1 for %2 products").arg(shown.productCount).arg(expected.productCount);
    // Each shown list paired with its expected list, checked in this order; only the first that
    // differs is reported, with both sizes.
    const std::pair<const char *, std::pair<const QStringList *, const QStringList *>> lists[] = {
        {"reception numbers", {&shown.receptions, &expected.receptions}},
        {"delivery numbers", {&shown.deliveries, &expected.deliveries}},
        {"invoice numbers", {&shown.invoices, &expected.invoices}},
        {"proforma numbers", {&shown.proformas, &expected.proformas}},
        {"regularisation numbers", {&shown.regularisations, &expected.regularisations}},
        {"trucks", {&shown.trucks, &expected.trucks}},
        {"drivers", {&shown.drivers, &expected.drivers}},
        {"registrations", {&shown.registrations, &expected.registrations}},
        {"families", {&shown.families, &expected.families}},
        {"designations", {&shown.designations, &expected.designations}},
    };
    for (const auto &[name, pair] : lists) {
        if (*pair.first != *pair.second)
            return QStringLiteral("%1: %2 listed, %3 by hand")
                .arg(QLatin1String(name))
                .arg(pair.first->size())
                .arg(pair.second->size());
    }
    return {};
}

// Menu command 10 the first time: the stock window built with its nine tabs, every list it fills
// when it opens filled, shown on the reception tab and its events processed. By hand: the same
// lists, and the same controls made as bare widgets and shown.
Entry stockWindowEntry(const BenchContext &context)
{
    // The program's window is built anew on each run and destroyed by finish; the limit's lists
    // are also kept only until finish.
    struct State {
        std::unique_ptr<StockWindow> window;
        std::unique_ptr<WindowListsLimit> limit;
        WindowLists lists;
        // The same window by hand, noted from the program's once its check has opened it.
        std::unique_ptr<WindowCopy> copy;
    };
    auto state = std::make_shared<State>();
    state->limit = std::make_unique<WindowListsLimit>(context);
    Entry entry;
    entry.name = QStringLiteral("stock window open with its lists");
    // Building, opening on the reception tab and processing pending events all count as one timed
    // run.
    entry.program.run = [state] {
        state->window = std::make_unique<StockWindow>();
        state->window->openOn(StockWindow::Receptions);
        QCoreApplication::processEvents();
    };
    entry.program.finish = [state] { state->window.reset(); };
    // `copy` is made only by check, so check has to run before any limit run.
    entry.limit.run = [state] {
        state->lists = state->limit->lists();
        state->copy->show();
    };
    entry.limit.finish = [state] {
        state->copy->close();
        state->lists = {};
    };
    entry.check = [state]() -> QString {
        // The check opens its own window rather than the one kept by program runs.
        StockWindow window;
        window.openOn(StockWindow::Receptions);
        QCoreApplication::processEvents();
        // The bare copy is built from the window the check just opened, so it shows the same
        // controls.
        state->copy = std::make_unique<WindowCopy>(window);
        const WindowLists expected = state->limit->lists();
        QString difference;
        // The same expected lists are checked against the transport fields of both tabs; once a
        // difference is found, the second tab is not compared.
        for (const StockWindow::Tab tab : {StockWindow::Receptions, StockWindow::Deliveries}) {
            if (difference.isEmpty())
                difference = compareWindowLists(shownLists(window, tab), expected);
        }
        return difference;
    };
    return entry;
}

} // namespace

// Builds all seven entries in this order. Each one prepares its statements, and builds the pages
// it needs, as it is made.
std::vector<Entry> stockEntries(const BenchContext &context)
{
    return {oneProductEntry(context), allProductsEntry(context), journalEntry(context, StockValuation::AtCost),
        journalEntry(context, StockValuation::AtSalePrice), stockCardEntry(context), designationsEntry(context),
        stockWindowEntry(context)};
}
