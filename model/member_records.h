// Records of the member tables, the floor-cell grid and the node grid of the building model.
//
// The member records have a fixed byte layout: int16 word n lies at byte 2n and float32 word
// n at byte 4n, because the per-storey result sections address the stored values by word
// number. Named fields sit at their words; runs of stored words that no routine names are
// arrays named after their word range. Working fields of the calculation go after the
// stored words. Every record is trivially copyable, so clearing and copying a table is a
// plain copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Capacities of the fixed tables.
constexpr int storey_slot_count = 4;          // storey index 0-3 = storeys 1-4
constexpr int analysis_case_count = 6;        // analysis cases 0-5
constexpr int members_per_storey = 2000;      // columns, beams, bearing walls, walls
constexpr int beam_spec_capacity = 4000;      // building-wide
constexpr int foundation_beam_capacity = 4000;
constexpr int regions_per_storey = 10;
constexpr int node_grid_size = 102;           // node and floor-cell grid: 102 x 102
constexpr int max_grid_lines = 100;           // grid lines per direction
constexpr int grid_table_slots = 114;         // names and spans of the grid lines
constexpr int rooms_per_storey = 100;
// Node-force records a project may hold per analysis case: one per node of every storey.
constexpr int node_force_count_limit = storey_slot_count * max_grid_lines * max_grid_lines;

// Figures of the column-end joint calculation kept on each column for the N-value table
// and the joint plans; the per-direction fields are indexed X 0, Y 1.
struct column_joint_figures {
    int16_t corner_flags[3];        // per storey level: 1 outer-corner column; entry 1 of a
                                    // first-storey column: the relation to the level above
    int16_t upper_relation;         // corner flag of the column above; -1 no upper floor over
                                    // the node, -2 the upper floor covers it; 0 top level
    int16_t no_column_above;        // 1: the node has no column on the level above
    int16_t joint_ok;               // 1: joint found or the specified joint passes
    int16_t n_b1_pct[2];            // B1 x 100 of the last N evaluated
    int16_t n_l_pct[2];             // L x 100
    int16_t offset_upper[2];        // 1: N taken with an upper column offset along the line
    int16_t governing_case;         // analysis case of the governing pull-out
    int16_t girth_sides[2];         // through column: 0 no member, 1 one side, 2 both sides
    int16_t girth_kind;             // 2 both sides in a direction, 1 one side, 0 none
    float n_correction[2];          // brace correction of A1
    float n_a1[2];                  // A1
    float n_value[2];               // N
    float offset_a2[2];             // A2 and B2 of the offset upper column
    float offset_b2[2];
    float design_n;                 // the N the chosen joint must cover (0: axial forces)
    float multiplier_difference;    // |A| of the governing direction
    float largest_side_multiplier;  // largest side multiplier plus its direction's correction
    float pull_out_force;           // governing combined axial force, kN (negative: pull-out)
    float long_term_force;          // long-term axial force at the node, kN
    float combined_forces[2][2];    // [0 seismic, 1 wind][direction] combined axial forces, kN
    // With the neighbour forces: per direction of the combined force, the long-term forces
    // of the columns at the far ends of the walls beside the column, and the combined force
    // they relieve (both 0 when that combined force is no pull-out), kN.
    float neighbour_sums[2];
    float neighbour_totals[2];
};

// Named slots of column_record::column_load_items(), kN.
constexpr int column_own_load_slot = 0;       // slots 0-6: the column's own loads
constexpr int column_n = 7;                   // long-term total N
constexpr int column_checked_tenon_slot = 8;  // slots 8, 9: the checked tenon size, cm
constexpr int column_snow_load_slot = 10;     // slots 10-12: snow loads
constexpr int column_ns = 13;                 // snow total Ns
constexpr int column_storey_p = 28;           // the storey's own long-term load P
constexpr int column_storey_ps = 29;          // the storey's own snow load Ps
constexpr int column_class_pair_slot = 60;    // slots 60-73: long-term and snow of classes 4-10
constexpr int column_line_load_slot = 74;
constexpr int column_wall_kind_slot = 75;     // slots 75-79: wall weight kinds 1-5
constexpr int column_snow_line_load_slot = 80;
constexpr int column_load_item_count = 81;

