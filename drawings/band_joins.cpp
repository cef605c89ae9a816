// The ends of member bands on a structural framing sheet.
#include "drawings/band_joins.h"

#include "drawings/member_bands.h"
#include "geometry/plan_geometry.h"
#include "geometry/plane_geometry.h"

#include <algorithm>

namespace {

// Faces of a quadrilateral given counter-clockwise from the lower left.
enum quad_face { lower_face, right_face, upper_face, left_face };

model_segment face_of(const model_point* quad, quad_face face) {
    switch (face) {
        case lower_face:
            return {quad[0], quad[1]};
        case right_face:
            return {quad[1], quad[2]};
        case upper_face:
            return {quad[3], quad[2]};
        default:
            return {quad[0], quad[3]};
    }
}

// The face of a crossing band or column turned toward a member of the direction that
// starts (end 0) or ends (end 1) at it.
quad_face face_toward_member(int direction, int end) {
    if (direction == 0) return end == 0 ? right_face : left_face;
    return end == 0 ? upper_face : lower_face;
}

quad_face opposite(quad_face face) {
    switch (face) {
        case lower_face:
            return upper_face;
        case upper_face:
            return lower_face;
        case right_face:
            return left_face;
        default:
            return right_face;
    }
}

// Node (iy, ix) of the line's end with index `index` along it.
void end_node(int direction, int iy, int ix, int index, int& node_y, int& node_x) {
    node_y = direction == 0 ? iy : index;
    node_x = direction == 0 ? index : ix;
}

// Bands, columns and the continuing line of a framing sheet's members at a node.
band_end_neighbours neighbours_at(int direction, int floor, int node_y, int node_x, int end) {
    band_end_neighbours n = band_neighbours_at(
        direction, node_y, node_x, end, [floor](int along, int y, int x, model_point* band) {
            return find_member_band_across_span(along, floor, y, x, band);
        });
    n.column = column_outline_at_node(floor, node_y, node_x, n.column_outline) != 0;
    return n;
}

// Moves the corner to where the line of the band edge crosses the line of the face,
// wherever that lies; a parallel face leaves it.
void move_to_crossing(const model_segment& edge, const model_segment& face, model_point& corner) {
    intersect_lines(edge.start, edge.end, face.start, face.end, corner);
}

// Whole degrees of an edge's direction.
int edge_degrees(const model_segment& edge) {
    return static_cast<int>(
        points_angle_deg({edge.start.x, edge.start.y}, {edge.end.x, edge.end.y}));
}

model_segment band_edge(int direction, int side, const model_point* band) {
    return {band[band_long_edges[direction][side][0]], band[band_long_edges[direction][side][1]]};
}

}  // namespace

band_end_neighbours band_neighbours_at(int direction, int node_y, int node_x, int end,
                                       const band_over_span& find) {
    band_end_neighbours n;
    const int across = 1 - direction;
    // Edge 0 lies below an X band (the Y span before the node's row) and left of a Y band
    // (the X span before the node's column); edge 1 on the other side.
    if (direction == 0) {
        n.crossing[0] = node_y > 0 && find(across, node_y - 1, node_x, n.crossing_band[0]) != 0;
        n.crossing[1] = find(across, node_y, node_x, n.crossing_band[1]) != 0;
    } else {
        n.crossing[0] = node_x > 0 && find(across, node_y, node_x - 1, n.crossing_band[0]) != 0;
        n.crossing[1] = find(across, node_y, node_x, n.crossing_band[1]) != 0;
    }
    if (end == 0) {
        const int before_y = direction == 0 ? node_y : node_y - 1;
        const int before_x = direction == 0 ? node_x - 1 : node_x;
        n.continues = before_y >= 0 && before_x >= 0 &&
                      find(direction, before_y, before_x, n.continuing_band) != 0;
    } else {
        n.continues = find(direction, node_y, node_x, n.continuing_band) != 0;
    }
    return n;
}

void join_band_end(int direction, int end, const band_end_neighbours& n, joined_band& out) {
    const quad_face toward = face_toward_member(direction, end);
    for (int side = 0; side < 2; ++side) {
        const model_segment edge = band_edge(direction, side, out.band);
        model_point& corner = out.corners[band_long_edges[direction][side][end]];
        if (n.crossing[side]) {
            move_to_crossing(edge, face_of(n.crossing_band[side], toward), corner);
        } else if (n.crossing[1 - side] && !n.continues) {
            move_to_crossing(edge, face_of(n.crossing_band[1 - side], opposite(toward)), corner);
        } else if (n.continues && n.joins_at_bends) {
            const model_segment other = band_edge(direction, side, n.continuing_band);
            if (edge_degrees(edge) != edge_degrees(other)) move_to_crossing(edge, other, corner);
        }
        if (n.column) {
            const model_segment face = face_of(n.column_outline, toward);
            model_point crossing = corner;
            if (intersect_lines(edge.start, edge.end, face.start, face.end, crossing) == 0)
                corner = crossing;
        }
    }
}

void join_member_band(int direction, int floor, int iy, int ix, int end_index,
                      const model_point* band, joined_band& out) {
    std::copy(band, band + 4, out.band);
    std::copy(band, band + 4, out.corners);
    for (int end = 0; end < 2; ++end) {
        int node_y = iy, node_x = ix;
        if (end == 1) end_node(direction, iy, ix, end_index, node_y, node_x);
        const band_end_neighbours n = neighbours_at(direction, floor, node_y, node_x, end);
        join_band_end(direction, end, n, out);
        const bool open = !n.crossing[0] && !n.crossing[1] && !n.continues && !n.column;
        (end == 0 ? out.open_start : out.open_end) = open;
    }
}
