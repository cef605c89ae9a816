#include "calc/wall_quantity/prepare_calculation.h"

#include "calc/roof_load/roof_polygons.h"
#include "calc/wall_quantity/floor_panel_codes.h"
#include "calc/wall_quantity/outside_fill.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"

#include <memory>

namespace {

// Roof classification of a cell.
constexpr uint8_t roof_inside_walls = 1;
constexpr uint8_t roof_outside_walls = 2;
constexpr uint8_t other_panel_outside = 3;
constexpr uint8_t other_panel_inside = 4;

bool is_roof(uint8_t kind) {
    return kind == roof_inside_walls || kind == roof_outside_walls;
}

// Panel code of cell (i, j): that of its lower-left node; the outer ring holds none.
int panel_code(int level, int i, int j) {
    if (i < 1 || j < 1 || i >= vkcom.spnmax[0] || j >= vkcom.spnmax[1]) return 0;
    return vkcom.htbl[level][j - 1][i - 1].ss;
}

// The working planes of one storey level.
struct level_planes {
    cell_plane outside_all;    // outside through walls, bearing walls and main beams
    cell_plane outside_walls;  // outside through walls and bearing walls
    cell_plane roof_kind;      // the roof classification above
    cell_plane roof_marker;    // the DM1 value the cell receives
};

template <typename Record>
void clear_eaves(Record& member) {
    member.eave_area = 0;
    member.eave_start_correction = 0;
    member.eave_end_correction = 0;
    member.eave_along = 0;
}

// Calls visit(record, starts_here) for the wall, bearing wall and main beam that start at or
// pass the node in the direction.
template <typename Visit>
void for_each_edge_member(int level, int x, int y, int direction, Visit visit) {
    const node_record& node = vkcom.htbl[level][y][x];
    const auto visit_ref = [&](auto* table, int16_t ref) {
        if (ref == 0 || table == nullptr) return;
        const int index = ref > 0 ? ref - 1 : -ref - 1;
        if (index >= members_per_storey) return;
        visit(table[index], ref > 0);
    };
    visit_ref(vkcom.k_h[level], node.ww[direction]);
    visit_ref(vkcom.w_h[level], node.tw[direction]);
    visit_ref(vkcom.g_h[level], node.gg[direction]);
}

void clear_outputs(int levels) {
    for (int level = 0; level < levels; ++level) {
        roof_area(vkcom.kcal[level + 1]) = 0;
        roof_area_companion(vkcom.kcal[level + 1]) = 0;
        for (int j = 0; j <= vkcom.spnmax[1]; ++j)
            for (int i = 0; i <= vkcom.spnmax[0]; ++i) {
                if (current_zone == 0) vkcom.s_h[level][j][i].DM1 = 0;
                for (int direction = 0; direction < 2; ++direction)
                    for_each_edge_member(level, i, j, direction, [](auto& member, bool starts) {
                        if (starts) clear_eaves(member);
                    });
            }
    }
}

// Roof classification of a kind-1 panel on a level below the one under the top: the levels
// above are searched upwards for one that roofs or floors the cell.
uint8_t classify_lower_roof(const level_planes* planes, int level, int levels, int i, int j) {
    const level_planes& here = planes[level];
    const bool outside = here.outside_walls.at(i, j) == outside_cell;
    bool roofed_above = false;
    uint8_t kind = 0;
    for (int above = level + 1; above < levels; ++above) {
        const uint8_t marker = planes[above].roof_marker.at(i, j);
        if (marker != 1 && marker != 2) continue;
        roofed_above = true;
        const bool above_roof_outside = planes[above].roof_kind.at(i, j) == roof_outside_walls;
        if (outside && above_roof_outside) {
            kind = roof_inside_walls;
            break;
        }
        if (here.outside_all.at(i, j) == enclosed_cell && above_roof_outside) {
            if (planes[level + 1].outside_all.at(i, j) == outside_cell) kind = roof_inside_walls;
            break;
        }
    }
    if (!roofed_above) kind = outside ? roof_outside_walls : roof_inside_walls;
    if (planes[level + 2].roof_kind.at(i, j) == roof_inside_walls &&
        planes[level + 1].outside_walls.at(i, j) == outside_cell && outside)
        kind = roof_inside_walls;
    return kind;
}

// Roof classification of a kind-1 panel on the level under the top.
uint8_t classify_second_roof(const level_planes* planes, int level, int i, int j) {
    const level_planes& here = planes[level];
    const level_planes& above = planes[level + 1];
    const bool outside = here.outside_walls.at(i, j) == outside_cell;
    const bool above_roof_outside = above.roof_kind.at(i, j) == roof_outside_walls;
    if (above.roof_marker.at(i, j) == 1) {
        if (outside && above_roof_outside) return roof_outside_walls;
        if (here.outside_all.at(i, j) == enclosed_cell && above_roof_outside)
            return roof_inside_walls;
        return 0;
    }
    if (!outside) return above.roof_marker.at(i, j) == 2 ? 0 : roof_inside_walls;
    return roof_outside_walls;
}

uint8_t classify_cell(const level_planes* planes, int level, int levels, int i, int j) {
    const bool outside = planes[level].outside_walls.at(i, j) == outside_cell;
    switch (kind_of_panel(panel_code(level, i, j))) {
        case panel_kind::floor_or_roof:
            if (level == levels - 1) return outside ? roof_outside_walls : roof_inside_walls;
            if (level == levels - 2) return classify_second_roof(planes, level, i, j);
            return classify_lower_roof(planes, level, levels, i, j);
        case panel_kind::other_floor:
            if (level <= levels - 3) return other_panel_outside;
            return outside ? other_panel_outside : other_panel_inside;
        default:
            return 0;
    }
}

void classify_level(level_planes* planes, int level, int levels, bool roof_model_flag) {
    level_planes& here = planes[level];
    for (int j = 1; j < vkcom.spnmax[1]; ++j)
        for (int i = 1; i < vkcom.spnmax[0]; ++i) {
            if (panel_code(level, i, j) == 0) continue;
            const uint8_t kind = classify_cell(planes, level, levels, i, j);
            here.roof_kind.at(i, j) = kind;
            uint8_t marker = 0;
            if (is_roof(kind))
                marker = roof_model_flag && level != levels - 1 ? 0 : 1;
            else if (kind == other_panel_inside)
                marker = 2;
            here.roof_marker.at(i, j) = marker;
            if (current_zone == 0) vkcom.s_h[level][j][i].DM1 = marker;
        }
}

// An edge seen along its own direction: `along` counts cells along the edge's grid line,
// `across` counts them across it. For X edges along is i and across is j.
struct edge_frame {
    int direction;  // 0 X edges, 1 Y edges

