// The eccentricity of a storey from its wall lines: centres, torsional rigidity, elastic
// radius, ratio and torsion factors, their three tables, and the storey curves formed again
// from the corrected wall lines. Fixture E: one storey, X lines Y1 at 0 m (K 1500) and Y2
// at 4 m (K 500), Y lines X1 at 0 m and X2 at 8 m (K 1000 each), centre of gravity Yg 2.0,
// Xg 4.0.

#include "diagnosis/eccentricity.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"
#include "tests/diagnosis/diagnosis_tables.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vk_test;


// A wall-line curve per kN/rad of stiffness, rising to its top at 1/50 rad.
const float unit_curve[curve_points] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f,
                                        4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};

// One wall line as a test states it: the coordinate in m is measured across the line, so it is a Y
// value for X lines and an X value for Y lines, and k is the stiffness in kN/rad.
struct line_input {
    const char* name;
    float coordinate;
    float k;
    int grid;
};

// The wall lines of the storey and direction, whose storey curve carries what they carry.
void set_lines(int storey, int direction, const std::vector<line_input>& lines) {
    // Assigning replaces whatever lines were there, so an empty list leaves the direction with no
    // lines and a storey curve whose pu and k are 0.
    curve_lines[storey][direction].assign(lines.size(), curve_line{});
    line_curve_results[storey][direction].assign(lines.size(), curve_result_record{});
    storey_curve_results[storey][direction] = curve_result_record{};
    for (size_t i = 0; i < lines.size(); ++i) {
        // The factor is the top of unit_curve, 4.8, times the 0.001 used for the points below. Y1
        // with K 1500 adds 7.2 kN and Y2 with K 500 adds 2.4 kN, together 9.6 kN.
        storey_curve_results[storey][direction].pu += 0.0048f * lines[i].k;
        storey_curve_results[storey][direction].k += lines[i].k;
        // The line and its result are separate records joined only by their index, so name,
        // coordinate and grid number have to be filled in the same order in both.
        curve_line& line = curve_lines[storey][direction][i];
        line.name = lines[i].name;
        line.coordinate = lines[i].coordinate;
        line.grid_number = lines[i].grid;
        curve_result_record& result = line_curve_results[storey][direction][i];
        result.k = lines[i].k;
        result.coordinate = lines[i].coordinate;
        result.grid_number = lines[i].grid;
        for (int k = 0; k < curve_points; ++k) {
            // Angles become deformations by the storey height, which is why the building is set up
            // before its lines.
            result.points[k][0] = standard_deformation_angles[k] * curve_storey_height(storey);
            // At 1/1000 rad the unit curve is 1.0, so a line with K 1500 carries 1.5 kN there: the
            // curve starts with just the stiffness stored in k.
            result.points[k][1] = unit_curve[k] * lines[i].k * 0.001;
        }
    }
}

const std::vector<line_input> fixture_e_x = {{"Y1", 0.0f, 1500.0f, 1}, {"Y2", 4.0f, 500.0f, 2}};
const std::vector<line_input> fixture_e_y = {{"X1", 0.0f, 1000.0f, 1}, {"X2", 8.0f, 1000.0f, 2}};

// Fixture E as storey index `storey` of a building of `kai` storeys; every other storey
// has no wall lines.
void build_fixture_e(int kai = 1, int storey = 0, int structure_kind = 1) {
    // The spans put the grid lines at 0, 4 and 8 m in X and at 0 and 4 m in Y, which covers the
    // coordinates of the fixture's wall lines.
    diagnosis_grid grid{{4.0, 4.0}, {4.0}};
    grid.kai = kai;
    grid.storey_heights.assign(kai, 2.8f);
    grid.structure_kind = structure_kind;
    build_diagnosis_grid(grid);
    // The line records are globals that outlive a test, so every storey and direction is emptied
    // before the one storey under test is filled.
    for (int s = 0; s < diagnosis_storeys; ++s)
        for (int d = 0; d < diagnosis_directions; ++d) set_lines(s, d, {});
    set_lines(storey, 0, fixture_e_x);
    set_lines(storey, 1, fixture_e_y);
    // Index 0 holds Yg and index 1 holds Xg, because the eccentricity of the X direction is
    // measured along Y and the other way round.
    gravity_centre_axial(vkcom.kcal[storey], 0) = 2.0f;
    gravity_centre_axial(vkcom.kcal[storey], 1) = 4.0f;
}

