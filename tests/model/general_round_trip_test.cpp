// The general, zone, load and material sections together: a write, a read and a second
// write give the same bytes; the keywords of the older file form read the same values; a
// file that breaks a capacity is a bad file.
#include "model/general_sections.h"
#include "model/load_material_sections.h"
#include "model/zone_section.h"

#include "model/building_model.h"
#include "model/project_file.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using vk_test::read_sections;
using vk_test::written_bytes;

// The array size is deduced from the field, so a text can never run past its slot and the NUL
// always fits. The number makes neighbouring texts differ, so swapped lines show up.
template <std::size_t size>
void fill_text(char (&slot)[size], const char* stem, int number) {
    std::snprintf(slot, size, "%s%d", stem, number);
}

// Values that survive "%g": quarters, growing with the index.
void fill_reals(float* values, int count, float first) {
    // Steps of a quarter are exact in binary: a start of 2.75 and a count of 3 give 2.75, 3 and
    // 3.25.
    for (int i = 0; i < count; ++i) values[i] = first + 0.25f * static_cast<float>(i);
}
void fill_ints(int* values, int count, int first) {
    // Consecutive values make a shifted or skipped place visible. A negative start, as for the
    // flags below, also takes the run through zero.
    for (int i = 0; i < count; ++i) values[i] = first + i;
}

// Neighbouring fields get different values where they could be mistaken for each other, such as
// 800 and 850.5 for the two uplifts. The flags use both 1 and -1, so the sign has to survive too.
void fill_general_items() {
    general_items_area& items = vkcom.general_items;
    fill_text(items.project_name, "物件", 1);
    fill_text(items.building_site, "場所", 2);
    fill_text(items.building_owner, "建築主", 3);
    fill_text(items.designer_name, "設計者", 4);
    fill_text(items.structural_designer_name, "構造", 5);
    fill_text(items.roofing_spec_x, "仕様X", 6);
    fill_text(items.roofing_spec_y, "仕様Y", 7);
    items.roofing_uplift_x = 800;
    items.roofing_uplift_y = 850.5f;
    items.soft_ground_flag = -1;
    items.heavy_snow_flag = 1;
    items.snow_load_flag = -1;
    items.ground_bearing_capacity = 20.5f;
    items.embedment_depth = 0.25f;
    items.shear_coefficient = 0.3f;
    items.velocity_pressure_reduction = 80;
    items.wind_wall_length_per_area = 0.75f;
    items.seismic_zone_factor = 0.9f;
    items.max_snow_depth = 100;
    items.long_term_snow_reduction = 60;
    items.seismic_snow_reduction = 30;
    items.snow_slope_factor = 0.75f;
}

void fill_shape_and_heights() {
    // Three storeys, matching the three heights and three floor areas filled below.
    vkcom.kai = 3;
    building_shape_area& shape = vkcom.building_shape;
    shape.structure_kind = 2;
    shape.first_storey_weight = 1230;
    fill_ints(shape.live_load_kinds, 50, 1);
    fill_ints(shape.outdoor_load_flags, 50, -40);
    shape.grid_init_spacing = 0.91f;
    shape.column_cutout_length = 0.105f;
    for (int k = 0; k < max_grid_lines; ++k) {
        fill_text(shape.axis_names_x[k], "通", k + 1);
        fill_text(shape.axis_names_y[k], "Y", k + 1);
        // Names count from 0 and spans from 1: the span of the line named at k is stored at k + 1.
        // The X spans cycle through 0.455, 0.91 and 1.365, while Y stays at 1.82, so exchanged
        // directions would show.
        shape.span_lengths_x[k + 1] = 0.455 * (k % 3 + 1);
        shape.span_lengths_y[k + 1] = 1.82;
    }
    storey_heights_area& heights = vkcom.storey_heights;
    fill_reals(heights.storey_height, 3, 2.75f);
    heights.first_floor_height = 0.5f;
    heights.eaves_height = 6.25f;
    heights.maximum_height = 8.5f;
    heights.storey_height_difference = 0.125f;
    heights.eaves_projection_x = 0.6f;
    heights.eaves_projection_y = 0.45f;
    heights.roof_pitch_x = 4;
    heights.roof_pitch_y = 3.5f;
    heights.roof_shape = 2;
    heights.heavy_roof_flag = -1;
    fill_reals(heights.floor_areas.storey_area, 3, 60.5f);
}

