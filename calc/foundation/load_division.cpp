// The tortoise-shell division of mat sections onto their beams.
#include "calc/foundation/load_division.h"

#include "calc/foundation/division_geometry.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/mat_sections.h"
#include "geometry/plane_geometry.h"
#include "model/member_tables.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace {

constexpr double bisector_reach = 10000.0;     // mm
constexpr double bisector_tolerance = 0.0001;  // mm

// The beams lying along a side of a section, in side order, each with the length (mm) of
// the side it lies along; 0 for a part of the side no beam lies along.
struct side_beams {
    std::vector<int> beams;
    std::vector<double> lengths;
};
using side_lists = std::array<side_beams, 4>;

// What the division of one section gives a beam, per slot: load (kN) and area (m2).
struct beam_share {
    double load[2] = {0.0, 0.0};
    double area[2] = {0.0, 0.0};
};
using division_shares = std::map<int, beam_share>;

foundation_beam_record& division_beam_of(int number) {
    return *foundation_beam(number);
}

bool uses_mean_ground_reaction() {
    return vkcom.zone_info.average_ground_reaction_flag != 0;
}

// The beam starting at the node in the direction, real or dummy, that passes the validity
// test; 0 none.
int valid_beam_starting_at(int direction, int storey, int y, int x) {
    const int entry = foundation_or_dummy_beam_at_node(direction, storey, y, x);
    return entry > 0 && is_valid_foundation_beam(entry) != 0 ? entry : 0;
}

// The beam, real or dummy, lying along the span from the node in the direction, wherever
// it starts, that passes the validity test; 0 none.
int valid_beam_along_span(int direction, int storey, int y, int x) {
    const int entry = std::abs(foundation_or_dummy_beam_at_node(direction, storey, y, x));
    return entry > 0 && is_valid_foundation_beam(entry) != 0 ? entry : 0;
}

// The beams of a section (or mat area) with their shared load and extent.
struct gathered_beams {
    int count = 0;
    double load = 0.0;  // kN
    foundation_grid_rect rect;
    model_point box[2];
};

double total_load(foundation_beam_record& beam) {
    return beam.column_load() + beam.wall_weight() + beam.added_load();
}

// How many sections share a load whose two sides lie in sections a and b (0 none).
int sharing_sections(int a, int b) {
    const int sides = (a > 0 ? 1 : 0) + (b > 0 ? 1 : 0);
    return a == b || sides == 0 ? 1 : sides;
}

// One span of a beam, from one grid line to the next: its length (mm) and the sections of
// the cells on its two sides (side 0 before the beam's line, side 1 after it).
struct beam_span {
    double length;
    int sections[2];
};

std::vector<beam_span> spans_of(const foundation_beam_record& beam, int direction, int storey) {
    const int first = (direction == 0 ? beam.start_x : beam.start_y) - 1;
    const int last = (direction == 0 ? beam.end_x : beam.end_y) - 1;
    const int line = (direction == 0 ? beam.start_y : beam.start_x) - 1;
    std::vector<beam_span> spans;
    for (int along = first; along < last; ++along) {
        const int y = direction == 0 ? line : along, x = direction == 0 ? along : line;
        const int next_y = direction == 0 ? y : y + 1, next_x = direction == 0 ? x + 1 : x;
        const model_point a = foundation_node_position(storey, y, x);
        const model_point b = foundation_node_position(storey, next_y, next_x);
        const int before =
            direction == 0 ? mat_section_at_cell(y - 1, x) : mat_section_at_cell(y, x - 1);
        spans.push_back(
            {point_distance_xy({a.x, a.y}, {b.x, b.y}), {before, mat_section_at_cell(y, x)}});
    }
    return spans;
}

bool borders_span(const beam_span& span, int section) {
    return span.sections[0] == section || span.sections[1] == section;
}

// The part of the beam's load its spans along the section give it: each span carries its
// length's part of the load, split between the sections on its two sides.
double section_share(foundation_beam_record& beam, const std::vector<beam_span>& spans,
                     int section) {
    double length = 0.0;
    for (const beam_span& span : spans) length += span.length;
    double share = 0.0;
    for (const beam_span& span : spans) {
        if (!borders_span(span, section)) continue;
        const double part = length > 0.0 ? span.length / length : 1.0 / spans.size();
        share += total_load(beam) * part / sharing_sections(span.sections[0], span.sections[1]);
    }
    return share;
}

