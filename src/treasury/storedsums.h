#pragma once

#include "storage/database.h"

#include <optional>
#include <utility>

// Sums read from the first row of a statement. A sum over no row counts as 0, but a statement
// that failed gives no value: a broken file must never pass for an empty one.
std::optional<qint64> readSum(Db::Connection connection, const char *sql, SqlValues values = {});
std::optional<std::pair<qint64, qint64>> readTwoSums(Db::Connection connection, const char *sql, SqlValues values = {});

// 64-bit arithmetic that gives no value instead of wrapping.
std::optional<qint64> checkedAdd(std::optional<qint64> a, std::optional<qint64> b);
std::optional<qint64> checkedSubtract(std::optional<qint64> a, std::optional<qint64> b);
