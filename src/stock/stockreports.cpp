/*
 * Turns stock figures and movement lines into list rows, with their column definitions, for the
 * two journals and the stock card. For the journals, buildStockRecords reads every product's
 * quantities and optionally keeps one family. stockJournalRows then values each final stock at the
 * purchase or retail price and appends a total row. buildStockCard checks the dates and the
 * product, reads the period's history, names each line's document and partner, and runs the stock
 * forward from the stock before the period. An overflowing sum refuses the whole report with no
 * rows, and a failed read gives Outcome::failed(). stockCardDesignations lists the products named
 * in any of the four movement files.
 */
#include "stock/stockreports.h"

#include "common/conversions.h"
#include "masterdata/partners.h"
#include "storage/columns.h"
#include "storage/database.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QColor totalBackground(251, 250, 183);
const QColor totalFigures(145, 238, 223);
const QColor finalStockBackground(251, 250, 183);
const QColor cardFirstRows(254, 248, 185);
const QColor cardSecondRows(220, 236, 249);
const QColor cardTotalCaption(97, 97, 97);
const QColor cardTotalFigures(130, 188, 239);

const QString totalCaption = QStringLiteral("T O T A L");
const QString tooLarge = QStringLiteral("Montant trop grand pour être calculé !");

namespace AtCost {
// Column indices of the at-cost journal, in the order stockJournalColumns defines them; Count is
// the number of columns.
enum : int { Code, Designation, Initial, Received, Entries, Exits, Invoiced, FinalStock, Price, Value, Count };
}
namespace AtSalePrice {
// Column indices of the sale-price journal; Count is its number of columns.
enum : int { Code, Designation, Stock, Price, Value, Count };
}
namespace Card {
// Column indices of the stock card, matching stockCardColumns; Count is its number of columns.
enum : int { Date, Kind, Number, Text, In, Out, Stock, Count };
}

ModelColumn textColumn(const char16_t *title, int width, ColumnAlignment alignment = ColumnAlignment::Left)
{
    return {QString::fromUtf16(title), width, alignment, ColumnKind::Text};
}

// A designation or a text to read: it takes the room a wider list gives.
ModelColumn wordsColumn(const char16_t *title, int width, ColumnAlignment alignment = ColumnAlignment::Left)
{
    return {QString::fromUtf16(title), width, alignment, ColumnKind::Words};
}

ModelColumn amountColumn(const char16_t *title, int width)
{
    return {QString::fromUtf16(title), width, ColumnAlignment::Right, ColumnKind::Amount};
}

// Cells of a row of `count` columns, all empty.
QList<ListCell> emptyCells(int count)
{
    // Each of the count cells holds an empty string.
    return QList<ListCell>(count, ListCell(QString()));
}

// The total row: its caption in the last column but one, the total in the last, both coloured.
ListRow totalRow(int columnCount, qint64 total)
{
    // With 10 at-cost columns, the caption goes in column 8 (P. M. P.) and the total in 9
    // (Valeur). With 5 sale-price columns, they go in columns 3 and 4.
    const int captionColumn = columnCount - 2;
    ListRow row{emptyCells(columnCount), totalBackground, {}, true};
    row.cells[captionColumn] = totalCaption;
    row.cells[columnCount - 1] = total;
    // Only the caption and total cells get a colour; the others stay default-constructed QColor
    // values.
    row.cellBackgrounds = QList<QColor>(columnCount);
    for (int column = captionColumn; column < columnCount; ++column)
        row.cellBackgrounds[column] = totalFigures;
    return row;
}

bool addTo(qint64 &sum, qint64 value)
{
    // Returns false on overflow. The builtin still stores the wrapped result in sum, so callers
    // stop using it at that point.
    return !__builtin_add_overflow(sum, value, &sum);
}

StockReport refusedReport()
{
    // A refusal carrying the overflow message and no rows.
    return {Outcome::refused(tooLarge), {}};
}

} // namespace

