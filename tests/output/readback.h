#pragma once

// Reads printed pages and exported workbooks back the way a person's tools would: pdftotext and
// pdfinfo for a PDF, pdftoppm for its pictures, unzip for the parts of a workbook.

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace readback {

// The standard output of a tool; the test fails when the tool does.
inline QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QTest::qFail(
            qPrintable(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError())),
            __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// The text of one page (from 1), or of the whole document.
inline QString pdfText(const QString &pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), arguments));
}

inline QString pdfInfo(const QString &pdf, const QString &field)
{
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

inline int pdfPageCount(const QString &pdf)
{
    return pdfInfo(pdf, QStringLiteral("Pages")).toInt();
}

// Width and height of the first page, in points.
inline QSizeF pdfPageSize(const QString &pdf)
{
    const QRegularExpression size(QStringLiteral(R"(([\d.]+) x ([\d.]+) pts)"));
    const QRegularExpressionMatch match = size.match(pdfInfo(pdf, QStringLiteral("Page size")));
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

// A word of a page with its box, in points from the page's top-left corner.
struct Word {
    int page = 0;
    QString text;
    QRectF box;
};

inline QList<Word> pdfWords(const QString &pdf)
{
    QTemporaryDir folder;
    const QString html = folder.filePath(QStringLiteral("words.html"));
    run(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, html});
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Word> words;
    int page = 0;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
        } else if (xml.name() == QLatin1String("word")) {
            const auto at = [&](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            words.append({page, xml.readElementText(), box});
        }
    }
    return words;
}

// One page drawn as a picture at the given resolution.
inline QImage pdfPicture(const QString &pdf, int page, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
            QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf,
            prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Whether a picture holds any clearly coloured pixel (the banner), as opposed to black on white.
inline bool hasColour(const QImage &image)
{
    constexpr int saturated = 60;
    constexpr int lit = 40;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.saturation() > saturated && pixel.value() > lit)
                return true;
        }
    }
    return false;
}

inline QByteArray workbookPart(const QString &xlsx, const QString &part)
{
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, part});
}

struct SheetCell {
    // "s" for a text, "n" (or empty) for a number.
    QString type;
    QString value;
    int style = 0;
};

// The cells of the first sheet by reference ("A1"), texts resolved.
inline QMap<QString, SheetCell> workbookCells(const QString &xlsx)
{
    QStringList strings;
    QXmlStreamReader shared(workbookPart(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    while (!shared.atEnd()) {
        if (shared.readNext() == QXmlStreamReader::StartElement && shared.name() == QLatin1String("t"))
            strings << shared.readElementText();
    }
    QMap<QString, SheetCell> cells;
    QXmlStreamReader sheet(workbookPart(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString reference;
    while (!sheet.atEnd()) {
        if (sheet.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sheet.name() == QLatin1String("c")) {
            reference = sheet.attributes().value(QLatin1String("r")).toString();
            SheetCell &cell = cells[reference];
            cell.type = sheet.attributes().value(QLatin1String("t")).toString();
            cell.style = sheet.attributes().value(QLatin1String("s")).toInt();
        } else if (sheet.name() == QLatin1String("v")) {
            SheetCell &cell = cells[reference];
            cell.value = sheet.readElementText();
            if (cell.type == QLatin1String("s"))
                cell.value = strings.value(cell.value.toInt());
        }
    }
    return cells;
}

struct CellStyle {
    bool bold = false;
    QString numberFormat;
};

// The workbook's cell styles, by the index cells refer to.
inline QList<CellStyle> workbookStyles(const QString &xlsx)
{
    // Formats built into the workbook format, which are not written out.
    const QMap<int, QString> builtIn{{0, QStringLiteral("General")}, {1, QStringLiteral("0")},
        {2, QStringLiteral("0.00")}, {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QMap<int, QString> formats = builtIn;
    QList<bool> boldFonts;
    QList<CellStyle> styles;
    QXmlStreamReader xml(workbookPart(xlsx, QStringLiteral("xl/styles.xml")));
    QString section;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attribute = [&](const char *name) { return xml.attributes().value(QLatin1String(name)); };
        if (xml.name() == QLatin1String("fonts") || xml.name() == QLatin1String("cellXfs")
            || xml.name() == QLatin1String("cellStyleXfs"))
            section = xml.name().toString();
        else if (xml.name() == QLatin1String("numFmt"))
            formats[attribute("numFmtId").toInt()] = attribute("formatCode").toString();
        else if (xml.name() == QLatin1String("font") && section == QLatin1String("fonts"))
            boldFonts << false;
        else if (xml.name() == QLatin1String("b") && section == QLatin1String("fonts"))
            boldFonts.last() = true;
        else if (xml.name() == QLatin1String("xf") && section == QLatin1String("cellXfs"))
            styles.append({boldFonts.value(attribute("fontId").toInt()), formats.value(attribute("numFmtId").toInt())});
    }
    return styles;
}

} // namespace readback
