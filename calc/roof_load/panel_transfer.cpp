// Load panels carried into their supporting line's frame and booked, and the polygon
// operations that cut panels before a transfer.
#include "calc/roof_load/panel_transfer.h"

#include "calc/roof_load/member_line_loads.h"
#include "calc/roof_load/rotations.h"
#include "calc/roof_load/span_clipping.h"
#include "geometry/plane_geometry.h"
#include "geometry/solid_geometry.h"

#include <cmath>
#include <cstdlib>

int load_transfer_flags;
int16_t load_transfer_tags[3];

namespace {

// Reach of the vertical through a line end when it is lifted onto the panel's plane, mm.
constexpr double lift_reach = 1000000.0;
// Angles up to this are taken as none, degrees.
// Reach of the cut lines through the ends of a span, mm.
constexpr double span_cut_reach = 100000.0;
// How far a polygon's edges are lengthened before they are cut, mm.
constexpr double edge_extension = 20.0;
// Points of a cut polygon closer than this to the one before are dropped, mm.
constexpr double cut_point_spacing = 3.0;

// The end's z on the panel's plane; false when the plane cannot be found below or above it.
bool lift_onto_panel(const std::vector<model_point>& panel, model_point& end) {
    const model_point low{end.x, end.y, -lift_reach};
    const model_point high{end.x, end.y, lift_reach};
    model_point hit;
    if (segment_polygon_hit(panel.data(), low, high, static_cast<int>(panel.size()), hit) == -10)
        return false;
    end.z = hit.z;
    return true;
}

void rotate_all(std::vector<model_point>& points, double angle, int axis) {
    rotate_points(static_cast<int>(points.size()), points.data(), angle, axis);
}

// The vertex that decides which side of the line the panel turns to: of the vertices from the
// third on the one farthest from the line in y (the first on ties), else the second.
std::size_t reference_vertex(const std::vector<model_point>& points, std::size_t n) {
    if (n <= 2) return 1;
    std::size_t reference = 2;
    for (std::size_t i = 3; i < n; ++i)
        if (std::fabs(points[i].y) > std::fabs(points[reference].y)) reference = i;
    return reference;
}

// Turns the panel (points 0 .. n-1) with the line (points n, n+1, the start at the origin) so
// that the line runs along +X and the panel lies in the XY plane on the +Y side.
void turn_into_line_frame(std::vector<model_point>& points, std::size_t n) {
    const model_point& end = points[n + 1];
    const double a1 = direction_angle_deg(0.0, 0.0, end.x, end.y);
    if (a1 > angle_tolerance) rotate_all(points, 360.0 - a1, rotation_axis_z);
    const double a2 = direction_angle_deg(0.0, 0.0, points[n + 1].x, points[n + 1].z);
    if (a2 > angle_tolerance) rotate_all(points, a2, rotation_axis_y);
    const model_point& reference = points[reference_vertex(points, n)];
    const double a3 = direction_angle_deg(0.0, 0.0, reference.y, reference.z);
    if (a3 > angle_tolerance) rotate_all(points, 360.0 - a3, rotation_axis_x);
}

// A length truncated after moving it 0.01 away from zero.
int32_t truncated_mm(double value) {
    return static_cast<int32_t>(value >= 0.0 ? value + 0.01 : value - 0.01);
}

void take_loaded_edge(const std::vector<model_point>& points, std::size_t n,
                      panel_load_record& record) {
    const int edge = load_transfer_tags[1];
    if (edge < 1 || static_cast<std::size_t>(edge) > n) return;
    const model_point& from = points[edge - 1];
    const model_point& to = points[static_cast<std::size_t>(edge) == n ? 0 : edge];
    record.has_loaded_edge = true;
    record.loaded_edge[0] = {from.x, from.y};
    record.loaded_edge[1] = {to.x, to.y};
}

}  // namespace

int set_load_transfer_context(int flags, int mode, int edge, int intensity) {
    load_transfer_flags = flags;
    load_transfer_tags[2] = static_cast<int16_t>(mode);
    load_transfer_tags[1] = static_cast<int16_t>(edge);
    load_transfer_tags[0] = static_cast<int16_t>(intensity);
    return intensity;
}

int build_panel_load_record(int mode, const model_segment& line,
                            const std::vector<model_point>& panel, int load_kind, int storey,
                            end_force_totals* totals, panel_load_record& record) {
    const std::size_t n = panel.size();
    if (n < 2) return -1;
    model_point start = line.start;
    model_point end = line.end;
    const bool start_lifted = lift_onto_panel(panel, start);
    const bool end_lifted = lift_onto_panel(panel, end);
    if (!(start_lifted && end_lifted) && mode != face_panel_to_member) return -1;

    // Panel vertices, then the line's start and end, with the lifted start as origin.
    std::vector<model_point> points;
    for (const model_point& p : panel)
        points.push_back({p.x - start.x, p.y - start.y, p.z - start.z});
    points.push_back({0.0, 0.0, 0.0});
    points.push_back({end.x - start.x, end.y - start.y, end.z - start.z});
    turn_into_line_frame(points, n);

    record = panel_load_record{};
    take_loaded_edge(points, n, record);
    const bool line_load = mode == panel_to_member || mode == face_panel_to_member;
    const double first_x = line_load ? 0.0 : points[0].x;
    for (std::size_t i = 0; i < n; ++i)
        record.vertices.push_back({points[i].x - first_x, points[i].y});
    record.line_length = static_cast<int32_t>(points[n + 1].x + 0.01);
    record.x_offset = line_load ? 0 : truncated_mm(first_x);
    record.load_kind = static_cast<int16_t>(load_kind);
    record.edge_line_load = load_transfer_tags[0];
    record.storey = static_cast<int16_t>(storey);
    record.totals = totals;
    record.flags = static_cast<uint8_t>(load_transfer_flags);
    record.byte_a = static_cast<uint8_t>(line_load ? load_transfer_tags[2] : load_transfer_tags[1]);
    record.byte_b = static_cast<uint8_t>(line_load ? load_transfer_tags[1] : 0);
    return 0;
}

