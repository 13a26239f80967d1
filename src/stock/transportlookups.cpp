/*
 * Stores the truck, driver and registration values in three one-column tables and offers them back
 * as completions. statementsOf maps each Transport kind to its find, insert and list statements.
 * recordTransport runs find, then insert, for each non-empty value inside one transaction, and
 * recordedTransportValues runs the list statement. offerRecordedValues attaches a RecordedValues
 * object to a field, which fills a completer model from that list on creation and again on each
 * focus-in.
 */
#include "stock/transportlookups.h"

#include "storage/database.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>

namespace {

struct TransportStatements {
    const char *find;
    const char *insert;
    const char *list;
};

const TransportStatements &statementsOf(Transport kind)
{
    // The same SQL text on every call lets the database's per-connection statement cache reuse one
    // prepared statement per kind.
    static const TransportStatements truck{"SELECT * FROM fcamion where camion=?",
        "insert into fcamion (camion) values (?)", "SELECT camion FROM fcamion order by camion"};
    static const TransportStatements driver{"SELECT * FROM fchauf where chauf=?",
        "insert into fchauf (chauf) values (?)", "SELECT chauf FROM fchauf order by chauf"};
    static const TransportStatements registration{
        "SELECT * FROM fmat where mat=?", "insert into fmat (mat) values (?)", "SELECT mat FROM fmat order by mat"};
    // Truck breaks out to the return after the switch, so any value outside the three cases also
    // gets the truck statements.
    switch (kind) {
    case Transport::Truck:
        break;
    case Transport::Driver:
        return driver;
    case Transport::Registration:
        return registration;
    }
    return truck;
}

// Refreshes the field's proposals when it gains the focus, so values recorded since are offered.
class RecordedValues : public QObject {
public:
    // Parented to the field, so it is destroyed with it; the model belongs to this object and the
    // completer to the field.
    RecordedValues(QLineEdit *field, Transport kind)
        : QObject(field)
        , m_kind(kind)
        , m_model(new QStringListModel(this))
    {
        auto *completer = new QCompleter(m_model, field);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        field->setCompleter(completer);
        field->installEventFilter(this);
        refresh();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            refresh();
        // The base filter returns false, so the focus event still reaches the field.
        return QObject::eventFilter(watched, event);
    }

private:
    void refresh() { m_model->setStringList(recordedTransportValues(m_kind)); }

    Transport m_kind;
    QStringListModel *m_model;
};

} // namespace

bool recordTransport(const QString &truck, const QString &driver, const QString &registration)
{
    const std::pair<Transport, QString> values[]
        = {{Transport::Truck, truck}, {Transport::Driver, driver}, {Transport::Registration, registration}};
    // Nothing to store: success without opening a transaction.
    if (truck.isEmpty() && driver.isEmpty() && registration.isEmpty())
        return true;
    Transaction transaction(Db::prod);
    // A failed BEGIN makes the connection refuse statements while the Transaction lives, so
    // nothing could be written anyway.
    if (!transaction.ok())
        return false;
    for (const auto &[kind, value] : values) {
        if (value.isEmpty())
            continue;
        const TransportStatements &statements = statementsOf(kind);
        // readHasRow gives nullopt on a failed read, and an existing row means there is nothing to
        // insert. Any failure returns before commit, and the Transaction destructor then rolls
        // back the values already inserted.
        const std::optional<bool> known = readHasRow(Db::prod, statements.find, {value});
        if (!known || (!*known && !runUpdate(Db::prod, statements.insert, {value})))
            return false;
    }
    return transaction.commit();
}

QStringList recordedTransportValues(Transport kind)
{
    QStringList values;
    // A failed query yields no rows, so the list comes back empty rather than failing.
    Query rows = runQuery(Db::prod, statementsOf(kind).list);
    while (rows.next())
        values << rows.text(0);
    return values;
}

void offerRecordedValues(QLineEdit *field, Transport kind)
{
    // The object is owned by field, which deletes it.
    new RecordedValues(field, kind);
}
