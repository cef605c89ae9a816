// Judgements compare values cut (not rounded) to a number of decimals; loads in N/m2 are
// shown rounded up to a multiple of 5.
#pragma once

#include <algorithm>
#include <cmath>

// A value that is a decimal on paper but lies a hair below it in binary (1.4 from 700 / 500,
// or from single precision) is cut as that decimal: the cut gives way by half a millionth of
// the value, a few steps of single precision and far less than any difference the tables
// print, so 1.39999 is still cut to 1.39.
inline double truncate_decimals(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    const double hair = 5e-7 * std::max(1.0, std::fabs(scaled));
    return std::floor(scaled + hair) / scale;
}

// A shear ratio Qi / Pi, of a storey or of a wall line, as every table, figure and check
// shows and judges it: cut to three decimals.
inline double printed_shear_ratio(double ratio) { return truncate_decimals(ratio, 3); }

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
