// Division of the two-way floor panels into load regions and strips.
#include "calc/load_transfer/two_way_strips.h"

#include "calc/load_transfer/located_message.h"
#include "calc/load_transfer/two_way_panels.h"
#include "geometry/plan_geometry.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Rays are finite segments of this length. At 45 degrees a ray reaches about 7071 mm along and
// across, so the two rays from the ends of a rectangle's shorter side meet within their length up
// to a side of about 14142 mm.
constexpr double ray_length = 10000.0;         // bisector rays from the corners, mm
constexpr double cut_half_length = 10000.0;    // cut lines reach this far either side, mm
constexpr double cut_extension = 0.0001;       // cut lines and edges meet within this, mm
constexpr double shortest_segment = 1e-7;      // a shorter segment ends a side, mm
constexpr double closest_strip_points = 0.05;  // a stored strip point is at least this far on
// A strip that needs its points reordered and has more than this many is given up and comes back
// empty.
constexpr int most_reordered_points = 6;

// Row and column count from 0, while segments and boxes hold grid numbers from 1, so callers pass
// y - 1 and x - 1, the row first.
plane_point node_point(int storey, int row, int column) {
    const node_record& node = vkcom.htbl[storey][row][column];
    return {node.za[0], node.za[1]};
}

// The point placed at its distance from the centre, its direction turned by angle degrees.
plane_point turned_about(const plane_point& centre, const plane_point& point, double angle) {
    plane_point out = centre;
    point_at_angle(centre, deg_to_rad(points_angle_deg(centre, point) + angle),
                   point_distance_xy(centre, point), out);
    return out;
}

bool same_point(const plane_point& p, const plane_point& q, double scale) {
    return values_differ(p.x * scale, q.x * scale) == 0 &&
           values_differ(p.y * scale, q.y * scale) == 0;
}

bool contains_point(const std::vector<plane_point>& points, const plane_point& p, double scale) {
    return std::any_of(points.begin(), points.end(),
                       [&](const plane_point& q) { return same_point(p, q, scale); });
}

// Adds where the cut at x crosses the region's edges, in edge order, each point once.
void add_cut_crossings(double x, double base_y, const std::vector<plane_point>& region,
                       std::vector<plane_point>& points) {
    // The cut is vertical, so the region must already be in its base frame. It runs from 10000 mm
    // below the base line to 10000 mm above it, and edges farther off are not met.
    const plane_point cut_start{x, base_y - cut_half_length};
    const plane_point cut_end{x, base_y + cut_half_length};
    const size_t n = region.size();
    for (size_t k = 0; k < n; ++k) {
        plane_point crossing;
        // The modulo closes the outline from the last point to the first. Edge 0 is the base, so a
        // cut's crossing with the base is stored before its crossing with an upper edge. A cut
        // through a corner can meet two edges there, and the containment test keeps one point.
        if (intersect_extended_segments(cut_extension, cut_start, cut_end, region[k],
                                        region[(k + 1) % n], crossing) == 0 &&
            !contains_point(points, crossing, 1.0))
            points.push_back(crossing);
    }
}

