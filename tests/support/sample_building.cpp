// The sample project built in code.
#include "tests/support/sample_building.h"

#include "construction/construction_lists.h"
#include "construction/recompute_multipliers.h"
#include "input/calculators/sills.h"
#include "input/dead_loads.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/roof_model.h"
#include "tests/support/foundation_builder.h"
#include "tests/support/member_placement.h"
#include "tests/support/new_project_basis.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace vk_test {

namespace {

void name_entry(spec_list_entry& entry, const char* symbol, const char* text) {
    std::strcpy(entry.texts[1], symbol);
    std::strcpy(entry.texts[0], text);
}

// Board B1 (plywood nailed in rows), wall face F1 of it, wall construction W1 of that
// face, and floor construction Y1 of an entered multiplier, with the derived multipliers.
void add_construction_lists() {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    spec_list_entry& board = lists.board_list[0];
    name_entry(board, "B1", "構造用合板");
    const float board_values[] = {910, 3030, 455, 150, 0.5f, 0.05f, 1.2f, 15, 25, 15};
    std::copy(std::begin(board_values), std::end(board_values), board.floats);
    board.ints[0] = 1;
    spec_list_entry& face = lists.wall_face_list[0];
    name_entry(face, "F1", "大壁");
    face.ints[1] = 1;
    // The first item of each choice: nail kind, shear modulus, receiving-member species and the
    // species of both columns and both members.
    std::fill(face.ints + 4, face.ints + 11, 1);
    face.floats[0] = 12;
    spec_list_entry& wall = lists.wall_spec_list[0];
    name_entry(wall, "W1", "構造用合板");
    wall.ints[0] = 1;
    wall.floats[0] = 0.5f;
    wall.floats[1] = 2.5f;
    wall.floats[8] = 1;
    spec_list_entry& floor = lists.floor_spec_list[0];
    name_entry(floor, "Y1", "構造用合板24mm");
    floor.floats[0] = 3;
    recompute_spec_multipliers();
}

// Strip footing condition set 1: rising wall 15 x 40 cm on a footing 45 cm wide, embedded
// 0.3 m in ground of 50 kN/m2; bars 2-D13 SD295A top and bottom, slab D13@200 of 15 cm,
// stirrups D10@200; concrete Fc21.
void set_strip_footings() {
    vkcom.design_policy.mat_foundation_flag = 0;
    vkcom.general_items.embedment_depth = 0.3f;
    vkcom.general_items.ground_bearing_capacity = 50.0f;
    vkcom.kiso.kiso_concrete_grade = 1;
    condition_entry& bars = vkcom.foundation_beam_conditions[0];
    bars.bar_centroid_depth() = 7.0f;
    bars.main_bar_grade() = 1;
    bars.upper_bar_count() = 2;
    bars.lower_bar_count() = 2;
    bars.upper_bar_size() = 1;
    bars.lower_bar_size() = 1;
    bars.slab_bar_grade() = 1;
    bars.slab_bar_size() = 1;
    bars.slab_bar_pitch() = 200.0f;
    bars.slab_thickness() = 15.0f;
    bars.shear_bar_pitch() = 200.0f;
}

// The sill of the building (sill calculator entry 1): hinoki (species group 2) of 105 x 105
// mm at a corner, its anchor bolt 200 mm from the column, checked for the 10 kN an M12 bolt
// holds at most.
void add_hinoki_sill() {
    sill_entry& sill = vkcom.sills[0];
    sill.sill_part = sill_corner;
    sill.sill_species = 2;
    sill.sill_values[sill_uplift] = 10.0f;
    sill.sill_values[sill_width] = 10.5f;
    sill.sill_values[sill_depth] = 10.5f;
    sill.sill_values[sill_bolt_distance_1] = 20.0f;
}

// The grid of the sample alone (a new project's own spans and names go): spans in m, lines
// named X1.. and Y1...
void set_grid(const std::vector<double>& spans_x, const std::vector<double>& spans_y) {
    building_shape_area& shape = vkcom.building_shape;
    std::memset(shape.axis_names_x, 0, sizeof shape.axis_names_x);
    std::memset(shape.axis_names_y, 0, sizeof shape.axis_names_y);
    std::fill(std::begin(shape.span_lengths_x), std::end(shape.span_lengths_x), 0.0);
    std::fill(std::begin(shape.span_lengths_y), std::end(shape.span_lengths_y), 0.0);
    for (std::size_t k = 0; k < spans_x.size(); ++k) shape.span_lengths_x[k + 1] = spans_x[k];
    for (std::size_t k = 0; k < spans_y.size(); ++k) shape.span_lengths_y[k + 1] = spans_y[k];
    for (std::size_t k = 0; k <= spans_x.size(); ++k)
        std::snprintf(shape.axis_names_x[k], 8, "X%d", static_cast<int>(k + 1));
    for (std::size_t k = 0; k <= spans_y.size(); ++k)
        std::snprintf(shape.axis_names_y[k], 8, "Y%d", static_cast<int>(k + 1));
    recount_spnmax();
    update_node_coordinates();
}

// What the text input derives from the general items when the project is opened, so that
// opening the sample and closing it again asks nothing.
void set_derived_general_items() {
    enter_new_project_basis();
    vkcom.effective_heavy_snow_unit_weight = 30;
}

// The loads of the house (N/m2) as the sample's load table gives them: a steel-sheet roof of
// 450 over a gypsum ceiling of 200 (685 with the roof's pitch), tatami floors of 490 on the
// ground and 690 above (1990 and 1290 with their live loads for the beams and for the
// earthquake), mortar outer walls of 990 and gypsum inner walls of 400; then the loads of
// every kind derived as the text input derives them.
void set_house_loads() {
    const char* const tatami_ground_floor =
        "畳仕上           : 畳  （根太含む） 290 + 床組 200 +  0 +  0 +  0 +  0 = 490";
    const char* const tatami_upper_floor =
        "畳仕上           : 畳  （根太含む） 290 + 床組 200 + 天井 200 +  0 +  0 +  0 = 690";
    const char* const steel_sheet_roof =
        "亜鉛鉄板ぶき     : 鉄板 0 + 野地板 0 + たるき 250 + 小屋組 200 +  0 +  0 = 450";
    const char* const gypsum_ceiling =
        "ｾｯｺｳﾎﾞｰﾄﾞ 9mm    : つり木 0 + 野縁 0 + ｾｯｺｳﾎﾞｰﾄﾞ 200 +  0 +  0 +  0 = 200";
    const char* const mortar_wall =
        "ﾓﾙﾀﾙ仕上         : 外部仕上 690 + 軸組 150 + 内部仕上 150 +  0 +  0 +  0 = 990";
    const char* const gypsum_wall =
        "ｾｯｺｳﾎﾞｰﾄﾞ 9mm    : 仕上両面 250 + 軸組 150 +  0 +  0 +  0 +  0 = 400";
    char (*finishes)[128] = vkcom.dead_load_finishes;
    std::strcpy(finishes[0], tatami_ground_floor);
    for (int slot : {1, 2}) std::strcpy(finishes[slot], tatami_upper_floor);
    std::strcpy(finishes[3], steel_sheet_roof);
    std::strcpy(finishes[4], gypsum_ceiling);
    for (int slot : {5, 6, 7}) std::strcpy(finishes[slot], gypsum_wall);
    for (int slot : {8, 9, 10}) std::strcpy(finishes[slot], mortar_wall);
    evaluate_dead_load_kinds();
}

// The standards the calculation follows, as the design policy names them: the building
// standard law with its order and notices, and the allowable-stress design guide of 2017.
void name_followed_standards() {
    vkcom.design_policy.reference_flags[0] = -1;
    vkcom.design_guide_2017 = -1;
}

// A square timber column, 10.5 cm unless told, at grid numbers (from 1) of the storey index.
void add_sample_column(int storey, int x, int y, float size = 10.5f) {
    column_record& column = column_tables[storey][vkcom.hcnt[column_kind][storey]++];
    column.grid_x = static_cast<int16_t>(x);
    column.grid_y = static_cast<int16_t>(y);
    column.d = size;
    column.k = 1;
}

// A bearing wall of the storey index between grid numbers (from 1).
void add_sample_wall(int storey, int start_x, int start_y, int end_x, int end_y, float bai) {
    int& count = vkcom.hcnt[bearing_wall_kind][storey];
    bearing_wall_record& wall = case_bearing_wall_tables[0][storey][count++];
    wall.start_x = static_cast<int16_t>(start_x);
    wall.start_y = static_cast<int16_t>(start_y);
    wall.end_x = static_cast<int16_t>(end_x);
    wall.end_y = static_cast<int16_t>(end_y);
    wall.bai = bai;
}

// Brace entries of the built-in brace table and the shapes of a brace in its wall.
constexpr int brace_30x90 = 3;
constexpr int rising_left = 1;
constexpr int rising_right = 2;
constexpr int crossed = 3;

// A bearing wall with a brace: the multiplier typed for it, the brace entry and its shape.
void add_braced_wall(int storey, int start_x, int start_y, int end_x, int end_y, float bai,
                     int brace, int shape) {
    add_sample_wall(storey, start_x, start_y, end_x, end_y, bai);
    bearing_wall_record& wall = case_bearing_wall_tables[0][storey][vkcom.hcnt[bearing_wall_kind][storey] - 1];
    wall.brace_spec() = static_cast<int16_t>(brace);
    wall.brace_shape() = static_cast<int16_t>(shape);
}

// A bearing wall of wall construction W1, whose listed multiplier the calculation takes.
void add_plywood_wall(int storey, int start_x, int start_y, int end_x, int end_y) {
    add_sample_wall(storey, start_x, start_y, end_x, end_y, 2.5f);
    case_bearing_wall_tables[0][storey][vkcom.hcnt[bearing_wall_kind][storey] - 1].wall_spec_no() = 1;
}

// A main beam over the storey index between grid numbers (from 1); the member design
// chooses its section.
void add_main_beam(int storey, int start_x, int start_y, int end_x, int end_y) {
    beam_record& beam = beam_tables[storey][vkcom.hcnt[beam_kind][storey]++];
    beam.start_x = static_cast<int16_t>(start_x);
    beam.start_y = static_cast<int16_t>(start_y);
    beam.end_x = static_cast<int16_t>(end_x);
    beam.end_y = static_cast<int16_t>(end_y);
    beam.dt = main_beam;
}

// The wall round a window between grid numbers (from 1): no bearing wall, but it closes
// the storey's outline.
void add_window_wall(int storey, int start_x, int start_y, int end_x, int end_y) {
    wall_record& wall = wall_tables[storey][vkcom.hcnt[wall_kind][storey]++];
    wall.start_x = static_cast<int16_t>(start_x);
    wall.start_y = static_cast<int16_t>(start_y);
    wall.end_x = static_cast<int16_t>(end_x);
    wall.end_y = static_cast<int16_t>(end_y);
}

// A floor-multiplier region over the whole plan up to grid numbers (x, y): the multiplier
// in thousandths, of floor construction `number` (0: typed in).
void add_floor_ratio_region(int storey, int x, int y, int thousandths, int number) {
    room_record& region = vkcom.room_names[storey][vkcom.room_count[storey]++];
    region = room_record{};
    region.room_values[0] = 1;
    region.room_values[1] = 1;
    region.room_values[2] = x;
    region.room_values[3] = y;
    set_floor_ratio(region, thousandths, number);
}

// The whole plan up to grid numbers (x, y) as the one region of the storey's simple centre
// of gravity.
void add_plan_region(int storey, int x, int y) {
    simplified_region_record& region = vkcom.simplified_regions[storey][0];
    region.region_values[0] = 1;
    region.region_values[1] = 1;
    region.region_values[2] = static_cast<int16_t>(x);
    region.region_values[3] = static_cast<int16_t>(y);
    vkcom.hcnt[region_kind][storey] = 1;
    vkcom.htbl[storey][0][0].region_no = 1;
}

// Panels with joists along Y over every cell of the storey index up to grid numbers (x, y).
void add_panels(int storey, int x, int y) {
    for (int i = 1; i < x; ++i)
        for (int j = 1; j < y; ++j) floor_cell_grid[storey][j][i].dt = 129;
}

// A roof plane of the roof level through the corners (mm).
void add_roof_plane(int level, std::initializer_list<model_point> corners) {
    roof_storey& roof = vkcom.roof_model[level];
    roof_plane& plane = roof.planes[roof.plane_count++];
    set_plane_vertex_count(plane, static_cast<int>(corners.size()));
    int vertex = 0;
    for (const model_point& corner : corners) set_plane_vertex(plane, vertex++, corner);
}

// Entry `number` (from 1) of the beam-end joints: its symbol and capacities (kN).
void add_beam_end_joint(int number, const char* symbol, float tensile, float shear) {
    horizontal_joint_spec& joint = vkcom.spec_tables.horizontal_joint_specs[1][number - 1];
    joint.use_flag = 1;
    std::strncpy(joint.symbol, symbol, sizeof joint.symbol);
    std::strcpy(joint.description, "羽子板ボルト");
    joint.tensile_capacity = tensile;
    joint.shear_capacity = shear;
}

// A beam-calculation line over the storey index between grid numbers (from 1), both ends
// held by beam-end joint `joint`, pulled out by the forces (kN).
void add_joint_line(int storey, int start_x, int start_y, int end_x, int end_y, int joint,
                    float start_pullout, float end_pullout) {
    beam_spec_record& line = beam_spec_table[vkcom.hcnt[beam_spec_kind][0]++];
    line.storey = static_cast<int16_t>(storey + 1);
    place(line, start_x, start_y, end_x, end_y);
    for (int end = 0; end < 2; ++end) {
        line.hardware()[end] = static_cast<int16_t>(joint);
        line.combination_n()[end] = 0;
    }
    line.spec_width = 10.5f;
    line.spec_depth = 24.0f;
    line.spec_grade = static_cast<int16_t>(std::max(vkcom.design_timber_grade, 1));
    line.pullout_force()[0] = start_pullout;
    line.pullout_force()[1] = end_pullout;
}

// List entry `number` (from 1) of the line loads: its loads (N/m), symbol and text.
void add_line_load_entry(int number, float columns_and_beams, float seismic, float snow,
                         const char* symbol, const char* text) {
    line_load_record& load = vkcom.wall_floor_spec_tables.line_load_list[number - 1];
    load.floats[0] = columns_and_beams;
    load.floats[1] = seismic;
    load.floats[2] = snow;
    name_entry(load, symbol, text);
}

}  // namespace

