// The main window's buttons of the working windows, with stand-ins for the windows the
// program does not build yet: which windows each opener frees and creates, the output
// context around the result display, the pop-up panel toggles, the column display and the
// window menu.
#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/monitor_form.h"
#include "app/plan_drawing.h"
#include "app/work_windows.h"
#include "calc/calc_sequences.h"
#include "calc/calc_steps.h"
#include "input/placement_window_link.h"
#include "output/output_context.h"
#include "output/text_targets.h"
#include "platform/text_views.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace vk_test {
namespace {

// A working window the program does not build yet.
class StandIn : public platform::Form {
public:
    // The name is a parameter because one class stands in for three windows. As an MDI child the
    // form counts among the main window's children, which the activation and minimising cases go
    // through.
    explicit StandIn(const char* name) : platform::Form(name, platform::FormKind::mdi_child) {}
    // The text view that select_text_target("RichEdit4", 0) has to find. The case of the freed
    // result display compares the output context's target with this member's address.
    platform::RichEdit RichEdit4{this, "RichEdit4"};
};

// The cases read these pointers to learn whether a window stands: null after a click means the
// opener freed the form, not merely hid it.
StandIn* text_input = nullptr;
StandIn* result_display = nullptr;
StandIn* print_job = nullptr;
std::string shown_page;
int creations = 0;

// Builds the entry from three functions: find the window, create it, show a page of it. The
// pointer is captured by reference, so the entry sees each later creation or freeing; this needs a
// variable that outlives the registration, as the namespace-level ones do. The page shown is
// recorded in one string shared by the three entries.
work_window_entry stand_in(StandIn*& global, const char* name) {
    return {[&global]() -> platform::Form* { return global; },
            [&global, name] {
                ++creations;
                platform::create_form(global, name);
            },
            [](const std::string& page) { shown_page = page; }};
}

class WorkWindows : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        register_work_window(work_window::text_input, stand_in(text_input, "Tinp"));
        register_work_window(work_window::result_display, stand_in(result_display, "Dspout"));
        register_work_window(work_window::print_job, stand_in(print_job, "PrintJob"));
        creations = 0;
        shown_page.clear();
    }

    void TearDown() override {
        MainWindowTest::TearDown();
        register_built_work_windows();
    }
};

struct window_case {
    const char* name;
    std::function<void(TMainForm&)> run;
};

class WindowCases : public WorkWindows, public ::testing::WithParamInterface<window_case> {};

// A failed ASSERT inside a case's lambda returns from the lambda only. That is enough to end the
// case, since nothing follows the call here.
CASE_TEST(WindowCases, Act) { GetParam().run(*MainForm); }

bool calc_flags_are(int value) {
    return std::all_of(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags),
                       [value](int flag) { return flag == value; });
}

