// The derivation pages of a between-post wall face for one storey.
#include "report/construction/sheathed_wall_pages.h"

#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/construction/face_check_lines.h"
#include "report/derivation_lines.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// An initial play below this prints no 1/R0.
constexpr float least_printed_play = 1e-9f;

// One row per nail distance: the board's end and edge distances with a floor of 10 mm, then the
// framing member's with 20 mm. In each row the first format takes a whole number, a text, a whole
// number, a decimal and a text, and the fourth takes a name in front of the same five. Changing a
// conversion here means changing the arguments passed where the checks are written.
const distance_lines between_post_distance_lines[nail_distance_count] = {
    {"　　　　（面材）端距離：%d mm　%s　max(10,%d×0.8=%.1f)　%s", "　　（面材）端距離：%s",
     "　　　　　　　　　　%s", "　　　　%s：%d mm　%s　max(10,%d×0.8=%.1f)　%s"},
    {"　　　　　　　　縁距離：%d mm　%s　max(10,%d×0.8=%.1f)　%s", "　　　　　　縁距離：%s",
     "　　　　　　　　　　%s", "　　　　%s：%d mm　%s　max(10,%d×0.8=%.1f)　%s"},
    {"　　　　（軸材）　　　：%d mm　%s　max(20,%d×0.8=%.1f)　%s", "　　（軸材）%s",
     "　　　　　　%s", "　　　　%s　　　：%d mm　%s　max(20,%d×0.8=%.1f)　%s"},
};

std::string member_name(const framing_member& member) {
    return wood_species_name(member.species);
}

// "スギ 105×105": species name, depth and width in whole millimetres.
std::string member_size(const framing_member& member) {
    return member_name(member) +
           platform::format_text(" %d×%d", cm_to_mm(member.depth), cm_to_mm(member.width));
}

// Exact comparison of width, depth and species. When it holds, one entry stands for both columns;
// any difference, even in species alone, makes the framing list and the section checks name left
// and right separately.
bool same_columns(const between_post_work_record& work) {
    const framing_member& left = work.left_column;
    const framing_member& right = work.right_column;
    return left.width == right.width && left.depth == right.depth && left.species == right.species;
}

// The section check of a member around the boards.
std::string section_line(const char* label, const framing_member& member, bool passes) {
    // The verdict is handed in and not worked out from the dimensions printed beside it.
    return platform::format_text("%s：%d×%d  %s", label, cm_to_mm(member.depth),
                                 cm_to_mm(member.width), passes ? "ＯＫ" : "ＮＯ");
}

// With equal columns the left column's verdict is the one shown. The labels are padded to the same
// width so the colons stand under each other.
std::vector<std::string> section_lines(const between_post_face_result& result) {
    const between_post_work_record& work = result.work;
    const framing_section_checks& sections = result.sections;
    std::vector<std::string> lines;
    if (same_columns(work)) {
        lines.push_back(section_line("　　　　柱　　", work.left_column, sections.left_column));
    } else {
        lines.push_back(section_line("　　　　柱(左)", work.left_column, sections.left_column));
        lines.push_back(section_line("　　　　柱(右)", work.right_column, sections.right_column));
    }
    lines.push_back(section_line("　　　　土台　", work.lower_member, sections.lower_member));
    lines.push_back(section_line("　　　　横架材", work.upper_member, sections.upper_member));
    return lines;
}

// The heading and the error lines of an unusable governing member.
void write_governing_errors(int face, const between_post_face_result& result) {
    // The faults are bits, so several can be set and each group below adds its own line.
    // Substitution, depth and fit faults share one message, which therefore appears once even when
    // all three are set.
    const int faults = result.work.governing_faults;
    write_face_heading(face, "　■壁面リスト %d（真壁）", storey_name(result.storey));
    if (faults & (governing_substitution_invalid | governing_depth_invalid | governing_fit_invalid))
        report_line("　（エラー）横架材の指定が不正です");
    if (faults & governing_modulus_invalid) report_line("　（エラー）横架材のヤング係数が不正です");
    if (faults & governing_embedment_invalid)
        report_line("　（エラー）横架材のめり込み基準強度が不正です");
}

// Receiving member, framing, and the checks of what the face is built of. False when a
// distance failed and the report ends.
bool write_between_post_checks(int face, const between_post_face_result& result) {
    const between_post_work_record& work = result.work;
    report_line("");
    write_face_heading(face, "　■壁面リスト %d（真壁）", storey_name(result.storey));
    report_line("");
    report_line("　　受材：");
    report_format("　　　%s %d×%d、%s＠%d", receiving_species_name(work.receiving_species),
                  cm_to_mm(work.receiving_depth), cm_to_mm(work.receiving_width),
                  nail_name(receiving_member_nail_kind), cm_to_mm(work.receiving_pitch));
    report_line("　　軸材：");
    const std::string columns = same_columns(work)
                                    ? "　　　柱：" + member_size(work.left_column)
                                    : "　　　柱：(左)" + member_size(work.left_column) + "、(右)" +
                                          member_size(work.right_column);
    report_line(columns + "　　　土台：" + member_size(work.lower_member) + "　　　横架材：" +
                member_size(work.upper_member));
    report_line("");
    report_line("　　適用範囲の確認");
    report_line("　　　・面材、釘の種類");
    write_type_line("　　　　　%s厚さ%d mm　%s　　釘：%s　%s", work.face, result.checks);
    report_line("　　　・釘のへりあき");
    // A failed distance ends the page here, before the pitch, clearance and section checks, and
    // the false result keeps the caller from going on to the boards.
    if (!write_distance_checks(work.face, result.checks, between_post_distance_lines))
        return false;
    write_pitch_lines(work.face, result.checks);
    // The 0.3 cm in the text is fixed wording; the verdict comes from the stored flag, so a
    // different limit has to be changed in both places.
    report_format("　　　・面材と軸材のクリアランス(0.3 cm 程度)：%.1f cm   %s",
                  work.column_clearance, verdict(result.clearance_as_intended));
    report_line("　　　・面材周囲の軸材の断面");
    for (const std::string& line : section_lines(result)) report_line(line);
    report_line("");
    return true;
}

