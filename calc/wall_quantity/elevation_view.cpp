/*
 * Builds an elevation of the building across the wind: wall faces by level and span, and roof
 * planes flattened to outlines of (along, height) points. The constructor fixes the axis, levels
 * and spans and projects the roof once, so the roof queries read finished outlines, while wall
 * faces are worked out from the model on each call. A level's face comes from one image or, for
 * the whole building, from both zone images cut to the live model's levels. The view keeps only a
 * pointer to the image, which must be set and must outlive it.
 */
#include "calc/wall_quantity/elevation_view.h"

#include "model/member_tables.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// The storey count is held one below the slot count so that a penthouse can still add its level; 2
// storeys with a penthouse give 3 levels.
int storey_levels(const building_model_record& image) {
    const int storeys = std::clamp(image.kai, 0, storey_slot_count - 1);
    return std::min(storeys + (image.penthouse_flag != 0 ? 1 : 0), storey_slot_count);
}

template <typename Record>
bool covers_span(const Record& member, int axis, int span) {
    if (member.start_x < 0) return false;
    const int start = axis == 0 ? member.start_x : member.start_y;
    const int end = axis == 0 ? member.end_x : member.end_y;
    return std::min(start, end) <= span + 1 && std::max(start, end) >= span + 2;
}

// The grid line across the view and the position along it of a node of an image's storey.
class grid_line_nodes {
public:
    grid_line_nodes(const building_model_record& image, int storey, int along_axis, int line)
        : grid_(image.htbl[storey]), along_axis_(along_axis), line_(line) {}

    // Must be asked before node() or along(), which index the storey's table unchecked.
    bool present() const { return grid_ != nullptr; }
    const node_record& node(int position) const {
        // Node tables are indexed [Y line][X line], so the fixed line is the row for a view along
        // X and the column for a view along Y.
        return along_axis_ == 0 ? grid_[line_][position] : grid_[position][line_];
    }
    double along(int position) const { return node(position).za[along_axis_]; }

private:
    const node_row* grid_;
    int along_axis_;
    int line_;
};

// The bearing wall (or wall) on the line that covers the span: the one entered at the
// span's first node, else the nearest one further back whose reach encloses the span.
template <typename Record>
bool member_covers_span(const grid_line_nodes& line, int16_t (node_record::*entries)[2],
                        const Record* table, int count, int axis, int span) {
    if (table == nullptr) return false;
    for (int position = span; position >= 0; --position) {
        // The sign is dropped, so a negative entry leads to the same record as a positive one.
        // Entries of 0 or beyond the table are passed over.
        const int entry = std::abs(static_cast<int>((line.node(position).*entries)[axis]));
        if (entry < 1 || entry > std::min(count, members_per_storey)) continue;
        if (covers_span(table[entry - 1], axis, span)) return true;
    }
    return false;
}

// Grows to the bounding rectangle, so a gap between two faces is covered as well.
void enclose(std::optional<elevation_face>& outer, const elevation_face& face) {
    if (!outer) {
        outer = face;
        return;
    }
    outer->start = std::min(outer->start, face.start);
    outer->end = std::max(outer->end, face.end);
    outer->bottom = std::min(outer->bottom, face.bottom);
    outer->top = std::max(outer->top, face.top);
}

}  // namespace

