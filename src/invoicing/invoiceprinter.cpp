/*
 * Lays out a sales invoice or proforma on printer pages through PageCanvas, and prints it from a
 * typed number. InvoiceLayout holds the canvas, the invoice and a DocumentLines band. Its draw()
 * puts down the banner, the title line and the client block, then each product line, then the
 * foot. Each line and the foot go through nextBlock, which asks DocumentLines for room and draws
 * the title line again whenever the page number has moved past the page the last title line was
 * drawn on. printInvoice parses the number, loads the stored document, stops when there is nothing
 * to print, and passes drawInvoice to the print dialog.
 */
#include "invoicing/invoiceprinter.h"

#include "common/conversions.h"
#include "output/pagecanvas.h"
#include "output/reportactions.h"

#include <QFontMetrics>
#include <QPrinter>

namespace {

// The header of an invoice page, in centimetres on the A4 page.
constexpr double kHeaderTopCm = 4.0;
constexpr double kTitleXCm = 2.5;
constexpr double kNumberXCm = 5.5;
constexpr double kDateXCm = 14.5;
constexpr double kTitleLineOffsetCm = 0.2;
constexpr double kTitleGapCm = 0.3;
constexpr double kCancelledMarkTopCm = 4.8;
constexpr double kClientTopCm = kHeaderTopCm + 1.5;
constexpr double kClientStepCm = 0.5;
// Worked through: client top 4.0 + 1.5 = 5.5 cm, its third row at 5.5 + 2 × 0.5 = 6.5 cm, so the
// band starts 0.8 cm lower, at 7.3 cm.
constexpr double kBandTopCm = kClientTopCm + 2 * kClientStepCm + 0.8;
// Pages after the first repeat the title line and the mark, then the band.
constexpr double kContinuationBandTopCm = kClientTopCm;

// Column stops of the lines.
constexpr double kLeftCm = 1.0;
constexpr double kDesignationCm = 2.5;
constexpr double kUnitCm = 11.0;
constexpr double kQuantityCm = 13.0;
constexpr double kUnitPriceCm = 14.5;
constexpr double kAmountCm = 17.0;
constexpr double kRightCm = 20.0;
constexpr double kCellPaddingCm = 0.1;
constexpr double kSecondColumnCm = 5.5; // "N° FISCAL:", "N.I.S. :"
constexpr double kSecondValueCm = 7.5;

constexpr double kTitleFontCm = 0.4;
constexpr double kNumberFontCm = 0.3;
constexpr double kClientFontCm = 0.22;
constexpr double kLineFontCm = 0.25;
constexpr double kLineHeightCm = 0.5;
constexpr double kLineTextOffsetCm = 0.1;

// The foot of the document: totals on the right, mode, words and signature below.
constexpr double kFootGapCm = 0.4;
constexpr double kTotalStepCm = 0.55;
constexpr int kTotalRows = 4;
constexpr double kTotalsCaptionCm = 13.2;
constexpr double kWordsGapCm = 0.5;
constexpr double kWordsLineCm = 0.45;
constexpr int kWordsLines = 3;
constexpr double kSignatureGapCm = 0.6;
constexpr double kSignatureRoomCm = 2.0;
// 0.4 + 4 × 0.55 + 0.5 + 4 × 0.45 + 0.6 + 2.0 = 7.5 cm. The "+ 1" words line is the "ARRETE LA
// PRESENTE..." caption, and the other three are the room drawFoot gives the wrapped amount in
// words, so this height matches what drawFoot advances through.
constexpr double kFootHeightCm = kFootGapCm + kTotalRows * kTotalStepCm + kWordsGapCm + (kWordsLines + 1) * kWordsLineCm
    + kSignatureGapCm + kSignatureRoomCm;

const QString kTitleFont = QStringLiteral("Verdana");
const QString kTextFont = QStringLiteral("Arial");
const QColor kCancelledColour(239, 26, 16);
const QColor kRuleColour(170, 170, 170);

QString titleOf(InvoiceKind kind)
{
    return kind == InvoiceKind::Sales ? QStringLiteral("FACTURE ") : QStringLiteral("FACTURE PROFORMA ");
}

class InvoiceLayout {
public:
    // m_lines is built from band() before the body runs, and members are set up in their declared
    // order (m_invoice before m_lines before m_lineFont).
    InvoiceLayout(PageCanvas &canvas, InvoiceKind kind, qint64 number, const Invoice &invoice)
        : m_canvas(canvas)
        , m_kind(kind)
        , m_number(number)
        , m_invoice(invoice)
        , m_lines(canvas, band())
        , m_lineFont(canvas.font(kTextFont, kLineFontCm))
    {
        // Later pages have no client block, so their band starts at the client top (5.5 cm) and
        // not at 7.3 cm.
        m_lines.continuationBandTopCm = kContinuationBandTopCm;
    }

