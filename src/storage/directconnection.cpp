/*
 * Wraps the SQLite C API for a private connection and its prepared statements. A DirectConnection
 * opens an existing file, proves it is a database with a first read, and keeps the first error
 * text. prepare hands back a DirectStatement; when the connection or preparation failed, that
 * statement carries the error instead of a handle, so callers can go on without checking at each
 * step. A DirectStatement keeps its first refusal in m_error and then ignores further binds and
 * steps, so ok() stays false for the rest of its life. Moving a statement passes its engine handle
 * on, and only the new owner finalises it.
 */
#include "storage/directconnection.h"

#include <sqlite3.h>

#include <utility>

namespace {

// sqlite3_bind_text reads a null pointer as NULL; an empty value must stay an empty text.
const char *textData(QByteArrayView text)
{
    return text.data() ? text.data() : "";
}

} // namespace

DirectStatement::DirectStatement(sqlite3 *db, sqlite3_stmt *statement, const QString &error)
    : m_db(db)
    , m_statement(statement)
    , m_error(error)
{ }

// m_db is only borrowed and is copied; the handle is exchanged for null so exactly one destructor
// finalises it.
DirectStatement::DirectStatement(DirectStatement &&other) noexcept
    : m_db(other.m_db)
    , m_statement(std::exchange(other.m_statement, nullptr))
    , m_error(std::move(other.m_error))
{ }

DirectStatement &DirectStatement::operator=(DirectStatement &&other) noexcept
{
    if (this != &other) {
        // The statement held until now is finalised before the other's is taken, or it would never
        // be freed.
        sqlite3_finalize(m_statement);
        m_db = other.m_db;
        m_statement = std::exchange(other.m_statement, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

DirectStatement::~DirectStatement()
{
    sqlite3_finalize(m_statement);
}

void DirectStatement::fail()
{
    // Only the first error is kept, because later calls on the same statement would overwrite it
    // with a less telling message.
    if (m_error.isEmpty())
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db)) + QStringLiteral(": ")
            + QString::fromUtf8(sqlite3_sql(m_statement));
}

bool DirectStatement::execute(std::initializer_list<QByteArrayView> values)
{
    if (!ok())
        return false;
    int index = 1;
    // Placeholders are numbered from 1, so the first value binds to ?1, the second to ?2.
    for (const QByteArrayView value : values) {
        // The values live until this call returns, so the engine need not copy them.
        if (sqlite3_bind_text(m_statement, index++, textData(value), int(value.size()), SQLITE_STATIC) != SQLITE_OK) {
            fail();
            break;
        }
    }
    // Any result but SQLITE_DONE counts as a failure, including SQLITE_ROW from a statement that
    // returns rows.
    if (ok() && sqlite3_step(m_statement) != SQLITE_DONE)
        fail();
    // Reset and clearing run even after a failure; clearing matters because the SQLITE_STATIC
    // pointers would dangle once the caller's values are gone.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return ok();
}

void DirectStatement::bind(int index, QByteArrayView text)
{
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is what lets the caller's text go
    // before stepping.
    if (ok() && sqlite3_bind_text(m_statement, index, textData(text), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail();
}

void DirectStatement::bind(int index, qint64 value)
{
    if (ok() && sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        fail();
}

bool DirectStatement::next()
{
    if (!ok())
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail();
    return false;
}

void DirectStatement::reset()
{
    // Bindings and m_error are kept, so a statement that failed stays failed, and a value not
    // bound again is reused.
    if (m_statement)
        sqlite3_reset(m_statement);
}

int DirectStatement::columnCount() const
{
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

qint64 DirectStatement::integer(int column) const
{
    return m_statement ? sqlite3_column_int64(m_statement, column) : 0;
}

QByteArrayView DirectStatement::text(int column) const
{
    if (!m_statement)
        return {};
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    // sqlite3_column_text is called before sqlite3_column_bytes so that the length matches the
    // converted text; a NULL column gives a null pointer and 0 bytes, an empty view.
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
}

DirectConnection::DirectConnection(const QString &path, Mode mode)
{
    const QByteArray name = path.toUtf8();
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    // Without SQLITE_OPEN_CREATE, a missing file fails here. The engine may still allocate m_db on
    // failure, which is why the error branch closes it.
    int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    // A file that is not a database only shows itself at the first read.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // The message is read before sqlite3_close, because it needs the handle.
        m_error = path + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

DirectConnection::~DirectConnection()
{
    // sqlite3_close_v2 accepts null, and it defers the real close until every statement of this
    // connection is finalised.
    sqlite3_close_v2(m_db);
}

DirectStatement DirectConnection::prepare(const char *sql)
{
    // The statement is handed the connection's error, so its error() explains why nothing can run.
    if (!m_db)
        return DirectStatement(nullptr, nullptr, m_error);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        const QString error = QString::fromUtf8(sqlite3_errmsg(m_db)) + QStringLiteral(": ") + QString::fromUtf8(sql);
        sqlite3_finalize(statement);
        return DirectStatement(m_db, nullptr, error);
    }
    return DirectStatement(m_db, statement, {});
}

bool DirectConnection::execute(const char *sql)
{
    if (!m_db)
        return false;
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // The text from sqlite3_exec is preferred over the connection's last message, and it must be
    // freed with sqlite3_free.
    m_error
        = QString::fromUtf8(message ? message : sqlite3_errmsg(m_db)) + QStringLiteral(": ") + QString::fromUtf8(sql);
    sqlite3_free(message);
    return false;
}
