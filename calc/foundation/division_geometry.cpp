// Plane geometry of the tortoise-shell division.
#include "calc/foundation/division_geometry.h"

#include "geometry/plane_geometry.h"
#include "output/drawing_helpers.h"
#include "platform/c_locale.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double same_point = 0.00001;      // mm
// The cut lines are segments of this reach, so a figure is cut correctly up to 10 m to either side
// of its first side.
constexpr double cut_reach = 10000.0;       // mm above and below the side
// Lets a cut through a corner still meet the edges that end there despite rounding.
constexpr double cut_tolerance = 0.0005;    // mm the edges are lengthened by
constexpr double least_beam_length = 1e-7;  // mm
constexpr double snap_distance = 0.001;     // mm

bool coincide(const plane_point& a, const plane_point& b) {
    // Compared axis by axis, so the tolerance is a small square rather than a circle.
    return std::fabs(a.x - b.x) <= same_point && std::fabs(a.y - b.y) <= same_point;
}

double side_length_m(const model_point& a, const model_point& b) {
    return point_distance_xy(plan_of(a), plan_of(b)) * 0.001;
}

// Heron's formula; sides that cannot close give 0.
double area_of_sides(double a, double b, double c) {
    // Sides 3, 4 and 5 give s = 6 and √(6 × 3 × 2 × 1) = 6. The clamp at 0 keeps rounding on a
    // flat triangle from putting a negative number under the root.
    const double s = (a + b + c) * 0.5;
    return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

// The frame whose x axis runs along the section side from its first corner.
struct side_frame {
    plane_point origin;
    plane_point along;
    // The unit vector along, turned a quarter to the left. to_model undoes to_local only while
    // both vectors have length 1 and stand at right angles.
    plane_point across;

    plane_point to_local(const model_point& p) const {
        const double dx = p.x - origin.x, dy = p.y - origin.y;
        return {dx * along.x + dy * along.y, dx * across.x + dy * across.y};
    }
    model_point to_model(const plane_point& p) const {
        // The height is not carried through the frame; points come back with z = 0.
        return {origin.x + p.x * along.x + p.y * across.x,
                origin.y + p.x * along.y + p.y * across.y, 0.0};
    }
};

void add_unless_present(std::vector<plane_point>& points, const plane_point& p) {
    // A cut through a corner meets both edges that share it, and without this test the corner
    // would enter the tile twice.
    for (const plane_point& q : points)
        if (coincide(p, q)) return;
    points.push_back(p);
}

// Where the cut line at x = at crosses the edges of the figure.
void add_cut_crossings(const std::vector<plane_point>& figure, double at,
                       std::vector<plane_point>& tile) {
    const plane_point low{at, -cut_reach}, high{at, cut_reach};
    const std::size_t n = figure.size();
    // The modulo closes the figure by joining its last corner to the first.
    for (std::size_t i = 0; i < n; ++i) {
        plane_point crossing;
        if (intersect_extended_segments(cut_tolerance, low, high, figure[i], figure[(i + 1) % n],
                                        crossing) == 0)
            add_unless_present(tile, crossing);
    }
}

// The tile between the cut lines at x = from and x = to, its outline running round it.
std::vector<plane_point> tile_between(const std::vector<plane_point>& figure, double from,
                                      double to) {
    std::vector<plane_point> tile;
    add_cut_crossings(figure, from, tile);
    add_cut_crossings(figure, to, tile);
    // The first two corners are the ends of the side being divided, so the search starts at the
    // third. Corners lying on a cut are left to the crossings by the strict bounds.
    for (std::size_t i = 2; i < figure.size(); ++i)
        if (figure[i].x > from && figure[i].x < to) add_unless_present(tile, figure[i]);
    const auto on_cut = [](const plane_point& p, double at) {
        return std::fabs(p.x - at) <= same_point;
    };
    // Crossings are gathered cut by cut, so a plain tile arrives as (0,0), (0,2), (1,0), (1,2), an
    // outline that crosses itself. Moving the second point to the end gives (0,0), (1,0), (1,2),
    // (0,2), which runs round the tile. A cut that touches a single point leaves the order as it
    // is.
    if (tile.size() >= 2 && ((on_cut(tile[0], from) && on_cut(tile[1], from)) ||
                             (on_cut(tile[0], to) && on_cut(tile[1], to))))
        std::rotate(tile.begin() + 1, tile.begin() + 2, tile.end());
    return tile;
}

}  // namespace

double heron_area_m2(const model_point& a, const model_point& b, const model_point& c) {
    return area_of_sides(side_length_m(a, b), side_length_m(b, c), side_length_m(c, a));
}

