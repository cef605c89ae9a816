// Load-polygon areas of the roof model in the regions between wall lines.
#include "calc/member_design/load_polygon_regions.h"

#include "calc/roof_load/roof_polygons.h"
#include "calc/sloped_polygon_area.h"
#include "geometry/plane_geometry.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a region reaches past the outermost nodes, mm.
constexpr double region_reach = 500000.0;
// A region holds both rows of a strip and four corners.
constexpr int region_capacity = 2 * max_grid_lines + 4;
// Up to two crossings take the place of an outside vertex.
constexpr int clipped_capacity = 2 * load_polygon_vertex_capacity;
constexpr int crossings_per_edge = 8;
constexpr int roof_load_kind = 1;

// Load kind of the roof model for weight kind k: floor 2, roof 1, others 3-11.
int polygon_kind_of(int k) {
    return k == 0 ? 2 : k == 1 ? 1 : k + 1;
}

// A region under construction: the node grid of one storey seen from direction d, where
// node (l, m) is position m on line l.
struct region_builder {
    region_builder(int storey_index, int direction) : storey(storey_index), d(direction) {}

    int storey;
    int d;
    model_point points[region_capacity];
    int count = 0;

    int last_line() const { return std::clamp(vkcom.spnmax[1 - d], 1, max_grid_lines) - 1; }
    int last_position() const { return std::clamp(vkcom.spnmax[d], 1, max_grid_lines) - 1; }

    // Node (l, m); a line past the last (the region beyond the last line) is the last line.
    const node_record& node(int l, int m) const {
        l = std::clamp(l, 0, last_line());
        return d == 0 ? vkcom.htbl[storey][l][m] : vkcom.htbl[storey][m][l];
    }
    // Node (l, m) moved by `along` on the line and `across` it.
    void add(int l, int m, double along, double across) {
        const node_record& n = node(l, m);
        model_point p{n.za[0], n.za[1], n.za[2]};
        (d == 0 ? p.x : p.y) += along;
        (d == 0 ? p.y : p.x) += across;
        if (count > 0) {
            const model_point& q = points[count - 1];
            if (std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6 &&
                std::fabs(p.z - q.z) < 1e-6)
                return;
        }
        if (count < region_capacity) points[count++] = p;
    }
    void add_line(int l, bool forwards) {
        const int last = last_position();
        for (int k = 0; k <= last; ++k) add(l, forwards ? k : last - k, 0, 0);
    }
};

// The region of direction d before line c, beyond it, or between lines c and b.
void build_region(region_builder& region, int c, int b) {
    const int last = region.last_position();
    const double e = region_reach;
    if (b == region_before_line) {
        region.add(0, 0, -e, -e);
        region.add(0, last, e, -e);
        region.add(c, last, e, 0);
        region.add_line(c, false);
        region.add(c, 0, -e, 0);
    } else if (b == region_beyond_line) {
        region.add(c, 0, -e, 0);
        region.add_line(c, true);
        region.add(c, last, e, 0);
        region.add(c, last, e, e);
        region.add(c, 0, -e, e);
    } else {
        region.add(c, 0, -e, 0);
        region.add_line(c, true);
        region.add(c, last, e, 0);
        region.add(b, last, e, 0);
        region.add_line(b, false);
        region.add(b, 0, -e, 0);
    }
}

struct bounds {
    double min_x = 1e9, min_y = 1e9, max_x = -1e9, max_y = -1e9;
};

bounds bounds_of(int n, const model_point* points) {
    bounds box;
    for (int i = 0; i < n; ++i) {
        box.min_x = std::min(box.min_x, points[i].x);
        box.min_y = std::min(box.min_y, points[i].y);
        box.max_x = std::max(box.max_x, points[i].x);
        box.max_y = std::max(box.max_y, points[i].y);
    }
    return box;
}

// The ends of segment a-b, each moved 0.5 mm outwards.
void lengthened(const model_point& a, const model_point& b, plane_point& start, plane_point& end) {
    const plane_point pa{a.x, a.y};
    const plane_point pb{b.x, b.y};
    start = pa;
    end = pb;
    point_at_distance(pa, pb, -0.5, start);
    point_at_distance(pb, pa, -0.5, end);
}

// The crossings of one polygon edge with the region's edges, in the order found.
struct edge_crossings {
    plane_point points[crossings_per_edge];
    int count = 0;
    int nearer = 0;  // the two kept: nearer and farther from the edge's start
    int farther = 0;
};

