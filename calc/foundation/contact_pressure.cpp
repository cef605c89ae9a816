// The contact-pressure checks of strip footings and mat foundations.
#include "calc/foundation/contact_pressure.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "calc/foundation/mat_sections.h"
#include "calc/foundation/run_rules.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A governing pressure up to this counts as no load on the mat.
constexpr double least_pressure = 0.000001;
// Bar pitches and slab thicknesses up to this count as not entered.
constexpr double least_slab_value = 0.000001;

std::string footing_run_label(const walked_run& run) {
    // A run along X lies on a Y grid line and the other way round, so the line's name comes from
    // the other axis than the names of the two ends.
    const int across = 1 - run.direction;
    const int from = run.direction == 0 ? run.start.x : run.start.y;
    const int to = run.direction == 0 ? run.end.x : run.end.y;
    const int line = run.direction == 0 ? run.start.y : run.start.x;
    return platform::format_text("%s通り（%s～%s）", grid_name(across, line).c_str(),
                                 grid_name(run.direction, from).c_str(),
                                 grid_name(run.direction, to).c_str());
}

// One footing run with what tells equal footings apart; the pressure check is filled in
// for the run that stands for its group.
struct footing_run {
    // Kept so that the label and the rising height can be worked out later for the run that ends
    // up standing for its group.
    walked_run walked;
    int condition_set = 0;
    double load = 0.0;  // kN
    strip_footing_pressure check;
};

// Shape and eccentricity come from the run's last beam, the other sizes from its first. The label,
// rising height, effective capacity, load per length and verdict stay at their defaults until
// checked_footing fills them.
footing_run footing_run_of(const walked_run& walked) {
    const run_properties p = run_properties_of(walked.first_beam);
    const run_properties last = run_properties_of(walked.last_beam);
    footing_run run;
    run.walked = walked;
    run.condition_set = p.condition_set;
    run.load = walked.load;
    strip_footing_pressure& c = run.check;
    c.shape = last.strip_shape;
    c.eccentricity = last.eccentric_distance;
    c.length = walked.beam_length;
    c.embedment = p.embedment;
    c.footing_width = p.footing_width;
    c.rising_width = p.rising_width;
    c.slab_thickness = p.slab_thickness;
    c.height = p.depth;
    // The width goes from cm to m here: 90 kN on a footing 45 cm wide and 4 m long gives 90 /
    // (0.45 × 4) = 50 kN/m2.
    c.pressure = foundation_ratio(run.load, 0.01 * c.footing_width * c.length);
    return run;
}

// Footings checked as one: equal to the float (direction, embedment and length aside).
bool same_footing(const footing_run& a, const footing_run& b) {
    const strip_footing_pressure& x = a.check;
    const strip_footing_pressure& y = b.check;
    return x.footing_width == y.footing_width && x.rising_width == y.rising_width &&
           x.height == y.height && x.eccentricity == y.eccentricity &&
           x.slab_thickness == y.slab_thickness && a.condition_set == b.condition_set &&
           x.shape == y.shape;
}

// The check of the run that stands for its group, against the capacity.
strip_footing_pressure checked_footing(const footing_run& run, double capacity) {
    strip_footing_pressure c = run.check;
    c.label = footing_run_label(run.walked);
    c.rising_height = foundation_beam(run.walked.last_beam)->rising_height();
    // With a capacity of 50 kN/m2 and 0.3 m of embedment, 44 kN/m2 remain. Embedment may differ
    // within a group, so this is the value for the chosen run.
    c.effective_capacity = capacity - 20.0 * c.embedment;
    c.load_per_length = foundation_ratio(run.load, c.length);
    // A pressure equal to the effective capacity passes.
    c.fails = c.pressure > c.effective_capacity;
    return c;
}

// The mat area of the largest pressure.
struct governing_area {
    int area = 0;
    double pressure = 0.0;
    mat_area_sum sum;
};

// Starts from pressure 0, so an area without a positive pressure cannot govern and area stays 0
// when there is none. Of equal pressures the area with the lower number is kept.
governing_area find_governing_area(int storey) {
    governing_area governing;
    for (int k = 1; k <= foundation_work.mat_area_count; ++k) {
        mat_area_sum sum;
        // Areas without sections or without size are passed over, which also keeps the division
        // below from a zero divisor.
        if (sum_mat_area_sections(storey, k, sum) == 0 || sum.area <= 0.0) continue;
        const double pressure = sum.load / sum.area;
        if (pressure <= governing.pressure) continue;
        governing = {k, pressure, sum};
    }
    return governing;
}

}  // namespace

// Works in two passes: the runs of both directions are collected with their pressures, then equal
// ones are merged. Groups come out in the order of their first run, those along X before those
// along Y.
strip_footing_check strip_footing_pressures(int storey) {
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    std::vector<footing_run> runs;
    for (int direction = 0; direction <= 1; ++direction)
        for_each_foundation_run(direction, storey, [&runs](const walked_run& walked) {
            runs.push_back(footing_run_of(walked));
        });
    strip_footing_check check;
    check.capacity = vkcom.general_items.ground_bearing_capacity;
    // Marks runs already taken into a group, so that a run is reported once.
    std::vector<bool> grouped(runs.size(), false);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (grouped[i]) continue;
        grouped[i] = true;
        // Points into runs, which must not grow from here on or the pointer would dangle.
        const footing_run* representative = &runs[i];
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            // Runs are compared with the first of the group, not with the current representative;
            // as the compared sizes are equal throughout the group, either would serve.
            if (grouped[j] || !same_footing(runs[i], runs[j])) continue;
            grouped[j] = true;
            // Only a larger pressure takes over, so the earlier run stands for the group on a tie.
            if (runs[j].check.pressure > representative->check.pressure) representative = &runs[j];
        }
        check.footings.push_back(checked_footing(*representative, check.capacity));
    }
    return check;
}