// Widens the extent [low, high] to hold the point.
void extend_box(model_point* box, const model_point& p) {
    box[0] = {std::min(box[0].x, p.x), std::min(box[0].y, p.y), 0.0};
    box[1] = {std::max(box[1].x, p.x), std::max(box[1].y, p.y), 0.0};
}

// A range of grid lines (1-based); empty until a line is added.
struct line_range {
    int low = 0, high = 0;
    void add(int from, int to) {
        low = low == 0 ? std::min(from, to) : std::min({low, from, to});
        high = std::max({high, from, to});
    }
};

// The lines a section's beams reach along X and Y, and the lines they stand on: the X lines
// of the beams along Y and the Y lines of the beams along X. The section lies between the
// lines its beams stand on, so that a beam running on past its corner into the next section
// lends it none of its further length; along an axis where the beams stand on fewer than
// two lines, the beams' reach is all there is.
struct gathered_lines {
    line_range reach[2], standing[2];

    void add(const foundation_beam_record& beam, int direction) {
        reach[0].add(beam.start_x, beam.end_x);
        reach[1].add(beam.start_y, beam.end_y);
        const int line = direction == 0 ? beam.start_y : beam.start_x;
        standing[1 - direction].add(line, line);
    }
    const line_range& limits(int axis) const {
        return standing[axis].low < standing[axis].high ? standing[axis] : reach[axis];
    }
};

// The node position of a beam end, held within the section's grid rectangle.
model_point end_within(const foundation_grid_rect& rect, int x, int y) {
    return foundation_node_position(rect.start.level,
                                    std::clamp<int>(y, rect.start.y, rect.end.y) - 1,
                                    std::clamp<int>(x, rect.start.x, rect.end.x) - 1);
}

// Every beam starting on the storey that lies along the section on one of its spans.
gathered_beams gather_beams(int storey, int section) {
    gathered_beams found;
    gathered_lines lines;
    std::vector<foundation_beam_record*> beams;
    const bool mat = vkcom.design_policy.mat_foundation_flag != 0;
    for (int y = 0; y <= plan_span_count_y; ++y)
        for (int x = 0; x <= plan_span_count_x; ++x)
            for (int direction = 0; direction < 2; ++direction) {
                const int k = valid_beam_starting_at(direction, storey, y, x);
                if (k == 0) continue;
                foundation_beam_record& beam = division_beam_of(k);
                const std::vector<beam_span> spans = spans_of(beam, direction, storey);
                if (std::none_of(spans.begin(), spans.end(), [section](const beam_span& span) {
                        return borders_span(span, section);
                    }))
                    continue;
                if (beam.dummy() != 1 && mat) found.load += section_share(beam, spans, section);
                lines.add(beam, direction);
                beams.push_back(&beam);
            }
    found.count = static_cast<int>(beams.size());
    if (found.count == 0) return found;
    const line_range& x = lines.limits(0);
    const line_range& y = lines.limits(1);
    found.rect = {{x.low, y.low, storey}, {x.high, y.high, storey}};
    for (const foundation_beam_record* beam : beams) {
        const model_point ends[2] = {end_within(found.rect, beam->start_x, beam->start_y),
                                     end_within(found.rect, beam->end_x, beam->end_y)};
        if (beam == beams.front()) found.box[0] = found.box[1] = ends[0];
        for (const model_point& p : ends) extend_box(found.box, p);
    }
    return found;
}

// The storey's node at grid indices of a corner of the rectangle.
model_point rect_node(const foundation_grid_rect& rect, bool high_x, bool high_y) {
    return foundation_node_position(rect.start.level, (high_y ? rect.end.y : rect.start.y) - 1,
                                    (high_x ? rect.end.x : rect.start.x) - 1);
}

