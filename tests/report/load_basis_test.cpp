// Sections 1.5.3-1.5.5: the snow load with its reductions rounded up to 5 N/m2 from the
// unrounded load, the velocity-pressure table with the level labels of both pressure
// formulas, and the seismic basis with the natural period of each kind of first storey.
#include "report/load_basis.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/new_project.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// Level L of both directions: centre height 6.25 m, q 1020.7 N/m2, ΣC 1.2, H' 7.5 m, Gf 2.2
// and E 1.15 at the roof; lower levels a metre lower each.
void enter_wind_levels() {
    // The result slots are filled for both directions d, those above the roof included, so a test
    // may add a penthouse without entering new levels. vkcom.kai must be set first, since the
    // heights are counted from it.
    for (int level = 0; level < storey_result_slots; ++level)
        for (int d = 0; d < 2; ++d) {
            storey_result_record& values = vkcom.kcal[level];
            // Level kai is the roof. With kai 2, level 2 gets 6.25 m, level 1 gets 5.25 m and
            // level 3, the penthouse, 7.25 m.
            wind_centre_height(values, d) = 6.25f - static_cast<float>(vkcom.kai - level);
            // The fraction is deliberate input for the print: 1020.7 has to appear as 1020, not as
            // the rounded 1021.
            wind_pressure_q(values, d) = 1020.7f;
            force_coefficient(values, d) = 1.2f;
            gust_height(values, d) = 7.5f;
            gust_factor(values, d) = 2.2f;
            e_factor(values, d) = 1.15f;
        }
}

// An ordinary two-storey timber building: 30 cm of snow at 20 N/m2 per cm, no grades,
// wind by 60√h at a = 1.00, Z 1.0 and Co 0.2, heights 7.5 and 6.5 m.
class LoadBasis : public ::testing::Test {
protected:
    void SetUp() override {
        // The model is global, so it is reset and given the new-project defaults before the values
        // below overwrite some of them. In the other order the defaults could replace the test's
        // input.
        reset_model(false);
        set_new_project_defaults();
        select_analysis_case(0);
        vkcom.kai = 2;
        vkcom.penthouse_flag = 0;
        vkcom.penthouse_as_fourth = 0;
        vkcom.zone_info.storey_number_offset = 0;
        vkcom.building_shape.structure_kind = 1;
        general_items_area& items = vkcom.general_items;
        items.heavy_snow_flag = 0;
        items.max_snow_depth = 30;
        vkcom.snow_unit_weight = 20;
        vkcom.short_term_snow_reduction = 70;
        vkcom.seismic_grade = 0;
        vkcom.wind_grade = 0;
        vkcom.snow_grade = 0;
        vkcom.revised_wind_flag = 0;
        items.velocity_pressure_reduction = 100;
        items.seismic_zone_factor = 1.0f;
        // The plain coefficient and the effective one are entered side by side. The tests never
        // derive the second from the grade, so a test that sets a seismic grade must also enter
        // the raised value itself.
        items.shear_coefficient = 0.2f;
        vkcom.effective_shear_coefficient = 0.2f;
        // The mean of the two heights, (7.5 + 6.5) / 2 = 7.00 m, is the H of the seismic section.
        // The first storey and its floor height add up to 3.5 m, half of H, which matches the α of
        // 0.50 expected for a concrete first storey.
        vkcom.storey_heights.maximum_height = 7.5f;
        vkcom.storey_heights.eaves_height = 6.5f;
        vkcom.storey_heights.storey_height[0] = 3.0f;
        vkcom.storey_heights.first_floor_height = 0.5f;
        // Must follow the assignment of vkcom.kai above, from which the level heights are counted.
        enter_wind_levels();
        // The sections write to the screen text target, from which printed() reads them back. Only
        // the test of the printed page leaves it for a print document.
        select_text_target(nullptr, 1);
    }
    // Leaves case 0 selected for whichever test runs next, as the selection outlives the fixture.
    void TearDown() override { select_analysis_case(0); }

