#include "benchcontext.h"
#include "benchrows.h"
#include "benchwidgets.h"
#include "common/conversions.h"
#include "documents/currentvalues.h"
#include "entries.h"
#include "stock/deliverypage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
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

// The delivery as the tab shows it, by hand: its lines in entry order, then the designations of
// all its products in one statement (the codes bound as one JSON array) and the client's name by
// its indexed code, statements prepared once.
class DeliveryLimit {
public:
    explicit DeliveryLimit(const BenchContext &context)
        : m_lines(context.limitFile(Db::bl).prepare(
            "select codeprod, um, qte, pu, mnt, datedoc, codeclient, camion, chauf, mat from fbl "
            "where numdoc=? order by rowid"))
        , m_designations(context.limitFile(Db::prod).prepare(
              "select codeprod, prod from fprod where codeprod in (select value from json_each(?)) order by rowid"))
        , m_client(context.limitFile(Db::client).prepare("select client from fclient where codeclient=?"))
    { }

    // Every row's texts, and the header (date, client, truck, driver, registration, total).
    QList<QStringList> rows(qint64 number, QStringList &header)
    {
        QList<QStringList> shown;
        QByteArrayList codes;
        qint64 total = 0;
        qint64 client = 0;
        m_lines.bind(1, number);
        while (m_lines.next()) {
            if (shown.isEmpty()) {
                client = m_lines.integer(6);
                header = {QString::fromUtf8(m_lines.text(5)), QString(), QString::fromUtf8(m_lines.text(7)),
                    QString::fromUtf8(m_lines.text(8)), QString::fromUtf8(m_lines.text(9))};
            }
            const qint64 code = m_lines.integer(0);
            codes << QByteArray::number(code);
            shown.append({QString::number(code), QString(), QString::fromUtf8(m_lines.text(1)),
                formatAmount(m_lines.integer(2)), formatAmount(m_lines.integer(3)), formatAmount(m_lines.integer(4))});
            total += m_lines.integer(4);
        }
        m_lines.reset();
        m_designations.bind(1, '[' + codes.join(',') + ']');
        QHash<qint64, QString> designations;
        while (m_designations.next()) {
            if (!designations.contains(m_designations.integer(0)))
                designations.insert(m_designations.integer(0), QString::fromUtf8(m_designations.text(1)));
        }
        m_designations.reset();
        for (QStringList &row : shown)
            row[1] = designations.value(row[0].toLongLong());
        if (!shown.isEmpty()) {
            m_client.bind(1, client);
            header[1] = m_client.next() ? QString::fromUtf8(m_client.text(0)) : QStringLiteral("inconnu");
            m_client.reset();
        }
        header << formatAmount(total) + u' ';
        return shown;
    }

private:
    DirectStatement m_lines;
    DirectStatement m_designations;
    DirectStatement m_client;
};

constexpr int deliveryFields = 6;
constexpr int lineColumns = 6;

Entry showLargeDeliveryEntry(const BenchContext &context)
{
    struct State {
        CurrentValues values;
        std::unique_ptr<DeliveryPage> page;
        BareForm form{deliveryFields, lineColumns};
    };
    auto state = std::make_shared<State>();
    auto limit = std::make_shared<DeliveryLimit>(context);
    const qint64 number = insertLargeDelivery();
    state->page = std::make_unique<DeliveryPage>(state->values);
    // By hand: the texts put in bare fields and a bare list.
    const auto byHand = [state, limit, number] {
        QStringList header;
        const QList<QStringList> rows = limit->rows(number, header);
        state->form.setFields(header);
        state->form.setRows(rows);
    };
    Entry entry;
    entry.name = QStringLiteral("show a delivery of %1 lines").arg(largeDeliveryLines);
    // As when the number is chosen from "N° BL:".
    entry.program.prepare = [state, number] { state->page->numberBox->setEditText(QString::number(number)); };
    entry.program.run = [state] { state->page->showDelivery(); };
    entry.limit.run = byHand;
    entry.check = [state, number, byHand]() -> QString {
        if (number == 0)
            return QStringLiteral("the large delivery could not be written");
        DeliveryPage &page = *state->page;
        page.numberBox->setEditText(QString::number(number));
        page.showDelivery();
        byHand();
        const QStringList shown = QStringList{page.dateEdit->date().toString(QStringLiteral("dd/MM/yyyy")),
                                      page.clientEdit->text(), page.truckEdit->text(), page.driverEdit->text(),
                                      page.registrationEdit->text(), page.totalLabel->text()}
            + shownTexts(*page.linesList);
        if (page.linesList->topLevelItemCount() == 0)
            return QStringLiteral("the large delivery has no line");
        return compareTexts(QStringLiteral("delivery"), shown, state->form.texts());
    };
    return entry;
}

} // namespace

std::vector<Entry> deliveryEntries(const BenchContext &context)
{
    return {showLargeDeliveryEntry(context)};
}