// Area of the storey's grid cell [y][x] as two triangles of its nodes, m2.
double grid_cell_area(int storey, int y, int x) {
    const model_point lower_left = foundation_node_position(storey, y, x);
    const model_point lower_right = foundation_node_position(storey, y, x + 1);
    const model_point upper_right = foundation_node_position(storey, y + 1, x + 1);
    const model_point upper_left = foundation_node_position(storey, y + 1, x);
    return heron_area_m2(lower_left, lower_right, upper_right) +
           heron_area_m2(lower_left, upper_right, upper_left);
}

// Whether the grid cell [y][x] of the rectangle lies within the outline of the beams around
// it: the way up from it to the rectangle's top crosses beams along X an odd number of
// times. A section's rectangle reaches over the corner an L-shaped outline leaves out.
bool cell_within_beams(const foundation_grid_rect& rect, int y, int x) {
    int crossings = 0;
    for (int line = y + 1; line < rect.end.y; ++line)
        if (foundation_or_dummy_beam_at_node(0, rect.start.level, line, x) != 0) ++crossings;
    return crossings % 2 == 1;
}

// Area of the rectangle's grid cells that the test keeps, m2.
template <typename Keep>
double grid_rect_area(const foundation_grid_rect& rect, Keep keep) {
    double area = 0.0;
    for (int y = rect.start.y - 1; y < rect.end.y - 1; ++y)
        for (int x = rect.start.x - 1; x < rect.end.x - 1; ++x)
            if (keep(y, x)) area += grid_cell_area(rect.start.level, y, x);
    return area;
}

double grid_rect_area(const foundation_grid_rect& rect) {
    return grid_rect_area(rect, [](int, int) { return true; });
}

// The far end of the bisector of the corner's angle.
plane_point bisector_end(const model_point* corners, int corner) {
    const plane_point at = plan_of(corners[corner]);
    const double to_next = points_angle_deg(at, plan_of(corners[(corner + 1) % 4]));
    const double to_previous = points_angle_deg(at, plan_of(corners[(corner + 3) % 4]));
    plane_point end;
    point_at_angle(at, deg_to_rad(mean_angle_deg(to_next, to_previous)), bisector_reach, end);
    return end;
}

// Where the bisectors of corners a and b meet; nothing when they do not.
std::optional<model_point> bisector_crossing(const model_point* corners, int a, int b) {
    plane_point crossing;
    if (intersect_extended_segments(bisector_tolerance, plan_of(corners[a]),
                                    bisector_end(corners, a), plan_of(corners[b]),
                                    bisector_end(corners, b), crossing) != 0)
        return std::nullopt;
    return model_point{crossing.x, crossing.y, 0.0};
}

// The four figures of the tortoise shell, each beginning with its section side; false when
// the bisectors do not meet.
bool shell_figures(const model_point* c, std::array<division_tile, 4>& figures) {
    const double length_x = std::min(point_distance_xy(plan_of(c[0]), plan_of(c[1])),
                                     point_distance_xy(plan_of(c[2]), plan_of(c[3])));
    const double length_y = std::min(point_distance_xy(plan_of(c[1]), plan_of(c[2])),
                                     point_distance_xy(plan_of(c[3]), plan_of(c[0])));
    if (length_x >= length_y) {  // the triangles on the right and left sides
        const auto p03 = bisector_crossing(c, 0, 3);
        const auto p12 = bisector_crossing(c, 1, 2);
        if (!p03 || !p12) return false;
        figures = {division_tile{c[0], c[1], *p12, *p03}, division_tile{c[1], c[2], *p12},
                   division_tile{c[2], c[3], *p03, *p12}, division_tile{c[3], c[0], *p03}};
    } else {  // the triangles on the bottom and top sides
        const auto p01 = bisector_crossing(c, 0, 1);
        const auto p23 = bisector_crossing(c, 2, 3);
        if (!p01 || !p23) return false;
        figures = {division_tile{c[0], c[1], *p01}, division_tile{c[1], c[2], *p23, *p01},
                   division_tile{c[2], c[3], *p23}, division_tile{c[3], c[0], *p01, *p23}};
    }
    return true;
}

int slot_of_side(int side) {
    return side < 2 ? 0 : 1;
}

