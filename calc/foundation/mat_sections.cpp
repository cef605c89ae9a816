// Mat sections and mat areas of a storey, and the closure check of the sections.
#include "calc/foundation/mat_sections.h"

#include "calc/foundation/foundation_beams.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/foundation_work.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A section is made only of a slab at least this thick.
constexpr double least_slab_thickness = 0.00001;  // cm

// Grid lines walked per direction.
int grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, std::min(node_grid_size, mat_section_grid_size));
}

int& section_cell(int y, int x) { return foundation_work.mat_section_grid[y][x]; }

// The node's entry of a beam or dummy beam of the direction, 0 none.
int section_entry(int direction, int storey, int y, int x) {
    return foundation_or_dummy_beam_at_node(direction, storey, y, x);
}

bool storey_has_sections(int storey) { return floor_has_foundation_beams(storey) != 0; }

std::vector<int> storeys_with_beams() {
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    std::vector<int> storeys;
    for (int storey = 0; storey < std::min(plan_storey_count, storey_slot_count); ++storey)
        if (storey_has_sections(storey)) storeys.push_back(storey);
    return storeys;
}

void clear_beam_sections() {
    for (foundation_beam_record& beam : vkcom.foundation_beam_layout)
        for (int side = 0; side < 2; ++side) {
            beam.mat_section(side) = 0;
            beam.mat_area(side) = 0;
        }
}

// The beam lying along the span from the node, wherever it starts, has a condition set with
// a slab.
bool slab_beam_along(int direction, int storey, int y, int x) {
    const int entry = section_entry(direction, storey, y, x);
    if (entry == 0) return false;
    foundation_beam_record& beam = *foundation_beam(std::abs(entry));
    return beam.condition_set() >= 0 && beam_slab_thickness(beam) >= least_slab_thickness;
}

// The section takes its slab from a beam lying along its bottom side, or failing that its
// left side.
bool section_has_slab(int storey, int y, int x, int width, int height) {
    for (int k = x; k < x + width; ++k)
        if (slab_beam_along(0, storey, y, k)) return true;
    for (int k = y; k < y + height; ++k)
        if (slab_beam_along(1, storey, k, x)) return true;
    return false;
}

// The beam starting at the node hands its first span's neighbouring cells to its pair.
void give_sections_to_beam(int direction, int storey, int y, int x) {
    const int entry = section_entry(direction, storey, y, x);
    if (entry <= 0) return;
    foundation_beam_record& beam = *foundation_beam(entry);
    const bool first_row = direction == 0 ? y == 0 : x == 0;
    beam.mat_section(0) = static_cast<int16_t>(
        first_row ? 0 : direction == 0 ? section_cell(y - 1, x) : section_cell(y, x - 1));
    beam.mat_section(1) = static_cast<int16_t>(section_cell(y, x));
}

// Calls visit(beam) for every beam or dummy starting at a node of the storey that passes
// the node accessor, nodes x outer and y inner, X before Y; a visit answering true ends
// the scan.
template <typename Visit>
void scan_starting_beams(int storey, Visit visit) {
    for (int x = 0; x < grid_lines(0); ++x)
        for (int y = 0; y < grid_lines(1); ++y)
            for (int direction = 0; direction < 2; ++direction) {
                double width = 0.0;
                const int entry =
                    foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width);
                if (entry > 0 && visit(*foundation_beam(entry))) return;
            }
}

// The sections of a storey's grid joined across the dummy beams between them: each
// section's first (lowest numbered) section of its group.
class joined_sections {
public:
    explicit joined_sections(int count)
        : first_(static_cast<std::size_t>(count) + 1), seen_(first_.size()) {
        for (std::size_t k = 0; k < first_.size(); ++k) first_[k] = static_cast<int>(k);
    }
    void see(int section) { seen_[static_cast<std::size_t>(section)] = true; }
    void join(int a, int b) {
        if (a <= 0 || b <= 0) return;
        const int fa = first_of(a), fb = first_of(b);
        first_[static_cast<std::size_t>(std::max(fa, fb))] = std::min(fa, fb);
    }
    int first_of(int section) const {
        while (first_[static_cast<std::size_t>(section)] != section)
            section = first_[static_cast<std::size_t>(section)];
        return section;
    }
    bool on_storey(int section) const { return seen_[static_cast<std::size_t>(section)]; }

private:
    std::vector<int> first_;
    std::vector<bool> seen_;
};

