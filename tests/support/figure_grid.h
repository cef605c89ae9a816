// Small buildings for the figure tests, built straight into a fresh model: spans, storeys
// and node moves, with the grid coordinates and node positions recomputed.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace vk_test {

struct node_move {
    int storey, row, column;
    double dx, dy;
};

struct figure_building {
    std::vector<double> spans_x;  // metres
    std::vector<double> spans_y;
    int kai = 1;
    int penthouse = 0;
    std::vector<float> storey_heights = {3.0f};  // metres, storeys 1-3
    float penthouse_height = 0.0f;
    float first_floor_height = 0.0f;  // gives the base level zz[0]
    std::vector<node_move> moves;
};

// Gives the model as it stands (a fresh or a new project) the building's spans, storeys and
// node moves, the grid counted as the calculation counts it.
inline void shape_figure_building(const figure_building& b) {
    building_shape_area& shape = vkcom.building_shape;
    std::fill(std::begin(shape.span_lengths_x), std::end(shape.span_lengths_x), 0.0);
    std::fill(std::begin(shape.span_lengths_y), std::end(shape.span_lengths_y), 0.0);
    for (std::size_t k = 0; k < b.spans_x.size(); ++k) shape.span_lengths_x[k + 1] = b.spans_x[k];
    for (std::size_t k = 0; k < b.spans_y.size(); ++k) shape.span_lengths_y[k + 1] = b.spans_y[k];
    vkcom.kai = b.kai;
    vkcom.penthouse_flag = b.penthouse;
    storey_heights_area& heights = vkcom.storey_heights;
    for (std::size_t s = 0; s < b.storey_heights.size(); ++s)
        heights.storey_height[s] = b.storey_heights[s];
    heights.penthouse_storey_height = b.penthouse_height;
    heights.first_floor_height = b.first_floor_height;
    for (const node_move& m : b.moves) {
        node_record& node = vkcom.htbl[m.storey][m.row][m.column];
        node.node_move_x = m.dx;
        node.node_move_y = m.dy;
    }
    recount_spnmax();
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    update_node_coordinates();
}

// The fresh model the figure buildings are built into, without zone copies or snapshots.
inline void reset_figure_model() {
    reset_model(true);
    std::memset(zone_model_snapshots, 0, sizeof zone_model_snapshots);
}

inline void build_figure_building(const figure_building& b) {
    reset_figure_model();
    shape_figure_building(b);
}

}  // namespace vk_test