    int cell_i(int along, int across) const { return direction == 0 ? along : across; }
    int cell_j(int along, int across) const { return direction == 0 ? across : along; }
    uint8_t at(const cell_plane& plane, int along, int across) const {
        const int i = cell_i(along, across), j = cell_j(along, across);
        if (i < 0 || j < 0 || i >= cell_plane_size || j >= cell_plane_size) return 0;
        return plane.at(i, j);
    }
    int code(int level, int along, int across) const {
        return panel_code(level, cell_i(along, across), cell_j(along, across));
    }
    // True when a wall, bearing wall or main beam of direction `member_direction` starts at
    // or passes the node at (along, across) of this frame.
    bool carries_member(int level, int along, int across, int member_direction) const {
        const int x = cell_i(along, across), y = cell_j(along, across);
        if (x < 0 || y < 0 || x >= node_grid_size || y >= node_grid_size) return false;
        const node_record& node = vkcom.htbl[level][y][x];
        return node.gg[member_direction] != 0 || node.tw[member_direction] != 0 ||
               node.ww[member_direction] != 0;
    }
    int last_across() const { return vkcom.spnmax[1 - direction]; }
    double span(int along) const {
        return direction == 0 ? vkcom.building_shape.span_lengths_x[along]
                              : vkcom.building_shape.span_lengths_y[along];
    }
    double eave_projection() const {
        return direction == 0 ? vkcom.storey_heights.eaves_projection_y
                              : vkcom.storey_heights.eaves_projection_x;
    }
};

struct edge_eave {
    double area = 0;
    double start_correction = 0;
    double end_correction = 0;
};

// Eave of the edge between the cells (along, across - 1) and (along, across).
edge_eave eave_of_edge(const edge_frame& frame, const level_planes& planes, int level, int along,
                       int across, double half_corner) {
    const auto roof_at = [&](int a, int b) { return is_roof(frame.at(planes.roof_kind, a, b)); };
    const auto open_at = [&](int a, int b) {
        return frame.at(planes.roof_kind, a, b) == 0 &&
               frame.at(planes.outside_walls, a, b) == outside_cell;
    };
    const int below = across - 1;
    int eave_side;
    int floor_side;
    if (roof_at(along, across) && open_at(along, below) &&
        (across == 1 || frame.code(level, along, below) < 1)) {
        eave_side = below;
        floor_side = across;
    } else if (roof_at(along, below) && open_at(along, across) &&
               (across == frame.last_across() || frame.code(level, along, across) < 1)) {
        eave_side = across;
        floor_side = below;
    } else {
        return {};
    }
    edge_eave eave;
    eave.area = frame.span(along) * frame.eave_projection();
    for (const int step : {-1, 1}) {
        const int beyond = along + step;
        double correction = 0;
        if (roof_at(beyond, eave_side) &&
            frame.at(planes.outside_all, beyond, eave_side) != outside_cell)
            correction = -half_corner;
        // The member closing the floor side at this end crosses the edge's grid line at the
        // end node: it lies between the floor-side cell and the one beyond.
        const int closing_along = step < 0 ? along - 1 : along;
        if (open_at(beyond, eave_side) && open_at(beyond, floor_side) &&
            frame.carries_member(level, closing_along, floor_side - 1, 1 - frame.direction) &&
            frame.code(level, along, eave_side) == 0 && frame.code(level, beyond, floor_side) == 0)
            correction = half_corner;
        eave.area += correction;
        (step < 0 ? eave.start_correction : eave.end_correction) = correction;
    }
    return eave;
}

// The eave of an edge lies along every member there, but only the first of its wall,
// bearing wall and main beam carries it (the member the calculation takes where several
// share a grid line), so that the roofed area and the columns under the eave count it once:
// a lintel over a window wall, for one, leaves the eave to the wall.
void store_edge_eave(int level, int x, int y, int direction, const edge_eave& eave) {
    const float area = static_cast<float>(eave.area);
    bool carried = false;
    for_each_edge_member(level, x, y, direction, [&](auto& member, bool starts) {
        member.eave_along = starts ? area : member.eave_along + area;
        if (carried) return;
        carried = true;
        member.eave_area = starts ? area : member.eave_area + area;
        if (eave.start_correction != 0)
            member.eave_start_correction = static_cast<float>(eave.start_correction);
        if (eave.end_correction != 0)
            member.eave_end_correction = static_cast<float>(eave.end_correction);
    });
}

// Every edge carrying a member, X edges first, gets its eave stored into its members.
void assign_level_eaves(const level_planes& planes, int level) {
    const double half_corner =
        0.5 * vkcom.storey_heights.eaves_projection_x * vkcom.storey_heights.eaves_projection_y;
    for (int direction = 0; direction < 2; ++direction) {
        const edge_frame frame{direction};
        const int along_lines = vkcom.spnmax[direction];
        for (int across = 1; across <= frame.last_across(); ++across)
            for (int along = 1; along < along_lines; ++along) {
                if (!frame.carries_member(level, along - 1, across - 1, direction)) continue;
                const edge_eave eave =
                    eave_of_edge(frame, planes, level, along, across, half_corner);
                store_edge_eave(level, frame.cell_i(along - 1, across - 1),
                                frame.cell_j(along - 1, across - 1), direction, eave);
            }
    }
}

}  // namespace