// The height of a crossing on the polygon edge a-b, from the coordinate that changes more.
double height_on_edge(const model_point& a, const model_point& b, const plane_point& p) {
    const bool by_y = std::fabs(b.y - a.y) >= std::fabs(b.x - a.x);
    const double run = by_y ? b.y - a.y : b.x - a.x;
    if (std::fabs(run) < 1e-7) return a.z;
    const double t = ((by_y ? p.y : p.x) - (by_y ? a.y : a.x)) / run;
    return a.z + (b.z - a.z) * t;
}

void keep_two(const model_point& start, edge_crossings& edge) {
    const plane_point origin{start.x, start.y};
    const double first = point_distance_xy(origin, edge.points[0]);
    for (int j = 1; j < edge.count; ++j) {
        const double distance = point_distance_xy(origin, edge.points[j]);
        if (distance < first) edge.nearer = j;
        if (distance > first) edge.farther = j;
    }
}

}  // namespace

int clipped_polygon_area(int region_count, const model_point* region, int polygon_count,
                         const model_point* polygon, double& plan_area, double& true_area) {
    plan_area = 0.0;
    true_area = 0.0;
    if (region_count < 3 || polygon_count < 3) return -1;
    region_count = std::min(region_count, region_capacity);
    polygon_count = std::min(polygon_count, load_polygon_vertex_capacity);
    const bounds r = bounds_of(region_count, region);
    const bounds p = bounds_of(polygon_count, polygon);
    if (!(r.max_x > p.min_x && r.max_y > p.min_y && p.max_x > r.min_x && p.max_y > r.min_y))
        return 0;

    plane_point outline[region_capacity];
    for (int i = 0; i < region_count; ++i) outline[i] = {region[i].x, region[i].y};
    bool inside[load_polygon_vertex_capacity];
    int inside_count = 0;
    for (int i = 0; i < polygon_count; ++i) {
        inside[i] = point_in_polygon(region_count, outline, {polygon[i].x, polygon[i].y}) != 0;
        inside_count += inside[i];
    }

    edge_crossings edges[load_polygon_vertex_capacity];
    int crossing_total = 0;
    for (int i = 0; i < polygon_count; ++i) {
        plane_point a, b;
        lengthened(polygon[i], polygon[(i + 1) % polygon_count], a, b);
        edge_crossings& edge = edges[i];
        for (int j = 0; j < region_count && edge.count < crossings_per_edge; ++j) {
            plane_point q1, q2, crossing;
            lengthened(region[j], region[(j + 1) % region_count], q1, q2);
            if (intersect_segments(a, b, q1, q2, crossing) == 0)
                edge.points[edge.count++] = crossing;
        }
        crossing_total += edge.count;
        if (edge.count > 0) keep_two(polygon[i], edge);
    }

    if (crossing_total == 0) {
        if (inside_count == 0) return 0;
        if (inside_count == polygon_count)
            return sloped_polygon_area(polygon_count, polygon, true_area, plan_area);
    }

    model_point clipped[clipped_capacity];
    int count = 0;
    auto append = [&](int edge_index, int kept) {
        const model_point& a = polygon[edge_index];
        const model_point& b = polygon[(edge_index + 1) % polygon_count];
        const plane_point& c = edges[edge_index].points[kept];
        if (count < clipped_capacity) clipped[count++] = {c.x, c.y, height_on_edge(a, b, c)};
    };
    for (int i = 0; i < polygon_count; ++i) {
        if (inside[i]) {
            clipped[count++] = polygon[i];
            continue;
        }
        const int ending = (i + polygon_count - 1) % polygon_count;
        if (edges[ending].count > 0) append(ending, edges[ending].farther);
        if (edges[i].count > 0) append(i, edges[i].nearer);
    }
    if (count < 3) return -2;
    return sloped_polygon_area(count, clipped, true_area, plan_area);
}

double load_polygon_area_in_region(int s, int d, int c, int b, int k) {
    const int block = s + 1;
    if (s < 0 || block >= roof_storey_count || d < 0 || d > 1) return 0.0;
    region_builder region(s, d);
    build_region(region, c, b);
    const roof_storey& slot = vkcom.roof_model[block];
    const int kind = polygon_kind_of(k);
    double area = 0.0;
    for (int number = 1; number <= roof_item_count(slot.load_polygon_count); ++number) {
        const load_polygon* polygon = loading_polygon(slot, number, polygon_state_rule::in_use);
        if (polygon == nullptr || polygon_load_kind(*polygon) != kind) continue;
        const std::vector<model_point> outline = polygon_outline(*polygon);
        if (outline.size() <= 2) continue;
        double plan = 0.0, true_area = 0.0;
        clipped_polygon_area(region.count, region.points, static_cast<int>(outline.size()),
                             outline.data(), plan, true_area);
        area += (kind == roof_load_kind ? plan : true_area) * 1e-6;
    }
    return area;
}
