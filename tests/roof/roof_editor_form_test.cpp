// The roof editor's window: what it shows when it opens on a project, the view handlers,
// and what its closing does with the roof data file.
#include "calc/roof_load/roof_file.h"
#include "model/building_model.h"
#include "platform/folders.h"
#include "platform/simulate.h"
#include "roof/building_overlay.h"
#include "tests/roof/roof_editor_test_support.h"
#include "tests/support/case_table.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::editor;

// These tests start the editor window on a small written project or a copied sample, call its
// handlers or simulate input, and compare controls, the global editor state and the roof file. The
// storey list, the view and the input boxes are tested first, then closing, where the file must
// stay byte for byte the same unless something was edited. The last test runs the built program as
// a separate process. Opening fills the store from the file and closing writes it back, so tests
// that need special data write the file before they call start.
std::vector<std::string> list_items(const platform::ItemList& list) {
    std::vector<std::string> items;
    for (int k = 0; k < list.item_count(); ++k) items.push_back(list.item(k));
    return items;
}

struct StoreyListCase {
    const char* name;
    int kai;
    int penthouse;
    std::vector<std::string> storey_names;
    std::vector<std::string> items;
    // Entry k is the store slot behind row k of the list. Rows run from the top and slots from the
    // bottom: with three storeys and a penthouse, PHR, RF, 3F and 2F are slots 4, 3, 2 and 1. The
    // names 1F and FS have no row.
    std::vector<int> slots;
};

const StoreyListCase storey_list_cases[] = {
    {"one_storey", 1, 0, {"RF", "1F", "FS"}, {"RF"}, {1}},
    {"two_storeys", 2, 0, {"RF", "2F", "1F", "FS"}, {"RF", "2F"}, {2, 1}},
    {"three_storeys_and_penthouse", 3, 1, {"PHR", "RF", "3F", "2F", "1F", "FS"},
     {"PHR", "RF", "3F", "2F"}, {4, 3, 2, 1}},
    {"no_project", 0, 0, {"RF", "FS"}, {}, {}},
};

class StoreyListTest : public RoofEditorTest,
                       public ::testing::WithParamInterface<StoreyListCase> {};

CASE_TEST(StoreyListTest, ListsTheLevelsFromTheTop) {
    const StoreyListCase& c = GetParam();
    std::string project = folder.file("none");
    // Without storeys no project is written, and the editor starts on a path with nothing behind
    // it.
    if (c.kai > 0) {
        set_spans({3.64}, {2.73});
        vkcom.kai = c.kai;
        vkcom.penthouse_flag = c.penthouse;
        project = write_project("P");
    }
    roof::TForm1& form = start(project);
    EXPECT_EQ(editor.storey_names, c.storey_names);
    EXPECT_EQ(list_items(form.ListBox1), c.items);
    // The editor opens on the top level, the first row, or on slot 0 when the list is empty.
    EXPECT_EQ(editor.current_storey, c.slots.empty() ? 0 : c.slots[0]);
    for (size_t k = 0; k < c.slots.size(); ++k) {
        form.ListBox1.set_item_index(static_cast<int>(k));
        form.ListBox1Click();
        EXPECT_EQ(editor.current_storey, c.slots[k]);
    }
    // A click with no item selected changes nothing.
    form.ListBox1.set_item_index(-1);
    const std::string height = form.ComboBox8.text();
    form.ListBox1Click();
    // The loop above ended on the last row, so that slot has to remain current.
    EXPECT_EQ(editor.current_storey, c.slots.empty() ? 0 : c.slots.back());
    EXPECT_EQ(form.ComboBox8.text(), height);
}

