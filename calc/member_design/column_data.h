// What the column section design, the column check and the column groups share: the
// analysis case being checked and the work record of one column check.
#pragma once

// The analysis case (0-4) whose column checks are running; the check and the keeping of
// the governing case read it.
extern int column_case_counter;

// The figures of one column check, zero-filled before every column: forces in N, lengths
// in cm (the buckling length in m), stresses in N/cm2.
struct column_check_work {
    double d;
    double depth;                  // as d for a square column
    double n_long;                 // long-term axial force N
    double e_axial[2];             // seismic axial forces X, Y (absolute)
    double w_axial[2];             // wind axial forces X, Y (absolute)
    double s_axial;                // snow axial force S (absolute)
    // X +E, X -E, Y +E, Y -E, X +W, X -W, Y +W, Y -W.
    double n_short[8];
    double n_snow_short;           // N + short-term snow share of S
    double n_long_snow;
    double n_short_max;
    double n_short_beta[8];        // the same combinations with the horizontal forces x beta
    double n_short_beta_max;
    // Snow shares (fractions): long term, in the seismic and in the wind combinations,
    // short term.
    double snow_share_long;
    double snow_share_seismic;
    double snow_share_wind;
    double snow_share_short;
    double lk;                     // buckling length, m
    double slenderness;
    double area;
    double z_modulus;              // cm3
    double second_moment;          // cm4
    double radius;
    double fc;                     // long-term compression of the grade
    double fb;                     // long-term bending of the grade
    double fcv_support;            // long-term bearing of the supporting member's grade
    double ft;                     // long-term tension of the grade
    double bearing_area;           // Ae: the area less the tenon
    double lfk;
    double lfb;
    double lfcv;
    double lft;
    double sfk;
    double sfb;
    double sfcv;
    double sft;
    double w_x;                    // wind load per length, windward X, Y, leeward X, Y
    double w_y;
    double w_x_leeward;
    double w_y_leeward;
    double m_x;                    // wind moments in the same order
    double m_y;
    double m_x_leeward;
    double m_y_leeward;
    double width[2];               // tributary widths for wind in X and in Y
    double q[2];                   // velocity pressure of the storey, X and Y
    double cf_windward;
    double cf_leeward;
    double long_bearing_ratio;
    double short_bearing_ratio;
    double long_compression_ratio;
    double short_compression_ratio;
    // Axial force with wind bending: windward X, windward Y, leeward X, leeward Y.
    double combined_ratios[4];
    double long_snow_factor;       // 0 when the column carries no snow
    double short_snow_factor;
    int snow_mode;                 // 0 no snow check, 2 heavy-snow area, 10 snow considered
    int grade;
    int bearing_raised;            // 1 when the lowest-storey bearing increase applied
    int wind_direction;            // wind bending: 0 none, 1 X only, 2 Y only, 3 both
};
