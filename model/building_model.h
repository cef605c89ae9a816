// The building model: the one project the program holds, in process-wide storage of fixed
// capacity that every subsystem reads and writes in place.
//
// `vkcom` is the model record. Its members are its 36 areas in their fixed order; each
// area's fields are declared where the area's banner stands, as the sections that store
// them are built. The member tables, the floor-cell and node grids and the zone copies lie
// outside the record and are reached through the working references inside it. All of it
// is static and zero at program start, and is never allocated or freed.
#pragma once

#include "model/foundation_records.h"
#include "model/member_records.h"
#include "model/result_records.h"
#include "model/roof_model.h"
#include "model/construction_records.h"
#include "model/storey_result_record.h"

using node_row = node_record[node_grid_size];
using floor_cell_row = floor_cell[node_grid_size];

// The floor areas of the building in m2, kept together so that a zone can keep its own.
struct floor_area_block {
    float storey_area[3];              // storeys 1-3
    float total_floor_area;            // the whole building
    float penthouse_floor_area;
    float spare[3];
};

// Area 3: general items of the project. Texts are Shift-JIS, NUL-terminated. The frame of
// the project file keeps its header texts first.
struct general_items_area {
    char file_header_text[128];        // line 1 as read; the writer formats its header here
    char file_second_line[128];        // line 2 as read
    char file_second_line_out[128];    // line 2 as it is written back
    char project_name[128];
    char building_site[256];
    char building_owner[128];
    char designer_name[128];
    char structural_designer_name[128];
    char roofing_spec_x[128];
    char roofing_spec_y[128];
    float roofing_uplift_x;            // short-term allowable uplift of the roofing, N/m2
    float roofing_uplift_y;
    int soft_ground_flag;
    int heavy_snow_flag;
    int snow_load_flag;
    float ground_bearing_capacity;     // kN/m2
    float embedment_depth;             // m
    float shear_coefficient;
    float velocity_pressure_reduction;  // %
    float wind_wall_length_per_area;   // m/m2
    float seismic_zone_factor;
    float max_snow_depth;              // cm
    float long_term_snow_reduction;    // %
    float seismic_snow_reduction;      // %
    float snow_slope_factor;
};

// Area 5: heights in metres. The first eight values are, in this order, the heights that
// a zone keeps of its own.
struct storey_heights_area {
    float storey_height[3];            // storeys 1-3
    float first_floor_height;
    float eaves_height;
    float maximum_height;
    float storey_height_difference;
    float penthouse_storey_height;
    float eaves_projection_x;
    float eaves_projection_y;
    float roof_pitch_x;                // rise per 10
    float roof_pitch_y;
    int roof_shape;                    // 0 flat, 1 gable, 2 hipped, 3 shed
    int heavy_roof_flag;
    floor_area_block floor_areas;
};

// One load kind of the loads tab: its dead load, the make-up of its finishes and its design
// loads per use (N/m2). By use: [1] columns, beams and foundations, [2] seismic, [3] snow.
struct load_kind_record {
    char load_name[64];
    float tval;                        // dead load
    float sloped_total;
    char item_names[8][64];
    float item_values[8];
    float further_values_a[2];
    float extra_live_loads[3];
    float further_values_b[3];
    float kval[8];                     // design loads by use
    float sval[8];                     // their live-load part
    float kkval[8];                    // their dead-load part
};
constexpr int load_kind_count = 28;

// Area 4: grid-line names and spans; slot k + 1 of a span table holds the span from grid
// line k to grid line k + 1 (k from 0), slot 0 holds no span.
struct building_shape_area {
    int structure_kind;                // 1 timber, 2 first storey concrete, 3 first storey steel
    int first_storey_weight;           // 0.01 kN; 0: computed
    // Live-load kind per load part: [0]-[2] floors 1-3, [3] roof, [4]-[12] further parts
    // 1-9, [13] penthouse floor. 0 living room, 1 office, 2 shop, 3 none, 4 half a living room.
    int live_load_kinds[50];
    int outdoor_load_flags[50];        // [k]: further load part k + 1 is outdoors
    float grid_init_spacing;           // m
    float column_cutout_length;        // m
    char axis_names_x[grid_table_slots][8];
    char axis_names_y[grid_table_slots][8];
    double span_lengths_x[grid_table_slots];
    double span_lengths_y[grid_table_slots];
};