    // A heavy-snow region of snow grade 2: 100 cm at 20 N/m2 per cm, raised to 24, the
    // reductions 100, 35, 35 and 70 %; wind grade 2 and the 0.6 E V0^2 formula; seismic
    // grade 2; a penthouse over the two storeys.
    static void heavy_snow_graded_penthouse() {
        general_items_area& items = vkcom.general_items;
        // -1 marks a heavy-snow region and 0 an ordinary one. The flag decides which unit weight
        // is printed and whether the seismic, combination and long-term reductions appear at all.
        items.heavy_snow_flag = -1;
        vkcom.snow_grade = 2;
        items.max_snow_depth = 100;
        vkcom.heavy_snow_unit_weight = 20;
        // 20 × 1.20 for snow grade 2, entered by hand like the effective shear coefficient below
        // (0.20 × 1.25 = 0.25 for seismic grade 2).
        vkcom.effective_heavy_snow_unit_weight = 24;
        vkcom.short_term_snow_reduction = 100;
        items.seismic_snow_reduction = 35;
        vkcom.seismic_combination_snow_reduction = 35;
        items.long_term_snow_reduction = 70;
        vkcom.wind_grade = 2;
        items.velocity_pressure_reduction = 70;
        // Selects the 0.6 E V0^2 formula, whose table has the additional columns H', Gf and E. The
        // five values that follow are those of its terrain line.
        vkcom.revised_wind_flag = 1;
        vkcom.terrain_category = 3;
        vkcom.wind_zb = 5;
        vkcom.wind_zg = 450;
        vkcom.wind_alpha = 0.2f;
        vkcom.base_wind_speed = 34;
        vkcom.seismic_grade = 2;
        vkcom.effective_shear_coefficient = 0.25f;
        vkcom.penthouse_flag = 1;
        enter_wind_levels();
    }

    // Runs one section function and returns its lines alone; the function's own return value is
    // ignored. The target is cleared first, so that a second call in the same test does not also
    // return the lines of the first.
    static Lines printed(int (*print)()) {
        clear_text_target();
        print();
        return current_text_target_lines();
    }

    // The three sections in report order, 1.5.3 to 1.5.5, each printed into a cleared target and
    // then joined into one list for the golden files.
    static Lines all_sections() {
        Lines lines;
        for (int (*print)() :
             {print_snow_load, print_wind_velocity_pressure, print_seismic_force_basis})
            for (const std::string& line : printed(print)) lines.push_back(line);
        return lines;
    }

    // The rows of the wind table, X then Y.
    static Lines wind_rows() {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        // It picks the rows by their leading frame and blank, and WindLabels relies on it for its
        // exact row count.
        Lines rows;
        for (const std::string& line : printed(print_wind_velocity_pressure))
            if (line.rfind(" │ ", 0) == 0) rows.push_back(line);
        return rows;
    }

    OutputFixture output;
};

// The building of SetUp unchanged. The lines are converted to UTF-8 before they are compared with
// the golden file.
TEST_F(LoadBasis, OrdinaryBuildingAsGolden) {
    EXPECT_TRUE(
        matches_golden(fixture_path("report/load_basis_ordinary.txt"), utf8_text(all_sections())));
}

TEST_F(LoadBasis, HeavySnowGradesAndPenthouseAsGolden) {
    heavy_snow_graded_penthouse();
    EXPECT_TRUE(matches_golden(fixture_path("report/load_basis_heavy_snow.txt"),
                               utf8_text(all_sections())));
}

// One building's snow input with the complete lines expected below the section heading. A line too
// many fails the case just as a missing one does, which is how the absence of a grade line is
// checked.
struct basis_snow_case {
    std::string name;
    int heavy;
    int grade;
    float depth;
    float unit_weight;  // the ordinary one, or the effective one of a heavy-snow region
    float short_term;
    Lines after_heading;
};