std::optional<std::vector<ProductStock>> buildStockRecords(const QString &family, const StockProgress &progress)
{
    // An empty family keeps every product, and a failed read is passed on as nothing.
    std::optional<std::vector<ProductStock>> stocks = allProductStocks(progress);
    if (!stocks || family.isEmpty())
        return stocks;
    std::vector<ProductStock> records;
    for (ProductStock &stock : *stocks) {
        // The family must match exactly, as stored on the product.
        if (stock.product.family == family)
            records.push_back(std::move(stock));
    }
    return records;
}

QList<ModelColumn> stockJournalColumns(StockValuation valuation)
{
    if (valuation == StockValuation::AtSalePrice) {
        return {textColumn(u"Référence", 140, ColumnAlignment::Centre), wordsColumn(u" Désignation du produit", 300),
            amountColumn(u" Qté en stock", 80), amountColumn(u" Prix de vente", 80), amountColumn(u" Valeur", 100)};
    }
    QList<ModelColumn> columns{textColumn(u"Code", 60, ColumnAlignment::Centre),
        wordsColumn(u" Désignation du produit", 200), amountColumn(u" Qté initiale", 70),
        amountColumn(u" Réception", 70), amountColumn(u" BRS entrée", 70), amountColumn(u" BRS sortie", 70),
        amountColumn(u" Livraison", 70), amountColumn(u" Stock final", 70), amountColumn(u" P. M. P.", 70),
        amountColumn(u" Valeur", 100)};
    // Only the final stock column gets its own background.
    columns[AtCost::FinalStock].background = finalStockBackground;
    return columns;
}

namespace {

// The journal's rows from the built records; refused when a value goes beyond 64 bits.
StockReport stockJournalRows(StockValuation valuation, const std::vector<ProductStock> &records, bool showZeroStock)
{
    const bool atCost = valuation == StockValuation::AtCost;
    StockReport report;
    qint64 total = 0;
    for (const ProductStock &record : records) {
        const Product &product = record.product;
        const StockQuantities &q = record.quantities;
        const qint64 stock = q.finalStock();
        // Negative stocks are hidden too, unless zero stock is shown; for example, a final stock
        // of −3 appears only with the box ticked.
        if (stock <= 0 && !showZeroStock)
            continue;
        // Each product is valued at its own price, read with its own row, never by designation.
        const qint64 price = atCost ? product.purchasePrice : product.retailPrice;
        // A value that cannot be computed, or that pushes the running total past 64 bits, refuses
        // the whole journal rather than showing a partial one.
        const std::optional<qint64> value = stockValue(stock, price);
        if (!value || !addTo(total, *value))
            return refusedReport();
        // Cells are pushed in the column order the AtCost and AtSalePrice indices define.
        if (atCost) {
            report.rows.push_back({{product.code, product.designation, q.initial, q.received, q.entries, q.exits,
                q.invoiced, stock, price, *value}});
        } else {
            report.rows.push_back({{product.code, product.designation, stock, price, *value}});
        }
    }
    // The total row is always appended, reading 0 when no product is listed.
    report.rows.push_back(totalRow(atCost ? int(AtCost::Count) : int(AtSalePrice::Count), total));
    return report;
}

} // namespace

StockReport buildStockJournal(
    StockValuation valuation, const StockJournalRequest &request, const StockProgress &progress)
{
    const std::optional<std::vector<ProductStock>> records = buildStockRecords(request.family, progress);
    // A failed read of the quantities becomes a failure, not an empty journal.
    if (!records)
        return {Outcome::failed(), {}};
    return stockJournalRows(valuation, *records, request.showZeroStock);
}

QList<ModelColumn> stockCardColumns()
{
    return {textColumn(u"Date", 100, ColumnAlignment::Centre), textColumn(u" Doc.", 60, ColumnAlignment::Centre),
        textColumn(u" N° doc.", 60, ColumnAlignment::Centre),
        wordsColumn(u" Mouvement du stock", 300, ColumnAlignment::Centre), amountColumn(u" Qté entrée", 80),
        amountColumn(u" Qté sortie", 80), amountColumn(u" Stock", 80)};
}

