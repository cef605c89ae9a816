// The centre tables of a two-storey building over X1-X3 (0, 4, 8 m) and Y1-Y2 (0, 4 m).
// Area centroid: storey 2 one part of 4 × 4 m centred at (2, 2), storey 1 one part of
// 8 × 4 m centred at (4, 2). Centre of rigidity of storey 1: the X lines X1 and X3 carry
// walls at 0 and 6 m with allowable strengths 3920 and 7840 N (wall quantities 1960 and
// 1960 N). Centre of gravity of storey 1: the X lines X1 and X2 weigh 10 and 20 kN with
// moments 0 and 80 kN·m (with snow 12 and 24 kN, 0 and 96 kN·m).
#include "report/member_design/centre_tables.h"

#include "calc/member_design/centres.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {

namespace {

const std::string rigidity_x1 =
    " │ X1     │        2.000 │        0.000 │          0.000 │          0.000 │";
const std::string rigidity_x3 =
    " │ X3     │        4.000 │        6.000 │         24.000 │        144.000 │";
const std::string kx_line = " Ｋx =Σ(αili ・Ｌx)／Σαili =   24.000 ／    6.000 =    4.000 (ｍ)";
// The Y wall X1 from Y1 to Y2 with (X1, Y2) moved 3 m in x: 2.0 × 3² / 5 at y 2.0.
const std::string inclined_row =
    " │ X1     │        3.600 │        2.000 │          7.200 │         14.400 │";

class CentreTables : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(2, {4.0, 4.0}, {4.0});
        place_part(1, 2, 2.0f, 2.0f);
        place_part(0, 3, 4.0f, 2.0f);
        finish();
        storey_result_record& r = vkcom.kcal[0];
        enter_line(r, 0, 0.0f, 3920.0f);
        enter_line(r, 2, 6.0f, 7840.0f);
        line_column_weight(r, 1, 0) = 10.0f;
        line_column_weight(r, 1, 1) = 20.0f;
        line_weight_moment(r, 1, 1) = 80.0f;
        line_column_weight_snow(r, 1, 0) = 12.0f;
        line_column_weight_snow(r, 1, 1) = 24.0f;
        line_weight_moment_snow(r, 1, 1) = 96.0f;
    }

    // The one part of storey index q from node (X1, Y1) to (x_end, Y2) with its centroid.
    static void place_part(int q, int x_end, float x, float y) {
        simplified_region_record& part = vkcom.simplified_regions[q][0];
        part = simplified_region_record{};
        const int16_t corners[4] = {1, 1, static_cast<int16_t>(x_end), 2};
        std::copy(corners, corners + 4, part.region_values);
        vkcom.hcnt[region_kind][q] = 1;
        part_centroid(vkcom.kcal[q], 1)[0] = x;
        part_centroid(vkcom.kcal[q], 0)[0] = y;
    }

    static void enter_line(storey_result_record& r, int x_line, float at, float strength) {
        line_wall_flag(r, 1, x_line) = 1;
        line_coordinate(r, 1, x_line) = at;
        line_strength(r, 1, x_line) = strength;
        line_unreduced_strength(r, 1, x_line) = 1960.0f;
    }

    // A Y bearing wall of multiplier 2.0 on X1 from Y1 to Y2, its end moved 3 m in x.
    void add_inclined_wall() {
        bearing_wall(0, 1, 1, 1, 2, 2.0f);
        move_node(1, 2, 3000.0, 0.0);
        finish();
    }

    static Lines printed(const std::function<void()>& print) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(CentreTables, AreaCentroidOfTheStoreyAndTheStoreyAbove) {
    const Lines lines = printed([] { print_area_centroid_table(1); });
    EXPECT_TRUE(matches_golden(fixture_path("calc/area_centroid_table.txt"), utf8_text(lines)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " 1階");
    EXPECT_TRUE(holds(lines, " │  1 (2) │   9.78 │ 2.00 │      19.56 │ 2.00 │      19.56 │"));
    EXPECT_TRUE(holds(lines, " │  1 (1) │  32.00 │ 2.00 │      64.00 │ 4.00 │     128.00 │"));
    EXPECT_TRUE(holds(lines, " │  計    │  41.78 │      │      83.56 │      │     147.56 │"));
    EXPECT_TRUE(holds(lines, " Ｇx =Σ(Ａi・xi)／ΣＡi =  147.556 ／   41.778 =    3.532 (ｍ)"));
    EXPECT_TRUE(holds(lines, " Ｇy =Σ(Ａi・yi)／ΣＡi =   83.556 ／   41.778 =    2.000 (ｍ)"));
}

TEST_F(CentreTables, TheTableStoresTheCentroidTheCalculationStores) {
    print_area_centroid_table(1);
    const float printed_x = gravity_centre(vkcom.kcal[0], 1);
    const float printed_y = gravity_centre(vkcom.kcal[0], 0);
    gravity_centre(vkcom.kcal[0], 1) = gravity_centre(vkcom.kcal[0], 0) = -1.0f;
    calc_area_centroid(1);
    EXPECT_NEAR(printed_x, 3.532, 0.001);
    EXPECT_EQ(printed_x, gravity_centre(vkcom.kcal[0], 1));
    EXPECT_EQ(printed_y, gravity_centre(vkcom.kcal[0], 0));
}

// On the printer a part that finds the page printed down to row 79 (the table stands under
// a plan from row 46) closes the table and opens it with its header on the next page.
TEST_F(CentreTables, AreaTablePageBreak) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Heading, header and the first part end on row 79.
    set_line_count(72);
    print_area_centroid_table(1);
    const Lines lines = current_text_target_lines();
    const auto form_feed = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(form_feed, lines.end());
    EXPECT_EQ(*(form_feed - 1), " └────┴────┴───┴──────┴───┴──────┘");
    ASSERT_GE(lines.end() - form_feed, 7);
    EXPECT_EQ(*(form_feed + 1), " ┌────┬────┬──────────┬──────────┐");
    EXPECT_EQ(*(form_feed + 6), " │  1 (1) │  32.00 │ 2.00 │      64.00 │ 4.00 │     128.00 │");
    end_print_document();
}

