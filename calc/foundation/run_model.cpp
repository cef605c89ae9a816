// The model of one foundation-beam run: section, bars, vertical load and the distribution of
// the horizontal forces along the run.
#include "calc/foundation/run_model.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "calc/horizontal_wall_stresses.h"
#include "geometry/plane_geometry.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Builds the model that the checks of a foundation-beam run work from. build_run_model first
// validates the run's ends and its condition set, then takes section, bars and load per length.
// Next it marks walled spans and column forces and classes the run; unless the run carries
// vertical load alone, point loads at the nodes are turned into shears and moments. Last it picks
// the segment and the long-term span to design for. Each step reads what earlier ones left in the
// model, so their order matters. The remaining functions give shear capacities from the finished
// model and the wall forces beyond a run end.
constexpr double least_set_value = 1e-7;    // a condition value must be above this
constexpr double least_pitch = 1.0;         // mm: pitches are taken in whole millimetres
constexpr double least_wall_multiplier = 1e-6;
constexpr double least_column_force = 1e-8;
constexpr double least_point_load = 1e-6;
constexpr double least_reaction_sum = 0.0001;
constexpr int last_wall_node = 100;  // a wall after a node needs the next index below this

// The horizontal column-foot force A and the overturning term B of a node-force record.
double column_force(const node_force_record& record, int direction) {
    return record.values[node_force_horizontal_values + direction];
}
double overturning_term(const node_force_record& record, int direction) {
    return record.values[node_force_horizontal_values + 4 + direction];
}

// force_no counts from 1. A number of 0 or one beyond the block gives null, so callers must test
// the result.
const node_force_record* node_force(const node_record& node) {
    const int count = std::min(vkcom.node_force_count, node_force_block_length());
    if (vkcom.node_force_block == nullptr || node.force_no < 1 || node.force_no > count)
        return nullptr;
    return &vkcom.node_force_block[node.force_no - 1];
}

// The node-force record of a node that carries a column, or null.
const node_force_record* column_force_record(const node_record& node) {
    return node.cc > 0 ? node_force(node) : nullptr;
}

// Wall numbers count from 1. Callers pass the absolute value of a node's tw entry, so 0, meaning
// no wall, ends in null like a number out of range or a wall that is not live.
const bearing_wall_record* bearing_wall(int level, int number) {
    if (level < 0 || level >= storey_slot_count || vkcom.w_h[level] == nullptr) return nullptr;
    const int count = std::min(vkcom.hcnt[bearing_wall_kind][level], members_per_storey);
    if (number < 1 || number > count) return nullptr;
    const bearing_wall_record& wall = vkcom.w_h[level][number - 1];
    return is_live(wall) ? &wall : nullptr;
}