namespace {

// A line of the card: what the document was and whom it concerned.
struct CardLine {
    // Points into the history's line vector, so it is valid only while that history lives;
    // buildStockCard keeps it alive until its rows are built.
    const StockLine *line;
    QString kind;
    QString text;
};

// The kind and text of each line, the partners' names read with one statement per file; a
// partner that no longer exists reads "x" (supplier) or "inconnu" (client). Nothing when a read
// failed.
std::optional<std::vector<CardLine>> describeLines(const std::vector<StockLine> &lines)
{
    // Distinct partner codes, so each partner file is read once for all the lines.
    QSet<qint64> suppliers;
    QSet<qint64> clients;
    for (const StockLine &line : lines) {
        if (line.kind == StockLine::Kind::Reception)
            suppliers.insert(line.partnerCode);
        else if (line.kind == StockLine::Kind::Invoice)
            clients.insert(line.partnerCode);
    }
    // An empty set skips the read and gives an empty map, so a card with no receptions never reads
    // the suppliers.
    const std::optional<QHash<qint64, QString>> supplierNames
        = suppliers.isEmpty() ? QHash<qint64, QString>() : partnerNames(PartnerKind::Supplier, suppliers);
    const std::optional<QHash<qint64, QString>> clientNames
        = clients.isEmpty() ? QHash<qint64, QString>() : partnerNames(PartnerKind::Client, clients);
    // A failure of either read fails the whole description.
    if (!supplierNames || !clientNames)
        return std::nullopt;
    std::vector<CardLine> described;
    described.reserve(lines.size());
    for (const StockLine &line : lines) {
        switch (line.kind) {
        case StockLine::Kind::Reception:
            described.push_back({&line, QStringLiteral("BR"),
                QStringLiteral("Réception  ( ") + supplierNames->value(line.partnerCode, QStringLiteral("x"))
                    + QStringLiteral(" )")});
            break;
        case StockLine::Kind::Invoice:
            described.push_back({&line, QStringLiteral("FAC"),
                QStringLiteral("Vente (Facture)  ( ") + clientNames->value(line.partnerCode, QStringLiteral("inconnu"))
                    + QStringLiteral(" )")});
            break;
        case StockLine::Kind::Regularisation:
            described.push_back({&line, QStringLiteral("BRS"), QStringLiteral("Régul. stock BRS")});
            break;
        }
    }
    // By day; one day's lines keep the order receptions, invoices, regularisations.
    std::stable_sort(described.begin(), described.end(),
        [](const CardLine &a, const CardLine &b) { return a.line->calendarKey < b.line->calendarKey; });
    return described;
}

ListRow cardRow(const QString &date, const QString &kind, const ListCell &number, const QString &text,
    const ListCell &in, const ListCell &out, qint64 stock)
{
    // The seven cells follow the Card column order.
    return {{date, kind, number, text, in, out, stock}};
}

} // namespace