// Selects a new text target first, so the lines returned come from this one call. The return value
// of out_eccentricity is handed over only to callers that pass a pointer.
Lines printed_eccentricity(int storey, int* returned = nullptr) {
    select_text_target(nullptr, 1);
    const int r = out_eccentricity(storey);
    if (returned) *returned = r;
    return current_text_target_lines();
}

float factor_of(int storey, int direction, int line) {
    return line_curve_results[storey][direction][line].torsion_factor;
}

// The lines of the three tables: every one but the headings and the page breaks.
Lines table_lines(const Lines& lines) {
    // Blank heading lines, the chapter title and page breaks are dropped, so the rest can be
    // counted and measured as table rows.
    Lines tables;
    for (const std::string& line : lines)
        if (line != "　" && line != "偏心率の計算" && line != "\f") tables.push_back(line);
    return tables;
}

class eccentricity : public ::testing::Test {
protected:
    OutputFixture output;
};

TEST_F(eccentricity, fixture_e_gives_centres_ratios_and_factors) {
    build_fixture_e();
    // Starts at a value other than 0, so the 0 checked below must come from the call.
    int returned = -1;
    const Lines lines = printed_eccentricity(0, &returned);
    EXPECT_EQ(returned, 0);
    EXPECT_FLOAT_EQ(results().gravity_centre[0][0], 2.0f);
    EXPECT_FLOAT_EQ(results().gravity_centre[0][1], 4.0f);
    // The stiffness-weighted mean of the coordinates: Ys = (1500 × 0 + 500 × 4) / 2000 = 1.0 m,
    // and Xs = (1000 × 0 + 1000 × 8) / 2000 = 4.0 m.
    EXPECT_FLOAT_EQ(results().rigidity_centre[0][0], 1.0f);
    EXPECT_FLOAT_EQ(results().rigidity_centre[0][1], 4.0f);
    // Kr = 1500 × 1² + 500 × 3² + 2 × 1000 × 4² = 38000, so the elastic radius is √(38000 / 2000)
    // = √19. With ey = 2.0 - 1.0 = 1.0 the ratio is 1/√19, printed as 0.229. In Y both centres lie
    // at 4.0 and the ratio is exactly 0.
    EXPECT_NEAR(results().eccentricity_ratio[0][0], 1.0 / std::sqrt(19.0), 1e-6);
    EXPECT_EQ(results().eccentricity_ratio[0][1], 0.0f);
    // The factor is 1 plus ΣK × e × (coordinate - centre) / Kr. Y1 lies 1 m short of the centre of
    // rigidity, which gives 1 - 2000 × 1 × 1 / 38000 = 1 - 1/19; Y2 lies 3 m beyond it, on the
    // side of the centre of gravity, and gets 1 + 3/19.
    EXPECT_NEAR(factor_of(0, 0, 0), 1.0 - 1.0 / 19.0, 1e-6);
    EXPECT_NEAR(factor_of(0, 0, 1), 1.0 + 3.0 / 19.0, 1e-6);
    EXPECT_EQ(factor_of(0, 1, 0), 1.0f);
    EXPECT_EQ(factor_of(0, 1, 1), 1.0f);

    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"　", "偏心率の計算", "　"}));
    const std::string title =
        "│" + std::string(38, ' ') + "1 階  壁 の 計 算" + std::string(59, ' ') + "│";
    // The width counts bytes, with two for each character outside ASCII: 2 for the border, 38
    // spaces, 17 for the title, 59 spaces and 2 for the border.
    ASSERT_EQ(title.size(), 118u);
    // A row of the line table gives coordinate, K, K × coordinate and K × (distance from the
    // centre of rigidity)². For Y2 that is 500 × 4 = 2000 and 500 × 3² = 4500. The last two rows
    // belong to the torsion table and give coordinate, distance from the centre and factor.
    const Lines expected = {
        title,
        "│Y1        │   0.000│  1500.0│       0.0│      1500.0│X1        │   0.000│  1000.0│       "
        "0.0│     16000.0│",
        "│Y2        │   4.000│   500.0│    2000.0│      4500.0│X2        │   8.000│  1000.0│    "
        "8000.0│     16000.0│",
        "│    Ys=  1.000   2000.00      2000.00      6000.00      │    Xs=  4.000   2000.00      "
        "8000.00     32000.00      │",
        "│  重    心    Yg=ΣA･y/ΣA                 2.000 m  │  重    心    Xg=ΣA･x/ΣA              "
        "   4.000 m  │",
        "│  ねじり剛性  Kr=Σ(Lx･(Y-Ys)^2)+Σ(Ly･(X－Xs)^2)           38000.000                      "
        "               │",
        "│  偏心率      Rex=ey/rex                   0.229    │  偏心率      Rey=ex/rey            "
        "       0.000    │",
        "│Y1        │   0.000│  -1.000│      0.9474        │X1        │   0.000│  -4.000│      "
        "1.0000        │",
        "│Y2        │   4.000│   3.000│      1.1579        │X2        │   8.000│   4.000│      "
        "1.0000        │",
    };
    // Each row must appear exactly once, so a table printed twice fails too.
    for (const std::string& line : expected)
        EXPECT_EQ(count_of(lines, line), 1) << utf8_text({line});
    EXPECT_TRUE(holds(lines,
                      "│  弾力半径    rex=√(Kr/ΣLx)              4.359 m  │  弾力半径    "
                      "rey=√(Kr/ΣLy)              4.359 m  │"))
        << utf8_text(lines);
    // Line table 13 lines with its two rows, eccentricity table 20, torsion table 9 with
    // its two rows.
    const Lines tables = table_lines(lines);
    ASSERT_EQ(tables.size(), 14u + 20u + 11u);
    for (size_t i = 0; i < tables.size(); ++i)
        EXPECT_EQ(tables[i].size(), i < 14 ? 118u : 110u) << utf8_text({tables[i]});
}

