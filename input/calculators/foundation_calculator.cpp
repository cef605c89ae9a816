/*
 * Checks the foundation calculator's input, passes accepted data to the strip or mat calculation
 * and supplies the output helpers for their sheets. check_foundation_input must run first: it sets
 * vkcom.foundation_input_ok and the shared entry statuses, and calc_foundation does nothing unless
 * that flag is 1. The lines leave through out_foundation_line, and the output mode decides both
 * where they go and which headings appear.
 */
#include "input/calculators/foundation_calculator.h"

#include "calc/foundation/rebar_tables.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/foundation_page.h"
#include "input/calculators/foundation_sheets.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <cmath>
#include <initializer_list>

using platform::format_text;

namespace {

// A value that is not a number (read from a file) lies outside every bound.
bool outside(float x, float low, float high) { return !(x >= low && x <= high); }

// The faults of a footing line: its load or length outside their bounds, or a stem wider
// than the footing the line is given, which would leave the slab a negative projection.
struct footing_line_faults {
    bool load, length, stem;
    bool any() const { return load || length || stem; }
};

// The lower bounds lie a hair under 0.0001 and 0.1, so a float holding exactly the smallest
// permitted value passes. The stem is compared only when load and length are in bounds, so no
// width is asked for with unusable values.
footing_line_faults faults_of_footing_line(int i) {
    const foundation_calculator_input& k = vkcom.kiso;
    footing_line_faults f{};
    f.load = outside(k.footing_loads[i], 0.000099999f, 1000);
    f.length = outside(k.footing_lengths[i], 0.099999f, 1000);
    f.stem = !f.load && !f.length && k.strip_values[strip_stem] > chosen_line_width(i);
    return f;
}

// A footing line is in use once its load or its length is given; it is accepted without
// faults.
int footing_line_status(int i) {
    const foundation_calculator_input& k = vkcom.kiso;
    // One given value is enough: a length of 5 with a load of 0 is in use and gets status 2 for
    // the load. A value that is not a number fails both comparisons, so it too counts as in use
    // and is reported as a fault.
    if (k.footing_loads[i] < 0.0001f && k.footing_lengths[i] < 0.1f) return 0;
    return faults_of_footing_line(i).any() ? 2 : 1;
}

// A slab panel is in use when both spans are within 1 to 100 m, the short one first.
int slab_panel_status(int i) {
    const float lx = vkcom.kiso.mat_panels[i][0];
    const float ly = vkcom.kiso.mat_panels[i][1];
    return !outside(lx, 1, 100) && !outside(ly, 1, 100) && lx <= ly ? 1 : 0;
}

bool is_strip(const foundation_calculator_input& k) { return k.kiso_type == strip_footing; }

void message(bool broken, const char* text) {
    if (broken) out_foundation_line(text);
}

// A common item with its bounds and the line that names it when it lies outside them.
struct bounded_item {
    float value, low, high;
    const char* text;
};

// Writes the messages but leaves foundation_input_ok alone, so a value out of its bounds does not
// stop the calculation by this route.
void write_out_of_bounds(std::initializer_list<bounded_item> items) {
    for (const bounded_item& item : items) message(outside(item.value, item.low, item.high), item.text);
}

// The common items out of their bounds; a cover that leaves no slab also stops the
// calculation.
void write_common_messages() {
    const foundation_calculator_input& k = vkcom.kiso;
    write_out_of_bounds({{k.val[0], 0.009999f, 1000, "エラー！！　　共通項目　地耐力の値が不正です"},
                         {k.val[1], 0.09999f, 100000, "エラー！！　　共通項目　建物総重量の値が不正です"}});
    if (is_strip(k)) {
        const float* s = k.strip_values;
        write_out_of_bounds({{s[strip_embedment], 1, 1000, "エラー！！　　共通項目　根入れの値が不正です"},
                             {s[strip_total_length], 1, 10000, "エラー！！　　共通項目　基礎全長の値が不正です"},
                             {s[strip_safety], 1, 1.5f, "エラー！！　　共通項目　安全率の値が不正です"},
                             {s[strip_cover], 1, 100, "エラー！！　　共通項目　かぶり厚の値が不正です"},
                             {s[strip_stem], 1, 1000, "エラー！！　　共通項目　基礎幅の形状ｂの値が不正です"},
                             {s[strip_slab], 1, 1000, "エラー！！　　共通項目　基礎幅の形状ｄの値が不正です"},
                             {s[strip_height], 1, 1000, "エラー！！　　共通項目　基礎幅の形状Ｄの値が不正です"}});
        // Equality counts as a fault, since a cover of 7 in a slab of 7 leaves no depth.
        if (s[strip_cover] >= s[strip_slab]) {
            out_foundation_line("エラー！！　　共通項目　dt < d で入力して下さい");
            vkcom.foundation_input_ok = 0;
        }
        // The mat values belong to the other kind and are not judged for a strip footing.
        return;
    }
    const float* m = k.mat_values;
    write_out_of_bounds({{m[mat_area], 1, 10000, "エラー！！　　共通項目　基礎断面積の値が不正です"},
                         {m[mat_weight], 0.1f, 100000, "エラー！！　　共通項目　基礎重量の値が不正です"},
                         {m[mat_thickness], 0.1f, 100, "エラー！！　　共通項目　底板厚の値が不正です"},
                         {m[mat_cover], 1, 100, "エラー！！　　共通項目　かぶり厚の値が不正です"},
                         {m[mat_safety], 1, 1.5f, "エラー！！　　共通項目　安全率の値が不正です"}});
    if (m[mat_thickness] <= m[mat_cover]) {
        out_foundation_line("エラー！！　　共通項目　dt < t で入力して下さい");
        vkcom.foundation_input_ok = 0;
    } else if (m[mat_thickness] - m[mat_cover] <= 1) {
        // Reached when some depth remains but not more than 1: a thickness of 15 with a cover of
        // 14.5 leaves 0.5 and stops the calculation.
        out_foundation_line("エラー！！　　共通項目　t - dt > 1 で入力して下さい");
        vkcom.foundation_input_ok = 0;
    }
}

void write_footing_line_messages() {
    for (int i = 0; i < calculator_entry_count; ++i) {
        // Accepted lines are listed with their number and no message; unused ones are left out
        // altogether.
        if (footing_line_status(i) == 0) continue;
        out_foundation_line(format_text("No.%d", i + 1));
        const footing_line_faults f = faults_of_footing_line(i);
        message(f.load, " エラー!　　　合計軸力の値が不正です");
        message(f.length, " エラー!　　　基礎長さの値が不正です");
        message(f.stem, " エラー!　　　基礎の形状ｂが基礎幅Ｂを超えています");
        out_foundation_line("");
    }
    out_foundation_line("");
}

void write_slab_panel_messages() {
    for (int i = 0; i < calculator_entry_count; ++i) {
        const float lx = vkcom.kiso.mat_panels[i][0];
        const float ly = vkcom.kiso.mat_panels[i][1];
        // The status cannot choose the panels here, because a faulty panel has status 0 like an
        // unused one. A panel is listed as soon as one span is not below 1, so spans of 6 and 0
        // appear with their messages.
        if (lx < 1 && ly < 1) continue;
        out_foundation_line(format_text("No.%d", i + 1));
        message(outside(lx, 1, 100), " エラー!　　　短辺 lx の値が不正です");
        message(outside(ly, 1, 100), " エラー!　　　長辺 lx の値が不正です");
        message(lx > ly, " エラー!　　　lx < ly で入力して下さい");
        out_foundation_line("");
    }
    out_foundation_line("");
    out_foundation_line("");
}

}  // namespace

