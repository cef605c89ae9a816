// The zone-settings page: the split, the boundary line and its strength share, and each
// zone's storeys, heights and wind-facing areas.
#include "report/zone_settings.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/new_project.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace vk_test {
namespace {

void name_grid_line(int direction, int line, const char* name) {
    char* slot = direction == 0 ? vkcom.building_shape.axis_names_x[line]
                                : vkcom.building_shape.axis_names_y[line];
    // The size of an X slot serves both directions, so a Y slot must be no smaller. A name has to
    // be shorter than its slot, because strncpy writes no terminating null when the name fills it.
    std::memset(slot, 0, sizeof vkcom.building_shape.axis_names_x[0]);
    std::strncpy(slot, name, sizeof vkcom.building_shape.axis_names_x[0]);
}

// A two-storey building split in Y at the second of three grid lines, Y2, zone 1 taking
// 0.666 of its strength. Zone 1 leaves its storey count to the building; storeys of 2.9 and
// 2.8 m, 7.5 m high, the second storey's upper part 10 m2 in X and 12.5 m2 in Y. Zone 2 is
// a one-storey part with a penthouse.
class ZoneSettings : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        // The values below go in after the reset and the defaults, so that neither can overwrite
        // what the expected rows are built on.
        set_new_project_defaults();
        vkcom.kai = 2;
        vkcom.penthouse_flag = 0;
        vkcom.penthouse_as_fourth = 0;
        vkcom.spnmax[0] = 3;
        vkcom.spnmax[1] = 3;
        for (int line = 0; line < 3; ++line) {
            const std::string number = std::to_string(line + 1);
            name_grid_line(0, line, ("X" + number).c_str());
            name_grid_line(1, line, ("Y" + number).c_str());
        }
        zone_info_area& zones = vkcom.zone_info;
        zones.storey_number_offset = 0;
        zones.zone_direction = 1;
        zones.zone_boundary_line = 2;
        // The page prints this as 66 : 34. The 66.6 percent is cut down to 66, not rounded to 67,
        // and the other side is what remains to 100.
        zones.zone_share_ratio = 0.666f;
        zone_record& first = zones.zone_records[0];
        first = zone_record{};
        // The expected rows show the positions: 0 and 1 are the first and second storeys, 3 is the
        // first floor's height, 4 the eaves and 5 the highest point. Position 7 is the penthouse,
        // which only zone 2 fills, with 2.4.
        const float heights[8] = {2.9f, 2.8f, 0, 0.5f, 6.0f, 7.5f, 0.3f, 0};
        std::memcpy(first.zone_heights, heights, sizeof heights);
        // The first index is the direction, 0 for X and 1 for Y. The second picks the row of the
        // area table, where 1 is the second storey's upper part.
        first.zone_wind_areas[0][1] = 10.0f;
        first.zone_wind_areas[1][1] = 12.5f;
        zone_record& second = zones.zone_records[1];
        second = zone_record{};
        // A count other than 0 is the zone's own, so zone 2 stays at one storey although the
        // building has two.
        second.zone_kai = 1;
        second.zone_ph_flag = 1;
        const float second_heights[8] = {3.1f, 0, 0, 0.45f, 3.5f, 6.2f, 0, 2.4f};
        std::memcpy(second.zone_heights, second_heights, sizeof second_heights);
        second.zone_wind_areas[0][0] = 8.0f;
        second.zone_wind_areas[1][0] = 9.0f;
        // Index 4 is the penthouse's upper part and index 10 its lower part, so 3.25 prints in the
        // X column of one row and 1.5 in the Y column of the other.
        second.zone_wind_areas[0][4] = 3.25f;
        second.zone_wind_areas[1][10] = 1.5f;
        second.zone_wind_areas[0][9] = 4.0f;
        select_text_target(nullptr, 1);
    }

    static Lines printed() {
        // The target is emptied first because the tests address rows by position, such as lines[8]
        // for the storey count. Rows left from an earlier print would shift them.
        clear_text_target();
        print_zone_analysis_settings();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(ZoneSettings, SplitAndZoneOne) {
    const Lines lines = printed();
    const Lines expected = {
        "ゾーン解析の指定",
        " ",
        " ",
        "ゾーン分けする方向         :      Ｙ 方向",
        "ゾーンの境界通り           :      Y2 通り",
        "境界線での耐力振り分け比率 :      66 : 34",
        " ",
        "ゾーン１",
        "          階    数   2階建て",
        "          最高高さ               7.500 ｍ",
        "          軒    高               6.000 ｍ",
        "          建物高さ    2階        2.800 ｍ",
        "                      1階        2.900 ｍ",
        "                      1階床高さ  0.500 ｍ",
        "                     階高さ      0.300 ｍ",
        "          風見付面積             Ｘ方向       Ｙ方向",
        "                     屋    根    0.000 ㎡      0.000 ㎡",
        "                      2階上部   10.000 ㎡     12.500 ㎡",
        "                      2階下部    0.000 ㎡      0.000 ㎡",
        "                      1階上部    0.000 ㎡      0.000 ㎡",
    };
    // This has to stop the test on a short page, since the range built on the next line would
    // otherwise run past the end of the lines. Zone 2's rows come later and are not compared here.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + expected.size()), expected);
    // The zone still leaves its storey count to the building.
    EXPECT_EQ(vkcom.zone_info.zone_records[0].zone_kai, 0);
}

// Zone 1 leaves its count to the building whichever zone is worked on while the page
// prints: with zone 2, a one-storey part, selected it still has the building's two storeys.
TEST_F(ZoneSettings, ZoneLeftToTheBuildingPrintsItsStoreysWhicheverZoneIsSelected) {
    select_zone(2);
    const Lines lines = printed();
    // The selection is put back before the first assertion, because a failing ASSERT leaves the
    // test at once and would skip it.
    select_zone(0);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], "          階    数   2階建て");
    EXPECT_TRUE(holds(lines, "          建物高さ    2階        2.800 ｍ"));
    // Printing must leave the model as it was: the zone's count stays 0 and the building's stays
    // 2, even though the page shows two storeys for the zone.
    EXPECT_EQ(vkcom.zone_info.zone_records[0].zone_kai, 0);
    EXPECT_EQ(vkcom.kai, 2);
}