// One column.
struct column_record {
    int16_t grid_x;                // X grid-line number; negative marks a dead record
    int16_t grid_y;                // Y grid-line number
    float d;                       // section size, cm
    int16_t check_mark;            // -1 when the column is designated for the column check
    int16_t second_kind;           // second timber kind of the column check (0 taken as 1)
    float tenon_size[2];           // tenon size X and Y, cm
    float column_length;           // m; above 0 it replaces the storey height in the check
    float additional_load;         // N
    float beta_x;                  // below 1e-6: automatic
    float beta_y;
    int16_t k;                     // timber kind, 1-based
    int16_t OPT;                   // option bits (bit 0: through column)
    int16_t words_20_93[74];
    // Left by the column design (words 94-99): the report's output switch (0 printed, 1
    // not), the analysis case whose results are kept, the column group, the running number
    // of the reported column (from 1; 0 not reported), 1 when the column is reported, and
    // the grade of the supporting member the bearing check took.
    int16_t output_switch;
    int16_t governing_case;
    int16_t group_number;          // column group of the section grouping ("C%d"), 0 none
    int16_t output_number;
    int16_t output_flag;
    int16_t effective_support_grade;
    float words_50_51[2];
    // Results of the governing case kept by the column design (float words 52-65; forces
    // in N, moments in N.cm x 0.001): the long-term axial force with snow, the largest
    // short-term axial force without beta, the four seismic combinations (X +E, Y +E, X -E,
    // Y -E), the long-term and short-term axial-force ratios, the four wind moments
    // (windward X, Y, leeward X, Y) and the larger ratio of axial force with wind bending on
    // the windward and on the leeward side.
    float case_long_snow_axial;
    float case_max_short_axial;
    float case_seismic_axials[4];
    float case_long_ratio;
    float case_short_ratio;
    float case_wind_moments[4];
    float case_wind_ratio;
    float case_wind_ratio_leeward;
    float words_66_209[144];

    // The 81 load items of the axial-force calculation, float words 129-209 (stored with the
    // column's results, so an opened project shows its axial forces before a recalculation).
    // Slots by name below; the others belong to the column design.
    float* column_load_items() { return words_66_209 + (129 - 66); }
    const float* column_load_items() const { return words_66_209 + (129 - 66); }

    // Placement inputs kept among the stored words.
    int16_t& user_group() { return words_20_93[0]; }            // group number, word 20
    int16_t& placed_joint() { return words_20_93[1]; }          // joint entry, word 21
    int16_t placed_joint() const { return words_20_93[1]; }
    // Base shape 0 normal, 1 through column, 2 on the foundation, 3 plate, 4 with studs.
    int16_t& base_shape() { return words_20_93[2]; }            // word 22
    float& size_y() { return words_50_51[0]; }                  // cm, 0: as d; float 50
    float size_y() const { return words_50_51[0]; }
    // Long-term capacity (kN) for base shape 3, added area (cm2) for shape 4; float 51.
    float& base_value() { return words_50_51[1]; }
    // Copies of the tenon size taken when the column's check record is built (load-item
    // slots 8 and 9, float words 137 and 138).
    float& checked_tenon_width() { return column_load_items()[column_checked_tenon_slot]; }
    float& checked_tenon_depth() { return column_load_items()[column_checked_tenon_slot + 1]; }

    // Working fields after the stored words.
    // The column-end joint the joint calculation chose (entry from 1), -1 when it found no
    // suitable joint, 0 when it has chosen none.
    int16_t joint_spec;
    // Figures of the column-end joint calculation (working, recomputed every run).
    column_joint_figures joint;
};

// The seven int16 words a beam, a bearing wall and a wall keep for the member design: the
// output switch (0 printed, 1 not) and the calculation switch (0 simple, 1 detailed) of the
// result window's check pages, then what the member design leaves: the grade the sizing
// used, the analysis case whose sizing governed, the member's section type ("G%d", 0 none),
// its record of beam_check_results (from 1, 0 none) and its check mark (1 checked as the
// representative of its section type, 2 as another member, 0 not yet grouped).
struct member_design_codes {
    int16_t output_switch;
    int16_t calculation_switch;
    int16_t sized_grade;
    int16_t governing_case;
    int16_t section_number;
    int16_t section_check_number;
    int16_t report_flag;
};