// The strip of the region (in its base frame) between the cuts at x0 and x1, starting with
// the two ends of its base.
std::vector<plane_point> strip_between_cuts(double x0, double x1,
                                            const std::vector<plane_point>& region) {
    // Example: the trapezoid (0,0), (6000,0), (4000,2000), (2000,2000) cut at 0 and 3000 gives the
    // crossings (0,0), (3000,0), (3000,2000). The corner (2000,2000) lies between the cuts and is
    // added last, which closes the outline.
    std::vector<plane_point> crossings;
    add_cut_crossings(x0, region[0].y, region, crossings);
    add_cut_crossings(x1, region[0].y, region, crossings);
    if (crossings.size() >= 3) {
        // A cut meets the outline in at most two points, so with three or more crossings the first
        // lies on the cut at x0 and the third on the cut at x1, whichever of them gave two.
        const double low = std::min(crossings[0].x, crossings[2].x);
        const double high = std::max(crossings[0].x, crossings[2].x);
        // Points 0 and 1 are the base ends, so the search starts at 2. The strict comparison
        // leaves out a corner lying on a cut, which is already a crossing. Region order runs back
        // along the top from right to left, as the strip's outline needs after the second cut.
        for (size_t k = 2; k < region.size(); ++k)
            if (region[k].x > low && region[k].x < high) crossings.push_back(region[k]);
    }
    std::vector<plane_point> strip;
    for (const plane_point& point : crossings)
        if (!contains_point(strip, point, 0.1)) strip.push_back(point);
    if (strip.size() >= 2 && values_differ(strip[0].x, strip[1].x) == 0) {
        // Both first points lie on the earlier cut: go round from its base end.
        if (strip.size() < 3 || strip.size() > most_reordered_points) return {};
        // The same trapezoid cut at 3000 and 6000 gives (3000,0), (3000,2000), (6000,0),
        // (4000,2000). Moving the second point to the end makes it (3000,0), (6000,0),
        // (4000,2000), (3000,2000), so that points 0 and 1 are the base from which
        // clean_strip_polygon measures the depth.
        std::rotate(strip.begin() + 1, strip.begin() + 2, strip.end());
    }
    return strip;
}

strip_polygon to_strip_polygon(const std::vector<plane_point>& points) {
    strip_polygon strip{};
    // Points beyond the fixed array of the polygon are dropped.
    const size_t count = std::min<size_t>(points.size(), strip_polygon_points);
    strip.point_count = static_cast<int16_t>(count);
    for (size_t k = 0; k < count; ++k) strip.points[k] = {points[k].x, points[k].y, 0.0};
    return strip;
}

void report_strip_overflow(int storey) {
    // The flag keeps the message to one per storey and also ends the panel loop in
    // process_storey_two_way_panels.
    if (two_way_work.strips_overflowed[storey]) return;
    two_way_work.strips_overflowed[storey] = true;
    write_located_message(located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                          "両方向荷重の分割数が上限(10000)を超えました。");
}

// The list may hold at most four points, the room in load_region::points.
load_region make_region(std::initializer_list<plane_point> points) {
    load_region region;
    for (const plane_point& point : points) region.points[region.point_count++] = point;
    return region;
}

// The segments along side 0 (bottom, left to right), 1 (right, upwards), 2 (top, right to
// left) or 3 (left, downwards) of the panel that border it.
std::vector<side_segment> side_segments(int panel, const two_way_panel_box& box, int side) {
    const int storey = box.storey;
    std::vector<side_segment> found;
    const auto take = [&](int row, int column, int direction) {
        int source = 0;
        const int number = segment_start_at_node(storey, row, column, direction, source);
        const two_way_node_work& work = two_way_work.nodes[storey][row][column];
        // A segment on the outline of the box may belong to other panels only, so one of its two
        // panel marks must be this panel.
        const bool borders = direction == 0 ? work.panel_below == panel || work.panel_above == panel
                                            : work.panel_left == panel || work.panel_right == panel;
        const member_segment* segment = find_member_segment(storey, number);
        if (segment == nullptr || !borders) return;
        found.push_back(
            {number, point_distance(node_point(storey, segment->start_y - 1, segment->start_x - 1),
                                    node_point(storey, segment->end_y - 1, segment->end_x - 1))});
    };
    // The sides run round the panel in the order of its corners, so the top and left are walked
    // backwards. The lengths then follow each other from the region's first point, where the
    // cutting starts. Segments are found at their lower-numbered node, so the loops leave out the
    // node at the maximum, where a segment would lead out of the box.
    switch (side) {
        case 0:
            for (int x = box.xmin; x < box.xmax; ++x) take(box.ymin - 1, x - 1, 0);
            break;
        case 1:
            for (int y = box.ymin; y < box.ymax; ++y) take(y - 1, box.xmax - 1, 1);
            break;
        case 2:
            for (int x = box.xmax - 1; x >= box.xmin; --x) take(box.ymax - 1, x - 1, 0);
            break;
        default:
            for (int y = box.ymax - 1; y >= box.ymin; --y) take(y - 1, box.xmin - 1, 1);
    }
    return found;
}