// The live-load kinds a load part can have, as the loads tab offers them: a floor of storeys
// 1-3 a living room, an office or a shop; the roof no live load, half a living room or a
// living room (its items in that order); a further part or the penthouse floor any of the five.
constexpr int floor_live_load_kinds = 3;
constexpr int roof_live_load_slot = 3;
constexpr int roof_live_load_kinds[3] = {3, 4, 0};
constexpr int first_further_live_load_slot = 4;
constexpr int further_live_load_slots = 10;
constexpr int further_live_load_kinds = 5;
// Further parts 1-9 may be outdoors.
constexpr int outdoor_flag_slots = 9;
// Flat, gable, hipped, shed.
constexpr int roof_shape_count = 4;
// The base wind speeds V0 (m/s) a building can be given, as the velocity-pressure page lists
// them.
constexpr int base_wind_speed_choices[] = {30, 32, 34, 36, 38, 40, 42, 44, 46};

// One zone of a zone analysis: the storey data that replace the whole building's when the
// zone is selected.
struct zone_record {
    int zone_kai;                      // 1-3; 0 keeps the building's storey count
    int zone_ph_flag;                  // 1: the zone has a penthouse storey
    float zone_heights[8];             // in the order of the first eight storey heights
    float zone_wind_areas[2][12];      // [direction][part], parts as in wind_areas
    float zone_spare[24];
    float zone_storey_areas[6];        // storeys 1-3, penthouse; [4], [5] spare
    float weight_line_spare[4];        // the last values of the zone's weight line, kept as read
};

// Area 35: the zone analysis. The building is split at grid line zone_boundary_line of the
// direction zone_direction (0: an X grid line, 1: a Y grid line).
struct zone_info_area {
    int zone_analysis_flag;
    int zone_direction;
    int zone_boundary_line;            // 1-based
    float zone_share_ratio;            // share of the boundary line's strength for zone 1
    zone_record zone_records[2];
    // Further values the zone section carries.
    float rc_storey_data[3][8];        // storeys 1-3 of a concrete part: height m, Wi kN,
                                       // δx cm, δy cm, structural height m, ...
    int storey_number_offset;          // storeys of a concrete part below the timber ones
    int short_term_bearing_check_flag;
    int average_ground_reaction_flag;
    float beam_deflection_limit;       // cm
    float beam_deflection_ratio;       // n of 1/n
    // Values of the section used by nothing, kept as read: the middle of its first line and
    // the value after the concrete part's first storey.
    int16_t first_line_spare[14];
    float share_line_spare;
};

// Area 11: timber species and their stresses in N/cm2: [0]-[4] long-term compression,
// tension, bending, shear, bearing; [5] Young's modulus; [6]-[10] short-term compression,
// tension, bending, shear, bearing; [11]-[19] carried unchanged.
struct wood_stresses_area {
    char wood_kind_names[16][128];
    float wood_stress_table[16][20];
    int wood_kind_count;               // species in use; carried by no section
};

// Area 12: design policy and calculation data.
struct design_policy_area {
    int mat_foundation_flag;           // 0 strip footings, 1 mat foundation
    int secondary_design_flag;
    float material_spare_values[5];
    float overturn_embedment;          // m
    float overturn_foundation_weight;  // kN
    int rigid_floor_note_flag;         // nonzero: the rigid-floor statement is left out
    int reference_flags[11];           // standards and references followed
    float young_modulus_reduction;     // 1.0 = 100 %
    float beam_shear_safety;           // 1.0 = 100 %
    float stiffness_drift_angle;       // n of 1/n
    int route2_flag_x;
    int route2_flag_y;
    float first_storey_structural_height;  // m, of a first storey that is not timber
    float seismic_displacement_x;      // m
    float seismic_displacement_y;
    float allowable_drift_upper;       // n of 1/n, storeys 2 and 3
    float allowable_drift_first;
};

