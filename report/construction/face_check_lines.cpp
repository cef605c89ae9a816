#include "report/construction/face_check_lines.h"

#include "construction/construction_lists.h"
#include "construction/derivation_lines.h"
#include "output/report_line_writer.h"
#include "platform/text.h"

#include <vector>

namespace {

// Least nail pitch, cm.
constexpr float least_nail_pitch = 7.5f;

const char* const ok_word = "ＯＫ";
const char* const ng_word = "ＮＧ";

const char* comparison(bool passes) {
    return passes ? "≧" : "＜";
}

// Boards of one whole-millimetre value, with the label naming them.
struct board_group {
    int mm = 0;
    int first = 0;  // the group's first board
    std::string label;
};

// The accepted boards grouped by the whole-millimetre value of `field`, in the order of each
// value's first board. The label is `first_prefix` (first group) or `later_prefix` filled
// with the first board's symbol, and "." with the symbol of every further board.
std::vector<board_group> group_boards(const face_work_record& work, float board_work_record::*field,
                                      const char* first_prefix, const char* later_prefix) {
    std::vector<board_group> groups;
    for (int b = 0; b < work.board_count; ++b) {
        const board_work_record& board = work.boards[b];
        const int mm = cm_to_mm(board.*field);
        board_group* group = nullptr;
        for (board_group& g : groups)
            if (g.mm == mm) group = &g;
        if (group) {
            group->label += ".";
            group->label += board.symbol;
            continue;
        }
        const char* prefix = groups.empty() ? first_prefix : later_prefix;
        groups.push_back({mm, b, platform::format_text(prefix, board.symbol)});
    }
    return groups;
}

// Writes the lines of one distance check. False when a line failed: the face's report ends.
bool write_distance_lines(const face_work_record& work, const distance_check& check) {
    const int thickness = cm_to_mm(work.thickness);
    const double reduced = thickness * 0.8;
    const std::vector<board_group> groups =
        group_boards(work, check.distance, check.first_prefix, check.later_prefix);
    for (const board_group& g : groups) {
        const bool passes = edge_distance_passes(float(g.mm), check.least_mm, float(thickness));
        if (groups.size() == 1)
            report_format(check.single, g.mm, comparison(passes), thickness, reduced,
                          verdict(passes));
        else
            report_format(check.group, g.label.c_str(), g.mm, comparison(passes), thickness,
                          reduced, verdict(passes));
        if (!passes) return false;
    }
    return true;
}

bool nail_kind_known(int kind) {
    nail_shear_data data;
    return nail_data(kind, data);
}

}  // namespace

const char* verdict(bool passes) {
    return passes ? ok_word : ng_word;
}

bool write_distance_checks(const face_work_record& work, const distance_check (&checks)[3]) {
    for (const distance_check& check : checks)
        if (!write_distance_lines(work, check)) return false;
    return true;
}

// The nail pitch lines; a failed pitch does not end the report.
void write_pitch_lines(const face_work_record& work) {
    const std::vector<board_group> groups =
        group_boards(work, &board_work_record::nail_pitch, "%s", "%s");
    const auto passes_of = [&work](const board_group& g) {
        return work.boards[g.first].nail_pitch >= least_nail_pitch;
    };
    if (groups.size() == 1) {
        const bool passes = passes_of(groups[0]);
        report_format("　　　・釘ピッチ：%d mm %s 75 mm　%s", groups[0].mm, comparison(passes),
                      verdict(passes));
        return;
    }
    report_line("　　　・釘ピッチ");
    for (const board_group& g : groups) {
        const bool passes = passes_of(g);
        report_format("　　　　　%s：%d mm %s 75 mm　%s", g.label.c_str(), g.mm, comparison(passes),
                      verdict(passes));
    }
}

// The type line: board material and thickness, nail kind.
void write_type_line(const char* format, const face_work_record& work) {
    const bool board_known = work.thickness >= 1.2f || board_material_known(work.material);
    report_format(format, board_material_name(work.material), cm_to_mm(work.thickness),
                  verdict(board_known), nail_name(work.nail_kind),
                  verdict(nail_kind_known(work.nail_kind)));
}

void write_face_heading(int face, const char* format, const std::string& storey) {
    const spec_list_entry* entry = spec_entry(spec_list_kind::wall_face, face);
    const std::string symbol = cut_text(entry->texts[1], printed_symbol_bytes);
    const std::string text = cut_text(entry->texts[0], printed_text_bytes);
    report_line(platform::format_text(format, face) + storey + "：" + symbol + "（" + text + "）");
}
