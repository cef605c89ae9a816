// Foundation layouts for the foundation tests.
#include "tests/support/foundation_builder.h"

#include "drawings/plan_grid.h"
#include "tests/support/figure_grid.h"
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

int place_foundation_beam(int storey, const foundation_beam_spec& spec) {
    int& count = vkcom.hcnt[6][0];
    const int number = ++count;
    foundation_beam_record& beam = vkcom.foundation_beam_layout[number - 1];
    beam = foundation_beam_record{};
    beam.storey = static_cast<int16_t>(storey + 1);
    beam.start_x = static_cast<int16_t>(spec.start_x);
    beam.start_y = static_cast<int16_t>(spec.start_y);
    beam.end_x = static_cast<int16_t>(spec.end_x);
    beam.end_y = static_cast<int16_t>(spec.end_y);
    beam.rising_width() = spec.rising_width;
    beam.rising_height() = spec.rising_height;
    beam.footing_width() = spec.footing_width;
    beam.condition_set() = static_cast<int16_t>(spec.condition_set);
    beam.dummy() = static_cast<int16_t>(spec.dummy);
    const int direction = spec.start_y == spec.end_y ? 0 : 1;
    const int first = direction == 0 ? spec.start_x : spec.start_y;
    const int last = direction == 0 ? spec.end_x : spec.end_y;
    for (int line = first; line < last; ++line) {
        const int x = direction == 0 ? line - 1 : spec.start_x - 1;
        const int y = direction == 0 ? spec.start_y - 1 : line - 1;
        vkcom.htbl[storey][y][x].fg[direction] =
            static_cast<int16_t>(line == first ? number : -number);
    }
    return number;
}

}  // namespace vk_test
