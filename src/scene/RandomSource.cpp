/*
 * Draws uniform integers from an engine reseeded from the clock's tick count.
 */
#include "RandomSource.h"

#include <chrono>

void ClockRandomSource::Reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The XOR folds the high tick bits into the 32-bit seed.
    m_engine.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int ClockRandomSource::Next(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}