// One main beam, from grid node to grid node.
struct beam_record {
    int16_t start_x;               // negative marks a dead record
    int16_t start_y;
    int16_t end_x;                 // start_x == end_x: the beam runs in Y
    int16_t end_y;
    int16_t dt;                    // 0x1 main, 0x2 small, 0x8 log, 0x100 cantilever
    int16_t word_5;
    int16_t words_6_18[13];
    member_design_codes design;        // words 19-25
    float roof_load_areas[11];         // m2 per roof load kind 1-11, not in the file
    float words_24_34[11];             // not in the file
    float words_35_68[34];
    // Left by the sizing (float words 69-74): the span (m), width and required depth (cm),
    // the section after rounding to the beam-depth table that the verification uses (cm; a
    // log's diameter and depth 0), and the largest required depth of the short-term loads
    // over the analysis cases sized so far (cm).
    float sized_span;
    float sized_width;
    float sized_depth;
    float design_width;
    float design_depth;
    float short_required_depth;
    // Working fields after the stored words.
    float end_loads[2];                // loads moved to the start and end node, N
    float eave_area;               // m2 of eave the beam carries on the perimeter
    float eave_start_correction;   // m2: corner share at the start, -U re-entrant, +U convex
    float eave_end_correction;
    float eave_along;              // m2 of eave along the beam, carried by it or by a wall there

    int16_t& beam_group() { return words_6_18[0]; }             // word 6
    int16_t& line_load_no() { return words_6_18[1]; }           // word 7
};

// Beam types (beam_record::dt) that the plans draw with their own marks.
constexpr int main_beam = 1;
constexpr int secondary_beam = 2;
constexpr int log_beam = 8;
constexpr int cantilever_from_start = 272;  // fixed at its start
constexpr int cantilever_from_end = 288;    // fixed at its far end

// What the wall-element lists write into a bearing wall or a wall: its board and brace
// elements' wall types and multipliers. Recomputed by every run before it is read.
struct wall_element_fields {
    int16_t type_numbers[3];       // wall types of the interior face, exterior face, brace
    float board_multipliers[2];    // plain boards of the interior and the exterior side
    float brace_multiplier;
    float total_multiplier;        // both board sides plus the brace
    // Per side (interior, exterior) for a board counted through an opening: board multiplier,
    // board height cm, second height cm, opening height cm, quasi multiplier (added up).
    float opening_data[2][5];
};

// One bearing wall; every analysis case has its own table of them.
struct bearing_wall_record {
    int16_t start_x;               // negative marks a dead record
    int16_t start_y;
    int16_t end_x;                 // start_x == end_x: the wall runs in Y
    int16_t end_y;
    float bai;                     // wall multiplier (case 0: as entered)
    float bai_saved;               // saved base multiplier - 100 while effective strengths
                                   // are in place; 0 when nothing is saved
    int16_t words_8_17[10];
    int16_t factor_class;          // word 18: index 0-5 of the case direction factors
    int16_t direction_kind;        // word 19: 1 or 2 selects the factor direction
    int16_t words_20_30[11];       // words 28-30 are not in the file
    int16_t word_31;
    int16_t words_32_36[5];
    int16_t shared_flag;           // word 37: nonzero when the wall belongs to both zones
    int16_t words_38_64[27];
    // The member design's words 65-71: each analysis case's own table holds the grade its
    // sizing used; the table of case 0 holds the other fields for every case, and the switches.
    member_design_codes design;
    float words_36_40[5];          // float word 40 is not in the file
    float words_41_92[52];
    float zone_share;              // float word 93: the part zone 1 takes of a shared wall
    float words_94_95[2];
    float strength_ratio;          // float word 96: holding / allowable strength
    float words_97_109[13];
    // As for beams (float words 110-115). Each analysis case's own table holds the span,
    // width and required depth its sizing found; the table of case 0 holds the designed
    // section and the short-term required depth for every case.
    float sized_span;
    float sized_width;
    float sized_depth;
    float design_width;
    float design_depth;
    float short_required_depth;
    // Working fields after the stored words.
    float beam_reduction;          // 1 - Ck of the beam over the wall; 0 no reduction
    float roof_load_areas_1_4[4];  // m2 per roof load kind 1-4
    float roof_load_areas_5_11[7]; // m2 per roof load kind 5-11
    float end_loads[2];            // loads moved to the start and end node, N
    float eave_area;               // m2 of eave the wall carries on the perimeter
    float eave_start_correction;   // m2: corner share at the start, -U re-entrant, +U convex
    float eave_end_correction;
    float eave_along;              // m2 of eave along the wall, carried by it or by another
                                   // member there
    wall_element_fields elements;
    // Left by the bearing-wall step, recomputed by every run before it is read.
    int16_t counted;               // 1 once the wall was found on its grid line
    int16_t wall_storey;           // storey index of that line
    float effective_length;        // m, along the line's own direction
    float cumulative_strength;     // N, reduced strength of the line up to this wall
    int16_t exterior;              // 1 the wall faces the outside, 0 interior
    float exterior_factor;         // 0.8 exterior, 0.5 interior
    // What the stiffness reduction took of the member the wall stands on (0: no
    // reduction): its depth d (mm), span L (mm), Young's modulus E (kN/mm2) and the step
    // A2 of the multipliers on it.
    float beam_depth;
    float beam_span;
    float beam_young;
    float beam_step;
    // Left by the horizontal wall stresses of every case (kN): the allowable shear of the
    // wall, its diagonal force and the vertical force at its ends, twice (the second set
    // for wind), and the end forces of the seismic and the wind storey shear.
    float allowable_shear;
    float diagonal_force;
    float end_force;
    float allowable_shear_2;
    float diagonal_force_2;
    float end_force_2;
    float seismic_end_force;
    float wind_end_force;

