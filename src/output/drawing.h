#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

class QPainter;

// The shapes, colours and pens the program's pictures are drawn with, so the toolbar icons, the
// banners and the printed document header look like one family.
namespace drawing {

// One stroke width for every toolbar icon keeps the toolbar even.
constexpr qreal kStroke = 1.5;
// Strokes of the large pictures, scaled to their size.
constexpr qreal kBannerStroke = 2.0;
constexpr qreal kIllustrationStroke = 2.5;

inline const QColor kInk = QColor::fromRgb(0x2b3a4a);
inline const QColor kPaper = QColor::fromRgb(0xffffff);
inline const QColor kPaperShade = QColor::fromRgb(0xd5dde6);
inline const QColor kLine = QColor::fromRgb(0x8a9aab);
inline const QColor kNavy = QColor::fromRgb(0x1b4f8a);
inline const QColor kBlue = QColor::fromRgb(0x3b7dd8);
inline const QColor kSky = QColor::fromRgb(0xa9d0f5);
inline const QColor kTeal = QColor::fromRgb(0x1fa39a);
inline const QColor kTealDark = QColor::fromRgb(0x15736d);
inline const QColor kGreen = QColor::fromRgb(0x35a04f);
inline const QColor kRed = QColor::fromRgb(0xd64541);
inline const QColor kGold = QColor::fromRgb(0xf2c14e);
inline const QColor kGoldDark = QColor::fromRgb(0xc9922a);
inline const QColor kSteel = QColor::fromRgb(0x8a96a3);
inline const QColor kSteelLight = QColor::fromRgb(0xc9d1da);
inline const QColor kCharcoal = QColor::fromRgb(0x4a5866);
inline const QColor kBurgundy = QColor::fromRgb(0x8e3b46);
inline const QColor kMist = QColor::fromRgb(0xeef5f8);

struct BoxColours {
    QColor front;
    QColor top;
    QColor side;
    QColor tape;
};

inline const BoxColours kKraft{
    QColor::fromRgb(0xd9a35b), QColor::fromRgb(0xecc58a), QColor::fromRgb(0xb98340), QColor::fromRgb(0xf3dcb0)};
// Pale boxes for the blue-teal backgrounds; opaque so stacked boxes hide each other.
inline const BoxColours kFrosted{
    QColor::fromRgb(0x4f9fb2), QColor::fromRgb(0x82c6cf), QColor::fromRgb(0x3a8697), QColor::fromRgb(0xb2e2e4)};

// A sans-serif face found on every machine the program runs on.
QFont uiFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QPen roundPen(const QColor &colour, qreal width);
QPen inkPen(qreal width = kStroke);

// A sheet of paper with a folded top-right corner.
void drawSheet(QPainter &p, const QRectF &r, const QPen &outline, const QColor &paper = kPaper);
// Evenly spaced text lines inside an area; the last one shorter, like the end of a paragraph.
void drawTextLines(QPainter &p, const QRectF &area, int count, const QPen &pen);
// A cardboard box seen three-quarters; r bounds the whole box.
void drawBox(QPainter &p, const QRectF &r, const QPen &outline, const BoxColours &colours = kKraft);
// A floppy disk: the universal "save" sign.
void drawDisk(QPainter &p, const QRectF &r, const QPen &outline);
// A coin seen face on, optionally stamped with a letter.
void drawCoin(QPainter &p, const QPointF &centre, qreal radius, const QPen &outline, const QString &letter = {});
// A round badge in a corner of an icon, carrying a sign.
void drawBadge(QPainter &p, const QPointF &centre, qreal radius, const QColor &fill);
void drawBadgeLetter(QPainter &p, const QPointF &centre, qreal radius, const QColor &fill, const QString &letter);
// Head and shoulders; unit is the width of the shoulders.
void drawPerson(QPainter &p, const QPointF &head, qreal unit, const QColor &shirt, const QPen &outline);
// A block arrow from one point to another.
void drawArrow(QPainter &p, const QPointF &from, const QPointF &to, qreal shaft, qreal head, const QColor &fill,
    const QPen &outline);
// An arc ending in an arrow head; angles in degrees, counter-clockwise as Qt measures them.
void drawCircularArrow(QPainter &p, const QPointF &centre, qreal radius, qreal startAngle, qreal spanAngle, qreal width,
    const QColor &colour);
// A line chart's curve with a dot on each point.
void drawChartLine(QPainter &p, const QPolygonF &points, const QColor &colour, qreal width);

} // namespace drawing
