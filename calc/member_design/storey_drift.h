// The storey drift of every storey (層間変形角) and the stiffness ratio Rs with the factor
// Fs (剛性率): a storey's drift at its seismic shear is hi / k times Qi / Pi, its drift
// angle γsi = hi / δi; Rs compares each level's γsi with their mean over the storeys.
// Concrete storeys below the timber part take their drifts from the Ai input, a first
// storey that is not of timber from its own first-storey data.
#pragma once

#include <vector>

// The drift angles (γsi X, γsi Y) of one analysis case by level from the bottom: the
// concrete storeys at levels 1 to 3, timber storey s (from 1) at s plus the concrete
// storeys, at most level 7; slot 0 is not used.
constexpr int drift_level_slots = 8;
struct storey_drift_angles {
    float angle[drift_level_slots][2] = {};
};

// One storey of the drift table: the Qi / Pi of each direction where the storey's own
// shear gives it (blank for a first storey not of timber and for concrete storeys).
struct storey_drift_row {
    int number = 0;  // the printed storey number
    int level = 0;   // its level from the bottom
    float height = 0;
    bool ratio_shown = false;
    float ratio[2] = {};
    float drift[2] = {};  // δi (cm)
    float angle[2] = {};  // γsi
    float limit = 0;
};

// The storeys of the current analysis case from the top: the timber storeys, then the
// concrete ones.
std::vector<storey_drift_row> storey_drift_rows();

// The law asks every storey for a stiffness ratio of at least 0.6; below it the seismic force
// is raised by Fs.
constexpr double least_stiffness_ratio = 0.6;
// Rs as the tables and the log show it: cut, not rounded, to 2 decimals, so that a ratio
// that fails never shows as the limit 0.60.
double printed_stiffness_ratio(double ratio);
// Rs is judged as it is printed: a ratio of exactly 0.6 holds, one below it fails.
bool stiffness_ratio_holds(double ratio);
// The stiffness ratio of every level in one direction, from the top.
struct stiffness_level {
    int level;
    float angle;
    double ratio;  // Rs
    float factor;  // Fs
};
struct stiffness_direction {
    double sum = 0;   // Σγs
    double mean = 0;  // mean γs over the timber storeys
    std::vector<stiffness_level> levels;
};

// The stiffness ratios of direction d over the levels of the angles, from the top.
stiffness_direction stiffness_of(const storey_drift_angles& angles, int d);

// The drift angles of the current analysis case.
storey_drift_angles current_drift_angles();

// The drift angles of the current analysis case, judged for the stiffness ratio in mode 2
// without writing anything. Selects analysis case 0 when done. Returns 0.
int calc_storey_drift(int mode);

// The route-2 stiffness flag of the angles: NG below Rs 0.6. Writes nothing. Returns 0.
int judge_stiffness_ratio(const storey_drift_angles& angles);

// Writes to the warning log what the storey drift and stiffness-ratio tables of the current
// analysis case judge NG, X then Y, each from the top: every storey whose drift angle γsi
// fails its limit, then every level whose Rs is below 0.6, with the figures the tables
// print. Returns 0.
int log_storey_drift_failures();