double tile_area_m2(const division_tile& tile) {
    const int n = static_cast<int>(tile.size());
    // Four corners of which the last two coincide are really a triangle, measured here by its base
    // and the two sides rising from it. A base or side of no length gives 0.
    if (points_have_duplicate(n, tile.data()) != 0) {
        if (n < 4) return 0.0;
        const double base = side_length_m(tile[0], tile[1]);
        const double left = side_length_m(tile[0], tile[3]);
        const double right = side_length_m(tile[1], tile[2]);
        if (base <= 0.0 || left <= 0.0 || right <= 0.0) return 0.0;
        return area_of_sides(base, left, right);
    }
    double area = 0.0;
    // Fans out from corner 0: four corners give the triangles 0-1-2 and 0-2-3. Heron areas carry
    // no sign, so the corners must run round a convex outline or the parts would add up to too
    // much. Fewer than three corners give 0.
    for (int j = 0; j + 2 < n; ++j) area += heron_area_m2(tile[0], tile[j + 1], tile[j + 2]);
    return area;
}

// Cuts the polygon square to its first side, from corner 0 to corner 1, into strips as wide as the
// beam lengths. The result is 0 in all cases, so the caller learns from tiles how many strips were
// made.
int split_tributary_polygon(int point_count, const model_point* polygon,
                            const std::vector<double>& beam_lengths,
                            std::vector<division_tile>& tiles) {
    tiles.clear();
    if (point_count < 2) return 0;
    // A single beam takes the whole polygon uncut, whatever its length.
    if (beam_lengths.size() == 1) {
        tiles.emplace_back(polygon, polygon + point_count);
        return 0;
    }
    const plane_point start = plan_of(polygon[0]), next = plan_of(polygon[1]);
    const double side = point_distance_xy(start, next);
    // Must come before the division by side below.
    if (side <= 0.0) return 0;
    const plane_point along{(next.x - start.x) / side, (next.y - start.y) / side};
    const side_frame frame{start, along, {-along.y, along.x}};
    std::vector<plane_point> figure;
    for (int i = 0; i < point_count; ++i) figure.push_back(frame.to_local(polygon[i]));
    double from = 0.0;
    for (double length : beam_lengths) {
        // The first length of practically nothing ends the list, and later lengths are not looked
        // at.
        if (length < least_beam_length) break;
        division_tile tile;
        for (const plane_point& p : tile_between(figure, from, from + length))
            tile.push_back(frame.to_model(p));
        tiles.push_back(tile);
        // Lengths 1500 and 2500 give strips from 0 to 1500 and from 1500 to 4000, in the order of
        // the beams.
        from += length;
    }
    return 0;
}

int points_have_duplicate(int count, const model_point* points) {
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (coincide(plan_of(points[i]), plan_of(points[j]))) return 1;
    return 0;
}

int clip_segment_to_rectangle(const model_point* rectangle, const model_point& end1,
                              const model_point& end2, model_point* out) {
    // The window is the bounding box of the four corners, so they may come in any order, but a
    // rectangle standing at an angle would be widened to its box.
    clip_window window{rectangle[0].x, rectangle[0].y, rectangle[0].x, rectangle[0].y};
    for (int k = 1; k < 4; ++k) {
        window.xmin = std::min(window.xmin, rectangle[k].x);
        window.ymin = std::min(window.ymin, rectangle[k].y);
        window.xmax = std::max(window.xmax, rectangle[k].x);
        window.ymax = std::max(window.ymax, rectangle[k].y);
    }
    plane_point p1 = plan_of(end1), p2 = plan_of(end2);
    // When nothing of the segment is left, out is not written; otherwise it needs room for two
    // points.
    if (clip_segment_to_window(window, p1, p2) != 0) return 0;
    out[0] = {p1.x, p1.y, 0.0};
    out[1] = {p2.x, p2.y, 0.0};
    return 2;
}

void snap_point_to_coordinates(int count, const model_point* points, const model_point& point,
                               model_point& out) {
    // x and y are matched separately and may be taken from different points. The first coordinate
    // within reach wins, even if a later one is nearer, and one without a match stays as it was.
    out = point;
    for (int i = 0; i < count; ++i)
        if (std::fabs(points[i].x - point.x) < snap_distance) {
            out.x = points[i].x;
            break;
        }
    for (int i = 0; i < count; ++i)
        if (std::fabs(points[i].y - point.y) < snap_distance) {
            out.y = points[i].y;
            break;
        }
}

int grid_rect_outside_window(const grid_window_index& first, const grid_window_index& last,
                             const foundation_grid_rect& rect) {
    // The rectangle counts from 1 and the window from 0. A shared edge is not outside: a rectangle
    // from 1 to 3 covers indexes 0 to 2, so a window starting at 2 still holds it and one starting
    // at 3 does not.
    const bool outside_x = rect.end.x - 1 < first.x || rect.start.x - 1 > last.x;
    const bool outside_y = rect.end.y - 1 < first.y || rect.start.y - 1 > last.y;
    return outside_x || outside_y ? -1 : 0;
}

void round_points(int count, model_point* points) {
    const auto rounded = [](double value) {
        // Writing to text and reading back leaves six decimals, 1.23456789 becoming 1.234568, so
        // coordinates that differ beyond that generally come out equal. The z values are not
        // touched.
        return platform::c_strtod(platform::format_text("%f", value).c_str(), nullptr);
    };
    for (int i = 0; i < count; ++i) {
        points[i].x = rounded(points[i].x);
        points[i].y = rounded(points[i].y);
    }
}
