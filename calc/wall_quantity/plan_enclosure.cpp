/*
 * Turns the walls of each storey into a map of enclosed and overhung cells, finds where the walls
 * begin and end, and measures how much floor or wall falls into the quarters of an axis. The
 * planes, origins and cell table live in the caller's plan_enclosure_grids. Classification comes
 * first, since the area methods read its planes; top_storey_wall_offsets must precede
 * storey_wall_extent, which caps origins with its result. Origin and extent then go through
 * cuts_of to give the quarter lines for the splitting methods.
 */
#include "calc/wall_quantity/plan_enclosure.h"

#include "calc/wall_quantity/floor_panel_codes.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t enclosed_here = 4;
constexpr uint8_t under_enclosed_above = 3;
constexpr uint8_t floor_kind_panel = 1;
constexpr uint8_t no_floor_kind_panel = 2;

// Panel codes of the floor kinds 2 to 10; the negative codes of the first two count too.
bool is_other_floor_kind(int code) {
    if (code == -32 || code == -33 || code == -64 || code == -65) return true;
    return kind_of_panel(code) == panel_kind::other_floor;
}

const node_record& node_of(int storey, int x, int y) {
    return vkcom.htbl[storey][y][x];
}

// Slot k + 1 holds the span from node k to node k + 1, which is why callers add 1 to the node
// index.
double span_of(int axis, int slot) {
    return axis == 0 ? vkcom.building_shape.span_lengths_x[slot]
                     : vkcom.building_shape.span_lengths_y[slot];
}

double coordinate(const plane_point& p, int axis) {
    return axis == 0 ? p.x : p.y;
}

// The line of constant coordinate `cut` on the axis, from `from` to `to` on the other axis.
void cut_line(int axis, double cut, double from, double to, plane_point& start, plane_point& end) {
    (axis == 0 ? start.x : start.y) = cut;
    (axis == 0 ? end.x : end.y) = cut;
    (axis == 0 ? start.y : start.x) = from;
    (axis == 0 ? end.y : end.x) = to;
}

// Cells of the storey that count with their whole floor: enclosed, or under an enclosed
// cell of a storey above.
bool counts_whole(const plan_enclosure_grids& grids, int storey, int i, int j) {
    // classify_overhangs leaves the top storey's overhang plane at 0, so the enclosure test is
    // what lets enclosed cells of the top storey count.
    const uint8_t overhang = grids.overhang[storey].at(i, j);
    return grids.enclosure[storey].at(i, j) == enclosed_cell || overhang == under_enclosed_above ||
           overhang == enclosed_here;
}

void clear_planes(plan_enclosure_grids& grids) {
    // Every storey slot is cleared, not just those in use: the fill needs zeroed planes, and a run
    // with fewer storeys must not keep old marks above.
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        grids.enclosure[storey].clear();
        grids.overhang[storey].clear();
        grids.floor_kind[storey].clear();
    }
}

void classify_overhangs(plan_enclosure_grids& grids, int storeys) {
    // Runs downwards because each storey reads the finished overhang plane of the one above. A
    // cell enclosed only on storey 2 gets 3 on storey 1 and, through that 3, also on storey 0.
    for (int storey = storeys - 2; storey >= 0; --storey)
        for (int j = 0; j <= vkcom.spnmax[1]; ++j)
            for (int i = 0; i <= vkcom.spnmax[0]; ++i) {
                const uint8_t here = grids.enclosure[storey].at(i, j);
                const uint8_t above = grids.enclosure[storey + 1].at(i, j);
                const uint8_t overhang_above = grids.overhang[storey + 1].at(i, j);
                uint8_t& overhang = grids.overhang[storey].at(i, j);
                if (here == enclosed_cell)
                    overhang = enclosed_here;
                else if (above == enclosed_cell || overhang_above == under_enclosed_above ||
                         overhang_above == enclosed_here)
                    overhang = under_enclosed_above;
            }
}

void classify_floor_kinds(plan_enclosure_grids& grids, int storey) {
    for (int j = 0; j <= vkcom.spnmax[1]; ++j)
        for (int i = 0; i <= vkcom.spnmax[0]; ++i) {
            // Ring cells have no panel of their own, and for row 0 and column 0 the node index i -
            // 1 or j - 1 would be negative.
            const bool ring = i == 0 || j == 0 || i == vkcom.spnmax[0] || j == vkcom.spnmax[1];
            grids.floor_kind[storey].at(i, j) =
                !ring && is_other_floor_kind(node_of(storey, i - 1, j - 1).ss)
                    ? floor_kind_panel
                    : no_floor_kind_panel;
        }
}