const window_case window_cases[] = {
    {"ColumnsFreeTheTextInput",
     [](TMainForm& main) {
         main.Button2.click();
         ASSERT_NE(text_input, nullptr);
         EXPECT_EQ(shown_page, "TabSheet3");
         main.Button11.click();
         EXPECT_EQ(text_input, nullptr);
         ASSERT_NE(Haiti, nullptr);
         // The tab index and placement_kind number the kinds differently: columns are the third
         // tab (index 2) but kind 0, so both are checked.
         EXPECT_EQ(Haiti->HITabControl1.tab_index(), 2);
         EXPECT_EQ(placement_kind, 0);
         EXPECT_EQ(Haiti->window_state(), platform::WindowState::maximized);
         EXPECT_EQ(main.active_mdi_child(), Haiti);
     }},
    {"ATextPageFreesTheEditor",
     [](TMainForm& main) {
         ASSERT_NE(Haiti, nullptr);
         main.Button4.click();
         EXPECT_EQ(Haiti, nullptr);
         // The editor's callbacks must go with the editor. An empty callable tests as false, so
         // callers can see that no editor is there to receive the call.
         EXPECT_FALSE(placement_window.place_member);
         EXPECT_FALSE(placement_window.redraw_plan);
         ASSERT_NE(text_input, nullptr);
         EXPECT_EQ(shown_page, "TabSheet5");
         EXPECT_EQ(main.active_mdi_child(), text_input);
     }},
    {"TheMonitorFreesCalculationResultAndPrint",
     [](TMainForm& main) {
         main.Button21.click();
         // The print and calculation windows are created directly, because opening the calculation
         // by its button would free the result display. This way all three stand together before
         // the monitor is opened.
         platform::create_form(print_job, "PrintJob");
         platform::create_form(Keisan);
         main.Button19.click();
         EXPECT_EQ(Keisan, nullptr);
         EXPECT_EQ(result_display, nullptr);
         EXPECT_EQ(print_job, nullptr);
         ASSERT_NE(Moni, nullptr);
         EXPECT_TRUE(Moni->visible());
         EXPECT_EQ(Moni->window_state(), platform::WindowState::maximized);
         EXPECT_NE(Haiti, nullptr) << "the editor stays beside the monitor";
     }},
    {"CalculationTwiceKeepsOneWindow",
     [](TMainForm& main) {
         main.Button20.click();
         TKeisan* first = Keisan;
         main.Button20.click();
         EXPECT_EQ(Keisan, first);
         // Counted by name among the children as well, since the global pointer alone would not
         // show a second window of the same name left beside the first.
         int windows = 0;
         for (int k = 0; k < main.mdi_child_count(); ++k)
             if (main.mdi_child(k)->name() == "Keisan") ++windows;
         EXPECT_EQ(windows, 1);
     }},
    {"ResultDisplayClearsTheFlagsOnlyWhenNew",
     [](TMainForm& main) {
         // The flags are set to 1 before each click so that a clearing can be seen. The first
         // click creates the window and leaves them all 0; the second finds the window standing
         // and must leave the 1s alone, with the creation count still 1.
         std::fill(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags), 1);
         main.Button21.click();
         EXPECT_TRUE(calc_flags_are(0));
         EXPECT_EQ(creations, 1);
         std::fill(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags), 1);
         main.Button21.click();
         EXPECT_TRUE(calc_flags_are(1));
         EXPECT_EQ(creations, 1);
         EXPECT_EQ(output_ctx.result_window, result_display);
     }},
    {"AFreedResultDisplayTakesNoMoreOutput",
     [](TMainForm& main) {
         main.Button21.click();
         // The target is chosen while the window stands, so the output context holds a pointer
         // into the form. When the calculation button frees the form, that pointer must not be
         // written through any more, which the 0 from put_text_line shows.
         select_text_target("RichEdit4", 0);
         ASSERT_EQ(output_ctx.richedit_target, &result_display->RichEdit4);
         main.Button20.click();
         EXPECT_EQ(result_display, nullptr);
         EXPECT_EQ(output_ctx.result_window, nullptr);
         EXPECT_EQ(put_text_line("計算結果"), 0) << "the line goes nowhere";
         main.Button21.click();
         EXPECT_EQ(output_ctx.result_window, result_display);
     }},
    {"NoCreatorNoChange",
     [](TMainForm& main) {
         // An empty entry has no creator. The opener has to find this out before it frees the
         // other windows, or the user would lose the calculation window and get nothing in its
         // place.
         register_work_window(work_window::print_job, {});
         main.Button20.click();
         main.Button31.click();
         EXPECT_NE(Keisan, nullptr) << "nothing freed";
         // Brings up the placement editor through one of its own buttons, so that there is an
         // editor to lose when the text input turns out to have no creator.
         main.Button22.click();
         register_work_window(work_window::text_input, {});
         main.Button2.click();
         EXPECT_NE(Haiti, nullptr) << "nothing freed";
         EXPECT_EQ(creations, 0);
     }},
    {"NothingDuringARun",
     [](TMainForm& main) {
         main.Button20.click();
         TKeisan* calculation = Keisan;
         // A reference into the shared table of steps: assigning to it swaps the routine that the
         // calculation runs. The replacement clicks three openers from inside the run, when they
         // must do nothing.
         calc_step& step = calc_steps().calc_quarter_division;
         const calc_step routine = step;
         step = [&main] {
             main.Button19.click();
             main.Button21.click();
             main.Button2.click();
             return 0;
         };
         run_simple_calculation();
         // The table outlives this case, so the real routine goes back before the checks and later
         // calculations run it again.
         step = routine;
         EXPECT_EQ(Keisan, calculation);
         EXPECT_NE(Haiti, nullptr);
         EXPECT_EQ(creations, 0);
     }},
    {"PanelsAndStatusBarHideAndShow",
     [](TMainForm& main) {
         main.K1.click();
         main.K3.click();
         EXPECT_FALSE(main.Panel1.visible());
         EXPECT_FALSE(main.StatusBar.visible());
         // The caption names what the next click will do, not the present state: with the panel
         // hidden it offers to show it.
         EXPECT_EQ(main.K1.caption(), "入力パネルを表示");
         EXPECT_EQ(main.K3.caption(), "メッセージバーを表示");
         main.K1.click();
         main.K3.click();
         EXPECT_TRUE(main.Panel1.visible());
         EXPECT_TRUE(main.StatusBar.visible());
         EXPECT_EQ(main.K1.caption(), "入力パネルをかくす");
         EXPECT_EQ(main.K3.caption(), "メッセージバーをかくす");
     }},
    {"ColumnsOfTheStoreyAbove",
     [](TMainForm& main) {
         // The text input, freed by the button, stores its values first: the building
         // changes behind it only after.
         main.Button11.click();
         vkcom.kai = 2;
         // One span of 1.0 m in each direction is enough for a plan with a node to look at. The
         // spans are written straight into the model, so the count derived from them is renewed by
         // the call that follows.
         vkcom.building_shape.span_lengths_x[1] = vkcom.building_shape.span_lengths_y[1] = 1.0;
         recount_spnmax();
         Haiti->RadioButton1.set_checked(true);
         placement_window.place_member(0, 1, 0, 0, 0, 0, 0, 0, 1, 10.5f);
         Haiti->Button1Click();
         double x = 0, y = 0;
         node_plan_position(0, 0, 0, x, y);
         int px = 0, py = 0;
         plan_to_pixels(*Haiti, 1, &x, &y, &px, &py);
         platform::Canvas& plan = Haiti->plan_image()->canvas();
         // Reads the square of 8 pixels to each side of the node, 17 × 17 = 289 colours. Comparing
         // whole squares needs no knowledge of the symbol's shape or colour: one differing pixel
         // is enough.
         auto around_node = [&plan, px, py] {
             std::vector<platform::Colour> colours;
             for (int dy = -8; dy <= 8; ++dy)
                 for (int dx = -8; dx <= 8; ++dx) colours.push_back(plan.pixel(px + dx, py + dy));
             return colours;
         };
         // Taken with the radio group still on its first item, after the column is placed, so that
         // the switch to the second item is the only change between the two readings.
         const std::vector<platform::Colour> without = around_node();
         main.RadioGroup1.set_item_index(1);
         EXPECT_NE(around_node(), without) << "the column of storey 2 is drawn";
     }},
    {"MinimiseAllThenNoChildren",
     [](TMainForm& main) {
         main.show();
         main.Button21.click();
         main.Button11.click();
         // At least three children are required, so that the loop below checks several windows and
         // cannot pass on an empty list.
         ASSERT_GT(main.mdi_child_count(), 2);
         main.WindowMinimizeItem.click();
         for (int k = 0; k < main.mdi_child_count(); ++k)
             EXPECT_EQ(main.mdi_child(k)->window_state(), platform::WindowState::minimized)
                 << main.mdi_child(k)->name();
         while (main.mdi_child_count() > 0) platform::free_form(main.mdi_child(0));
         // Called directly, so the menu states are brought up to date at once after the last child
         // is freed. With no child left, none of the four window commands has anything to act on.
         main.UpdateMenuItems();
         for (platform::MenuItem* command : {&main.WindowCascadeItem, &main.WindowTileItem,
                                             &main.WindowArrangeItem, &main.WindowMinimizeItem})
             EXPECT_FALSE(command->enabled());
     }},
};

