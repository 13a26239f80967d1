/*
 * Reads the product lines of receptions (fbr), deliveries (fbl) or valid sales invoices (facv) for
 * a period and turns each into a list row with the product's designation and the partner's name.
 * documentJournal checks the period, loads the product and partner name tables and reserves room
 * from a count of the period's rows. It then walks the ordered statement, skips lines outside the
 * family or partner filter and sums the kept amounts with an overflow check. journalFamilies and
 * journalPartnerNames read the distinct names that fill the page's filter boxes.
 */
#include "journals/documentjournals.h"

#include "journals/namelookups.h"
#include "storage/columns.h"
#include "storage/database.h"

namespace {

// The bar moves in 300 steps: looking where the reading is every so many lines is often enough.
constexpr qint64 rowsPerProgress = 256;

// The columns of the period statements, the same for the three line tables.
enum LineColumn : int { DateDoc, CalendarKey, Numdoc, PartnerCode, CodeProd, Qte, Pu, Mnt };

// Lines by calendar key, then as entered: a document's lines stay together in their order.
Query periodLines(DocumentJournalKind kind, CalendarRange period)
{
    switch (kind) {
    case DocumentJournalKind::Receptions:
        return runQuery(Db::br,
            "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, CodeFour, CodeProd, Qte, Pu, Mnt FROM fbr "
            "WHERE " CALENDAR_KEY " BETWEEN ? AND ? AND Mnt>0 ORDER BY " CALENDAR_KEY ", Numdoc, rowid",
            {qint64(period.first), qint64(period.last)});
    case DocumentJournalKind::Deliveries:
        return runQuery(Db::bl,
            "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, Codeclient, CodeProd, Qte, Pu, Mnt FROM fbl "
            "WHERE " CALENDAR_KEY " BETWEEN ? AND ? AND Mnt>0 ORDER BY " CALENDAR_KEY ", Numdoc, rowid",
            {qint64(period.first), qint64(period.last)});
    case DocumentJournalKind::Invoices:
        break;
    }
    // Only rows carrying the valid-invoice status are read, so lines of cancelled invoices stay
    // out of the journal.
    return runQuery(Db::facv,
        "SELECT DateDoc, " CALENDAR_KEY ", Numdoc, Codeclient, CodeProd, Qte, Pu, Mnt FROM facv "
        "WHERE statut=? AND " CALENDAR_KEY " BETWEEN ? AND ? AND Mnt>0 ORDER BY " CALENDAR_KEY ", Numdoc, rowid",
        {QString::fromLatin1(codes::validInvoice), qint64(period.first), qint64(period.last)});
}

// How many lines the period holds at most (settlement lines and the like included), counted on
// the day-key index alone: room for the rows is made once, not again and again as they come.
std::optional<qint64> linesAtMost(DocumentJournalKind kind, CalendarRange period)
{
    const qint64 first = period.first;
    const qint64 last = period.last;
    switch (kind) {
    case DocumentJournalKind::Receptions:
        return readInteger(Db::br, "SELECT count(*) FROM fbr WHERE " CALENDAR_KEY " BETWEEN ? AND ?", {first, last});
    case DocumentJournalKind::Deliveries:
        return readInteger(Db::bl, "SELECT count(*) FROM fbl WHERE " CALENDAR_KEY " BETWEEN ? AND ?", {first, last});
    case DocumentJournalKind::Invoices:
        break;
    }
    // Counts every row in the range with no status or amount condition, so the count is never
    // below the number of rows kept.
    return readInteger(Db::facv, "SELECT count(*) FROM facv WHERE " CALENDAR_KEY " BETWEEN ? AND ?", {first, last});
}

} // namespace

PartnerKind partnerKindOf(DocumentJournalKind kind)
{
    return kind == DocumentJournalKind::Receptions ? PartnerKind::Supplier : PartnerKind::Client;
}

QString unknownProductText()
{
    return QStringLiteral("inconnu");
}

QString unknownPartnerText(PartnerKind kind)
{
    return kind == PartnerKind::Client ? QStringLiteral("inconnu") : QStringLiteral("x");
}

