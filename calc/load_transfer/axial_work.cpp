// The work table of the axial-force calculation and the member-end routines.
#include "calc/load_transfer/axial_work.h"

#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

// Holds the node table shared by the axial-force stages, together with its sizes, and resolves
// members to their end nodes. An allocation takes the sizes from the model and then fills MEN3D
// with zero records; lookups check their indices against those sizes before touching the flat
// array. Member lookups pick one table from the three numbers, check the record, and turn its grid
// numbers into indices that the coordinate lookup reuses.
int axial_x_last;
int axial_y_last;
int axial_storey_count;
int axial_node_counter;
std::vector<men3d_node> MEN3D;

namespace {

int grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

void set_work_area_sizes() {
    // A direction without grid lines gives -1 here, so the record count becomes 0 and every index
    // fails the range check.
    axial_x_last = grid_lines(0) - 1;
    axial_y_last = grid_lines(1) - 1;
    axial_storey_count =
        std::clamp(vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0), 0, storey_slot_count);
    axial_node_counter = 0;
}

bool within_work_area(int storey, int y, int x) {
    return storey >= 0 && storey < axial_storey_count && y >= 0 && y <= axial_y_last && x >= 0 &&
           x <= axial_x_last;
}

// The grid numbers of a live member record, or false.
template <typename Record>
bool member_grid_numbers(const Record* table, int count, int number, member_end_indices& out) {
    // The number is at least 1, because select_member returns the absolute value of a non-zero
    // number.
    if (number > std::min(count, members_per_storey)) return false;
    const Record& record = table[number - 1];
    if (!is_live(record)) return false;
    // Records count grid lines from 1, the work table from 0.
    out = {record.start_x - 1, record.start_y - 1, record.end_x - 1, record.end_y - 1};
    return true;
}

}  // namespace

men3d_node* men3d_at(int storey, int y, int x) {
    // The sizes outlive the records, so after a release the range check alone would still accept
    // an index into an empty vector.
    if (!within_work_area(storey, y, x) || MEN3D.empty()) return nullptr;
    const int row_length = axial_x_last + 1;
    const int rows = axial_y_last + 1;
    // With 4 rows of 5 nodes, storey 1, y 2, x 3 gives (1 * 4 + 2) * 5 + 3 = 33.
    return &MEN3D[(static_cast<std::size_t>(storey) * rows + y) * row_length + x];
}

const men3d_node* floor_cell_at(int storey, int cell_y, int cell_x) {
    // Five X lines make axial_x_last 4, so cell_x runs from 0 to 3; negative indices are left to
    // men3d_at.
    if (cell_y >= axial_y_last || cell_x >= axial_x_last) return nullptr;
    return men3d_at(storey, cell_y, cell_x);
}

void reserve_zeroed_nodes(std::vector<men3d_node>& nodes, std::size_t count) {
    // Overwrites every record, so nothing from an earlier calculation carries over even when the
    // memory is reused.
    nodes.assign(count, men3d_node{});
}

int alloc_axial_work_area(work_area_reserve reserve) {
    free_axial_work_area();
    set_work_area_sizes();
    const std::size_t count =
        static_cast<std::size_t>(axial_storey_count) * (axial_y_last + 1) * (axial_x_last + 1);
    try {
        reserve(MEN3D, count);
    } catch (const std::bad_alloc&) {
        // Memory is short: nothing stays held.
        std::vector<men3d_node>().swap(MEN3D);
        // The new sizes stay set, but the empty table makes men3d_at return null. The swap also
        // gives up capacity, which clear would keep.
        return -1;
    }
    return 0;
}

void free_axial_work_area() {
    MEN3D.clear();
}

selected_member select_member(int beam, int bearing_wall, int wall) {
    if (wall != 0) return {member_kind_code::wall, std::abs(wall)};
    if (bearing_wall != 0) return {member_kind_code::bearing_wall, std::abs(bearing_wall)};
    if (beam != 0) return {member_kind_code::beam, std::abs(beam)};
    return {member_kind_code::none, 0};
}

int member_end_nodes(int storey, int beam, int bearing_wall, int wall, member_end_indices& out) {
    if (storey < 0 || storey >= storey_slot_count) return -1;
    const int(&hcnt)[7][6] = vkcom.hcnt;
    const selected_member member = select_member(beam, bearing_wall, wall);
    member_end_indices ends{};
    bool found = false;
    switch (member.kind) {
    case member_kind_code::wall:
        found = member_grid_numbers(vkcom.k_h[storey], hcnt[wall_kind][storey], member.number,
                                    ends);
        break;
    case member_kind_code::bearing_wall:
        found = member_grid_numbers(vkcom.w_h[storey], hcnt[bearing_wall_kind][storey],
                                    member.number, ends);
        break;
    case member_kind_code::beam:
        found = member_grid_numbers(vkcom.g_h[storey], hcnt[beam_kind][storey], member.number,
                                    ends);
        break;
    case member_kind_code::none: break;
    }
    // A grid number of 0 has become index -1 and is rejected here; the local copy keeps out
    // unchanged on failure.
    if (!found || !within_work_area(storey, ends.start_y, ends.start_x) ||
        !within_work_area(storey, ends.end_y, ends.end_x))
        return -1;
    out = ends;
    return 0;
}

int member_end_coordinates(int storey, int beam, int bearing_wall, int wall,
                           member_end_points& out) {
    member_end_indices ends{};
    if (member_end_nodes(storey, beam, bearing_wall, wall, ends) != 0) return -1;
    // The checked indices address the model's grid directly, so this needs the sizes set but no
    // records in MEN3D.
    const node_record& start = vkcom.htbl[storey][ends.start_y][ends.start_x];
    const node_record& end = vkcom.htbl[storey][ends.end_y][ends.end_x];
    out = {start.za[0], start.za[1], end.za[0], end.za[1]};
    return 0;
}

double xy_distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
