/*
 * Writes the floor multiplier derivations of floors and roofs to the report: summaries per make-up
 * first, then details per face and board pair. The summaries walk the make-up list and print what
 * the multiplier calculation returns, staying silent for a make-up that gave no figures. The
 * details start from the distinct pairs; each pair is prepared as a record and computed, and then
 * either checked for applicability and written out or replaced by its error messages. A failing
 * nail distance ends the detail page at that line.
 */
#include "report/construction/floor_roof_pages.h"

#include "construction/construction_lists.h"
#include "construction/diaphragm_applicability.h"
#include "construction/floor_multipliers.h"
#include "construction/sheathing_tables.h"
#include "model/board_list_fields.h"
#include "model/floor_list_fields.h"
#include "output/report_line_writer.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/construction/diaphragm_steps.h"
#include "report/derivation_lines.h"

#include <algorithm>
#include <string>

using platform::format_text;

namespace {

// A face given by a floor make-up: its first and second face numbers.
constexpr int make_up_face_slots[] = {floor_spec_face_1, floor_spec_face_2};

std::string symbol_of(const spec_list_entry& entry) {
    return cut_text(entry.texts[1], printed_symbol_bytes);
}

std::string name_of(const spec_list_entry& entry) {
    return cut_text(entry.texts[0], printed_text_bytes);
}

// A make-up the pages show: defined, over a face.
bool make_up_in_use(const spec_list_entry& entry) {
    // The first face slot decides: a make-up with only its second face filled gets no summary,
    // though collect_face_board_pairs still takes that face.
    return spec_entry_defined(entry) && entry.ints[floor_spec_face_1] > 0;
}

std::string list_heading(const char* list, int number, const spec_list_entry& entry,
                         const std::string& name) {
    return format_text("%s %d：%s（%s）", list, number, symbol_of(entry).c_str(), name.c_str());
}

// `entry` counts from 0 while list numbers count from 1, so entry 0 is looked up and printed as
// number 1. Both numbers must exist in their lists, as the entries are dereferenced directly.
void write_make_up_heading(int entry, int face_number) {
    const spec_list_entry& make_up = *spec_entry(spec_list_kind::floor_spec, entry + 1);
    report_line(format_text("《 床仕様リスト %d：%s（%s） 》", entry + 1,
                            symbol_of(make_up).c_str(), make_up.texts[0]));
    report_line("");
    const spec_list_entry& face = *spec_entry(spec_list_kind::floor_face, face_number);
    report_line("　■" + list_heading("床面リスト", face_number, face, name_of(face)));
}

std::string board_heading(const char* lead, int board_number) {
    const spec_list_entry& board = *spec_entry(spec_list_kind::board, board_number);
    return format_text("%s %d：%s（%s）", lead, board_number, symbol_of(board).c_str(),
                       name_of(board).c_str());
}

// "max(10,12×0.8=9.6)" and the verdict of a nail distance from the board end, edge or
// framing member.
std::string distance_text(const nail_distance_check& check) {
    // The minimum comes with the check, so one format serves board and member distances. The ×0.8
    // product is worked out again for print, the verdict is not.
    return format_text("%d mm　%s　max(%d,%d×0.8=%.1f)　%s", check.distance_mm,
                       check.ok ? "≧" : "＜", check.minimum_mm, check.thickness_mm,
                       0.8 * check.thickness_mm, verdict(check.ok));
}

void write_material_check(const diaphragm_board_calc& r, const board_applicability& checks) {
    const bool material_known = board_material_known(r.material);
    report_line("　　　・面材、釘の種類");
    report_line(format_text("　　　　%s厚さ%d mm　%s　　釘：%s　%s",
                            material_known ? board_material_name(r.material) : "",
                            cm_to_mm(r.thickness), verdict(checks.thickness_ok),
                            nail_name(r.nail_kind), verdict(r.nail_known)));
}

// The nail distances to the board end, the board edge and, `with_member`, the framing
// member. False when one fails: its line ends the page.
bool write_distance_checks(const board_applicability& checks, bool with_member,
                           const char* heading) {
    report_line(heading);
    report_line("　　　　（面材）端距離：" + distance_text(checks.end_distance));
    if (!checks.end_distance.ok) return false;
    report_line("　　　　　　　　縁距離：" + distance_text(checks.edge_distance));
    // One return serves two cases: false after a failed edge distance, true on a page without the
    // member line. The member distance is reached only when the edge passed and the caller asked
    // for it.
    if (!checks.edge_distance.ok || !with_member) return checks.edge_distance.ok;
    report_line("　　　　（軸材）      ：" + distance_text(checks.member_clearance));
    return checks.member_clearance.ok;
}

void write_nail_pitch_check(const diaphragm_board_calc& r, const board_applicability& checks) {
    report_line(format_text("　　　・釘ピッチ：%d mm %s 75 mm　%s", cm_to_mm(r.nail_pitch),
                            checks.nail_pitch_ok ? "≧" : "＜", verdict(checks.nail_pitch_ok)));
}

// The joist section and pitch, or the secondary-beam pitch of a joist-less floor.
void write_floor_member_checks(const floor_board_calc& r, const floor_applicability& checks) {
    // Both branches print the same pitch and limit fields, worded for beams or joists. Without
    // joists there is no joist section to compare, so the section line is left out.
    if (r.joists == 0) {
        report_line(format_text("　　　・小梁ピッチ：%d mm %s %d mm    %s", checks.member_pitch_mm,
                                checks.pitch_ok ? "≦" : "＞", checks.pitch_limit_mm,
                                verdict(checks.pitch_ok)));
        return;
    }
    report_line(format_text("　　　・根太断面　：%ld × %ld %s 45 × 60    %s", checks.joist_width_mm,
                            checks.joist_depth_mm, checks.section_ok ? "≧" : "＜",
                            verdict(checks.section_ok)));
    report_line(format_text("　　　・根太ピッチ：%d mm %s %d mm　　%s", checks.member_pitch_mm,
                            checks.pitch_ok ? "≦" : "＞", checks.pitch_limit_mm,
                            verdict(checks.pitch_ok)));
}

void write_roof_framing(const roof_board_calc& r) {
    report_line(format_text("　　・屋根勾配 %.3f°(%.1f寸)  cosθ ＝ %.3f", r.angle_deg, r.pitch,
                            r.cos_angle));
    report_line(format_text("　　・垂木（%s）",
                            cut_text(member_timber_name(r.timber_species), 127).c_str()));
    report_line(std::string("　　　　") + end_joint_wording(r.rafter_joint_kind, true));
    if (r.blocking == 0) {
        report_line("　　・転び止め無し");
    } else {
        report_line("　　・転び止め");
        // The kind is tested because joint_nail_count gives 0 outside 1 to 4; without the test the
        // page would show a 0-N75 joint.
        if (r.blocking_joint_kind >= 1 && r.blocking_joint_kind <= 4)
            report_line(format_text("　　　　軒桁、棟木に%d-N75斜め釘止め",
                                    joint_nail_count(r.blocking_joint_kind)));
    }
    report_line(format_text("　　・垂木標準長さ L ＝ %.1f（cm）", r.member_length));
    report_line("");
}

void write_rafter_section_check(const roof_board_calc& r, const roof_applicability& checks) {
    report_line(format_text("　　　・垂木断面(mm)：%d×%d %s 45×60  %s", cm_to_mm(r.member_width),
                            cm_to_mm(r.member_depth), checks.section_ok ? "≧" : "＜",
                            verdict(checks.section_ok)));
}

// r1: the board nailing per cm against the end-rafter fastening per cm.
void write_end_rafter_ratio(const roof_board_calc& r, const roof_applicability& checks) {
    const float board_yield = r.nail.yield_strength;
    // Support kind 1 is a sloping beam; any other value takes the wording for a bearing wall
    // inside the roof frame. The choice changes the wording only, the numbers being the same
    // fields.
    const bool beam = r.end_rafter_support == 1;
    report_line(format_text("　　　・表3.3.1より    ΔPv面材 ＝ %.2f（kN)", board_yield));
    report_line(format_text("　　　　面材釘のピッチ   ｑ面材 ＝ %.1f（cm)", r.nail_pitch));
    report_line(format_text(
        beam ? "　　　　表3.3.1より端垂木─登り梁の接合具　　　　　　　ΔPv垂木 ＝ %.2f（kN)"
             : "　　　　表3.3.1より端垂木─小屋組内耐力壁妻壁の接合具　ΔPv垂木 ＝ %.2f（kN)",
        r.end_rafter_yield_strength));
    report_line(format_text(
        beam ? "　　　　端垂木─登り梁の接合具ピッチ　　　　　　　　　 ｑ端垂木 ＝ %.1f（cm)"
             : "　　　　端垂木─小屋組内耐力壁の接合具ピッチ　　　　　 ｑ端垂木 ＝ %.1f（cm)",
        r.end_rafter_pitch));
    report_line("");
    // The fraction spans three report lines, numerator, bar with result, denominator, which read
    // correctly only in this order. With 0.90／15.0 over 1.50／30.0 it is 0.06 ／ 0.05 ＝ 1.2, below
    // the limit of 1.5.
    report_line(format_text("　　　　　　　ΔPv面材 ／ ｑ面材　　　　　　%.2f ／ %.1f", board_yield,
                            r.nail_pitch));
    const char* const bar = "　　　　────────────── ＝ ────────── ＝ ";
    // An unbounded ratio has no finite number to print, so ∞ and ＮＧ are fixed text; otherwise the
    // ratio and its verdict come from the checks.
    if (checks.end_rafter_bounded)
        report_line(bar + format_text(checks.end_rafter_ok ? "%.1f ＜ 1.5  %s" : "%.1f >= 1.5  %s",
                                      checks.end_rafter_ratio, verdict(checks.end_rafter_ok)));
    else
        report_line(bar + std::string("∞ >= 1.5  ＮＧ"));
    report_line(format_text("　　　　　　ΔPv端垂木 ／ ｑ端垂木　　　　　%.2f ／ %.1f",
                            r.end_rafter_yield_strength, r.end_rafter_pitch));
    report_line("");
}

// r2: the board nailing over a board width against the rafter-beam joint.
void write_rafter_beam_ratio(const roof_board_calc& r, const roof_applicability& checks) {
    const float q = r.nail_pitch;
    const bool ok = checks.rafter_beam_ok;
    report_line("　　　・垂木－桁接合部");
    report_line(format_text(
        "　　　　表3.5.1より垂木－桁接合部    ΔPv垂木桁 ＝ kj × δjv ＝ %.2f × %.2f ＝ %.2f（kN)",
        r.end_joint.stiffness, r.end_joint.yield_slip, checks.rafter_beam_joint));
    report_line(format_text("　　　　面材の垂木材軸方向の幅　B ＝ %.2f（cm)", r.width));
    report_line("");
    // The board term over 4q is divided in turn by the joint's ΔPv. For ΔPv 0.90, B 91, q 15 and a
    // joint of 2.00 kN: 0.90 × 121 ／ 60 ＝ 1.815, and ／ 2.00 prints as 0.91, below 1.0.
    report_line(format_text("　　　　　ΔPv面材（B ＋ 2・ｑ面材) 　　 　%.2f ×（%.1f＋2×%1.f)",
                            r.nail.yield_strength, r.width, q));
    report_line("　　　　　────────────　 　 　───────────");
    report_line(format_text("　　　　　　　　　4・ｑ面材　　　　　　         4 × %.2f       ", q));
    // The sign is part of the chosen format, so it follows the stored verdict and not the rounded
    // ratio: a passing 0.999 prints as 1.00 ＜ 1.0.
    report_line(format_text(ok ? "　　　　────────────── ＝ ───────────── ＝ %.2f ＜ 1.0  %s"
                               : "　　　　────────────── ＝ ───────────── ＝ %.2f ≧ 1.0  %s",
                            checks.rafter_beam_ratio, verdict(ok)));
    report_line(format_text("　　　　　　　　　ΔPv垂木桁　　　　　　　　　　  %.2f             ",
                            checks.rafter_beam_joint));
    report_line("");
}

// The summary block of floor make-up `entry` (0-based): nothing when no board of its floor
// face took part.
void write_floor_summary(int entry, const floor_multiplier_figures& figures) {
    const std::vector<board_share>& shares = figures.shares;
    const float multiplier = figures.derived;
    // This exit also guarantees an element to the front() calls below and keeps `shown` at 1 or
    // more.
    if (shares.empty()) return;
    const std::size_t valid = shares.size();
    const bool one_board = std::all_of(shares.begin(), shares.end(), [&](const board_share& s) {
        return s.board == shares.front().board;
    });
    // When every share is the same board, weighting by width changes nothing, so one line and the
    // plain ⊿Qa ／ 1.96 form suffice. Boards 7, 7, 7 show one line; boards 7, 7, 9 show all three.
    const std::size_t shown = valid > 1 && one_board ? 1 : valid;
    write_make_up_heading(entry, figures.face_number);
    for (std::size_t slot = 0; slot < shown; ++slot) {
        const board_share& share = shares[slot];
        const int s = static_cast<int>(slot) + 1;
        const std::string heading =
            board_heading(slot == 0 ? "　　・面材リスト" : "　　　　　　　　", share.board);
        if (shown == 1)
            report_line(heading + format_text("  ⊿Qa%d ＝ %.4f（kN/m)", s, share.allowable));
        else
            report_line(heading + format_text("  ⊿Qa%d ＝ %.4f（kN/m)　L%d ＝ %.3f（m)", s,
                                              share.allowable, s, share.width));
    }
    report_line("");
    // The formula must match the board lines above, hence `shown` and not the share count. A ⊿Qa1
    // of 3.92 gives 3.92 ／ 1.96 ＝ 2.000.
    if (shown == 1) {
        report_line(format_text("　　床倍率 %6.3f ＝ ⊿Qa1 ／ 1.96 ＝ %.4f ／ 1.96", multiplier,
                                shares.front().allowable));
    } else if (shown == 2) {
        const board_share& a = shares[0];
        const board_share& b = shares[1];
        // By this formula ⊿Qa 3.92 and 1.96 over 1 m each give 5.88 ／ 2 ／ 1.96 ＝ 1.500. The
        // printed multiplier is taken from the figures, not recomputed from the shares.
        report_line(
            format_text("　　床倍率 %6.3f ＝（⊿Qa1×L1＋⊿Qa2×L2）／（L1＋L2）／ 1.96", multiplier));
        report_line(
            format_text("　　　　　　　　  ＝（%.4f×%.3f＋%.4f×%.3f）／（%.3f＋%.3f）／ 1.96",
                        a.allowable, a.width, b.allowable, b.width, a.width, b.width));
    } else {
        const board_share& a = shares[0];
        const board_share& b = shares[1];
        const board_share& c = shares[2];
        report_line(format_text(
            "　　床倍率 %6.3f ＝（⊿Qa1×L1＋⊿Qa2×L2＋⊿Qa3×L3）／（L1＋L2＋L3）／ 1.96", multiplier));
        report_line(format_text(
            "　　　　　　　　　＝（%.4f×%.3f＋%.4f×%.3f＋%.4f×%.3f）／（%.3f＋%.3f＋%.3f）／ 1.96",
            a.allowable, a.width, b.allowable, b.width, c.allowable, c.width, a.width, b.width,
            c.width));
    }
    report_blank_lines(2);
}

// The summary block of roof make-up `entry` from its first board: nothing when that derived
// nothing.
void write_roof_summary(int entry, const roof_multiplier_figures& figures) {
    if (!figures.derived) return;
    const roof_board_calc& record = figures.record;
    const float allowable = figures.allowable;
    write_make_up_heading(entry, record.face_number);
    report_line(board_heading("　　・面材リスト", record.board_number) +
                format_text("  ⊿Qa ＝ %.4f（kN/m)", allowable));
    report_line("");
    // Unlike in the floor summary, the quotient is formed here: a ⊿Qa of 2.94 prints as 1.500. One
    // board stands for the make-up, so there is no width weighting.
    report_line(format_text("　　床倍率 %6.3f ＝ ⊿Qa ／ 1.96 ＝ %.4f ／ 1.96", allowable / 1.96,
                            allowable));
    report_blank_lines(2);
}

// The messages of a board that failed its input checks, under their heading.
void write_board_input_errors(const diaphragm_result& result) {
    report_line("");
    report_line("　　＜エラーメッセージ＞");
    for (const char* message : result.failed_checks) report_line(message);
}

// The detail page of a board that passed its checks: the applicability checks, ending the
// page at a failing nail distance, then the derivation of ΔQa.
void write_floor_detail_page(const floor_board_calc& r, const floor_applicability& checks,
                             const diaphragm_result& result) {
    keep_lines_together(68);
    report_line("　　●面材リスト");
    report_line("　　　" + cut_text(r.board_symbol, printed_symbol_bytes));
    report_line("");
    report_line("　　適用範囲の確認");
    write_material_check(r, checks);
    // A failed distance leaves at once: the pitch and member lines, the derivation and the closing
    // blank lines are all skipped.
    if (!write_distance_checks(checks, true, "　　　・釘のへりあき")) return;
    write_nail_pitch_check(r, checks);
    write_floor_member_checks(r, checks);
    report_line("");
    write_floor_steps(r, result);
    report_blank_lines(2);
}

// Follows the floor page, with the roof framing first and no member distance. The nail pitch comes
// before the distances here, so it still appears on a page that a failed distance cuts short.
void write_roof_detail_page(const roof_board_calc& r, const roof_applicability& checks,
                            const diaphragm_result& result) {
    keep_lines_together(59);
    report_line("");
    report_line(format_text("　　●面材リスト %d：%s（%s）", r.board_number,
                            cut_text(r.board_symbol, printed_symbol_bytes).c_str(),
                            cut_text(r.board_name, printed_text_bytes).c_str()));
    report_line("");
    write_roof_framing(r);
    report_line("　　適用範囲の確認");
    write_material_check(r, checks);
    write_nail_pitch_check(r, checks);
    if (!write_distance_checks(checks, false, "　　　　釘のへりあき")) return;
    write_rafter_section_check(r, checks);
    // The section check and the two ratios print their verdicts without stopping; the derivation
    // follows even after ＮＧ.
    write_end_rafter_ratio(r, checks);
    write_rafter_beam_ratio(r, checks);
    write_roof_steps(r, result);
    report_line("");
}

}  // namespace