// One span of a section's side: the node it starts from along the direction, its length
// (mm) and the cells beside it inside and outside the section.
struct side_span {
    int direction, y, x;
    double length;
    int inside_y, inside_x, outside_y, outside_x;
};

// The spans of the side of the rectangle in side order (counter-clockwise).
std::vector<side_span> spans_of_side(const foundation_grid_rect& rect, int side) {
    const int storey = rect.start.level;
    const int x0 = rect.start.x - 1, x1 = rect.end.x - 1, y0 = rect.start.y - 1,
              y1 = rect.end.y - 1;
    std::vector<side_span> spans;
    const auto add = [&](int direction, int y, int x, int in_y, int in_x, int out_y, int out_x) {
        const model_point from = foundation_node_position(storey, y, x);
        const model_point to = foundation_node_position(storey, direction == 0 ? y : y + 1,
                                                        direction == 0 ? x + 1 : x);
        spans.push_back({direction, y, x, point_distance_xy(plan_of(from), plan_of(to)), in_y,
                         in_x, out_y, out_x});
    };
    switch (side) {
    case 0:
        for (int x = x0; x < x1; ++x) add(0, y0, x, y0, x, y0 - 1, x);
        break;
    case 1:
        for (int y = y0; y < y1; ++y) add(1, y, x1, y, x1 - 1, y, x1);
        break;
    case 2:
        for (int x = x1 - 1; x >= x0; --x) add(0, y1, x, y1 - 1, x, y1, x);
        break;
    default:
        for (int y = y1 - 1; y >= y0; --y) add(1, y, x0, y, x0, y, x0 - 1);
        break;
    }
    return spans;
}

// The beams lying along each side of the section, in side order (counter-clockwise): on
// every span of the side the beam lying there, wherever it starts, so that a beam running on
// past the section's corner, or coming in from before it, takes the tiles of the part of
// the side it covers and no more.
side_lists beams_along_sides(int section, const foundation_grid_rect& rect) {
    side_lists sides;
    for (int side = 0; side < 4; ++side)
        for (const side_span& span : spans_of_side(rect, side)) {
            int k = valid_beam_along_span(span.direction, rect.start.level, span.y, span.x);
            if (mat_section_at_cell(span.inside_y, span.inside_x) != section) k = 0;
            side_beams& list = sides[side];
            if (!list.beams.empty() && list.beams.back() == k) {
                list.lengths.back() += span.length;
            } else {
                list.beams.push_back(k);
                list.lengths.push_back(span.length);
            }
        }
    return sides;
}

// Adds the amounts to the receiving beam's slot of its side.
void give_share(division_shares& shares, int number, int side, double load, double area) {
    if (number == 0) return;
    beam_share& share = shares[number];
    const int slot = slot_of_side(side);
    share.load[slot] += load;
    share.area[slot] += area;
}

// The first real beam of the side, or failing that of the opposite side; the last when
// from_end is set.
std::pair<int, int> receiver_on(const side_lists& sides, int side, bool from_end) {
    const int backward = from_end ? 1 : 0;
    if (int k = nearest_real_beam_in_list(backward, -1, sides[side].beams)) return {k, side};
    const int opposite = (side + 2) % 4;
    return {nearest_real_beam_in_list(backward, -1, sides[opposite].beams), opposite};
}

// The two real beams that receive halves of the tile of a dummy whose own side holds none:
// the first of the next side and the last of the previous side, each falling back to the
// other; where neither holds one, the first and the last of the dummy's opposite side. None
// in a section without a real beam, which is not divided.
std::array<std::pair<int, int>, 2> receivers_off_side(const side_lists& sides, int side) {
    const auto next = receiver_on(sides, (side + 1) % 4, false);
    const auto previous = receiver_on(sides, (side + 3) % 4, true);
    if (next.first != 0 || previous.first != 0) return {next, previous};
    const int opposite = (side + 2) % 4;
    return {std::pair{nearest_real_beam_in_list(0, -1, sides[opposite].beams), opposite},
            std::pair{nearest_real_beam_in_list(1, -1, sides[opposite].beams), opposite}};
}