joined_sections sections_joined_across_dummies(int storey, int count) {
    joined_sections joined(count);
    for (int y = 0; y < grid_lines(1); ++y)
        for (int x = 0; x < grid_lines(0); ++x) {
            joined.see(section_cell(y, x));
            for (int direction = 0; direction < 2; ++direction) {
                const int entry = section_entry(direction, storey, y, x);
                if (entry == 0 || foundation_beam(std::abs(entry))->dummy() != 1) continue;
                if (direction == 0 && y > 0)
                    joined.join(section_cell(y - 1, x), section_cell(y, x));
                if (direction == 1 && x > 0)
                    joined.join(section_cell(y, x - 1), section_cell(y, x));
            }
        }
    return joined;
}

// The node along the line of the direction at index `along` from the start node's line.
int line_entry(int direction, int storey, int y, int x, int along) {
    return direction == 0 ? section_entry(0, storey, y, along) : section_entry(1, storey, along, x);
}

// A crossing beam of the mode makes the node (y, x) a section corner.
bool is_corner(int mode, int storey, int y, int x) {
    switch (mode) {
    case 0: return section_entry(1, storey, y, x) > 0;
    case 3: return section_entry(0, storey, y, x) > 0;
    case 2: return x > 0 && section_entry(0, storey, y, x - 1) != 0;
    case 1: return y > 0 && section_entry(1, storey, y - 1, x) != 0;
    default: return false;
    }
}

// The four sides of the section whose lower-left corner is the node: the corner index each
// route reaches, -1 where it runs out or was not followed, -2 where it meets a beam inside.
struct section_routes {
    int bottom;  // x of the bottom-right corner
    int left;    // y of the top-left corner
    int right;   // y of the top-right corner, up from the bottom-right one
    int top;     // x of the top-right corner, along from the top-left one
};

section_routes follow_section_routes(int storey, int y, int x) {
    section_routes routes{};
    routes.bottom = follow_section_edge(0, 0, storey, y, x);
    routes.left = follow_section_edge(1, 3, storey, y, x);
    routes.right = routes.bottom > 0 ? follow_section_edge(1, 2, storey, y, routes.bottom) : -1;
    routes.top = routes.left > 0 ? follow_section_edge(0, 1, storey, routes.left, x) : -1;
    return routes;
}

bool routes_disagree(const section_routes& r) {
    const auto one_negative = [](int a, int b) { return (a < 0) != (b < 0); };
    const auto both_differ = [](int a, int b) { return a > 0 && b > 0 && a != b; };
    return r.bottom == -2 || r.left == -2 || r.right == -2 || r.top == -2 ||
           one_negative(r.bottom, r.top) || one_negative(r.left, r.right) ||
           both_differ(r.bottom, r.top) || both_differ(r.left, r.right);
}

}  // namespace

int build_mat_sections() {
    foundation_work.mat_section_count = 0;
    for (int storey : storeys_with_beams()) {
        clear_beam_sections();
        std::memset(foundation_work.mat_section_grid, 0, sizeof foundation_work.mat_section_grid);
        for (int y = 0; y < grid_lines(1); ++y)
            for (int x = 0; x < grid_lines(0); ++x)
                if (section_entry(0, storey, y, x) != 0 && section_entry(1, storey, y, x) != 0 &&
                    section_cell(y, x) == 0)
                    enclose_mat_section(storey, y, x);
        for (int y = 0; y < grid_lines(1); ++y)
            for (int x = 0; x < grid_lines(0); ++x)
                for (int direction = 0; direction < 2; ++direction)
                    give_sections_to_beam(direction, storey, y, x);
        number_mat_areas(storey);
    }
    return 0;
}

