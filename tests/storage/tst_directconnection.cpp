/*
 * Exercises DirectConnection and DirectStatement on real files in temporary folders. It covers
 * files that cannot be opened, inserts through a prepared statement inside an explicit
 * transaction, and one statement re-bound and stepped again after reset(). It also covers how
 * refusals (a missing table, writes on a read-only connection) show through ok() and error(). Data
 * folders come from makeDataFolder. One test reads back through the shared Db connections with
 * readRows, so it closes them with closeDatabases before it ends.
 */
#include "storage/directconnection.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <array>

class TestDirectConnection : public QObject {
    Q_OBJECT
private slots:
    void unopenableFiles_data();
    void unopenableFiles();
    void insertsTextsAsTheColumnsDeclare();
    void statementSteppedAgainWithOtherValues();
    void refusalsAreReported();
};

void TestDirectConnection::unopenableFiles_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << false;
    // This row writes a plain text file first, so the open fails on the file's content rather than
    // on its absence.
    QTest::newRow("not a database") << true;
}

void TestDirectConnection::unopenableFiles()
{
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("prod.db"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is a text file, not a database.\n");
    }
    DirectConnection connection(path, DirectConnection::Mode::ReadWrite);
    QVERIFY(!connection.isOpen());
    // Either way the connection's error text names the path it tried to open.
    QVERIFY(connection.error().contains(path));
    // Never created behind the caller's back.
    QCOMPARE(QFile::exists(path), exists);
    // Preparing on a connection that never opened still returns a statement; the test expects it
    // to report not ok and to give no row.
    DirectStatement statement = connection.prepare("select 1");
    QVERIFY(!statement.ok());
    QVERIFY(!statement.next());
}

void TestDirectConnection::insertsTextsAsTheColumnsDeclare()
{
    QTemporaryDir dir;
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    QVERIFY(makeDataFolder(data));
    const QString file = QDir(data).filePath(QStringLiteral("prod.db"));
    {
        // The connection lives only in this block, so it is gone before openDatabases opens the
        // same Data folder below.
        DirectConnection connection(file, DirectConnection::Mode::ReadWrite);
        QVERIFY(connection.isOpen());
        QVERIFY(connection.execute("BEGIN"));
        DirectStatement insert = connection.prepare("insert into fprod (Codeprod, fam, Prod, Qi) values (?,?,?,?)");
        // Qi receives the text "0150" and reads back as "150", so the integer column turns the
        // text into a number.
        QVERIFY(insert.execute({"10", "", "PEINTURE \"MAT\" L'ÉTÉ", "0150"}));
        // A default-constructed QByteArrayView is stored the same way as "": the read-back expects
        // typeof(fam) to be text for both rows.
        QVERIFY(insert.execute({"9", QByteArrayView(), "B", "5"}));
        QVERIFY(connection.execute("COMMIT"));
    }
    // An empty result from openDatabases means every connection opened.
    QVERIFY(openDatabases(data).isEmpty());
    // Integer columns compare as numbers (9 before 10); an empty value is an empty text, not NULL.
    QCOMPARE(readRows(Db::prod, "select codeprod, typeof(fam), fam, prod, qi from fprod order by codeprod"),
        (QList<QStringList>{{"9", "text", "", "B", "5"}, {"10", "text", "", "PEINTURE \"MAT\" L'ÉTÉ", "150"}}));
    // openDatabases opened the shared connections, so they are closed here before the temporary
    // folder goes.
    closeDatabases();
}

void TestDirectConnection::statementSteppedAgainWithOtherValues()
{
    QTemporaryDir dir;
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    QVERIFY(makeDataFolder(data));
    const QString file = QDir(data).filePath(QStringLiteral("br.db"));
    {
        DirectConnection writer(file, DirectConnection::Mode::ReadWrite);
        DirectStatement insert = writer.prepare("insert into fbr (Numdoc, CodeProd, Qte) values (?,?,?)");
        // Product 7 gets 100 + 250 = 350 over 2 rows and product 8 gets 50 over 1 row, which are
        // the totals expected below.
        for (const auto &row : {std::array<const char *, 3>{"1", "7", "100"}, {"2", "7", "250"}, {"2", "8", "50"}})
            QVERIFY(insert.execute({row[0], row[1], row[2]}));
    }
    DirectConnection reader(file, DirectConnection::Mode::ReadOnly);
    DirectStatement sum = reader.prepare("select sum(qte), count(*) from fbr where codeprod=?");
    QCOMPARE(sum.columnCount(), 2);
    const struct {
        qint64 product;
        qint64 total;
        qint64 rows;
    } expected[] = {{7, 350, 2}, {8, 50, 1}, {9, 0, 0}, {7, 350, 2}};
    for (const auto &e : expected) {
        sum.bind(1, e.product);
        QVERIFY(sum.next());
        QCOMPARE(sum.integer(0), e.total);
        QCOMPARE(sum.integer(1), e.rows);
        QVERIFY(!sum.next());
        // Resetting after the single row has been consumed lets the next bind and next() run the
        // query again from the start.
        sum.reset();
    }
    // A text bound for an integer column finds the same rows.
    sum.bind(1, QByteArrayView("7"));
    QVERIFY(sum.next());
    // text() gives the computed sum as its decimal digits.
    QCOMPARE(sum.text(0), QByteArrayView("350"));
    // After successful steps the statement still reports ok.
    QVERIFY(sum.ok());
}

void TestDirectConnection::refusalsAreReported()
{
    QTemporaryDir dir;
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    QVERIFY(makeDataFolder(data));
    const QString file = QDir(data).filePath(QStringLiteral("bank.db"));
    DirectConnection reader(file, DirectConnection::Mode::ReadOnly);
    // A missing table makes the prepare itself fail, and the error names the table.
    DirectStatement missing = reader.prepare("select * from fnothing");
    QVERIFY(!missing.ok());
    QVERIFY(missing.error().contains(QLatin1String("fnothing")));
    // A read-only connection refuses writes at their step; the statement says why.
    DirectStatement insert = reader.prepare("insert into fbank (Numdoc) values (?)");
    // The statement is ok until it is run; the refusal only appears once execute is attempted.
    QVERIFY(insert.ok());
    QVERIFY(!insert.execute({"1"}));
    QVERIFY(!insert.ok());
    QVERIFY(!insert.error().isEmpty());
    QVERIFY(!reader.execute("delete from fbank"));
    // The connection's error includes the statement it refused.
    QVERIFY(reader.error().contains(QLatin1String("delete from fbank")));
}

QTEST_GUILESS_MAIN(TestDirectConnection)
#include "tst_directconnection.moc"
