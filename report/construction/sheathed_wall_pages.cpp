/*
 * Writes the derivation pages of wall faces: a face is computed first, and its result then feeds
 * the numbered steps from nail data and board sizes through stiffness, moments and ductility to
 * the shear capacity Pa. The steps of a surface-sheathed face must run in order, since their
 * legends point back to the step numbers that supplied the values. Boards print their own lines; a
 * wall of several boards adds a line for the whole, and the last steps work on these wall totals.
 */
#include "report/construction/sheathed_wall_pages.h"

#include "construction/construction_lists.h"
#include "model/storey_ranges.h"
#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/construction/face_check_lines.h"
#include "report/derivation_lines.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// "(B1)" before a board's value when the face has several boards, else nothing.
std::string board_mark(const face_work_record& work, int b) {
    return work.board_count > 1 ? platform::format_text("(%s)", work.boards[b].symbol) : "";
}

// The line summing a value over the boards: "My ＝ (B1)My＋(B2)My＝ 12.34（kN・cm）".
void write_board_sum(const face_work_record& work, const char* first, const char* further,
                     const char* total, float value) {
    // `first` and `further` take one symbol each and `total` takes the value, which arrives
    // already summed; nothing is added here. At least one board must exist.
    std::string line = platform::format_text(first, work.boards[0].symbol);
    for (int b = 1; b < work.board_count; ++b)
        line += platform::format_text(further, work.boards[b].symbol);
    line += platform::format_text(total, value);
    report_line(line);
}

// Indexed by distance number, so the rows must keep the order of checks.distances: end, edge,
// member. The minimums 10, 10 and 20 are fixed text. In each group format the label comes before
// the arguments of the single format.
const distance_lines surface_distance_lines[nail_distance_count] = {
    {"　　　　（面材）端距離：%d mm　%s　max(10,%d×0.8=%.1f)　%s", "　　　　（面材）端距離：%s",
     "　　　　　　　　　　　　%s", "　　　　%s：%d mm　%s　max(10,%d×0.8=%.1f)　%s"},
    {"　　　　　　　　縁距離：%d mm　%s　max(10,%d×0.8=%.1f)　%s", "　　　　　　　　縁距離：%s",
     "　　　　　　　　　　　　%s", "　　　　　　　　%s：%d mm　%s　max(10,%d×0.8=%.1f)　%s"},
    {"　　　　（軸材）　　　：%d mm　%s　max(20,%d×0.8=%.1f)　%s", "　　　　（軸材）%s",
     "　　　　　　　　%s", "　　　　%s　　　：%d mm　%s　max(20,%d×0.8=%.1f)　%s"},
};

// Heading, boards and the checks of what the face is built of. False when a distance
// failed and the report ends.
bool write_surface_checks(int face, const surface_face_result& result) {
    const face_work_record& work = result.work;
    report_line("");
    // The storey part stays empty: this face is reported once, and step 10 lists the storeys.
    write_face_heading(face, "　■壁面リスト %d（大壁）", "");
    report_line("");
    report_line("　　●面材リスト");
    for (int b = 0; b < work.board_count; ++b)
        report_format("　　　%s（%s）", work.boards[b].symbol, work.boards[b].text);
    report_line("");
    report_line("　　適用範囲の確認");
    report_line("　　　・面材、釘の種類");
    write_type_line("　　　　%s厚さ%d mm　%s　　釘：%s　%s", work, result.checks);
    report_line("　　　・釘のへりあき");
    // Only a failed distance ends the report. The pitch and stud lines below may say ＮＧ and the
    // derivation still follows.
    if (!write_distance_checks(work, result.checks, surface_distance_lines)) return false;
    write_pitch_lines(work, result.checks);
    const int stud_pitch = cm_to_mm(work.stud_pitch);
    // The verdict is the calculation's flag; the millimetre value is converted only for print and
    // is not compared here.
    if (result.stud_pitch_within_limit)
        report_format("　　　・間柱ピッチ：%d mm ≦ 500  ＯＫ", stud_pitch);
    else
        report_format("　　　・間柱ピッチ：%d mm ＞ 500  ＮＧ", stud_pitch);
    return true;
}

