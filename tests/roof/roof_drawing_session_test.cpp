// A designer's session on the sample through the panels and the plan image: a hip roof,
// a roof beam on it and a load polygon bound to the beam, read back by the main program.
#include "calc/roof_load/roof_file.h"
#include "model/building_model.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/case_table.h"

namespace vk_test {
namespace {

using platform::MouseAction;
using platform::MouseButton;
using platform::PromptKind;
using roof::TForm1;

// The session drives the real window with simulated mouse input, closes it so that the roof file
// is written, and reads that file back with load_roof_file. Coordinates are given in plan
// millimetres and turned into pixels by the mouse helper, so the scale must be set before the
// first click. The parameter chooses whether the load polygon is undone before closing, which
// shows that both the polygon and its binding reach the file or vanish together.
class RoofDrawingSessionTest : public RoofClickTest, public ::testing::WithParamInterface<bool> {
protected:
    // The plan at 0.2 pixels per millimetre, snapping to nothing, so that the points land
    // where they are clicked.
    TForm1& open_sample(const std::string& sample) {
        TForm1& f = open(sample);
        f.show();
        for (platform::CheckBox* snap : {&f.CheckBox3, &f.CheckBox4, &f.CheckBox5, &f.CheckBox16})
            snap->set_checked(false);
        roof::editor.view_scale = 0.2;
        return f;
    }
    static void mouse(double x1, double y1, double x2, double y2, MouseButton button) {
        const platform::Point a = pixel(x1, y1);
        const platform::Point b = pixel(x2, y2);
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::press, button, {}, a.x, a.y);
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::move, button, {}, b.x, b.y);
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::release, button, {}, b.x, b.y);
    }
    // A click is a drag whose start and end coincide.
    static void left(double x, double y) { mouse(x, y, x, y, MouseButton::left); }
    static void right(double x, double y) { mouse(x, y, x, y, MouseButton::right); }
};

CASE_TEST(RoofDrawingSessionTest, AHipRoofABeamAndItsLoadPolygonReachTheMainProgram) {
    const bool undo_the_polygon = GetParam();
    const std::string sample = copy_sample();
    TForm1& f = open_sample(sample);
    const int sample_planes = slot(1).plane_count;
    ASSERT_EQ(sample_planes, 1);

    // The shape dialog opens during the drag that follows, so its answer has to be scripted first.
    // Shape 0 is the hip roof, whose four faces raise the count from 1 to 5.
    platform::script_modal_form("屋根一括", platform::modal_ok, [](platform::Form& form) {
        static_cast<roof::Tykeijo&>(form).RadioGroup1.set_item_index(0);
    });
    mouse(0, 0, 9100, 5460, MouseButton::left);
    ASSERT_EQ(slot(1).plane_count, 5);

    click_panels(&TForm1::Panel10, &TForm1::Panel21);
    // The beam lies on the ridge line: y is half of 5460, and the ends are 2730 in from 0 and from
    // 9100.
    left(2730, 2730);
    left(6370, 2730);
    ASSERT_EQ(slot(1).beam_count, 1);
    EXPECT_NEAR(beam_start(slot(1).beams[0]).z, 3200, 1e-9);
    EXPECT_NEAR(beam_end(slot(1).beams[0]).z, 3200, 1e-9);

    click_panels(&TForm1::Panel10, &TForm1::Panel25);
    // The point is the middle of the beam, (2730 + 6370) / 2 = 4550. The left click marks the
    // beam, the right click ends the choice and moves on to drawing the polygon.
    left(4550, 2730);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 8);
    right(4550, 2730);
    EXPECT_EQ(roof::editor.load_stage, 1);
    platform::script_modal_form("荷重割付多角形の作成", platform::modal_ok);
    mouse(2730, 0, 6370, 2730, MouseButton::left);
    ASSERT_EQ(slot(1).load_polygon_count, 1);
    EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 0), 1);
    EXPECT_EQ(roof::editor.load_stage, 0);

    if (undo_the_polygon) {
        platform::simulate_click(f.Button12);
        EXPECT_EQ(slot(1).load_polygon_count, 0);
        // Undo must clear the beam's entry as well, since 0 means no polygon and a 1 left behind
        // would point at a load that is gone.
        EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 0), 0);
    }
    platform::simulate_close_box(f);
    EXPECT_FALSE(f.visible());

    load_roof_file(sample);
    const roof_storey& read = vkcom.roof_model[1];
    EXPECT_EQ(read.plane_count, 5);
    ASSERT_EQ(read.beam_count, 1);
    EXPECT_EQ(read.load_polygon_count, undo_the_polygon ? 0 : 1);
    EXPECT_EQ(beam_allocated_polygon(read.beams[0], 0), undo_the_polygon ? 0 : 1);
    if (!undo_the_polygon) {
        EXPECT_EQ(polygon_allocated_to(read.load_polygons[0]), 1);
    }
}

CASE_TABLE(Endings, RoofDrawingSessionTest, vk_test::case_list(false, true),
           [](const auto& info) { return std::string(info.param ? "polygon_undone" : "kept"); });

}  // namespace
}  // namespace vk_test
