// The eccentricity tables of a two-storey building under earthquake and wind, their
// legend, and the route-2 mark the earthquake table leaves. The storey results are entered
// through the named fields: storey 2 G 4.0, K 4.5, e 0.5, Jx + Jy 300, re 5.0, Re 0.1 in
// both directions and every case, storey 1 all 0.
#include "report/member_design/eccentricity_tables.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/new_project.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

// Fills the storey results of a small model in the global vkcom, prints the eccentricity tables to
// a text target and reads the lines back, to compare them whole with golden files and singly with
// expected rows. The fixture gives storey 2 the same values in five analysis cases, so one
// expected row serves whichever case or direction prints it. The print functions read the report
// case range and change the selected case, and the earthquake table also raises
// route2_eccentricity_mark. The fixture therefore puts these globals back around each test.
const std::string storey_2_row =
    " │  2 │  4.000 │  4.500 │  0.500 │    300.000 │  5.000 │  0.100 │     OK     │  1.000 │";

class EccentricityTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings of the test follow the reset and the defaults, so that neither can
        // overwrite them.
        reset_model(false);
        set_new_project_defaults();
        vkcom.kai = 2;
        vkcom.design_route = 1;
        vkcom.building_shape.structure_kind = 1;
        route2_eccentricity_mark = 0;
        // Storey values go to the case selected at the time, so each case is selected before it is
        // filled; case 0 is selected again for a common start.
        for (int c = 0; c < 5; ++c) {
            select_analysis_case(c);
            set_storey_2_ratio(0.1f);
        }
        select_analysis_case(0);
    }

    // The mark, the case range and the selected case are global and would otherwise carry over
    // into the next test.
    void TearDown() override {
        route2_eccentricity_mark = 0;
        set_report_case_range(0, 5);
        select_analysis_case(0);
    }

    // Storey 2 of the current case, detailed, simplified and wind values alike.
    static void set_storey_2_ratio(float ratio) {
        storey_result_record& r = vkcom.kcal[1];
        for (int d = 0; d < 2; ++d) {
            // The fields with and without the suffix get equal values, so the detailed and the
            // simplified table print the same row. The distance agrees with the centres: 4.5 - 4.0
            // = 0.5.
            gravity_centre_axial(r, d) = gravity_centre(r, d) = 4.0f;
            rigidity_centre_2(r, d) = rigidity_centre(r, d) = 4.5f;
            eccentric_distance_2(r, d) = eccentric_distance(r, d) = 0.5f;
            elastic_radius_2(r, d) = elastic_radius(r, d) = 5.0f;
            // Only the earthquake ratio follows the argument. At 0.1 it equals 0.5 / 5.0; with
            // another ratio the distance and radius stay as they are, and the table prints the
            // stored ratio.
            eccentricity_ratio_2(r, d) = eccentricity_ratio(r, d) = ratio;
            // The wind values are fixed and differ from the earthquake ones, so a table that reads
            // the wrong set shows it: 4.5 - 3.0 = 1.5, and 1.5 / 5.0 = 0.3.
            wind_pressure_centre(r, d) = 3.0f;
            wind_eccentric_distance(r, d) = 1.5f;
            wind_eccentricity_ratio(r, d) = 0.3f;
        }
        torsional_stiffness_2(r) = torsional_stiffness(r) = 300.0f;
    }

    // Selecting the target anew before printing keeps the lines of an earlier print out of the
    // result.
    static Lines printed(const std::function<void()>& print) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(EccentricityTables, EarthquakeTableOfTwoCases) {
    set_report_case_range(0, 2);
    const Lines lines = printed([] { print_eccentricity_table(1, 0); });
    EXPECT_TRUE(matches_golden(fixture_path("calc/eccentricity_seismic.txt"), utf8_text(lines)));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "2.4.3   偏心率の計算");
    EXPECT_EQ(lines[1], "<<<  加力方向未考慮時  >>>");
    // Two cases times two directions give four equal rows.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), storey_2_row), 4);
    EXPECT_TRUE(holds(lines, "<<<  Ｘ方向正加力・Ｙ方向正加力時  >>>"));
    // The end of the range is exclusive: (0, 2) prints cases 0 and 1 and leaves the last one
    // selected.
    EXPECT_EQ(get_analysis_case(), 1);
}

TEST_F(EccentricityTables, WindTableAgainstTheCentreOfWindPressure) {
    set_report_case_range(0, 1);
    const Lines lines = printed([] { print_eccentricity_table_wind(1, 0); });
    EXPECT_TRUE(matches_golden(fixture_path("calc/eccentricity_wind.txt"), utf8_text(lines)));
    EXPECT_TRUE(holds(lines,
                      " │  2 │  3.000 │  4.500 │  1.500 │    300.000 │  5.000 │  0.300 │     "
                      "NG     │  1.500 │"));
    // The wind table judges storey 2 NG and still leaves the mark alone.
    EXPECT_EQ(route2_eccentricity_mark, 0);
}

TEST_F(EccentricityTables, LegendOfGravityAndOfCentroid) {
    const Lines gravity = printed([] { print_eccentricity_legend(0); });
    const Lines centroid = printed([] { print_eccentricity_legend(1); });
    EXPECT_TRUE(
        matches_golden(fixture_path("calc/eccentricity_legend_gravity.txt"), utf8_text(gravity)));
    EXPECT_TRUE(
        matches_golden(fixture_path("calc/eccentricity_legend_centroid.txt"), utf8_text(centroid)));
    // Both legends have the same length; the argument changes the wording from centre of gravity
    // (重心) to centroid (図心).
    ASSERT_EQ(gravity.size(), 28u);
    ASSERT_EQ(centroid.size(), 28u);
    EXPECT_EQ(gravity[0], "Ｇx      : 重心（原点からのＸ方向重心位置）（ｍ）");
    EXPECT_EQ(centroid[0], "Ｇx      : 図心（原点からのＸ方向図心位置）（ｍ）");
    EXPECT_EQ(gravity.back(), "Ｆe      : Fes算出用の係数");
}

