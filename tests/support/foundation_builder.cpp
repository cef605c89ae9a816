// Foundation layouts for the foundation tests.
#include "tests/support/foundation_builder.h"

#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/plan_grid.h"
#include "tests/support/figure_grid.h"
#include "tests/support/member_placement.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/two_by_three.h"

namespace vk_test {

// Building the figure resets the model, so this must come before any beam or column is placed. The
// building has one storey of 3 m and no penthouse.
void start_foundation_building(const std::vector<double>& spans_x,
                               const std::vector<double>& spans_y) {
    build_figure_building({spans_x, spans_y, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    name_grid_lines();
    enter_new_project_basis();
    // These values are set after the basis has been entered, so that they are the ones that stand.
    vkcom.design_policy.mat_foundation_flag = 0;
    vkcom.general_items.embedment_depth = 0.3f;
    vkcom.foundation_beam_conditions[0].slab_thickness() = 15.0f;
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
}

int place_foundation_beam(int storey, const foundation_beam_spec& shape) {
    // Beams of all storeys share the counter at index 0, and the storey is kept in the record. The
    // number returned counts from 1: the first beam is number 1 in slot 0.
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

void place_foundation_columns(int storey, const std::vector<foundation_column>& columns) {
    for (const foundation_column& column_at : columns) {
        // Columns are counted per storey, and the old count is the free slot, so further calls
        // append.
        column_record& column = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey]++];
        column = column_record{};
        column.grid_x = static_cast<int16_t>(column_at.x);
        column.grid_y = static_cast<int16_t>(column_at.y);
        column.d = 12.0f;
        const int number = ++vkcom.node_force_count;
        // Room is reserved before the record is referenced. Each column gets its own force record,
        // whose storey counts from 1: storey 0 is stored as 1.
        reserve_node_force_records(number);
        node_force_record& forces = vkcom.node_force_block[number - 1];
        forces = node_force_record{};
        forces.storey = static_cast<int16_t>(storey + 1);
        forces.y_line = static_cast<int16_t>(column_at.y);
        forces.x_line = static_cast<int16_t>(column_at.x);
        forces.values[node_force_n] = column_at.n;
        forces.values[node_force_ns] = column_at.ns;
    }
    rebuild_node_index();
}

}  // namespace vk_test