bool is_usable_roof_plane(const roof_plane& plane) {
    const int vertices = plane_vertex_count(plane);
    if (vertices < 3) return false;
    for (int i = 0; i < vertices; ++i) {
        const model_point p = plane_vertex(plane, i);
        // One NaN or infinite coordinate drops the whole plane, since it would spoil the minima,
        // maxima and crossings computed from the outline.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

bool roof_plane_filter::counts(int plane_zone) const {
    switch (which) {
        case zone_only:
            return plane_zone == zone;
        case all_but_zone:
            return plane_zone != zone;
        default:
            return true;
    }
}

// The roof projection has to come last, because it reads the axis and the roof filter set before
// it.
elevation_view::elevation_view(const elevation_source& source, int wind_direction)
    : source_(source), along_axis_(wind_direction == 0 ? 1 : 0), levels_(0), spans_(0) {
    levels_ = storey_levels(model());
    int storeys = 0, y_spans = 0, x_spans = 0;
    count_grid_spans(storeys, y_spans, x_spans);
    // One less than the grid size, because a span also needs the node at span + 1.
    spans_ = std::clamp(along_axis_ == 0 ? x_spans : y_spans, 0, node_grid_size - 1);
    project_roof_planes();
}

// Takes the nodes of the lowest storey on every line across the view, as their coordinates may
// differ from line to line. The span is not checked here and must lie from 0 to span_count() - 1.
// Without a node table the range stays inverted, start above end.
along_range elevation_view::span_extent(int span) const {
    along_range extent{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    const int across_spans = along_axis_ == 0 ? plan_span_count_y : plan_span_count_x;
    const int lines = std::clamp(across_spans + 1, 0, node_grid_size);
    for (int line = 0; line < lines; ++line) {
        const grid_line_nodes nodes(model(), 0, along_axis_, line);
        if (!nodes.present()) break;
        for (int position : {span, span + 1}) {
            extent.start = std::min(extent.start, nodes.along(position));
            extent.end = std::max(extent.end, nodes.along(position));
        }
    }
    return extent;
}

double elevation_view::last_node() const {
    return spans_ > 0 ? span_extent(spans_ - 1).end : 0.0;
}

// Encloses the covered stretches of all lines across the view in one rectangle. A bearing wall and
// a wall give the same rectangle, so the walls are searched only when no bearing wall covers the
// span. A storey without a node table has no face.
std::optional<elevation_face> elevation_view::image_face(const building_model_record& image,
                                                         int storey, int span) const {
    const int across_spans = along_axis_ == 0 ? plan_span_count_y : plan_span_count_x;
    const int lines = std::clamp(across_spans + 1, 0, node_grid_size);
    std::optional<elevation_face> face;
    for (int line = 0; line < lines; ++line) {
        const grid_line_nodes nodes(image, storey, along_axis_, line);
        if (!nodes.present()) return std::nullopt;
        const bool walled =
            member_covers_span(nodes, &node_record::tw, image.w_h[storey],
                               image.hcnt[bearing_wall_kind][storey], along_axis_, span) ||
            member_covers_span(nodes, &node_record::ww, image.k_h[storey],
                               image.hcnt[wall_kind][storey], along_axis_, span);
        if (!walled) continue;
        // Node coordinates may run backwards in the input, so the two ends are put in order.
        const double a = nodes.along(span);
        const double b = nodes.along(span + 1);
        enclose(face, {std::min(a, b), std::max(a, b), image.zz[storey], image.zz[storey + 1]});
    }
    return face;
}

// In the whole building the zones may differ in storeys and heights: the level's face is
// made of the faces of both zones that overlap the level's heights, cut to them.
std::optional<elevation_face> elevation_view::assembled_face(int level, int span) const {
    const double bottom = floor_level(level);
    // The highest level is open upwards, so that a zone taller than the live model still counts
    // there.
    const double top =
        level == levels_ - 1 ? std::numeric_limits<double>::infinity() : floor_level(level + 1);
    std::optional<elevation_face> face;
    for (const building_model_record& image : zone_model_snapshots)
        for (int storey = 0; storey < storey_levels(image); ++storey) {
            std::optional<elevation_face> part = image_face(image, storey, span);
            // For a level from 3000 to 6000, a zone storey from 2800 to 5700 gives 3000 to 5700,
            // and its lowest 200 belong to the level below. A face that merely touches the level's
            // edge is left out.
            if (!part || part->top <= bottom || part->bottom >= top) continue;
            part->bottom = std::max(part->bottom, bottom);
            part->top = std::min(part->top, top);
            enclose(face, *part);
        }
    return face;
}

std::optional<elevation_face> elevation_view::level_face(int level, int span) const {
    // Keeps the later reads of zz[level + 1] and of node span + 1 inside their tables.
    if (level < 0 || level >= levels_ || span < 0 || span >= spans_) return std::nullopt;
    return source_.whole_building ? assembled_face(level, span) : image_face(model(), level, span);
}

void elevation_view::project_roof_planes() {
    for (const roof_storey& roof : model().roof_model) {
        const int planes = std::clamp(roof.plane_count, 0, roof_plane_capacity);
        for (int i = 0; i < planes; ++i) {
            const roof_plane& plane = roof.planes[i];
            if (!is_usable_roof_plane(plane) || !source_.roofs.counts(plane_zone(plane))) continue;
            roof_outline outline{
                {}, std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
            for (int v = 0; v < plane_vertex_count(plane); ++v) {
                const model_point p = plane_vertex(plane, v);
                const double along = along_axis_ == 0 ? p.x : p.y;
                // The vertex order is kept, because roof_profile_at joins neighbouring points into
                // edges.
                outline.points.push_back({along, p.z});
                outline.first = std::min(outline.first, along);
                outline.last = std::max(outline.last, along);
            }
            roofs_.push_back(std::move(outline));
        }
    }
}

std::optional<along_range> elevation_view::roof_extent() const {
    if (roofs_.empty()) return std::nullopt;
    along_range extent{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const roof_outline& outline : roofs_) {
        extent.start = std::min(extent.start, outline.first);
        extent.end = std::max(extent.end, outline.last);
    }
    return extent;
}

// Crosses each outline's edges, the last point joined back to the first, cuts the lowest and
// highest crossing to the band and encloses what is left. Gaps between outlines are lost:
// 3000-3500 and 5000-5200 give 3000-5200.
std::optional<vertical_reach> elevation_view::roof_profile_at(double along, double bottom,
                                                              double top) const {
    std::optional<vertical_reach> reach;
    for (const roof_outline& outline : roofs_) {
        if (along < outline.first - edge_reach || along > outline.last + edge_reach) continue;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        const size_t n = outline.points.size();
        for (size_t i = 0; i < n; ++i) {
            const plane_point& a = outline.points[i];
            const plane_point& b = outline.points[(i + 1) % n];
            const double run = b.x - a.x;
            // An upright edge has no single height here and would make the division below run by
            // almost zero, so both its ends count instead.
            if (std::fabs(run) <= 1e-9) {
                if (std::fabs(along - a.x) > edge_reach) continue;
                lowest = std::min({lowest, a.y, b.y});
                highest = std::max({highest, a.y, b.y});
                continue;
            }
            // Position along the edge from a (0) to b (1), the edge's reach allowed for.
            const double t = (along - a.x) / run;
            // The reach as a fraction of the edge's length. For an edge from (0, 3000) to (4000,
            // 6000) the length is 5000, so reach_t is 0.00001; at along 1000, t is 0.25 and the
            // height 3750.
            const double reach_t = edge_reach / std::hypot(run, b.y - a.y);
            if (t < -reach_t || t > 1.0 + reach_t) continue;
            const double height = a.y + std::clamp(t, 0.0, 1.0) * (b.y - a.y);
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
        }
        lowest = std::max(lowest, bottom);
        highest = std::min(highest, top);
        // An outline with no crossing still has its infinities the wrong way round, and one
        // outside the band is inverted by the cut: a crossing at 3750 under a top of 3000 leaves
        // 3750 above 3000. Equal heights stay as a reach of no height.
        if (lowest > highest) continue;
        if (!reach) reach = vertical_reach{lowest, highest};
        reach->bottom = std::min(reach->bottom, lowest);
        reach->top = std::max(reach->top, highest);
    }
    return reach;
}
