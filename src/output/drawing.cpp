/*
 * Holds the drawing helpers behind the program's pictures. Each helper sets the pen, brush or font
 * it needs on the given painter and leaves it set, so callers set their own state before drawing
 * anything else. Every shape is built from the rectangle or centre passed in, with proportions
 * fixed in code, so a call at any size yields the same figure. uiFont, roundPen and inkPen supply
 * the shared font and pens.
 */
#include "output/drawing.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace drawing {
namespace {

// Share of a sheet's shorter side taken by its folded corner.
constexpr qreal kFoldRatio = 0.3;
// Depth of a box seen three-quarters, as a share of its width.
constexpr qreal kBoxDepthRatio = 0.25;

} // namespace

QFont uiFont(int pixelSize, QFont::Weight weight)
{
    QFont font;
    // The families are tried in order, and the style hint lets Qt fall back to any sans-serif face
    // when none of them is installed.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    // The size is in pixels, so text is measured in the same units as the shapes drawn beside it.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QPen roundPen(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    // Round joins and caps keep corners and line ends rounded on the thick strokes the pictures
    // use.
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPen inkPen(qreal width)
{
    return roundPen(kInk, width);
}

void drawSheet(QPainter &p, const QRectF &r, const QPen &outline, const QColor &paper)
{
    // The fold is 30% of the shorter side; a 40×50 sheet gets a 12-unit fold.
    const qreal fold = std::min(r.width(), r.height()) * kFoldRatio;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(outline);
    p.setBrush(paper);
    p.drawPath(sheet);

    // The ear is the triangle cut off by the fold. It is drawn after the sheet with the same
    // outline, so it sits on top in the shade colour.
    const QPolygonF ear{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
        QPointF(r.right(), r.top() + fold)};
    p.setBrush(kPaperShade);
    p.drawPolygon(ear);
}

void drawTextLines(QPainter &p, const QRectF &area, int count, const QPen &pen)
{
    p.setPen(pen);
    // With one line the step is 0 and the line sits at the top; a count of zero or less draws
    // nothing. Lines run from top to bottom inclusive, so 4 lines in a 30-high area fall at 0, 10,
    // 20 and 30.
    const qreal step = count > 1 ? area.height() / (count - 1) : 0;
    for (int i = 0; i < count; ++i) {
        const qreal y = area.top() + i * step;
        // Only the last of three or more lines is cut to 60% of the width; with two lines both run
        // the full width.
        const qreal right = (i == count - 1 && count > 2) ? area.left() + area.width() * 0.6 : area.right();
        p.drawLine(QPointF(area.left(), y), QPointF(right, y));
    }
}

void drawBox(QPainter &p, const QRectF &r, const QPen &outline, const BoxColours &colours)
{
    // The depth is a quarter of the width. In a 40×40 box it is 10, so the front is 30×30 starting
    // 10 down, and the top and side reach 10 right and 10 up from it.
    const qreal depth = r.width() * kBoxDepthRatio;
    const QRectF front(r.left(), r.top() + depth, r.width() - depth, r.height() - depth);
    const QPointF back(depth, -depth);

    const QPolygonF top{front.topLeft(), front.topRight(), front.topRight() + back, front.topLeft() + back};
    const QPolygonF side{front.topRight(), front.topRight() + back, front.bottomRight() + back, front.bottomRight()};

    // The faces are filled front, then side, then top. The tape is painted over them without a
    // pen, so the top and front outlines are redrawn afterwards to show again where the tape
    // crosses them.
    p.setPen(outline);
    p.setBrush(colours.front);
    p.drawRect(front);
    p.setBrush(colours.side);
    p.drawPolygon(side);
    p.setBrush(colours.top);
    p.drawPolygon(top);

    // Packing tape across the lid and down the front.
    const qreal tape = front.width() * 0.16;
    const qreal mid = front.center().x();
    const QPolygonF lidTape{QPointF(mid - tape / 2, front.top()), QPointF(mid + tape / 2, front.top()),
        QPointF(mid + tape / 2, front.top()) + back, QPointF(mid - tape / 2, front.top()) + back};
    const QRectF frontTape(mid - tape / 2, front.top(), tape, front.height() * 0.35);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.tape);
    p.drawPolygon(lidTape);
    p.drawRect(frontTape);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(top);
    p.drawRect(front);
}

