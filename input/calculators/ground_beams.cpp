/*
 * Checks the ground-beam entries and writes the design sheet of each accepted one.
 * `check_ground_beam_input` gives every entry in its range a status and a `valid` flag, and
 * `calc_ground_beam` works only on entries carrying that flag, so the check must come first. The
 * calculation fills one `ground_beam_result` without printing, and the writers then print from it
 * without recalculating the design. All lines leave through `out_ground_beam_line`. The entries,
 * the concrete grade and the fallback widths are shared project data in `vkcom`.
 */
#include "input/calculators/ground_beams.h"

#include "calc/foundation/rebar_tables.h"
#include "input/calculators/allowable_stress_text.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/ground_beam_page.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <algorithm>

using platform::format_text;

namespace {

// An input's accepted range and the listing's line when a value lies outside it.
struct value_range {
    // Both bounds belong to the range, so a depth of exactly 1 or 1000 is accepted.
    float low, high;
    const char* message;
};

constexpr value_range pressure_range{0.01f, 1000, "エラー!　　　接地圧の値が不正です"};
constexpr value_range depth_range{1, 1000, "エラー!　　　梁せいの値が不正です"};
constexpr value_range cover_range{1, 100, "エラー!　　　かぶり厚の値が不正です"};
constexpr value_range span1_range{0.01f, 100, "エラー!　　　スパンＬ１の値が不正です"};
constexpr value_range span2_range{0.01f, 100, "エラー!　　　スパンＬ２の値が不正です"};
// The lower bound is above zero, so a continuous beam without any uplift is an input error.
constexpr value_range uplift_range{0.0001f, 100, "エラー!　　　引き抜き力の値が不正です"};

// The four values every ground beam needs, by their place in `gb_values`.
constexpr struct {
    // The place in `gb_values` paired with its range. `entry_status` compares its counts with a
    // literal 4, which has to follow if a row is added or removed.
    int value;
    const value_range& range;
} required_values[] = {
    {gb_pressure, pressure_range}, {gb_depth, depth_range}, {gb_cover, cover_range}, {gb_span1, span1_range}};

// A width below this counts as not given and sends `ground_beam_width` on to its next source.
constexpr float least_width = 0.000001f;
// Lies far above the largest width `ground_beam_width` accepts, so finding no wall ends in the
// default width without a test of its own.
constexpr float no_rising_wall = 9999999.0f;
constexpr float default_width = 15.0f;

// A NaN fails both comparisons and so counts as out of range.
bool within(float value, const value_range& range) { return value >= range.low && value <= range.high; }

// A cover deeper than a valid beam depth leaves no effective depth: it counts as a cover out
// of range.
bool cover_fits(const ground_beam_entry& entry) {
    // Cover and depth are compared only when the depth itself is valid, so a bad depth is not
    // reported as a bad cover too. Depth 60 with cover 70 fails; a cover equal to the depth
    // passes, and `required_bars` copes with the resulting zero depth.
    const float cover = entry.gb_values[gb_cover];
    const float depth = entry.gb_values[gb_depth];
    return within(cover, cover_range) && !(within(depth, depth_range) && cover > depth);
}

bool lists_second_span(const ground_beam_entry& entry) { return entry.gb_kind == continuous_ground_beam; }

// A bar grade or a foundation concrete outside the tables has no stresses to design with.
bool has_allowables(const ground_beam_entry& entry) {
    // The concrete grade belongs to the foundation data rather than to the entry, so it can change
    // without the entry being stored. `calc_ground_beam` therefore asks again before the tables
    // are read.
    return is_steel_grade(entry.gb_rebar_grade) && is_concrete_grade(vkcom.kiso.kiso_concrete_grade);
}

// The input check of one entry: status 0 not in use, 1 accepted, 2 input errors.
int entry_status(const ground_beam_entry& entry) {
    // An exact zero means a value not filled in; one that is neither zero nor in range is counted
    // nowhere and so makes the entry an error.
    int zero = 0;
    int accepted = 0;
    for (const auto& required : required_values) {
        const float value = entry.gb_values[required.value];
        if (value == 0)
            ++zero;
        else if (within(value, required.range))
            ++accepted;
    }
    // An entry is unused only when all four are zero, whatever its second span or uplift holds. A
    // pressure of 30 with the other three at zero gives three zeros and one accepted value, hence
    // status 2.
    if (zero == 4) return 0;
    if (accepted != 4 || !cover_fits(entry)) return 2;
    // For a simple beam these two boxes are hidden, so whatever they hold must not reject the
    // entry.
    if (lists_second_span(entry) &&
        (!within(entry.gb_values[gb_span2], span2_range) || !within(entry.gb_values[gb_uplift], uplift_range)))
        return 2;
    return has_allowables(entry) ? 1 : 2;
}

// Reports every broken value, not just the first, so one entry can give several lines. A zero
// counts as broken here, because an entry with all four needed values empty has status 0 and not
// 2.
void write_messages(const ground_beam_entry& entry) {
    const float* v = entry.gb_values;
    auto message = [](bool broken, const value_range& range) {
        if (broken) out_ground_beam_line(range.message);
    };
    message(!within(v[gb_pressure], pressure_range), pressure_range);
    message(!within(v[gb_depth], depth_range), depth_range);
    // Covers both a cover outside its range and one deeper than the beam.
    message(!cover_fits(entry), cover_range);
    message(!within(v[gb_span1], span1_range), span1_range);
    message(lists_second_span(entry) && !within(v[gb_span2], span2_range), span2_range);
    message(lists_second_span(entry) && !within(v[gb_uplift], uplift_range), uplift_range);
}

// The narrowest rising wall wider than 1 among the foundation beams placed.
float narrowest_rising_wall() {
    // The count comes from project data; the clamp keeps the loop inside the layout array and
    // turns a negative count into no beams.
    const int count = std::clamp(vkcom.hcnt[6][0], 0, foundation_beam_capacity);
    float narrowest = no_rising_wall;
    for (int i = 0; i < count; ++i) {
        foundation_beam_record& beam = vkcom.foundation_beam_layout[i];
        // Records with a negative start and widths of 1 or less are passed over. Placed beams with
        // widths 0, 15 and 12 give 12.
        if (beam.start_x >= 0 && beam.rising_width() > 1.0f) narrowest = std::min(narrowest, beam.rising_width());
    }
    return narrowest;
}

}  // namespace