void add_sample_building() {
    std::strcpy(vkcom.general_items.project_name, "SAMPLE1");
    vkcom.kai = 1;
    vkcom.penthouse_flag = 0;
    // The flat roof of the roof program lies 0.3 m above the storey's 2.9 m: eaves and
    // maximum height 3.2 m, and the projected areas for wind follow from the roof.
    storey_heights_area& heights = vkcom.storey_heights;
    heights.storey_height[0] = 2.9f;  // m
    heights.eaves_height = 3.2f;
    heights.maximum_height = 3.2f;
    heights.floor_areas.storey_area[0] = 7.28f * 8.19f;  // m2
    vkcom.wind_area_from_roof = 1;
    set_derived_general_items();
    name_followed_standards();
    set_grid({3.64, 3.64}, {2.73, 2.73, 2.73});

    for (int x : {1, 3})
        for (int y = 1; y <= 4; ++y) add_sample_column(0, x, y);
    // The middle columns of the long walls take the wind of a whole span: 12 cm.
    for (int y : {1, 4}) add_sample_column(0, 2, y, 12.0f);
    // The outer bearing walls, one a span: a wall ends at every column it meets.
    for (int x = 1; x <= 2; ++x)
        for (int y : {1, 4}) add_sample_wall(0, x, y, x + 1, y, 2.0f);
    for (int y = 1; y <= 3; ++y)
        for (int x : {1, 3}) add_sample_wall(0, x, y, x, y + 1, 2.0f);
    add_main_beam(0, 2, 1, 2, 4);
    add_panels(0, 3, 4);
    add_plan_region(0, 3, 4);
    // The roof plane's diaphragm, with a multiplier of 2.0 as entered.
    add_floor_ratio_region(0, 3, 4, 2000, 0);
    add_construction_lists();
    // Strip footings under the outer walls, column to column.
    set_strip_footings();
    for (int x = 1; x <= 2; ++x)
        for (int y : {1, 4}) place_foundation_beam(0, {x, y, x + 1, y});
    for (int y = 1; y <= 3; ++y)
        for (int x : {1, 3}) place_foundation_beam(0, {x, y, x, y + 1});
    rebuild_node_index();
}

