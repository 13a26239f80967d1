/*
 * Builds a printable note from a stored delivery or reception and draws it on A4 pages through
 * PageCanvas. deliveryNote and receptionNote fill one MovementNote with title, partner, lines,
 * totals and details. NotePage first asks DocumentLines how many pages the lines and closing block
 * need. It then prints the header and footer, each line in its columns, and the closing block
 * last. The hook it sets on DocumentLines reprints a "(suite)" title and the footer on each
 * continuation page. printDeliveryNote and printReceptionNote load the document by number, stop on
 * a failed load or an empty one, and print through the dialog.
 */
#include "stock/movementnotes.h"

#include "common/conversions.h"
#include "output/pagecanvas.h"
#include "output/reportactions.h"

#include <QFontMetricsF>
#include <QPrinter>

#include <algorithm>
#include <functional>

namespace {

// The page, in centimetres on an upright A4 sheet, following the invoice page's conventions:
// banner on top, the header from 4 cm, the lines under a white column band from 1 to 20 cm.
constexpr double kLeftCm = 1.0;
constexpr double kRightCm = 20.0;
constexpr double kTitleTopCm = 4.0;
constexpr double kTitleSizeCm = 0.4;
constexpr double kHeaderOffsetCm = 0.1;
constexpr double kNumberLeftCm = 9.0;
constexpr double kDateLeftCm = 14.5;
constexpr double kHeaderSizeCm = 0.3;
constexpr double kPartnerTopCm = 5.3;
constexpr double kPartnerNameLeftCm = 4.0;
// Top of the column band on the first page; the note's lines flow below it.
constexpr double kBandTopCm = 6.2;
// Continuation pages: a title saying the note goes on, between the banner and the band.
constexpr double kContinuationTitleTopCm = 3.5;
constexpr double kContinuationBandTopCm = 4.2;
// One row per note line; the footer box uses the same height.
constexpr double kLineHeightCm = 0.55;
constexpr double kLineSizeCm = 0.25;
constexpr double kCellPaddingCm = 0.1;
// The closing block: details on the left, totals framed on the right.
constexpr double kClosingGapCm = 0.4;
constexpr double kTotalHeightCm = 0.6;
constexpr double kTotalsLeftCm = 11.5;
constexpr double kTotalValueLeftCm = 16.6;
constexpr double kTotalSizeCm = 0.28;
constexpr double kDetailHeightCm = 0.5;
constexpr double kDetailCaptionWidthCm = 3.6;
constexpr double kFooterTopCm = 28.2;
constexpr double kFooterSizeCm = 0.24;

const QString kFont = QStringLiteral("Arial");
const QString kTitleFont = QStringLiteral("Verdana");
const QColor kRule(190, 190, 190);

// Column edges in centimetres; each column's left edge is the previous one's right edge, and the
// alignment places both the title in band() and the cell text in printLine().
struct NoteColumn {
    QString title;
    double leftCm;
    double rightCm;
    Qt::Alignment alignment;
};

// Indexes into noteColumns() and into the texts built in printLine(); both lists must keep this
// order or text lands in the wrong column.
enum Column : int { Code, Designation, Unit, Quantity, UnitPrice, Amount };

const QList<NoteColumn> &noteColumns()
{
    static const QList<NoteColumn> columns{
        {QStringLiteral("Code"), 1.0, 2.4, Qt::AlignHCenter},
        {QStringLiteral("Désignation"), 2.4, 10.2, Qt::AlignLeft},
        {QStringLiteral("U. M."), 10.2, 12.2, Qt::AlignHCenter},
        {QStringLiteral("Quantité"), 12.2, 14.4, Qt::AlignRight},
        {QStringLiteral("Prix unitaire"), 14.4, 17.0, Qt::AlignRight},
        {QStringLiteral("Montant"), 17.0, kRightCm, Qt::AlignRight},
    };
    return columns;
}

QString numbered(const MovementNote &note)
{
    return QStringLiteral("N° %1").arg(note.number);
}

// Works for any line type with these six members, so delivery and reception lines share the same
// copy into printed lines.
template <typename Line> QList<NoteLine> noteLines(const QList<Line> &lines)
{
    QList<NoteLine> printed;
    for (const Line &line : lines)
        printed.append({line.productCode, line.designation, line.unit, line.quantity, line.unitPrice, line.amount});
    return printed;
}

class NotePage {
public:
    // m_canvas is declared before m_lines, so it is set when band() reads it during m_lines'
    // construction. The page hook captures this, so it only runs while this NotePage exists.
    NotePage(PageCanvas &canvas, const MovementNote &note)
        : m_canvas(canvas)
        , m_note(note)
        , m_lineFont(canvas.font(kFont, kLineSizeCm))
        , m_lines(canvas, band())
    {
        m_lines.continuationBandTopCm = kContinuationBandTopCm;
        m_lines.onNewPage = [this] {
            m_canvas.drawText(kLeftCm, kContinuationTitleTopCm,
                m_note.title + u' ' + numbered(m_note) + QStringLiteral(" (suite)"),
                m_canvas.font(kFont, kHeaderSizeCm, QFont::Bold));
            printFooter();
        };
    }

