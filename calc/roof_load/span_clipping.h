// Trimming a ring of points (a panel in its line's frame, or a load diagram) to the stretch
// between two cut lines x = start and x = end, vertex order kept.
#pragma once

#include "calc/roof_load/end_forces.h"

#include <cmath>
#include <vector>

namespace span_clipping {

// Points closer than this to a cut line count as on it.
constexpr double cut_tolerance = 0.0001;

enum class kept_side { at_least, at_most };

template <typename Point>
bool kept(const Point& point, double cut, kept_side side) {
    return side == kept_side::at_least ? point.x >= cut - cut_tolerance
                                       : point.x <= cut + cut_tolerance;
}

template <typename Point>
bool near(const Point& a, const plane_point& b) {
    return std::fabs(a.x - b.x) <= cut_tolerance && std::fabs(a.y - b.y) <= cut_tolerance;
}

// Where the edge from a to b crosses the cut line, which reaches from -reach to +reach; a
// crossing next to an end of the edge is that end.
template <typename Point>
Point crossing(const Point& a, const Point& b, double cut, double reach) {
    plane_point at;
    if (segment_crossing({cut, -reach}, {cut, reach}, {a.x, a.y}, {b.x, b.y}, at) == 0 ||
        near(a, at))
        return a;
    if (near(b, at)) return b;
    Point point = a;
    point.x = at.x;
    point.y = at.y;
    return point;
}

// Keeps the part of the closed ring on one side of the cut line, edge by edge from vertex 0,
// with the crossing wherever an edge crosses the line.
template <typename Point>
void clip_ring(std::vector<Point>& ring, double cut, kept_side side, double reach) {
    std::vector<Point> clipped;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& current = ring[i];
        const Point& next = ring[(i + 1) % n];
        const bool current_kept = kept(current, cut, side);
        if (current_kept) clipped.push_back(current);
        if (current_kept != kept(next, cut, side))
            clipped.push_back(crossing(current, next, cut, reach));
    }
    ring.swap(clipped);
}

template <typename Point>
bool same_point(const Point& a, const Point& b) {
    return a.x == b.x && a.y == b.y;
}

template <typename Point>
void drop_closing_points(std::vector<Point>& ring) {
    while (ring.size() > 1 && same_point(ring.back(), ring.front())) ring.pop_back();
}

// Drops points that repeat the first at the end and points that repeat the one before.
template <typename Point>
void drop_repeated_points(std::vector<Point>& ring) {
    drop_closing_points(ring);
    std::vector<Point> distinct;
    for (const Point& point : ring)
        if (distinct.empty() || !same_point(point, distinct.back())) distinct.push_back(point);
    ring.swap(distinct);
    drop_closing_points(ring);
}

// Trims the ring to start <= x <= end: bit 0 of flags leaves the start, bit 1 the end.
// Returns the new count.
template <typename Point>
int clip_to_span(std::vector<Point>& ring, double start, double end, int flags, double reach) {
    if ((flags & 1) == 0) clip_ring(ring, start, kept_side::at_least, reach);
    if ((flags & 2) == 0) clip_ring(ring, end, kept_side::at_most, reach);
    drop_repeated_points(ring);
    return static_cast<int>(ring.size());
}

}  // namespace span_clipping
