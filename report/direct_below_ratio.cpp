#include "report/direct_below_ratio.h"

#include "model/building_model.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <cmath>
#include <string>

namespace {

constexpr int direct_below_contents_index = 49;

// The walls and columns counted over the node grid, per storey index s.
struct direct_below_sums {
    double wall_length[storey_slot_count] = {};     // every wall of storey s
    double walls_on_walls[storey_slot_count] = {};  // storey s + 1 over storey s, on s
    double walls_through = 0;                       // every storey down to storey 1, on 1
    int columns[storey_slot_count] = {};
    int columns_on_columns[storey_slot_count] = {};  // storey s + 1 over storey s
    int columns_through = 0;
};

// The storeys compared: the timber storeys and a penthouse numbered as the fourth.
int top_storey() {
    return vkcom.kai + (vkcom.penthouse_as_fourth != 0 ? 1 : 0) - 1;
}

const node_record& node_at(int storey, int x, int y) {
    return vkcom.htbl[storey][y][x];
}

// A bearing wall or a wall runs from the node to the next node along d.
bool carries_wall(int storey, int x, int y, int d) {
    const node_record& node = node_at(storey, x, y);
    return node.tw[d] != 0 || node.ww[d] != 0;
}

bool has_column(int storey, int x, int y) {
    return node_at(storey, x, y).cc > 0;
}

// Plan length of the grid segment from node (x, y) to the next node along d, on the
// storey's node positions.
double segment_length(int storey, int x, int y, int d) {
    const node_record& from = node_at(storey, x, y);
    const node_record& to = node_at(storey, d == 0 ? x + 1 : x, d == 0 ? y : y + 1);
    return std::hypot(to.za[0] - from.za[0], to.za[1] - from.za[1]);
}

template <typename Holds>
bool every_storey_holds(int top, Holds holds) {
    for (int s = top; s >= 0; --s)
        if (!holds(s)) return false;
    return true;
}

void add_segment(direct_below_sums& sums, int top, int x, int y, int d) {
    for (int s = 0; s <= top; ++s)
        if (carries_wall(s, x, y, d)) sums.wall_length[s] += segment_length(s, x, y, d);
    for (int s = top; s >= 1; --s)
        if (carries_wall(s, x, y, d) && carries_wall(s - 1, x, y, d))
            sums.walls_on_walls[s - 1] += segment_length(s - 1, x, y, d);
    if (vkcom.kai == 3 && every_storey_holds(top, [&](int s) { return carries_wall(s, x, y, d); }))
        sums.walls_through += segment_length(0, x, y, d);
}

void add_node(direct_below_sums& sums, int top, int x, int y) {
    for (int s = 0; s <= top; ++s)
        if (has_column(s, x, y)) ++sums.columns[s];
    for (int s = top; s >= 1; --s)
        if (has_column(s, x, y) && has_column(s - 1, x, y)) ++sums.columns_on_columns[s - 1];
    if (vkcom.kai == 3 && every_storey_holds(top, [&](int s) { return has_column(s, x, y); }))
        ++sums.columns_through;
}

direct_below_sums count_direct_below(int top) {
    direct_below_sums sums;
    for (int x = 0; x < vkcom.spnmax[0]; ++x)
        for (int y = 0; y < vkcom.spnmax[1]; ++y) {
            for (int d = 0; d < 2; ++d) add_segment(sums, top, x, y, d);
            add_node(sums, top, x, y);
        }
    return sums;
}

// One ratio with its judgement. An upper storey without walls (or columns) has nothing
// to stand on the storey below: it shows "-" and no judgement instead of a division by 0.
std::string ratio_cell(double part, double whole, const char* (*judgement)(float)) {
    if (whole == 0) return platform::format_text(" %5s ％  %6s ", "-", "");
    const float percent = static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
    return platform::format_text(" %5.1f ％  %6s ", percent, judgement(percent));
}

void pair_row(int upper, int lower, double walls_on, double walls, int columns_on, int columns) {
    const std::string label = platform::format_text("%2d→%2d階", report_storey_number(upper),
                                                    report_storey_number(lower));
    put_text_line(platform::format_text(" │ %8s │", label.c_str()) +
                  ratio_cell(walls_on, walls, wall_ratio_judgement) + "│" +
                  ratio_cell(columns_on, columns, column_ratio_judgement) + "│");
}

}  // namespace

const char* wall_ratio_judgement(float percent) {
    if (percent >= 60.0f) return " ＯＫ ";
    return percent >= 50.0f ? "要注意" : "要改善";
}

const char* column_ratio_judgement(float percent) {
    if (percent >= 50.0f) return " ＯＫ ";
    return percent >= 40.0f ? "要注意" : "要改善";
}

int print_direct_below_ratio() {
    if (vkcom.kai < 2) return 0;
    const int top = top_storey();
    const direct_below_sums sums = count_direct_below(top);
    put_heading_line("4.5   直下率", direct_below_contents_index);
    put_text_line(" ┌─────┬─────────┬─────────┐");
    put_text_line(" │          │     壁直下率     │     柱直下率     │");
    put_text_line(" ├─────┼─────────┼─────────┤");
    pair_row(1, 0, sums.walls_on_walls[0], sums.wall_length[1], sums.columns_on_columns[0],
             sums.columns[1]);
    if (vkcom.kai == 3) {
        pair_row(2, 1, sums.walls_on_walls[1], sums.wall_length[2], sums.columns_on_columns[1],
                 sums.columns[2]);
        if (vkcom.penthouse_as_fourth != 0)
            pair_row(3, 2, sums.walls_on_walls[2], sums.wall_length[3], sums.columns_on_columns[2],
                     sums.columns[3]);
        pair_row(top, 0, sums.walls_through, sums.wall_length[top], sums.columns_through,
                 sums.columns[top]);
    }
    put_text_line(" └─────┴─────────┴─────────┘");
    return 0;
}
