/*
 * Builds the saving benchmarks. Each one pairs a real page action (the program side) with
 * hand-written statements and bare widgets (the limit side). A Saving holds closures for putting
 * rows back, reading stored rows, and preparing, running and reading each side. savingEntry turns
 * a Saving into an Entry whose check runs both sides from the same rows and compares what they
 * leave behind. For each document kind, a tab struct drives the real page and a writes class holds
 * the limit's prepared statements; the page's header and typed line feed both sides. Treasury
 * entries share one window that lives for the process until releaseSavingEntries drops it.
 */
#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "common/forms.h"
#include "common/sharedvalues.h"
#include "entries.h"
#include "invoicing/invoicepage.h"
#include "invoicing/invoicetotals.h"
#include "positionslimit.h"
#include "stock/deliverypage.h"
#include "stock/receptionpage.h"
#include "stock/regularisationpage.h"
#include "storage/columns.h"
#include "treasury/operationpage.h"
#include "treasury/paymentpage.h"
#include "treasury/payments.h"
#include "treasury/treasurywindow.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>
#include <variant>

// What a person waits for when saving: a line added to a reception, an invoice, a delivery and a
// BRS, a reception (of 10 and of 500 lines) and an invoice saved, a payment and a cash operation
// saved. Each run starts from the same rows: the document's rows are kept aside once and put
// back, untimed, before every run, so both sides write the same rows again. The limits write
// what the program writes, one transaction per file written as the program does, with
// statements prepared once, and put what the page shows in bare widgets. The check compares the
// rows both sides leave and the texts both show.

namespace {

using Value = std::variant<qint64, QString>;

// Binds the values from the first placeholder on and runs the statement to its end; false when
// the engine refused it.
bool write(DirectStatement &statement, std::initializer_list<Value> values)
{
    // Placeholders are numbered from 1. A qint64 is bound as an integer, and any other value is
    // bound as UTF-8 text, in the order the values are listed.
    int index = 1;
    for (const Value &value : values) {
        if (const auto *number = std::get_if<qint64>(&value))
            statement.bind(index++, *number);
        else
            statement.bind(index++, std::get<QString>(value).toUtf8());
    }
    // A write yields no row, so next() only runs it. The reset makes the statement reusable, and
    // the success reported is what ok() says after the reset.
    statement.next();
    statement.reset();
    return statement.ok();
}

// The first column of the first row; 0 without a row.
qint64 first(DirectStatement &statement, std::initializer_list<Value> values)
{
    // Binds the values the same way write does. For example, first(m_ht, {42}) returns the sum for
    // document 42.
    int index = 1;
    for (const Value &value : values) {
        if (const auto *number = std::get_if<qint64>(&value))
            statement.bind(index++, *number);
        else
            statement.bind(index++, std::get<QString>(value).toUtf8());
    }
    const qint64 result = statement.next() ? statement.integer(0) : 0;
    statement.reset();
    return result;
}

// True when the query yields at least one row. Most callers ignore the result and repeat the
// lookup only so that its cost counts in the run.
bool exists(DirectStatement &statement, std::initializer_list<Value> values)
{
    int index = 1;
    for (const Value &value : values) {
        if (const auto *number = std::get_if<qint64>(&value))
            statement.bind(index++, *number);
        else
            statement.bind(index++, std::get<QString>(value).toUtf8());
    }
    const bool found = statement.next();
    statement.reset();
    return found;
}

// The rows of one document, kept aside once in a temporary table of the limit's connection and
// put back before every run; also what both sides leave stored.
class Snapshot {
public:
    Snapshot(DirectConnection &file, const char *table, qint64 number)
        : m_file(file)
        , m_number(number)
    {
        // A function-wide counter gives each Snapshot its own table: the first is temp.kept1, the
        // next temp.kept2. Being in the temp schema, the tables stay out of the file and last as
        // long as the connection.
        static int made = 0;
        const QByteArray kept = "temp.kept" + QByteArray::number(++made);
        const QByteArray name(table);
        // "WHERE 0" copies the table's columns but none of its rows.
        m_file.execute(("CREATE TABLE " + kept + " AS SELECT * FROM " + name + " WHERE 0").constData());
        m_keep = m_file.prepare(
            ("INSERT INTO " + kept + " SELECT * FROM " + name + " WHERE numdoc=? ORDER BY rowid").constData());
        m_delete = m_file.prepare(("DELETE FROM " + name + " WHERE numdoc=?").constData());
        m_putBack = m_file.prepare(("INSERT INTO " + name + " SELECT * FROM " + kept).constData());
        m_rows = m_file.prepare(("SELECT * FROM " + name + " WHERE numdoc=? ORDER BY rowid").constData());
        // The rows are kept once, at construction. Later writes to the document never change this
        // copy.
        write(m_keep, {number});
    }

    bool restore()
    {
        // The delete and re-insert happen in one immediate transaction. The && chain returns false
        // at the first failing step and skips the steps after it.
        return m_file.execute("BEGIN IMMEDIATE") && write(m_delete, {m_number}) && write(m_putBack, {})
            && m_file.execute("COMMIT");
    }