void add_second_sample_building() {
    std::strcpy(vkcom.general_items.project_name, "SAMPLE2");
    vkcom.kai = 2;
    vkcom.penthouse_flag = 0;
    // Two storeys of 2.9 m under a gable roof of pitch 4/10 whose ridge runs along X over
    // Y2-Y3's middle: eaves 5.8 m, ridge 6.892 m, eaves 455 mm out.
    storey_heights_area& heights = vkcom.storey_heights;
    heights.storey_height[0] = 2.9f;
    heights.storey_height[1] = 2.9f;
    heights.eaves_height = 5.8f;
    heights.maximum_height = 6.892f;
    // The general items name the same roof: a gable rising 4/10 along Y, level along X, with
    // 455 mm of eaves at the gables as along the eaves.
    heights.roof_shape = 1;
    heights.roof_pitch_x = 0.0f;
    heights.roof_pitch_y = 4.0f;
    heights.eaves_projection_x = 0.455f;  // m
    heights.eaves_projection_y = 0.455f;
    for (int s = 0; s < 2; ++s) heights.floor_areas.storey_area[s] = 9.1f * 5.46f;
    vkcom.wind_area_from_roof = 1;
    // An ordinary site: Z 1.0, ordinary ground, V0 34 m/s, terrain III.
    vkcom.general_items.seismic_zone_factor = 1.0f;
    vkcom.base_wind_speed = 34.0f;
    vkcom.terrain_category = 3;
    vkcom.wind_zb = 5.0f;
    vkcom.wind_zg = 450.0f;
    vkcom.wind_alpha = 0.2f;
    // Column-end joints by the N-value method.
    vkcom.joint_method_simplified = 1;
    vkcom.joint_method_by_shape = 0;
    // The first storey may drift 1/120, the limit the Order allows a timber building that
    // stays sound at that drift; the drift limits of the storeys are those of the second
    // design.
    vkcom.design_policy.secondary_design_flag = -1;
    vkcom.design_policy.allowable_drift_first = 120.0f;
    set_derived_general_items();
    name_followed_standards();
    set_grid({1.82, 1.82, 1.82, 1.82, 1.82}, {1.82, 1.82, 1.82});
    add_construction_lists();
    set_house_loads();

    for (int s = 0; s < 2; ++s) {
        // Columns on the outer lines and on the inner walls X3 and X4.
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 4; ++y)
                if (x == 1 || x == 6 || y == 1 || y == 4 || x == 3 || x == 4)
                    add_sample_column(s, x, y);
        // The south front Y1: crossed 30 x 90 braces between the windows of X2-X3 and X4-X5,
        // whose walls above and below are no bearing walls; lintels over the windows.
        for (int x : {1, 3, 5}) add_braced_wall(s, x, 1, x + 1, 1, 3.0f, brace_30x90, crossed);
        for (int x : {2, 4}) {
            add_window_wall(s, x, 1, x + 1, 1);
            add_main_beam(s, x, 1, x + 1, 1);
        }
        // The north side Y4 and the gables X1 and X6: structural plywood, construction W1.
        for (int x = 1; x <= 5; ++x) add_plywood_wall(s, x, 4, x + 1, 4);
        for (int y = 1; y <= 3; ++y)
            for (int x : {1, 6}) add_plywood_wall(s, x, y, x, y + 1);
        // The inner lines X3 and X4: single 30 x 90 braces, rising towards each other.
        for (int y = 1; y <= 3; ++y) {
            add_braced_wall(s, 3, y, 3, y + 1, 1.5f, brace_30x90, rising_left);
            add_braced_wall(s, 4, y, 4, y + 1, 1.5f, brace_30x90, rising_right);
        }
        add_panels(s, 6, 4);
        add_plan_region(s, 6, 4);
    }
    // The floor beams of Y2 and Y3 over the first storey, column to column, carry the joists.
    for (int y : {2, 3}) {
        add_main_beam(0, 1, y, 3, y);
        add_main_beam(0, 3, y, 4, y);
        add_main_beam(0, 4, y, 6, y);
    }
    // Diaphragms: the second floor of construction Y1 (24 mm plywood without joists, floor
    // multiplier 3.0), the ceiling level under the roof with a multiplier of 1.0 as entered.
    add_floor_ratio_region(0, 6, 4, 3000, 1);
    add_floor_ratio_region(1, 6, 4, 1000, 0);
    add_roof_plane(
        2, {{-455, -455, 5618}, {9555, -455, 5618}, {9555, 2730, 6892}, {-455, 2730, 6892}});
    add_roof_plane(
        2, {{-455, 2730, 6892}, {9555, 2730, 6892}, {9555, 5915, 5618}, {-455, 5915, 5618}});
    // The roof program's input height of the roof level: the level's elevation, which it
    // writes on its first close.
    vkcom.roof_model[2].height_settings[0] = 5800.0;
    set_strip_footings();
    add_hinoki_sill();
    for (int x = 1; x <= 5; ++x)
        for (int y : {1, 4}) place_foundation_beam(0, {x, y, x + 1, y});
    for (int y = 1; y <= 3; ++y)
        for (int x : {1, 3, 4, 6}) place_foundation_beam(0, {x, y, x, y + 1});
    rebuild_node_index();
}