    void draw()
    {
        m_canvas.drawBanner();
        drawTitleLine();
        drawClient();
        m_lines.start(kBandTopCm);
        for (const InvoiceLine &line : m_invoice.lines)
            drawLine(line);
        // The foot is asked for as one 7.5 cm block, so the totals, the words and the signature
        // place are never split across pages; with less room left it starts on a new page.
        drawFoot(nextBlock(kFootHeightCm));
    }

private:
    static ColumnBand band()
    {
        ColumnBand band;
        band.leftCm = kLeftCm;
        band.rightCm = kRightCm;
        // Each pair is the x position in cm of a column caption, then the caption text.
        band.titles = {{1.7, QStringLiteral("Ref.")}, {5.0, QStringLiteral("Désignation")},
            {11.1, QStringLiteral("U. M.")}, {13.1, QStringLiteral("Quantité")},
            {14.8, QStringLiteral("Prix unitaire")}, {17.8, QStringLiteral("Montant")}};
        return band;
    }

    // The title, number and date, and the cancelled mark: on every page, so a loose page still
    // tells which document it belongs to.
    void drawTitleLine()
    {
        const QFont title = m_canvas.font(kTitleFont, kTitleFontCm, QFont::Bold);
        const QString text = titleOf(m_kind);
        m_canvas.drawText(kTitleXCm, kHeaderTopCm, text, title);
        // The longer proforma title pushes the number to its right.
        const double titleEnd = kTitleXCm + widthInCm(QFontMetrics(title).horizontalAdvance(text));
        // For example, a title ending at 4.8 cm puts the number at max(5.5, 5.1) = 5.5 cm; a title
        // ending at 6.9 cm puts it at 7.2 cm.
        const double numberX = std::max(kNumberXCm, titleEnd + kTitleGapCm);
        const QFont small = m_canvas.font(kTitleFont, kNumberFontCm);
        m_canvas.drawText(
            numberX, kHeaderTopCm + kTitleLineOffsetCm, QStringLiteral("N° ") + QString::number(m_number), small);
        m_canvas.drawText(
            kDateXCm, kHeaderTopCm + kTitleLineOffsetCm, QStringLiteral("DATE : ") + m_invoice.date, small);
        if (m_kind == InvoiceKind::Sales && m_invoice.cancelled)
            m_canvas.drawText(
                kTitleXCm, kCancelledMarkTopCm, QStringLiteral("CETTE FACTURE EST ANNULEE"), title, kCancelledColour);
        // Records the page this title line went on; nextBlock compares the canvas page with it to
        // know when to repeat the title.
        m_page = m_canvas.pageNumber();
    }

    void drawClient()
    {
        const QFont font = m_canvas.font(kTextFont, kClientFontCm);
        const QFont bold = m_canvas.font(kTextFont, kClientFontCm, QFont::Bold);
        const Invoice &c = m_invoice;
        double y = kClientTopCm;
        m_canvas.drawText(kLeftCm, y, QStringLiteral("CLIENT:"), bold);
        // Name and address share the first row, joined by "  -  ".
        m_canvas.drawText(kDesignationCm, y, c.clientName + QStringLiteral("  -  ") + c.address, bold);
        y += kClientStepCm;
        m_canvas.drawText(kLeftCm, y, QStringLiteral("N° R.C.:"), font);
        m_canvas.drawText(kDesignationCm, y, c.rc, font);
        m_canvas.drawText(kSecondColumnCm, y, QStringLiteral("N° FISCAL:"), font);
        m_canvas.drawText(kSecondValueCm, y, c.mf, font);
        y += kClientStepCm;
        m_canvas.drawText(kLeftCm, y, QStringLiteral("N° ARTICLE:"), font);
        m_canvas.drawText(kDesignationCm, y, c.article, font);
        m_canvas.drawText(kSecondColumnCm, y, QStringLiteral("N.I.S. :"), font);
        m_canvas.drawText(kSecondValueCm, y, c.nis, font);
    }

