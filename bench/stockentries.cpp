#include "benchcontext.h"
#include "entries.h"
#include "stock/productstock.h"

#include <QHash>

#include <memory>

namespace {

struct ProductFigures {
    qint64 code = 0;
    StockQuantities quantities;
};

bool operator==(const StockQuantities &a, const StockQuantities &b)
{
    return a.initial == b.initial && a.received == b.received && a.invoiced == b.invoiced && a.entries == b.entries
        && a.exits == b.exits;
}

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
    DirectStatement busiest = context.limitFile(Db::facv).prepare(
        "select codeprod from facv where codeprod<>9999 group by codeprod order by count(*) desc limit 1");
    return busiest.next() ? busiest.integer(0) : 0;
}

// The stock of one product by hand: one statement per file, prepared once.
class OneProductLimit {
public:
    explicit OneProductLimit(const BenchContext &context)
        : m_initial(context.limitFile(Db::prod).prepare("select Qi from fprod where codeprod=?"))
        , m_received(context.limitFile(Db::br).prepare("select sum(qte) from fbr where codeprod=?"))
        , m_invoiced(context.limitFile(Db::facv).prepare("select sum(qte) from facv where codeprod=? and statut='1'"))
        , m_regularised(context.limitFile(Db::brs).prepare("select sum(qe), sum(qs) from fbrS where codeprod=?"))
    { }

    StockQuantities quantities(qint64 code)
    {
        StockQuantities q;
        q.initial = first(m_initial, code);
        q.received = first(m_received, code);
        q.invoiced = first(m_invoiced, code);
        m_regularised.bind(1, code);
        if (m_regularised.next()) {
            q.entries = m_regularised.integer(0);
            q.exits = m_regularised.integer(1);
        }
        m_regularised.reset();
        return q;
    }

private:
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

// The stock of every product by hand: one grouped statement per file, merged in memory. A full
// scan sorted once beats walking the product index and fetching each row (about 2.5 times).
class AllProductsLimit {
public:
    explicit AllProductsLimit(const BenchContext &context)
        : m_products(context.limitFile(Db::prod).prepare("select codeprod, Qi from fprod"))
        , m_received(
              context.limitFile(Db::br).prepare("select codeprod, sum(qte) from fbr not indexed group by codeprod"))
        , m_invoiced(context.limitFile(Db::facv).prepare(
              "select codeprod, sum(qte) from facv not indexed where statut='1' group by codeprod"))
        , m_regularised(context.limitFile(Db::brs).prepare(
              "select codeprod, sum(qe), sum(qs) from fbrS not indexed group by codeprod"))
    { }

    std::vector<ProductFigures> figures()
    {
        std::vector<ProductFigures> result;
        QHash<qint64, size_t> position;
        while (m_products.next()) {
            ProductFigures product;
            product.code = m_products.integer(0);
            product.quantities.initial = m_products.integer(1);
            position.insert(product.code, result.size());
            result.push_back(product);
        }
        m_products.reset();
        const auto merge = [&](DirectStatement &statement, auto apply) {
            while (statement.next()) {
                const auto found = position.constFind(statement.integer(0));
                if (found != position.constEnd())
                    apply(result[*found].quantities, statement);
            }
            statement.reset();
        };
        merge(m_received, [](StockQuantities &q, const DirectStatement &row) { q.received = row.integer(1); });
        merge(m_invoiced, [](StockQuantities &q, const DirectStatement &row) { q.invoiced = row.integer(1); });
        merge(m_regularised, [](StockQuantities &q, const DirectStatement &row) {
            q.entries = row.integer(1);
            q.exits = row.integer(2);
        });
        return result;
    }

private:
    DirectStatement m_products;
    DirectStatement m_received;
    DirectStatement m_invoiced;
    DirectStatement m_regularised;
};

// Every product's stock through the program's per-product function, as the stock journals
// build their records.
std::vector<ProductFigures> programFigures()
{
    std::vector<ProductFigures> result;
    Query products = runQuery(Db::prod, "select codeprod from fprod");
    while (products.next())
        result.push_back({products.integer(0), stockQuantities(products.text(0))});
    return result;
}

Entry oneProductEntry(const BenchContext &context)
{
    const qint64 code = busiestProduct(context);
    const QString codeText = QString::number(code);
    auto limit = std::make_shared<OneProductLimit>(context);
    auto sink = std::make_shared<qint64>(0);
    Entry entry;
    entry.name = QStringLiteral("stock of one product");
    entry.program.run = [codeText, sink] { *sink += productStock(codeText); };
    entry.limit.run = [limit, code, sink] { *sink += limit->quantities(code).finalStock(); };
    entry.check = [limit, code, codeText]() -> QString {
        const StockQuantities expected = stockQuantities(codeText);
        const StockQuantities found = limit->quantities(code);
        return expected == found ? QString() : describe(code, expected) + QStringLiteral(" / ") + describe(code, found);
    };
    return entry;
}

Entry allProductsEntry(const BenchContext &context)
{
    auto limit = std::make_shared<AllProductsLimit>(context);
    auto sink = std::make_shared<size_t>(0);
    Entry entry;
    entry.name = QStringLiteral("stock of all products");
    entry.program.run = [sink] { *sink += programFigures().size(); };
    entry.limit.run = [limit, sink] { *sink += limit->figures().size(); };
    entry.check = [limit]() -> QString {
        const std::vector<ProductFigures> expected = programFigures();
        const std::vector<ProductFigures> found = limit->figures();
        if (expected.size() != found.size())
            return QStringLiteral("%1 products / %2").arg(expected.size()).arg(found.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            if (expected[i].code != found[i].code || !(expected[i].quantities == found[i].quantities))
                return describe(expected[i].code, expected[i].quantities) + QStringLiteral(" / ")
                    + describe(found[i].code, found[i].quantities);
        }
        return {};
    };
    return entry;
}

} // namespace

std::vector<Entry> stockEntries(const BenchContext &context)
{
    return {oneProductEntry(context), allProductsEntry(context)};
}
