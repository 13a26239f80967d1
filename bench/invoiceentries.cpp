/*
 * Builds the invoice entries of the benchmark. One entry loads the sales invoice with most lines
 * into the program's invoice tab, and two fill the sales and proforma number drop-downs. Each is
 * timed against a limit that makes the same texts by hand. The limits read the limit files through
 * statements prepared once and reset after each use, so the next run can bind them again. Each
 * check runs both sides once more, untimed, and compares what the widgets show with the limit's
 * texts. State shared by prepare, run and check is held in shared pointers that the lambdas
 * capture, so it outlives the function that made the entry.
 */
#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "common/forms.h"
#include "documents/numberlists.h"
#include "entries.h"
#include "invoicing/invoicepage.h"
#include "invoicing/invoices.h"
#include "invoicing/invoicetotals.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringList>
#include <QStringListModel>

#include <memory>

namespace {

// The sales invoice with most lines: the worst case of loading one.
qint64 longestInvoice(const BenchContext &context)
{
    // Rows with code 9999 are not counted, so invoices are ranked by their other rows. A tie goes
    // to the lowest number.
    DirectStatement longest = context.limitFile(Db::facv).prepare(
        "select numdoc from facv where codeprod<>9999 group by numdoc order by count(*) desc, numdoc limit 1");
    // 0 when the file holds no row, and the entry then loads that number.
    return longest.next() ? longest.integer(0) : 0;
}

// The column is read as UTF-8 bytes and made a QString.
QString text(const DirectStatement &statement, int column)
{
    return QString::fromUtf8(statement.text(column));
}

// An invoice loaded by hand into the texts its tab shows, put in bare widgets: its rows by the number index, every
// designation in one statement (the codes bound as one JSON array), then the client by code and
// its details by name, every statement prepared once.
class InvoiceLimit {
public:
    // Each statement is bound with bind(1, ...) and reset after it is stepped, which lets show()
    // run again on the same prepared statements.
    explicit InvoiceLimit(const BenchContext &context)
        : m_rows(context.limitFile(Db::facv).prepare(
            "select codeprod, um, qte, pu, mnt, datedoc, codeclient, ht, taux, tva, timbre, ttc, modep, statut "
            "from facv where numdoc=? order by rowid"))
        , m_products(context.limitFile(Db::prod).prepare(
              "select codeprod, prod from fprod where codeprod in (select value from json_each(?)) order by rowid"))
        , m_clientName(context.limitFile(Db::client).prepare("select client from fclient where codeclient=? limit 1"))
        , m_clientDetails(
              context.limitFile(Db::client).prepare("select ad, rc, mf, art, nis from fclient where client=? limit 1"))
    { }