    // Placement inputs kept among the stored words; every analysis case copies words
    // 20-22 and float word 76 from case 0, the group and line-load numbers are read from
    // case 0.
    // 1 - the reduction factor of the wall's stiffness, 0-1; float word 76.
    float& stiffness_reduction() { return words_41_92[76 - 41]; }
    float stiffness_reduction() const { return words_41_92[76 - 41]; }
    int16_t& no_auto_reduction() { return words_20_30[0]; }     // word 20
    // 0 the storey's standard wall load, 1-5 wall loads 1-5; word 21.
    int16_t& wall_load_selection() { return words_20_30[1]; }
    // Entry of the wall construction list (from 1) whose multipliers the calculation
    // takes; 0 none.
    int16_t& wall_spec_no() { return words_20_30[2]; }
    int16_t wall_spec_no() const { return words_20_30[2]; }
    int16_t& beam_group() { return words_20_30[3]; }            // word 23
    int16_t& line_load_no() { return words_20_30[4]; }          // word 24
    // The brace of the wall: its kind and its shape (1 left-rising, 2
    // right-rising, 3 crossed) are the factor class and the direction kind.
    int16_t& brace_spec() { return factor_class; }
    int16_t& brace_shape() { return direction_kind; }
    int16_t brace_spec() const { return factor_class; }
    int16_t brace_shape() const { return direction_kind; }
    // Wall-board entries (from 1; 0 none) of face 1 (above an X wall, left of a Y wall) and
    // face 2 (words 8, 9), and the opening entry the boards count through (word 10).
    int16_t face_board(int face) const { return words_8_17[face]; }
    int16_t& face_board(int face) { return words_8_17[face]; }
    int16_t opening_spec_no() const { return words_8_17[10 - 8]; }
    int16_t& opening_spec_no() { return words_8_17[10 - 8]; }
};

// One non-bearing wall.
struct wall_record {
    int16_t start_x;               // negative marks a dead record
    int16_t start_y;
    int16_t end_x;
    int16_t end_y;
    int16_t words_4_18[15];
    member_design_codes design;    // words 19-25
    int16_t words_26_28[3];        // word 26 is not in the file
    int16_t shared_flag;           // word 29: nonzero when the wall belongs to both zones
    int16_t words_30_67[38];       // not in the file
    float words_34_63[30];         // float words 62 and 63 are not in the file
    // Left by the sizing (float words 64-69): the span (m), width and required depth (cm),
    // the section after rounding to the beam-depth table that the verification uses (cm; a
    // log's diameter and depth 0), and the largest required depth of the short-term loads
    // over the analysis cases sized so far (cm).
    float sized_span;
    float sized_width;
    float sized_depth;
    float design_width;
    float design_depth;
    float short_required_depth;
    float words_70_72[3];          // not in the file
    float zone_share;              // float word 73: the part zone 1 takes of a shared wall
    // Working fields after the stored words.
    float roof_load_areas_1_4[4];  // m2 per roof load kind 1-4
    float roof_load_areas_5_11[7]; // m2 per roof load kind 5-11
    float end_loads[2];            // loads moved to the start and end node, N
    float eave_area;               // m2 of eave the wall carries on the perimeter
    float eave_start_correction;   // m2: corner share at the start, -U re-entrant, +U convex
    float eave_end_correction;
    float eave_along;              // m2 of eave along the wall, carried by it or by another
                                   // member there
    wall_element_fields elements;
    int16_t opening_kind;          // 2 opening with a height, 1 without, 0 no opening type
    float length;                  // m, the spans the wall covers
    int16_t exterior;              // 1 the wall faces the outside, 0 interior; bearing-wall step

