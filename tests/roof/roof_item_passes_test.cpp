// The per-kind drawing passes: colours by mark, widths, freed polygon slots, the fill by
// carrier and the monitor refresh.
#include "roof/roof_item_passes.h"
#include "tests/roof/roof_plan_test_support.h"
#include "tests/support/case_table.h"

namespace vk_test {
namespace {

// Each test puts members with chosen marks into storey slot 1, empties the recorder, runs one or
// more drawing passes and reads pens, brushes and positions back from the canvas records. The
// order of the records is part of the check, since it shows what is painted over what. Passes over
// a whole kind are also expected to refresh the monitor once, counted through a hook, which the
// marked-only plane pass must leave alone. The recorder has to be emptied after the form is opened
// and filled, or earlier drawing would be counted too.
class ItemPassTest : public RoofPlanTest {
protected:
    // Counting starts afresh after the editor's own first drawing; the count stands in for
    // the monitor view the editor's start attached.
    void start_counting() {
        recorder->clear();
        // The hook keeps a pointer to this fixture, so it has to be reset before the fixture is
        // destroyed.
        roof::monitor_refresh_hook = [this] { ++monitor_refreshes; };
        monitor_refreshes = 0;
    }
    // The legs are 900 long, so triangles placed 1000 apart stay clear of each other and can be
    // told apart by their first x.
    static std::vector<model_point> triangle(double x) {
        return {{x, 0, 0}, {x + 900, 0, 0}, {x, 900, 0}};
    }
    int monitor_refreshes = 0;
};

TEST_F(ItemPassTest, PlanesByMarkWithLabelsInTheirColour) {
    roof::TForm1& form = open_grid();
    press(form.Panel6);
    // The marked plane is stored first and still has to come second in the records: the pass goes
    // by mark, not by storage order, so marked outlines end up on top.
    set_plane_mark(add_plane(1, triangle(0)), 2);
    add_plane(1, triangle(1000));
    start_counting();
    EXPECT_EQ(roof::draw_roof_planes(1), 0);
    const std::vector<platform::CanvasRecord> lines = records("polyline");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.colour, rgb(roof::plan_lime));  // unmarked first
    EXPECT_EQ(lines[1].pen.colour, rgb(roof::plan_yellow));
    EXPECT_EQ(lines[1].pen.width, 2);
    EXPECT_EQ(lines[1].pen.mode, platform::PenMode::copy);
    EXPECT_EQ(text_record("0<>2z1")->font.colour, rgb(roof::plan_lime));
    EXPECT_EQ(text_record("0<>1z1")->font.colour, rgb(roof::plan_yellow));
    EXPECT_EQ(monitor_refreshes, 1);
    recorder->clear();
    EXPECT_EQ(roof::draw_marked_roof_planes(1), 0);
    EXPECT_EQ(records("polyline").size(), 1u);
    // The count is still 1 from the full pass, so drawing the marked planes alone did not refresh
    // the monitor.
    EXPECT_EQ(monitor_refreshes, 1);
}

TEST_F(ItemPassTest, PlanePassesDoNothingWhilePlanesAreHidden) {
    roof::TForm1& form = open_grid();
    // The plane is marked so that the marked-only pass would have something to draw if it ignored
    // the check box.
    set_plane_mark(add_plane(1, triangle(0)), 1);
    form.CheckBox9.set_checked(false);
    start_counting();
    EXPECT_EQ(roof::draw_roof_planes(1), -1);
    EXPECT_EQ(roof::draw_marked_roof_planes(1), -1);
    EXPECT_TRUE(recorder->records().empty());
    EXPECT_EQ(monitor_refreshes, 0);
}

// The colour is read only for a mark other than 0; unmarked members are compared with a colour
// that depends on their kind.
struct MemberMarkCase {
    const char* name;
    int mark;
    roof::plan_colour colour;
};

const MemberMarkCase member_mark_cases[] = {
    {"unmarked", 0, roof::plan_black},  // the kind's own colour
    {"selected", 1, roof::plan_yellow},
    {"transfer_member", 8, roof::plan_red},
};

class MemberPassTest : public ItemPassTest, public ::testing::WithParamInterface<MemberMarkCase> {};

CASE_TEST(MemberPassTest, BeamsStrutsAndSupportLinesByMark) {
    const MemberMarkCase& c = GetParam();
    open_grid();
    set_beam_mark(add_beam(1, {0, 0, 0}, {1000, 0, 0}), c.mark);
    set_support_mark(add_support(1, {0, 500, 0}, {1000, 500, 0}), c.mark);
    set_strut_mark(add_strut(1, {500, 1000, 0}), c.mark);
    start_counting();
    roof::draw_roof_beams(1);
    roof::draw_support_lines(1);
    roof::draw_roof_struts(1);
    const std::vector<platform::CanvasRecord> lines = records("polyline");
    ASSERT_EQ(lines.size(), 2u);
    // The records follow the calls: the beam's line comes first, then the support line. Without a
    // mark they differ in colour as well as in width.
    EXPECT_EQ(lines[0].pen.colour, c.mark ? rgb(c.colour) : rgb(roof::plan_fuchsia));
    EXPECT_EQ(lines[0].pen.width, 5);
    EXPECT_EQ(lines[1].pen.colour, c.mark ? rgb(c.colour) : rgb(roof::plan_white));
    EXPECT_EQ(lines[1].pen.width, 6);
    const std::vector<platform::CanvasRecord> symbols = records("ellipse");
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols[0].pen.colour, c.mark ? rgb(c.colour) : rgb(roof::plan_white));
    // The ellipse box is 8 pixels wide, a circle of radius 4.
    EXPECT_EQ(symbols[0].arguments[2] - symbols[0].arguments[0], 8);
    EXPECT_EQ(monitor_refreshes, 3);
    // The marked-only passes draw the marked members alone.
    recorder->clear();
    roof::draw_marked_roof_beams(1);
    roof::draw_marked_support_lines(1);
    roof::draw_marked_roof_struts(1);
    // A marked run gives two lines and one circle, 3 in all. Mark 8 counts as marked here just as
    // mark 1 does.
    EXPECT_EQ(records("polyline").size() + records("ellipse").size(), c.mark ? 3u : 0u);
}

