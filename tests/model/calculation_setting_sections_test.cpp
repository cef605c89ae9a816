// Calculation settings, building data, velocity pressures and simplified regions in the
// project file.
#include "model/calculation_setting_sections.h"

#include "model/building_model.h"
#include "model/column_option_lines.h"
#include "tests/model/section_lines.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::counting_line;
using vk_test::read_section_lines;
using vk_test::section_body;
using vk_test::storey_section;
using vk_test::written_section_lines;

using lines = std::vector<std::string>;

const vk_test::section_call kar = kar_section;
const vk_test::section_call syogen = syogen_section;
const vk_test::section_call sokudoatu = sokudoatu_section;

// Appends columns to a storey: a flag of 0 or 1 gives a live column with that OPT, -1 a
// dead column.
void add_columns(int storey, const std::vector<int>& flags) {
    // Columns go in at the storey's count, hcnt[0][storey], which is raised with each one, so
    // repeated calls add to what is there. A grid_x of -1 makes a column dead.
    for (int flag : flags) {
        column_record& column = vkcom.c_h[storey][vkcom.hcnt[0][storey]++];
        column.grid_x = static_cast<int16_t>(flag < 0 ? -1 : 1);
        column.OPT = static_cast<int16_t>(flag > 0 ? 1 : 0);
    }
}

// Reads the table entries from 0 directly, without looking at the storey's count or at dead marks.
// That lets the tests see flags set on entries for which no column was added.
std::vector<int> option_flags(int storey, int count) {
    std::vector<int> flags;
    for (int entry = 0; entry < count; ++entry) flags.push_back(vkcom.c_h[storey][entry].OPT);
    return flags;
}

class CalculationSettingSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(CalculationSettingSections, KarWritesUseFlagLinesAndSettings) {
    std::strcpy(vkcom.building_use, "住宅");
    add_columns(0, {1, 0, 0, 1, 1});
    add_columns(1, {1, 1, 1, 1, 1, 1, 1, 1});
    // These four flags leave no trace in the expected text: after the building use come the flag
    // lines of the first three storeys, "98", "FF" and an empty one, and then the settings.
    add_columns(3, {1, 1, 1, 1});
    vkcom.storey_heights.floor_areas.total_floor_area = 120.5f;
    vkcom.torsion_correction = 1;
    vkcom.design_guide_2017 = -1;
    vkcom.joint_method_simplified = 1;
    vkcom.storey_heights.penthouse_storey_height = 2.25f;
    vkcom.penthouse_flag = 1;
    EXPECT_EQ(written_section_lines(kar),
              (lines{"*_KAR_高度計算_", "住宅", "98", "FF", "", "120.5 0 0 0 0 0 0 0 0 0 1 0",
                     "0 0 -1 0 0 0 0 0 0 0 0 0", "0 0 0 0 1 0 0 0 0 2.25 1 0"}));
}

struct flag_line_case {
    const char* name;
    std::vector<int> columns;  // OPT of each column; -1 a dead column
    std::string line;
};

class ColumnFlagLine : public ::testing::TestWithParam<flag_line_case> {
protected:
    void SetUp() override { reset_model(true); }
};

// The line built from the columns, and the flags it sets again on as many live columns.
CASE_TEST(ColumnFlagLine, IsBuiltAndAppliedBack) {
    const flag_line_case& c = GetParam();
    add_columns(0, c.columns);
    std::string line;
    // A second argument of 1 builds the line from the storey's columns and 0 applies the line to
    // them; the third argument is the storey index.
    ASSERT_EQ(column_option_line(line, 1, 0), 0);
    EXPECT_EQ(line, c.line);

    // Dead columns have no bit in the line, so applying it gives the flags of the live ones in
    // order from entry 0. For {-1, 1, 1, -1, 0, 1} the live flags are 1, 1, 0, 1, which is 1101 or
    // "D".
    std::vector<int> live;
    for (int flag : c.columns)
        if (flag >= 0) live.push_back(flag);
    reset_model(true);
    ASSERT_EQ(column_option_line(line, 0, 0), 0);
    EXPECT_EQ(option_flags(0, static_cast<int>(live.size())), live);
}

