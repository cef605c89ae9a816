// The check ratio, its verdict and the warning lines of the foundation checks.
#include "calc/foundation/foundation_ratios.h"

#include "output/calc_logs.h"

#include <cmath>

namespace {

constexpr int calculation_type = 2;

}  // namespace

double foundation_ratio(double demand, double allowable) {
    // A NaN allowable fails the first test and an infinite one the second, so neither reaches the
    // division.
    if (allowable > 0.0 && std::isfinite(allowable)) return demand / allowable;
    return demand == 0.0 ? 0.0 : failed_check_ratio;
}

bool check_fails(double ratio) { return ratio > 1.0; }

const char* check_sign(double ratio) { return check_fails(ratio) ? "＞" : "≦"; }

const char* check_verdict(double ratio) { return check_fails(ratio) ? "NG" : "OK"; }

void foundation_warning(int type, bool failed, const std::string& warning) {
    if (type == calculation_type && failed) append_warning_message(warning);
}

int whole(double value) {
    // Casting NaN or an out-of-range double to int is undefined, so these tests must come before
    // the cast; infinity gives 0, not the limit, and -12.7 gives -12.
    if (!std::isfinite(value)) return 0;
    if (value > 2147483647.0) return 2147483647;
    if (value < -2147483647.0) return -2147483647;
    return static_cast<int>(value);
}