// Steps 1 to 3: the nail data, the board's modulus and sizes, the nail arrangement.
void write_surface_data(const surface_face_result& result) {
    const face_work_record& work = result.work;
    const nail_shear_data& nail = work.nail;
    report_line("");
    report_line("　　１）面材釘の１面せん断データを用意する");
    report_line("　　　　表3.3.1より");
    // Thickness is held in cm: 1.2 prints here as 12 mm and in step 2 as 1.2 cm.
    report_format("　　　　構造用合板 %d mm ＋ %sの面材釘の１面せん断データ",
                  cm_to_mm(work.thickness), nail_name(work.nail_kind));
    report_format(
        "　　　　　k ＝ %.2f（kN/cm）、δv ＝ %.2f（cm）、δu ＝ %.2f（cm）、ΔPv ＝ %.2f（kN）",
        nail.k, nail.yield_slip, nail.ultimate_slip, nail.yield_strength);
    report_line("");
    report_line("　　２）面材のせん断弾性係数や寸法等の数値を用意する");
    report_format("　　　　面材の厚さ：t ＝ %.1f（cm）", work.thickness);
    report_line("　　　　面材の面積：");
    // Areas stay in cm2 to match k and GB, which are also per cm: 91.0 × 182.0 ＝ 16562.0.
    for (int b = 0; b < work.board_count; ++b)
        report_line("　　　　　" + board_mark(work, b) +
                    platform::format_text("Aw ＝ %.1f × %.1f ＝ %.1f（cm2）", work.boards[b].width,
                                          work.boards[b].height, result.boards[b].area));
    report_line("");
    report_line("　　　　表3.3.1より、面材のせん断弾性係数：");
    report_format("　　　　　GB ＝ %.1f（kN/cm2）", work.shear_modulus);
    report_line("");
    report_line("　　３）釘の配列によるIxy、Zxy、Cxyを用意する");
    report_line("　　　　面材に打たれた釘の配列によって決まるIxy、Zxy、Cxyを用意する。");
    report_line("　　　　表3.2.1より");
    for (int b = 0; b < work.board_count; ++b) {
        const board_work_record& board = work.boards[b];
        // The longer side is printed first whichever way the board stands, so 91 × 182 cm appears
        // as 1820×910; the area line in step 2 keeps width before height.
        const int width = cm_to_mm(board.width);
        const int height = cm_to_mm(board.height);
        report_line("　　　　　" + board_mark(work, b) +
                    platform::format_text("面材サイズ %d×%d、間柱ピッチ %d mm、釘ピッチ %d mm、%s",
                                          std::max(width, height), std::min(width, height),
                                          cm_to_mm(work.stud_pitch), cm_to_mm(board.nail_pitch),
                                          arrangement_text(board.code).c_str()));
        report_format("　　　　　  Ixy ＝ %.2f、Zxy ＝ %.3f、Cxy ＝ %.2f", board.ixy, board.zxy,
                      board.cxy);
        report_line("");
    }
}

// Steps 4 and 5: the rotational stiffness K0 and M150.
void write_surface_stiffness(const surface_face_result& result) {
    const face_work_record& work = result.work;
    keep_lines_together(80);
    report_line("　　４）面材張り大壁の回転剛性K0を求める");
    report_line("　　　　(3.3.3)式により、面材の回転剛性K0を求める");
    report_line("　　　　　            ┌　　               ┐");
    report_line("　　　　　            │    1         1    │");
    report_line("　　　　　K0 ＝ Aw ／ │──── ＋────│");
    report_line("　　　　　            │ Ixy・k     GB・t  │");
    report_line("　　                  └                   ┘");
    report_line("");
    report_line("　　         AW ：２）で用意したもの");
    report_line("　　         Ixy：３）で用意したもの");
    report_line("　　         k  ：１）で用意したもの");
    report_line("　　         GB ：２）で用意したもの");
    report_line("　　         t  ：２）で用意したもの");
    report_line("");
    // The nail term Ixy·k and the board term GB·t act in series, so the softer one weighs more.
    // With Aw 10000 and both terms at 100, 1／100＋1／100 ＝ 0.02 and K0 ＝ 500000.
    for (int b = 0; b < work.board_count; ++b)
        report_line("　　      " + board_mark(work, b) +
                    platform::format_text(
                        "K0 ＝ %.1f／(1／(%.2f×%.2f)＋1／(%.2f×%.1f)) ＝ %.2f（kN・cm/rad）",
                        result.boards[b].area, work.boards[b].ixy, work.nail.k, work.shear_modulus,
                        work.thickness, result.boards[b].k0));
    // For one board its own line already gives the wall's value, so the sum is left out.
    if (work.board_count > 1) {
        report_line("");
        report_line("　　　　各面材の値を和して、壁全体の回転剛性を求める");
        write_board_sum(work, "　　      K0 ＝ (%s)K0", "　　＋(%s)K0", "　　＝ %.2f（kN・cm/rad）",
                        result.k0);
    }
    report_line("");
    report_line("　　５）変形角1／150（rad）時のモーメントK0／150（＝M150）を求める");
    // Uses the whole wall's K0, not a board's: 500000 ／ 150 ＝ 3333.33.
    report_format("　　　　K0／150 ＝ %.2f ／ 150 ＝ %.2f（kN・cm）（＝M150）", result.k0,
                  result.totals.m150);
}

