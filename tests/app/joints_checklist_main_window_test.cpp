// The joints and braces page and the check list in the main program: opened by their
// buttons with the sample project, and the check list kept through saving and reopening.
#include "tests/app/main_window_fixture.h"

#include "app/monitor_form.h"
#include "input/checklist_page.h"
#include "input/joints_braces_page.h"
#include "input/text_input_form.h"
#include "platform/application.h"
#include "platform/edits.h"

#include <string>

namespace vk_test {
namespace {

using JointsChecklistMainWindowTest = MainWindowTest;

// The text input form must exist before this is called. A component of another class makes the
// cast to a reference throw std::bad_cast, which fails the test.
platform::CheckBox& mark_box(const char* name) {
    return dynamic_cast<platform::CheckBox&>(*Tinp->find_component(name));
}

TEST_F(JointsChecklistMainWindowTest, TheSampleShowsItsJointsAndChecklistPages) {
    provide_sample();
    start();
    MainForm->show();
    // The monitor's first tick, done here, only redraws it.
    Moni->Timer1Timer();
    MainForm->Button36.click();
    // An assertion that stops the test, since the lines after it go through the pointer.
    ASSERT_NE(Tinp, nullptr);
    joints_braces_page& joints = *Tinp->joints_braces;
    EXPECT_EQ(Tinp->PageControl1.active_page(), &Tinp->TabSheet14);
    struct picture {
        platform::TabSheet& page;
        const char* file;
    };
    for (const picture& shown : {picture{joints.TabSheet16, "text_input_column_joints.png"},
                                 picture{joints.TabSheet30, "text_input_beam_joints.png"},
                                 picture{joints.TabSheet15, "text_input_braces.png"}}) {
        joints.PageControl2.set_active_page(&shown.page);
        // Pending messages are handled before the grab, so that the picture shows the page just
        // chosen.
        platform::process_messages();
        // Changing the inner page must leave the outer page control where the button put it.
        EXPECT_EQ(Tinp->PageControl1.active_page(), &Tinp->TabSheet14);
        EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/" + shown.file));
    }
    EXPECT_EQ(joints.StringGrid5.cell(1, 1), "T1");
    EXPECT_EQ(joints.StringGrid5.cell(2, 1), "大入れ蟻掛け＋短冊金物");
    MainForm->Button47.click();
    EXPECT_EQ(Tinp->PageControl1.active_page(), &Tinp->TabSheet13);
    checklist_page& checklist = *Tinp->checklist;
    // The index starts at 0 but the file names at 1, so the first page goes to
    // text_input_checklist_1.png.
    for (std::size_t index = 0; index < checklist.sub_pages.size(); ++index) {
        checklist.PageControl3.set_active_page(checklist.sub_pages[index].get());
        platform::process_messages();
        EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_checklist_" +
                                      std::to_string(index + 1) + ".png"));
    }
}

TEST_F(JointsChecklistMainWindowTest, MarksAndANoteSurviveSavingAndReopening) {
    provide_sample();
    start();
    MainForm->show();
    MainForm->Button47.click();
    ASSERT_NE(Tinp, nullptr);
    mark_box("CB5").set_checked(true);
    mark_box("CB121").set_checked(true);
    mark_box("CheckBox79").set_checked(true);
    dynamic_cast<platform::Edit&>(*Tinp->find_component("ED7")).set_text("鋼管杭φ114.3");
    // Saving comes first, so the reopening reads the new marks from the file and has no unsaved
    // change to ask about.
    MainForm->FileSaveItemClick();
    MainForm->RecentItemClick(0);
    // The third mark, 157, belongs to CheckBox79: unlike CB5 and CB121, its index is not the
    // number in its name.
    for (int mark : {5, 121, 157}) EXPECT_EQ(vkcom.checklist_marks[mark], 1) << mark;
    // A neighbour that was never checked must stay 0, so a reading that sets every mark would fail
    // here.
    EXPECT_EQ(vkcom.checklist_marks[6], 0);
    EXPECT_STREQ(vkcom.checklist_notes[7], "鋼管杭φ114.3");
    // The controls are looked up again after the reopening, to check that the form shows what the
    // model holds and not only that the model was read.
    EXPECT_TRUE(mark_box("CB121").checked());
    EXPECT_EQ(dynamic_cast<platform::Edit&>(*Tinp->find_component("ED7")).text(), "鋼管杭φ114.3");
}

}  // namespace
}  // namespace vk_test
