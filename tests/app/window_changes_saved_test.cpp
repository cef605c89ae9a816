// What the placement editor changes in an open sample is the building the save writes and the
// calculation takes, whether the text input stands open beside the editor or not: the file
// holds the model as the editor left it, opens again, and calculates as a fresh opening of it.
#include "app/haichi_form.h"
#include "app/main_form.h"
#include "tests/app/main_window_fixture.h"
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
    c.change();
    const std::string shown = model_bytes("shown.VKP");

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
    [](const auto& info) {
        return std::string(info.param.name) +
               (info.param.text_input_open ? "_text_input_open" : "_text_input_closed");
    });

}  // namespace
}  // namespace vk_test
