/*
 * Paints the toolbar's pictures with QPainter into 32 × 32 pixmaps. Each command icon is a free
 * function drawing in a 32-unit space, mostly with the drawing namespace's shapes, pens and
 * colours, and kToolButtons maps a bar position to its painter. paintToolButtonIcon picks the
 * painter by index and paintIcon hands it an antialiased painter on a transparent pixmap, while
 * paintTile draws a bevelled face with plain one-pixel lines. The static_assert ties the table's
 * length to kToolButtonIconCount, so adding a button needs both a painter and a changed count.
 */
#include "shell/toolbaricons.h"

#include "output/drawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>

#include <iterator>
#include <numbers>

using namespace drawing;

namespace {

// Every picture here has this size, and the icons' coordinates assume a 0 to 32 space.
constexpr QSize kIconSize{32, 32};

// Each painter starts from a transparent ground, so only what it draws is opaque; antialiasing is
// set here once for all icons.
QPixmap paintIcon(void (*paint)(QPainter &))
{
    QPixmap pixmap(kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    return pixmap;
}

void iconProducts(QPainter &p)
{
    const QRectF box(3, 4, 26, 25);
    drawBox(p, box, inkPen());
    // Bar-code label: the box is an article of the catalogue.
    const QRectF label(5.5, 19.5, 9, 6.5);
    p.setPen(inkPen(1.0));
    p.setBrush(kPaper);
    p.drawRect(label);
    p.setPen(QPen(kInk, 1.0));
    // Five bars at uneven spacing, each inset 1.5 from the label's edges: the label spans y 19.5
    // to 26, so the bars run from 21 to 24.5.
    for (qreal x : {7.0, 8.5, 10.5, 11.5, 13.0})
        p.drawLine(QPointF(x, label.top() + 1.5), QPointF(x, label.bottom() - 1.5));
}

void iconPartners(QPainter &p)
{
    // The smaller teal person is drawn first so the larger blue one, drawn later, overlaps it in
    // front.
    drawPerson(p, QPointF(21, 8.5), 14, kTeal, inkPen());
    drawPerson(p, QPointF(12, 12), 16, kBlue, inkPen());
}

void iconReceptions(QPainter &p)
{
    drawBox(p, QRectF(3, 11, 26, 19), inkPen());
    // The arrow's two points go from above the box, whose top is at 11, down to 17.5, inside it.
    drawArrow(p, QPointF(13.5, 1.5), QPointF(13.5, 17.5), 5, 11, kGreen, inkPen());
}

void iconDeliveries(QPainter &p)
{
    const QRectF cargo(1.5, 7.5, 19, 15);
    p.setPen(inkPen());
    p.setBrush(kKraft.front);
    p.drawRoundedRect(cargo, 1.5, 1.5);
    // A lighter line across the cargo's middle, 3 short of each end: cargo spans x 1.5 to 20.5 and
    // y 7.5 to 22.5, so it runs from 4.5 to 17.5 at y 15.
    p.setPen(roundPen(kKraft.side, kStroke));
    p.drawLine(QPointF(cargo.left() + 3, cargo.center().y()), QPointF(cargo.right() - 3, cargo.center().y()));

    // The cab starts at the cargo's right edge, x 20.5, with a flat roof to 26 and a slanted
    // windscreen down to (30.5, 17).
    QPainterPath cab;
    cab.moveTo(20.5, 11.5);
    cab.lineTo(26, 11.5);
    cab.lineTo(30.5, 17);
    cab.lineTo(30.5, 22.5);
    cab.lineTo(20.5, 22.5);
    cab.closeSubpath();
    p.setPen(inkPen());
    p.setBrush(kBlue);
    p.drawPath(cab);
    const QPolygonF window{QPointF(22.5, 13.5), QPointF(25.2, 13.5), QPointF(28, 17), QPointF(22.5, 17)};
    p.setBrush(kSky);
    p.drawPolygon(window);

    // Pen and brush are set again on each pass because the hub, drawn without outline, leaves them
    // changed for the next wheel.
    for (const QPointF wheel : {QPointF(7.5, 24.5), QPointF(25, 24.5)}) {
        p.setPen(inkPen());
        p.setBrush(kCharcoal);
        p.drawEllipse(wheel, 3.8, 3.8);
        p.setBrush(kSteelLight);
        p.setPen(Qt::NoPen);
        p.drawEllipse(wheel, 1.4, 1.4);
    }
}

void iconSalesInvoice(QPainter &p)
{
    const QRectF sheet(4.5, 1.5, 20, 27);
    drawSheet(p, sheet, inkPen());
    p.setPen(roundPen(kBlue, 2.5));
    p.drawLine(QPointF(8, 6.5), QPointF(16, 6.5));
    drawTextLines(p, QRectF(8, 11.5, 13, 9), 4, roundPen(kLine, kStroke));
    drawCoin(p, QPointF(23.5, 23.5), 7.5, inkPen(), QStringLiteral("D"));
}

void iconProforma(QPainter &p)
{
    const QRectF sheet(4.5, 1.5, 20, 27);
    drawSheet(p, sheet, inkPen());
    // Flat caps keep the 2-long dashes and 1.5 gaps at their lengths; round caps would stretch
    // each dash past its ends and close the gaps.
    QPen dashed = roundPen(kLine, kStroke);
    dashed.setCapStyle(Qt::FlatCap);
    dashed.setDashPattern({2, 1.5});
    drawTextLines(p, QRectF(8, 7.5, 13, 13), 5, dashed);
    drawBadgeLetter(p, QPointF(23.5, 23.5), 7.5, kBlue, QStringLiteral("P"));
}

void iconStockAdjustment(QPainter &p)
{
    drawBox(p, QRectF(1.5, 9, 22, 21), inkPen());
    drawBadge(p, QPointF(25, 7), 6, kGreen);
    drawBadge(p, QPointF(25, 23), 6, kRed);
    // Paper-coloured strokes centred on the badges at (25, 7) and (25, 23): a cross on the upper
    // one, a single bar on the lower one.
    p.setPen(roundPen(kPaper, 2.0));
    p.drawLine(QPointF(22, 7), QPointF(28, 7));
    p.drawLine(QPointF(25, 4), QPointF(25, 10));
    p.drawLine(QPointF(22, 23), QPointF(28, 23));
}

void iconStockJournal(QPainter &p)
{
    const QRectF ledger(2.5, 1.5, 22, 27);
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRoundedRect(ledger, 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    // The band is inset 0.75 on each side so it stays within the ledger's rounded border.
    p.drawRect(QRectF(ledger.left() + 0.75, ledger.top() + 0.75, ledger.width() - 1.5, 4.5));
    const QPen rule(kLine, 1.0);
    p.setPen(rule);
    // Rules every 4 from 10.5 while below ledger.bottom() - 1 = 27.5: y 10.5, 14.5, 18.5, 22.5 and
    // 26.5.
    for (qreal y = 10.5; y < ledger.bottom() - 1; y += 4)
        p.drawLine(QPointF(ledger.left() + 1, y), QPointF(ledger.right() - 1, y));
    // A column rule from just under the band, at y 6.5, down to 27.5.
    p.drawLine(QPointF(9.5, ledger.top() + 5), QPointF(9.5, ledger.bottom() - 1));
    // The border is drawn again so the band and rules do not cover it.
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(ledger, 1.5, 1.5);
    // Drawn last so the box sits over the ledger's lower right corner.
    drawBox(p, QRectF(15, 15, 16, 15), inkPen());
}

void iconCashRegister(QPainter &p)
{
    // Display on its post, behind the body.
    p.setPen(inkPen());
    p.setBrush(kCharcoal);
    p.drawRect(QRectF(19, 6.5, 3, 5));
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(15.5, 2, 13, 6), 1, 1);

    const QPolygonF keyboard{QPointF(6, 11.5), QPointF(26, 11.5), QPointF(28.5, 19), QPointF(3.5, 19)};
    p.setBrush(kSteelLight);
    p.drawPolygon(keyboard);
    p.setPen(Qt::NoPen);
    p.setBrush(kCharcoal);
    // Two rows of five keys; the second row starts 0.8 further left and 3 lower, following the
    // keyboard's widening sides: row 0 from x 7.5, row 1 from 6.7.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(7.5 + col * 3.6 - row * 0.8, 13 + row * 3, 2.2, 1.6));

    // The drawer's top meets the keyboard's base at y 19.
    const QRectF drawer(2.5, 19, 27, 10);
    p.setPen(inkPen());
    p.setBrush(kBlue);
    p.drawRoundedRect(drawer, 1.5, 1.5);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(12, 23, 8, 2.5), 1, 1);
}

void iconBank(QPainter &p)
{
    const QPolygonF pediment{QPointF(16, 1.5), QPointF(30, 9.5), QPointF(2, 9.5)};
    p.setPen(inkPen());
    p.setBrush(kTeal);
    p.drawPolygon(pediment);
    p.setBrush(kSteelLight);
    p.drawRect(QRectF(3, 9.5, 26, 3));
    // Four columns between the beam's bottom at 12.5 and the base at 24.
    for (qreal x : {5.0, 11.0, 17.5, 23.5})
        p.drawRect(QRectF(x, 12.5, 3.5, 11.5));
    p.drawRect(QRectF(3, 24, 26, 2.5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(1.5, 26.5, 29, 3));
    // A small coin inside the pediment, at (16, 6.5).
    drawCoin(p, QPointF(16, 6.5), 2.2, inkPen(1.0));
}

void iconPartnerCard(QPainter &p)
{
    const QRectF card(1.5, 5.5, 29, 22);
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRoundedRect(card, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // A blue band inset 0.75 on each side, 2 below the card's top.
    p.drawRect(QRectF(card.left() + 0.75, card.top() + 2, card.width() - 1.5, 3));
    p.setBrush(kSky);
    p.drawRoundedRect(QRectF(4.5, 11, 10, 13.5), 1.5, 1.5);
    drawPerson(p, QPointF(9.5, 15), 8, kTeal, inkPen(1.0));
    drawTextLines(p, QRectF(17.5, 13, 10, 10), 4, roundPen(kLine, kStroke));
    // The border is drawn again so the band and photo frame do not cover it.
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 2.5, 2.5);
}

void iconMargin(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kSky);
    // Bars 4.5 wide, 6 apart from x 6.5, standing on y 28: the last spans x 24.5 to 29 and rises
    // to 13.
    const qreal heights[] = {6, 10, 9, 15};
    qreal x = 6.5;
    for (qreal h : heights) {
        p.drawRect(QRectF(x, 28 - h, 4.5, h));
        x += 6;
    }
    p.setPen(inkPen());
    p.drawLine(QPointF(3.5, 2.5), QPointF(3.5, 28.5));
    p.drawLine(QPointF(3.5, 28.5), QPointF(30, 28.5));

    const QPolygonF trend{QPointF(6, 20), QPointF(12, 14), QPointF(17, 17), QPointF(24, 8)};
    // Stroked twice on the same path, ink 4.5 wide then green 2.5 wide, which leaves an ink edge 1
    // wide on each side.
    p.setPen(roundPen(kInk, 4.5));
    p.drawPolyline(trend);
    p.setPen(roundPen(kGreen, 2.5));
    p.drawPolyline(trend);
    drawArrow(p, QPointF(22, 10.5), QPointF(29, 2.5), 0.1, 9, kGreen, inkPen());
}

void iconJournals(QPainter &p)
{
    // Page block peeking out under the cover.
    const QRectF pages(7.5, 4.5, 20, 25);
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRoundedRect(pages, 1.5, 1.5);
    p.setPen(QPen(kPaperShade, 1.0));
    p.drawLine(QPointF(pages.left() + 2, pages.bottom() - 1.5), QPointF(pages.right() - 1, pages.bottom() - 1.5));
    p.drawLine(QPointF(pages.right() - 1.5, pages.top() + 2), QPointF(pages.right() - 1.5, pages.bottom() - 1));

    // The cover is offset 3 left and 2.5 up from the pages, so the pages show 3 to the right and
    // 2.5 below it.
    const QRectF cover(4.5, 2, 20, 25);
    p.setPen(inkPen());
    p.setBrush(kBurgundy);
    p.drawRoundedRect(cover, 1.5, 1.5);
    // A spine line darker than the cover at x 8.
    p.setPen(roundPen(kBurgundy.darker(140), 2));
    p.drawLine(QPointF(8, cover.top() + 1.5), QPointF(8, cover.bottom() - 1.5));
    p.setPen(inkPen(1.0));
    p.setBrush(kGold);
    p.drawRect(QRectF(11, 7, 10, 6));
    p.setPen(QPen(kGoldDark, 1.0));
    p.drawLine(QPointF(13, 9.5), QPointF(19, 9.5));
    p.drawLine(QPointF(13, 11), QPointF(17, 11));
}

void iconBackup(QPainter &p)
{
    drawDisk(p, QRectF(1.5, 7.5, 22, 22), inkPen());
    drawArrow(p, QPointF(24.5, 1), QPointF(24.5, 20), 5, 11, kGreen, inkPen());
}

void iconRestore(QPainter &p)
{
    drawDisk(p, QRectF(1.5, 9.5, 21, 21), inkPen());
    // Turning back towards the disk: what it holds is put back.
    drawCircularArrow(p, QPointF(23, 10), 6.3, 235, 250, 3, kTeal);
}

void iconYearEnd(QPainter &p)
{
    const QRectF page(2, 4.5, 24, 23);
    p.setPen(inkPen());
    p.setBrush(kPaper);
    p.drawRoundedRect(page, 2, 2);
    QPainterPath band;
    // The red band is clipped to the page's rounded outline so its square corners do not stick out
    // at the top; save and restore drop the clip before the border is drawn again.
    band.addRoundedRect(page, 2, 2);
    p.save();
    p.setClipPath(band);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(page.left(), page.top(), page.width(), 6));
    p.restore();
    p.setPen(inkPen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(page, 2, 2);
    p.setPen(roundPen(kInk, 2));
    // Two binding rings at x 8 and 20, rising above the page's top at 4.5.
    p.drawLine(QPointF(8, 2), QPointF(8, 7));
    p.drawLine(QPointF(20, 2), QPointF(20, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    // A 3 × 4 grid of squares 2.5 wide, 5 apart across and 4.5 down from (5, 13.5): the last
    // square is at (20, 22.5).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(5 + col * 5, 13.5 + row * 4.5, 2.5, 2.5));

    // Padlock: the year is closed.
    const QRectF lockBody(18.5, 19.5, 12, 10);
    // The shackle is stroked twice on the same path, ink 4.5 wide then steel 1.8 wide; its legs
    // end at 19.5, where the body drawn afterwards begins.
    p.setPen(roundPen(kInk, 4.5));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: 0 to 180 × 16 is the arc's upper half.
    p.drawArc(QRectF(20.5, 13, 8, 10), 0, 180 * 16);
    p.drawLine(QPointF(20.5, 18), QPointF(20.5, 19.5));
    p.drawLine(QPointF(28.5, 18), QPointF(28.5, 19.5));
    p.setPen(roundPen(kSteel, 1.8));
    p.drawArc(QRectF(20.5, 13, 8, 10), 0, 180 * 16);
    p.drawLine(QPointF(20.5, 18), QPointF(20.5, 19.5));
    p.drawLine(QPointF(28.5, 18), QPointF(28.5, 19.5));
    p.setPen(inkPen());
    p.setBrush(kGold);
    p.drawRoundedRect(lockBody, 1.5, 1.5);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(lockBody.center().x(), lockBody.center().y() - 0.5), 1.5, 1.5);
    p.drawRect(QRectF(lockBody.center().x() - 0.6, lockBody.center().y(), 1.2, 3));
}

void iconReset(QPainter &p)
{
    // Traces left on the page by the eraser.
    p.setPen(roundPen(kLine, kStroke));
    p.drawLine(QPointF(2.5, 29), QPointF(18, 29));
    p.drawLine(QPointF(4.5, 25.5), QPointF(10, 25.5));

    p.save();
    // Drawn in a frame moved to (18.5, 14.5) and turned -40 degrees, with the eraser centred on
    // its origin; restore returns the painter to the icon's frame.
    p.translate(18.5, 14.5);
    p.rotate(-40);
    const QRectF eraser(-12, -6.5, 24, 13);
    // The sleeve is 45% of 24, so 10.8, covering the eraser's right end from x 1.2 to 12.
    const qreal sleeve = eraser.width() * 0.45;
    p.setPen(inkPen());
    p.setBrush(QColor::fromRgb(0xf28b9b));
    p.drawRoundedRect(eraser, 2, 2);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(eraser.right() - sleeve, eraser.top(), sleeve, eraser.height()), 2, 2);
    p.setPen(roundPen(kPaper, 1.0));
    p.drawLine(
        QPointF(eraser.left() + 2, eraser.top() + 2.5), QPointF(eraser.right() - sleeve - 1.5, eraser.top() + 2.5));
    p.restore();
}

void iconSettings(QPainter &p)
{
    constexpr int teeth = 8;
    constexpr qreal outer = 14.5;
    constexpr qreal inner = 10.5;
    constexpr qreal hole = 4.5;
    const QPointF centre(16, 16);
    // One tooth per 45 degrees for 8 teeth.
    const qreal step = 2 * std::numbers::pi / teeth;
    QPolygonF rim;
    auto at = [&](qreal radius, qreal angle) { return centre + QPointF(radius * qCos(angle), radius * qSin(angle)); };
    // Each tooth adds five points: inner radius at -0.28 step, outer at -0.16 and +0.16, inner at
    // +0.28, then the inner gap point at +0.5; 8 teeth give 40 points.
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        rim << at(inner, a - step * 0.28) << at(outer, a - step * 0.16) << at(outer, a + step * 0.16)
            << at(inner, a + step * 0.28) << at(inner, a + step * 0.5);
    }
    QPainterPath gear;
    gear.addPolygon(rim);
    gear.closeSubpath();
    gear.addEllipse(centre, hole, hole);
    // With odd-even filling, the hole inside the rim is left unfilled.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(inkPen());
    p.setBrush(kSteel);
    p.drawPath(gear);
    p.setPen(roundPen(kSteelLight, kStroke));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 7.5, 7.5);
}

