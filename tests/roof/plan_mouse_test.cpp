// The mouse on the roof plan: gestures from the image's events, the rubber figures, the grid
// read-out, the middle-button grid origin and the Shift-drag zoom.
#include "platform/simulate.h"
#include "tests/roof/roof_click_test_support.h"

#include <cmath>

namespace vk_test {
namespace {

using platform::MouseAction;
using platform::MouseButton;
using roof::editor;
using roof::TForm1;

class PlanMouseTest : public RoofClickTest {
protected:
    static platform::ShiftState with_shift() {
        platform::ShiftState shift;
        shift.shift = true;
        return shift;
    }
    void mouse(MouseAction action, MouseButton button, const platform::Point& p,
               platform::ShiftState shift = {}) {
        platform::simulate_mouse(roof::Form1->Image1, action, button, shift, p.x, p.y);
    }
    // Press, move and release with one button; equal end points make it a click, different ones a
    // drag.
    void gesture(MouseButton button, const platform::Point& from, const platform::Point& to,
                 platform::ShiftState shift = {}) {
        mouse(MouseAction::press, button, from, shift);
        mouse(MouseAction::move, button, to, shift);
        mouse(MouseAction::release, button, to, shift);
    }
    // Reads the pixels row by row, leaving out x1 and y1. Two results can be compared directly if
    // they were taken with the same bounds.
    std::vector<platform::Colour> image_bytes(int x0, int y0, int x1, int y1) {
        std::vector<platform::Colour> pixels;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                pixels.push_back(roof::Form1->Image1.canvas().pixel(x, y));
        return pixels;
    }
};

TEST_F(PlanMouseTest, AChordDispatchesNothingAndTheNextClickIsDispatched) {
    open_grid();
    const platform::Point p = pixel(3640, 2730);
    mouse(MouseAction::press, MouseButton::left, p);
    // The second button goes down while the first is held, which spoils the gesture for both:
    // neither release may set a point or take an undo snapshot.
    mouse(MouseAction::press, MouseButton::right, p);
    mouse(MouseAction::release, MouseButton::left, p);
    mouse(MouseAction::release, MouseButton::right, p);
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 0);
    // A normal click afterwards shows that the chord is forgotten once both buttons are up.
    gesture(MouseButton::left, p, p);
    EXPECT_EQ(editor.input_point_count, 1);
    EXPECT_EQ(editor.input_points[0].x, 3640.0);
    EXPECT_EQ(editor.input_points[0].y, 2730.0);
}

TEST_F(PlanMouseTest, AReleaseWithoutAPressDoesNothing) {
    open_grid();
    // A release can arrive alone, for instance when the button went down outside the image, so it
    // may not count as a click.
    mouse(MouseAction::release, MouseButton::left, pixel(3640, 2730));
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 0);
}

TEST_F(PlanMouseTest, AMiddleClickMovesTheGridOriginToTheSnappedPoint) {
    roof::TForm1& f = open_grid();
    const platform::Point p = pixel(3640, 2730);
    // The click is 2 pixels right of the grid point and 1 above it, and the fields still show the
    // exact grid coordinates. Moving the origin is no input, so it leaves neither a point nor an
    // undo snapshot.
    gesture(MouseButton::middle, {p.x + 2, p.y - 1}, {p.x + 2, p.y - 1});
    EXPECT_EQ(f.ComboBox3.text(), "3640.00");
    EXPECT_EQ(f.ComboBox4.text(), "2730.00");
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 0);
}

TEST_F(PlanMouseTest, AShiftDragBelow400MillimetresChangesNothing) {
    open_grid();
    const double scale = editor.view_scale;
    const double pan_x = editor.view_pan_x;
    const double pan_y = editor.view_pan_y;
    // The box measures 300 each way, under the limit of 400, so the drag is dropped and does not
    // fall back to a normal input either.
    gesture(MouseButton::left, pixel(1000, 1000), pixel(1300, 1300), with_shift());
    EXPECT_EQ(editor.view_scale, scale);
    EXPECT_EQ(editor.view_pan_x, pan_x);
    EXPECT_EQ(editor.view_pan_y, pan_y);
    EXPECT_EQ(editor.input_point_count, 0);
}