// Load is depth × unit weight and each reduction is taken from it, cut to a whole number and
// raised to the next multiple of 5. First case: 123 × 20 = 2460, × 0.70 = 1722, raised to 1725.
// For heavy snow 2400 × 0.35 = 840 and 2400 × 0.70 = 1680 are multiples of 5 already and stay.
const basis_snow_case basis_snow_cases[] = {
    {"OrdinaryRegionIgnoresTheGrade",
     0,
     2,
     123,
     20,
     70,
     {"          積雪深さ                 :  123 cm",
      "          積雪荷重                 :  123 ×  20.00        ＝ 2460 N/㎡",
      "          短期雪低減               :  積雪荷重  × 0.70   ＝ 1725 N/㎡"}},
    // 2465 × 0.7 = 1725.5: the fraction is dropped before the raise.
    {"FractionAboveAMultipleOfFive",
     0,
     0,
     85,
     29,
     70,
     {"          積雪深さ                 :  85 cm",
      "          積雪荷重                 :  85 ×  29.00        ＝ 2465 N/㎡",
      "          短期雪低減               :  積雪荷重  × 0.70   ＝ 1725 N/㎡"}},
    {"HeavySnowGradeTwo",
     -1,
     2,
     100,
     24,
     100,
     {"          耐積雪等級　  :  等級2  積雪荷重を 1.20倍して計算",
      "          積雪深さ                 :  100 cm",
      "          積雪荷重                 :  100 ×  20.00 × 1.20 ＝ 2400 N/㎡",
      "          短期雪低減               :  積雪荷重  × 1.00   ＝ 2400 N/㎡",
      "          地震時低減               :  積雪荷重  × 0.35   ＝  840 N/㎡",
      "          短期時組み合わせ長期低減 :  積雪荷重  × 0.35   ＝  840 N/㎡",
      "          長期時低減               :  積雪荷重  × 0.70   ＝ 1680 N/㎡"}},
    // A grade outside 0-3 counts as no grade: the plain load line with the effective weight.
    {"HeavySnowUnknownGrade",
     -1,
     7,
     100,
     24,
     100,
     {"          積雪深さ                 :  100 cm",
      "          積雪荷重                 :  100 ×  24.00        ＝ 2400 N/㎡",
      "          短期雪低減               :  積雪荷重  × 1.00   ＝ 2400 N/㎡",
      "          地震時低減               :  積雪荷重  × 0.35   ＝  840 N/㎡",
      "          短期時組み合わせ長期低減 :  積雪荷重  × 0.35   ＝  840 N/㎡",
      "          長期時低減               :  積雪荷重  × 0.70   ＝ 1680 N/㎡"}},
};

class SnowLoad : public LoadBasis, public ::testing::WithParamInterface<basis_snow_case> {};

CASE_TEST(SnowLoad, LinesAfterTheHeading) {
    const basis_snow_case& c = GetParam();
    general_items_area& items = vkcom.general_items;
    items.heavy_snow_flag = c.heavy;
    vkcom.snow_grade = c.grade;
    items.max_snow_depth = c.depth;
    // The case's weight goes into both the ordinary and the effective heavy-snow field; the region
    // flag decides which one is printed. The base weight of 20 between them shows only in the
    // graded heavy-snow line, as 20.00 × 1.20.
    vkcom.snow_unit_weight = c.unit_weight;
    vkcom.heavy_snow_unit_weight = 20;
    vkcom.effective_heavy_snow_unit_weight = c.unit_weight;
    vkcom.short_term_snow_reduction = c.short_term;
    items.seismic_snow_reduction = 35;
    vkcom.seismic_combination_snow_reduction = 35;
    // Differs from the two 35 % values on purpose: no expected line contains 0.50, so printing
    // this reduction in place of one of them would fail.
    vkcom.wind_combination_snow_reduction = 50;
    items.long_term_snow_reduction = 70;
    Lines expected = {"1.5.3   積雪荷重"};
    expected.insert(expected.end(), c.after_heading.begin(), c.after_heading.end());
    EXPECT_EQ(printed(print_snow_load), expected);
}