void fill_wind_comment_checklist_depths() {
    vkcom.same_wind_areas_flag = -1;
    // The nested array lies in one run of memory, so a pointer to its first element lets
    // fill_reals go through its 48 values in storage order.
    fill_reals(&vkcom.wind_areas[0][0][0], 48, 1);
    fill_reals(&vkcom.wind_area_rows[0][0], 40, 3);
    for (int line = 0; line < 64; ++line) fill_text(vkcom.design_comment[line], "方針", line);
    for (int line = 0; line < 61; ++line) fill_text(vkcom.checklist_notes[line], "注", line);
    // 254 marks starting at -100 end at 153.
    fill_ints(vkcom.checklist_marks, 254, -100);
    // The count must agree with the three depths filled next. It also differs from the 18 depths
    // of a new project.
    vkcom.beam_depth_count = 3;
    fill_reals(vkcom.beam_depth_table, 3, 10.5f);
}

void fill_node_moves_and_rooms() {
    // Moves are set on storey 0 alone, at the first and the last node of the grid. Each has a move
    // in one direction, so a node must be kept even when its other move is zero.
    vkcom.htbl[0][0][0].node_move_x = 1.5;
    vkcom.htbl[0][99][99].node_move_y = -250;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        // A storey gets as many rooms as its index, so storey 0 covers the empty list and the
        // others different lengths. The name number 10 * storey + i keeps storeys apart: room 1 of
        // storey 2 is 21.
        vkcom.room_count[storey] = storey;
        for (int i = 0; i < storey; ++i) {
            room_record& room = vkcom.room_names[storey][i];
            fill_text(room.room_name, "部屋", 10 * storey + i);
            fill_ints(room.room_values, 20, i + 1);
            fill_reals(room.room_reals, 16, 0.5f);
        }
    }
}

void fill_zones() {
    // 3 * 4 * 2 * 6 = 144 values in one run. The loop after it then overwrites the Y attic values
    // with those of X; left distinct, they could not come back from a single entry.
    fill_reals(&vkcom.ai_inputs[0][0][0][0], 3 * 4 * 2 * 6, 0.25f);
    // The attic area is entered once: Y repeats X.
    for (auto& tab : vkcom.ai_inputs)
        for (auto& storey : tab) storey[1][2] = storey[0][2];
    zone_info_area& info = vkcom.zone_info;
    info.zone_analysis_flag = 1;
    info.zone_direction = 1;
    info.zone_boundary_line = 7;
    info.zone_share_ratio = 0.3f;
    for (int z = 0; z < 2; ++z) {
        zone_record& zone = info.zone_records[z];
        // The two zones differ in storeys, flag and starting values, so a zone read into the
        // other's record changes the bytes.
        zone.zone_kai = z + 1;
        zone.zone_ph_flag = z;
        fill_reals(zone.zone_heights, 8, 2.5f + z);
        fill_reals(&zone.zone_wind_areas[0][0], 24, 4.0f + z);
        fill_reals(zone.zone_storey_areas, 6, 40.0f + z);
    }
    fill_reals(&info.rc_storey_data[0][0], 24, 3.5f);
    info.storey_number_offset = 1;
    info.short_term_bearing_check_flag = 1;
    info.beam_deflection_limit = 2;
    info.beam_deflection_ratio = 250;
}

void fill_loads_and_materials() {
    // The stem contains a blank and a colon, the character that opens text lines in other
    // sections, so both must come back as part of the text.
    for (int slot = 0; slot < 40; ++slot) fill_text(vkcom.dead_load_finishes[slot], "仕上 :", slot);
    for (int line = 0; line < 3; ++line) fill_text(vkcom.zai[line], "材料", line);
    // The count goes with the three lines filled above.
    vkcom.material_line_count = 3;
    design_policy_area& policy = vkcom.design_policy;
    policy.mat_foundation_flag = 1;
    policy.secondary_design_flag = -1;
    fill_reals(policy.material_spare_values, 5, 1);
    policy.overturn_embedment = 0.35f;
    policy.overturn_foundation_weight = 120.5f;
    policy.rigid_floor_note_flag = 1;
    // Eleven values from -5 to 5, so negative, zero and positive flags are carried.
    fill_ints(policy.reference_flags, 11, -5);
    policy.young_modulus_reduction = 0.5f;
    policy.beam_shear_safety = 0.75f;
    policy.stiffness_drift_angle = 120;
    policy.route2_flag_x = -1;
    policy.route2_flag_y = 1;
    policy.first_storey_structural_height = 3.25f;
    policy.seismic_displacement_x = 0.5f;
    policy.seismic_displacement_y = 0.625f;
    policy.allowable_drift_upper = 150;
    policy.allowable_drift_first = 200;
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = 0; species < 16; ++species) {
        fill_text(wood.wood_kind_names[species], "樹種", species);
        // The largest value is 1500 + 19 * 0.25 = 1504.75, six significant digits, which is as
        // many as "%g" prints. Larger starts or finer steps would lose digits and break the
        // comparison of the two writes.
        fill_reals(wood.wood_stress_table[species], 20, 100.0f * static_cast<float>(species));
    }
}

