#include "treasury/treasuryforms.h"

#include "common/conversions.h"
#include "common/forms.h"
#include "common/widgets.h"
#include "output/reportactions.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeView>

#include <algorithm>

namespace {

const QString dateFormat = QStringLiteral("dd/MM/yyyy");
constexpr int buttonGap = 10;
constexpr int buttonHeight = 28;
// "Exporter vers fichier excel" needs more room than "Imprimer".
constexpr int exportExtraWidth = 60;

} // namespace

void fillNumberBox(QComboBox *box, const std::optional<QList<qint64>> &numbers)
{
    if (box->count() > 0 || !numbers)
        return;
    QStringList texts;
    texts.reserve(numbers->size());
    for (qint64 number : *numbers)
        texts << QString::number(number);
    setNumberEntries(box, texts);
    box->setCurrentIndex(-1);
}

void listNumberInOrder(QComboBox *box, qint64 number)
{
    // The list is in number order: the first entry not below the number is its place.
    int low = 0;
    int high = box->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (box->itemText(middle).toLongLong() < number)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < box->count() && box->itemText(low).toLongLong() == number)
        return;
    // Inserting may make the box show the new entry; what the user typed stays.
    const QString shown = box->currentText();
    box->insertItem(low, QString::number(number));
    box->setEditText(shown);
}

QComboBox *addNameBox(QWidget *parent, QStringListModel *names, const QString &caption, const QRect &labelGeometry,
    const QRect &boxGeometry)
{
    QComboBox *box = addNumberBox(parent, caption, labelGeometry, boxGeometry);
    box->setModel(names);
    // Filling or adding names never puts one in the field: a payment goes to a name only when
    // the user types or chooses it.
    box->setPlaceholderText(QStringLiteral("Nom"));
    QObject::connect(names, &QAbstractItemModel::modelReset, box, [box] {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    });
    box->setCurrentIndex(-1);
    // No completion as the name is typed: a proposal list would take the keys before the
    // capitals are made, and a new client must be stored as typed.
    makeUpperCase(box);
    return box;
}

void addName(QStringListModel *names, const QString &name)
{
    QStringList list = names->stringList();
    const auto place = std::lower_bound(list.begin(), list.end(), name);
    if (place != list.end() && *place == name)
        return;
    const int row = int(place - list.begin());
    names->insertRows(row, 1);
    names->setData(names->index(row), name);
}

QLineEdit *addFigureField(QWidget *parent, const QString &caption, const QRect &labelGeometry,
    const QRect &fieldGeometry, const QColor &background, Figure kind, Qt::Alignment alignment)
{
    QLineEdit *field = addLabelledField(parent, caption, labelGeometry, fieldGeometry);
    field->setAlignment(alignment | Qt::AlignVCenter);
    field->setReadOnly(kind == Figure::DisplayOnly);
    setBackground(field, background);
    return field;
}

QString dateText(const QDateEdit *field)
{
    return field->date().toString(dateFormat);
}

void showDate(QDateEdit *field, const QString &date)
{
    const QDate shown = QDate::fromString(date, dateFormat);
    if (shown.isValid())
        field->setDate(shown);
}

ReportPage::ReportPage(const QList<ModelColumn> &columns, const QColor &background, QWidget *parent)
    : QWidget(parent)
    , list(new ListModel(columns))
{
    listView = createReportView(this, list, background);
    letGrow(listView, Growth::DownAndRight);
}

void ReportPage::printShownList()
{
    printReport(m_shown, *list);
}

void ReportPage::exportShownList()
{
    exportReport(m_shown, *list);
}

void ReportPage::addOutputButtons(const QString &printCaption, int x, int y, int width)
{
    printButton = addButton(this, printCaption, {x, y, width, buttonHeight});
    exportButton = addButton(this, QStringLiteral("Exporter vers fichier excel"),
        {x + width + buttonGap, y, width + exportExtraWidth, buttonHeight});
    connect(printButton, &QPushButton::clicked, this, &ReportPage::printShownList);
    connect(exportButton, &QPushButton::clicked, this, &ReportPage::exportShownList);
}

void ReportPage::showRows(std::vector<ListRow> rows, const ReportHeading &heading)
{
    m_shown = heading;
    list->setRows(std::move(rows));
}

void ReportPage::clearRows()
{
    m_shown = {};
    list->clear();
}