// Steps 1 to 3 of one board.
void write_board_data(const between_post_work_record& work, int b,
                      const between_post_board_values& v) {
    const face_work_record& face = work.face;
    const board_work_record& board = face.boards[b];
    const nail_shear_data& nail = face.nail;
    const nail_shear_data& receiving = work.receiving_nail;
    // Boards are indexed from 0 but listed from 1.
    report_format("　　●面材リスト %d：%s（%s）", b + 1, board.symbol, board.text);
    report_line("");
    report_line("　　　１）面材釘の１面せん断データを用意する");
    report_line("　　　　　表3.3.1より");
    // The thickness is held in centimetres and shown here in millimetres, 1.2 as 12; step 2 prints
    // the same value in centimetres.
    report_format("　　  　　　構造用合板 %d mm ＋ %s", cm_to_mm(face.thickness),
                  nail_name(face.nail_kind));
    report_format(
        "　　　　　　　k ＝ %.2f（kN/cm）、δv ＝ %.2f（cm）、δu ＝ %.2f（cm）、ΔPv ＝ %.2f（kN）",
        nail.k, nail.yield_slip, nail.ultimate_slip, nail.yield_strength);
    report_line("");
    report_line("　　　　　表3.4.1より");
    report_format("　　　　　　受材釘：%s ＋ %s", receiving_species_name(work.receiving_species),
                  nail_name(receiving_member_nail_kind));
    report_format(
        "　　　　　　　k受 ＝ %.2f（kN/cm）、δv受 ＝ %.2f（cm）、δu受 ＝ %.2f（cm）、"
        "ΔPv受 ＝ %.2f（kN）",
        receiving.k, receiving.yield_slip, receiving.ultimate_slip, receiving.yield_strength);
    report_line("");
    report_line("　　　２）面材のせん断弾性係数や寸法等を用意する");
    report_format(
        "　　　　　面材のせん断弾性係数：GB ＝ %.1f（kN/cm2）、面材の厚さ：t ＝ %.1f（cm）",
        face.shear_modulus, face.thickness);
    report_line("　　　　　面材と軸材のクリアランス（※クリアランス＝軸組内法寸法－面材寸法）");
    report_format("　　　　　　横方向（柱材に対するクリアランス）　⊿1 ＝ %.1f（cm）",
                  work.column_clearance);
    report_format("　　　　　　縦方向（横架材に対するクリアランス）⊿2 ＝ %.1f（cm）",
                  work.member_clearance);
    report_line("");
    report_line("　　　　　単位面材の面積：");
    // The area is the stored one and not multiplied out here. A board of 91.0 × 182.0 shows
    // 16562.00, and the same area returns in steps 11, 13 and 15.
    report_format("　　  　　　AW ＝ %.1f × %.1f ＝ %.2f(cm2)", board.width, board.height, v.area);
    report_line("");
    report_line("　　　３）釘の配列によるIxy、Zxy、Cxy、βを用意する");
    report_line("　　　　　面材サイズ");
    // The casts are needed: cm_to_mm gives a whole number, while these sizes are printed with a
    // decimal conversion.
    report_format(
        "　　  　　　%.1f×%.1f、釘ピッチ %d mm、%s、Ixy＝%.3f、Zxy＝%.3f、Cxy＝%.3f、β＝%.3f",
        double(cm_to_mm(board.width)), double(cm_to_mm(board.height)), cm_to_mm(board.nail_pitch),
        arrangement_text(board.code).c_str(), board.ixy, board.zxy, board.cxy, board.aspect_factor);
}

// Step 4: the equivalent nail of board and receiving-member nails in series.
void write_equivalent_nail(const between_post_work_record& work, int b,
                           const between_post_board_values& v) {
    // Derives one nail that stands for the board nail and the receiving-member nail acting in
    // series: stiffness first, then yield strength, then the two slips, which build on both. The
    // results were computed beforehand in v; the lines only set the operands beside them.
    const nail_shear_data& nail = work.face.nail;
    const nail_shear_data& receiving = work.receiving_nail;
    // Kept in the same unit as the receiving pitch, because the formulas use the ratio of the two.
    const float board_pitch = work.face.boards[b].nail_pitch;
    report_line("");
    keep_lines_together(78);
    report_line("　　　４）面材釘と受材釘の直列バネによる等価釘の荷重変形性能を求める");
    report_line(
        "　　　　（3.4.13）式により、面材釘と受材釘の直列バネによる等価釘のせん断剛性を求める");
    report_line("");
    report_line("　　　　　　                        1             ");
    report_line("　　　　　　k等釘 ＝ ────────────── ");
    report_line("　　　                 　    　┌　　  ┐         ");
    report_line("　　　                  1    　│ l受  │  1      ");
    report_line("　　　　　　          ─── ＋│───│───   ");
    report_line("　　　                 k面     │ l面  │ k受     ");
    report_line("　　　                         └      ┘         ");
    report_line("");
    // The receiving nail's flexibility is weighted by its pitch over the board pitch. With both
    // stiffnesses 10, a receiving pitch of 30 and a board pitch of 15, the result is 1 ／（0.1 ＋ 2 ×
    // 0.1）＝ 3.33; widely spaced receiving nails soften the pair.
    report_format(
        "　　　            ＝ 1 ／（ 1 ／ %.2f ＋ %.2f ／ %.2f ×（ 1 ／ %.2f ））＝ %.2f（kN/cm）",
        nail.k, work.receiving_pitch, board_pitch, receiving.k, v.equivalent_k);
    report_line("");
    report_line("　　　            k面：１）で用意したもの");
    report_line("　　　            k受：１）で用意したもの");
    report_line("　　　            l面：面材釘ピッチ（cm）");
    report_line("　　　            l受：受材釘ピッチ（cm）");
    report_line("");
    keep_lines_together(82);
    report_line(
        "　　　　（3.4.14）式により、面材釘と受材釘の直列バネによる等価釘の降伏耐力を求める");
    report_line("　　　　　　　 　          ┌        ┌      ┐       ┐");
    report_line("　　　　　　               │        │ l面  │       │");
    report_line("　　　　　　⊿Pv等釘 ＝ min│⊿Pv面，│───│⊿Pv受 │");
    report_line("　　　　　　　　　　       │        │ l受  │       │");
    report_line("　　　　　　　　　　       └        └      ┘       ┘");
    report_line("");
    // Here the pitch ratio is the other way up, board over receiving. With 1.0 for the board nail,
    // 1.5 for the receiving nail and pitches 15 and 30, the second term is 0.75 and governs.
    report_format(" 　　　              ＝ min（%.2f,（ %.2f ／ %.2f × %.2f ））＝ %f（kN/cm）",
                  nail.yield_strength, board_pitch, work.receiving_pitch, receiving.yield_strength,
                  v.equivalent_yield_strength);
    report_line("");
    report_line("　　　               ⊿Pv面：１）で用意したもの");
    report_line("　　　               ⊿Pv受：１）で用意したもの");
    report_line("　　　                l面  ：面材釘ピッチ（cm）");
    report_line("　　　                l受  ：受材釘ピッチ（cm）");
    report_line("");
    keep_lines_together(84);
    report_line(
        "　　　　（3.4.15）式により、面材釘と受材釘の直列バネによる等価釘の降伏変位を求める");
    report_line("");
    report_line("　　　                  ⊿Pv等釘      ");
    // Continuing with 0.75 and 3.33 gives about 0.225 cm. Operands print with two decimals and the
    // result with six, so dividing the printed figures reproduces it just roughly.
    report_format("　　　　　　δv等釘 ＝ ───── ＝ %.2f ／ %.2f ＝ %f（cm）",
                  v.equivalent_yield_strength, v.equivalent_k, v.equivalent_yield_slip);
    report_line("　　　                    k等釘");
    report_line("");
    report_line(
        "　　　　（3.4.16）式により、面材釘と受材釘の直列バネによる等価釘のせん断限界変位を求める");
    report_line("");
    report_line("　　　　　　δu等釘 ＝ min（δv等釘－δv面＋δu面，δv等釘－δv受＋δu受）");
    // Each term adds one nail's slip between yield and ultimate to the equivalent yield slip, and
    // the nail with less reserve governs. For 0.30, a board nail of 0.10 and 2.00 and a receiving
    // nail of 0.20 and 1.50, the terms are 2.20 and 1.60, so 1.60 is taken.
    report_format("　　　　　　　　　　＝ min（%.2f－%.2f＋%.2f，%.2f－%.2f＋%.2f）＝ %.2f（cm）",
                  v.equivalent_yield_slip, nail.yield_slip, nail.ultimate_slip,
                  v.equivalent_yield_slip, receiving.yield_slip, receiving.ultimate_slip,
                  v.equivalent_ultimate_slip);
    report_line("");
    report_line(" 　　　             δv面：１）で用意したもの");
    report_line("　　　              δu面：１）で用意したもの");
    report_line("　　　              δv受：１）で用意したもの");
    report_line("　　　              δu受：１）で用意したもの");
    report_line("");
}

