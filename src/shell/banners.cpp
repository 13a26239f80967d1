/*
 * Paints the two large window pictures in code with QPainter on fixed-size pixmaps, so no image
 * file is loaded. paintLogin lays frosted boxes, a trend line and the title over a diagonal
 * gradient; paintMain draws its titles on white, then a scene built from the file-local helpers:
 * shelves, a tilted invoice, a chart card and coin stacks. The helpers set the pen and brush they
 * need before drawing and share colours, pens, fonts and basic shapes from the drawing namespace.
 */
#include "shell/banners.h"

#include "output/drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace drawing;

namespace {

// Pixel sizes the login window and the main window are laid out for.
constexpr QSize kLoginSize{653, 255};
constexpr QSize kMainSize{1171, 608};

// Shelving unit stocked with boxes; r bounds the uprights.
void drawShelves(QPainter &p, const QRectF &r, const QPen &outline)
{
    // Three levels share the height equally: paintMain passes a height of 328 (566 − 238), so
    // spacing is about 109.3 and each level's board takes 12 of it.
    constexpr int levels = 3;
    constexpr qreal post = 14;
    constexpr qreal board = 12;
    const qreal spacing = r.height() / levels;

    p.setPen(outline);
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(r.left(), r.top(), post, r.height()));
    p.drawRect(QRectF(r.right() - post, r.top(), post, r.height()));

    // Boxes per shelf: left offset and size, as shares of the shelf width / spacing.
    struct Stock {
        qreal at;
        qreal size;
    };
    // Indexed by level, so it needs at least levels entries; in each box, at is a share of the
    // inner width and size a share of the free height.
    const QList<QList<Stock>> shelves{{{0.06, 0.62}, {0.34, 0.8}, {0.66, 0.7}},
        {{0.08, 0.85}, {0.45, 0.6}, {0.68, 0.72}}, {{0.06, 0.7}, {0.34, 0.78}, {0.65, 0.8}}};
    const qreal inner = r.width() - 2 * post;
    for (int level = 0; level < levels; ++level) {
        // Top of this level's board, where its boxes stand: level 0 gives 238 + 109.3 − 12 ≈
        // 335.3, and the level 2 board ends at 566, the bottom of r.
        const qreal floor = r.top() + (level + 1) * spacing - board;
        for (const Stock &item : shelves[level]) {
            // Boxes are square; the side is the share of the free height (spacing − board − 10,
            // about 87.3) capped at 30% of the inner width (78.6): 0.62 gives about 54.1, 0.85
            // about 74.2.
            const qreal size = std::min(item.size * (spacing - board - 10), inner * 0.3);
            drawBox(p, QRectF(r.left() + post + item.at * inner, floor - size, size, size), outline);
        }
        p.setPen(outline);
        p.setBrush(kSteel);
        p.drawRect(QRectF(r.left(), floor, r.width(), board));
    }
}

// A pile of coins seen from the side, with its top face showing.
void drawCoinStack(QPainter &p, const QPointF &base, qreal width, int count, const QPen &outline)
{
    constexpr qreal thickness = 12;
    const qreal rise = width * 0.22;
    for (int i = 0; i < count; ++i) {
        const qreal bottom = base.y() - i * thickness;
        const QRectF lower(base.x() - width / 2, bottom - rise, width, 2 * rise);
        const QRectF upper = lower.translated(0, -thickness);
        // Side band of one coin: the lower half of the bottom ellipse, up the right side, back
        // along the lower half of the top ellipse, then closed down the left side.
        QPainterPath edge;
        edge.moveTo(lower.left(), lower.center().y());
        edge.arcTo(lower, 180, 180);
        edge.lineTo(upper.right(), upper.center().y());
        edge.arcTo(upper, 0, -180);
        edge.closeSubpath();
        p.setPen(outline);
        p.setBrush(kGoldDark);
        p.drawPath(edge);
        // Coins are drawn from the bottom up, so each band covers the face of the coin under it
        // and only the highest face stays whole.
        p.setBrush(kGold);
        p.drawEllipse(upper);
    }
    // Same rectangle as the last coin's top face, whose bottom is count − 1 coins up with the face
    // one thickness higher; with count 0 only this ring is drawn, at the base.
    const QRectF top(base.x() - width / 2, base.y() - count * thickness - rise, width, 2 * rise);
    p.setPen(roundPen(kGoldDark, outline.widthF()));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top.adjusted(width * 0.15, rise * 0.3, -width * 0.15, -rise * 0.3));
}

void drawBigInvoice(QPainter &p, const QRectF &r, const QPen &outline)
{
    drawSheet(p, r, outline);
    // Content keeps 12% of the width on each side: 22.8 on the 190-wide sheet paintMain passes,
    // leaving 144.4.
    const qreal margin = r.width() * 0.12;
    const qreal left = r.left() + margin;
    const qreal right = r.right() - margin;

    p.setFont(uiFont(22, QFont::Bold));
    p.setPen(kNavy);
    p.drawText(QPointF(left, r.top() + 52), QStringLiteral("FACTURE"));
    drawTextLines(p, QRectF(left, r.top() + 72, r.width() * 0.4, 12), 2, roundPen(kLine, 3));

    // Item rows with an amount column.
    const qreal tableTop = r.top() + 112;
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    p.drawRect(QRectF(left, tableTop, right - left, 14));
    for (int row = 0; row < 4; ++row) {
        const qreal y = tableTop + 32 + row * 20;
        p.setPen(roundPen(kLine, 3));
        // Even rows run 55% of the content width, odd rows 45%; each row also gets a short amount
        // stroke in the right 22%.
        p.drawLine(QPointF(left, y), QPointF(left + (right - left) * (row % 2 ? 0.45 : 0.55), y));
        p.drawLine(QPointF(right - (right - left) * 0.22, y), QPointF(right, y));
    }
    const QRectF total(right - (right - left) * 0.5, r.bottom() - 52, (right - left) * 0.5, 26);
    p.setPen(outline);
    p.setBrush(kTeal);
    p.drawRoundedRect(total, 4, 4);
    p.setPen(roundPen(kPaper, 3));
    p.drawLine(QPointF(total.left() + 12, total.center().y()), QPointF(total.right() - 12, total.center().y()));
}

} // namespace