CASE_TABLE(MainWindow, WindowCases, window_cases, case_name());

// The expected place and hint of one control, looked up by its component name.
struct button_place {
    const char* name;
    int top;
    const char* hint;
};

// The buttons stand in two columns, so a top can occur twice: Button5 and Button36 are both at 44.
// Within a group the step is 20 pixels, as in 24, 44, 64, with wider gaps between groups. The last
// row is a radio group, not a button.
const button_place button_places[] = {
    {"Button2", 24, "物件名や建設地・計算条件等の一般事項を入力画面を表示します"},
    {"Button5", 44, "建物の形状に関するデータの入力画面を表示します"},
    {"Button4", 64, "通りに関するデータの入力画面を表示します"},
    {"Button3", 84, "荷重に関するデータの入力画面を表示します"},
    {"Button8", 104, "木材の許容応力度及び２次設計関係のデータの入力画面を表示します"},
    {"Button9", 124, "設計方針の入力画面を表示します"},
    {"Button7", 144, "使用材料の入力画面を表示します"},
    {"Button35", 164, "算定に使用する値の入力画面を表示します"},
    {"Button12", 190, "耐力壁の配置入力画面を表示します"},
    {"Button15", 210, "壁の配置入力画面を表示します"},
    {"Button11", 230, "柱の配置入力画面を表示します"},
    {"Button13", 250, "大梁の配置入力画面を表示します"},
    {"Button14", 270, "床の配置入力画面を表示します"},
    {"Button18", 290, "片持ち梁の配置入力画面を表示します"},
    {"Button16", 310, "小梁の配置入力画面を表示します"},
    {"Button17", 330, "丸太の配置入力画面を表示します"},
    {"Button44", 350, "床倍率の配置入力画面を表示します"},
    {"Button6", 370, "図心算出用の領域の配置画面を表示します"},
    {"Button19", 398, "モニタ画面を表示します"},
    {"Button20", 420, "計算画面を表示します"},
    {"Button21", 442, "計算結果の画面出力の画面を表示します"},
    {"Button31", 466, "計算結果の印刷画面を表示します"},
    {"Button32", 490, "プログラムを終了します"},
    {"Button36", 44, "接合部の仕様データの入力画面を表示します"},
    {"Button26", 64, "２次部材のデータの入力・計算・結果の表示画面を表示します"},
    {"Button29", 84, "基礎のデータの入力・計算・結果の表示画面を表示します"},
    {"Button27", 104, "地中梁のデータの入力・計算・結果の表示画面を表示します"},
    {"Button28", 124, "土台のデータの入力・計算・結果の表示画面を表示します"},
    {"Button47", 144, "チェックリストの入力画面を表示します"},
    {"Button48", 164, "壁仕様リストの入力画面を表示します"},
    {"Button22", 190, "柱の追加荷重の配置入力画面を表示します"},
    {"Button25", 210, "通し柱の配置入力画面を表示します"},
    {"Button41", 230, "柱の接合部（金物）の配置入力画面を表示します"},
    {"Button38", 250, "筋かいの配置入力画面を表示します"},
    {"Button23", 270, "柱の検定指定の配置入力画面を表示します"},
    {"Button24", 290, "梁の検定指定の配置入力画面を表示します"},
    {"Button33", 310, "柱のグループ番号の配置入力画面を表示します"},
    {"Button34", 330, "梁のグループ番号の配置入力画面を表示します"},
    {"Button45", 350, "入力の難しい屋根等の配置画面を表示します"},
    {"Button46", 370, "基礎梁の配置入力画面を表示します"},
    {"Button30", 395, "全部材削除等の特殊機能の画面を表示します"},
    {"RadioGroup1", 420,
     "配置入力時に入力の補助として、下階の柱を表示するか、上階の柱を表示するかを指定します"},
};

