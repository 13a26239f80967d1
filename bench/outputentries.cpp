/*
 * Builds two benchmark entries that share one lazily built invoices journal page, held by a shared
 * pointer, so the page is built and filled only once. Each Output bundles a name, a file suffix
 * and four callbacks: one sets the file the benchmark's dialogs answer with, one clicks the page's
 * button, one writes the same rows by hand, and one compares the two files. outputEntry turns an
 * Output into an Entry whose program side runs prepare, run and finish in that order, and whose
 * check runs each side once before comparing. The comparison reads both files back with the
 * external tools pdftotext and unzip.
 */
#include "benchcontext.h"
#include "benchdialogs.h"
#include "common/conversions.h"
#include "common/listmodel.h"
#include "entries.h"
#include "journals/documentjournalpage.h"
#include "journals/journalperiod.h"
#include "output/documentheader.h"
#include "output/listprinter.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <functional>
#include <memory>

// A year's invoices journal, shown, then printed to a PDF file and exported to .xlsx from its
// buttons, against the same rows written straight with Qt's PDF writer and with libxlsxwriter.
// Each side writes its own file; the check reads both back (the PDF's text, the workbook's
// sheet and strings).

namespace {

// A year of a large shop runs to thousands of pages: a few runs give a steady median.
constexpr int outputRuns = 3;
// Ten minutes for pdftotext or unzip; a tool that runs longer counts as failed, and toolOutput
// then returns nothing.
constexpr int toolTimeoutMs = 600000;

// The heading and layout the journal's list gets on paper, in centimetres on an A4 sheet.
constexpr double marginCm = 1.0;
constexpr double bannerLeftCm = 1.0;
constexpr double bannerTopCm = 0.2;
constexpr double bannerRightMarginCm = 0.6;
constexpr double bannerHeightCm = 3.0;
// The title sits below the banner, and the detail lines start at 4.4 cm, each taking 0.5 cm.
constexpr double titleTopCm = 3.6;
constexpr double titleSizeCm = 0.5;
constexpr double titleHeightCm = 0.75;
constexpr double detailsTopCm = 4.4;
constexpr double detailHeightCm = 0.5;
constexpr double detailSizeCm = 0.3;
// With one detail line, the column band of the first page starts at 4.4 + 0.5 + 0.3 = 5.2 cm.
constexpr double bandGapCm = 0.3;
// Continuation pages carry only a small title, so their band starts higher, at 1.5 cm.
constexpr double continuationTitleTopCm = 0.8;
constexpr double continuationTitleSizeCm = 0.32;
constexpr double continuationBandTopCm = 1.5;
constexpr double bandHeightCm = 0.7;
constexpr double rowHeightCm = 0.5;
constexpr double cellSizeCm = 0.26;
constexpr double cellPaddingCm = 0.12;
constexpr double footerHeightCm = 1.6;
constexpr double footerTextFromBottomCm = 1.0;
constexpr double footerSizeCm = 0.24;
constexpr double a4ShortCm = 21.0;
constexpr double a4LongCm = 29.7;
constexpr int printerDpi = 1200;
// Amounts are held as whole hundredths, so the workbook gets 12345 as 123.45.
constexpr int hundredths = 100;

// The journal's page, shown on the year and filled once, shared by both entries.
// The page is built and filled when an entry that uses it is first checked.
struct ShownJournal {
    // Stays null until page() is first called. folder holds both sides' files, so every run
    // overwrites the same two paths.
    std::unique_ptr<DocumentJournalPage> shown;
    QTemporaryDir folder;

    DocumentJournalPage &page()
    {
        if (!shown) {
            shown = std::make_unique<DocumentJournalPage>(DocumentJournalKind::Invoices);
            const int year = QDate::currentDate().year();
            shown->fromDateEdit->setDate(QDate(year, 1, 1));
            shown->toDateEdit->setDate(QDate(year, 12, 31));
            // Fills journalModel for the year set above, so the dates must be set first.
            shown->showDocumentJournal();
        }
        return *shown;
    }

