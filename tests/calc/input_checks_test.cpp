// The calculation's input checks: the first storey's grid order, the penthouse's floor
// area against the storey below, and the foundation-beam layout.
#include "calc/wall_quantity/input_checks.h"

#include "tests/calc/wind_area_model.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

using lines = std::vector<std::string>;

// Starts each test from a one-storey box with grid lines X1 to X3 and Y1 to Y3. The checks report
// through the warning log, which the tests compare whole, so an extra message fails as well as a
// missing one.
class InputCheckTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_box(1, {3.64, 3.64}, {2.73, 2.73}, {2.9f}, 3.4f);
        rebuild_node_index();
    }

    // Appends a beam and raises the shared count through the reference. Storey and grid numbers
    // count from 1, and the tests rebuild the node index after the last beam and before the check.
    static void add_foundation_beam(int storey, int start_x, int start_y, int end_x, int end_y) {
        int& count = vkcom.hcnt[foundation_beam_kind][0];
        foundation_beam_record& beam = vkcom.foundation_beam_layout[count++];
        beam = foundation_beam_record{};
        beam.storey = static_cast<int16_t>(storey);
        beam.start_x = static_cast<int16_t>(start_x);
        beam.start_y = static_cast<int16_t>(start_y);
        beam.end_x = static_cast<int16_t>(end_x);
        beam.end_y = static_cast<int16_t>(end_y);
    }
};

TEST_F(InputCheckTest, ANodeMovedPastItsNeighbourIsReportedWithBothGridNames) {
    const struct {
        double move;
        lines expected;
    } cases[] = {
        {3641.0, {"座標形状エラー： X2,Y1のＸ座標が隣のスパンのＸ座標を超えている"}},
        {3640.00005, {}},
    };
    // The X span is 3.64 m and the move is in millimetres: 3641 passes the neighbour at 3640 and
    // is reported, while an excess of 0.00005 is tolerated.
    for (const auto& c : cases) {
        Keisan->RichEdit2.clear();
        // The indices are storey, Y line and X line from 0, hence X2,Y1 in the message. The
        // positions must be refreshed before the check sees the move.
        vkcom.htbl[0][0][1].node_move_x = c.move;
        refresh_node_positions();
        check_grid_shape();
        EXPECT_EQ(warnings(), c.expected) << c.move;
    }
}

TEST_F(InputCheckTest, APenthouseLargerThanAnEighthOfTheTopStoreyIsReported) {
    const std::string too_large = "PH階面積エラー： PH階の床面積が下階の1/8を超えています";
    const struct {
        float storey_area;
        float penthouse_area;
        int as_fourth_storey;
        lines expected;
    } cases[] = {
        {100, 13, 0, {too_large}},
        {100, 12.5f, 0, {}},
        {0, 12.5f, 0, {"PH階面積エラー： 1階の床面積が小さすぎます"}},
        {100, 50, 1, {}},
    };
    vkcom.penthouse_flag = 1;
    // An eighth of 100 is 12.5, so 13 is reported and exactly 12.5 is not. A storey area of zero
    // gets its own message instead, and a penthouse counted as a fourth storey is not checked even
    // at 50.
    for (const auto& c : cases) {
        Keisan->RichEdit2.clear();
        vkcom.storey_heights.floor_areas.storey_area[0] = c.storey_area;
        vkcom.storey_heights.floor_areas.penthouse_floor_area = c.penthouse_area;
        vkcom.penthouse_as_fourth = c.as_fourth_storey;
        check_grid_shape();
        EXPECT_EQ(warnings(), c.expected) << c.storey_area << " " << c.penthouse_area;
    }
}

TEST_F(InputCheckTest, AFoundationBeamAboveTheLowestStoreyIsReportedAtItsStart) {
    vkcom.kai = 2;
    add_foundation_beam(2, 1, 1, 3, 1);
    rebuild_node_index();
    check_foundation_beam_layout();
    EXPECT_EQ(warnings(), lines{"基礎梁配置エラー： 基礎梁が最下階以外に配置されている　階[2] "
                                "X方向 X[X1] Y[Y1]"});
}

TEST_F(InputCheckTest, CrossingFoundationBeamsThatRunThroughEachOtherAreReportedFromBoth) {
    // One beam runs along Y2 from X1 to X3 and the other along X2 from Y1 to Y3. They meet at
    // X2,Y2, where neither ends, so each is reported against the other and the same line appears
    // twice.
    add_foundation_beam(1, 1, 2, 3, 2);
    add_foundation_beam(1, 2, 1, 2, 3);
    rebuild_node_index();
    check_foundation_beam_layout();
    const std::string crossing =
        "基礎梁配置エラー： 基礎梁の配置データが他の基礎梁端で切れていない　階[1] X[X2] Y[Y2]";
    EXPECT_EQ(warnings(), (lines{crossing, crossing}));
}

TEST_F(InputCheckTest, FoundationBeamsThatEndAtEachOtherAreNotReported) {
    // The X run is cut into two beams at X2,Y2 and the Y beam stops there, so the shared node is
    // an end of all three.
    add_foundation_beam(1, 1, 2, 2, 2);
    add_foundation_beam(1, 2, 2, 3, 2);
    add_foundation_beam(1, 2, 1, 2, 2);
    rebuild_node_index();
    check_foundation_beam_layout();
    EXPECT_EQ(warnings(), lines{});
}

}  // namespace
}  // namespace vk_test