bool pair_not_in_list(const std::vector<face_board_pair>& pairs, const face_board_pair& pair) {
    return std::none_of(pairs.begin(), pairs.end(), [&](const face_board_pair& listed) {
        return listed.face == pair.face && listed.board == pair.board;
    });
}

// Walks make-up, face slot and board slot in that order. The first visit to a face adds all its
// usable boards and later visits add nothing new, so the pairs of one face lie side by side. Face
// 3 with boards 5, 5, 7, used by two make-ups, gives (3,5) and (3,7).
int collect_face_board_pairs(int kind, std::vector<face_board_pair>& pairs) {
    pairs.clear();
    const spec_list_entry* make_ups = spec_list(spec_list_kind::floor_spec);
    for (int entry = 0; entry < spec_list_capacity; ++entry) {
        if (!spec_entry_defined(make_ups[entry])) continue;
        for (int slot : make_up_face_slots) {
            const int face_number = make_ups[entry].ints[slot];
            const spec_list_entry* face = spec_entry(spec_list_kind::floor_face, face_number);
            // Both sides are reduced to zero or non-zero, so any non-zero face kind matches any
            // non-zero `kind`. The null test comes first because the face's fields are read right
            // after it.
            if (!face || (face->ints[floor_face_face_kind] == 0) != (kind == 0)) continue;
            for (int board_slot = 0; board_slot < floor_face_board_slots; ++board_slot) {
                const int board_number = face->ints[floor_face_board_1 + board_slot];
                const spec_list_entry* board = spec_entry(spec_list_kind::board, board_number);
                // The negated comparisons turn away NaN as well as zero and negative values.
                if (!board || !(board->floats[board_side_1] > 0.0f) ||
                    !(board->floats[board_side_2] > 0.0f) ||
                    !(board->floats[board_nail_pitch] > 0.0f))
                    continue;
                const face_board_pair pair{face_number, board_number};
                if (pair_not_in_list(pairs, pair)) pairs.push_back(pair);
            }
        }
    }
    return static_cast<int>(pairs.size());
}

