// Every window and dialog of the roof program on a laptop's screen: the forms its start
// makes, taken from the live forms, and the monitor its 3D panel opens.
#include "tests/roof/roof_editor_test_support.h"
#include "tests/support/dialog_closing.h"
#include "tests/support/laptop_checks.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_store.h"
#include "platform/layout_check.h"
#include "platform/text.h"
#include "roof/roof_editor_form.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class RoofProgramOnALaptop : public RoofEditorTest {};

TEST_F(RoofProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    const std::size_t before = platform::live_form_count();
    roof::TForm1& editor = start(copy_sample());
    // The monitor its 3D panel opens.
    editor.Panel24Click();
    const std::vector<platform::Form*> forms = forms_made_since(before);
    ASSERT_GT(forms.size(), 5u);
    for (platform::Form* form : forms) expect_usable(*form, "roof_" + form->name());
    expect_toolkit_dialogs_over_main_window();
}

// The project's roof in memory and the files of the start folder, names and sizes (not the
// current folder, which the tests running beside this one write into).
std::string roof_and_files(const std::string& start_folder) {
    std::string kept(reinterpret_cast<const char*>(roof::roof_store), sizeof(roof_storey) * roof::roof_store_slot_count);
    for (const auto& file : std::filesystem::recursive_directory_iterator(start_folder))
        if (file.is_regular_file()) kept += file.path().string() + " " + std::to_string(file.file_size()) + "\n";
    return kept;
}

// Every dialog with an OK: typed into and closed with Esc or the close box, it leaves the
// roof and the files as they were and shows at its next opening what is in force.
TEST_F(RoofProgramOnALaptop, EveryDialogClosedWithoutOkKeepsNothing) {
    start(copy_sample());
    for (const bool close_box : {false, true})
        for (platform::Form* dialog : std::vector<platform::Form*>{roof::ykeijo, roof::kjwari, roof::KajyuJ}) {
            ASSERT_NE(dialog, nullptr);
            expect_closing_without_ok_keeps_nothing(*dialog, close_box,
                                                    [this] { return roof_and_files(folder.path()); });
        }
}

// Every help text of every mode and kind shows whole on the status line at the editor's
// width, with the buttons 1点戻る, 戻る and 進む shown beside it.
TEST_F(RoofProgramOnALaptop, EveryModesHelpShowsWholeOnTheStatusLine) {
    using roof::TForm1;
    using PanelOf = platform::Panel TForm1::*;
    TForm1& editor = start(copy_sample());
    editor.show();
    for (platform::Button* button : {&editor.Button14, &editor.Button12, &editor.Button13}) button->show();
    const std::vector<std::pair<PanelOf, std::vector<PanelOf>>> modes = {
        {&TForm1::Panel10,
         {&TForm1::Panel9, &TForm1::Panel16, &TForm1::Panel20, &TForm1::Panel21, &TForm1::Panel22, &TForm1::Panel25}},
        {&TForm1::Panel11, {&TForm1::Panel15, &TForm1::Panel17, &TForm1::Panel27, &TForm1::Panel28, &TForm1::Panel29}},
        {&TForm1::Panel12, {&TForm1::Panel14, &TForm1::Panel18, &TForm1::Panel32, &TForm1::Panel33, &TForm1::Panel34}},
        {&TForm1::Panel13, {nullptr}}};
    std::set<std::string> helps;
    for (const auto& [mode, kinds] : modes)
        for (PanelOf kind : kinds) {
            platform::simulate_click(editor.*mode);
            if (kind) platform::simulate_click(editor.*kind);
            platform::process_messages();
            helps.insert(editor.Panel23.caption());
            for (const platform::CutOff& cut : platform::find_cut_offs(editor.Panel2))
                ADD_FAILURE() << platform::cp932_to_utf8(editor.Panel23.caption()) << ": " << cut.control << " "
                              << cut.fault;
        }
    // Each kind its own help but the two removals, the two floor lists and the two window
    // operations, which share theirs.
    EXPECT_EQ(helps.size(), 13u);
}

}  // namespace
}  // namespace vk_test
