/*
 * Paints the installer's banner and the installed program's icon with QPainter into ARGB images,
 * with no image files. Both use the navy-to-teal diagonal gradient and the invoice drawing, and
 * the banner adds stacked cardboard boxes. Each helper sizes everything from the rectangle and
 * stroke it is given, so one invoice serves both the 96-pixel sheet on the banner and the
 * 128-pixel sheet on the icon. The banner layers background, glows, boxes, a tilted invoice and
 * titles; the icon layers a rounded tile, an invoice and a coin.
 */
#include "setup/setuppictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace setuppictures {
namespace {

// The window takes its width from this banner, and its controls start below the banner's 260-pixel
// height.
constexpr QSize kBannerSize{540, 260};
// The drawing and the titles sit this far below the banner's top edge.
constexpr qreal kBannerContentTop = 20;
constexpr int kIconSide = 256;

const QColor kNavy = QColor::fromRgb(0x1b4f8a);
const QColor kTeal = QColor::fromRgb(0x1fa39a);
const QColor kPaper = QColor::fromRgb(0xffffff);
const QColor kPaperShade = QColor::fromRgb(0xd5dde6);
const QColor kInk = QColor::fromRgb(0x2b3a4a);
const QColor kLine = QColor::fromRgb(0x8a9aab);
const QColor kGold = QColor::fromRgb(0xf2c14e);
const QColor kGoldDark = QColor::fromRgb(0xc9922a);
const QColor kKraft = QColor::fromRgb(0xd9a35b);
const QColor kKraftTop = QColor::fromRgb(0xecc58a);
const QColor kKraftSide = QColor::fromRgb(0xb98340);
const QColor kTape = QColor::fromRgb(0xf3dcb0);
const QColor kMist = QColor::fromRgb(0xeef5f8);
// White light over the background, for the soft circles behind the drawing.
const QColor kGlow = QColor(255, 255, 255, 28);

// Share of a sheet's width taken by its folded corner.
constexpr qreal kFoldRatio = 0.28;
// Depth of a box seen three-quarters, as a share of its width.
constexpr qreal kBoxDepthRatio = 0.3;

// Sized in pixels rather than points, so the text keeps its place in the drawing on any screen;
// the family list and sans-serif hint pick the first font that is installed.
QFont pictureFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void paintBackground(QPainter &painter, const QRectF &area)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, kNavy);
    gradient.setColorAt(1, kTeal);
    painter.fillRect(area, gradient);
}

// An invoice: a sheet with a folded corner, a title bar, lines of items and a framed total.
void paintInvoice(QPainter &painter, const QRectF &sheet, qreal stroke)
{
    // The fold is a share of the width: a 96-wide sheet gives 26.88, a 128-wide one 35.84.
    const qreal fold = sheet.width() * kFoldRatio;
    // The outline cuts the top-right corner on a diagonal; the shaded triangle drawn next fills
    // the fold inside that cut.
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setPen(QPen(kInk, stroke));
    painter.setBrush(kPaper);
    painter.drawPath(outline);

    QPainterPath corner;
    corner.moveTo(sheet.right() - fold, sheet.top());
    corner.lineTo(sheet.right() - fold, sheet.top() + fold);
    corner.lineTo(sheet.right(), sheet.top() + fold);
    corner.closeSubpath();
    painter.setBrush(kPaperShade);
    painter.drawPath(corner);

    // The title bar sits 35% of the fold below the top edge, runs 45% of the inner width and is
    // 2.5 strokes thick.
    const qreal margin = sheet.width() * 0.14;
    const qreal left = sheet.left() + margin;
    const qreal right = sheet.right() - margin;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawRect(QRectF(left, sheet.top() + fold * 0.35, (right - left) * 0.45, stroke * 2.5));

    painter.setPen(QPen(kLine, stroke));
    const int itemLines = 4;
    // Four item lines start at 38% of the height, 10% apart: on the icon's 170-high sheet at top
    // 34, they fall at y 98.6 to 149.6.
    const qreal firstLine = sheet.top() + sheet.height() * 0.38;
    const qreal spacing = sheet.height() * 0.1;
    for (int line = 0; line < itemLines; ++line) {
        const qreal y = firstLine + line * spacing;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    }
    // The total is right-aligned on the inner margin, its top 17% of the height above the bottom
    // and its height 9%, leaving 8% below it.
    const QRectF total(right - (right - left) * 0.45, sheet.bottom() - sheet.height() * 0.17, (right - left) * 0.45,
        sheet.height() * 0.09);
    painter.setPen(QPen(kGoldDark, stroke));
    painter.setBrush(kGold);
    painter.drawRect(total);
}