TEST_F(CentreTables, AreaRowsByRoofAndStorey) {
    vkcom.storey_heights.heavy_roof_flag = 1;
    EXPECT_TRUE(holds(printed([] { print_area_centroid_table(1); }),
                      " │  1 (2) │  13.33 │ 2.00 │      26.67 │ 2.00 │      26.67 │"));
    EXPECT_TRUE(holds(printed([] { print_area_centroid_table(2); }),
                      " │  1 (2) │  16.00 │ 2.00 │      32.00 │ 2.00 │      32.00 │"));
}

TEST_F(CentreTables, NoPartsNoTableAndNothingStored) {
    vkcom.hcnt[region_kind][0] = vkcom.hcnt[region_kind][1] = 0;
    for (int q = 0; q < 2; ++q) vkcom.htbl[q][0][0].region_no = 0;
    gravity_centre(vkcom.kcal[0], 1) = 7.5f;
    EXPECT_TRUE(printed([] { print_area_centroid_table(1); }).empty());
    EXPECT_EQ(gravity_centre(vkcom.kcal[0], 1), 7.5f);
}

TEST_F(CentreTables, GravityOfBothDirections) {
    const Lines lines = printed([] { print_gravity_centre_table(1, 1); });
    EXPECT_TRUE(matches_golden(fixture_path("calc/gravity_centre_table.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " 1階 Ｘ方向");
    EXPECT_TRUE(holds(lines, " │ X2     │       20.000 │        4.000 │             80.000 │"));
    EXPECT_TRUE(holds(lines, " Ｇx =Σ(Ｗi ・Ｌxi)／ΣＷi =   80.000 ／   30.000 =    2.667 (ｍ)"));
    EXPECT_FALSE(holds(lines, " 1階 Ｙ方向")) << "no Y line weighs anything";
}

TEST_F(CentreTables, GravityRowsOfLightLinesAndSnow) {
    line_column_weight(vkcom.kcal[0], 1, 2) = 0.00005f;
    line_weight_moment(vkcom.kcal[0], 1, 2) = 0.0002f;
    const Lines light = printed([] { print_gravity_centre_table_one(1, 1); });
    ASSERT_FALSE(light.empty());
    EXPECT_EQ(light[1], " Ｘ方向");
    EXPECT_TRUE(holds(light, " │ X3     │        0.000 │     9999.999 │              0.000 │"));
    vkcom.general_items.heavy_snow_flag = 1;
    const Lines snow = printed([] { print_gravity_centre_table_one(1, 1); });
    EXPECT_TRUE(holds(snow, " │ X2     │       24.000 │        4.000 │             96.000 │"));
    EXPECT_TRUE(holds(snow, " Ｇx =Σ(Ｗi ・Ｌxi)／ΣＷi =   96.000 ／   36.000 =    2.667 (ｍ)"));
}

TEST_F(CentreTables, RigidityOfTheWallLinesAndAnInclinedWall) {
    add_inclined_wall();
    const Lines lines = printed([] { print_rigidity_centre_table(1, 1); });
    EXPECT_TRUE(matches_golden(fixture_path("calc/rigidity_centre_table.txt"), utf8_text(lines)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " 1階 Ｘ方向");
    EXPECT_TRUE(holds(lines, rigidity_x1));
    EXPECT_TRUE(holds(lines, rigidity_x3));
    EXPECT_TRUE(holds(lines, kx_line));
    EXPECT_TRUE(holds(lines, " 1階 Ｙ方向"));
    EXPECT_TRUE(holds(lines, inclined_row));
    EXPECT_TRUE(holds(lines, " Ｋy =Σ(αili ・Ｌy)／Σαili =    7.200 ／    3.600 =    2.000 (ｍ)"));
}

TEST_F(CentreTables, RigidityOfTheWallQuantities) {
    const Lines lines = printed([] { print_rigidity_centre_table_alt(1, 1); });
    EXPECT_TRUE(holds(lines,
                      " │ X3     │        1.000 │        6.000 │          6.000 │         "
                      "36.000 │"));
    EXPECT_TRUE(holds(lines, " Ｋx =Σ(αili ・Ｌx)／Σαili =    6.000 ／    2.000 =    3.000 (ｍ)"));
}

// Line strengths are αili × wall_capacity_per_multiplier: the rigidities come out alike
// whatever that unit.
TEST_F(CentreTables, RigiditiesAreStrengthsInUnitsOfTheWallCapacity) {
    for (const float unit : {1960.0f, 1300.0f}) {
        SCOPED_TRACE(unit);
        vkcom.wall_capacity_per_multiplier = unit;
        storey_result_record& r = vkcom.kcal[0];
        enter_line(r, 0, 0.0f, 2 * unit);
        enter_line(r, 2, 6.0f, 4 * unit);
        line_unreduced_strength(r, 1, 0) = line_unreduced_strength(r, 1, 2) = unit;
        const Lines lines = printed([] { print_rigidity_centre_table(1, 1); });
        EXPECT_TRUE(holds(lines, rigidity_x1));
        EXPECT_TRUE(holds(lines, kx_line));
        EXPECT_TRUE(holds(printed([] { print_rigidity_centre_table_alt(1, 1); }),
                          " Ｋx =Σ(αili ・Ｌx)／Σαili =    6.000 ／    2.000 =    3.000 (ｍ)"));
    }
}

TEST_F(CentreTables, OneRigidityTable) {
    add_inclined_wall();
    const Lines kx = printed([] { print_rigidity_centre_table_one(1, 1); });
    ASSERT_FALSE(kx.empty());
    EXPECT_EQ(kx[0], " Ｘ方向");
    EXPECT_TRUE(holds(kx, " " + kx_line));
    EXPECT_FALSE(holds(kx, inclined_row));
    // The Y table opens with the inclined wall: headed with its storey.
    const Lines ky = printed([] { print_rigidity_centre_table_one(0, 1); });
    ASSERT_FALSE(ky.empty());
    EXPECT_EQ(ky[0], " 1階 Ｙ方向");
    EXPECT_TRUE(holds(ky, inclined_row));
}

// 45 X lines of storey 1 carry walls: each table page breaks by the writer's limits.
class PrintedRigidityTables : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(1, std::vector<double>(44, 1.0), {4.0});
        finish();
        for (int line = 0; line < 45; ++line) {
            line_wall_flag(vkcom.kcal[0], 1, line) = 1;
            line_coordinate(vkcom.kcal[0], 1, line) = static_cast<float>(line);
            line_strength(vkcom.kcal[0], 1, line) = 1960.0f;
            line_unreduced_strength(vkcom.kcal[0], 1, line) = 1960.0f;
        }
    }

    // The line of the first row after each page break.
    static std::vector<std::string> lines_after_breaks(const Lines& lines) {
        std::vector<std::string> names;
        for (auto at = lines.begin(); at != lines.end(); ++at) {
            if (*at != "\f") continue;
            const auto row = std::find_if(at, lines.end(), [](const std::string& line) {
                return line.rfind(" │ X", 0) == 0;
            });
            if (row != lines.end()) names.push_back(row->substr(0, 11));
        }
        return names;
    }

    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

struct page_case {
    const char* name;
    int (*print)(int, int);
    int long_pages;
    int lines_before;
    std::vector<std::string> rows_after_breaks;
};

TEST_F(PrintedRigidityTables, PagesBreakByTheWritersLimits) {
    const page_case cases[] = {
        // Under a plan in the page's lower half, 41 lines after X1: broken at printed row 76;
        // then 84 lines a page.
        {"short pages", print_rigidity_centre_table, 0, 72, {" │ X2     ", " │ X40    "}},
        // 83 lines after X1: broken at 80; then 84, not 80, lines a page (X38 at 80).
        {"long pages", print_rigidity_centre_table, 1, 78, {" │ X2     ", " │ X40    "}},
        // 80 lines before X1 still take it: 84 lines a page from the start.
        {"wall quantities", print_rigidity_centre_table_alt, 1, 80, {" │ X2     ", " │ X40    "}},
    };
    for (const page_case& c : cases) {
        begin_printed_report();
        set_line_count(c.lines_before);
        c.print(c.long_pages, 1);
        const Lines lines = current_text_target_lines();
        EXPECT_EQ(lines_after_breaks(lines), c.rows_after_breaks) << c.name;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], " 1階 Ｘ方向") << c.name;
        const auto first_break = std::find(lines.begin(), lines.end(), "\f");
        ASSERT_NE(first_break, lines.end()) << c.name;
        EXPECT_EQ(*(first_break - 1), " └────┴───────┴───────┴────────┴────────┘") << c.name;
        EXPECT_EQ(*(first_break + 1), " 1階 Ｘ方向") << c.name;
        end_print_document();
    }
}

}  // namespace
}  // namespace vk_test
