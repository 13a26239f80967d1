/*
 * Writes a report list as an .xlsx workbook through libxlsxwriter. writeWorkbook creates a
 * temporary file beside the target, holds a CNumbers object so numbers are written with a decimal
 * point, and calls writeSheet. writeSheet lays out the title, the detail lines, a blank row, the
 * frozen column titles and then every row, taking its formats from a Formats cache. Only once the
 * workbook has closed without error is the draft renamed over the target.
 */
#include "output/xlsxexport.h"

#include "common/listmodel.h"
#include "output/listprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <locale.h>
#include <map>
#include <string>
#include <tuple>

namespace {

constexpr double kTitleFontSize = 14;
constexpr lxw_color_t kTitleFill = 0xE1E1E1;
constexpr int kHundredthsPerUnit = 100;
// Excel's limit on a sheet name.
constexpr int kSheetNameLength = 31;
const char *const kAmountFormat = "#,##0.00";

// The library writes numbers with the C library's printf, which follows the process's locale: a
// French locale would write "1234,5" and break the workbook. Numbers are written the C way here.
#ifdef Q_OS_WIN
// Windows' C library keeps a locale per thread once asked to, and the library's printf uses it.
class CNumbers {
public:
    CNumbers()
        : m_mode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
    {
        if (const char *current = setlocale(LC_NUMERIC, nullptr))
            m_previous = current;
        setlocale(LC_NUMERIC, "C");
    }
    ~CNumbers()
    {
        if (!m_previous.empty())
            setlocale(LC_NUMERIC, m_previous.c_str());
        _configthreadlocale(m_mode);
    }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    int m_mode;
    std::string m_previous;
};
#else
class CNumbers {
public:
    CNumbers()
    {
        // The other categories stay as they are; newlocale takes the copy over when it succeeds.
        locale_t current = duplocale(LC_GLOBAL_LOCALE);
        m_c = current ? newlocale(LC_NUMERIC_MASK, "C", current) : nullptr;
        if (m_c)
            m_previous = uselocale(m_c);
        else if (current)
            freelocale(current);
    }
    ~CNumbers()
    {
        // When newlocale failed nothing was changed, so there is nothing to restore.
        if (m_c) {
            uselocale(m_previous);
            freelocale(m_c);
        }
    }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
};
#endif

QByteArray utf8(const QString &text)
{
    // The library takes UTF-8 C strings; the returned QByteArray lives until the end of the full
    // expression, which covers the library call it is passed to.
    return text.toUtf8();
}

// The formats a sheet needs, made once each.
class Formats {
public:
    explicit Formats(lxw_workbook *workbook)
        : m_workbook(workbook)
    { }

    // Cached by kind, alignment and boldness, so a long sheet adds at most one format per
    // combination; amount cells take the number format and ignore their alignment, and bold total
    // cells also get a thin top border.
    lxw_format *cell(ColumnKind kind, ColumnAlignment alignment, bool bold)
    {
        const auto key = std::make_tuple(kind, alignment, bold);
        const auto found = m_cells.find(key);
        if (found != m_cells.end())
            return found->second;
        lxw_format *format = workbook_add_format(m_workbook);
        if (kind == ColumnKind::Amount)
            format_set_num_format(format, kAmountFormat);
        else if (alignment == ColumnAlignment::Right)
            format_set_align(format, LXW_ALIGN_RIGHT);
        else if (alignment == ColumnAlignment::Centre)
            format_set_align(format, LXW_ALIGN_CENTER);
        if (bold) {
            format_set_bold(format);
            format_set_top(format, LXW_BORDER_THIN);
        }
        m_cells.emplace(key, format);
        return format;
    }

    // Unlike cell formats, title formats are made anew on each call.
    lxw_format *title()
    {
        lxw_format *format = workbook_add_format(m_workbook);
        format_set_bold(format);
        format_set_font_size(format, kTitleFontSize);
        return format;
    }

