/*
 * Answers type-ahead requests from in-memory copies of single table columns, one Column per list,
 * each held in a function-local static. A Column keeps its rows in the statement's order plus an
 * index of row numbers sorted by text. It checks the database file stamp on every request and
 * reloads the whole column only when the stamp differs or the last read failed. The public
 * functions pass the caller's text to matching; families and references are then reduced to
 * distinct values.
 */
#include "masterdata/catalogue.h"

#include "storage/database.h"

#include <algorithm>
#include <vector>

namespace {

// One column of a table in the order of its lists, with a sorted view of its keys so the rows
// beginning with a text are found without looking at the others.
class Column {
public:
    // With `capitals` set, load keeps every text in upper case, so a typed text in capitals also
    // matches values stored in lower case.
    Column(Db::Connection connection, const char *statement, bool capitals)
        : m_connection(connection)
        , m_statement(statement)
        , m_capitals(capitals)
    { }

    // The rows whose key begins with `typed`, in list order; nothing when the read failed.
    std::optional<QList<Proposal>> matching(const QString &typed)
    {
        if (!isCurrent() && !load())
            return std::nullopt;
        // m_byKey is sorted by text, so every text starting with `typed` sits in one run that
        // begins at the first text not below `typed`. For example, typed "AB" over sorted keys AA,
        // ABC, ABD, B starts at ABC and stops at B.
        const auto first = std::lower_bound(m_byKey.cbegin(), m_byKey.cend(), typed,
            [this](int row, const QString &text) { return m_rows[size_t(row)].text < text; });
        std::vector<int> found;
        for (auto it = first; it != m_byKey.cend() && m_rows[size_t(*it)].text.startsWith(typed); ++it)
            found.push_back(*it);
        // Sorting the row numbers puts the hits back in list order, because m_rows holds the rows
        // in the statement's order.
        std::sort(found.begin(), found.end());
        QList<Proposal> proposals;
        proposals.reserve(qsizetype(found.size()));
        for (const int row : found)
            proposals.append(m_rows[size_t(row)]);
        return proposals;
    }

private:
    // A stamp that cannot be read counts as stale, so load runs, meets the same failure and
    // returns false.
    bool isCurrent() const
    {
        const std::optional<FileStamp> stamp = fileStamp(m_connection);
        return m_loaded && stamp && *stamp == m_stamp;
    }

    bool load()
    {
        // Cleared first, so a failed read leaves the column marked unloaded and the next request
        // tries again.
        m_loaded = false;
        m_rows.clear();
        m_byKey.clear();
        // The stamp is taken before the rows, so a change written during the read leaves m_stamp
        // older than the file and forces another load.
        const std::optional<FileStamp> stamp = fileStamp(m_connection);
        if (!stamp)
            return false;
        Query rows = runQuery(m_connection, m_statement);
        while (rows.next()) {
            const QString text = rows.text(1);
            m_rows.push_back({rows.integer(0), m_capitals ? text.toUpper() : text});
        }
        // A read that stops early drops every row rather than serving part of the table.
        if (!rows.ok()) {
            m_rows.clear();
            return false;
        }
        m_byKey.resize(m_rows.size());
        for (size_t i = 0; i < m_rows.size(); ++i)
            m_byKey[i] = int(i);
        // Row numbers start in list order and are sorted with the same QString comparison that
        // matching's lower_bound uses.
        std::stable_sort(m_byKey.begin(), m_byKey.end(),
            [this](int a, int b) { return m_rows[size_t(a)].text < m_rows[size_t(b)].text; });
        m_stamp = *stamp;
        m_loaded = true;
        return true;
    }

    Db::Connection m_connection;
    const char *m_statement;
    bool m_capitals;
    bool m_loaded = false;
    FileStamp m_stamp;
    std::vector<Proposal> m_rows;
    std::vector<int> m_byKey;
};

// Built on first call, so a table is read only when its list is first used, not at start-up.
Column &designations()
{
    static Column column(Db::prod, "select codeprod, prod from fprod order by prod", true);
    return column;
}

Column &families()
{
    static Column column(Db::prod, "select codeprod, fam from fprod order by fam", false);
    return column;
}

Column &references()
{
    static Column column(Db::prod, "select codeprod, ref from fprod order by ref", false);
    return column;
}

// Clients and suppliers each keep their own Column on their own connection; `kind` picks one.
Column &partnerNames(PartnerKind kind)
{
    static Column clients(Db::client, "select codeclient, client from fclient order by client", true);
    static Column suppliers(Db::four, "select codefour, four from ffour order by four", true);
    return kind == PartnerKind::Client ? clients : suppliers;
}

// Rows come in the column's order, so equal values are neighbours: keeping each first one
// offers every value once.
std::optional<QStringList> distinctTexts(const std::optional<QList<Proposal>> &rows)
{
    if (!rows)
        return std::nullopt;
    QStringList texts;
    for (const Proposal &row : *rows) {
        if (texts.isEmpty() || texts.constLast() != row.text)
            texts << row.text;
    }
    return texts;
}

} // namespace

std::optional<QList<Proposal>> proposeDesignations(const QString &typed)
{
    return designations().matching(typed);
}

std::optional<QStringList> proposeFamilies(const QString &typed)
{
    return distinctTexts(families().matching(typed));
}

std::optional<QStringList> proposeReferences(const QString &typed)
{
    return distinctTexts(references().matching(typed));
}

std::optional<QList<Proposal>> proposePartnerNames(PartnerKind kind, const QString &typed)
{
    return partnerNames(kind).matching(typed);
}
