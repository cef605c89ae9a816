// The Art. 46 wall quantity: Ld summed from the walls of the node grid, Ln against wind
// from the projected areas, the shortfalls in the warning log, and tables 2.2.1-2.2.3 of a
// two-storey building whose storey results are entered through the named fields.
#include "report/art46_wall_quantity.h"

#include "app/keisan_form.h"
#include "calc/wall_strengths.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/step_recorder.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Slots of a projected-area set.
constexpr int upper_1f = 0, upper_2f = 1, lower_2f = 7, roof = 9;

const std::string wind_y_2 =
    "計算エラー   階[ 2 ]   Ｙ方向の風圧力に対する壁量が不足しています。(令46条)";
const std::string seismic_y_2 =
    "計算エラー   階[ 2 ]   Ｙ方向の地震力に対する壁量が不足しています。(令46条)";
const Lines shortfalls_of_storey_1 = {
    "計算エラー   階[ 1 ]   Ｘ方向の風圧力に対する壁量が不足しています。(令46条)",
    "計算エラー   階[ 1 ]   Ｙ方向の風圧力に対する壁量が不足しています。(令46条)",
    "計算エラー   階[ 1 ]   Ｘ方向の地震力に対する壁量が不足しています。(令46条)",
    "計算エラー   階[ 1 ]   Ｙ方向の地震力に対する壁量が不足しています。(令46条)"};

Lines fixture_f_shortfalls() {
    Lines lines = {wind_y_2, seismic_y_2};
    lines.insert(lines.end(), shortfalls_of_storey_1.begin(), shortfalls_of_storey_1.end());
    return lines;
}

void enter_areas(int set, int d, float top_upper, float top_roof, float lower_upper,
                 float lower_of_top) {
    float* slots = vkcom.wind_areas[set][d];
    slots[upper_2f] = top_upper;
    slots[roof] = top_roof;
    slots[upper_1f] = lower_upper;
    slots[lower_2f] = lower_of_top;
}

class Art46WallQuantity : public WallStepTest {
protected:
    void TearDown() override {
        select_analysis_case(0);
        WallStepTest::TearDown();
    }

    static Lines warnings_after_check() {
        clear_warnings();
        check_art46_wall_quantity();
        return Keisan->RichEdit2.lines();
    }

