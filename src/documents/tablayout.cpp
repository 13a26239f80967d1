/*
 * Builds the layout pieces shared by the document tabs: the selection list in one or two columns,
 * the title rectangle, grid rectangles worked out from a row index, and the six-column movement
 * lines list. Every rectangle comes from the TabGrid constants, so changing one of them moves the
 * same piece on every tab.
 */
#include "documents/tablayout.h"

#include "common/screenfonts.h"
#include "common/widgets.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QColor selectionBackground(208, 242, 245);
constexpr int codeColumnWidth = 40;
constexpr int designationColumnWidth = 300;
constexpr int selectionColumnWidth = 190;
constexpr int hiddenColumnWidth = 2;

} // namespace

QTreeWidget *addSelectionList(QWidget *page, bool oneColumn, const QRect &geometry)
{
    // One-column mode adds a captionless column only 2 pixels wide after the visible one.
    // Two-column mode gives code and designation, with the designation column carrying the third
    // ListColumn value.
    const QList<ListColumn> columns = oneColumn
        ? QList<ListColumn>{{QStringLiteral("Sélection..."), selectionColumnWidth}, {QString(), hiddenColumnWidth}}
        : QList<ListColumn>{{QStringLiteral("Code"), codeColumnWidth},
            {QStringLiteral("      Désignation"), designationColumnWidth, true}};
    QTreeWidget *list = createReportList(page, columns, selectionBackground);
    list->setGeometry(geometry);
    return list;
}

QRect titleRect()
{
    constexpr int top = 8;
    constexpr int width = 700;
    constexpr int height = 28;
    return {TabGrid::left, top, width, height};
}

// gridLabel and gridField compute the same rectangle and differ only in their default x and width.
// For example, row 2 has its top at 45 + 2 × 30 = 105.
QRect gridLabel(int row, int x, int width)
{
    return {x, TabGrid::rowTop + row * TabGrid::rowStep, width, TabGrid::rowHeight};
}

QRect gridField(int row, int x, int width)
{
    return {x, TabGrid::rowTop + row * TabGrid::rowStep, width, TabGrid::rowHeight};
}

QTreeWidget *addMovementLinesList(QWidget *page, const QColor &background)
{
    return createReportList(page,
        {{QStringLiteral("Code"), 40}, {QStringLiteral(" Désignation du produit"), 300, true},
            {QStringLiteral(" U.M."), 90}, {QStringLiteral(" Quantité"), 80}, {QStringLiteral(" Prix unitaire"), 100},
            {QStringLiteral(" Montant"), 100}},
        background);
}
