#pragma once

#include <QtGlobal>

#include <vector>

// A random source that gives the same numbers on every machine and compiler for one seed
// (the standard distributions do not), so a generated shop can be made again byte for byte.
// xoshiro256** seeded through splitmix64.
class ShopRandom {
public:
    // `stream` separates the parts of a shop: a change in one part leaves the others as they were.
    explicit ShopRandom(quint64 seed, quint64 stream = 0);

    quint64 next();
    // A whole number from `low` to `high`, both included.
    qint64 between(qint64 low, qint64 high);
    // True `percent` times in a hundred.
    bool chance(int percent);

    template <typename T> const T &pick(const std::vector<T> &items) { return items[index(items.size())]; }
    template <typename T, size_t N> const T &pick(const T (&items)[N]) { return items[index(N)]; }

private:
    size_t index(size_t size) { return size_t(between(0, qint64(size) - 1)); }

    quint64 m_state[4];
};