    // The header's texts in the tab's order, then the lines, into bare widgets.
    void show(qint64 number, BareForm &form)
    {
        // Indexes into m_rows, in the order of its select list.
        enum : int { Code, Unit, Quantity, Price, Amount, Date, Client, Ht, Rate, Tva, Stamp, Ttc, Mode, Status };
        constexpr int detailColumns = 5;
        QStringList header;
        QList<QStringList> lines;
        QByteArrayList codes;
        InvoiceTotals totals;
        qint64 clientCode = 0;
        // Stays true when no row carries the settlement code, so a number without such a row shows
        // as cancelled.
        bool cancelled = true;
        m_rows.bind(1, number);
        while (m_rows.next()) {
            const qint64 code = m_rows.integer(Code);
            // Every other row becomes a line whose designation is left empty here and filled from
            // one lookup further down.
            if (code != codes::settlementProduct) {
                codes << QByteArray::number(code);
                lines << QStringList{QString::number(code), QString(), text(m_rows, Unit),
                    formatAmount(m_rows.integer(Quantity)), formatAmount(m_rows.integer(Price)),
                    formatAmount(m_rows.integer(Amount))};
                continue;
            }
            // The settlement row carries the client, totals, date, rate, mode and status. If
            // several rows carry it, the last one read wins.
            clientCode = m_rows.integer(Client);
            totals = {m_rows.integer(Ht), m_rows.integer(Tva), m_rows.integer(Stamp), m_rows.integer(Ttc)};
            header = {text(m_rows, Date), text(m_rows, Rate), text(m_rows, Mode)};
            // Any status other than the valid code marks the invoice cancelled.
            cancelled = text(m_rows, Status) != QLatin1String(codes::validInvoice);
        }
        m_rows.reset();
        // The codes go in as a JSON array, e.g. codes 12 and 40 give [12,40], which json_each
        // turns into the set the IN clause matches. A code repeated in the array does no harm, and
        // with no lines the array is [] and nothing is found.
        m_products.bind(1, '[' + codes.join(',') + ']');
        QHash<qint64, QString> designations;
        while (m_products.next()) {
            // Keeps the first designation of each code in rowid order.
            if (!designations.contains(m_products.integer(0)))
                designations.insert(m_products.integer(0), text(m_products, 1));
        }
        m_products.reset();

        QStringList texts;
        // Without a settlement row the client, totals and words are left out, and texts holds only
        // the cancelled caption.
        if (!header.isEmpty()) {
            m_clientName.bind(1, clientCode);
            // An unknown client code shows as inconnu, and its details are then looked up under
            // that name.
            const QString name = m_clientName.next() ? text(m_clientName, 0) : QStringLiteral("inconnu");
            m_clientName.reset();
            texts << header[0] << name;
            // Details are found by name, not code: the first client with that name supplies them.
            // When none is found they become five empty texts.
            m_clientDetails.bind(1, name.toUtf8());
            const bool found = m_clientDetails.next();
            for (int column = 0; column < detailColumns; ++column)
                texts << (found ? text(m_clientDetails, column) : QString());
            m_clientDetails.reset();
            // Rate, then mode, then the VAT caption made from the typed rate, the four totals and
            // the total in words: the order shownInvoice reads the tab in.
            texts << header[1] << header[2] << vatCaption(typedVatRate(header[1])) << totalFieldText(totals.ht)
                  << totalFieldText(totals.tva) << totalFieldText(totals.timbre) << totalFieldText(totals.ttc)
                  << totalInWords(totals);
        }
        // The cancelled caption is always the last field, empty for a valid invoice.
        texts << (cancelled ? QStringLiteral("CETTE FACTURE EST ANNULEE") : QString());
        for (QStringList &line : lines)
            line[1] = designations.value(line[0].toLongLong());
        form.setFields(texts);
        form.setRows(lines);
    }

private:
    DirectStatement m_rows;
    DirectStatement m_products;
    DirectStatement m_clientName;
    DirectStatement m_clientDetails;
};

// What the invoice tab shows of a stored invoice, in the limit's order.
QStringList shownInvoice(const InvoicePage &page)
{
    // Sixteen texts, the invoiceFields the bare form holds, in the order InvoiceLimit::show fills
    // them. The VAT caption is the text of the widget captionOf gives for vatLabel.
    QStringList texts{page.dateEdit->date().toString(QStringLiteral("dd/MM/yyyy")), page.clientEdit->text(),
        page.addressEdit->text(), page.rcEdit->text(), page.mfEdit->text(), page.articleEdit->text(),
        page.nisEdit->text(), page.vatRateEdit->text(), page.paymentModeEdit->text(), captionOf(page.vatLabel)->text(),
        page.totalHtLabel->text(), page.vatLabel->text(), page.stampLabel->text(), page.totalTtcLabel->text(),
        page.wordsLabel->text(), page.cancelledLabel->text()};
    // The lines list's texts follow the header fields, as the bare form's rows follow its fields.
    return texts + shownTexts(*page.linesList);
}

// Must match the number of header texts both sides produce. lineColumns is the six texts of each
// line.
constexpr int invoiceFields = 16;
constexpr int lineColumns = 6;

// The sales invoice with most lines chosen in "N° Facture:".
Entry loadInvoiceEntry(const BenchContext &context)
{
    // values is declared before page, so it is built first and destroyed after the page that was
    // given it.
    struct State {
        CurrentValues values;
        std::unique_ptr<InvoicePage> page;
        std::unique_ptr<InvoiceLimit> limit;
        BareForm form{invoiceFields, lineColumns};
    };
    auto state = std::make_shared<State>();
    state->page = std::make_unique<InvoicePage>(InvoiceKind::Sales, state->values);
    state->limit = std::make_unique<InvoiceLimit>(context);
    const qint64 number = longestInvoice(context);
    // Typed into the editable box untimed before each run, so only showInvoice is measured.
    const auto choose = [state, number] { state->page->numberBox->setEditText(QString::number(number)); };
    Entry entry;
    entry.name = QStringLiteral("loading an invoice");
    entry.program.prepare = choose;
    entry.program.run = [state] { state->page->showInvoice(); };
    entry.limit.run = [state, number] { state->limit->show(number, state->form); };
    // Runs both sides again, untimed, and compares their texts under the name invoice.
    entry.check = [state, number, choose]() -> QString {
        choose();
        state->page->showInvoice();
        state->limit->show(number, state->form);
        return compareTexts(QStringLiteral("invoice"), shownInvoice(*state->page), state->form.texts());
    };
    return entry;
}

// What a number list shows, by hand: the statement stepped, each number made a text.
struct NumberListLimit {
    // Sales numbers are the range from the lowest to the highest stored number. Proforma numbers
    // are the distinct stored ones. Only the statements of one kind are prepared.
    DirectStatement lowest;
    DirectStatement highest;
    DirectStatement distinct;