// Each digit stands for four live columns, the first in the highest bit, and a last group of fewer
// than four is filled up with zeros. Flags 1, 0, 0, 1, 1 are 1001 and 1000, so "98". A zero digit
// in front is kept: the fifth flag alone gives "08".
CASE_TABLE(Cases, ColumnFlagLine,
           vk_test::case_list(flag_line_case{"no_columns", {}, ""},
                              flag_line_case{"partial_last_digit", {1, 0, 0, 1, 1}, "98"},
                              flag_line_case{"all_eight_set", {1, 1, 1, 1, 1, 1, 1, 1}, "FF"},
                              flag_line_case{"only_the_fifth_set", {0, 0, 0, 0, 1}, "08"},
                              flag_line_case{
                                  "dead_columns_are_skipped", {-1, 1, 1, -1, 0, 1}, "D"}),
           [](const ::testing::TestParamInfo<flag_line_case>& info) { return info.param.name; });

struct applied_line_case {
    const char* name;
    std::string line;
    std::vector<int> flags;  // OPT of entries 0-7 afterwards
    int result;              // a line of other characters is no line of flags
};

class AppliedFlagLine : public ::testing::TestWithParam<applied_line_case> {
protected:
    void SetUp() override { reset_model(true); }
};

CASE_TEST(AppliedFlagLine, SetsOnlyTheFlagsOfItsUpperCaseDigits) {
    std::string line = GetParam().line;
    ASSERT_EQ(column_option_line(line, 0, 1), GetParam().result);
    EXPECT_EQ(option_flags(1, 8), GetParam().flags);
}

// Digits apply by position from entry 0: "1A" is 0001 1010, which sets entries 3, 4 and 6.
// Lower-case "ff" is refused with bad_project_file and sets none of the eight flags, rather than
// being read as "FF".
CASE_TABLE(
    Cases, AppliedFlagLine,
    vk_test::case_list(applied_line_case{"zero", "00", {0, 0, 0, 0, 0, 0, 0, 0}, 0},
                       applied_line_case{"lower_case", "ff", {0, 0, 0, 0, 0, 0, 0, 0}, bad_project_file},
                       applied_line_case{"other_characters", " G-", {0, 0, 0, 0, 0, 0, 0, 0},
                                         bad_project_file},
                       applied_line_case{"digits_by_position", "1A", {0, 0, 0, 1, 1, 0, 1, 0}, 0}),
    [](const ::testing::TestParamInfo<applied_line_case>& info) { return info.param.name; });

TEST_F(CalculationSettingSections, FlagLineNeverClearsAFlag) {
    vkcom.c_h[0][2].OPT = 1;
    // "8" is 1000: it sets entry 0 and has a zero for entry 2, whose flag nevertheless stays 1. A
    // line adds to the flags already present, so a caller that needs exactly the line's flags has
    // to start from cleared columns.
    std::string line = "8";
    ASSERT_EQ(column_option_line(line, 0, 0), 0);
    EXPECT_EQ(option_flags(0, 4), (std::vector<int>{1, 0, 1, 0}));
}

// Beyond 1,020 live columns the line is longer than 255 digits; it is built and read whole.
TEST_F(CalculationSettingSections, LongFlagLineIsReadWhole) {
    std::vector<int> flags(1100, 0);
    flags.back() = 1;
    add_columns(2, flags);
    lines body = section_body(kar);
    // Building use, three flag lines and three settings lines. The third storey's 1,100 columns
    // make 275 digits, and the last flag is the lowest bit of the last digit, hence 274 zeros and
    // a "1".
    ASSERT_EQ(body.size(), 7u);
    EXPECT_EQ(body[3], std::string(274, '0') + "1");

    reset_model(true);
    ASSERT_EQ(read_section_lines(kar, body), 0);
    EXPECT_EQ(option_flags(2, 1100), flags);
}