// Area 27: results of the whole building.
struct overall_results_area {
    // [0] column-joint method used (0 none, 1 axial forces, 2 N value, 3 shape); [2..55] the first page of each report chapter.
    int16_t overall_codes[56];
    float overall_values[20];

    int16_t* chapter_first_page() { return overall_codes + 2; }
    // Vibration characteristic coefficient Rt of the seismic calculation.
    float& seismic_rt() { return overall_values[4]; }
    // Natural period T (s) and building height H (m) of the seismic calculation.
    float& natural_period() { return overall_values[5]; }
    float& building_height() { return overall_values[6]; }
};

struct building_model_record {
    // 1. ai_inputs (ZONE): [tab: whole building, zone 1, zone 2][storey][direction] Ai, Wi
    //    kN, attic floor area m2, additional seismic force kN, Ds, Fes
    float ai_inputs[3][4][2][6];
    // 2. print_presets (T3OUTSITEI, master file only): per check-box list of the print form,
    //    letter A-D and number (1-9, 0), 1 for each ticked check box
    int32_t print_presets[print_preset_lists][print_preset_letters][print_preset_numbers]
                         [print_preset_boxes];
    // 3. general_items (IP)
    general_items_area general_items;
    // 4. storey count and building shape (TATE)
    int kai;                           // storeys of the building, penthouse not counted
    int penthouse_flag;                // 1: a penthouse storey with index kai
    building_shape_area building_shape;
    // 5. storey_heights (TAKA)
    storey_heights_area storey_heights;
    // 6. wind_areas (KAZEMEN): [set][direction][part] m2; set 0 Art. 87 / wind pressure,
    //    set 1 Art. 46. By part: [0]-[2] upper part of storeys 1-3, [4] penthouse upper,
    //    [7], [8] lower part of storeys 2, 3, [9] roof, [10] penthouse lower; set 1 carries
    //    the penthouse inside its roof part. The penthouse parts of set 0 travel in SOKUDOATU.
    float wind_areas[2][2][12];
    // The parts of wind_areas that hold what a calculation worked out rather than what the
    // designer entered: bit p of [set][direction] for part p. Every calculation works them
    // out again, so that they follow the building (SOKUDOATU).
    int16_t computed_wind_parts[2][2];
    int same_wind_areas_flag;          // Art. 46 uses set 0 too
    float wind_area_rows[2][20];       // carried unchanged
    // 7. velocity-pressure input (SOKUDOATU)
    int terrain_category;              // 1-4 for I-IV
    int revised_wind_flag;             // always 1 in use
    int revised_standard_flag;         // always 1 in use
    int penthouse_as_fourth;           // 1: the penthouse storey is used as storey 4
    float wind_zb;                     // m
    float wind_zg;                     // m
    float wind_alpha;
    float base_wind_speed;             // V0, m/s
    float direct_velocity_pressures[10];   // N/m2, 0 computed: X levels 1-4, Y levels 1-4,
                                           // penthouse X and Y
    float velocity_pressure_spare[13];     // used by nothing, kept as read: the last value of
                                           // its second line, the first twelve of its third
    // 8. dead_load_finishes, kkjv (KOTEI, KO2TEI): finish text per load part
    char dead_load_finishes[40][128];
    // Load kinds 0 1st floor, 1 2nd, 2 3rd, 3 roof, 4 ceiling, 5-7 interior walls of
    // storeys 1-3, 8-10 exterior walls, 11-19 others 1-9, 20 penthouse floor, 21 and 22
    // penthouse interior and exterior wall, 23-27 walls 1-5; derived by the input form,
    // stored by no section.
    load_kind_record kkjv[load_kind_count];
    double roof_slope_factor;          // 1 / cos of the roof pitch; derived with kkjv
    // 9. zai (ZAIRYOU)
    char zai[64][256];
    int material_line_count;
    int material_text_length;          // characters of the lines in use, 2 per line break
    // 10. design_comment (S_HOU)
    char design_comment[64][256];
    // 11. wood_stresses (MOKUZAI, MOKUTANZAI, MOKU3ZAI, MOKU4ZAI)
    wood_stresses_area wood_stresses;
    // 12. design_policy (HOUSIN, KEISAN)
    design_policy_area design_policy;
    // 13. placement_settings, advanced-calculation settings, beam_depth_table (HOPT, KAR, GSTBL)
    int32_t placement_settings[placement_setting_count];  // carried unchanged
    char building_use[32];
    float wall_capacity_per_multiplier;    // N/m per wall multiplier 1
    float overturn_length_x;           // m
    float overturn_length_y;
    float design_beam_width;           // cm, for beam sizing
    int design_timber_grade;           // 1-12, for beam sizing
    float short_term_snow_reduction;   // %
    float seismic_combination_snow_reduction;  // %
    float snow_unit_weight;            // N/m2 per cm of snow
    float heavy_snow_unit_weight;      // the same in heavy-snow areas
    int torsion_correction;            // 1: correct with lower limit 1.0
    int allow_lowest_embedment;
    float wind_combination_snow_reduction;     // %
    int no_heavy_snow_for_wall_quantity;
    int design_guide_2017;             // -1: design by the 2017 guideline
    int wind_area_from_roof;
    int horizontal_check_by_stress;
    int keep_beam_numbering;
    int deflection_uses_seismic_live_load;
    int group_representative_output;
    int auto_outer_wall_roof_load;
    int design_route;                  // 0, 1, 2 for routes 1, 2, 3
    int mat_slab_bar_layout;           // 0 single, 1 double, 2 staggered
    int creep_by_deformation_factor;
    int kar_spare_value;
    int sizing_mode;                   // 0 checking, 1 sizing
    int joint_calc_switch_a;
    int joint_calc_switch_b;
    int joint_method_simplified;       // with joint_method_by_shape: 0 0 from axial forces,
    int joint_method_by_shape;         // 1 0 N-value method, 1 1 by shape
    float effective_shear_coefficient;
    float effective_velocity_pressure_reduction;
    float effective_heavy_snow_unit_weight;
    int projected_area_surcharge;      // 1: projected areas 5 % more
    float hardware_ultimate_ratio;     // 1.0 or 1.5, ultimate to allowable for hardware
    float beam_bending_safety;         // 1.0 = 100 %
    // building data of the diagnosis and the performance grades (SYOGEN)
    int seismic_grade;                 // 0 not evaluated, 1-3
    int wind_grade;                    // 0-2
    int snow_grade;                    // 0-2
    float plan_module;                 // cm
    float roof_plan_thickness;         // cm
    float member_clear_heights[4];     // cm, per storey
    float ceiling_heights[4];          // cm, per storey
    float opening_heights[4];          // cm
    struct {
        int integers[3];
        float reals[4];
    } building_data_spare;
    int beam_depth_count;
    float beam_depth_table[64];        // cm
    // 14. ground_beams, sills, secondary_members, calculator_output_to_memo
    ground_beam_entry ground_beams[calculator_entry_count];
    sill_entry sills[calculator_entry_count];
    secondary_member_entry secondary_members[calculator_entry_count];
    int calculator_output_to_memo;  // calculator lines: 0 report, 1 memo, 2 verdicts only
    int foundation_input_ok;        // 1: the foundation calculator's common items are given
    // 15. kiso (KI)
    foundation_calculator_input kiso;
    // 16. foundation_beam_conditions, foundation_beam_openings
    condition_entry foundation_beam_conditions[condition_list_capacity];
    condition_entry foundation_beam_openings[condition_list_capacity];
    // 17. counts and working references. hcnt[kind][storey]: 0 columns, 1 beams, 2 bearing
    //     walls, 3 walls, 5 regions per storey; 4 beam-calculation settings and
    //     6 foundation beams (foundation_beam_count) in slot 0 only. A count includes dead
    //     records.
    int hcnt[7][6];
    column_record* c_h[storey_slot_count];
    beam_record* g_h[storey_slot_count];
    bearing_wall_record* w_h[storey_slot_count];   // of the current analysis case
    wall_record* k_h[storey_slot_count];
    floor_cell_row* s_h[storey_slot_count];        // s_h[storey][y][x]
    beam_spec_record* beam_spec_table_ptr;
    beam_spec_line_slots beam_spec_lines;          // working state of a project-file read
    // 18. simplified_regions (KAN1-KAN4)
    simplified_region_record simplified_regions[storey_slot_count][regions_per_storey];
    // 19. foundation_beam_layout (KISOGHAI)
    foundation_beam_record foundation_beam_layout[foundation_beam_capacity];
    // 20. further working areas of the calculation
    // 21. joistless_floor_results (NLSD1-NLSD4)
    joistless_strip_record joistless_floor_results[storey_slot_count][joistless_strips_per_storey];
    int joistless_strip_count[storey_slot_count];
    // 22. result block references and counts; the lists are in result_lists
    node_force_record* node_force_block;           // node forces of the current case
    int axial_transfer_count;
    int column_check_count;
    int beam_check_count;
    int wall_shape_count;
    int slab_check_counts[2][2];
    int wall_line_check_counts[2][2];
    int attic_check_counts[2][2];
    // 23. grid size, node grid and coordinates (mm)
    int spnmax[2];                     // grid lines in X and in Y, at most 100
    node_row* htbl[storey_slot_count];             // htbl[storey][y][x]
    double xx[node_grid_size];
    double yy[node_grid_size];
    double zz[8];                      // zz[0] base level, zz[s + 1] top of storey s
    // 24. storey results per analysis case; kcal designates the six slots of the current one
    storey_result_record* kcal;
    storey_result_record storey_result_blocks[analysis_case_count][storey_result_slots];
    // 25. node forces: one count for all analysis cases; the blocks are in result_lists
    int node_force_count;
    // 26. per analysis case its per-storey bearing-wall tables
    bearing_wall_record* case_wall_tables[analysis_case_count][storey_slot_count];
    // 27. overall_results (KZ)
    overall_results_area overall_results;
    // 28. page set-up and state
    int start_page_number;             // number printed on a report's first page
    int page_number_print_mode;        // 0 headers and numbers, 1 neither, 2 no contents numbers
    int plan_split_unit[2];            // spans per page window in X and Y
    int closing_flag;                  // 1 once the main window has agreed to close
    // 29. spec_tables (BRACE, BRACETAN, CJOIN, GJOIN, SJOIN, DJOIN, KABEMEN, KABEMEN2,
    //     BRACE2L, KAIKOU)
    spec_tables_area spec_tables;
    // 30. calc_once_flags: per text page of the result display, 1 once it was calculated
    int calc_once_flags[16];
    // 31. room names per storey (HEYAMEI1-HEYAMEI4)
    room_record room_names[storey_slot_count][rooms_per_storey];
    int room_count[storey_slot_count];
    // 32. roof_model
    roof_storey roof_model[roof_storey_count];
    // 33. check list (CHECKL)
    char checklist_notes[61][128];
    int checklist_marks[256];          // [0]-[253] are stored
    // 34. wall_floor_spec_tables (T3SENKJ, T3KABES, T3KABEM, T3MENZAI, T3YUKAS, T3YUKAM,
    //     T3KUGIH)
    wall_floor_spec_tables_area wall_floor_spec_tables;
    // 35. zone_info (ZONE)
    zone_info_area zone_info;
    // 36. diagnosis_masters (master files only)
    diagnosis_masters_area diagnosis_masters;
    // Tables that no project-file section carries: the diagnosis state and the floor and
    // roof make-ups of ybsiyou.txt, both set for every new and opened project.
    diagnosis_state_block diagnosis_state;
    floor_roof_spec_entry floor_roof_spec_table[floor_roof_spec_capacity];
    // The building's lengths in X and in Y that the overturning check takes; worked out
    // again by every calculation, never stored.
    float overturning_lengths[2];
};