    QStringList range()
    {
        // Starts at 1 at least. E.g. min 3 and max 7 give 3 to 7, and min 0 and max 2 give 1 and
        // 2. With no invoices both bounds read 0 and the list is empty.
        const qint64 from = std::max<qint64>(1, first(lowest));
        const qint64 to = first(highest);
        QStringList numbers;
        // The reserve is clamped to 0 when the highest number is below the start.
        numbers.reserve(qsizetype(std::max<qint64>(0, to - from + 1)));
        for (qint64 n = from; n <= to; ++n)
            numbers << QString::number(n);
        return numbers;
    }

    QStringList stored()
    {
        QStringList numbers;
        while (distinct.next())
            numbers << text(distinct, 0);
        distinct.reset();
        return numbers;
    }

    static qint64 first(DirectStatement &statement)
    {
        // 0 when the statement gives no row. The reset lets the next call step it again.
        const qint64 value = statement.next() ? statement.integer(0) : 0;
        statement.reset();
        return value;
    }
};

Entry numberListEntry(const BenchContext &context, InvoiceKind kind)
{
    const bool sales = kind == InvoiceKind::Sales;
    auto limit = std::make_shared<NumberListLimit>();
    if (sales) {
        limit->lowest = context.limitFile(Db::facv).prepare("select min(numdoc) from facv");
        limit->highest = context.limitFile(Db::facv).prepare("select max(numdoc) from facv");
    } else {
        limit->distinct = context.limitFile(Db::facp).prepare("select distinct numdoc from facp order by numdoc");
    }
    // The program's fill for the kind. The limit must list the same numbers in the same order for
    // the check to pass.
    const auto fill = sales ? fillInvoiceNumbers : fillProformaNumbers;
    const auto byHand = [limit, sales] { return sales ? limit->range() : limit->stored(); };
    auto box = std::make_shared<QComboBox>();
    box->setEditable(true);
    // By hand: the numbers given to a bare drop-down as one list, entries of one height.
    auto bare = std::make_shared<QComboBox>();
    bare->setEditable(true);
    // Uniform item sizes let the list view skip measuring each entry.
    if (auto *view = qobject_cast<QListView *>(bare->view()))
        view->setUniformItemSizes(true);
    Entry entry;
    entry.name = sales ? QStringLiteral("invoice number list") : QStringLiteral("proforma number list");
    entry.program.prepare = [box] { box->clear(); };
    entry.program.run = [box, fill] { fill(box.get()); };
    // Emptied untimed, as the program's list is before each run.
    entry.limit.prepare = [bare] { bare->clear(); };
    entry.limit.run = [byHand, bare] {
        // Each run gives the box a new model parented to it, built from the list made by hand.
        // Index -1 leaves no entry selected.
        bare->setModel(new QStringListModel(byHand(), bare.get()));
        bare->setCurrentIndex(-1);
    };
    // Untimed: refills the program's box and compares its texts with the limit's list.
    entry.check = [box, fill, byHand]() -> QString {
        box->clear();
        fill(box.get());
        return compareTexts(QStringLiteral("numbers"), shownTexts(*box), byHand());
    };
    return entry;
}

} // namespace

// Three entries: one invoice load and the two number lists.
std::vector<Entry> invoiceEntries(const BenchContext &context)
{
    return {loadInvoiceEntry(context), numberListEntry(context, InvoiceKind::Sales),
        numberListEntry(context, InvoiceKind::Proforma)};
}
