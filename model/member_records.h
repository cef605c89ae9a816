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
constexpr int node_force_capacity = 7000;     // node-force records per analysis case
constexpr int node_grid_size = 102;           // node and floor-cell grid: 102 x 102
constexpr int max_grid_lines = 100;           // grid lines per direction
constexpr int grid_table_slots = 114;         // names and spans of the grid lines
constexpr int rooms_per_storey = 100;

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
    int16_t column_result_codes[80];    // int16 words 20-99
    float column_result_values[160];    // float words 50-209
    // Working fields after the stored words.
    int16_t group_number;          // column group of the section grouping ("C%d"), 0 none
};

// One main beam, from grid node to grid node.
struct beam_record {
    int16_t start_x;               // negative marks a dead record
    int16_t start_y;
    int16_t end_x;                 // start_x == end_x: the beam runs in Y
    int16_t end_y;
    int16_t dt;                    // 0x1 main, 0x2 small, 0x8 log, 0x100 cantilever
    int16_t word_5;
    int16_t beam_result_codes[20];      // int16 words 6-25
    float words_13_34[22];             // loads of the roof-framing transfer, not in the file
    float beam_result_values[40];       // float words 35-74
    // Working fields after the stored words, left by the beam design.
    int16_t section_number;        // beam group of the section grouping ("G%d"), 0 none
    int16_t section_check_number;  // the beam's record of beam_check_results (from 1), 0 none
    float design_width;            // designed section, cm (a log's diameter)
    float design_depth;            // cm; 0 for a log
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
    int16_t words_38_71[34];
    float words_36_40[5];          // float word 40 is not in the file
    float words_41_92[52];
    float zone_share;              // float word 93: the part zone 1 takes of a shared wall
    float words_94_95[2];
    float strength_ratio;          // float word 96: holding / allowable strength
    float words_97_115[19];
    // Working fields after the stored words.
    float stiffness_reduction;     // 1 - the reduction factor of the wall's stiffness, 0-1
    float beam_reduction;          // 1 - Ck of the beam over the wall; 0 no reduction
    int16_t section_check_number;  // the wall's record of beam_check_results (from 1), 0
                                   // none; the table of case 0 holds it for every case
    int16_t section_number;        // beam group of the section grouping ("G%d"), 0 none; the
                                   // table of case 0 holds it, as the two sizes
    float design_width;            // designed section, cm
    float design_depth;
};

// One non-bearing wall.
struct wall_record {
    int16_t start_x;               // negative marks a dead record
    int16_t start_y;
    int16_t end_x;
    int16_t end_y;
    int16_t words_4_28[25];        // word 26 is not in the file
    int16_t shared_flag;           // word 29: nonzero when the wall belongs to both zones
    int16_t words_30_67[38];       // not in the file
    float words_34_72[39];         // float words 62, 63 and 70-72 are not in the file
    float zone_share;              // float word 73: the part zone 1 takes of a shared wall
    // Working fields after the stored words, left by the beam design.
    int16_t section_number;        // beam group of the section grouping ("G%d"), 0 none
    int16_t section_check_number;  // the wall's record of beam_check_results (from 1), 0 none
    float design_width;            // designed section, cm
    float design_depth;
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
};

// Axial forces of one node that carries a column.
struct node_force_record {
    int16_t storey;                // 1-based
    int16_t y_line;                // 1-based grid-line numbers
    int16_t x_line;
    float values[59];
};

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
    int16_t force_no;              // node-force record at this node
    int16_t gg[2];                 // main beam
    int16_t tw[2];                 // bearing wall
    int16_t ww[2];                 // wall
    int16_t sg[2];                 // beam-calculation setting
    int16_t fg[2];                 // foundation beam
    double za[3];                  // node x, y and storey top level, mm
    double node_move_x;            // mm
    double node_move_y;
    int16_t floor_panel_codes[4];  // floor multiplier, brace X, brace placement, brace Y
};

// One room placed on a storey's plan.
struct room_record {
    char room_name[256];
    int32_t room_values[20];       // [0], [1] first X, Y grid index; [2], [3] second (1-based)
    float room_reals[16];
};

// A member record is dead when its first value is negative.
inline bool is_live(const column_record& column) { return column.grid_x >= 0; }
inline bool is_live(const beam_record& beam) { return beam.start_x >= 0; }
inline bool is_live(const bearing_wall_record& wall) { return wall.start_x >= 0; }
inline bool is_live(const wall_record& wall) { return wall.start_x >= 0; }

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
static_assert(offsetof(column_record, column_result_codes) == 2 * 20);
static_assert(offsetof(column_record, column_result_values) == 4 * 50);
static_assert(offsetof(column_record, group_number) == 4 * 210);

static_assert(offsetof(beam_record, dt) == 2 * 4);
static_assert(offsetof(beam_record, beam_result_codes) == 2 * 6);
static_assert(offsetof(beam_record, words_13_34) == 4 * 13);
static_assert(offsetof(beam_record, beam_result_values) == 4 * 35);
static_assert(offsetof(beam_record, section_number) == 4 * 75);

static_assert(offsetof(bearing_wall_record, bai) == 8);
static_assert(offsetof(bearing_wall_record, bai_saved) == 12);
static_assert(offsetof(bearing_wall_record, words_8_17) == 2 * 8);
static_assert(offsetof(bearing_wall_record, factor_class) == 2 * 18);
static_assert(offsetof(bearing_wall_record, direction_kind) == 2 * 19);
static_assert(offsetof(bearing_wall_record, word_31) == 2 * 31);
static_assert(offsetof(bearing_wall_record, shared_flag) == 2 * 37);
static_assert(offsetof(bearing_wall_record, words_36_40) == 4 * 36);
static_assert(offsetof(bearing_wall_record, words_41_92) == 4 * 41);
static_assert(offsetof(bearing_wall_record, zone_share) == 4 * 93);
static_assert(offsetof(bearing_wall_record, strength_ratio) == 4 * 96);
static_assert(offsetof(bearing_wall_record, stiffness_reduction) == 4 * 116);

static_assert(offsetof(wall_record, words_4_28) == 2 * 4);
static_assert(offsetof(wall_record, shared_flag) == 2 * 29);
static_assert(offsetof(wall_record, words_34_72) == 4 * 34);
static_assert(offsetof(wall_record, zone_share) == 4 * 73);
static_assert(offsetof(wall_record, section_number) == 4 * 74);

static_assert(offsetof(beam_spec_record, start_x) == 2 * 2);
static_assert(offsetof(simplified_region_record, region_reals) == 16);
static_assert(offsetof(foundation_beam_record, start_x) == 2 * 2);
static_assert(offsetof(foundation_beam_record, beam_reals) == 2 * 70);

static_assert(std::is_trivially_copyable_v<column_record> &&
              std::is_trivially_copyable_v<beam_record> &&
              std::is_trivially_copyable_v<bearing_wall_record> &&
              std::is_trivially_copyable_v<wall_record> &&
              std::is_trivially_copyable_v<node_record>);