// Shared by the round trip and the keyword test. A field added to one of these sections belongs in
// the matching fill function, or it travels through both tests with its reset value.
void fill_every_field() {
    fill_general_items();
    fill_shape_and_heights();
    fill_wind_comment_checklist_depths();
    fill_node_moves_and_rooms();
    fill_zones();
    fill_loads_and_materials();
}

// The sections of these families in the order the project file holds them.
std::string write_all_sections() {
    // Mode 1 writes. The sections in the list share one signature; heyamei_section also needs a
    // storey and therefore runs in a loop of its own, once per storey slot.
    return written_bytes([](project_stream& s) {
        for (auto section :
             {ip_section, tate_section, taka_section, kotei_section, kazemen_section,
              zairyou_section, housin_section, keisan_section, mokuzai_section, mokutanzai_section,
              moku3zai_section, moku4zai_section, ko2tei_section, setutenidou_section,
              s_hou_section, gstbl_section, zone_section, checkl_section}) {
            section(1, s);
        }
        for (int storey = 0; storey < storey_slot_count; ++storey) heyamei_section(1, s, storey);
    });
}

class GeneralRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(GeneralRoundTrip, WriteReadWriteGivesTheSameBytes) {
    fill_every_field();
    const std::string first = write_all_sections();
    // Clearing the model in between means that the second write can draw on nothing but what the
    // read stored.
    reset_model(true);
    ASSERT_EQ(read_sections(first), 0);
    EXPECT_EQ(write_all_sections(), first);
    // The length is worked out while reading, not filled in: each of the three texts has two
    // double-byte characters and a digit, 5 bytes, and 3 * 5 = 15 without line ends.
    EXPECT_EQ(vkcom.material_text_length, 15);
}

// The nine sections that the older form of the file opens with keywords.
std::string write_keyword_sections() {
    return written_bytes([](project_stream& s) {
        for (auto section : {ip_section, tate_section, taka_section, kotei_section, kazemen_section,
                             zairyou_section, housin_section, keisan_section, mokuzai_section}) {
            section(1, s);
        }
    });
}

TEST_F(GeneralRoundTrip, OlderKeywordsReadTheSameValuesAsMarkers) {
    // The fixture holds the same values as the fill functions set. A change to a filled value in
    // one of these nine sections needs the same change in the fixture.
    const std::string older =
        vk_test::read_file_bytes(vk_test::fixture_path("general_sections/older_keywords.VKP"));
    ASSERT_FALSE(older.empty());
    ASSERT_EQ(read_sections(older), 0);
    // Taken before the reset below, as it describes the model the fixture produced. Writing both
    // models in today's form makes the two comparable, although the fixture's own bytes differ.
    const std::string from_keywords = write_keyword_sections();

    reset_model(true);
    fill_every_field();
    EXPECT_EQ(from_keywords, write_keyword_sections());
}

class GeneralBadFile : public ::testing::TestWithParam<const char*> {};

// The result code alone would not show a half-read model, so the values after it check that the
// model is that of a new project, whatever had been read before the bad line.
CASE_TEST(GeneralBadFile, IsReportedAndLeavesANewProject) {
    const std::string path =
        vk_test::fixture_path(std::string("general_sections/") + GetParam() + ".VKP");
    // An absent or empty fixture fails here, before its result could be taken for that of the bad
    // line.
    ASSERT_FALSE(vk_test::read_file_bytes(path).empty());
    EXPECT_EQ(read_project_file(path.c_str()), bad_project_file);
    EXPECT_EQ(vkcom.kai, 1);  // the new project's one storey
    EXPECT_EQ(vkcom.beam_depth_count, 18);  // the new project's beam depths
    EXPECT_EQ(vkcom.room_count[0], 0);
    EXPECT_EQ(vkcom.material_line_count, 0);
    EXPECT_EQ(vkcom.zone_info.zone_boundary_line, 0);
}

// Each name is the stem of a fixture file; a new case needs a file of that name in
// general_sections.
CASE_TABLE(Fixtures, GeneralBadFile,
           vk_test::case_list("bad_tate_storeys", "bad_gstbl_count", "bad_heyamei_count",
                              "bad_node_move_count", "bad_node_move_line", "bad_zone_boundary_line",
                              "bad_zone_storeys", "bad_material_lines",
                              "node_move_beyond_any_building"));

}  // namespace
