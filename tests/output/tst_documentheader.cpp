#include "output/documentheader.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

namespace {

bool fullyOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

bool coloured(const QImage &image, int x, int y)
{
    const QColor pixel = image.pixelColor(x, y);
    return pixel.saturation() > 100 && pixel.value() > 60;
}

// The logo's width and height, measured along a row and a column through its plain top-left part.
QSize logoSize(const QImage &image)
{
    // A point of the logo, in units of the picture's height (194 at its own size).
    const int seed = image.height() * 30 / 194;
    int left = seed;
    int right = seed;
    int top = seed;
    int bottom = seed;
    while (left > 0 && coloured(image, left - 1, seed))
        --left;
    while (right + 1 < image.width() && coloured(image, right + 1, seed))
        ++right;
    while (top > 0 && coloured(image, seed, top - 1))
        --top;
    while (bottom + 1 < image.height() && coloured(image, seed, bottom + 1))
        ++bottom;
    return QSize(right - left + 1, bottom - top + 1);
}

QImage headerIn(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawDocumentHeader(painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

class TestDocumentHeader : public QObject {
    Q_OBJECT
private slots:
    void picture();
    void keepsItsShapeOnAWiderPage_data();
    void keepsItsShapeOnAWiderPage();
};

void TestDocumentHeader::picture()
{
    const QPixmap &header = documentHeaderPicture();
    QCOMPARE(header.size(), QSize(997, 194));
    const QImage image = header.toImage().convertToFormat(QImage::Format_ARGB32);
    // Printed as it is: no transparent pixel may let the paper through unevenly.
    QVERIFY(fullyOpaque(image));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 20);
    // Painted once: every printer gets the same picture.
    QCOMPARE(documentHeaderPicture().cacheKey(), header.cacheKey());
}

void TestDocumentHeader::keepsItsShapeOnAWiderPage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("the picture") << QSize(997, 194);
    QTest::newRow("19.4 x 3 cm") << QSize(1940, 300);
    QTest::newRow("across a turned page") << QSize(2810, 300);
}

void TestDocumentHeader::keepsItsShapeOnAWiderPage()
{
    QFETCH(QSize, size);
    const QImage image = headerIn(size);
    QVERIFY(fullyOpaque(image));
    const QSize logo = logoSize(image);
    // The logo is square however wide the header is drawn.
    QVERIFY2(qAbs(logo.width() - logo.height()) <= size.height() / 50,
        qPrintable(QStringLiteral("%1 x %2").arg(logo.width()).arg(logo.height())));
    QVERIFY(logo.height() > size.height() / 2);
}

QTEST_MAIN(TestDocumentHeader)
#include "tst_documentheader.moc"
