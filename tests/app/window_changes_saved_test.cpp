// What a window changes in an open sample (the placement editor, its dialogs, the dialogs and
// masters of the text input) is the building the save writes and the calculation takes,
// whether the text input stands open beside the editor or not: the file holds the model as the
// window left it, opens again, and calculates as a fresh opening of it.
#include "app/haichi_form.h"
#include "app/main_form.h"
#include "diagnosis/skeleton_curve_form.h"
#include "diagnosis/wall_board_master_form.h"
#include "input/ai_input_dialog.h"
#include "input/beam_setting_dialog.h"
#include "input/building_shape_page.h"
#include "input/construction_tab.h"
#include "input/design_policy_page.h"
#include "input/foundation_beam_dialogs.h"
#include "input/haichi_dialogs.h"
#include "input/zone_dialog.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/plan_gestures.h"
#include "tests/support/case_table.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

struct window_change {
    const char* name;
    const char* sample;
    std::function<void()> change;  // the gesture, with the questions it asks answered
    bool text_input_open;
};

// Deletes or inserts a grid line through the editor's grid-line panel: the axis (0 X, 1 Y),
// the line (0-based) and, for an insertion, the new line's name.
void change_grid(int axis, int line, const std::string& inserted_name = {}) {
    THaiti& form = *Haiti;
    const bool inserting = !inserted_name.empty();
    (inserting ? form.Button7 : form.Button8).click();
    form.RadioGroup9.set_item_index(axis);
    form.RadioGroup9Click();
    form.ListBox1.set_item_index(line);
    if (inserting) {
        form.Edit8.set_text(inserted_name);
    } else {
        const building_shape_area& shape = vkcom.building_shape;
        const std::string name = axis == 0 ? shape.axis_names_x[line] : shape.axis_names_y[line];
        platform::script_prompt(platform::PromptKind::yes_no,
                                name + "通りを使用するデータも削除されますがよろしいですか", 1);
    }
    form.Button9.click();
}

// The grid line of the axis on which the zone boundary stands, then that line deleted.
void delete_zone_boundary_line(int axis, int line) {
    zone_info_area& zones = vkcom.zone_info;
    zones.zone_direction = axis == 0 ? 0 : 1;
    zones.zone_boundary_line = line + 1;
    change_grid(axis, line);
}

using namespace plan_gestures;

// Members placed and deleted on the plan of the first storey through the tabs of their kinds.
void place_and_delete_members() {
    choose_tab("耐力壁");
    drag(1, 2, 2, 2);
    click(MouseButton::right, 1, 1, 2, 1);
    choose_tab("柱");
    click(MouseButton::left, 2, 3, 2, 3);
    // The editor works on both storeys: the column stays on the second, where a wall meets it.
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "[2階] 壁に接する柱は削除できません");
    click(MouseButton::right, 1, 1, 1, 1);
    choose_tab("大梁");
    drag(2, 3, 3, 3);
    click(MouseButton::right, 1, 2, 1, 3);
}

// Node moves piled on one node and another, by the amounts of the side panel.
void pile_node_moves() {
    choose_tab("節点移動");
    Haiti->Edit11.set_text("300");
    Haiti->Edit12.set_text("-150");
    click(MouseButton::left, 2, 2, 2, 2);
    click(MouseButton::left, 2, 2, 2, 2);
    Haiti->Edit11.set_text("0");
    Haiti->Edit12.set_text("455");
    click(MouseButton::left, 3, 3, 3, 3);
}

// A floor-ratio region with a ratio typed in, and one taken off by the right button.
void paint_floor_ratio_region() {
    choose_tab("床倍率");
    if (Haiti->ListBox5.visible()) Haiti->Button21Click();
    Haiti->ComboBox3.set_text("1.5");
    drag(1, 1, 3, 3);
}