    QString file(const QString &name) const { return folder.filePath(name); }
    // Goes through page(), so the model is filled before anything reads it.
    const ListModel &rows() { return *page().journalModel; }
};

// Relies on main having installed a BenchDialogs through setDialogs before any entry runs.
BenchDialogs &benchDialogs()
{
    return static_cast<BenchDialogs &>(dialogs());
}

// The same pages by hand: a PDF writer and one painter, each font and its measures made once,
// the rows cut into pages as the list printer cuts them.
void writePdf(const QString &path, const QString &title, const QStringList &details, const ListModel &list)
{
    QPdfWriter writer(path);
    writer.setResolution(printerDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The list decides the orientation, and the page's width and height in centimetres are swapped
    // to match it.
    const QPageLayout::Orientation orientation = listOrientation(list);
    writer.setPageOrientation(orientation);
    const bool landscape = orientation == QPageLayout::Landscape;
    const double widthCm = landscape ? a4LongCm : a4ShortCm;
    const double heightCm = landscape ? a4ShortCm : a4LongCm;
    QPainter painter(&writer);
    // Device units per centimetre; box turns a rectangle in centimetres into device pixels,
    // rounding each value separately.
    const double xScale = writer.width() / widthCm;
    const double yScale = writer.height() / heightCm;
    const auto box = [&](double left, double top, double width, double height) {
        return QRect(qRound(left * xScale), qRound(top * yScale), qRound(width * xScale), qRound(height * yScale));
    };
    const auto font = [&](double sizeCm, QFont::Weight weight) {
        QFont made;
        made.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        made.setStyleHint(QFont::SansSerif);
        // The font size is given in pixels from the vertical scale, with at least 1 pixel so a
        // tiny size never reaches zero.
        made.setPixelSize(std::max(1, qRound(sizeCm * yScale)));
        made.setWeight(weight);
        return made;
    };
    const QFont cellFont = font(cellSizeCm, QFont::Normal);
    const QFont boldFont = font(cellSizeCm, QFont::Bold);
    // Metrics are taken against the writer, so eliding measures text at the printer's resolution
    // and not the screen's.
    const QFontMetrics cellMetrics(cellFont, &writer);
    const QFontMetrics boldMetrics(boldFont, &writer);

    const QList<ModelColumn> &columns = list.columns();
    int screenWidth = 0;
    for (const ModelColumn &column : columns)
        screenWidth += std::max(column.width, 1);
    std::vector<std::pair<double, double>> cells;
    std::vector<Qt::Alignment> alignments;
    double x = marginCm;
    for (const ModelColumn &column : columns) {
        // The usable width is shared in proportion to the screen widths: columns of 100 and 300
        // across 19 cm of portrait get 4.75 and 14.25 cm.
        const double width = (widthCm - 2 * marginCm) * std::max(column.width, 1) / screenWidth;
        // Each cell keeps its left edge after the padding and its width less the padding on both
        // sides, so 4.75 cm becomes 4.51 cm of text.
        cells.emplace_back(x + cellPaddingCm, width - 2 * cellPaddingCm);
        // Amount columns are right-aligned whatever alignment the column states.
        alignments.push_back(column.kind == ColumnKind::Amount ? Qt::AlignRight
                : column.alignment == ColumnAlignment::Right   ? Qt::AlignRight
                : column.alignment == ColumnAlignment::Centre  ? Qt::AlignHCenter
                                                               : Qt::AlignLeft);
        x += width;
    }
    const double firstBandTop = detailsTopCm + details.size() * detailHeightCm + bandGapCm;
    const double bottom = heightCm - footerHeightCm;
    // In portrait the bottom is 29.7 - 1.6 = 28.1 cm, so a first band at 5.2 cm holds (28.1 - 5.2
    // - 0.7) / 0.5 = 44 rows and a continuation band holds 51. The result is at least 1, so long
    // details cannot stall the cutting.
    const auto capacity
        = [&](double bandTop) { return std::max(1, int((bottom - bandTop - bandHeightCm) / rowHeightCm)); };
    std::vector<std::pair<int, int>> pages;
    // The first page gets the first page's room and every later page the continuation room; the
    // pages.empty() test still yields one page of headings for an empty list. 100 rows cut into
    // 0-44, 44-95 and 95-100.
    for (int first = 0, room = capacity(firstBandTop); first < list.rowCount() || pages.empty();
         room = capacity(continuationBandTopCm)) {
        const int end = std::min(list.rowCount(), first + room);
        pages.emplace_back(first, end);
        first = end;
    }
    const QString printed = QStringLiteral("Imprimé le ") + todayText();
    const QFont footerFont = font(footerSizeCm, QFont::Normal);
    // The writer starts on its first page, so newPage is called only before the second and later
    // pages.
    for (size_t page = 0; page < pages.size(); ++page) {
        double bandTop = continuationBandTopCm;
        if (page == 0) {
            drawDocumentHeader(
                painter, box(bannerLeftCm, bannerTopCm, widthCm - bannerLeftCm - bannerRightMarginCm, bannerHeightCm));
            painter.setFont(font(titleSizeCm, QFont::Bold));
            painter.drawText(box(marginCm, titleTopCm, widthCm - 2 * marginCm, titleHeightCm),
                Qt::AlignHCenter | Qt::AlignVCenter, title);
            painter.setFont(font(detailSizeCm, QFont::Normal));
            double top = detailsTopCm;
            for (const QString &detail : details) {
                painter.drawText(box(marginCm, top, widthCm - 2 * marginCm, detailHeightCm),
                    Qt::AlignHCenter | Qt::AlignVCenter, detail);
                top += detailHeightCm;
            }
            bandTop = firstBandTop;
        } else {
            writer.newPage();
            painter.setFont(font(continuationTitleSizeCm, QFont::Bold));
            painter.drawText(box(marginCm, continuationTitleTopCm, widthCm, rowHeightCm), Qt::AlignLeft, title);
        }
        // The same grey as the workbook's heading fill.
        painter.fillRect(box(marginCm, bandTop, widthCm - 2 * marginCm, bandHeightCm), QColor(225, 225, 225));
        painter.setFont(boldFont);
        for (size_t c = 0; c < cells.size(); ++c)
            painter.drawText(box(cells[c].first, bandTop, cells[c].second, bandHeightCm),
                alignments[c] | Qt::AlignVCenter,
                boldMetrics.elidedText(
                    columns[int(c)].title.trimmed(), Qt::ElideRight, qRound(cells[c].second * xScale)));
        double top = bandTop + bandHeightCm;
        for (int row = pages[page].first; row < pages[page].second; ++row) {
            // Total rows are drawn in bold and measured with the bold metrics.
            const bool total = list.row(row).total;
            const QFontMetrics &metrics = total ? boldMetrics : cellMetrics;
            painter.setFont(total ? boldFont : cellFont);
            for (size_t c = 0; c < cells.size(); ++c) {
                const ListCell &cell = list.cell(row, int(c));
                const QString text = cell.displayText(columns[int(c)].kind);
                const int width = qRound(cells[c].second * xScale);
                painter.drawText(box(cells[c].first, top, cells[c].second, rowHeightCm),
                    alignments[c] | Qt::AlignVCenter,
                    cell.isNumber() ? text : metrics.elidedText(text, Qt::ElideRight, width));
            }
            top += rowHeightCm;
            // A rule under each row, drawn across the usable width at the row's lower edge.
            painter.drawLine(box(marginCm, top, widthCm - 2 * marginCm, 0).topLeft(),
                box(marginCm, top, widthCm - 2 * marginCm, 0).topRight());
        }
        painter.setFont(footerFont);
        const QRect footer = box(marginCm, heightCm - footerTextFromBottomCm, widthCm - 2 * marginCm, rowHeightCm);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, printed);
        // Each page's footer gives the print date on the left and, for example, "Page 2/3" on the
        // right.
        painter.drawText(
            footer, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Page %1/%2").arg(page + 1).arg(pages.size()));
    }
}

// The same workbook by hand with libxlsxwriter: the heading, the column titles, every cell.
void writeXlsx(const QString &path, const QString &title, const QStringList &details, const ListModel &list)
{
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    // A worksheet name holds at most 31 characters, so the title is cut for the name but written
    // in full in the first cell.
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, title.left(31).toUtf8().constData());
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    format_set_font_size(bold, 14);
    lxw_format *heading = workbook_add_format(workbook);
    format_set_bold(heading);
    format_set_bottom(heading, LXW_BORDER_THIN);
    format_set_bg_color(heading, 0xE1E1E1);
    lxw_format *amount = workbook_add_format(workbook);
    format_set_num_format(amount, "#,##0.00");
    lxw_format *totalAmount = workbook_add_format(workbook);
    format_set_num_format(totalAmount, "#,##0.00");
    format_set_bold(totalAmount);
    format_set_top(totalAmount, LXW_BORDER_THIN);
    lxw_format *totalText = workbook_add_format(workbook);
    format_set_bold(totalText);
    format_set_top(totalText, LXW_BORDER_THIN);
    // The rows run: the title at 0, one row per detail, a blank row, the column titles, then the
    // data. With one detail the titles are on row 3 and the panes freeze above row 4.
    lxw_row_t row = 0;
    worksheet_write_string(sheet, row++, 0, title.toUtf8().constData(), bold);
    for (const QString &detail : details)
        worksheet_write_string(sheet, row++, 0, detail.toUtf8().constData(), nullptr);
    ++row;
    const QList<ModelColumn> &columns = list.columns();
    for (int c = 0; c < columns.size(); ++c) {
        // Columns keep their screen widths in pixels.
        worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(columns[c].width), nullptr);
        worksheet_write_string(sheet, row, lxw_col_t(c), columns[c].title.trimmed().toUtf8().constData(), heading);
    }
    worksheet_freeze_panes(sheet, ++row, 0);
    for (int r = 0; r < list.rowCount(); ++r, ++row) {
        const bool total = list.row(r).total;
        for (int c = 0; c < columns.size(); ++c) {
            const ListCell &cell = list.cell(r, c);
            const bool isAmount = columns[c].kind == ColumnKind::Amount;
            // Amounts always get the number format; total rows add bold and a top border, and
            // other text cells get no format.
            lxw_format *format = isAmount ? (total ? totalAmount : amount) : (total ? totalText : nullptr);
            if (cell.isNumber()) {
                worksheet_write_number(sheet, row, lxw_col_t(c),
                    isAmount ? double(cell.number()) / hundredths : double(cell.number()), format);
                continue;
            }
            const QByteArray text = cell.displayText(columns[c].kind).toUtf8();
            // An empty text cell is left out, except in a total row, where a blank cell still
            // carries the top border.
            if (!text.isEmpty())
                worksheet_write_string(sheet, row, lxw_col_t(c), text.constData(), format);
            else if (total)
                worksheet_write_blank(sheet, row, lxw_col_t(c), format);
        }
    }
    // The file is written only here, when the workbook is closed.
    workbook_close(workbook);
}