TEST_F(eccentricity, corrects_the_line_curves_and_forms_the_storey_curves_again) {
    build_fixture_e();
    // A figure the lines cannot add up to, their sum being 9.6 kN; it has to be gone once the
    // storey curve is evaluated again.
    storey_curve_results[0][0].pu = 12345.0f;
    // Takes the whole nested array as one run of floats, starting at its first element, to compare
    // it unchanged after the call.
    const std::vector<float> before(
        vkcom.kcal[0].spfv[0][0],
        vkcom.kcal[0].spfv[0][0] + sizeof vkcom.kcal[0].spfv / sizeof(float));
    printed_eccentricity(0);
    const std::vector<curve_result_record>& x_lines = line_curve_results[0][0];
    // Y1 (factor below 1) carries less at 1/1000 rad than its own curve, Y2 more.
    EXPECT_LT(x_lines[0].corrected_points[1][1], x_lines[0].points[1][1]);
    EXPECT_GT(x_lines[1].corrected_points[1][1], x_lines[1].points[1][1]);
    // The storey curve is the plain sum of the corrected line curves, point by point, without any
    // further factor.
    for (int k = 0; k < curve_points; ++k)
        EXPECT_FLOAT_EQ(storey_curves[0][0][k],
                        static_cast<float>(x_lines[0].corrected_points[k][1] +
                                           x_lines[1].corrected_points[k][1]))
            << k;
    curve_result_record evaluated{};
    // Evaluates the same storey curve separately with the fixture's height of 2.8 m, so the stored
    // record must agree with the curve as it stands after the correction.
    evaluate_curve(storey_curves[0][0], 2.8f, evaluated);
    EXPECT_EQ(storey_curve_results[0][0].pu, evaluated.pu);
    EXPECT_EQ(storey_curve_results[0][0].ds, evaluated.ds);
    // Without this the two comparisons above would also hold for an empty curve.
    EXPECT_GT(evaluated.pu, 0.0f);
    const std::vector<float> after(vkcom.kcal[0].spfv[0][0],
                                   vkcom.kcal[0].spfv[0][0] + before.size());
    EXPECT_TRUE(before == after) << "the wall-line results of the storey changed";
}