// Zone 1, which leaves its storeys to the building, has the building's penthouse in the
// calculation, not the one its own record may hold from an earlier choice, whichever zone is
// selected while the page prints; zone 2 keeps its own.
struct penthouse_case {
    std::string name;
    int building_penthouse;
    int zone_one_record_penthouse;
    int selected_zone;
    bool zone_one_prints_penthouse;
};

// The building's flag and the record's differ in each case, so a page that read the wrong one
// would fail: with 1 and 0 the rows must appear, with 0 and 1 they must be absent.
const penthouse_case penthouse_cases[] = {
    {"BuildingsPenthouse", 1, 0, 0, true},
    {"BuildingsPenthouseWithZoneTwoSelected", 1, 0, 2, true},
    {"NoneOnTheBuildingWhateverTheRecordHolds", 0, 1, 0, false},
    {"NoneOnTheBuildingWithZoneTwoSelected", 0, 1, 2, false},
};

class ZonePenthouse : public ZoneSettings, public ::testing::WithParamInterface<penthouse_case> {};

CASE_TEST(ZonePenthouse, ZoneLeftToTheBuildingPrintsTheBuildingsPenthouse) {
    const penthouse_case& c = GetParam();
    vkcom.penthouse_flag = c.building_penthouse;
    vkcom.zone_info.zone_records[0].zone_ph_flag = c.zone_one_record_penthouse;
    select_zone(c.selected_zone);
    const Lines lines = printed();
    select_zone(0);
    // Zone 2 prints penthouse rows of its own, so the page is cut at its heading and each part is
    // searched alone.
    const auto zone_two = std::find(lines.begin(), lines.end(), "ゾーン２");
    ASSERT_NE(zone_two, lines.end());
    const Lines zone_one(lines.begin(), zone_two);
    // Zone 1's penthouse height and areas are all 0 in the fixture, so the rows appear with zeros
    // when the building has a penthouse. Their presence is what counts, not their values.
    const Lines expected_rows = {"                     PH階        0.000 ｍ",
                                 "                     PH階上部    0.000 ㎡      0.000 ㎡",
                                 "                     PH階下部    0.000 ㎡      0.000 ㎡"};
    for (const std::string& row : expected_rows)
        EXPECT_EQ(holds(zone_one, row), c.zone_one_prints_penthouse) << utf8_text({row});
    EXPECT_TRUE(holds(Lines(zone_two, lines.end()), "                     PH階上部    3.250 ㎡      0.000 ㎡"));
    EXPECT_EQ(vkcom.zone_info.zone_records[0].zone_ph_flag, c.zone_one_record_penthouse);
    EXPECT_EQ(vkcom.penthouse_flag, c.building_penthouse);
}

