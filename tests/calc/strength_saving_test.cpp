// A project file never holds effective strengths: Save, Save As and the change check put
// the entered strengths back before they write.
#include "calc/wall_strengths.h"

#include "tests/app/main_window_fixture.h"
#include "tests/calc/calc_model.h"

namespace vk_test {
namespace {

using platform::PromptKind;

class StrengthSavingTest : public MainWindowTest {
protected:
    // A named, saved project whose one wall has the entered strength 2.0 and construction
    // list entry 3 (Art. 46 multiplier 3.0); `before.VKP` holds it as entered.
    void start_with_saved_wall() {
        start();
        add_calc_wall(0, 1, 1, 1, 3, 2.0f).wall_spec_no() = 3;
        vkcom.wall_floor_spec_tables.wall_spec_list[2].floats[1] = 3.0f;
        std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[2].texts[1], "W3");
        rebuild_node_index();
        write_project("P", "P");
        std::string path = file("P.VKP");
        open_project(path);
        ASSERT_EQ(write_project_file(file("before.VKP").c_str()), 0);
        set_effective_wall_strengths(0);
        ASSERT_FLOAT_EQ(vkcom.w_h[0][0].bai, 3.0f);
    }
};

TEST_F(StrengthSavingTest, SaveAndSaveAsWriteTheEnteredStrengths) {
    start_with_saved_wall();
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(bytes_of("P.VKP") == bytes_of("before.VKP"));
    EXPECT_FLOAT_EQ(vkcom.w_h[0][0].bai, 2.0f);

    set_effective_wall_strengths(0);
    script(PromptKind::save_file, dialog_filter, 1, file("Q"));
    MainForm->FileSaveAsItemClick();
    EXPECT_TRUE(bytes_of("Q.VKP") == bytes_of("before.VKP"));
    EXPECT_FLOAT_EQ(vkcom.w_h[0][0].bai, 2.0f);
}

TEST_F(StrengthSavingTest, TheChangeCheckSeesNoChange) {
    start_with_saved_wall();
    MainForm->Label2Click();
    EXPECT_TRUE(platform::prompts_seen().empty());
    EXPECT_FLOAT_EQ(vkcom.w_h[0][0].bai, 2.0f);
    EXPECT_EQ(wall_strength_mode, 0);
}

}  // namespace
}  // namespace vk_test
