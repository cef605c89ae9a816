// The placement editor inside the main program: open on the sample project at start,
// refreshed when the model is replaced, freed by the change check.
#include "app/haichi_form.h"
#include "app/haichi_undo.h"
#include "app/plan_drawing.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "platform/simulate.h"
#include "tests/app/main_window_fixture.h"

namespace vk_test {
namespace {

class EditorInMainWindow : public MainWindowTest {
protected:
    void start_on_sample() {
        provide_sample();
        start();
        ASSERT_NE(Haiti, nullptr);
    }

    static platform::Colour pixel(int x, int y) {
        return Haiti->plan_image()->canvas().pixel(x, y);
    }

    // The pixel `dx`, `dy` pixels away from where the plan point (x, y) mm is drawn.
    static platform::Colour pixel_beside(double x, double y, int dx, int dy) {
        int px = 0, py = 0;
        plan_to_pixels(*Haiti, 1, &x, &y, &px, &py);
        return pixel(px + dx, py + dy);
    }
};

TEST_F(EditorInMainWindow, TheSampleOpensOnItsPlan) {
    start_on_sample();
    MainForm->show();
    THaiti& form = *Haiti;
    EXPECT_EQ(form.caption(), "配置入力");
    EXPECT_EQ(form.HITabControl1.tab(0), "耐力壁");
    EXPECT_EQ(form.Edit1.text(), "75");
    EXPECT_TRUE(form.RadioButton1.checked());
    EXPECT_FALSE(form.RadioButton2.enabled());
    EXPECT_FALSE(form.RadioButton3.enabled());
    platform::Image* plan = form.plan_image();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->name(), "wi00");
    EXPECT_EQ(form.plan_panel()->name(), "wp00");
    EXPECT_EQ(plan->picture().width(), 2400);
    EXPECT_EQ(plan->picture().height(), 2400);
    EXPECT_EQ(form.ScrollBox1.vertical_range(), 2400);
    // Node (1, 1) at (3640, 2730) mm: a grey node mark; node (0, 0) carries a column; the
    // wall along Y1 runs from X1 to X3; the background is black.
    EXPECT_EQ(pixel_beside(3640, 2730, -1, -1), plan_colour::grey);
    EXPECT_EQ(pixel_beside(0, 0, -4, 0), plan_colour::aqua);
    EXPECT_EQ(pixel_beside(0, 0, 70, -3), plan_colour::white);
    EXPECT_EQ(pixel_beside(0, 0, 70, -50), platform::colour_black);
    form.Label1Click();
    EXPECT_EQ(form.plan_image(), plan);
    EXPECT_EQ(form.find_component("wi00"), plan);
    // Pictures to look at: the editor and its plan.
    EXPECT_TRUE(form.grab_to_png(earlier_directory + "/placement_editor.png"));
    EXPECT_TRUE(plan->save_png(earlier_directory + "/placement_plan.png"));
}

TEST_F(EditorInMainWindow, TheRefreshRedrawsTheOpenEditor) {
    start_on_sample();
    platform::ScrollBox& scroll = Haiti->ScrollBox1;
    scroll.set_horizontal_position(0);
    scroll.set_vertical_position(0);
    Haiti->Panel4.show();
    // A stray red pixel inside the building, 70 pixels right of and 50 above node (0, 0).
    const double origin = 0;
    int stray_x = 0, stray_y = 0;
    plan_to_pixels(*Haiti, 1, &origin, &origin, &stray_x, &stray_y);
    stray_x += 70;
    stray_y -= 50;
    Haiti->plan_image()->canvas().set_pixel(stray_x, stray_y, plan_colour::red);
    MainForm->Label1Click();
    // The view goes back to the building: its middle, (3640, 4095) mm between X1-X3 and
    // Y1-Y4, in the middle of the visible plan.
    const double middle_x = 3640, middle_y = 4095;
    int px = 0, py = 0;
    plan_to_pixels(*Haiti, 1, &middle_x, &middle_y, &px, &py);
    EXPECT_NEAR(scroll.horizontal_position() + scroll.visible_width() / 2, px, 1);
    EXPECT_NEAR(scroll.vertical_position() + scroll.visible_height() / 2, py, 1);
    EXPECT_FALSE(Haiti->Panel4.visible());
    EXPECT_EQ(pixel(stray_x, stray_y), platform::colour_black);
}

TEST_F(EditorInMainWindow, TheChangeCheckAndItsSaveAsFreeTheEditor) {
    start_on_sample();
    MainForm->Label2Click();
    EXPECT_EQ(Haiti, nullptr);
    EXPECT_FALSE(placement_window.redraw_plan);
    EXPECT_FALSE(placement_window.select_storey);
    EXPECT_FALSE(placement_window.show_undo_button);
    EXPECT_FALSE(placement_window.show_redo_button);

    platform::create_form(Haiti);
    EXPECT_TRUE(placement_window.redraw_plan);
    script(platform::PromptKind::save_file, dialog_filter, 0);
    MainForm->FileSaveAsItemClick2();
    EXPECT_EQ(Haiti, nullptr);
    EXPECT_FALSE(placement_window.redraw_plan);
}

// An edit as the plan's mouse-up keeps it: the state before, the change, the state after.
TEST_F(EditorInMainWindow, TheUsualKeysUndoAndRedoAnEdit) {
    start_on_sample();
    MainForm->show();
    Haiti->bring_to_front();
    Haiti->Button2.set_focus();
    reset_undo_history();
    const int16_t before = column_tables[0][0].grid_x;
    push_undo_snapshot();
    column_tables[0][0].grid_x = static_cast<int16_t>(before + 1);
    push_undo_snapshot();
    undo_ring.pending = 0;

    EXPECT_TRUE(platform::simulate_shortcut(*Haiti, "Ctrl+Z"));
    EXPECT_EQ(column_tables[0][0].grid_x, before);
    EXPECT_TRUE(Haiti->Button20.visible());
    EXPECT_TRUE(platform::simulate_shortcut(*Haiti, "Ctrl+Y"));
    EXPECT_EQ(column_tables[0][0].grid_x, before + 1);
    EXPECT_TRUE(platform::simulate_shortcut(*Haiti, "Ctrl+Z"));
    EXPECT_TRUE(platform::simulate_shortcut(*Haiti, "Ctrl+Shift+Z"));
    EXPECT_EQ(column_tables[0][0].grid_x, before + 1);
    // Nothing left to redo: the keys change nothing.
    EXPECT_FALSE(Haiti->Button20.visible());
    platform::simulate_shortcut(*Haiti, "Ctrl+Y");
    EXPECT_EQ(column_tables[0][0].grid_x, before + 1);
}

}  // namespace
}  // namespace vk_test