static_assert(std::is_trivially_copyable_v<building_model_record>);

// The whole building's storey data, kept while a zone is selected.
struct whole_building_storey_data {
    float storey_heights[8];           // in the order of zone_heights
    float wind_areas[2][2][12];
    int16_t computed_wind_parts[2][2];
    floor_area_block floor_areas;
    int kai;
    int penthouse_flag;
    int penthouse_as_fourth;
};

// The model's tables are mapped once at start (platform/fixed_memory.h) and reached by these
// names as if they were plain arrays.
template <typename Record>
using storey_member_tables = Record[storey_slot_count][members_per_storey];
template <typename Record>
using storey_node_grids = Record[storey_slot_count][node_grid_size][node_grid_size];

extern building_model_record& vkcom;

// 0 while the whole building is in the working references, 1 or 2 while a zone is.
extern int current_zone;
// The analysis case last selected.
extern int current_analysis_case;

// Whole-building member tables and grids.
extern storey_member_tables<column_record>& column_tables;
extern storey_member_tables<beam_record>& beam_tables;
extern storey_member_tables<bearing_wall_record> (&case_bearing_wall_tables)[analysis_case_count];
extern storey_member_tables<wall_record>& wall_tables;
extern beam_spec_record (&beam_spec_table)[beam_spec_capacity];
extern storey_node_grids<floor_cell>& floor_cell_grid;
extern storey_node_grids<node_record>& node_grid;

