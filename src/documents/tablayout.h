#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// The grid shared by the document tabs (receptions, deliveries, invoices, proformas, BRS), so
// that they look alike, and the lists they all have.

// The selection list of a document tab: code and designation, or one visible column.
QTreeWidget *addSelectionList(QWidget *page, bool oneColumn, const QRect &geometry);

// The grid of the document tabs: a title, then rows of label and field, the selection list on
// the right of the rows, then the entry line, the buttons and the lines list.
namespace TabGrid {
inline constexpr int left = 20;
inline constexpr int rowTop = 45;
inline constexpr int rowStep = 30;
inline constexpr int rowHeight = 24;
inline constexpr int labelWidth = 100;
inline constexpr int fieldLeft = left + labelWidth;
inline constexpr int fieldWidth = 320;
inline constexpr int selectionLeft = 460;
inline constexpr int entryLabelTop = 198;
inline constexpr int entryTop = 218;
inline constexpr int buttonTop = 256;
inline constexpr int buttonHeight = 28;
inline constexpr int linesTop = 296;
inline constexpr int linesHeight = 330;
inline constexpr int belowLinesTop = linesTop + linesHeight + 10;
} // namespace TabGrid
QRect titleRect();
QRect gridLabel(int row, int x = TabGrid::left, int width = TabGrid::labelWidth);
QRect gridField(int row, int x = TabGrid::fieldLeft, int width = TabGrid::fieldWidth);
// The lines list of receptions and deliveries: code, designation, unit, quantity, unit price,
// amount.
QTreeWidget *addMovementLinesList(QWidget *page, const QColor &background);
