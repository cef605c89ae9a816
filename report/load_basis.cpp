/*
 * Prints the bases of snow load, velocity pressure and seismic force as report lines, from figures
 * already held in vkcom. The three public functions work alike: known_grade limits the stored
 * grade, a heading goes out, then the lines follow in printed order. Grade factors appear here
 * only as text, so the effective unit weight, the pressures and the effective shear coefficient
 * must be in vkcom beforehand. The wind section ends in wind_table, which walks directions and
 * levels through wind_row in one of two layouts chosen by by_gust_factor; the seismic section ends
 * in natural_period_line.
 */
#include "report/load_basis.h"

#include "calc/decimal_cut.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

// The performance grades raise the loads by these factors, by grade 0-3; a grade outside
// 0-3 counts as no grade.
const float snow_grade_factors[4] = {1.0f, 1.0f, 1.2f, 1.5f};
const float wind_grade_factors[4] = {1.0f, 1.0f, 1.2f, 1.5f};
const float seismic_grade_factors[4] = {1.0f, 1.0f, 1.25f, 1.5f};

// The result indexes the four-entry factor tables, so a stored 4 or -1 has to become 0 here. 0
// also drops the grade wording from the printed lines.
int known_grade(int grade) {
    return grade >= 0 && grade <= 3 ? grade : 0;
}

void line(const std::string& text) {
    put_text_line(text);
}

// A reduced snow load: the share of the unrounded snow load, rounded up to 5 N/m2.
int reduced_snow_load(float snow_load, float percent) {
    // The product is taken in double, narrowed to float and only then rounded up: 630 N/m2 at 35 %
    // gives 220.5 and prints as 225.
    return round_up_load_to_5(static_cast<float>(snow_load * static_cast<double>(percent) * 0.01));
}

// Pass the unrounded load. A load of 214 is shown as 215 on the line above, but 70 % of 214 is
// 149.8 and prints 150; starting from 215 would give 150.5 and print 155.
void snow_reduction_line(const char* label, float snow_load, float percent) {
    line(platform::format_text("          %s:  積雪荷重  × %4.2f   ＝ %4d N/㎡", label,
                               percent * 0.01, reduced_snow_load(snow_load, percent)));
}

// 60√h gives the level's height and pressure only; 0.6 E V0^2 also H', Gf and E.
bool by_gust_factor() {
    return vkcom.revised_wind_flag != 0;
}

// Index 0 is the top rule, 1 the rule between parts and 2 the bottom one. The column widths repeat
// those of the header in wind_table and of the formats in wind_row, so they have to change
// together.
const char* const wind_rules_60[3] = {" ┌──┬────┬─────────┬──────────┬────────┐",
                                      " ├──┼────┼─────────┼──────────┼────────┤",
                                      " └──┴────┴─────────┴──────────┴────────┘"};
const char* const wind_rules_gust[3] = {" ┌──┬──┬────────┬────┬───┬───┬──────────┬──────┐",
                                        " ├──┼──┼────────┼────┼───┼───┼──────────┼──────┤",
                                        " └──┴──┴────────┴────┴───┴───┴──────────┴──────┘"};

const char* wind_rule(int which) {
    return by_gust_factor() ? wind_rules_gust[which] : wind_rules_60[which];
}

bool penthouse_numbered() {
    return vkcom.penthouse_as_fourth != 0;
}

// The label of wind level `level` (level kai is the roof, kai + 1 the penthouse's top). The
// two tables name the top levels of a penthouse numbered as storey 4 in opposite order.
std::string wind_level_label(int level) {
    // With kai 3 and a penthouse numbered as storey 4, the 0.6 E V0^2 table calls level 4 the roof
    // and gives level 3 its storey number, while the 60√h table calls level 3 the roof and gives
    // level 4 the number.
    const int kai = vkcom.kai;
    if (by_gust_factor()) {
        if (level == kai + (penthouse_numbered() ? 1 : 0)) return "屋根";
        if (level > kai) return "PH階";
        return platform::format_text(" %d階", report_storey_number(level));
    }
    if (level == kai) return "屋  根";
    if (level > kai)
        return penthouse_numbered() ? platform::format_text(" %d  階", report_storey_number(3))
                                    : "PH  階";
    return platform::format_text(" %d  階", report_storey_number(level));
}

// Matches both spellings that wind_level_label returns. A roof label changed there must be changed
// here too, or the roof row loses its direction letter.
bool is_roof_label(const std::string& label) {
    return label == "屋根" || label == "屋  根";
}

