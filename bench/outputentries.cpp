#include "entries.h"

std::vector<Entry> outputEntries(const BenchContext &)
{
    return {};
}