// The bisector ray of each corner. P3 takes its neighbours as P0 then P2.
void corner_rays(const plane_point corners[4], model_segment rays[4]) {
    for (int i = 0; i < 4; ++i) {
        const plane_point& before = corners[i == 3 ? 0 : (i + 3) % 4];
        const plane_point& after = corners[i == 3 ? 2 : (i + 1) % 4];
        // At P0 of an upright rectangle the neighbours lie at 90 and 0 degrees, and the mean of 45
        // sends the ray into the panel.
        const double angle = mean_angle_deg(points_angle_deg(corners[i], before),
                                            points_angle_deg(corners[i], after));
        plane_point end;
        point_at_angle(corners[i], deg_to_rad(angle), ray_length, end);
        rays[i] = {{corners[i].x, corners[i].y, 0.0}, {end.x, end.y, 0.0}};
    }
}

int ray_crossing(const model_segment& first, const model_segment& second, plane_point& out) {
    model_point crossing;
    const int code = intersect_lines(first.start, first.end, second.start, second.end, crossing);
    // The point is written whatever the code is, so the caller has to judge the code before using
    // it.
    out = {crossing.x, crossing.y};
    return code;
}

int longest_side(const plane_point corners[4]) {
    int longest = 0;
    double longest_length = -1.0;
    for (int side = 0; side < 4; ++side) {
        const double length = point_distance_xy(corners[side], corners[(side + 1) % 4]);
        // The strict comparison keeps the first of equal sides: a square gives side 0, a rectangle
        // side 0 or 1.
        if (length > longest_length) longest = side, longest_length = length;
    }
    return longest;
}

}  // namespace

std::vector<panel_edges> collect_panel_edges(int storey) {
    std::vector<panel_edges> edges(1);
    // A row of n spans has n + 1 nodes, hence the inclusive loops. The cap keeps the last index
    // inside the node grid.
    const int last_row = std::min(plan_span_count_y, node_grid_size - 1);
    const int last_column = std::min(plan_span_count_x, node_grid_size - 1);
    for (int row = 0; row <= last_row; ++row)
        for (int column = 0; column <= last_column; ++column)
            for (int direction = 0; direction < 2; ++direction) {
                int source = 0;
                const member_segment* segment = find_member_segment(
                    storey, segment_start_at_node(storey, row, column, direction, source));
                if (segment == nullptr) continue;
                const two_way_node_work& work = two_way_work.nodes[storey][row][column];
                const int first = direction == 0 ? work.panel_below : work.panel_left;
                const int second = direction == 0 ? work.panel_above : work.panel_right;
                for (int panel : {first, second}) {
                    // A segment with the same panel on both sides lies inside it and is skipped
                    // for both entries, so it adds neither to the count nor to the box.
                    if (panel <= 0 || (panel == second && second == first)) continue;
                    if (panel >= static_cast<int>(edges.size())) edges.resize(panel + 1);
                    panel_edges& edge = edges[panel];
                    // The first segment sets the box outright, because the initial zeros would
                    // otherwise win every minimum.
                    const bool first_edge = edge.count++ == 0;
                    edge.xmin =
                        first_edge ? segment->start_x : std::min<int>(edge.xmin, segment->start_x);
                    edge.ymin =
                        first_edge ? segment->start_y : std::min<int>(edge.ymin, segment->start_y);
                    edge.xmax =
                        first_edge ? segment->end_x : std::max<int>(edge.xmax, segment->end_x);
                    edge.ymax =
                        first_edge ? segment->end_y : std::max<int>(edge.ymax, segment->end_y);
                }
            }
    return edges;
}