    // The top of a block of that height: on a new page, under the band again, when it would not fit.
    double nextBlock(double heightCm)
    {
        const double top = m_lines.nextLine(heightCm);
        if (m_canvas.pageNumber() != m_page)
            drawTitleLine();
        return top;
    }

    void drawLine(const InvoiceLine &line)
    {
        // A long designation wraps inside its column rather than running into the next one.
        const QRect designationBox = m_canvas.rect(QRectF(
            kDesignationCm + kCellPaddingCm, 0, kUnitCm - kDesignationCm - 2 * kCellPaddingCm, m_canvas.heightCm()));
        // Measures the wrapped designation in a box 11.0 − 2.5 − 0.2 = 8.3 cm wide and as tall as
        // the page, so the measured height is never cut short by the box.
        const int wrapped = QFontMetrics(m_lineFont)
                                .boundingRect(designationBox, Qt::TextWordWrap | Qt::AlignLeft, line.designation)
                                .height();
        // A designation that fits on one line gives the standard 0.5 cm row; a taller one gets its
        // wrapped height plus the 0.1 cm offset above and below.
        const double height = std::max(kLineHeightCm, heightInCm(wrapped) + 2 * kLineTextOffsetCm);
        const double top = nextBlock(height);
        const double textTop = top + kLineTextOffsetCm;
        // With no stored reference, the product code stands in the reference column.
        const QString reference = line.reference.isEmpty() ? QString::number(line.productCode) : line.reference;
        const QFontMetrics metrics(m_lineFont);
        // The reference is elided to the column's 1.3 cm inner width, so it stays one line while
        // only the designation wraps.
        cell(kLeftCm, kDesignationCm, textTop, Qt::AlignLeft,
            metrics.elidedText(reference, Qt::ElideRight, m_canvas.x(kDesignationCm - kLeftCm - 2 * kCellPaddingCm)));
        // Drawn with the painter directly, because cell() uses a box one line tall with no word
        // wrap, which would cut a wrapped designation off.
        m_canvas.painter().setFont(m_lineFont);
        m_canvas.painter().setPen(Qt::black);
        m_canvas.painter().drawText(m_canvas.rect(QRectF(kDesignationCm + kCellPaddingCm, textTop,
                                        kUnitCm - kDesignationCm - 2 * kCellPaddingCm, height)),
            int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), line.designation);
        cell(kUnitCm, kQuantityCm, textTop, Qt::AlignHCenter, line.unit);
        cell(kQuantityCm, kUnitPriceCm, textTop, Qt::AlignRight, formatAmount(line.quantity));
        cell(kUnitPriceCm, kAmountCm, textTop, Qt::AlignRight, formatAmount(line.unitPrice));
        cell(kAmountCm, kRightCm, textTop, Qt::AlignRight, formatAmount(line.amount));
        // The grey rule sits at the bottom of the row's full height, under the last wrapped line
        // of the designation.
        m_canvas.drawLine(kLeftCm, top + height, kRightCm, top + height, kRuleColour);
    }

    // Turns device units into cm by the ratio of the page's width in cm to that same width in
    // device units; heightInCm does the same on the vertical axis.
    double widthInCm(int units) const { return units * m_canvas.widthCm() / m_canvas.x(m_canvas.widthCm()); }
    double heightInCm(int units) const { return units * m_canvas.heightCm() / m_canvas.y(m_canvas.heightCm()); }

    void cell(double leftCm, double rightCm, double topCm, Qt::Alignment alignment, const QString &text)
    {
        // The cell is inset by the padding on both sides and is one line tall, with the text hung
        // from its top.
        const QRectF box(leftCm + kCellPaddingCm, topCm, rightCm - leftCm - 2 * kCellPaddingCm, kLineHeightCm);
        m_canvas.drawText(box, alignment | Qt::AlignTop, text, m_lineFont);
    }