// The page is reached through the form, and either may not exist yet; the test order keeps a null
// form from being followed, and the writer then gets a null memo.
void out_ground_beam_line(const std::string& text) {
    write_calculator_line(Tinp && Tinp->ground_beam_calculator ? &Tinp->ground_beam_calculator->frame.memo : nullptr,
                          text);
}

// `checked_entries` turns the selector into a range of entries, and an empty range leaves
// everything as it was. The statuses are set for the whole range before anything is listed.
void check_ground_beam_input(int selector) {
    const checked_entries scope(selector);
    if (scope.none()) return;
    for (int i = scope.first; i <= scope.last; ++i) {
        ground_beam_entry& entry = vkcom.ground_beams[i];
        // The status array is shared with other calculators, such as the strip footings. The
        // entry's own `valid` flag keeps the result after another calculator has checked its
        // input.
        calculator_entry_status[i] = entry_status(entry);
        entry.valid = calculator_entry_status[i] == 1 ? 1 : 0;
    }
    // Selector 99 refreshes the statuses and flags without writing a listing.
    if (selector == 99) return;
    write_check_listing(scope, "地中梁　入力チェック", out_ground_beam_line,
                        [](int i) { write_messages(vkcom.ground_beams[i]); }, 3);
}

// Tries the entry's own width, then the foundation value, then the narrowest rising wall. Only the
// width found is tested against 5 to 10000: an entered 3 does not move on to the next source but
// becomes the default 15. With nothing entered and walls of 15 and 12 the result is 12.
float ground_beam_width(int entry) {
    float width = vkcom.ground_beams[entry].gb_results[0];
    // Written as a negated comparison so that a NaN also counts as not given.
    if (!(width >= least_width)) width = vkcom.kiso.strip_values[4];
    if (!(width >= least_width)) width = narrowest_rising_wall();
    return width >= 5 && width <= 10000 ? width : default_width;
}

