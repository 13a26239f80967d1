/*
 * Reads one or two integer sums from the first result row and adds or subtracts them with overflow
 * checks. A missing value at any step stays missing.
 */
#include "treasury/storedsums.h"

std::optional<qint64> readSum(Db::Connection connection, const char *sql, SqlValues values)
{
    const std::optional<std::pair<qint64, qint64>> sums = readTwoSums(connection, sql, values);
    if (!sums)
        return std::nullopt;
    return sums->first;
}

std::optional<std::pair<qint64, qint64>> readTwoSums(Db::Connection connection, const char *sql, SqlValues values)
{
    Query query = runQuery(connection, sql, values);
    std::pair<qint64, qint64> sums{0, 0};
    // Only the first row is read. A statement giving one column yields 0 as its second sum.
    if (query.next())
        sums = {query.integer(0), query.columnCount() > 1 ? query.integer(1) : 0};
    // The state is checked after next(), so a failure while fetching still yields no value rather
    // than zeros.
    if (!query.ok())
        return std::nullopt;
    return sums;
}

std::optional<qint64> checkedAdd(std::optional<qint64> a, std::optional<qint64> b)
{
    qint64 result = 0;
    // A missing operand or an overflow both give no value, so a chain of these calls stays empty
    // once any step fails.
    if (!a || !b || __builtin_add_overflow(*a, *b, &result))
        return std::nullopt;
    return result;
}

std::optional<qint64> checkedSubtract(std::optional<qint64> a, std::optional<qint64> b)
{
    qint64 result = 0;
    if (!a || !b || __builtin_sub_overflow(*a, *b, &result))
        return std::nullopt;
    return result;
}