CASE_TABLE(Cases, StoreyListTest, storey_list_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofEditorTest, OpensOnTheSampleAsTheUserFirstSeesIt) {
    roof::TForm1& form = start(copy_sample());
    EXPECT_EQ(form.caption(), "屋根配置入力");
    EXPECT_EQ(editor.current_storey, 1);
    EXPECT_EQ(form.ComboBox8.text(), "3200");
    EXPECT_EQ(form.ScrollBox1.horizontal_position(), 50);
    EXPECT_EQ(form.ScrollBox1.vertical_position(), 1400);
    // The storey change of the start applied the mode and kind: its help replaced the first.
    EXPECT_EQ(form.Panel23.caption(),
              "左ボタン   ドラッグ: 長方形配置   クリック: 単線多角形配置 右ボタン クリック: 単線終了");
    const std::vector<std::string> grid = {
        form.ComboBox1.text(), form.ComboBox2.text(), form.ComboBox3.text(), form.ComboBox4.text(),
        form.ComboBox5.text(), form.ComboBox6.text(), form.ComboBox7.text()};
    EXPECT_EQ(grid, (std::vector<std::string>{"910", "910", "0", "0", "0", "40", "5"}));
    EXPECT_EQ(form.Edit7.text(), "75");
    EXPECT_EQ(form.Edit8.text(), "10");
    EXPECT_EQ(form.ComboBox10.text(), "0.030");
    for (platform::CheckBox* shown :
         {&form.CheckBox6, &form.CheckBox7, &form.CheckBox8, &form.CheckBox9, &form.CheckBox10,
          &form.CheckBox11, &form.CheckBox12, &form.CheckBox13, &form.CheckBox14, &form.CheckBox17})
        EXPECT_TRUE(shown->checked()) << shown->name();
    for (platform::Panel* label_panel :
         {&form.Panel5, &form.Panel6, &form.Panel26, &form.Panel30, &form.Panel31})
        EXPECT_EQ(label_panel->bevel_outer(), platform::Bevel::raised) << label_panel->name();
    EXPECT_EQ(list_items(form.ListBox1), (std::vector<std::string>{"RF"}));
    EXPECT_EQ(form.ListBox1.item_index(), 0);
    EXPECT_FALSE(form.ComboBox11.visible());
    EXPECT_EQ(form.ComboBox11.item_index(), 0);
    EXPECT_EQ(form.ComboBox11.item(0), "1. 屋根");
    EXPECT_EQ(form.ComboBox9.text(), " 1. 屋根");
    EXPECT_FALSE(form.Panel35.visible());
}

struct ViewCase {
    const char* name;
    std::function<void(roof::TForm1&)> act;
    std::function<void(roof::TForm1&)> check;
};

// Each case acts on a freshly opened sample at scale 0.030 and then checks the result. The base
// position is typed in metres and kept in millimetres with the sign turned: 1 gives a pan of -1000
// and -2.5 gives 2500.
const ViewCase view_cases[] = {
    {"zoom_factor_zero",
     [](roof::TForm1& f) {
         // A zoom factor of 0 cannot be used as a divisor, so the box falls back to 75.
         f.Edit7.set_text("0");
         f.UpDown1Click(platform::UpDownButton::up);
     },
     [](roof::TForm1& f) {
         EXPECT_EQ(f.Edit7.text(), "75");
         // Zooming up divides the scale by the factor: 0.03 / 0.75 = 0.04. Zooming down multiplies
         // by it, which is why the next case ends at 0.030 again.
         EXPECT_NEAR(editor.view_scale, 0.04, 1e-12);
         EXPECT_EQ(f.ComboBox10.text(), "0.040");
     }},
    {"zoom_up_and_down",
     [](roof::TForm1& f) {
         f.UpDown1Click(platform::UpDownButton::up);
         f.UpDown1Click(platform::UpDownButton::down);
     },
     [](roof::TForm1& f) { EXPECT_EQ(f.ComboBox10.text(), "0.030"); }},
    {"text_size_below_one", [](roof::TForm1& f) { f.Edit8.set_text("-3"); },
     [](roof::TForm1& f) {
         // A size below 1 is refused and both the value in use and the box go back to 10.
         EXPECT_EQ(f.label_text_size(), 10);
         EXPECT_EQ(f.Edit8.text(), "10");
     }},
    {"base_position_x", [](roof::TForm1& f) { f.Edit2.set_text("1"); },
     [](roof::TForm1&) { EXPECT_EQ(editor.view_pan_x, -1000.0); }},
    {"base_position_y", [](roof::TForm1& f) { f.Edit6.set_text("-2.5"); },
     [](roof::TForm1&) { EXPECT_EQ(editor.view_pan_y, 2500.0); }},
    {"scale_box_zero",
     [](roof::TForm1& f) {
         f.ComboBox10.set_text("0");
         // Typing and leaving the box are separate events, and the calls follow the order a user
         // causes them in. A scale of 0 must not reach the view, and leaving the box puts the last
         // usable number back.
         f.ComboBox10Change();
         f.ComboBox10.on_exit();
     },
     [](roof::TForm1& f) {
         EXPECT_EQ(editor.view_scale, 0.03);
         EXPECT_EQ(f.ComboBox10.text(), "0.030");
     }},
    {"scale_box_number",
     [](roof::TForm1& f) {
         f.ComboBox10.set_text("0.05");
         f.ComboBox10Change();
         f.ComboBox10.on_exit();
         // The second exit shows that a scale already in the list is not added again.
         f.ComboBox10.on_exit();
     },
     [](roof::TForm1& f) {
         EXPECT_EQ(editor.view_scale, 0.05);
         // Every redraw lists the scale it draws at, the first one included.
         EXPECT_EQ(list_items(f.ComboBox10), (std::vector<std::string>{"0.030", "0.050"}));
     }},
    {"label_panel",
     [](roof::TForm1& f) { platform::simulate_click(f.Panel31); },
     [](roof::TForm1& f) { EXPECT_EQ(f.Panel31.bevel_outer(), platform::Bevel::lowered); }},
    {"reread_project",
     [](roof::TForm1& f) {
         // Reading twice must replace the overlay and not add to it: the grid count is still that
         // of one reading, and the intersections can still be found.
         f.Button1Click();
         f.Button1Click();
     },
     [](roof::TForm1&) {
         EXPECT_EQ(roof::building_overlay.grid_nx, 7);
         EXPECT_TRUE(roof::nearest_grid_intersection(1, {100, 50, 0}).found);
     }},
};