// Step 5: the initial play R0 of the clearances.
void write_initial_play(const between_post_work_record& work, const between_post_board_values& v) {
    // R0 is the angle the frame can turn before the board bears on it, found from the gaps at the
    // columns and at the horizontal members.
    keep_lines_together(82);
    report_line("　　　５）クリアランスによる初期あそびR0を求める");
    report_line("　　　　（3.4.3）式により求める");
    report_line("");
    report_line("　　　　　　　　　　2（⊿1W ＋ ⊿2h）－ ⊿1^2 － ⊿2^2");
    report_line("　　　      R0 ＝ ───────────────────");
    report_line("　　　　　　　　　　　　　　　  2W・h");
    report_line("");
    // The column gap goes with the inner width and the member gap with the inner height. Gaps of
    // 0.3 and 0.3 in a frame of 100 × 250 give（210 － 0.18）／ 50000 ＝ 0.004196.
    report_format(
        " 　　　        ＝　（2×（%.1f×%.1f＋%.1f×%.1f）－%.1f^2－%.1f^2）／（2×%.1f×%.1f）",
        work.column_clearance, v.frame_width, work.member_clearance, v.play_height,
        work.column_clearance, work.member_clearance, v.frame_width, v.play_height);
    // Guards the inverse below: a zero play would divide by zero, and a far smaller play than this
    // would give an inverse too large for an int. Negative play takes this way too.
    if (v.initial_play < least_printed_play) {
        report_line(" 　　　        ＝ 0.000000 ＜ 1／150（rad）");
    } else {
        // Rounded down to a whole denominator, and the sign is chosen from that: 0.004196 gives
        // 238, shown as 1／238 ＜ 1／150. An inverse of 150 or less prints ≧.
        const int inverse = int(std::floor(1.0 / v.initial_play));
        report_format(" 　　　        ＝ %.6f ＝ 1／%d %s 1／150（rad）", v.initial_play, inverse,
                      inverse > 150 ? "＜" : "≧");
    }
    report_line("");
    report_line("　　　         ⊿1：２）で用意したもの");
    report_line("　　　         ⊿2：２）で用意したもの");
    report_line("　　　          W ：軸組の内法幅（cm）");
    report_line("　　　          h ：軸組の内法高さ（cm）");
    report_line("");
}

// The horizontal member chosen as governing supplies the species named in steps 6 and 7, matching
// the depth, modulus and embedment strength used there.
std::string governing_name(const between_post_work_record& work) {
    return member_name(work.governing_is_upper ? work.upper_member : work.lower_member);
}