    static Lines printed(int (*print)()) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

void wall(int storey, int x1, int y1, int x2, int y2, float multiplier) {
    add_plan_bearing_wall(storey, x1, y1, x2, y2).bai = multiplier;
}

struct sum_case {
    std::string name;
    std::vector<double> spans_x;
    std::vector<double> spans_y;
    std::function<void()> walls;
    float ld_x;
    float ld_y;
    bool foreign_reference = false;  // node (X2, Y1) names wall 57 along X
};

const sum_case sum_cases[] = {
    // Art. 46 counts no multiplier above 5.0.
    {"MultiplierAboveFive", {1.82}, {1.82}, [] { wall(0, 1, 1, 2, 1, 7.0f); }, 9.10f, 0.0f},
    // 2.0 m at 30° to X: L cos²θ 1.5 m along X, L sin²θ 0.5 m along Y.
    {"InclinedWall", {1.7320508}, {1.0}, [] { wall(0, 1, 1, 2, 2, 2.0f); }, 3.00f, 1.00f},
    {"WallsOfBothDirections",
     {1.82},
     {0.91},
     [] {
         wall(0, 1, 1, 1, 2, 2.5f);
         wall(0, 2, 1, 2, 2, 1.0f);
         wall(0, 1, 2, 2, 2, 0.0f);
     },
     0.0f,
     3.185f},
    // A node naming wall 57 of a table of three is no wall.
    {"NodeNamingAWallBeyondTheTable",
     {1.82},
     {1.82},
     [] {
         wall(0, 1, 1, 2, 1, 2.0f);
         wall(0, 1, 2, 2, 2, 1.0f);
         wall(0, 2, 1, 2, 2, 1.0f);
     },
     5.46f,
     1.82f,
     true},
};

class WallQuantitySums : public Art46WallQuantity,
                         public ::testing::WithParamInterface<sum_case> {};

CASE_TEST(WallQuantitySums, ExistingQuantityOfBothDirections) {
    const sum_case& c = GetParam();
    start_walls(1, c.spans_x, c.spans_y);
    c.walls();
    finish();
    if (c.foreign_reference) vkcom.htbl[0][0][1].tw[0] = 57;
    EXPECT_EQ(compute_wall_quantities(), 0);
    EXPECT_NEAR(existing_wall_quantity[0][0], c.ld_x, 1e-4);
    EXPECT_NEAR(existing_wall_quantity[1][0], c.ld_y, 1e-4);
}

CASE_TABLE(Storey, WallQuantitySums, sum_cases, case_name());

struct held_strength_case {
    std::string name;
    int route;  // the effective strengths in place before, -1 the entered ones
    float held;
};

// A Y wall entered as 1.0 whose list entry gives 2.5 to the wall-quantity route and 3.0 to
// the allowable-stress route on storey 1.
const held_strength_case held_strength_cases[] = {
    {"EnteredStrengths", -1, 1.0f},
    {"WallQuantityRoute", 0, 2.5f},
    {"AllowableStressRoute", 1, 3.0f},
};

class HeldStrengths : public Art46WallQuantity,
                      public ::testing::WithParamInterface<held_strength_case> {};

// The sum takes the wall-quantity multipliers and leaves the walls as it found them, so
// that no run ends with effective values where the project keeps entered ones.
CASE_TEST(HeldStrengths, WallsHoldAfterwardsWhatTheyHeldBefore) {
    start_walls(1, {1.82}, {1.82});
    auto& entry = vkcom.wall_floor_spec_tables.wall_spec_list[0];
    entry.floats[1] = 2.5f;
    entry.floats[5] = 3.0f;
    std::strcpy(entry.texts[1], "W1");
    add_plan_bearing_wall(0, 1, 1, 1, 2).bai = 1.0f;
    vkcom.w_h[0][0].wall_spec_no() = 1;
    finish();
    if (GetParam().route >= 0) set_effective_wall_strengths(GetParam().route);
    compute_wall_quantities();
    EXPECT_NEAR(existing_wall_quantity[1][0], 1.82 * 2.5, 1e-4);
    EXPECT_EQ(wall_strength_mode, GetParam().route + 1);
    EXPECT_EQ(vkcom.w_h[0][0].bai, GetParam().held);
    restore_wall_strengths();
    EXPECT_EQ(vkcom.w_h[0][0].bai, 1.0f);
}

CASE_TABLE(Storey, HeldStrengths, held_strength_cases, case_name());

// Two storeys with the wind-pressure set (set 0) and the Art. 46 set (set 1) apart; storey 2
// walls ×7.0 along X and ×2.0 along Y on 1.82 m spans, storey 1 none. Every analysis case
// holds floor areas 60 / 40 m2, unit wall lengths 0.29 / 0.15 m/m2, required lengths 17.4 /
// 6.0 m and wind unit lengths X 0.21 / 0.19, Y 0.26 / 0.23 m/m2 for storeys 1 / 2.
class FixtureF : public Art46WallQuantity {
protected:
    void SetUp() override {
        Art46WallQuantity::SetUp();
        start_walls(2, {1.82}, {1.82});
        bearing_wall(1, 1, 1, 2, 1, 7.0f);
        bearing_wall(1, 1, 1, 1, 2, 2.0f);
        finish();
        clear_wind_areas();
        enter_areas(0, 0, 10, 20, 12, 8);
        enter_areas(1, 0, 5, 10, 6, 4);
        enter_areas(1, 1, 6, 12, 8, 5);
        vkcom.same_wind_areas_flag = 0;
        vkcom.general_items.wind_wall_length_per_area = 0.5f;
        for (auto& storeys : vkcom.storey_result_blocks) {
            enter_storey(storeys[0], 60, 0.29f, 17.4f, 0.21f, 0.26f);
            enter_storey(storeys[1], 40, 0.15f, 6.0f, 0.19f, 0.23f);
        }
        select_analysis_case(0);
    }