CASE_TABLE(Zones, ZonePenthouse, penthouse_cases, case_name());

TEST_F(ZoneSettings, BothZonesAsGolden) {
    // The golden file covers the whole page, zone 2 included, so a change to any fixture value
    // that the page prints must be made there too.
    EXPECT_TRUE(matches_golden(fixture_path("report/zone_settings.txt"), utf8_text(printed())));
}

TEST_F(ZoneSettings, PenthouseNumberedAsTheFourthStorey) {
    vkcom.penthouse_as_fourth = 1;
    // The offset moves each storey number up by one: the penthouse, numbered as the fourth, prints
    // as 5階, and zone 2's only storey, 3.1 m high, as 2階.
    vkcom.zone_info.storey_number_offset = 1;
    const Lines lines = printed();
    EXPECT_TRUE(holds(lines, "          階    数   3階建て"));
    EXPECT_TRUE(holds(lines, "                      5階        2.400 ｍ"));
    EXPECT_TRUE(holds(lines, "                      5階上部    3.250 ㎡      0.000 ㎡"));
    EXPECT_TRUE(holds(lines, "                      5階下部    0.000 ㎡      1.500 ㎡"));
    EXPECT_TRUE(holds(lines, "          建物高さ    2階        3.100 ｍ"));
}

struct split_case {
    std::string name;
    int direction;
    int boundary;
    float share;
    std::string direction_line;
    std::string boundary_line;
    std::string share_line;
};

// Boundary 3 finds the name X3. Neither 0 nor 101 is one of the three grid lines, so the row still
// prints but with an empty name before 通り.
const split_case split_cases[] = {
    {"HalfAndHalfInX", 0, 3, 0.5f, "ゾーン分けする方向         :      Ｘ 方向",
     "ゾーンの境界通り           :      X3 通り", "境界線での耐力振り分け比率 :      50 : 50"},
    {"BoundaryZero", 1, 0, 0.5f, "ゾーン分けする方向         :      Ｙ 方向",
     "ゾーンの境界通り           :       通り", "境界線での耐力振り分け比率 :      50 : 50"},
    {"BoundaryBeyondTheGrid", 0, 101, 0.666f, "ゾーン分けする方向         :      Ｘ 方向",
     "ゾーンの境界通り           :       通り", "境界線での耐力振り分け比率 :      66 : 34"},
};

class ZoneSplit : public ZoneSettings, public ::testing::WithParamInterface<split_case> {};

CASE_TEST(ZoneSplit, DirectionBoundaryAndShare) {
    const split_case& c = GetParam();
    // These replace the split that SetUp stored, so they must be written before the page is
    // printed.
    vkcom.zone_info.zone_direction = c.direction;
    vkcom.zone_info.zone_boundary_line = c.boundary;
    vkcom.zone_info.zone_share_ratio = c.share;
    const Lines lines = printed();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], c.direction_line);
    EXPECT_EQ(lines[4], c.boundary_line);
    EXPECT_EQ(lines[5], c.share_line);
}

CASE_TABLE(Zones, ZoneSplit, split_cases, case_name());

}  // namespace
}  // namespace vk_test