    void print()
    {
        // One height per line, then the closing block as the last item. The count then includes a
        // page the closing block spills onto. m_pageCount must be set before the first
        // printFooter() so "Page k/N" is right.
        QList<double> heights(m_note.lines.size(), kLineHeightCm);
        heights << closingHeight();
        m_pageCount = m_lines.pagesFor(kBandTopCm, heights);
        printHeader();
        printFooter();
        m_lines.start(kBandTopCm);
        for (const NoteLine &line : m_note.lines)
            printLine(line, m_lines.nextLine(kLineHeightCm));
        printClosing(m_lines.nextLine(closingHeight()));
    }

private:
    // The column titles: words from the left of their column, figures' titles over the figures.
    ColumnBand band() const
    {
        ColumnBand band;
        band.leftCm = kLeftCm;
        band.rightCm = kRightCm;
        const QFont font = m_canvas.font(band.fontFamily, band.fontSizeCm);
        for (const NoteColumn &column : noteColumns()) {
            const double width = textWidthCm(column.title, font);
            double x = column.leftCm + kCellPaddingCm;
            // Example: "Quantité" in 12.2–14.4 cm with a 1.5 cm wide title gives x = 14.4 − 0.1 −
            // 1.5 = 12.8. A 0.8 cm wide "Code" centred in 1.0–2.4 gives x = (1.0 + 2.4 − 0.8) / 2
            // = 1.3.
            if (column.alignment == Qt::AlignRight)
                x = column.rightCm - kCellPaddingCm - width;
            else if (column.alignment == Qt::AlignHCenter)
                x = (column.leftCm + column.rightCm - width) / 2;
            band.titles.append({x, column.title});
        }
        return band;
    }

    double textWidthCm(const QString &text, const QFont &font) const
    {
        // Measures in device units, then converts to centimetres. The ratio is the page width in
        // cm over that width in device units.
        return QFontMetricsF(font, m_canvas.painter().device()).horizontalAdvance(text) * m_canvas.widthCm()
            / m_canvas.x(m_canvas.widthCm());
    }

    double closingHeight() const
    {
        // Details and totals stand side by side, so the block is as tall as the longer of the two
        // plus the gap. A delivery: 1 total (0.6) and 3 details (1.5) give 0.4 + 1.5 = 1.9 cm. A
        // reception: 4 totals (2.4) and 4 details (2.0) give 2.8 cm.
        const double totals = m_note.totals.size() * kTotalHeightCm;
        const double details = m_note.details.size() * kDetailHeightCm;
        return kClosingGapCm + std::max(totals, details);
    }