void wind_row(int d, int level, int top_level) {
    const std::string label = wind_level_label(level);
    // With a penthouse the letter stands on the row above kai, otherwise on the roof row at the
    // top. A roof row below a penthouse row is not the top level and stays blank.
    const bool marked = (level == top_level && is_roof_label(label)) || level > vkcom.kai;
    const char* direction = marked ? (d == 0 ? "Ｘ" : "Ｙ") : "  ";
    storey_result_record& values = vkcom.kcal[level];
    // The fraction is cut off, not rounded: 1234.9 prints as 1234.
    const int pressure = static_cast<int>(wind_pressure_q(values, d));
    if (by_gust_factor())
        line(platform::format_text(
            " │ %s │%4s│       %6.2f   │ %6.2f │%6.2f│%6.2f│         %6d     │    %5.2f   │",
            direction, label.c_str(), wind_centre_height(values, d), gust_height(values, d),
            gust_factor(values, d), e_factor(values, d), pressure, force_coefficient(values, d)));
    else
        line(platform::format_text(
            " │ %s │ %6s │         %6.2f   │           %6d   │        %5.2f   │", direction,
            label.c_str(), wind_centre_height(values, d), pressure, force_coefficient(values, d)));
}

void wind_table() {
    line(wind_rule(0));
    line(
        by_gust_factor()
            ? " │方向│ 階 │中心高さ ｈ(ｍ) │Ｈ’(ｍ)│ Ｇｆ │  Ｅ  │速度圧ａ×0.6ＥＶ0^2│  風力係数  │"
            : " │方向│   階   │ 中心高さ  ｈ(ｍ) │ 速度圧 ａ× 60√ｈ │    風力係数    │");
    line(wind_rule(1));
    // A first storey of concrete or steel takes no wind of its own.
    const int lowest_level = vkcom.building_shape.structure_kind > 1 ? 1 : 0;
    const int top_level = vkcom.kai + vkcom.penthouse_flag;
    for (int d = 0; d < 2; ++d) {
        // With kai 2, a penthouse_flag of 1 and lowest level 0, direction X writes levels 3, 2, 1,
        // 0 and a middle rule, then Y writes the same levels and the bottom rule.
        for (int level = top_level; level >= lowest_level; --level) wind_row(d, level, top_level);
        line(wind_rule(d == 0 ? 1 : 2));
    }
}

// Categories count from 1, hence the shift by one. A value outside 1-4 prints blanks instead of
// reading outside the array.
const char* terrain_text(int category) {
    static const char* const texts[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    return category >= 1 && category <= 4 ? texts[category - 1] : "  ";
}

// The period is worked out on a height of at least 0.00001 m.
void natural_period_line(float height) {
    // The raised height serves the printed H and the 0.03H form. The α form below tests the height
    // itself, so the raise does not hide a zero height from it.
    const float raised = std::max(height, 0.00001f);
    if (vkcom.building_shape.structure_kind != 2) {
        line(platform::format_text(
            "          固有周期      :  Ｔ  ＝   0.03Ｈ ＝ 0.03 × %.2f  ＝  %.3f", raised,
            0.03 * raised));
        return;
    }
    // A building without height has no period (as the seismic calculation takes it), and
    // α stands at 0 rather than at a huge negative value.
    float alpha = 0.0f;
    float period = 0.0f;
    if (height > 0.0f) {
        const storey_heights_area& heights = vkcom.storey_heights;
        // α is the share of the height above the first storey. With H 8 m, a first storey of 3 m
        // and a first floor height of 0.5 m it is 4.5 / 8 = 0.5625, and the period is 8 × 0.025625
        // = 0.205.
        alpha = (height - heights.storey_height[0] - heights.first_floor_height) / height;
        period = height * (0.02f + 0.01f * alpha);
    }
    line(platform::format_text(
        "          固有周期      :  Ｔ  ＝ (0.02+0.01α)×Ｈ ＝ ( 0.02+0.01×%.2f ) × %.2f  ＝  %.3f",
        alpha, raised, period));
}

}  // namespace