// Copies for zones 1 and 2 (index 0 and 1).
extern storey_node_grids<node_record> (&zone_node_grids)[2];
extern storey_member_tables<bearing_wall_record> (
    &zone_bearing_wall_tables)[2][analysis_case_count];
extern storey_member_tables<wall_record> (&zone_wall_tables)[2];
extern storey_member_tables<beam_record> (&zone_beam_tables)[2];

// Whole-model images of zone 1 and zone 2, taken by the calculation for the reports.
extern building_model_record (&zone_model_snapshots)[2];
extern whole_building_storey_data whole_building_backup;
// While a zone is selected: the whole building's case-0 bearing-wall tables and wall tables
// per storey, which the bearing-wall calculation reads.
extern bearing_wall_record* whole_building_w_h[storey_slot_count];
extern wall_record* whole_building_k_h[storey_slot_count];

// Clears the record, the whole building's member tables and grids and the heap result
// lists, and points every working reference at the whole building's tables, case 0;
// `current_zone` and `current_analysis_case` become 0, and the model reset hooks clear what
// the folders above keep about the building (model_reset_hooks.h). The project
// reader also clears the zone copies; the new-project command keeps them. The zone
// snapshots and the whole-building backup are left as they are.
void reset_model(bool clear_zone_copies);

// Recounts the grid lines per direction from the spans: spnmax is the number of the first
// grid line (1-100) whose following span is shorter than 0.00001 m, or 100 when none is.
void recount_spnmax();