namespace {

// Every quantity of one entry's sheet, in the units it prints: cm, m, kN, kN·m, cm2.
struct ground_beam_result {
    int kind = 0;
    bool continuous = false;
    float pressure = 0, width = 0, depth = 0, cover = 0, span1 = 0, span2 = 0, uplift = 0;
    int rebar = 0, concrete = 0;       // grade indices
    float lft = 0, sft = 0;            // the bars' allowable tension, N/mm2
    float lfs = 0, sfs = 0;            // the concrete's allowable shear, N/mm2
    float effective_depth = 0, lever_arm = 0;
    float moment = 0, bars = 0, shear = 0;  // the simple beam's ML, at, QL; the governing ML
    // Filled for the continuous beam, apart from `moment1`, which both kinds use; the rest stay
    // zero for a simple beam.
    float moment1 = 0, moment2 = 0, uplift_moment = 0, design_moment = 0;
    float long_bars = 0, short_bars = 0, shear1 = 0, shear2 = 0, design_shear = 0;
    bool second_span_governs = false, uplift_governs = false;
    float long_shear_capacity = 0, short_shear_capacity = 0;
};

// The tension bars for a moment at the allowable stress; none without an effective depth.
float required_bars(float moment, float allowable, const ground_beam_result& r) {
    // The lever arm is a fixed part of the effective depth, so this test also guards the division.
    // The factor 1000 yields cm2: 45 kN·m at 200 N/mm2 with j = 43.75 cm needs 45000 / 8750 = 5.14
    // cm2.
    return r.effective_depth == 0 ? 0.0f : moment * 1000 / (allowable * r.lever_arm);
}

// Works out the whole sheet and writes nothing. The width is passed in because it may come from a
// fallback rather than from the entry.
ground_beam_result calculate(const ground_beam_entry& entry, float width) {
    ground_beam_result r;
    const float* v = entry.gb_values;
    r.kind = entry.gb_kind;
    r.continuous = entry.gb_kind != simple_ground_beam;
    r.pressure = v[gb_pressure];
    r.width = width;
    r.depth = v[gb_depth];
    r.cover = v[gb_cover];
    r.span1 = v[gb_span1];
    r.span2 = v[gb_span2];
    r.uplift = v[gb_uplift];
    r.rebar = entry.gb_rebar_grade;
    r.concrete = vkcom.kiso.kiso_concrete_grade;
    // The grades must have passed `has_allowables` before they reach these table lookups.
    r.lft = static_cast<float>(steel_long_term_tension(r.rebar));
    r.sft = static_cast<float>(steel_short_term_tension(r.rebar));
    r.lfs = static_cast<float>(concrete_long_term_shear(r.concrete));
    r.sfs = static_cast<float>(concrete_short_term_shear(r.concrete));

    r.effective_depth = r.depth - r.cover;
    // The factor is 7 / 8: depth 60 and cover 10 leave 50 cm and a lever arm of 43.75 cm.
    r.lever_arm = 0.875f * r.effective_depth;
    // Under 40 kN/m a first span of 3 m gives 40 × 9 / 8 = 45 kN·m, and the shear on the next line
    // is 60 kN.
    r.moment1 = r.pressure * r.span1 * r.span1 / 8;
    r.shear1 = r.pressure * r.span1 / 2;
    if (!r.continuous) {
        r.moment = r.moment1;
        r.bars = required_bars(r.moment, r.lft, r);
        r.shear = r.shear1;
    } else {
        // The second span uses the divisor 12 instead of 8, so it governs only when clearly
        // longer: 4 m under 40 kN/m gives 53.3 against the 45 kN·m of a 3 m first span.
        r.moment2 = r.pressure * r.span2 * r.span2 / 12;
        // The uplift acts at the end of the first span, which makes that span its lever. A pull of
        // 20 kN over 3 m adds 60 kN·m.
        r.uplift_moment = r.uplift * r.span1;
        r.second_span_governs = r.moment2 > r.moment1;
        r.moment = r.second_span_governs ? r.moment2 : r.moment1;
        r.design_moment = r.moment + r.uplift_moment;
        // The ground pressure alone is the long-term case at the long-term stress. With the uplift
        // added it is the short-term case at the short-term stress, so either of the two bar areas
        // may be the larger.
        r.long_bars = required_bars(r.moment, r.lft, r);
        r.short_bars = required_bars(r.design_moment, r.sft, r);
        r.shear2 = r.pressure * r.span2 / 2;
        // The uplift adds to the first span's shear only. With 60 + 20 kN against 80 kN from the
        // second span the two are equal, and the first span is the one named.
        r.uplift_governs = r.shear1 + r.uplift >= r.shear2;
        r.design_shear = r.uplift_governs ? r.shear1 + r.uplift : r.shear2;
    }
    // The factor 0.1 brings cm2 times N/mm2 to kN: b = 15 cm, j = 43.75 cm and 0.7 N/mm2 carry
    // 45.9 kN.
    r.long_shear_capacity = r.width * r.lever_arm * r.lfs * 0.1f;
    r.short_shear_capacity = r.width * r.lever_arm * r.sfs * 0.1f;
    return r;
}

// The writers depend on the fixed order and spacing of the sheet. The second span and the uplift
// are printed for the continuous kind only.
void write_inputs(const ground_beam_result& r) {
    out_ground_beam_line(steel_grade_name(r.rebar));
    out_ground_beam_line(format_text("鉄筋引張応力度(長期)  Lft  %8.2f (N/mm2)", r.lft));
    out_ground_beam_line(format_text("              (短期)  sft  %8.2f (N/mm2)", r.sft));
    out_ground_beam_line(format_text("コンクリート Fc=%.0f(N/mm2)   Lfs=%s(N/mm2)   sFs=%s(N/mm2)",
                                     concrete_design_strength(r.concrete), allowable_stress_text(r.lfs).c_str(),
                                     allowable_stress_text(r.sfs).c_str()));
    out_ground_beam_line(format_text("接地圧                ω    %7.2f (kN/m)", r.pressure));
    out_ground_beam_line(format_text("梁幅                  ｂ   %7.1f  (cm)", r.width));
    out_ground_beam_line(format_text("梁せい                Ｄ   %7.1f  (cm)", r.depth));
    out_ground_beam_line(format_text("かぶり厚              dt   %7.1f  (cm)", r.cover));
    out_ground_beam_line(format_text("スパン                L1    %8.3f(m)", r.span1));
    if (r.kind != continuous_ground_beam) return;
    out_ground_beam_line(format_text("スパン                L2    %8.3f(m)", r.span2));
    out_ground_beam_line(format_text("引き抜き力            VT    %7.2f (kN)", r.uplift));
}

void write_simple_beam(const ground_beam_result& r) {
    out_ground_beam_line("接地圧による曲げ  ML  = ω × L1 × L1 / 8");
    out_ground_beam_line(format_text("                      = %7.2f (kN･m)", r.moment));
    out_ground_beam_line("必要鉄筋断面積    at  = (ML × 1000) / (Lft × j)");
    out_ground_beam_line(format_text("                      = %7.2f (cm2)", r.bars));
    out_ground_beam_line(format_text("接地圧 せん断力   QL  = ω × L1  / 2  = %7.2f (kN)", r.shear));
}

void write_continuous_beam(const ground_beam_result& r) {
    out_ground_beam_line(format_text("接地圧による曲げ  ML1 = ω × L1 × L1 / 8  = %7.2f (kN･m)", r.moment1));
    out_ground_beam_line(format_text("                  ML2 = ω × L2 × L2 / 12 = %7.2f (kN･m)", r.moment2));
    out_ground_beam_line(format_text("引抜きによる曲げ  Mt  = VT × L1 = %7.2f (kN･m)", r.uplift_moment));
    // The flag picks the label and not the number: `moment` already holds the larger of the two,
    // and the text says which one it was.
    out_ground_beam_line(format_text(r.second_span_governs ? "接地圧による曲げ  ML  = ML2      = %7.2f (kN･m)"
                                                           : "接地圧による曲げ  ML  = ML1      = %7.2f (kN･m)",
                                     r.moment));
    out_ground_beam_line(format_text("設計曲げ          Ms  = ML ＋ Mt = %7.2f (kN･m)", r.design_moment));
    out_ground_beam_line("");
    out_ground_beam_line("必要鉄筋断面積    atL = (ML × 1000) / (Lft × j)");
    out_ground_beam_line(format_text("                      = %6.2f (cm2)", r.long_bars));
    out_ground_beam_line("                  atS = (Ms × 1000) / (sft × j)");
    out_ground_beam_line(format_text("                      = %6.2f (cm2)", r.short_bars));
    out_ground_beam_line(format_text("接地圧 せん断力   QL1 = ω × L1  / 2  = %7.2f (kN)", r.shear1));
    out_ground_beam_line(format_text("      　          QL2 = ω × L2  / 2  = %7.2f (kN)", r.shear2));
    // The label follows `uplift_governs` in the same way, so it has to agree with how `calculate`
    // chose the shear.
    out_ground_beam_line(format_text(r.uplift_governs ? "設計   せん断力   Qs  = QL1 + VT       = %7.2f (kN)"
                                                      : "設計   せん断力   Qs  = QL2            = %7.2f (kN)",
                                     r.design_shear));
}

}  // namespace

