/*
 * Fills the bearing-wall step's working record with wall lengths per storey and areas per level.
 * One entry point floods the outside of each storey's plan, marks members by the cells beside
 * their grid edge and splits the lengths by class, exterior and interior. The other adds panel
 * cells and roof-model polygons, in square metres, to the items of the level above the storey.
 * Lengths are overwritten, but areas are added to what the record holds, so it has to arrive
 * zeroed and a second call would double them.
 */
#include "calc/wall_quantity/exterior_walls.h"

#include "calc/load_transfer/located_message.h"
#include "calc/member_nodes.h"
#include "calc/sloped_polygon_area.h"
#include "calc/wall_quantity/outside_fill.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float exterior_factor_outside = 0.8f;
constexpr float exterior_factor_inside = 0.5f;

// The lengths of one storey as the members add up.
struct storey_lengths {
    // Takes every measured member whatever its class, while exterior_ordinary takes class 0 alone.
    double total = 0;
    double exterior_ordinary = 0;
    // Element c holds class c + 1.
    double by_class[special_wall_classes] = {};
};

// The overloads for the two record types let measure_member treat both alike; only the bearing
// wall has a factor to keep in step with its mark.
void set_exterior(bearing_wall_record& wall, bool outside) {
    wall.exterior = outside ? 1 : 0;
    wall.exterior_factor = outside ? exterior_factor_outside : exterior_factor_inside;
}
void set_exterior(wall_record& wall, bool outside) {
    wall.exterior = outside ? 1 : 0;
}

void copy_exterior(bearing_wall_record& wall, const bearing_wall_record& whole) {
    wall.exterior = whole.exterior;
    wall.exterior_factor = whole.exterior_factor;
}
void copy_exterior(wall_record& wall, const wall_record& whole) {
    wall.exterior = whole.exterior;
}

// The member of the table starting at the node (reference > 0): marks it and adds its
// length. In a zone run the marks and the class come from the whole building's record.
template <typename Record>
void measure_member(int storey, Record* table, Record* whole_table, int reference, bool outside,
                    storey_lengths& lengths) {
    // References are 1-based record numbers. Zero and negative entries add nothing, so a member is
    // not added again at nodes that refer to it with a negative number.
    if (reference <= 0 || reference > members_per_storey || table == nullptr) return;
    Record& member = table[reference - 1];
    if (!is_live(member)) return;
    // The same index is used in both tables, so a zone's members must keep the numbers they have
    // in the whole building.
    Record* whole = current_zone != 0 && whole_table ? &whole_table[reference - 1] : nullptr;
    if (whole)
        copy_exterior(member, *whole);
    else
        set_exterior(member, outside);
    // The class follows the whole building's record, but the length is measured on the member of
    // the current run.
    const int wall_class = (whole ? *whole : member).wall_load_selection();
    const double length = member_length(storey, member);
    lengths.total += length;
    if (wall_class >= 1 && wall_class <= special_wall_classes)
        lengths.by_class[wall_class - 1] += length;
    if (wall_class == 0 && member.exterior != 0) lengths.exterior_ordinary += length;
}

// The two cells beside the edge leaving node (x, y) in the direction.
bool cell_outside(const cell_plane& plane, int i, int j) {
    // The bounds are tested before the plane is read; a cell past its end counts as not outside.
    return i < cell_plane_size && j < cell_plane_size && plane.at(i, j) == outside_cell;
}

// Cells are shifted by one against the nodes: cell (x + 1, y + 1) has node (x, y) as its first
// corner. This leaves a ring of cells around the plan, hence the + 2 in the fill. The plane is
// shared between storeys and has to be cleared first.
void mark_storey(wall_step_work& work, int storey, cell_plane& plane) {
    plane.clear();
    fill_outside_cells(storey, vkcom.spnmax[0] + 2, vkcom.spnmax[1] + 2, outside_blockers::walls,
                       plane);
    storey_lengths lengths;
    for (int y = 0; y < vkcom.spnmax[1]; ++y)
        for (int x = 0; x < vkcom.spnmax[0]; ++x)
            for (int direction = 0; direction < 2; ++direction) {
                const node_record& node = vkcom.htbl[storey][y][x];
                // An edge along X from node (2, 3) lies between cells (3, 3) and (3, 4), one along
                // Y between (2, 4) and (3, 4).
                const bool first_out =
                    direction == 0 ? cell_outside(plane, x + 1, y) : cell_outside(plane, x, y + 1);
                const bool second_out = cell_outside(plane, x + 1, y + 1);
                const bool outside = first_out || second_out;
                measure_member(storey, vkcom.w_h[storey], whole_building_w_h[storey],
                               node.tw[direction], outside, lengths);
                measure_member(storey, vkcom.k_h[storey], whole_building_k_h[storey],
                               node.ww[direction], outside, lengths);
                // Negative entries count here too, so the warning is given per grid edge and not
                // per member. The edge's far node is (x + 1, y) along X and (x, y + 1) along Y.
                const bool carries = node.tw[direction] != 0 || node.ww[direction] != 0;
                if (carries && first_out && second_out)
                    write_located_message(located_from_to, storey, y, x, y + direction,
                                          x + 1 - direction, "ワーニング",
                                          "の壁の両側が建物の外です。");
            }
    double classes = 0;
    for (int c = 0; c < special_wall_classes; ++c) {
        work.class_wall_lengths[storey][c] = lengths.by_class[c];
        classes += lengths.by_class[c];
    }
    work.total_wall_length[storey] = lengths.total;
    work.exterior_length[storey] = lengths.exterior_ordinary;
    // The interior length is the remainder: a total of 20 with 8 exterior and 5 in special classes
    // leaves 7. A class outside the special range other than 0 therefore ends up here.
    work.interior_length[storey] = lengths.total - lengths.exterior_ordinary - classes;
}