// Step 6: the stiffness Ce of the board's compression brace.
void write_brace_stiffness(const between_post_work_record& work, const board_work_record& board,
                           const between_post_board_values& v) {
    // Shows Ce first and then where each factor comes from: xp and yp from the board, E⊥ from the
    // governing member's modulus, Cy from its own formula at the end.
    const std::string species = governing_name(work);
    keep_lines_together(82);
    report_line("　　　６）面材の圧縮筋かい効果による弾性時圧縮合力による剛性Ceを求める");
    report_line(
        "　　　　（3.4.21）式により、面材の圧縮筋かい効果による弾性時圧縮合力による剛性を求める");
    report_line("");
    report_line("　　　　      　   xp~2・yp・Cy・E⊥  ");
    report_line("　　　      Ce ＝ ──────────");
    report_line("　　　　　　　      　　 2Z0          ");
    report_line("");
    // With xp 45.5, yp 1.2, Cy 2.0, E⊥ 14 and Z0 10.5 this is 2070.25 × 1.2 × 2.0 × 14 ／ 21, about
    // 3312 kN/rad. The contact length enters squared, so board width weighs most.
    report_format("　　　         ＝（%.1f~2×%.2f×%.2f×%.2f）／（2×%.2f）＝ %.2f（kN/rad）", v.xp,
                  v.yp, v.cy, v.cross_modulus, work.governing_depth, v.brace_stiffness);
    report_line("");
    // The contact length is half the board's width: 91.0 gives 45.50.
    report_format(
        "　　　         xp：めり込み接触面の長さ。xp ＝ w／2 ＝ %.1f／2 ＝ %.2f（cm）  "
        "（w：面材の幅）",
        board.width, v.xp);
    report_format(
        "　　　         yp：めり込み接触面の幅。yp ＝ t ＝ "
        "%.1f（cm）（t：面材の厚さ。２）で用意したもの）",
        work.face.thickness);
    report_line("");
    keep_lines_together(83);
    // Cut to a whole number for printing, while E⊥ is printed from its own stored value. A modulus
    // of 700 gives 700／50 ＝ 14.0.
    const int parallel = int(work.parallel_modulus);
    report_line("　　　                                           1");
    report_format("　　　         E⊥：全面横圧縮ヤング係数（E⊥≒ ──E∥、%sのE∥＝%d（kN/cm2））",
                  species.c_str(), parallel);
    report_line("　　　                                           50");
    report_line("　　　                   1");
    report_format("　　　            E⊥≒ ── E∥＝ %d／50 ＝ %.1f（kN/cm2）", parallel,
                  v.cross_modulus);
    report_line("　　　                   50");
    report_line("");
    report_format(
        "　　　　　     Z0：めり込みが生じる部材の厚さ。ここでは、土台のせい。Z0＝%.2f（cm）",
        work.governing_depth);
    keep_lines_together(82);
    const int n = work.substitution_factor;
    const float z0 = work.governing_depth;
    report_line("　　　　　     Cy：（3.4.22）式により求める");
    report_line("　　　                               ┌        ┌          ┐       ┌          ┐┐");
    report_line("　　　                          2Z0　│        │ -3n・y1  │       │ -3n・y2  ││");
    report_line("　　　            Cy ＝ 1 ＋ ────│2 － exp│─────│ － exp│─────││");
    report_line("　　　                        3n・Yp │        │    2Z0   │       │    2Z0   ││");
    report_line("　　　                               └        └          ┘       └          ┘┘");
    // Cy raises the stiffness for the wood beyond the contact edges. With Z0 10.5, n 5 and yp 1.2
    // the factor is 21／18 ＝ 1.167; for spare lengths 0 and 9 the bracket is 2 － 1 － 0.002, giving
    // Cy about 2.16.
    report_format("　　　               ＝ 1 ＋ ((2×%.1f) ／ (3×%d×%.1f)) ×", z0, n, v.yp);
    // A spare length of 0 makes its exponential 1 and so adds nothing; with both at 0, Cy is 1.
    // Longer spares push each exponential towards 0 and Cy towards its upper limit.
    report_format(
        "　　　                  (2－exp((-3×%d×%.1f)／(2×%4.1f)) － exp((-3×%d×%.1f)／(2×%.1f))) "
        "＝ %.2f",
        n, work.contact_spare, z0, n, work.far_spare, z0, v.cy);
    report_line("");
    report_format(
        "　　　               y1,y2：めり込み接触面の幅方向の余長　　y1＝%.2f（cm）、 "
        "y2＝%.2f（cm）",
        work.contact_spare, work.far_spare);
    report_format(
        "　　　                n   ：繊維方向に対する繊維直行方向の置換係数　　%sの場合 n＝%d",
        species.c_str(), n);
    report_line("");
}

// Step 7: the brace's yield angle Ry圧 and embedment yield slip δv.
void write_brace_yield(const between_post_work_record& work, const board_work_record& board,
                       const between_post_board_values& v) {
    // Goes from the result back to its parts: the wall's yield angle, the embedment angle θy
    // behind it, then Fm, Cxm and Cym that θy needs. Since the values are ready in v, this order
    // serves the reader and not the calculation.
    const float z0 = work.governing_depth;
    report_line("　　　７）面材の筋かい効果における降伏変形角Ry圧、めり込み降伏変位δvを求める");
    report_line(
        "　　　　（3.4.24）式により、面材の圧縮側隅角部分が降伏するときの壁体の降伏変位角を求める");
    report_line("");
    // The aspect factor enlarges the embedment angle: β 0.5 and θy 0.004 give 0.006 rad.
    report_line("　　　　   Ry圧 ＝（1＋β）・θy");
    report_format("　　　　    　　＝（1＋%.3f）× %f ＝ %f（rad）", board.aspect_factor,
                  v.yield_embedment_angle, v.brace_yield_angle);
    report_line("");
    report_line("　　　　　      β ：面材の縦横比による剛性調整係数。３）で用意したもの");
    keep_lines_together(84);
    report_line("　　　　　      θy：面材の横架材へのめり込み降伏変形角。（3.4.25）式により求める");
    report_line("");
    report_line("　　　　　　　　　　     　           Z0・Fm             ");
    report_line("　　　　　　        θy ＝ ───────────────");
    report_line("　　　　　　　　　　　      xp・E⊥・√Cx・Cy・Cxm・Cym  ");
    report_line("");
    report_format(
        "　　　                  ＝（%.2f×%.2f）／（%.2f×%.2f×√%.2f×%.2f×%.2f×%.2f）＝ %f（rad）",
        z0, v.fm, v.xp, v.cross_modulus, v.cx, v.cy, v.cxm, v.cym, v.yield_embedment_angle);
    report_line("");
    report_line("　　　　　              Z0：めり込みが生じる部材の厚さ。６）で用いたのと同じ値");
    keep_lines_together(84);
    report_line("　　　　　              Fm：縁端距離を無限大にした時のめり込み降伏応力度");
    report_line("");
    report_line("　　　　　                                                                 1");
    report_line("　　　                     Fm ≒ 2.4 × 長期許容めり込み応力度 ＝ 2.4 × ── × Fcv");
    report_line("　　　　　                                                                 3");
    report_line("");
    // The stored strength is ten times the printed one, as N/mm2 is to kN/cm2: 6.0 becomes 0.6.
    // The 0.8 in the next text is 2.4 × 1／3, so Fm is then 0.480.
    const double fcv = 0.1 * work.embedment_strength;
    report_format(
        "　　　                        ＝ 0.8 × %.1f ＝ "
        "%.3f（kN/cm2）（%sのめり込み基準強度Fcv＝%.1f）",
        fcv, v.fm, governing_name(work).c_str(), fcv);
    report_line("");
    report_line("　　　　　                    xp ：６）で用いたのと同じ値");
    report_line("　　　                        E⊥：６）で用いたのと同じ値");
    report_line("　　　                        Cx ：（3.4.25）式参照。Cx＝1.0");
    report_line("　　　                        Cy ：６）で求めたもの");
    keep_lines_together(84);
    report_line("　　　                        Cxm：（3.4.27）式より求める");
    report_line("");
    report_line("　　　　　　                                   4Z0");
    // With Z0 10.5 and xp 45.5 this is 1 ＋ 42／136.5 ＝ 1.31. A longer contact brings the factor
    // nearer to 1.
    report_format(
        "　　　　　　                      Cxm ＝ 1 ＋ ─── ＝ 1 ＋（4×%.1f）／（3×%.1f）＝ %.2f",
        z0, v.xp, v.cxm);
    report_line("　　　　　　                                   3xp");
    report_line("");
    keep_lines_together(84);
    report_line("　　　                        Cym：（3.4.26）式より求める");
    report_line("");
    report_line("　　　　　　                                     4Z0");
    // The same form as Cxm, with the contact width scaled by n in place of the length: Z0 10.5, n
    // 5 and yp 1.2 give 1 ＋ 42／18 ＝ 3.33.
    report_format(
        "　　　　　　                      Cym ＝ 1 ＋ ──── ＝ 1 ＋（4×%.1f）／（3×%d×%.1f）＝ "
        "%.2f",
        z0, work.substitution_factor, v.yp, v.cym);
    report_line("　　　　　　                                   3n・yp");
    report_line("");
    keep_lines_together(84);
    report_line("　　　　（3.4.33）式により、めり込み降伏変位δvを求める");
    report_line("");
    report_line("　　　             w");
    // Turns the embedment angle into a slip over half the board width: 45.5 × 0.004 ＝ 0.182 cm.
    // Step 10 needs this slip to separate the elastic part from the rest.
    report_format("　　　     δv ＝ ──・θy ＝ %.1f ／ 2 × %f ＝ %f（cm）", board.width,
                  v.yield_embedment_angle, v.brace_yield_slip);
    report_line("　　　             2");
    report_line("");
}

