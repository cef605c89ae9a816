/*
 * Checks sill entries against their input ranges, then works out shear and bending stress from the
 * column's pull-out and compares them with the short-term stresses of the species.
 * `check_sill_input` has to run before `calc_sill`, because it sets the `valid` flag that admits
 * an entry to calculation and the `calculator_entry_status` that `calc_all_sills` goes by.
 * `calculate` only fills a `sill_result`; the writing functions turn that into lines, which leave
 * through `out_sill_line`. With `calculator_output_to_memo` at 2 an entry gets a short verdict
 * instead of its sheet.
 */
#include "input/calculators/sills.h"

#include "input/calculators/calculator_frame.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/sill_page.h"
#include "input/calculators/timber_allowables.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "output/fixed_field.h"
#include "platform/text.h"

#include <algorithm>

using platform::format_text;

namespace {

constexpr int sill_row_step = 25;
constexpr double short_term_factor = 1.818;

// False for a value that is not a number.
bool within(float x, float low, float high) { return x >= low && x <= high; }

// l1 doubles as the mark of use, so it has no fault of its own: an entry with l1 = 1200 is passed
// over like an empty one, without a message.
bool in_use(const sill_entry& sill) { return within(sill.sill_values[sill_bolt_distance_1], 1, 1000); }

// The species is tested first because `stresses_of` indexes the table without a check. The negated
// comparison makes a stress that is not a number count as missing. Short-term stresses are not
// required, since `short_term` can derive them.
bool stresses_missing(int species) {
    if (!known_species(species)) return true;
    const species_stresses s = stresses_of(species);
    return !(s.bending >= 0.00001f && s.shear >= 0.00001f);
}

// The rules an entry in use breaks, in the order of their messages.
struct sill_faults {
    // `faults_of` fills these by position, so their order must match its initializer list.
    bool uplift, width, depth, bolt_distance_2, stresses;
    bool any() const { return uplift || width || depth || bolt_distance_2 || stresses; }
};

// A width and depth of at least 1 also keep the area and the section modulus, both divisors in
// `calculate`, above zero. The distance l2 is examined for the general run alone.
sill_faults faults_of(const sill_entry& sill) {
    const float* v = sill.sill_values;
    return {!within(v[sill_uplift], 0.0001f, 100), !within(v[sill_width], 1, 100), !within(v[sill_depth], 1, 100),
            sill.sill_part == sill_general && !within(v[sill_bolt_distance_2], 1, 1000),
            stresses_missing(sill.sill_species)};
}

void write_messages(const sill_entry& sill) {
    const sill_faults f = faults_of(sill);
    if (f.uplift) out_sill_line(" エラー!　　　引き抜き力の値が不正です");
    if (f.width) out_sill_line(" エラー!　　　有効幅の値が不正です");
    if (f.depth) out_sill_line(" エラー!　　　有効せいの値が不正です");
    if (f.bolt_distance_2) out_sill_line(" エラー!　　　アンカーボルト間距離Ｌ２の値が不正です");
    if (f.stresses) out_sill_line(missing_stresses_message(sill.sill_species));
}

}  // namespace

void out_sill_line(const std::string& text) {
    // The form or its sill page may not exist when lines are written, in which case a null memo is
    // passed on.
    write_calculator_line(Tinp && Tinp->sill_calculator ? &Tinp->sill_calculator->frame.memo : nullptr, text);
}

void check_sill_input(int selector) {
    const checked_entries scope(selector);
    if (scope.none()) return;
    for (int i = scope.first; i <= scope.last; ++i) {
        sill_entry& sill = vkcom.sills[i];
        const bool used = in_use(sill);
        // Status 0 is an entry not in use, 1 an accepted one, 2 one in use with faults. Both 0 and
        // 2 leave `valid` at 0.
        calculator_entry_status[i] = !used ? 0 : faults_of(sill).any() ? 2 : 1;
        sill.valid = calculator_entry_status[i] == 1 ? 1 : 0;
    }
    if (selector == 99) return;
    write_check_listing(scope, "土台　入力チェック", out_sill_line, [](int i) { write_messages(vkcom.sills[i]); }, 2);
}

