// Support checks of the long-term axial forces.
#include "calc/load_transfer/support_checks.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/located_message.h"

#include <algorithm>

namespace {

// The node `steps` nodes from (y, x) along direction d; null outside MEN3D.
men3d_node* node_along(int storey, int d, int y, int x, int steps) {
    return d == 0 ? men3d_at(storey, y, x + steps) : men3d_at(storey, y + steps, x);
}

bool member_at(const men3d_node& node, int d) {
    return node.G[d] != 0 || node.T[d] != 0 || node.W[d] != 0;
}

bool beam_starts_at(const men3d_node& node, int d) {
    return node.G[d] != 0 && node.GEX[d] > 0;
}

bool has_column(const men3d_node& node) {
    return node.C > 0;
}

// The cell beside the run's line along direction d, `line` across and `along` along it.
const men3d_node* joist_cell(int storey, int d, int line, int along) {
    return d == 0 ? floor_cell_at(storey, line, along) : floor_cell_at(storey, along, line);
}

// Whether the cell has a floor whose joists run along direction d.
bool joists_along(const men3d_node* cell, int d) {
    return cell != nullptr && has_floor(*cell) && joists_along_y(*cell) == (d == 1);
}

// A member across the joists of direction d on the grid line before cell `along`.
bool supported_on_line(int storey, int d, int line, int along) {
    const men3d_node* node = d == 0 ? men3d_at(storey, line, along) : men3d_at(storey, along, line);
    return node != nullptr && member_at(*node, 1 - d);
}

// One run of joists along d from cell `first` of the strip `line`: the grid line where it
// ends, reporting it when neither end is supported.
int check_joist_run(int storey, int d, int line, int first) {
    const bool open_start =
        !supported_on_line(storey, d, line, first) &&
        (first == 0 || !joists_along(joist_cell(storey, d, line, first - 1), d));
    int end_line = first + 1;
    for (;; ++end_line) {
        if (supported_on_line(storey, d, line, end_line)) return end_line;
        if (!joists_along(joist_cell(storey, d, line, end_line), d)) break;
    }
    if (open_start) {
        if (d == 0)
            write_located_message(located_from_to, storey, line, first, line + 1, end_line,
                                  "入力エラー", "Ｘ方向の根太を支える部材がありません。");
        else
            write_located_message(located_from_to, storey, first, line, end_line, line + 1,
                                  "入力エラー", "Ｙ方向の根太を支える部材がありません。");
    }
    return end_line;
}

void check_joist_runs(int storey, int d) {
    const int strips = d == 0 ? axial_y_last : axial_x_last;
    const int cells = d == 0 ? axial_x_last : axial_y_last;
    for (int line = 0; line < strips; ++line)
        for (int along = 0; along < cells;) {
            if (joists_along(joist_cell(storey, d, line, along), d))
                along = check_joist_run(storey, d, line, along);
            else
                ++along;
        }
}

// The node before (y, x) across direction d: below for d = 0, left for d = 1; null on the
// first line.
const men3d_node* previous_across(int storey, int d, int y, int x) {
    return d == 0 ? men3d_at(storey, y - 1, x) : men3d_at(storey, y, x - 1);
}

// Crossing beams that meet at a node without a column: one starting there, one ending there
// (the node before carries it). Their count, and the node whose member carries.
int crossing_beams(int storey, int d, int y, int x, const men3d_node*& carrier) {
    const int c = 1 - d;
    const men3d_node& node = *men3d_at(storey, y, x);
    carrier = &node;
    int count = beam_starts_at(node, c) ? 1 : 0;
    const men3d_node* previous = previous_across(storey, d, y, x);
    if (previous != nullptr && previous->G[c] != 0) {
        ++count;
        carrier = previous;
    }
    return count;
}

struct member_numbers {
    int beam = 0;
    int bearing_wall = 0;
    int wall = 0;
};

// Checks each end of a beam of direction d starting at (y, x) that has no column.
void check_joint_columns(int storey, int d, int y, int x) {
    const men3d_node& start = *men3d_at(storey, y, x);
    for (int steps : {0, start.GEX[d]}) {
        const int ny = d == 0 ? y : y + steps;
        const int nx = d == 0 ? x + steps : x;
        const men3d_node* node = men3d_at(storey, ny, nx);
        if (node == nullptr || has_column(*node)) continue;
        const men3d_node* carrier = nullptr;
        if (crossing_beams(storey, d, ny, nx, carrier) == 2)
            write_located_message(located_at_point, storey, ny, nx, 0, 0, "ワーニング",
                                  "に柱がありません。");
    }
}

// The first column strictly inside the member of direction d starting at (y, x).
void check_inner_columns(int storey, int d, int y, int x) {
    const men3d_node& start = *men3d_at(storey, y, x);
    for (int steps = 1; steps < start.GEX[d]; ++steps) {
        const men3d_node* node = node_along(storey, d, y, x, steps);
        if (node == nullptr || !has_column(*node)) continue;
        write_located_message(located_at_point, storey, d == 0 ? y : y + steps,
                              d == 0 ? x + steps : x, 0, 0, "入力エラー", "の柱を削除して下さい。");
        return;
    }
}

template <typename Visit>
void for_each_node(int storey, Visit visit) {
    for (int y = 0; y <= axial_y_last; ++y)
        for (int x = 0; x <= axial_x_last; ++x)
            if (const men3d_node* node = men3d_at(storey, y, x)) visit(*node, y, x);
}

}  // namespace

