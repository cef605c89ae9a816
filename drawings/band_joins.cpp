// The ends of member bands on a structural framing sheet.
#include "drawings/band_joins.h"

#include "drawings/member_bands.h"
#include "drawings/plan_geometry.h"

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

// What meets a member at one of its end nodes.
struct node_neighbours {
    bool crossing[2] = {false, false};  // a perpendicular band on the side of edge 0 / edge 1
    model_point crossing_band[2][4];
    bool continues = false;  // the member's line goes on beyond the node in a band
    bool column = false;
    model_point column_outline[4];
};

// Node (iy, ix) of the line's end with index `index` along it.
void end_node(int direction, int iy, int ix, int index, int& node_y, int& node_x) {
    node_y = direction == 0 ? iy : index;
    node_x = direction == 0 ? index : ix;
}

node_neighbours neighbours_at(int direction, int floor, int node_y, int node_x, int end) {
    node_neighbours n;
    const int across = 1 - direction;
    // Edge 0 lies below an X member (the Y span before the node's row) and left of a Y
    // member (the X span before the node's column); edge 1 on the other side.
    if (direction == 0) {
        n.crossing[0] = node_y > 0 && find_member_band_across_span(across, floor, node_y - 1,
                                                                   node_x, n.crossing_band[0]) != 0;
        n.crossing[1] =
            find_member_band_across_span(across, floor, node_y, node_x, n.crossing_band[1]) != 0;
    } else {
        n.crossing[0] =
            node_x > 0 && find_member_band_across_span(across, floor, node_y, node_x - 1,
                                                       n.crossing_band[0]) != 0;
        n.crossing[1] =
            find_member_band_across_span(across, floor, node_y, node_x, n.crossing_band[1]) != 0;
    }
    model_point ignored[4];
    if (end == 0) {
        const int before_y = direction == 0 ? node_y : node_y - 1;
        const int before_x = direction == 0 ? node_x - 1 : node_x;
        n.continues =
            before_y >= 0 && before_x >= 0 &&
            find_member_band_across_span(direction, floor, before_y, before_x, ignored) != 0;
    } else {
        n.continues = find_member_band_across_span(direction, floor, node_y, node_x, ignored) != 0;
    }
    n.column = column_outline_at_node(floor, node_y, node_x, n.column_outline) != 0;
    return n;
}

// Moves the corner to where the line of the band edge crosses the line of the face,
// wherever that lies; a parallel face leaves it.
void move_to_crossing(const model_segment& edge, const model_segment& face, model_point& corner) {
    intersect_lines(edge.start, edge.end, face.start, face.end, corner);
}

void join_end(int direction, int end, const node_neighbours& n, joined_band& out) {
    const quad_face toward = face_toward_member(direction, end);
    for (int side = 0; side < 2; ++side) {
        const model_segment edge{out.band[band_long_edges[direction][side][0]],
                                 out.band[band_long_edges[direction][side][1]]};
        model_point& corner = out.corners[band_long_edges[direction][side][end]];
        if (n.crossing[side])
            move_to_crossing(edge, face_of(n.crossing_band[side], toward), corner);
        else if (n.crossing[1 - side] && !n.continues)
            move_to_crossing(edge, face_of(n.crossing_band[1 - side], opposite(toward)), corner);
        if (n.column) {
            const model_segment face = face_of(n.column_outline, toward);
            model_point crossing = corner;
            if (intersect_lines(edge.start, edge.end, face.start, face.end, crossing) == 0)
                corner = crossing;
        }
    }
}

}  // namespace

void join_member_band(int direction, int floor, int iy, int ix, int end_index,
                      const model_point* band, joined_band& out) {
    std::copy(band, band + 4, out.band);
    std::copy(band, band + 4, out.corners);
    for (int end = 0; end < 2; ++end) {
        int node_y = iy, node_x = ix;
        if (end == 1) end_node(direction, iy, ix, end_index, node_y, node_x);
        const node_neighbours n = neighbours_at(direction, floor, node_y, node_x, end);
        join_end(direction, end, n, out);
        const bool open = !n.crossing[0] && !n.crossing[1] && !n.continues && !n.column;
        (end == 0 ? out.open_start : out.open_end) = open;
    }
}