TEST_F(PlanMouseTest, AShiftDragOverTheBuildingFitsItIntoTheBox) {
    roof::TForm1& f = open_grid();
    const platform::Point a = pixel(0, 0);
    const platform::Point b = pixel(7280, 8190);
    // A pixel is a whole number, so the corners are turned back into plan positions to get the box
    // the drag really spans. This has to happen before the gesture, because the zoom changes the
    // conversion.
    const plane_point from = roof::plan_position(a.x, a.y);
    const plane_point to = roof::plan_position(b.x, b.y);
    gesture(MouseButton::left, a, b, with_shift());
    const int box_w = f.ScrollBox1.visible_width();
    const int box_h = f.ScrollBox1.visible_height();
    const double w = std::fabs(to.x - from.x);
    const double h = std::fabs(to.y - from.y);
    // The smaller of the two ratios is the scale at which both width and height fit into the
    // visible box.
    EXPECT_DOUBLE_EQ(editor.view_scale, std::min(box_w / w, box_h / h));
    // Converted after the zoom, so this uses the new view. The middle of the dragged box must lie
    // in the middle of the visible part, with one pixel left for rounding.
    const platform::Point centre = pixel((from.x + to.x) / 2, (from.y + to.y) / 2);
    EXPECT_NEAR(centre.x, f.ScrollBox1.horizontal_position() + box_w / 2, 1);
    EXPECT_NEAR(centre.y, f.ScrollBox1.vertical_position() + box_h / 2, 1);
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 0);
}

TEST_F(PlanMouseTest, TheStatusLineNamesTheGridPointUnderThePointer) {
    roof::TForm1& f = open_grid();
    const platform::Point p = pixel(3640, 2730);
    // No button is pressed. One pixel beside the grid point the line still gives its name and
    // exact coordinates.
    mouse(MouseAction::move, MouseButton::left, {p.x + 1, p.y + 1});
    EXPECT_EQ(f.Panel7.caption(), "X2,Y2  (  3640.0,  2730.0 )");
}

TEST_F(PlanMouseTest, RubberFiguresLeaveTheImageAsItWas) {
    roof::TForm1& f = open_grid();
    choose(&TForm1::Panel13);
    // Starts from a fresh drawing, so that the pixels kept as reference hold no leftovers of an
    // earlier figure.
    f.redraw_current_storey();
    const std::vector<platform::Colour> before = image_bytes(50, 1500, 450, 1950);
    const platform::Point a = pixel(0, 0);
    mouse(MouseAction::press, MouseButton::left, a);
    mouse(MouseAction::move, MouseButton::left, {a.x + 100, a.y - 200});
    // The second move has to take away the figure of the first before drawing its own; otherwise
    // the comparison after the release would fail.
    mouse(MouseAction::move, MouseButton::left, {a.x + 250, a.y - 300});
    EXPECT_NE(image_bytes(50, 1500, 450, 1950), before);
    mouse(MouseAction::release, MouseButton::left, {a.x + 250, a.y - 300});
    EXPECT_EQ(image_bytes(50, 1500, 450, 1950), before);
}

TEST_F(PlanMouseTest, TheRubberLineFollowsThePointerDuringAnInput) {
    roof::TForm1& f = open_grid();
    f.redraw_current_storey();
    const platform::Point a = pixel(0, 0);
    gesture(MouseButton::left, a, a);
    ASSERT_TRUE(editor.polyline_active);
    // Taken after the first click, so that anything the click itself drew belongs to the reference
    // and only the rubber line can make a difference.
    const std::vector<platform::Colour> before = image_bytes(50, 1500, 450, 1950);
    mouse(MouseAction::move, MouseButton::left, pixel(3640, 2730));
    EXPECT_NE(image_bytes(50, 1500, 450, 1950), before);
    // The input is still open, so the line is erased by an explicit call and not by a release; the
    // pixels must return exactly.
    roof::erase_rubber_line();
    EXPECT_EQ(image_bytes(50, 1500, 450, 1950), before);
}

}  // namespace
}  // namespace vk_test
