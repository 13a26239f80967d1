/*
 * Draws the program's printed documents on a centimetre layout of an A4 sheet, scaled to the
 * printer's page. PageCanvas starts one QPainter on the printer when it is built, swaps its width
 * and height for landscape, and turns every centimetre value into printer units through x() and
 * y(). Each drawing call sets its own font, pen or brush, so calls can come in any order.
 * DocumentLines sits on a canvas: start() draws the column band and sets the running position,
 * nextLine() hands out line tops and breaks pages, and pagesFor() repeats that arithmetic without
 * drawing.
 */
#include "output/pagecanvas.h"

#include "output/documentheader.h"

#include <QFontMetrics>
#include <QPageSize>
#include <QPrinter>

namespace {

// The banner's place at the top of a page: 19.4 × 3 cm at (1, 0.2) on an upright A4 page, with
// the same margins across a turned one.
constexpr double kBannerLeftCm = 1.0;
constexpr double kBannerTopCm = 0.2;
constexpr double kBannerRightMarginCm = 0.6;
constexpr double kBannerHeightCm = 3.0;
// Hairlines stay visible on paper without looking heavy.
constexpr double kLineWidthCm = 0.02;

// The requested family always comes first; Liberation Sans is added only for Arial, and DejaVu
// Sans closes every list as a last sans-serif choice.
QStringList familiesFor(const QString &family)
{
    // Metric look-alikes first, so texts keep the room they were laid out for.
    QStringList families{family};
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        families << QStringLiteral("Liberation Sans");
    families << QStringLiteral("DejaVu Sans");
    return families;
}

} // namespace

// Must run before a PageCanvas is built on this printer, because the canvas reads the orientation
// only once, in its constructor, to pick its centimetre width and height.
void preparePrinter(QPrinter &printer, QPageLayout::Orientation orientation, const QString &documentName)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("Selvano"));
}

PageCanvas::PageCanvas(QPrinter &printer)
    : m_printer(printer)
{
    if (printer.pageLayout().orientation() == QPageLayout::Landscape)
        std::swap(m_widthCm, m_heightCm);
    m_painter.begin(&printer);
}

bool PageCanvas::finish()
{
    return m_painter.isActive() && m_painter.end();
}

int PageCanvas::x(double cm) const
{
    // Scales by the printer's page width over the sheet's width: with 4960 units across 21 cm,
    // x(10.5) gives 2480.
    return qRound(cm * m_printer.width() / m_widthCm);
}

int PageCanvas::y(double cm) const
{
    return qRound(cm * m_printer.height() / m_heightCm);
}

QRect PageCanvas::rect(const QRectF &cm) const
{
    // QRect's bottom-right corner is inclusive, so one unit comes off it to keep the width at
    // x(right) − x(left).
    return QRect(QPoint(x(cm.left()), y(cm.top())), QPoint(x(cm.right()), y(cm.bottom())) - QPoint(1, 1));
}

QFont PageCanvas::font(const QString &family, double sizeCm, QFont::Weight weight) const
{
    QFont font;
    font.setFamilies(familiesFor(family));
    font.setStyleHint(QFont::SansSerif);
    // Held at one unit or more, so a very small size never rounds to a pixel size of zero.
    font.setPixelSize(std::max(1, y(sizeCm)));
    font.setWeight(weight);
    return font;
}

void PageCanvas::drawBanner()
{
    const double width = m_widthCm - kBannerLeftCm - kBannerRightMarginCm;
    drawDocumentHeader(m_painter, rect(QRectF(kBannerLeftCm, kBannerTopCm, width, kBannerHeightCm)));
}

void PageCanvas::drawText(double xCm, double yCm, const QString &text, const QFont &font, const QColor &colour)
{
    m_painter.setFont(font);
    m_painter.setPen(colour);
    // QPainter places this text by its baseline, so the font's ascent is added to turn the given
    // top into a baseline.
    m_painter.drawText(QPoint(x(xCm), y(yCm) + m_painter.fontMetrics().ascent()), text);
}

void PageCanvas::drawText(
    const QRectF &boxCm, Qt::Alignment alignment, const QString &text, const QFont &font, const QColor &colour)
{
    m_painter.setFont(font);
    m_painter.setPen(colour);
    m_painter.drawText(rect(boxCm), int(alignment | Qt::TextDontClip | Qt::TextSingleLine), text);
}

void PageCanvas::drawBand(const QRectF &boxCm, const QColor &fill, const QColor &outline)
{
    m_painter.setBrush(fill);
    if (outline.isValid())
        m_painter.setPen(QPen(outline, std::max(1, y(kLineWidthCm))));
    else
        m_painter.setPen(Qt::NoPen);
    m_painter.drawRect(rect(boxCm));
    m_painter.setBrush(Qt::NoBrush);
}

void PageCanvas::drawLine(double x1Cm, double y1Cm, double x2Cm, double y2Cm, const QColor &colour)
{
    m_painter.setPen(QPen(colour, std::max(1, y(kLineWidthCm))));
    m_painter.drawLine(QPoint(x(x1Cm), y(y1Cm)), QPoint(x(x2Cm), y(y2Cm)));
}

bool PageCanvas::newPage()
{
    // The page number moves only when the printer accepted the new page.
    if (!m_printer.newPage())
        return false;
    ++m_page;
    return true;
}

DocumentLines::DocumentLines(PageCanvas &canvas, ColumnBand band)
    : m_canvas(canvas)
    , m_band(std::move(band))
{ }

double DocumentLines::start(double bandTopCm)
{
    drawBand(bandTopCm);
    m_y = firstLineTop(bandTopCm);
    return m_y;
}

double DocumentLines::nextLine(double heightCm)
{
    // On a break the banner comes first, then onNewPage, then the band at continuationBandTopCm,
    // which also resets m_y; a line taller than a fresh page's room is still placed, since only
    // one break is taken per call.
    if (!fits(m_y, heightCm)) {
        m_canvas.newPage();
        m_canvas.drawBanner();
        if (onNewPage)
            onNewPage();
        start(continuationBandTopCm);
    }
    const double top = m_y;
    m_y += heightCm;
    return top;
}

int DocumentLines::pagesFor(double bandTopCm, const QList<double> &lineHeightsCm) const
{
    // Mirrors nextLine without drawing: with the band at 3.6, a 0.8 band and a 0.4 gap, lines
    // start at 4.8, so 0.5 cm lines fit 45 to a page above 27.5.
    int pages = 1;
    double y = firstLineTop(bandTopCm);
    for (double height : lineHeightsCm) {
        if (!fits(y, height)) {
            ++pages;
            y = firstLineTop(continuationBandTopCm);
        }
        y += height;
    }
    return pages;
}

void DocumentLines::drawBand(double topCm)
{
    m_canvas.drawBand(QRectF(m_band.leftCm, topCm, m_band.rightCm - m_band.leftCm, m_band.heightCm), Qt::white);
    const QFont font = m_canvas.font(m_band.fontFamily, m_band.fontSizeCm);
    for (const BandTitle &title : m_band.titles)
        m_canvas.drawText(title.xCm, topCm + m_band.titleOffsetCm, title.text, font);
}
