// Curve example C as the tables and graphs receive it: one storey 2.8 m high with one X wall
// line "Y1" at 0 m holding 2 m of wall-board entry 1, and the evaluation of its curve as fixed
// values (the line's and the storey's alike).
#pragma once

#include "diagnosis/curve_tables.h"
#include "model/building_model.h"
#include "tests/support/diagnosis_building.h"

#include <cstring>

namespace vk_test {

// The wall board's curve per metre.
inline const float example_c_curve[curve_points] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f,
                                                    4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};

inline curve_result_record example_c_result() {
    curve_result_record r{};
    r.grid_number = 1;
    r.direction_code = 1;
    r.pmax = 9.6f;
    r.p01_load = 0.96f, r.p01_disp = 1.344f;
    r.p04_load = 3.84f, r.p04_disp = 6.16f;
    r.p09_load = 8.64f, r.p09_disp = 32.2f;
    r.p08_load = 7.68f, r.du = 120.96f, r.load_at_du = 7.68f;
    r.line3_a_load = 4.95484f, r.line3_a_disp = 6.16f;
    r.line3_b_load = 9.75484f, r.line3_b_disp = 32.2f;
    r.cross13_load = 5.45161f, r.cross13_disp = 8.85496f;
    r.py = 5.45161f, r.dy = 10.68062f;
    r.k = 1429.18f;
    r.area_s = 987.806f;
    r.pu = 8.79246f, r.d0 = 17.22591f;
    r.mu = 7.02198f, r.ds = 0.27688f;
    for (int k = 0; k < curve_points; ++k) {
        r.points[k][0] = standard_deformation_angles[k] * 2.8;
        r.points[k][1] = 2.0 * example_c_curve[k];
    }
    return r;
}

// A wall board of example C on the wall line: entry 1, `length` m with the opening factor.
inline element_record example_c_board(float length, float opening = 1.0f) {
    element_record e{};
    e.spec_number = 1;
    e.element_kind = element_board;
    e.line_number = 1;
    e.direction_code = 1;
    e.strength = 1.0f;
    e.length = length;
    e.joint_factor = 1.0f;
    e.deterioration_factor = 1.0f;
    e.opening_reduction = opening;
    e.lesser_factor = 1.0f;
    e.factor_product = opening;
    e.effective_length = length * opening;
    return e;
}

inline void set_example_c_curve(int kind, int number, float correction = 0.0f) {
    spec_tables_area& tables = vkcom.spec_tables;
    float* reals = kind == element_brace
                       ? tables.brace_capacity_specs[number - 1].capacity_reals
                       : tables.wall_board_capacity_specs[number - 1].capacity_reals;
    std::memcpy(reals, example_c_curve, sizeof example_c_curve);
    reals[15] = correction;
}

// The building with the curve tables of example C set directly; the line's elements as given.
inline void build_example_c(std::vector<element_record> elements = {example_c_board(2.0f)}) {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}});
    set_board_capacity(1, "構造用合板9mm", 4.9f, 1000.0f);
    set_example_c_curve(element_board, 1);
    for (auto& storey : curve_lines)
        for (auto& lines : storey) lines.clear();
    for (auto& storey : line_curve_results)
        for (auto& results : storey) results.clear();
    for (auto& storey : storey_element_groups)
        for (auto& groups : storey) groups.clear();
    std::memset(storey_curves, 0, sizeof storey_curves);
    for (auto& storey : storey_curve_results)
        for (auto& result : storey) result = curve_result_record{};

    curve_line line{};
    line.name = "Y1";
    line.grid_number = 1;
    line.grid_pairs = {{1, 1}};
    line.elements = std::move(elements);
    element_record group{};
    group.element_kind = element_board;
    group.spec_number = 1;
    group.line_number = 1;
    group.direction_code = 1;
    for (const element_record& e : line.elements) group.length += e.effective_length;
    group.effective_length = group.length;
    line.groups = {group};
    line.curve.grid_number = 1;
    line.curve.direction_code = 1;
    for (int k = 0; k < curve_points; ++k) line.curve.loads[k] = group.length * example_c_curve[k];
    curve_lines[0][0] = {line};
    line_curve_results[0][0] = {example_c_result()};
    storey_element_groups[0][0] = {group};
    std::memcpy(storey_curves[0][0], line.curve.loads, sizeof line.curve.loads);
    storey_curve_results[0][0] = example_c_result();
}

}  // namespace vk_test