// Steps 6 and 7: the yield and ultimate moments.
void write_surface_moments(const surface_face_result& result) {
    const face_work_record& work = result.work;
    // Several boards change the wording and add a sum at the end of both steps; the formula per
    // board is the same.
    const bool several = work.board_count > 1;
    report_line("");
    report_line("　　６）面材張り大壁の降伏モーメントMyを求める");
    report_line(several ? "　　　　(3.3.5)式により、各面材の降伏モーメントMyを求める"
                        : "　　　　(3.3.5)式により、面材の降伏モーメントMyを求める");
    report_line("");
    report_line("　　　　　My ＝ Aw × Zxy × ΔPv");
    report_line("");
    report_line("　　         AW ：２）で用意したもの");
    report_line("　　         Zxy：３）で用意したもの");
    report_line("　　         ΔPv：１）で用意したもの");
    report_line("");
    // Aw 10000, Zxy 0.100 and ΔPv 0.90 give a My of 900.00.
    for (int b = 0; b < work.board_count; ++b)
        report_line("　　　　　" + board_mark(work, b) +
                    platform::format_text("My ＝ %.2f×%.3f×%.2f ＝ %.2f（kN・cm）",
                                          result.boards[b].area, work.boards[b].zxy,
                                          work.nail.yield_strength, result.boards[b].my));
    if (several) {
        report_line("");
        report_line("　　　　各面材の値を和して、壁全体の降伏モーメントを求める");
        report_line("");
        write_board_sum(work, "　　　　　My ＝ (%s)My", "＋(%s)My", "＝ %.2f（kN・cm）",
                        result.totals.my);
    }
    report_line("");
    report_line("　　７）面材張り大壁の終局モーメントMuを求める");
    report_line(several ? "　　　　(3.3.6)式により、各面材の終局モーメントMuを求める"
                        : "　　　　(3.3.6)式により、面材の終局モーメントMuを求める");
    report_line("");
    report_line("　　　　　Mu ＝ Cxy × My");
    report_line("");
    report_line("　　         Cxy：３）で用意したもの");
    report_line("　　         My ：６）で求めたもの");
    report_line("");
    // Built on each board's My from step 6, not on the wall's sum: Cxy 1.20 and My 900 give 1080.
    for (int b = 0; b < work.board_count; ++b)
        report_line("　　      " + board_mark(work, b) +
                    platform::format_text("Mu ＝ %.2f × %.2f ＝ %.2f（kN・cm）", work.boards[b].cxy,
                                          result.boards[b].my, result.boards[b].mu));
    if (several) {
        report_line("");
        report_line("　　　　各面材の値を和して、壁全体の終局モーメントを求める");
        write_board_sum(work, "　　      Mu ＝ (%s)Mu", "＋(%s)Mu", "＝ %.2f（kN・cm）",
                        result.totals.mu);
    }
}

