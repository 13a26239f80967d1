#include "entries.h"

std::vector<Entry> savingEntries(const BenchContext &)
{
    return {};
}
