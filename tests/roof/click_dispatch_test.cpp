// The roof editor's gestures: the action codes, the point input, the window actions and the
// undo snapshots around them.
#include "roof/input_actions.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/case_table.h"

namespace vk_test {
namespace {

using roof::editor;
using roof::TForm1;

struct CodeCase {
    const char* name;
    // PanelOf values are pointers to members, so the table can be built before any form exists;
    // the panel itself is looked up on the open form.
    PanelOf mode;
    PanelOf kind;
    int travel_x;  // pixels from the press to the release
    int travel_y;
    int button;
    bool input_in_progress;
    int code;
};

// A right click adds 1 to the base code of the pressed panels and a drag adds 100, so a drag in
// beam input gives 600 + 100 = 700. The travel is the sum of both distances: 6 + 4 = 10 is still a
// click and 6 + 5 = 11 is a drag, though the straight distance is under 8 pixels.
const CodeCase code_cases[] = {
    {"plane_left_click", &TForm1::Panel10, &TForm1::Panel9, 0, 0, 0, false, 0},
    {"plane_right_click", &TForm1::Panel10, &TForm1::Panel9, 0, 0, 1, false, 1},
    {"plane_left_drag", &TForm1::Panel10, &TForm1::Panel9, 40, 30, 0, false, 100},
    {"beam_left_drag", &TForm1::Panel10, &TForm1::Panel21, 40, 30, 0, false, 700},
    {"measure_left_click", &TForm1::Panel12, &TForm1::Panel32, 0, 0, 0, false, 2400},
    {"load_floor_list_left_drag", &TForm1::Panel11, &TForm1::Panel29, 0, 50, 0, false, 4900},
    {"ten_pixels_is_a_click", &TForm1::Panel10, &TForm1::Panel9, 6, -4, 0, false, 0},
    {"eleven_pixels_is_a_drag", &TForm1::Panel10, &TForm1::Panel9, 6, -5, 0, false, 100},
    {"input_in_progress_clicks", &TForm1::Panel10, &TForm1::Panel9, 300, 300, 0, true, 0},
    {"function_mode", &TForm1::Panel13, nullptr, 0, 0, 1, false, 3001},
};

class ActionCodeTest : public RoofClickTest, public ::testing::WithParamInterface<CodeCase> {};

CASE_TEST(ActionCodeTest, ComesFromThePressedPanelsTheButtonAndTheTravel) {
    const CodeCase& c = GetParam();
    open_exact();
    choose(c.mode, c.kind);
    // Setting the flag directly stands for an outline already begun. With it on, even a travel of
    // 300 by 300 pixels counts as a click, so a shaky hand does not break off the outline.
    editor.polyline_active = c.input_in_progress;
    EXPECT_EQ(roof::plan_action_code(500, 500, 500 + c.travel_x, 500 + c.travel_y, c.button),
              c.code);
}

CASE_TABLE(Cases, ActionCodeTest, code_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofClickTest, TheEditorStartsInRoofPlaneInput) {
    open_grid();
    EXPECT_EQ(roof::plan_action_base(), 0);
    EXPECT_FALSE(editor.free_cursor);
}

TEST_F(RoofClickTest, ARightClickAfterTwoPointsDropsThem) {
    open_exact();
    click(0, 0);
    click(3640, 0);
    EXPECT_EQ(editor.input_point_count, 2);
    EXPECT_TRUE(editor.polyline_active);
    // The button shows while an outline is being entered.
    EXPECT_TRUE(roof::Form1->Button14.visible());
    click(0, 0, 1);
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
    // Two points make no plane, so the right click drops them without storing anything.
    EXPECT_EQ(slot(1).plane_count, 0);
}

TEST_F(RoofClickTest, ARectangleWhoseCornersSnapToOneXDoesNothing) {
    roof::TForm1& form = open_grid();
    form.CheckBox3.set_checked(false);
    form.CheckBox5.set_checked(false);
    form.CheckBox16.set_checked(false);  // the grid lines alone: 0, 3640 and 7280 across
    // Opening the form may have drawn already; the recorder is emptied so that only the drag is
    // judged.
    recorder->clear();
    // 100 and 900 are both nearer to 0 than to 3640, so the rectangle has no width and neither a
    // drawing nor a dialog may follow.
    drag(100, 100, 900, 2000);           // both corners go to the grid line X1
    EXPECT_TRUE(recorder->records().empty());
    // The dialog opens inside the drag, so its answer has to be scripted first. Cancelling it must
    // also clear the corner points, as the last check shows.
    platform::script_modal_form("屋根一括", platform::modal_cancel);
    drag(100, 100, 3500, 2600);          // corners (0, 0) and (3640, 2730): outline and redraw
    EXPECT_FALSE(polylines(roof::plan_white, 2).empty());
    EXPECT_EQ(editor.input_point_count, 0);
}

struct OrientationCase {
    const char* name;
    std::vector<model_point> points;
    std::vector<model_point> oriented;
};

// Each z marks its corner, so the comparison shows that whole points change places and not just x
// and y. The expected outline is the exact reverse, which also makes the last corner the first.
const std::vector<model_point> clockwise = {
    {0, 0, 1}, {0, 5460, 2}, {9100, 5460, 3}, {9100, 0, 4}};
const std::vector<model_point> counter_clockwise = {
    {9100, 0, 4}, {9100, 5460, 3}, {0, 5460, 2}, {0, 0, 1}};

class OrientationTest : public ::testing::TestWithParam<OrientationCase> {};

CASE_TEST(OrientationTest, TurnsTheOutlineCounterClockwise) {
    const OrientationCase& c = GetParam();
    // The editor state is global, so points left by an earlier test are cleared before the count
    // and the points are set.
    roof::reset_editor_state();
    editor.input_point_count = int(c.points.size());
    std::copy(c.points.begin(), c.points.end(), editor.input_points);
    roof::orient_input_points();
    for (size_t k = 0; k < c.oriented.size(); ++k) {
        EXPECT_EQ(editor.input_points[k].x, c.oriented[k].x) << k;
        EXPECT_EQ(editor.input_points[k].y, c.oriented[k].y) << k;
        EXPECT_EQ(editor.input_points[k].z, c.oriented[k].z) << k;
    }
}

CASE_TABLE(Cases, OrientationTest,
           vk_test::case_list(
               OrientationCase{"clockwise_reversed", clockwise, counter_clockwise},
               OrientationCase{"counter_clockwise_kept", counter_clockwise, counter_clockwise},
               OrientationCase{"single_point_reversed_harmlessly", {{5, 6, 7}}, {{5, 6, 7}}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofClickTest, ARightClickWithAPendingSupportPointDropsOnlyThePoint) {
    open_exact();
    choose(&TForm1::Panel10, &TForm1::Panel20);
    editor.free_cursor = false;
    add_support(1, {0, 0, 0}, {3640, 0, 0});
    set_support_mark(slot(1).support_lines[0], 1);
    click(0, 2730);
    EXPECT_EQ(editor.input_point_count, 1);
    // A right click has two things it could drop here, the pending point and the selected line. It
    // takes only the point; the line keeps its mark of 1 for the next try.
    click(0, 2730, 1);
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
    EXPECT_EQ(slot(1).support_count, 1);
    EXPECT_EQ(support_mark(slot(1).support_lines[0]), 1);
}

TEST_F(RoofClickTest, AWindowTogglesTheLineNearestItsCentreAndTheLinesInside) {
    open_exact();
    choose(&TForm1::Panel10, &TForm1::Panel20);
    add_support(1, {-2000, 2300, 0}, {6000, 2300, 0});  // 300 mm below the centre, ends out
    add_support(1, {1000, 3000, 0}, {1500, 3000, 0});   // both ends inside
    add_support(1, {0, 5000, 0}, {4000, 5000, 0});      // far away
    drag(500, 2000, 2500, 3200);                        // centre (1500, 2600)
    EXPECT_EQ(support_mark(slot(1).support_lines[0]), 1);
    EXPECT_EQ(support_mark(slot(1).support_lines[1]), 1);
    EXPECT_EQ(support_mark(slot(1).support_lines[2]), 0);
    // The same window again takes the same two lines and turns their marks back to 0.
    drag(500, 2000, 2500, 3200);
    EXPECT_EQ(support_mark(slot(1).support_lines[0]), 0);
    EXPECT_EQ(support_mark(slot(1).support_lines[1]), 0);
}

TEST_F(RoofClickTest, AChosenTransferBeamNearestTheWindowBecomesSelected) {
    open_exact();
    choose(&TForm1::Panel10, &TForm1::Panel21);
    // The beam passes 100 mm from the centre (1500, 2600), so it qualifies both as nearest and as
    // inside. Its mark must go from 8 to 1 and stay there, so it may not be changed a second time
    // for the second reason.
    add_beam(1, {1000, 2500, 0}, {2000, 2500, 0});  // both ends inside and nearest
    set_beam_mark(slot(1).beams[0], 8);
    drag(500, 2000, 2500, 3200);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 1);
}

// One change of height or position, made by dragging a window. The button matters only for
// relative amounts, where left adds and right subtracts; an absolute amount replaces the value
// whichever button is used.
struct WindowChangeCase {
    const char* name;
    PanelOf kind;
    bool relative;
    int button;
    const char* amount_x;  // 高さ or X
    const char* amount_y;  // Y (座標移動 only)
    model_point from;
    model_point to;
    // Null where the amounts are valid; the cases that leave it out expect no message.
    const char* refusal = nullptr;  // the message of an amount that is no number
};

// From z = 3000 a relative 500 gives 2500 with the right button and 3500 with the left, while an
// absolute 500 gives 500 with both. A move changes x and y and keeps z: relative 100 and 0 takes
// (1000, 1000) to (1100, 1000), absolute 100 and 200 to (100, 200).
const WindowChangeCase window_change_cases[] = {
    {"height_relative_right_lowers",
     &TForm1::Panel14,
     true,
     1,
     "500",
     "",
     {1000, 1000, 3000},
     {1000, 1000, 2500}},
    {"height_relative_left_raises",
     &TForm1::Panel14,
     true,
     0,
     "500",
     "",
     {1000, 1000, 3000},
     {1000, 1000, 3500}},
    {"height_absolute_left",
     &TForm1::Panel14,
     false,
     0,
     "500",
     "",
     {1000, 1000, 3000},
     {1000, 1000, 500}},
    {"height_absolute_right",
     &TForm1::Panel14,
     false,
     1,
     "500",
     "",
     {1000, 1000, 3000},
     {1000, 1000, 500}},
    {"move_relative_left",
     &TForm1::Panel18,
     true,
     0,
     "100",
     "0",
     {1000, 1000, 3000},
     {1100, 1000, 3000}},
    {"move_absolute_right",
     &TForm1::Panel18,
     false,
     1,
     "100",
     "200",
     {1000, 1000, 3000},
     {100, 200, 3000}},
    // Amounts typed with an input method on are their numbers; an amount that is no number
    // is named and changes nothing.
    {"height_in_full_width_digits",
     &TForm1::Panel14,
     true,
     0,
     "＋５００",
     "",
     {1000, 1000, 3000},
     {1000, 1000, 3500}},
    {"move_in_full_width_digits",
     &TForm1::Panel18,
     false,
     0,
     "１００．５",
     "－２００",
     {1000, 1000, 3000},
     {100.5, -200, 3000}},
    {"height_with_its_unit_changes_nothing",
     &TForm1::Panel14,
     true,
     0,
     "500mm",
     "",
     {1000, 1000, 3000},
     {1000, 1000, 3000},
     "高さ(mm)の入力値[500mm]は数値ではありません。数値を入力してください"},
    {"move_with_a_comma_changes_nothing",
     &TForm1::Panel18,
     false,
     0,
     "100",
     "2,5",
     {1000, 1000, 3000},
     {1000, 1000, 3000},
     "Y(mm)の入力値[2,5]は数値ではありません。数値を入力してください"},
};

class WindowChangeTest : public RoofClickTest,
                         public ::testing::WithParamInterface<WindowChangeCase> {
protected:
    // One point of every kind at `p`, and one outside the window; every kind displayed.
    void points_of_every_kind(const model_point& p) {
        // This point is well outside the window of 500 to 1500. Members reach from `p` to it, so
        // each has a point that must change and one that must not.
        const model_point outside{6000, 6000, p.z};
        add_plane(1, {p, outside, {6000, 0, p.z}});
        add_polygon(1, {p, outside, {6000, 0, p.z}});
        // A freed polygon stays in the array with its old corners, so the window action has to
        // skip it by its state.
        set_polygon_state(add_polygon(1, {p, outside, {6000, 0, p.z}}), 1);  // a freed slot
        add_beam(1, p, outside);
        add_strut(1, p);
        // The support line has `p` at its end while the beam has it at its start, so between them
        // both ends of a line are tried.
        add_support(1, outside, p);
        roof_storey& s = slot(1);
        set_assist_point_position(s.points[s.point_count++], p);
        roof::TForm1& f = *roof::Form1;
        for (platform::CheckBox* shown : {&f.CheckBox9, &f.CheckBox10, &f.CheckBox11,
                                          &f.CheckBox12, &f.CheckBox13, &f.CheckBox17})
            shown->set_checked(true);
    }
};

void expect_point(const model_point& actual, const model_point& expected, const char* what) {
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}

CASE_TEST(WindowChangeTest, ChangesEveryPointInsideTheWindow) {
    const WindowChangeCase& c = GetParam();
    roof::TForm1& f = open_exact();
    choose(&TForm1::Panel12, c.kind);
    points_of_every_kind(c.from);
    // The height and the move have their own edit boxes and their own relative switch, so only
    // those of the chosen kind are filled.
    if (c.kind == &TForm1::Panel14) {
        f.Edit3.set_text(c.amount_x);
        f.CheckBox1.set_checked(c.relative);
    } else {
        f.Edit4.set_text(c.amount_x);
        f.Edit5.set_text(c.amount_y);
        f.CheckBox2.set_checked(c.relative);
    }
    // The message comes up during the drag, so it is scripted beforehand; in these cases the
    // expected point equals the starting one.
    if (c.refusal) platform::script_prompt(platform::PromptKind::confirm_box, c.refusal);
    drag(500, 500, 1500, 1500, c.button);
    roof_storey& s = slot(1);
    expect_point(plane_vertex(s.planes[0], 0), c.to, "plane");
    expect_point(polygon_vertex(s.load_polygons[0], 0), c.to, "load polygon");
    // The freed slot has a corner inside the window too, but keeps its old position.
    expect_point(polygon_vertex(s.load_polygons[1], 0), c.from, "freed slot");
    expect_point(beam_start(s.beams[0]), c.to, "beam");
    expect_point(strut_position(s.struts[0]), c.to, "strut");
    expect_point(support_end(s.support_lines[0]), c.to, "support line");
    expect_point(assist_point_position(s.points[0]), c.to, "registered point");
    // The change is made point by point: the second corner of the same plane lies outside and
    // stays, so the plane is reshaped and not moved as a whole.
    expect_point(plane_vertex(s.planes[0], 1), {6000, 6000, c.from.z}, "outside");
}

CASE_TABLE(Cases, WindowChangeTest, window_change_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofClickTest, AWindowTogglesTheStrutsAndRegisteredPointsInside) {
    open_exact();
    add_strut(1, {1000, 1000, 0});
    add_strut(1, {3000, 3000, 0});
    roof_storey& s = slot(1);
    set_assist_point_position(s.points[s.point_count++], {1200, 1200, 0});
    choose(&TForm1::Panel10, &TForm1::Panel22);
    // The window holds the strut at (1000, 1000) and not the one at (3000, 3000). A second drag
    // over it takes the mark away again.
    drag(500, 500, 1500, 1500);
    EXPECT_EQ(strut_mark(s.struts[0]), 1);
    EXPECT_EQ(strut_mark(s.struts[1]), 0);
    drag(500, 500, 1500, 1500);
    EXPECT_EQ(strut_mark(s.struts[0]), 0);
    // Registered points are marked under a panel of their own, so the mode is changed before the
    // same window is drawn.
    choose(&TForm1::Panel12, &TForm1::Panel33);
    drag(500, 500, 1500, 1500);
    EXPECT_EQ(assist_point_mark(s.points[0]), 1);
}

TEST_F(RoofClickTest, AMeasurementShowsDistanceAndAngle) {
    open_exact();
    choose(&TForm1::Panel12, &TForm1::Panel32);
    editor.free_cursor = false;
    click(0, 0);
    // The first click only sets the starting point; the box opens on the second, so it is scripted
    // between the two. From (0, 0) to (0, 1000) the distance is 1000 and the angle from the X axis
    // is 90 degrees.
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "距離(XY面)=1000.00(mm) 角度=90.000(度)です");
    click(0, 1000);
    // Showing the result ends the measurement, and the next click starts a new one.
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
}

TEST_F(RoofClickTest, APolygonStopsAtTheCapacityOfTheInput) {
    open_exact();
    // The points are 10 mm apart, so the last one, at x = 1270, is number 128 and the input is
    // exactly full.
    for (int k = 0; k < roof::input_point_capacity; ++k) click(10.0 * k, 0);
    ASSERT_EQ(editor.input_point_count, roof::input_point_capacity);
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "入力点のデータ数が最大数に達しました");
    click(5000, 5000);
    // The click beyond the capacity is reported and dropped. The last stored point is not
    // overwritten and the outline stays open, so the user can still finish it.
    EXPECT_EQ(editor.input_point_count, roof::input_point_capacity);
    EXPECT_EQ(editor.input_points[roof::input_point_capacity - 1].x, 1270.0);
    EXPECT_TRUE(editor.polyline_active);
}

TEST_F(RoofClickTest, TheFirstGestureRecordsTheStateBeforeAndAfterAChange) {
    roof::TForm1& f = open_exact();
    add_plane(1, square(0, 0, 3000));
    choose(&TForm1::Panel11, &TForm1::Panel15);
    // Even a click that finds nothing records the state before it, which gives the ring its first
    // snapshot. One snapshot leaves nothing to go back to, so Button12 stays hidden.
    click(5000, 5000);  // nothing there
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 1);
    EXPECT_FALSE(f.Button12.visible());
    // This click falls inside the plane and changes something, so the state after it is recorded
    // as the second snapshot and Button12 appears. Button13 stays hidden, as no step back has been
    // taken.
    click(100, 100);
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 2);
    EXPECT_TRUE(f.Button12.visible());
    EXPECT_FALSE(f.Button13.visible());
}

}  // namespace
}  // namespace vk_test