void build_cell_table(plan_enclosure_grids& grids, int storeys) {
    grids.cells.assign(static_cast<size_t>(storeys) * vkcom.spnmax[1] * vkcom.spnmax[0],
                       plan_cell{});
    for (int storey = 0; storey < storeys; ++storey)
        for (int y = 0; y < vkcom.spnmax[1]; ++y)
            for (int x = 0; x < vkcom.spnmax[0]; ++x) {
                const node_record& node = node_of(storey, x, y);
                plan_cell& cell = grids.cell(storey, x, y);
                cell.x0 = node.za[0] / 1000.0;
                cell.y0 = node.za[1] / 1000.0;
                // The far sides come from the span lengths, not from the neighbouring nodes, so a
                // moved neighbour leaves the width as it is. side_quarter_cell_areas works from
                // the actual corner nodes instead.
                cell.x1 = cell.x0 + span_of(0, x + 1);
                cell.y1 = cell.y0 + span_of(1, y + 1);
            }
}

// Area (mm2) of the part of the cell quadrilateral on the near side of the line u = cut:
// before it for the first quarter, beyond it for the last. Crossings within 1 mm of a
// corner are not taken; fewer than two crossings give nothing unless every corner lies on
// the near side.
double clipped_quadrilateral_area(const plane_point (&corners)[4], int axis, double cut,
                                  bool before_cut) {
    const auto near = [&](const plane_point& p) {
        return before_cut ? coordinate(p, axis) <= cut : coordinate(p, axis) >= cut;
    };
    if (std::all_of(std::begin(corners), std::end(corners), near))
        return polygon_area_pairs(4, corners);
    plane_point line_start, line_end;
    cut_line(axis, cut, -99999.0, 999999.0, line_start, line_end);
    plane_point crossings[4];
    bool crossed[4] = {};
    int count = 0;
    for (int edge = 0; edge < 4; ++edge) {
        const plane_point& a = corners[edge];
        const plane_point& b = corners[(edge + 1) % 4];
        plane_point crossing;
        if (intersect_segments(a, b, line_start, line_end, crossing) != 0) continue;
        if (point_distance_xy(crossing, a) <= 1.0 || point_distance_xy(crossing, b) <= 1.0)
            continue;
        crossings[edge] = crossing;
        crossed[edge] = true;
        ++count;
    }
    if (count < 2) return 0;
    // The crossings with the least and the greatest coordinate along the cut line.
    int lowest = -1, highest = -1;
    // A concave quadrilateral can be crossed four times. Keeping only the two outermost crossings
    // limits the polygon to 4 corners and 2 crossings, the size of its array.
    for (int edge = 0; edge < 4; ++edge) {
        if (!crossed[edge]) continue;
        const double along = coordinate(crossings[edge], 1 - axis);
        if (lowest < 0 || along < coordinate(crossings[lowest], 1 - axis)) lowest = edge;
        if (highest < 0 || along > coordinate(crossings[highest], 1 - axis)) highest = edge;
    }
    plane_point polygon[6];
    int n = 0;
    // Adding each crossing right after the corner that starts its edge keeps the outline in order.
    // For a cell of 4000 by 3000 mm cut at x = 1000, the near part before the cut becomes (0, 0),
    // (1000, 0), (1000, 3000), (0, 3000), or 3,000,000 mm2.
    for (int edge = 0; edge < 4; ++edge) {
        if (near(corners[edge])) polygon[n++] = corners[edge];
        if (edge == lowest || edge == highest) polygon[n++] = crossings[edge];
    }
    return std::fabs(polygon_area_pairs(n, polygon));
}

}  // namespace

// x runs fastest, then y, then storey: with 5 X lines and 4 Y lines, storey 1, x = 2, y = 3 gives
// (1 * 4 + 3) * 5 + 2 = 37. The index depends on the current grid counts, so the table must be
// rebuilt when they change.
std::size_t plan_enclosure_grids::cell_index(int storey, int x, int y) {
    return (static_cast<size_t>(storey) * vkcom.spnmax[1] + y) * vkcom.spnmax[0] + x;
}

// Origin 2 and extent 8 give 4 + e, 6, 8 - e and 10 + e.
quarter_cuts cuts_of(double origin, double extent, double tolerance) {
    return quarter_cuts{origin,
                        {origin + 0.25 * extent + tolerance, origin + 0.5 * extent,
                         origin + 0.75 * extent - tolerance, origin + extent + tolerance}};
}

// The overhangs need the enclosure planes of all storeys, so they follow the loop. Without floor
// kinds those planes stay 0, and side_quarter_cell_areas then finds no panel to count at 0.4.
int classify_plan_cells(plan_enclosure_grids& grids, int storeys, bool with_floor_kinds) {
    clear_planes(grids);
    for (int storey = 0; storey < storeys; ++storey) {
        fill_outside_cells(storey, vkcom.spnmax[0], vkcom.spnmax[1], outside_blockers::walls,
                           grids.enclosure[storey]);
        if (with_floor_kinds) classify_floor_kinds(grids, storey);
    }
    classify_overhangs(grids, storeys);
    build_cell_table(grids, storeys);
    return 0;
}

