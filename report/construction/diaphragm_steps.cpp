/*
 * Writes the worked derivation of a horizontal diaphragm's allowable shear into the report, step
 * by step, for a floor with or without joists or for a roof. The engineering figures arrive
 * finished in a board calc and a diaphragm_result; the code here only converts units, picks the
 * branch that applies and sets the numbers into printed formulas. write_floor_steps and
 * write_roof_steps each create one derivation_steps and pass it through the helpers, which either
 * enclose their lines between begin and end or hand a complete step to write. The order of calls
 * matters, because a legend lists bare symbols whose meanings are supplied through gives in the
 * same step or an earlier one.
 */
#include "report/construction/diaphragm_steps.h"

#include "construction/sheathing_tables.h"
#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/construction/derivation_steps.h"
#include "report/derivation_lines.h"

#include <algorithm>

using platform::format_text;

namespace {

// Highest species number member_timber_name accepts. It bounds an index into wood_kind_names, so
// it must not exceed the number of names held there.
constexpr int timber_species_limit = 12;

// Sizes in the lines are whole millimetres or, for L and E, whole centimetres and kN/cm2.
int whole(float value) {
    // Truncates toward zero, so 882.9 gives 882. The conversion to int is needed because the
    // results go to %d, which cannot take a float passed through a variable argument list.
    return static_cast<int>(value);
}

// Builds a picture with a single numerator and denominator, for the formulas with one fraction
// bar. Formulas with several bars or with brackets fill a formula_picture themselves.
formula_picture fraction(const char* over, const char* under) {
    formula_picture picture;
    picture.fractions.push_back({over, under});
    return picture;
}

// The words of the joists (floor) or rafters (roof) in the lines that prepare their values.
struct member_words {
    // Both constants below fill these fields by position, so a new or moved field has to be
    // matched in each of them, or a symbol gets the wrong words. give_member_values pairs the
    // fields with p, b, d, L, e, Gw and Ip.
    const char* pitch;
    const char* width;
    const char* depth;
    const char* length;
    const char* rolling;
    const char* shear_modulus;
    const char* torsion;
};

const member_words joist_words{"根太のピッチ（cm）", "根太の幅（cm）", "根太のせい（cm）",
                               "根太の標準の長さ（cm）",
                               "根太のねじりモーメントを発生させるせい（転ばし寸法）（cm）",
                               "根太のせん断弾性係数（kN/cm2）",
                               "根太断面のサンブナンねじり定数（cm4）"};
const member_words rafter_words{"垂木のピッチ（cm）", "垂木の幅（cm）", "垂木のせい（cm）",
                                "垂木標準長さ（cm）",
                                "垂木のねじりモーメントを発生させるせい（転ばし寸法）（cm）",
                                "垂木のせん断弾性係数（kN/cm2）",
                                "垂木断面のサンブナンねじり定数（cm4）"};

// Step 1: the single-shear data of the board nail.
void nail_step(derivation_steps& steps, const diaphragm_board_calc& r, int page_break,
               const char* table) {
    // The table reference is the only wording that differs between floor and roof, so the caller
    // passes it in. Thickness is held in centimetres and shown in millimetres: 1.2 becomes 12. The
    // four symbols given here are named later in the legends for ΔK0, ΔMy and μ0, which is why
    // this step comes first.
    steps.begin(page_break, "面材釘の１面せん断データを用意する");
    report_line(table);
    report_line(format_text("　　　　構造用合板 %d mm ＋ %s", cm_to_mm(r.thickness), nail_name(r.nail_kind)));
    report_line(format_text("　　　　　k ＝ %.2f（kN/cm）、δv ＝ %.2f（cm）、δu ＝ %.2f（cm）、ΔPv ＝ %.2f（kN）",
                            r.nail.k, r.nail.yield_slip, r.nail.ultimate_slip, r.nail.yield_strength));
    steps.gives("k", "面材釘の１面せん断剛性（kN/cm）");
    steps.gives("δv", "面材釘の降伏すべり（cm）");
    steps.gives("δu", "面材釘の終局すべり（cm）");
    steps.gives("ΔPv", "面材釘の降伏耐力（kN）");
    steps.end();
}

// Step 3: the coefficients of the nail arrangement.
void arrangement_step(derivation_steps& steps, const diaphragm_board_calc& r, int page_break,
                      const char* member_pitch_words) {
    // member_pitch_words is null for a floor without joists; the pitch is then left out of the
    // size line instead of being printed with no member to belong to.
    steps.begin(page_break, "釘の配列によるIxy、Zxy、Cxyを用意する");
    report_line("　　　　表3.2.1より");
    // The larger side is printed first whichever way the board is laid, so sides of 91 and 182 cm
    // read 1820 mm × 910 mm.
    const float larger = static_cast<float>(std::max(r.side_a, r.side_b));
    const float smaller = static_cast<float>(std::min(r.side_a, r.side_b));
    // Kept in a named string so that the pointer from c_str() stays valid while either of the two
    // lines below is formatted.
    const std::string text = arrangement_text(r.code);
    if (member_pitch_words)
        report_line(format_text("　　　　　面材サイズ %d mm × %d mm、%s %d mm、釘ピッチ %d mm、%s",
                                cm_to_mm(larger), cm_to_mm(smaller), member_pitch_words,
                                cm_to_mm(r.member_pitch), cm_to_mm(r.nail_pitch), text.c_str()));
    else
        report_line(format_text("　　　　　面材サイズ %d mm × %d mm、釘ピッチ %d mm、%s",
                                cm_to_mm(larger), cm_to_mm(smaller), cm_to_mm(r.nail_pitch),
                                text.c_str()));
    report_line(format_text("　　　　　  Ixy ＝ %.2f、Zxy ＝ %.3f、Cxy ＝ %.2f", r.ixy, r.zxy, r.cxy));
    steps.gives("Ixy", "釘配列２次モーメント");
    steps.gives("Zxy", "釘配列断面係数");
    steps.gives("Cxy", "釘配列終局耐力係数");
    steps.end();
}

// The torsion constant Ip of the joist or rafter section.
void draw_torsion_constant(derivation_steps& steps, const char* middle_format, float value,
                           const char* corner) {
    // The middle row holds three fraction bars and four upright strokes, and the picture fills
    // them in order from the left. Strokes 0 and 3 form the outer bracket, 1 and 2 the inner one.
    // With b = 4.5 and d = 10.5 the formula reads (1/3 － 0.21 × 0.4286 × (1 － 0.0028)) × 10.5 ×
    // 91.125, about 233.1 cm4. Adding a bar or stroke to the text means renumbering here.
    formula_picture picture;
    picture.fractions = {{"1", "3"}, {"b", "d"}, {"b~4", "12d~4"}};
    picture.brackets = {{0, 3, "", ""}, {1, 2, "", ""}};
    picture.corner_text = corner;
    // middle_format is a format string with one floating conversion for Ip, not plain text. Floor
    // and roof pass their own, with different decimals.
    steps.draw(format_text(middle_format, value), picture);
}

// The yield angle Ry0 of the nailing.
void sheathing_yield_angle(derivation_steps& steps, const diaphragm_result& v) {
    // Writes into a step that the caller has already begun and will end, as sheathing_ductility
    // does. A yield moment of 0.12 over a stiffness of 24 gives 0.005 rad.
    steps.draw(format_text("　　　 　Ry0 ＝ ───- ＝ %.4f ／ %.4f ＝ %.4f（rad)", v.sheathing_yield,
                           v.sheathing_stiffness, v.sheathing_yield_angle),
               fraction("ΔMy", "ΔK0"));
    steps.gives("Ry0", "面材釘による降伏変形角（rad)");
    steps.legend({"ΔMy", "ΔK0"});
}

// The ductility μ0 of the nailing, with its label and legend.
void sheathing_ductility(derivation_steps& steps, const diaphragm_board_calc& r,
                         const diaphragm_result& v, const char* label, const char* value_format) {
    // With δu = 2.0, δv = 0.2, GB×t = 40 and Ixy×k = 10 the fraction is (80 ＋ 2) ／ (0.2 × 50) =
    // 8.2. A very stiff board brings the ratio close to δu／δv, while a soft one pulls it toward 1.
    report_line("");
    steps.label(label);
    for (const std::string& line :
         draw_formula("　　　 　μ0 ＝ ──────────────────",
                      fraction("δu×GB×t＋δv×Ixy×k", "δv(GB×t＋Ixy×k)")))
        report_line(line);
    const float gb = r.board_shear_modulus;
    // value_format must hold twelve floating conversions in exactly this order: three factors for
    // each product in the numerator, five for the denominator, then μ0 itself. δv, GB, t, Ixy and
    // k therefore appear twice.
    report_line(format_text(value_format, r.nail.ultimate_slip, gb, r.thickness, r.nail.yield_slip,
                            r.ixy, r.nail.k, r.nail.yield_slip, gb, r.thickness, r.ixy, r.nail.k,
                            v.sheathing_ductility));
    steps.gives("μ0", "面材釘による塑性率");
    steps.legend({"δu", "GB", "t", "δv", "Ixy", "k"});
}

void ductility_term(derivation_steps& steps, const diaphragm_result& v, int page_break,
                    const char* title, const char* format) {
    // The braces fill a formula_step by position: page break, title, equation label, value line,
    // picture, symbol, meaning, legend. Here the label is null and the picture is empty, as this
    // term has no equation number and no fraction. The resulting product is itself treated as a
    // symbol, so its text must match the spelling used in the legends of the allowable shear.
    steps.write({page_break, title, nullptr,
                 format_text(format, v.ductility, v.ultimate, v.ductility_term), {},
                 "0.2√2μ－1×Pu", "水平構面の単位長さ当たりの値（kN/cm)", {"μ", "Pu"}});
}

// The ΔQa minimum bracket.
formula_picture minimum_bracket() {
    // One pair of strokes, with Py on the row above and the ductility term on the row below. The
    // middle row of the bracket, P150, is part of the text the callers draw, so the three
    // candidates stand one above another.
    formula_picture picture;
    picture.brackets = {{0, 1, "Py", "0.2√2μ－1×Pu"}};
    return picture;
}

// The steps floor and roof share, by their page break and equation label.
void strength_150_step(derivation_steps& steps, const diaphragm_result& v, int page_break,
                       const char* label) {
    // A shear stiffness is force per radian, so the strength at 1/150 rad is simply KR divided by
    // 150: 30 gives 0.2 kN/cm.
    steps.write({page_break, "水平構面の変形角 1/150（rad)時の単位長さ当たりの耐力 P150 を求める", label,
                 format_text("　　　 　P150 ＝ ─── ＝ %.2f ／ 150 ＝ %.4f（kN/cm)", v.stiffness,
                             v.strength_150),
                 fraction("KR", "150"), "P150",
                 "水平構面の変形角 1/150（rad)時の単位長さ当たりの耐力（kN/cm)", {"KR"}});
}

void sheathing_yield_step(derivation_steps& steps, const diaphragm_board_calc& r,
                          const diaphragm_result& v, int page_break, const char* label) {
    // Zxy turns the yield strength of one nail into that of the nailing as a whole; 0.2 × 0.6
    // gives 0.12. The result feeds both the comparison for Py and, multiplied by Cxy, ΔMu.
    steps.write({page_break, "面材釘による単位面積当たりの降伏耐力 ΔMy を求める", label,
                 format_text("　　　 　ΔMy ＝ Zxy × ΔPv ＝ %.3f × %.3f ＝ %.4f（kN/cm)", r.zxy,
                             r.nail.yield_strength, v.sheathing_yield),
                 {}, "ΔMy", "面材釘による単位面積当たりの降伏耐力（kN/cm)", {"Zxy", "ΔPv"}});
}

void joint_yield_step(derivation_steps& steps, const diaphragm_result& v, float pitch,
                      int page_break, const char* title, const char* meaning, const char* label) {
    // Spreads the strength of one end joint over the spacing of the members: 3.0 kN at a pitch of
    // 45.5 cm is 0.0659 kN/cm. The pitch and the wording come from the caller, because floor and
    // roof describe the joint differently.
    steps.write({page_break, title, label,
                 format_text("　　　 　Pvj ＝ ───- ＝ %.2f ／ %.2f ＝ %.4f（kN/cm)", v.joint_strength,
                             pitch, v.joint_yield),
                 fraction("ΔQj", "p"), "Pvj", meaning, {"ΔQj", "p"}});
}

// Py or Pu: the smaller of the nailing's value and, with joists or rafters, the joints'.
struct smaller_value {
    // Filled by position in yield_strength_step and ultimate_step. Several neighbouring fields
    // share a type, so a swapped pair would still compile and print the wrong figure.
    const char* title;
    const char* symbol;        // "Py"
    const char* meaning;
    const char* from_nailing;  // "ΔMy"
    float nailing;
    float joints;              // Pvj
    float value;
    std::string note;          // after the value line with joists or rafters
    const char* joist_less_format;
};

void smaller_value_step(derivation_steps& steps, const smaller_value& s, bool members,
                        int page_break, const char* label) {
    // Without members there is no joint to compare with, so the line shows only the nailing's
    // value through joist_less_format, which takes one number. The joints field and the note are
    // then ignored.
    const std::string value_line =
        members ? format_text("　　　 　%s ＝ min（%s，Pvj) ＝ min（%.4f，%.4f) ＝ %.4f（kN/cm)",
                              s.symbol, s.from_nailing, s.nailing, s.joints, s.value) +
                      s.note
                : format_text(s.joist_less_format, s.value);
    // Pvj is left out of the legend without members, because joint_yield_step is not written for
    // such a floor and the symbol would have no meaning given.
    steps.write({page_break, s.title, label, value_line, {}, s.symbol, s.meaning,
                 members ? std::vector<const char*>{s.from_nailing, "Pvj"}
                         : std::vector<const char*>{s.from_nailing}});
}

void yield_strength_step(derivation_steps& steps, const diaphragm_result& v, bool members,
                         int page_break, const char* label) {
    // The note is empty here: unlike Pu, the choice behind Py does not decide which later steps
    // are written, so it is not spelled out.
    smaller_value_step(steps,
                       {"水平構面の単位長さ当たりの降伏耐力 Py を求める", "Py",
                        "水平構面の単位長さ当たりの降伏耐力（kN/cm)", "ΔMy", v.sheathing_yield,
                        v.joint_yield, v.yield_strength, "", "　　　 　Py ＝ΔMy ＝ %.4f（kN/cm)"},
                       members, page_break, label);
}

void yield_angle_step(derivation_steps& steps, const diaphragm_result& v, int page_break,
                      const char* label) {
    // The angle at which the straight line of slope KR reaches Py: 0.08 over 8 gives 0.01 rad. It
    // is the starting point of Ru and the divisor of μ, so it is written before both.
    steps.write({page_break, "水平構面の降伏変形角 Ry を求める", label,
                 format_text("　　　 　Ry ＝ ──- ＝ %.4f ／ %.4f ＝ %.4f（rad)", v.yield_strength,
                             v.stiffness, v.yield_angle),
                 fraction("Py", "KR"), "Ry", "水平構面の降伏変形角（rad)", {"Py", "KR"}});
}

void sheathing_ultimate_step(derivation_steps& steps, const diaphragm_board_calc& r,
                             const diaphragm_result& v, int page_break, const char* label) {
    // Cxy scales the yield value up to the ultimate one, so ΔMu is built on the ΔMy printed
    // earlier and not on the nail data again.
    steps.write({page_break, "面材釘による単位面積当たりの終局モーメント ΔMu を求める", label,
                 format_text("　　　 　ΔMu ＝ Cxy × ΔMy ＝ %.4f × %.4f ＝ %.4f（kN/cm)", r.cxy,
                             v.sheathing_yield, v.sheathing_ultimate),
                 {}, "ΔMu", "面材釘による単位面積当たりの終局モーメント（kN/cm)", {"Cxy", "ΔMy"}});
}

// Pu equals ΔMu: the nailing governs the ultimate strength.
bool ultimate_from_nailing(const diaphragm_result& v) {
    // An exact float comparison, which works as long as ultimate is a plain copy of the smaller
    // candidate. If the calculation ever rounds or rescales it, the test fails and the steps for
    // the joints are chosen instead. Keep the two fields bit for bit comparable.
    return v.ultimate == v.sheathing_ultimate;
}

void ultimate_step(derivation_steps& steps, const diaphragm_result& v, bool members,
                   const char* governing, int page_break, const char* label) {
    // Pvj stands against ΔMu here just as it stood against ΔMy for Py, so the joints enter both
    // comparisons with one value. With ΔMu = 0.15 and Pvj = 0.10 the line ends in 0.1000 and the
    // note （＝Pvj), which tells the reader which formula for Ru follows.
    smaller_value_step(steps,
                       {"水平構面の単位長さ当たりの終局耐力 Pu を求める", "Pu",
                        "水平構面の単位長さ当たりの終局耐力（kN/cm)", "ΔMu", v.sheathing_ultimate,
                        v.joint_yield, v.ultimate, format_text("（＝%s)", governing),
                        "　　　 　Pu ＝ ΔMu ＝ %.4f（kN/cm)"},
                       members, page_break, label);
}

void ductility_step(derivation_steps& steps, const diaphragm_result& v, int page_break,
                    const char* label) {
    // Compares the ultimate with the yield angle: 0.046 over 0.010 gives 4.6. It needs Ru from a
    // preceding step, so a floor without joists, which has no Ru, uses joist_less_ductility_step
    // instead.
    steps.write({page_break, "水平構面の塑性率 μ を求める", label,
                 format_text("　　　 　μ ＝ ──- ＝ %.4f ／ %.4f ＝ %.4f", v.ultimate_angle,
                             v.yield_angle, v.ductility),
                 fraction("Ru", "Ry"), "μ", "水平構面の塑性率", {"Ru", "Ry"}});
}

// Steps 2 and 4-7 of a floor with joists, and of a joist-less floor step 2.
void floor_board_step(derivation_steps& steps, const floor_board_calc& r, bool joists) {
    // B is printed only with joists because it enters through the rolling stiffness ky, a step
    // that a floor without joists skips.
    steps.begin(80, "面材のせん断弾性係数や寸法等の数値を用意する");
    report_line(format_text("　　　　面材の厚さ：t ＝ %.1f（cm）", r.thickness));
    if (joists) report_line(format_text("　　　　面材の根太方向の幅：B ＝ %.1f（cm）", r.width));
    report_line("");
    report_line("　　　　表3.3.1より、面材のせん断弾性係数：");
    report_line(format_text("　　　　　GB ＝ %.1f（kN/cm2）", r.board_shear_modulus));
    steps.gives("t", "面材の厚さ（cm）");
    if (joists) steps.gives("B", "面材の根太方向の幅（cm）");
    steps.gives("GB", "面材のせん断弾性係数（kN/cm2）");
    steps.end();
}

void joist_joint_step(derivation_steps& steps, const floor_board_calc& r) {
    // kj and δjv return in ΔQj, and kj also in KR. δju is needed only when the joints govern Pu,
    // where Ru is taken from the slip between δjv and δju.
    steps.begin(83, "根太端部接合のせん断データを用意する");
    report_line("　　　　表3.5.1より、");
    report_line(std::string("          ") + end_joint_wording(r.joint_kind, false));
    report_line(format_text("          kj ＝ %.1f（kN/cm)、δjv ＝ %.2f（cm)、δju ＝ %.2f（cm)",
                            r.end_joint.stiffness, r.end_joint.yield_slip, r.end_joint.ultimate_slip));
    steps.gives("kj", "根太端部接合部のせん断剛性（kN/cm)");
    steps.gives("δjv", "根太端部接合部の降伏すべり（cm)");
    steps.gives("δju", "根太端部接合部の終局すべり（cm)");
    steps.end();
}

void give_member_values(derivation_steps& steps, const member_words& words) {
    // Shared by floor and roof so that the later legends can use the same seven symbols for joists
    // and rafters; only the words change.
    steps.gives("p", words.pitch);
    steps.gives("b", words.width);
    steps.gives("d", words.depth);
    steps.gives("L", words.length);
    steps.gives("e", words.rolling);
    steps.gives("Gw", words.shear_modulus);
    steps.gives("Ip", words.torsion);
}

void joist_section_step(derivation_steps& steps, const floor_board_calc& r,
                        const diaphragm_result& v) {
    // Has to come before the steps for jIy and ky, which name L, p, Gw, Ip, e in their legends. Gw
    // is a fifteenth of E, so E = 700 gives 46.7 kN/cm2.
    steps.begin(76, "根太の寸法と断面性能を用意する");
    report_line(format_text("        ピッチ：p ＝ %.1f（cm)、幅：b ＝ %.1f（cm)、せい：d ＝ %.1f（cm)",
                            r.member_pitch, r.member_width, r.member_depth));
    report_line(format_text("        根太の標準の長さ：L ＝ %d（cm)", whole(r.member_length)));
    report_line(format_text("        根太のねじりモーメントを発生させるせい（転ばし寸法）：e ＝ %.1f（cm)",
                            r.rolling));
    report_line(format_text("        根太のせん断弾性係数：Gw ＝ E ／ 15 ＝ %.1f（kN/cm2)（%s：E ＝ %d（kN/cm2）)",
                            v.timber_shear_modulus, member_timber_name(r.timber_species), whole(v.young)));
    report_line("");
    draw_torsion_constant(
        steps,
        "          根太断面のサンブナンねじり定数：Ip ＝│─- － 0.21─-│1 － ────││d・b~3 ＝ %f（cm4)",
        v.torsion_constant, "          (3.5.18)式");
    give_member_values(steps, joist_words);
    steps.end();
}

void joist_count_step(derivation_steps& steps, const diaphragm_board_calc& r,
                      const diaphragm_result& v, int page_break, const char* title,
                      const char* meaning, const char* label) {
    // Half the member length divided by the pitch: L = 364 and p = 45.5 give 4.0. The roof uses
    // the same step for its rafters. The factor then multiplies both kj and ky in KR, so it acts
    // on two of the three terms there.
    steps.write({page_break, title, label,
                 format_text("　　　 　jIy ＝ ──- ＝ %d ／（2 × %.1f）＝ %.1f", whole(r.member_length),
                             r.member_pitch, v.joist_count_factor),
                 fraction("L", "2p"), "jIy", meaning, {"L", "p"}});
}

formula_picture blocking_picture() {
    // Matches a row with three fraction bars and two separate pairs of strokes, unlike the nested
    // pairs of the torsion constant. Floor and roof draw the same row, so a change to the formula
    // text must be made in both rolling steps as well as here.
    formula_picture picture;
    picture.fractions = {{"1", "6"}, {"B", "q"}, {"b", "2e"}};
    picture.brackets = {{0, 1, "", ""}, {2, 3, "", ""}};
    return picture;
}

void joist_rolling_step(derivation_steps& steps, const floor_board_calc& r,
                        const diaphragm_result& v) {
    // A nonzero blocking adds ky2 to the rolling stiffness and a second formula that explains it.
    // With Gw = 46.7, Ip = 233.1, e = 10.5 and B = 91 the first part is 21772 ／ 10033 = 2.17;
    // blocking worth 0.79 raises ky to 2.96 kN/cm.
    const bool blocking = r.blocking != 0;
    steps.begin(blocking ? 65 : 76, "根太の転びによる剛性 ky を求める");
    steps.label("(3.5.17a)式");
    if (blocking)
        steps.draw(format_text("　　　 　ky ＝ ────── ＋ ky2 ＝（2×%.1f×%.2f）／（%.1f~2×%.1f）＋ %.2f ＝ %.2f（kN/cm）",
                               v.timber_shear_modulus, v.torsion_constant, r.rolling, r.width,
                               v.blocking_stiffness, v.rotation_stiffness),
                   fraction("2・Gw・Ip", "e^2・B"));
    else
        steps.draw(format_text("　　　 　ky ＝ ────── ＝（2×%.1f×%.2f）／（%.1f~2×%.1f）＝ %.2f（kN/cm）",
                               v.timber_shear_modulus, v.torsion_constant, r.rolling, r.width,
                               v.rotation_stiffness),
                   fraction("2・Gw・Ip", "e^2・B"));
    steps.gives("ky", "根太の転びによる剛性（kN/cm）");
    steps.legend({"Gw", "Ip", "e", "B"});
    if (blocking) {
        // ky2 is explained by a plain line and not through gives, since in the floor derivation it
        // appears only inside this step.
        report_line("　　　　  ky2：面材釘の引抜抵抗と転び止めによる剛性（kN/cm）");
        steps.label("(4.4.10)式");
        steps.draw("　　　 　      ky2 ＝ ──×│── ＋ 3│×│───│~2 × km", blocking_picture());
        // With B = 91, q = 15, b = 4.5 and e = 10.5 this reads 1/6 × 9.067 × 0.0459 × 11.4, about
        // 0.79. The 11.4 is only printed here and stands again in the text below and in
        // rafter_rolling_step; the result comes from blocking_stiffness. A new km must be changed
        // in all of these places and in the calculation, or the line no longer adds up.
        report_line(format_text("　　　 　           ＝ 1 ／ 6 ×（%.1f／%.1f＋3）×（%.1f／(2×%.1f))~2 × %.1f ＝ %.2f（kN/cm）",
                                r.width, r.nail_pitch, r.member_width, r.rolling, 11.4,
                                v.blocking_stiffness));
        report_line("　　　　 　         km：転び止めの有無によって与えられる面材釘1本当たりの引抜剛性  km ＝ 11.4（kN/cm)");
    }
    steps.end();
}

// ΔK0 or KR: the reciprocal of a sum of reciprocals drawn as a fraction over 1, then the
// values.
void reciprocal_sum_step(derivation_steps& steps, const formula_step& step, const char* formula,
                         const char* reciprocals) {
    // Goes through begin and end by hand because the formula and its numbers stand on separate
    // lines, whereas write takes one value line together with its picture. The picture in step is
    // not used, so callers leave it empty and pass the reciprocals instead.
    steps.begin(step.page_break, step.title);
    steps.label(step.label);
    for (const std::string& line : draw_formula(formula, fraction("1", reciprocals))) report_line(line);
    report_line(step.value_line);
    steps.gives(step.symbol, step.meaning);
    steps.legend(step.legend);
    steps.end();
}

void sheathing_stiffness_step(derivation_steps& steps, const diaphragm_board_calc& r,
                              const diaphragm_result& v, int page_break, const char* label,
                              const char* value_format) {
    // Nailing and board act like springs in series, so the result is below the softer of the two:
    // Ixy×k = 10 and GB×t = 40 give 1 ／ (0.1 ＋ 0.025) = 8. value_format takes those four factors
    // and then the result.
    reciprocal_sum_step(
        steps,
        {page_break, "面材釘による単位面積当たりの回転剛性 ΔK0 を求める", label,
         format_text(value_format, r.ixy, r.nail.k, r.board_shear_modulus, r.thickness,
                     v.sheathing_stiffness),
         {}, "ΔK0", "面材釘による単位面積当たりの回転剛性（kN･cm/rad･cm2)", {"Ixy", "k", "GB", "t"}},
        "　　　 　ΔK0 ＝ ─────────────", "1／(Ixy・k) ＋ 1／(GB・t)");
}

void diaphragm_stiffness_step(derivation_steps& steps, const diaphragm_board_calc& r,
                              const diaphragm_result& v, int page_break, const char* label,
                              const char* value_format) {
    // Adds the end joints and the rolling of the members to the series. ΔK0 = 8, kj = 10, ky = 2.5
    // and jIy = 4 give 1 ／ (0.125 ＋ 0.025 ＋ 0.1) = 4. value_format needs six conversions, with jIy
    // appearing twice, once after kj and once after ky.
    reciprocal_sum_step(
        steps,
        {page_break, "水平構面の単位長さ当たりのせん断剛性 KR を求める", label,
         format_text(value_format, v.sheathing_stiffness, r.end_joint.stiffness,
                     v.joist_count_factor, v.rotation_stiffness, v.joist_count_factor, v.stiffness),
         {}, "KR", "水平構面の単位長さ当たりのせん断剛性（kN/rad･cm)", {"ΔK0", "kj", "jIy", "ky"}},
        "　　　 　KR ＝ ──────────────────────", "1／ΔK0 ＋ 1／(kj・jIy) ＋ 1／(ky・jIy)");
}

void floor_joint_strength_step(derivation_steps& steps, const floor_board_calc& r,
                               const diaphragm_result& v) {
    // Stiffness times yield slip gives the force at which one joint yields: 10 × 0.3 is 3.0 kN.
    // joint_yield_step then divides it by the pitch.
    steps.write({80, "根太端部接合部の降伏せん断耐力 ΔQj を求める", "(3.5.14)式",
                 format_text("　　　 　ΔQj ＝ kj × δjv ＝ %.3f × %.3f ＝ %.3f（kN)",
                             r.end_joint.stiffness, r.end_joint.yield_slip, v.joint_strength),
                 {}, "ΔQj", "根太端部接合部の降伏せん断耐力（kN)", {"kj", "δjv"}});
}

void allowable_step(derivation_steps& steps, const diaphragm_result& v, int page_break,
                    const char* label) {
    steps.begin(page_break, "水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める");
    steps.label(label);
    // allowable_shear is held in kN/m while the three candidates are in kN/cm, so it is divided by
    // 100 to stand beside them: 7.84 kN/m is shown as 0.0784 kN/cm first. The candidates are
    // listed in the order of the bracket's rows from top to bottom.
    const float per_cm = v.allowable_shear / 100.0f;
    steps.draw(format_text("　　　 ΔQa ＝ min│     P150      │＝ min（%.4f，%.4f，%.4f）＝ %.4f（kN/cm) → %.4f（kN/m)",
                           v.yield_strength, v.strength_150, v.ductility_term, per_cm,
                           v.allowable_shear),
               minimum_bracket());
    steps.legend({"Py", "P150", "0.2√2μ－1×Pu"});
    steps.end();
}

// Twelve conversions, in the order sheathing_ductility passes its values. Used for floors with and
// without joists, so a change shows in both.
const char* const floor_ductility_format =
    "　　　 　    ＝ (%.2f×%.2f×%.2f＋%.2f×%.2f×%.2f) ／ (%.2f×(%.2f×%.2f＋%.2f×%.2f)) ＝ %.4f";

// The ultimate angle and ductility of a floor with joists, by the branch that gives Pu.
void joisted_ultimate_steps(derivation_steps& steps, const floor_board_calc& r,
                            const diaphragm_result& v) {
    // One branch only is written, and a tie between ΔMu and Pvj goes to the nailing, in line with
    // the note that write_floor_steps passes for Pu.
    if (ultimate_from_nailing(v)) {
        // Ry0 and μ0 get a step of their own ahead of Ru, whose formula and legend use them. With
        // Ry = 0.010, μ0 = 8.2 and Ry0 = 0.005 the next step gives 0.010 ＋ 7.2 × 0.005 = 0.046
        // rad.
        steps.begin(63, "面材釘による降伏変形角 Ry0、及び、面材釘による塑性率 μ0 を求める");
        steps.label("Pu＝ΔMuの時 (3.5.28)式");
        sheathing_yield_angle(steps, v);
        sheathing_ductility(steps, r, v, "(3.5.27)式", floor_ductility_format);
        steps.end();
        steps.begin(79, "水平構面の終局変形角 Ru を求める");
        steps.label("Pu＝ΔMuの時 (3.5.26a)式");
        report_line(format_text("　　　 　 Ru ＝ Ry ＋ (μ0－1)･Ry0 ＝ %.4f ＋ (%.4f－1）× %.4f ＝ %.4f（rad)",
                                v.yield_angle, v.sheathing_ductility, v.sheathing_yield_angle,
                                v.ultimate_angle));
        steps.gives("Ru", "水平構面の終局変形角（rad)");
        steps.legend({"Ry", "μ0", "Ry0"});
        steps.end();
    } else {
        steps.begin(76, "水平構面の終局変形角 Ru を求める");
        steps.label("Pu＝Pvjの時 (3.5.26b)式");
        // When the joints govern, the extra angle comes from their slip beyond yield at both ends
        // over the length L. Slips of 2.0 and 0.3 cm over 364 cm add 0.0093 to Ry.
        steps.draw(format_text("　　　 　 Ru ＝ Ry ＋ ──────── ＝ %.4f ＋ (2 × (%.2f－%.2f) ／ %.2f) ＝ %.4f（rad)",
                               v.yield_angle, r.end_joint.ultimate_slip, r.end_joint.yield_slip,
                               r.member_length, v.ultimate_angle),
                   fraction("2(δju－δjv)", "L"));
        steps.gives("Ru", "水平構面の終局変形角（rad)");
        steps.legend({"Ry", "δju", "δjv", "L"});
        steps.end();
    }
    // Stands after the branches because each of them has given Ru by now, and μ divides it by Ry.
    ductility_step(steps, v, 79, "(3.5.24)式");
}

void joist_less_ductility_step(derivation_steps& steps, const floor_board_calc& r,
                               const diaphragm_result& v) {
    // No Ru is derived here: μ is taken over from μ0. This step prints sheathing_ductility while
    // ductility_term, which follows, prints ductility, so both fields must hold the same number
    // for such a floor.
    steps.begin(71, "水平構面の塑性率 μ を求める");
    report_line("　　　　根太無し工法の場合、塑性率μは面材釘による塑性率μ0の値となる");
    sheathing_ductility(steps, r, v, "(3.5.27)式", floor_ductility_format);
    report_line("　　　 　μ  ＝ μ0");
    steps.gives("μ", "水平構面の塑性率");
    steps.end();
}

void roof_board_step(derivation_steps& steps, const roof_board_calc& r) {
    // B is given unconditionally, unlike on a floor, because a roof derivation always includes the
    // rolling stiffness of the rafters.
    steps.begin(82, "面材のせん断弾性係数や寸法等の数値を用意する");
    report_line(format_text("　　　　面材の厚さ：t ＝ %.1f（cm）", r.thickness));
    report_line(format_text("　　　　垂木方向の面材幅：B ＝ %.1f（cm）", r.width));
    report_line(format_text("　　　　面材のせん断弾性係数：GB ＝ %.1f（kN/cm2）", r.board_shear_modulus));
    steps.gives("t", "面材の厚さ（cm）");
    steps.gives("B", "垂木方向の面材幅（cm）");
    steps.gives("GB", "面材のせん断弾性係数（kN/cm2）");
    steps.end();
}

std::string nailing_wording(int kind, int kinds) {
    // kinds is the number of joint kinds the caller's table offers: 2 for rafters, 4 for blocking.
    // A kind outside 1 to kinds yields an empty text, so the caller prints a blank line in place
    // of a nail count. Kind 3 of the blocking reads 4-N75斜め釘止め.
    if (kind < 1 || kind > kinds) return "";
    return format_text("　　　　　%d-N75斜め釘止め", joint_nail_count(kind));
}

void rafter_joint_step(derivation_steps& steps, const roof_board_calc& r) {
    const bool blocking = r.blocking != 0;
    steps.begin(blocking ? 77 : 79, "垂木端部接合部のせん断データを用意する");
    report_line("　　　　表4.4.1より");
    report_line("");
    report_line("　　　　垂木");
    report_line(nailing_wording(r.rafter_joint_kind, 2));
    report_line(format_text("　　　　　直交方向：kj＝%.2f（kN/cm)　δjv＝%.2f（cm)　δju＝%.2f（cm)",
                            r.end_joint.stiffness, r.end_joint.yield_slip, r.end_joint.ultimate_slip));
    // The axial values of the rafter joint are shown for information: no later formula or legend
    // here names kx, δxv or δxu, so they are not passed to gives.
    report_line(format_text("　　　　　軸方向　：kx＝%.2f（kN/cm)　δxv＝%.2f（cm)　δxu＝%.2f（cm)",
                            r.axial_joint.stiffness, r.axial_joint.yield_slip,
                            r.axial_joint.ultimate_slip));
    steps.gives("kj", "垂木端部接合部の直交方向のせん断剛性（kN/cm)");
    steps.gives("δjv", "垂木端部接合部の直交方向の降伏すべり（cm)");
    steps.gives("δju", "垂木端部接合部の直交方向の終局すべり（cm)");
    // kx2 and δxv2 receive their meanings only with blocking. roof_joint_strength_step tests the
    // same flag before naming them in its legend, so the two conditions have to stay alike.
    if (blocking) {
        report_line("");
        report_line("　　　　転び止め");
        report_line(nailing_wording(r.blocking_joint_kind, 4));
        report_line(format_text("　　　　　軸方向接合：kx2＝%.2f（kN/cm)　δxv2＝%.2f（cm)　δxu2＝%.2f（cm)",
                                r.blocking_joint.stiffness, r.blocking_joint.yield_slip,
                                r.blocking_joint.ultimate_slip));
        steps.gives("kx2", "転び止めの軸方向接合のせん断剛性（kN/cm)");
        steps.gives("δxv2", "転び止めの軸方向接合の降伏すべり（cm)");
    }
    steps.end();
}

void rafter_section_step(derivation_steps& steps, const roof_board_calc& r,
                         const diaphragm_result& v) {
    steps.begin(75, "垂木の寸法と断面性能を用意する");
    report_line(format_text("　　　　ピッチ：p ＝ %.1f（cm） 幅：b ＝ %.1f（cm） せい：d ＝ %.1f（cm）",
                            r.member_pitch, r.member_width, r.member_depth));
    // A rolling depth of practically zero counts as not entered, and the line then says that e
    // equals the rafter depth: with d = 10.5 it reads e ＝ d ＝ 10.5. The small threshold avoids
    // comparing a float with zero exactly.
    const std::string rolling = r.rolling > 0.0001f
                                    ? format_text("e ＝ %.1f（cm）", r.rolling)
                                    : format_text("e ＝ d ＝ %.1f（cm）", r.member_depth);
    report_line("        垂木のねじりモーメントを発生させるせい（転ばし寸法）：" + rolling);
    report_line(format_text("        垂木のせん断弾性係数：Gw ＝ E ／ 15 ＝ %.1f（kN/cm2)（%s：E ＝ %d（kN/cm2）)",
                            v.timber_shear_modulus, member_timber_name(r.timber_species), whole(v.young)));
    report_line("");
    draw_torsion_constant(
        steps,
        "          垂木断面のサンブナンねじり定数：Ip ＝│─- － 0.21─-│1 － ────││d・b~3 ＝ %.3f（cm4)",
        v.torsion_constant, "");
    give_member_values(steps, rafter_words);
    steps.end();
}

void rafter_rolling_step(derivation_steps& steps, const roof_board_calc& r,
                         const diaphragm_result& v) {
    // Unlike the floor, the roof derives ky2 first and passes it to gives, so that the formula for
    // ky can list it in its legend. Without blocking ky is the torsion term alone, under a
    // different title and equation number.
    if (r.blocking != 0) {
        steps.begin(71, "面材釘の引抜抵抗と転び止め効果による剛性 ky2 を求める");
        steps.label("(3.6.11b)式");
        steps.draw("　　　 　      ky2 ＝ ──×│── ＋ 3│×│───│~2 × km", blocking_picture());
        // The same formula and the same printed 11.4 as in joist_rolling_step; keep the two in
        // agreement.
        report_line(format_text("　　　     　＝ 1 ／ 6×(%.1f／%.1f＋3)×(%.1f／(2×%.1f))~2 × %.1f ＝ %f（kN/cm)",
                                r.width, r.nail_pitch, r.member_width, r.rolling, 11.4,
                                v.blocking_stiffness));
        report_line("　　　　 　         km：転び止めの有無によって与えられる面材釘1本当たりの引抜剛性  km ＝ 11.4（kN/cm)");
        steps.gives("ky2", "面材釘の引抜抵抗と転び止め効果による剛性（kN/cm)");
        report_line("");
        steps.draw("　　　 　ky ＝ ─────── ＋ ky2", fraction("2・Gw・Ip", "e^2・B"));
        report_line(format_text("　　　 　　 ＝（2×%.1f×%.1f）／（（%.1f~2×%.1f）＋ %.3f ＝ %.3f（kN/cm)",
                                v.timber_shear_modulus, v.torsion_constant, r.rolling, r.width,
                                v.blocking_stiffness, v.rotation_stiffness));
        steps.gives("ky", "垂木の転びによる剛性（kN/cm)");
        steps.legend({"Gw", "Ip", "e", "B", "ky2"});
    } else {
        steps.begin(0, "垂木の転びによる剛性 ky を求める（転び止め無し）");
        steps.label("(3.6.11a)式");
        steps.draw("　　　 　ky ＝ ───────", fraction("2・Gw・Ip", "e^2・B"));
        report_line(format_text("　　　 　　 ＝（2×%.1f×%.1f）／（（%.1f~2×%.1f）＝ %.3f（kN/cm)",
                                v.timber_shear_modulus, v.torsion_constant, r.rolling, r.width,
                                v.rotation_stiffness));
        steps.gives("ky", "垂木の転びによる剛性（kN/cm)");
        steps.legend({"Gw", "Ip", "e", "B"});
    }
    steps.end();
}

void roof_joint_strength_step(derivation_steps& steps, const roof_board_calc& r,
                              const diaphragm_result& v) {
    // The blocking adds its axial joint to the rafter's own: 10 × 0.3 ＋ 5 × 0.2 gives 4.0 kN. The
    // value line has both products in either case, and only the legend depends on the blocking
    // flag.
    steps.write({80, "軒桁と垂木直交方向接合の降伏せん断耐力 ΔQj を求める", "(3.6.8)式",
                 format_text("　　　 　ΔQj ＝ kj × δjv ＋ kx2 × δxv2 ＝ %.2f × %.2f ＋ %.2f × %.2f ＝ %.3f（kN)",
                             r.end_joint.stiffness, r.end_joint.yield_slip,
                             r.blocking_joint.stiffness, r.blocking_joint.yield_slip,
                             v.joint_strength),
                 {}, "ΔQj", "軒桁と垂木直交方向接合の降伏せん断耐力（kN)",
                 r.blocking != 0 ? std::vector<const char*>{"kj", "δjv", "kx2", "δxv2"}
                                 : std::vector<const char*>{"kj", "δjv"}});
    keep_lines_together(77);
}

// Takes the same twelve values in the same order as the floor's format; only the bracket
// characters differ.
const char* const roof_ductility_format =
    "　　　 　    ＝（%.2f×%.2f×%.2f＋%.2f×%.2f×%.2f）／（%.2f×(%.2f×%.2f＋%.2f×%.2f)）＝ %.4f";

// Every branch whose condition holds: Pu equal to ΔMu, Pu equal to Pvj.
void roof_ultimate_steps(derivation_steps& steps, const roof_board_calc& r,
                         const diaphragm_result& v) {
    // First of two blocks under this condition: it prepares Ry0 and μ0, and the last block of the
    // function uses them for Ru. The conditions are separate tests and not an else, so a tie
    // between ΔMu and Pvj writes three steps, where a floor would keep to the nailing.
    if (ultimate_from_nailing(v)) {
        steps.begin(52, "水平構面の終局変形角 Ru を求める");
        steps.label("Pu＝ΔMuの時 (3.6.22)式");
        report_line("　　　　面材釘による降伏変形角 Ry0、及び、面材釘による塑性率 μ0 を求める");
        sheathing_yield_angle(steps, v);
        sheathing_ductility(steps, r, v, "(3.6.21)式", roof_ductility_format);
        steps.end();
    }
    if (v.ultimate == v.joint_yield) {
        steps.begin(75, "水平構面の終局変形角 Ru を求める");
        steps.label("Pu＝Pvjの時 (3.6.20b)式");
        steps.draw(format_text("　　　 　Ru ＝ Ry ＋ ──────── ＝ %f＋(2×%.3f－%.2f)) ／ %.1f ＝ %.4f（rad)",
                               v.yield_angle, r.end_joint.ultimate_slip, r.end_joint.yield_slip,
                               r.member_length, v.ultimate_angle),
                   fraction("2(δju－δjv)", "L"));
        steps.gives("Ru", "水平構面の終局変形角（rad)");
        steps.legend({"Ry", "δju", "δjv"});
        // L is described by a line of its own instead of through the legend, because the meaning
        // given with the rafter section is the standard rafter length and this formula words it
        // differently.
        report_line("　　　   　    L：計算上の桁行長さ（cm)");
        steps.end();
    }
    if (ultimate_from_nailing(v)) {
        steps.begin(80, "水平構面の終局変形角 Ru を求める");
        steps.label("(3.6.20a)式");
        report_line(format_text("　　　 　 Ru ＝ Ry ＋ (μ0－1) × Ry0 ＝ %.4f ＋（%.4f － 1）× %.4f ＝ %.4f（rad)",
                                v.yield_angle, v.sheathing_ductility, v.sheathing_yield_angle,
                                v.ultimate_angle));
        steps.gives("Ru", "水平構面の終局変形角（rad)");
        steps.legend({"Ry", "μ0", "Ry0"});
        steps.end();
    }
}

void roof_allowable_step(derivation_steps& steps, const roof_board_calc& r,
                         const diaphragm_result& v) {
    steps.begin(75, "水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める");
    steps.label("(3.6.4)式");
    // The roof takes the smallest candidate and then multiplies by cosθ, a factor the floor lacks.
    // A minimum of 0.08 at cosθ = 0.9285 gives 0.0743 kN/cm, or 7.43 kN/m. allowable_shear must
    // already include the cosine, since it is printed as the result with only the change of unit.
    steps.draw(format_text("　　　  ΔQa ＝ min│     P150      │× cosθ ＝ min（%.4f，%.4f，%.4f）× %.4f",
                           v.yield_strength, v.strength_150, v.ductility_term, r.cos_angle),
               minimum_bracket());
    report_line(format_text("　　　  　　 ＝ %.4f（kN/cm) → %.4f（kN/m)", v.allowable_shear / 100.0f,
                            v.allowable_shear));
    steps.legend({"Py", "P150", "0.2√2μ－1×Pu"});
    report_line("　　　　 　 cosθ：屋根勾配");
    steps.end();
}

}  // namespace

