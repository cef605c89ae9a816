// The arithmetic of the horizontal diaphragms (floor and roof planes) of a storey between
// its bearing-wall lines: the force each wall line hands to the diaphragm, with the shears of
// the storey above that reach the line by the lever rule; the seismic balance of the storey
// with the factor Cα and the band factors interpolated from it; and the allowable shear of
// the floor between two neighbouring wall lines, taken at its weakest cross-section.
// Storeys s are 0-based; direction 0 is X loading (its lines are the Y grid lines), 1 is Y;
// c is the result variant of the line slots. Forces in kN, lengths in m.
#pragma once

// Grid lines of direction d; the wall lines among them are flagged in the storey results.
int diaphragm_line_count(int d);

// The force Pij = α × C × W of wall line i; below the top storey the line also takes the
// line shears of the storey above (seismic for mode 0, wind otherwise): a line above on it
// wholly, a line above between it and its neighbouring wall line by the lever rule, a line
// above beyond the outermost wall line wholly by that line.
float line_diaphragm_force(int mode, int s, int d, int i, int c, float alpha, float C, float W);

constexpr int band_factor_capacity = 128;

// The seismic balance of a storey and direction: ΣPij, ΣVij, C'i × Σ(αij-1 × Wij-1,j),
// C'i × Σ(αij × Wij-1,j), the factor Cα that balances them and one band factor per interval
// between neighbouring wall lines, in line order.
struct seismic_balance {
    float balance_sum_p = 0;
    float balance_sum_v = 0;
    float balance_sum_prev = 0;
    float balance_sum_cur = 0;
    float c_alpha = 0;
    int band_factor_count = 0;
    float band_factors[band_factor_capacity] = {};
};
seismic_balance calc_seismic_balance(int s, int d, int c);

constexpr int interval_segment_capacity = 128;
constexpr float diaphragm_unit_shear = 1.96f;  // kN/m of a diaphragm of floor multiplier 1

// A run of floor cells of one multiplier along the weakest section of an interval.
struct diaphragm_segment {
    float multiplier = 0;
    float depth = 0;        // L along the section (m)
    float second_side = 0;  // the same run along the cells' far side (m)
    float shear = 0;        // allowable shear (kN)
};

// The allowable shear of the floor between two neighbouring wall lines.
struct interval_capacity_record {
    int segment_count = 0;
    diaphragm_segment segments[interval_segment_capacity];
    float total_shear = 0;         // ΣQa (kN)
    float span = 0;                // l between the wall lines (m)
    float largest_multiplier = 0;  // ΔQa
    float required_tension = 0;    // TN1 of the perimeter members' ends (kN)
    int hardware = 0;              // beam-joint hardware entry for TN1 (from 1); 0 none suffices
};

// The capacity between wall lines `from` and `to` of storey s; returns the segment count, at
// least 1 (a floor without multiplier gives one zero segment).
int interval_capacity(int s, int d, int from, int to, interval_capacity_record& record);

// Length (m) between grid positions i and i + 1 along direction d, measured on grid line
// max(j, 0) of the first storey's node grid; 0 outside the grid.
double span_length(int d, int i, int j);