StockCard buildStockCard(const StockCardRequest &request)
{
    StockCard card;
    // The date checks run in order, and only the first refusal is returned.
    if (!isValidDate(request.fromDate)) {
        card.outcome = Outcome::refused(QStringLiteral("Date début incorrecte !"));
        return card;
    }
    if (!isValidDate(request.toDate)) {
        card.outcome = Outcome::refused(QStringLiteral("Date fin incorrecte !"));
        return card;
    }
    const qint32 from = dateToCalendarKey(request.fromDate);
    const qint32 to = dateToCalendarKey(request.toDate);
    // Equal dates are allowed, giving a one-day card.
    if (to < from) {
        card.outcome = Outcome::refused(QStringLiteral("Dates incorrectes !"));
        return card;
    }
    const Lookup<Product> product
        = request.productCode ? findProductByCode(*request.productCode) : findProductByDesignation(request.designation);
    // A failed read is reported before a missing product, so a database error never reads as "does
    // not exist".
    if (product.isFailed()) {
        card.outcome = Outcome::failed();
        return card;
    }
    if (product.isMissing()) {
        card.outcome = Outcome::refused(QStringLiteral("Ce produit n'existe pas dans la table !"));
        return card;
    }
    card.product = product.value();

    // When the history read fails, lines is nothing too, so history is dereferenced below only
    // after both reads succeeded.
    const std::optional<StockHistory> history = stockHistory(card.product, from, to);
    const std::optional<std::vector<CardLine>> lines = history ? describeLines(history->lines) : std::nullopt;
    if (!lines) {
        card.outcome = Outcome::failed();
        return card;
    }

    const qint64 oldStock = history->before.finalStock();
    // The opening row carries only its caption and the stock brought forward.
    card.rows.push_back(
        cardRow({}, {}, QString(), QStringLiteral(" ANCIEN STOCK ..."), QString(), QString(), oldStock));
    qint64 stock = oldStock;
    qint64 totalIn = 0;
    qint64 totalOut = 0;
    for (const CardLine &described : *lines) {
        const StockLine &m = *described.line;
        // For example, an old stock of 500, an entry of 200 and then an exit of 300 give stock
        // rows of 700 and 400, with totals in 200 and out 300.
        if (!addTo(totalIn, m.in) || !addTo(totalOut, m.out) || !addTo(stock, m.in)
            || __builtin_sub_overflow(stock, m.out, &stock)) {
            // Rows are cleared so a refused card shows nothing partial.
            card.rows.clear();
            card.outcome = Outcome::refused(tooLarge);
            return card;
        }
        card.rows.push_back(cardRow(m.date, described.kind, m.number, described.text, m.in, m.out, stock));
    }
    // The stripes start with the opening row at index 0. The totals row is added afterwards and
    // takes its own colour.
    for (size_t i = 0; i < card.rows.size(); ++i)
        card.rows[i].background = i % 2 == 0 ? cardFirstRows : cardSecondRows;

    ListRow totals = cardRow({}, {}, QString(), QStringLiteral("TOTAUX..."), totalIn, totalOut, stock);
    totals.total = true;
    totals.background = cardTotalFigures;
    // Only the Date, Kind and Number cells get the caption colour; the text and the figures keep
    // the row background.
    totals.cellBackgrounds = QList<QColor>(Card::Count);
    for (int column = Card::Date; column < Card::Text; ++column)
        totals.cellBackgrounds[column] = cardTotalCaption;
    card.rows.push_back(std::move(totals));
    return card;
}

std::optional<std::vector<StockCardEntry>> stockCardDesignations()
{
    // Which products moved, one grouped read per file, instead of four lookups per product.
    // Each code once, walking the code index. A code no product can carry (a word, a fraction) may
    // list the product of its whole part: its card then shows no movement, as for a delivery.
    static const std::pair<Db::Connection, const char *> movementCodes[] = {
        {Db::br, "select distinct codeprod from fbr"},
        {Db::bl, "select distinct codeprod from fbl"},
        {Db::facv, "select distinct codeprod from facv"},
        {Db::brs, "select distinct codeprod from fbrS"},
    };
    // One set gathers the codes of all four files, so a product moved in several files is counted
    // once.
    QSet<qint64> moved;
    for (const auto &[connection, statement] : movementCodes) {
        Query codes = runQuery(connection, statement);
        while (codes.next())
            moved.insert(codes.integer(0));
        // Checked after the rows are drained, so a read that fails partway discards the whole
        // list.
        if (!codes.ok())
            return std::nullopt;
    }
    const std::optional<QList<ProductDesignation>> products = allProductDesignations();
    if (!products)
        return std::nullopt;
    std::vector<StockCardEntry> entries;
    QHash<QString, int> listedTimes;
    // The entries follow the order allProductDesignations returns, keeping only products whose
    // code appears in a movement.
    for (const ProductDesignation &product : *products) {
        if (moved.contains(product.code)) {
            entries.push_back({product.designation, product.code});
            ++listedTimes[product.designation];
        }
    }
    // Designations listed more than once get their code appended. For example, two "CLOU" products
    // with codes 12 and 40 read "CLOU (code 12)" and "CLOU (code 40)".
    for (StockCardEntry &entry : entries) {
        if (listedTimes.value(entry.text) > 1)
            entry.text += QStringLiteral(" (code ") + QString::number(entry.code) + QLatin1Char(')');
    }
    return entries;
}