// 500 digits address the whole column table.
TEST_F(CalculationSettingSections, FlagLineOfAWholeColumnTableIsRead) {
    // At four flags a digit, 500 digits reach entries 0 to 1,999. The section is read without
    // error although its three settings lines are absent.
    EXPECT_EQ(read_section_lines(kar, {"住宅", "", "", std::string(500, 'F')}), 0);
    EXPECT_EQ(vkcom.c_h[2][members_per_storey - 1].OPT, 1);
}

TEST_F(CalculationSettingSections, LongBuildingUseIsCutOnACharacterBoundary) {
    ASSERT_EQ(read_section_lines(kar, {"店舗付き住宅店舗付き住宅店舗付き住宅店舗", "", "", ""}), 0);
    EXPECT_EQ(std::string(vkcom.building_use), "店舗付き住宅店舗付き住宅店舗付");
}

// Distinct values in every place of lines A-C come back in the same places.
TEST_F(CalculationSettingSections, KarRoundTrips) {
    int next = 1;
    lines body{"専用住宅",
               "90",
               "",
               "A",
               counting_line(next, 12),
               counting_line(next, 12),
               counting_line(next, 12)};
    // The writer makes the flag lines from live columns, so these must exist for the lines to come
    // back: five on the first storey for the two digits "90", four on the third for "A".
    add_columns(0, {0, 0, 0, 0, 0});
    add_columns(2, {0, 0, 0, 0});
    ASSERT_EQ(read_section_lines(kar, body), 0);
    EXPECT_EQ(section_body(kar), body);
}

TEST_F(CalculationSettingSections, SokudoatuCarriesTheHardwareRatioLessOne) {
    vkcom.terrain_category = 2;
    vkcom.revised_wind_flag = 1;
    vkcom.revised_standard_flag = 1;
    vkcom.wind_zb = 5;
    vkcom.wind_zg = 350;
    vkcom.wind_alpha = 0.15f;
    vkcom.base_wind_speed = 34;
    vkcom.hardware_ultimate_ratio = 1.5f;
    vkcom.beam_bending_safety = 1;
    vkcom.plan_split_unit[0] = 3;
    vkcom.plan_split_unit[1] = 2;
    lines body = section_body(sokudoatu);
    ASSERT_EQ(body.size(), 3u);
    // The ninth value is the hardware ratio less one: 1.5 is written as 0.5, and reading adds the
    // one again.
    EXPECT_EQ(body[0], "2 1 1 0 5 350 0.15 34 0.5 1 3 2");

    reset_model(true);
    ASSERT_EQ(read_section_lines(sokudoatu, body), 0);
    EXPECT_EQ(vkcom.hardware_ultimate_ratio, 1.5f);
    EXPECT_EQ(vkcom.wind_alpha, 0.15f);
}

TEST_F(CalculationSettingSections, SokudoatuTakesZeroBendingSafetyAsOne) {
    ASSERT_EQ(read_section_lines(sokudoatu, {"1 1 1 0 5 250 0.1 30 0 0 1 1"}), 0);
    EXPECT_EQ(vkcom.beam_bending_safety, 1.0f);
    EXPECT_EQ(vkcom.hardware_ultimate_ratio, 1.0f);
}

// Every carried value comes back in its place; the reserved places are read and written
// back as zeros.
// The values used by nothing, at the end of line 2 and heading line 3, are written back as
// read.
TEST_F(CalculationSettingSections, SokudoatuRoundTripsSparesIncluded) {
    int next = 1;
    const lines body{counting_line(next, 12), counting_line(next, 15) + " 77.5",
                     "1 2 3 4 5 6 7 8 9 10 11 -12 13 14 15 16"};
    ASSERT_EQ(read_section_lines(sokudoatu, body), 0);
    EXPECT_EQ(section_body(sokudoatu), body);
    // The last four values of line 3: which projected areas a calculation worked out.
    EXPECT_EQ(vkcom.computed_wind_parts[0][0], 13);
    EXPECT_EQ(vkcom.computed_wind_parts[1][1], 16);
    EXPECT_EQ(vkcom.storey_heights.floor_areas.penthouse_floor_area, 23.0f);
    // Values 12-15 of line 2: the penthouse parts of the wind-pressure areas.
    EXPECT_EQ(vkcom.wind_areas[0][0][4], 24.0f);
    EXPECT_EQ(vkcom.wind_areas[0][0][10], 25.0f);
    EXPECT_EQ(vkcom.wind_areas[0][1][4], 26.0f);
    EXPECT_EQ(vkcom.wind_areas[0][1][10], 27.0f);
}