// Steps 8 and 9: the ductility μ and 0.2√(2μ−1)·Mu.
void write_surface_ductility(const surface_face_result& result) {
    const face_work_record& work = result.work;
    const nail_shear_data& nail = work.nail;
    report_line("");
    keep_lines_together(82);
    report_line("　　８）面材張り大壁の塑性率μを求める");
    report_line("　　　　(3.3.7)式により、塑性率μを求める");
    report_line("");
    report_line("　　　　　       δu × GB × t ＋ δv × Ixy × k  ");
    report_line("　　　　　μ ＝ ──────────────────");
    report_line("　　　　　           δv（GB × t ＋ Ixy × k）     ");
    report_line("");
    report_line("　　         δu：１）で用意したもの");
    report_line("　　         GB ：２）で用意したもの");
    report_line("　　          t ：２）で用意したもの");
    report_line("　　         δv：１）で用意したもの");
    report_line("　　         Ixy：３）で用意したもの");
    report_line("　　          k ：１）で用意したもの");
    report_line("");
    // When GB·t equals Ixy·k the fraction reduces to (δu＋δv)／(2·δv): δu 1.20 and δv 0.20 give 1.40
    // ／ 0.40 ＝ 3.50.
    for (int b = 0; b < work.board_count; ++b) {
        const float ixy = work.boards[b].ixy;
        report_line(
            "　　      " + board_mark(work, b) +
            platform::format_text(
                "μ ＝ (%.2f×%.2f×%.1f＋%.2f×%.2f×%.2f)／(%.2f×(%.2f×%.1f＋%.2f×%.2f)) ＝ %.2f",
                nail.ultimate_slip, work.shear_modulus, work.thickness, nail.yield_slip, ixy,
                nail.k, nail.yield_slip, work.shear_modulus, work.thickness, ixy, nail.k,
                result.boards[b].ductility));
    }
    // Ductility is not added up like the moments: the wall takes its least ductile board's value,
    // so boards at 3.50 and 3.80 give 3.50.
    if (work.board_count > 1) {
        report_line("");
        report_line("　　　　各面材の値のうちの小さい方の値を取って、壁全体の塑性率とする");
        report_format("　　　　　μ ＝ %.2f", result.totals.ductility);
    }
    report_line("");
    report_line("　　９）面材張り大壁の 0.2√2μ－1 × Muを求める");
    // Both factors are wall totals, and the root covers the whole of 2μ－1. μ 3.50 and Mu 1080 give
    // 0.2 × √6 × 1080 ＝ 529.09.
    report_format("　　　　0.2√2μ－1 × Mu ＝ 0.2 √2×%.2f－1 × %.2f ＝ %.2f（kN・cm）",
                  result.totals.ductility, result.totals.mu, result.totals.ductility_term);
    report_line("");
    report_line("　　      μ：８）で求めたもの");
    report_line("　　      Mu：７）で求めたもの");
    report_line("");
}

// Step 10: Pa of every storey the calculation treated.
void write_surface_capacity(const surface_face_result& result) {
    keep_lines_together(80);
    report_line("　　10）面材張り大壁の許容せん断耐力Paを求める");
    report_line("　　　　(3.3.1)式により、面材張り大壁の許容せん断耐力Paを求める");
    report_line("　　                       ┌               ┐");
    report_line("　　             1         │      My       │");
    report_line("　　      Pa ＝ ── × min│    K0／M150   │");
    report_line("　　             H         │0.2√2μ－1×Mu│");
    report_line("　　                       └               ┘");
    report_line("");
    report_line("　　         H     ：階高（cm）");
    report_line("　　         My    ：６）で求めたもの");
    report_line("　　         K0/150：５）で求めたもの");
    report_line("　　         0.2√2μ－1×Mu：９）で求めたもの");
    report_line("");
    // The three moments are the same for every storey; the height changes Pa. At 2.8 m, printed as
    // 280.0 cm, the least of 900, 3333.33 and 529.09 kN・cm gives 529.09 ／ 280 ＝ 1.89 kN.
    const face_moments& totals = result.totals;
    for (int storey : load_storey_range()) {
        const storey_capacity& capacity = result.storeys[storey];
        // Storeys the calculation did not treat are passed over, so that no figures are printed
        // for them.
        if (!capacity.computed) continue;
        const std::string name = storey_name(storey);
        // PH階 is one column wider than a name such as 1階, so it gets one space less and the Pa
        // column stays aligned.
        report_line(
            "　　      " + name + (name == "PH階" ? " " : "  ") +
            platform::format_text("Pa ＝ 1 ／ %.1f × min（ %.2f，%.2f，%.2f ）＝ %.2f（kN）",
                                  capacity.height * 100.0f, totals.my, totals.m150,
                                  totals.ductility_term, capacity.pa));
    }
}

}  // namespace

void write_surface_face_report(int face, const surface_face_result& result) {
    // A failed distance is the last line of the face: the steps and the three closing blank lines
    // are left out.
    if (!write_surface_checks(face, result)) return;
    write_surface_data(result);
    write_surface_stiffness(result);
    write_surface_moments(result);
    write_surface_ductility(result);
    write_surface_capacity(result);
    report_blank_lines(3);
}

int print_surface_face_pages(int face) {
    surface_face_result result;
    // Computed in full before the report is written, so a failure returns -1 without a partly
    // written derivation.
    if (compute_surface_sheathed_face(face, result) != 0) return -1;
    write_surface_face_report(face, result);
    return 0;
}

int print_between_post_face_pages(int face, int storey) {
    between_post_face_result result;
    const int status = compute_between_post_face(face, storey, result);
    // A failure at the governing member still gets its report, while other failures write none.
    // The status is returned unchanged either way, so a caller can see non-zero although pages
    // were written.
    if (status == 0 || result.failure == face_failure::governing_member)
        write_between_post_face_report(face, result);
    return status;
}
