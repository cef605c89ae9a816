// The torsion correction of a storey's vertical frames (the wall lines): the storey force
// of a loading direction is shared among the wall lines by their rigidity Σαili, and an
// eccentric storey raises the share of the lines on the side of its centre of gravity.
// The corrections store each line's factor, shear and allowable share for the diaphragm
// checks; the wall-line check and the report tables recompute the same numbers.
#pragma once

struct storey_result_record;

// The torsion factor αe of a line at coordinate L (m) of a storey with centre of rigidity
// K, centre of gravity G, eccentric distance e, torsional rigidity J = Jx + Jy and rigidity
// sum Σα: the formula's value, and the one applied under correction mode `mode` (0 none,
// 1 and 2 with the lower bound 1.0) and eccentricity ratio R_e. The factor applies only
// to an eccentric storey (R_e cut to 3 decimals above 0.15) and never lowers a share.
struct torsion_factor_values {
    double formula;
    double applied;
};
torsion_factor_values torsion_factor(double K, double G, double e, double J, double L,
                                     double sum_alpha, int mode, double R_e);

// One loading direction d of storey S (from 1) as the corrections and checks read it:
// the eccentricity of result variant 0 (the detailed set, the heavy-snow set in a heavy-
// snow area) or 1 (the simplified set), the storey forces and the rigidity sums of the
// marked wall lines alone and with the inclined walls.
struct wall_line_frame {
    storey_result_record* result = nullptr;  // the storey's own results
    int storey_index = 0;
    int direction = 0;
    int variant = 0;
    double gravity = 0, rigidity = 0, distance = 0;  // G, K, e (m)
    double ratio = 0;                                // R_e of the detailed or heavy-snow set
    double torsion = 0;                              // Jx + Jy of the detailed set
    double seismic_shear = 0;                        // Qi (kN)
    double wind_force = 0;                           // QWi (kN)
    double strength = 0;                             // ΣPa (kN)
    double sum_lines = 0;                            // Σα of the marked lines
    double sum_total = 0;                            // Σα with the inclined walls

    int line_count() const;
    bool marked(int line) const;
    // α of a line: its allowable strength over the strength of a metre of multiplier 1.
    double line_rigidity(int line) const;
    double line_coordinate(int line) const;
    torsion_factor_values factor_at(double coordinate) const;
};

// The frame of storey S and direction d; false for a storey without results.
bool load_wall_line_frame(int storey, int d, int variant, wall_line_frame& frame);

// A frame's share of the storey (its rigidity over the storey's Σα with the inclined
// walls) and its check ratio Qw / Pa under the storey force `force` with factor αe.
// A storey without rigidity gives the frame the whole force; a frame without share or a
// storey without strength fails with 1.0, an inclined wall without rigidity passes with 0.
struct frame_check {
    double share;
    double ratio;
};
frame_check check_line(const wall_line_frame& frame, double rigidity, double factor, double force);
frame_check check_inclined_wall(const wall_line_frame& frame, double rigidity, double factor,
                                double force);

// Whether a check ratio fails: cut to 3 decimals it is 1.0 or more.
bool ratio_fails(double ratio);

// The seismic correction of storey S (from 1), both directions: each marked line's
// factor αe and corrected shear, and its allowable share `kyoyo` unless the wall-ratio
// increase is in force or a report is being written.
void calc_torsion_correction_seismic(int storey, int variant);
// The wind counterpart: factor 1.0 and the line's share of the storey wind force.
void calc_torsion_correction_wind(int storey, int variant);

// Set while the report pages write their diaphragm tables, so that the corrections those
// tables run leave `kyoyo` as the calculation left it. Process-wide, 0 at start.
int set_report_only(int flag);
int get_report_only();