    int16_t& wall_load_selection() { return words_4_18[0]; }    // word 4
    int16_t& beam_group() { return words_4_18[1]; }             // word 5
    int16_t& line_load_no() { return words_4_18[2]; }           // word 6
    // Wall-board entries (from 1; 0 none) of face 1 (above an X wall, left of a Y wall) and
    // face 2 (words 7, 8), and the opening entry the boards count through (word 9).
    int16_t face_board(int face) const { return words_4_18[7 - 4 + face]; }
    int16_t& face_board(int face) { return words_4_18[7 - 4 + face]; }
    int16_t opening_spec_no() const { return words_4_18[9 - 4]; }
    int16_t& opening_spec_no() { return words_4_18[9 - 4]; }
};

// One beam-calculation setting (building-wide list). Dead when start_x is negative.
struct beam_spec_record {
    int16_t storey;                // 1-4; not positive: empty
    int16_t kind_code;
    int16_t start_x;
    int16_t start_y;
    int16_t end_x;
    int16_t end_y;
    float spec_width;              // section, cm
    float spec_depth;
    int16_t notch_kind;            // 0 none, 1 on the compression side, 2 on the tension side
    int16_t sg_value_14;           // carried unchanged
    int16_t spec_grade;            // timber species 1-12
    int16_t sg2_value_1;           // carried unchanged
    float notch_height;            // cm
    float added_w;                 // added distributed load, N/m
    float added_p;                 // added point load, N
    float i_reduction_complement;  // 1 - reduction factor of I for the deflection
    int16_t transfer_added_load;   // 1: the added loads go on as axial forces
    int16_t further_integers[57];
    float further_reals[60];

    // Joint hardware at the left and right end: an entry of the beam-end group of the
    // horizontal-member joints (from 1), 0 none.
    int16_t* hardware() { return further_integers + 11; }
    // n by joint type at the left and right end: item 0 is n = 1, item 1 is n = 2.
    int16_t* combination_n() { return further_integers + 13; }
    // Reduction factors of Z for bending and of Ae for shear; 0: derived from the notch.
    float& z_reduction() { return further_reals[21]; }
    float& ae_reduction() { return further_reals[22]; }
    // Pull-out force taken into account at the left and right end, kN.
    float* pullout_force() { return further_reals + 23; }
};

// What reading a project file did with each line of the beam-calculation section SG: the
// slot its record went to, or -1 when it was dropped. SG2 lines its records up by it.
struct beam_spec_line_slots {
    int32_t sg_read;  // 1 once SG has been read from the file
    int32_t line_count;
    int16_t slot_of_line[beam_spec_capacity];
};

// One region of the simplified calculation. Dead when region_values[0] is negative;
// region_values[0] and [1] are the grid X and Y of the region's reference node.
struct simplified_region_record {
    int16_t region_values[8];
    float region_reals[4];
};

// One foundation beam (building-wide list): 70 int16 then 64 float32. Dead when start_x is
// negative.
struct foundation_beam_record {
    int16_t storey;                // 1-based; 0 or less counts as storey 1
    int16_t spare;
    int16_t start_x;
    int16_t start_y;
    int16_t end_x;
    int16_t end_y;
    int16_t beam_values[64];       // int16 6-69
    float beam_reals[64];

    // Named elements; int16 element e is beam_values[e - 6].
    int16_t& condition_set() { return beam_values[8 - 6]; }     // reinforcement condition
    int16_t& dummy() { return beam_values[9 - 6]; }
    int16_t& divide_first_floor() { return beam_values[10 - 6]; }
    int16_t& opening_set() { return beam_values[11 - 6]; }      // access opening, 0 none
    int16_t& use_own_embedment() { return beam_values[14 - 6]; }
    int16_t& no_sill() { return beam_values[15 - 6]; }
    float& rising_width() { return beam_reals[0]; }             // mm
    float& rising_height() { return beam_reals[1]; }
    float& floor_load_width() { return beam_reals[2]; }         // tributary width
    float& added_line_load() { return beam_reals[3]; }
    float& added_point_load() { return beam_reals[4]; }
    float& footing_width() { return beam_reals[9]; }
    float& opening_position() { return beam_reals[14]; }        // 10 mm from the start
    float& embedment_depth() { return beam_reals[15]; }

