/*
 * Turns the grid of one storey into wall lines, then pairs them into spans with their capacity,
 * length and depth verdicts. find_diaphragm_spans runs wall_lines, select_lines and pair_lines in
 * that order, because pairing relies on the selection flags. Nodes and walls are read from vkcom,
 * and the helpers address them by line and position along it, so one set of code serves both
 * directions. The plan and storey tests at the end use the same floor-multiplier regions but need
 * no wall lines.
 */
#include "construction/diaphragm_spans.h"

#include "construction/floor_multiplier_regions.h"
#include "construction/wall_line_strength_share.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float unit_shear = 1.96f;            // kN/m of a diaphragm of multiplier 1
constexpr double line_strength_floor = 7.0;    // kN an effective wall line carries at least
constexpr double no_width = 0.000001;
constexpr double no_line_strength = 0.00001;
constexpr float upper_walls_factor = 1.6f;
// Higher than any node index below diaphragm_line_capacity, so the first merge always replaces it.
constexpr int no_start = 999;

// An extent that nothing has touched has its start above its end. Walls and columns may widen
// start and end later, while region_start and region_end keep what the regions alone cover.
struct line_extent {
    int start = no_start;
    int end = -1;
    bool region_edge = false;
    bool has_walls = false;
    int region_start = no_start;
    int region_end = -1;
};

using multiplier_grid = float[diaphragm_line_capacity][diaphragm_line_capacity];  // [y][x]

// For direction 0 `line` is the y index and `along` the x index; for direction 1 they swap.
// Nothing is range-checked here, so callers must stay inside the grid.
const node_record& node_at(int storey, int direction, int line, int along) {
    return direction == 0 ? vkcom.htbl[storey][line][along] : vkcom.htbl[storey][along][line];
}

plane_point node_point(const node_record& node) {
    return {node.za[0], node.za[1]};
}

// Metres between two nodes of the storey.
double node_distance(const node_record& a, const node_record& b) {
    // The factor turns mm into metres: 3640 becomes 3.64.
    return 0.001 * point_distance_xy(node_point(a), node_point(b));
}

const bearing_wall_record* wall_starting_at(int storey, int direction, const node_record& node) {
    // The node holds a wall number counted from 1, whose sign is dropped. Zero, a number beyond
    // the table, a missing table or a record that is not live all give null.
    const int number = std::abs(static_cast<int>(node.tw[direction]));
    const bearing_wall_record* table = vkcom.w_h[storey];
    if (number < 1 || number > members_per_storey || table == nullptr) return nullptr;
    return is_live(table[number - 1]) ? &table[number - 1] : nullptr;
}

// A bearing wall of the direction with any multiplier above 0 starts at the node.
bool wall_with_multiplier(int storey, int direction, const node_record& node) {
    const bearing_wall_record* wall = wall_starting_at(storey, direction, node);
    return wall != nullptr && wall->bai > 0.0f;
}

// A bearing wall of the direction whose multiplier is at least 1 starts at the node.
bool bearing_wall_starts_at_node(int storey, int direction, const node_record& node) {
    const bearing_wall_record* wall = wall_starting_at(storey, direction, node);
    return wall != nullptr && wall->bai >= 1.0f;
}

bool column_at(const node_record& node) {
    return node.cc >= 1 && node.cc <= members_per_storey;
}

// Compares the directions of the two sides leaving the corner. Sides at 0 and 270 degrees differ
// by 270 yet enclose a right angle, so both differences are accepted.
bool corner_square(const plane_point& corner, const plane_point& a, const plane_point& b) {
    const double difference = std::fabs(direction_angle_deg(corner.x, corner.y, a.x, a.y) -
                                        direction_angle_deg(corner.x, corner.y, b.x, b.y));
    return values_differ(difference, 90.0) == 0 || values_differ(difference, 270.0) == 0;
}

bool cell_square(int storey, int x, int y) {
    const node_row* rows = vkcom.htbl[storey];
    // The corners go round the cell, so the neighbours of corner i are i + 1 and i + 3 modulo 4.
    // Corner 0 is measured against corners 1 and 3. Listing them row by row would measure against
    // a diagonal.
    const plane_point p[4] = {node_point(rows[y][x]), node_point(rows[y][x + 1]),
                              node_point(rows[y + 1][x + 1]), node_point(rows[y + 1][x])};
    for (int corner = 0; corner < 4; ++corner)
        if (!corner_square(p[corner], p[(corner + 1) % 4], p[(corner + 3) % 4])) return false;
    return true;
}