CASE_TABLE(Cases, MemberPassTest, member_mark_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemPassTest, FreedPolygonSlotsAreNeverDrawn) {
    open_grid();
    load_polygon& freed = add_polygon(1, triangle(0));
    set_polygon_state(freed, 1);
    // The freed polygon is marked as well, so that both passes would show it if they looked at the
    // mark before the state.
    set_polygon_mark(freed, 1);
    set_polygon_mark(add_polygon(1, triangle(1000)), 1);
    add_polygon(1, triangle(2000));
    recorder->clear();
    roof::draw_load_polygons(1);
    const std::vector<platform::CanvasRecord> outlines = records("polyline");
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0].pen.colour, rgb(roof::plan_olive));
    EXPECT_EQ(outlines[1].pen.colour, rgb(roof::plan_yellow));
    recorder->clear();
    roof::draw_marked_load_polygons(1);
    ASSERT_EQ(records("polyline").size(), 1u);
    // The only outline left starts at x = 1000, so it is the second polygon and not the freed one
    // at 0.
    EXPECT_EQ(records("polyline")[0].arguments[0], roof::plan_pixel(1000, 0).x);
}

TEST_F(ItemPassTest, FilledPolygonsShowTheirCarrier) {
    roof::TForm1& form = open_grid();
    press(form.Panel26);
    for (int k = 0; k < 4; ++k) add_polygon(1, triangle(1000.0 * k));
    // Polygon numbers count from 1 and the middle argument is the place in the member's list.
    // Polygon 1 goes to the beam, 2 to the strut, 3 to the support line, and 4 stays without a
    // carrier, which matches the order of the expected colours.
    set_beam_allocated_polygon(add_beam(1, {0, 0, 0}, {1, 0, 0}), 0, 1);
    set_strut_allocated_polygon(add_strut(1, {0, 0, 0}), 0, 2);
    set_support_allocated_polygon(add_support(1, {0, 0, 0}, {1, 0, 0}), 0, 3);
    recorder->clear();
    roof::draw_load_polygons(1);
    const std::vector<platform::CanvasRecord> fills = records("polygon");
    ASSERT_EQ(fills.size(), 4u);
    const roof::plan_colour expected[] = {roof::plan_purple, roof::plan_gray, roof::plan_teal,
                                          roof::plan_navy};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(fills[k].brush.colour, rgb(expected[k])) << k;
        EXPECT_EQ(fills[k].pen.colour, rgb(roof::plan_olive)) << k;
    }
    // The last fill was navy, so a black brush here shows that the pass puts the brush back when
    // it is done.
    EXPECT_EQ(form.Image1.canvas().brush.colour, platform::colour_black);
}

TEST_F(ItemPassTest, PendingInputIsExclusiveOr) {
    open_grid();
    roof::editor.input_points[0] = {0, 0, 0};
    roof::editor.input_points[1] = {1000, 0, 0};
    roof::editor.input_point_count = 2;
    recorder->clear();
    roof::draw_pending_input();
    ASSERT_EQ(records("polyline").size(), 1u);
    // Drawing the same line again with an exclusive-or pen removes it, which lets pending input be
    // taken back without repainting the plan.
    EXPECT_EQ(records("polyline")[0].pen.mode, platform::PenMode::xor_pen);
    EXPECT_EQ(records("polyline")[0].pen.colour, rgb(roof::plan_white));
}

}  // namespace
}  // namespace vk_test