    // Computed by the foundation steps before every use. Side 0 is the cell before the
    // beam's grid line (lower Y for a beam along X, lower X for a beam along Y), side 1 the
    // cell after it.
    int16_t& mat_section(int side) { return beam_values[6 - 6 + side]; }  // 0 none
    int16_t& mat_area(int side) { return beam_values[12 - 6 + side]; }    // 0 none
    float& column_load() { return beam_reals[5]; }              // kN
    float& wall_weight() { return beam_reals[6]; }              // kN, the rising wall
    float& added_load() { return beam_reals[7]; }               // kN, added and first floor
    float& length() { return beam_reals[8]; }                   // m
    float& division_load(int side) { return beam_reals[10 + side]; }  // kN, mat division
    float& division_area(int side) { return beam_reals[12 + side]; }  // m2
};

// Axial forces of one node that carries a column.
struct node_force_record {
    int16_t storey;                // 1-based
    int16_t y_line;                // 1-based grid-line numbers
    int16_t x_line;
    float values[59];              // kN, at the indices below
};

// Where each load of a node lies in node_force_record::values. Load classes: 0 roof, 1 floor,
// 2-10 other 1-9; the floor has no snow load.
constexpr int node_force_long_term_line_load = 5;
constexpr int node_force_snow_line_load = 22;
constexpr int node_force_seismic_line_load = 28;
constexpr int node_force_moved_snow_line_load = 45;  // copy kept when the loads move on
constexpr int node_force_n = 46;                     // long-term total N
constexpr int node_force_seismic_total = 47;
constexpr int node_force_ns = 48;                    // snow total Ns
constexpr int node_force_horizontal_values = 49;     // 49-58: from the horizontal loads
// The five pairs of column forces (X then Y) the horizontal-force step leaves from the
// bearing walls' ends: the end forces under the allowable shear as the seismic check takes
// them, the same as the wind check takes them, the sum of the wall moments, and the end
// forces under the seismic and under the wind storey shear.
constexpr int node_force_wall_end_force = node_force_horizontal_values;
constexpr int node_force_wall_end_force_2 = node_force_horizontal_values + 2;
constexpr int node_force_wall_moment_sum = node_force_horizontal_values + 4;
constexpr int node_force_seismic_wall_end_force = node_force_horizontal_values + 6;
constexpr int node_force_wind_wall_end_force = node_force_horizontal_values + 8;
constexpr int node_force_value_count = 59;

constexpr int node_force_long_term_index(int load_class) {
    return load_class < 4 ? load_class : 8 + 2 * (load_class - 4);
}
// -1 for the floor.
constexpr int node_force_snow_index(int load_class) {
    return load_class == 0   ? 4
           : load_class == 1 ? -1
           : load_class < 4  ? 4 + load_class
                             : 9 + 2 * (load_class - 4);
}
constexpr int node_force_seismic_index(int load_class) {
    return load_class < 4 ? 23 + load_class : 31 + 2 * (load_class - 4);
}

// One cell of the floor-cell grid.
struct floor_cell {
    int16_t dt;                    // 0x80 panel, 0x40 other 1, 0x20 other 2, 0x1 joists TATE
    int16_t DM1;                   // derived kind (1: roof panel), not stored
    int16_t joistless_code;
};

// One grid node of one storey. Member references are record number (index + 1) where the
// member starts, the complement of the index where it passes, 0 otherwise; per direction
// 0 = X, 1 = Y.
struct node_record {
    int16_t cc;                    // column standing at the node
    int16_t ss;                    // dt of the floor cell whose lower-left corner this is
    int16_t region_no;             // region whose reference point this is
    int32_t force_no;              // node-force record at this node (never stored)
    int16_t gg[2];                 // main beam
    int16_t tw[2];                 // bearing wall
    int16_t ww[2];                 // wall
    int16_t sg[2];                 // beam-calculation setting
    int16_t fg[2];                 // foundation beam
    double za[3];                  // node x, y and storey top level, mm
    double node_move_x;            // mm
    double node_move_y;
    int16_t floor_panel_codes[4];  // floor multiplier, brace X, brace placement, brace Y
    int16_t attic_height;          // mm of the attic over the cell; working value, 0 unset