void classify_plan_cells_from(const plan_enclosure_grids& classified, plan_enclosure_grids& grids,
                              int storeys) {
    // This wipes grids before the copy, so classified must be a different object.
    clear_planes(grids);
    for (int storey = 0; storey < storeys; ++storey)
        grids.enclosure[storey] = classified.enclosure[storey];
    classify_overhangs(grids, storeys);
    build_cell_table(grids, storeys);
}

// Each row adds up spans until a node with a wall reference: spans of 2 m and 3 m before a wall at
// node 2 give 5 m. A row without walls yields the sum of all its spans, so it rarely sets the
// least value.
void top_storey_wall_offsets(plan_enclosure_grids& grids, int top_storey) {
    for (int axis = 0; axis < 2; ++axis) {
        double least = 0;
        bool first_row = true;
        for (int row = 0; row <= vkcom.spnmax[1 - axis] && row < node_grid_size; ++row) {
            double distance = 0;
            for (int k = 0; k < vkcom.spnmax[axis]; ++k) {
                const node_record& node =
                    axis == 0 ? node_of(top_storey, k, row) : node_of(top_storey, row, k);
                if (node.tw[axis] != 0 || node.ww[axis] != 0) break;
                distance += span_of(axis, k + 1);
            }
            // The running minimum starts at 0, so the first row has to be taken unconditionally.
            if (first_row || distance < least) least = distance;
            first_row = false;
        }
        grids.top_wall_offset[axis] = least;
    }
}

void storey_wall_extent(plan_enclosure_grids& grids, int storey, int storeys, double (&extent)[2]) {
    double low[2] = {100000.0, 100000.0};
    double high[2] = {-100000.0, -100000.0};
    const auto take_end = [&](int s, int grid_x, int grid_y) {
        // Member ends are numbered from 1; an end outside the node grid is left out of the extent.
        if (grid_x < 1 || grid_y < 1 || grid_x > node_grid_size || grid_y > node_grid_size) return;
        const node_record& node = node_of(s, grid_x - 1, grid_y - 1);
        for (int axis = 0; axis < 2; ++axis) {
            low[axis] = std::min(low[axis], node.za[axis] / 1000.0);
            high[axis] = std::max(high[axis], node.za[axis] / 1000.0);
        }
    };
    const auto take_member = [&](int s, const auto& member) {
        take_end(s, member.start_x, member.start_y);
        take_end(s, member.end_x, member.end_y);
    };
    for (int s = storey; s < storeys; ++s)
        for (int y = 0; y < vkcom.spnmax[1]; ++y)
            for (int x = 0; x < vkcom.spnmax[0]; ++x)
                for (int direction = 0; direction < 2; ++direction) {
                    const node_record& node = node_of(s, x, y);
                    // Only a positive number marks a member's start, so nodes it merely passes do
                    // not take it again.
                    if (node.tw[direction] > 0 && node.tw[direction] <= members_per_storey)
                        take_member(s, vkcom.w_h[s][node.tw[direction] - 1]);
                    if (node.ww[direction] > 0 && node.ww[direction] <= members_per_storey)
                        take_member(s, vkcom.k_h[s][node.ww[direction] - 1]);
                }
    for (int axis = 0; axis < 2; ++axis) {
        grids.origin[storey][axis] = low[axis];
        // With walls starting at 1.5 m and a top storey offset of 1.0 m, the origin becomes 1.0 m.
        if (storey < storeys - 1 && low[axis] > grids.top_wall_offset[axis])
            grids.origin[storey][axis] = grids.top_wall_offset[axis];
        extent[axis] = high[axis] - low[axis];
    }
}

// With axis X, cuts at 2 and 6 and a segment from (0, 0) to (8, 4), the crossings (2, 1) and (6,
// 3) give the Y projections 1, 2 and 1. A segment parallel to the axis gives 0 throughout.
void split_segment_at_cuts(int axis, plane_point p1, plane_point p2, double c1, double c3,
                           double (&lengths)[3]) {
    lengths[0] = lengths[1] = lengths[2] = 0;
    if (coordinate(p1, axis) > coordinate(p2, axis)) std::swap(p1, p2);
    const auto projection = [axis](const plane_point& a, const plane_point& b) {
        return std::fabs(coordinate(a, 1 - axis) - coordinate(b, 1 - axis));
    };
    // Splits off the part before the cut into `part`; false when the split ends there.
    const auto split_at = [&](double cut, double& part) {
        plane_point start, end, crossing;
        cut_line(axis, cut, -100000.0, 100000.0, start, end);
        // Without a crossing the whole rest belongs to this part, and the later parts keep their
        // 0.
        if (intersect_segments(p1, p2, start, end, crossing) != 0) {
            part = projection(p1, p2);
            return false;
        }
        part = projection(p1, crossing);
        p1 = crossing;
        const double dx = p2.x - p1.x, dy = p2.y - p1.y;
        return dx * dx + dy * dy > 0.01;
    };
    // A segment starting between the cuts skips the first split, and one starting at or past c3
    // goes wholly into the last part.
    if (coordinate(p1, axis) <= c1) {
        if (!split_at(c1, lengths[0])) return;
    } else if (coordinate(p1, axis) >= c3) {
        lengths[2] = projection(p1, p2);
        return;
    }
    if (split_at(c3, lengths[1])) lengths[2] = projection(p1, p2);
}