// Each dummy beam hands its division to the real beams beside it on its side, or, with
// none there, to the real beams of the other sides of its section.
void pass_on_dummy_shares(const side_lists& sides, division_shares& shares) {
    for (int side = 0; side < 4; ++side) {
        const int slot = slot_of_side(side);
        const std::vector<int>& list = sides[side].beams;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (list[i] == 0 || division_beam_of(list[i]).dummy() != 1) continue;
            beam_share& dummy = shares[list[i]];
            const double load = dummy.load[slot], area = dummy.area[slot];
            dummy.load[slot] = dummy.area[slot] = 0.0;
            const int after = nearest_real_beam_in_list(0, i, list);
            const int before = nearest_real_beam_in_list(1, i, list);
            if (after != 0 && before != 0) {
                give_share(shares, after, side, load / 2, area / 2);
                give_share(shares, before, side, load / 2, area / 2);
            } else if (after != 0 || before != 0) {
                give_share(shares, after != 0 ? after : before, side, load, area);
            } else {
                for (const auto& [number, receiving_side] : receivers_off_side(sides, side))
                    give_share(shares, number, receiving_side, load / 2, area / 2);
            }
        }
    }
}

// Cuts the four figures into one tile per beam along their sides at the load per area, and
// what the tiles give each beam, the dummies' shares passed on; false, with no tiles, when
// the bisectors do not meet.
bool cut_section(int section, const foundation_grid_rect& rect, const model_point* corners,
                 double load_per_area, std::vector<division_tile_share>& tiles,
                 division_shares& shares, side_lists& sides) {
    std::array<division_tile, 4> figures;
    if (!shell_figures(corners, figures)) return false;
    sides = beams_along_sides(section, rect);
    for (int side = 0; side < 4; ++side) {
        const side_beams& along = sides[side];
        if (along.beams.empty()) continue;
        std::vector<division_tile> outlines;
        split_tributary_polygon(static_cast<int>(figures[side].size()), figures[side].data(),
                                along.lengths, outlines);
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            const int beam = along.beams[k];
            if (beam == 0) continue;
            const double area = tile_area_m2(outlines[k]);
            tiles.push_back({beam, outlines[k], area, area * load_per_area});
            if (area != 0.0) give_share(shares, beam, side, area * load_per_area, area);
        }
    }
    pass_on_dummy_shares(sides, shares);
    return true;
}

// The sections on either side of the beam's spans.
std::vector<int> sections_along(int number, int direction, int storey) {
    std::vector<int> sections;
    for (const beam_span& span : spans_of(division_beam_of(number), direction, storey))
        for (int section : span.sections)
            if (section > 0 &&
                std::find(sections.begin(), sections.end(), section) == sections.end())
                sections.push_back(section);
    return sections;
}

// Whether a real beam lies along a side of the section to receive its tiles.
bool real_beam_along(int section, const foundation_grid_rect& rect) {
    const side_lists sides = beams_along_sides(section, rect);
    return std::any_of(sides.begin(), sides.end(), [](const side_beams& side) {
        return nearest_real_beam_in_list(0, -1, side.beams) != 0;
    });
}

// The section's beams, area, load and load per area; false for fewer than two beams.
bool find_section(int storey, int section, mat_division_result& result) {
    if (section <= 0) return false;
    const gathered_beams found = gather_beams(storey, section);
    if (found.count < 2) return false;
    const double area = grid_rect_area(found.rect);
    const bool mean = uses_mean_ground_reaction();
    const double mean_reaction = foundation_work.mean_ground_reaction;
    result.area = area;
    result.load = static_cast<float>(mean ? mean_reaction * area : found.load);
    result.box[0] = found.box[0];
    result.box[1] = found.box[1];
    result.rect = found.rect;
    // A section of no area carries nothing rather than an infinite load per area.
    result.load_per_area = mean ? mean_reaction : area > 0.0 ? found.load / area : 0.0;
    return true;
}

// The section as found, when it is divided: a section whose beams are all dummies sends its
// tiles to no beam, and is left as a section without beams.
bool find_division(int storey, int section, mat_division_result& result) {
    return find_section(storey, section, result) && real_beam_along(section, result.rect);
}