    // The painted floor mark and the corners that carry horizontal angle braces (bits 1,
    // 2, 4, 8).
    int16_t& floor_mark() { return floor_panel_codes[0]; }
    int16_t& brace_corners() { return floor_panel_codes[2]; }
};

// One room placed on a storey's plan.
struct room_record {
    char room_name[256];
    int32_t room_values[20];       // [0], [1] first X, Y grid index; [2], [3] second (1-based)
    float room_reals[16];
    // Values of the room's lines used by nothing, kept as read: its second line of whole
    // numbers, the last four reals of its line of reals, its last line.
    int16_t spare_words[20];
    float spare_reals[24];
};

// A member record is dead when its first value is negative.
inline bool is_live(const column_record& column) { return column.grid_x >= 0; }
inline bool is_live(const beam_record& beam) { return beam.start_x >= 0; }
inline bool is_live(const bearing_wall_record& wall) { return wall.start_x >= 0; }
inline bool is_live(const wall_record& wall) { return wall.start_x >= 0; }
inline bool is_live(const foundation_beam_record& beam) {
    return beam.start_x >= 0;
}
inline bool is_live(const beam_spec_record& setting) {
    return setting.storey > 0 && setting.start_x >= 0;
}

// The roof-load area of a member for roof load kind k (1-11), m2; null for any other k.
constexpr bool is_roof_load_kind(int k) { return k >= 1 && k <= 11; }
inline float* roof_load_area(beam_record& beam, int k) {
    return is_roof_load_kind(k) ? &beam.roof_load_areas[k - 1] : nullptr;
}
template <typename Wall>
float* wall_roof_load_area(Wall& wall, int k) {
    if (!is_roof_load_kind(k)) return nullptr;
    if (k <= 4) return wall.roof_load_areas_1_4 + (k - 1);
    return wall.roof_load_areas_5_11 + (k - 5);
}
inline float* roof_load_area(bearing_wall_record& wall, int k) {
    return wall_roof_load_area(wall, k);
}
inline float* roof_load_area(wall_record& wall, int k) { return wall_roof_load_area(wall, k); }

static_assert(offsetof(column_record, grid_y) == 2);
static_assert(offsetof(column_record, d) == 4);
static_assert(offsetof(column_record, check_mark) == 8);
static_assert(offsetof(column_record, second_kind) == 10);
static_assert(offsetof(column_record, tenon_size) == 12);
static_assert(offsetof(column_record, column_length) == 20);
static_assert(offsetof(column_record, additional_load) == 24);
static_assert(offsetof(column_record, beta_x) == 28);
static_assert(offsetof(column_record, beta_y) == 32);
static_assert(offsetof(column_record, k) == 36);
static_assert(offsetof(column_record, OPT) == 38);
static_assert(offsetof(column_record, words_20_93) == 2 * 20);
static_assert(offsetof(column_record, output_switch) == 2 * 94);
static_assert(offsetof(column_record, governing_case) == 2 * 95);
static_assert(offsetof(column_record, group_number) == 2 * 96);
static_assert(offsetof(column_record, output_number) == 2 * 97);
static_assert(offsetof(column_record, output_flag) == 2 * 98);
static_assert(offsetof(column_record, effective_support_grade) == 2 * 99);
static_assert(offsetof(column_record, words_50_51) == 4 * 50);
static_assert(offsetof(column_record, case_long_snow_axial) == 4 * 52);
static_assert(offsetof(column_record, case_max_short_axial) == 4 * 53);
static_assert(offsetof(column_record, case_seismic_axials) == 4 * 54);
static_assert(offsetof(column_record, case_long_ratio) == 4 * 58);
static_assert(offsetof(column_record, case_short_ratio) == 4 * 59);
static_assert(offsetof(column_record, case_wind_moments) == 4 * 60);
static_assert(offsetof(column_record, case_wind_ratio) == 4 * 64);
static_assert(offsetof(column_record, case_wind_ratio_leeward) == 4 * 65);
static_assert(offsetof(column_record, words_66_209) == 4 * 66);

