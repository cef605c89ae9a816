// Member faces against the roof above.
#include "calc/load_transfer/member_faces.h"

#include "calc/load_transfer/wall_weight_kind.h"
#include "calc/member_nodes.h"
#include "calc/roof_load/member_line_loads.h"
#include "calc/roof_load/panel_transfer.h"
#include "calc/roof_load/roof_polygons.h"
#include "calc/sloped_polygon_area.h"
#include "geometry/plane_geometry.h"
#include "geometry/solid_geometry.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The plane tests run in units of 0.01 mm, so that their snap (1 unit) and edge band
// (5 units) are fine against a storey's dimensions.
constexpr double face_scale = 100.0;
constexpr double end_inset = 5.0;  // units the probes keep off the member's ends
// In face units this is 10 m below level zero and probe_top is 100 m above it, so a roof point
// outside that range is not crossed by a probe.
constexpr double probe_bottom = -1000000.0;
constexpr double probe_top = 10000000.0;
// 1000 intervals give 1001 samples, both ends included, which is exactly what a points array of
// roof_profile_capacity holds.
constexpr int profile_intervals = roof_profile_capacity - 1;

// A roof plane's outline in face units.
struct scaled_outline {
    model_point vertices[roof_plane_vertex_capacity];
    int count = 0;
};

scaled_outline scaled_plane(const roof_plane& plane) {
    scaled_outline outline;
    outline.count = plane_vertex_count(plane);
    for (int k = 0; k < outline.count; ++k) {
        const model_point v = plane_vertex(plane, k);
        outline.vertices[k] = {v.x * face_scale, v.y * face_scale, v.z * face_scale};
    }
    return outline;
}

// Crossing of the vertical probe through the plan point with the outline: the point_in_polygon
// code (0 outside, 1-3 inside, on an edge, at a vertex; -10 no crossing) and the point.
int probe_outline(const scaled_outline& outline, const plane_point& at, model_point& hit) {
    const model_point bottom{at.x, at.y, probe_bottom};
    const model_point top{at.x, at.y, probe_top};
    return segment_polygon_hit(outline.vertices, bottom, top, outline.count, hit);
}

// Marks each plane of the roof block that lies above none of the three probe points.
void mark_planes_above(roof_storey& roof, const plane_point (&probes)[3]) {
    // The stored count is limited to the table size before it is used as a loop bound; the loop
    // that collects the outlines limits it the same way.
    const int planes = std::clamp(roof.plane_count, 0, roof_plane_capacity);
    for (int p = 0; p < planes; ++p) {
        roof_plane& plane = roof.planes[p];
        // The mark is cleared before the zone test, so a plane outside the current zone keeps mark
        // 0. Mark 0 alone therefore does not select a plane, and roof_profile_above_line tests the
        // zone again.
        set_plane_not_above_mark(plane, 0);
        if (!plane_in_current_zone(plane)) continue;
        const scaled_outline outline = scaled_plane(plane);
        bool above = false;
        for (const plane_point& probe : probes) {
            model_point hit;
            // Every non-zero code keeps the plane as a candidate, -10 included; highest_roof_point
            // sorts out the real crossings later by taking only codes 1 to 3.
            if (probe_outline(outline, probe, hit) != 0) above = true;
        }
        if (!above) set_plane_not_above_mark(plane, 1);
    }
}

// The highest roof point above the plan point over the taken planes; false when none lies
// above z 0.
bool highest_roof_point(const std::vector<scaled_outline>& outlines, const plane_point& at,
                        model_point& top) {
    bool found = false;
    for (const scaled_outline& outline : outlines) {
        model_point hit;
        const int code = probe_outline(outline, at, hit);
        if (code < 1 || code > 3 || hit.z <= 0) continue;
        if (!found || hit.z > top.z) top = hit;
        found = true;
    }
    return found;
}

// Keeps the first and last point and every point where the profile bends.
int prune_straight_runs(model_point* points, int count) {
    if (count <= 2) return count;
    // Works in place: kept does not run ahead of k, so no point is overwritten before it is read.
    // Each point is compared with the last kept one, not with its direct neighbour. Evenly spaced
    // heights 1, 2, 3, 2, 1 become 1, 3, 1, because only at the ridge does the direction to the
    // next point change.
    int kept = 1;
    for (int k = 1; k < count - 1; ++k)
        if (collinear_3d(points[kept - 1], points[k], points[k + 1]) != 1)
            points[kept++] = points[k];
    points[kept++] = points[count - 1];
    return kept;
}

// The face polygon of a member: along the member from start to end, up at the end, back
// along the roof profile. False when no roof lies above the member.
struct member_face {
    model_point start;
    model_point end;
    std::vector<model_point> polygon;
    // Kept apart from the polygon, whose first two points lie at the member's own level, so that
    // the clear height looks at roof points only.
    std::vector<model_point> profile;
};