// Loading sense of the selected analysis case in the direction.
double case_sign(int direction) {
    // The rows are analysis cases 0 to 4 and the columns directions X and Y; case 2 gives + for X
    // and - for Y. Any other case counts as + in both.
    static const double signs[5][2] = {{1, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const int analysis_case = get_analysis_case();
    return analysis_case >= 0 && analysis_case < 5 ? signs[analysis_case][direction] : 1.0;
}

int span_count_along(int direction) {
    return direction == 0 ? plan_span_count_x : plan_span_count_y;
}

// Main bars of a side: the first and second row of the set, the smaller size first, kinds
// without bars left out.
run_bar_side bar_side(int grade, int count1, int size1, int count2, int size2) {
    run_bar_kind kinds[2];
    const int counts[2] = {count1, count2};
    const int sizes[2] = {size1, size2};
    for (int k = 0; k < 2; ++k) {
        kinds[k].count = counts[k];
        kinds[k].size = sizes[k] + 1;
        kinds[k].area = rebar_area(sizes[k]);
        kinds[k].reduced =
            long_term_rebar_tension(grade + 1, kinds[k].size, kinds[k].long_term_tension) == 1;
    }
    // same_bars compares kind by kind, so without this order two sides with the same rows entered
    // the other way round would count as different.
    if (kinds[1].size < kinds[0].size) std::swap(kinds[0], kinds[1]);
    run_bar_side side;
    for (const run_bar_kind& kind : kinds)
        if (kind.count > 0) side.kinds[side.kind_count++] = kind;
    return side;
}

bool same_bars(const run_bar_side& a, const run_bar_side& b) {
    if (a.kind_count != b.kind_count) return false;
    for (int k = 0; k < a.kind_count; ++k)
        if (a.kinds[k].count != b.kinds[k].count || a.kinds[k].size != b.kinds[k].size)
            return false;
    return true;
}

// The values tested here are used later as divisors or as depths: a strip's footing width divides
// the load, and pitches are cut to whole millimetres, where less than 1 would become 0. A mat run
// is not asked for slab values.
bool condition_set_complete(const foundation_run_model& m) {
    if (m.first == nullptr || m.set == nullptr) return false;
    condition_entry& set = *m.set;
    if (m.strip && (m.first->footing_width() <= least_set_value ||
                    set.slab_bar_pitch() < least_pitch ||
                    set.slab_thickness() <= least_set_value))
        return false;
    return set.bar_centroid_depth() > least_set_value && set.shear_bar_pitch() >= least_pitch;
}

void take_section(foundation_run_model& m) {
    foundation_beam_record& beam = *m.first;
    condition_entry& set = *m.set;
    m.b = beam.rising_width() * 10.0;
    m.B = beam.footing_width() * 10.0;
    // The embedment is in metres and the set's sizes are in centimetres; the model holds
    // millimetres throughout.
    m.D = foundation_embedment_depth(m.run.first_beam) * 1000.0 + beam.rising_height() * 10.0;
    m.d = set.slab_thickness() * 10.0;
    m.dt = set.bar_centroid_depth() * 10.0;
    m.j = (m.D - m.dt) * 7.0 / 8.0;
    m.main_grade = set.main_bar_grade();
    m.F = steel_short_term_tension(m.main_grade);
    m.slab_grade = set.slab_bar_grade();
    m.slab_size = set.slab_bar_size();
    m.slab_pitch = whole(set.slab_bar_pitch());
    m.shear_grade = set.shear_bar_grade();
    m.shear_size = set.shear_bar_size();
    m.shear_pitch = whole(set.shear_bar_pitch());
    // The set stores one less than the number of shear bars, so a stored 1 means two.
    m.shear_count = set.shear_bar_count() + 1;
    m.hooks = set.shear_in_capacity() != 0;
    const int concrete = vkcom.kiso.kiso_concrete_grade;
    m.Fc = concrete_design_strength(concrete);
    m.sFs = concrete_short_term_shear(concrete);
    m.lFs = concrete_long_term_shear(concrete);
}

// Fills both sides and settles one long-term stress for the whole run. With SD345, D25 beside D29
// keeps 215 and sets mixed_tension, while D29 and D32 alone give 195.
void take_main_bars(foundation_run_model& m) {
    condition_entry& set = *m.set;
    m.sides[0] = bar_side(m.main_grade, set.upper_bar_count(), set.upper_bar_size(),
                          set.upper_bar_count2(), set.upper_bar_size2());
    m.sides[1] = bar_side(m.main_grade, set.lower_bar_count(), set.lower_bar_size(),
                          set.lower_bar_count2(), set.lower_bar_size2());
    m.reported_sides = same_bars(m.sides[0], m.sides[1]) ? 1 : 2;
    int kinds = 0;
    int reduced = 0;
    double reduced_tension = 0.0;
    for (const run_bar_side& side : m.sides)
        for (int k = 0; k < side.kind_count; ++k) {
            ++kinds;
            if (side.kinds[k].reduced) {
                ++reduced;
                reduced_tension = side.kinds[k].long_term_tension;
            }
        }
    // Size number 1 gives the grade's ordinary stress; it is replaced below when all kinds present
    // are reduced ones. A run without bars keeps the ordinary stress.
    long_term_rebar_tension(m.main_grade + 1, 1, m.common_tension);
    if (kinds > 0 && reduced == kinds) m.common_tension = reduced_tension;
    m.mixed_tension = reduced > 0 && reduced < kinds;
}

// The vertical load per length (and for strip footings the contact pressure).
void take_vertical_load(foundation_run_model& m) {
    if (m.strip) {
        // A load sum of 600 on a footing 1.5 m wide and 8 m long gives sigma 50 and w 75. For a
        // mat run sigma is not set here.
        m.sigma = foundation_ratio(m.run.load_sum, m.B * 0.001 * m.run.length);
        m.w = m.B * 0.001 * m.sigma;
    } else {
        m.w = foundation_ratio(m.run.load_sum, m.run.length);
    }
}

bool node_in_counted_grid(const foundation_run_model& m, int k) {
    const int x = m.run.direction == 0 ? k : m.run.line;
    const int y = m.run.direction == 0 ? m.run.line : k;
    return check_grid_index(0, 0, m.run.start.level, y, x) == 0;
}

// Code of a span end at node k: 2 when the node carries a horizontal column force.
int node_code(const foundation_run_model& m, int k, int code) {
    if (!node_in_counted_grid(m, k)) return code;
    const node_force_record* record = column_force_record(m.node(k));
    if (record != nullptr && std::fabs(column_force(*record, m.run.direction)) > least_column_force)
        return 2;
    return code;
}

// Walls are entered first and node codes afterwards. The table has one entry per span from
// first_node to last_node, so take_run_ends must have made sure that there is at least one.
void build_span_table(foundation_run_model& m) {
    const int level = m.run.start.level;
    m.spans.assign(static_cast<std::size_t>(m.last_node - m.first_node), run_span{});
    for (int k = m.first_node; k < m.last_node; ++k) {
        const bearing_wall_record* wall = bearing_wall(level, std::abs(m.node(k).tw[m.run.direction]));
        if (wall == nullptr || std::fabs(wall->bai) < least_wall_multiplier) continue;
        // Wall ends are numbered from 1. A wall from 2 to 4 becomes 1 to 3 and marks spans 1 and
        // 2, cut to the part inside the run.
        const int from = (m.run.direction == 0 ? wall->start_x : wall->start_y) - 1;
        const int to = (m.run.direction == 0 ? wall->end_x : wall->end_y) - 1;
        for (int s = std::max(from, m.first_node); s < std::min(to, m.last_node); ++s) {
            m.span(s).wall = true;
            // Span lengths are in millimetres, unlike node_distance, and are filled for walled
            // spans alone.
            m.span(s).length = m.node_distance(s, s + 1) * 1000.0;
        }
    }
    for (int k = m.first_node; k < m.last_node; ++k) {
        run_span& span = m.span(k);
        span.left_code = node_code(m, k, k == m.first_node ? 1 : 0);
        span.right_code = node_code(m, k + 1, k + 1 == m.last_node ? 1 : 0);
    }
    // Replaces a 2 set in the loop, so a column force at the first node does not by itself make
    // the run mixed in classify.
    m.span(m.first_node).left_code = 1;
}

// Walls on all spans decide the class before column forces are looked at. An empty table would
// also count as walled, which the check of the run's ends rules out.
void classify(foundation_run_model& m) {
    bool every_wall = true;
    bool any_wall = false;
    bool column_forces = false;
    for (const run_span& span : m.spans) {
        every_wall = every_wall && span.wall;
        any_wall = any_wall || span.wall;
        column_forces = column_forces || span.left_code == 2 || span.right_code == 2;
    }
    if (every_wall)
        m.run_class = walled_run;
    else if (!any_wall && !column_forces)
        m.run_class = vertical_run;
    else
        m.run_class = mixed_run;
}

// What the walls beyond a run end hand to it.
struct run_end_walls {
    int found = 0;
    double wall_end_sum = 0.0;
    double foot_force_sum = 0.0;
};

// The node tables are indexed [y][x], so the line comes first for a run along X and second for one
// along Y. The sums start at 0 because end_wall_forces adds to them.
run_end_walls walls_beyond(const foundation_run_model& m, int k) {
    run_end_walls walls;
    const int end = k == m.first_node ? 0 : 1;
    const int first = m.run.direction == 0 ? m.run.line : k;
    const int second = m.run.direction == 0 ? k : m.run.line;
    walls.found = end_wall_forces(end, m.run.direction, m.run.start.level, first, second,
                                  walls.wall_end_sum, walls.foot_force_sum);
    return walls;
}

// Whether node k adds its column to the horizontal forces: inner nodes with a column and
// its record, run ends only under a bearing wall on their span.
bool counted_node(const foundation_run_model& m, int k) {
    // A wall is recorded at the node where its span begins, so the last node looks at the one
    // before it.
    if (column_force_record(m.node(k)) == nullptr) return false;
    if (k == m.first_node) return m.node(k).tw[m.run.direction] != 0;
    if (k == m.last_node) return m.node(k - 1).tw[m.run.direction] != 0;
    return true;
}

// Makes one entry for each run end and each counted inner node, in order along the run. The
// entries carry the loads for the shears, and the overturning terms add up to the reaction at the
// ends.
void distribute_point_loads(foundation_run_model& m) {
    const int d = m.run.direction;
    double sum = 0.0;
    int previous = m.first_node;
    for (int k = m.first_node; k <= m.last_node; ++k) {
        const bool run_end = k == m.first_node || k == m.last_node;
        const bool counted = counted_node(m, k);
        // Run ends are kept even without a column, so the list has a first and a last entry for
        // the steps that follow. Such an end keeps flag 1, which lets it bound a long-term span.
        if (!counted && !run_end) continue;
        run_node_entry entry;
        entry.node = k;
        entry.flag = 1;
        // The distance runs from the entry before. The last node gets none, which does no harm
        // because form_shears_and_moments stops before using it.
        if (!run_end) entry.distance = m.node_distance(previous, k);
        if (counted) {
            const node_force_record& record = *column_force_record(m.node(k));
            sum += std::fabs(overturning_term(record, d));
            // Half of the column force is taken with its sign reversed; at a run end the walls
            // beyond it reduce both the load and the overturning sum.
            entry.load = -0.5 * column_force(record, d);
            if (run_end) {
                const run_end_walls walls = walls_beyond(m, k);
                if (walls.found) {
                    sum -= std::fabs(walls.wall_end_sum);
                    entry.load -= walls.foot_force_sum;
                }
            }
            // A negligible load becomes exactly 0 with flag 0. first_shear tests for 0, and the
            // moments treat the node as part of a longer stretch.
            if (std::fabs(entry.load) <= least_point_load) {
                entry.load = 0.0;
                entry.flag = 0;
            }
            previous = k;
        }
        m.node_entries.push_back(entry);
    }
    m.reaction_sum = sum;
    // An overturning sum of 120 on a 10 m run gives a reaction of 60 / 10 = 6.
    m.reaction = sum > least_reaction_sum ? foundation_ratio(sum * 0.5, m.run.length) : 0.0;
}

// Combines the first node's load with the reaction: with r 6, a load of 30 gives 24 and one of -30
// gives -24. Without a load there, the next flagged load sets the sign, a positive one giving -6;
// with no flagged entry the shear is 0. The entries must not be empty.
double first_shear(const foundation_run_model& m) {
    const double load = m.node_entries.front().load;
    const double r = m.reaction;
    if (load > 1e-7) return load - r;
    if (load != 0.0) return -std::fabs(load + r);
    for (std::size_t i = 1; i < m.node_entries.size(); ++i)
        if (m.node_entries[i].flag) return m.node_entries[i].load > least_point_load ? -r : r;
    return 0.0;
}

// Goes from loads to shears to moments. Each shear belongs to the stretch that ends at its node,
// and each later one adds the load at the stretch's start: 24 followed by a load of -20 gives 4.
void form_shears_and_moments(foundation_run_model& m) {
    const std::vector<run_node_entry>& entries = m.node_entries;
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        run_shear_entry shear;
        shear.node = entries[i + 1].node;
        shear.flag = entries[i + 1].flag;
        shear.length = entries[i + 1].distance;
        shear.shear = i == 0 ? first_shear(m) : m.shears.back().shear + entries[i].load;
        m.shears.push_back(shear);
    }
    double stretch = 0.0;
    const run_shear_entry* previous = nullptr;
    // The last shear is left out, so no moment is formed at the run's end.
    for (std::size_t i = 0; i + 1 < m.shears.size(); ++i) {
        const run_shear_entry& shear = m.shears[i];
        stretch += shear.length;
        // The stretch keeps growing over a node without load, where the shear does not change, and
        // is reset once a moment has been stored.
        if (!shear.flag) continue;
        double moment = shear.shear * stretch;
        if (previous != nullptr) {
            // The step is added or taken away according to whether the shear dropped. A shear of
            // 24 over 3 m gives 72; then 4 over 2 m is lower, so the moment becomes 72 - 8 = 64.
            const double step = std::fabs(shear.shear) * stretch;
            moment = m.moments.back().moment + (shear.shear < previous->shear ? -step : step);
        }
        m.moments.push_back({shear.node, 1, moment});
        previous = &shear;
        stretch = 0.0;
    }
}

// The class-0 segment between spans bounded by column forces with the largest vertical end
// moment plus horizontal moment; false when no segment holds a moment.
bool choose_segment(foundation_run_model& m) {
    bool kept = false;
    double largest = 0.0;
    for (int k = m.first_node; k < m.last_node;) {
        if (m.span(k).wall) {
            ++k;
            continue;
        }
        int end_span = k;
        while (end_span < m.last_node - 1 && m.span(end_span).right_code == 0) ++end_span;
        const int end = end_span + 1;
        const double l = m.node_distance(k, end);
        for (const run_moment_entry& moment : m.moments) {
            // A moment at a node shared by two segments counts for both.
            if (moment.node < k || moment.node > end) continue;
            // With w 75, l 4 m and a moment of 72 the value is 100 + 72 = 172. On a tie the
            // earlier segment stays.
            const double value = m.w * l * l / 12.0 + std::fabs(moment.moment);
            if (!kept || value > largest) {
                kept = true;
                largest = value;
                m.segment_start = k;
                m.segment_end = end;
            }
        }
        k = end;
    }
    return kept;
}

// Starts from the whole run and narrows it for a mixed run. A mixed run without a usable segment
// becomes a vertical one here, before the moments are read, so its largest_moment is not raised by
// moments found elsewhere on the run.
void choose_design_segment(foundation_run_model& m) {
    m.segment_start = m.first_node;
    m.segment_end = m.last_node;
    if (m.run_class == mixed_run && !choose_segment(m)) m.run_class = vertical_run;
    m.segment_length = m.node_distance(m.segment_start, m.segment_end);
    for (const run_moment_entry& moment : m.moments)
        if (m.run_class == walled_run ||
            (m.run_class == mixed_run && moment.node >= m.segment_start &&
             moment.node <= m.segment_end))
            m.largest_moment = std::max(m.largest_moment, std::fabs(moment.moment));
}

// Must follow choose_design_segment, which may change the class and supplies the default span. For
// a mixed run it looks for the longest distance between neighbouring flagged entries whose first
// span has no wall.
void choose_long_term_span(foundation_run_model& m) {
    m.span_start = m.segment_start;
    m.span_end = m.segment_end;
    m.span_length = m.segment_length;
    if (m.run_class != mixed_run) return;
    bool found = false;
    double longest = 0.0;
    int from = 0;
    int to = 0;
    const std::vector<run_node_entry>& entries = m.node_entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int k = entries[i].node;
        if (!entries[i].flag || k >= m.last_node || m.span(k).wall) continue;
        for (std::size_t n = i + 1; n < entries.size(); ++n) {
            if (!entries[n].flag) continue;
            const double length = m.node_distance(k, entries[n].node);
            if (!found || length > longest) {
                found = true;
                longest = length;
                from = k;
                to = entries[n].node;
            }
            // The search ends at the next flagged entry, so a span does not reach across a loaded
            // node.
            break;
        }
    }
    // The segment's own ends are kept when the longest span has the same length as the segment.
    if (found && values_differ(longest, m.segment_length) != 0) {
        m.span_start = from;
        m.span_end = to;
        m.span_length = longest;
    }
}