// Returns without a line for an index out of range, an entry not accepted, grades outside the
// tables, or an output mode of 2. The index counts from 0 and the printed number from 1.
void calc_ground_beam(int entry) {
    if (entry < 0 || entry >= calculator_entry_count) return;
    const ground_beam_entry& beam = vkcom.ground_beams[entry];
    if (beam.valid != 1 || !has_allowables(beam) || vkcom.calculator_output_to_memo == 2) return;
    // The width is looked up at this moment, so a fallback follows later changes in the foundation
    // data without a new input check.
    const ground_beam_result r = calculate(beam, ground_beam_width(entry));
    out_ground_beam_line("");
    if (r.kind == simple_ground_beam) out_ground_beam_line(format_text("No.%d  単純梁", entry + 1));
    if (r.kind == continuous_ground_beam) out_ground_beam_line(format_text("No.%d  連続梁", entry + 1));
    out_ground_beam_line("");
    write_inputs(r);
    out_ground_beam_line("");
    out_ground_beam_line(format_text("有効せい          d'  = D - dt      = %6.2f (cm)", r.effective_depth));
    out_ground_beam_line(format_text("応力中心間距離    j   = 7 / 8 × d' = %6.2f (cm)", r.lever_arm));
    out_ground_beam_line("");
    if (r.continuous)
        write_continuous_beam(r);
    else
        write_simple_beam(r);
    out_ground_beam_line(
        format_text("長期許容せん断力  LQa = b × j × Lfs  = %7.2f (kN) (補強筋無視)", r.long_shear_capacity));
    // The short-term capacity is printed only where a short-term case exists, that is for the beam
    // with uplift.
    if (r.continuous)
        out_ground_beam_line(
            format_text("短期許容せん断力  sQa = b × j × sfs  = %7.2f (kN) (補強筋無視)", r.short_shear_capacity));
    out_ground_beam_line("");
    out_ground_beam_line("");
}

// The check comes first because storing an entry clears its flag. With -1 it also writes its
// listing, which therefore stands ahead of the sheets.
void calc_all_ground_beams() {
    check_ground_beam_input(-1);
    for (int i = 0; i < calculator_entry_count; ++i)
        if (vkcom.ground_beams[i].valid == 1) calc_ground_beam(i);
}
