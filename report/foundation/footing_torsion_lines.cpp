// The torsion blocks of a foundation-beam run's page.
#include "report/foundation/footing_torsion_lines.h"

#include "calc/foundation/foundation_ratios.h"
#include "report/foundation/foundation_lines.h"
#include "report/foundation/run_report_lines.h"

#include <cmath>

namespace {

// Decides the sign shown before the left moment and nothing else; it does not enter the check.
constexpr double least_crossing_moment = 1e-6;

// A side without a place, or with a moment of exactly zero, gets a plain 0.00 line and no place
// text, so the reader still sees both sides of the sum.
void write_crossing_moment(const char* side, const crossing_torsion_place& place) {
    if (place.found && place.moment != 0.0)
        foundation_line("　　　　　Me%s＝%.2f(kN･m) …… %s", side, place.moment, place.text.c_str());
    else
        foundation_line("　　　　　Me%s＝0.00(kN･m)", side);
}

}  // namespace

void write_eccentric_footing_torsion(const eccentric_torsion_check& c,
                                     const foundation_run_model& m) {
    if (!c.checked) return;
    foundation_blank_line();
    foundation_blank_line();
    foundation_heading("　　　・偏心布基礎のねじりモーメントに対する検討");
    // D and b are held in millimetres and D is scaled to metres for the text, while c.B is already
    // in metres.
    foundation_line("　　　　基礎せい D＝%.2f(m)、底盤幅 B＝%.2f(m)、基礎梁幅 b＝%d(mm)、基礎長さ L＝%.2f(m)",
                    m.D * 0.001, c.B, whole(m.b), m.run.length);
    if (c.shape == 1)
        foundation_line("　　　　偏心距離 e＝(B－b)／2＝%d(mm)", whole(c.e));
    else
        foundation_line("　　　　偏心距離 e＝%d(mm)", whole(c.e));
    // With hooks the shear bars count towards the capacity, so their tension and ratio are listed
    // and the capacity has lines of its own. Without hooks the capacity is b・j・lFs alone and
    // shares a line with the shear.
    if (m.hooks) {
        foundation_line("　　　　接地圧 бe＝%.2f(kN/m2)", c.sigma);
        foundation_line("　　　　lFs＝%.2f(N/mm2)、lFt＝%.2f(N/mm2)", m.lFs,
                        long_term_shear_bar_tension(m));
        foundation_line("　　　　長期せん断力 lQ＝%.2f(kN)", c.shear);
        write_hooked_shear_capacity(m, true, c.pitch, c.pw, c.allowable_shear);
    } else {
        foundation_line("　　　　接地圧 бe＝%.2f(kN/m2)、lFs＝%.2f(N/mm2)", c.sigma, m.lFs);
        foundation_line("　　　　長期せん断力 lQ＝%.2f(kN)、長期許容せん断耐力：lQa＝b・j・lFs＝%d×%d×%.2f＝%.2f(kN)",
                        c.shear, whole(m.b), whole(m.j), m.lFs, c.allowable_shear);
    }
    foundation_blank_line();
    foundation_heading("　　　　ねじりモーメント：");
    // The eccentricity stays in millimetres in the text. By the formula 1/2 × 40.00 × 0.60 × 150 ×
    // 4.00 = 7200 kN･mm, shown as 7.20 kN･m.
    foundation_line("　　　　　Me＝1／2・бe・B・e・L＝1／2×%.2f×%.2f×%d×%.2f＝%.2f(kN･m)", c.sigma, c.B,
                    whole(c.e), m.run.length, c.moment);
    foundation_blank_line();
    foundation_heading("　　　　長期許容ねじりモーメント：");
    foundation_line("　　　　　lMea＝1.15／3・b~2・D・lFs＝1.15／3×%d~2×%.2f×%.2f＝%.2f(kN･m)",
                    whole(m.b), m.D * 0.001, m.lFs, c.allowable_moment);
    foundation_blank_line();
    foundation_heading("　　　　ねじりモーメントとせん断力の複合応力に対する検定：");
    // Both ratios are squared before they are added, so two halves pass:
    // (3.00／6.00)~2＋(10.00／20.00)~2 = 0.50.
    foundation_line("　　　　　(Me／lMea)~2＋(lQ／lQa)~2＝(%.2f／%.2f)~2＋(%.2f／%.2f)~2＝%.2f %s 1.0　　%s",
                    c.moment, c.allowable_moment, c.shear, c.allowable_shear, c.combined,
                    check_sign(c.combined), check_verdict(c.combined));
    foundation_blank_line();
}

void write_crossing_footing_torsion(const crossing_torsion_check& c) {
    if (!c.found) return;
    foundation_blank_line();
    foundation_heading("　　　・ねじりモーメントによる直交基礎梁の主筋の検定");
    foundation_heading("　　　　左右に取り付く偏心布基礎のねじりモーメント：");
    write_crossing_moment("右", c.right);
    write_crossing_moment("左", c.left);
    foundation_blank_line();
    foundation_heading("　　　　ねじりモーメントによる主筋の検定：");
    foundation_line("　　　　　上端筋の長期許容曲げモーメント＝%.2f(kN･m)", c.top_allowable);
    foundation_blank_line();
    // The left moment is printed as a sign and a magnitude, so a negative one does not read as
    // "＋-1.20": 3.00 and -1.20 give "3.00－1.20". The total and the ratio come from the check, not
    // from this text.
    foundation_line("　　　　　Me右＋Me左＝%.2f%s%.2f＝%.2f %s %.2f　　%s", c.right.moment,
                    c.left.moment > least_crossing_moment ? "＋" : "－", std::fabs(c.left.moment),
                    c.total, check_fails(c.ratio) ? "＞" : "≦", c.top_allowable,
                    check_verdict(c.ratio));
}