namespace {

// One entry's calculation; stresses in N/mm2.
struct sill_result {
    bool corner = false;
    // Lengths are in cm, forces in kN and moments in kN･cm; the factors in `tau` and `sigma`
    // depend on this.
    double b = 0, d = 0, uplift = 0, l1 = 0, l2 = 0;
    double sfs = 0, sfb = 0;  // short-term shear and bending allowed
    double area = 0, modulus = 0, force = 0, moment = 0, tau = 0, sigma = 0;
    bool shear_ok() const { return tau <= sfs; }
    bool bending_ok() const { return sigma <= sfb; }
};

// The table is in N/cm2, hence the division by 100. Where no short-term value is given, a
// long-term 100 N/cm2 yields 1.818 × 100 / 100 = 1.818 N/mm2.
double short_term(float given, float long_term) { return (given != 0 ? given : short_term_factor * long_term) / 100; }

// With l1 at least 1, the sum l1 + l2 vanishes only for a negative l2, such as 50 and -50.
double quotient_or_zero(double x, double divisor) { return divisor != 0 ? x / divisor : 0; }

sill_result calculate(const sill_entry& sill) {
    sill_result r;
    const float* v = sill.sill_values;
    r.corner = sill.sill_part == sill_corner;
    r.uplift = v[sill_uplift];
    r.b = v[sill_width];
    r.d = v[sill_depth];
    r.l1 = v[sill_bolt_distance_1];
    r.l2 = v[sill_bolt_distance_2];
    const species_stresses s = stresses_of(sill.sill_species);
    r.sfs = short_term(s.short_shear, s.shear);
    r.sfb = short_term(s.short_bending, s.bending);
    r.area = r.b * r.d;
    r.modulus = r.b * r.d * r.d / 6;
    // In the general run the bolts share the pull-out by the lever rule: the sill is
    // sheared by the larger reaction, that of the bolt nearer the column, and bent under
    // the column.
    if (r.corner) {
        // A single bolt takes the whole pull-out at the arm l1: 10 kN at 20 cm bends the sill with
        // 200 kN･cm.
        r.force = r.uplift;
        r.moment = r.force * r.l1;
    } else {
        // A part read from a file that is neither place goes unchecked l2 and may leave
        // no distance between the bolts.
        r.force = quotient_or_zero(r.uplift * std::max(r.l1, r.l2), r.l1 + r.l2);
        // This equals the larger reaction times the distance to its bolt. For 10 kN, l1 = 30 and
        // l2 = 60 the force is 10 × 60 / 90 = 6.67 kN and the moment 10 × 30 × 60 / 90 = 200
        // kN･cm.
        r.moment = quotient_or_zero(r.uplift * r.l1 * r.l2, r.l1 + r.l2);
    }
    // The 1.5 is the ratio of peak to mean shear in a rectangular section; 1000 turns kN into N
    // and 100 turns cm2 into mm2. For 6.67 kN on a 12 × 12 cm sill, 1.5 × 6667 / 144 / 100 = 0.69
    // N/mm2.
    r.tau = 1.5 * r.force * 1000 / r.area / 100;
    r.sigma = r.moment * 1000 / r.modulus / 100;
    return r;
}

std::string sill_title(int entry, bool corner) {
    return format_text(corner ? "No.%d  隅角部" : "No.%d  一般部", entry + 1);
}

// The stress written into its field of the verdict line against the allowed one.
void write_stress_verdict(double stress, double allowed, bool ok, const char* name) {
    const std::string line = format_text(ok ? "                 =        (N/mm2) ≦%6.2f (%s)  ＯＫ"
                                            : "                 =        (N/mm2) ＞%6.2f (%s)  ＮＧ！！",
                                         allowed, name);
    // Position 19 and width 6 refer to the run of blanks after the equals sign in both formats, so
    // they must change together with that text.
    out_sill_line(with_fixed_field(line, "F6.2", 6, stress, 19));
}

// The captions spell out the formulas of `calculate` by hand; a change there has to be repeated
// here.
void write_sheet(int entry, const sill_result& r, int species) {
    out_sill_line("");
    out_sill_line(sill_title(entry, r.corner));
    out_sill_line("");
    out_sill_line(format_text("材種　%s", species_name(species)));
    out_sill_line(format_text("短期せん断許容応力度  sfs  %7.2f (N/mm2)", r.sfs));
    out_sill_line(format_text("　　曲げ許容応力度    sfb  %7.2f (N/mm2)", r.sfb));
    out_sill_line(format_text("土台有効幅            b    %6.1f  (cm)", r.b));
    out_sill_line(format_text("土台有効せい          D    %6.1f  (cm)", r.d));
    out_sill_line(format_text("引き抜き力            VT    %6.2f (kN)", r.uplift));
    out_sill_line(format_text("アンカーボルト間距離  l1   %7.2f (cm)", r.l1));
    if (!r.corner) out_sill_line(format_text("アンカーボルト間距離  l2   %7.2f (cm)", r.l2));
    out_sill_line("");
    out_sill_line(format_text("有効断面積        Ao = b × D          = %8.2f (cm2)", r.area));
    out_sill_line(format_text("有効断面係数      Zo = b × D × D / 6 = %8.2f (cm3)", r.modulus));
    if (r.corner) {
        out_sill_line(format_text("引抜き力          Q  = VT              = %8.2f (kN)", r.force));
        out_sill_line(format_text("引抜きによる曲げ  M  = Q × l1         = %8.2f (kN･cm)", r.moment));
    } else {
        out_sill_line(format_text("引抜き力          Q  = VT × max(l1, l2) / (l1 + l2) = %8.2f (kN)", r.force));
        out_sill_line(format_text("引抜きによる曲げ  M  = VT × l1 × l2 / (l1 + l2)     = %8.2f (kN･cm)", r.moment));
    }
    out_sill_line("");
    out_sill_line("せん断応力度  τ = ((1.5 × Q × 1000) / Ao) / 100");
    write_stress_verdict(r.tau, r.sfs, r.shear_ok(), "sfs");
    out_sill_line("曲げ応力度    σ = ((M × 1000) / Zo) / 100");
    write_stress_verdict(r.sigma, r.sfb, r.bending_ok(), "sfb");
    out_sill_line("");
    out_sill_line("");
}

// Tests the record itself, because `valid` is 0 for unused and faulty entries alike.
bool has_input_errors(const sill_entry& sill) { return in_use(sill) && faults_of(sill).any(); }

// An entry with input errors is listed and printed as such, without figures.
void write_input_error(int entry, const sill_entry& sill) {
    if (vkcom.calculator_output_to_memo == 2) {
        out_sill_line(input_error_verdict(entry));
        out_sill_line("");
        return;
    }
    out_sill_line("");
    out_sill_line(sill_title(entry, sill.sill_part == sill_corner));
    out_sill_line("");
    out_sill_line(input_error_notice);
    out_sill_line("");
    out_sill_line("");
}

}  // namespace