QPixmap paintLogin()
{
    // A new pixmap's contents are undefined; the gradient fill below covers the whole area, so no
    // fill() is needed.
    QPixmap pixmap(kLoginSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), kLoginSize);

    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor::fromRgb(0x123f73));
    sky.setColorAt(1, QColor::fromRgb(0x12898a));
    p.fillRect(area, sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 16));
    p.drawEllipse(QPointF(560, 30), 200, 200);
    p.drawEllipse(QPointF(640, 260), 120, 120);

    // A rising trend behind a small stack of goods.
    drawChartLine(p,
        {QPointF(395, 205), QPointF(440, 170), QPointF(485, 182), QPointF(535, 120), QPointF(580, 135),
            QPointF(628, 62)},
        QColor(140, 235, 215, 200), 3);

    const QPen frostEdge = roundPen(QColor(255, 255, 255, 210), kBannerStroke);
    drawBox(p, QRectF(462, 112, 62, 62), frostEdge, kFrosted);
    drawBox(p, QRectF(440, 150, 78, 78), frostEdge, kFrosted);
    drawBox(p, QRectF(512, 160, 68, 68), frostEdge, kFrosted);
    p.setPen(roundPen(QColor(255, 255, 255, 120), kBannerStroke));
    // Ground line at y 228, where the two lower boxes end: 150 + 78 and 160 + 68.
    p.drawLine(QPointF(430, 228), QPointF(620, 228));

    p.setFont(uiFont(72, QFont::Bold));
    p.setPen(kPaper);
    p.drawText(QPointF(38, 112), QStringLiteral("Selvano"));

    p.setPen(roundPen(QColor::fromRgb(0x8cebd7), 3));
    p.drawLine(QPointF(42, 134), QPointF(122, 134));

    p.setFont(uiFont(21));
    p.setPen(QColor(255, 255, 255, 235));
    p.drawText(QPointF(40, 168), QStringLiteral("Logiciel de gestion commerciale"));

    const QRectF versionPill(40, 192, 118, 30);
    p.setPen(roundPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawRoundedRect(versionPill, 15, 15);
    p.setFont(uiFont(15, QFont::DemiBold));
    p.setPen(kPaper);
    p.drawText(versionPill, Qt::AlignCenter, QStringLiteral("Version 18"));
    return pixmap;
}

QPixmap paintMain()
{
    QPixmap pixmap(kMainSize);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal width = kMainSize.width();
    const QPen outline = inkPen(kIllustrationStroke);

    p.setFont(uiFont(92, QFont::Bold));
    p.setPen(kNavy);
    p.drawText(QRectF(0, 20, width, 110), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Selvano"));
    p.setFont(uiFont(25));
    p.setPen(kTealDark);
    p.drawText(QRectF(0, 138, width, 40), Qt::AlignCenter,
        QStringLiteral("Gestion commerciale - Facturation - Stock - Trésorerie"));

    // Soft backdrop and floor so the scene floats on the white page.
    constexpr qreal floor = 566;
    p.setPen(Qt::NoPen);
    p.setBrush(kMist);
    p.drawEllipse(QPointF(width / 2, 420), 430, 175);
    p.setBrush(QColor::fromRgb(0xdfeef2));
    p.drawEllipse(QPointF(width / 2, floor + 4), 400, 16);

    // From y 238 down to floor, 328 high, so the lowest board ends on the floor line.
    drawShelves(p, QRectF(225, 238, 290, floor - 238), outline);

    p.save();
    p.translate(650, 400);
    p.rotate(-4);
    drawBigInvoice(p, QRectF(-95, -150, 190, 262), outline);
    p.restore();

    // Small sales chart card, as pinned above the till.
    const QRectF card(775, 238, 190, 120);
    p.setPen(outline);
    p.setBrush(kPaper);
    p.drawRoundedRect(card, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    const qreal bars[] = {26, 40, 34, 58};
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(card.left() + 26 + i * 38, card.bottom() - 16 - bars[i], 22, bars[i]));
    // The line's points sit over the bar centres: 26 + 11 + i × 38 gives 37, 75, 113 and 151.
    drawChartLine(p,
        {QPointF(card.left() + 37, card.bottom() - 50), QPointF(card.left() + 75, card.bottom() - 66),
            QPointF(card.left() + 113, card.bottom() - 58), QPointF(card.left() + 151, card.bottom() - 92)},
        kTeal, 4);
    // The outline is drawn again, after the bars and the line, so it stays on top of them.
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 10, 10);

    drawCoinStack(p, QPointF(808, floor - 14), 78, 6, outline);
    drawCoinStack(p, QPointF(890, floor - 14), 78, 3, outline);
    drawCoin(p, QPointF(962, floor - 44), 42, outline, QStringLiteral("D"));
    return pixmap;
}