CASE_TABLE(Snow, SnowLoad, basis_snow_cases, case_name());

TEST_F(LoadBasis, WindRowAndTableWidthsOfBothFormulas) {
    const Lines lines = printed(print_wind_velocity_pressure);
    EXPECT_TRUE(
        holds(lines, " │ Ｘ │ 屋  根 │           6.25   │             1020   │         1.20   │"));
    EXPECT_TRUE(holds(lines, "          速度圧の低減値  ａ＝ 1.00"));
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 79u) << i;
    heavy_snow_graded_penthouse();
    const Lines gust = printed(print_wind_velocity_pressure);
    // Four lines before the table, three of table head, four X rows (penthouse, roof, storeys 2
    // and 1), a dividing line, four Y rows and the closing rule: 17 in all. The assertion also
    // guards the fixed indices below.
    ASSERT_EQ(gust.size(), 4u + 3u + 4u + 1u + 4u + 1u);
    EXPECT_EQ(gust[1], "          耐風等級　    ：等級2  速度圧を 1.20倍して計算");
    EXPECT_EQ(gust[2],
              "          地表面粗度区分：Ⅲ   Ｚｂ ＝ 5   ＺＧ ＝ 450   α ＝ 0.20   Ｖ0 ＝ 34");
    EXPECT_EQ(gust[3],
              "          速度圧の低減値  ａ＝ 0.70    速度圧は耐風等級2のため 1.20倍して算出");
    // The first row after the head is the penthouse, level 3 at 7.25 m. The pressure still reads
    // 1020: neither the 0.70 reduction nor the 1.20 of the grade is applied to the value entered.
    EXPECT_EQ(
        gust[7],
        " │ Ｘ │PH階│         7.25   │   7.50 │  2.20│  1.15│           1020     │     1.20   │");
    for (size_t i = 4; i < gust.size(); ++i) EXPECT_EQ(gust[i].size(), 95u) << i;
}

TEST_F(LoadBasis, TerrainCategoryOutsideOneToFourPrintsTwoBlanks) {
    vkcom.revised_wind_flag = 1;
    vkcom.terrain_category = 7;
    vkcom.wind_zb = 5;
    vkcom.wind_zg = 450;
    vkcom.wind_alpha = 0.2f;
    vkcom.base_wind_speed = 34;
    // Without a wind grade the terrain line comes directly after the heading, at index 1 instead
    // of 2. Two blanks take the two bytes of the missing numeral, so Ｚｂ keeps its column.
    EXPECT_EQ(printed(print_wind_velocity_pressure)[1],
              "          地表面粗度区分：     Ｚｂ ＝ 5   ＺＧ ＝ 450   α ＝ 0.20   Ｖ0 ＝ 34");
}

// The building data that decide the level labels, with the row starts they lead to. The number of
// x_rows is checked as well, as half the rows of the table.
struct wind_label_case {
    std::string name;
    int kai;
    int penthouse;
    int penthouse_as_fourth;
    int structure_kind;
    int storey_number_offset;
    int formula;   // 0 60√h, 1 0.6 E V0^2
    Lines x_rows;  // the row starts of direction X, top first; Y the same with "Ｙ"
};