    // Every stored value of the document, as texts, row by row.
    QStringList rows()
    {
        // Each row becomes its columns' texts joined by '|', in rowid order. Comparing two of
        // these lists therefore compares every value and the row order.
        QStringList rows;
        m_rows.bind(1, m_number);
        while (m_rows.next()) {
            QStringList values;
            for (int column = 0; column < m_rows.columnCount(); ++column)
                values << QString::fromUtf8(m_rows.text(column));
            rows << values.join(u'|');
        }
        m_rows.reset();
        return rows;
    }

private:
    // Only a reference is held, so the connection must outlive the Snapshot.
    DirectConnection &m_file;
    qint64 m_number;
    DirectStatement m_keep;
    DirectStatement m_delete;
    DirectStatement m_putBack;
    DirectStatement m_rows;
};

// One saving measured: both sides set up from the same rows, the rows and texts they leave
// compared once.
struct Saving {
    QString name;
    // Returns false when the rows cannot be put back; savingEntry's check reports this.
    std::function<bool()> restore;
    std::function<QStringList()> stored;
    std::function<void()> programPrepare;
    std::function<void()> programRun;
    std::function<QStringList()> programShown;
    // May be left empty; savingEntry calls it only when it is set.
    std::function<void()> limitPrepare;
    std::function<void()> limitRun;
    std::function<QStringList()> limitShown;
};

Entry savingEntry(const Saving &saving)
{
    Entry entry;
    entry.name = saving.name;
    // Each closure captures the Saving by value, and its shared pointers keep the Snapshot and the
    // statements alive as long as the Entry.
    entry.program.prepare = [saving] {
        // The result of restore is ignored in the timed prepares; only the check reports a failed
        // restore.
        saving.restore();
        saving.programPrepare();
    };
    entry.program.run = saving.programRun;
    entry.limit.prepare = [saving] {
        saving.restore();
        if (saving.limitPrepare)
            saving.limitPrepare();
    };
    entry.limit.run = saving.limitRun;
    // Order: put the rows back, record them, run the program side, record its rows and texts, put
    // the rows back again, run the limit side, record its rows and texts. Both sides therefore
    // start from identical rows.
    entry.check = [saving]() -> QString {
        if (!saving.restore())
            return QStringLiteral("the rows cannot be put back");
        const QStringList before = saving.stored();
        saving.programPrepare();
        saving.programRun();
        const QStringList byProgram = saving.stored();
        const QStringList shownByProgram = saving.programShown();
        saving.restore();
        if (saving.limitPrepare)
            saving.limitPrepare();
        saving.limitRun();
        const QStringList byLimit = saving.stored();
        const QStringList shownByLimit = saving.limitShown();
        // If the program leaves the rows as they were, the comparison would prove nothing, so this
        // is reported first.
        if (byProgram == before)
            return QStringLiteral("the program wrote nothing");
        // Stored rows are compared first. An empty result from compareTexts is taken as agreement,
        // and only then are the shown texts compared.
        const QString rows = compareTexts(QStringLiteral("stored rows"), byProgram, byLimit);
        return rows.isEmpty() ? compareTexts(QStringLiteral("shown"), shownByProgram, shownByLimit) : rows;
    };
    return entry;
}

// A document of a given number of product lines: the one with most lines up to that number.
qint64 documentOf(DirectConnection &file, const char *sql, int lines)
{
    // The SQL decides what the bound count means. The statement is prepared per call, and 0 comes
    // back when no document matches.
    DirectStatement found = file.prepare(sql);
    found.bind(1, qint64(lines));
    return found.next() ? found.integer(0) : 0;
}

// The first product line of a document: its code and the names it is typed with.
struct TypedProduct {
    qint64 code = 0;
    QString family;
    QString reference;
    QString designation;
};

// The code is 0 when the document has no matching line. The names stay empty when that code is not
// found in fprod.
TypedProduct firstProduct(const BenchContext &context, Db::Connection connection, const char *sql, qint64 number)
{
    DirectStatement line = context.limitFile(connection).prepare(sql);
    line.bind(1, number);
    TypedProduct product;
    product.code = line.next() ? line.integer(0) : 0;
    DirectStatement names = context.limitFile(Db::prod).prepare("select fam, ref, prod from fprod where codeprod=?");
    names.bind(1, product.code);
    if (names.next()) {
        product.family = QString::fromUtf8(names.text(0));
        product.reference = QString::fromUtf8(names.text(1));
        product.designation = QString::fromUtf8(names.text(2));
    }
    return product;
}

// A document to edit: of those whose product lines (`lines`, a condition on the table's rows)
// number ten at most, the one with most; its rows kept aside, and its first product.
struct EditedDocument {
    qint64 number = 0;
    std::shared_ptr<Snapshot> rows;
    TypedProduct product;
};

// For example, with documents of 4, 10 and 12 product lines, 12 is over the limit and the 10-line
// document is chosen. Ties go to the lowest numdoc.
EditedDocument editedDocument(
    const BenchContext &context, Db::Connection connection, const char *table, const char *lines)
{
    constexpr int mostLines = 10;
    DirectConnection &file = context.limitFile(connection);
    const QByteArray name(table);
    const QByteArray condition(lines);
    EditedDocument document;
    document.number = documentOf(file,
        ("select numdoc from " + name + " where " + condition
            + " group by numdoc having count(*)<=? order by count(*) desc, numdoc limit 1")
            .constData(),
        mostLines);
    // The Snapshot is shared, so every saving of this document puts back the same kept rows.
    document.rows = std::make_shared<Snapshot>(file, table, document.number);
    document.product = firstProduct(context, connection,
        ("select codeprod from " + name + " where numdoc=? and " + condition + " order by rowid limit 1").constData(),
        document.number);
    return document;
}

// The text of a list's row for a product code, its cells joined by '|'.
QString rowOf(const QTreeWidget &list, qint64 code)
{
    // The prefix includes the '|', so code 12 does not match a row starting "123|". The result is
    // empty when no row matches.
    const QStringList rows = shownTexts(list);
    const QString start = QString::number(code) + u'|';
    for (const QString &row : rows) {
        if (row.startsWith(start))
            return row;
    }
    return {};
}

// A saving of the rows of `rows`, put back before every run. `stale` when set makes the saving
// write them again: a settlement line as an earlier program left it.
Saving savingOf(
    const QString &name, std::shared_ptr<Snapshot> rows, std::shared_ptr<DirectStatement> stale = {}, qint64 number = 0)
{
    Saving saving;
    saving.name = name;
    // The stale statement runs after the rows are put back, so it overwrites the settlement line
    // that was just restored. It binds the document number to its only placeholder.
    saving.restore = [rows, stale, number] { return rows->restore() && (!stale || write(*stale, {number})); };
    saving.stored = [rows] { return rows->rows(); };
    return saving;
}

// The product's names typed in a tab's family, reference and designation fields.
void typeProduct(const TypedProduct &product, QLineEdit *family, QLineEdit *reference, QLineEdit *designation)
{
    family->setText(product.family);
    reference->setText(product.reference);
    designation->setText(product.designation);
}

// The typed line a person enters to replace a product's line.
const QString typedUnit = QStringLiteral("U");
// Both sides of every tab are typed with these same texts, so they write the same values.
const QString typedQuantity = QStringLiteral("3");
const QString typedPrice = QStringLiteral("12.50");

// --- Receptions --------------------------------------------------------------------------------

struct ReceptionTab {
    CurrentValues values;
    ReceptionPage page{values};
    BareForm form{5, 6};

