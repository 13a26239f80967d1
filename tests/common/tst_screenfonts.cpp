#include "common/screenfonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

// Every screen font is its named face or a free face of the same widths: where the computer lacks
// the face (a Windows computer without it, or Wine), the ones shipped beside the program stand in.
class TestScreenFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namedFaceOrItsLookAlike_data();
    void namedFaceOrItsLookAlike();
};

void TestScreenFonts::initTestCase()
{
#ifdef SELVANO_FALLBACK_FONTS
    // The Windows build's tests run where the program's folder "fonts" is this one.
    addFallbackFonts(QStringLiteral(SELVANO_FALLBACK_FONTS));
#endif
}

void TestScreenFonts::namedFaceOrItsLookAlike_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("lookAlike");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("arial 8") << int(ScreenFont::Arial8) << "Arial"
                             << "Liberation Sans" << 8 << false;
    QTest::newRow("arial 9") << int(ScreenFont::Arial9) << "Arial"
                             << "Liberation Sans" << 9 << false;
    QTest::newRow("trebuchet 8") << int(ScreenFont::Trebuchet8) << "Trebuchet MS"
                                 << "DejaVu Sans" << 8 << false;
    QTest::newRow("trebuchet bold 8") << int(ScreenFont::TrebuchetBold8) << "Trebuchet MS"
                                      << "DejaVu Sans" << 8 << true;
    QTest::newRow("page titles") << int(ScreenFont::Title) << "Trebuchet MS"
                                 << "DejaVu Sans" << 11 << true;
    QTest::newRow("verdana bold 10") << int(ScreenFont::VerdanaBold10) << "Verdana"
                                     << "DejaVu Sans" << 10 << true;
}

void TestScreenFonts::namedFaceOrItsLookAlike()
{
    QFETCH(int, number);
    QFETCH(QString, face);
    QFETCH(QString, lookAlike);
    QFETCH(int, points);
    QFETCH(bool, bold);
    const QFontInfo shown(screenFont(number));
    QVERIFY2(shown.family().compare(face, Qt::CaseInsensitive) == 0 || shown.family() == lookAlike,
        qPrintable(shown.family()));
    QCOMPARE(shown.pointSize(), points);
    QCOMPARE(shown.bold(), bold);
}

QTEST_MAIN(TestScreenFonts)
#include "tst_screenfonts.moc"