class ViewHandlerTest : public RoofEditorTest, public ::testing::WithParamInterface<ViewCase> {};

CASE_TEST(ViewHandlerTest, ChangesTheView) {
    roof::TForm1& form = start(copy_sample());
    form.show();
    GetParam().act(form);
    GetParam().check(form);
}

CASE_TABLE(Cases, ViewHandlerTest, view_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofEditorTest, GridBoxesRememberTypedValuesOnce) {
    roof::TForm1& form = start(copy_sample());
    form.ComboBox3.set_text("1820");
    form.ComboBox3.on_exit();
    form.ComboBox3.on_exit();
    // The box lists 910 from the start, so its count stays at 9, whereas 1820 is new to ComboBox3
    // and becomes its one entry.
    form.ComboBox1.set_text("910");
    form.ComboBox1.on_exit();
    EXPECT_EQ(list_items(form.ComboBox3), (std::vector<std::string>{"1820"}));
    EXPECT_EQ(form.ComboBox1.item_count(), 9);
}

// --- closing ---

// Opening and closing the roof program without an edit leaves each shipped sample's roof
// file as it was: the sample holds what the program writes.
struct RoofSampleCase {
    const char* name;
    int roof_storey;  // the storey slot that holds the roof planes
    int planes;
};

class RoofEditorSampleTest : public RoofEditorTest,
                             public ::testing::WithParamInterface<RoofSampleCase> {};

CASE_TEST(RoofEditorSampleTest, ClosingWritesTheSameFileEachTime) {
    const RoofSampleCase& c = GetParam();
    const std::string sample = copy_sample(c.name);
    const std::string original = read_file_bytes(sample + ".yne");
    // The second run reads what the first one wrote, so a value that drifts a little with each
    // save would show here.
    for (int run = 0; run < 2; ++run) {
        roof::TForm1& form = start(sample);
        form.show();
        platform::simulate_close_box(form);
        EXPECT_FALSE(form.visible());
        EXPECT_EQ(roof_file_bytes(), original) << "run " << run;
        // The editor is shut down here so that the next start begins afresh. The framework calls
        // TearDown once more after the test, so it has to bear being run repeatedly.
        TearDown();
    }
    // The main program reads what the roof program wrote.
    EXPECT_EQ(load_roof_file(sample), 0);
    EXPECT_EQ(vkcom.roof_model[c.roof_storey].plane_count, c.planes);
}

