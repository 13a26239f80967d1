/*
 * Paints the letterhead printed at the top of documents. It has a rounded navy frame, a gradient
 * logo of three stacked boxes, the SELVANO title over a teal rule, and five labelled dotted lines
 * for company details. drawDocumentHeader works in a space always 194 units high, and
 * documentHeaderPicture renders that once into a pixmap of kDocumentHeaderSize and keeps it.
 */
#include "output/documentheader.h"

#include "output/drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

using namespace drawing;

namespace {

constexpr qreal kTitleSpacingPercent = 116;

} // namespace

void drawDocumentHeader(QPainter &p, const QRectF &target)
{
    // Everything is drawn in units of the picture's own height, whatever the target's size.
    const qreal unit = target.height() / kDocumentHeaderSize.height();
    // The width in units follows the target's proportions. A 1994×194 target gives unit 1 and
    // width 1994, and a 997×97 target gives unit 0.5 and also width 1994. Rules and dotted lines
    // stretch while shapes keep their proportions.
    const QSizeF size(target.width() / unit, kDocumentHeaderSize.height());

    // save and restore bracket the translate, scale, hints, pens and fonts, so the caller's
    // painter is returned as it was.
    p.save();
    p.translate(target.topLeft());
    p.scale(unit, unit);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);

    constexpr qreal inset = 4;
    constexpr qreal corner = 12;
    const QRectF frame = QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);

    p.setPen(roundPen(kNavy, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, corner, corner);

    // Logo block: the same stacked goods as the login banner.
    const QRectF logo(frame.left() + 18, frame.top() + 18, frame.height() - 36, frame.height() - 36);
    // The logo is a square whose side is the frame height less 18 units on each side: 186 − 36 =
    // 150. Its gradient runs diagonally from navy to teal.
    QLinearGradient tint(logo.topLeft(), logo.bottomRight());
    tint.setColorAt(0, kNavy);
    tint.setColorAt(1, kTeal);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawRoundedRect(logo, corner, corner);
    const QPen frostEdge = roundPen(QColor(255, 255, 255, 230), kBannerStroke);
    // Box positions are given in fifths of the logo, so they scale with it. The boxes are drawn
    // back to front, so the two lower boxes cover parts of the upper one.
    const qreal box = logo.width() / 5;
    drawBox(p, QRectF(logo.left() + box * 1.3, logo.top() + box * 0.6, box * 1.8, box * 1.8), frostEdge, kFrosted);
    drawBox(p, QRectF(logo.left() + box * 0.5, logo.top() + box * 2.1, box * 2.1, box * 2.1), frostEdge, kFrosted);
    drawBox(p, QRectF(logo.left() + box * 2.3, logo.top() + box * 2.3, box * 1.9, box * 1.9), frostEdge, kFrosted);

    // Text starts 28 units right of the logo and stops 24 units inside the frame; half is the
    // midpoint that splits the two-column rows.
    const qreal textLeft = logo.right() + 28;
    const qreal textRight = frame.right() - 24;
    QFont title = uiFont(50, QFont::Bold);
    // Relative spacing: a printer would scale absolute spacing by its resolution.
    title.setLetterSpacing(QFont::PercentageSpacing, kTitleSpacingPercent);
    p.setFont(title);
    p.setPen(kNavy);
    p.drawText(QPointF(textLeft, frame.top() + 66), QStringLiteral("SELVANO"));

    p.setPen(roundPen(kTeal, 3));
    p.drawLine(QPointF(textLeft, frame.top() + 84), QPointF(textRight, frame.top() + 84));

    // Labelled lines the company details are written on.
    QPen dotted(kLine, 1.2);
    dotted.setStyle(Qt::DotLine);
    const QFont labelFont = uiFont(15);
    const QFontMetricsF metrics(labelFont);
    const qreal half = (textLeft + textRight) / 2;
    struct Field {
        const char16_t *label;
        qreal left;
        qreal right;
        qreal baseline;
    };
    const Field fields[] = {
        {u"Adresse :", textLeft, textRight, frame.top() + 116},
        {u"Téléphone :", textLeft, half - 20, frame.top() + 144},
        {u"Fax :", half, textRight, frame.top() + 144},
        {u"E-mail :", textLeft, half - 20, frame.top() + 172},
        {u"Site web :", half, textRight, frame.top() + 172},
    };
    p.setFont(labelFont);
    for (const Field &field : fields) {
        const QString label = QString::fromUtf16(field.label);
        p.setPen(kInk);
        p.drawText(QPointF(field.left, field.baseline), label);
        p.setPen(dotted);
        // Each dotted line begins 8 units past the measured width of its label. Left-column fields
        // end 20 units before half, so their lines stop short of the right-column labels.
        p.drawLine(QPointF(field.left + metrics.horizontalAdvance(label) + 8, field.baseline),
            QPointF(field.right, field.baseline));
    }
    p.restore();
}

const QPixmap &documentHeaderPicture()
{
    // A pixmap may only exist once the application does, hence the function-local static.
    static const QPixmap picture = [] {
        // The lambda runs only on the first call; every later call returns the same pixmap.
        QPixmap pixmap(kDocumentHeaderSize);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        drawDocumentHeader(painter, QRectF(QPointF(0, 0), kDocumentHeaderSize));
        return pixmap;
    }();
    return picture;
}