void calc_sill(int entry) {
    if (entry < 0 || entry >= calculator_entry_count) return;
    const sill_entry& sill = vkcom.sills[entry];
    // Faulty entries are caught before the `valid` test, which would drop them without a word.
    if (has_input_errors(sill)) {
        write_input_error(entry, sill);
        return;
    }
    // Past this point the species is known and the section is not zero, as `calculate` requires.
    if (sill.valid != 1) return;
    const sill_result r = calculate(sill);
    if (vkcom.calculator_output_to_memo == 2) {
        const bool ok = r.shear_ok() && r.bending_ok();
        out_sill_line(format_text(ok ? "No.%d　　ＯＫ" : "No.%d　　ＮＧ！！", entry + 1));
        out_sill_line("");
        return;
    }
    write_sheet(entry, r, sill.sill_species);
}

void calc_all_sills() {
    // Refreshes every status first; the loop then also passes entries of status 2, so that their
    // error notice appears.
    check_sill_input(-1);
    for (int i = 0; i < calculator_entry_count; ++i)
        if (calculator_entry_status[i] != 0) calc_sill(i);
}

namespace {

calculator_print_routines sill_print_routines() {
    return {check_sill_input, calc_sill, out_sill_line, draw_sill_figure};
}

}  // namespace

void print_sill_pages() {
    print_entry_pages(sill_print_routines(), {{"3.6.5   土台", "", ""}, 0, sill_row_step, true});
}

void print_sill_input_check() {
    if (!start_calculator_print(check_sill_input, false)) return;
    print_input_check_and_verdicts(sill_print_routines(), "土台　計算チェック", [] { return true; });
}
