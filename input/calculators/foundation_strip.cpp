// Strip footings: the effective bearing capacity after the embedment, the footing width the
// whole building needs, and per footing line its width, the slab's cantilever moment, the
// reinforcement it needs and its shear stress against the concrete's allowable shear.
#include "input/calculators/allowable_stress_text.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/foundation_calculator.h"
#include "input/calculators/foundation_sheets.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/fixed_field.h"
#include "platform/text.h"

#include <string>

using platform::format_text;

namespace {

// The quantities every call shares (cm, m, kN, N/mm2 as the sheet prints them).
struct strip_common {
    foundation_basis base;
    double embedment = 0, total_length = 0, alpha = 0, cover = 0, stem = 0, slab = 0, height = 0;
    // The required width stays 0 when the data cannot give one, while the chosen width is still
    // set from it.
    double effective_fe = 0, required_width = 0, width = 30;
    double effective_depth = 0, lever_arm = 0;
};

// Reads `vkcom.kiso` afresh on each call and keeps nothing between calls, so every caller sees the
// present input. The derived values build on one another: `effective_fe` must come before the
// width, and the effective depth before the lever arm.
strip_common strip_quantities() {
    const foundation_calculator_input& k = vkcom.kiso;
    strip_common c;
    c.base = foundation_basis_of_data();
    c.embedment = k.strip_values[strip_embedment];
    c.total_length = k.strip_values[strip_total_length];
    c.alpha = k.strip_values[strip_safety];
    c.cover = k.strip_values[strip_cover];
    c.stem = k.strip_values[strip_stem];
    c.slab = k.strip_values[strip_slab];
    c.height = k.strip_values[strip_height];
    // The embedment is in cm, hence the division by 100. With fe = 50 and Df = 30 cm this gives 50
    // - 20 × 0.3 = 44 kN/m2. The result is not clamped, so a deep embedment can make it zero or
    // negative, and `verdict_of` sorts that out.
    c.effective_fe = c.base.fe - 20.0 * c.embedment / 100;
    // Zero divisors are kept out and leave the required width at 0. The factor 100 turns metres
    // into cm: 500 kN in all on fe' = 40, ∑L = 20 m and α = 1.2 gives 500 / 800 × 1.2 × 100 = 75
    // cm.
    if (c.total_length != 0 && c.alpha != 0 && c.effective_fe != 0)
        c.required_width = (c.base.total_weight + c.base.stem_weight) / (c.effective_fe * c.total_length) * c.alpha * 100;
    c.width = chosen_footing_width(c.required_width);
    c.effective_depth = c.slab - c.cover;
    // The lever arm is zero exactly when the cover equals the slab thickness, and so
    // `footing_line_of` tests the effective depth before dividing. A 15 cm slab with 7 cm cover
    // gives 8 cm and a lever arm of 7 cm.
    c.lever_arm = 7 * c.effective_depth / 8;
    return c;
}

// What the shear check of a footing line finds. Without a projection the slab carries no
// shear, and without bearing capacity left after the embedment no footing width bears the
// load: neither can be judged by the shear stress.
enum class shear_verdict { holds, fails, no_projection, no_bearing_capacity };

// One footing line: its width, and the slab cantilevering from the stem by l.
struct footing_line {
    // Load in kN, length in m, widths and projection in cm. Moment, shear, bar area and τ belong
    // to one metre of footing, not to the whole line.
    double load = 0, length = 0, required_width = 0, width = 30;
    double projection = 0, moment = 0, shear = 0, area = 0, tau = 0;
    // Starts as failing, so that a line nobody has judged cannot read as accepted.
    shear_verdict verdict = shear_verdict::fails;
};

// The missing bearing capacity is tested first and wins when the projection is missing too. The
// negated comparisons also send a NaN to an unjudged verdict. A stress equal to the allowable one
// holds.
shear_verdict verdict_of(const strip_common& c, const footing_line& f) {
    if (!(c.effective_fe > 0)) return shear_verdict::no_bearing_capacity;
    if (!(f.projection > 0)) return shear_verdict::no_projection;
    return f.tau <= c.base.lfs ? shear_verdict::holds : shear_verdict::fails;
}

// The words of a verdict that cannot be judged, or null.
const char* unjudged_text(shear_verdict verdict) {
    // Null stands for both holding and failing, which tells the callers to print their own OK or
    // NG wording.
    switch (verdict) {
        case shear_verdict::no_projection: return "出の長さがないため判定できません";
        case shear_verdict::no_bearing_capacity: return "有効地耐力がないため判定できません";
        default: return nullptr;
    }
}

// Sizes one line from its own load and length; the common part supplies only the soil, slab and
// stem values, not its width. The index is not checked here, so the caller must pass an existing
// entry.
footing_line footing_line_of(const strip_common& c, int i) {
    footing_line f;
    f.load = vkcom.kiso.footing_loads[i];
    f.length = vkcom.kiso.footing_lengths[i];
    // The same formula as for the whole building, with this line's load: 60 kN on 3 m with fe' =
    // 40 and α = 1 gives 60 / 120 × 100 = 50 cm.
    if (c.effective_fe != 0 && c.alpha != 0) f.required_width = c.alpha * f.load / (c.effective_fe * f.length) * 100;
    f.width = chosen_footing_width(f.required_width);
    // The slab sticks out equally on both sides of the stem: a width of 45 cm on a 12 cm stem
    // leaves 16.5 cm. A footing no wider than its stem gives zero or less, which `verdict_of`
    // reports as no projection.
    f.projection = (f.width - c.stem) / 2;
    const double omega = c.effective_fe;
    // A cantilever under uniform pressure, with l taken from cm to m. For ω = 40 and l = 16.5 cm
    // the moment is 40 × 0.165² / 2 = 0.54 kN·m and the shear below is 6.6 kN.
    f.moment = omega * (f.projection / 100) * (f.projection / 100) / 2;
    f.shear = omega * f.projection / 100;
    // Both results divide by the lever arm; without an effective depth they stay 0.
    if (c.effective_depth != 0) {
        // The factor 1000 brings kN·m, N/mm2 and cm to cm2: 0.5445 kN·m with Lft = 200 and j = 7
        // cm needs 544.5 / 1400 = 0.39 cm2.
        f.area = f.moment * 1000 / (c.base.lft * c.lever_arm);
        // One metre of footing is 100 cm wide, and kN over cm2 is ten times N/mm2, which together
        // leave the divisor 10 × j. A shear of 6.6 kN with j = 7 cm gives 0.094 N/mm2.
        f.tau = f.shear / (10 * c.lever_arm);
    }
    // Must stay last, because the verdict reads the projection and τ set above.
    f.verdict = verdict_of(c, f);
    return f;
}

std::string line_name(int i) {
    return field_text(vkcom.kiso.footing_names[i]);
}

// Writes the two sections that hold for all lines, then the heading under which the single lines
// follow. It prints what `strip_quantities` worked out and calculates nothing but the embedment in
// metres.
void write_common(const strip_common& c) {
    out_foundation_heading("3.6.2", "有効地耐力");
    out_foundation_line(format_text("fe' = fe - 20.0 × Df = %.1f - 20.0 × %.2f", c.base.fe, c.embedment / 100));
    out_foundation_line(format_text("    = %.1f (kN/m2)", c.effective_fe));
    out_foundation_line("");
    out_foundation_heading("3.6.3", "基礎幅(B)の検討");
    // The sum always includes the stem weight, but the formula shows it as a term of its own only
    // when there is one, so the printed figures still add up.
    if (c.base.stem_weight > 0)
        out_foundation_line(format_text("Ｂ = ∑w / (fe' × ∑L) × α = (%.2f + %.2f) / (%.2f × %.2f) × %.1f", c.base.total_weight,
                                        c.base.stem_weight, c.effective_fe, c.total_length, c.alpha));
    else
        out_foundation_line(format_text("Ｂ = ∑w / (fe' × ∑L) × α = %.2f / (%.2f × %.2f) × %.2f", c.base.total_weight,
                                        c.effective_fe, c.total_length, c.alpha));
    out_foundation_line(format_text("   = %.1f → %.0f (cm)", c.required_width, c.width));
    out_foundation_line("");
    out_foundation_line("");
    out_foundation_line("個別基礎幅、基礎配筋の検討");
    // The listing ends the common part at the heading and leaves out the table of input data.
    if (foundation_listing_mode()) return;
    out_foundation_data_block(
        "布基礎", c.base,
        {{"根入れ            Df   %7.2f (cm)", c.embedment},
         {"基礎全長          ∑L  %7.2f (m)", c.total_length},
         {"かぶり厚          dt   %7.2f (cm)", c.cover},
         {"安全率            α   %7.2f", c.alpha},
         {"基礎の形状        b    %7.2f (cm)", c.stem},
         {"基礎の形状        d    %7.2f (cm)", c.slab},
         {"基礎の形状        D    %7.2f (cm)", c.height}},
        format_text("FC%2.0f   ｺﾝｸﾘｰﾄせん断許容応力度  Lfs = %7s (N/mm2)", c.base.fc,
                    allowable_stress_text(c.base.lfs).c_str()));
}

// Prints the full sheet of one line from the finished `footing_line`. The index is used only for
// the number and the name.
void write_footing_line(const strip_common& c, const footing_line& f, int i) {
    out_foundation_line("");
    out_foundation_line("");
    out_foundation_line(format_text("No.%d  通り名称  %s", i + 1, line_name(i).c_str()));
    out_foundation_line("");
    out_foundation_line(format_text("合計軸力  W  = %7.2f (kN)", f.load));
    out_foundation_line(format_text("基礎長さ  L  = %7.2f (m)", f.length));
    out_foundation_line("");
    out_foundation_line("基礎幅    B  = W / (fe'× L) × α");
    out_foundation_line(
        format_text("             = %.2f / (%.1f × %.2f) × %.2f", f.load, c.effective_fe, f.length, c.alpha));
    out_foundation_line(format_text("             = %.1f → %.0f (cm)", f.required_width, f.width));
    out_foundation_line("");
    out_foundation_line(format_text("有効せい  d' = %5.1f (cm)      応力中心間距離  j  =  %6.2f (cm)", c.effective_depth,
                                    c.lever_arm));
    out_foundation_line(format_text("出の長さ  l  = %5.1f (cm)　　　地反力          ω = %6.1f  (kN/m2)", f.projection,
                                    c.effective_fe));
    out_foundation_line("");
    out_foundation_line(format_text("曲げモーメント  M  = ω × l × l / 2 = %9.2f (kN･m)", f.moment));
    out_foundation_line(format_text("せん断力        Q  = ω × l          = %9.2f (kN)", f.shear));
    out_foundation_line(format_text("必要鉄筋断面積  at = M / (Lft × j)   = %9.2f (cm2)", f.area));
    // The blanks at the end leave room for τ, which is put in after the verdict has been appended.
    // Changing this text means checking the field position passed to `with_fixed_field` as well.
    const char* const head = "せん断応力度    τ = Q / (j × 100)   =           ";
    const std::string lfs = allowable_stress_text(c.base.lfs);
    std::string shear;
    if (const char* unjudged = unjudged_text(f.verdict))
        shear = format_text("%s%s", head, unjudged);
    else if (f.verdict == shear_verdict::holds)
        shear = format_text("%s≦%6s ＯＫ", head, lfs.c_str());
    else
        shear = format_text("%s＞%6s ＮＧ！！", head, lfs.c_str());
    // τ is printed for an unjudged line too, beside the reason it was not judged.
    out_foundation_line(with_fixed_field(shear, "F9.2", 9, f.tau, 40));
    out_foundation_line("");
}

// The short form for the listing: one line per entry, numbered from 1, so index 0 prints as No.1.
std::string listing_verdict(const footing_line& f, int i) {
    if (const char* unjudged = unjudged_text(f.verdict)) return format_text("No.%d　　%s", i + 1, unjudged);
    return format_text(f.verdict == shear_verdict::holds ? "No.%d　　ＯＫ" : "No.%d　　ＮＧ！！", i + 1);
}

}  // namespace

// Works without looking at the entry's status, and recalculates the common quantities on each
// call.
double chosen_line_width(int i) { return footing_line_of(strip_quantities(), i).width; }

// The index -1 writes the common part and any other index one footing line, so a complete output
// takes one call with -1 followed by one per entry.
void calc_strip_footing(int index) {
    const strip_common c = strip_quantities();
    if (index == -1) {
        write_common(c);
        return;
    }
    // Read as left by the input check, which must have run for the strip footings beforehand.
    // Status 1 is an accepted entry and 2 one with input errors; other values print nothing.
    const int status = calculator_entry_status[index];
    if (foundation_listing_mode()) {
        if (status == 1 || status == 2) {
            out_foundation_line(status == 2 ? input_error_verdict(index)
                                            : listing_verdict(footing_line_of(c, index), index));
            out_foundation_line("");
        }
        // Stands outside the status test so that the closing blank lines appear even when the last
        // entry prints nothing.
        if (index == calculator_entry_count - 1) {
            out_foundation_line("");
            out_foundation_line("");
        }
        return;
    }
    if (status == 1) write_footing_line(c, footing_line_of(c, index), index);
}