// A concrete (2) or steel (3) first storey has no row of its own, and the offset is added to the
// storey number: storey 2 with offset 1 reads 3階. When the penthouse counts as storey four the
// formulas differ: the 60√h table puts 4階 above the roof row, the gust table puts the roof row on
// top.
const wind_label_case wind_label_cases[] = {
    {"TwoStoreys", 2, 0, 0, 1, 0, 0, {" │ Ｘ │ 屋  根 │", " │    │  2  階 │", " │    │  1  階 │"}},
    {"TwoStoreysGust", 2, 0, 0, 1, 0, 1, {" │ Ｘ │屋根│", " │    │ 2階│", " │    │ 1階│"}},
    {"Penthouse",
     2,
     1,
     0,
     1,
     0,
     0,
     {" │ Ｘ │ PH  階 │", " │    │ 屋  根 │", " │    │  2  階 │", " │    │  1  階 │"}},
    {"PenthouseGust",
     2,
     1,
     0,
     1,
     0,
     1,
     {" │ Ｘ │PH階│", " │    │屋根│", " │    │ 2階│", " │    │ 1階│"}},
    {"PenthouseAsStoreyFour",
     3,
     1,
     1,
     1,
     0,
     0,
     {" │ Ｘ │  4  階 │", " │    │ 屋  根 │", " │    │  3  階 │", " │    │  2  階 │",
      " │    │  1  階 │"}},
    {"PenthouseAsStoreyFourGust",
     3,
     1,
     1,
     1,
     0,
     1,
     {" │ Ｘ │屋根│", " │    │ 4階│", " │    │ 3階│", " │    │ 2階│", " │    │ 1階│"}},
    {"ConcreteFirstStoreyOverAConcreteStorey",
     2,
     0,
     0,
     2,
     1,
     0,
     {" │ Ｘ │ 屋  根 │", " │    │  3  階 │"}},
    {"SteelFirstStoreyGust", 2, 0, 0, 3, 0, 1, {" │ Ｘ │屋根│", " │    │ 2階│"}},
};

class WindLabels : public LoadBasis, public ::testing::WithParamInterface<wind_label_case> {};

CASE_TEST(WindLabels, TopRowFirstInBothDirections) {
    const wind_label_case& c = GetParam();
    // The level values keep the heights entered in SetUp for two storeys, even where a case has
    // three. That does not matter here, as only the labels at the row starts are compared.
    vkcom.kai = c.kai;
    vkcom.penthouse_flag = c.penthouse;
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    vkcom.building_shape.structure_kind = c.structure_kind;
    vkcom.zone_info.storey_number_offset = c.storey_number_offset;
    vkcom.revised_wind_flag = c.formula;
    const Lines rows = wind_rows();
    // Has to stop the test on a mismatch, because the loop indexes both halves of the rows.
    ASSERT_EQ(rows.size(), 2 * c.x_rows.size());
    for (size_t i = 0; i < c.x_rows.size(); ++i) {
        std::string y_row = c.x_rows[i];
        // Only the top row of a direction carries its letter. The replaced length of 2 is one
        // double-byte character in the encoding of the report lines.
        if (i == 0) y_row.replace(y_row.find("Ｘ"), 2, "Ｙ");
        EXPECT_EQ(rows[i].rfind(c.x_rows[i], 0), 0u) << utf8_text({rows[i]});
        EXPECT_EQ(rows[c.x_rows.size() + i].rfind(y_row, 0), 0u)
            << utf8_text({rows[c.x_rows.size() + i]});
    }
}

CASE_TABLE(Wind, WindLabels, wind_label_cases, case_name());

TEST_F(LoadBasis, SeismicHeightCoefficientAndPeriodOfTimber) {
    // H is the mean of 7.5 and 6.5 m, and the period 0.03 × 7.00 = 0.210 s. The whole section is
    // compared, so it also shows that no grade line appears without a seismic grade.
    const Lines lines = printed(print_seismic_force_basis);
    const Lines expected = {"1.5.5   地震力",
                            "          建物高さ      :  Ｈ  ＝   7.00 (m)  (最高高さと軒高の平均)",
                            "          地震地域係数  :  Ｚ  ＝   1.00",
                            "          せん断力係数  :  Ｃｏ＝   0.20",
                            "          振動特性係数  :  Ｒｔ＝   1.00",
                            "          固有周期      :  Ｔ  ＝   0.03Ｈ ＝ 0.03 × 7.00  ＝  0.210"};
    EXPECT_EQ(lines, expected);
}

