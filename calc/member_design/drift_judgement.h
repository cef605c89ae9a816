// What every storey-drift check of the second design route shares: the drift divisor k
// (the drift at the allowable strength is hi / k), the storey heights and numbers, the
// limit of a storey's drift angle γsi and its judgement, and the route-2 judgement flags.
#pragma once

#include <string>

// The route-2 judgement flags, process-wide, 0 at program start: [0] storey drift, [1]
// stiffness ratio, [2] eccentricity; each 0 not judged, 1 all OK, 2 at least one NG.
constexpr int route2_flag_count = 16;
constexpr int route2_drift_flag = 0;
constexpr int route2_stiffness_flag = 1;
constexpr int route2_eccentricity_flag = 2;
extern int route2_judgement_flags[route2_flag_count];

// Clears every flag.
void reset_route2_flags();
// A failure marks the flag NG for good; a success marks it OK while it is unjudged.
void record_route2_result(int flag, bool passed);
// "－", "○" or "×" for a flag value 0, 1 or 2.
const char* route2_symbol(int value);

// The drift divisor k; a stored value below 0.0001 counts as 120.
float drift_divisor();
// Timber storeys the drift checks number (the penthouse when it serves as storey 4).
int numbered_storey_count();
// Concrete storeys below the timber part, 0 to 3; 0 when the stored count is outside.
int rc_base_storeys();
// Height hi (m) of timber storey s (from 0; the penthouse height for the fourth level).
float timber_storey_height(int s);

// The limit of γsi of timber storey s (from 0), and of a concrete storey below.
float drift_limit(int s);
float rc_drift_limit();

// A drift angle γsi as every table prints it: cut to 2 decimals.
double printed_drift_angle(double angle);
// A drift angle judged against its limit: the angle cut to 2 decimals passes when it is at
// least the limit.
struct drift_verdict {
    double angle;  // γsi cut to 2 decimals
    bool passed;
};
drift_verdict judge_drift_angle(double angle, float limit);
// The judgement column of the drift tables: "≧150 OK" or "＜200 NG".
std::string drift_verdict_text(const drift_verdict& verdict, float limit);