TEST_F(eccentricity, forms_the_sums_while_output_is_suppressed) {
    build_fixture_e();
    set_output_suppressed(1);
    const int returned = out_eccentricity(0);
    // The flag is global, so it is put back before the checks and later tests print again.
    set_output_suppressed(0);
    EXPECT_EQ(returned, 0);
    EXPECT_NEAR(results().eccentricity_ratio[0][0], 1.0 / std::sqrt(19.0), 1e-6);
    EXPECT_NEAR(factor_of(0, 0, 1), 1.0 + 3.0 / 19.0, 1e-6);
}

// change builds fixture E and then alters it; check gets the lines printed for storey index 0 and
// may read the global results as well.
struct eccentricity_case {
    const char* name;
    std::function<void()> change;
    std::function<void(const Lines&)> check;
};

class eccentricity_cases : public ::testing::TestWithParam<eccentricity_case> {
protected:
    OutputFixture output;
};

CASE_TEST(eccentricity_cases, hold) {
    const eccentricity_case& c = GetParam();
    c.change();
    const Lines lines = printed_eccentricity(0);
    c.check(lines);
}

// The X half of a line-table row with its five cells empty. X and Y lines share a row, so a Y line
// is still printed beside it.
const char* const blank_x_row_start = "│          │        │        │          │            │";

// Without wall lines in X the storey has no curve there: no figure of X but the centre of
// gravity, the torsional rigidity of the Y lines.
void expect_no_x_lines(const Lines& lines) {
    EXPECT_TRUE(holds(lines, std::string(blank_x_row_start) +
                                 "X1        │   0.000│  1000.0│       0.0│     16000.0│"))
        << utf8_text(lines);
    EXPECT_TRUE(holds(lines,
                      "│                                                        │    Xs=  4.000   "
                      "2000.00      8000.00     32000.00      │"));
    EXPECT_TRUE(holds(lines,
                      "│  剛    心    Ys=Σ(Lx･Y)/ΣLx                   m  │  剛    心    "
                      "Xs=Σ(Ly･X)/ΣLy             4.000 m  │"));
    EXPECT_TRUE(holds(lines,
                      "│  偏心距離    ey=|Yg-Ys|                         m  │  偏心距離    "
                      "ex=|Xg-Xs|                   0.000 m  │"));
    // Only the Y lines are left in the sum: 1000 × 4² + 1000 × 4² = 32000.
    EXPECT_TRUE(holds(lines,
                      "│  ねじり剛性  Kr=Σ(Lx･(Y-Ys)^2)+Σ(Ly･(X－Xs)^2)           "
                      "32000.000                                     │"));
    // rey = √(32000 / 2000) = 4.000 m, while rex would divide by a ΣLx of 0 and its cell stays
    // blank.
    EXPECT_TRUE(holds(lines,
                      "│  弾力半径    rex=√(Kr/ΣLx)                    m  │  弾力半径    "
                      "rey=√(Kr/ΣLy)              4.000 m  │"));
    EXPECT_TRUE(holds(lines,
                      "│  偏心率      Rex=ey/rex                            │  偏心率  "
                      "    Rey=ex/rey                   0.000    │"));
    EXPECT_TRUE(holds(lines,
                      "│          │        │        │                    │X1        │   0.000│  "
                      "-4.000│      1.0000        │"));
}