int process_two_way_floor_loads() {
    // The span counts bound the node scan in collect_panel_edges, and the panel marks and classes
    // must exist before a storey is divided, so both calls come before the loop.
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    find_two_way_panels();
    for (int storey = calc_storey_count() - 1; storey >= 0; --storey)
        process_storey_two_way_panels(storey);
    return 0;
}

int process_storey_two_way_panels(int storey) {
    if (storey == 0 && vkcom.building_shape.structure_kind >= 2) return -1;
    const std::vector<panel_edges> edges = collect_panel_edges(storey);
    // A panel that cannot be divided still returns 1, so it does not stop the panels after it.
    // Only a number without two edge segments or a full strip table ends the loop.
    for (int panel = 1; process_two_way_panel(storey, panel, edges) == 1; ++panel)
        if (two_way_work.strips_overflowed[storey]) break;
    return 0;
}

int process_two_way_panel(int storey, int panel, const std::vector<panel_edges>& edges) {
    if (panel >= static_cast<int>(edges.size()) || edges[panel].count < 2) return 0;
    const panel_edges& edge = edges[panel];
    const two_way_panel_box box{edge.xmin, edge.ymin, edge.xmax, edge.ymax, storey};
    // The corners go round from lower left to lower right, upper right and upper left. Side i
    // therefore runs from corner i to the next one, which the side numbers and the regions rely
    // on.
    const plane_point corners[4] = {node_point(storey, box.ymin - 1, box.xmin - 1),
                                    node_point(storey, box.ymin - 1, box.xmax - 1),
                                    node_point(storey, box.ymax - 1, box.xmax - 1),
                                    node_point(storey, box.ymax - 1, box.xmin - 1)};
    divide_two_way_panel(panel, box, corners);
    return 1;
}

int divide_two_way_panel(int panel, const two_way_panel_box& box, const plane_point corners[4]) {
    model_segment rays[4];
    corner_rays(corners, rays);
    // Sides 1 and 3 are the right and left ones, so an odd result means that the panel is longer
    // in Y.
    const bool ridge_along_y = longest_side(corners) % 2 == 1;
    plane_point a;
    plane_point b;
    // The ridge ends are where the rays from the two ends of each short side meet. A panel 4000
    // wide and 6000 high pairs P0 with P1 and P2 with P3, giving a = (2000,2000) and b =
    // (2000,4000).
    const int code_a = ray_crossing(rays[0], rays[ridge_along_y ? 1 : 3], a);
    const int code_b = ray_crossing(rays[2], rays[ridge_along_y ? 3 : 1], b);
    constexpr int parallel = 4;
    // One crossing outside its rays is tolerated and its point used as returned; two are not.
    if (code_a == parallel || code_b == parallel || (code_a != 0 && code_b != 0)) return -1;
    const plane_point* p = corners;
    load_region regions[4];
    if (ridge_along_y) {
        // Each region begins with the two corners of its side and goes on round in the same
        // direction, so the base is its first edge. In a square a and b coincide, and the doubled
        // point is dropped later by clean_strip_polygon.
        regions[0] = make_region({p[0], p[1], a});
        regions[1] = make_region({p[1], p[2], b, a});
        regions[2] = make_region({p[2], p[3], b});
        regions[3] = make_region({p[3], p[0], a, b});
    } else {
        regions[0] = make_region({p[0], p[1], b, a});
        regions[1] = make_region({p[1], p[2], b});
        regions[2] = make_region({p[2], p[3], a, b});
        regions[3] = make_region({p[3], p[0], a});
    }
    for (int side = 0; side < 4; ++side) {
        const std::vector<side_segment> segments = side_segments(panel, box, side);
        // A side without bordering segments gets no record, and its region is not passed on to the
        // other sides.
        if (segments.empty()) continue;
        std::vector<double> lengths;
        for (const side_segment& segment : segments) lengths.push_back(segment.length);
        divide_region_into_strips(regions[side], lengths);
        store_two_way_strips(box.storey, segments, regions[side], panel, side + 1);
    }
    return 0;
}

