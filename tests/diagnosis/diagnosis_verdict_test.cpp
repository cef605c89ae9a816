// Fixture W from its walls to the verdict: the wall elements and curves, the eccentricity
// with its torsion correction, and the closing tables, printed.

#include "calc/decimal_cut.h"
#include "diagnosis/curve_lines.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/eccentricity.h"
#include "diagnosis/shape_factors.h"
#include "diagnosis/storey_stiffness.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"
#include "tests/diagnosis/diagnosis_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace vk_test;


// The plywood face's curve per metre, rising to 4.8 kN/m at 1/50 rad.
const float verdict_curve[curve_points] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f,
                                           4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};

// Fixture W (X grid lines at 0, 0.91, 1.82, 2.73 m, Y grid lines at 0, 1.82, 3.64 m) with
// 2.73 m of wall on Y1 and 1.82 m on Y3 in X, 1.82 m on X1 and X4 in Y; the centre of
// gravity lies midway between Y1 and Y3 and midway between X1 and X4.
void build_fixture_w_storey() {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}});
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    set_wall_make_up(1, 1, 0, 1, 1.0f);
    std::copy(verdict_curve, verdict_curve + curve_points,
              vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals);
    add_diagnosis_wall(0, 1, 1, 4, 1, 1, 1);
    add_diagnosis_wall(0, 1, 3, 3, 3, 1, 1);
    add_diagnosis_wall(0, 1, 1, 1, 2, 1, 1);
    add_diagnosis_wall(0, 4, 1, 4, 2, 1, 1);
    index_plan();
    gravity_centre_axial(vkcom.kcal[0], 0) = 1.82f;
    gravity_centre_axial(vkcom.kcal[0], 1) = 1.365f;
}

TEST(diagnosis_verdict, fixture_w_from_walls_to_the_judgement) {
    OutputFixture output;
    build_fixture_w_storey();
    soil_diagnosis_results();
    build_wall_curve_elements(0);
    ASSERT_EQ(line_curve_results[0][0].size(), 2u);
    ASSERT_EQ(line_curve_results[0][1].size(), 2u);
    const float uncorrected_pu = storey_curve_results[0][0].pu;
    out_strength_stiffness_table();
    for (int d = 0; d < 2; ++d) {
        results().storey_seismic_force[d][1] = 4.0f;
        results().ultimate_seismic_force[d][1] = 20.0f;
    }
    select_text_target(nullptr, 1);
    out_stiffness_ratio_table();
    EXPECT_EQ(out_eccentricity(0), 0);
    out_reduction_factors();
    out_held_strength();
    out_judgement();
    const Lines lines = current_text_target_lines();

    // The longer wall line Y1 holds the centre of rigidity below the centre of gravity, so
    // the torsion eases Y1 and loads Y3; in Y both centres coincide.
    const std::vector<curve_result_record>& x_lines = line_curve_results[0][0];
    const float ys = results().rigidity_centre[0][0];
    EXPECT_GT(ys, 0.0f);
    EXPECT_LT(ys, 1.82f);
    EXPECT_LT(x_lines[0].torsion_factor, 1.0f);
    EXPECT_GT(x_lines[1].torsion_factor, 1.0f);
    EXPECT_GT(results().eccentricity_ratio[0][0], 0.0f);
    EXPECT_NEAR(results().eccentricity_ratio[0][1], 0.0f, 1e-5);
    for (const curve_result_record& line : line_curve_results[0][1])
        EXPECT_NEAR(line.torsion_factor, 1.0f, 1e-5);

    // The held strength is that of the storey curve summed from the corrected lines.
    const float qu = results().held_strength[0][0];
    EXPECT_EQ(qu, storey_curve_results[0][0].pu);
    EXPECT_LT(qu, uncorrected_pu);
    const float qun = results().required_held_strength[0][0];
    EXPECT_FLOAT_EQ(qun,
                    results().structure_factor_ds[0][0] * results().shape_factor_fes[0][0] * 20.0f);
    EXPECT_EQ(results().structure_factor_ds[0][0], storey_curve_results[0][0].ds);
    EXPECT_FLOAT_EQ(results().strength_score[0][0],
                    static_cast<float>(truncate_decimals(qu / qun, 2)));
    for (const char* title : {"偏心率の計算", "偏心率と剛性率による形状特性係数Ｆｅｓ", "判定"})
        EXPECT_EQ(count_of(lines, title), 1) << title;
    // One storey row per direction in the stiffness-ratio table and the three closing tables.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.rfind(" │   1階  │ ", 0) == 0; }),
        2 * 4)
        << utf8_text(lines);
}

}  // namespace
