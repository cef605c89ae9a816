/*
 * Fills the global model with a project that has something in each of its main parts, from names
 * and heights to members, settings and calculation results. build_busy_project calls one filler
 * per group, and these write straight into vkcom, result_lists and the settings table, which they
 * share. Numbers and texts are derived from indexes, so that values which changed places can be
 * told apart. The storey tables are reached through vkcom's pointers, which must already be set,
 * and nothing is cleared first, so what the fillers do not touch stays as it was.
 */
#include "tests/model/busy_project.h"

#include "model/building_model.h"
#include "model/floor_ratio_sections.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/model/result_section_support.h"
#include "tests/support/member_placement.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace vk_test {
namespace {

// Taking the array by reference lets the compiler supply its size, so a text too long for its slot
// is cut and still ends with a zero. A stem of 物件 with 1 gives 物件1.
template <std::size_t size>
void fill_text(char (&slot)[size], const char* stem, int number) {
    std::snprintf(slot, size, "%s%d", stem, number);
}

// Values that survive "%g": quarters, growing with the index.
void fill_reals(float* values, int count, float first) {
    // Starting at 2.75, three values become 2.75, 3 and 3.25. Quarters are exact in binary and
    // short in decimal, so the text gives back the same number.
    for (int i = 0; i < count; ++i) values[i] = first + 0.25f * static_cast<float>(i);
}

// Fills the whole array with consecutive numbers from start, whatever its length. The cast lets
// one helper serve integer and float arrays.
template <typename Value, std::size_t size>
void fill_run(Value (&values)[size], int start) {
    for (std::size_t i = 0; i < size; ++i)
        values[i] = static_cast<Value>(start + static_cast<int>(i));
}

void fill_general_items() {
    general_items_area& items = vkcom.general_items;
    std::strcpy(items.file_second_line_out, "込み入った物件");
    fill_text(items.project_name, "物件", 1);
    fill_text(items.building_site, "場所", 2);
    fill_text(items.structural_designer_name, "構造", 5);
    fill_text(items.roofing_spec_x, "仕様X", 6);
    items.roofing_uplift_y = 850.5f;
    items.heavy_snow_flag = 1;
    // 0.3 has no exact binary form, but "%g" prints it as 0.3, which reads back as the same float.
    items.shear_coefficient = 0.3f;
    items.max_snow_depth = 100;
}

// Three storeys and a penthouse, 100 grid lines each way.
void fill_shape_and_heights() {
    vkcom.kai = 3;
    vkcom.penthouse_flag = 1;
    building_shape_area& shape = vkcom.building_shape;
    shape.first_storey_weight = 1230;
    for (int k = 0; k < 50; ++k) shape.live_load_kinds[k] = k % 5;
    for (int k = 0; k < 50; ++k) shape.outdoor_load_flags[k] = k % 2;
    // Names count from slot 0 and spans from slot 1, hence the k and k + 1. The spans across
    // repeat 0.455, 0.91 and 1.365, so neighbours differ, while those the other way are all 1.82.
    for (int k = 0; k < max_grid_lines; ++k) {
        fill_text(shape.axis_names_x[k], "通", k + 1);
        shape.span_lengths_x[k + 1] = 0.455 * (k % 3 + 1);
        shape.span_lengths_y[k + 1] = 1.82;
    }
    storey_heights_area& heights = vkcom.storey_heights;
    fill_reals(heights.storey_height, 3, 2.75f);
    heights.penthouse_storey_height = 2.25f;
    heights.roof_shape = 2;
    fill_reals(heights.floor_areas.storey_area, 3, 60.5f);
    vkcom.same_wind_areas_flag = -1;
    // The address of the first element lets the nested array be filled as one run of 48, from 1 to
    // 12.75. The count must not exceed the product of its dimensions.
    fill_reals(&vkcom.wind_areas[0][0][0], 48, 1);
    fill_reals(&vkcom.wind_area_rows[0][0], 40, 3);
}

void fill_comments_checklist_depths_rooms() {
    for (int line = 0; line < 64; ++line) fill_text(vkcom.design_comment[line], "方針", line);
    for (int line = 0; line < 61; ++line) fill_text(vkcom.checklist_notes[line], "注", line);
    vkcom.checklist_marks[253] = -1;
    vkcom.beam_depth_count = 3;
    fill_reals(vkcom.beam_depth_table, 3, 10.5f);
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        // Each storey has one room more than the one below it, starting from one, so a reader that
        // used the wrong storey's count would lose or invent rooms. The names follow the same
        // numbering: storey 2, room 1 is 部屋21.
        vkcom.room_count[storey] = storey + 1;
        for (int i = 0; i <= storey; ++i) {
            room_record& room = vkcom.room_names[storey][i];
            fill_text(room.room_name, "部屋", 10 * storey + i);
            // From the node (i + 1, 1) to (i + 2, 2).
            const int32_t corners[] = {i + 1, 1, i + 2, 2};
            std::copy(std::begin(corners), std::end(corners), room.room_values);
            room.room_reals[15] = 0.5f;
        }
    }
    // Two single nodes are moved, one along each axis and one of them far out in the grid, so the
    // rest of the grid stays as found.
    vkcom.htbl[0][3][4].node_move_x = 1.5;
    vkcom.htbl[0][99][99].node_move_y = -250;
}

