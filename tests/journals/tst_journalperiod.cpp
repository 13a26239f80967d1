/*
 * Tests the period helpers shared by the journals. checkPeriod validates the dd/MM/yyyy bounds and
 * turns them into calendar keys, or refuses them with a message. periodLine builds the heading.
 * PeriodProgress turns the day keys reached by one or more sources into steps for a listener.
 * addAmounts adds two amounts and reports overflow instead of wrapping.
 */
#include "journals/journalperiod.h"

#include <QTest>

#include <limits>

class TestJournalPeriod : public QObject {
    Q_OBJECT

private slots:
    void checkPeriod_data();
    void checkPeriod();
    void periodLine();
    void progressOfOneSource_data();
    void progressOfOneSource();
    void progressOfSeveralSources();
    void progressWithoutListener();
    void addAmounts_data();
    void addAmounts();
};

void TestJournalPeriod::checkPeriod_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Calendar keys: day + 31 × month + 372 × year.
    QTest::newRow("a month") << "01/03/2024"
                             << "31/03/2024" << QString() << 753022 << 753052;
    QTest::newRow("one day") << "15/03/2024"
                             << "15/03/2024" << QString() << 753036 << 753036;
    QTest::newRow("first year accepted") << "01/01/2014"
                                         << "02/01/2014" << QString() << 749240 << 749241;
    QTest::newRow("early January") << "01/01/2023"
                                   << "05/01/2023" << QString() << 752588 << 752592;
    // The day key of 31/12/2022 is above that of 01/01/2023; the calendar decides.
    QTest::newRow("new year's eve to new year's day") << "31/12/2022"
                                                      << "01/01/2023" << QString() << 752587 << 752588;
    QTest::newRow("first date before 2014") << "31/12/2013"
                                            << "05/01/2014"
                                            << "Date début incorrecte ! " << 0 << 0;
    QTest::newRow("first date empty") << ""
                                      << "05/01/2024"
                                      << "Date début incorrecte ! " << 0 << 0;
    QTest::newRow("last date day 32") << "01/03/2024"
                                      << "32/03/2024"
                                      << "Date fin incorrecte ! " << 0 << 0;
    QTest::newRow("last date month 0") << "01/03/2024"
                                       << "10/00/2024"
                                       << "Date fin incorrecte ! " << 0 << 0;
    // When both dates are wrong, only the first-date message is given.
    QTest::newRow("both wrong") << "00/01/2024"
                                << "10/13/2024"
                                << "Date début incorrecte ! " << 0 << 0;
    QTest::newRow("reversed") << "02/03/2024"
                              << "01/03/2024"
                              << "Dates incorrectes ! " << 0 << 0;
    QTest::newRow("reversed across the year end") << "05/01/2023"
                                                  << "29/12/2022"
                                                  << "Dates incorrectes ! " << 0 << 0;
}

void TestJournalPeriod::checkPeriod()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(int, first);
    QFETCH(int, last);
    // On refusal only the outcome is checked; the keys are not compared.
    const auto [outcome, keys] = ::checkPeriod({from, to});
    if (message.isEmpty()) {
        QVERIFY(outcome.isDone());
        QCOMPARE(keys.first, first);
        QCOMPARE(keys.last, last);
    } else {
        QVERIFY(outcome.isRefused());
        QCOMPARE(outcome.title(), QStringLiteral("Erreur"));
        QCOMPARE(outcome.message(), message);
    }
}

void TestJournalPeriod::periodLine()
{
    QCOMPARE(::periodLine({QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024")}),
        QStringLiteral("PERIODE DU : 01/03/2024 AU : 31/03/2024"));
}

void TestJournalPeriod::progressOfOneSource_data()
{
    QTest::addColumn<QList<int>>("dayKeys");
    QTest::addColumn<QList<int>>("steps");
    // A period of 300 days: one step a day.
    QTest::newRow("start, middle, end") << QList<int>{1000, 1150, 1299} << QList<int>{0, 150, 299, 300};
    // Repeating a key tells nothing new: three reports of 1010 give a single 10.
    QTest::newRow("same day told once") << QList<int>{1010, 1010, 1010} << QList<int>{0, 10, 300};
    // 900 lies before the period and gives nothing beyond the 0 already told. 2000 lies past it
    // and gives 300, and finished does not repeat 300.
    QTest::newRow("keys outside the period are held in") << QList<int>{900, 2000} << QList<int>{0, 300};
}

void TestJournalPeriod::progressOfOneSource()
{
    QFETCH(QList<int>, dayKeys);
    QFETCH(QList<int>, steps);
    QList<int> told;
    const Progress listener = [&told](int step) { told << step; };
    PeriodProgress progress(listener, {1000, 1299});
    for (int key : dayKeys)
        progress.reached(0, key);
    progress.finished(0);
    QCOMPARE(told, steps);
}

void TestJournalPeriod::progressOfSeveralSources()
{
    QList<int> told;
    const Progress listener = [&told](int step) { told << step; };
    // Three sources share the bar, each with 100 steps over a period of 100 days. Source 0 at key
    // 50 gives 49, and its finish gives 100. Source 1 at key 1 adds 0, so nothing is told. Its
    // finish gives 200, and source 2's finish gives 300.
    PeriodProgress progress(listener, {1, 100}, 3);
    progress.reached(0, 50);
    progress.finished(0);
    progress.reached(1, 1);
    progress.finished(1);
    progress.finished(2);
    QCOMPARE(told, (QList<int>{0, 49, 100, 200, 300}));
}

void TestJournalPeriod::progressWithoutListener()
{
    // A default-constructed Progress with no target: reaching and finishing must simply do
    // nothing.
    PeriodProgress progress({}, {1, 1});
    progress.reached(0, 1);
    progress.finished(0);
}

void TestJournalPeriod::addAmounts_data()
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<bool>("fits");
    // 125050 + (-50) = 125000 fits. Adding 1 to the largest qint64, or -1 to the smallest, must
    // give no value instead of wrapping.
    QTest::newRow("small") << qint64(125050) << qint64(-50) << true;
    QTest::newRow("up to the largest") << largest - 1 << qint64(1) << true;
    QTest::newRow("beyond the largest") << largest << qint64(1) << false;
    QTest::newRow("beyond the smallest") << smallest << qint64(-1) << false;
}

void TestJournalPeriod::addAmounts()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(bool, fits);
    const std::optional<qint64> sum = ::addAmounts(a, b);
    QCOMPARE(sum.has_value(), fits);
    if (fits)
        QCOMPARE(*sum, a + b);
}

QTEST_MAIN(TestJournalPeriod)
#include "tst_journalperiod.moc"