CASE_TABLE(
    storeys, eccentricity_cases,
    vk_test::case_list(
        eccentricity_case{"no_x_lines",
                          [] {
                              build_fixture_e();
                              // Has to follow the fixture, which would otherwise put the X lines
                              // back.
                              set_lines(0, 0, {});
                          },
                          [](const Lines& lines) {
                              expect_no_x_lines(lines);
                              EXPECT_EQ(results().rigidity_centre[0][0], 0.0f);
                              // The stored ratio is 999.99 when the direction has no stiffness,
                              // although the table shows a blank in its place.
                              EXPECT_FLOAT_EQ(results().eccentricity_ratio[0][0], 999.99f);
                          }},
        eccentricity_case{"no_x_lines_gravity_on_the_axis",
                          [] {
                              build_fixture_e();
                              set_lines(0, 0, {});
                              // The centre of rigidity is 0 without lines, so the distance to the
                              // centre of gravity is almost nothing here. The X cells must stay
                              // blank all the same.
                              gravity_centre_axial(vkcom.kcal[0], 0) = 0.000005f;
                          },
                          [](const Lines& lines) { expect_no_x_lines(lines); }},
        eccentricity_case{"rigidity_on_the_centre_of_gravity",
                          [] {
                              build_fixture_e();
                              // Puts Yg on Ys = 1.0, so the eccentricity is 0 and the factors come
                              // out as exactly 1 whatever the distance of a line.
                              gravity_centre_axial(vkcom.kcal[0], 0) = 1.0f;
                          },
                          [](const Lines&) {
                              EXPECT_EQ(factor_of(0, 0, 0), 1.0f);
                              EXPECT_EQ(factor_of(0, 0, 1), 1.0f);
                              EXPECT_EQ(results().eccentricity_ratio[0][0], 0.0f);
                          }},
        eccentricity_case{"gravity_below_the_centre_of_rigidity",
                          [] {
                              build_fixture_e();
                              // Now ey points the other way with the same size of 1 m, so the
                              // signs of the corrections swap: Y1 gets 1 + 2000 × 1 / 38000 = 1 +
                              // 2/38 and Y2 gets 1 - 2000 × 3 / 38000 = 1 - 6/38.
                              gravity_centre_axial(vkcom.kcal[0], 0) = 0.0f;
                          },
                          [](const Lines& lines) {
                              // Y1 now lies on the side of the centre of gravity.
                              EXPECT_NEAR(factor_of(0, 0, 0), 1.0 + 2.0 / 38.0, 1e-6);
                              EXPECT_NEAR(factor_of(0, 0, 1), 1.0 - 6.0 / 38.0, 1e-6);
                              EXPECT_TRUE(
                                  holds(lines,
                                        "│Y1        │   0.000│   1.000│      1.0526        │X1     "
                                        "   │   0.000│  -4.000│      1.0000        │"))
                                  << utf8_text(lines);
                          }},
        eccentricity_case{"lower_storey_keeps_the_weight_centre", [] { build_fixture_e(2, 0); },
                          [](const Lines& lines) {
                              EXPECT_EQ(lines.front(), "　");
                              // In the one-storey building storey index 0 prints the chapter
                              // title; with a second storey above it the same index prints only
                              // the blank line and its tables.
                              EXPECT_FALSE(holds(lines, "偏心率の計算"));
                              // The figures equal those of the one-storey building; only the
                              // formula in the label changes, from areas A to weights W.
                              EXPECT_TRUE(
                                  holds(lines,
                                        "│  重    心    Yg=ΣW･y/ΣW                 2.000 m  │  重  "
                                        "  心    Xg=ΣW･x/ΣW                 4.000 m  │"))
                                  << utf8_text(lines);
                          }},
        eccentricity_case{"heavy_snow_area",
                          [] {
                              build_fixture_e();
                              vkcom.general_items.heavy_snow_flag = 1;
                              // Both snow values differ from the 2.0 and 4.0 of the fixture, so
                              // the check tells which centre was taken.
                              gravity_centre_snow(vkcom.kcal[0], 0) = 3.0f;
                              gravity_centre_snow(vkcom.kcal[0], 1) = 5.0f;
                          },
                          [](const Lines&) {
                              EXPECT_EQ(results().gravity_centre[0][0], 3.0f);
                              EXPECT_EQ(results().gravity_centre[0][1], 5.0f);
                          }},
        eccentricity_case{"snow_considered",
                          [] {
                              build_fixture_e();
                              // This flag alone, without the heavy snow flag, is enough to select
                              // the snow centre.
                              vkcom.general_items.snow_load_flag = 1;
                              gravity_centre_snow(vkcom.kcal[0], 0) = 3.0f;
                          },
                          [](const Lines&) { EXPECT_EQ(results().gravity_centre[0][0], 3.0f); }}),
    case_name{});