    // The page is shown once and then reused by every entry built on this tab.
    ReceptionTab() { page.show(); }

    // The number goes into the edit box and then the page loads it, as a person would.
    void load(qint64 number)
    {
        page.numberBox->setEditText(QString::number(number));
        page.showReception();
    }

    // The totals, the supplier's balance, then the product's row.
    QStringList shown(qint64 code) const
    {
        // The order matches ReceptionWrites::show then addLine's row, so the lists compare element
        // by element.
        return {page.totalHtEdit->text(), page.costsEdit->text(), page.discountEdit->text(), page.totalTtcEdit->text(),
            page.balanceEdit->text(), rowOf(*page.linesList, code)};
    }
};

// A reception's writes by hand, statements prepared once.
class ReceptionWrites {
public:
    // The reception rows go through the br connection. The supplier, product and transport lookups
    // and the supplier payments each use their own file's connection.
    explicit ReceptionWrites(const BenchContext &context)
        : m_file(context.limitFile(Db::br))
        , m_supplier(context.limitFile(Db::four).prepare("select codefour, si from ffour where four=?"))
        , m_product(context.limitFile(Db::prod).prepare("select codeprod from fprod where fam=? and ref=? and prod=?"))
        , m_truck(context.limitFile(Db::prod).prepare("select 1 from fcamion where camion=?"))
        , m_driver(context.limitFile(Db::prod).prepare("select 1 from fchauf where chauf=?"))
        , m_registration(context.limitFile(Db::prod).prepare("select 1 from fmat where mat=?"))
        , m_hasLines(m_file.prepare("select 1 from fbr where numdoc=? and codeprod<>9999"))
        , m_lineExists(m_file.prepare("select 1 from fbr where numdoc=? and codeprod=?"))
        , m_line(m_file.prepare("update fbr set um=?, qte=?, pu=?, mnt=? where numdoc=? and codeprod=?"))
        , m_ht(m_file.prepare("select sum(mnt) from fbr where numdoc=?"))
        , m_settled(m_file.prepare("select 1 from fbr where numdoc=? and codeprod=9999"))
        , m_settlement(m_file.prepare("update fbr set datedoc=?, datenum=?, codefour=?, ht=?, frais=?, remise=?, "
                                      "ttc=?, modep=?, camion=?, chauf=?, mat=? where numdoc=? and codeprod=9999"))
        , m_spread(m_file.prepare("update fbr set datedoc=?, datenum=?, codefour=? where numdoc=?"))
        , m_received(m_file.prepare("select sum(ttc) from fbr where codefour=?"))
        , m_paid(context.limitFile(Db::verFour).prepare("select sum(mnt) from fverfour where codefour=?"))
    { }

    // "Valider" with the typed line: the line replaced, the reception saved with it, and the
    // totals, the balance and the line shown.
    void addLine(const ReceptionHeader &h, const ReceptionLineEntry &e, BareForm &form)
    {
        // Lookups run outside the transaction. The line update and the totals run in one immediate
        // transaction on the br file, and the balance is read after the commit. The line is
        // updated rather than inserted because the typed product is the document's first product
        // line, which already exists.
        const auto [supplier, initial] = supplierOf(h.supplierName);
        const qint64 code = first(m_product, {e.family, e.reference, e.designation});
        knowTransport(h);
        const qint64 amount = lineAmount(*e.quantity, *e.unitPrice);
        m_file.execute("BEGIN IMMEDIATE");
        exists(m_lineExists, {*h.number, code});
        write(m_line, {e.unit, *e.quantity, *e.unitPrice, amount, *h.number, code});
        const ReceptionTotals totals = storeTotals(h, supplier);
        m_file.execute("COMMIT");
        show(totals, initial, supplier, form);
        // The form gets a single row, the replaced line, to match the one row that rowOf picks
        // from the page.
        form.setRows({{QString::number(code), e.designation, e.unit, formatAmount(*e.quantity),
            formatAmount(*e.unitPrice), formatAmount(amount)}});
    }

    // "ENREGISTRER LE BON DE RECEPTION": the settlement line and every row's header saved.
    void save(const ReceptionHeader &h, BareForm &form)
    {
        // Same shape as addLine, without the line write: lookups first, then the totals in one
        // transaction.
        exists(m_hasLines, {*h.number});
        const auto [supplier, initial] = supplierOf(h.supplierName);
        knowTransport(h);
        m_file.execute("BEGIN IMMEDIATE");
        const ReceptionTotals totals = storeTotals(h, supplier);
        m_file.execute("COMMIT");
        show(totals, initial, supplier, form);
    }

private:
    // Returns the supplier's code and its si column (the initial balance), or {0, 0} when the name
    // is not found.
    std::pair<qint64, qint64> supplierOf(const QString &name)
    {
        m_supplier.bind(1, name.toUtf8());
        const bool found = m_supplier.next();
        const std::pair<qint64, qint64> supplier{found ? m_supplier.integer(0) : 0, found ? m_supplier.integer(1) : 0};
        m_supplier.reset();
        return supplier;
    }

    // The transport values are recorded already: looked up, as a new one would be added.
    void knowTransport(const ReceptionHeader &h)
    {
        exists(m_truck, {h.truck});
        exists(m_driver, {h.driver});
        exists(m_registration, {h.registration});
    }

