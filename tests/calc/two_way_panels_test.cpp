// Member segments and two-way floor panels: where member lines are cut, which member a
// segment stands for, which cells start and make up a panel, and the panel's load class.
#include "tests/calc/two_way_floor_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Holds what the cutting test compares of a segment: its two X line numbers, counted from 1, and
// the kind of member it stands for.
struct segment_ends {
    int start_x;
    int end_x;
    int kind;
};

struct panel_segment_case {
    std::string name;
    std::vector<double> spans_y;  // m; two spans of 1.82 m in X
    // Runs after start_walls has laid out the storey and before the step, so a row only adds
    // members to a plan that already has its lines.
    std::function<void()> place;
    std::vector<segment_ends> x_segments;  // along Y line 1 of the last member placed first
};

class TwoWayPanelTest : public TwoWayFloorTest {
protected:
    // The X segments of the storey on the Y line.
    static std::vector<segment_ends> x_segments_on(int line) {
        std::vector<segment_ends> found;
        // Both ends must lie on the line, which leaves out Y segments that merely touch it. The
        // order of the step's list is kept, because the test compares by position.
        for (const member_segment& s : two_way_work.member_segments[0])
            if (s.start_y == line && s.end_y == line)
                found.push_back({s.start_x, s.end_x, s.member_kind});
        return found;
    }
};

const std::vector<panel_segment_case> segment_cases = {
    {"a Y beam starting at the middle node cuts the X beam",
     {1.82},
     [] {
         add_plan_beam(0, 1, 1, 3, 1);
         add_plan_beam(0, 2, 1, 2, 2);
     },
     {{1, 2, 1}, {2, 3, 1}}},
    {"without a Y beam the X beam stays whole",
     {1.82},
     [] { add_plan_beam(0, 1, 1, 3, 1); },
     {{1, 3, 1}}},
    {"a Y beam ending at the middle node from below cuts the X beam",
     {1.82, 1.82},
     [] {
         add_plan_beam(0, 1, 2, 3, 2);
         add_plan_beam(0, 2, 1, 2, 2);
     },
     {{1, 2, 1}, {2, 3, 1}}},
    {"a bearing wall wins over a beam starting at its node",
     {1.82},
     [] {
         add_plan_beam(0, 1, 1, 2, 1);
         add_plan_bearing_wall(0, 1, 1, 3, 1);
     },
     {{1, 3, segment_member_bearing_wall}}},
    {"a wall wins over a beam starting at its node",
     {1.82},
     [] {
         // The wall is placed before the beam here and after it in the row above, so neither
         // "first placed wins" nor "last placed wins" would satisfy both rows.
         add_plan_wall(0, 1, 1, 3, 1);
         add_plan_beam(0, 1, 1, 2, 1);
     },
     {{1, 3, segment_member_wall}}},
};

TEST_F(TwoWayPanelTest, MemberLinesAreCutWhereAMemberCrossesThem) {
    for (const panel_segment_case& c : segment_cases) {
        SCOPED_TRACE(c.name);
        start_walls(1, {1.82, 1.82}, c.spans_y);
        c.place();
        run_two_way_step();
        const std::vector<segment_ends> found = x_segments_on(static_cast<int>(c.spans_y.size()));
        ASSERT_EQ(found.size(), c.x_segments.size());
        for (size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k].start_x, c.x_segments[k].start_x) << "segment " << k;
            EXPECT_EQ(found[k].end_x, c.x_segments[k].end_x) << "segment " << k;
            EXPECT_EQ(found[k].kind, c.x_segments[k].kind) << "segment " << k;
        }
    }
}

TEST_F(TwoWayPanelTest, APanelTakesTheLoadClassOfItsFloorCode) {
    struct class_case {
        int16_t code;
        int16_t roof_flag;
        int load_class;
    };
    // Class 0 is expected twice, for code 128 with the roof flag set and for code 300 without it.
    for (const class_case& c : {class_case{128, 1, 0}, class_case{129, 0, 1}, class_case{64, 0, 2},
                                class_case{261, 0, 10}, class_case{300, 0, 0}}) {
        SCOPED_TRACE(c.code);
        start_panel({3.64}, {3.64}, {1, 2}, c.code, c.roof_flag);
        run_two_way_step();
        ASSERT_EQ(two_way_work.two_way_panel_count, 1);
        // The storey index starts at 0 but panels are numbered from 1, so the only panel has its
        // class at index 1.
        EXPECT_EQ(two_way_work.two_way_panel_class[0][1], c.load_class);
        // One member on each side of the square gives four strips. The test must stop here on a
        // wrong count, before strip(0) is read.
        ASSERT_EQ(strip_count(), 4);
        EXPECT_EQ(strip(0).load_class, c.load_class);
    }
}

