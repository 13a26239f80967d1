/*
 * Builds the form widgets and runs the list and database steps that the pages of the tables window
 * share. The layout helpers place a title, a code row and a search list at fixed positions.
 * showProposals fills the search list from proposal texts. showRecordLine and removeRecordLine
 * keep the list of records keyed on column 0, which holds the code. copyLineToForm and lineColumns
 * move a line's text into the form, and reportUsage runs the usage queries in turn to decide
 * whether a record may be deleted.
 */
#include "masterdata/tablepage.h"

#include "common/conversions.h"
#include "common/dialogs.h"
#include "common/forms.h"
#include "common/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QRect titleGeometry{20, 20, 300, 30};
const QRect searchListGeometry{450, 70, 450, 190};
constexpr int labelX = 20;
constexpr int codeLabelX = 220;
constexpr int codeCaptionWidth = 100;
constexpr int codeLabelWidth = 50;
constexpr int rowHeight = 20;
constexpr int numberColumnWidth = 40;
constexpr int proposalColumnWidth = 380;
constexpr int proposalColumn = 1;

} // namespace

QLabel *addPageTitle(QWidget *page, const QString &text)
{
    return addTitle(page, text, titleGeometry);
}

QLabel *addCodeRow(QWidget *page, int y)
{
    QLabel *code = addValueLabel(page, QStringLiteral("Code interne:"), QRect(labelX, y, codeCaptionWidth, rowHeight),
        QRect(codeLabelX, y, codeLabelWidth, rowHeight), codeLabelBackground);
    code->setObjectName(QStringLiteral("codeLabel"));
    return code;
}

QTreeWidget *addSearchList(QWidget *page, const QColor &background)
{
    QTreeWidget *list = createReportList(page,
        {{QStringLiteral("N°"), numberColumnWidth},
            {QString(30, QLatin1Char(' ')) + QStringLiteral("Désignation"), proposalColumnWidth, true}},
        background);
    list->setGeometry(searchListGeometry);
    list->setObjectName(QStringLiteral("searchList"));
    return list;
}

void showProposals(QTreeWidget *searchList, const std::optional<QStringList> &proposals)
{
    if (!proposals)
        return;
    searchList->clear();
    // In one step: the list lays itself out once, not once per proposal.
    QList<QTreeWidgetItem *> rows;
    rows.reserve(proposals->size());
    for (const QString &text : *proposals) {
        // Each row gets proposalColumn + 1 empty strings so that column 1 exists; column 0, under
        // N°, stays empty.
        QStringList columns(proposalColumn + 1);
        columns[proposalColumn] = text;
        rows << new QTreeWidgetItem(columns);
    }
    searchList->addTopLevelItems(rows);
}

QStringList proposalTexts(const QList<Proposal> &proposals)
{
    QStringList texts;
    texts.reserve(proposals.size());
    for (const Proposal &proposal : proposals)
        texts << proposal.text;
    return texts;
}

qint64 storedAmount(const QString &typed)
{
    return parseAmount(typed).value_or(0);
}

bool isBeyondBound(const QString &typed)
{
    // True only when isValidAmount accepts the text and parseAmount still returns no value; an
    // unreadable text gives false because isValidAmount already fails.
    return isValidAmount(typed) && !parseAmount(typed);
}

void showRecordLine(ListModel *list, ListRow line)
{
    // The code is looked up as text. A line whose first cell holds the number 42 is matched
    // against the string "42" in column 0.
    const int row = list->findRow(0, QString::number(line.cells.value(0).number()));
    // A negative row means no match, so the line is appended; a match is overwritten in place and
    // keeps its position in the list.
    if (row < 0)
        list->appendRow(std::move(line));
    else
        list->setRow(row, std::move(line));
}

void removeRecordLine(ListModel *list, qint64 code)
{
    const int row = list->findRow(0, QString::number(code));
    if (row >= 0)
        list->removeRows(row, 1);
}

void copyLineToForm(const QStringList &columns, QLabel *codeLabel, const QList<QLineEdit *> &fields)
{
    // value() returns an empty string past the end, so a line with fewer columns blanks the
    // remaining fields. Field i takes column i + 1 because column 0 is the code.
    codeLabel->setText(columns.value(0));
    for (int i = 0; i < fields.size(); ++i)
        fields[i]->setText(columns.value(i + 1));
}

QStringList lineColumns(const ListModel *list, int row)
{
    QStringList columns;
    for (int column = 0; column < list->columnCount(); ++column)
        columns << list->index(row, column).data().toString();
    return columns;
}

InUse reportUsage(const QList<Usage> &usages, const QString &title, qint64 code)
{
    for (const Usage &usage : usages) {
        Query rows = runQuery(usage.connection, usage.sql, {code});
        // A returned row answers Yes before ok() is checked. Only when no row came back can a
        // failure give Unknown, and that also stops the later usages from running.
        if (rows.next()) {
            dialogs().message(MessageKind::Warning, title, usage.message + rows.text(0));
            return InUse::Yes;
        }
        if (!rows.ok())
            return InUse::Unknown;
    }
    // An empty usages list also gives No.
    return InUse::No;
}