    // The HT is read after any line update, so it includes the new amount. TTC is HT plus costs
    // minus discount; for example, 100000 + 15000 - 5000 gives 110000. The totals go on the
    // codeprod 9999 line, and then the date, day key and supplier go on every row of the document.
    ReceptionTotals storeTotals(const ReceptionHeader &h, qint64 supplier)
    {
        const qint64 number = *h.number;
        const qint64 dayKey = dateToDateNum(h.date);
        const qint64 ht = first(m_ht, {number});
        const ReceptionTotals totals{ht, *h.costs, *h.discount, ht + *h.costs - *h.discount};
        exists(m_settled, {number});
        write(m_settlement,
            {h.date, dayKey, supplier, totals.ht, totals.costs, totals.discount, totals.ttc, h.paymentMode, h.truck,
                h.driver, h.registration, number});
        write(m_spread, {h.date, dayKey, supplier, number});
        return totals;
    }

    void show(const ReceptionTotals &totals, qint64 initial, qint64 supplier, BareForm &form)
    {
        // The balance is si plus every reception's TTC for the supplier, minus every payment to
        // it. For example, 20000 + 110000 - 50000 gives 80000. It is read after the commit so the
        // new TTC counts.
        const qint64 balance = initial + first(m_received, {supplier}) - first(m_paid, {supplier});
        form.setFields({formatAmount(totals.ht), formatAmount(totals.costs), formatAmount(totals.discount),
            formatAmount(totals.ttc), formatAmount(balance)});
    }

    DirectConnection &m_file;
    DirectStatement m_supplier;
    DirectStatement m_product;
    DirectStatement m_truck;
    DirectStatement m_driver;
    DirectStatement m_registration;
    DirectStatement m_hasLines;
    DirectStatement m_lineExists;
    DirectStatement m_line;
    DirectStatement m_ht;
    DirectStatement m_settled;
    DirectStatement m_settlement;
    DirectStatement m_spread;
    DirectStatement m_received;
    DirectStatement m_paid;
};

// This looks for exactly the given number of product lines, unlike editedDocument's "at most".
const char *const receptionOfLines
    = "select numdoc from fbr where codeprod<>9999 group by numdoc having count(*)=? limit 1";

// One tab and one writes object serve all three entries. The line addition and the 10-line save
// share smallRows, so each one puts back the same kept rows.
std::vector<Entry> receptionSavings(const BenchContext &context)
{
    auto tab = std::make_shared<ReceptionTab>();
    auto writes = std::make_shared<ReceptionWrites>(context);
    std::vector<Entry> entries;
    const qint64 small = documentOf(context.limitFile(Db::br), receptionOfLines, 10);
    auto smallRows = std::make_shared<Snapshot>(context.limitFile(Db::br), "fbr", small);
    const TypedProduct product = firstProduct(
        context, Db::br, "select codeprod from fbr where numdoc=? and codeprod<>9999 order by rowid limit 1", small);
    const auto typeLine = [tab, product] {
        ReceptionPage &page = tab->page;
        typeProduct(product, page.familyEdit, page.referenceEdit, page.designationEdit);
        page.unitBox->setEditText(typedUnit);
        page.quantityEdit->setText(typedQuantity);
        page.unitPriceEdit->setText(typedPrice);
    };
    {
        Saving add = savingOf(QStringLiteral("addReceptionLine"), smallRows);
        add.programPrepare = [tab, small, typeLine] {
            tab->load(small);
            typeLine();
        };
        add.programRun = [tab] { tab->page.addLine(); };
        add.programShown = [tab, product] { return tab->shown(product.code); };
        // The limit starts from the same loaded and typed page, and reads its header and line from
        // it.
        add.limitPrepare = add.programPrepare;
        add.limitRun = [tab, writes] { writes->addLine(tab->page.header(), tab->page.lineEntry(), tab->form); };
        add.limitShown = [tab] { return tab->form.texts(); };
        entries.push_back(savingEntry(add));
    }
    // The 10-line save reuses the small document. The 500-line save looks up and keeps its own
    // document.
    for (const int lines : {10, 500}) {
        const qint64 number = lines == 10 ? small : documentOf(context.limitFile(Db::br), receptionOfLines, lines);
        auto rows = lines == 10
            ? smallRows
            : std::make_shared<Snapshot>(context.limitFile(Db::br), "fbr",
                number); // The settlement line as an earlier program left it, so the saving must write it again.
        // A separate stale statement is prepared for each size and bound to that size's document
        // number.
        auto stale = std::make_shared<DirectStatement>(
            context.limitFile(Db::br).prepare("update fbr set ht=0, ttc=0 where numdoc=? and codeprod=9999"));

        Saving save = savingOf(QStringLiteral("saveReception of %1 lines").arg(lines), rows, stale, number);
        save.programPrepare = [tab, number] {
            tab->load(number);
            // A typed cost changes the totals, so the save has something to write beyond the
            // zeroed line.
            tab->page.costsEdit->setText(QStringLiteral("150.00"));
        };
        save.programRun = [tab] { tab->page.saveShownReception(); };
        // mid(0, 5) keeps the five field texts and drops the line row, since a save shows no typed
        // line.
        save.programShown = [tab] { return tab->shown(0).mid(0, 5); };
        save.limitPrepare = save.programPrepare;
        save.limitRun = [tab, writes] { writes->save(tab->page.header(), tab->form); };
        save.limitShown = [tab] { return tab->form.texts().mid(0, 5); };
        entries.push_back(savingEntry(save));
    }
    return entries;
}

// --- Invoices ----------------------------------------------------------------------------------

struct InvoiceTab {
    CurrentValues values;
    InvoicePage page{InvoiceKind::Sales, values};
    BareForm form{6, 6};

    InvoiceTab() { page.show(); }

    void load(qint64 number)
    {
        page.numberBox->setEditText(QString::number(number));
        page.showInvoice();
    }