// Steps 8 and 9: the equivalent nail's angles, the ultimate angle Ru and slip δu.
void write_ultimate_angles(const board_work_record& board, const between_post_board_values& v) {
    // Carries the slips of step 4 over to wall angles, then limits the ultimate angle and turns it
    // back into a slip of the board's corner for step 10.
    keep_lines_together(82);
    report_line(
        "　　　８）等価な釘による降伏変形角Ry等釘、及び、等価な釘による終局変形角Ru等釘を求める");
    report_line(
        "　　　　（3.4.17）式により、等価な釘が降伏する時の、壁体の降伏変形角Ry等釘を求める");
    report_line("");
    report_line("　　　　　　 　     　 Zxy");
    report_line("　　　      Ry等釘 ＝ ───・δv等釘");
    report_line("　　　　　　 　     　 Ixy ");
    report_line("");
    // The nail arrangement's Zxy ／ Ixy converts slip to angle: 0.06 ／ 2.0 × 0.2 ＝ 0.006 rad.
    report_format("　　　　　　 　    ＝ %.3f ／ %.3f × %.3f＝ %.5f（rad）", board.zxy, board.ixy,
                  v.equivalent_yield_slip, v.nail_yield_angle);
    report_line("");
    report_line("　　　             Zxy    ：３）で用意したもの");
    report_line("　　　             Ixy    ：３）で用意したもの");
    report_line("　　　             δv等釘：４）で求めたもの");
    report_line("");
    keep_lines_together(84);
    report_line("　　　　（3.4.19）式により、等価な釘による、壁体の終局変形角Ru等釘を求める");
    report_line("");
    report_line("　　　                         δu等釘");
    // The angle grows in proportion to the slip. A yield angle of 0.006 with slips of 1.6 and 0.2
    // gives 0.048 rad.
    report_format("　　　      Ru等釘 ≒ Ry等釘・───── ＝ %f ×（%.3f／%.3f）＝ %.5f（rad）",
                  v.nail_yield_angle, v.equivalent_ultimate_slip, v.equivalent_yield_slip,
                  v.nail_ultimate_angle);
    report_line("　　　                         δv等釘");
    report_line("");
    report_line("　　　             δu等釘：４）で求めたもの");
    report_line("　　　             δv等釘：４）で求めたもの");
    report_line("");
    keep_lines_together(80);
    report_line(
        "　　　９）面材の圧縮側隅角部が終局状態となる時の壁体の終局変形角Ru、終局変位δuを求める");
    report_line(
        "　　　　（3.4."
        "10）式により、面材の圧縮側隅角部が終局状態となる時の壁体の終局変形角Ruを求める");
    report_line("　　　　　　 　　　  ┌            ┐");
    report_line("　　　　　　      　 │          1 │");
    // The wall's ultimate angle never exceeds 1／30: 0.048 from the nails is cut to 0.03333, while
    // 0.025 would stand.
    report_format("　　　      Ru ＝ min│Ru等釘，──│＝ min（%f，%f）＝ %.5f（rad）",
                  v.nail_ultimate_angle, 1.0 / 30.0, v.ultimate_angle);
    report_line("　　　　　　     　  │         30 │");
    report_line("　　　　　　 　　　  └            ┘");
    report_line("");
    report_line("　　　           Ru等釘：８）で求めたもの");
    report_line("");
    keep_lines_together(84);
    report_line(
        "　　　　（3.4."
        "37）式により、面材の圧縮側隅角部が終局状態となる時の壁体の終局変位δuを求める");
    report_line("");
    report_line("　　　                   　　　 w ");
    report_line("　　　      δu ≒（Ru－R0）・──");
    report_line("　　　                   　　　 2 ");
    report_line("");
    // The play R0 is taken off first, since the board is not yet pressed while the gap closes. For
    // 0.03333, an R0 of 0.0042 and a width of 91 this is 0.02913 × 45.5, about 1.33.
    report_format("　　　          ＝（%f－%f）×（%.1f／2.0）＝ %.5f（rad）", v.ultimate_angle,
                  v.initial_play, board.width, v.ultimate_slip);
    report_format("　　　        (min)δu ＝ %.5f（rad）", v.ultimate_slip);
    report_line("");
    report_line("　　　          w ：面材の幅（cm）");
    report_line("　　　          R0：５）で求めたもの");
    report_line("");
}