void print_floor_spec_details() {
    // The line count is set before anything is written; print_roof_spec_details has no such step
    // and continues from the current count.
    set_line_count(first_body_line);
    const spec_list_entry* make_ups = spec_list(spec_list_kind::floor_spec);
    for (int entry = 0; entry < spec_list_capacity; ++entry) {
        if (!make_up_in_use(make_ups[entry])) continue;
        floor_multiplier_figures figures;
        work_out_floor_multiplier(entry, figures);
        // The loop tests no face kind: a make-up without floor shares is dropped by the summary
        // itself.
        write_floor_summary(entry, figures);
    }
    print_floor_face_details();
}

void print_roof_spec_details() {
    const spec_list_entry* make_ups = spec_list(spec_list_kind::floor_spec);
    for (int entry = 0; entry < spec_list_capacity; ++entry) {
        if (!make_up_in_use(make_ups[entry])) continue;
        roof_multiplier_figures figures;
        work_out_roof_multiplier(entry, figures);
        write_roof_summary(entry, figures);
    }
    print_roof_face_details();
}

void print_floor_face_details() {
    std::vector<face_board_pair> pairs;
    collect_face_board_pairs(0, pairs);
    // Zero matches no list number, so the first pair written gets its heading. Comparing with the
    // last face is enough because collect_face_board_pairs keeps a face's pairs together.
    int previous_face = 0;
    for (const face_board_pair& pair : pairs) {
        floor_board_calc record;
        // Skipped before the heading is written: a face whose boards all fail to prepare leaves no
        // empty heading.
        if (prepare_floor_board_calc(0, pair.face, pair.board, record) != 0) continue;
        if (pair.face != previous_face) {
            const spec_list_entry& face = *spec_entry(spec_list_kind::floor_face, pair.face);
            report_line("");
            report_line("　■" + list_heading("床面リスト", pair.face, face, name_of(face)));
            report_line("");
            previous_face = pair.face;
        }
        diaphragm_result result;
        // Applicability is worked out only for a record the calculation accepted; otherwise the
        // messages take the page's place.
        if (compute_floor_diaphragm(record, result) == 0) {
            write_floor_detail_page(record, check_floor_applicability(record), result);
        } else {
            write_board_input_errors(result);
            report_blank_lines(2);
        }
    }
}

void print_roof_face_details() {
    std::vector<face_board_pair> pairs;
    const int count = collect_face_board_pairs(1, pairs);
    int written = 0;
    for (const face_board_pair& pair : pairs) {
        roof_board_calc record;
        if (prepare_roof_board_calc(0, pair.face, pair.board, record) != 0) continue;
        // Counts prepared pairs, not collected ones, so a skipped pair causes no page break. Three
        // pairs with the second skipped make one break.
        if (written++ > 0) break_to_fresh_page();
        // Uses the collected count: with a single pair the face heading is dropped. With several
        // it opens every pair's page, even for a face already named, because each pair starts
        // afresh.
        if (count > 1) {
            report_line("");
            report_line(format_text("　■床面リスト %d：%s（%s）", pair.face,
                                    cut_text(record.face_symbol, printed_symbol_bytes).c_str(),
                                    cut_text(record.face_name, printed_text_bytes).c_str()));
        }
        diaphragm_result result;
        if (compute_roof_diaphragm(record, result) == 0)
            write_roof_detail_page(record, check_roof_applicability(record), result);
        else
            write_board_input_errors(result);
    }
}
