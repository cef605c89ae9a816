// Records of the construction lists and tables the building model carries: the seven
// lists of wall, floor, board and line-load entries, the brace, joint, wall-face and
// opening tables, and the diagnosis masters of wall sheathings and braces.
//
// Records are plain, trivially copyable data, cleared with the model.
#pragma once

#include <cstdint>
#include <type_traits>

// One entry of any of the seven construction lists: ten texts, 40 integers, 60 reals.
// Text 0 is the type text and text 1 the symbol in every list.
struct spec_list_entry {
    char texts[10][128];
    int32_t ints[40];
    float floats[60];
};
static_assert(sizeof(spec_list_entry) == 1680, "a list entry is 1680 bytes");

// The line-load list shares the entry layout: floats 0-2 are the loads in N/m.
using line_load_record = spec_list_entry;

constexpr int spec_list_capacity = 100;
// The file carries entries 1-99; entry 100 is never written.
constexpr int spec_list_written_entries = 99;
// Float 8 of a wall or floor make-up: the opening reduction factor.
constexpr int opening_reduction_float = 8;

// A brace of the ultimate-horizontal-capacity calculation, also the brace-end table and the
// brace master of the seismic diagnosis.
struct brace_capacity_record {
    int16_t kind;
    int16_t use_flag;  // non-zero when the entry is offered for use
    char symbol[8];
    char description[128];
    float multiplier;       // wall multiplier; doubled for cross bracing
    float strength;         // kN/m (brace master only)
    float stiffness;        // kN/rad/m (brace master only)
    float joint_reduction;  // brace master only
    // Reals 0-11: load-deformation curve at the twelve deformation points; real 15 holds
    // 1 minus the user's correction factor of the curve.
    float capacity_reals[40];
    int32_t capacity_integers[20];
    float spare_reals[7];  // the last reals of a BRACE or BRACETAN entry, kept as read
};

// A wall face of the ultimate-horizontal-capacity calculation, also the sheathing masters.
struct wall_face_capacity_record {
    float multiplier;
    float strength;        // reference strength, kN/m (sheathing masters only)
    float stiffness;       // kN/rad/m (sheathing masters only)
    int16_t variant_flag;  // non-zero: the wall-element preparation makes the other kind
    char name[64];
    char nail_kind[128];       // sheathing masters only
    int16_t reference_pitch;   // nail pitch, mm (sheathing masters only)
    float capacity_reals[40];  // as in brace_capacity_record
    int32_t capacity_integers[20];
    float spare_reals[8];  // the last reals of a KABEMEN entry, kept as read
};

// A column-end joint. The Notice-1460 flag is carried by no file: 0 means the
// joint conforms.
struct column_joint_spec {
    int16_t joint_class;  // number (from 1) into column_joint_types
    int16_t use_flag;     // 1 when the joint may be chosen
    int16_t notice_1460_flag;
    char symbol[8];
    char description[130];
    float capacity;     // kN
    float multiplier;   // joint multiplier (the "required N value")
    float third_value;  // performance-indication multiplier
    float spare_reals[5];  // the last reals of the entry's line, kept as read
};

// A joint hardware of horizontal members: group 0 at diaphragm edges, group 1 at beam ends.
struct horizontal_joint_spec {
    int16_t use_flag;
    char symbol[8];
    char description[130];
    float tensile_capacity;  // kN
    float shear_capacity;    // kN
    int16_t spare_word;      // the first value of the entry's line, kept as read
    float spare_reals[6];    // its last reals, kept as read
};

struct floor_joint_spec {
    int16_t joint_class;
    int16_t use_flag;
    char symbol[8];
    char description[128];
    float spare_reals[8];  // the last reals of the entry's line, kept as read
};

// A joint of a girth at a through column.
struct girth_joint_spec {
    int16_t use_flag;
    char symbol[8];
    char description[128];
    char second_text[128];
    int16_t spare_word;    // the second value of the entry's line, kept as read
    float spare_reals[8];  // its last reals, kept as read
};

struct opening_spec {
    float opening_height;  // printed as " h=" on wall-element labels
    float second_height;
    float reference_height;  // the opening height is subtracted from it
    char symbol[16];
    char name[64];
    float spare_reals[7];  // the last reals of the entry's line, kept as read
};

