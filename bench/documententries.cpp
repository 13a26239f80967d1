#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "common/returnkeys.h"
#include "documents/documententry.h"
#include "documents/numberlists.h"
#include "entries.h"
#include "invoicing/invoicepage.h"
#include "masterdata/productpage.h"
#include "stock/receptionpage.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <QTreeWidget>

#include <memory>

// The document entry as a user drives it: a keystroke in each kind of type-ahead field (the
// reception tab's four, an invoice's client, the tables window's designation), a proposal
// chosen, the number list opened, receptions shown, a line added and a reception saved.

namespace {

constexpr int typedWords = 60;
constexpr int lettersPerWord = 4;

// The pages as the windows build them, shown offscreen, kept for every entry.
struct Pages {
    CurrentValues receptionValues;
    CurrentValues invoiceValues;
    QString searchMode;
    ReturnKeys returnKeys;
    std::unique_ptr<ReceptionPage> reception;
    std::unique_ptr<InvoicePage> invoice;
    std::unique_ptr<ProductPage> products;

    Pages()
        : reception(std::make_unique<ReceptionPage>(receptionValues))
        , invoice(std::make_unique<InvoicePage>(InvoiceKind::Sales, invoiceValues))
        , products(std::make_unique<ProductPage>(returnKeys, searchMode))
    {
        fillReceptionNumbers(reception->numberBox);
        for (QWidget *page : std::initializer_list<QWidget *>{reception.get(), invoice.get(), products.get()}) {
            page->resize(1400, 760);
            page->show();
        }
    }
};

// Built on first use, and gone with the application's other windows before it ends.
std::unique_ptr<Pages> &sharedPages()
{
    static std::unique_ptr<Pages> shared;
    return shared;
}

Pages &pages()
{
    if (!sharedPages())
        sharedPages() = std::make_unique<Pages>();
    return *sharedPages();
}

ReceptionPage &receptionTab()
{
    return *pages().reception;
}

// A reception with exactly `lines` product lines, as the generator makes one of each size.
qint64 receptionOf(const BenchContext &context, int lines)
{
    DirectStatement found = context.limitFile(Db::br).prepare(
        "select numdoc from fbr where codeprod<>9999 group by numdoc having count(*)=? limit 1");
    found.bind(1, qint64(lines));
    return found.next() ? found.integer(0) : 0;
}

// What a user types, a key at a time: the first letters of stored names.
QStringList wordsOf(const BenchContext &context, Db::Connection file, const char *sql)
{
    DirectStatement names = context.limitFile(file).prepare(sql);
    QStringList words;
    while (words.size() < typedWords && names.next()) {
        const QString word = QString::fromUtf8(names.text(0)).toUpper().left(lettersPerWord).trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

// How one type-ahead field shows a proposal: with or without its code, in which column.
enum class Layout { CodeThenText, TextOnly, TextInSecondColumn };

QStringList proposalRow(Layout layout, const QString &code, const QString &text)
{
    switch (layout) {
    case Layout::CodeThenText:
        return {code, text};
    case Layout::TextOnly:
        return {text, QString()};
    case Layout::TextInSecondColumn:
        break;
    }
    return {QString(), text};
}

struct TypeAhead {
    QString name;
    std::function<QLineEdit *()> field;
    std::function<QTreeWidget *()> list;
    Db::Connection file;
    // Every row the field can propose, in the list's order: code and text.
    const char *rowsSql;
    Layout layout;
    // Whether the code is shown (families and references come without one).
    bool coded;
    // Texts compared and shown in capitals.
    bool capitals;
    // Each text once (families, references).
    bool distinct;
    // Where the typed words come from.
    const char *wordsSql;
};

// The proposals by hand, from a list in memory, as a hand-written program would keep one: the
// rows in list order and their keys sorted, read again only when the file changed (the engine's
// data version, asked before each lookup). A stored name in small letters or with accents is
// proposed for its capitals, which no index on the stored text can answer.
class ProposalLimit {
public:
    ProposalLimit(const BenchContext &context, const TypeAhead &typeAhead)
        : m_typeAhead(typeAhead)
        , m_rows(context.limitFile(typeAhead.file).prepare(typeAhead.rowsSql))
        , m_version(context.limitFile(typeAhead.file).prepare("PRAGMA data_version"))
    { }

    QList<QStringList> proposals(const QString &typed)
    {
        if (!isCurrent())
            load();
        const auto first = std::lower_bound(m_byKey.cbegin(), m_byKey.cend(), typed,
            [this](int row, const QString &text) { return m_texts[size_t(row)] < text; });
        std::vector<int> found;
        for (auto it = first; it != m_byKey.cend() && m_texts[size_t(*it)].startsWith(typed); ++it)
            found.push_back(*it);
        std::sort(found.begin(), found.end());
        QList<QStringList> rows;
        rows.reserve(qsizetype(found.size()));
        for (const int row : found) {
            const QString &text = m_texts[size_t(row)];
            if (m_typeAhead.distinct && !rows.isEmpty() && rows.constLast().value(1) == text)
                continue;
            rows << proposalRow(
                m_typeAhead.layout, m_typeAhead.coded ? QString::number(m_codes[size_t(row)]) : QString(), text);
        }
        return rows;
    }

private:
    bool isCurrent()
    {
        const qint64 version = m_version.next() ? m_version.integer(0) : -1;
        m_version.reset();
        const bool current = m_loaded && version == m_loadedVersion;
        m_loadedVersion = version;
        return current;
    }

    void load()
    {
        m_codes.clear();
        m_texts.clear();
        while (m_rows.next()) {
            m_codes.push_back(m_rows.integer(0));
            const QString text = QString::fromUtf8(m_rows.text(1));
            m_texts.push_back(m_typeAhead.capitals ? text.toUpper() : text);
        }
        m_rows.reset();
        m_byKey.resize(m_texts.size());
        for (size_t i = 0; i < m_byKey.size(); ++i)
            m_byKey[i] = int(i);
        std::stable_sort(
            m_byKey.begin(), m_byKey.end(), [this](int a, int b) { return m_texts[size_t(a)] < m_texts[size_t(b)]; });
        m_loaded = true;
    }

    TypeAhead m_typeAhead;
    DirectStatement m_rows;
    DirectStatement m_version;
    bool m_loaded = false;
    qint64 m_loadedVersion = -1;
    std::vector<qint64> m_codes;
    std::vector<QString> m_texts;
    std::vector<int> m_byKey;
};

// One word typed a key at a time, the list of proposals refilled at each key. By hand: the same
// keys typed into a bare field whose every change fills a bare list from the limit's own list
// in memory. Both sides type the same words in the same order.
Entry keystrokes(const BenchContext &context, const TypeAhead &typeAhead)
{
    struct State {
        QStringList words;
        int programNext = 0;
        int limitNext = 0;
        std::unique_ptr<ProposalLimit> proposals;
        std::unique_ptr<BareForm> form;
        QList<QStringList> shown;
    };
    auto state = std::make_shared<State>();
    state->words = wordsOf(context, typeAhead.file, typeAhead.wordsSql);
    state->proposals = std::make_unique<ProposalLimit>(context, typeAhead);
    state->form = std::make_unique<BareForm>(1, 2);
    // A list already showing the proposals is left as it is.
    QObject::connect(state->form->fields[0], &QLineEdit::textChanged, state->form.get(),
        [state = state.get()](const QString &typed) {
            if (typed.isEmpty())
                return;
            QList<QStringList> rows = state->proposals->proposals(typed.toUpper());
            if (rows == state->shown)
                return;
            state->form->setRows(rows);
            state->shown = std::move(rows);
        });
    Entry entry;
    entry.name = typeAhead.name;
    entry.program.prepare = [typeAhead] { typeAhead.field()->clear(); };
    entry.program.run = [state, typeAhead] {
        QTest::keyClicks(typeAhead.field(), state->words.at(state->programNext % state->words.size()));
    };
    entry.program.finish = [state] { ++state->programNext; };
    entry.limit.prepare = [state] { state->form->fields[0]->clear(); };
    entry.limit.run = [state] {
        QTest::keyClicks(state->form->fields[0], state->words.at(state->limitNext % state->words.size()));
    };
    entry.limit.finish = [state] { ++state->limitNext; };
    entry.check = [state, typeAhead]() -> QString {
        if (state->words.isEmpty())
            return QStringLiteral("no word to type");
        for (const QString &word : std::as_const(state->words)) {
            QLineEdit *field = typeAhead.field();
            field->clear();
            state->form->fields[0]->clear();
            for (const QChar letter : word) {
                QTest::keyClicks(field, QString(letter));
                QTest::keyClicks(state->form->fields[0], QString(letter));
                const QString difference
                    = compareTexts(field->text(), shownTexts(*typeAhead.list()), shownTexts(*state->form->list));
                if (!difference.isEmpty())
                    return difference;
            }
        }
        return {};
    };
    return entry;
}

std::vector<Entry> typeAheadEntries(const BenchContext &context)
{
    const auto reception = [](QLineEdit *ReceptionPage::*field) { return [field] { return receptionTab().*field; }; };
    const auto receptionList = [] { return receptionTab().selectionList; };
    const TypeAhead fields[] = {
        {QStringLiteral("type-ahead keystrokes, Désignation:"), reception(&ReceptionPage::designationEdit),
            receptionList, Db::prod, "select codeprod, prod from fprod order by prod", Layout::CodeThenText, true, true,
            false, "select prod from fprod order by codeprod"},
        {QStringLiteral("type-ahead keystrokes, Famille:"), reception(&ReceptionPage::familyEdit), receptionList,
            Db::prod, "select codeprod, fam from fprod order by fam", Layout::CodeThenText, false, false, true,
            "select fam from fprod order by codeprod"},
        {QStringLiteral("type-ahead keystrokes, Référence:"), reception(&ReceptionPage::referenceEdit), receptionList,
            Db::prod, "select codeprod, ref from fprod order by ref", Layout::CodeThenText, false, false, true,
            "select ref from fprod order by codeprod"},
        {QStringLiteral("type-ahead keystrokes, Fournisseur:"), reception(&ReceptionPage::supplierEdit), receptionList,
            Db::four, "select codefour, four from ffour order by four", Layout::CodeThenText, true, true, false,
            "select four from ffour order by codefour"},
        {QStringLiteral("type-ahead keystrokes, invoice Client:"), [] { return pages().invoice->clientEdit; },
            [] { return pages().invoice->selectionList; }, Db::client,
            "select codeclient, client from fclient order by client", Layout::TextOnly, false, true, false,
            "select client from fclient order by codeclient"},
        {QStringLiteral("type-ahead keystrokes, tables window Désignation du produit:"),
            [] { return pages().products->designationEdit; }, [] { return pages().products->searchList; }, Db::prod,
            "select codeprod, prod from fprod order by prod", Layout::TextInSecondColumn, false, true, false,
            "select prod from fprod order by codeprod"},
    };
    std::vector<Entry> entries;
    for (const TypeAhead &typeAhead : fields)
        entries.push_back(keystrokes(context, typeAhead));
    return entries;
}

// The texts a chosen product puts in the reception tab: family, reference, designation, unit,
// unit price, stock and purchase price.
QStringList chosenProductTexts(const ReceptionPage &page)
{
    return {page.familyEdit->text(), page.referenceEdit->text(), page.designationEdit->text(),
        page.unitBox->currentText(), page.unitPriceEdit->text(), page.stockLabel->text(),
        page.purchasePriceLabel->text()};
}

constexpr int chosenFields = 7;

// Clicking the first product proposed for "P": its fields filled, its stock and purchase price
// shown, the list emptied and the quantity next. By hand: the same click on a bare list holding
// the same proposals, which reads the product by its code and its stock with one statement per
// file, puts the texts in bare fields and empties the list.
Entry choosingEntry(const BenchContext &context)
{
    struct State {
        DirectStatement product;
        DirectStatement received;
        DirectStatement invoiced;
        DirectStatement regularised;
        std::unique_ptr<BareForm> form;
        // What the program's list proposes for "P": the bare list holds the same rows.
        QList<QStringList> proposals;

        QStringList chosen(qint64 code)
        {
            product.bind(1, code);
            QStringList shown;
            if (product.next()) {
                const auto text = [this](int column) { return QString::fromUtf8(product.text(column)); };
                qint64 stock = product.integer(5);
                for (DirectStatement *sum : {&received, &invoiced, &regularised}) {
                    sum->bind(1, code);
                    if (sum->next())
                        stock += sum == &invoiced ? -sum->integer(0) : sum->integer(0) - sum->integer(1);
                    sum->reset();
                }
                shown = {text(0), text(1).toUpper(), text(2).toUpper(), text(3).toUpper(),
                    insertDecimalPoint(QString::number(product.integer(4))), formatAmount(stock),
                    formatAmount(product.integer(6))};
            }
            product.reset();
            return shown;
        }
    };
    auto state = std::make_shared<State>();
    state->product
        = context.limitFile(Db::prod).prepare("select fam, ref, prod, um, pvg, Qi, Pa from fprod where codeprod=?");
    state->received = context.limitFile(Db::br).prepare("select sum(qte), 0 from fbr where codeprod=?");
    state->invoiced = context.limitFile(Db::facv).prepare("select sum(qte) from facv where codeprod=? and statut='1'");
    state->regularised = context.limitFile(Db::brs).prepare("select sum(qe), sum(qs) from fbrS where codeprod=?");
    // The fields, then the quantity the input goes to.
    state->form = std::make_unique<BareForm>(chosenFields + 1, 2);
    QObject::connect(state->form->list, &QTreeWidget::itemClicked, state->form.get(),
        [form = state->form.get(), limit = state.get()](QTreeWidgetItem *row) {
            form->setFields(limit->chosen(row->text(0).toLongLong()));
            form->list->clear();
            form->fields.last()->setFocus();
        });
    const auto propose = [state] {
        ReceptionPage &page = receptionTab();
        page.designationEdit->clear();
        page.designationEdit->setText(QStringLiteral("P"));
        state->proposals.clear();
        for (int i = 0; i < page.selectionList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = page.selectionList->topLevelItem(i);
            state->proposals << QStringList{row->text(0), row->text(1)};
        }
    };
    const auto click = [](QTreeWidget *list) {
        if (QTreeWidgetItem *row = list->topLevelItem(0))
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
    };
    Entry entry;
    entry.name = QStringLiteral("choosing a proposal");
    entry.program.prepare = propose;
    entry.program.run = [click] { click(receptionTab().selectionList); };
    entry.limit.prepare = [state, propose] {
        propose();
        state->form->setRows(state->proposals);
    };
    entry.limit.run = [state, click] { click(state->form->list); };
    entry.check = [state, propose, click]() -> QString {
        propose();
        if (state->proposals.isEmpty())
            return QStringLiteral("nothing proposed for P");
        click(receptionTab().selectionList);
        state->form->setRows(state->proposals);
        click(state->form->list);
        if (receptionTab().selectionList->topLevelItemCount() != 0)
            return QStringLiteral("the proposals stay after the choice");
        return compareTexts(QStringLiteral("chosen product"), chosenProductTexts(receptionTab()),
            state->form->texts().mid(0, chosenFields));
    };
    return entry;
}

// The reception number list filled and opened, as the first click on its arrow shows it. By
// hand: the lowest and highest numbers on the number index, every number between made a text,
// and a bare editable drop-down with items of one height given them and opened.
Entry numberListEntry(const BenchContext &context)
{
    struct State {
        QComboBox programBox;
        QComboBox limitBox;
        DirectStatement lowest;
        DirectStatement highest;

        QStringList range()
        {
            const qint64 from = std::max<qint64>(1, lowest.next() ? lowest.integer(0) : 0);
            const qint64 to = highest.next() ? highest.integer(0) : 0;
            lowest.reset();
            highest.reset();
            QStringList listed;
            listed.reserve(qsizetype(std::max<qint64>(0, to - from + 1)));
            for (qint64 n = from; n <= to; ++n)
                listed << QString::number(n);
            return listed;
        }
    };
    auto state = std::make_shared<State>();
    for (QComboBox *box : {&state->programBox, &state->limitBox}) {
        box->setEditable(true);
        box->show();
    }
    if (auto *view = qobject_cast<QListView *>(state->limitBox.view()))
        view->setUniformItemSizes(true);
    state->lowest = context.limitFile(Db::br).prepare("select min(numdoc) from fbr");
    state->highest = context.limitFile(Db::br).prepare("select max(numdoc) from fbr");
    Entry entry;
    entry.name = QStringLiteral("reception number list filled and opened");
    entry.program.prepare = [state] { state->programBox.clear(); };
    entry.program.run = [state] {
        fillReceptionNumbers(&state->programBox);
        state->programBox.showPopup();
    };
    entry.program.finish = [state] { state->programBox.hidePopup(); };
    entry.limit.prepare = [state] { state->limitBox.clear(); };
    entry.limit.run = [state] {
        state->limitBox.setModel(new QStringListModel(state->range(), &state->limitBox));
        state->limitBox.setCurrentIndex(-1);
        state->limitBox.showPopup();
    };
    entry.limit.finish = [state] { state->limitBox.hidePopup(); };
    entry.check = [state]() -> QString {
        state->programBox.clear();
        fillReceptionNumbers(&state->programBox);
        state->programBox.showPopup();
        const QStringList shown = shownTexts(state->programBox);
        state->programBox.hidePopup();
        return compareTexts(QStringLiteral("numbers"), shown, state->range());
    };
    return entry;
}

// What the reception tab shows of a reception: header fields, totals, balance, then one text
// per line.
QStringList shownReception(const ReceptionPage &page)
{
    QStringList texts{page.dateEdit->date().toString(QStringLiteral("dd/MM/yyyy")), page.supplierEdit->text(),
        page.totalHtEdit->text(), page.costsEdit->text(), page.discountEdit->text(), page.totalTtcEdit->text(),
        page.paymentModeEdit->text(), page.truckEdit->text(), page.driverEdit->text(), page.registrationEdit->text(),
        page.balanceEdit->text()};
    return texts + shownTexts(*page.linesList);
}

// A reception read by hand into the texts its tab shows: the rows by the number index, the
// designations of all its products in one statement, the supplier and its balance; the texts put
// in bare fields and a bare list.
class ReceptionLimit {
public:
    explicit ReceptionLimit(const BenchContext &context)
        : m_rows(context.limitFile(Db::br).prepare(
            "select codeprod, um, qte, pu, mnt, datedoc, codefour, ht, frais, remise, ttc, modep, camion, chauf, mat "
            "from fbr where numdoc=?"))
        , m_designations(context.limitFile(Db::prod).prepare(
              "select codeprod, prod from fprod where codeprod in (select value from json_each(?)) order by rowid"))
        , m_supplier(context.limitFile(Db::four).prepare("select four, si from ffour where codefour=?"))
        , m_received(context.limitFile(Db::br).prepare("select sum(ttc) from fbr where codefour=?"))
        , m_paid(context.limitFile(Db::verFour).prepare("select sum(mnt) from fverfour where codefour=?"))
    { }

    // The header's texts in the tab's order (date, supplier, the four totals, mode, truck,
    // driver, registration, balance), and the lines.
    void show(qint64 number, BareForm &form)
    {
        enum : int {
            Code,
            Unit,
            Quantity,
            Price,
            Amount,
            Date,
            Supplier,
            Ht,
            Costs,
            Discount,
            Ttc,
            Mode,
            Truck,
            Driver,
            Registration
        };
        m_rows.bind(1, number);
        QStringList header;
        QList<QStringList> lines;
        QByteArrayList codes;
        qint64 supplierCode = 0;
        while (m_rows.next()) {
            const qint64 code = m_rows.integer(Code);
            if (code == codes::settlementProduct) {
                supplierCode = m_rows.integer(Supplier);
                header << QString::fromUtf8(m_rows.text(Date)) << QString();
                for (int column = Ht; column <= Ttc; ++column)
                    header << formatAmount(m_rows.integer(column));
                for (int column = Mode; column <= Registration; ++column)
                    header << QString::fromUtf8(m_rows.text(column));
                continue;
            }
            codes << QByteArray::number(code);
            lines << QStringList{QString::number(code), QString(), QString::fromUtf8(m_rows.text(Unit)),
                formatAmount(m_rows.integer(Quantity)), formatAmount(m_rows.integer(Price)),
                formatAmount(m_rows.integer(Amount))};
        }
        m_rows.reset();
        // Every designation in one statement, the codes bound as one JSON array.
        m_designations.bind(1, '[' + codes.join(',') + ']');
        QHash<qint64, QString> names;
        while (m_designations.next()) {
            if (!names.contains(m_designations.integer(0)))
                names.insert(m_designations.integer(0), QString::fromUtf8(m_designations.text(1)));
        }
        m_designations.reset();
        for (QStringList &line : lines)
            line[1] = names.value(line[0].toLongLong());

        m_supplier.bind(1, supplierCode);
        const bool found = m_supplier.next();
        if (!header.isEmpty())
            header[1] = found ? QString::fromUtf8(m_supplier.text(0)) : QStringLiteral("x");
        qint64 balance = m_supplier.integer(1);
        m_supplier.reset();
        m_received.bind(1, supplierCode);
        m_paid.bind(1, supplierCode);
        balance += (m_received.next() ? m_received.integer(0) : 0) - (m_paid.next() ? m_paid.integer(0) : 0);
        m_received.reset();
        m_paid.reset();
        header << formatAmount(balance);
        form.setFields(header);
        form.setRows(lines);
    }

private:
    DirectStatement m_rows;
    DirectStatement m_designations;
    DirectStatement m_supplier;
    DirectStatement m_received;
    DirectStatement m_paid;
};

constexpr int receptionFields = 11;
constexpr int lineColumns = 6;

// A reception chosen in "N° DE BON:": its header, lines, totals and the supplier's balance.
Entry showReceptionEntry(const BenchContext &context, int lines)
{
    struct State {
        std::unique_ptr<ReceptionLimit> limit;
        BareForm form{receptionFields, lineColumns};
    };
    auto state = std::make_shared<State>();
    state->limit = std::make_unique<ReceptionLimit>(context);
    const qint64 number = receptionOf(context, lines);
    const auto choose = [number] { receptionTab().numberBox->setEditText(QString::number(number)); };
    Entry entry;
    entry.name = QStringLiteral("showReception of %1 lines").arg(lines);
    entry.program.prepare = choose;
    entry.program.run = [] { receptionTab().showReception(); };
    entry.limit.run = [state, number] { state->limit->show(number, state->form); };
    entry.check = [state, number, choose, lines]() -> QString {
        if (number == 0)
            return QStringLiteral("no reception of %1 lines").arg(lines);
        choose();
        receptionTab().showReception();
        state->limit->show(number, state->form);
        return compareTexts(QStringLiteral("reception"), shownReception(receptionTab()), state->form.texts());
    };
    return entry;
}

} // namespace

void releaseDocumentEntries()
{
    sharedPages().reset();
}

std::vector<Entry> documentEntries(const BenchContext &context)
{
    std::vector<Entry> entries = typeAheadEntries(context);
    entries.push_back(choosingEntry(context));
    entries.push_back(numberListEntry(context));
    for (const int lines : {10, 500})
        entries.push_back(showReceptionEntry(context, lines));
    return entries;
}
