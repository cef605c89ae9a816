// The building weight table over weight items entered level by level through the named
// fields: the levels of a two-storey building from the top down, the unit cut to an integer
// with W0 from the uncut unit, the walls of the storey below with their height, the
// heavy-snow pairs, a concrete first storey and concrete storeys below, a page break on the
// printer, and the printed page to look at.
#include "report/building_weight_table.h"

#include "calc/wall_quantity/quarter_division.h"
#include "model/storey_result_fields.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {
namespace {

const std::string floor_line =
    " │ 1│床                  │    600 │        40.00       │    24.04 │          │          │";
const std::string lower_walls_line =
    " │  │外壁 1階            │    500 │   28.00  ×  1.45  │    20.30 │          │          │";
const std::string snow_long_term_line =
    " │  │                    │  (2350)│                    │(  141.00)│          │          │";
const std::string snow_combination_line =
    " │  │                    │  <1650>│                    │<   99.00>│          │          │";
const std::string table_top = " ┌─┬──────────┬────┬──────────┬─────┬─────┬─────┐";
const std::string table_bottom = " └─┴──────────┴────┴──────────┴─────┴─────┴─────┘";

void set_item(storey_result_record& r, int item, float unit, float area) {
    item_print_flags(r)[item] = 1;
    item_unit_loads(r)[item] = unit;
    item_areas(r)[item] = area;
}

void set_sums(storey_result_record& r, float a, float sum_a, float b, float sum_b) {
    weight_a(r) = a;
    cumulative_weight_a(r) = sum_a;
    weight_b(r) = b;
    cumulative_weight_b(r) = sum_b;
    weight_c(r) = a + 1;
    cumulative_weight_c(r) = sum_a + 1;
}

// Two timber storeys: a roof of 60 m2 at level 2 (950 N/m2, long term 900), a floor of
// 40 m2 at level 1 (600.9 N/m2, long term 600), the outer walls of storey 1 (500 N/m2,
// 28.00 m, 40.6 m2 of wall) and its wall load 1 (300 N/m2, 5.00 m, 7.5 m2).
class BuildingWeightTable : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(2, {3.64}, {3.64});
        finish();
        storey_result_record* levels = vkcom.kcal;
        set_item(levels[2], 0, 950.0f, 60.0f);
        set_item(levels[2], 1, 900.0f, 60.0f);
        set_item(levels[1], 2, 600.9f, 40.0f);
        set_item(levels[1], 3, 600.0f, 40.0f);
        set_item(levels[0], 4, 500.0f, 40.6f);
        exterior_length(levels[0]) = 28.0f;
        class_wall_areas(levels[0])[0] = 7.5f;
        class_wall_unit_loads(levels[0])[0] = 300.0f;
        class_wall_lengths(levels[0])[0] = 5.0f;
        set_sums(levels[2], 57.0f, 57.0f, 54.0f, 54.0f);
        set_sums(levels[1], 63.5f, 120.5f, 60.0f, 114.0f);
        set_sums(levels[0], 20.3f, 140.8f, 20.3f, 134.3f);
        vkcom.kkjv[3].kval[1] = 950.6f;
    }

    static Lines printed(int with_heading = 0) {
        select_text_target(nullptr, 1);
        print_building_weight_table(with_heading);
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(BuildingWeightTable, LevelsOfTwoTimberStoreysFromTheTop) {
    const Lines lines = printed(1);
    EXPECT_TRUE(matches_golden(fixture_path("report/building_weight_table.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "2.3   水平力に対する耐力壁の算定");
    EXPECT_EQ(lines[1], "建物重量の算定");
    EXPECT_EQ(lines[5], " │ 2│屋根    " + std::string(12, ' ') +
                            "│    950 │        60.00       │    57.00 │          │          │");
    EXPECT_TRUE(holds(lines, floor_line));
    EXPECT_TRUE(holds(lines, lower_walls_line));
    // Wall load 1 of storey 1 under level 1 and over the ground floor.
    EXPECT_EQ(count_of(lines,
                       " │  │壁1  1階            │    300 │    5.00  ×  1.50  │     2.25 "
                       "│          │          │"),
              2);
    EXPECT_TRUE(holds(lines,
                      " │ F│外壁 1階            │    500 │   28.00  ×  1.45  │    20.30 "
                      "│          │          │"));
    EXPECT_EQ(count_of(lines,
                       " │  │                    │        │                    │          "
                       "│    20.30 │   140.80 │"),
              1);
    EXPECT_EQ(lines.back(), table_bottom);
}

// Other loads carry the title of their load kind, or their number when it has none.
TEST_F(BuildingWeightTable, OtherLoadsByTitleOrNumber) {
    storey_result_record& top = vkcom.kcal[2];
    set_item(top, 6, 600.0f, 5.0f);
    other_item_print_flags(top)[2] = 1;
    other_item_unit_loads(top)[2] = 600.0f;
    other_item_areas(top)[2] = 5.0f;
    std::strcpy(vkcom.kkjv[11].load_name, "バルコニー");
    const Lines lines = printed();
    const std::string columns = "│    600 │         5.00       │     3.00 │          │          │";
    EXPECT_TRUE(holds(lines, " │  │バルコニー" + std::string(10, ' ') + columns));
    EXPECT_TRUE(holds(lines, " │  │その他 4" + std::string(12, ' ') + columns));
}

// The roof's snow pair, and the snow of other loads whose area is outdoors.
struct snow_case {
    std::string name;
    int kind;       // load kind whose design loads the pair takes
    int other;      // other load 1-9 carrying the snow, 0 for the roof
    bool outdoors;  // the other load's snow switch
};

const snow_case snow_cases[] = {
    {"Roof", 3, 0, false},
    {"OtherLoadOneOutdoors", 11, 1, true},
    {"OtherLoadFourOutdoors", 14, 4, true},
    {"OtherLoadFourIndoorsKeepsItsLongTermLine", 14, 4, false},
};

class HeavySnow : public BuildingWeightTable, public ::testing::WithParamInterface<snow_case> {
protected:
    // 100 cm of snow at 20 N/m2 per cm without a slope factor; 70 % long term, 35 % in the
    // short-term combination.
    void SetUp() override {
        BuildingWeightTable::SetUp();
        vkcom.general_items.heavy_snow_flag = 1;
        vkcom.general_items.max_snow_depth = 100.0f;
        vkcom.snow_unit_weight = 20.0f;
        vkcom.general_items.long_term_snow_reduction = 70.0f;
        vkcom.general_items.seismic_snow_reduction = 35.0f;
        vkcom.seismic_combination_snow_reduction = 35.0f;
        const snow_case& c = GetParam();
        vkcom.kkjv[c.kind].kval[1] = 950.6f;
        vkcom.kkjv[c.kind].kval[3] = 2000.0f;
        if (c.other == 0) return;
        std::memset(item_print_flags(vkcom.kcal[2]), 0, 2 * sizeof(int16_t));
        vkcom.building_shape.outdoor_load_flags[c.other - 1] = c.outdoors ? 1 : 0;
        storey_result_record& top = vkcom.kcal[2];
        if (c.other == 1) {
            set_item(top, 6, 950.0f, 60.0f);
            set_item(top, 7, 900.0f, 60.0f);
            return;
        }
        const int slot = 2 * (c.other - 3);
        for (int k : {slot, slot + 1}) {
            other_item_print_flags(top)[k] = 1;
            other_item_unit_loads(top)[k] = 900.0f;
            other_item_areas(top)[k] = 60.0f;
        }
    }
};

CASE_TEST(HeavySnow, PairOfLongTermAndCombinationUnits) {
    const snow_case& c = GetParam();
    const Lines lines = printed();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  多雪地域");
    EXPECT_EQ(lines[1], "       単位重量  地震用設計荷重＋積雪設計荷重×積雪地震時低減率（0.35）");
    const bool pair = c.other == 0 || c.outdoors;
    EXPECT_EQ(holds(lines, snow_long_term_line), pair);
    EXPECT_EQ(holds(lines, snow_combination_line), pair);
    EXPECT_EQ(holds(lines,
                    " │  │                    │  ( 900)│                    │(   54.00)"
                    "│          │          │"),
              !pair);
    EXPECT_EQ(holds(lines,
                    " │  │                    │        │                    │          "
                    "│<   58.00>│<   58.00>│"),
              pair);
}

CASE_TABLE(TopLevel, HeavySnow, snow_cases, case_name());

struct concrete_case {
    std::string name;
    int entered_weight;  // hundredths of kN
    std::string line;
};

const concrete_case concrete_cases[] = {
    {"WeightOfTheStoreysAbove", 0,
     " │ 1│上階の合計とする    │        │                    │          │   120.50 │   250.75 │"},
    {"EnteredWeight", 12050,
     " │ 1│" + std::string(20, ' ') +
         "│        │                    │          │   120.50 │   250.75 │"},
};

class ConcreteFirstStorey : public BuildingWeightTable,
                            public ::testing::WithParamInterface<concrete_case> {};

CASE_TEST(ConcreteFirstStorey, TableEndsAtLevelTwoWithOneLine) {
    vkcom.building_shape.structure_kind = 2;
    vkcom.building_shape.first_storey_weight = GetParam().entered_weight;
    weight_a(vkcom.kcal[1]) = 120.5f;
    cumulative_weight_a(vkcom.kcal[1]) = 250.75f;
    const Lines lines = printed();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], GetParam().line);
    EXPECT_EQ(lines[lines.size() - 3], " ├─┼──────────┼────┼──────────┼─────┼─────┼─────┤");
    EXPECT_FALSE(holds(lines, floor_line));
}

CASE_TABLE(Level1, ConcreteFirstStorey, concrete_cases, case_name());

TEST_F(BuildingWeightTable, ConcreteStoreysBelowCountOnFromTheGroundFloor) {
    vkcom.zone_info.storey_number_offset = 2;
    vkcom.zone_info.rc_storey_data[0][1] = 300.0f;
    vkcom.zone_info.rc_storey_data[1][1] = 200.0f;
    const Lines lines = printed();
    EXPECT_TRUE(
        holds(lines, " │ 4│屋根    " + std::string(12, ' ') +
                         "│    950 │        60.00       │    57.00 │          │          │"));
    EXPECT_TRUE(holds(lines,
                      " │ 3│床                  │    600 │        40.00       │    24.04 │         "
                      " │          │"));
    EXPECT_TRUE(holds(lines,
                      " │ 2│外壁 3階            │    500 │   28.00  ×  1.45  │    20.30 │          "
                      "│          │"));
    const Lines concrete = {
        " RC階部分の建物重量",
        table_top,
        " │ 2│                    │        │                    │          │   200.00 │   340.80 │",
        " ├─┼──────────┼────┼──────────┼─────┼─────┼─────┤",
        " │ 1│                    │        │                    │          │   300.00 │   640.80 │",
        table_bottom};
    ASSERT_GE(lines.size(), concrete.size());
    EXPECT_EQ(Lines(lines.end() - concrete.size(), lines.end()), concrete);
}

// Three storeys under a penthouse whose outer walls and wall load 1 weigh something: the
// penthouse level and the penthouse in the item names read "PH" unless the penthouse counts
// as storey 4.
struct penthouse_case {
    std::string name;
    int as_fourth;
    Lines lines;
};

const penthouse_case penthouse_cases[] = {
    {"ShownAsPh",
     0,
     {" │PH│屋根                │    950 │        60.00       │    57.00 │          │          │",
      " │  │外壁 PH階           │    500 │   28.00  ×  1.45  │    20.30 │          │          │",
      " │  │壁荷重1 PH階        │    300 │    5.00  ×  1.50  │     2.25 │          │          │",
      " │ 3│外壁 PH階           │    500 │   28.00  ×  1.45  │    20.30 │          │          │",
      " │  │壁1 PH階            │    300 │    5.00  ×  1.50  │     2.25 │          │          │"}},
    {"CountedAsStoreyFour",
     1,
     {" │ 4│屋根                │    950 │        60.00       │    57.00 │          │          │",
      " │  │外壁 4階            │    500 │   28.00  ×  1.45  │    20.30 │          │          │",
      " │  │壁1  4階            │    300 │    5.00  ×  1.50  │     2.25 │          │          │",
      " │ 3│外壁 4階            │    500 │   28.00  ×  1.45  │    20.30 │          │          │",
      " │  │壁1  4階            │    300 │    5.00  ×  1.50  │     2.25 │          │          │"}},
};

class PenthouseLevel : public BuildingWeightTable,
                       public ::testing::WithParamInterface<penthouse_case> {};

CASE_TEST(PenthouseLevel, LabelsAndItemNames) {
    start_walls(3, {3.64}, {3.64});
    finish();
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = GetParam().as_fourth;
    set_item(vkcom.kcal[4], 0, 950.0f, 60.0f);
    storey_result_record& penthouse = vkcom.kcal[3];
    set_item(penthouse, 4, 500.0f, 40.6f);
    exterior_length(penthouse) = 28.0f;
    class_wall_areas(penthouse)[0] = 7.5f;
    class_wall_unit_loads(penthouse)[0] = 300.0f;
    class_wall_lengths(penthouse)[0] = 5.0f;
    const Lines lines = printed();
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(holds(lines, line)) << utf8_text({line}) << utf8_text(lines);
}

CASE_TABLE(Level4, PenthouseLevel, penthouse_cases, case_name());

// The quarter division that runs after the bearing-wall step leaves the weight table's
// units as they were: other load 4's long-term line at level 1 (the entry of storey 2)
// keeps its own unit.
TEST_F(BuildingWeightTable, OtherLoadUnitSurvivesTheQuarterDivision) {
    storey_result_record& level = vkcom.kcal[1];
    for (int slot : {2, 3}) {
        other_item_print_flags(level)[slot] = 1;
        other_item_unit_loads(level)[slot] = 800.0f;
        other_item_areas(level)[slot] = 60.0f;
    }
    vkcom.general_items.wind_wall_length_per_area = 0.5f;
    for (int d = 0; d < 2; ++d) vkcom.wind_areas[1][d][0] = 10;
    for (int s = 0; s < 2; ++s) vkcom.storey_heights.floor_areas.storey_area[s] = 13.25f;
    calc_quarter_division();
    EXPECT_TRUE(holds(printed(),
                      " │  │                    │  ( 800)│                    │(   48.00)"
                      "│          │          │"));
}

// On the printer an item that would go past line 80 goes to a fresh page under the head.
TEST_F(BuildingWeightTable, FullPrintedPageRepeatsTheHead) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_building_weight_table(0);
    const Lines whole = current_text_target_lines();
    end_print_document();

    begin_printed_report();
    set_line_count(77);
    print_building_weight_table(0);
    const Lines lines = current_text_target_lines();
    EXPECT_EQ(output_ctx.line_counter, 6 + static_cast<int>(whole.size()));
    end_print_document();
    const Lines expected = {
        table_top,
        " │階│      項    目      │単位重量│   面積または長さ   │  Ｗ0(kN) │  Ｗi(kN) │ ΣWi(kN) │",
        " ├─┼──────────┼────┼──────────┼─────┼─────┼─────┤",
        table_bottom,
        "\f",
        table_top};
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6), expected);
    EXPECT_EQ(lines[8], whole[3]);
}

TEST_F(BuildingWeightTable, PrintedPageToLookAt) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    print_building_weight_table(1);
    print_text_target(10, 6);
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(holds(pages[0], "建物重量の算定"));
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/building_weight_table.png"));
}

}  // namespace
}  // namespace vk_test
