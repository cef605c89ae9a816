// The plan's mouse gestures as the user makes them: the sample project opened at start,
// the tabs chosen and the mouse moved over the plan image.
#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "app/plan_drawing.h"
#include "input/placement_window_link.h"
#include "platform/simulate.h"
#include "platform/text.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/plan_gestures.h"

#include <functional>

namespace vk_test {
namespace {

using namespace plan_gestures;

class PlanMouseInMainWindow : public MainWindowTest {
protected:
    static std::vector<platform::Colour> monitor_pixels() {
        platform::Canvas& canvas = Moni->Image1.canvas();
        std::vector<platform::Colour> out;
        for (int y = 0; y < canvas.height(); y += 2)
            for (int x = 0; x < canvas.width(); x += 2) out.push_back(canvas.pixel(x, y));
        return out;
    }
};

TEST_F(PlanMouseInMainWindow, GesturesOnTheSampleShowOnThePlanAndInTheMonitor) {
    provide_sample();
    start();
    MainForm->show();
    ASSERT_NE(Haiti, nullptr);
    ASSERT_NE(Moni, nullptr);
    THaiti& form = *Haiti;
    Moni->Timer1Timer();
    const std::vector<platform::Colour> monitor_before = monitor_pixels();
    // Side-panel choices the kind switch and the user make.
    form.RadioGroup2.set_item_index(0);
    form.RadioGroup3.set_item_index(3);  // 2.0
    form.RadioGroup8.set_item_index(2);  // たすき
    std::vector<std::string> floor_kinds;
    for (int k = 1; k <= 10; ++k) floor_kinds.push_back(platform::format_text("%-2d:その他%d", k, k - 1));
    form.ComboBox5.set_items(floor_kinds);
    form.ComboBox5.set_item_index(1);  // code 64

    choose_tab("大梁");
    click(MouseButton::right, 2, 1, 2, 2);  // the beam along X2 goes whole
    choose_tab("柱");
    click(MouseButton::left, 2, 2, 2, 2);
    choose_tab("大梁");
    drag(1, 2, 2, 2);
    choose_tab("耐力壁");
    drag(2, 2, 3, 2);
    choose_tab("筋かい");
    click(MouseButton::left, 2, 2, 3, 2);
    choose_tab("床");
    click(MouseButton::left, 1, 3, 2, 4);  // inside the cell X1-X2, Y3-Y4

    const auto& nodes = vkcom.htbl[0];
    EXPECT_EQ(nodes[0][1].gg[1], 0);
    EXPECT_EQ(nodes[2][1].gg[1], 0);
    ASSERT_GT(nodes[1][1].cc, 0);
    EXPECT_FLOAT_EQ(vkcom.c_h[0][nodes[1][1].cc - 1].d, 10.5f);
    ASSERT_GT(nodes[1][0].gg[0], 0);
    const beam_record& beam = vkcom.g_h[0][nodes[1][0].gg[0] - 1];
    EXPECT_EQ(beam.end_x, 2);
    EXPECT_EQ(beam.dt, 1);
    ASSERT_GT(nodes[1][1].tw[0], 0);
    const bearing_wall_record& wall = vkcom.w_h[0][nodes[1][1].tw[0] - 1];
    EXPECT_EQ(wall.end_x, 3);
    EXPECT_FLOAT_EQ(wall.bai, 2.0f);
    EXPECT_EQ(wall.factor_class, 1);
    EXPECT_EQ(wall.direction_kind, 3);
    EXPECT_EQ(vkcom.s_h[0][3][1].dt, 64);

    int px = 0, py = 0;
    pixel_between(2, 1, 2, 1, 0.0, px, py);
    platform::simulate_mouse(*form.plan_image(), MouseAction::move, MouseButton::left, {}, px + 2, py);
    EXPECT_EQ(form.Panel9.caption(), "X2,Y1 (3640,0)");
    // The plan to look at.
    EXPECT_TRUE(form.plan_image()->save_png(earlier_directory + "/plan_mouse_gestures.png"));

    // Each release asks the monitor to redraw on its next tick: until then a bearing wall
    // is drawn over what is there and a brace not at all. After it the monitor shows the
    // model.
    Moni->Timer1Timer();
    const std::vector<platform::Colour> monitor_after = monitor_pixels();
    EXPECT_NE(monitor_after, monitor_before);
    Moni->Button1Click();
    EXPECT_EQ(monitor_pixels(), monitor_after);
}

TEST_F(PlanMouseInMainWindow, TheRightButtonRemovesOnThePlanAndTheMenuStaysOnThePanels) {
    provide_sample();
    start();
    MainForm->show();
    ASSERT_NE(Haiti, nullptr);
    THaiti& form = *Haiti;
    choose_tab("大梁");
    click(MouseButton::right, 2, 1, 2, 2);  // the beam along X2 would split a column
    choose_tab("柱");
    click(MouseButton::left, 2, 2, 2, 2);
    choose_tab("大梁");
    drag(1, 2, 2, 2);
    choose_tab("耐力壁");
    drag(2, 2, 3, 2);
    const node_record& x1_y2 = vkcom.htbl[0][1][0];
    const node_record& x2_y2 = vkcom.htbl[0][1][1];
    ASSERT_GT(x2_y2.tw[0], 0);
    ASSERT_GT(x1_y2.gg[0], 0);
    ASSERT_GT(x2_y2.cc, 0);

    const struct {
        const char* tab;
        const char* guidance;
        int ax, ay, bx, by;
        std::function<int()> placed;
    } members[] = {
        {"耐力壁", "耐力壁配置: マウスボタン 左->配置 右->削除    SHIFT->変更", 2, 2, 3, 2,
         [&] { return int{x2_y2.tw[0]}; }},
        {"大梁", "大梁配置　: マウスボタン 左->配置 右->削除", 1, 2, 2, 2,
         [&] { return int{x1_y2.gg[0]}; }},
        {"柱", "柱配置　　: マウスボタン 左->配置 右->削除    SHIFT->変更", 2, 2, 2, 2,
         [&] { return int{x2_y2.cc}; }},
    };
    for (const auto& member : members) {
        SCOPED_TRACE(member.tab);
        choose_tab(member.tab);
        EXPECT_EQ(form.Panel10.caption(), member.guidance);
        click(MouseButton::right, member.ax, member.ay, member.bx, member.by);
        EXPECT_FALSE(form.PopupMenu1.is_open()) << "no menu over the plan";
        EXPECT_EQ(member.placed(), 0);
        form.Button19.click();
        EXPECT_GT(member.placed(), 0) << "戻す brings it back";
        click(MouseButton::right, member.ax, member.ay, member.bx, member.by);
        EXPECT_EQ(member.placed(), 0);
    }

    platform::simulate_context_menu(form.Panel3);
    EXPECT_TRUE(form.PopupMenu1.is_open());
    platform::simulate_menu_choice(form.K1);
    form.PopupMenu1.close();
    EXPECT_FALSE(form.Panel3.visible());
    EXPECT_EQ(form.K1.caption(), "サブパネルを表示");
}

}  // namespace
}  // namespace vk_test