// Weight-table item of an "other" panel or load kind n = 1-9.
int other_item(int n) {
    // From the third on, the items lie two apart: n = 5 gives other_3_item + 4.
    return n == 1 ? other_1_item : n == 2 ? other_2_item : other_3_item + 2 * (n - 3);
}

// The "other" number 1-9 of a panel code, 0 for none.
int other_panel_number(int code) {
    if (code == 64 || code == 65) return 1;
    if (code == 32 || code == 33) return 2;
    // Only last digits 0 and 1 are panels: 231 gives 3 + 31 / 10 = 6, while 205 gives 0.
    if (code >= 200 && code <= 261 && code % 10 <= 1) return 3 + (code - 200) / 10;
    return 0;
}

// The plan area in square metres from the actual node positions, so skewed cells come out right.
// The corners go round the cell in order, as the polygon area needs; a missing node makes the area
// 0.
double cell_area(int storey, int x, int y) {
    const node_record* corners[4] = {grid_node(storey, x, y), grid_node(storey, x + 1, y),
                                     grid_node(storey, x + 1, y + 1), grid_node(storey, x, y + 1)};
    double xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
        if (corners[k] == nullptr) return 0;
        xs[k] = corners[k]->za[0] * 0.001;
        ys[k] = corners[k]->za[1] * 0.001;
    }
    return polygon_area_xy(4, xs, ys);
}

void add_panels(wall_step_work& work, int storey) {
    // Limited so that the corner at x + 1, y + 1 stays inside the node grid.
    const int last_x = std::min(vkcom.spnmax[0], node_grid_size - 2);
    const int last_y = std::min(vkcom.spnmax[1], node_grid_size - 2);
    double* level_items = work.areas[storey + 1];
    for (int y = 0; y <= last_y; ++y)
        for (int x = 0; x <= last_x; ++x) {
            const int code = vkcom.htbl[storey][y][x].ss;
            if (code == 0) continue;
            const double area = cell_area(storey, x, y);
            if (code == 128 || code == 129) {
                // DM1 decides only about the level above. The panels of the lowest storey are
                // added to level 0 as well, whatever DM1 holds.
                if (vkcom.s_h[storey][y + 1][x + 1].DM1 == 0) level_items[floor_item] += area;
                if (storey == 0) work.areas[0][floor_item] += area;
            } else if (const int other = other_panel_number(code)) {
                level_items[other_item(other)] += area;
            }
        }
}

bool polygon_counts(const load_polygon& polygon) {
    // Polygon zones count from 0 and current_zone from 1, with 0 for a run that takes every zone.
    if (current_zone != 0 && polygon_zone(polygon) + 1 != current_zone) return false;
    return polygon_vertex_count(polygon) > 2 && polygon_state(polygon) == 0;
}

void add_load_polygons(wall_step_work& work, int storey, int top_storey) {
    const roof_storey& roof = vkcom.roof_model[storey + 1];
    const int count = std::clamp(roof.load_polygon_count, 0, roof_item_capacity);
    double* level_items = work.areas[storey + 1];
    for (int p = 0; p < count; ++p) {
        const load_polygon& polygon = roof.load_polygons[p];
        if (!polygon_counts(polygon)) continue;
        const int n = polygon_vertex_count(polygon);
        std::vector<model_point> vertices(n);
        for (int k = 0; k < n; ++k) vertices[k] = polygon_vertex(polygon, k);
        double true_area = 0, plan_area = 0;
        sloped_polygon_area(n, vertices.data(), true_area, plan_area);
        // Square millimetres to square metres.
        true_area *= 0.000001;
        plan_area *= 0.000001;
        const int kind = polygon_load_kind(polygon);
        // Kind 1 counts by its plan area, the other kinds by their true area on the slope. Kinds 3
        // to 11 become the "other" numbers 1 to 9, so kind 7 goes to number 5. Kinds outside 1 to
        // 11 add nothing.
        if (kind == 1) {
            level_items[roof_item] += plan_area;
        } else if (kind == 2) {
            level_items[floor_item] += true_area;
            if (storey == 0) work.areas[0][floor_item] += true_area;
            // The message does not undo the addition: the area stays in the floor item.
            if (storey == top_storey && true_area > 0.0001)
                write_located_message(located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                                      "最上階に床荷重が指定された屋根が入力されている");
        } else if (kind >= 3 && kind <= 11) {
            level_items[other_item(kind - 2)] += true_area;
        }
    }
}

}  // namespace

int mark_exterior_walls(wall_step_work& work) {
    // One plane serves all storeys, since mark_storey clears it at its start.
    const auto plane = std::make_unique<cell_plane>();
    for (int storey = calc_storey_count() - 1; storey >= 0; --storey)
        mark_storey(work, storey, *plane);
    return 0;
}

int sum_floor_areas(wall_step_work& work) {
    const int storeys = calc_storey_count();
    for (int storey = storeys - 1; storey >= 0; --storey) add_panels(work, storey);
    for (int storey = storeys - 1; storey >= 0; --storey)
        add_load_polygons(work, storey, storeys - 1);
    return 0;
}