// What dividing the section gives each beam along it; nothing when it is not divided.
division_shares section_division_shares(int storey, int section) {
    division_shares shares;
    mat_division_result found;
    if (!find_division(storey, section, found)) return shares;
    model_point corners[4];
    grid_rect_corners(found.rect, corners);
    std::vector<division_tile_share> tiles;
    side_lists sides;
    cut_section(section, found.rect, corners, found.load_per_area, tiles, shares, sides);
    return shares;
}

// Every beam along the section's sides receives, slot by slot, the tiles of every section
// it lies along, this one's as just cut: a beam drawn across several sections carries its
// part of each, and dividing any of them again gives the same.
void give_division_shares(int section, int storey, const side_lists& sides,
                          const division_shares& own) {
    std::map<int, division_shares> cut{{section, own}};
    const auto shares_of = [&](int other) -> const division_shares& {
        auto found = cut.find(other);
        if (found == cut.end())
            found = cut.emplace(other, section_division_shares(storey, other)).first;
        return found->second;
    };
    for (int side = 0; side < 4; ++side)
        for (int number : sides[side].beams) {
            if (number == 0) continue;
            beam_share total;
            for (int other : sections_along(number, side % 2, storey)) {
                const division_shares& shares = shares_of(other);
                const auto share = shares.find(number);
                if (share == shares.end()) continue;
                for (int slot = 0; slot < 2; ++slot) {
                    total.load[slot] += share->second.load[slot];
                    total.area[slot] += share->second.area[slot];
                }
            }
            foundation_beam_record& beam = division_beam_of(number);
            for (int slot = 0; slot < 2; ++slot) {
                beam.division_load(slot) = static_cast<float>(total.load[slot]);
                beam.division_area(slot) = static_cast<float>(total.area[slot]);
            }
        }
}

// Whether a beam lies along the side of the section with no section beyond it.
bool side_on_outline(const foundation_grid_rect& rect, int side) {
    for (const side_span& span : spans_of_side(rect, side)) {
        double width = 0.0;
        if (foundation_beam_at_node(rising_wall_width, span.direction, rect.start.level, span.y,
                                    span.x, width) == 0)
            continue;
        if (mat_section_at_cell(span.outside_y, span.outside_x) == 0) return true;
    }
    return false;
}

// The beam lying along the span carries the first floor by division; a dummy running through
// the span's start node must also have a rising width. A beam the calculation leaves out
// (strip footings without a footing width) closes no section, as it takes no tile.
bool span_divides_first_floor(int storey, const side_span& span) {
    if (dummy_foundation_beam_at_node(span.direction, storey, span.y, span.x) < 0) {
        double width = 0.0;
        if (foundation_beam_at_node(rising_wall_width, span.direction, storey, span.y, span.x,
                                    width) == 0)
            return false;
    }
    foundation_beam_record* beam =
        foundation_beam(valid_beam_along_span(span.direction, storey, span.y, span.x));
    return beam != nullptr && beam->divide_first_floor() == 1;
}

// Widens the grid rectangle to hold the other one.
void extend_rect(foundation_grid_rect& rect, const foundation_grid_rect& other) {
    rect.start.x = std::min(rect.start.x, other.start.x);
    rect.start.y = std::min(rect.start.y, other.start.y);
    rect.end.x = std::max(rect.end.x, other.end.x);
    rect.end.y = std::max(rect.end.y, other.end.y);
}

}  // namespace

double section_floor_area(int section, const foundation_grid_rect& rect) {
    return grid_rect_area(rect, [&](int y, int x) {
        return mat_section_at_cell(y, x) == section && cell_within_beams(rect, y, x);
    });
}

std::map<int, std::array<double, 2>> section_tile_areas(int storey, int section) {
    std::map<int, std::array<double, 2>> areas;
    for (const auto& [number, share] : section_division_shares(storey, section))
        if (division_beam_of(number).dummy() != 1) areas[number] = {share.area[0], share.area[1]};
    return areas;
}