// Step 10: the brace's compression resultant Cu at the ultimate state.
void write_ultimate_resultant(const face_work_record& face, const board_work_record& board,
                              const between_post_board_values& v) {
    // Cu averages the brace's bilinear force over the slip. When δu equals δv the bracket comes to
    // δv~2 ／ 2 for any a, leaving the elastic k・δv ／ 2.
    keep_lines_together(80);
    report_line("　　　10）面材の圧縮筋かい効果による終局変形時圧縮合力Cuを求める");
    report_line("　　　　（3.4.36）式により、面材の筋かい効果による終局変形時圧縮合力Cuを求める");
    report_line("　　　　　　 　　　   ┌                                            　┐");
    report_line("　　　　　　      　k │  a          （a－1） 　　　                　│");
    report_line("　　　      Cu ＝ ──│──δu~2 ＋ ────δv~2 ＋（1－a）δv・δu │");
    report_line("　　　　　　      δu │  2             2                           　│");
    report_line("　　　　　　 　　　   └                                            　┘");
    report_line("");
    // One expression printed over two lines; the operands continue in the next call. With a 0.125,
    // δu 1.3 and δv 0.2 the bracket is 0.1056 － 0.0175 ＋ 0.2275 ＝ 0.3156, so Cu is about 0.243 ×
    // k.
    report_format("　　　         ＝ %f／%f×(%.3f／2×%f~2＋(%.3f－1)／2×%f~2＋", v.brace_spring,
                  v.ultimate_slip, v.brace_shape, v.ultimate_slip, v.brace_shape,
                  v.brace_yield_slip);
    report_format("　　　            (1－%.3f)×%f×%f) ＝ %f（kN/cm2）", v.brace_shape,
                  v.brace_yield_slip, v.ultimate_slip, v.ultimate_resultant);
    report_line("");
    keep_lines_together(84);
    report_line("　　　          k：（3.4.31）式により求める");
    report_line("");
    report_line("　　　                     8  ");
    report_line("　　　            k ＝ ────・Ce");
    report_line("　　　                  w~2・t");
    report_line("");
    // For a board 91 wide and 1.2 thick with Ce 3312, k is 8 ／ 9937.2 × 3312, about 2.67.
    report_format("　　　              ＝ 8 ／（%.1f~2 × %.1f）× %f ＝ %f（kN/cm）", board.width,
                  face.thickness, v.brace_stiffness, v.brace_spring);
    report_line("");
    // The 1／8 is fixed text, while the lines above print the shape value held in v; a different
    // value has to be changed here as well.
    report_line("　　　         a ：（3.4.32）式より a ＝ 1／8");
    report_line("　　　        δu：９）で求めたもの");
    report_line("　　　        δv：７）で求めたもの");
    report_line("");
}

// Steps 11 and 12: the stiffnesses K等 and K圧 and the yield moment My.
void write_yield_moment(const board_work_record& board, const between_post_board_values& v) {
    // Finds the two parts that resist rotation, the nails and the board acting as a brace, and
    // then joins them at the angle where the nails yield.
    report_line(
        "　　　11）等価な釘によるせん断剛性K等釘、面材の筋かい効果によるせん断剛性K圧を求める");
    report_line("　　　　（3.4.12）式により、等価な釘によるせん断剛性K等釘を求める");
    report_line("");
    report_format("　　　      K等釘 ＝ AW・Ixy・k等釘 ＝ %.2f × %f × %f ＝ %f（kN・cm/rad）",
                  v.area, board.ixy, v.equivalent_k, v.nail_stiffness);
    report_line("");
    report_line("　　　            AW   ：２）で求めたもの");
    report_line("　　　            Ixy　：３）で用意したもの");
    report_line("　　　            k等釘：４）で求めたもの");
    report_line("");
    keep_lines_together(84);
    report_line("　　　　（3.4.20）式により、面材の筋かい効果によるせん断剛性K圧を求める");
    report_line("");
    report_line("　　　              2              1");
    report_line("　　　      K圧 ＝ ──・w・Ce・────");
    report_line("　　　              3            1＋β");
    report_line("");
    // A larger aspect factor lowers this part: width 91, Ce 3312 and β 0.5 give 2／3 × 91 × 3312 ／
    // 1.5, about 134000.
    report_format("　　　          ＝ 2／3×%.1f×%f×(1／(1＋%f)) ＝ %f（kN・cm/rad）", board.width,
                  v.brace_stiffness, board.aspect_factor, v.brace_rotational_stiffness);
    report_line("");
    report_line("　　　          w ：面材の幅");
    report_line("　　　          Ce：６）で求めたもの");
    report_line("　　　          β：３）で用意したもの");
    report_line("");
    // The wall angle at which the brace yields, counted from the start, so the play comes first:
    // 0.0042 ＋ 0.006 ＝ 0.0102.
    const float brace_reach = v.initial_play + v.brace_yield_angle;
    report_line("　　　12）降伏モーメントMyを求める");
    report_format("　　　   Ry等釘＝%f（rad）、R0＋Ry圧＝%f＋%f＝%f（rad）", v.nail_yield_angle,
                  v.initial_play, v.brace_yield_angle, brace_reach);
    report_line("");
    // The branch was decided with the values and is not compared again here. The rule that sets it
    // must stay in step with the inequality each branch prints.
    if (v.secant_branch) {
        report_line("　　　     Ry等釘 ＞ R0＋Ry圧より、（4.3.2a）式により求める");
        report_line("");
        // The brace has yielded before the nails do, so its stiffness K圧 gives way to the stored
        // secant value, which acts over the whole angle.
        report_line("　　　       My ＝ (K'圧＋K等釘)・Ry等釘");
        report_format("　　　          ＝ (%f＋%f)×%f ＝ %f(kN・cm)", v.secant_stiffness,
                      v.nail_stiffness, v.nail_yield_angle, v.my);
    } else {
        report_line("　　　     Ry等釘 ≦ R0＋Ry圧より、（3.4.2b）式により求める");
        report_line("");
        report_line("　　　       My ＝ K圧（Ry等釘 － R0）＋ K等釘・Ry等釘");
        // The nails resist from the start, the brace just from the end of the play. With K圧
        // 134000, K等釘 100000, a nail angle of 0.006 and R0 0.0042, My is 241.2 ＋ 600 ＝ 841.2.
        report_format("　　　          ＝ %f×(%f－%f)＋%f×%f ＝ %f(kN・cm)",
                      v.brace_rotational_stiffness, v.nail_yield_angle, v.initial_play,
                      v.nail_stiffness, v.nail_yield_angle, v.my);
    }
    report_line("");
    report_line("　　　          Ry等釘：８）で求めたもの");
    report_line("　　　          R0    ：５）で求めたもの");
    report_line("　　　          Ry圧  ：７）で求めたもの");
    report_line("　　　          K圧   ：11）で求めたもの");
    report_line("　　　          K等釘 ：11）で求めたもの");
    report_line("");
}

