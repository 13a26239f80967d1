#include "benchcontext.h"
#include "common/conversions.h"
#include "documents/currentvalues.h"
#include "entries.h"
#include "stock/deliverypage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

#include <memory>

namespace {

// Far more lines than a shop's delivery holds: the cost per line is what is measured.
constexpr int largeDeliveryLines = 1000;

// A delivery of one line per product (up to largeDeliveryLines), written through the program's
// connection under the next free number; its number, or 0 when it could not be written.
qint64 insertLargeDelivery()
{
    const qint64 number = queryInteger(Db::bl, "select max(numdoc) from fbl") + 1;
    const qint64 client = queryInteger(Db::client, "select min(codeclient) from fclient");
    Transaction transaction(Db::bl);
    Query products = runQuery(
        Db::prod, "select codeprod, um, pvg from fprod order by codeprod limit ?", {qint64(largeDeliveryLines)});
    while (products.next()) {
        const qint64 quantity = 100 + products.integer(0) % 1000;
        const qint64 price = products.integer(2);
        if (!runUpdate(Db::bl,
                "insert into fbl (Numdoc,DateDoc,DateNum,Codeclient,CodeProd,Um,Qte,Pu,Mnt,camion,chauf,mat) "
                "values (?,?,?,?,?,?,?,?,?,?,?,?)",
                {number, todayText(), qint64(dateToDateNum(todayText())), client, products.integer(0), products.text(1),
                    quantity, price, lineAmount(quantity, price), QStringLiteral("VOLVO"), QStringLiteral("ALI"),
                    QStringLiteral("123-45")}))
            return 0;
    }
    return transaction.commit() ? number : 0;
}

// The delivery as the tab shows it, by hand: its lines in entry order, then each line's
// designation and the client's name by their indexed codes, statements prepared once.
class DeliveryLimit {
public:
    explicit DeliveryLimit(const BenchContext &context)
        : m_lines(context.limitFile(Db::bl).prepare(
            "select codeprod, um, qte, pu, mnt, datedoc, codeclient, camion, chauf, mat from fbl "
            "where numdoc=? order by rowid"))
        , m_designation(context.limitFile(Db::prod).prepare("select prod from fprod where codeprod=?"))
        , m_client(context.limitFile(Db::client).prepare("select client from fclient where codeclient=?"))
    { }

    // Every row's texts, and the header (date, client, truck, driver, registration, total).
    QList<QStringList> rows(qint64 number, QStringList &header)
    {
        QList<QStringList> shown;
        qint64 total = 0;
        m_lines.bind(1, number);
        while (m_lines.next()) {
            if (shown.isEmpty()) {
                header = {QString::fromUtf8(m_lines.text(5)), clientName(m_lines.integer(6)),
                    QString::fromUtf8(m_lines.text(7)), QString::fromUtf8(m_lines.text(8)),
                    QString::fromUtf8(m_lines.text(9))};
            }
            const qint64 code = m_lines.integer(0);
            shown.append({QString::number(code), designation(code), QString::fromUtf8(m_lines.text(1)),
                formatAmount(m_lines.integer(2)), formatAmount(m_lines.integer(3)), formatAmount(m_lines.integer(4))});
            total += m_lines.integer(4);
        }
        m_lines.reset();
        header << formatAmount(total) + u' ';
        return shown;
    }

private:
    QString designation(qint64 code)
    {
        m_designation.bind(1, code);
        const QString text = m_designation.next() ? QString::fromUtf8(m_designation.text(0)) : QString();
        m_designation.reset();
        return text;
    }

    QString clientName(qint64 code)
    {
        m_client.bind(1, code);
        const QString name = m_client.next() ? QString::fromUtf8(m_client.text(0)) : QStringLiteral("inconnu");
        m_client.reset();
        return name;
    }

    DirectStatement m_lines;
    DirectStatement m_designation;
    DirectStatement m_client;
};

QList<QStringList> shownRows(const QTreeWidget *list)
{
    QList<QStringList> rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list->columnCount(); ++column)
            texts << list->topLevelItem(row)->text(column);
        rows << texts;
    }
    return rows;
}

Entry showLargeDeliveryEntry(const BenchContext &context)
{
    struct State {
        CurrentValues values;
        std::unique_ptr<DeliveryPage> page;
        QList<QStringList> rows;
        QStringList header;
    };
    auto state = std::make_shared<State>();
    auto limit = std::make_shared<DeliveryLimit>(context);
    const qint64 number = insertLargeDelivery();
    state->page = std::make_unique<DeliveryPage>(state->values);
    Entry entry;
    entry.name = QStringLiteral("show a delivery of %1 lines").arg(largeDeliveryLines);
    // As when the number is chosen from "N° BL:".
    entry.program.prepare = [state, number] { state->page->numberBox->setEditText(QString::number(number)); };
    entry.program.run = [state] { state->page->showDelivery(); };
    entry.limit.run = [state, limit, number] { state->rows = limit->rows(number, state->header); };
    entry.check = [state, limit, number]() -> QString {
        if (number == 0)
            return QStringLiteral("the large delivery could not be written");
        DeliveryPage &page = *state->page;
        page.numberBox->setEditText(QString::number(number));
        page.showDelivery();
        QStringList header;
        const QList<QStringList> expected = limit->rows(number, header);
        const QStringList shownHeader{page.dateEdit->date().toString(QStringLiteral("dd/MM/yyyy")),
            page.clientEdit->text(), page.truckEdit->text(), page.driverEdit->text(), page.registrationEdit->text(),
            page.totalLabel->text()};
        if (expected.isEmpty())
            return QStringLiteral("the large delivery has no line");
        if (shownHeader != header)
            return shownHeader.join(u'|') + QStringLiteral(" / ") + header.join(u'|');
        const QList<QStringList> shown = shownRows(page.linesList);
        for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i) {
            if (shown.value(i) != expected.value(i))
                return shown.value(i).join(u'|') + QStringLiteral(" / ") + expected.value(i).join(u'|');
        }
        return {};
    };
    return entry;
}

} // namespace

std::vector<Entry> deliveryEntries(const BenchContext &context)
{
    return {showLargeDeliveryEntry(context)};
}