void fill_zones() {
    // The 144 values run from 0.25 to 36 across all four dimensions.
    fill_reals(&vkcom.ai_inputs[0][0][0][0], 3 * 4 * 2 * 6, 0.25f);
    for (auto& tab : vkcom.ai_inputs)
        for (auto& storey : tab) storey[1][2] = storey[0][2];
    zone_info_area& info = vkcom.zone_info;
    info.zone_analysis_flag = 1;
    info.zone_direction = 1;
    info.zone_boundary_line = 7;
    info.zone_share_ratio = 0.3f;
    // The zones differ in storey number and in heights: the first runs from 2.5 to 4.25, the
    // second from 3.5 to 5.25.
    for (int z = 0; z < 2; ++z) {
        zone_record& zone = info.zone_records[z];
        zone.zone_kai = z + 1;
        fill_reals(zone.zone_heights, 8, 2.5f + static_cast<float>(z));
    }
    info.storey_number_offset = 1;
}

void fill_loads_and_materials() {
    for (int slot = 0; slot < 40; ++slot) fill_text(vkcom.dead_load_finishes[slot], "仕上 : ", slot);
    for (int line = 0; line < 3; ++line) fill_text(vkcom.zai[line], "材料", line);
    vkcom.material_line_count = 3;
    design_policy_area& policy = vkcom.design_policy;
    policy.mat_foundation_flag = 1;
    policy.rigid_floor_note_flag = 1;
    policy.reference_flags[10] = -1;
    policy.beam_shear_safety = 0.75f;
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = 0; species < 16; ++species) {
        fill_text(wood.wood_kind_names[species], "樹種", species);
        // Each species starts 100 above the one before, while its 20 values span only 4.75, so no
        // two species share a number.
        fill_reals(wood.wood_stress_table[species], 20, 100.0f * static_cast<float>(species));
    }
}

