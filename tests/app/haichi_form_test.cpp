// The placement editor form: storey selectors at creation, the tab control on a small
// form, the mouse press on the plan, the joint lists and the centroid display.
#include "app/haichi_form.h"
#include "app/plan_pick.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/sample_building.h"

#include <cstring>

namespace vk_test {
namespace {

// Opens the placement editor on a prepared model and checks what the form shows, where the plan
// lies in the view and how a press changes the drag state. Since creation reads the storeys and
// joints from vkcom, the tests fill them before open_editor. Handlers such as Button1Click and
// Timer1Timer are mostly called directly in place of real events. Several checks compare canvas
// pixels or recorded drawing calls, and these need the picture settled before the step under test.
class PlacementEditor : public EditorTest {};

TEST_F(PlacementEditor, CreationSelectsTheStoreysTheBuildingHas) {
    // Enabled and checked states of RadioButton1-4 and of CheckBox1, 2, 3, 37.
    const struct {
        const char* name;
        int kai, penthouse, structure;
        const char* radios_enabled;
        const char* radios_checked;
        const char* boxes_enabled;
        const char* boxes_checked;
        int input_storey;
    } cases[] = {
        {"one storey", 1, 0, 1, "1000", "1000", "1000", "1000", 0},
        {"two storeys", 2, 0, 1, "1100", "0100", "1100", "0100", 1},
        {"three storeys", 3, 0, 1, "1110", "0010", "1110", "0010", 2},
        {"concrete first storey", 2, 0, 2, "0100", "0100", "0100", "0100", 1},
        {"steel first storey", 3, 0, 3, "0110", "0010", "0110", "0010", 2},
        {"penthouse", 2, 1, 1, "1101", "0100", "1101", "0100", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh model, so a penthouse or structure kind cannot carry over
        // into the next one.
        reset_model(true);
        vkcom.kai = c.kai;
        vkcom.penthouse_flag = c.penthouse;
        vkcom.building_shape.structure_kind = c.structure;
        THaiti& form = open_editor();
        const platform::RadioButton* radios[] = {&form.RadioButton1, &form.RadioButton2,
                                                 &form.RadioButton3, &form.RadioButton4};
        const platform::CheckBox* boxes[] = {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3,
                                             &form.CheckBox37};
        std::string radios_enabled, radios_checked, boxes_enabled, boxes_checked;
        // One digit per control, in the order of the arrays, so a failed comparison shows the
        // state of all four at once.
        for (int k = 0; k < 4; ++k) {
            radios_enabled += radios[k]->enabled() ? '1' : '0';
            radios_checked += radios[k]->checked() ? '1' : '0';
            boxes_enabled += boxes[k]->enabled() ? '1' : '0';
            boxes_checked += boxes[k]->checked() ? '1' : '0';
        }
        EXPECT_EQ(radios_enabled, c.radios_enabled);
        EXPECT_EQ(radios_checked, c.radios_checked);
        EXPECT_EQ(boxes_enabled, c.boxes_enabled);
        EXPECT_EQ(boxes_checked, c.boxes_checked);
        // The editor starts on the top storey, kai - 1. A penthouse is offered but not chosen, and
        // with structure 2 or 3 the first storey is disabled.
        EXPECT_EQ(input_storey, c.input_storey);
        EXPECT_EQ(form.HITabControl1.tab_count(), 23);
        EXPECT_EQ(form.HITabControl1.tab(22), "線荷重");
        EXPECT_EQ(placement_kind, 1);
        EXPECT_EQ(form.Panel10.caption(), "耐力壁配置: マウスボタン 左->配置 右->削除    SHIFT->変更");
        // Freed here so that the next case goes through creation again.
        platform::free_form(Haiti);
    }
}

TEST_F(PlacementEditor, TabsSelectTheirPlacementKinds) {
    const struct {
        int tab, kind;
        const char* guidance;  // what the mouse buttons do, in the status panel
    } cases[] = {{3, 2, "大梁配置　: マウスボタン 左->配置 右->削除"},
                 {11, 19, "柱接合部配置: マウスボタン 左->配置 右->削除"},
                 {22, 35, "線荷重: マウスボタン 左->配置 右->削除"},
                 {19, 32, "節点移動配置: マウスボタン 左->配置(類加)   右->削除(初期位置へ)"},
                 {0, 1, "耐力壁配置: マウスボタン 左->配置 右->削除    SHIFT->変更"}};
    THaiti& form = open_editor();
    // Tab 0 comes last because the editor already opens with kind 1. Placed first, it would pass
    // without any switch.
    for (const auto& c : cases) {
        form.HITabControl1.set_tab_index(c.tab);
        form.HITabControl1Change();
        EXPECT_EQ(placement_kind, c.kind);
        EXPECT_EQ(tab_kind_map[c.tab], c.kind);
        EXPECT_EQ(form.Panel10.caption(), c.guidance);
    }
}

TEST_F(PlacementEditor, TheBaseShapeShowsTheValueItNeeds) {
    const struct {
        int shape;
        const char* caption;
        bool label, unit, edit;
    } cases[] = {{3, "長期耐力(kN)", true, true, true},
                 {4, "追加面積(cm2)", true, false, true},
                 {1, "追加面積(cm2)", false, false, false}};
    THaiti& form = open_editor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // The handler reads the chosen item, so the index is set first. For shape 1 the caption is
        // checked although its label is hidden.
        form.ComboBox7.set_item_index(c.shape);
        form.ComboBox7Change();
        EXPECT_EQ(form.Label56.caption(), c.caption);
        EXPECT_EQ(form.Label56.visible(), c.label);
        EXPECT_EQ(form.Label57.visible(), c.unit);
        EXPECT_EQ(form.Edit13.visible(), c.edit);
    }
}

TEST_F(PlacementEditor, TheTimerRedrawsOnlyAfterTheViewScrolled) {
    add_sample_building();
    THaiti& form = open_editor();
    // The first tick still has work to do on a newly opened form. It is taken before the recorder
    // is attached, so that the next tick shows the idle state.
    form.Timer1Timer();
    platform::CanvasRecorder& records = record_plan();
    form.Timer1Timer();
    EXPECT_TRUE(records.records().empty());
    // A shift of the scroll position is enough to make the next tick draw.
    form.ScrollBox1.set_vertical_position(form.ScrollBox1.vertical_position() - 100);
    form.Timer1Timer();
    EXPECT_FALSE(records.records().empty());
}

// The canvas pixel in the middle of the visible plan.
void view_middle(const THaiti& form, int& x, int& y) {
    x = form.ScrollBox1.horizontal_position() + form.ScrollBox1.visible_width() / 2;
    y = form.ScrollBox1.vertical_position() + form.ScrollBox1.visible_height() / 2;
}

TEST_F(PlacementEditor, TheBuildingOpensInTheMiddleOfTheViewAndZoomKeepsItThere) {
    lay_out_grid(5);  // 4 m by 4 m, its middle at (2000, 2000) mm
    THaiti& form = open_editor();
    form.Timer1Timer();  // the first tick after the window is laid out
    const double middle = 2000.0;
    int px = 0, py = 0, vx = 0, vy = 0;
    plan_to_pixels(form, 1, &middle, &middle, &px, &py);
    view_middle(form, vx, vy);
    // One pixel is allowed for the rounding of the scale and of the halved view size.
    EXPECT_NEAR(px, vx, 1);
    EXPECT_NEAR(py, vy, 1);
    // Two steps in and one step out, called through member pointers, so the middle is checked at
    // three scales and in both directions.
    for (void (THaiti::*step)() : {&THaiti::Button4Click, &THaiti::Button4Click,
                                   &THaiti::Button3Click}) {
        (form.*step)();
        plan_to_pixels(form, 1, &middle, &middle, &px, &py);
        EXPECT_NEAR(px, vx, 1) << form.Edit1.text();
        EXPECT_NEAR(py, vy, 1) << form.Edit1.text();
    }
    // A window that grows keeps the building in the middle too.
    form.set_bounds(30, 50, 900, 700);
    // The new size takes effect on the plan with the next tick, not with set_bounds alone.
    form.Timer1Timer();
    view_middle(form, vx, vy);
    plan_to_pixels(form, 1, &middle, &middle, &px, &py);
    EXPECT_NEAR(px, vx, 1);
    EXPECT_NEAR(py, vy, 1);
    // A click still finds the node under the pointer.
    int x = -1, y = -1, direction = -1;
    pick_plan_position(px, py, x, y, direction, 0);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
}

// Spans as long as a text input can hold (a file holds none beyond a kilometre) put the
// building's middle far off the canvas: the view stops at the canvas's edge.
TEST_F(PlacementEditor, ABuildingFarLargerThanTheCanvasOpensWithoutOverflow) {
    lay_out_grid(3);
    // Such a coordinate does not fit an int, and converting it unchecked is undefined in C++. The
    // scroll positions must therefore be limited beforehand, which the checks for at least 0 look
    // at.
    vkcom.building_shape.span_lengths_x[1] = 1e30;
    vkcom.building_shape.span_lengths_y[2] = 1e30;
    update_node_coordinates();
    THaiti& form = open_editor();
    form.Timer1Timer();
    EXPECT_GE(form.ScrollBox1.horizontal_position(), 0);
    EXPECT_GE(form.ScrollBox1.vertical_position(), 0);
}

TEST_F(PlacementEditor, SidePanelChoicesStartChosen) {
    THaiti& form = open_editor();
    for (platform::RadioGroup* choice : {&form.RadioGroup2, &form.RadioGroup3, &form.RadioGroup4,
                                         &form.RadioGroup6, &form.RadioGroup7, &form.RadioGroup8})
        EXPECT_EQ(choice->item_index(), 0) << choice->name();
}

TEST_F(PlacementEditor, TheTabControlKeepsAUsableSizeOnASmallForm) {
    add_sample_building();
    THaiti& form = open_editor();
    // The form is smaller than the tab control may become, so the lower bounds 300 and 210 apply
    // in both directions.
    form.set_bounds(30, 50, 250, 150);
    form.Button1Click();
    EXPECT_EQ(form.HITabControl1.width(), 300);
    EXPECT_EQ(form.HITabControl1.height(), 210);
    // Just the height grows: 420 - 48 = 372 is above 210 and is used, while the width stays at its
    // lower bound.
    form.set_bounds(30, 50, 250, 420);
    form.Button1Click();
    EXPECT_EQ(form.HITabControl1.width(), 300);
    EXPECT_EQ(form.HITabControl1.height(), form.height() - 48);
}

TEST_F(PlacementEditor, ASecondPressCancelsTheGestureAndErasesItsBand) {
    add_sample_building();
    THaiti& form = open_editor();
    form.Button1Click();
    // Taken after the plan is drawn and before the press, as the picture that must come back.
    const auto before = pixels(0, 1900, 500);
    form.Panel2MouseDown({}, 100, 2000);
    // Stands in for a pointer movement: the current point is set, the band drawn and band_drawn
    // raised, which tells the next press that there is a band to remove.
    plan_drag_state.current_x = 300;
    plan_drag_state.current_y = 2300;
    draw_plan_band(form);
    plan_drag_state.band_drawn = 1;
    // Makes sure that the band crosses the compared strip. Otherwise the equality below would
    // prove nothing.
    ASSERT_TRUE(pixels(0, 1900, 500) != before);
    platform::ShiftState shift;
    shift.shift = true;
    form.Panel2MouseDown(shift, 150, 2100);
    EXPECT_TRUE(pixels(0, 1900, 500) == before);
    // The gesture is marked as cancelled while dragging stays 1 and the press point moves to the
    // second press. The shift state is that of the second press as well.
    EXPECT_EQ(plan_drag_state.cancelled, 1);
    EXPECT_EQ(plan_drag_state.band_drawn, 0);
    EXPECT_EQ(plan_drag_state.dragging, 1);
    EXPECT_EQ(plan_drag_state.press_x, 150);
    EXPECT_EQ(plan_drag_state.press_y, 2100);
    EXPECT_EQ(shift_change_flag, 1);
}

TEST_F(PlacementEditor, JointListsNameEveryJointWithItsClass) {
    const struct {
        int16_t joint_class;
        const char* symbol;
        const char* name;
    } joints[] = {{1, "N1", "かど金物"}, {14, "N14", "ホールダウン"}};
    // The classes print as kana in iroha order: 1 is い and 14 is か. One symbol is shorter than the
    // other, which shows the padding in the memo, where N1 is filled up to the width of N14.
    for (int k = 0; k < 2; ++k) {
        column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[k];
        joint.joint_class = joints[k].joint_class;
        joint.use_flag = 1;
        std::strcpy(joint.symbol, joints[k].symbol);
        std::strcpy(joint.description, joints[k].name);
    }
    THaiti& form = open_editor();
    form.Button11Click();
    EXPECT_EQ(form.Memo4.lines(), (std::vector<std::string>{
                                      "＜柱接合部一覧＞", " 1:N1 (い) かど金物",
                                      " 2:N14(か) ホールダウン"}));
    ASSERT_EQ(form.ListBox4.item_count(), 2);
    EXPECT_EQ(form.ListBox4.item(0), " 1: N1 い");
    EXPECT_EQ(form.ListBox4.item_index(), 0);
    // The list is filled again by the same button, and the chosen joint must survive that.
    form.ListBox4.set_item_index(1);
    form.Button11Click();
    EXPECT_EQ(form.ListBox4.item_index(), 1);
}

TEST_F(PlacementEditor, CentroidValuesTurnRedBeyondTheLimitsOfTheRoute) {
    storey_result_record& results = vkcom.kcal[0];
    // The number shown as Gx is read from index 1 of the gravity centre, whereas Rex comes from
    // index 0 of its ratios.
    gravity_centre(results, 1) = 3.0f;
    eccentricity_ratio(results, 0) = 0.2f;
    existing_wall_length(results, 0) = 10.0f;
    existing_wall_length(results, 1) = 5.0f;
    // One required length serves both directions: 10 in X is enough for 6, and 5 in Y falls short,
    // so Label25 is red under both routes.
    required_quake_length(results) = 6.0f;
    THaiti& form = open_editor();
    const struct {
        int route;
        platform::Colour rex, x, y;
    } cases[] = {{1, plan_colour::red, platform::colour_button_face, plan_colour::red},
                 {0, platform::colour_button_face, platform::colour_button_face, plan_colour::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Changed while the form is open. The ratio 0.200 turns red under route 1 and stays plain
        // under route 0, so the colour has to be set anew in both directions.
        vkcom.design_route = c.route;
        show_centroid_values(form);
        EXPECT_EQ(form.Label17.caption(), "Gx 3.00");
        EXPECT_EQ(form.Label21.caption(), "Rex 0.200");
        EXPECT_EQ(form.Label23.caption(), "N 6.00");
        EXPECT_EQ(form.Label21.background_colour(), c.rex);
        EXPECT_EQ(form.Label22.background_colour(), platform::colour_button_face);
        EXPECT_EQ(form.Label24.background_colour(), c.x);
        EXPECT_EQ(form.Label25.background_colour(), c.y);
    }
}

TEST_F(PlacementEditor, TheCentroidDisplayLeavesTheEnteredWallStrengths) {
    add_sample_building();
    THaiti& form = open_editor();
    {
        // The guard covers just this block, so changes to the box are handled as usual afterwards.
        platform::QuietChanges quiet(form.CheckBox24);
        form.CheckBox24.set_checked(true);
    }
    // Effective strengths parked as a calculation leaves them.
    for (int k = 0; k < vkcom.hcnt[bearing_wall_kind][0]; ++k) {
        bearing_wall_record& wall = vkcom.w_h[0][k];
        // The entered strength is parked 100 lower: 2.0 becomes -98. A parked strength of 0 would
        // be -100 and so differs from the 0 that stands for nothing parked.
        wall.bai_saved = wall.bai - 100.0f;
        wall.bai = 9.5f;
    }
    // Tells that bai currently holds the effective value, 9.5 here, and not the entered one.
    wall_strength_mode = 1;
    form.Button11Click();
    for (int k = 0; k < vkcom.hcnt[bearing_wall_kind][0]; ++k) {
        // -98 + 100 gives the entered 2.0 again. The parking slot is emptied and the mode returns
        // to 0, so a second restoration has nothing left to add.
        EXPECT_EQ(vkcom.w_h[0][k].bai, 2.0f);
        EXPECT_EQ(vkcom.w_h[0][k].bai_saved, 0.0f);
    }
    EXPECT_EQ(wall_strength_mode, 0);
}

}  // namespace
}  // namespace vk_test
