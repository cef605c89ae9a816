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

// The section check of one reported column: forces in N, lengths in cm, stresses in N/cm2
// unless an accessor says otherwise. Words that no accessor names are always 0 and are
// still kept in the project file.
struct column_check_record {
    float column_section_values[62];
    int16_t column_section_codes[4];
    float column_axial_values[20];
    int16_t column_check_codes[10];

    // Section (cm) and buckling length (m), section area, modulus (cm3), radius of gyration,
    // slenderness and the bearing area less the tenon.
    float& d() { return column_section_values[0]; }
    float d() const { return column_section_values[0]; }
    float& depth() { return column_section_values[1]; }
    float depth() const { return column_section_values[1]; }
    float& lk() { return column_section_values[2]; }
    float lk() const { return column_section_values[2]; }
    float& area() { return column_section_values[3]; }
    float area() const { return column_section_values[3]; }
    float& z_modulus() { return column_section_values[4]; }
    float z_modulus() const { return column_section_values[4]; }
    float& radius() { return column_section_values[5]; }
    float radius() const { return column_section_values[5]; }
    float& slenderness() { return column_section_values[6]; }
    float slenderness() const { return column_section_values[6]; }
    float& bearing_area() { return column_section_values[7]; }
    float bearing_area() const { return column_section_values[7]; }
    // Axial forces: long term, seismic X and Y, wind X and Y, snow.
    float& n_long() { return column_section_values[8]; }
    float n_long() const { return column_section_values[8]; }
    float* e_axial() { return column_section_values + 9; }
    const float* e_axial() const { return column_section_values + 9; }
    float* w_axial() { return column_section_values + 11; }
    const float* w_axial() const { return column_section_values + 11; }
    float& s_axial() { return column_section_values[13]; }
    float s_axial() const { return column_section_values[13]; }
    // Allowable stresses, long and short term: buckling and bearing with the snow factor
    // applied, bearing raised at the lowest storey where it applies.
    float& lfk() { return column_section_values[14]; }
    float lfk() const { return column_section_values[14]; }
    float& sfk() { return column_section_values[15]; }
    float sfk() const { return column_section_values[15]; }
    float& lfb() { return column_section_values[16]; }
    float lfb() const { return column_section_values[16]; }
    float& sfb() { return column_section_values[17]; }
    float sfb() const { return column_section_values[17]; }
    float& lfcv() { return column_section_values[18]; }
    float lfcv() const { return column_section_values[18]; }
    float& sfcv() { return column_section_values[19]; }
    float sfcv() const { return column_section_values[19]; }
    // Ratios: compression and bearing, long and short term; combined ratios with wind
    // bending under the windward and the leeward coefficient.
    float& long_compression_ratio() { return column_section_values[20]; }
    float long_compression_ratio() const { return column_section_values[20]; }
    float& short_compression_ratio() { return column_section_values[21]; }
    float short_compression_ratio() const { return column_section_values[21]; }
    float& long_bearing_ratio() { return column_section_values[28]; }
    float long_bearing_ratio() const { return column_section_values[28]; }
    float& short_bearing_ratio() { return column_section_values[29]; }
    float short_bearing_ratio() const { return column_section_values[29]; }
    float& wind_ratio() { return column_section_values[36]; }
    float wind_ratio() const { return column_section_values[36]; }
    float& wind_ratio_leeward() { return column_section_values[37]; }
    float wind_ratio_leeward() const { return column_section_values[37]; }
    // Wind loads per length and wind moments, windward X and Y, leeward X (leeward Y below);
    // velocity pressure of the storey X and Y; pressure coefficients; tributary widths X, Y.
    float& w_x() { return column_section_values[44]; }
    float w_x() const { return column_section_values[44]; }
    float& w_y() { return column_section_values[45]; }
    float w_y() const { return column_section_values[45]; }
    float& w_x_leeward() { return column_section_values[46]; }
    float w_x_leeward() const { return column_section_values[46]; }
    float& m_x() { return column_section_values[47]; }
    float m_x() const { return column_section_values[47]; }
    float& m_y() { return column_section_values[48]; }
    float m_y() const { return column_section_values[48]; }
    float& m_x_leeward() { return column_section_values[49]; }
    float m_x_leeward() const { return column_section_values[49]; }
    float* q() { return column_section_values + 50; }
    const float* q() const { return column_section_values + 50; }
    float& cf_windward() { return column_section_values[53]; }
    float cf_windward() const { return column_section_values[53]; }
    float& cf_leeward() { return column_section_values[54]; }
    float cf_leeward() const { return column_section_values[54]; }
    float* width() { return column_section_values + 56; }
    const float* width() const { return column_section_values + 56; }
    // Long-term compressive and bending stress of the column's grade, bearing stress of the
    // supporting member's grade.
    float& fc() { return column_section_values[59]; }
    float fc() const { return column_section_values[59]; }
    float& fb() { return column_section_values[60]; }
    float fb() const { return column_section_values[60]; }
    float& fcv_support() { return column_section_values[61]; }
    float fcv_support() const { return column_section_values[61]; }
    // Timber grade, 1 when the lowest-storey bearing increase applied, column group.
    int16_t& grade() { return column_section_codes[0]; }
    int16_t grade() const { return column_section_codes[0]; }
    int16_t& bearing_raised() { return column_section_codes[1]; }
    int16_t bearing_raised() const { return column_section_codes[1]; }
    int16_t& group_number() { return column_section_codes[2]; }
    int16_t group_number() const { return column_section_codes[2]; }
    // Combinations: long term with snow, the largest short-term one without beta, the eight
    // short-term ones; snow reductions (long term, seismic, wind; 0 outside heavy-snow areas).
    float& n_long_snow() { return column_axial_values[0]; }
    float n_long_snow() const { return column_axial_values[0]; }
    float& n_short_max() { return column_axial_values[1]; }
    float n_short_max() const { return column_axial_values[1]; }
    float* n_short() { return column_axial_values + 2; }
    const float* n_short() const { return column_axial_values + 2; }
    float* snow_reductions() { return column_axial_values + 10; }
    const float* snow_reductions() const { return column_axial_values + 10; }
    float& w_y_leeward() { return column_axial_values[13]; }
    float w_y_leeward() const { return column_axial_values[13]; }
    float& m_y_leeward() { return column_axial_values[14]; }
    float m_y_leeward() const { return column_axial_values[14]; }
    // Allowable tensile stresses, the short-term snow combination and its reduction, the
    // largest short-term combination with beta.
    float& lft() { return column_axial_values[15]; }
    float lft() const { return column_axial_values[15]; }
    float& sft() { return column_axial_values[16]; }
    float sft() const { return column_axial_values[16]; }
    float& n_snow_short() { return column_axial_values[17]; }
    float n_snow_short() const { return column_axial_values[17]; }
    float& snow_short_reduction() { return column_axial_values[18]; }
    float snow_short_reduction() const { return column_axial_values[18]; }
    float& n_short_beta_max() { return column_axial_values[19]; }
    float n_short_beta_max() const { return column_axial_values[19]; }
    // Wind bending 0 none, 1 X only, 2 Y only, 3 both; the axis (0 X, 1 Y) governing each
    // wind ratio; snow factors x 100 (0: no snow force); snow check 0 none, 2 heavy-snow
    // area, 10 snow considered elsewhere; 1 when the result window leaves the column out.
    int16_t& wind_direction() { return column_check_codes[0]; }
    int16_t wind_direction() const { return column_check_codes[0]; }
    int16_t& wind_ratio_axis() { return column_check_codes[2]; }
    int16_t wind_ratio_axis() const { return column_check_codes[2]; }
    int16_t& wind_ratio_leeward_axis() { return column_check_codes[3]; }
    int16_t wind_ratio_leeward_axis() const { return column_check_codes[3]; }
    int16_t& long_snow_factor() { return column_check_codes[6]; }
    int16_t long_snow_factor() const { return column_check_codes[6]; }
    int16_t& short_snow_factor() { return column_check_codes[7]; }
    int16_t short_snow_factor() const { return column_check_codes[7]; }
    int16_t& snow_mode() { return column_check_codes[8]; }
    int16_t snow_mode() const { return column_check_codes[8]; }
    int16_t& report_skip() { return column_check_codes[9]; }
    int16_t report_skip() const { return column_check_codes[9]; }
};