// Grid indices of the run's ends along the run; false when they do not make a run of the
// counted grid.
bool take_run_ends(foundation_run_model& m) {
    const foundation_run& r = m.run;
    const bool along_x = r.direction == 0;
    m.first_node = (along_x ? r.start.x : r.start.y) - 1;
    m.last_node = (along_x ? r.end.x : r.end.y) - 1;
    const int across = along_x ? plan_span_count_y : plan_span_count_x;
    return (r.direction == 0 || r.direction == 1) && r.start.level >= 0 &&
           r.start.level < storey_slot_count && r.line >= 0 && r.line <= across &&
           m.first_node >= 0 && m.first_node < m.last_node &&
           m.last_node <= std::min(span_count_along(r.direction), node_grid_size - 1);
}

}  // namespace

double run_bar_side::bar_area() const {
    double area = 0.0;
    for (int k = 0; k < kind_count; ++k) area += kinds[k].count * kinds[k].area;
    return area;
}

// The table is indexed [level][y][x], and k runs along the run whichever way it lies. There is no
// range check.
node_record& foundation_run_model::node(int k) const {
    const int level = run.start.level;
    return run.direction == 0 ? vkcom.htbl[level][run.line][k] : vkcom.htbl[level][k][run.line];
}

// Adds up the plan lengths span by span, in metres from coordinates in millimetres, so a line with
// a kink measures longer than the straight distance. It gives 0 when from is not below to.
double foundation_run_model::node_distance(int from, int to) const {
    double length = 0.0;
    for (int k = from; k < to; ++k) {
        const double* a = node(k).za;
        const double* b = node(k + 1).za;
        length += point_distance({a[0], a[1]}, {b[0], b[1]}) * 0.001;
    }
    return length;
}

