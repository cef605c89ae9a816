// The storey-drift check of the bearing-wall step: the drift angle from the storey's
// allowable strength and seismic shear against the allowable angle.
#include "calc/wall_quantity/eccentricity.h"

#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// Runs check_storey_drift on strengths and shears written straight into the work record, and
// compares the warnings it leaves. one_storey() sets up the building and a new record, the test
// adjusts vkcom or the record, and check() returns the messages of that run alone. The order
// matters, because one_storey() replaces the record and sets the building up anew.
class StoreyDriftTest : public WallStepTest {
protected:
    // One timber storey of 3 m whose X walls allow `strength` N against a shear of
    // `shear` kN; the Y walls keep their drift well inside the limit.
    wall_step_work& one_storey(double strength, double shear) {
        start_walls(1, {4.0}, {4.0});
        vkcom.storey_heights.storey_height[0] = 3.0f;
        work = std::make_unique<wall_step_work>();
        work->px_red[0] = strength;
        work->qi[0][0] = shear;
        // In Y the ratio is 150 × 100 / 10 = 1500, so warnings come from X unless a test changes
        // Y.
        work->py_red[0] = 100000;
        work->qi[0][1] = 10;
        return *work;
    }

    std::vector<std::string> check() {
        // Clearing first lets a test call check() repeatedly without counting earlier messages.
        clear_warnings();
        check_storey_drift(*work);
        return warnings();
    }
};

const char* const storey_1_x = "計算エラー   階[ 1 ]   Ｘ方向の層間変形角が大きすぎます。";

TEST_F(StoreyDriftTest, ADriftAboveOneOver150IsReported) {
    // The ratio is 150 × strength / shear, both in kN: 150 × 20 / 25.81 = 116.23 falls below 150
    // and is reported, while 40 kN gives 232.47 and passes.
    const struct {
        const char* name;
        double strength, shear;
        std::vector<std::string> expected;
    } cases[] = {
        {"ratio 116.23", 20000, 25.81, {storey_1_x}},
        {"ratio 232.47", 40000, 25.81, {}},
        {"no strength: ratio 0", 0, 25.81, {storey_1_x}},
        {"no shear: no drift", 40000, 0, {}},
    };
    for (const auto& c : cases) {
        one_storey(c.strength, c.shear);
        EXPECT_EQ(check(), c.expected) << c.name;
    }
}

TEST_F(StoreyDriftTest, StoreysAreNamedAboveTheStoreysBelowTheTimberPart) {
    one_storey(20000, 25.81);
    vkcom.zone_info.storey_number_offset = 1;
    EXPECT_EQ(check(), (std::vector<std::string>{
                           "計算エラー   階[ 2 ]   Ｘ方向の層間変形角が大きすぎます。"}));
}

TEST_F(StoreyDriftTest, TheSecondaryDesignTakesItsOwnLimits) {
    one_storey(40000, 25.81);  // ratio 232.47
    vkcom.design_policy.secondary_design_flag = 1;
    // The limit is the denominator of the angle, so a larger number is stricter: 232.47 fails
    // against 240 and passes against 230.
    vkcom.design_policy.allowable_drift_first = 240;
    EXPECT_EQ(check(), (std::vector<std::string>{storey_1_x}));
    vkcom.design_policy.allowable_drift_first = 230;
    EXPECT_TRUE(check().empty());
}

TEST_F(StoreyDriftTest, AConcreteFirstStoreyIsJudgedByItsEnteredDisplacement) {
    const struct {
        const char* name;
        float displacement, limit;
        bool accepted;
    } cases[] = {
        {"ratio 200 against 200", 0.015f, 200, true},
        {"ratio 200 against 250", 0.015f, 250, false},
        {"no displacement: ratio 0", 0, 200, false},
    };
    for (const auto& c : cases) {
        // With no wall strength the timber rule would report X; the accepted row thus shows that
        // the entered displacement decides. The ratio is height over displacement, 3.0 / 0.015 =
        // 200, and meeting the limit exactly passes. A displacement of 0 counts as ratio 0.
        one_storey(0, 0);
        vkcom.building_shape.structure_kind = 2;
        vkcom.design_policy.first_storey_structural_height = 3.0f;
        vkcom.design_policy.seismic_displacement_x = c.displacement;
        vkcom.design_policy.seismic_displacement_y = 0.001f;
        vkcom.design_policy.allowable_drift_first = c.limit;
        EXPECT_EQ(check().size(), c.accepted ? 0u : 1u) << c.name;
    }
}

TEST_F(StoreyDriftTest, UpperStoreysComeFirstAndXBeforeY) {
    one_storey(0, 0);
    vkcom.kai = 2;
    vkcom.storey_heights.storey_height[1] = 3.0f;
    // No storey now has strength in either direction. Zero strength is reported even where the
    // shear is 0 too, which yields all four messages.
    work->py_red[0] = 0;
    EXPECT_EQ(check(), (std::vector<std::string>{
                           "計算エラー   階[ 2 ]   Ｘ方向の層間変形角が大きすぎます。", storey_1_x,
                           "計算エラー   階[ 2 ]   Ｙ方向の層間変形角が大きすぎます。",
                           "計算エラー   階[ 1 ]   Ｙ方向の層間変形角が大きすぎます。"}));
}

}  // namespace
}  // namespace vk_test
