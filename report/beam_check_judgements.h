// What the simple and the detailed beam check tables share: the factors on the allowable
// stresses of one checked beam, the load combinations of its stored values, the texts of
// the bending and shear judgements, and the judgements the page makes itself: the long-term
// deflection and the shear-bearing joint hardware at the two beam ends.
#pragma once

#include "calc/member_design/beam_data.h"
#include "model/result_records.h"

#include <string>

// Combinations of a beam's loads: 0 long term with the long-term snow share, 1 short-term
// snow, 2-9 plus and minus the seismic and wind cases along and across the beam.
constexpr int beam_check_combinations = 10;

// The names the tables print for the six load cases, in case order.
extern const char* const beam_load_case_names[member_load_cases];

// The factors a beam's allowable stresses and deflection are judged with.
struct beam_check_factors {
    double long_factor = 1;    // kL: snow factor of the long-term stresses, else 1
    double short_factor = 1;   // kS: snow factor of the short-term stresses, else 1
    double short_bending = 1;  // factor of the short-term bending judgement
    double short_shear = 1;    // factor of the short-term shear judgement
    double young = 1;          // E0 / E
    double bending_safety = 1; // F_b
    double shear_safety = 1;   // F_s
    double notch = 1;          // divisor of the deflection for the loss of section
    double deflection_limit = 2;    // cm
    double deflection_ratio = 250;  // n of l / n
};

// The factors of the beam from its record and the project's design settings.
beam_check_factors beam_factors(beam_check_record& record);

// Whether the deflection lines name the notch divisor.
bool notch_shown(const beam_check_factors& factors);

// The ten combinations of six values by load case, with the record's snow shares and snow
// kind.
void combine_beam_values(beam_check_record& record, const float (&cases)[member_load_cases],
                         float (&combined)[beam_check_combinations]);
// Combination of a stored governing code (0-9); a code outside them counts as 0.
int combination_of(int code);
// Check position of a stored code (its last digit).
int position_of(int code);
// Positions under the concentrated loads (at most 9: the tables hold ten positions).
int point_positions(beam_check_record& record);

// One row of a force table: moment (kN.cm), end shears (N) and deflection (cm).
struct force_row {
    double moment = 0, left = 0, right = 0, deflection = 0;
    void add(const force_row& r) {
        moment += r.moment;
        left += r.left;
        right += r.right;
        deflection += r.deflection;
    }
};

// A load item's row under the long-term loads (the long-term snow share taken in) at the
// check position of the governing long-term moment.
force_row long_term_row(beam_check_record& record, point_load_block& item);

// " ＜ 1.0  ＯＫ" or " ≧ 1.0  ＮＧ": a long-term ratio passes up to 1.0, a short-term ratio
// below 1.0 only.
const char* stress_judgement(double ratio, bool long_term);
// The line with the ratio written as "F5.2" into its five blank bytes at `column`.
std::string with_ratio(const std::string& line, double ratio, int column);

// The long-term deflection line. `pad` stands between the label and its "=" where the
// notch divisor is not shown (the two forms indent differently).
std::string long_deflection_line(beam_check_record& record, const beam_check_factors& factors,
                                 const char* pad);

// The long-term judgement lines of the joint hardware at the left and the right end under
// the end shears (N) of the long-term table; none without a beam setting.
void put_long_term_joint_lines(beam_check_record& record, const beam_check_factors& factors,
                               double left_shear, double right_shear);
// The short-term judgement lines of the joint hardware, the shear and the pull-out force
// together; `right_shear_name` names the right end's shear in its formula ("Qa" or "Qb").
void put_short_term_joint_lines(beam_check_record& record, const char* right_shear_name);