void drawDisk(QPainter &p, const QRectF &r, const QPen &outline)
{
    // The top-right corner is cut by a chamfer of 18% of the width. The other three corners are
    // rounded by quadratic curves of radius 8% of the width, using the rectangle's corner as the
    // control point.
    const qreal chamfer = r.width() * 0.18;
    const qreal radius = r.width() * 0.08;
    QPainterPath body;
    body.moveTo(r.left() + radius, r.top());
    body.lineTo(r.right() - chamfer, r.top());
    body.lineTo(r.right(), r.top() + chamfer);
    body.lineTo(r.right(), r.bottom() - radius);
    body.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    body.lineTo(r.left() + radius, r.bottom());
    body.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    body.lineTo(r.left(), r.top() + radius);
    body.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    p.setPen(outline);
    p.setBrush(kNavy);
    p.drawPath(body);

    // The shutter sits on the top edge from 25% to 70% of the width, with a dark slot in its right
    // part.
    const QRectF shutter(r.left() + r.width() * 0.25, r.top(), r.width() * 0.45, r.height() * 0.32);
    p.setBrush(kSteelLight);
    p.drawRect(shutter);
    p.setBrush(kCharcoal);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(shutter.left() + shutter.width() * 0.6, shutter.top() + shutter.height() * 0.2,
        shutter.width() * 0.22, shutter.height() * 0.6));

    // The label spans from 16% to 84% of the width and from halfway down to 92% of the height.
    const QRectF label(r.left() + r.width() * 0.16, r.top() + r.height() * 0.5, r.width() * 0.68, r.height() * 0.42);
    p.setPen(outline);
    p.setBrush(kPaper);
    p.drawRect(label);
}

void drawCoin(QPainter &p, const QPointF &centre, qreal radius, const QPen &outline, const QString &letter)
{
    p.setPen(outline);
    p.setBrush(kGold);
    p.drawEllipse(centre, radius, radius);
    // The inner ring takes the outline's width, so both rings read as the same weight.
    p.setPen(roundPen(kGoldDark, outline.widthF()));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.72, radius * 0.72);
    if (!letter.isEmpty()) {
        // The letter's pixel size is 1.1 times the radius, rounded; a radius of 10 gives an
        // 11-pixel letter centred in the coin's bounding square.
        p.setFont(uiFont(qRound(radius * 1.1), QFont::Bold));
        p.setPen(kInk);
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, letter);
    }
}

void drawBadge(QPainter &p, const QPointF &centre, qreal radius, const QColor &fill)
{
    p.setPen(inkPen());
    p.setBrush(fill);
    p.drawEllipse(centre, radius, radius);
}

void drawBadgeLetter(QPainter &p, const QPointF &centre, qreal radius, const QColor &fill, const QString &letter)
{
    drawBadge(p, centre, radius, fill);
    // Badge letters are larger, 1.45 times the radius, and are drawn in paper white over the fill.
    p.setFont(uiFont(qRound(radius * 1.45), QFont::Bold));
    p.setPen(kPaper);
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, letter);
}