    // The VAT caption, the four totals, the total in words, then the product's row.
    QStringList shown(qint64 code) const
    {
        // The order matches InvoiceWrites::show: caption, HT, VAT, stamp, TTC, words.
        return {captionOf(page.vatLabel)->text(), page.totalHtLabel->text(), page.vatLabel->text(),
            page.stampLabel->text(), page.totalTtcLabel->text(), page.wordsLabel->text(), rowOf(*page.linesList, code)};
    }
};

// A sales invoice's writes by hand: the client's row stored with the typed details (its own
// transaction, as the program writes it), then the document's.
class InvoiceWrites {
public:
    // Invoice rows use the facv connection, client rows the client connection, and product lookups
    // the prod connection.
    explicit InvoiceWrites(const BenchContext &context)
        : m_file(context.limitFile(Db::facv))
        , m_clients(context.limitFile(Db::client))
        , m_cancelled(m_file.prepare("select 1 from facv where statut='0' and numdoc=?"))
        , m_product(context.limitFile(Db::prod).prepare(
              "select codeprod, ref, pvd, pvg from fprod where fam=? and ref=? and prod=?"))
        , m_client(m_clients.prepare("select codeclient, ad, rc, mf, art, nis from fclient where client=?"))
        , m_clientStored(m_clients.prepare("select 1 from fclient where codeclient=?"))
        , m_storeClient(
              m_clients.prepare("update fclient set client=?, ad=?, rc=?, mf=?, art=?, nis=? where codeclient=?"))
        , m_lineExists(m_file.prepare("select 1 from facv where numdoc=? and codeprod=?"))
        , m_line(m_file.prepare("update facv set datedoc=?, datenum=?, codeclient=?, um=?, qte=?, pu=?, mnt=? "
                                "where numdoc=? and codeprod=?"))
        , m_ht(m_file.prepare("select sum(cast(mnt as integer)) from facv where statut='1' and numdoc=?"))
        , m_settled(m_file.prepare("select 1 from facv where numdoc=? and codeprod=9999"))
        , m_settlement(m_file.prepare("update facv set datedoc=?, datenum=?, codeclient=?, ht=?, taux=?, tva=?, "
                                      "timbre=?, ttc=?, modep=? where numdoc=? and codeprod=9999"))
        , m_spread(m_file.prepare("update facv set datedoc=?, datenum=?, codeclient=? where numdoc=?"))
    { }

    void addLine(const InvoiceHeader &h, const InvoiceLineEntry &e, BareForm &form)
    {
        // The client is stored in its own transaction on the client file before the invoice
        // transaction opens. The line and settlement are then written together, so the HT read
        // inside includes the new line.
        exists(m_cancelled, {*h.number});
        m_product.bind(1, e.family.toUtf8());
        m_product.bind(2, e.reference.toUtf8());
        m_product.bind(3, e.designation.toUtf8());
        m_product.next();
        const qint64 code = m_product.integer(0);
        m_product.reset();
        const qint64 client = storeClient(h);
        const qint64 amount = lineAmount(*e.quantity, *e.unitPrice);
        m_file.execute("BEGIN IMMEDIATE");
        exists(m_lineExists, {*h.number, code});
        write(m_line,
            {h.date, qint64(dateToDateNum(h.date)), client, e.unit, *e.quantity, *e.unitPrice, amount, *h.number,
                code});
        const InvoiceTotals totals = storeSettlement(h, client);
        m_file.execute("COMMIT");
        show(h, totals, form);
        form.setRows({{QString::number(code), e.designation, e.unit, formatAmount(*e.quantity),
            formatAmount(*e.unitPrice), formatAmount(amount)}});
    }

    void save(const InvoiceHeader &h, BareForm &form)
    {
        exists(m_cancelled, {*h.number});
        const qint64 client = storeClient(h);
        m_file.execute("BEGIN IMMEDIATE");
        const InvoiceTotals totals = storeSettlement(h, client);
        m_file.execute("COMMIT");
        show(h, totals, form);
    }

private:
    // The client's row stored again: with the typed details when they were filled from it,
    // else with its own.
    qint64 storeClient(const InvoiceHeader &h)
    {
        m_client.bind(1, h.clientName.toUtf8());
        m_client.next();
        const qint64 client = m_client.integer(0);
        QStringList details{h.address, h.rc, h.mf, h.article, h.nis};
        if (h.detailsShownFor != h.clientName) {
            for (int i = 0; i < details.size(); ++i)
                details[i] = QString::fromUtf8(m_client.text(i + 1));
        }
        m_client.reset();
        m_clients.execute("BEGIN IMMEDIATE");
        exists(m_clientStored, {client});
        write(m_storeClient, {h.clientName, details[0], details[1], details[2], details[3], details[4], client});
        m_clients.execute("COMMIT");
        return client;
    }

    // The HT sums only rows with statut '1', cast to integers. When computeInvoiceTotals returns
    // no value, default totals are written.
    InvoiceTotals storeSettlement(const InvoiceHeader &h, qint64 client)
    {
        const qint64 number = *h.number;
        const qint64 dayKey = dateToDateNum(h.date);
        const qint64 rate = typedVatRate(h.typedRate);
        const InvoiceTotals totals
            = computeInvoiceTotals(first(m_ht, {number}), rate, h.paidInCash).value_or(InvoiceTotals());
        exists(m_settled, {number});
        write(m_settlement,
            {h.date, dayKey, client, totals.ht, rate, totals.tva, totals.timbre, totals.ttc, h.paymentMode, number});
        write(m_spread, {h.date, dayKey, client, number});
        return totals;
    }

    // Every field comes from the header and the totals alone, so both addLine and save can use
    // this.
    static void show(const InvoiceHeader &h, const InvoiceTotals &totals, BareForm &form)
    {
        form.setFields({vatCaption(typedVatRate(h.typedRate)), totalFieldText(totals.ht), totalFieldText(totals.tva),
            totalFieldText(totals.timbre), totalFieldText(totals.ttc), totalInWords(totals)});
    }