// A joint class (い … を) that column-end joints refer to by number; filled when the master
// tables are loaded, carried by no file.
struct column_joint_type {
    float joint_capacity;  // required capacity of the class, kN
    float joint_multiplier;
    float joint_third_value;  // performance-indication multiplier
    int16_t joint_type_number;
    int16_t joint_type_flag;
    char joint_label[8];
    char joint_text_a[64];
    char joint_text_b[64];
};

constexpr int brace_spec_count = 30;
constexpr int brace_end_count = 7;
constexpr int column_joint_capacity = 60;
constexpr int column_joint_written_entries = 50;
constexpr int horizontal_joint_groups = 2;
constexpr int horizontal_joints_per_group = 20;
constexpr int floor_joint_count = 10;
constexpr int girth_joint_count = 3;
constexpr int wall_face_capacity_count = 50;
constexpr int opening_spec_count = 30;
constexpr int column_joint_type_count = 12;

// The brace, joint, wall-face and opening tables.
struct spec_tables_area {
    // The 30 braces, directly followed by the 7 brace ends.
    brace_capacity_record brace_capacity_specs[brace_spec_count + brace_end_count];
    column_joint_spec column_joint_specs[column_joint_capacity];
    horizontal_joint_spec horizontal_joint_specs[horizontal_joint_groups]
                                                [horizontal_joints_per_group];
    floor_joint_spec floor_joint_specs[floor_joint_count];
    girth_joint_spec girth_joint_specs[girth_joint_count];
    wall_face_capacity_record wall_board_capacity_specs[wall_face_capacity_count];
    opening_spec opening_specs[opening_spec_count];
    column_joint_type column_joint_types[column_joint_type_count];

    brace_capacity_record* brace_end_specs() { return brace_capacity_specs + brace_spec_count; }
};

// The line loads and the six wall and floor construction lists, in this order.
struct wall_floor_spec_tables_area {
    line_load_record line_load_list[spec_list_capacity];
    spec_list_entry wall_spec_list[spec_list_capacity];
    spec_list_entry wall_face_list[spec_list_capacity];
    spec_list_entry board_list[spec_list_capacity];
    spec_list_entry floor_spec_list[spec_list_capacity];
    spec_list_entry floor_face_list[spec_list_capacity];
    spec_list_entry nail_pattern_list[spec_list_capacity];
};

constexpr int sheathing_master_sheet_count = 3;
constexpr int master_capacity = 500;

// The sheathing and brace masters of the seismic diagnosis, kept in their own master files.
struct diagnosis_masters_area {
    wall_face_capacity_record sheathing_master_sheets[sheathing_master_sheet_count]
                                                     [master_capacity];
    brace_capacity_record brace_master_table[master_capacity];
};

// One entry of the floor and roof construction list (ybsiyou.txt), a list that no
// project-file section carries; the report prints its entries as floors "F%d", roofs "R%d"
// and horizontal braces "H%d" by entry number.
struct floor_roof_spec_entry {
    float spec_values[5];  // [0] the floor multiplier of the diagnosis
    int16_t spec_number;   // 1-50
    int16_t spec_kind;
    int16_t spec_code;
    char spec_name[128];
};

// Entries are indexed by their number 1-50; entry 0 is not used.
constexpr int floor_roof_spec_capacity = 51;

// State of the seismic diagnosis that only the new-project values set; no form, section or
// master file changes it.
struct diagnosis_state_block {
    int16_t diagnosis_route;        // 1: load-deformation curves
    int16_t gravity_centre_source;  // 1: from the column axial forces
    int16_t floor_treatment;        // 0: rigid floors
    int16_t structure_setting;      // 0: walls only, no column elements
    int16_t spare_words[3];
};

constexpr int print_preset_lists = 4;
constexpr int print_preset_letters = 4;
constexpr int print_preset_numbers = 10;
constexpr int print_preset_boxes = 128;
constexpr int placement_setting_count = 14;

static_assert(std::is_trivially_copyable_v<spec_tables_area> &&
                  std::is_trivially_copyable_v<wall_floor_spec_tables_area> &&
                  std::is_trivially_copyable_v<diagnosis_masters_area>,
              "the model is cleared and copied as plain bytes");