// One change to the fixture's settings, made before printing, and the lines the table must then
// hold, wherever they stand in it.
struct row_case {
    std::string name;
    std::function<void()> change;
    Lines held;
};

// The last column fits 1 + 0.5 × (Re - 0.15) / 0.15 above a ratio of 0.15: 0.1515 gives 1.005 and
// 0.30 gives 1.5. Structure kind 2 keeps the row of storey 1 but blanks its cells. The storey
// number offset is added to the printed number only, so 2 and 1 become 4 and 3.
const row_case row_cases[] = {
    {"RatioJustAboveTheLimit",
     [] { eccentricity_ratio_2(vkcom.kcal[1], 0) = 0.1515f; },
     {" │  2 │  4.000 │  4.500 │  0.500 │    300.000 │  5.000 │  0.151 │     NG     │  1.005 │"}},
    {"RouteOne",
     [] {
         // Route 0 raises the limit to 0.3, which the heading shows. A ratio of 0.30 still passes,
         // though the last column is already 1.500.
         vkcom.design_route = 0;
         eccentricity_ratio_2(vkcom.kcal[1], 0) = 0.30f;
     },
     {" │ 階 │ Ｇy(m) │ Ｋy(m) │ ｅy(m) │ Ｊx + Ｊy  │ｒex(m) │  Ｒex  │判定(≦0.3) │  Ｆe   │",
      " │  2 │  4.000 │  4.500 │  0.500 │    300.000 │  5.000 │  0.300 │     OK     │  1.500 │"}},
    {"ConcreteFirstStorey",
     [] { vkcom.building_shape.structure_kind = 2; },
     {storey_2_row,
      " │  1 │        │        │        │            │        │        │            │        │"}},
    {"StoreyNumberOffset",
     [] { vkcom.zone_info.storey_number_offset = 2; },
     {" │  4 │  4.000 │  4.500 │  0.500 │    300.000 │  5.000 │  0.100 │     OK     │  1.000 │",
      " │  3 │  0.000 │  0.000 │  0.000 │      0.000 │  0.000 │  0.000 │     OK     │  1.000 │"}},
};

class EccentricityRows : public EccentricityTables,
                         public ::testing::WithParamInterface<row_case> {};

CASE_TEST(EccentricityRows, RowsOfTheSettings) {
    set_report_case_range(0, 1);
    GetParam().change();
    const Lines lines = printed([] { print_eccentricity_table(0, 0); });
    // The lines are held in code page 932 and are converted for a readable failure message.
    for (const std::string& line : GetParam().held)
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line);
}

CASE_TABLE(Storeys, EccentricityRows, row_cases, case_name());

// The steps build on each other: the mark goes from 0 to 1 with a passing table at 0.1, to 2 at
// 0.15, and must not fall back afterwards.
TEST_F(EccentricityTables, TheRouteTwoMarkOnlyGrows) {
    set_report_case_range(0, 1);
    EXPECT_EQ(route2_eccentricity_mark, 0);
    printed([] { print_eccentricity_table_wind(0, 0); });
    EXPECT_EQ(route2_eccentricity_mark, 0);
    printed([] { print_eccentricity_table(0, 0); });
    EXPECT_EQ(route2_eccentricity_mark, 1);
    // 0.15 is judged OK because the limit is inclusive, yet it raises the mark to 2.
    set_storey_2_ratio(0.15f);
    const Lines at_limit = printed([] { print_eccentricity_table(0, 0); });
    EXPECT_TRUE(holds(at_limit,
                      " │  2 │  4.000 │  4.500 │  0.500 │    300.000 │  5.000 │  0.150 │  "
                      "   OK     │  1.000 │"));
    EXPECT_EQ(route2_eccentricity_mark, 2);
    set_storey_2_ratio(0.1f);
    printed([] { print_eccentricity_table(0, 0); });
    EXPECT_EQ(route2_eccentricity_mark, 2);
}

// The simplified earthquake table is one pass of case 0 without heading; the simplified
// wind table keeps the case headings of the range.
TEST_F(EccentricityTables, SimplifiedTables) {
    // A range without case 0 and a selected case outside the range show that the simplified
    // earthquake table heeds neither and selects case 0 itself.
    set_report_case_range(1, 3);
    select_analysis_case(3);
    const Lines seismic = printed([] { print_eccentricity_table(0, 1); });
    EXPECT_EQ(get_analysis_case(), 0);
    EXPECT_EQ(seismic.front(), " Ｘ方向");
    EXPECT_TRUE(holds(seismic, " Ｙ方向"));
    EXPECT_TRUE(holds(seismic, storey_2_row));
    EXPECT_FALSE(std::any_of(seismic.begin(), seismic.end(),
                             [](const std::string& line) { return line.rfind("<<<", 0) == 0; }));
    const Lines wind = printed([] { print_eccentricity_table_wind(0, 1); });
    // The wind table starts at case 1 of the range and leaves case 2, its last, selected.
    EXPECT_EQ(wind.front(), "<<<  Ｘ方向正加力・Ｙ方向正加力時  >>>");
    EXPECT_TRUE(holds(wind, "<<<  Ｘ方向正加力・Ｙ方向負加力時  >>>"));
    EXPECT_EQ(get_analysis_case(), 2);
}

}  // namespace
}  // namespace vk_test
