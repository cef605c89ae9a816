// Factors, combinations and the page's own judgements of a checked beam.
#include "report/beam_check_judgements.h"

#include "calc/member_design/beam_check_record.h"
#include "model/building_model.h"
#include "output/fixed_field.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using platform::format_text;

const char* const beam_load_case_names[member_load_cases] = {
    " 長  期 ", " 積  雪 ", "地震水平", "地震直交", "風圧水平", "風圧直交"};

namespace {

constexpr int beam_support_group = 1;  // the beam-end set of the horizontal-member joints
constexpr int max_point_positions = 9;
// Share of the short-term capacity a joint carries for long-term loads.
constexpr double long_term_joint_share = 0.55;
// Short-term capacity factor of a joint outside the heavy-snow treatment.
constexpr double short_term_joint_factor = 0.8;
constexpr int heavy_snow_state = 2;

double or_default(float value, double fallback) {
    return value < 1e-5f ? fallback : static_cast<double>(value);
}

// The beam setting the beam was checked with, or null when it names none or an empty one.
beam_spec_record* beam_setting(beam_check_record& record) {
    const int number = record.spec_used();
    if (number < 1 || number > beam_spec_capacity) return nullptr;
    beam_spec_record& setting = beam_spec_table[number - 1];
    return setting.storey > 0 ? &setting : nullptr;
}

// The joint hardware at an end of the setting, or null for none or a number outside the set.
const horizontal_joint_spec* end_joint(beam_spec_record& setting, int end) {
    const int number = setting.hardware()[end];
    if (number < 1 || number > horizontal_joints_per_group) return nullptr;
    return &vkcom.spec_tables.horizontal_joint_specs[beam_support_group][number - 1];
}

// The symbol within its 8 bytes, never half a double-byte character.
std::string joint_symbol(const horizontal_joint_spec& joint) {
    const std::size_t length = strnlen(joint.symbol, sizeof joint.symbol);
    std::size_t whole = 0;
    while (whole < length) whole += is_sjis_lead_byte(joint.symbol[whole]) ? 2 : 1;
    return std::string(joint.symbol, whole > length ? length - 1 : length);
}

const char* const end_marks[2] = {"[左]", "[右]"};

// The ratio printed with `decimals` decimals beside its verdict, which judges the ratio
// itself: a failing ratio that would print as the limit prints a step above it (1.004 as
// 1.01), and a passing one that prints as the limit stands at it (0.9988 as "1.00 ≦ 1.0").
std::string joint_outcome(double ratio, const char* format, int decimals) {
    const double step = std::pow(10.0, -decimals);
    const bool prints_as_limit = std::fabs(ratio - 1.0) <= 0.5 * step;
    if (ratio > 1.0)
        return format_text(format, prints_as_limit ? 1.0 + step : ratio) + " ＞ 1.0 ＮＧ";
    return format_text(format, ratio) + (prints_as_limit ? " ≦ 1.0 ＯＫ" : " ＜ 1.0 ＯＫ");
}

std::string long_term_joint_line(const horizontal_joint_spec& joint, int end, double shear,
                                 int snow_state, double long_factor) {
    const double capacity = joint.shear_capacity;
    const double factor = snow_state == 0 ? 1.0 : long_factor;
    const bool judged = capacity * factor > 1e-6;
    const double ratio = judged ? shear / (capacity * factor * long_term_joint_share) : 0;
    // The snow-mode lines are indented by the outcome.
    const char* lead = snow_state == 0 ? "  " : !judged ? "   " : ratio > 1.0 ? "  " : " 　";
    const std::string divisor =
        snow_state == 0 ? format_text("(%5.2f×0.55)", capacity)
                        : format_text("(%5.2f×%.3f)", capacity, factor * long_term_joint_share);
    return format_text("せん断負担金物%s(%s)%s%s/lQa = %6.3f/", end_marks[end],
                       joint_symbol(joint).c_str(), lead, end == 0 ? "Qa" : "Qb", shear) +
           divisor + (judged ? joint_outcome(ratio, " = %5.2f", 2) : " = ????? ＮＧ");
}

// The largest short-term combination of the end shears per load case, kN.
double short_term_shear(beam_check_record& record, const float (&cases)[member_load_cases]) {
    float combined[beam_check_combinations];
    combine_beam_values(record, cases, combined);
    double largest = 0;
    for (int k = 1; k < beam_check_combinations; ++k)
        largest = std::max(largest, std::fabs(static_cast<double>(combined[k])));
    return largest * 0.001;
}

// The short-term check of the hardware at one end: the formula on one line, its values
// and outcome under it, so that the longest values stay inside the page.
void put_short_term_joint_check(beam_spec_record& setting, const horizontal_joint_spec& joint,
                                int end, const char* shear_name, double shear, int snow_state) {
    const double capacity = joint.shear_capacity;
    // The heavy-snow treatment takes the full short-term capacity, as the calculation does.
    const bool factored = snow_state < heavy_snow_state;
    const double allowable = factored ? capacity * short_term_joint_factor : capacity;
    const double pullout = setting.pullout_force()[end];
    const double tensile = joint.tensile_capacity;
    const int n = setting.combination_n()[end] != 0 ? 2 : 1;
    bool judged = allowable >= 1e-5;
    double y = 0;
    if (judged && tensile < 1e-5) {
        judged = pullout <= 1e-5;
        y = shear / allowable;
    } else if (judged) {
        const double sheared = shear / allowable, pulled = pullout / tensile;
        y = n == 1 ? sheared + pulled : sheared * sheared + pulled * pulled;
    }
    const std::string shear_term =
        factored ? format_text("(%.3f/(%.2f×%.3f))^%d", shear, capacity, short_term_joint_factor, n)
                 : format_text("(%.3f/%.2f)^%d", shear, capacity, n);
    put_text_line(format_text("せん断負担金物%s(%s) (%s/sQa)^n+(T/Ta)^n", end_marks[end],
                              joint_symbol(joint).c_str(), shear_name));
    put_text_line("                   = " + shear_term +
                  format_text("+(%.3f/%.2f)^%d", pullout, tensile, n) +
                  (judged ? joint_outcome(y, " = %.3f", 3) : " = ????? ＮＧ"));
}

}  // namespace

