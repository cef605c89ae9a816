// Storeys of the drift checks, their results entered through the named fields in every
// analysis case: the wall lines of the wall-line fixture (Y1 at y 0 with 19600 N, Y3 at
// y 8 with 3920 N, Y2 unmarked) under a storey shear of 17.5 kN against 25 kN of allowable
// strength, without torsion correction, storeys of 3.0 m, drift divisor 120.
#pragma once

#include "calc/member_design/drift_judgement.h"
#include "output/report_frame.h"
#include "tests/calc/wall_line_model.h"
#include "tests/support/output_fixture.h"

#include <functional>

namespace vk_test {

// The results of every analysis case changed alike; the current case is kept.
inline void in_every_case(const std::function<void()>& change) {
    const int current = get_analysis_case();
    for (int c = 0; c < 5; ++c) {
        select_analysis_case(c);
        change();
    }
    select_analysis_case(current);
}

// The storey shear Qi and the allowable strength Pi of X loading of storey index s.
inline void enter_storey_forces(int s, float shear, float strength) {
    qi(vkcom.kcal[s + 1], 0) = shear;
    existing_strength(vkcom.kcal[s], 0) = strength;
}

// The fixture's wall lines of X loading on storey index s, in the current case.
inline void enter_drift_lines(int s) {
    for (int g = 0; g < 3; ++g) {
        storey_result_record& first = vkcom.kcal[0];
        storey_result_record& r = vkcom.kcal[s];
        line_coordinate(r, 0, g) = line_coordinate(first, 0, g);
        line_strength(r, 0, g) = line_strength(first, 0, g);
        line_wall_flag(r, 0, g) = line_wall_flag(first, 0, g);
    }
}

class DriftTest : public WallLineTest {
protected:
    void SetUp() override {
        WallLineTest::SetUp();
        vkcom.torsion_correction = 0;
        vkcom.design_policy.stiffness_drift_angle = 120.0f;
        for (float& height : vkcom.storey_heights.storey_height) height = 3.0f;
        in_every_case([] { enter_storey_forces(0, 17.5f, 25.0f); });
        reset_route2_flags();
    }

    void TearDown() override {
        reset_route2_flags();
        set_report_case_range(0, 5);
        WallLineTest::TearDown();
    }

    // A second storey above the first with the same wall lines and forces.
    static void add_second_storey() {
        vkcom.kai = 2;
        in_every_case([] {
            enter_drift_lines(1);
            enter_storey_forces(1, 17.5f, 25.0f);
        });
    }

    OutputFixture output;
};

}  // namespace vk_test