TEST_F(MainWindowTest, TheSampleBesideBothButtonColumns) {
    provide_sample();
    start();
    MainForm->show();
    MainForm->Button11.click();
    ASSERT_NE(Haiti, nullptr);
    EXPECT_EQ(placement_kind, 0);
    // Pictures to look at: columns, floors with their kinds, the grid-line panel inserting.
    EXPECT_TRUE(MainForm->grab_to_png(earlier_directory + "/main_buttons_columns.png"));
    MainForm->Button14.click();
    EXPECT_TRUE(Haiti->ComboBox5.visible());
    EXPECT_EQ(Haiti->ComboBox5.item(0), "1 :床、屋根");
    EXPECT_TRUE(MainForm->grab_to_png(earlier_directory + "/main_buttons_floors.png"));
    Haiti->Button7.click();
    EXPECT_TRUE(Haiti->Panel4.visible());
    EXPECT_TRUE(Haiti->Edit8.visible());
    EXPECT_TRUE(MainForm->grab_to_png(earlier_directory + "/main_buttons_grid_insert.png"));
}

TEST_F(WorkWindows, ButtonsStandWhereTheLayoutPutsThem) {
    for (const button_place& place : button_places) {
        // Looked up by name as a general control, so buttons and the radio group go through the
        // same checks. A missing name ends the test here, before the null pointer is used.
        platform::Control* control = MainForm->find_component(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_TRUE(control->visible()) << place.name;
        EXPECT_EQ(control->top(), place.top) << place.name;
        EXPECT_EQ(control->hint(), place.hint) << place.name;
    }
    EXPECT_EQ(MainForm->RadioGroup1.item_index(), 0);
    EXPECT_TRUE(MainForm->CheckBox1.checked());
    EXPECT_TRUE(MainForm->CheckBox3.checked());
    // The three are joined by "or", so the expectation fails as soon as one of them is checked.
    EXPECT_FALSE(MainForm->CheckBox2.checked() || MainForm->CheckBox4.checked() ||
                 MainForm->CheckBox5.checked());
    // CheckBox1 starts checked although it is hidden, so its state is part of the starting layout
    // even where the user cannot see it.
    EXPECT_FALSE(MainForm->CheckBox1.visible());
}

}  // namespace
}  // namespace vk_test
