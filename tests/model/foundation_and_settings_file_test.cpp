// Foundation data, calculation settings and painted floor cells in a whole project file:
// their places among the sections, bad files, and what the reader does after the sections.
#include "model/project_file.h"

#include "model/building_model.h"
#include "model/floor_ratio_sections.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <cmath>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class FoundationAndSettingsFile : public ::testing::Test {
protected:
    // The grid-line counts follow the spans, as in every model the program writes; the
    // storey results are written for that many grid lines.
    void SetUp() override {
        reset_model(true);
        vk_test::enter_new_project_shape();
        vk_test::enter_new_project_grid();
        recount_spnmax();
    }

    // Writes the model, reads the file back into a new model and returns its bytes.
    std::string write_and_reopen() {
        std::string path = folder_.file("p.VKP");
        EXPECT_EQ(write_project_file(path.c_str()), 0);
        EXPECT_EQ(read_project_file(path.c_str()), 0);
        return vk_test::read_file_bytes(path);
    }

    vk_test::TempFolder folder_;
};

void add_column(int slot, int grid_x, int option) {
    column_record& column = column_tables[0][slot];
    column.grid_x = static_cast<int16_t>(grid_x);
    column.grid_y = 1;
    column.d = 10.5f;
    column.k = 1;
    column.OPT = static_cast<int16_t>(option);
    vkcom.hcnt[0][0] = slot + 1;
}

// Some value in each section of the three families.
void fill_sections() {
    add_column(0, 2, 1);
    add_column(1, 3, 0);
    std::strcpy(vkcom.building_use, "店舗併用住宅");
    vkcom.wall_capacity_per_multiplier = 1960;
    vkcom.design_beam_width = 12;
    vkcom.design_timber_grade = 3;
    vkcom.hardware_ultimate_ratio = 1.5f;
    vkcom.beam_bending_safety = 0.9f;
    vkcom.seismic_grade = 2;
    vkcom.simplified_regions[3][0] = {{4, 5, 1, 1, 0, 0, 0, 0}, {0.5f, 0, 0, 0}};
    vkcom.hcnt[5][3] = 1;
    vkcom.foundation_beam_layout[0] = {1, 0, 2, 3, 6, 3, {}, {15}};
    vkcom.hcnt[6][0] = 1;
    std::strcpy(vkcom.foundation_beam_conditions[9].condition_texts[7], "備考");
    std::strcpy(vkcom.foundation_beam_openings[0].condition_texts[0], "人通口1");
    std::strcpy(vkcom.kiso.footing_names[4], " X5通り");
    vkcom.ground_beams[9].gb_results_int[79] = -2;
    vkcom.sills[2].sill_species = 4;
    vkcom.secondary_members[1].sm_kind = 7;
    vkcom.secondary_members[1].sm_species = 2;
    vkcom.secondary_members[1].sm_snow_flag = 1;
    vkcom.secondary_members[1].sm_values[0] = 10.5f;
    vkcom.htbl[0][5][6].floor_panel_codes[brace_multiplier_y_kind] = 2;
    vkcom.htbl[3][0][0].floor_panel_codes[brace_placement_kind] = 1;
}

// The marker lines of a written file, in file order.
std::vector<std::string> marker_lines(const std::string& bytes) {
    std::vector<std::string> markers;
    for (const std::string& line : vk_test::split_crlf_lines(bytes))
        if (line.rfind("*_", 0) == 0) markers.push_back(line);
    return markers;
}

TEST_F(FoundationAndSettingsFile, SectionsStandAtTheirPlacesAndRoundTrip) {
    fill_sections();
    std::string first = write_and_reopen();
    std::vector<std::string> expected;
    for (int entry : section_write_order)
        if (program_section_table().find(entry)) expected.push_back(section_marker_table[entry]);
    EXPECT_EQ(marker_lines(first), expected);

    std::string path = folder_.file("again.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    EXPECT_EQ(vk_test::read_file_bytes(path), first);
}

// The flags follow their columns when the column table is compacted.
TEST_F(FoundationAndSettingsFile, ColumnFlagsFollowTheCompactedColumns) {
    add_column(0, -1, 1);
    add_column(1, 2, 1);
    add_column(2, 3, 1);
    add_column(3, 4, 0);
    write_and_reopen();
    ASSERT_EQ(vkcom.hcnt[0][0], 3);
    EXPECT_EQ(column_tables[0][0].OPT, 1);
    EXPECT_EQ(column_tables[0][1].OPT, 1);
    EXPECT_EQ(column_tables[0][2].OPT, 0);
}

TEST_F(FoundationAndSettingsFile, WallCapacityIsAlways1960AfterReading) {
    vkcom.wall_capacity_per_multiplier = 1300;
    write_and_reopen();
    EXPECT_EQ(vkcom.wall_capacity_per_multiplier, 1960.0f);
}

// A value that is no number is none the program can replace: it stays, and the
// calculation names it.
TEST_F(FoundationAndSettingsFile, AWallCapacityThatIsNoNumberStaysOne) {
    vkcom.wall_capacity_per_multiplier = std::nanf("");
    write_and_reopen();
    EXPECT_TRUE(std::isnan(vkcom.wall_capacity_per_multiplier));
}

class BadFoundationOrSettingsFile : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { reset_model(true); }
};

CASE_TEST(BadFoundationOrSettingsFile, IsReportedAsABadFile) {
    std::string path = vk_test::fixture_path(std::string("project/") + GetParam() + ".VKP");
    ASSERT_TRUE(vk_test::read_file_bytes(path).size() > 0);
    EXPECT_EQ(read_project_file(path.c_str()), bad_project_file);
}

CASE_TABLE(Fixtures, BadFoundationOrSettingsFile,
           vk_test::case_list("bad_foundation_beam_count", "bad_foundation_beam_negative_count",
                              "bad_foundation_beam_storey", "bad_foundation_beam_grid_line",
                              "bad_condition_list_count", "bad_opening_list_count",
                              "bad_region_count", "bad_region_grid_line", "bad_column_flag_line",
                              "bad_floor_ratio_start", "bad_floor_ratio_end"));

}  // namespace
