// Mat foundation: the contact pressure against the bearing capacity, and per slab panel,
// fixed on its four edges, the moments of both spans and the reinforcement they need.
#include "input/calculators/calculator_frame.h"
#include "input/calculators/foundation_calculator.h"
#include "input/calculators/foundation_sheets.h"
#include "model/building_model.h"
#include "output/fixed_field.h"
#include "platform/text.h"

#include <string>

using platform::format_text;

namespace {

// The quantities every call shares (m, cm, kN, N/mm2 as the sheet prints them).
struct mat_common {
    foundation_basis base;
    double area = 0, weight = 0, thickness = 0, cover = 0, alpha = 0;
    double pressure = 0, design_load = 0;  // w and ω, kN/m2
    double dx = 0, jx = 0, dy = 0, jy = 0;
};

// Derives everything from the foundation data on each call, so no result is carried from the
// common sheet to the panels. The grades must be in their tables before this runs, as
// `foundation_basis_of_data` requires.
mat_common mat_quantities() {
    const foundation_calculator_input& k = vkcom.kiso;
    mat_common c;
    c.base = foundation_basis_of_data();
    c.area = k.mat_values[mat_area];
    c.weight = k.mat_values[mat_weight];
    c.thickness = k.mat_values[mat_thickness];
    c.cover = k.mat_values[mat_cover];
    c.alpha = k.mat_values[mat_safety];
    // With an area of 0 both loads keep their initial 0. The pressure w includes the slab's weight
    // WF; the bending load ω takes Ws in its place. For α = 1, Σw = 500, WF = 200, Ws = 0 and A =
    // 50, w is 14 and ω is 10 kN/m2.
    if (c.area != 0) {
        c.pressure = c.alpha * (c.base.total_weight + c.weight) / c.area;
        c.design_load = c.alpha * (c.base.total_weight + c.base.stem_weight) / c.area;
    }
    // The long span works with 1 cm less depth than the short one. t = 15 and dt = 6 give dx = 9,
    // jx = 7.875, dy = 8 and jy = 7 cm.
    c.dx = c.thickness - c.cover;
    c.jx = 0.875 * c.dx;
    c.dy = c.dx - 1;
    c.jy = 0.875 * c.dy;
    return c;
}

// The factor 1000 turns kN·m over N/mm2 times cm into cm2: 2.1 kN·m with lft = 200 and a lever arm
// of 7 cm gives 2100 / 1400 = 1.5 cm2. A lever arm of 0 yields 0 instead of a division by zero.
double bar_area(const mat_common& c, double moment, double lever_arm) {
    return lever_arm != 0 ? moment * 1000 / (c.base.lft * lever_arm) : 0;
}

void write_common(const mat_common& c) {
    out_foundation_heading("3.6.2", "地耐力の検討");
    out_foundation_line(format_text("w  = α × (∑w ＋ WF) / A = %.2f × (%.2f + %.2f) / %.2f", c.alpha, c.base.total_weight,
                                    c.weight, c.area));
    // The format leaves a gap after the equals sign, which `with_fixed_field` fills with the
    // pressure, so fe is the only value formatted here.
    const std::string pressure = format_text(c.pressure <= c.base.fe ? "   =         (kN/m2) ≦ %7.1f　ＯＫ"
                                                                 : "   =         (kN/m2) ＞ %7.1f　ＮＧ！！",
                                             c.base.fe);
    out_foundation_line(with_fixed_field(pressure, "F7.2", 7, c.pressure, 5));
    out_foundation_line("");
    // Only the printed formula differs between the branches; `design_load` has Ws added in either
    // case.
    if (c.base.stem_weight > 0)
        out_foundation_line(
            format_text("ω = α × ∑w / A = %.2f × (%.2f + %.2f) / %.2f", c.alpha, c.base.total_weight, c.base.stem_weight, c.area));
    else
        out_foundation_line(format_text("ω = α × ∑w / A = %.2f × %.2f / %.2f", c.alpha, c.base.total_weight, c.area));
    out_foundation_line(format_text("   = %7.2f (kN/m2)", c.design_load));
    out_foundation_line("");
    out_foundation_line("");
    out_foundation_heading("3.6.3", "スラブの配筋");
    // The verdict listing ends here, without the data block.
    if (foundation_listing_mode()) return;
    out_foundation_data_block("べた基礎", c.base,
                              {{"基礎版面積        A    %7.2f (m2)", c.area},
                               {"基礎重量          WF   %7.2f (kN)", c.weight},
                               {"底版厚            t    %7.2f (cm)", c.thickness},
                               {"かぶり厚          dt   %7.2f (cm)", c.cover},
                               {"安全率            α   %7.2f", c.alpha}},
                              format_text("FC%2.0f", c.base.fc));
}

// Both spans must be above 0, since lx is a divisor; the caller passes accepted panels only. ωx is
// the share of ω carried across the short span: lx = 3, ly = 4 and ω = 10 give 256 / 337 × 10 =
// 7.60 kN/m2.
void write_panel(const mat_common& c, int i) {
    const double lx = vkcom.kiso.mat_panels[i][0];
    const double ly = vkcom.kiso.mat_panels[i][1];
    const double lx2 = lx * lx;
    const double omega_x = ly * ly * ly * ly / (lx2 * lx2 + ly * ly * ly * ly) * c.design_load;
    struct moment_line {
        const char* format;
        double moment, lever_arm;
    };
    // Each format takes the moment first and the bar area second. The long-span moments also use
    // lx squared, but with the full ω and the smaller lever arm jy. In the example above, Mx1 =
    // 5.70, Mx2 = 3.80, My1 = 3.75 and My2 = 2.50 kN·m.
    const moment_line moments[] = {
        {"Mx1 = ωx × lx × lx / 12 = %7.2f (kN･m)   at = %7.2f (cm2)", omega_x * lx2 / 12, c.jx},
        {"Mx2 = ωx × lx × lx / 18 = %7.2f (kN･m)   at = %7.2f (cm2)", omega_x * lx2 / 18, c.jx},
        {"My1 = ω × lx × lx / 24  = %7.2f (kN･m)   at = %7.2f (cm2)", c.design_load * lx2 / 24, c.jy},
        {"My2 = ω × lx × lx / 36  = %7.2f (kN･m)   at = %7.2f (cm2)", c.design_load * lx2 / 36, c.jy},
    };
    out_foundation_line("");
    out_foundation_line(format_text("No.%d", i + 1));
    out_foundation_line("");
    out_foundation_line(format_text("短辺スパン  lx =  %7.2f (m)    長辺スパン  ly = %7.2f (m)", lx, ly));
    out_foundation_line(format_text("λ(ly / lx)    = %8.2f", ly / lx));
    out_foundation_line(format_text("単位荷重についての全荷重  ω = %8.2f (kN/m2)", c.design_load));
    out_foundation_line(format_text("短辺方向の計算用単位荷重 ωx = ly^4/(lx^4+ly^4) × ω = %8.2f (kN/m2)", omega_x));
    out_foundation_line(format_text("有効せい            dx = %7.2f (cm)        dy = %7.2f (cm)", c.dx, c.dy));
    out_foundation_line(format_text("応力中心間距離      jx = %7.2f (cm)        jy = %7.2f (cm)", c.jx, c.jy));
    out_foundation_line("");
    for (const moment_line& m : moments)
        out_foundation_line(format_text(m.format, m.moment, bar_area(c, m.moment, m.lever_arm)));
    out_foundation_line("");
}

}  // namespace

void calc_mat_foundation(int index) {
    const mat_common c = mat_quantities();
    if (index == -1) {
        write_common(c);
        return;
    }
    if (foundation_listing_mode()) {
        // The verdict concerns the whole mat, so it is written once, at index 0, whatever that
        // panel's status.
        if (index != 0) return;
        // The test for a pressure above 0 keeps an area of 0, which leaves the pressure at 0, from
        // passing as OK.
        out_foundation_line(c.pressure <= c.base.fe && c.pressure > 0 ? "地耐力の検討　　ＯＫ" : "地耐力の検討　　ＮＧ！！");
        out_foundation_line("");
        return;
    }
    if (calculator_entry_status[index] == 1) write_panel(c, index);
}
