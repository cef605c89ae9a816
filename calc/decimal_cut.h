// Judgements compare values cut (not rounded) to a number of decimals; loads in N/m2 are
// shown rounded up to a multiple of 5.
#pragma once

#include <algorithm>
#include <cmath>

inline double truncate_decimals(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale) / scale;
}

// The least multiple of 5 not below t: a value on a multiple of 5 stays. A negative load
// (only from a damaged file) rounds toward zero as well, never to a positive load.
inline int round_up_to_5(int t) {
    return 5 * (t / 5 + (t % 5 > 0 ? 1 : 0));
}

// A load in N/m2 as the tables show it: its integer part, where a value a hair below an
// integer counts as that integer, rounded up to a multiple of 5 (601.2 gives 605). Loads
// beyond two billion come only from a damaged file: they stop there.
inline int round_up_load_to_5(double load) {
    constexpr double limit = 2000000000.0;
    if (std::isnan(load)) return 0;
    return round_up_to_5(static_cast<int>(std::clamp(load + 0.0001, -limit, limit)));
}