// Needs the planes from classify_plan_cells and adds to quarters without resetting them; the two
// middle quarters are not touched. An uncounted cell with a floor-kind panel of 2 m2 inside the
// first quarter adds 0.8 m2 below the top storey.
void side_quarter_cell_areas(const plan_enclosure_grids& grids, int axis, int storey,
                             int top_storey, const quarter_cuts& cuts, double (&quarters)[4]) {
    for (int y = 0; y < vkcom.spnmax[1]; ++y)
        for (int x = 0; x < vkcom.spnmax[0]; ++x) {
            const int i = x + 1, j = y + 1;
            double weight = 0;
            if (counts_whole(grids, storey, i, j))
                weight = 1.0;
            else if (storey != top_storey &&
                     grids.floor_kind[storey].at(i, j) == floor_kind_panel &&
                     grids.enclosure[storey].at(i, j) == outside_cell)
                weight = 0.4;
            if (weight == 0) continue;
            plane_point corners[4];
            const int offsets[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int c = 0; c < 4; ++c) {
                const node_record& node = node_of(storey, x + offsets[c][0], y + offsets[c][1]);
                corners[c] = plane_point{node.za[0], node.za[1]};
            }
            // Node coordinates are in mm and the cuts in m, hence the factors 1000 and 1e-6. A
            // wide cell may add to both end quarters.
            quarters[0] +=
                clipped_quadrilateral_area(corners, axis, cuts.c[0] * 1000.0, true) * 1e-6 * weight;
            quarters[3] += clipped_quadrilateral_area(corners, axis, cuts.c[2] * 1000.0, false) *
                           1e-6 * weight;
        }
}

// With origin 0 and cuts at 2, 4, 6 and 8, the range 1 to 7 of width 2 adds 2, 4, 4 and 2,
// together 6 * 2 = 12.
void split_range_by_quarters(double lo, double hi, double width, const quarter_cuts& cuts,
                             double (&quarters)[4], int& low_quarter, int& high_quarter) {
    const auto quarter_of = [&cuts](double v) {
        if (cuts.origin - 1e-6 <= v && v <= cuts.c[0]) return 0;
        if (v < cuts.c[1]) return 1;
        if (v < cuts.c[2]) return 2;
        if (v <= cuts.c[3]) return 3;
        return -1;
    };
    low_quarter = quarter_of(lo);
    high_quarter = quarter_of(hi);
    // An end past c4 has no quarter, and the range then adds nothing at all, not even its part
    // before c4.
    if (low_quarter < 0 || high_quarter < low_quarter) return;
    if (low_quarter == high_quarter) {
        quarters[low_quarter] += (hi - lo) * width;
        return;
    }
    quarters[low_quarter] += (cuts.c[low_quarter] - lo) * width;
    for (int q = low_quarter + 1; q < high_quarter; ++q)
        quarters[q] += (cuts.c[q] - cuts.c[q - 1]) * width;
    quarters[high_quarter] += (hi - cuts.c[high_quarter - 1]) * width;
}

// Works on the rectangles of the cell table, so that table must have been built for the same grid.
// Unlike side_quarter_cell_areas it fills all four quarters and gives floor-kind panels outside
// the walls no share.
void split_cells_by_quarter_ranges(const plan_enclosure_grids& grids, int axis, int storey,
                                   const quarter_cuts& cuts, double (&quarters)[4]) {
    for (int y = 0; y < vkcom.spnmax[1]; ++y)
        for (int x = 0; x < vkcom.spnmax[0]; ++x) {
            if (!counts_whole(grids, storey, x + 1, y + 1)) continue;
            const plan_cell& cell = grids.cell(storey, x, y);
            const double lo = axis == 0 ? cell.x0 : cell.y0;
            const double hi = axis == 0 ? cell.x1 : cell.y1;
            const double width = axis == 0 ? cell.y1 - cell.y0 : cell.x1 - cell.x0;
            int low_quarter = -1;
            int high_quarter = -1;
            split_range_by_quarters(lo, hi, width, cuts, quarters, low_quarter, high_quarter);
        }
}
