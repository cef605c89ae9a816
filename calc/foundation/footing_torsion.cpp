// Torsion of eccentric strip footings: the run's own footing and the crossing footings.
#include "calc/foundation/footing_torsion.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/run_rules.h"
#include "geometry/plane_geometry.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <cmath>

namespace {

// Works out the torsion that eccentric footings put on a foundation run, from two sources. The
// run's own footing is checked together with its long-term shear. Footings of crossing runs are
// found by walking outward from both end nodes, turned into signed moments, summed per end, and
// the larger sum is set against the top allowable moment. The walks use zero-based grid indices
// while runs carry 1-based grid numbers, so nodes are converted on the way in and out. Results
// come back as structs, and the warning is written by a separate call.
constexpr int closed_run = 2;

// Returns a reference so that a walk can step the coordinate in place; passing 1 - direction
// reaches the coordinate across the run.
int& along(int direction, foundation_node& node) { return direction == 0 ? node.x : node.y; }
int index_along(int direction, const foundation_node& node) {
    return direction == 0 ? node.x : node.y;
}

foundation_node stored(const foundation_node& node) { return {node.x + 1, node.y + 1, node.level}; }

// Eccentricity of an eccentric footing (mm): half the overhang of an L footing, the set's
// distance of an eccentric T footing.
double footing_eccentricity(foundation_beam_record& beam, int shape) {
    // Widths are in cm and the result in mm: a 150 cm footing with a 50 cm rising part gives (150
    // - 50) * 0.5 * 10 = 500 mm. Every other shape is read as an eccentric T, so callers must rule
    // out shape 0 first.
    if (shape == 1) return (beam.footing_width() - beam.rising_width()) * 0.5 * 10.0;
    return beam_condition_set(beam)->eccentric_distance() * 10.0;
}

bool on_node_grid(const foundation_node& node) {
    return node.level >= 0 && node.level < storey_slot_count && node.x >= 0 &&
           node.x < node_grid_size && node.y >= 0 && node.y < node_grid_size;
}

double node_distance(const foundation_node& a, const foundation_node& b) {
    // A node off the grid gives length 0 instead of an index outside the node table.
    if (!on_node_grid(a) || !on_node_grid(b)) return 0.0;
    const double* p = vkcom.htbl[a.level][a.y][a.x].za;
    const double* q = vkcom.htbl[b.level][b.y][b.x].za;
    return point_distance({p[0], p[1]}, {q[0], q[1]}) * 0.001;
}

// The torsion a crossing run found by the walk hands over, when its footing is eccentric.
crossing_torsion_place crossing_moment(int walk_code, const foundation_node& from) {
    // A default place has moment 0 and found false, so each early return below adds nothing to the
    // sums of the caller.
    crossing_torsion_place place;
    crossing_run run;
    if (follow_crossing_run(walk_code, from, run) == 0) return place;
    const int direction = walk_code <= walk_x_higher ? 0 : 1;
    const foundation_node start = to_zero_based_node(run.start);
    const foundation_node end = to_zero_based_node(run.end);
    // The run's start is its lower end whichever way the walk went, so the beam starting there is
    // looked up; its shape and width stand for the whole crossing run.
    foundation_beam_record* beam = foundation_beam(real_beam_starting_at(direction, start));
    if (beam == nullptr) return place;
    const int shape = beam_strip_shape(*beam);
    if (shape != 1 && shape != 2) return place;
    const double length = node_distance(start, end);
    const double width = beam->footing_width() * 0.01;
    const double sigma = foundation_ratio(run.load_sum, length * width);
    place.found = true;
    place.shape = shape;
    // This is half the run's load times the eccentricity: with 1.5 m width, 100 kN/m2, 500 mm and
    // 6 m, 1.5 * 100 * 0.5 * 500 * 6 * 0.001 = 225 kN·m.
    place.moment = width * sigma * 0.5 * footing_eccentricity(*beam, shape) * length * 0.001;
    const int across = 1 - direction;
    const int line = direction == 0 ? start.y : start.x;
    place.text = platform::format_text("%s通り(%s～%s)", grid_name(across, line).c_str(),
                                       grid_name(direction, index_along(direction, start)).c_str(),
                                       grid_name(direction, index_along(direction, end)).c_str());
    return place;
}

}  // namespace