JournalResult<DocumentJournal> documentJournal(DocumentJournalKind kind, const JournalPeriod &period,
    const DocumentJournalFilter &filter, const Progress &progress, std::vector<ListRow> room)
{
    // A refused period returns its refusal before any table is read.
    const auto [checked, keys] = checkPeriod(period);
    if (!checked.isDone())
        return checked;
    const std::optional<ProductsByCode> products = readProductNames();
    if (!products)
        return Outcome::failed();
    const PartnerKind partnerKind = partnerKindOf(kind);
    const std::optional<NamesByCode> partners = readPartnerNames(partnerKind);
    if (!partners)
        return Outcome::failed();

    const QString unknownProduct = unknownProductText();
    const QString unknownPartner = unknownPartnerText(partnerKind);
    // The bar spans the period's calendar keys. It is moved by the key of the line being read, so
    // it follows the dates rather than the row count.
    PeriodProgress bar(progress, keys);
    const std::optional<qint64> lineCount = linesAtMost(kind, keys);
    if (!lineCount)
        return Outcome::failed();
    DocumentJournal journal;
    // The caller's storage is reused: it is cleared to zero rows but keeps its capacity, then
    // grown once to the counted bound. For example, room freed from 10 000 rows and a count of 8
    // 000 needs no new allocation.
    journal.lines = std::move(room);
    journal.lines.clear();
    journal.lines.reserve(size_t(*lineCount));
    Query lines = periodLines(kind, keys);
    qint64 read = 0;
    while (lines.next()) {
        // Every 256th line (256, 512, 768 and so on) reports its calendar key to the bar.
        if (++read % rowsPerProgress == 0)
            bar.reached(0, qint32(lines.integer(CalendarKey)));
        // The statement keeps the engine's idea of "above zero"; a text that is no number is not.
        const qint64 amount = lines.integer(Mnt);
        if (amount <= 0)
            continue;
        const auto product = products->constFind(lines.integer(CodeProd));
        const bool productKnown = product != products->constEnd();
        // With a family filter, a line whose product no longer exists is left out, since it has no
        // family to match.
        if (!filter.family.isEmpty() && (!productKnown || product->family != filter.family))
            continue;
        const auto partner = partners->constFind(lines.integer(PartnerCode));
        const bool partnerKnown = partner != partners->constEnd();
        // With a partner filter, a line whose partner no longer exists is likewise left out.
        if (!filter.partner.isEmpty() && (!partnerKnown || *partner != filter.partner))
            continue;
        // The total is added before the row is built, so an overflow refuses the whole journal
        // rather than showing part of it.
        const std::optional<qint64> total = addAmounts(journal.total, amount);
        if (!total)
            return Outcome::refused(overflowMessage, journalErrorTitle);
        journal.total = *total;

        QList<ListCell> cells;
        cells.reserve(DocumentColumn::Count);
        cells.emplaceBack(lines.text(DateDoc));
        // The cells are added in DocumentColumn order. The number, quantity and unit price are
        // read as integers.
        cells.emplaceBack(lines.integer(Numdoc));
        cells.emplaceBack(productKnown ? product->designation : unknownProduct);
        cells.emplaceBack(lines.integer(Qte));
        cells.emplaceBack(lines.integer(Pu));
        cells.emplaceBack(amount);
        cells.emplaceBack(partnerKnown ? *partner : unknownPartner);
        journal.lines.push_back(ListRow{std::move(cells)});
    }
    // A statement that fails partway fails the journal, even though some rows were already
    // gathered.
    if (!lines.ok())
        return Outcome::failed();
    // The bar is finished only after a complete read.
    bar.finished(0);
    return journal;
}

std::optional<QStringList> journalFamilies()
{
    // Empty families are excluded in the statement, so the list never offers the empty text that
    // stands for every family.
    Query rows = runQuery(Db::prod, "SELECT DISTINCT fam FROM fprod WHERE fam<>'' ORDER BY fam");
    QStringList families;
    while (rows.next())
        families << rows.text(0);
    if (!rows.ok())
        return std::nullopt;
    return families;
}

std::optional<QStringList> journalPartnerNames(PartnerKind kind)
{
    // Clients and suppliers are read from separate databases. DISTINCT lists a name once, even
    // when several codes share it.
    Query rows = kind == PartnerKind::Client
        ? runQuery(Db::client, "SELECT DISTINCT client FROM fclient WHERE client<>'' ORDER BY client")
        : runQuery(Db::four, "SELECT DISTINCT four FROM ffour WHERE four<>'' ORDER BY four");
    QStringList names;
    while (rows.next())
        names << rows.text(0);
    if (!rows.ok())
        return std::nullopt;
    return names;
}
