// Records of the calculation results that the project keeps beside the member tables: the
// joist-less floor strips, the axial-force transfers, the column and beam section checks,
// the wall shapes of the simplified wall balance and the three overall check lists.
//
// Where a list record carries words that the project file does not, int16 word n lies at
// byte 2n and float32 word n at byte 4n, as the overall check sections address them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int joistless_strips_per_storey = 10000;
constexpr int strip_polygon_points = 10;

// A point of a strip in mm; the plan strip's z is 0.
struct strip_point {
    double x;
    double y;
    double z;
};

// A strip of a two-way floor panel, as a polygon of up to ten points.
struct strip_polygon {
    int16_t point_count;
    double spare;
    strip_point points[strip_polygon_points];
};

// The load strip of one member segment along one side of a two-way floor panel.
struct joistless_strip_record {
    int32_t member_kind;   // 1 beam, 2 bearing wall, 3 wall
    int32_t member_index;  // 1-based, in that member table of the storey
    int32_t segment_number;
    int32_t load_class;  // 0 roof, 1 floor, 2-10 other 1-9
    int32_t side;        // panel side: 1 bottom, 2 right, 3 top, 4 left
    float start_shear;
    float end_shear;
    float start_moment;
    float end_moment;
    float span_moment;
    float deflection_term;
    float strip_depth;                 // mm
    strip_polygon plan_strip;          // plan coordinates, z = 0
    strip_polygon member_frame_strip;  // in the member's own frame
};

// One passing-on of a column's axial force to a node below or beside it (storeys and grid
// lines 1-based).
struct axial_transfer_record {
    int16_t from_storey;
    int16_t from_y;
    int16_t from_x;
    int16_t to_storey;
    int16_t to_y;
    int16_t to_x;
    float bnL;            // long-term force, kN
    float seismic_force;  // kN; not kept in the project file
    float bnLs;           // snow force, kN
    float hi;             // share the receiving node takes
};

// The section check of one numbered column.
struct column_check_record {
    float column_section_values[62];
    int16_t column_section_codes[4];  // [0] wood grade number
    float column_axial_values[20];
    int16_t column_check_codes[10];
};

// One point load of a beam check.
struct point_load_block {
    float load_values[13];
    float load_units[12];
    float load_more[6];
    float load_position_values[5][12];
    int8_t load_flags[4];
};

// The section check of one beam segment.
struct beam_check_record {
    float beam_values[28];
    float beam_position_values[5][12];
    float beam_section_values[36];
    float beam_extra_values[4];
    int16_t beam_codes[14];
    int8_t beam_flags[4];
    int16_t beam_codes2[4];
    point_load_block point_load_blocks[10];

    // Section width b (cm; a log's diameter), depth D (cm) and member class: 1 main beam,
    // 2 secondary beam, 8 log, 20 beam on a bearing wall, 30 beam on a wall, 272 and 288
    // cantilevers fixed at the start and at the far end.
    float& width() { return beam_values[0]; }
    float width() const { return beam_values[0]; }
    float& depth() { return beam_values[1]; }
    float depth() const { return beam_values[1]; }
    int16_t& kind() { return beam_codes[3]; }
    int16_t kind() const { return beam_codes[3]; }
    // Young's modulus E of the member, N/mm2.
    float& young_modulus() { return beam_values[10]; }
    float young_modulus() const { return beam_values[10]; }
    // Bending and shear check ratios of the long-term (0) and the short-term (1) loads.
    float& ratio_bending(int term) { return beam_section_values[28 + term]; }
    float ratio_bending(int term) const { return beam_section_values[28 + term]; }
    float& ratio_shear(int term) { return beam_section_values[30 + term]; }
    float ratio_shear(int term) const { return beam_section_values[30 + term]; }
};

constexpr int16_t log_beam_class = 8;

// One element type of the simplified wall-balance tables.
struct wall_shape_record {
    int16_t shape_kind;  // 1 bearing-wall element, 2 quasi-bearing-wall element
    int16_t shape_code;
    int16_t shape_codes[10];
    char shape_texts[4][64];  // [0], [1] table labels, [2] wall make-up text
    int16_t shape_index;
    int16_t shape_code2;
    float shape_multiplier;
    float shape_value2;
    float shape_values[4][3];
    float shape_factor;
    float shape_more[10];
};

// One entry of the floor-multiplier check.
struct slab_check_record {
    int16_t slab_codes[32];  // int16 words 0-31; [0] in use, [8] floor make-up
    float words_16_17[2];    // not in the file
    float slab_values[32];   // float words 18-49
};

// One entry of the bearing-wall-line check.
struct wall_line_check_record {
    int16_t wall_line_codes[21];  // int16 words 0-20
    int16_t words_21_27[7];       // not in the file
    float wall_line_values[11];   // float words 14-24
};

// One entry of the attic check.
struct attic_check_record {
    int16_t attic_code;      // int16 word 0
    int16_t words_1_3[3];    // not in the file
    float attic_values[19];  // float words 2-20
};

static_assert(offsetof(slab_check_record, slab_values) == 4 * 18);
static_assert(offsetof(wall_line_check_record, wall_line_values) == 4 * 14);
static_assert(offsetof(attic_check_record, attic_values) == 4 * 2);
static_assert(std::is_trivially_copyable_v<joistless_strip_record> &&
              std::is_trivially_copyable_v<beam_check_record> &&
              std::is_trivially_copyable_v<wall_shape_record>);