    lxw_format *columnTitle(ColumnKind kind, ColumnAlignment alignment)
    {
        lxw_format *format = workbook_add_format(m_workbook);
        format_set_bold(format);
        format_set_bottom(format, LXW_BORDER_THIN);
        format_set_bg_color(format, kTitleFill);
        if (kind == ColumnKind::Amount || alignment == ColumnAlignment::Right)
            format_set_align(format, LXW_ALIGN_RIGHT);
        else if (alignment == ColumnAlignment::Centre)
            format_set_align(format, LXW_ALIGN_CENTER);
        return format;
    }

private:
    lxw_workbook *m_workbook;
    std::map<std::tuple<ColumnKind, ColumnAlignment, bool>, lxw_format *> m_cells;
};

// Removes the characters Excel rejects in sheet names, cuts to 31 characters and falls back to
// "Feuil1" when nothing is left or the library still rejects the name.
QString sheetName(lxw_workbook *workbook, const QString &title)
{
    QString name = title;
    for (const QChar forbidden : QStringLiteral("[]:*?/\\'"))
        name.remove(forbidden);
    name = name.left(kSheetNameLength).trimmed();
    if (name.isEmpty() || workbook_validate_sheet_name(workbook, utf8(name).constData()) != LXW_NO_ERROR)
        return QStringLiteral("Feuil1");
    return name;
}

void writeSheet(lxw_workbook *workbook, const ReportHeading &heading, const ListModel &list)
{
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, utf8(sheetName(workbook, heading.title)).constData());
    Formats formats(workbook);
    const QList<ModelColumn> &columns = list.columns();

    // Title at row 0, one row per detail, a blank row, then the column titles: with two details
    // the titles land on row 4 and the panes freeze above row 5, keeping them in view.
    lxw_row_t row = 0;
    worksheet_write_string(sheet, row++, 0, utf8(heading.title).constData(), formats.title());
    for (const QString &detail : heading.details)
        worksheet_write_string(sheet, row++, 0, utf8(detail).constData(), nullptr);
    ++row;

    for (int c = 0; c < columns.size(); ++c) {
        const ModelColumn &column = columns[c];
        // A negative width in the model becomes 0 pixels.
        worksheet_set_column_pixels(sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::max(column.width, 0)), nullptr);
        worksheet_write_string(sheet, row, lxw_col_t(c), utf8(column.title.trimmed()).constData(),
            formats.columnTitle(column.kind, column.alignment));
    }
    ++row;
    worksheet_freeze_panes(sheet, row, 0);

    for (int r = 0; r < list.rowCount(); ++r, ++row) {
        const bool total = list.row(r).total;
        for (int c = 0; c < columns.size(); ++c) {
            const ModelColumn &column = columns[c];
            const ListCell &cell = list.cell(r, c);
            lxw_format *format = formats.cell(column.kind, column.alignment, total);
            if (cell.isNumber()) {
                // The workbook keeps numbers as doubles: this is where hundredths become units.
                const double value = column.kind == ColumnKind::Amount ? double(cell.number()) / kHundredthsPerUnit
                                                                       : double(cell.number());
                worksheet_write_number(sheet, row, lxw_col_t(c), value, format);
            } else {
                const QString text = cell.displayText(column.kind);
                // Empty cells stay unwritten, except in the total row, where a formatted blank
                // carries the bold top border across the whole row.
                if (!text.isEmpty())
                    worksheet_write_string(sheet, row, lxw_col_t(c), utf8(text).constData(), format);
                else if (total)
                    worksheet_write_blank(sheet, row, lxw_col_t(c), format);
            }
        }
    }
}

QString cannotWrite(const QString &path)
{
    return QStringLiteral("Le fichier %1 n'a pas pu être écrit.").arg(QDir::toNativeSeparators(path));
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool writeWorkbook(const QString &path, const ReportHeading &heading, const ListModel &list, QString *error)
{
    const QFileInfo target(path);
    // Written beside the target first, so a failed export never leaves half a workbook behind.
    QTemporaryFile draft(target.absoluteDir().filePath(QStringLiteral("XXXXXX.xlsx")));
    // Opening creates the draft so its unique name exists on disk; it is closed at once so the
    // library can write to that name itself.
    if (!draft.open())
        return fail(error, cannotWrite(path));
    draft.close();

    // Held until the function returns, so every number the library writes, through workbook_close,
    // uses a decimal point.
    const CNumbers cNumbers;
    lxw_workbook *workbook = workbook_new(QFile::encodeName(draft.fileName()).constData());
    if (!workbook)
        return fail(error, cannotWrite(path));
    writeSheet(workbook, heading, list);
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR)
        return fail(error, cannotWrite(path) + QStringLiteral(" (") + QString::fromUtf8(lxw_strerror(closed)) + u')');

    // QFile::rename won't replace an existing file, so the old workbook is removed first; on any
    // return before the rename, the temporary file's destructor deletes the draft.
    if (target.exists() && !QFile::remove(path))
        return fail(error, cannotWrite(path) + QStringLiteral(" Il est peut-être ouvert dans un autre programme."));
    if (!draft.rename(path))
        return fail(error, cannotWrite(path));
    // Without this, the QTemporaryFile destructor would delete the workbook now at path.
    draft.setAutoRemove(false);
    return true;
}
