#pragma once

#include <QByteArrayView>
#include <QString>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

// A statement prepared once and stepped many times: bulk inserts and measured reads, where
// preparing each time would cost more than the work itself.
class DirectStatement {
public:
    DirectStatement() = default;
    DirectStatement(DirectStatement &&other) noexcept;
    DirectStatement &operator=(DirectStatement &&other) noexcept;
    DirectStatement(const DirectStatement &) = delete;
    DirectStatement &operator=(const DirectStatement &) = delete;
    ~DirectStatement();

    // False once the engine refused something; error() tells what.
    bool ok() const { return m_statement && m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Binds the values as texts from the first placeholder on, steps to the end and resets:
    // one INSERT or UPDATE. The columns' declared types decide how the texts are stored.
    bool execute(std::initializer_list<QByteArrayView> values);

    // Bound values are copied, so they may go before the statement is stepped.
    void bind(int index, QByteArrayView text);
    void bind(int index, qint64 value);
    // True on a row; false at the end or on an error.
    bool next();
    // Ready to be bound and stepped again.
    void reset();

    int columnCount() const;
    // Columns of the current row; NULL reads as 0 and an empty text.
    qint64 integer(int column) const;
    // Valid until the next step.
    QByteArrayView text(int column) const;

private:
    friend class DirectConnection;
    DirectStatement(sqlite3 *db, sqlite3_stmt *statement, const QString &error);
    void fail();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
};

// A connection of its own on one database file, outside the program's thirteen: the data
// generator fills new files through it and the benchmarks read through it.
class DirectConnection {
public:
    enum class Mode { ReadOnly, ReadWrite };

    // Never creates the file; a file that is not a database counts as not opened.
    DirectConnection(const QString &path, Mode mode);
    DirectConnection(const DirectConnection &) = delete;
    DirectConnection &operator=(const DirectConnection &) = delete;
    ~DirectConnection();

    bool isOpen() const { return m_db != nullptr; }
    QString error() const { return m_error; }

    DirectStatement prepare(const char *sql);
    // A statement without values and without rows: BEGIN, COMMIT, PRAGMA.
    bool execute(const char *sql);

private:
    sqlite3 *m_db = nullptr;
    QString m_error;
};
