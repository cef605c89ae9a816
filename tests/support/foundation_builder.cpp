// Foundation layouts for the foundation tests.
#include "tests/support/foundation_builder.h"

#include "app/member_tables.h"
#include "drawings/plan_grid.h"
#include "tests/support/figure_grid.h"
#include "tests/support/member_placement.h"
#include "tests/support/two_by_three.h"

namespace vk_test {

void start_foundation_building(const std::vector<double>& spans_x,
                               const std::vector<double>& spans_y) {
    build_figure_building({spans_x, spans_y, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    name_grid_lines();
    vkcom.design_policy.mat_foundation_flag = 0;
    vkcom.general_items.embedment_depth = 0.3f;
    vkcom.foundation_beam_conditions[0].slab_thickness() = 15.0f;
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
}

int place_foundation_beam(int storey, const foundation_beam_spec& shape) {
    const int number = ++vkcom.hcnt[foundation_beam_kind][0];
    foundation_beam_record& beam = vkcom.foundation_beam_layout[number - 1];
    beam = foundation_beam_record{};
    beam.storey = static_cast<int16_t>(storey + 1);
    place(beam, shape.start_x, shape.start_y, shape.end_x, shape.end_y);
    beam.rising_width() = shape.rising_width;
    beam.rising_height() = shape.rising_height;
    beam.footing_width() = shape.footing_width;
    beam.condition_set() = static_cast<int16_t>(shape.condition_set);
    beam.dummy() = static_cast<int16_t>(shape.dummy);
    rebuild_node_index();
    return number;
}

}  // namespace vk_test