static_assert(sizeof(member_design_codes) == 2 * 7);

static_assert(offsetof(beam_record, dt) == 2 * 4);
static_assert(offsetof(beam_record, words_6_18) == 2 * 6);
static_assert(offsetof(beam_record, design) == 2 * 19);
static_assert(offsetof(beam_record, sized_span) == 4 * 69);
static_assert(offsetof(beam_record, sized_width) == 4 * 70);
static_assert(offsetof(beam_record, sized_depth) == 4 * 71);
static_assert(offsetof(beam_record, design_width) == 4 * 72);
static_assert(offsetof(beam_record, design_depth) == 4 * 73);
static_assert(offsetof(beam_record, short_required_depth) == 4 * 74);
static_assert(offsetof(beam_record, roof_load_areas) == 4 * 13);
static_assert(offsetof(beam_record, words_24_34) == 4 * 24);
static_assert(offsetof(beam_record, words_35_68) == 4 * 35);

static_assert(offsetof(bearing_wall_record, bai) == 8);
static_assert(offsetof(bearing_wall_record, bai_saved) == 12);
static_assert(offsetof(bearing_wall_record, words_8_17) == 2 * 8);
static_assert(offsetof(bearing_wall_record, factor_class) == 2 * 18);
static_assert(offsetof(bearing_wall_record, direction_kind) == 2 * 19);
static_assert(offsetof(bearing_wall_record, word_31) == 2 * 31);
static_assert(offsetof(bearing_wall_record, shared_flag) == 2 * 37);
static_assert(offsetof(bearing_wall_record, words_38_64) == 2 * 38);
static_assert(offsetof(bearing_wall_record, design) == 2 * 65);
static_assert(offsetof(bearing_wall_record, sized_span) == 4 * 110);
static_assert(offsetof(bearing_wall_record, sized_width) == 4 * 111);
static_assert(offsetof(bearing_wall_record, sized_depth) == 4 * 112);
static_assert(offsetof(bearing_wall_record, design_width) == 4 * 113);
static_assert(offsetof(bearing_wall_record, design_depth) == 4 * 114);
static_assert(offsetof(bearing_wall_record, short_required_depth) == 4 * 115);
static_assert(offsetof(bearing_wall_record, words_36_40) == 4 * 36);
static_assert(offsetof(bearing_wall_record, words_41_92) == 4 * 41);
static_assert(offsetof(bearing_wall_record, zone_share) == 4 * 93);
static_assert(offsetof(bearing_wall_record, strength_ratio) == 4 * 96);
static_assert(offsetof(bearing_wall_record, words_97_109) == 4 * 97);
static_assert(offsetof(bearing_wall_record, beam_reduction) == 4 * 116);

static_assert(offsetof(wall_record, words_4_18) == 2 * 4);
static_assert(offsetof(wall_record, words_26_28) == 2 * 26);
static_assert(offsetof(wall_record, shared_flag) == 2 * 29);
static_assert(offsetof(wall_record, words_34_63) == 4 * 34);
static_assert(offsetof(wall_record, design) == 2 * 19);
static_assert(offsetof(wall_record, sized_span) == 4 * 64);
static_assert(offsetof(wall_record, sized_width) == 4 * 65);
static_assert(offsetof(wall_record, sized_depth) == 4 * 66);
static_assert(offsetof(wall_record, design_width) == 4 * 67);
static_assert(offsetof(wall_record, design_depth) == 4 * 68);
static_assert(offsetof(wall_record, short_required_depth) == 4 * 69);
static_assert(offsetof(wall_record, words_70_72) == 4 * 70);
static_assert(offsetof(wall_record, zone_share) == 4 * 73);
static_assert(offsetof(wall_record, roof_load_areas_1_4) == 4 * 74);

static_assert(offsetof(beam_spec_record, start_x) == 2 * 2);
static_assert(offsetof(simplified_region_record, region_reals) == 16);
static_assert(offsetof(foundation_beam_record, start_x) == 2 * 2);
static_assert(offsetof(foundation_beam_record, beam_reals) == 2 * 70);

static_assert(std::is_trivially_copyable_v<column_record> &&
              std::is_trivially_copyable_v<beam_record> &&
              std::is_trivially_copyable_v<bearing_wall_record> &&
              std::is_trivially_copyable_v<wall_record> &&
              std::is_trivially_copyable_v<node_record>);