beam_check_factors beam_factors(beam_check_record& record) {
    beam_check_factors f;
    if (record.snow_state() != 0) {
        f.long_factor = record.snow_factor(0);
        f.short_factor = record.snow_factor(1);
    }
    f.short_bending = f.short_shear = f.short_factor;
    if (record.snow_state() == 1) {
        // Snow counted elsewhere than in a heavy-snow region raises the stresses only
        // where the snow combination governs.
        if (record.bending_combination() != 1) f.short_bending = 1;
        if (record.shear_combination() != 1) f.short_shear = 1;
    }
    f.young = (record.flags() & 1) != 0 ? 1.0 : vkcom.design_policy.young_modulus_reduction;
    f.bending_safety = vkcom.beam_bending_safety;
    f.shear_safety = vkcom.design_policy.beam_shear_safety;
    const double notch = record.i_factor();
    f.notch = notch > -1e-5 && notch < 1e-5 ? 1.0 : notch;
    f.deflection_limit = or_default(vkcom.zone_info.beam_deflection_limit, 2);
    f.deflection_ratio = or_default(vkcom.zone_info.beam_deflection_ratio, 250);
    return f;
}

bool notch_shown(const beam_check_factors& factors) {
    return factors.notch <= 0.99999 || factors.notch >= 1.00001;
}

void combine_beam_values(beam_check_record& record, const float (&cases)[member_load_cases],
                         float (&combined)[beam_check_combinations]) {
    float shares[4];
    for (int k = 0; k < 4; ++k) shares[k] = record.snow_share(k);
    combine_section_values(cases, combined, shares, record.snow_mode());
}