void iconQuit(QPainter &p)
{
    const QPointF centre(16, 16);
    constexpr qreal radius = 14;
    // The gradient's centre is 4 left and 5 above the disc's, with radius 14 × 1.6 = 22.4, so the
    // disc is lightest towards its upper left.
    QRadialGradient glow(centre - QPointF(4, 5), radius * 1.6);
    glow.setColorAt(0, kRed.lighter(130));
    glow.setColorAt(1, kRed.darker(120));
    p.setPen(inkPen());
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);

    // Power sign: a ring broken at the top, with a bar through the gap.
    p.setPen(roundPen(kPaper, 2.8));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 125 degrees and sweeps 290, ending at 55, which leaves a 70-degree gap
    // centred on the top, where the bar is drawn.
    p.drawArc(QRectF(centre.x() - 7, centre.y() - 6, 14, 14), 125 * 16, 290 * 16);
    p.drawLine(QPointF(centre.x(), centre.y() - 9), QPointF(centre.x(), centre.y() - 1));
}

using IconPainter = void (*)(QPainter &);
// The order here is the order of the buttons on the bar.
const IconPainter kToolButtons[] = {
    iconProducts,
    iconPartners,
    iconReceptions,
    iconDeliveries,
    iconSalesInvoice,
    iconProforma,
    iconStockAdjustment,
    iconStockJournal,
    iconCashRegister,
    iconBank,
    iconPartnerCard,
    iconMargin,
    iconJournals,
    iconBackup,
    iconRestore,
    iconYearEnd,
    iconReset,
    iconSettings,
    iconQuit,
};
static_assert(std::size(kToolButtons) == kToolButtonIconCount, "one painter per tool button");

} // namespace