// A closed cardboard box seen three-quarters from above.
void paintBox(QPainter &painter, const QRectF &front, qreal stroke)
{
    // Top and side are the front's edges shifted up and right by the depth: a 70-wide front gets a
    // depth of 21.
    const qreal depth = front.width() * kBoxDepthRatio;
    painter.setPen(QPen(kInk, stroke));
    painter.setBrush(kKraft);
    painter.drawRect(front);
    const QPolygonF top{front.topLeft(), front.topLeft() + QPointF(depth, -depth),
        front.topRight() + QPointF(depth, -depth), front.topRight()};
    painter.setBrush(kKraftTop);
    painter.drawPolygon(top);
    // Drawn after the top so the side's edge lies over it; the tape, drawn last, runs down 35% of
    // the front from its top edge.
    const QPolygonF side{front.topRight(), front.topRight() + QPointF(depth, -depth),
        front.bottomRight() + QPointF(depth, -depth), front.bottomRight()};
    painter.setBrush(kKraftSide);
    painter.drawPolygon(side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTape);
    const qreal tape = front.width() * 0.16;
    painter.drawRect(QRectF(front.center().x() - tape / 2, front.top(), tape, front.height() * 0.35));
}

} // namespace

QImage banner()
{
    // Not cleared first: the background fill covers every pixel.
    QImage image(kBannerSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(kBannerSize));
    paintBackground(painter, area);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kGlow);
    // Drawn before the translation, so only the drawing and titles move down the 20 pixels.
    painter.drawEllipse(QPointF(90, 40), 150, 150);
    painter.drawEllipse(QPointF(500, 270), 120, 120);
    painter.translate(0, kBannerContentTop);

    const qreal stroke = 2.0;
    // The second box's bottom, y 128, meets the first box's top, so it sits stacked on it and is
    // painted over the first box's top face.
    paintBox(painter, QRectF(112, 128, 70, 56), stroke);
    paintBox(painter, QRectF(146, 84, 56, 44), stroke);
    // save and restore keep the shift and the 6-degree tilt to the invoice; the titles still get
    // the 20-pixel offset.
    painter.save();
    painter.translate(70, 40);
    painter.rotate(-6);
    paintInvoice(painter, QRectF(0, 0, 96, 128), stroke);
    painter.restore();

    // Titles start right of the drawing; after the offset their baselines fall at 112, 144 and
    // 172.
    const qreal textLeft = 240;
    painter.setPen(kPaper);
    painter.setFont(pictureFont(46, QFont::Bold));
    painter.drawText(QPointF(textLeft, 92), QStringLiteral("Selvano"));
    painter.setFont(pictureFont(18, QFont::Normal));
    painter.drawText(QPointF(textLeft, 124), QStringLiteral("Gestion facturation V.18"));
    painter.setPen(kMist);
    painter.setFont(pictureFont(14, QFont::Normal));
    painter.drawText(QPointF(textLeft, 152), QStringLiteral("Installation du logiciel"));

    // The gold rule stops 30 pixels short of the right edge, at x 510, and lies at y 188 after the
    // offset.
    painter.setPen(QPen(kGold, 3));
    painter.drawLine(QPointF(textLeft, 168), QPointF(area.right() - 30, 168));
    return image;
}

QImage programIcon()
{
    QImage image(kIconSide, kIconSide, QImage::Format_ARGB32_Premultiplied);
    // Transparent first, so the pixels outside the rounded tile stay clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tile leaves 8 pixels on every side: 240 square with 44-pixel corner radii.
    const QRectF tile(8, 8, kIconSide - 16, kIconSide - 16);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, 44, 44);
    QLinearGradient gradient(tile.topLeft(), tile.bottomRight());
    gradient.setColorAt(0, kNavy);
    gradient.setColorAt(1, kTeal);
    painter.fillPath(rounded, gradient);

    const qreal stroke = 5.0;
    paintInvoice(painter, QRectF(58, 34, 128, 170), stroke);

    // A gold coin over the sheet's corner: the money side of the program.
    const QPointF coinCentre(172, 184);
    const qreal coinRadius = 46;
    // The highlight's centre is 14 pixels up and left of the coin's, spread over 1.4 times its
    // radius, about 64 pixels.
    QRadialGradient shine(coinCentre - QPointF(14, 14), coinRadius * 1.4);
    shine.setColorAt(0, kTape);
    shine.setColorAt(1, kGold);
    painter.setPen(QPen(kGoldDark, stroke));
    painter.setBrush(shine);
    painter.drawEllipse(coinCentre, coinRadius, coinRadius);
    painter.setPen(kGoldDark);
    painter.setFont(pictureFont(60, QFont::Bold));
    painter.drawText(QRectF(coinCentre.x() - coinRadius, coinCentre.y() - coinRadius, 2 * coinRadius, 2 * coinRadius),
        Qt::AlignCenter, QStringLiteral("S"));
    return image;
}

} // namespace setuppictures