int enclose_mat_section(int storey, int y, int x) {
    int right = x + 1;
    while (right < grid_lines(0) && section_entry(1, storey, y, right) == 0) ++right;
    if (right >= grid_lines(0)) return -1;
    int top = y + 1;
    while (top < grid_lines(1) && section_entry(0, storey, top, x) == 0) ++top;
    if (top >= grid_lines(1)) return -2;
    if (!section_has_slab(storey, y, x, right - x, top - y)) return 0;
    const int number = ++foundation_work.mat_section_count;
    for (int cy = y; cy < top; ++cy)
        for (int cx = x; cx < right; ++cx) section_cell(cy, cx) = number;
    return 0;
}

int number_mat_areas(int storey) {
    const int count = foundation_work.mat_section_count;
    const joined_sections joined = sections_joined_across_dummies(storey, count);
    std::vector<int>& areas = foundation_work.mat_section_areas;
    areas.assign(static_cast<std::size_t>(count) + 1, 0);
    int next_area = 1;
    for (int section = 1; section <= count; ++section) {
        if (!joined.on_storey(section)) continue;
        const int first = joined.first_of(section);  // numbered before or now
        int& area = areas[static_cast<std::size_t>(first)];
        if (area == 0) area = next_area++;
        areas[static_cast<std::size_t>(section)] = area;
    }
    for (foundation_beam_record& beam : vkcom.foundation_beam_layout)
        for (int side = 0; side < 2; ++side)
            beam.mat_area(side) = static_cast<int16_t>(mat_area_of_section(beam.mat_section(side)));
    foundation_work.mat_division_count = count;
    foundation_work.mat_area_count = next_area - 1;
    return count + 1;
}

int mat_area_of_section(int section) {
    const std::vector<int>& areas = foundation_work.mat_section_areas;
    return section > 0 && section < static_cast<int>(areas.size())
               ? areas[static_cast<std::size_t>(section)]
               : 0;
}

std::vector<int> sections_of_mat_area(int area) {
    std::vector<int> sections;
    for (int section = 1; section <= foundation_work.mat_section_count; ++section)
        if (mat_area_of_section(section) == area) sections.push_back(section);
    return sections;
}

int mat_section_at_cell(int y, int x) {
    const bool inside = y >= 0 && y < mat_section_grid_size && x >= 0 && x < mat_section_grid_size;
    return inside ? section_cell(y, x) : 0;
}

int check_mat_section_closure() {
    int result = 0;
    for (int storey : storeys_with_beams())
        for (int y = 0; y < grid_lines(1); ++y)
            for (int x = 0; x < grid_lines(0); ++x) {
                if (section_entry(0, storey, y, x) <= 0 || section_entry(1, storey, y, x) <= 0)
                    continue;
                const section_routes r = follow_section_routes(storey, y, x);
                if (r.bottom <= 0 && r.left <= 0 && r.bottom != -2 && r.left != -2) continue;
                if ((r.bottom == -1 && r.top == -1) || (r.left == -1 && r.right == -1)) break;
                if (!routes_disagree(r)) continue;
                append_warning_message(platform::format_text(
                    "ワーニング　ベタ基礎区画：階[%d] X[%s] Y[%s]", storey + 1,
                    grid_name(0, x).c_str(), grid_name(1, y).c_str()));
                result = -1;
            }
    return result;
}

int follow_section_edge(int column_flag, int mode, int storey, int y, int x) {
    const int direction = column_flag == 0 ? 0 : 1;
    const int start = direction == 0 ? x : y;
    for (int along = start; along + 1 < grid_lines(direction); ++along) {
        const int entry = line_entry(direction, storey, y, x, along);
        if (along == start ? entry <= 0 : entry == 0) return -1;
        foundation_beam_record* beam = foundation_beam(std::abs(entry));
        const int beam_start = (direction == 0 ? beam->start_x : beam->start_y) - 1;
        const int beam_end = (direction == 0 ? beam->end_x : beam->end_y) - 1;
        const int next = along + 1;
        if (is_corner(mode, storey, direction == 0 ? y : next, direction == 0 ? next : x))
            return next > beam_start && next < beam_end ? -2 : next;
        if (beam_end <= next) return -1;
    }
    return -1;
}