void drawPerson(QPainter &p, const QPointF &head, qreal unit, const QColor &shirt, const QPen &outline)
{
    const qreal headRadius = unit * 0.24;
    // With unit 20 the head radius is 4.8 and the shoulders span from head.y + 6.4 to head.y +
    // 18.8, with corners rounded by 7.6.
    const qreal top = head.y() + headRadius + unit * 0.08;
    const qreal bottom = top + unit * 0.62;
    const qreal left = head.x() - unit / 2;
    const qreal right = head.x() + unit / 2;
    const qreal round = unit * 0.38;
    QPainterPath body;
    body.moveTo(left, bottom);
    body.lineTo(left, top + round);
    body.quadTo(left, top, left + round, top);
    body.lineTo(right - round, top);
    body.quadTo(right, top, right, top + round);
    body.lineTo(right, bottom);
    body.closeSubpath();
    p.setPen(outline);
    p.setBrush(shirt);
    p.drawPath(body);
    p.setBrush(QColor::fromRgb(0xf6d7b8));
    p.drawEllipse(head, headRadius, headRadius);
}

void drawArrow(QPainter &p, const QPointF &from, const QPointF &to, qreal shaft, qreal head, const QColor &fill,
    const QPen &outline)
{
    const QLineF line(from, to);
    const qreal length = line.length();
    const qreal headLength = head * 0.8;
    // The arrow is built pointing along +x from the origin, with half the shaft width on each
    // side. The head takes the last 0.8 × head of the length, and the whole shape is then rotated
    // and moved onto the line.
    const QPolygonF local{QPointF(0, -shaft / 2), QPointF(length - headLength, -shaft / 2),
        QPointF(length - headLength, -head / 2), QPointF(length, 0), QPointF(length - headLength, head / 2),
        QPointF(length - headLength, shaft / 2), QPointF(0, shaft / 2)};
    QTransform placement;
    placement.translate(from.x(), from.y());
    // QLineF::angle counts counter-clockwise, while rotate turns clockwise on a y-down screen,
    // hence the minus sign.
    placement.rotate(-line.angle());
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPolygon(placement.map(local));
}

void drawCircularArrow(QPainter &p, const QPointF &centre, qreal radius, qreal startAngle, qreal spanAngle, qreal width,
    const QColor &colour)
{
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(bounds, startAngle);
    arc.arcTo(bounds, startAngle, spanAngle);

    // Outline first, then the colour inside it, so the arc reads like the block arrows.
    QPen rim = inkPen(width + 2 * kStroke);
    // The rim is two stroke widths wider than the band, so ink shows kStroke wide on each side.
    // Flat caps end both strokes exactly at the start and end angles.
    rim.setCapStyle(Qt::FlatCap);
    p.setBrush(Qt::NoBrush);
    p.setPen(rim);
    p.drawPath(arc);
    QPen fill = roundPen(colour, width);
    fill.setCapStyle(Qt::FlatCap);
    p.setPen(fill);
    p.drawPath(arc);

    const qreal endAngle = qDegreesToRadians(startAngle + spanAngle);
    // Angles grow counter-clockwise while screen y points down, so the sine is subtracted; at 90°
    // the tip lies directly above the centre.
    const QPointF tip(centre.x() + radius * qCos(endAngle), centre.y() - radius * qSin(endAngle));
    // Direction of travel along the arc at its end.
    const qreal sign = spanAngle >= 0 ? 1 : -1;
    // The tangent is the direction of motion at the tip, flipped for a clockwise span; at 90° with
    // a positive span it is (−1, 0), pointing left.
    const QPointF tangent(-qSin(endAngle) * sign, -qCos(endAngle) * sign);
    const QPointF normal(qCos(endAngle), -qSin(endAngle));
    const qreal head = width * 1.7;
    // The head is a triangle across the arc's end. It reaches 1.7 times the band width out along
    // the normal on each side and 1.3 times that ahead along the tangent.
    const QPolygonF arrowHead{tip + normal * head, tip + tangent * head * 1.3, tip - normal * head};
    p.setPen(inkPen());
    p.setBrush(colour);
    p.drawPolygon(arrowHead);
}

void drawChartLine(QPainter &p, const QPolygonF &points, const QColor &colour, qreal width)
{
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
    // The dots are filled without an outline, each with a radius 1.6 times the line width.
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    for (const QPointF &point : points)
        p.drawEllipse(point, width * 1.6, width * 1.6);
}

} // namespace drawing
