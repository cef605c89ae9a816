// Run R of the foundation-beam run tests, built in code: an X run on Y1 from X1 to X3 (spans
// 2.0, 2.0 m; L 4.0 m) of strip footings, b 15 cm, B 45 cm, rising height 40 cm over an
// embedment of 0.3 m (D 700 mm), condition set 1: dt 7.0 cm, 2-D13 SD295A top and bottom,
// slab D13@200 SD295A of 15 cm, shear bars 1-D10@200 SR235 without hooks, T shape; Fc21.
// Columns carry node-force records of the selected analysis case; the run is described as
// the driver hands it over. Variants: a mixed or walled run, an L footing, an eccentric
// crossing run at X1 and an access opening.
#pragma once

#include "calc/foundation/run_verification.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/support/foundation_builder.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {

using Lines = std::vector<std::string>;

inline condition_entry& run_r_set() { return vkcom.foundation_beam_conditions[0]; }

// Condition set 1 and the concrete as run R has them.
inline void fill_run_r_set() {
    condition_entry& set = run_r_set();
    set.bar_centroid_depth() = 7.0f;
    set.main_bar_grade() = 1;
    set.upper_bar_count() = 2;
    set.lower_bar_count() = 2;
    set.upper_bar_size() = 1;
    set.lower_bar_size() = 1;
    set.slab_bar_grade() = 1;
    set.slab_bar_size() = 1;
    set.slab_bar_pitch() = 200.0f;
    set.shear_bar_grade() = 0;
    set.shear_bar_size() = 0;
    set.shear_bar_pitch() = 200.0f;
    vkcom.kiso.kiso_concrete_grade = 1;
}

// Run R's grid, set 1 and its one beam FB1 (X1-X3 on Y1, 4.0 m long); returns FB1's number.
// More X spans of 2.0 m lengthen the grid and the beam; the beam may stop short of the
// grid's last line after beam_spans.
inline int build_run_r(int x_spans = 2, int beam_spans = 0) {
    if (beam_spans == 0) beam_spans = x_spans;
    start_foundation_building(std::vector<double>(static_cast<std::size_t>(x_spans), 2.0), {2.0});
    fill_run_r_set();
    const int number = place_foundation_beam(0, {1, 1, beam_spans + 1, 1});
    foundation_beam(number)->length() = 2.0f * static_cast<float>(beam_spans);
    return number;
}

// Run R as the driver describes it, with the load sum V (kN), over its X spans.
inline foundation_run run_r(int type, double load_sum = 72.0, int x_spans = 2) {
    foundation_run run;
    run.type = type;
    run.start = {1, 1, 0};
    run.end = {x_spans + 1, 1, 0};
    run.length = 2.0 * x_spans;
    run.first_beam = 1;
    run.load_sum = load_sum;
    return run;
}

// A column at grid numbers (x, y) of storey 1 with its node-force record: the horizontal
// column-foot force A and the overturning term B along X (kN).
struct column_forces {
    int x, y;
    float a_x, b_x;
};

// Columns with their records in the block of the analysis case, which stays selected.
inline void add_column_forces(int analysis_case, const std::vector<column_forces>& columns) {
    select_analysis_case(analysis_case);
    ASSERT_EQ(reserve_node_force_records(static_cast<int>(columns.size())), 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const column_forces& c = columns[i];
        add_column(c.x, c.y);
        node_force_record& record = vkcom.node_force_block[i];
        record = node_force_record{};
        record.storey = 1;
        record.x_line = static_cast<int16_t>(c.x);
        record.y_line = static_cast<int16_t>(c.y);
        record.values[node_force_horizontal_values] = c.a_x;
        record.values[node_force_horizontal_values + 4] = c.b_x;
    }
    vkcom.node_force_count = static_cast<int>(columns.size());
    rebuild_node_index();
}

// Run R with a bearing wall (multiplier 2.0) on Y1 X2-X3 and columns at X2 and X3 whose
// case-1 records hold A_X -10.0 / +10.0 and B_X 8.0 / 8.0; case 1 selected.
inline void make_mixed_run() {
    add_bearing_wall(2, 1, 3, 1, 2.0f);
    add_column_forces(1, {{2, 1, -10.0f, 8.0f}, {3, 1, 10.0f, 8.0f}});
}

// Run R under one bearing wall over both spans, columns at its ends.
inline void make_walled_run() {
    add_bearing_wall(1, 1, 3, 1, 2.0f);
    add_column_forces(1, {{1, 1, -10.0f, 8.0f}, {3, 1, 10.0f, 8.0f}});
}

// Run R on an L footing B 600 carrying 60 kN.
inline void make_l_footing() {
    run_r_set().strip_shape() = 1;
    foundation_beam(1)->footing_width() = 60.0f;
    foundation_beam(1)->column_load() = 60.0f;
}

// Run R with an L-shaped Y run on X1 from Y1 to Y2 (B 600, b 150, 24 kN, set 2).
inline void make_crossing_l_run(int shape = 1) {
    condition_entry& crossing = vkcom.foundation_beam_conditions[1];
    crossing = run_r_set();
    crossing.strip_shape() = static_cast<int16_t>(shape);
    foundation_beam_spec y_run{1, 1, 1, 2};
    y_run.footing_width = 60.0f;
    y_run.condition_set = 1;
    foundation_beam(place_foundation_beam(0, y_run))->column_load() = 24.0f;
}

// Run R over an embedment of 0.5 m (D 900 mm) with access opening set 1: its own 2-D13 top
// and bottom, dt 6.0 cm, 40 cm high.
inline void make_opening(float height = 40.0f) {
    vkcom.general_items.embedment_depth = 0.5f;
    condition_entry& opening = vkcom.foundation_beam_openings[0];
    opening.own_reinforcement() = 1;
    opening.upper_bar_count() = 2;
    opening.lower_bar_count() = 2;
    opening.upper_bar_size() = 1;
    opening.lower_bar_size() = 1;
    opening.bar_centroid_depth() = 6.0f;
    opening.opening_height() = height;
    foundation_beam(1)->opening_set() = 1;
}

}  // namespace vk_test