const char* member_timber_name(int species) {
    // Species are numbered from 1, so the index is one lower; 0 and 13 return an empty text
    // instead of reading outside the valid names.
    if (species < 1 || species > timber_species_limit) return "";
    return vkcom.wood_stresses.wood_kind_names[species - 1];
}

int joint_nail_count(int kind) {
    // The count does not follow the kind number to the end: kinds 1 to 3 have 2, 3 and 4 nails,
    // but kind 4 has 6. Any other kind gives 0.
    static const int counts[] = {2, 3, 4, 6};
    return kind >= 1 && kind <= 4 ? counts[kind - 1] : 0;
}

void write_floor_steps(const floor_board_calc& r, const diaphragm_result& v) {
    const bool joists = r.joists != 0;
    // r and v must belong to the same floor, because the lines mix inputs from r with results from
    // v and nothing here checks that they agree. A nonzero joists selects the longer derivation
    // with the joints, section, jIy and ky.
    derivation_steps steps(false);
    nail_step(steps, r, 83, "　　　　表3.3.1より");
    floor_board_step(steps, r, joists);
    arrangement_step(steps, r, 83, joists ? "根太ピッチ" : nullptr);
    keep_lines_together(80);
    if (joists) {
        joist_joint_step(steps, r);
        joist_section_step(steps, r, v);
        joist_count_step(steps, r, v, 77, "床梁と根太の接合部配列２次モーメント jIy を求める",
                         "床梁と根太の接合部配列２次モーメント", "(3.5.20)式");
        joist_rolling_step(steps, r, v);
    }
    sheathing_stiffness_step(steps, r, v, 72, "(3.5.16)式",
                             "　　　 　 　　＝ 1 ／（(1／(%.2f×%.2f)）＋（1／(%.2f×%.2f))）＝ %f（kN･cm/rad･cm2)");
    if (joists) {
        diaphragm_stiffness_step(steps, r, v, 72, "(3.5.15)式",
                                 "　　　 　 　＝ 1 ／（ (1／%.2f) ＋ (1／(%.2f×%.2f)) ＋ (1／(%.2f×%.2f)) ）＝ %f（kN/rad･cm)");
    } else {
        // Without joists the terms for the end joints and for rolling drop out of the series, so
        // KR is ΔK0 itself. The step still gives KR, which P150 and Ry need next.
        steps.begin(81, "水平構面の単位長さ当たりのせん断剛性 KR を求める");
        steps.label("(3.5.4)式");
        report_line(format_text("　　　 　KR ＝ ΔK0 ＝ %.2f（kN/rad･cm)", v.stiffness));
        steps.gives("KR", "水平構面の単位長さ当たりのせん断剛性（kN/rad･cm)");
        steps.legend({"ΔK0"});
        steps.end();
    }
    strength_150_step(steps, v, 79, "(3.5.21)式");
    sheathing_yield_step(steps, r, v, 80, "(3.5.12)式");
    if (joists) {
        floor_joint_strength_step(steps, r, v);
        joint_yield_step(steps, v, r.member_pitch, 78,
                         "根太端部接合で決まる単位長さ当たりの終局耐力 Pvj を求める",
                         "根太端部接合で決まる単位長さ当たりの終局耐力（kN/cm)", "(3.5.13)式");
    }
    yield_strength_step(steps, v, joists, joists ? 80 : 81, "(3.5.11)式");
    yield_angle_step(steps, v, 78, "(3.5.25)式");
    sheathing_ultimate_step(steps, r, v, 80, "(3.5.23)式");
    // The note follows the same test as joisted_ultimate_steps, so the value named beside Pu
    // agrees with the formula for Ru that comes after it. Without joists the note is not printed.
    ultimate_step(steps, v, joists, ultimate_from_nailing(v) ? "ΔMu" : "Pvj", joists ? 80 : 81,
                  "(3.5.22)式");
    if (joists)
        joisted_ultimate_steps(steps, r, v);
    else
        joist_less_ductility_step(steps, r, v);
    ductility_term(steps, v, 81, "水平構面の単位長さ当たりの0.2√2μ－1×Pu を求める",
                   "　　   0.2√2μ－1×Pu ＝ 0.2×√2×%.2f－1×%.4f ＝ %.4f（kN/cm)");
    allowable_step(steps, v, 76, "(3.5.10)式");
}

