// The conventions every foundation check shares: the check ratio and its verdict, and the
// warning lines of the calculation.
#pragma once

#include <string>

// The ratio a check fails with when its allowable value is not above 0 and something acts.
constexpr double failed_check_ratio = 999.9;

// demand / allowable. An allowable value (or any divisor) not above 0 gives 0 when the
// demand is 0 and failed_check_ratio otherwise, so no report line ever shows inf or nan.
double foundation_ratio(double demand, double allowable);

// A check fails when its ratio exceeds 1.
bool check_fails(double ratio);
// "＞" for a failed check, else "≦".
const char* check_sign(double ratio);
// "NG" for a failed check, else "OK".
const char* check_verdict(double ratio);

// In the calculation (type 2) a failed check writes the warning line.
void foundation_warning(int type, bool failed, const std::string& warning);

// Whole millimetres or newtons printed with "%d": the value truncated toward zero.
int whole(double value);