int check_joist_supports() {
    for (int storey = 0; storey < axial_storey_count; ++storey) {
        check_joist_runs(storey, 0);
        check_joist_runs(storey, 1);
    }
    return 0;
}

int find_member_support(int d, int mode, int end, int storey, int y, int x, int& beam,
                        int& bearing_wall, int& wall) {
    const men3d_node* start = men3d_at(storey, y, x);
    if (start == nullptr) return -1;
    const int steps = end == member_far_end ? start->GEX[d] : 0;
    const int ny = d == 0 ? y : y + steps;
    const int nx = d == 0 ? x + steps : x;
    const men3d_node* node = men3d_at(storey, ny, nx);
    if (node == nullptr) return -1;
    if (has_column(*node)) return 0;
    const int c = 1 - d;
    const men3d_node* carrier = node;
    int count = 0;
    if (mode == crossing_beams_at_node) {
        if (node->GEX[c] >= 0) count = crossing_beams(storey, d, ny, nx, carrier);
    } else if (mode == through_crossing_member) {
        count = node->GEX[c] < 0 ? 1 : 0;
    }
    if (count == 0) return 0;
    const int bits = carrier->BUZAI[c];
    if ((bits & wall_bit) != 0)
        wall = carrier->W[c];
    else if ((bits & bearing_wall_bit) != 0)
        bearing_wall = carrier->T[c];
    else if ((bits & beam_bit) != 0)
        beam = carrier->G[c];
    return count;
}

namespace {

// The crossing beams at an end of the beam, 0 when no beam carries there.
int crossing_beam_count(int d, int end, int storey, const member_end_indices& ends) {
    member_numbers found;
    const int count = find_member_support(d, crossing_beams_at_node, end, storey, ends.start_y,
                                          ends.start_x, found.beam, found.bearing_wall, found.wall);
    return found.beam != 0 ? count : 0;
}

// 1 when a crossing member passes through the end or a column stands there.
int end_support(int d, int end, int storey, const member_end_indices& ends) {
    const men3d_node& node = end == member_start_end ? *men3d_at(storey, ends.start_y, ends.start_x)
                                                     : *men3d_at(storey, ends.end_y, ends.end_x);
    if (has_column(node)) return 1;
    member_numbers found;
    return std::max(
        0, find_member_support(d, through_crossing_member, end, storey, ends.start_y, ends.start_x,
                               found.beam, found.bearing_wall, found.wall));
}

}  // namespace

int check_beam_supports(int d, int storey, int beam) {
    if (beam == 0) return -1;
    member_end_indices ends{};
    if (member_end_nodes(storey, beam, 0, 0, ends) != 0) return 0;
    const int start_beams = crossing_beam_count(d, member_start_end, storey, ends);
    const int end_beams = crossing_beam_count(d, member_far_end, storey, ends);
    men3d_node& start = *men3d_at(storey, ends.start_y, ends.start_x);
    if (start_beams == 1 && end_beams == 1) {
        for (int steps = 0; steps < start.GEX[d]; ++steps)
            if (men3d_node* node = node_along(storey, d, ends.start_y, ends.start_x, steps))
                node->secondary_mark[d] = 1;
        return 0;
    }
    if ((start.type_bits[d] & cantilever_bit) != 0 || start.secondary_mark[d] == 1 ||
        start.support_kind[d] == on_both_columns)
        return 0;
    if (end_support(d, member_start_end, storey, ends) + start_beams == 0 ||
        end_support(d, member_far_end, storey, ends) + end_beams == 0)
        write_located_message(located_from_to, storey, ends.start_y, ends.start_x, ends.end_y,
                              ends.end_x, "ワーニング", "の梁を支える部材がありません。");
    return 0;
}

int check_column_positions() {
    for (int d = 0; d < 2; ++d)
        for (int storey = 0; storey < axial_storey_count; ++storey)
            for_each_node(storey, [&](const men3d_node& node, int y, int x) {
                if (!beam_starts_at(node, d) || (node.type_bits[d] & cantilever_bit) != 0 ||
                    node.support_kind[d] == on_both_columns)
                    return;
                check_beam_supports(d, storey, node.G[d]);
                check_joint_columns(storey, d, y, x);
            });
    for (int d = 0; d < 2; ++d)
        for (int storey = 0; storey < axial_storey_count; ++storey)
            for_each_node(storey, [&](const men3d_node& node, int y, int x) {
                if (node.BUZAI[d] != 0 && node.GEX[d] > 0) check_inner_columns(storey, d, y, x);
            });
    return 0;
}
