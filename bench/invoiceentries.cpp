#include "benchcontext.h"
#include "documents/numberlists.h"
#include "entries.h"
#include "invoicing/invoices.h"
#include "storage/columns.h"

#include <QComboBox>
#include <QStringList>

#include <memory>

namespace {

// The sales invoice with most lines: the worst case of loading one.
qint64 longestInvoice(const BenchContext &context)
{
    DirectStatement longest = context.limitFile(Db::facv).prepare(
        "select numdoc from facv where codeprod<>9999 group by numdoc order by count(*) desc, numdoc limit 1");
    return longest.next() ? longest.integer(0) : 0;
}

QString text(const DirectStatement &statement, int column)
{
    return QString::fromUtf8(statement.text(column));
}

// An invoice loaded by hand: its rows by the number index, then each product and the client by
// their code indexes, every statement prepared once.
class InvoiceLimit {
public:
    explicit InvoiceLimit(const BenchContext &context)
        : m_rows(context.limitFile(Db::facv).prepare(
            "select codeprod, um, qte, pu, mnt, datedoc, codeclient, ht, taux, tva, timbre, ttc, modep, statut "
            "from facv where numdoc=? order by rowid"))
        , m_product(context.limitFile(Db::prod).prepare("select prod, ref from fprod where codeprod=? limit 1"))
        , m_clientName(context.limitFile(Db::client).prepare("select client from fclient where codeclient=? limit 1"))
        , m_clientDetails(
              context.limitFile(Db::client).prepare("select ad, rc, mf, art, nis from fclient where client=? limit 1"))
    { }

    Invoice load(qint64 number)
    {
        Invoice invoice;
        qint64 clientCode = 0;
        m_rows.bind(1, number);
        while (m_rows.next()) {
            const qint64 code = m_rows.integer(0);
            if (code != codes::settlementProduct) {
                invoice.lines.append({code, QString(), QString(), text(m_rows, 1), m_rows.integer(2), m_rows.integer(3),
                    m_rows.integer(4)});
                continue;
            }
            invoice.settled = true;
            invoice.date = text(m_rows, 5);
            clientCode = m_rows.integer(6);
            invoice.totals = {m_rows.integer(7), m_rows.integer(9), m_rows.integer(10), m_rows.integer(11)};
            invoice.rate = text(m_rows, 8);
            invoice.paymentMode = text(m_rows, 12);
            invoice.cancelled = text(m_rows, 13) != QLatin1String(codes::validInvoice);
        }
        m_rows.reset();
        invoice.cancelled = invoice.cancelled || !invoice.settled;
        for (InvoiceLine &line : invoice.lines) {
            m_product.bind(1, line.productCode);
            if (m_product.next()) {
                line.designation = text(m_product, 0);
                line.reference = text(m_product, 1);
            }
            m_product.reset();
        }
        if (invoice.settled)
            readClient(clientCode, invoice);
        return invoice;
    }

private:
    void readClient(qint64 code, Invoice &invoice)
    {
        m_clientName.bind(1, code);
        invoice.clientName = m_clientName.next() ? text(m_clientName, 0) : QStringLiteral("inconnu");
        m_clientName.reset();
        const QByteArray name = invoice.clientName.toUtf8();
        m_clientDetails.bind(1, name);
        if (m_clientDetails.next()) {
            invoice.address = text(m_clientDetails, 0);
            invoice.rc = text(m_clientDetails, 1);
            invoice.mf = text(m_clientDetails, 2);
            invoice.article = text(m_clientDetails, 3);
            invoice.nis = text(m_clientDetails, 4);
        }
        m_clientDetails.reset();
    }

    DirectStatement m_rows;
    DirectStatement m_product;
    DirectStatement m_clientName;
    DirectStatement m_clientDetails;
};

QString describe(const Invoice &invoice)
{
    QStringList parts{invoice.date, invoice.clientName, invoice.address, invoice.nis, invoice.rate, invoice.paymentMode,
        QString::number(invoice.totals.ttc), QString::number(invoice.cancelled)};
    for (const InvoiceLine &line : invoice.lines)
        parts << QString::number(line.productCode) + QLatin1Char(' ') + line.designation + QLatin1Char(' ')
                + line.reference + QLatin1Char(' ') + line.unit + QLatin1Char(' ') + QString::number(line.amount);
    return parts.join(QLatin1Char('|'));
}

Entry loadInvoiceEntry(const BenchContext &context)
{
    const qint64 number = longestInvoice(context);
    auto limit = std::make_shared<InvoiceLimit>(context);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = QStringLiteral("loading an invoice");
    entry.program.run = [number, sink] { *sink += loadInvoice(InvoiceKind::Sales, number)->lines.size(); };
    entry.limit.run = [limit, number, sink] { *sink += limit->load(number).lines.size(); };
    entry.check = [limit, number]() -> QString {
        const QString expected = describe(loadInvoice(InvoiceKind::Sales, number).value());
        const QString found = describe(limit->load(number));
        return expected == found ? QString() : expected + QStringLiteral(" / ") + found;
    };
    return entry;
}

// What a number list shows, by hand: the statement stepped, each number made a text.
struct NumberListLimit {
    DirectStatement lowest;
    DirectStatement highest;
    DirectStatement distinct;

    QStringList range()
    {
        const qint64 from = std::max<qint64>(1, first(lowest));
        const qint64 to = first(highest);
        QStringList numbers;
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
        const qint64 value = statement.next() ? statement.integer(0) : 0;
        statement.reset();
        return value;
    }
};

QStringList itemsOf(const QComboBox &box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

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
    const auto fill = sales ? fillInvoiceNumbers : fillProformaNumbers;
    const auto byHand = [limit, sales] { return sales ? limit->range() : limit->stored(); };
    auto box = std::make_shared<QComboBox>();
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = sales ? QStringLiteral("invoice number list") : QStringLiteral("proforma number list");
    entry.program.prepare = [box] { box->clear(); };
    entry.program.run = [box, fill] { fill(box.get()); };
    entry.limit.run = [byHand, sink] { *sink += byHand().size(); };
    entry.check = [box, fill, byHand]() -> QString {
        box->clear();
        fill(box.get());
        const QStringList expected = itemsOf(*box);
        const QStringList found = byHand();
        return expected == found
            ? QString()
            : QStringLiteral("%1 numbers listed, %2 by hand").arg(expected.size()).arg(found.size());
    };
    return entry;
}

} // namespace

std::vector<Entry> invoiceEntries(const BenchContext &context)
{
    return {loadInvoiceEntry(context), numberListEntry(context, InvoiceKind::Sales),
        numberListEntry(context, InvoiceKind::Proforma)};
}
