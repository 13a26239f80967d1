/*
 * Produces a reproducible stream of numbers for a seed and stream pair. The constructor fills four
 * state words from successive splitMix outputs. next() advances that state, between() turns its
 * output into a bounded value, and chance() builds on between().
 */
#include "shoprandom.h"

namespace {

constexpr int percentTotal = 100;

quint64 splitMix(quint64 &x)
{
    x += 0x9e3779b97f4a7c15ULL;
    quint64 z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

quint64 rotateLeft(quint64 x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

ShopRandom::ShopRandom(quint64 seed, quint64 stream)
{
    // The caller's stream is mixed and then XORed with the seed, so the same seed with different
    // streams starts from different states.
    quint64 x = seed ^ splitMix(stream);
    for (quint64 &word : m_state)
        word = splitMix(x);
}

quint64 ShopRandom::next()
{
    const quint64 result = rotateLeft(m_state[1] * 5, 7) * 9;
    const quint64 t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotateLeft(m_state[3], 45);
    return result;
}

qint64 ShopRandom::between(qint64 low, qint64 high)
{
    // Reversed or equal bounds return low; between(5, 5) gives 5.
    if (high <= low)
        return low;
    const quint64 span = quint64(high - low) + 1;
    // Rejects the top values that would favour the small remainders.
    const quint64 limit = ~quint64(0) - (~quint64(0) % span);
    quint64 value = next();
    while (value >= limit)
        value = next();
    return low + qint64(value % span);
}

bool ShopRandom::chance(int percent)
{
    // With percent 30, the draws 0 to 29 of the hundred give true. A percent of 0 or less is never
    // true, and 100 or more is always true.
    return between(0, percentTotal - 1) < percent;
}
