// The report writers and figure drawers the result window's page handlers run, reached
// through one table so that the window's pages can be checked for what they ask of them.
// The handlers themselves are members of the window (result_window_form.h): each selects
// its pane by name, normalises its selector and runs the writer or drawer of the storey,
// case, kind or contents chosen.
#pragma once

#include <functional>

struct result_page_routines {
    std::function<int()> compute_wall_quantities;
    std::function<int(int, int)> print_effective_wall_length_table;  // full page, storey
    std::function<int(int, int, int, int)> draw_wall_plan_figure;  // mode, kind, lines, floor
    std::function<int(int)> set_effective_wall_strengths;
    std::function<int(int, int, int)> print_quarter_division_table;  // full page, storey, wind
    std::function<int(int, int, int, int)> draw_projected_area_figure;
    std::function<int(int)> draw_wind_area_figure;  // 1 X, 0 Y
    std::function<int(int, int)> draw_wall_strength_elevation;  // direction, grid line
    std::function<int(int)> print_column_axial_long_term;
    std::function<int(int)> print_column_axial_snow;
    std::function<int(int, int, int)> draw_column_axial_force_plan;  // mode, kind, floor
    std::function<int(int, int)> draw_horizontal_axial_force_plan;  // floor, kind
    std::function<int(int)> draw_uplift_plan;
    std::function<int(int, bool)> print_column_section_table;
    std::function<int(int, int)> print_section_group_list;  // storey, 1 columns 0 beams
    std::function<int(int, int)> draw_member_grouping_plan;  // level, 1 columns 0 beams
    std::function<int(int)> draw_beam_depth_plan;
    std::function<int(int, bool)> print_beam_check_ratio_table;
    std::function<int(int)> draw_hardware_plan;
    std::function<int(int, int)> print_gravity_centre_table;
    std::function<int(int, int)> print_rigidity_centre_table;
    std::function<int(int)> print_area_centroid_table;
    std::function<int(int)> draw_simple_centroid_plan;
    std::function<int(int, int)> print_rigidity_centre_table_alt;
    std::function<int(int, int)> draw_foundation_diagram;  // kind, floor
    std::function<void(int)> print_foundation_shape_list;
    std::function<void(int)> print_foundation_rebar_list;
    std::function<void(int)> print_opening_rebar_list;
    std::function<int(int)> write_foundation_beam_design;  // 0 print, 1 display
    std::function<int()> find_curve_load_maximum;
    std::function<int(int, int, int)> draw_storey_curve_graph;  // floor, direction, kind
    std::function<int(int, int)> out_yield_point_table;
    std::function<int(int, int)> out_ultimate_strength_table;
};

// The program's table; a default-made table holds the program's routines.
result_page_routines& page_routines();
// Points every entry at the program's routine again.
void reset_page_routines();