std::string foundation_run_model::node_name(int k) const { return grid_name(run.direction, k); }

std::string run_warning(const char* format, const foundation_run_model& m) {
    return platform::format_text(format, m.text.c_str());
}

// Returns -1 when the ends or the condition set cannot be used, else 1. The model is reset first,
// so nothing of an earlier run survives.
int build_run_model(const foundation_run& run, foundation_run_model& m) {
    m = foundation_run_model{};
    m.run = run;
    m.strip = run.mat_foundation == 0 ? 1 : 0;
    m.first = foundation_beam(run.first_beam);
    if (m.first != nullptr) m.set = beam_condition_set(*m.first);
    if (!take_run_ends(m)) return -1;
    // Type 4 is let through with an incomplete set. If its beam or set is missing altogether, the
    // next line returns 1 with the section, loads and text not filled in, and callers must allow
    // for that.
    if (run.type != 4 && !condition_set_complete(m)) return -1;
    if (m.first == nullptr || m.set == nullptr) return 1;
    m.text = platform::format_text("%s通り（%s～%s）", grid_name(1 - run.direction, run.line).c_str(),
                                   m.node_name(m.first_node).c_str(),
                                   m.node_name(m.last_node).c_str());
    take_section(m);
    take_main_bars(m);
    take_vertical_load(m);
    build_span_table(m);
    classify(m);
    // A run with vertical load alone has no entries, shears or moments, and first_shear could not
    // read an empty list.
    if (m.run_class != vertical_run) {
        distribute_point_loads(m);
        form_shears_and_moments(m);
    }
    choose_design_segment(m);
    choose_long_term_span(m);
    return 1;
}