// The index is not checked: it must be 0 to kToolButtonIconCount - 1.
QPixmap paintToolButtonIcon(int index)
{
    return paintIcon(kToolButtons[index]);
}

// A raised button face: light from the top-left, shadow on the bottom-right.
QPixmap paintTile()
{
    const QColor face = QColor::fromRgb(0xc0c0c0);
    const QColor highlight = QColor::fromRgb(0xffffff);
    const QColor light = QColor::fromRgb(0xdfdfdf);
    const QColor shadow = QColor::fromRgb(0x808080);
    const QColor dark = QColor::fromRgb(0x404040);
    QPixmap pixmap(kIconSize);
    pixmap.fill(face);
    QPainter p(&pixmap);
    // w and h are the last pixel's coordinates, 31: highlight on row and column 0, light on 1,
    // dark on 31 and shadow on 30.
    const int w = kIconSize.width() - 1;
    const int h = kIconSize.height() - 1;
    p.setPen(highlight);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(light);
    p.drawLine(1, 1, w - 2, 1);
    p.drawLine(1, 1, 1, h - 2);
    // The dark lines run the full length, so they own the bottom-left and top-right corners that
    // the highlight lines stop short of.
    p.setPen(dark);
    p.drawLine(0, h, w, h);
    p.drawLine(w, 0, w, h);
    p.setPen(shadow);
    p.drawLine(1, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 1, w - 1, h - 1);
    return pixmap;
}