    void drawFoot(double topCm)
    {
        const QFont font = m_canvas.font(kTextFont, kLineFontCm);
        const QFont bold = m_canvas.font(kTextFont, kLineFontCm, QFont::Bold);
        const InvoiceTotals &t = m_invoice.totals;
        // Four rows, matching kTotalRows in the foot height; the VAT caption is built from the
        // stored rate.
        const QList<std::pair<QString, qint64>> totals{{QStringLiteral("Total HT:"), t.ht},
            {vatCaption(typedVatRate(m_invoice.rate)), t.tva}, {QStringLiteral("TIMBRE:"), t.timbre},
            {QStringLiteral("Total TTC:"), t.ttc}};
        double y = topCm + kFootGapCm;
        // A white band from 13.1 cm to the right edge, 4 × 0.55 = 2.2 cm tall, behind the totals.
        m_canvas.drawBand(QRectF(kTotalsCaptionCm - kCellPaddingCm, y, kRightCm - kTotalsCaptionCm + kCellPaddingCm,
                              kTotalRows * kTotalStepCm),
            Qt::white);
        m_canvas.drawText(
            kLeftCm, y + kLineTextOffsetCm, QStringLiteral("Mode de paiement : ") + m_invoice.paymentMode, font);
        for (int i = 0; i < totals.size(); ++i) {
            // Only the last row, the total TTC, is bold.
            const QFont &rowFont = i == totals.size() - 1 ? bold : font;
            const double rowTop = y + kLineTextOffsetCm;
            m_canvas.drawText(kTotalsCaptionCm, rowTop, totals[i].first, rowFont);
            m_canvas.drawText(QRectF(kAmountCm, rowTop, kRightCm - kAmountCm - kCellPaddingCm, kLineHeightCm),
                Qt::AlignRight | Qt::AlignTop, formatAmount(totals[i].second), rowFont);
            y += kTotalStepCm;
        }
        y += kWordsGapCm;
        m_canvas.drawText(kLeftCm, y, QStringLiteral("ARRETE LA PRESENTE FACTURE A LA SOMME DE"), font);
        y += kWordsLineCm;
        m_canvas.painter().setFont(bold);
        m_canvas.painter().setPen(Qt::black);
        // The amount in words wraps across the full 19 cm width, within the three lines the foot
        // height reserves for it.
        m_canvas.painter().drawText(m_canvas.rect(QRectF(kLeftCm, y, kRightCm - kLeftCm, kWordsLines * kWordsLineCm)),
            int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), totalInWords(t));
        y += kWordsLines * kWordsLineCm + kSignatureGapCm;
        m_canvas.drawText(kUnitPriceCm, y, QStringLiteral("CACHET ET SIGNATURE"), bold);
    }

    PageCanvas &m_canvas;
    InvoiceKind m_kind;
    qint64 m_number;
    const Invoice &m_invoice;
    DocumentLines m_lines;
    QFont m_lineFont;
    // Starts at the first page; drawTitleLine overwrites it each time it runs.
    int m_page = 1;
};

QString documentName(InvoiceKind kind, qint64 number)
{
    return (kind == InvoiceKind::Sales ? QStringLiteral("Facture ") : QStringLiteral("Facture proforma "))
        + QString::number(number);
}

} // namespace

// Returns false at once when the canvas could not start on the printer; otherwise the result of
// finishing the canvas.
bool drawInvoice(QPrinter &printer, InvoiceKind kind, qint64 number, const Invoice &invoice)
{
    PageCanvas canvas(printer);
    if (!canvas.isActive())
        return false;
    InvoiceLayout(canvas, kind, number, invoice).draw();
    return canvas.finish();
}

bool printInvoice(InvoiceKind kind, const QString &typedNumber)
{
    // A number that does not parse is treated as a missing document, so it ends in the
    // nothing-to-print message.
    const std::optional<qint64> number = parseDocumentNumber(typedNumber);
    const Lookup<Invoice> invoice = number ? loadInvoice(kind, *number) : Lookup<Invoice>::missing();
    // A failed lookup returns false without the nothing-to-print message.
    if (invoice.isFailed())
        return false;
    // A document not found and a document holding only its settlement row both count as nothing to
    // print.
    if (!invoice.isFound() || invoice->lines.isEmpty()) {
        showNothingToPrint();
        return false;
    }
    // The lambda captures by reference, which holds because printWithDialog is called while number
    // and invoice are still in scope.
    return printWithDialog(documentName(kind, *number), QPageLayout::Portrait,
        [&](QPrinter &printer) { return drawInvoice(printer, kind, *number, invoice.value()); });
}