int follow_crossing_run(int walk_code, const foundation_node& node, crossing_run& run) {
    // Every return of 0 leaves run untouched, since it is first written once a valid beam has been
    // met.
    if (walk_code < walk_x_lower || walk_code > walk_y_lower) return 0;
    const int direction = walk_code <= walk_x_higher ? 0 : 1;
    // The X and Y codes are ordered oppositely: 2 and 3 step up, 1 and 4 step down.
    const int step = walk_code == walk_x_higher || walk_code == walk_y_higher ? 1 : -1;
    const int limit = direction == 0 ? plan_span_count_x : plan_span_count_y;
    foundation_node at = node;
    // A start index of -1, as when the crossing place lies below the first grid line, fails the
    // test at once and gives 0. The upper limit is inclusive because n spans have n + 1 nodes.
    for (; along(direction, at) >= 0 && along(direction, at) <= limit; along(direction, at) += step) {
        double width = 0.0;
        const int entry = foundation_beam_at_node(rising_wall_width, direction, at.level, at.y,
                                                  at.x, width);
        if (entry <= 0) continue;
        // A dummy or invalid beam ends the search instead of being stepped over, so a real beam
        // behind it does not count.
        if (dummy_foundation_beam_at_node(direction, at.level, at.y, at.x) != 0 ||
            is_valid_foundation_beam(entry) == 0)
            return 0;
        // Later beams are compared with this first beam, not with their direct predecessor.
        const run_properties properties = run_properties_of(entry);
        foundation_beam_record* beam = foundation_beam(entry);
        run.load_sum = run_beam_load(entry);
        // The ends come from the beam's record, not from the node where the walk met it.
        const foundation_node first_end{beam->start_x - 1, beam->start_y - 1, at.level};
        const foundation_node last_end{beam->end_x - 1, beam->end_y - 1, at.level};
        (step > 0 ? run.start : run.end) = stored(step > 0 ? first_end : last_end);
        foundation_node far = step > 0 ? last_end : first_end;
        for (;;) {
            const int next = step > 0 ? real_beam_starting_at(direction, far)
                                      : real_beam_ending_at(direction, far);
            // Without a next beam this stays equal to far, which makes leads_on false.
            foundation_node beyond = far;
            if (next != 0) {
                const foundation_beam_record* following = foundation_beam(next);
                beyond = step > 0
                             ? foundation_node{following->end_x - 1, following->end_y - 1, at.level}
                             : foundation_node{following->start_x - 1, following->start_y - 1,
                                               at.level};
            }
            // A beam that does not lead on along the walk (a damaged record) closes the run too.
            const bool leads_on = (along(direction, beyond) - along(direction, far)) * step > 0;
            // The next beam must exist before its properties are read, so that comparison comes
            // last. Requiring progress along the walk also guarantees that the loop ends.
            if (beam_meets_node(1 - direction, far) || next == 0 || !leads_on ||
                !same_run_properties(properties, run_properties_of(next))) {
                (step > 0 ? run.end : run.start) = stored(far);
                return closed_run;
            }
            // Added only after the beam is accepted, so the load of the beam that closes the run
            // stays out of the sum.
            run.load_sum += run_beam_load(next);
            far = beyond;
        }
    }
    return 0;
}