void write_roof_steps(const roof_board_calc& r, const diaphragm_result& v) {
    // The roof has one fixed sequence of steps; only the contents of some depend on blocking and
    // on what governs Pu. As with the floor, r and v have to describe the same roof.
    derivation_steps steps(true);
    nail_step(steps, r, 82, "　　　　表4.2.1より");
    roof_board_step(steps, r);
    arrangement_step(steps, r, 82, "垂木ピッチ");
    rafter_joint_step(steps, r);
    rafter_section_step(steps, r, v);
    joist_count_step(steps, r, v, 68, "垂木－桁接合部配列２次モーメント jIy を求める",
                     "垂木－桁接合部配列２次モーメント", "(3.6.14)式");
    rafter_rolling_step(steps, r, v);
    sheathing_stiffness_step(steps, r, v, 71, "(3.6.10)式",
                             "　　　 　 　　＝ 1 ／（(1／(%.2f×%.2f))＋(1／(%.2f×%.2f))）＝ %.3f（kN･cm/rad･cm2)");
    diaphragm_stiffness_step(steps, r, v, 71, "(3.6.9)式",
                             "　　　 　 　＝ 1 ／（(1／%.3f)＋(1／(%.3f×%.3f))＋(1／(%.3f×%.3f))）＝ %.3f（kN/rad･cm)");
    strength_150_step(steps, v, 78, "(3.6.15)式");
    sheathing_yield_step(steps, r, v, 79, "(3.6.6)式");
    roof_joint_strength_step(steps, r, v);
    joint_yield_step(steps, v, r.member_pitch, 77, "垂木直交方向接合で決まる終局耐力 Pvj を求める",
                     "垂木直交方向接合で決まる終局耐力（kN/cm)", "(3.6.7)式");
    // The roof passes true for members here and for Pu, as the rafters' joints always take part in
    // the comparison.
    yield_strength_step(steps, v, true, 78, "(3.6.5)式");
    yield_angle_step(steps, v, 77, "(3.6.19)式");
    sheathing_ultimate_step(steps, r, v, 79, "(3.6.17)式");
    // On a tie the note names Pvj, whereas the floor names ΔMu. If Pu equals neither value the
    // note falls back to ΔMu and roof_ultimate_steps writes nothing, which leaves μ without a
    // derived Ru; Pu must therefore be an exact copy of one of them.
    ultimate_step(steps, v, true, v.ultimate == v.joint_yield ? "Pvj" : "ΔMu", 77, "(3.6.16)式");
    roof_ultimate_steps(steps, r, v);
    ductility_step(steps, v, 77, "(3.6.18)式");
    ductility_term(steps, v, 82, "水平構面の0.2√2μ－1×Pu を求める",
                   "　　    0.2√2μ－1×Pu ＝ 0.2×√2×%.2f－1×%.4f ＝ %.4f（kN/cm)");
    roof_allowable_step(steps, r, v);
}
