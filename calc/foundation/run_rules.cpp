// The rules that end a foundation-beam run.
#include "calc/foundation/run_rules.h"

#include "calc/foundation/foundation_queries.h"
#include "geometry/plane_geometry.h"
#include "output/plan_grid.h"

#include <cstdlib>

namespace {

// The node one step along the direction.
foundation_node step_along(int direction, const foundation_node& node, int step) {
    // The copy keeps the level and the other axis. The step is not bounded, so -1 from index 0
    // gives index -1; callers test the beam they look up there for null.
    foundation_node next = node;
    (direction == 0 ? next.x : next.y) += step;
    return next;
}

bool is_real(int number) {
    foundation_beam_record* beam = foundation_beam(number);
    return beam != nullptr && beam->dummy() != 1;
}

// Whether the run of these properties ends at the end node of one of its beams.
bool run_closes_at(int direction, const foundation_node& end, const run_properties& run) {
    // 1 - direction turns 0 into 1 and 1 into 0, so a real beam across the run closes it even when
    // an equal beam follows.
    if (beam_meets_node(1 - direction, end)) return true;
    const int next = real_beam_starting_at(direction, end);
    return next == 0 || !same_run_properties(run, run_properties_of(next));
}

}  // namespace

// An unknown number gives the default properties. Mat foundations return before the footing data
// is read, so those fields stay 0, and same_run_properties leaves them out too.
run_properties run_properties_of(int number) {
    run_properties p;
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr) return p;
    p.condition_set = beam->condition_set();
    p.rising_width = beam->rising_width();
    p.embedment = foundation_embedment_depth(number);
    // Metres to centimetres: an embedment of 0.3 m and a rising height of 40 cm give a depth of 70
    // cm.
    p.depth = p.embedment * 100.0 + beam->rising_height();
    if (mat_foundation()) return p;
    p.strip_shape = beam_strip_shape(*beam);
    p.footing_width = beam->footing_width();
    p.slab_thickness = beam_slab_thickness(*beam);
    // Other shapes keep 0 here, so a distance stored in their condition set cannot split a run.
    if (p.strip_shape == 2) p.eccentric_distance = beam_condition_set(*beam)->eccentric_distance();
    return p;
}

bool same_run_properties(const run_properties& a, const run_properties& b) {
    const auto same = [](double x, double y) { return values_differ(x, y) == 0; };
    const bool common = a.condition_set == b.condition_set && same(a.rising_width, b.rising_width) &&
                        same(a.depth, b.depth) && same(a.embedment, b.embedment);
    if (mat_foundation()) return common;
    return common && a.strip_shape == b.strip_shape && same(a.footing_width, b.footing_width) &&
           same(a.slab_thickness, b.slab_thickness) &&
           same(a.eccentric_distance, b.eccentric_distance);
}

// Results of 0 or below become 0, so callers need only test for 0.
int real_beam_starting_at(int direction, const foundation_node& node) {
    const int number = foundation_beam_on_edge(1, direction, node);
    return number > 0 ? number : 0;
}

// A beam ending at the node still covers the node before it, so the lookup is made one step back
// and the end of the beam found is then compared.
int real_beam_ending_at(int direction, const foundation_node& node) {
    const foundation_node before = step_along(direction, node, -1);
    double width = 0.0;
    const int number = foundation_beam_over_node(rising_wall_width, direction, before.level,
                                                 before.y, before.x, width);
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr || !is_real(number) || is_valid_foundation_beam(number) == 0) return 0;
    const int end = direction == 0 ? beam->end_x : beam->end_y;
    // Beam ends are numbered from 1 and nodes from 0: a stored end of 4 matches node index 3. A
    // beam that runs on past the node fails here.
    return end - 1 == (direction == 0 ? node.x : node.y) ? number : 0;
}

// Tests the three cases in turn: a beam starting at the node, one reported there with a negative
// number, and one over the previous node whose end is this node.
bool beam_meets_node(int direction, const foundation_node& node) {
    if (real_beam_starting_at(direction, node) != 0) return true;
    double width = 0.0;
    const int entry = foundation_beam_at_node(rising_wall_width, direction, node.level, node.y,
                                              node.x, width);
    // The sign is only a marker, so it is removed before the beam is looked up.
    if (entry < 0 && is_real(-entry)) return true;
    const foundation_node before = step_along(direction, node, -1);
    const int previous = foundation_beam_over_node(rising_wall_width, direction, before.level,
                                                   before.y, before.x, width);
    const foundation_beam_record* beam = foundation_beam(previous);
    if (beam == nullptr || !is_real(previous)) return false;
    const int end = direction == 0 ? beam->end_x : beam->end_y;
    return end - 1 == (direction == 0 ? node.x : node.y);
}

double run_beam_load(int number) {
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr) return 0.0;
    if (mat_foundation()) return beam->division_load(0) + beam->division_load(1);
    return beam->column_load() + beam->wall_weight() + beam->added_load();
}

void for_each_foundation_run(int direction, int storey,
                             const std::function<void(const walked_run&)>& visit) {
    // Both limits are span counts and both loops include them, since n spans have n + 1 grid
    // lines: 5 spans give indices 0 to 5.
    const int last_line = direction == 0 ? plan_span_count_y : plan_span_count_x;
    const int last_node = direction == 0 ? plan_span_count_x : plan_span_count_y;
    for (int line = 0; line <= last_line; ++line) {
        walked_run run;
        run_properties properties;
        bool open = false;
        for (int k = 0; k <= last_node; ++k) {
            const foundation_node node =
                direction == 0 ? foundation_node{k, line, storey} : foundation_node{line, k, storey};
            const int number = real_beam_starting_at(direction, node);
            // Nodes inside a beam of several spans start no beam and are passed over; an open run
            // stays open across them.
            if (number == 0) continue;
            if (!open) {
                run = walked_run{};
                run.direction = direction;
                run.line = line;
                run.start = node;
                run.first_beam = number;
                // Taken from the first beam only. Each later beam is compared with these values,
                // so small differences within the tolerance cannot add up along the run.
                properties = run_properties_of(number);
                open = true;
            }
            foundation_beam_record& beam = *foundation_beam(number);
            // Load and length are added before the closing test, so the last beam of the run is
            // counted as well.
            run.load += run_beam_load(number);
            run.beam_length += beam.length();
            const foundation_node end = to_zero_based_node({beam.end_x, beam.end_y, storey});
            // Without closing, a real beam with equal properties starts at the end node, and the
            // loop picks it up when k gets there. The last beam on a line has no successor and
            // therefore closes its run.
            if (!run_closes_at(direction, end, properties)) continue;
            run.end = end;
            run.last_beam = number;
            visit(run);
            open = false;
        }
    }
}