TEST_F(TwoWayPanelTest, AStoreyWithoutJoistlessCellsHasNoPanels) {
    start_panel({3.64}, {3.64});
    vkcom.s_h[0][1][1].joistless_code = 0;
    // A count left over from an earlier run: the step has to clear it even when the storey has no
    // joistless cell.
    vkcom.joistless_strip_count[0] = 5;
    run_two_way_step();
    EXPECT_EQ(two_way_work.two_way_panel_count, 0);
    EXPECT_EQ(strip_count(), 0);
}

TEST_F(TwoWayPanelTest, ACellWithoutMembersBothWaysStartsNoPanelButLiesInOne) {
    start_panel({1.82, 5.46}, {3.64}, {1, 2, 3});
    joistless_cell(2, 1, 128);
    run_two_way_step();
    EXPECT_EQ(two_way_work.two_way_panel_count, 1);
    EXPECT_EQ(two_way_work.two_way_panel_grid[0][0], 1);
    EXPECT_EQ(two_way_work.two_way_panel_grid[0][1], 1);
    // Two strips along the split bottom and one for each of the other three sides.
    EXPECT_EQ(strip_count(), 5);
}

TEST_F(TwoWayPanelTest, TheFirstStoreyOfAConcreteBaseIsNumberedButNotDivided) {
    start_panel({3.64}, {3.64});
    // Numbering and dividing are separate outcomes: with this kind the panel is still counted, but
    // no strip is stored for it.
    vkcom.building_shape.structure_kind = 2;
    run_two_way_step();
    EXPECT_EQ(two_way_work.two_way_panel_count, 1);
    EXPECT_EQ(strip_count(), 0);
}

TEST_F(TwoWayPanelTest, RunningTheStepTwiceGivesTheSameResult) {
    start_panel({5.0, 1.0, 1.28}, {3.64}, {1, 2, 3, 4});
    run_two_way_step();
    // Copied by value, as are the strips below, because the second run writes its results to the
    // same places.
    const std::vector<member_segment> segments = two_way_work.member_segments[0];
    const int panels = two_way_work.two_way_panel_count;
    const int count = strip_count();
    std::vector<joistless_strip_record> records(&strip(0), &strip(0) + count);
    process_two_way_floor_loads();
    EXPECT_EQ(two_way_work.two_way_panel_count, panels);
    ASSERT_EQ(two_way_work.member_segments[0].size(), segments.size());
    for (size_t k = 0; k < segments.size(); ++k) {
        const member_segment& again = two_way_work.member_segments[0][k];
        EXPECT_EQ(again.start_x, segments[k].start_x);
        EXPECT_EQ(again.start_y, segments[k].start_y);
        EXPECT_EQ(again.end_x, segments[k].end_x);
        EXPECT_EQ(again.end_y, segments[k].end_y);
        EXPECT_EQ(again.member_index, segments[k].member_index);
    }
    ASSERT_EQ(strip_count(), count);
    for (int k = 0; k < count; ++k) {
        EXPECT_EQ(strip(k).segment_number, records[k].segment_number);
        EXPECT_EQ(strip(k).side, records[k].side);
        // The point counts must agree before the loop uses the first run's count to index the
        // second run's points.
        ASSERT_EQ(strip(k).plan_strip.point_count, records[k].plan_strip.point_count);
        for (int p = 0; p < records[k].plan_strip.point_count; ++p) {
            EXPECT_EQ(strip(k).plan_strip.points[p].x, records[k].plan_strip.points[p].x);
            EXPECT_EQ(strip(k).plan_strip.points[p].y, records[k].plan_strip.points[p].y);
        }
    }
}

TEST_F(TwoWayPanelTest, AFullGridFillsTheStripTableAndSaysSoOnce) {
    const std::vector<double> spans(99, 1.0);
    start_walls(1, spans, spans);
    for (int line = 1; line <= 100; ++line) {
        // Each beam spans the whole plan, so the step has to cut it at the 98 lines between its
        // ends, giving 99 segments.
        beam(1, line, 100, line);
        beam(line, 1, line, 100);
    }
    for (int y = 1; y < 100; ++y)
        for (int x = 1; x < 100; ++x) joistless_cell(x, y, 128);
    clear_warnings();
    run_two_way_step();
    // 100 lines of 99 segments in two directions make 19800 segments, and 99 by 99 cells make 9801
    // panels.
    EXPECT_EQ(two_way_work.member_segments[0].size(), 19800u);
    EXPECT_EQ(two_way_work.two_way_panel_count, 9801);
    // At four strips each, the panels would need 39204 entries, so the table is full after 2500 of
    // them.
    EXPECT_EQ(strip_count(), 10000);
    // The whole list is compared, so a second message for the remaining strips would fail the
    // test.
    EXPECT_EQ(warnings(),
              std::vector<std::string>{
                  "入力エラー   階[ 1 ]   両方向荷重の分割数が上限(10000)を超えました。"});
}

}  // namespace
}  // namespace vk_test