int combination_of(int code) {
    return code >= 0 && code < beam_check_combinations ? code : 0;
}

int position_of(int code) {
    return code >= 0 ? code % 10 : 0;
}

int point_positions(beam_check_record& record) {
    return std::clamp<int>(record.position_count(), 0, max_point_positions);
}

force_row long_term_row(beam_check_record& record, point_load_block& item) {
    const int p = position_of(record.m_position());
    const double share = record.snow_share(0);
    auto long_term = [share](double dead, double snow) { return dead + share * snow; };
    return {long_term(item.m_table(p, 0), item.m_table(p, 1)),
            long_term(item.shear_left(0), item.shear_left(1)),
            long_term(item.shear_right(0), item.shear_right(1)),
            long_term(item.deflection(0), item.deflection(1))};
}

const char* stress_judgement(double ratio, bool long_term) {
    const bool passes = long_term ? ratio <= 1.0 : ratio < 1.0;
    return passes ? " ＜ 1.0  ＯＫ" : " ≧ 1.0  ＮＧ";
}

std::string with_ratio(const std::string& line, double ratio, int column) {
    return with_fixed_field(line, "F5.2", 5, ratio, column);
}

std::string long_deflection_line(beam_check_record& record, const beam_check_factors& factors,
                                 const char* pad) {
    const double delta = record.delta_max(0), ratio = record.span_ratio(0);
    const bool fails = (ratio < factors.deflection_ratio && ratio > 0.0001) ||
                       delta > factors.deflection_limit;
    const char* judgement = fails ? "ＮＧ" : "ＯＫ";
    const bool shown = notch_shown(factors);
    const double f = factors.notch;
    if ((record.flags() & 1) == 0) {
        if (shown)
            return format_text("δ×(E/E0)/%.2f(欠損低減) = %.3f (cm) = l / %.1f  %s", f, delta,
                               ratio, judgement);
        return format_text("δ×(E/E0)%s= %.3f (cm) = l / %.1f  %s", pad, delta, ratio, judgement);
    }
    // E0 equal to E: the creep of long-term loads is the deformation increase factor, which
    // a heavy-snow region's snow does not double.
    const int k = record.snow_state() == heavy_snow_state ? 1 : 2;
    if (shown)
        return format_text("δ×変形増大係数/%.2f(欠損低減) = %.3f × %d / %.2f = %.3f (cm) = l / %.1f  %s",
                           f, delta * f / k, k, f, delta, ratio, judgement);
    return format_text("δ×変形増大係数%s= %.3f × %d = %.3f (cm) = l / %.1f  %s", pad, delta / k, k,
                       delta, ratio, judgement);
}

void put_long_term_joint_lines(beam_check_record& record, const beam_check_factors& factors,
                               double left_shear, double right_shear) {
    beam_spec_record* setting = beam_setting(record);
    if (setting == nullptr) return;
    const double shears[2] = {left_shear * 0.001, right_shear * 0.001};
    for (int end = 0; end < 2; ++end)
        if (const horizontal_joint_spec* joint = end_joint(*setting, end))
            put_text_line(long_term_joint_line(*joint, end, shears[end], record.snow_state(),
                                               factors.long_factor));
}

void put_short_term_joint_lines(beam_check_record& record, const char* right_shear_name) {
    beam_spec_record* setting = beam_setting(record);
    if (setting == nullptr) return;
    float left[member_load_cases], right[member_load_cases];
    for (int c = 0; c < member_load_cases; ++c) {
        left[c] = record.q_left(c);
        right[c] = record.q_right(c);
    }
    const double shears[2] = {short_term_shear(record, left), short_term_shear(record, right)};
    const char* names[2] = {"Qa", right_shear_name};
    for (int end = 0; end < 2; ++end)
        if (const horizontal_joint_spec* joint = end_joint(*setting, end))
            put_short_term_joint_check(*setting, *joint, end, names[end], shears[end],
                                       record.snow_state());
}