// A first storey of concrete or steel takes no part: nothing is written or changed.
TEST_F(eccentricity, leaves_a_concrete_first_storey_alone) {
    build_fixture_e(2, 0, 3);
    // A marker that must survive the call, as the storey is left before any factor is written.
    line_curve_results[0][0][0].torsion_factor = 7.0f;
    // Starts at 0, the answer for a storey that is calculated, so the 1 has to come from the call.
    int returned = 0;
    const Lines lines = printed_eccentricity(0, &returned);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(lines.empty()) << utf8_text(lines);
    EXPECT_EQ(factor_of(0, 0, 0), 7.0f);
    // The fixture set Yg to 2.0, so a 0 here shows that not even the centre of gravity was copied
    // into the results.
    EXPECT_EQ(results().gravity_centre[0][0], 0.0f);
}

// Rows that run over the page close the table, break the page and repeat its header with
// the storey's title before the next row.
TEST(printed_eccentricity, repeats_the_header_after_a_row_break) {
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
    build_fixture_e();
    // Five X lines stand beside the two Y lines of the fixture, so the line table needs five rows.
    set_lines(0, 0,
              {{"Y1", 0.0f, 100.0f, 1},
               {"Y2", 1.0f, 100.0f, 2},
               {"Y3", 2.0f, 100.0f, 3},
               {"Y4", 3.0f, 100.0f, 4},
               {"Y5", 4.0f, 100.0f, 5}});
    begin_printed_report();
    set_line_count(60);
    // Called directly, since printed_eccentricity would select a text target of its own in the
    // middle of the printed report.
    out_eccentricity(0);
    const Lines lines = current_text_target_lines();
    // 60 + three heading lines + eight header lines: the fifth row meets the full page.
    ASSERT_GE(lines.size(), 3u + 8u + 4u + 1u + 1u + 8u + 1u);
    const Lines head(lines.begin() + 3, lines.begin() + 11);
    // The four rows end at index 14. From 15 on come the closing rule, the page break and the
    // eight header lines, ten in all up to index 24, and the fifth row follows at 25.
    const Lines after_break(lines.begin() + 15, lines.begin() + 25);
    Lines expected = {"└─────┴────┴────┴─────┴──────┴─────┴────┴────┴─────┴──────┘", "\f"};
    expected.insert(expected.end(), head.begin(), head.end());
    EXPECT_EQ(after_break, expected) << utf8_text(after_break);
    // Four bytes: two for the border character and two for the name.
    EXPECT_EQ(lines[25].substr(0, 4), "│Y5") << utf8_text({lines[25]});
    EXPECT_NE(head[1].find("1 階  壁 の 計 算"), std::string::npos);
    end_print_document();
}

}  // namespace