int transfer_panel_load(int mode, const model_segment& line, const std::vector<model_point>& panel,
                        int load_kind, int storey, end_force_totals* totals, int member_tag) {
    panel_load_record record;
    if (build_panel_load_record(mode, line, panel, load_kind, storey, totals, record) != 0)
        return -1;
    if (mode == panel_to_member || mode == face_panel_to_member)
        apply_member_line_load(record, member_tag, storey - 1);
    else
        add_area_load_totals(record);
    return 0;
}

std::vector<polygon_crossing> polygon_line_crossings(const plane_point& line_start,
                                                     const plane_point& line_end,
                                                     const std::vector<plane_point>& polygon) {
    const int n = static_cast<int>(polygon.size());
    std::vector<polygon_crossing> crossings;
    for (int i = 0; i < n; ++i) {
        plane_point at;
        const int code = intersect_extended_segments(
            edge_extension, polygon[i], polygon[(i + 1) % n], line_start, line_end, at);
        if (code == 0 || code == 1) crossings.push_back({at, i});
    }
    return crossings;
}

bool line_cuts_polygon(const plane_point& line_start, const plane_point& line_end,
                       const std::vector<plane_point>& polygon) {
    return polygon_line_crossings(line_start, line_end, polygon).size() >= 2;
}

int cut_polygon_by_line(const plane_point& line_start, const plane_point& line_end,
                        std::vector<plane_point>& polygon, int side) {
    const int n = static_cast<int>(polygon.size());
    const std::vector<polygon_crossing> crossings =
        polygon_line_crossings(line_start, line_end, polygon);
    if (crossings.size() < 2) return n;

    const polygon_crossing* lowest = &crossings[0];
    const polygon_crossing* highest = &crossings[0];
    for (const polygon_crossing& c : crossings) {
        if (c.point.x < lowest->point.x) lowest = &c;
        if (c.point.x > highest->point.x) highest = &c;
    }
    std::vector<plane_point> ring{lowest->point, highest->point};
    if (side == 0) {
        for (int i = (highest->edge + 1) % n, steps = 0; steps < n; i = (i + 1) % n, ++steps) {
            ring.push_back(polygon[i]);
            if (i == lowest->edge) break;
        }
    } else {
        const int last = (lowest->edge + 1) % n;
        for (int i = highest->edge, steps = 0; steps < n; i = (i + n - 1) % n, ++steps) {
            ring.push_back(polygon[i]);
            if (i == last) break;
        }
    }
    polygon.clear();
    for (const plane_point& point : ring)
        if (polygon.empty() || point_distance_xy(point, polygon.back()) >= cut_point_spacing)
            polygon.push_back(point);
    return static_cast<int>(polygon.size());
}

int clip_polygon_to_span(const plane_point& start, const plane_point& end,
                         std::vector<plane_point>& polygon, int flags) {
    return span_clipping::clip_to_span(polygon, start.x, end.x, flags, span_cut_reach);
}

namespace {

// The plan portion with each vertex lifted onto the polygon's plane; false when the plane
// cannot be found above a vertex.
bool lift_onto_polygon(const std::vector<model_point>& polygon,
                       const std::vector<plane_point>& portion, std::vector<model_point>& lifted) {
    lifted.clear();
    for (const plane_point& p : portion) {
        model_point point{p.x, p.y, 0.0};
        if (!lift_onto_panel(polygon, point)) return false;
        lifted.push_back(point);
    }
    return true;
}

}  // namespace

void transfer_polygon_portions(const plane_point& cut_start, const plane_point& cut_end,
                               const std::vector<model_point>& polygon, int sides, int clip_flags,
                               const panel_destination& destination) {
    std::vector<plane_point> outline;
    for (const model_point& p : polygon) outline.push_back({p.x, p.y});
    for (int side = 0; side < sides; ++side) {
        std::vector<plane_point> portion = outline;
        cut_polygon_by_line(cut_start, cut_end, portion, side);
        clip_polygon_to_span(cut_start, cut_end, portion, clip_flags);
        std::vector<model_point> lifted;
        if (!lift_onto_polygon(polygon, portion, lifted)) continue;
        set_load_transfer_context(1, 0, 0, 0);
        transfer_panel_load(destination.mode, destination.line, lifted, destination.load_kind,
                            destination.storey, destination.totals, destination.member_tag);
    }
}