// On every storey two live records and a dead one between them in each member table, with
// their result words; the floor cells, joist-less floors and painted floor codes.
void fill_members(int storey) {
    // The columns stand on a grid line that depends on the storey, 2 on storey 0 and 3 on storey
    // 1, so records put on the wrong storey can be recognised.
    int16_t line = static_cast<int16_t>(storey + 2);
    // Like the other member tables below, this is reached through a pointer and so fills whatever
    // table it points at; after reset_model that is the whole building's own.
    column_record* columns = vkcom.c_h[storey];
    for (int i = 0; i < 3; ++i) {
        columns[i].grid_x = static_cast<int16_t>(i + 1);
        columns[i].grid_y = line;
        columns[i].d = 10.5f + static_cast<float>(i);
        columns[i].k = 1;
        columns[i].OPT = static_cast<int16_t>(i % 2);
        set_int16_words(columns[i], 20, 99);
        set_float_words(columns[i], 50, 209);
    }
    // A negative start marks the record dead. It lies between two live ones, so a writer must skip
    // it and a reader must close the gap.
    columns[1].grid_x = -2;
    // The count takes in the dead record: it tells how many slots are in use, not how many members
    // are live.
    vkcom.hcnt[column_kind][storey] = 3;

    beam_record* beams = vkcom.g_h[storey];
    for (int i = 0; i < 3; ++i) {
        const int16_t y = static_cast<int16_t>(i + 1);
        // Each beam is emptied before it is placed, so nothing left in the slot from earlier can
        // mix with the values below.
        beams[i] = beam_record{};
        place(beams[i], 1, y, 3, y);
        beams[i].dt = 1;
        set_int16_words(beams[i], 6, 25);
        set_float_words(beams[i], 35, 74);
    }
    beams[1].start_x = -1;
    vkcom.hcnt[beam_kind][storey] = 3;

    bearing_wall_record* walls = vkcom.w_h[storey];
    for (int i = 0; i < 3; ++i) {
        walls[i].start_x = walls[i].end_x = static_cast<int16_t>(i + 4);
        walls[i].start_y = 1;
        walls[i].end_y = 3;
        walls[i].bai = 2.5f;
        set_int16_words(walls[i], 8, 71);
        set_float_words(walls[i], 36, 115);
    }
    // Only the start is overwritten: this wall keeps its end_x of 5, so its two ends no longer
    // agree as those of the live walls do.
    walls[1].start_x = -4;
    vkcom.hcnt[bearing_wall_kind][storey] = 3;

    wall_record* others = vkcom.k_h[storey];
    for (int i = 0; i < 3; ++i) {
        others[i].start_x = 1;
        others[i].end_x = 2;
        others[i].start_y = others[i].end_y = static_cast<int16_t>(i + 5);
        set_int16_words(others[i], 4, 29);
        set_float_words(others[i], 34, 73);
    }
    others[1].start_x = -1;
    vkcom.hcnt[wall_kind][storey] = 3;

    // The middle region is the dead one again, by its negative first number; the two live ones
    // differ in position and in their first real value.
    vkcom.simplified_regions[storey][0] = {{4, 5, 1, 1, 0, 0, 0, 0}, {0.5f, 0, 0, 0}};
    vkcom.simplified_regions[storey][1] = {{-1, 5, 1, 0, 0, 0, 0, 0}, {}};
    vkcom.simplified_regions[storey][2] = {{6, 2, 2, 1, 0, 0, 0, 0}, {0.25f, 0, 0, 0}};
    vkcom.hcnt[5][storey] = 3;

    vkcom.s_h[storey][1][2].dt = 0x80;
    vkcom.s_h[storey][3][3].joistless_code = 1;
    // Each kind gets its own cell and its own code, from code 1 in the first cell to code 4 in the
    // fourth, so kinds that changed places would show.
    for (int kind = 0; kind < 4; ++kind)
        vkcom.htbl[storey][2][kind + 1].floor_panel_codes[kind] = static_cast<int16_t>(kind + 1);

    joistless_strip_record& strip = vkcom.joistless_floor_results[storey][0];
    // 70000 does not fit in 16 bits, where it would turn into 4464, so the field has to be carried
    // at its full width.
    strip.member_kind = 70000 + storey;
    strip.strip_depth = 12.5f;
    strip.member_frame_strip.point_count = 3;
    vkcom.joistless_strip_count[storey] = 1;
}