// Steps 13 and 14: the yield angle Ry, K0 and M150.
void write_yield_angle(const face_work_record& face, const between_post_board_values& v) {
    // Adds the board's own shear deformation to the nail angle and takes the straight line from
    // zero to the yield point as K0; M150 is then read off against that line.
    keep_lines_together(82);
    report_line("　　　13）降伏変形角Ry、及び、降伏変形角までの見かけの回転剛性K0を求める");
    report_line("　　　　（3.4.4）式により、降伏変形角Ryを求める");
    report_line("");
    report_line("　　　                       My     ");
    report_line("　　　      Ry ＝ Ry´＋──────");
    report_line("　　　                   AW・GB・t ");
    report_line("");
    // With My 841.2 on an area of 16562, GB 40 and t 1.2, the board adds 841.2 ／ 794976 ＝ 0.00106,
    // so 0.006 becomes 0.00706 rad.
    report_format("　　　         ＝ %f＋%f／(%.2f×%f×%.1f) ＝ %f（rad）", v.nail_yield_angle, v.my,
                  v.area, face.shear_modulus, face.thickness, v.yield_angle);
    report_line("");
    report_line("　　　         Ry´：（3.4.5）式により求める");
    report_line("");
    report_format("　　　\t       　  下側面材：Ry'＝ %f（rad）", v.nail_yield_angle);
    report_line("");
    report_line("　　　         My：12）で求めたもの");
    report_line("　　　         AW：２）で求めたもの");
    report_line("　　　         GB：２）で用意したもの");
    report_line("　　　         t ：２）で用意したもの");
    report_line("");
    report_line("　　　　（3.4.7）式により、降伏変形角までの見かけの回転剛性K0を求める");
    report_line("");
    keep_lines_together(86);
    report_line("　　　             My");
    // 841.2 ／ 0.00706 is about 119000, the stiffness step 17 divides by the storey height.
    report_format("　　　      K0 ＝ ── ＝ %f ／ %f ＝ %f（kN・cm/rad）", v.my, v.yield_angle,
                  v.k0);
    report_line("　　　             Ry");
    report_line("");
    report_line("　　　         My：12）で求めたもの");
    report_line("　　　         Ry：降伏変形角");
    report_line("");
    keep_lines_together(80);
    report_line("　　　14）1／150rad時のモーメントM150を求める");
    // A wall that yields beyond 1／150 is still on its K0 line there, so the moment is scaled down:
    // 841.2 ／ 0.00706 ／ 150 is about 794. One that yields earlier has reached My. At exactly 1／150
    // both forms give My, so there is no jump.
    if (v.yield_angle > 1.0f / 150.0f) {
        report_line("　　　　（3.4.6a）式により");
        report_line("　　　                  ┌    ┐");
        report_line("　　　               My │  1 │");
        report_line("　　　      M150 ＝ ──│──│");
        report_line("　　　               Ry │ 150│");
        report_line("　　　                  └    ┘");
        report_line("");
        report_format("　　　           ＝ %f／%f×(1／150) ＝ %f(kN・cm)", v.my, v.yield_angle,
                      v.m150);
        report_line("");
        report_line("　　　           My：12）で求めたもの");
        report_line("　　　           Ry：13）で求めたもの");
    } else {
        report_line("　　　　（3.4.6b）式により");
        report_line("　　　      M150 ＝ My");
        // Prints My itself, so the stored M150 has to equal it whenever this branch is taken.
        report_format("　　　           ＝ %f(kN・cm)", v.my);
        report_line("");
        report_line("　　　           My：12）で求めたもの");
    }
    report_line("");
}

