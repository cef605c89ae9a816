/*
 * Turns the finished checks of a wall face's boards, nails, distances and pitches into report
 * lines; the verdicts arrive ready and are not worked out here. The end, edge and member distances
 * go out in order and stop at the first failure, whose false return tells the caller to end the
 * face's report. Pitch and type lines show their verdicts and go on. Boards sharing a value arrive
 * as one group on one line, labelled by symbol only when there are several groups.
 */
#include "report/construction/face_check_lines.h"

#include "construction/construction_lists.h"
#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/derivation_lines.h"

#include <vector>

namespace {

const char* comparison(bool passes) {
    return passes ? "≧" : "＜";
}

// The label naming a group's boards: `prefix` filled with the first board's symbol, and "."
// with the symbol of every further board.
std::string group_label(const face_work_record& work, const board_group& group,
                        const char* prefix) {
    // Needs at least one board in the group; boards B1 and B3 with the prefix "%s" give "B1.B3".
    std::string label = platform::format_text(prefix, work.boards[group.boards.front()].symbol);
    for (size_t i = 1; i < group.boards.size(); ++i) {
        label += ".";
        label += work.boards[group.boards[i]].symbol;
    }
    return label;
}

// Writes the lines of one distance check. False when a line failed: the face's report ends.
bool write_distance_lines(const face_work_record& work, int thickness,
                          const std::vector<board_group>& groups, const distance_lines& lines) {
    // For print only: a 12 mm board shows 12×0.8=9.6, while pass or fail comes ready in each
    // group.
    const double reduced = thickness * 0.8;
    for (size_t i = 0; i < groups.size(); ++i) {
        const board_group& g = groups[i];
        if (groups.size() == 1)
            report_format(lines.single, g.mm, comparison(g.passes), thickness, reduced,
                          verdict(g.passes));
        else
            report_format(lines.group,
                          group_label(work, g, i == 0 ? lines.first_prefix : lines.later_prefix)
                              .c_str(),
                          g.mm, comparison(g.passes), thickness, reduced, verdict(g.passes));
        // The failing line is written before the stop, so it is the last one; groups after it stay
        // unprinted.
        if (!g.passes) return false;
    }
    return true;
}

}  // namespace

bool write_distance_checks(const face_work_record& work, const face_build_checks& checks,
                           const distance_lines (&lines)[nail_distance_count]) {
    for (int d = 0; d < nail_distance_count; ++d)
        if (!write_distance_lines(work, checks.thickness_mm, checks.distances[d], lines[d]))
            return false;
    return true;
}

// The nail pitch lines; a failed pitch does not end the report.
void write_pitch_lines(const face_work_record& work, const face_build_checks& checks) {
    const std::vector<board_group>& groups = checks.pitches;
    // One shared pitch fits on a single line without symbols; otherwise a title line comes first
    // and each group follows with its label.
    if (groups.size() == 1) {
        const board_group& g = groups[0];
        report_format("　　　・釘ピッチ：%d mm %s 75 mm　%s", g.mm, comparison(g.passes),
                      verdict(g.passes));
        return;
    }
    report_line("　　　・釘ピッチ");
    for (const board_group& g : groups)
        report_format("　　　　　%s：%d mm %s 75 mm　%s", group_label(work, g, "%s").c_str(), g.mm,
                      comparison(g.passes), verdict(g.passes));
}

// The type line: board material and thickness, nail kind.
void write_type_line(const char* format, const face_work_record& work,
                     const face_build_checks& checks) {
    report_format(format, board_material_name(work.material), checks.thickness_mm,
                  verdict(checks.board_known), nail_name(work.nail_kind),
                  verdict(checks.nail_known));
}

void write_face_heading(int face, const char* format, const std::string& storey) {
    // The entry is used without a null test, so `face` must be a number the list holds.
    const spec_list_entry* entry = spec_entry(spec_list_kind::wall_face, face);
    const std::string symbol = cut_text(entry->texts[1], printed_symbol_bytes);
    const std::string text = cut_text(entry->texts[0], printed_text_bytes);
    report_line(platform::format_text(format, face) + storey + "：" + symbol + "（" + text + "）");
}