    static void enter_storey(storey_result_record& r, float area, float unit, float required,
                             float wind_x, float wind_y) {
        floor_area(r) = area;
        art46_ratio(r) = unit;
        required_quake_length(r) = required;
        wind_unit_wall_length(r, 0) = wind_x;
        wind_unit_wall_length(r, 1) = wind_y;
    }
};

struct area_set_case {
    std::string name;
    int same_areas_flag;
    float ln_x_storey_2;
    float ln_x_storey_1;
};

// Coefficient 0.5: set 1 gives ΣAw 15 and 25 m2, set 0 30 and 50 m2.
const area_set_case area_set_cases[] = {
    {"OwnAreasOfArticle46", 0, 7.5f, 12.5f},
    {"AreasOfTheWindPressure", -1, 15.0f, 25.0f},
};

class WindRequirement : public FixtureF, public ::testing::WithParamInterface<area_set_case> {};

CASE_TEST(WindRequirement, ProjectedAreaAboveTheStoreyTimesTheCoefficient) {
    vkcom.same_wind_areas_flag = GetParam().same_areas_flag;
    compute_wall_quantities();
    EXPECT_NEAR(wind_required_wall_length[0][1], GetParam().ln_x_storey_2, 1e-5);
    EXPECT_NEAR(wind_required_wall_length[0][0], GetParam().ln_x_storey_1, 1e-5);
}

CASE_TABLE(Storeys, WindRequirement, area_set_cases, case_name());

TEST_F(FixtureF, ShortfallsFromTheTopDown) {
    EXPECT_EQ(warnings_after_check(), fixture_f_shortfalls());
}

struct edge_case {
    std::string name;
    std::function<void()> change;  // after a first computation
    Lines storey_2;                // the lines of storey 2
    bool wind_checked = true;      // storey 1 falls short of every requirement checked
};

void require_of_storey_2(float excess) {
    for (auto& storeys : vkcom.storey_result_blocks)
        required_quake_length(storeys[1]) = existing_wall_quantity[1][1] + excess;
}

const edge_case edge_cases[] = {
    // Against earthquake LdY of storey 2 equal to its requirement suffices, 0.01 m less
    // falls short.
    {"ExistingEqualToRequired", [] { require_of_storey_2(0.0f); }, {wind_y_2}},
    {"ExistingJustBelowRequired", [] { require_of_storey_2(0.01f); }, {wind_y_2, seismic_y_2}},
    // Without projected areas nothing is required against wind and nothing checked.
    {"NoProjectedArea", [] { clear_wind_areas(); }, {seismic_y_2}, false},
};

class ShortfallEdges : public FixtureF, public ::testing::WithParamInterface<edge_case> {};

CASE_TEST(ShortfallEdges, StoreyTwoAgainstItsRequirements) {
    compute_wall_quantities();
    GetParam().change();
    Lines expected = GetParam().storey_2;
    for (const std::string& line : shortfalls_of_storey_1)
        if (GetParam().wind_checked || line.find("風圧力") == std::string::npos)
            expected.push_back(line);
    EXPECT_EQ(warnings_after_check(), expected);
}

CASE_TABLE(Storey, ShortfallEdges, edge_cases, case_name());

TEST_F(FixtureF, SeismicRequirementTable) {
    compute_wall_quantities();
    const Lines lines = printed(print_seismic_required_wall_length);
    EXPECT_TRUE(matches_golden(fixture_path("report/art46_seismic_table.txt"), utf8_text(lines)));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], " 軽い屋根として設計");
    EXPECT_EQ(lines[6], " │  2 │      40.00   │      0.150   │       6.00   │");
    EXPECT_EQ(lines[8], " │  1 │      60.00   │      0.290   │      17.40   │");
}