eccentric_torsion_check work_out_eccentric_footing_torsion(const foundation_run_model& m,
                                                           double shear_span) {
    eccentric_torsion_check c;
    foundation_beam_record& beam = *m.first;
    c.shape = beam_strip_shape(beam);
    // Leaves checked false, which keeps the warning function silent for this footing.
    if (c.shape == 0) return c;
    c.checked = true;
    c.B = m.B * 0.001;
    // The pressure comes from the run's first beam alone; the moment below applies it over the
    // length of the whole run.
    c.sigma = foundation_ratio(run_beam_load(m.run.first_beam), c.B * beam.length());
    c.e = footing_eccentricity(beam, c.shape);
    c.shear = shear_span * c.B * c.sigma / 2.0;
    c.pitch = m.set->shear_bar_pitch();
    c.pw = shear_reinforcement_ratio(m, c.pitch);
    c.allowable_shear = allowable_shear(m, true, c.pw);
    c.moment = m.run.length * c.sigma * 0.5 * c.B * c.e * 0.001;
    // b and D are in mm: b squared stays in mm2, D becomes m, and the last factor turns N·m into
    // kN·m. With b 400, D 1000 and lFs 0.7 this gives about 42.9 kN·m.
    c.allowable_moment = (1.15 / 3.0) * m.b * m.b * (m.D * 0.001) * m.lFs * 0.001;
    const double moment_ratio = foundation_ratio(c.moment, c.allowable_moment);
    const double shear_ratio = foundation_ratio(c.shear, c.allowable_shear);
    // The squares add up, so ratios of 0.8 and 0.7 give 0.64 + 0.49 = 1.13 although each alone is
    // below 1.
    c.combined = moment_ratio * moment_ratio + shear_ratio * shear_ratio;
    return c;
}

void log_eccentric_torsion_warning(const eccentric_torsion_check& check,
                                   const foundation_run_model& m) {
    if (!check.checked) return;
    foundation_warning(
        m.run.type, check_fails(check.combined),
        run_warning("ワーニング　基礎梁　%s （長期）ねじりモーメントとせん断力の複合応力に対する検定　　NG", m));
}

crossing_torsion_check work_out_crossing_footing_torsion(const foundation_run_model& m,
                                                         double top_allowable) {
    crossing_torsion_check c;
    const int d = m.run.direction;
    const foundation_node start = to_zero_based_node(m.run.start);
    const foundation_node end = to_zero_based_node(m.run.end);
    // Below (X run) or left of (Y run) a node: one index lower across the run.
    const auto before = [d](foundation_node node) {
        // The node is a copy, so start and end keep their values. Beginning one index lower keeps
        // the two walks at an end from testing the same node.
        along(1 - d, node) -= 1;
        return node;
    };
    const int towards_lower = d == 0 ? walk_y_lower : walk_x_lower;
    const int towards_higher = d == 0 ? walk_y_higher : walk_x_higher;
    // Slots 0 and 1 belong to the start, 2 and 3 to the end. The even slot of a pair becomes right
    // and the odd one left, which is why the two directions fill them in opposite order.
    crossing_torsion_place places[4];
    if (d == 0) {
        places[0] = crossing_moment(towards_lower, before(start));
        places[1] = crossing_moment(towards_higher, start);
        places[2] = crossing_moment(towards_lower, before(end));
        places[3] = crossing_moment(towards_higher, end);
    } else {
        places[0] = crossing_moment(towards_higher, start);
        places[1] = crossing_moment(towards_lower, before(start));
        places[2] = crossing_moment(towards_higher, end);
        places[3] = crossing_moment(towards_lower, before(end));
    }
    // At the run's end the moments turn; an L footing there turns once more unless the run's
    // line goes on past the end without a dummy across it.
    const bool line_goes_on = real_beam_starting_at(d, end) != 0;
    const bool dummy_across = dummy_foundation_beam_at_node(1 - d, end.level, end.y, end.x) != 0;
    // An end moment of 225 becomes -225; for an L footing where the line stops it turns back to
    // 225, while a T footing keeps -225.
    for (int k = 2; k < 4; ++k) {
        places[k].moment = -places[k].moment;
        if (places[k].shape == 1 && (!line_goes_on || dummy_across))
            places[k].moment = -places[k].moment;
    }
    for (const crossing_torsion_place& place : places) c.found = c.found || place.found;
    if (!c.found) return c;
    const double start_sum = places[0].moment + places[1].moment;
    const double end_sum = places[2].moment + places[3].moment;
    // Both places of one end are kept together. Equal sums choose the end pair, because the
    // comparison is strict.
    const int pair = std::fabs(start_sum) > std::fabs(end_sum) ? 0 : 2;
    c.right = places[pair];
    c.left = places[pair + 1];
    // The signed moments are added before the absolute value is taken, so opposite moments on the
    // two sides cancel.
    c.total = std::fabs(c.right.moment + c.left.moment);
    c.top_allowable = top_allowable;
    c.ratio = foundation_ratio(c.total, top_allowable);
    return c;
}