void add_second_sample_on_a_mat() {
    add_second_sample_building();
    vkcom.design_policy.mat_foundation_flag = 1;
    add_beam_end_joint(1, "BH1", 12.5f, 8.0f);
    add_beam_end_joint(2, "BH2", 16.0f, 10.0f);
    const struct { int start_x, end_x; } spans[] = {{1, 3}, {3, 4}, {4, 6}};
    for (const auto& span : spans) {
        add_joint_line(0, span.start_x, 2, span.end_x, 2, 1, 1.0f, 1.5f);
        add_joint_line(0, span.start_x, 3, span.end_x, 3, 2, 1.5f, 1.0f);
    }
    // The girder over the braced walls of X3, between the braces of Y1 and the floor beams.
    add_joint_line(0, 3, 1, 3, 4, 1, 2.0f, 2.5f);
    rebuild_node_index();
}

void add_second_sample_with_line_loads() {
    add_second_sample_building();
    add_line_load_entry(1, 1500.0f, 1200.0f, 300.0f, "L1", "外壁ﾀｲﾙ");
    add_line_load_entry(2, 800.0f, 800.0f, 0.0f, "L2", "手すり壁");
    // The floor beams of Y2 and Y3 and the lintels of the south front carry L1.
    for (int storey = 0; storey < 2; ++storey)
        for (int n = 0; n < vkcom.hcnt[beam_kind][storey]; ++n)
            beam_tables[storey][n].line_load_no() = 1;
    // The plywood walls of the north side of the upper storey carry L2.
    for (int n = 0; n < vkcom.hcnt[bearing_wall_kind][1]; ++n) {
        bearing_wall_record& wall = case_bearing_wall_tables[0][1][n];
        if (wall.start_y == 4 && wall.end_y == 4) wall.line_load_no() = 2;
    }
}

}  // namespace vk_test