TEST_F(FixtureF, WindRequirementTable) {
    compute_wall_quantities();
    const Lines lines = printed(print_wind_required_wall_length);
    EXPECT_TRUE(matches_golden(fixture_path("report/art46_wind_table.txt"), utf8_text(lines)));
    EXPECT_TRUE(holds(
        lines,
        " │  2 │       15.00  │       15.00  │        7.50  │       40.00  │       0.190  │"));
    EXPECT_TRUE(holds(
        lines,
        " │  1 │       10.00  │       25.00  │       12.50  │       60.00  │       0.210  │"));
    EXPECT_TRUE(holds(
        lines,
        " │  1 │       13.00  │       31.00  │       15.50  │       60.00  │       0.260  │"));
    EXPECT_TRUE(holds(
        lines, " │    │   Ａw (㎡)   │   ΣAw (㎡)  │ ΣAw × 0.50 │              │  （風圧時）  │"));
}

TEST_F(FixtureF, RatioTable) {
    compute_wall_quantities();
    const Lines lines = printed(print_wall_quantity_ratio_table);
    EXPECT_TRUE(matches_golden(fixture_path("report/art46_ratio_table.txt"), utf8_text(lines)));
    const std::string ratios_2 =
        " │  2 ├──┼────┤    1.21├────┤    0.40├────┤    1.52├────┤    0.61│";
    const std::string separator = " ├──┼──┼────┼────┼────┼────┼────┼────┼────┼────┤";
    ASSERT_EQ(lines.size(), 18u);
    // Ld here is the Art. 46 quantity, told apart from the effective wall length of 2.1.
    EXPECT_EQ(lines[17],
              "  ※Ldは令46条の壁倍率による存在壁量（2.1の有効壁長Ｌｄは許容耐力の算定に用いる壁倍率による）");
    EXPECT_EQ(
        lines[8],
        " │    │ Ld │    9.10│        │    3.64│        │    9.10│        │    3.64│        │");
    EXPECT_EQ(lines[9], ratios_2);
    EXPECT_EQ(
        lines[10],
        " │    │ Ln │    7.50│        │    9.00│        │    6.00│        │    6.00│        │");
    EXPECT_EQ(lines[11], separator);
    EXPECT_EQ(lines[13], " │  1 ├──┼────┤    0.00├────┤    0.00├────┤    0.00├────┤    0.00│");
    EXPECT_EQ(count_of(lines, separator), 1);
}

// A first storey of concrete under three timber storeys: neither the check nor the tables
// name it, and the timber storeys count from 2.
TEST_F(FixtureF, ConcreteFirstStoreyIsLeftOut) {
    vkcom.kai = 3;
    vkcom.building_shape.structure_kind = 2;
    vkcom.zone_info.storey_number_offset = 0;
    for (auto& storeys : vkcom.storey_result_blocks) storeys[2] = storeys[1];
    vkcom.wind_areas[1][0][2] = 1;
    for (const Lines& lines :
         {printed(print_seismic_required_wall_length), printed(print_wind_required_wall_length),
          printed(print_wall_quantity_ratio_table), warnings_after_check()}) {
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(" │  1 "), std::string::npos) << line;
            EXPECT_EQ(line.find("階[ 1 ]"), std::string::npos) << line;
        }
    }
    const Lines seismic = printed(print_seismic_required_wall_length);
    EXPECT_TRUE(holds(seismic, " │  3 │      40.00   │      0.150   │       6.00   │"));
    EXPECT_TRUE(holds(seismic, " │  2 │      40.00   │      0.150   │       6.00   │"));
}

// A detailed run whose other steps leave the entered results alone logs the shortfalls
// under every case's heading.
TEST_F(FixtureF, DetailedRunChecksEveryCase) {
    StepRecorder recorder;
    recorder.run_only({"select_", "set_output_zone", "check_art46_wall_quantity"});
    vkcom.effective_shear_coefficient = 0.2f;
    vkcom.effective_velocity_pressure_reduction = 100.0f;
    Keisan->Button2Click();
    Lines expected;
    for (const std::string& heading : analysis_case_headings) {
        expected.push_back(heading);
        for (const std::string& line : fixture_f_shortfalls()) expected.push_back(line);
    }
    EXPECT_EQ(Keisan->RichEdit2.lines(), expected);
}

}  // namespace
}  // namespace vk_test