model_point node_point(const node_record& node) {
    return {node.za[0], node.za[1], node.za[2]};
}

// Shared first step of the area, load and height functions. The grid numbers count from 1 and
// grid_node from 0, hence the subtractions. The roof over a storey is block storey + 1, so that
// index must exist too.
bool build_member_face(int storey, int x0, int y0, int x1, int y1, member_face& face) {
    const node_record* start = grid_node(storey, x0 - 1, y0 - 1);
    const node_record* end = grid_node(storey, x1 - 1, y1 - 1);
    if (start == nullptr || end == nullptr || storey < 0 || storey + 1 >= roof_storey_count)
        return false;
    face.start = node_point(*start);
    face.end = node_point(*end);
    model_point points[roof_profile_capacity];
    // Besides filling the points, this call renews the marks on the planes of the block.
    const int n = roof_profile_above_line(storey + 1, {face.start, face.end}, points);
    if (n < 1) return false;
    face.profile.assign(points, points + n);
    // The profile runs from end to start, so points[n - 1] is nearest the start and points[0]
    // nearest the end. The two base points take their plan position from the profile, which keeps
    // both sides of the face vertical, and their level from the nodes. Where the roof covers only
    // part of the member, the face spans only that part.
    face.polygon = {{points[n - 1].x, points[n - 1].y, face.start.z},
                    {points[0].x, points[0].y, face.end.z}};
    face.polygon.insert(face.polygon.end(), points, points + n);
    return true;
}

double face_area(const member_face& face) {
    double true_area = 0, plan_area = 0;
    // The face stands upright, so its plan area says nothing about its size; only the true area is
    // used.
    sloped_polygon_area(static_cast<int>(face.polygon.size()), face.polygon.data(), true_area,
                        plan_area);
    return true_area;
}

}  // namespace

// Compares the unit vectors from a to b and from a to c, each component within 0.00001. Direction
// matters: with a at 0, b at 1 and c at -1 on one axis the result is 0, although the three share a
// line. The length tests come first because they prevent a division by zero.
int collinear_3d(const model_point& a, const model_point& b, const model_point& c) {
    const model_point ab{b.x - a.x, b.y - a.y, b.z - a.z};
    const model_point ac{c.x - a.x, c.y - a.y, c.z - a.z};
    const double ab2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    const double ac2 = ac.x * ac.x + ac.y * ac.y + ac.z * ac.z;
    if (ab2 < 0.00001) return -1;
    if (ac2 < 0.00001) return -2;
    const double lb = std::sqrt(ab2);
    const double lc = std::sqrt(ac2);
    const bool same = std::abs(ab.x / lb - ac.x / lc) < 0.00001 &&
                      std::abs(ab.y / lb - ac.y / lc) < 0.00001 &&
                      std::abs(ab.z / lb - ac.z / lc) < 0.00001;
    return same ? 1 : 0;
}

int roof_profile_above_line(int block, const model_segment& line,
                            model_point (&points)[roof_profile_capacity]) {
    if (block < 0 || block >= roof_storey_count) return 0;
    roof_storey& roof = vkcom.roof_model[block];
    const plane_point s{line.start.x * face_scale, line.start.y * face_scale};
    const plane_point e{line.end.x * face_scale, line.end.y * face_scale};
    plane_point s_in = s, e_in = e;
    point_at_distance(s, e, end_inset, s_in);
    point_at_distance(e, s, end_inset, e_in);
    const plane_point middle{(s_in.x + e_in.x) / 2, (s_in.y + e_in.y) / 2};
    // Must run before the outlines are collected, since that loop reads these marks. It also runs
    // for a line that is then rejected as too short.
    mark_planes_above(roof, {e_in, s_in, middle});

    // The vector points from end to start, so t = 0 is the end and t = 1 the start;
    // build_member_face relies on this order. For a 6000 mm member the inset ends are 599990 units
    // apart, which puts the samples about 6 mm apart.
    const double dx = s_in.x - e_in.x, dy = s_in.y - e_in.y;
    if (dx * dx + dy * dy < 0.00001) return 0;

    std::vector<scaled_outline> outlines;
    const int planes = std::clamp(roof.plane_count, 0, roof_plane_capacity);
    for (int p = 0; p < planes; ++p)
        if (plane_not_above_mark(roof.planes[p]) == 0 && plane_in_current_zone(roof.planes[p]))
            outlines.push_back(scaled_plane(roof.planes[p]));

    int count = 0;
    for (int i = 0; i <= profile_intervals; ++i) {
        const double t = static_cast<double>(i) / profile_intervals;
        const plane_point at{e_in.x + t * dx, e_in.y + t * dy};
        // A sample without roof leaves count as it is and its slot is used again, so the profile
        // joins the points on both sides of a gap directly.
        if (highest_roof_point(outlines, at, points[count])) ++count;
    }
    if (count < 2) return 0;
    count = prune_straight_runs(points, count);
    // Back to mm only after pruning, because the tolerances of collinear_3d are applied to face
    // units.
    for (int k = 0; k < count; ++k)
        points[k] = {points[k].x / face_scale, points[k].y / face_scale, points[k].z / face_scale};
    return count;
}

