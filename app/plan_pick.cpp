// Picking on the plan of the placement editor.
#include "app/plan_pick.h"

#include "app/haichi_form.h"
#include "app/plan_drawing.h"
#include "geometry/plane_geometry.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a canvas pixel into the grid node, edge or cell of the input storey that it falls on, and
// finds the room around a node. A pick first undoes the pixel transform to get whole plan
// millimetres, then the item kind decides whether nodes or the segments between neighbouring nodes
// are searched. Both searches measure against displayed positions, so they follow equal-spacing
// display, whereas the room lookup reads the stored coordinates of whichever storey it is given.
plane_point node_point(int x, int y) {
    plane_point p;
    node_plan_position(input_storey, x, y, p.x, p.y);
    return p;
}

double segment_distance(const plane_point& a, const plane_point& b, const plane_point& p) {
    double distance = 0.0;
    project_point_on_segment(a, b, p, distance);
    return distance;
}

bool column_like_kind(int kind) {
    for (int k : {0, 9, 10, 12, 13, 14, 17, 19, 32})
        if (kind == k) return true;
    return false;
}

// Takes the node with the smallest sum of X and Y offsets, then returns the quadrant of the point
// about it: 1 plus 1 if the point lies to the right, plus 2 if it lies above. For node (910, 1820)
// and point (1000, 1800) that is 2. With no node nearer than 20000 mm, the caller's x and y stay
// and the quadrant is taken about them.
int pick_node(const plane_point& point, int& out_x, int& out_y) {
    double best = 20000.0;
    for (int x = 0; x < vkcom.spnmax[0]; ++x)
        for (int y = 0; y < vkcom.spnmax[1]; ++y) {
            const plane_point node = node_point(x, y);
            const double distance = std::fabs(node.x - point.x) + std::fabs(node.y - point.y);
            if (distance < best) {
                best = distance;
                out_x = x;
                out_y = y;
            }
        }
    const plane_point node = node_point(out_x, out_y);
    return 1 + (node.x < point.x ? 1 : 0) + (node.y < point.y ? 2 : 0);
}

// The nearest segment between neighbouring nodes, in the order X index, Y index, then
// direction (0 along X, 1 along Y) from `first` to `last`; returns its distance.
double nearest_segment(const plane_point& point, int first, int last, int& out_x, int& out_y,
                       int& out_direction) {
    double best = HUGE_VAL;
    for (int x = 0; x < vkcom.spnmax[0]; ++x)
        for (int y = 0; y < vkcom.spnmax[1]; ++y)
            for (int d = first; d <= last; ++d) {
                const int end_x = x + (d == 0 ? 1 : 0), end_y = y + (d == 1 ? 1 : 0);
                if (end_x >= vkcom.spnmax[0] || end_y >= vkcom.spnmax[1]) continue;
                const double distance =
                    segment_distance(node_point(x, y), node_point(end_x, end_y), point);
                // The strict comparison keeps the first of equal distances: a point exactly on
                // node (2, 3) yields the X segment starting at (1, 3).
                if (distance < best) {
                    best = distance;
                    out_x = x;
                    out_y = y;
                    out_direction = d;
                }
            }
    return best;
}

}  // namespace

int pick_plan_position(int px, int py, int& x, int& y, int& direction, int kind) {
    if (!Haiti) return -1;
    const double s = plan_pixels_per_mm(*Haiti);
    // Written as a negation so that a NaN scale is rejected too.
    if (!(s >= 0.000001)) return -1;
    // Canvas y grows downwards, hence the reversed subtraction. The small addend keeps a quotient
    // just under a whole millimetre from losing one in truncation.
    const plane_point point{std::trunc((px - Haiti->plan_origin_x) / s + 0.0001),
                            std::trunc((Haiti->plan_origin_y - py) / s + 0.0001)};
    // The direction is left unset here; the result is the quadrant 1 to 4.
    if (column_like_kind(kind)) return pick_node(point, x, y);
    if (kind == 3 || kind == 8 || kind == 16) {
        // The cell between the nearest edge along X and the nearest edge along Y.
        int x_edge_x = 0, x_edge_y = 0, y_edge_x = 0, y_edge_y = 0, unused = 0;
        nearest_segment(point, 0, 0, x_edge_x, x_edge_y, unused);
        nearest_segment(point, 1, 1, y_edge_x, y_edge_y, unused);
        // Near the top right of cell (2, 3) the edges found are (2, 4) and (3, 3); the minima give
        // back (2, 3).
        x = std::min(x_edge_x, y_edge_x);
        y = std::min(x_edge_y, y_edge_y);
        direction = 0;
        return 0;
    }
    nearest_segment(point, 0, 1, x, y, direction);
    return 0;
}

// Returns the room number counted from 1, or 0 for none. Note that y comes before x.
int find_room_at_node(int storey, int y, int x) {
    if (storey < 0 || storey >= storey_slot_count) return 0;
    const auto position = [storey](int nx, int ny) {
        const node_record& node = vkcom.htbl[storey][std::clamp(ny, 0, node_grid_size - 1)]
                                            [std::clamp(nx, 0, node_grid_size - 1)];
        return plane_point{node.za[0], node.za[1]};
    };
    const plane_point at = position(x, y);
    const int count = std::clamp(vkcom.room_count[storey], 0, rooms_per_storey);
    int found = 0;
    // A room centre must be nearer than 3000 mm: from its corner, a 3640 by 2730 room matches at
    // 2275 mm, but a 5460 by 3640 one, at about 3281 mm, does not.
    double best = 3000.0;
    for (int k = 0; k < count; ++k) {
        const int32_t* v = vkcom.room_names[storey][k].room_values;
        // Room corners are stored as node indices counted from 1, in either order.
        const plane_point a = position(v[0] - 1, v[1] - 1), b = position(v[2] - 1, v[3] - 1);
        const double tolerance = 4.0;
        if (at.x < std::min(a.x, b.x) - tolerance || at.x > std::max(a.x, b.x) + tolerance ||
            at.y < std::min(a.y, b.y) - tolerance || at.y > std::max(a.y, b.y) + tolerance)
            continue;
        const double distance = std::hypot((a.x + b.x) / 2 - at.x, (a.y + b.y) / 2 - at.y);
        if (distance < best) {
            best = distance;
            found = k + 1;
        }
    }
    return found;
}