void fill_building_wide_lists() {
    // These lists belong to the building and not to a storey, so this runs once and the records
    // carry storeys 1 to 3 themselves.
    for (int i = 0; i < 3; ++i) {
        beam_spec_record& setting = beam_spec_table[i];
        setting.storey = static_cast<int16_t>(i + 1);
        setting.start_x = 1;
        setting.start_y = 2;
        setting.end_x = 4;
        setting.end_y = 2;
        setting.spec_width = 10.5f;
        setting.spec_depth = 24;
        setting.spec_grade = 2;
        setting.hardware()[0] = 2;
    }
    beam_spec_table[1].start_x = -1;
    // The count of the settings stands under storey 0 alone, and includes the record just marked
    // dead.
    vkcom.hcnt[4][0] = 3;

    // The two live beams each fill a different one of the two trailing lists, the first with 15
    // and the third with 7, so neither list can stand in for the other.
    vkcom.foundation_beam_layout[0] = {1, 0, 2, 3, 6, 3, {}, {15}};
    vkcom.foundation_beam_layout[1] = {1, 0, -2, 3, 6, 3, {}, {}};
    vkcom.foundation_beam_layout[2] = {2, 0, 2, 4, 2, 8, {7}, {}};
    vkcom.hcnt[6][0] = 3;
}

void fill_settings_and_calculators() {
    vkcom.placement_settings[13] = 7;
    std::strcpy(vkcom.building_use, "店舗併用住宅");
    vkcom.design_beam_width = 12;
    vkcom.design_timber_grade = 3;
    vkcom.design_route = 2;
    vkcom.hardware_ultimate_ratio = 1.5f;
    vkcom.beam_bending_safety = 0.9f;
    vkcom.terrain_category = 3;
    vkcom.seismic_grade = 2;
    vkcom.ceiling_heights[3] = 240;
    vkcom.kiso.kiso_type = 1;
    std::strcpy(vkcom.kiso.footing_names[4], " X5通り");
    vkcom.ground_beams[0].gb_kind = 1;
    // A single late value, in the tenth beam's results, with zeros or earlier contents before it:
    // a section that ended its line early would lose it.
    vkcom.ground_beams[9].gb_results_int[79] = -2;
    vkcom.sills[2].sill_species = 4;
    vkcom.secondary_members[1].sm_kind = 7;
    vkcom.secondary_members[1].sm_species = 2;
    vkcom.secondary_members[1].sm_snow_flag = 1;
    vkcom.secondary_members[1].sm_values[0] = 10.5f;
    std::strcpy(vkcom.foundation_beam_conditions[9].condition_texts[7], "備考");
    std::strcpy(vkcom.foundation_beam_openings[0].condition_texts[0], "人通口1");
}

void fill_specification_lists() {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    // The seven lists have one type, so pointers to whole arrays let a single loop fill them and
    // keep the capacity as part of the type.
    spec_list_entry(*all_lists[])[spec_list_capacity] = {
        &lists.line_load_list, &lists.wall_spec_list, &lists.wall_face_list, &lists.board_list,
        &lists.floor_spec_list, &lists.floor_face_list, &lists.nail_pattern_list};
    int number = 0;
    for (auto* list : all_lists) {
        // The remainder spreads the entries over slots 0 to 4 and then starts again, so the sixth
        // and seventh lists use slots 0 and 1. As each list gets one entry, the slots before it
        // are left as they were.
        spec_list_entry& entry = (*list)[number % 5];
        fill_text(entry.texts[1], "L", number);
        // The place moves along with the list: the first has 1 at index 30 and the seventh has 7
        // at index 36.
        entry.ints[30 + number] = number + 1;  // a number no control of the tab shows
        entry.floats[opening_reduction_float] = 0.5f;
        entry.floats[59] = 3.25f;
        ++number;
    }
    spec_tables_area& tables = vkcom.spec_tables;
    tables.brace_capacity_specs[29].multiplier = 4.5f;
    tables.brace_capacity_specs[3].capacity_reals[15] = 0.25f;
    tables.brace_end_specs()[6].use_flag = 0;
    tables.column_joint_specs[0].multiplier = 1.4f;
    std::strcpy(tables.horizontal_joint_specs[1][0].symbol, "B1");
    std::strcpy(tables.floor_joint_specs[9].symbol, "F10");
    std::strcpy(tables.girth_joint_specs[2].second_text, "胴差し");
    tables.wall_board_capacity_specs[3].multiplier = 2.5f;
    tables.wall_board_capacity_specs[49].capacity_integers[19] = 3;
    tables.opening_specs[1].opening_height = 1.1f;
}