// Cells outside the regions stay 0, which mean_capacity takes as no floor. Where regions overlap,
// the later one in the list overwrites the earlier.
void fill_multiplier_grid(int storey, multiplier_grid& grid) {
    for (auto& row : grid) std::fill(std::begin(row), std::end(row), 0.0f);
    for (const region_rect& region : storey_regions(storey))
        if (region.multiplier > 0.0f)
            for_each_cell(region, [&](int x, int y) { grid[y][x] = region.multiplier; });
}

float cell_multiplier(const multiplier_grid& grid, int direction, int along, int across) {
    return direction == 0 ? grid[across][along] : grid[along][across];
}

// Widens a range to take in another and also covers a gap between them: 2-5 merged with 7-9
// becomes 2-9.
void merge(int& start, int& end, int from, int to) {
    start = std::min(start, from);
    end = std::max(end, to);
}

// The regions' extents along each line of the direction, and which lines carry walls.
std::vector<line_extent> region_extents(int storey, int direction) {
    const int along_count = region_grid_lines(direction);
    // Lines of one direction are counted on the grid of the other, hence 1 - direction.
    const int line_count = region_grid_lines(1 - direction);
    std::vector<line_extent> extents(line_count);
    for (int line = 0; line < line_count; ++line)
        for (int along = 0; along < along_count; ++along)
            if (wall_with_multiplier(storey, direction, node_at(storey, direction, line, along)))
                extents[line].has_walls = true;
    for (const region_rect& r : storey_regions(storey)) {
        const int along_0 = direction == 0 ? r.x0 : r.y0;
        const int along_1 = direction == 0 ? r.x1 : r.y1;
        const int across_0 = direction == 0 ? r.y0 : r.x0;
        const int across_1 = direction == 0 ? r.y1 : r.x1;
        // Regions without area or without a positive multiplier give no extent and mark no edge.
        if (!(r.multiplier > 0.0f) || along_1 <= along_0 || across_1 <= across_0) continue;
        const int from = std::max(along_0, 0);
        const int to = std::min(along_1, along_count - 1);
        if (from > to) continue;
        for (int line = std::max(across_0, 0); line <= std::min(across_1, line_count - 1); ++line) {
            merge(extents[line].start, extents[line].end, from, to);
            merge(extents[line].region_start, extents[line].region_end, from, to);
        }
        // Uses the unclipped borders, so a region reaching past the grid does not turn the last
        // grid line into a region edge.
        for (int edge : {across_0, across_1})
            if (edge >= 0 && edge < line_count) extents[edge].region_edge = true;
    }
    return extents;
}

// Walls along the line and walls or columns across it lengthen a line that has an extent.
void extend_by_walls_and_columns(int storey, int direction, int line, line_extent& e) {
    // A line that no region touches still has end at -1 and leaves here, so walls or columns alone
    // never create an extent.
    if (e.end <= 1) return;
    const int along_count = region_grid_lines(direction);
    // A wall is taken to reach from its start node to the next, so the loop stops one node early.
    for (int along = 0; along + 1 < along_count; ++along)
        if (bearing_wall_starts_at_node(storey, direction, node_at(storey, direction, line, along)))
            merge(e.start, e.end, along, along + 1);
    const int across = 1 - direction;
    for (int along = 0; along < along_count; ++along) {
        const node_record& node = node_at(storey, direction, line, along);
        // A wall across the line touches it either by starting at this node or by starting one
        // line lower and ending here. The test on line keeps the index from going below 0.
        const bool wall_across =
            bearing_wall_starts_at_node(storey, across, node) ||
            (line > 0 &&
             bearing_wall_starts_at_node(storey, across, node_at(storey, direction, line - 1, along)));
        if (wall_across || column_at(node)) merge(e.start, e.end, along, along);
    }
}

