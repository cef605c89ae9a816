// What the sizing and the verification of the horizontal members share: the member kinds,
// the calculation's globals and the working record of one member with its load items.
// Inside these records sections are in cm, forces in N, moments in N.cm, stresses and
// moduli in N/cm2, area loads in N/cm2 and line loads in N/cm.
#pragma once

#include <vector>

// Member kinds of a horizontal member: the beam's own type, or a beam over a wall.
constexpr int beam_main = 1;
constexpr int beam_secondary = 2;
constexpr int beam_log = 8;                      // round section, width = diameter
constexpr int beam_cantilever_fixed_start = 272;
constexpr int beam_cantilever_fixed_end = 288;
constexpr int beam_on_bearing_wall = 20;
constexpr int beam_on_wall = 30;

inline bool is_cantilever(int kind) {
    return kind == beam_cantilever_fixed_start || kind == beam_cantilever_fixed_end;
}

// What the beam calculation is doing: 0 sizing; 1 verification of every storey into the
// check results; 2 and 3 verification of one storey without and with beam groups.
constexpr int beam_sizing = 0;
constexpr int beam_verification = 1;
extern int beam_calc_mode;
inline bool beam_verifying() { return beam_calc_mode >= beam_verification; }
// Storeys the beam calculation walks: the storeys with the penthouse.
extern int beam_calc_storey_count;
// Analysis case now being sized (0-4).
extern int beam_sizing_case;

// Ratio of short-term to long-term allowable stress where a grade has no short-term value.
constexpr double short_long_ratio = 1.818;

// Load cases of a member's load items.
constexpr int long_term_case = 0;
constexpr int snow_case_of_member = 1;
constexpr int member_load_cases = 6;  // 2, 3 seismic along, across; 4, 5 wind along, across

// Tags of the load items besides the node number of a node point load.
constexpr int uniform_load_tag = 0;
constexpr int roof_point_tag = 9;
constexpr int two_way_floor_tag = 88;

// One load on one member.
struct beam_load_item {
    int tag = 0;
    int load_case = 0;
    int valid = 0;
    double position = 0;          // load point of a point item; L/2 of a uniform item
    double load = 0;              // w (N/cm), P (N) or the summed strip areas (m2)
    double load_deflection = 0;   // the load the deflection takes
    double moment = 0;            // at midspan, under the load, or at a cantilever's support
    double shear_left = 0;
    double shear_right = 0;
    double deflection = 0;        // cm, verification only
    double deflection_numerator = 0;  // two-way items: deflection x E x I
    double deflection_position = 0;   // point items: where the deflection is largest
    std::vector<double> check_x, check_m, check_delta;
};

// The working record of one member; every member starts from a value-initialised one.
struct beam_work_record {
    double ae = 0, z = 0, i = 0;
    double fb_long = 0, fb_short = 0, fb0_long = 0, fb0_short = 0;
    double fs_long = 0, fs_short = 0, fs0_long = 0, fs0_short = 0;
    double e = 0, e0 = 0;
    double short_unfactored[4] = {};  // fbS, fb0S, fsS, fs0S before the snow factor
    double w_added = 0;               // added uniform load of the long-term case
    double w[2] = {};                 // uniform load for stresses: long-term, snow
    double floor_q1[2] = {}, floor_q2[2] = {};
    double w_deflection[2] = {};
    double floor_qe1[2] = {}, floor_qe2[2] = {};
    double floor_b1[2] = {}, floor_b2[2] = {};  // tributary widths, cm
    double p_added = 0;
    double wall_q_upper = 0, wall_q_lower = 0, wall_h_upper = 0, wall_h_lower = 0;
    double i_factor = 0;
    double span = 0;
    double width = 0, depth = 0;
    double depth_short = 0;
    std::vector<double> positions;    // distinct load positions, cm from the start
    std::vector<double> m_case[member_load_cases];
    double q_left[member_load_cases] = {}, q_right[member_load_cases] = {};
    double delta[member_load_cases] = {};
    double m_max_long = 0, m_max_short = 0, q_max_long = 0, q_max_short = 0;
    double ratio_bending[2] = {}, ratio_shear[2] = {};
    double delta_long = 0, delta_short = 0, span_ratio_long = 0, span_ratio_short = 0;
    double alpha = 0;
    double notch_height = 0;
    double snow_share[4] = {};        // long-term, short-term, seismic, wind (fractions)
    double snow_factor_long = 0, snow_factor_short = 0;
    double z_reduction = 0, ae_reduction = 0;
    int ends[4] = {};                 // start X, start Y, end X, end Y (grid numbers)
    int span_count = 0;
    int kind = 0;
    int grade = 0;
    int item_count = 0;
    int position_count = 0;
    int roof_flag = 0;
    int notch_kind = 0;
    int m_position = 0;
    int governing_codes[3] = {};
    int setup_code = 0;
    int snow_mode = 0;
    int snow_state = 0;
    int bending_combination = 0, shear_combination = 0;
    int increase_flag = 0;
    int member_no = 0;
    int spec_no = 0;
    int x = 0, y = 0, storey = 0, direction = 0;
    int hardware[2] = {}, combination_n[2] = {};
    double pullout_force[2] = {};
    int spec_used = 0;
    std::vector<beam_load_item> items;
};
