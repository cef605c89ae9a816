// The main bars under an access opening of a foundation-beam run, as its page prints them.
#include "report/foundation/opening_bar_lines.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "report/foundation/foundation_lines.h"
#include "report/foundation/run_report_lines.h"

namespace {

// With bars.own set, both sides are listed and labelled whatever m.reported_sides says. Otherwise
// reported_sides decides, and a single side goes without a label. A label stands on the first bar
// kind of its side, while later kinds get three full-width blanks, the same six columns, so the
// bar names line up.
void write_opening_bars(const foundation_run_model& m, const opening_bars& bars) {
    const bool labelled = bars.own || m.reported_sides == 2;
    const int sides = bars.own ? 2 : m.reported_sides;
    static const char* const first_labels[2] = {"at上　", "at下　"};
    for (int side = 0; side < sides; ++side)
        for (int k = 0; k < bars.sides[side].kind_count; ++k)
            write_bar_kind_line("　　　　　", !labelled ? "" : k == 0 ? first_labels[side] : "　　　",
                                bars.sides[side].kinds[k]);
}

}  // namespace

void write_opening_main_bars(const opening_bar_check& c, const foundation_run_model& m) {
    if (!c.checked) return;
    foundation_blank_line();
    foundation_blank_line();
    foundation_heading("　　　・人通口下主筋");
    // The depth dg is taken from c.depth and not subtracted here, so the line shows what the check
    // worked with.
    foundation_line("　　　　基礎梁せい：d＝%d(mm)、人通口高さ：d'＝%d(mm)、人通口下梁せい：dg＝d－d'＝%d(mm)",
                    whole(m.D), whole(c.height), whole(c.depth));
    foundation_line("　　　　人通口主筋重心位置：dt＝%d(mm)", whole(c.dt));
    foundation_line("　　　　応力中心距離：j＝(dg－dt)×7/8＝%d(mm)", whole(c.j));
    foundation_blank_line();
    foundation_heading("　　　　主筋：");
    foundation_line("　　　　　%s", steel_grade_name(m.main_grade));
    write_opening_bars(m, c.bars);
    foundation_blank_line();
    // One prefix, l or s, serves the moments, the allowables and the ratios, so the symbols agree
    // across the three blocks.
    const char* term = c.long_term ? "l" : "s";
    foundation_heading(c.long_term ? "　　　　長期モーメント：" : "　　　　短期モーメント：");
    foundation_line("　　　　　%sM上＝%.2f(kN･m)", term, c.moments[0]);
    foundation_line("　　　　　%sM下＝%.2f(kN･m)", term, c.moments[1]);
    foundation_blank_line();
    foundation_heading(c.long_term ? "　　　　長期許容モーメント：" : "　　　　短期許容モーメント：");
    static const char* const side_names[2] = {"上", "下"};
    // The product is in N·mm and the result in kN·m: 400×200×500 = 40,000,000 appears as 40.00.
    // The result is the stored allowable, so multiplying the printed whole numbers may give
    // slightly different last digits.
    for (int side = 0; side < 2; ++side)
        foundation_line("　　　　　%sMa%s＝at%s・%sFt・j＝%d×%d×%d＝%.2f(kN･m)", term,
                        side_names[side], side_names[side], term, whole(c.bar_areas[side]),
                        whole(c.stress), whole(c.j), c.allowables[side]);
    foundation_blank_line();
    foundation_heading("　　　　検定比：");
    // Sign and verdict are taken from the stored ratio, not from its two-decimal text.
    for (int side = 0; side < 2; ++side)
        foundation_line("　　　　　%sM%s／%sMa%s＝%.2f／%.2f＝%.2f %s 1.0　　%s", term,
                        side_names[side], term, side_names[side], c.moments[side],
                        c.allowables[side], c.ratios[side], check_sign(c.ratios[side]),
                        check_verdict(c.ratios[side]));
    foundation_blank_line();
}