std::vector<diaphragm_wall_line> wall_lines(int storey, int direction) {
    std::vector<diaphragm_wall_line> lines;
    std::vector<line_extent> extents = region_extents(storey, direction);
    for (int line = 0; line < static_cast<int>(extents.size()); ++line) {
        line_extent& e = extents[line];
        extend_by_walls_and_columns(storey, direction, line, e);
        // The share is asked for only on lines with walls; the others count as having no strength.
        // The call takes the storey counted from 1.
        const double strength =
            e.has_walls ? wall_line_allowable_share(0, direction, storey + 1, line) : 0.0;
        // The test on end must come before the depth is measured, since an untouched extent would
        // send node index 999 to node_at.
        if (!(e.region_edge || strength > 0.0) || e.end <= 0) continue;
        diaphragm_wall_line w;
        w.depth = node_distance(node_at(storey, direction, line, e.start),
                                node_at(storey, direction, line, e.end));
        w.strength = strength;
        w.required = w.depth * 1.96 * 0.6;
        // A depth of 10 m requires 11.76 kN. A strength of 12 sets both bits and gives 3, 8 gives
        // 2 and 5 gives 0. Without strength the judgement stays -1.
        if (strength > 0.0)
            w.judgement = (strength >= w.required ? 1 : 0) | (strength >= line_strength_floor ? 2 : 0);
        w.start = e.start;
        w.end = e.end;
        w.line = line;
        // The range of the regions is kept apart from the widened extent because pair_lines
        // compares it to notice where the regions change.
        w.region_start = e.region_start;
        w.region_end = e.region_end;
        lines.push_back(w);
    }
    return lines;
}

// The lines from the lowest to the highest with a depth: those two and every line between
// them that carries strength.
void select_lines(std::vector<diaphragm_wall_line>& lines) {
    // The lines come in ascending order, so the first with a depth is the lowest and the last one
    // seen is the highest. If none has a depth, lowest stays -1 and nothing is selected.
    int lowest = -1;
    int highest = -1;
    for (const diaphragm_wall_line& w : lines)
        if (w.depth > 0.0) {
            if (lowest < 0) lowest = w.line;
            highest = w.line;
        }
    for (diaphragm_wall_line& w : lines)
        w.selected = lowest >= 0 && w.line >= lowest && w.line <= highest &&
                     (w.line == lowest || w.line == highest || w.strength > 0.0);
}

// 0 when the next selected line up to `last` has the same extent as line `index`, or there
// is none; -1 when its extent differs.
int next_line_has_same_extent(int index, int last, const std::vector<diaphragm_wall_line>& lines) {
    // Indexes are positions in the vector, not grid lines. Only the first selected line found
    // decides; later ones are not looked at.
    for (int next = index + 1; next <= last; ++next) {
        if (!lines[next].selected) continue;
        return lines[next].start == lines[index].start && lines[next].end == lines[index].end ? 0 : -1;
    }
    return 0;
}

// Line a is the lower and b the higher. The pointers refer into the vector of wall lines, which
// must stay unchanged while the band is in use. When the extents do not overlap, from is not below
// to and the band holds no strips.
struct span_band {
    int from;  // node range along the lines
    int to;
    const diaphragm_wall_line* a;
    const diaphragm_wall_line* b;
};

// ⊿Qa and h of the band: each strip of cells between the lines weighs its width on line B
// with the smallest multiplier across it; strips without a multiplier take no part.
bool mean_capacity(int storey, int direction, const multiplier_grid& grid, const span_band& band,
                   diaphragm_span& span) {
    double weighted = 0.0;
    double widths = 0.0;
    for (int along = band.from; along < band.to; ++along) {
        // Cell n lies between lines n and n + 1, so the cells of the band run from line a to the
        // one before line b.
        float smallest = cell_multiplier(grid, direction, along, band.a->line);
        for (int across = band.a->line + 1; across < band.b->line; ++across)
            smallest = std::min(smallest, cell_multiplier(grid, direction, along, across));
        // One cell without a floor removes its whole strip from both sums, so the strip lowers the
        // depth but not the mean.
        if (smallest == 0.0f) continue;
        const double width = node_distance(node_at(storey, direction, band.b->line, along),
                                           node_at(storey, direction, band.b->line, along + 1));
        weighted += smallest * width;
        widths += width;
    }
    if (widths <= no_width) return false;
    // Strips of 2 m with multiplier 1 and 1 m with multiplier 2 give a mean of 4 / 3, so a
    // capacity of about 2.61 kN/m and a depth of 3 m.
    span.capacity = static_cast<float>(unit_shear * weighted / widths);
    span.depth = static_cast<float>(widths);
    return true;
}

// Bearing walls of the storey above standing on the band: on line A unless A carries
// strength, on the lines between, on line B only when B carries none.
bool upper_storey_walls_on_diaphragm(int storey, int direction, const span_band& band) {
    const int upper = storey + 1;
    // The top storey has nothing above it, and going on would read nodes beyond the counted
    // storeys.
    if (upper > calc_storey_count() - 1) return false;
    const int first = band.a->strength > 0.0 ? band.a->line + 1 : band.a->line;
    const int last = band.b->strength > 0.0 ? band.b->line - 1 : band.b->line;
    for (int line = first; line <= last; ++line)
        for (int along = band.from; along < band.to; ++along)
            if (wall_with_multiplier(upper, direction, node_at(upper, direction, line, along)))
                return true;
    return false;
}