// While the page does not exist the memo is null: lines are then dropped in memo mode but still
// reach the text target in the other modes.
void out_foundation_line(const std::string& text) {
    write_calculator_line(Tinp && Tinp->foundation_calculator ? &Tinp->foundation_calculator->frame.memo : nullptr,
                          text);
}

double chosen_footing_width(double b) {
    if (!std::isfinite(b)) b = 0;
    const double first = 30, step = 15;
    if (b + 0.5 < first) return first;
    return first + step * (std::floor((b + 0.5 - first) / step) + 1);
}

// Of the selectors only 99 is special: it sets the flag and statuses without writing. Any other
// value writes the whole list, whichever entry it names.
void check_foundation_input(int selector) {
    const foundation_calculator_input& k = vkcom.kiso;
    // One of the two values is enough to pass here; both must be zero to count as not given.
    const bool no_loads = k.val[0] == 0 && k.val[1] == 0;
    // A grade outside the tables has no allowable stress to design with.
    const bool grades_known = is_steel_grade(k.kiso_rebar_grade) && is_concrete_grade(k.kiso_concrete_grade);
    vkcom.foundation_input_ok = !no_loads && grades_known ? 1 : 0;
    // The silent check skips write_common_messages, which would otherwise clear the flag for a
    // cover that fills the slab, so that test is made here.
    if (selector == 99) {
        if (k.kiso_type == strip_footing && k.strip_values[strip_cover] >= k.strip_values[strip_slab])
            vkcom.foundation_input_ok = 0;
        if (k.kiso_type == mat_foundation && k.mat_values[mat_cover] >= k.mat_values[mat_thickness])
            vkcom.foundation_input_ok = 0;
    }
    // Without the common items no footing line or panel is in use.
    for (int i = 0; i < calculator_entry_count; ++i)
        calculator_entry_status[i] =
            vkcom.foundation_input_ok != 1 ? 0 : is_strip(k) ? footing_line_status(i) : slab_panel_status(i);
    if (selector == 99 || vkcom.foundation_input_ok != 1) return;
    out_foundation_line("基礎　入力チェック");
    out_foundation_line("");
    write_common_messages();
    out_foundation_line("");
    // Asked again because write_common_messages may have cleared the flag; the entries are then
    // not listed.
    if (vkcom.foundation_input_ok != 1) return;
    if (is_strip(k))
        write_footing_line_messages();
    else
        write_slab_panel_messages();
}