CASE_TABLE(Samples, RoofEditorSampleTest,
           vk_test::case_list(RoofSampleCase{"SAMPLE1", 1, 1}, RoofSampleCase{"SAMPLE2", 2, 2}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofEditorTest, InputHeightTravelsExactly) {
    set_spans({3.64}, {2.73});
    vkcom.kai = 1;
    const std::string project = write_project("P");
    roof::reset_roof_data();
    // The file is written under the project name, which therefore has to be set before the store
    // is written.
    roof::project_name = project;
    roof::roof_store[1].height_settings[0] = 12345.678;
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    const std::string written = roof_file_bytes();

    roof::TForm1& form = start(project);
    // The box shows one decimal, but closing must not read that back: taking 12345.7 for 12345.678
    // would change the file.
    EXPECT_EQ(form.ComboBox8.text(), "12345.7");
    form.show();
    platform::simulate_close_box(form);
    EXPECT_EQ(roof_file_bytes(), written);
}

TEST_F(RoofEditorTest, StoreyChangeStoresOnlyAnEditedInputHeight) {
    set_spans({3.64}, {2.73});
    vkcom.kai = 2;
    vkcom.storey_heights.first_floor_height = 0.5f;
    vkcom.storey_heights.storey_height[0] = 2.9f;
    const std::string project = write_project("P");
    roof::reset_roof_data();
    roof::project_name = project;
    roof::roof_store[2].height_settings[0] = 12345.678;
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));

    roof::TForm1& form = start(project);
    form.ListBox1.set_item_index(1);
    form.ListBox1Click();
    // Storey 1 had no height: it takes the elevation of its level.
    EXPECT_EQ(form.ComboBox8.text(), "3400");
    form.ComboBox8.set_text("3000");
    form.ListBox1.set_item_index(0);
    form.ListBox1Click();
    // Changing the storey is what stores the typed height, and it goes to the slot being left, not
    // to the one being entered.
    EXPECT_EQ(roof::roof_store[1].height_settings[0], 3000.0);
    // Slot 2 was shown rounded to one decimal and left without an edit, so it keeps its exact
    // value. The second change, below, checks the same after a return to it.
    EXPECT_EQ(roof::roof_store[2].height_settings[0], 12345.678);
    form.ListBox1.set_item_index(1);
    form.ListBox1Click();
    EXPECT_EQ(roof::roof_store[2].height_settings[0], 12345.678);
    EXPECT_EQ(form.ComboBox8.text(), "3000");
}

TEST_F(RoofEditorTest, QuitWithoutSavingLeavesTheOldFile) {
    const std::string sample = copy_sample();
    const std::string original = read_file_bytes(sample + ".yne");
    roof::TForm1& form = start(sample);
    form.show();
    // The store has to differ from the file, because closing an unedited sample writes the same
    // bytes and a save could not be noticed.
    roof::roof_store[1].plane_count = 0;
    editor.quit_without_saving = true;
    platform::simulate_close_box(form);
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(read_file_bytes(sample + ".yne"), original);
}

TEST_F(RoofEditorTest, FailedWriteKeepsTheEditorOpen) {
    set_spans({3.64}, {2.73});
    vkcom.kai = 1;
    roof::TForm1& form = start(write_project("P"));
    form.show();
    // The count serves as a marker: it would be lost if closing cleared the store before the write
    // had succeeded.
    roof::roof_store[1].plane_count = 1;
    // A folder where the file belongs: no write can replace it.
    std::filesystem::create_directory(roof::project_name + ".yne");
    platform::script_prompt(PromptKind::fatal_box,
                            "fwrite error [" + roof::project_name + ".yne]", 0);
    platform::simulate_close_box(form);
    // After the failed write the window, the store, the three storey names and the grid must still
    // be in place, so that the user can go on working and save later.
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(roof::roof_store[1].plane_count, 1);
    EXPECT_EQ(editor.storey_names.size(), 3u);
    EXPECT_TRUE(roof::nearest_grid_intersection(1, {0, 0, 0}).found);
}

// --- the built program ---

struct BuiltProgramCase {
    const char* name;
    bool with_project;
};

class BuiltProgramTest : public RoofEditorTest,
                         public ::testing::WithParamInterface<BuiltProgramCase> {};

CASE_TEST(BuiltProgramTest, KeepsRunningWithItsWindowUp) {
    const std::string program = platform::program_folder() + "/../veda";
    // The program is a separate build target, so the test is skipped, not failed, when it is
    // absent.
    if (!platform::is_executable_file(program)) GTEST_SKIP() << "veda is not built";
    const std::string project = GetParam().with_project ? copy_sample() : std::string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The offscreen platform lets Qt open its window on a machine without a display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // From here on the child must leave through exec or _exit. A plain return or exit would
        // run the rest of the test program, or its exit handlers, a second time.
        if (chdir(folder.path().c_str()) != 0) _exit(126);
        // The argument list of execl has to end with a null pointer of type char*, and since the
        // function is variadic the cast is what guarantees that type.
        if (project.empty())
            execl(program.c_str(), "veda", static_cast<char*>(nullptr));
        else
            execl(program.c_str(), "veda", project.c_str(), static_cast<char*>(nullptr));
        // This line is reached just when execl has failed, as it does not return on success.
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    int status = 0;
    // With WNOHANG the call returns 0 while the child is still running and its process id once it
    // has ended, so 0 after three seconds means that the window stayed up.
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "veda ended early";
    kill(child, SIGTERM);
    // The blocking wait collects the terminated child, which would otherwise remain as a zombie
    // until the test program ends.
    waitpid(child, &status, 0);
}

CASE_TABLE(Cases, BuiltProgramTest,
           vk_test::case_list(BuiltProgramCase{"sample", true},
                              BuiltProgramCase{"no_project", false}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