// The grid lines the spans of `direction` (0: X, 1: Y) define, counted as spnmax counts them:
// a span shorter than 0.00001 m ends the grid.
int defined_grid_lines(int direction);
// The grid lines the span table `spans` (slot k the span behind line k) defines, counted alike.
int grid_lines_of_spans(const double* spans);
// Notes that the spans held are those a project file's grid lines give (reset_model clears
// the note): the members, rooms, regions, zone boundary and node moves read after them must
// lie on the grid they define.
void note_grid_read_from_file();
// Whether `number` names a grid line of `direction`: 1 to the last line of the grid a file
// defined, or, before any file's grid lines were read, of the node grid.
bool lies_on_defined_grid(int direction, int number);
// Whether both nodes of a member or both corners of a region lie on the defined grid.
bool lies_on_defined_grid(int start_x, int start_y, int end_x, int end_y);
// The last grid line of `direction` (0: X, 1: Y) that the building uses: a member, a beam
// setting, a foundation beam, a region, a room, a moved or painted node or the zone
// boundary stands on it. 0 when none does. A grid shorter than that could not be read back
// from its file.
int last_grid_line_in_use(int direction);
// Whether the node of grid indexes (y, x), from 0, keeps its place with its move: on each of
// its grid lines it stays at least the shortest span beyond the node before it and short of
// the node after it (moves included), and it lies within the farthest grid coordinate.
bool node_keeps_its_place(int y, int x);