// The beam-calculation setting of the beam along Y1 from X1 to X2, added through its dialog.
void set_beam_calculation() {
    choose_tab("梁検定");
    platform::script_modal_form("梁の計算指定", dialog_add, [](platform::Form&) {
        CHari->ComboBox1.set_text("12");
        CHari->ComboBox2.set_text("30");
        CHari->Edit2.set_text("1500");
    });
    click(MouseButton::left, 1, 1, 2, 1);
}

// A foundation beam along Y1 from X1 to X3, added through its dialog.
void add_foundation_beam() {
    choose_tab("基礎梁");
    platform::script_modal_form("基礎梁の入力", dialog_add, [](platform::Form&) {
        KISOG->Edit1.set_text("15");
        KISOG->Edit4.set_text("60");
    });
    drag(1, 1, 3, 1);
}

// The zone dialog of the design-policy page: the zone's share and its first height.
void change_zones() {
    design_policy_page& policy = *Tinp->design_policy;
    policy.CheckBox52.set_checked(true);
    platform::script_modal_form("ゾーン解析の指定", platform::modal_ok, [](platform::Form&) {
        Zone->Edit1.set_text("60");
        Zone->Edit6.set_text("2.9");
    });
    policy.Button12.click();
}

// Ai直接入力 of the building-shape page: an Ai value typed in.
void type_ai_value() {
    platform::script_modal_form("Ai直接入力", platform::modal_ok,
                                [](platform::Form&) { Aiinp->edit(1).set_text("1.2"); });
    Tinp->building_shape->Button18.click();
}

// The wall-board master chosen for the first wall-board entry from its skeleton-curve input.
void choose_wall_board_from_master() {
    spec_tab_page& page = *Tinp->spec_tab;
    platform::simulate_tab_choice(page.PageControl4, page.CapacitySheet.page_index());
    platform::simulate_click(page.ListBox16, 20, 7);
    platform::script_modal_form("標準骨格曲線の入力", platform::modal_none, [](platform::Form&) {
        platform::simulate_click(Kokyo1->Button3);
        platform::simulate_click(Kokyo1->Button4);
    });
    platform::script_modal_form("壁面材仕様マスタの選択", platform::modal_none,
                                [](platform::Form&) {
                                    KabeS->StringGrid9.set_cell(1, 2, "検証用合板");
                                    KabeS->StringGrid9.set_cell(11, 2, "4.5");
                                    platform::simulate_click(KabeS->Button16);
                                });
    platform::simulate_click(page.Button14);
}

class WindowChangeSaved : public MainWindowTest,
                          public ::testing::WithParamInterface<window_change> {
protected:
    // The model written as a project file, as bytes.
    std::string model_bytes(const std::string& name) {
        EXPECT_EQ(write_project_file(file(name).c_str()), 0);
        return bytes_of(name);
    }
};

CASE_TEST(WindowChangeSaved, TheSavedFileIsTheBuildingShownAndCalculatesAsAFreshOpening) {
    const window_change& c = GetParam();
    start_with_sample(c.sample);
    ASSERT_NE(Haiti, nullptr);
    if (!c.text_input_open) platform::free_form(Tinp);
    ASSERT_EQ(Tinp != nullptr, c.text_input_open);
    const std::string before = model_bytes("before.VKP");
    c.change();
    const std::string shown = model_bytes("shown.VKP");
    ASSERT_FALSE(shown == before) << "the gesture changed nothing";

    MainForm->FileSaveItemClick();
    const std::string saved_path = get_project_path() + ".VKP";
    ASSERT_TRUE(read_file_bytes(saved_path) == shown) << "the save wrote another building";

    Keisan->Button2Click();
    const std::string calculated = model_bytes("calculated.VKP");
    // The fresh opening is the program's own, with the text input open as the program
    // starts it.
    if (!Tinp) create_text_input();
    MainForm->open_chosen_project(saved_path);
    ASSERT_EQ(get_project_path() + ".VKP", saved_path) << "the saved file did not open";
    Keisan->Button2Click();
    EXPECT_TRUE(model_bytes("fresh.VKP") == calculated)
        << "the calculation after the change differs from one after opening the file";
}