    void printHeader()
    {
        m_canvas.drawBanner();
        m_canvas.drawText(kLeftCm, kTitleTopCm, m_note.title, m_canvas.font(kTitleFont, kTitleSizeCm, QFont::Bold));
        const QFont header = m_canvas.font(kFont, kHeaderSizeCm, QFont::Bold);
        m_canvas.drawText(kNumberLeftCm, kTitleTopCm + kHeaderOffsetCm, numbered(m_note), header);
        m_canvas.drawText(kDateLeftCm, kTitleTopCm + kHeaderOffsetCm, QStringLiteral("DATE : ") + m_note.date, header);
        m_canvas.drawText(kLeftCm, kPartnerTopCm, m_note.partnerCaption, header);
        m_canvas.drawText(kPartnerNameLeftCm, kPartnerTopCm, m_note.partnerName, m_canvas.font(kFont, kHeaderSizeCm));
    }

    void printLine(const NoteLine &line, double top)
    {
        const QStringList texts{QString::number(line.productCode), line.designation, line.unit,
            formatAmount(line.quantity), formatAmount(line.unitPrice), formatAmount(line.amount)};
        const QList<NoteColumn> &columns = noteColumns();
        for (int i = 0; i < columns.size(); ++i) {
            const QRectF box(columns[i].leftCm + kCellPaddingCm, top,
                columns[i].rightCm - columns[i].leftCm - 2 * kCellPaddingCm, kLineHeightCm);
            // Cutting a figure would change its value; only words are shortened.
            const QString text = i == Designation || i == Unit ? elided(texts[i], box.width()) : texts[i];
            m_canvas.drawText(box, columns[i].alignment | Qt::AlignVCenter, text, m_lineFont);
        }
        // A light rule under each line, at the bottom edge of its row.
        m_canvas.drawLine(kLeftCm, top + kLineHeightCm, kRightCm, top + kLineHeightCm, kRule);
    }

    void printClosing(double top)
    {
        double y = top + kClosingGapCm;
        const QFont caption = m_canvas.font(kFont, kLineSizeCm, QFont::Bold);
        for (const NoteDetail &detail : m_note.details) {
            m_canvas.drawText(kLeftCm, y, detail.caption, caption);
            m_canvas.drawText(kLeftCm + kDetailCaptionWidthCm, y, detail.text, m_lineFont);
            y += kDetailHeightCm;
        }
        // Totals start level with the first detail, not under the last one.
        y = top + kClosingGapCm;
        // Without totals, no frame is drawn.
        if (m_note.totals.isEmpty())
            return;
        // One white frame behind all total rows, sized to their count.
        m_canvas.drawBand(
            QRectF(kTotalsLeftCm, y, kRightCm - kTotalsLeftCm, m_note.totals.size() * kTotalHeightCm), Qt::white);
        const QFont figure = m_canvas.font(kFont, kTotalSizeCm, QFont::Bold);
        for (const NoteTotal &total : m_note.totals) {
            m_canvas.drawText(
                QRectF(kTotalsLeftCm + kCellPaddingCm, y, kTotalValueLeftCm - kTotalsLeftCm, kTotalHeightCm),
                Qt::AlignLeft | Qt::AlignVCenter, total.caption, caption);
            m_canvas.drawText(
                QRectF(kTotalValueLeftCm, y, kRightCm - kTotalValueLeftCm - kCellPaddingCm, kTotalHeightCm),
                Qt::AlignRight | Qt::AlignVCenter, formatAmount(total.amount), figure);
            y += kTotalHeightCm;
        }
    }

    void printFooter()
    {
        const QFont font = m_canvas.font(kFont, kFooterSizeCm);
        const QRectF line(kLeftCm, kFooterTopCm, kRightCm - kLeftCm, kLineHeightCm);
        m_canvas.drawLine(kLeftCm, kFooterTopCm, kRightCm, kFooterTopCm, kRule);
        // The left text is the same name noteDocumentName() returns; the page number goes on the
        // right.
        m_canvas.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_note.title + u' ' + numbered(m_note), font);
        m_canvas.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
            QStringLiteral("Page %1/%2").arg(m_canvas.pageNumber()).arg(m_pageCount), font);
    }

    QString elided(const QString &text, double widthCm) const
    {
        // elidedText takes its width in device units, hence the conversion through x().
        return QFontMetricsF(m_lineFont, m_canvas.painter().device())
            .elidedText(text, Qt::ElideRight, m_canvas.x(widthCm));
    }

    PageCanvas &m_canvas;
    const MovementNote &m_note;
    QFont m_lineFont;
    DocumentLines m_lines;
    // Replaced in print() before any footer is drawn.
    int m_pageCount = 1;
};