int check_strip_footing_pressure(int mode, int storey) {
    for (const strip_footing_pressure& footing : strip_footing_pressures(storey).footings)
        foundation_warning(mode, footing.fails, "ワーニング　基礎　" + footing.label + " 接地圧　　NG");
    return 0;
}

std::string mat_area_label(const foundation_grid_rect& rect) {
    // The rectangle stores grid numbers from 1 and grid_name takes indexes from 0: corners 1 and 3
    // name the grid lines of index 0 and 2.
    return platform::format_text("基礎区画 (%s～%s，%s～%s)", grid_name(0, rect.start.x - 1).c_str(),
                                 grid_name(0, rect.end.x - 1).c_str(),
                                 grid_name(1, rect.start.y - 1).c_str(),
                                 grid_name(1, rect.end.y - 1).c_str());
}

condition_entry* mat_area_side_set(int storey, int area, const foundation_grid_rect& rect,
                                   int direction, bool with_thickness) {
    // from and to are the ends along the direction, lines the two edges across it, all turned into
    // indexes from 0. The search takes the near edge first and returns at the first usable set, so
    // the order decides which beam counts.
    const int from = (direction == 0 ? rect.start.x : rect.start.y) - 1;
    const int to = (direction == 0 ? rect.end.x : rect.end.y) - 1;
    const int lines[2] = {(direction == 0 ? rect.start.y : rect.start.x) - 1,
                          (direction == 0 ? rect.end.y : rect.end.x) - 1};
    for (int line : lines)
        for (int k = from; k < to; ++k) {
            // The beam lying along the span from node k, wherever it starts, beside a cell of
            // the area.
            const int inside = line == lines[0] ? line : line - 1;
            // A cell is addressed by its lower-left indexes. Beside the near edge that is the line
            // itself, beside the far edge the line before it: for edges 0 and 3 the cells tested
            // are 0 and 2.
            const int section =
                direction == 0 ? mat_section_at_cell(inside, k) : mat_section_at_cell(k, inside);
            // The rectangle may take in cells of other areas, so a beam counts only where the cell
            // beside it belongs to this one.
            if (mat_area_of_section(section) != area) continue;
            double width = 0.0;
            const int y = direction == 0 ? line : k, x = direction == 0 ? k : line;
            // The size of the entry names the beam, so its sign is dropped before the lookup and
            // the validity test.
            const int entry = foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width);
            foundation_beam_record* beam = foundation_beam(std::abs(entry));
            if (beam == nullptr || is_valid_foundation_beam(std::abs(entry)) == 0) continue;
            condition_entry* set = beam_condition_set(*beam);
            if (set == nullptr || set->slab_bar_pitch() <= least_slab_value) continue;
            if (with_thickness && set->slab_thickness() <= least_slab_value) continue;
            return set;
        }
    return nullptr;
}

// An unset side must not win as the smaller one: 15 and 20 give 15, 0 and 20 give 20, and two
// unset sides give about 0.
double smaller_set_value(double a, double b) {
    constexpr double least = 0.00001;
    return a >= least && b >= least ? std::min(a, b) : std::max(a, b);
}

mat_pressure_check mat_foundation_pressure(int storey) {
    const governing_area governing = find_governing_area(storey);
    mat_pressure_check check;
    // Without a load the remaining fields keep their defaults, so callers must look at loaded
    // before they use them.
    check.loaded = governing.pressure > least_pressure;
    if (!check.loaded) return check;
    const foundation_grid_rect& rect = governing.sum.rect;
    // The sets are asked for without requiring a thickness, so one may come back with bars but no
    // slab thickness; smaller_set_value then takes the other side's. A missing set counts as 0 in
    // the same way.
    condition_entry* x_side = mat_area_side_set(storey, governing.area, rect, 0, false);
    condition_entry* y_side = mat_area_side_set(storey, governing.area, rect, 1, false);
    check.thickness = 0.01 * smaller_set_value(x_side ? x_side->slab_thickness() : 0.0,
                                               y_side ? y_side->slab_thickness() : 0.0);
    check.capacity = vkcom.general_items.ground_bearing_capacity;
    // With 50 kN/m2 and a slab of 0.15 m, 50 − 24 × 0.15 leaves 46.4 kN/m2.
    check.effective_capacity = check.capacity - 24.0 * check.thickness;
    check.whole_mat = vkcom.zone_info.average_ground_reaction_flag != 0;
    // The whole-mat setting changes the load, area and label that are reported; the pressure
    // judged below remains that of the governing area.
    check.load = check.whole_mat ? foundation_work.mean_reaction_total_load : governing.sum.load;
    check.area = check.whole_mat ? foundation_work.mean_reaction_total_area : governing.sum.area;
    if (!check.whole_mat) check.area_label = mat_area_label(rect);
    check.pressure = governing.pressure;
    check.fails = check.pressure > check.effective_capacity;
    return check;
}

int check_mat_foundation_pressure(int mode, int storey) {
    const mat_pressure_check check = mat_foundation_pressure(storey);
    if (!check.loaded) return 0;
    // Tested ahead of the warning: without a thickness the slab's own weight was not deducted, so
    // the verdict is not reported.
    if (check.thickness == 0.0) return -1;
    foundation_warning(mode, check.fails,
                       "ワーニング　基礎　" + check.area_label + " 接地圧の検定　　NG");
    return 0;
}