int prepare_calculation() {
    const int levels = calc_storey_count();
    const bool roof_model_flag = roof_model_has_load_polygons(levels);
    clear_outputs(levels);
    // Two spare levels above the top keep the searches upwards inside the array.
    const auto planes = std::make_unique<level_planes[]>(storey_slot_count + 2);
    for (int level = 0; level < levels; ++level) {
        fill_outside_cells(level, vkcom.spnmax[0], vkcom.spnmax[1],
                           outside_blockers::walls_and_main_beams, planes[level].outside_all);
        fill_outside_cells(level, vkcom.spnmax[0], vkcom.spnmax[1], outside_blockers::walls,
                           planes[level].outside_walls);
    }
    for (int level = levels - 1; level >= 0; --level)
        classify_level(planes.get(), level, levels, roof_model_flag);
    for (int level = levels - 1; level >= 0; --level) {
        if (roof_model_flag && level != levels - 1) continue;
        assign_level_eaves(planes[level], level);
    }
    return sum_roof_areas();
}

int sum_roof_areas() {
    const int levels = calc_storey_count();
    for (int level = 0; level < levels; ++level) {
        double area = 0;
        for (int j = 0; j <= vkcom.spnmax[1] - 2; ++j)
            for (int i = 0; i <= vkcom.spnmax[0] - 2; ++i) {
                if (vkcom.htbl[level][j][i].ss == 0 || vkcom.s_h[level][j + 1][i + 1].DM1 != 1)
                    continue;
                double x[4], y[4];
                const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
                for (int c = 0; c < 4; ++c) {
                    const node_record& node = vkcom.htbl[level][corners[c][1]][corners[c][0]];
                    x[c] = node.za[0] * 0.001;
                    y[c] = node.za[1] * 0.001;
                }
                area += polygon_area_xy(4, x, y);
            }
        for (int j = 0; j < vkcom.spnmax[1]; ++j)
            for (int i = 0; i < vkcom.spnmax[0]; ++i)
                for (int direction = 0; direction < 2; ++direction)
                    for_each_edge_member(level, i, j, direction, [&](auto& member, bool starts) {
                        if (starts) area += member.eave_area;
                    });
        roof_area(vkcom.kcal[level + 1]) = static_cast<float>(area);
    }
    return 0;
}