bool make_span(int storey, int direction, const multiplier_grid& grid, const span_band& band,
               diaphragm_span& span) {
    span.start_line = band.a->line;
    span.end_line = band.b->line;
    // Must come first: the limits below divide by the capacity, which is above 0 whenever this
    // succeeds.
    if (!mean_capacity(storey, direction, grid, band, span)) return false;
    if (upper_storey_walls_on_diaphragm(storey, direction, band))
        span.upper_walls_factor = upper_walls_factor;
    // The length is measured at the band's first node only.
    double length = node_distance(node_at(storey, direction, band.a->line, band.from),
                                  node_at(storey, direction, band.b->line, band.from));
    // A line without strength makes the span count double, so 3.64 m is judged as 7.28 m against
    // both limits.
    if (band.a->strength <= 0.0 || band.b->strength <= 0.0) length *= 2.0;
    span.span = static_cast<float>(length);
    span.capacity_ok = span.capacity >= unit_shear;
    // A capacity of 1.96 allows 8.04 m, or 5.02 m when walls above set the factor to 1.6. A span
    // of 3.64 m with that capacity and factor 1 needs a depth of about 3.16 m.
    span.span_limit = 4.1f * span.capacity / span.upper_walls_factor;
    span.span_ok = span.span <= span.span_limit;
    span.depth_limit = 1.7f * span.span * span.upper_walls_factor / span.capacity;
    span.depth_ok = span.depth >= span.depth_limit;
    return true;
}

std::vector<diaphragm_span> pair_lines(int storey, int direction,
                                       const std::vector<diaphragm_wall_line>& lines) {
    multiplier_grid grid;
    fill_multiplier_grid(storey, grid);
    // The last grid line has no cells beyond it, so it cannot begin a span.
    const int last_grid_line = region_grid_lines(1 - direction) - 1;
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (!lines[i].selected) continue;
        if (first < 0 && lines[i].line < last_grid_line) first = i;
        last = i;
    }
    std::vector<diaphragm_span> spans;
    // With a single selected line first equals last, the loop below finds no pair and the list
    // stays empty.
    if (first < 0 || last < 0) return spans;
    // The lower line of the next span; null until the first selected line has been passed.
    const diaphragm_wall_line* pending = nullptr;
    for (int i = first; i <= last; ++i) {
        const diaphragm_wall_line& w = lines[i];
        if (!w.selected) continue;
        // The first and last lines are kept whatever their judgement; a line between them is kept
        // for certain only when it is effective (3).
        const bool intermediate = i != first && i != last && w.judgement != 3;
        const bool regions_change = pending != nullptr && w.strength > no_line_strength &&
                                    (w.region_start != pending->region_start ||
                                     w.region_end != pending->region_end);
        // Passing over a line leaves pending where it is, so the span reaches on to a later line.
        // With three lines of equal extent and unchanged regions, a middle line judged 1 gives one
        // span, and one judged 3 gives two.
        if (intermediate && !regions_change && next_line_has_same_extent(i, last, lines) == 0)
            continue;
        if (pending != nullptr) {
            // The band is the overlap of the two extents: 0-6 and 2-8 give 2-6.
            const span_band band{std::max(pending->start, w.start), std::min(pending->end, w.end),
                                 pending, &w};
            diaphragm_span span;
            if (make_span(storey, direction, grid, band, span)) spans.push_back(span);
        }
        // Moves on even when no span came of the pair, so the next span starts at this line and
        // not across the gap.
        pending = &w;
    }
    return spans;
}

}  // namespace

bool diaphragm_plan_regular() {
    for (int storey : load_storey_range())
        for (const region_rect& region : storey_regions(storey)) {
            bool square = true;
            // The callback cannot stop the walk, so the flag skips the angle test once a cell has
            // failed. Regions with multiplier 0 are tested too.
            for_each_cell(region, [&](int x, int y) { square = square && cell_square(storey, x, y); });
            if (!square) return false;
        }
    return true;
}

bool storey_has_diaphragm(int storey) {
    for (const region_rect& region : storey_regions(storey))
        if (region.multiplier > 0.0f) return true;
    return false;
}

// The spans refer to their lines by grid-line index, not by pointer, so the result can be moved or
// copied freely.
diaphragm_direction find_diaphragm_spans(int storey, int direction) {
    diaphragm_direction result;
    result.lines = wall_lines(storey, direction);
    select_lines(result.lines);
    result.spans = pair_lines(storey, direction, result.lines);
    return result;
}
