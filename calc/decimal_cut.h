// Judgements compare values cut (not rounded) to a number of decimals.
#pragma once

#include <cmath>

inline double truncate_decimals(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale) / scale;
}
