// Every dialog of the main program with an OK: typed into in every field and on every tab,
// then closed with Esc or with the close box, it leaves the project and the files of the
// start folder as they were and shows at its next opening what is in force.
#include "app/dxf_import_dialog.h"
#include "diagnosis/skeleton_curve_form.h"
#include "input/ai_input_dialog.h"
#include "input/beam_setting_dialog.h"
#include "input/comment_dialog.h"
#include "input/foundation_beam_dialogs.h"
#include "input/zone_dialog.h"
#include "results/print_job/page_settings_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/dialog_closing.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// The project in memory and the files of the start folder, names and sizes.
std::string project_and_files() {
    std::string kept = bytes_of(vkcom);
    for (const auto& file : std::filesystem::recursive_directory_iterator("."))
        if (file.is_regular_file())
            kept += file.path().string() + " " + std::to_string(file.file_size()) + "\n";
    return kept;
}

struct closing_case {
    const char* name;
    bool close_box;  // else Esc
};

class DialogClosedWithoutOk : public MainWindowTest, public ::testing::WithParamInterface<closing_case> {};

CASE_TEST(DialogClosedWithoutOk, LeavesTheProjectAndShowsWhatIsInForce) {
    start();
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
    ASSERT_EQ(read_project_file(sample.c_str()), 0);
    const std::vector<platform::Form*> dialogs = {Aiinp, Zone, meinp1, PageSet, Kokyo1, CHari, KISOG, DXFGETD};
    for (platform::Form* dialog : dialogs) {
        ASSERT_NE(dialog, nullptr);
        expect_closing_without_ok_keeps_nothing(*dialog, GetParam().close_box, project_and_files);
    }
}

CASE_TABLE(EveryClosing, DialogClosedWithoutOk,
           case_list(closing_case{"escape_key", false}, closing_case{"close_box", true}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
