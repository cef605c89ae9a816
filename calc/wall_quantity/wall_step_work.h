// The working record of one run of the bearing-wall step: what its sub-steps compute for
// the storeys and levels of the current analysis case and hand to each other, until the
// step publishes it into the storey results. Storeys s = 0-3 from the bottom (the
// penthouse last); levels k = 0-4, level k the floor plane at the bottom of storey k and
// the last one the roof plane. Directions 0 = X, 1 = Y. A run starts from a zeroed record.
#pragma once

constexpr int work_storeys = 4;
constexpr int work_levels = 5;
constexpr int weight_items = 40;
constexpr int weight_items_without_snow = 11;
constexpr int wall_face_kinds = 6;
constexpr int special_wall_classes = 5;  // wall classes 1-5 of the weight table

// Weight-table items the areas of the plan feed (m2).
constexpr int roof_item = 0;
constexpr int floor_item = 2;
constexpr int other_1_item = 6;
constexpr int other_2_item = 8;
constexpr int other_3_item = 14;  // others 3-9: items 14, 16, ... 26

struct wall_step_work {
    // Storey wall sums of the grid lines: Σαili in X and Y (m) with the reductions and
    // without; the same for the brace part of the multipliers; the allowable strengths
    // (N) of the reduced sums and of their brace part.
    double qx_red[work_storeys], qy_red[work_storeys];
    double qx[work_storeys], qy[work_storeys];
    double bx_red[work_storeys], by_red[work_storeys];
    double bx[work_storeys], by[work_storeys];
    double pbx_red[work_storeys], pby_red[work_storeys];
    double px_red[work_storeys], py_red[work_storeys];

    // Required quantities: projected area above the storey (m2), required wall length
    // for earthquake (m) and the Art. 46 ratio per storey position (m/m2, positions 0-2).
    double projected_area[2][work_storeys];
    double required_quake_length[work_storeys];
    double art46_ratio[work_storeys];

    // Seismic shear per storey and direction: αi, Ai, Ci, ki, Qi (kN) and Qi over the
    // storey's allowable strength.
    double alpha_i[work_storeys][2];
    double ai[work_storeys][2];
    double ci[work_storeys][2];
    double ki[work_storeys][2];
    double qi[work_storeys][2];
    double seismic_shear_ratio[work_storeys][2];

    // Wind: centre heights of the wind parts per level (m); per direction and storey the
    // areas of the two wind parts (m2) and their forces (kN); the storey wind force, the
    // cumulative wind shear (kN) and the shear over the storey's allowable strength.
    double wind_centre_height[work_levels][2];
    double wind_part_areas[2][work_storeys][2];
    double wind_part_forces[2][work_storeys][2];
    double storey_wind_force[2][work_storeys];
    double wind_shear[2][work_storeys];
    double wind_shear_ratio[2][work_storeys];
    // Per level and direction: the velocity pressure q (N/m2) and the force coefficient Cf;
    // by the 2000 notice also max(Zb, H) (m), Gf, E, Er and the two parts of Cf.
    double wind_pressure_q[work_levels][2];
    double force_coefficient[work_levels][2];
    double gust_height[work_levels][2];
    double gust_factor[work_levels][2];
    double e_factor[work_levels][2];
    double er_factor[work_levels][2];
    double cpe[work_levels][2];
    double cpi[work_levels][2];

    // Weights per level: unit loads (N/m2), those without snow (roof, floor, others 1-9,
    // columns and beams), areas (m2), the wall faces to the roof with their unit loads and
    // weights, item weights (kN), the sums A, B, C and their cumulative sums from the top
    // as X/Y pairs; per storey the seismic weight and its cumulative sum.
    double unit_loads[work_levels][weight_items];
    double unit_loads_without_snow[work_levels][weight_items_without_snow];
    double areas[work_levels][weight_items];
    double face_areas[work_levels][wall_face_kinds];
    double face_unit_loads[work_levels][wall_face_kinds];
    double face_weights[work_levels][wall_face_kinds];
    double item_weights[work_levels][weight_items];
    double weight_a[work_levels][2], weight_b[work_levels][2], weight_c[work_levels][2];
    double cumulative_weight_a[work_levels][2];
    double cumulative_weight_b[work_levels][2];
    double cumulative_weight_c[work_levels][2];
    double seismic_weight[work_storeys][2];
    double cumulative_seismic_weight[work_storeys][2];
    // Per storey the additional loads of its columns (kN) and its line loads LA, LB, LC,
    // LD (kN: seismic and columns/beams use, columns/beams use once more, the loads for
    // columns and beams, snow); per level the line-load weights of the sums A, B, C and
    // whether any line load weighs something.
    double column_weight[work_storeys];
    double line_loads[work_storeys][4];
    double line_load_weight[work_levels][3];
    int line_load_flag[work_levels];

    // Wall lengths per storey (m): all walls and bearing walls, ordinary (class 0) walls
    // facing the outside, the other ordinary walls, and classes 1-5. Per level the number
    // of weight items that weigh something, their print flags and whether it was handled.
    double total_wall_length[work_storeys];
    double exterior_length[work_storeys];
    double interior_length[work_storeys];
    double class_wall_lengths[work_storeys][special_wall_classes];
    int weight_item_count[work_levels];
    int item_print_flags[work_levels][weight_items];
    int level_present[work_levels];
};