TEST_F(LoadBasis, SeismicGradeTwoShowsTheRaisedCoefficient) {
    vkcom.seismic_grade = 2;
    vkcom.effective_shear_coefficient = 0.25f;
    const Lines lines = printed(print_seismic_force_basis);
    // The grade adds a line after the heading, making seven instead of six and moving the shear
    // coefficient from index 3 to 4. Its line shows the plain 0.20 beside the effective 0.25.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "          耐震等級　    :  等級2  せん断力係数を 1.25倍して計算");
    EXPECT_EQ(lines[4], "          せん断力係数  :  Ｃｏ＝   0.20 × 1.25  ＝    0.25");
}

// Heights with the two lines that depend on them. height_line_end is what follows the equals sign
// of the height line, while period_line is compared whole.
struct period_case {
    std::string name;
    int structure_kind;
    float maximum_height;
    float eaves_height;
    std::string height_line_end;
    std::string period_line;
};

// Concrete uses α: (0.02 + 0.01 × 0.50) × 7.00 = 0.175. Steel prints the same 0.03Ｈ as timber. The
// cases with zero heights keep the mean at 0, where α as a ratio to H would divide by zero.
const period_case period_cases[] = {
    {"ConcreteFirstStorey", 2, 7.5f, 6.5f, "  7.00 (m)  (最高高さと軒高の平均)",
     "          固有周期      :  Ｔ  ＝ (0.02+0.01α)×Ｈ ＝ ( 0.02+0.01×0.50 ) × 7.00  ＝  0.175"},
    {"SteelFirstStorey", 3, 7.5f, 6.5f, "  7.00 (m)  (最高高さと軒高の平均)",
     "          固有周期      :  Ｔ  ＝   0.03Ｈ ＝ 0.03 × 7.00  ＝  0.210"},
    {"TimberWithoutHeight", 1, 0, 0, "  0.00 (m)  (最高高さと軒高の平均)",
     "          固有周期      :  Ｔ  ＝   0.03Ｈ ＝ 0.03 × 0.00  ＝  0.000"},
    // Without height the concrete first storey has no α either, not a huge negative one.
    {"ConcreteWithoutHeight", 2, 0, 0, "  0.00 (m)  (最高高さと軒高の平均)",
     "          固有周期      :  Ｔ  ＝ (0.02+0.01α)×Ｈ ＝ ( 0.02+0.01×0.00 ) × 0.00  ＝  0.000"},
};

class NaturalPeriod : public LoadBasis, public ::testing::WithParamInterface<period_case> {};

CASE_TEST(NaturalPeriod, HeightAndPeriodLines) {
    const period_case& c = GetParam();
    vkcom.building_shape.structure_kind = c.structure_kind;
    vkcom.storey_heights.maximum_height = c.maximum_height;
    vkcom.storey_heights.eaves_height = c.eaves_height;
    const Lines lines = printed(print_seismic_force_basis);
    // Six lines, as SetUp leaves the seismic grade at 0; the period is then the last of them.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "          建物高さ      :  Ｈ  ＝ " + c.height_line_end);
    EXPECT_EQ(lines[5], c.period_line);
}

CASE_TABLE(Seismic, NaturalPeriod, period_cases, case_name());

// The snow and wind sections on a printed page, kept as a picture in the build folder.
TEST_F(LoadBasis, SnowAndWindPrinted) {
    heavy_snow_graded_penthouse();
    // A named object, so that it still exists when the report begins; a temporary would be gone by
    // the end of its own statement.
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Both sections are called directly rather than through printed(), which would clear the
    // target between them. They collect there until print_text_target places them together on the
    // page.
    print_snow_load();
    print_wind_velocity_pressure();
    print_text_target(10, 6);
    // The document must be ended before its PDF file is read back below.
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_FALSE(pages.empty());
    // Both texts depend on the building entered above: the long-term reduction is printed only for
    // a heavy-snow region, and the second text names the 0.6 E V0^2 formula.
    EXPECT_TRUE(holds(pages[0], "長期時低減"));
    EXPECT_TRUE(holds(pages[0], "速度圧ａ×0.6ＥＶ0^2"));
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/load_basis_page.png"));
}

}  // namespace
}  // namespace vk_test