int member_face_area_below_roof(int storey, int x0, int y0, int x1, int y1, double& area) {
    area = 0;
    member_face face;
    if (!build_member_face(storey, x0, y0, x1, y1, face)) return -1;
    area = face_area(face);
    return 0;
}

int member_face_roof_load(int storey, int x0, int y0, int x1, int y1, double& area,
                          double (&shares)[2]) {
    area = 0;
    shares[0] = shares[1] = 0;
    member_face face;
    if (!build_member_face(storey, x0, y0, x1, y1, face)) return -1;
    area = face_area(face);
    end_force_totals totals{};
    set_load_transfer_context(1, 0, 0, 0);
    transfer_panel_load(face_panel_to_member, {face.start, face.end}, face.polygon, 0, 0, &totals,
                        -1);
    // The start shear changes sign and the end shear does not: shears of -3 and 3 give shares of 3
    // and 3.
    shares[0] = -totals.shears[0];
    shares[1] = totals.shears[1];
    return 0;
}

int member_clear_height_below_roof(int storey, int x0, int y0, int x1, int y1, double& height) {
    height = 0;
    member_face face;
    if (!build_member_face(storey, x0, y0, x1, y1, face)) return -1;
    double rise = 0;
    // Measured from the start node's level even when the end lies at another one. Starting from 0
    // keeps the height from going negative when the roof is lower. A highest point at 4500 mm over
    // a start at 1000 mm gives 3.5 m.
    for (const model_point& p : face.profile) rise = std::max(rise, p.z - face.start.z);
    height = 0.001 * rise;
    return 0;
}

namespace {

// The outer wall of the weight kind starting at the node in direction d, by its table:
// the face between it and the roof, when nothing stands on it in the storey above.
template <typename Wall>
bool counts_as_top_face(Wall* table, int kind, int storey, int code, int weight_kind,
                        const Wall*& found) {
    const int records = std::min(vkcom.hcnt[kind][storey], members_per_storey);
    if (code <= 0 || table == nullptr || code > records) return false;
    Wall& wall = table[code - 1];
    // Set before the tests of the record, so found may point to a wall that does not count; use it
    // only when the result is true.
    found = &wall;
    return is_live(wall) && wall.exterior != 0 && wall_weight_kind(wall) == weight_kind;
}

// Reads the storey above, so the caller must make sure there is one. Any non-zero entry counts,
// negative ones too, whereas the sum takes up a wall only from a positive entry.
bool wall_above(int storey, int y, int x, int d) {
    const node_record& node = vkcom.htbl[storey + 1][y][x];
    return node.tw[d] != 0 || node.ww[d] != 0;
}

template <typename Wall>
double top_face_area(int storey, const Wall& wall) {
    double area = 0;
    // The return code can be ignored: without a roof above the wall the area is 0 and adds
    // nothing.
    member_face_area_below_roof(storey, wall.start_x, wall.start_y, wall.end_x, wall.end_y, area);
    return area;
}

}  // namespace

int sum_top_member_face_areas(int storey, int weight_kind, double& sum) {
    sum = 0;
    // Index of the highest storey, from 0, with a penthouse counted as one more: kai 3 gives 2
    // without a penthouse and 3 with one.
    const int top = vkcom.kai + (vkcom.penthouse_flag != 0) - 1;
    if (storey < 0 || storey > top || storey >= storey_slot_count) return 0;
    const int rows = std::min(vkcom.spnmax[1], node_grid_size);
    const int columns = std::min(vkcom.spnmax[0], node_grid_size);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            for (int d = 0; d < 2; ++d) {
                const node_record& node = vkcom.htbl[storey][y][x];
                // The comparison with top comes first so that wall_above is not asked about a
                // storey beyond the highest; walls of the top storey therefore go on without this
                // test.
                if (storey < top && wall_above(storey, y, x, d)) continue;
                // A bearing wall takes precedence. If it does not count, for instance because its
                // weight kind differs, an ordinary wall entered at the same node and direction is
                // not tried instead.
                if (node.tw[d] > 0) {
                    const bearing_wall_record* wall = nullptr;
                    if (counts_as_top_face(vkcom.w_h[storey], bearing_wall_kind, storey, node.tw[d],
                                           weight_kind, wall))
                        sum += top_face_area(storey, *wall);
                } else if (node.ww[d] > 0) {
                    const wall_record* wall = nullptr;
                    if (counts_as_top_face(vkcom.k_h[storey], wall_kind, storey, node.ww[d],
                                           weight_kind, wall))
                        sum += top_face_area(storey, *wall);
                }
            }
    return 0;
}
