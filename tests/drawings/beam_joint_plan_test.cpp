// The beam-joint plan of the two-by-three building in a DXF file.
#include "drawings/beam_joint_plan.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/page_windows.h"
#include "tests/drawings/joint_building.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using vk_test::dxf_readout;
using vk_test::Lines;
using namespace vk_test::joint_plan;

int count_texts(const dxf_readout& dxf, const std::string& text) {
    return vk_test::count_text(dxf.texts(""), text);
}

class BeamJointPlanDxf : public ::testing::Test {
protected:
    dxf_readout drawn(int default_group = 1, const std::function<void()>& window = [] {}) {
        vk_test::build_joint_building();
        return vk_test::drawn_in_dxf(fixture_, [&] {
            vk_test::whole_grid_window();
            window();
            result_ = draw_beam_joint_plan(default_group, 0);
        });
    }
    vk_test::OutputFixture fixture_;
    int result_ = -1;
};

TEST_F(BeamJointPlanDxf, SizesThatDifferFromTheDefault) {
    const dxf_readout dxf = drawn();
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});
    const plane_point o = origin_of(dxf);
    // X beam on Y2, X1-X2, no column at either end: M = (1000, 2000).
    EXPECT_TRUE(text_at(dxf, "", "105×240", o.x + 1000 - 270, o.y + 2000 - 24));
    // Y beam on X2 from the column at X2/Y1: drawn from 70 to 4000, M = (2000, 2035).
    EXPECT_TRUE(text_at(dxf, "", "105", o.x + 2000, o.y + 2035 + 192));
    EXPECT_TRUE(text_at(dxf, "", "×", o.x + 2000 + 45, o.y + 2035 + 72));
    EXPECT_TRUE(text_at(dxf, "", "240", o.x + 2000, o.y + 2035 - 60));
    EXPECT_EQ(count_texts(dxf, "120×240"), 0);  // the default section
}

TEST_F(BeamJointPlanDxf, HardwareAtBothEndsOfTheBeamCalculationLine) {
    const dxf_readout dxf = drawn();
    const plane_point o = origin_of(dxf);
    // Past the brace marks of a wall crossing at either end: 20 units and a quarter cell.
    EXPECT_TRUE(text_at(dxf, beam_layer, "BH1,2", o.x + 50, o.y + 4000 + 156));
    EXPECT_TRUE(text_at(dxf, beam_layer, "3.25", o.x + 50, o.y + 4000 - 24));
    EXPECT_TRUE(text_at(dxf, beam_layer, "BH1,1", o.x + 4000 - 50 - 450, o.y + 4000 + 156));
    EXPECT_TRUE(text_at(dxf, beam_layer, "1.50", o.x + 4000 - 50 - 360, o.y + 4000 - 24));
}

TEST_F(BeamJointPlanDxf, MembersStopShortOfColumnsOnly) {
    const dxf_readout dxf = drawn();
    const plane_point o = origin_of(dxf);
    // W2 on Y3 from the column at X1 to the node X2.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 70, 4000, 2000, 4000));
    EXPECT_TRUE(dxf.has("CIRCLE", column_layer, {o.x + 2000, o.y, 100}));
    EXPECT_TRUE(line_between(dxf, column_layer, o, -50, -50, 50, -50));
    // W1 from column to column, and its cross brace 10 and 20 units to its left.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 70, 0, 5930, 0));
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 70, 10, 5930, 10));
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 5930, 10, 70, 20));
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 5930, 10, 5930, 20));
    EXPECT_EQ(dxf.of_kind("LINE", wall_layer).size(), 4u + 6u);
}

TEST_F(BeamJointPlanDxf, DefaultGroupCarriedByNoMemberLabelsEveryGroupedMember) {
    const dxf_readout dxf = drawn(9);
    // The beam on Y3 and the four bearing walls.
    EXPECT_EQ(count_texts(dxf, "120×240"), 3);  // beam on Y3, walls W1 and W2 along X
    EXPECT_EQ(count_texts(dxf, "120"), 2);      // walls W3 and W4 along Y
}

TEST_F(BeamJointPlanDxf, LineStartingLeftOfTheWindowShowsItsEndOnly) {
    const dxf_readout dxf = drawn(1, [] {
        set_page_window_origin(0, 0, 0, 1, 0);
        set_page_window_start({1, 0, 0});
    });
    EXPECT_EQ(count_texts(dxf, "BH1,2"), 0);
    EXPECT_EQ(count_texts(dxf, "3.25"), 0);
    EXPECT_EQ(count_texts(dxf, "BH1,1"), 1);
    EXPECT_EQ(count_texts(dxf, "1.50"), 1);
}

}  // namespace
