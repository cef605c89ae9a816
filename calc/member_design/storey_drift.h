// The storey drift of every storey (層間変形角) and the stiffness ratio Rs with the factor
// Fs (剛性率): a storey's drift at its seismic shear is hi / k times Qi / Pi, its drift
// angle γsi = hi / δi; Rs compares each level's γsi with their mean over the storeys.
// Concrete storeys below the timber part take their drifts from the Ai input, a first
// storey that is not of timber from its own first-storey data.
#pragma once

// The drift angles (γsi X, γsi Y) of one analysis case by level from the bottom: the
// concrete storeys at levels 1 to 3, timber storey s (from 1) at s plus the concrete
// storeys, at most level 7; slot 0 is not used.
constexpr int drift_level_slots = 8;
struct storey_drift_angles {
    float angle[drift_level_slots][2] = {};
};

// Mode 1: per analysis case of the report's case range, the case heading and the storey
// drift table, under the section heading "   層間変形角（令１０９ 条の２ ）" written once.
// Mode 2: per case the stiffness-ratio table. Selects analysis case 0 when done. Returns 0.
int print_storey_drift_table(int mode);

// The drift angles of the current analysis case, judged for the stiffness ratio in mode 2
// without writing anything. Selects analysis case 0 when done. Returns 0.
int calc_storey_drift(int mode);

// The case heading of `analysis_case` (which selects it) and the stiffness-ratio table of
// the angles; the table marks the route-2 stiffness flag NG at Rs ≤ 0.6. Returns 0.
int print_stiffness_ratio_table(const storey_drift_angles& angles, int analysis_case);

// The route-2 stiffness flag of the angles: NG below Rs 0.6. Writes nothing. Returns 0.
int judge_stiffness_ratio(const storey_drift_angles& angles);
