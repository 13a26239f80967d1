#include "documents/numberlists.h"

#include "common/conversions.h"
#include "common/widgets.h"
#include "storage/columns.h"

#include <QComboBox>

#include <algorithm>

namespace {

// Column 0 of the first row read as the integer value of its text; 0 without a row.
qint64 firstInteger(Db::Connection connection, const char *statement)
{
    Query query = runQuery(connection, statement);
    return query.next() ? toInteger(query.text(0)) : 0;
}

// The box starts empty: a listed entry counts only once the user chooses it.
void showNoEntry(QComboBox *box)
{
    box->setCurrentIndex(-1);
}

// Numbers, the entries one line high, or words.
enum class Entries { Numbers, Words };

// A year of numbers goes in as one list, not one entry at a time.
void showEntries(QComboBox *box, const QStringList &entries, Entries kind)
{
    const QString typed = box->currentText();
    if (kind == Entries::Numbers)
        setNumberEntries(box, entries);
    else
        setEntries(box, entries);
    showNoEntry(box);
    if (box->isEditable())
        box->setEditText(typed);
}

// Beyond this many numbers the range holds a number typed by mistake (100000000 for 100): listing
// every number up to it would freeze the window, so only the stored numbers are listed then. A
// shop ten times the largest we measure stays below it, and for such a dense range counting the
// numbers out costs less than reading every stored one.
constexpr qint64 maxListedRange = 1'000'000;

struct NumberStatements {
    const char *min;
    const char *max;
    const char *stored; // each stored number once, in order
};

// Whole numbers from the lowest to the highest stored number; cancelled numbers inside the
// range are listed too.
void fillNumberRange(QComboBox *box, Db::Connection connection, const NumberStatements &statements)
{
    if (box->count() > 0)
        return;
    const qint64 lowest = std::max<qint64>(1, firstInteger(connection, statements.min));
    const qint64 highest = firstInteger(connection, statements.max);
    QStringList numbers;
    if (highest - lowest < maxListedRange) {
        for (qint64 n = lowest; n <= highest; ++n)
            numbers << QString::number(n);
    } else {
        Query stored = runQuery(connection, statements.stored);
        while (stored.next())
            numbers << QString::number(stored.integer(0));
    }
    showEntries(box, numbers, Entries::Numbers);
}

// Column 0 of each row: the distinct values, in order.
void fillDistinct(QComboBox *box, Db::Connection connection, const char *statement, Entries kind)
{
    if (box->count() > 0)
        return;
    QStringList values;
    Query rows = runQuery(connection, statement);
    while (rows.next())
        values << rows.text(0);
    showEntries(box, values, kind);
}

} // namespace

void fillReceptionNumbers(QComboBox *box)
{
    fillNumberRange(box, Db::br,
        {"SELECT min(numdoc) FROM fbr", "SELECT max(numdoc) FROM fbr",
            "SELECT DISTINCT numdoc FROM fbr where numdoc>0 order by numdoc"});
}

void fillDeliveryNumbers(QComboBox *box)
{
    fillNumberRange(box, Db::bl,
        {"SELECT min(numdoc) FROM fbl", "SELECT max(numdoc) FROM fbl",
            "SELECT DISTINCT numdoc FROM fbl where numdoc>0 order by numdoc"});
}

void fillRegularisationNumbers(QComboBox *box)
{
    fillDistinct(box, Db::brs, "SELECT DISTINCT numdoc FROM fbrS order by numdoc", Entries::Numbers);
}

void fillFamilyFilter(QComboBox *box)
{
    fillDistinct(box, Db::prod, "select DISTINCT fam from fprod order by fam", Entries::Words);
}

std::optional<qint64> nextDocumentNumber(Db::Connection connection, const char *maxStatement)
{
    Query query = runQuery(connection, maxStatement);
    // Read as the engine's integer: a number too long for a 64-bit column is stored as a real,
    // whose text ("1.0e+20") would read as 1.
    const qint64 highest = query.next() ? query.integer(0) : 0;
    if (!query.ok())
        return std::nullopt;
    return numberAfter(highest);
}

std::optional<qint64> nextReceptionNumber()
{
    return nextDocumentNumber(Db::br, "SELECT max(numdoc) FROM fbr");
}

std::optional<qint64> nextDeliveryNumber()
{
    return nextDocumentNumber(Db::bl, "SELECT max(numdoc) FROM fbl");
}

std::optional<qint64> nextRegularisationNumber()
{
    return nextDocumentNumber(Db::brs, "SELECT max(numdoc) FROM fbrS");
}

void listNewNumber(QComboBox *box, qint64 number)
{
    const QString last = box->count() > 0 ? box->itemText(box->count() - 1) : QString();
    if (toInteger(last) < number)
        box->addItem(QString::number(number));
}

void listStoredNumber(QComboBox *box, qint64 number)
{
    const QString text = QString::number(number);
    if (box->findText(text) >= 0)
        return;
    int index = 0;
    while (index < box->count() && toInteger(box->itemText(index)) < number)
        ++index;
    box->insertItem(index, text);
}

void unlistNumber(QComboBox *box, qint64 number)
{
    const int index = box->findText(QString::number(number));
    if (index >= 0)
        box->removeItem(index);
}

void fillInvoiceNumbers(QComboBox *box)
{
    fillNumberRange(box, Db::facv,
        {"SELECT min(numdoc) FROM facv", "SELECT max(numdoc) FROM facv",
            "SELECT DISTINCT numdoc FROM facv where numdoc>0 order by numdoc"});
}

void fillProformaNumbers(QComboBox *box)
{
    fillDistinct(box, Db::facp, "SELECT DISTINCT numdoc FROM facp order by numdoc", Entries::Numbers);
}