void fill_storey_and_overall_results() {
    // The runs start from the slot number, so value i of slot k is k + i and neighbouring slots
    // differ by one. The line tables below start from their row instead and are the same for both
    // directions and all slots.
    for (int slot = 0; slot < storey_result_slots; ++slot) {
        storey_result_record& record = vkcom.kcal[slot];
        fill_run(record.storey_codes, slot);
        fill_run(record.storey_values, slot);
        fill_run(record.storey_part_values, slot);
        for (int d = 0; d < 2; ++d) {
            fill_run(record.direction_codes[d], d);
            fill_run(record.direction_values[d], d);
            for (int row = 0; row < result_line_rows; ++row) {
                fill_run(record.line_codes[d][row], row);
                fill_run(record.spfv[d][row], row);
            }
        }
    }
    fill_run(vkcom.overall_results.overall_codes, 0);
    fill_run(vkcom.overall_results.overall_values, 0);
    // The list and its count are kept apart, so both must be set. Only the second of the two
    // records gets words; the first stays empty and must still be counted, or the second would
    // move up.
    result_lists.slab_check_lists[0][1].resize(2);
    set_int16_words(result_lists.slab_check_lists[0][1][1], 0, 31);
    vkcom.slab_check_counts[0][1] = 2;
    result_lists.wall_line_check_lists[1][1].resize(1);
    set_float_words(result_lists.wall_line_check_lists[1][1][0], 14, 24);
    vkcom.wall_line_check_counts[1][1] = 1;
    result_lists.attic_check_lists[1][0].resize(1);
    result_lists.attic_check_lists[1][0][0].attic_code = 3;
    vkcom.attic_check_counts[1][0] = 1;
}

void fill_forces_and_checks() {
    // The zero among the reals is the seismic force. A transfer line does not carry it, so any
    // other number here would not return from the file.
    result_lists.axial_transfer_table = {{1, 2, 3, 1, 4, 5, 6.5f, 0, 7.5f, 0.5f}};
    vkcom.axial_transfer_count = 1;
    // The records must exist before the loop below writes through the block pointer.
    reserve_node_force_records(3);
    for (int index = 0; index < 3; ++index) {
        node_force_record& node = vkcom.node_force_block[index];
        node = {1, static_cast<int16_t>(index + 1), 2, {}};
        // The run also fills slots 23 to 27, 53 and 54, which the node force sections do not
        // write. A round trip therefore gives the same bytes again but not the same record in
        // memory.
        fill_run(node.values, index);
    }
    vkcom.node_force_count = 3;

    // Starts from zeros because only two of its arrays are filled; the codes begin at 3 and the
    // values at 0, which keeps the two apart.
    column_check_record column{};
    fill_run(column.column_section_values, 0);
    fill_run(column.column_check_codes, 3);
    result_lists.column_check_results = {column};
    vkcom.column_check_count = 1;
    beam_check_record beam{};
    fill_run(beam.beam_values, 0);
    fill_run(beam.beam_codes, 4);
    result_lists.beam_check_results = {beam};
    vkcom.beam_check_count = 1;
    wall_shape_record shape{};
    std::snprintf(shape.shape_texts[2], 64, "%s", "構造用合板");
    shape.shape_multiplier = 2.5f;
    result_lists.wall_shape_list = {shape};
    vkcom.wall_shape_count = 1;
}

}  // namespace

// Call it on a model that has been reset: the pointers are then in place and no remains of another
// project mix in. Members are filled storey by storey, so each storey has its own live and dead
// records.
void build_busy_project() {
    fill_general_items();
    fill_shape_and_heights();
    fill_comments_checklist_depths_rooms();
    fill_zones();
    fill_loads_and_materials();
    for (int storey = 0; storey < storey_slot_count; ++storey) fill_members(storey);
    fill_building_wide_lists();
    fill_settings_and_calculators();
    fill_specification_lists();
    fill_storey_and_overall_results();
    fill_forces_and_checks();
    // Comes last, when the grid and the members are in place.
    recount_spnmax();
}

}  // namespace vk_test