// A project opened while the text input is closed has the design loads of its finish lines,
// as the text input's store works them out when it stands open.
TEST_F(WindowChangeSaved, AProjectOpenedWithTheTextInputClosedHasItsDesignLoads) {
    start_with_sample("SAMPLE2");
    ASSERT_NE(Haiti, nullptr);
    const std::string path = get_project_path() + ".VKP";
    MainForm->open_chosen_project(path);
    std::vector<float> with_text_input;
    for (const load_kind_record& kind : vkcom.kkjv)
        with_text_input.insert(with_text_input.end(), std::begin(kind.kval), std::end(kind.kval));
    ASSERT_GT(*std::max_element(with_text_input.begin(), with_text_input.end()), 0.0f);
    platform::free_form(Tinp);
    MainForm->open_chosen_project(path);
    std::vector<float> without;
    for (const load_kind_record& kind : vkcom.kkjv)
        without.insert(without.end(), std::begin(kind.kval), std::end(kind.kval));
    EXPECT_EQ(without, with_text_input);
}

// Each change with the text input open (as the program starts) and closed.
std::vector<window_change> with_and_without_text_input(std::vector<window_change> changes) {
    std::vector<window_change> cases;
    for (window_change c : changes) {
        c.text_input_open = true;
        cases.push_back(c);
        c.text_input_open = false;
        cases.push_back(c);
    }
    return cases;
}

// A case's name, with whether the text input stands open.
const auto named_with_text_input = [](const auto& info) {
    return std::string(info.param.name) +
           (info.param.text_input_open ? "_text_input_open" : "_text_input_closed");
};

CASE_TABLE(
    GridLines, WindowChangeSaved,
    with_and_without_text_input({
        {"first_y_line_deleted", "SAMPLE2", [] { change_grid(1, 0); }, true},
        {"inner_y_line_deleted", "SAMPLE2", [] { change_grid(1, 1); }, true},
        {"last_y_line_deleted", "SAMPLE2", [] { change_grid(1, 3); }, true},
        {"last_x_line_deleted", "SAMPLE2", [] { change_grid(0, 5); }, true},
        {"last_x_line_of_sample1_deleted", "SAMPLE1", [] { change_grid(0, 2); }, true},
        {"last_y_line_of_sample1_deleted", "SAMPLE1", [] { change_grid(1, 3); }, true},
        {"y_line_inserted_before_the_second", "SAMPLE2", [] { change_grid(1, 1, "YY"); }, true},
        {"x_line_inserted_first", "SAMPLE2", [] { change_grid(0, 0, "X0"); }, true},
        {"zone_boundary_line_deleted", "SAMPLE2", [] { delete_zone_boundary_line(0, 2); }, true},
        {"zone_boundary_on_the_last_line_deleted", "SAMPLE2",
         [] { delete_zone_boundary_line(1, 3); }, true},
    }),
    named_with_text_input);

CASE_TABLE(EditorGesturesAndCalculation, WindowChangeSaved,
           with_and_without_text_input({
               {"members_placed_and_deleted", "SAMPLE2", place_and_delete_members, true},
               {"node_moves_piled_up", "SAMPLE2", pile_node_moves, true},
               {"floor_ratio_region_painted", "SAMPLE2", paint_floor_ratio_region, true},
               {"beam_calculation_set", "SAMPLE2", set_beam_calculation, true},
               {"foundation_beam_added", "SAMPLE2", add_foundation_beam, true},
               {"calculated", "SAMPLE2", [] { Keisan->Button2Click(); }, true},
           }),
           named_with_text_input);

// The dialogs and masters the text input opens, which stands open for them.
CASE_TABLE(TextInputWindows, WindowChangeSaved,
           std::vector<window_change>{
               {"zones", "SAMPLE2", change_zones, true},
               {"ai_values", "SAMPLE2", type_ai_value, true},
               {"wall_board_master", "SAMPLE2", choose_wall_board_from_master, true},
           },
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