// Climbs from the given level and adds the walls of the neighbouring span to the caller's sums,
// which it does not clear. It returns 1 when at least one wall was found.
int end_wall_forces(int end, int direction, int level, int first, int second,
                    double& wall_end_sum, double& foot_force_sum) {
    const int index = direction == 0 ? second : first;
    // A run start at index 0 has no span before it, and an end needs a next node, so neither can
    // have a wall beyond.
    if (end == 0 ? index <= 0 : index + 1 >= last_wall_node) return 0;
    if (first < 0 || second < 0 || first >= node_grid_size || second >= node_grid_size) return 0;
    // The wall before a start is recorded one node back along the run; the wall after an end is
    // recorded at the end node itself.
    const int wall_first = direction == 1 && end == 0 ? first - 1 : first;
    const int wall_second = direction == 0 && end == 0 ? second - 1 : second;
    // Half of each end force counts, positive beyond the end and negative beyond the start, and
    // turned round when the analysis case loads the direction the other way.
    const double sign = (end == 1 ? 1.0 : -1.0) * case_sign(direction) * 0.5;
    int found = 0;
    const int top = std::min(calc_storey_count(), storey_slot_count);
    for (int lv = std::max(level, 0); lv < top; ++lv) {
        // The climb stops at the first storey without a column at the node, while a storey that
        // merely lacks a wall is passed over.
        if (vkcom.htbl[lv][first][second].cc <= 0) break;
        const int number = std::abs(vkcom.htbl[lv][wall_first][wall_second].tw[direction]);
        const bearing_wall_record* wall = bearing_wall(lv, number);
        if (wall == nullptr) continue;
        wall_end_sum += wall_capacity_moment(lv, number);
        foot_force_sum += sign * wall->end_force;
        found = 1;
    }
    return found;
}