void divide_region_into_strips(load_region& region, const std::vector<double>& lengths) {
    const std::vector<plane_point> points(region.points, region.points + region.point_count);
    region.strips.clear();
    // A lone segment takes the whole region uncut, whatever its length.
    if (lengths.size() == 1) {
        region.strips.push_back(to_strip_polygon(points));
        return;
    }
    // In the base frame the region's first side runs along +x from its first point.
    const plane_point origin = points[0];
    const double base_angle = points_angle_deg(origin, points[1]);
    std::vector<plane_point> base;
    for (const plane_point& point : points)
        base.push_back(turned_about(origin, point, -base_angle));
    // Cuts add up from the base start: lengths of 2000 and 4000 cut at 0, 2000 and 6000 mm from
    // it.
    double cut = origin.x;
    for (double length : lengths) {
        if (length < shortest_segment) break;
        std::vector<plane_point> strip = strip_between_cuts(cut, cut + length, base);
        for (plane_point& point : strip) point = turned_about(origin, point, base_angle);
        // An empty strip is stored too, so that strip k stays paired with segment k.
        region.strips.push_back(to_strip_polygon(strip));
        cut += length;
    }
}

void store_two_way_strips(int storey, const std::vector<side_segment>& segments,
                          const load_region& region, int panel, int side) {
    for (size_t k = 0; k < segments.size() && k < region.strips.size(); ++k) {
        if (segments[k].length < shortest_segment) return;
        int& count = vkcom.joistless_strip_count[storey];
        // Testing before the append keeps the index inside the table; the records already stored
        // stay.
        if (count >= joistless_strips_per_storey) {
            report_strip_overflow(storey);
            return;
        }
        // The pointer is not null, because side_segments keeps only numbers that have a segment.
        const member_segment* segment = find_member_segment(storey, segments[k].number);
        joistless_strip_record& record = vkcom.joistless_floor_results[storey][count++];
        record = joistless_strip_record{};
        record.member_kind = segment->member_kind;
        record.member_index = segment->member_index;
        record.segment_number = segments[k].number;
        record.load_class = two_way_work.two_way_panel_class[storey][panel];
        record.side = side;
        record.plan_strip = region.strips[k];
        double depth = 0.0;
        // Only the record's copy is cleaned; the region keeps its strips as they were cut.
        clean_strip_polygon(record.plan_strip, depth);
        record.strip_depth = static_cast<float>(depth);
    }
}

void clean_strip_polygon(strip_polygon& strip, double& depth) {
    const int count = std::clamp<int>(strip.point_count, 0, strip_polygon_points);
    int kept = 0;
    // Points are compacted in place. The write index never passes the read index, so no unread
    // point is overwritten. The distance is taken from the last kept point, so a run of close
    // points cannot creep along.
    for (int k = 0; k < count; ++k) {
        const strip_point& point = strip.points[k];
        double distance = 0.0;
        if (kept > 0)
            distance_between({strip.points[kept - 1].x, strip.points[kept - 1].y},
                             {point.x, point.y}, distance);
        if (kept == 0 || distance >= closest_strip_points)
            strip.points[kept++] = {point.x, point.y, 0.0};
    }
    strip.point_count = static_cast<int16_t>(kept);
    depth = 0.0;
    const plane_point base_start{strip.points[0].x, strip.points[0].y};
    const plane_point base_end{strip.points[1].x, strip.points[1].y};
    // With fewer than three kept points the loop does not run and the depth stays 0, so the base
    // points read above have no effect. The strip (0,0), (3000,0), (3000,2000), (2000,2000) gets a
    // depth of 2000.
    for (int k = 2; k < kept; ++k) {
        double distance = 0.0;
        point_line_distance(base_start, base_end, {strip.points[k].x, strip.points[k].y}, distance);
        depth = std::max(depth, distance);
    }
}