// Marks of parts that do not exist, from a damaged file, are dropped; an older file's
// zeros leave every area entered.
TEST_F(CalculationSettingSections, SokudoatuKeepsOnlyTheMarksOfExistingParts) {
    int next = 1;
    const std::string line1 = counting_line(next, 12);
    const std::string line2 = counting_line(next, 16);
    // The low twelve bits of a mark are kept. -1 has them all set and becomes 4095, 4096 has none
    // of them and becomes 0, and 4609 = 4096 + 513 leaves 513.
    ASSERT_EQ(read_section_lines(
                  sokudoatu, {line1, line2, "0 0 0 0 0 0 0 0 0 0 0 0 -1 4096 4609 0"}),
              0);
    EXPECT_EQ(vkcom.computed_wind_parts[0][0], 4095);
    EXPECT_EQ(vkcom.computed_wind_parts[0][1], 0);
    EXPECT_EQ(vkcom.computed_wind_parts[1][0], 513);
    EXPECT_EQ(vkcom.computed_wind_parts[1][1], 0);
}

TEST_F(CalculationSettingSections, SyogenRoundTripsSparesIncluded) {
    int next = 1;
    lines body{counting_line(next, 12), counting_line(next, 12)};
    ASSERT_EQ(read_section_lines(syogen, body), 0);
    EXPECT_EQ(written_section_lines(syogen).front(), "*_SYOGEN_建物諸元_*");
    EXPECT_EQ(section_body(syogen), body);
    EXPECT_EQ(vkcom.building_data_spare.integers[2], 12);
    EXPECT_EQ(vkcom.building_data_spare.reals[3], 24.0f);
}

TEST_F(CalculationSettingSections, KanWritesTheLiveRegionsAndReadsThemCompacted) {
    simplified_region_record* regions = vkcom.simplified_regions[0];
    regions[0] = {{2, 3, 1, 1, 0, 0, 0, 7}, {1.5f, 0, 0, 0}};
    regions[1] = {{-1, 4, 0, 0, 0, 0, 0, 0}, {9, 9, 9, 9}};
    regions[2] = {{5, 6, 2, 2, 0, 0, 0, 8}, {2.5f, 0, 0, 4}};
    // hcnt[5] counts the table's entries, the dead one at index 1 included, whereas the count
    // written to the file is that of the live regions, 2.
    vkcom.hcnt[5][0] = 3;
    EXPECT_EQ(written_section_lines(storey_section(kan_section, 0)),
              (lines{"*_KAN1_簡易用領域(1階)_*", "2", "2 3 1 1 0 0 0 7 1.5 0 0 0",
                     "5 6 2 2 0 0 0 8 2.5 0 0 4"}));

    lines body = section_body(storey_section(kan_section, 0));
    reset_model(true);
    ASSERT_EQ(read_section_lines(storey_section(kan_section, 0), body), 0);
    EXPECT_EQ(vkcom.hcnt[5][0], 2);
    // The region that was at index 2 is now at 1, since reading fills the table from 0 without the
    // gap.
    EXPECT_EQ(regions[1].region_values[0], 5);
    EXPECT_EQ(regions[1].region_reals[3], 4.0f);
}

TEST_F(CalculationSettingSections, KanOfTheFourthStoreyHasItsOwnMarker) {
    // The storey index counts from 0 and the marker from 1, so index 3 gives KAN4. A storey
    // without regions still writes its marker and a count of 0.
    EXPECT_EQ(written_section_lines(storey_section(kan_section, 3)),
              (lines{"*_KAN4_簡易用領域(4階)_*", "0"}));
    EXPECT_EQ(written_section_lines(storey_section(kan_section, 2)).front(),
              "*_KAN3_簡易用領域(3階)_*");
}

}  // namespace