// Prints a stored document's note through the print dialog, or says there is nothing to print.
template <typename Document>
bool printStoredNote(const Lookup<Document> &document, const std::function<MovementNote(const Document &)> &note)
{
    // A failed load returns false without the "nothing to print" box.
    if (document.isFailed())
        return false;
    if (document->lines.isEmpty()) {
        showNothingToPrint();
        return false;
    }
    // The lambda below holds the note by reference; printed must stay alive while printWithDialog
    // runs it.
    const MovementNote printed = note(document.value());
    return printWithDialog(noteDocumentName(printed), QPageLayout::Portrait,
        [&printed](QPrinter &printer) { return printMovementNote(printer, printed); });
}

} // namespace

MovementNote deliveryNote(qint64 number, const Delivery &delivery)
{
    MovementNote note;
    note.title = QStringLiteral("BON DE LIVRAISON");
    note.number = number;
    note.date = delivery.date;
    note.partnerCaption = QStringLiteral("CLIENT:");
    note.partnerName = delivery.clientName;
    note.lines = noteLines(delivery.lines);
    // A delivery has a single total row; the details follow the truck, driver and registration
    // fields of the delivery tab.
    note.totals = {{QStringLiteral("TOTAL HT :"), delivery.total}};
    note.details = {{QStringLiteral("Camion:"), delivery.truck}, {QStringLiteral("Chauffeur:"), delivery.driver},
        {QStringLiteral("Matricule:"), delivery.registration}};
    return note;
}

MovementNote receptionNote(qint64 number, const Reception &reception)
{
    MovementNote note;
    note.title = QStringLiteral("BON DE RECEPTION");
    note.number = number;
    note.date = reception.date;
    note.partnerCaption = QStringLiteral("FOURNISSEUR:");
    note.partnerName = reception.supplierName;
    note.lines = noteLines(reception.lines);
    const ReceptionTotals &totals = reception.totals;
    // Four total rows for a reception, so its closing block is at least 0.4 + 2.4 = 2.8 cm tall.
    note.totals = {{QStringLiteral("TOTAL HT :"), totals.ht}, {QStringLiteral("FRAIS ET TAXES :"), totals.costs},
        {QStringLiteral("REMISE :"), totals.discount}, {QStringLiteral("TOTAL TTC :"), totals.ttc}};
    note.details
        = {{QStringLiteral("Mode de payement:"), reception.paymentMode}, {QStringLiteral("Camion:"), reception.truck},
            {QStringLiteral("Chauffeur:"), reception.driver}, {QStringLiteral("Matricule:"), reception.registration}};
    return note;
}

QString noteDocumentName(const MovementNote &note)
{
    return note.title + u' ' + numbered(note);
}

bool printMovementNote(QPrinter &printer, const MovementNote &note)
{
    PageCanvas canvas(printer);
    // A canvas that could not start on the printer prints nothing and reports failure.
    if (!canvas.isActive())
        return false;
    NotePage page(canvas, note);
    page.print();
    // The result depends on the canvas finishing its pages, not only on drawing.
    return canvas.finish();
}

bool printDeliveryNote(qint64 number)
{
    // The number is captured so the printed note carries the number asked for.
    return printStoredNote<Delivery>(
        loadDelivery(number), [number](const Delivery &delivery) { return deliveryNote(number, delivery); });
}

bool printReceptionNote(qint64 number)
{
    // Same path as the delivery note, with the reception's four totals and payment mode among the
    // details.
    return printStoredNote<Reception>(
        loadReception(number), [number](const Reception &reception) { return receptionNote(number, reception); });
}
