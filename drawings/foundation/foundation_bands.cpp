// The foundation beams of a plan as joined bands.
#include "drawings/foundation/foundation_bands.h"

#include "calc/foundation/foundation_beam_types.h"
#include "calc/foundation/foundation_work.h"
#include "drawings/band_joins.h"
#include "drawings/plan_marks.h"
#include "geometry/plan_geometry.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <algorithm>

namespace {

// The band of the beam over its axis: an L or eccentric T footing in the footing pass,
// else the width centred on the axis.
void beam_band(int pass, int direction, int number, double width, const foundation_grid_rect& rect,
               const model_segment& axis, model_point* band) {
    // The eccentric path needs both the footing pass and a shape above 0. A rising wall therefore
    // keeps its centred band even when the footing below it stands off the axis.
    const int shape = beam_strip_shape(*foundation_beam(number));
    if (pass == footing_band_width && shape > 0) {
        // Shape 1 alone asks for a side swap, and asks with the other direction. The rectangle is
        // the stored one, not the one cut to the window, so the footing lies on the same side
        // whichever page shows the beam.
        const int swap =
            shape == 1 ? l_footing_side_swap(1 - direction, rect.start.level, rect) : 0;
        eccentric_footing_band(direction, swap, number, axis, band);
        return;
    }
    frame_band_corners(direction, width, axis, band);
}

// The node of the band's start (end 0) or end (end 1), grid indices.
foundation_node end_node_of(const foundation_grid_rect& rect, int end) {
    // Stored grid numbers count from 1 and node indices from 0, so a rectangle starting at X
    // number 3 gives node x 2.
    return to_zero_based_node(end == 0 ? rect.start : rect.end);
}

model_point paper_of(const foundation_window& window, const model_point& p) {
    return foundation_paper_point(window, p);
}

void draw_paper_line(const foundation_window& window, const model_point& a, const model_point& b) {
    const model_point pa = paper_of(window, a), pb = paper_of(window, b);
    draw_line(pa.x, pa.y, pb.x, pb.y);
}

// Corner pairs of the end lines: [direction][end].
constexpr int band_end_corners[2][2][2] = {{{0, 3}, {1, 2}}, {{0, 1}, {3, 2}}};

// Expects both ends to have been through join_band_end: the long edges are read from the joined
// corners, so they reach as far as the joints.
void draw_band(const foundation_window& window, int direction, const joined_band& band,
               const bool* end_lines) {
    // Width 2 is meant for the outline alone. It goes back to 1 at the end, otherwise the bracket
    // and text drawn next would come out in the heavier pen.
    set_pen_width(2);
    for (int side = 0; side < 2; ++side)
        draw_paper_line(window, band.corners[band_long_edges[direction][side][0]],
                        band.corners[band_long_edges[direction][side][1]]);
    // At the start the joint line runs across the band's own end, at the end across the
    // joined corners.
    const model_point* start_corners = band.band;
    if (end_lines[0])
        draw_paper_line(window, start_corners[band_end_corners[direction][0][0]],
                        start_corners[band_end_corners[direction][0][1]]);
    if (end_lines[1])
        draw_paper_line(window, band.corners[band_end_corners[direction][1][0]],
                        band.corners[band_end_corners[direction][1][1]]);
    set_pen_width(1);
}

// "FG%d" beside a rising wall whose type is not the default one: above a beam along X,
// left of a beam along Y, with a bracket along that side.
void draw_type_label(const foundation_window& window, int direction,
                     const foundation_grid_rect& clamped, const joined_band& band) {
    const foundation_node start = end_node_of(clamped, 0);
    // The type is looked up at the start of the cut rectangle, so a beam entering the window is
    // asked for at the window's edge node. A nonzero result leaves the beam unlabelled.
    foundation_beam_type_entry key;
    if (foundation_beam_type_key(direction, window.storey, start.y, start.x, key) != 0) return;
    const int type = find_foundation_beam_type(key);
    // The default type must be known by now; draw_foundation_plan collects the types before it
    // draws the bands.
    if (type == foundation_work.default_foundation_beam_type) return;
    const int* side = band_long_edges[direction][direction == 0 ? 1 : 0];
    const model_point from = paper_of(window, band.corners[side[0]]);
    model_point to = paper_of(window, band.corners[side[1]]);
    set_layer_for_dxf(dxf_layer::beams);
    draw_side_bracket(bracket_left, from, to);
    const double offset = (direction == 0 ? 1.6 : 0.6) * figure_cell_height;
    draw_text_along_segment(from, to, offset, platform::format_text("FG%d", type));
}

void draw_beam_band(const foundation_window& window, int pass, int direction, int y, int x,
                    bool fg_labels) {
    double width = 0.0;
    // The pass doubles as the width kind, so the same node gives the wall width in one pass and
    // the footing width in the other.
    const int number = figure_beam_at(window, pass, direction, y, x, width);
    if (number == 0 || is_valid_foundation_beam(number) == 0 ||
        dummy_foundation_beam_at_node(direction, window.storey, y, x) != 0)
        return;
    foundation_grid_rect clamped;
    if (figure_beam_rect(window, direction, y, x, clamped) == 0) return;
    foundation_grid_rect stored;
    // Two rectangles are kept: the cut one gives the axis and the end nodes, the stored one
    // decides the side of an L footing.
    foundation_beam_grid_rect(direction, window.storey, y, x, stored);
    joined_band band;
    beam_band(pass, direction, number, width, stored, grid_rect_axis(clamped), band.band);
    // The joined corners start as the plain band, so a corner that no joint moves still has a
    // valid position when draw_band reads it.
    std::copy(band.band, band.band + 4, band.corners);
    // Neighbours are searched with the current pass, so walls are joined to walls and footings to
    // footings.
    const band_over_span find = [&window, pass](int along, int ny, int nx, model_point* out) {
        return find_foundation_beam_over_span(pass, along, 0, window.storey, ny, nx, out);
    };
    bool end_lines[2];
    for (int end = 0; end < 2; ++end) {
        const foundation_node node = end_node_of(clamped, end);
        band_end_neighbours n = band_neighbours_at(direction, node.y, node.x, end, find);
        n.joins_at_bends = true;
        join_band_end(direction, end, n, band);
        // An end is closed by a line when neither crossing slot holds a neighbour; with a crossing
        // band the outline stays open there.
        end_lines[end] = !n.crossing[0] && !n.crossing[1];
    }
    draw_band(window, direction, band, end_lines);
    if (fg_labels && pass == rising_wall_width) draw_type_label(window, direction, clamped, band);
}

}  // namespace

