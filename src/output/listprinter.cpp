/*
 * Prints a list model as a paged report. printList opens a PageCanvas on the printer, lets
 * ListPage split the rows into pages, then prints each page, starting a new canvas page before
 * every page but the first. The first page carries the banner, a centred title and the detail
 * lines, and later pages carry a small title. Every page has a grey band of column titles, its
 * rows and a footer with the print date and page count. listOrientation chooses landscape when the
 * columns' screen widths add up to more than 760 pixels.
 */
#include "output/listprinter.h"

#include "common/conversions.h"
#include "common/listmodel.h"
#include "output/pagecanvas.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>
#include <vector>

namespace {

// Screen width, in pixels, of the widest list still printed upright.
constexpr int kPortraitListWidth = 760;

// Layout of a report page, in centimetres.
constexpr double kMarginCm = 1.0;
constexpr double kTitleTopCm = 3.6;
constexpr double kTitleSizeCm = 0.5;
constexpr double kTitleHeightCm = 0.75;
constexpr double kDetailsTopCm = 4.4;
constexpr double kDetailHeightCm = 0.5;
constexpr double kDetailSizeCm = 0.3;
constexpr double kBandGapCm = 0.3;
constexpr double kContinuationTitleTopCm = 0.8;
constexpr double kContinuationTitleSizeCm = 0.32;
constexpr double kContinuationBandTopCm = 1.5;
constexpr double kBandHeightCm = 0.7;
constexpr double kRowHeightCm = 0.5;
constexpr double kCellSizeCm = 0.26;
constexpr double kCellPaddingCm = 0.12;
constexpr double kFooterHeightCm = 1.6;
constexpr double kFooterTextFromBottomCm = 1.0;
constexpr double kFooterSizeCm = 0.24;
constexpr double kFooterRuleAboveCm = 0.1;

const QString kFont = QStringLiteral("Arial");
const QColor kBandFill(225, 225, 225);
const QColor kTotalFill(238, 238, 238);
const QColor kRule(190, 190, 190);

// Left, and any value the switch does not list, gives AlignLeft.
Qt::Alignment horizontalAlignment(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Right:
        return Qt::AlignRight;
    case ColumnAlignment::Centre:
        return Qt::AlignHCenter;
    case ColumnAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

struct PrintedColumn {
    double leftCm;
    double widthCm;
    Qt::Alignment alignment;
};

// The list's columns spread over the page's width in proportion to their screen widths.
std::vector<PrintedColumn> layoutColumns(const ListModel &list, double leftCm, double widthCm)
{
    const QList<ModelColumn> &columns = list.columns();
    // Each column counts as at least 1, so a zero-width column still gets a sliver and an all-zero
    // list does not divide by zero.
    int totalWidth = 0;
    for (const ModelColumn &column : columns)
        totalWidth += std::max(column.width, 1);
    std::vector<PrintedColumn> printed;
    double x = leftCm;
    for (const ModelColumn &column : columns) {
        // Screen widths of 100 and 300 on a 19 cm table give 4.75 cm and 14.25 cm; x accumulates,
        // so each column starts where the previous one ended.
        const double width = widthCm * std::max(column.width, 1) / totalWidth;
        // Amounts read in a column only when their figures line up on the right.
        const Qt::Alignment alignment
            = column.kind == ColumnKind::Amount ? Qt::AlignRight : horizontalAlignment(column.alignment);
        printed.push_back({x, width, alignment});
        x += width;
    }
    return printed;
}

// The rows of each page: [first, end) into the list.
struct PageRows {
    int first;
    int end;
};

class ListPage {
public:
    ListPage(PageCanvas &canvas, const ReportHeading &heading, const ListModel &list)
        : m_canvas(canvas)
        , m_heading(heading)
        , m_list(list)
        , m_columns(layoutColumns(list, kMarginCm, canvas.widthCm() - 2 * kMarginCm))
        , m_cellFont(canvas.font(kFont, kCellSizeCm))
        , m_boldFont(canvas.font(kFont, kCellSizeCm, QFont::Bold))
    { }

    std::vector<PageRows> paginate() const
    {
        const double bottom = m_canvas.heightCm() - kFooterHeightCm;
        // Capacity is the number of rows that fit between the band and the footer, and it is at
        // least 1, so every page moves forward. On a page 29.7 cm high the bottom is 28.1 cm. A
        // continuation band at 1.5 cm ends at 2.2 cm, leaving room for int(25.9 / 0.5) = 51 rows.
        const auto capacity
            = [&](double bandTop) { return std::max(1, int((bottom - bandTop - kBandHeightCm) / kRowHeightCm)); };
        std::vector<PageRows> pages;
        int first = 0;
        int room = capacity(firstBandTop());
        // The do/while yields one page even for an empty list, so the heading and footer still
        // print. The first page uses the heading's lower band top and later pages use the
        // continuation one.
        do {
            const int end = std::min(m_list.rowCount(), first + room);
            pages.push_back({first, end});
            first = end;
            room = capacity(kContinuationBandTopCm);
        } while (first < m_list.rowCount());
        return pages;
    }

    void print(const PageRows &rows, int pageCount)
    {
        double bandTop = kContinuationBandTopCm;
        // The heading is chosen by the canvas's page number, not by the rows being printed.
        if (m_canvas.pageNumber() == 1) {
            printHeading();
            bandTop = firstBandTop();
        } else {
            m_canvas.drawText(kMarginCm, kContinuationTitleTopCm, m_heading.title,
                m_canvas.font(kFont, kContinuationTitleSizeCm, QFont::Bold));
        }
        printColumnTitles(bandTop);
        double top = bandTop + kBandHeightCm;
        for (int row = rows.first; row < rows.end; ++row) {
            printRow(row, top);
            top += kRowHeightCm;
        }
        printFooter(pageCount);
    }

private:
    // With two detail lines the band starts at 4.4 + 2 × 0.5 + 0.3 = 5.7 cm.
    double firstBandTop() const { return kDetailsTopCm + m_heading.details.size() * kDetailHeightCm + kBandGapCm; }

    double tableRightCm() const { return m_canvas.widthCm() - kMarginCm; }

    QRectF cellBox(const PrintedColumn &column, double top) const
    {
        return QRectF(column.leftCm + kCellPaddingCm, top, column.widthCm - 2 * kCellPaddingCm, kRowHeightCm);
    }

    void printHeading()
    {
        m_canvas.drawBanner();
        m_canvas.drawText(QRectF(kMarginCm, kTitleTopCm, m_canvas.widthCm() - 2 * kMarginCm, kTitleHeightCm),
            Qt::AlignHCenter | Qt::AlignVCenter, m_heading.title, m_canvas.font(kFont, kTitleSizeCm, QFont::Bold));
        const QFont detailFont = m_canvas.font(kFont, kDetailSizeCm);
        double top = kDetailsTopCm;
        for (const QString &detail : m_heading.details) {
            m_canvas.drawText(QRectF(kMarginCm, top, m_canvas.widthCm() - 2 * kMarginCm, kDetailHeightCm),
                Qt::AlignHCenter | Qt::AlignVCenter, detail, detailFont);
            top += kDetailHeightCm;
        }
    }

    void printColumnTitles(double top)
    {
        m_canvas.drawBand(QRectF(kMarginCm, top, tableRightCm() - kMarginCm, kBandHeightCm), kBandFill);
        const QList<ModelColumn> &columns = m_list.columns();
        for (size_t i = 0; i < m_columns.size(); ++i) {
            // Title boxes are stretched to the band's 0.7 cm, so the titles centre vertically in
            // the band rather than in a 0.5 cm row.
            const QRectF box = cellBox(m_columns[i], top).adjusted(0, 0, 0, kBandHeightCm - kRowHeightCm);
            m_canvas.drawText(box, m_columns[i].alignment | Qt::AlignVCenter,
                elided(columns[int(i)].title.trimmed(), m_boldFont, box.width()), m_boldFont);
        }
    }

    void printRow(int row, double top)
    {
        const bool total = m_list.row(row).total;
        if (total) {
            // Total rows get a light fill, a rule above, and a black rule below in place of the
            // grey one.
            m_canvas.drawBand(QRectF(kMarginCm, top, tableRightCm() - kMarginCm, kRowHeightCm), kTotalFill, {});
            m_canvas.drawLine(kMarginCm, top, tableRightCm(), top);
        }
        const QFont &font = total ? m_boldFont : m_cellFont;
        const QList<ModelColumn> &columns = m_list.columns();
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const ListCell &cell = m_list.cell(row, int(i));
            const QRectF box = cellBox(m_columns[i], top);
            QString text = cell.displayText(columns[int(i)].kind);
            // Cutting a figure would change its value; only words are shortened.
            if (!cell.isNumber())
                text = elided(text, font, box.width());
            m_canvas.drawText(box, m_columns[i].alignment | Qt::AlignVCenter, text, font);
        }
        m_canvas.drawLine(kMarginCm, top + kRowHeightCm, tableRightCm(), top + kRowHeightCm, total ? Qt::black : kRule);
    }

    void printFooter(int pageCount)
    {
        // The footer text sits 1 cm above the page bottom, inside the 1.6 cm that paginate keeps
        // free, and its rule is 0.1 cm higher.
        const double top = m_canvas.heightCm() - kFooterTextFromBottomCm;
        const double width = m_canvas.widthCm() - 2 * kMarginCm;
        const QFont font = m_canvas.font(kFont, kFooterSizeCm);
        m_canvas.drawLine(kMarginCm, top - kFooterRuleAboveCm, tableRightCm(), top - kFooterRuleAboveCm, kRule);
        m_canvas.drawText(QRectF(kMarginCm, top, width, kRowHeightCm), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("Imprimé le ") + todayText(), font);
        m_canvas.drawText(QRectF(kMarginCm, top, width, kRowHeightCm), Qt::AlignRight | Qt::AlignTop,
            QStringLiteral("Page %1/%2").arg(m_canvas.pageNumber()).arg(pageCount), font);
    }

    QString elided(const QString &text, const QFont &font, double widthCm) const
    {
        // The width in centimetres is converted by canvas.x, and the metrics use the printer's
        // device, so shortened text fits the printed glyph widths.
        return QFontMetrics(font, m_canvas.painter().device()).elidedText(text, Qt::ElideRight, m_canvas.x(widthCm));
    }

    PageCanvas &m_canvas;
    const ReportHeading &m_heading;
    const ListModel &m_list;
    std::vector<PrintedColumn> m_columns;
    QFont m_cellFont;
    QFont m_boldFont;
};

} // namespace

QPageLayout::Orientation listOrientation(const ListModel &list)
{
    int width = 0;
    for (const ModelColumn &column : list.columns())
        width += column.width;
    // This sums screen widths, not printed ones; columns of 300, 300 and 200 add up to 800, which
    // is more than 760, so the list prints landscape.
    return width > kPortraitListWidth ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool printList(QPrinter &printer, const ReportHeading &heading, const ListModel &list)
{
    PageCanvas canvas(printer);
    if (!canvas.isActive())
        return false;
    ListPage page(canvas, heading, list);
    const std::vector<PageRows> pages = page.paginate();
    for (size_t i = 0; i < pages.size(); ++i) {
        // A failed newPage returns false at once, and finish is not called.
        if (i > 0 && !canvas.newPage())
            return false;
        page.print(pages[i], int(pages.size()));
    }
    // After every page has printed, the result is whatever finish reports.
    return canvas.finish();
}
