/*
 * Prints, case by case, the bearing walls whose stiffness is reduced for standing on a beam. Each
 * case gets its heading and the fixed explanation text, then a scan over storeys, directions and
 * grid nodes offers each node's wall to a row collector. The collector filters the walls and opens
 * the table only at the first one it accepts, so the closing rule depends on its answer. The
 * factors come ready from the wall records; nothing is recalculated here.
 */
#include "report/member_design/wall_on_beam_table.h"

#include "calc/member_nodes.h"
#include "model/building_model.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

const char* const explanation_lines[] = {
    "　　",
    "　梁上に載る耐力壁の剛性低減係数の算出",
    "　　",
    "以下の耐力壁については、Ck=1/(1+(4.7*A2*L*L)/(E*d*d*d))...(2.5.7.15)式に従って剛性を低減"
    "した",
    "　 Ck：耐力壁の剛性低減係数",
    "　　d：耐力壁の載る横架材の梁せい[mm]",
    "　　L：耐力壁の載る横架材のスパン[mm]",
    "　 A2：梁上の耐力壁の壁倍率。複数の耐力壁の場合は、柱をはさんで左右の壁倍率の差の最大値"
    "をとる。",
    "　　E：耐力壁の載る横架材のヤング係数[kN/mm2]",
    "　4.7：[kN/mm]",
};

const char* const top_rule = " ┌──┬────┬───────┬────┬────┬────┬────┬────┬────┐";
const char* const header =
    " │ 階 │ 通  り │   位   置    │ 壁倍率 │   A2   │   d    │   L    │   E    │   Ck   │";
const char* const separator = " ├──┼────┼───────┼────┼────┼────┼────┼────┼────┤";
const char* const bottom_rule = " └──┴────┴───────┴────┴────┴────┴────┴────┴────┘";
const char* const row_format =
    " │ %2s │ %-6s │ %-5s- %-5s │%7.3f │%7.3f │%7.1f │%7.1f │%7.3f │%7.3f │";

constexpr int case_start_lines = 58;
constexpr int explanation_start_lines = 64;
constexpr int wall_on_beam_page_lines = 72;
constexpr float least_reduction = 0.00001f;

// The name of grid line `line` (from 0) of the direction; blank for a line the grid lacks.
std::string line_name(int direction, int line) {
    // Callers pass a record's 1-based number less 1, so a stored 0 arrives as -1 and gives a blank
    // name.
    return line >= 0 && line < vkcom.spnmax[direction] ? grid_name(direction, line) : "";
}

void print_table_head() {
    put_text_line(top_rule);
    put_text_line(header);
    put_text_line(separator);
}

// The rows of one case; true when it printed any.
class reduced_wall_rows {
public:
    // The wall of direction d that starts at node (x, y) of storey s, when it is reduced.
    void add(int s, int d, int x, int y) {
        const node_record* node = grid_node(s, x, y);
        if (node == nullptr) return;
        const bearing_wall_record* wall = live_bearing_wall(s, node->tw[d]);
        if (wall == nullptr || wall->beam_reduction < least_reduction) return;
        // The head waits for the first accepted wall, so a case without reduced walls leaves no
        // empty box. The page check is skipped for that row and runs before each later one,
        // closing the box before the break and repeating the head after it.
        if (!any_) {
            print_table_head();
            any_ = true;
        } else if (is_page_full(wall_on_beam_page_lines) != 0) {
            put_text_line(bottom_rule);
            break_to_fresh_page();
            print_table_head();
        }
        // Along an X wall the X grid lines name its ends, along a Y wall the Y grid lines.
        const int from = d == 0 ? wall->start_x : wall->start_y;
        const int to = d == 0 ? wall->end_x : wall->end_y;
        // The line a wall lies on belongs to the other direction: an X wall is named by its Y grid
        // line. The record holds the part taken off, so a beam_reduction of 0.25 prints Ck 0.750.
        put_text_line(platform::format_text(
            row_format, report_storey_label(s).c_str(), line_name(1 - d, d == 0 ? y : x).c_str(),
            line_name(d, from - 1).c_str(), line_name(d, to - 1).c_str(), wall->bai,
            wall->beam_step, wall->beam_depth, wall->beam_span, wall->beam_young,
            1.0f - wall->beam_reduction));
    }

    bool any() const { return any_; }

private:
    bool any_ = false;
};

void print_case_walls() {
    reduced_wall_rows rows;
    // A penthouse adds one storey to the scan; the caps keep the indexes inside the storey slots
    // and the node grid.
    const int top = std::min(vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0), storey_slot_count);
    const int nx = std::min(vkcom.spnmax[0], node_grid_size);
    const int ny = std::min(vkcom.spnmax[1], node_grid_size);
    for (int s = top - 1; s >= 0; --s) {
        // The outer loop runs over the line the walls lie on, so walls of one grid line come out
        // as neighbouring rows.
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x) rows.add(s, 0, x, y);
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y) rows.add(s, 1, x, y);
    }
    if (!rows.any()) return;
    put_text_line(bottom_rule);
    put_text_line(" ");
}

}  // namespace

int print_wall_stiffness_reduction_table() {
    // The case number goes only to the heading call, so the row scan, which takes no case, must
    // follow it.
    for (int c = report_case_first; c < report_case_end; ++c) {
        keep_lines_together(case_start_lines);
        print_loading_case_heading(c, 0);
        keep_lines_together(explanation_start_lines);
        for (const char* line : explanation_lines) put_text_line(line);
        print_case_walls();
    }
    return 0;
}