int print_snow_load() {
    const general_items_area& items = vkcom.general_items;
    const bool heavy = items.heavy_snow_flag != 0;
    const int grade = known_grade(vkcom.snow_grade);
    // A snow grade counts only in a heavy-snow region and is ignored elsewhere. Grade 1 still
    // counts as graded although its factor is 1.0.
    const bool graded = heavy && grade != 0;
    put_heading_line("1.5.3   積雪荷重");
    if (graded)
        line(platform::format_text("          耐積雪等級　  :  等級%d  積雪荷重を %.2f倍して計算",
                                   grade, snow_grade_factors[grade]));
    // Only the printed depth loses its fraction: 30.5 cm shows as 30, while the load below is
    // worked out on 30.5.
    const int depth = static_cast<int>(items.max_snow_depth);
    line(platform::format_text("          積雪深さ                 :  %d cm", depth));
    const float unit_weight =
        heavy ? vkcom.effective_heavy_snow_unit_weight : vkcom.snow_unit_weight;
    const float snow_load = items.max_snow_depth * unit_weight;
    // The graded line shows the plain unit weight and the factor apart, but its result comes from
    // the effective unit weight. The printed equation balances only when that weight already
    // contains the factor.
    if (graded)
        line(platform::format_text(
            "          積雪荷重                 :  %d × %6.2f × %3.2f ＝ %4d N/㎡", depth,
            vkcom.heavy_snow_unit_weight, snow_grade_factors[grade],
            round_up_load_to_5(snow_load)));
    else
        line(platform::format_text(
            "          積雪荷重                 :  %d × %6.2f        ＝ %4d N/㎡", depth,
            unit_weight, round_up_load_to_5(snow_load)));
    snow_reduction_line("短期雪低減               ", snow_load, vkcom.short_term_snow_reduction);
    if (heavy) {
        snow_reduction_line("地震時低減               ", snow_load, items.seismic_snow_reduction);
        snow_reduction_line("短期時組み合わせ長期低減 ", snow_load,
                            vkcom.seismic_combination_snow_reduction);
        snow_reduction_line("長期時低減               ", snow_load, items.long_term_snow_reduction);
    }
    return 0;
}

int print_wind_velocity_pressure() {
    const int grade = known_grade(vkcom.wind_grade);
    put_heading_line("1.5.4   速度圧");
    if (grade != 0)
        line(platform::format_text("          耐風等級　    ：等級%d  速度圧を %.2f倍して計算",
                                   grade, wind_grade_factors[grade]));
    if (by_gust_factor())
        line(platform::format_text(
            "          地表面粗度区分：%s   Ｚｂ ＝ %d   ＺＧ ＝ %d   α ＝ %.2f   Ｖ0 ＝ %d",
            terrain_text(vkcom.terrain_category), static_cast<int>(vkcom.wind_zb),
            static_cast<int>(vkcom.wind_zg), vkcom.wind_alpha,
            static_cast<int>(vkcom.base_wind_speed)));
    // Stored as a percentage: 80 becomes a = 0.80. It is only printed here, since the table takes
    // its pressures ready-made from the storey results.
    const double reduction = vkcom.general_items.velocity_pressure_reduction * 0.01;
    if (grade != 0)
        line(platform::format_text(
            "          速度圧の低減値  ａ＝ %.2f    速度圧は耐風等級%dのため %.2f倍して算出",
            reduction, grade, wind_grade_factors[grade]));
    else
        line(platform::format_text("          速度圧の低減値  ａ＝ %.2f", reduction));
    wind_table();
    return 0;
}

int print_seismic_force_basis() {
    const storey_heights_area& heights = vkcom.storey_heights;
    const float height = (heights.maximum_height + heights.eaves_height) * 0.5f;
    const int grade = known_grade(vkcom.seismic_grade);
    put_heading_line("1.5.5   地震力");
    if (grade != 0)
        line(platform::format_text(
            "          耐震等級　    :  等級%d  せん断力係数を %.2f倍して計算", grade,
            seismic_grade_factors[grade]));
    line(platform::format_text(
        "          建物高さ      :  Ｈ  ＝ %6.2f (m)  (最高高さと軒高の平均)", height));
    line(platform::format_text("          地震地域係数  :  Ｚ  ＝ %6.2f",
                               vkcom.general_items.seismic_zone_factor));
    // The product is not worked out here. The right-hand side is the stored effective coefficient,
    // which for 0.20 at grade 2 should read 0.20 × 1.25 = 0.25.
    if (grade != 0)
        line(platform::format_text("          せん断力係数  :  Ｃｏ＝ %6.2f × %.2f  ＝  %6.2f",
                                   vkcom.general_items.shear_coefficient,
                                   seismic_grade_factors[grade],
                                   vkcom.effective_shear_coefficient));
    else
        line(platform::format_text("          せん断力係数  :  Ｃｏ＝ %6.2f",
                                   vkcom.effective_shear_coefficient));
    // Fixed text: the period printed next has no influence on this value.
    line("          振動特性係数  :  Ｒｔ＝   1.00");
    natural_period_line(height);
    return 0;
}
