// The seismic storey shear by the Ai distribution, with the weights given on the Ai form:
// αi, Ai, Ci, Qi and ki per storey, T and Rt, route 2's increase for braces, the
// penthouse and the added seismic force.
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_quantity/storey_forces.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vk_test {
namespace {

// Feeds the storey weights of a small building into calc_seismic_shear and compares the outcome
// with figures worked by hand. The fixture sets the shared vkcom inputs before each test; a test
// then alters a few of them and calls the step on a new work record. Coefficients and shears are
// read from that record, while T, Rt and the building height come from vkcom.overall_results.
// Inputs must therefore be in place before the step runs, and the global results read before the
// next run.
class SeismicShearTest : public WallStepTest {
protected:
    // Two storeys weighing 150 kN (storey 1) and 100 kN (storey 2) in X and Y by the Ai
    // form, eaves 6.0 m, maximum height 7.0 m (H 6.5 m), Z 1.0, Co 0.2, normal ground,
    // route 1.
    void SetUp() override {
        WallStepTest::SetUp();
        build();
    }

    // Static and independent of the work record, so a test can call it again between cases to put
    // the base inputs back.
    static void build() {
        start_walls(2, {2.0}, {2.0});
        for (int d = 0; d < 2; ++d) {
            // After the leading 0 the indices are storey, direction and column of the form. Column
            // 1 is the weight in kN; later tests use column 0 for an entered Ai and column 3 for
            // an added force.
            vkcom.ai_inputs[0][0][d][1] = 150;
            vkcom.ai_inputs[0][1][d][1] = 100;
        }
        set_heights(6.0f, 7.0f);
        vkcom.general_items.seismic_zone_factor = 1.0f;
        vkcom.effective_shear_coefficient = 0.2f;
        vkcom.general_items.soft_ground_flag = 0;
        // Routes count from 0 here: 0 is route 1 and 1 is route 2.
        vkcom.design_route = 0;
    }

    static void set_heights(float eaves, float maximum) {
        vkcom.storey_heights.eaves_height = eaves;
        vkcom.storey_heights.maximum_height = maximum;
    }

    // Each call replaces the work record, so a reference returned by an earlier call dangles. The
    // X strength is in N: 10000 N is the 10 kN that divides the X shear in the ratio.
    wall_step_work& shear() {
        work = std::make_unique<wall_step_work>();
        work->px_red[0] = 10000;
        calc_seismic_shear(*work);
        return *work;
    }

    static float rt() { return vkcom.overall_results.seismic_rt(); }
    static float period() { return vkcom.overall_results.natural_period(); }
};

TEST_F(SeismicShearTest, TwoStoreysByTheAiDistribution) {
    const wall_step_work& w = shear();
    // Storey 2 carries 100 of 250 kN, so αi is 0.4. With T 0.195 s, Ai = 1 + (1/√0.4 − 0.4) × 0.39
    // / 1.585 = 1.29063 and Qi = 0.2 × 1.29063 × 100 = 25.813 kN. For storey 1, ki comes from the
    // difference of the shears: (50 − 25.813) / 150 = 0.16125.
    const struct {
        int storey;
        double alpha, ai, ci, qi, ki;
    } rows[] = {{1, 0.4, 1.29063, 0.25813, 25.813, 0.25813}, {0, 1.0, 1.0, 0.2, 50.0, 0.16125}};
    for (const auto& row : rows)
        for (int d = 0; d < 2; ++d) {
            const int s = row.storey;
            EXPECT_NEAR(w.alpha_i[s][d], row.alpha, 1e-4 * row.alpha) << s;
            EXPECT_NEAR(w.ai[s][d], row.ai, 1e-4 * row.ai) << s;
            EXPECT_NEAR(w.ci[s][d], row.ci, 1e-4 * row.ci) << s;
            EXPECT_NEAR(w.qi[s][d], row.qi, 1e-4 * row.qi) << s;
            EXPECT_NEAR(w.ki[s][d], row.ki, 1e-4 * row.ki) << s;
        }
    EXPECT_NEAR(w.seismic_shear_ratio[0][0], 50.0 / 10.0, 1e-4);
    EXPECT_FLOAT_EQ(rt(), 1.0f);
    EXPECT_NEAR(period(), 0.195, 1e-6);
    EXPECT_NEAR(vkcom.overall_results.building_height(), 6.5, 1e-6);
    // Published one level up: storey 2 in slot 2, storey 1 in slot 1.
    publish_wall_step_results(w);
    EXPECT_NEAR(ci(vkcom.kcal[2], 1), 0.25813, 1e-5);
    EXPECT_NEAR(qi(vkcom.kcal[1]), 50.0, 1e-4);
    EXPECT_NEAR(ki(vkcom.kcal[1], 0), 0.16125, 1e-5);
    // Unlike the shears and coefficients, the ratio of storey 1 is read from slot 0.
    EXPECT_NEAR(seismic_shear_ratio(vkcom.kcal[0], 0), 5.0, 1e-5);
}

TEST_F(SeismicShearTest, VibrationCharacteristicOfTheNaturalPeriod) {
    // T is 0.03 × height, set against 0.8 s on soft ground and 0.6 s otherwise. Soft at 40 m: T
    // 1.2 s, 1 − 0.2 × (1.5 − 1)² = 0.95; at 60 m T passes twice 0.8 s, so 1.6 × 0.8 / 1.8 =
    // 0.71111.
    const struct {
        bool soft_ground;
        float height;
        double rt;
    } cases[] = {{true, 40, 0.95}, {true, 60, 0.71111}, {false, 40, 0.8}, {false, 10, 1.0}};
    for (const auto& c : cases) {
        build();
        vkcom.general_items.soft_ground_flag = c.soft_ground ? -1 : 0;
        set_heights(c.height, c.height);
        shear();
        EXPECT_NEAR(rt(), c.rt, 1e-4 * c.rt) << c.soft_ground << " " << c.height;
    }
}

TEST_F(SeismicShearTest, AConcreteFirstStoreyTakesItsOwnPeriod) {
    vkcom.building_shape.structure_kind = 2;
    vkcom.storey_heights.storey_height[0] = 3.0f;
    vkcom.storey_heights.first_floor_height = 0;
    set_heights(9.0f, 9.0f);
    shear();
    // The 3 m concrete storey counts 0.02 per metre and the 6 m above it 0.03: 0.06 + 0.18 = 0.24
    // s.
    EXPECT_NEAR(period(), 0.24, 1e-6);
    // Without heights the period is 0 and every coefficient stays finite.
    set_heights(0, 0);
    const wall_step_work& w = shear();
    EXPECT_FLOAT_EQ(period(), 0.0f);
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 2; ++d) EXPECT_TRUE(std::isfinite(w.ci[s][d])) << s;
}

TEST_F(SeismicShearTest, Route2RaisesTheShearByTheBracePart) {
    // The factor is 1 + 0.7 × brace share, at most 1.5: 5000 / 10000 gives 1.35, and 7200 / 10000
    // would give 1.504 but stops at 1.5.
    const struct {
        int route;
        double brace;
        double factor;
    } cases[] = {{1, 5000, 1.35}, {1, 7200, 1.5}, {0, 5000, 1.0}, {2, 7200, 1.0}};
    for (const auto& c : cases) {
        vkcom.design_route = c.route;
        work = std::make_unique<wall_step_work>();
        work->px_red[0] = 10000;
        work->pbx_red[0] = c.brace;
        calc_seismic_shear(*work);
        EXPECT_NEAR(work->qi[0][0], 50.0 * c.factor, 1e-4) << c.route << " " << c.brace;
        // The brace strength is entered for X alone, so the Y shear keeps its base value.
        EXPECT_NEAR(work->qi[0][1], 50.0, 1e-4);
        EXPECT_NEAR(work->seismic_shear_ratio[0][0], work->qi[0][0] / 10.0, 1e-9);
    }
}

TEST_F(SeismicShearTest, APenthouseOnTopTakesTheZoneFactor) {
    vkcom.penthouse_flag = 1;
    vkcom.penthouse_as_fourth = 0;
    vkcom.ai_inputs[0][2][0][1] = 10;
    vkcom.ai_inputs[0][2][1][1] = 10;
    vkcom.general_items.seismic_zone_factor = 0.9f;
    const wall_step_work& w = shear();
    // The penthouse sits at index 2, above the two storeys. Its coefficient is 1.0 × Z rather than
    // Ai × Co, which is why αi and Ai stay 0 and the shear is 0.9 × 10 = 9 kN.
    EXPECT_NEAR(w.ci[2][0], 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(w.alpha_i[2][0], 0);
    EXPECT_DOUBLE_EQ(w.ai[2][0], 0);
    EXPECT_NEAR(w.qi[2][0], 9.0, 1e-5);
}

TEST_F(SeismicShearTest, AnAddedForceAndAnEnteredAiOfTheForm) {
    vkcom.ai_inputs[0][1][0][3] = 3;
    vkcom.ai_inputs[0][1][1][0] = 1.5f;
    const wall_step_work& w = shear();
    EXPECT_NEAR(w.qi[1][0], 25.813 + 3, 1e-3);
    EXPECT_NEAR(w.ai[1][1], 1.5, 1e-6);
    // The entered Ai replaces the computed 1.29063 and carries on into the coefficient: 1.5 × 0.2
    // = 0.3.
    EXPECT_NEAR(w.ci[1][1], 0.3, 1e-6);
}

}  // namespace
}  // namespace vk_test
