#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

class QPrinter;

// Sets the printer up for one of the program's documents: A4 in the given orientation, named
// after the document (the name a PDF file or a print queue shows).
void preparePrinter(QPrinter &printer, QPageLayout::Orientation orientation, const QString &documentName);

// A printed page laid out in centimetres on an A4 sheet (21 × 29.7 cm, turned in landscape) and
// scaled to the printer's printable area, so one layout fills every printer's page alike.
class PageCanvas {
public:
    static constexpr double kA4ShortCm = 21.0;
    static constexpr double kA4LongCm = 29.7;

    // Starts the document; isActive() is false when the printer cannot start (a PDF file that
    // cannot be written, for one).
    explicit PageCanvas(QPrinter &printer);
    PageCanvas(const PageCanvas &) = delete;
    PageCanvas &operator=(const PageCanvas &) = delete;

    bool isActive() const { return m_painter.isActive(); }
    // Ends the document; returns whether it was written.
    bool finish();

    double widthCm() const { return m_widthCm; }
    double heightCm() const { return m_heightCm; }
    // Printer units of a position or length, rounded to the nearest unit.
    int x(double cm) const;
    int y(double cm) const;
    QRect rect(const QRectF &cm) const;
    // A font whose size is given in centimetres, converted like heights. Arial and Verdana fall
    // back to look-alikes where they are missing.
    QFont font(const QString &family, double sizeCm, QFont::Weight weight = QFont::Normal) const;

    // The document header picture across the top of the page: 19.4 × 3 cm at (1, 0.2) on an
    // upright page, as wide as the margins allow on a turned one.
    void drawBanner();
    // A text whose top-left corner is at (x, y).
    void drawText(double xCm, double yCm, const QString &text, const QFont &font, const QColor &colour = Qt::black);
    // A text aligned inside a box; it may spill out of the box rather than lose characters.
    void drawText(const QRectF &boxCm, Qt::Alignment alignment, const QString &text, const QFont &font,
        const QColor &colour = Qt::black);
    // A filled box with a thin outline; no outline when the outline colour is invalid.
    void drawBand(const QRectF &boxCm, const QColor &fill, const QColor &outline = Qt::black);
    void drawLine(double x1Cm, double y1Cm, double x2Cm, double y2Cm, const QColor &colour = Qt::black);

    // Starts the next page; false when the printer refuses.
    bool newPage();
    int pageNumber() const { return m_page; }
    QPainter &painter() { return m_painter; }

private:
    QPrinter &m_printer;
    QPainter m_painter;
    double m_widthCm = kA4ShortCm;
    double m_heightCm = kA4LongCm;
    int m_page = 1;
};

// The titles of a column band, each at its x position.
struct BandTitle {
    double xCm = 0;
    QString text;
};

// A white band across the page carrying the column titles of a document's lines.
struct ColumnBand {
    double leftCm = 1.0;
    double rightCm = 20.0;
    double heightCm = 0.8;
    // The titles' top, below the band's top.
    double titleOffsetCm = 0.3;
    QString fontFamily = QStringLiteral("Arial");
    double fontSizeCm = 0.25;
    QList<BandTitle> titles;
};

// The lines of a document under its column band. A line that would pass the bottom of the page
// goes to a new page, which gets the banner and the band again.
class DocumentLines {
public:
    DocumentLines(PageCanvas &canvas, ColumnBand band);

    // Where the lines stop on every page.
    double bottomCm = 27.5;
    // Where the band goes on the pages after the first, below the banner.
    double continuationBandTopCm = 3.6;
    // Room between the band and the first line under it.
    double gapCm = 0.4;
    // Run on each new page once its banner is drawn, before its band (a page number, a title
    // saying the document goes on).
    std::function<void()> onNewPage;

    // Draws the band at y and returns the top of the first line.
    double start(double bandTopCm);
    // The top of the next line of this height: the line goes on a new page when it would not fit.
    double nextLine(double heightCm);
    // Where the next line would start.
    double position() const { return m_y; }
    // How many pages lines of these heights take from a band at y, counted as nextLine places
    // them, so every page can say how many there are before the first is drawn.
    int pagesFor(double bandTopCm, const QList<double> &lineHeightsCm) const;

private:
    void drawBand(double topCm);
    double firstLineTop(double bandTopCm) const { return bandTopCm + m_band.heightCm + gapCm; }
    bool fits(double topCm, double heightCm) const { return topCm + heightCm <= bottomCm; }

    PageCanvas &m_canvas;
    ColumnBand m_band;
    double m_y = 0;
};
