/*
 * Checks amountInWords, which turns an amount held in hundredths into French words for the dinars
 * followed by the centimes as two digits and "Cts". The expected strings keep every leading,
 * doubled and trailing space exactly as given, so a change in spacing fails the test. The rows
 * cover the tens, the irregular seventies to nineties, each group from hundreds to milliards,
 * centimes alone, amounts past the milliards and a negative total.
 */
#include "invoicing/amountinwords.h"

#include <QTest>

class TestAmountInWords : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
};

void TestAmountInWords::words_data()
{
    // Amounts are given in hundredths as qint64, so 119000 stands for 1 190.00 and 50 for 0.50.
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<QString>("expected");

    // The invoice examples, spaces included.
    QTest::newRow("21.00") << 2100LL << "Vingt et Un Dinars 00 Cts";
    // A group of one hundred or one thousand is expected without "Un", as "Cent" and "Mille", with
    // a space where the number word would stand.
    QTest::newRow("1 190.00") << 119000LL << " Mille  Cent Quatre Vingt Dix Dinars 00 Cts";
    QTest::newRow("200.00") << 20000LL << "Deux Cent  Dinars 00 Cts";
    QTest::newRow("1 234 567.89") << 123456789LL
                                  << "Un Million Deux Cent Trente Quatre Mille Cinq Cent Soixante Sept Dinars 89 Cts";
    // "Un Million" is followed by "Mille" with no "Un", while in the milliard row below the
    // thousand group reads "Un Mille"; both are expected exactly as written.
    QTest::newRow("1 001 000.00") << 100100000LL << "  Un Million Mille   Dinars 00 Cts";
    QTest::newRow("1 000 001 000.00") << 100000100000LL << "Un Milliard Un Mille  Dinars 00 Cts";
    QTest::newRow("0.50") << 50LL << " Dinars 50 Cts";

    // Tens and the irregular seventies to nineties.
    QTest::newRow("17") << 1700LL << "Dix sept Dinars 00 Cts";
    QTest::newRow("61") << 6100LL << "Soixante et Un Dinars 00 Cts";
    QTest::newRow("71") << 7100LL << "Soixante et Onze Dinars 00 Cts";
    QTest::newRow("77") << 7700LL << "Soixante Dix Sept Dinars 00 Cts";
    QTest::newRow("80") << 8000LL << "Quatre Vingt Dinars 00 Cts";
    QTest::newRow("81") << 8100LL << "Quatre Vingt et Un Dinars 00 Cts";
    QTest::newRow("82") << 8200LL << "Quatre Vingt Deux Dinars 00 Cts";
    QTest::newRow("90") << 9000LL << "Quatre Vingt Dix Dinars 00 Cts";
    QTest::newRow("91") << 9100LL << "Quatre Vingt et Onze Dinars 00 Cts";
    QTest::newRow("92") << 9200LL << "Quatre Vingt Douze Dinars 00 Cts";
    QTest::newRow("99") << 9900LL << "Quatre Vingt Dix Neuf Dinars 00 Cts";

    // Hundreds, thousands, millions, milliards.
    QTest::newRow("100") << 10000LL << " Cent  Dinars 00 Cts";
    // 101 reads "Cent Un" with no "et"; "et" is expected only in the tens rows such as 21, 61, 71,
    // 81 and 91.
    QTest::newRow("101") << 10100LL << " Cent Un Dinars 00 Cts";
    QTest::newRow("1 000") << 100000LL << " Mille  Dinars 00 Cts";
    QTest::newRow("1 001") << 100100LL << " Mille Un Dinars 00 Cts";
    QTest::newRow("2 500") << 250000LL << "Deux Mille Cinq Cent  Dinars 00 Cts";
    QTest::newRow("21 000") << 2100000LL << "Vingt et Un Mille  Dinars 00 Cts";
    QTest::newRow("180 000") << 18000000LL << " Cent Quatre Vingt Mille  Dinars 00 Cts";
    QTest::newRow("81 000") << 8100000LL << "Quatre Vingt et Un Mille  Dinars 00 Cts";
    QTest::newRow("191") << 19100LL << " Cent Quatre Vingt et Onze Dinars 00 Cts";
    QTest::newRow("1 000 000") << 100000000LL << "Un Million  Dinars 00 Cts";
    // From two upwards the expected words take the plural "Millions", and "Milliards" in the
    // highest row, while "Mille" never changes.
    QTest::newRow("2 000 000") << 200000000LL << "Deux Millions  Dinars 00 Cts";
    // 5 001 000 has an empty group between the millions and the thousands, and the expected text
    // keeps the extra spaces it leaves.
    QTest::newRow("5 001 000") << 500100000LL << "Cinq Millions  Mille    Dinars 00 Cts";
    QTest::newRow("1 000 000 000") << 100000000000LL << "Un Milliard  Dinars 00 Cts";
    QTest::newRow("1 001 001 000") << 100100100000LL << "Un Milliard   Un Million Mille   Dinars 00 Cts";
    // 99999999999999 hundredths is 999 999 999 999.99, the largest amount whose every group is put
    // into words.
    QTest::newRow("highest") << 99999999999999LL
                             << "Neuf Cent Quatre Vingt Dix Neuf Milliards Neuf Cent Quatre Vingt Dix Neuf Millions "
                                "Neuf Cent Quatre Vingt Dix Neuf Mille Neuf Cent Quatre Vingt Dix Neuf Dinars 99 Cts";

    // Centimes stay in figures, exactly two of them.
    QTest::newRow("0") << 0LL << " Dinars 00 Cts";
    // Centimes are always two digits, so 5 hundredths reads "05", and an amount under one dinar
    // has no words before " Dinars".
    QTest::newRow("0.05") << 5LL << " Dinars 05 Cts";
    QTest::newRow("12.05") << 1205LL << "Douze Dinars 05 Cts";
    QTest::newRow("1 201.90") << 120190LL << " Mille Deux Cent Un Dinars 90 Cts";

    // Beyond the milliards there are no words: the cents alone.
    QTest::newRow("a thousand milliards") << 100000000000050LL << " Dinars 50 Cts";
    // The largest qint64, 9223372036854775807, ends in 07, so only "07 Cts" is expected, since the
    // dinars lie past the milliards.
    QTest::newRow("largest amount") << std::numeric_limits<qint64>::max() << " Dinars 07 Cts";
    // A negative total is never put into words.
    QTest::newRow("negative") << -500LL << "";
}

void TestAmountInWords::words()
{
    QFETCH(qint64, hundredths);
    QFETCH(QString, expected);
    // Each row compares the whole string, spaces included, so an extra or missing space fails that
    // row.
    QCOMPARE(amountInWords(hundredths), expected);
}

QTEST_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