    DirectConnection &m_file;
    DirectConnection &m_clients;
    DirectStatement m_cancelled;
    DirectStatement m_product;
    DirectStatement m_client;
    DirectStatement m_clientStored;
    DirectStatement m_storeClient;
    DirectStatement m_lineExists;
    DirectStatement m_line;
    DirectStatement m_ht;
    DirectStatement m_settled;
    DirectStatement m_settlement;
    DirectStatement m_spread;
};

// One edited document serves both entries. The condition leaves out the settlement line and any
// row whose statut is not '1'.
std::vector<Entry> invoiceSavings(const BenchContext &context)
{
    auto tab = std::make_shared<InvoiceTab>();
    auto writes = std::make_shared<InvoiceWrites>(context);
    const EditedDocument invoice = editedDocument(context, Db::facv, "facv", "codeprod<>9999 and statut='1'");
    const qint64 number = invoice.number;
    const std::shared_ptr<Snapshot> rows = invoice.rows;
    const TypedProduct product = invoice.product;
    std::vector<Entry> entries;
    {
        Saving add = savingOf(QStringLiteral("addInvoiceLine"), rows);
        add.programPrepare = [tab, number, product] {
            tab->load(number);
            InvoicePage &page = tab->page;
            typeProduct(product, page.familyEdit, page.referenceEdit, page.designationEdit);
            page.unitEdit->setText(typedUnit);
            page.quantityEdit->setText(typedQuantity);
            page.unitPriceEdit->setText(typedPrice);
        };
        add.programRun = [tab] { tab->page.addLine(); };
        add.programShown = [tab, product] { return tab->shown(product.code); };
        add.limitPrepare = add.programPrepare;
        add.limitRun = [tab, writes] { writes->addLine(tab->page.header(), tab->page.lineEntry(), tab->form); };
        add.limitShown = [tab] { return tab->form.texts(); };
        entries.push_back(savingEntry(add));
    }
    {
        // After every restore, this zeroes HT, VAT and TTC on the settlement line, so the save
        // must compute and write them again.
        auto stale = std::make_shared<DirectStatement>(
            context.limitFile(Db::facv).prepare("update facv set ht=0, tva=0, ttc=0 where numdoc=? and codeprod=9999"));

        Saving save = savingOf(QStringLiteral("saveInvoice"), rows, stale, number);
        // Nothing is typed: the save writes the loaded invoice back as it is shown.
        save.programPrepare = [tab, number] { tab->load(number); };
        save.programRun = [tab] { tab->page.saveShownInvoice(); };
        // mid(0, 6) keeps the caption, the four totals and the words, and drops the line row.
        save.programShown = [tab] { return tab->shown(0).mid(0, 6); };
        save.limitPrepare = save.programPrepare;
        save.limitRun = [tab, writes] { writes->save(tab->page.header(), tab->form); };
        save.limitShown = [tab] { return tab->form.texts().mid(0, 6); };
        entries.push_back(savingEntry(save));
    }
    return entries;
}

// --- Deliveries and BRS ------------------------------------------------------------------------

Entry deliveryLineEntry(const BenchContext &context)
{
    // The page, the form and the statements live together behind one shared pointer, so every
    // closure uses the same copy.
    struct State {
        CurrentValues values;
        DeliveryPage page{values};
        BareForm form{1, 6};
        DirectStatement product;
        DirectStatement client;
        DirectStatement prices;
        DirectStatement truck;
        DirectStatement driver;
        DirectStatement registration;
        DirectStatement exists;
        DirectStatement lineExists;
        DirectStatement line;
        DirectStatement total;
    };
    auto state = std::make_shared<State>();
    state->page.show();
    DirectConnection &bl = context.limitFile(Db::bl);
    DirectConnection &prod = context.limitFile(Db::prod);
    state->product = prod.prepare("select codeprod from fprod where fam=? and ref=? and prod=?");
    state->client = context.limitFile(Db::client).prepare("select codeclient from fclient where client=?");
    // ?1 is the unit price and ?2 the product code, so write's two values fill them in that order.
    // Each price is replaced only when its own value is at most 0 or null. For example, with pvd
    // 0, pvg 800 and price 1250, pvd becomes 1250 and pvg stays 800.
    state->prices
        = prod.prepare("update fprod set pvd=case when coalesce(cast(pvd as integer),0)<=0 then ?1 else pvd end, "
                       "pvg=case when coalesce(cast(pvg as integer),0)<=0 then ?1 else pvg end where codeprod=?2 and "
                       "(coalesce(cast(pvd as integer),0)<=0 or coalesce(cast(pvg as integer),0)<=0)");
    state->truck = prod.prepare("select 1 from fcamion where camion=?");
    state->driver = prod.prepare("select 1 from fchauf where chauf=?");
    state->registration = prod.prepare("select 1 from fmat where mat=?");
    state->exists = bl.prepare("select 1 from fbl where numdoc=?");
    state->lineExists = bl.prepare("select 1 from fbl where numdoc=? and codeprod=?");
    state->line = bl.prepare("update fbl set datedoc=?, datenum=?, codeclient=?, um=?, qte=?, pu=?, mnt=?, camion=?, "
                             "chauf=?, mat=? where numdoc=? and codeprod=?");
    state->total = bl.prepare("select sum(mnt) from fbl where numdoc=?");
    // The condition "1" counts every row as a line.
    const EditedDocument delivery = editedDocument(context, Db::bl, "fbl", "1");
    const qint64 number = delivery.number;
    const std::shared_ptr<Snapshot> rows = delivery.rows;
    const TypedProduct product = delivery.product;
    Saving add = savingOf(QStringLiteral("addDeliveryLine"), rows);
    add.programPrepare = [state, number, product] {
        DeliveryPage &page = state->page;
        page.numberBox->setEditText(QString::number(number));
        page.showDelivery();
        typeProduct(product, page.familyEdit, page.referenceEdit, page.designationEdit);
        page.unitEdit->setText(typedUnit);
        page.quantityEdit->setText(typedQuantity);
        page.unitPriceEdit->setText(typedPrice);
    };
    add.programRun = [state] { state->page.addLine(); };
    add.programShown = [state, product] {
        return QStringList{state->page.totalLabel->text(), rowOf(*state->page.linesList, product.code)};
    };
    add.limitPrepare = add.programPrepare;
    // The connection is captured by reference, so the context's connections must outlive the
    // entry. Lookups and the price update run outside the transaction; the delivery line is
    // updated inside it.
    add.limitRun = [state, &bl] {
        const DeliveryHeader h = state->page.header();
        const DeliveryLineEntry e = state->page.lineEntry();
        const qint64 code = first(state->product, {e.family, e.reference, e.designation});
        const qint64 client = first(state->client, {h.clientName});
        write(state->prices, {*e.unitPrice, code});
        exists(state->truck, {h.truck});
        exists(state->driver, {h.driver});
        exists(state->registration, {h.registration});
        const qint64 amount = lineAmount(*e.quantity, *e.unitPrice);
        bl.execute("BEGIN IMMEDIATE");
        exists(state->exists, {*h.number});
        exists(state->lineExists, {*h.number, code});
        write(state->line,
            {h.date, qint64(dateToDateNum(h.date)), client, e.unit, *e.quantity, *e.unitPrice, amount, h.truck,
                h.driver, h.registration, *h.number, code});
        bl.execute("COMMIT");
        // The total is read after the commit. The check compares this text, with its appended
        // space, to the page's total label.
        state->form.setFields({formatAmount(first(state->total, {*h.number})) + u' '});
        state->form.setRows({{QString::number(code), e.designation, e.unit, formatAmount(*e.quantity),
            formatAmount(*e.unitPrice), formatAmount(amount)}});
    };
    add.limitShown = [state] { return state->form.texts(); };
    return savingEntry(add);
}

// Same pattern as the delivery line. A BRS line has entry and exit quantities and a reason, and no
// totals, so the form carries only the row.
Entry regularisationLineEntry(const BenchContext &context)
{
    struct State {
        CurrentValues values;
        RegularisationPage page{values};
        BareForm form{0, 5};
        DirectStatement product;
        DirectStatement exists;
        DirectStatement lineExists;
        DirectStatement line;
    };
    auto state = std::make_shared<State>();
    state->page.show();
    DirectConnection &brs = context.limitFile(Db::brs);
    state->product = context.limitFile(Db::prod).prepare("select codeprod from fprod where fam=? and ref=? and prod=?");
    state->exists = brs.prepare("select 1 from fbrS where numdoc=?");
    state->lineExists = brs.prepare("select 1 from fbrS where numdoc=? and codeprod=?");
    state->line = brs.prepare("update fbrS set datedoc=?, datenum=?, qe=?, qs=?, obs=? where numdoc=? and codeprod=?");
    const EditedDocument regularisation = editedDocument(context, Db::brs, "fbrS", "1");
    const qint64 number = regularisation.number;
    const std::shared_ptr<Snapshot> rows = regularisation.rows;
    const TypedProduct product = regularisation.product;
    Saving add = savingOf(QStringLiteral("BRS line added"), rows);
    add.programPrepare = [state, number, product] {
        RegularisationPage &page = state->page;
        page.numberBox->setEditText(QString::number(number));
        page.showRegularisation();
        typeProduct(product, page.familyEdit, page.referenceEdit, page.designationEdit);
        page.entryQuantityEdit->setText(typedQuantity);
        // An exit of 0 and a reason are typed so that every field of the line is written.
        page.exitQuantityEdit->setText(QStringLiteral("0"));
        page.observationsEdit->setText(QStringLiteral("INVENTAIRE"));
    };
    add.programRun = [state] { state->page.addLine(); };
    add.programShown = [state, product] { return QStringList{rowOf(*state->page.linesList, product.code)}; };
    add.limitPrepare = add.programPrepare;
    add.limitRun = [state, &brs] {
        const RegularisationHeader h = state->page.header();
        const RegularisationLineEntry e = state->page.lineEntry();
        const qint64 code = first(state->product, {e.family, e.reference, e.designation});
        brs.execute("BEGIN IMMEDIATE");
        exists(state->exists, {*h.number});
        exists(state->lineExists, {*h.number, code});
        write(state->line, {h.date, qint64(dateToDateNum(h.date)), *e.entry, *e.exit, e.reason, *h.number, code});
        brs.execute("COMMIT");
        state->form.setRows(
            {{QString::number(code), e.designation, formatAmount(*e.entry), formatAmount(*e.exit), e.reason}});
    };
    add.limitShown = [state] { return state->form.texts(); };
    return savingEntry(add);
}

// --- Payments and cash operations --------------------------------------------------------------

// The treasury window as the menu opens it, kept for both entries: a payment moves the positions
// its cash and bank tabs show.
std::unique_ptr<TreasuryWindow> &keptTreasuryWindow()
{
    // A single window for the whole process, created on first use and destroyed by
    // releaseSavingEntries.
    static std::unique_ptr<TreasuryWindow> window;
    return window;
}

TreasuryWindow &treasuryWindow()
{
    std::unique_ptr<TreasuryWindow> &window = keptTreasuryWindow();
    if (!window) {
        window = std::make_unique<TreasuryWindow>();
        // The window opens on the client payments, as the menu opens it.
        window->openOn(TreasuryWindow::ClientPayments);
    }
    return *window;
}

// Eight texts: the cash page's initial balance, receipts, expenses and balance, then the bank
// page's. This is the order PositionsLimit::figures returns.
QStringList positionFields(const TreasuryWindow &window)
{
    QStringList texts;
    for (const OperationPage *page : {window.cashPage, window.bankPage}) {
        for (const QLineEdit *field :
            {page->initialBalanceEdit, page->receiptsEdit, page->expensesEdit, page->balanceEdit})
            texts << field->text();
    }
    return texts;
}

// The payment number is one above the highest stored, so the Snapshot keeps no rows. For example,
// a highest of 57 gives 58. Putting back then only deletes the payment each run inserted.
Entry paymentEntry(const BenchContext &context)
{
    struct State {
        BareForm form{10, 0};
        std::unique_ptr<PositionsLimit> positions;
        DirectStatement client;
        DirectStatement exists;
        DirectStatement insert;
        DirectStatement owed;
        DirectStatement paid;
        QString name;
    };
    auto state = std::make_shared<State>();
    DirectConnection &payments = context.limitFile(Db::verclient);
    state->positions = std::make_unique<PositionsLimit>(context);
    state->client = context.limitFile(Db::client).prepare("select codeclient, si from fclient where client=?");
    state->exists = payments.prepare("select 1 from fverclient where numdoc=?");
    state->insert = payments.prepare(
        "insert into fverclient (Numdoc,DateDoc,DateNum,CodeClient,mnt,Modep,obs) values (?,?,?,?,?,?,?)");
    state->owed = context.limitFile(Db::facv).prepare(
        "select sum(ttc) from facv where statut='1' and modep='A TERME' and codeclient=?");
    state->paid = payments.prepare("select sum(mnt) from fverclient where codeclient=?");
    // The client with the lowest code is used, or an empty name when there are no clients.
    DirectStatement name = context.limitFile(Db::client).prepare("select client from fclient order by codeclient");
    state->name = name.next() ? QString::fromUtf8(name.text(0)) : QString();
    DirectStatement highest = payments.prepare("select max(numdoc) from fverclient");
    const qint64 number = first(highest, {}) + 1;
    auto rows = std::make_shared<Snapshot>(payments, "fverclient", number);
    Saving save = savingOf(QStringLiteral("savePayment of a client"), rows);
    save.programPrepare = [state, number] {
        PaymentPage &page = *treasuryWindow().clientPaymentPage;
        page.numberBox->setEditText(QString::number(number));
        page.nameBox->setEditText(state->name);
        page.amountEdit->setText(QStringLiteral("1500.00"));
        page.modeEdit->setText(QStringLiteral("ESPECE"));
        page.observationsEdit->setText(QStringLiteral("ACOMPTE"));
    };
    save.programRun = [] { treasuryWindow().clientPaymentPage->saveShownPayment(); };
    save.programShown = [] {
        const PaymentPage &page = *treasuryWindow().clientPaymentPage;
        return QStringList{page.initialBalanceEdit->text(), page.balanceLabel->text()}
        + positionFields(treasuryWindow());
    };
    save.limitPrepare = save.programPrepare;
    // The client's code and si are read, and the payment is inserted in one transaction. The
    // balance is si plus the client's 'A TERME' invoice TTCs minus its payments, all read after
    // the commit. For example, 10000 + 60000 - 21500 gives 48500.
    save.limitRun = [state, &payments] {
        const PaymentEntry e = treasuryWindow().clientPaymentPage->entry();
        state->client.bind(1, e.name.toUtf8());
        state->client.next();
        const qint64 code = state->client.integer(0);
        const qint64 initial = state->client.integer(1);
        state->client.reset();
        payments.execute("BEGIN IMMEDIATE");
        exists(state->exists, {*e.number});
        write(
            state->insert, {*e.number, e.date, qint64(dateToDateNum(e.date)), code, *e.amount, e.mode, e.observations});
        payments.execute("COMMIT");
        const qint64 balance = initial + first(state->owed, {code}) - first(state->paid, {code});
        const std::array<QString, 8> positions = state->positions->figures();
        // Ten fields: the initial balance and the balance, then the eight positions, matching
        // programShown's order.
        state->form.setFields(QStringList{formatAmount(initial), formatAmount(balance)}
            + QStringList(positions.begin(), positions.end()));
    };
    save.limitShown = [state] { return state->form.texts(); };
    return savingEntry(save);
}

// Same pattern as the payment, on the cash journal. The number is one above the highest stored, so
// each restore deletes the inserted operation.
Entry operationEntry(const BenchContext &context)
{
    struct State {
        BareForm form{4, 0};
        std::unique_ptr<PositionsLimit> positions;
        DirectStatement exists;
        DirectStatement insert;
    };
    auto state = std::make_shared<State>();
    DirectConnection &cash = context.limitFile(Db::caisse);
    state->positions = std::make_unique<PositionsLimit>(context);
    state->exists = cash.prepare("select 1 from fcaisse where numdoc=?");
    state->insert = cash.prepare("insert into fcaisse (Numdoc,DateDoc,DateNum,rec,dep,obs) values (?,?,?,?,?,?)");
    DirectStatement highest = cash.prepare("select max(numdoc) from fcaisse");
    const qint64 number = first(highest, {}) + 1;
    auto rows = std::make_shared<Snapshot>(cash, "fcaisse", number);
    Saving save = savingOf(QStringLiteral("saveOperation in the cash"), rows);
    save.programPrepare = [number] {
        OperationPage &page = *treasuryWindow().cashPage;
        page.numberBox->setEditText(QString::number(number));
        page.receiptEdit->setText(QStringLiteral("2500.00"));
        // Only a receipt is typed; the expense field is cleared so an earlier value cannot carry
        // over.
        page.expenseEdit->clear();
        page.reasonEdit->setText(QStringLiteral("APPORT"));
    };
    save.programRun = [] { treasuryWindow().cashPage->saveShownOperation(); };
    // Only the cash tab's four figures are compared.
    save.programShown = [] { return positionFields(treasuryWindow()).mid(0, 4); };
    save.limitPrepare = save.programPrepare;
    save.limitRun = [state, &cash] {
        const OperationEntry e = treasuryWindow().cashPage->entry();
        cash.execute("BEGIN IMMEDIATE");
        exists(state->exists, {*e.number});
        write(state->insert, {*e.number, e.date, qint64(dateToDateNum(e.date)), *e.receipt, *e.expense, e.reason});
        cash.execute("COMMIT");
        const std::array<QString, 8> positions = state->positions->figures();
        // The first four figures are the cash account's, matching the program side's mid(0, 4).
        state->form.setFields(QStringList(positions.begin(), positions.begin() + 4));
    };
    save.limitShown = [state] { return state->form.texts(); };
    return savingEntry(save);
}

} // namespace

void releaseSavingEntries()
{
    // The next treasuryWindow() call builds a new window.
    keptTreasuryWindow().reset();
}

std::vector<Entry> savingEntries(const BenchContext &context)
{
    // Nine entries in this order: reception line, the 10-line and 500-line reception saves,
    // invoice line, invoice save, delivery line, BRS line, payment, cash operation. Each builder
    // prepares statements and keeps rows aside as it is called.
    std::vector<Entry> entries = receptionSavings(context);
    for (Entry &entry : invoiceSavings(context))
        entries.push_back(std::move(entry));
    entries.push_back(deliveryLineEntry(context));
    entries.push_back(regularisationLineEntry(context));
    entries.push_back(paymentEntry(context));
    entries.push_back(operationEntry(context));
    return entries;
}