// One point load of a beam check.
struct point_load_block {
    float load_values[13];
    float load_units[12];
    float load_more[6];
    float load_position_values[5][12];
    int8_t load_flags[4];

    // The load point (cm) and, per load case c, the load (N/cm, N or m2 as for the item),
    // the moment (kN.cm), the end shears (N) and the deflection (cm) of the items of one tag.
    float& position() { return load_values[0]; }
    float& load(int c) { return load_values[1 + c]; }
    float& moment(int c) { return load_values[7 + c]; }
    float& shear_left(int c) { return load_units[c]; }
    float& shear_right(int c) { return load_units[6 + c]; }
    float& deflection(int c) { return load_more[c]; }
    // Moment at check position j of load case c, kN.cm.
    float& m_table(int j, int c) {
        const int flat = 6 * j + c;
        return load_position_values[flat / 12][flat % 12];
    }
    int8_t& tag() { return load_flags[0]; }
    int8_t& valid() { return load_flags[1]; }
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
    // Section (cm), allowable stresses without the snow factors (N/mm2; term 0 long, 1
    // short) and the loads of the long-term and the snow case the member carries.
    float& span() { return beam_values[2]; }
    float& i() { return beam_values[3]; }
    float& z() { return beam_values[4]; }
    float& ae() { return beam_values[5]; }
    float& fb(int term) { return beam_values[6 + term]; }
    float& fs(int term) { return beam_values[8 + term]; }
    float& w_added() { return beam_values[11]; }
    float& w_long() { return beam_values[12]; }
    float& floor_q1_long() { return beam_values[13]; }
    float& floor_q2_long() { return beam_values[14]; }
    float& floor_b1() { return beam_values[15]; }
    float& floor_b2() { return beam_values[16]; }
    float& wall_q_upper() { return beam_values[17]; }
    float& wall_q_lower() { return beam_values[18]; }
    float& wall_h_upper() { return beam_values[19]; }
    float& wall_h_lower() { return beam_values[20]; }
    float& i_factor() { return beam_values[21]; }
    float& w_snow() { return beam_values[22]; }
    float& floor_q2_snow() { return beam_values[23]; }
    float& floor_q1_snow() { return beam_values[24]; }
    float& floor_b2_snow() { return beam_values[25]; }
    float& floor_b1_snow() { return beam_values[26]; }
    float& p_added() { return beam_values[27]; }
    // Moment at check position j (0-9; 0 midspan of a simple beam) of load case c, kN.cm.
    float& m_table(int j, int c) {
        const int flat = 6 * j + c;
        return beam_position_values[flat / 12][flat % 12];
    }
    float m_table(int j, int c) const {
        const int flat = 6 * j + c;
        return beam_position_values[flat / 12][flat % 12];
    }
    // End shears (N) and deflections (cm) per load case; governing values of term 0 long,
    // 1 short: moments kN.cm, shears N, deflections cm and their span ratios.
    float& q_left(int c) { return beam_section_values[c]; }
    float& q_right(int c) { return beam_section_values[6 + c]; }
    float& delta(int c) { return beam_section_values[12 + c]; }
    float& m_max(int term) { return beam_section_values[18 + term]; }
    float& q_max(int term) { return beam_section_values[20 + term]; }
    float& delta_max(int term) { return beam_section_values[22 + term]; }
    float& span_ratio(int term) { return beam_section_values[24 + term]; }
    float& alpha() { return beam_section_values[26]; }
    float& notch_height() { return beam_section_values[27]; }
    // Snow shares: long-term, short-term, seismic, wind; snow factors of the stresses.
    float& snow_share(int k) { return beam_section_values[32 + k]; }
    float snow_share(int k) const { return beam_section_values[32 + k]; }
    float& snow_factor(int term) { return beam_extra_values[term]; }
    float& z_reduction() { return beam_extra_values[2]; }
    float& ae_reduction() { return beam_extra_values[3]; }
    int16_t& grade() { return beam_codes[0]; }
    int16_t& notch_kind() { return beam_codes[2]; }
    // Check position of the largest long-term bending ratio; the short-term bending as
    // combination x 10 + position; the governing short-term shear and deflection combinations.
    int16_t& m_position() { return beam_codes[4]; }
    int16_t& bending_code() { return beam_codes[5]; }
    int16_t& shear_code() { return beam_codes[6]; }
    int16_t& deflection_code() { return beam_codes[7]; }
    int16_t& section_number() { return beam_codes[8]; }
    int16_t& position_count() { return beam_codes[9]; }
    int16_t& x() { return beam_codes[10]; }
    int16_t& y() { return beam_codes[11]; }
    int16_t& storey() { return beam_codes[12]; }
    int16_t& direction() { return beam_codes[13]; }
    int8_t& snow_mode() { return beam_flags[0]; }
    int8_t snow_mode() const { return beam_flags[0]; }
    // Set by the result window: 0 when the beam's block is printed; 1 when the block shows
    // the moment distribution along the beam, else the simple force tables.
    int8_t& report_skip() { return beam_flags[1]; }
    int8_t& detailed_check() { return beam_flags[2]; }
    // Bit 0: the deformation increase factor was in force.
    int8_t& flags() { return beam_flags[3]; }
    int16_t& snow_state() { return beam_codes2[0]; }
    int16_t& bending_combination() { return beam_codes2[1]; }
    int16_t& shear_combination() { return beam_codes2[2]; }
    int16_t& spec_used() { return beam_codes2[3]; }
    // The loads grouped by load point (tag): at most ten groups are kept.
    point_load_block& load_group(int g) { return point_load_blocks[g]; }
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