int mat_load_division(int mode, int storey, int number, mat_division_result& result) {
    if (!find_division(storey, number, result)) return 0;
    if (mode != divide_section) return 1;
    model_point corners[4];
    grid_rect_corners(result.rect, corners);
    std::vector<division_tile_share> tiles;
    divide_section_load(true, number, result.rect, 4, corners, result.load_per_area, tiles);
    return 1;
}

int divide_section_load(bool give_shares, int section, const foundation_grid_rect& rect,
                        int corner_count, const model_point* corners, double load_per_area,
                        std::vector<division_tile_share>& tiles) {
    if (corner_count != 4) return -1;
    division_shares shares;
    side_lists sides;
    if (!cut_section(section, rect, corners, load_per_area, tiles, shares, sides)) return -1;
    if (give_shares) give_division_shares(section, rect.start.level, sides, shares);
    return 0;
}

int nearest_real_beam_in_list(int backward, int start, const std::vector<int>& beams) {
    const int count = static_cast<int>(beams.size());
    const int step = backward != 0 ? -1 : 1;
    int i = start >= 0 ? start : (backward != 0 ? count - 1 : 0);
    for (; i >= 0 && i < count; i += step) {
        foundation_beam_record* beam = foundation_beam(beams[i]);
        if (beam != nullptr && beam->dummy() != 1) return beams[i];
    }
    return 0;
}

void grid_rect_corners(const foundation_grid_rect& rect, model_point* corners) {
    corners[0] = rect_node(rect, false, false);
    corners[1] = rect_node(rect, true, false);
    corners[2] = rect_node(rect, true, true);
    corners[3] = rect_node(rect, false, true);
}

int section_closed_by_divided_beams(int storey, const foundation_grid_rect& rect) {
    for (int side = 0; side < 4; ++side)
        for (const side_span& span : spans_of_side(rect, side))
            if (!span_divides_first_floor(storey, span)) return -1;
    return 0;
}

first_floor_reach section_first_floor(int storey, int section, mat_division_result& found) {
    if (!find_section(storey, section, found)) return first_floor_reach::by_widths;
    if (section_closed_by_divided_beams(storey, found.rect) == 0)
        return real_beam_along(section, found.rect) ? first_floor_reach::divided
                                                    : first_floor_reach::unreached;
    for (int side = 0; side < 4; ++side)
        for (const side_span& span : spans_of_side(found.rect, side)) {
            const int number = valid_beam_along_span(span.direction, storey, span.y, span.x);
            foundation_beam_record* beam = foundation_beam(number);
            if (beam != nullptr && beam->dummy() != 1 && beam->divide_first_floor() == 1)
                return first_floor_reach::unreached;
        }
    return first_floor_reach::by_widths;
}

int sum_mat_area_sections(int storey, int area, mat_area_sum& sum) {
    sum = mat_area_sum{};
    bool first = true;
    for (int section : sections_of_mat_area(area)) {
        mat_division_result divided;
        if (mat_load_division(divide_section, storey, section, divided) == 0) continue;
        sum.load += divided.load;
        sum.area += divided.area;
        if (first) {
            sum.box[0] = sum.box[1] = divided.box[0];
            sum.rect = divided.rect;
        }
        extend_box(sum.box, divided.box[0]);
        extend_box(sum.box, divided.box[1]);
        extend_rect(sum.rect, divided.rect);
        first = false;
    }
    return first ? 0 : 1;
}

void total_mat_load_and_area(int storey, float& load, double& area) {
    load = 0.0f;
    area = 0.0;
    for (int k = 1; k <= foundation_work.mat_area_count; ++k) {
        mat_area_sum sum;
        if (sum_mat_area_sections(storey, k, sum) == 0) continue;
        load += sum.load;
        area += sum.area;
    }
}

void mat_area_outer_sides(int storey, int area, int* flags) {
    std::fill(flags, flags + 4, 0);
    for (int section : sections_of_mat_area(area)) {
        mat_division_result found;
        if (!find_division(storey, section, found)) continue;
        for (int side = 0; side < 4; ++side)
            if (flags[side] == 0 && side_on_outline(found.rect, side)) flags[side] = 1;
    }
}