// Two thirds of F, limited to 195: SD345 would give 230 and is cut to 195, while SR235 stays at
// 156.7.
double long_term_shear_bar_tension(const foundation_run_model& m) {
    constexpr double deformed_bar_limit = 195.0;
    return std::min(short_term_shear_bar_tension(m) * 2.0 / 3.0, deformed_bar_limit);
}

double short_term_shear_bar_tension(const foundation_run_model& m) {
    return steel_short_term_tension(m.shear_grade);
}

// Two D13 (254 mm2) at 200 mm in a beam 300 mm wide give 254 / 60000 = 0.00423.
double shear_reinforcement_ratio(const foundation_run_model& m, double pitch) {
    return foundation_ratio(m.shear_count * rebar_area(m.shear_size), pitch * m.b);
}

// Without hooks the concrete alone counts. For Fc24, long term, with b 300 mm, j 638.75 mm, bars
// at 195 and pw 0.00423, the stress is 0.73 + 0.218 = 0.948 and the shear 181.6 kN; without hooks
// it is 139.9 kN.
double allowable_shear(const foundation_run_model& m, bool long_term, double pw) {
    const double concrete = long_term ? m.lFs : m.sFs;
    const double bars = long_term ? long_term_shear_bar_tension(m) : short_term_shear_bar_tension(m);
    const double stress = m.hooks ? concrete + 0.5 * bars * (pw - 0.002) : concrete;
    return 0.001 * m.b * m.j * stress;
}