int figure_beam_at(const foundation_window& window, int width_kind, int direction, int y, int x,
                   double& width) {
    // With first.x = 3, a beam along X from node 1 to node 5 is taken at x = 3 as passing, and not
    // again at x = 4, where it does not start.
    const bool entering = direction == 0 ? x == window.first.x : y == window.first.y;
    if (entering)
        return foundation_beam_over_node(width_kind, direction, window.storey, y, x, width);
    const int entry = foundation_beam_at_node(width_kind, direction, window.storey, y, x, width);
    return entry > 0 ? entry : 0;
}

int figure_beam_rect(const foundation_window& window, int direction, int y, int x,
                     foundation_grid_rect& clamped) {
    foundation_grid_rect stored;
    foundation_beam_grid_rect(direction, window.storey, y, x, stored);
    // The cut rectangle is written even when the result is 0, so callers must test the result
    // before using it.
    clamped = clamp_to_window(window, stored);
    return spans_along(direction, clamped);
}

void draw_foundation_bands(const foundation_window& window, int passes, bool fg_labels) {
    for (int x = window.first.x; x <= window.last.x; ++x)
        for (int y = window.first.y; y <= window.last.y; ++y)
            for (int pass = 0; pass < passes; ++pass)
                for (int direction = 0; direction < 2; ++direction) {
                    // The layer is set again for each band because draw_type_label may have
                    // switched to the beam layer for the band before.
                    set_layer_for_dxf(dxf_layer::foundations);
                    draw_beam_band(window, pass, direction, y, x, fg_labels);
                }
}