// Steps 15 to 17: Mu, μ with 0.2√(2μ−1)·Mu, and the wall's stiffness K.
void write_ultimate_moment(const between_post_work_record& work, const board_work_record& board,
                           const between_post_board_values& v) {
    // Gives the total Mu first and its nail and brace parts after it, then uses it with the
    // ductility for the third of the three moments that step 18 compares.
    const face_work_record& face = work.face;
    report_line("　　　15）終局モーメントMuを求める");
    report_line("　　　　（3.4.9）式により、終局モーメントMuを求める");
    report_line("");
    report_format("　　　      Mu ＝ Mu等釘 ＋ Mu圧 ＝ %f＋%f ＝ %f（kN・cm）",
                  v.nail_ultimate_moment, v.brace_ultimate_moment, v.mu);
    report_line("");
    report_line("　　　        Mu等釘：等価な釘による面材の終局モーメント（3.4.18）式による");
    report_line("");
    report_line("　　　          Mu等釘 ＝ Cxy・Zxy・⊿Pv等釘・AW");
    report_line("");
    // Uses the equivalent nail's yield strength from step 4, so a weak receiving nail lowers the
    // ultimate moment as well.
    report_format("　　　                 ＝ %f×%f×%f×%.2f ＝ %f（kN・cm）", board.cxy, board.zxy,
                  v.equivalent_yield_strength, v.area, v.nail_ultimate_moment);
    report_line("");
    report_line("　　　                  Cxy    ：２）で用意したもの");
    report_line("　　　                  Zxy    ：２）で用意したもの");
    report_line("　　　                 ⊿Pv等釘：４）で求めたもの");
    report_line("　　　                  AW     ：２）で求めたもの");
    report_line("");
    keep_lines_together(84);
    report_line("　　　        Mu圧：面材の筋かい効果による終局モーメント（3.4.35）式による");
    report_line("");
    report_line("　　　                        7");
    report_line("　　　          Mu圧 ＝ Cu・──・w~2・t");
    report_line("　　　                       24");
    report_line("");
    // With Cu 0.6475, width 91 and thickness 1.2 this is 0.6475 × 0.2917 × 9937.2, about 1877.
    report_format("　　　               ＝ %f×(7/24)×%.1f~2×%.1f ＝ %f（kN・cm）",
                  v.ultimate_resultant, board.width, face.thickness, v.brace_ultimate_moment);
    report_line("");
    report_line("　　　               Cu：10）で求めたもの");
    report_line("　　　               w ：面材の幅");
    report_line("　　　               t ：面材の厚さ");
    report_line("");
    report_line("　　　16）塑性率μ、壁全体の0.2√2μ－1 × Muを求める");
    report_line("　　　　（3.4.11）式により、塑性率μを求める");
    report_line("");
    report_line("　　　            Ru");
    // Ultimate over yield angle: 0.03333 ／ 0.00706 is about 4.72. A later yield lowers it, as Ru
    // is capped at 1／30.
    report_format("　　　     μ ＝ ── ＝ %f ／ %f ＝ %f", v.ultimate_angle, v.yield_angle,
                  v.ductility);
    report_line("　　　            Ry");
    report_line("");
    report_line("　　　        Ru：終局変形角。（3.4.10）式により求める");
    report_line("");
    report_format("　　　\t         Ru ＝ min（Ru等釘，1/30）＝ min（%f，%.4f）＝ %f（rad）",
                  v.ultimate_angle, 1.0 / 30.0, v.ultimate_angle);
    report_line("");
    report_line("　　　               Ru等釘：８）で求めたもの");
    report_line("");
    report_line("　　　        Ry：13）で求めたもの");
    report_line("");
    // For μ 4.72 the factor is 0.2 × √8.44 ＝ 0.581, so 58 percent of Mu counts. The root needs a μ
    // of at least 0.5.
    report_format("　　　   ∴ 0.2√2μ－1 × Mu ＝ 0.2√(2×%f－1) × %f ＝ %f（kN・cm）", v.ductility,
                  v.mu, v.ductility_term);
    report_line("");
    report_line("　　　17）耐力壁全体としてのせん断剛性Kを求める");
    report_line("　　　　（3.4.8）式により、耐力壁全体としてのせん断剛性Kを求める");
    report_line("");
    // Dividing by the storey height turns the moment per radian into a horizontal force per
    // radian: 119000 over 280 cm gives 425.
    report_format("　　　      K ＝ K0 ／ H ＝ %f ／ %f ＝ %f（kN/rad）", v.k0, work.storey_height,
                  v.wall_stiffness);
    report_line("");
    report_line("　　　        K0：13）で求めたもの");
    report_line("　　　        H ：横架材階高（cm）");
    report_line("");
}

// Step 18: Pa of the face from the totals of its boards.
void write_between_post_capacity(const between_post_face_result& result) {
    // The minimum is taken over the face totals and not board by board, so one criterion governs
    // the whole face. Totals of 1600, 1500 and 1700 over a height of 300 cm give 1500 ／ 300 ＝ 5.00
    // kN.
    const face_moments& totals = result.totals;
    keep_lines_together(79);
    report_line("　　　18）面材張り真壁の許容せん断耐力Paを求める");
    report_line("　　　　（3.4.1）式により、許容せん断耐力Paを求める");
    report_line("　　　                       ┌               ┐");
    report_line("　　　             1         │      My       │");
    report_line("　　　      Pa ＝ ── × min│     M150      │");
    report_line("　　　             H         │0.2√2μ－1×Mu│");
    report_line("　　　                       └               ┘");
    report_line("");
    report_line("　　　         H   ：横架材階高（cm）");
    report_line("　　　         My  ：12）で求めたもの");
    report_line("　　　         M150：14）で求めたもの");
    report_line("　　　         0.2√2μ－1×Mu：16）で求めたもの");
    report_line("");
    report_format("　　　      Pa ＝ 1 ／ %.1f × min（ %.2f，%.2f，%.2f ）＝ %.2f（kN）",
                  result.work.storey_height, totals.my, totals.m150, totals.ductility_term,
                  result.capacity.pa);
}

}  // namespace

// Ends in one of three ways: error lines alone when the governing member is unusable, the checks
// alone when a nail distance fails, or the full derivation for each board followed by the face's
// capacity.
void write_between_post_face_report(int face, const between_post_face_result& result) {
    // Must come before the checks: a face that failed on its governing member is reported from the
    // fault bits alone, without touching its board values.
    if (result.failure == face_failure::governing_member) {
        write_governing_errors(face, result);
        return;
    }
    if (!write_between_post_checks(face, result)) return;
    const between_post_work_record& work = result.work;
    // Boards and their values run in parallel, so result.boards needs an entry for each of the
    // work record's boards.
    for (int b = 0; b < work.face.board_count; ++b) {
        const board_work_record& board = work.face.boards[b];
        const between_post_board_values& v = result.boards[b];
        // The steps run from 1 to 17 and point back to one another by number, such as ４）で求めたもの, so
        // these calls have to stay in this order.
        write_board_data(work, b, v);
        write_equivalent_nail(work, b, v);
        write_initial_play(work, v);
        write_brace_stiffness(work, board, v);
        write_brace_yield(work, board, v);
        write_ultimate_angles(board, v);
        write_ultimate_resultant(work.face, board, v);
        write_yield_moment(board, v);
        write_yield_angle(work.face, v);
        write_ultimate_moment(work, board, v);
        // A blank line parts two boards; none follows the last, as the capacity step comes
        // directly after it.
        if (b + 1 < work.face.board_count) report_line("");
    }
    // Stands outside the loop because it works on the totals of the face and so appears once,
    // however many boards there are.
    write_between_post_capacity(result);
    report_blank_lines(3);
}
