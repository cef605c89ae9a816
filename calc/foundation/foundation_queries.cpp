// The kind of foundation, which storeys have foundation beams and how much load a storey's
// beams carry.
#include "calc/foundation/foundation_queries.h"

#include "calc/foundation/foundation_beams.h"
#include "model/building_model.h"
#include "output/plan_grid.h"

namespace {

// Either sign of the node entry counts, so a beam running through the node is found as well as one
// starting there; a dummy is ruled out even with a rising width.
bool real_beam_at(int direction, int storey, int y, int x) {
    double width = 0.0;
    return foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width) != 0 &&
           dummy_foundation_beam_at_node(direction, storey, y, x) == 0;
}

}  // namespace

bool mat_foundation() { return vkcom.design_policy.mat_foundation_flag != 0; }

int floor_has_foundation_beams(int storey) {
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    for (int x = 0; x <= plan_span_count_x; ++x)
        for (int y = 0; y <= plan_span_count_y; ++y)
            if (real_beam_at(0, storey, y, x) || real_beam_at(1, storey, y, x)) return 1;
    return 0;
}

float total_foundation_beam_load(int storey, float& load) {
    // Cleared first because the visitor adds straight into the caller's variable.
    load = 0.0f;
    for_each_storey_foundation_beam(storey, false, [&load](int, int, int, int number) {
        foundation_beam_record& beam = *foundation_beam(number);
        load += beam.column_load() + beam.wall_weight() + beam.added_load();
    });
    return load;
}