// The output of a tool run on a file; empty when it failed.
QByteArray toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, times out or exits with a non-zero code gives empty output, which
    // callers take as failure.
    if (!process.waitForFinished(toolTimeoutMs) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The words a PDF holds, in order of reading page by page, sorted: the same pages whatever
// their layout.
QStringList pdfWords(const QString &path)
{
    // The text is split on any whitespace and sorted, so line breaks and reading order do not
    // count; only the multiset of words is compared.
    QStringList words = QString::fromUtf8(toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
                            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::sort(words.begin(), words.end());
    return words;
}

// A workbook's values: its shared strings, and its cells without their formats.
QString workbookValues(const QString &path)
{
    QString sheet = QString::fromUtf8(
        toolOutput(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")}));
    // Style indices such as s="3" are removed, so the two sides may number their formats
    // differently and still match.
    sheet.remove(QRegularExpression(QStringLiteral(" s=\"\\d+\"")));
    // The shared strings come first, followed by the cells, so both the string table and the cell
    // references must agree.
    return QString::fromUtf8(toolOutput(
               QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")}))
        + sheet;
}

// One way out of the shown journal: the page's button, with the dialog answered by a file of
// the benchmark's, against the same rows written by hand; `compare` reads both files back.
struct Output {
    QString name;
    QString suffix;
    // Called with the file before a run and with an empty path after it, so a later dialog is not
    // answered by a stale file.
    std::function<void(const QString &file)> chooseFile;
    std::function<void(DocumentJournalPage &page)> click;
    std::function<void(const QString &file, const QString &title, const QStringList &details, const ListModel &list)>
        write;
    std::function<QString(const QString &byProgram, const QString &byHand)> compare;
};

Entry outputEntry(std::shared_ptr<ShownJournal> journal, const Output &output)
{
    // Both sides write a fixed path in the journal's folder, so each run replaces the previous
    // file.
    const QString byProgram = journal->file(QStringLiteral("program.") + output.suffix);
    const QString byHand = journal->file(QStringLiteral("limit.") + output.suffix);
    Entry entry;
    entry.name = output.name;
    entry.runs = outputRuns;
    entry.program.prepare = [output, byProgram] { output.chooseFile(byProgram); };
    // The first timed run may also build and fill the page if no check has done so before.
    entry.program.run = [output, journal] { output.click(journal->page()); };
    entry.program.finish = [output] { output.chooseFile({}); };
    entry.limit.run = [output, journal, byHand] {
        output.write(
            byHand, QStringLiteral("JOURNAL DES FACTURES"), {periodLine(journal->page().period())}, journal->rows());
    };
    // The lambda takes a copy of the entry as it stands before check is set; it runs each side
    // once in the same order as the timed runs.
    entry.check = [entry, output, byProgram, byHand]() -> QString {
        entry.program.prepare();
        entry.program.run();
        entry.program.finish();
        entry.limit.run();
        return output.compare(byProgram, byHand);
    };
    return entry;
}

QString comparePdfs(const QString &byProgram, const QString &byHand)
{
    const QStringList program = pdfWords(byProgram);
    const QStringList limit = pdfWords(byHand);
    // Only an empty result from the program's file is reported as a tool failure; an empty
    // hand-written result shows up as a difference.
    if (program.isEmpty())
        return QStringLiteral("no text read from the printed journal (pdftotext)");
    // Looping to the longer list means an extra word on either side is found: with 1200 words
    // against 1199, the first index where the sorted lists part is reported.
    for (qsizetype i = 0; i < std::max(program.size(), limit.size()); ++i) {
        if (program.value(i) != limit.value(i) || i >= program.size() || i >= limit.size())
            return QStringLiteral("%1 words printed, %2 by hand; first difference: %3 / %4")
                .arg(program.size())
                .arg(limit.size())
                .arg(program.value(i), limit.value(i));
    }
    return {};
}

QString compareWorkbooks(const QString &byProgram, const QString &byHand)
{
    const QString program = workbookValues(byProgram);
    if (program.isEmpty())
        return QStringLiteral("no sheet read from the exported journal (unzip)");
    // The values are compared as whole strings, so any difference in a cell or a shared string
    // fails the check.
    return program == workbookValues(byHand) ? QString() : QStringLiteral("the workbooks hold other values");
}

} // namespace

std::vector<Entry> outputEntries(const BenchContext &)
{
    // One journal serves both entries, so the page is built and filled once for the PDF and the
    // workbook alike.
    auto journal = std::make_shared<ShownJournal>();
    const Output pdf{QStringLiteral("invoices journal of a year printed to PDF"), QStringLiteral("pdf"),
        [](const QString &file) { benchDialogs().printTo = file; },
        [](DocumentJournalPage &page) { page.printButton->click(); }, writePdf, comparePdfs};
    const Output workbook{QStringLiteral("invoices journal of a year exported to .xlsx"), QStringLiteral("xlsx"),
        [](const QString &file) { benchDialogs().saveTo = file; },
        [](DocumentJournalPage &page) { page.exportButton->click(); }, writeXlsx, compareWorkbooks};
    return {outputEntry(journal, pdf), outputEntry(journal, workbook)};
}