void calc_foundation(int index) {
    // Besides 0 to 9 the index -1 is let through to the calculation of the kind. A type that is
    // neither strip nor mat calculates nothing.
    if (vkcom.foundation_input_ok != 1 || index < -1 || index >= calculator_entry_count) return;
    if (vkcom.kiso.kiso_type == strip_footing) calc_strip_footing(index);
    if (vkcom.kiso.kiso_type == mat_foundation) calc_mat_foundation(index);
}

// Mode 2 is set by print_input_check_and_verdicts around its calculation loop, so a calculation
// can tell that verdicts are being listed.
bool foundation_listing_mode() { return vkcom.calculator_output_to_memo == 2; }

// Printed pages in mode 0 get number and title, the memo in mode 1 the title alone, and the check
// listing in mode 2 no heading.
void out_foundation_heading(const char* number, const char* title) {
    if (vkcom.calculator_output_to_memo == 0) out_foundation_line(format_text("%s   %s", number, title));
    if (vkcom.calculator_output_to_memo == 1) out_foundation_line(title);
}

// The stresses are looked up by grade, so both grades must be in the tables;
// check_foundation_input clears the flag when one is not.
foundation_basis foundation_basis_of_data() {
    const foundation_calculator_input& k = vkcom.kiso;
    foundation_basis b;
    b.fe = k.val[0];
    b.total_weight = k.val[1];
    b.stem_weight = k.val[2];
    b.lft = steel_long_term_tension(k.kiso_rebar_grade);
    b.lfs = concrete_long_term_shear(k.kiso_concrete_grade);
    b.fc = concrete_design_strength(k.kiso_concrete_grade);
    return b;
}

// Each format is used with a single value, so it must hold exactly one floating-point conversion.
// The caller's lines come between the common loads and the concrete line.
void out_foundation_data_block(const char* title, const foundation_basis& basis,
                               std::initializer_list<foundation_data_line> kind_lines, const std::string& concrete_line) {
    out_foundation_line("");
    out_foundation_line(title);
    out_foundation_line("");
    const foundation_data_line loads[] = {{"地耐力            fe   %7.2f (kN/m2)", basis.fe},
                                          {"建物総重量        Σw  %7.2f (kN)", basis.total_weight},
                                          {"立ち上がり部重量       %7.2f (kN)", basis.stem_weight}};
    for (const foundation_data_line& line : loads) out_foundation_line(format_text(line.format, line.value));
    for (const foundation_data_line& line : kind_lines) out_foundation_line(format_text(line.format, line.value));
    out_foundation_line("");
    out_foundation_line(concrete_line);
    const int rebar = vkcom.kiso.kiso_rebar_grade;
    // For an unknown grade the block ends here, before its name and stress are looked up.
    if (!is_steel_grade(rebar)) return;
    out_foundation_line(format_text("%-6s 鉄筋引張許容応力度      Lft = %7.0f (N/mm2)", steel_grade_name(rebar),
                                    steel_long_term_tension(rebar)));
}
