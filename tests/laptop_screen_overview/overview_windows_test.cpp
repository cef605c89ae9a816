// Every window and dialog of the overview program on a laptop's screen: the forms its start
// makes, taken from the live forms, and the dialogs its commands make for one showing.
#include "overview/certificate_dialog.h"
#include "overview/free_text_dialog.h"
#include "overview/main_frame.h"
#include "overview/report_printing.h"
#include "platform/print_preview.h"
#include "overview/row_editors.h"
#include "tests/overview/overview_frame_fixture.h"
#include "tests/support/dialog_closing.h"
#include "tests/support/laptop_checks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class OverviewProgramOnALaptop : public OverviewFrameTest {};

TEST_F(OverviewProgramOnALaptop, EveryWindowAndDialogIsUsable) {
    const std::size_t before = platform::live_form_count();
    ASSERT_TRUE(start());
    for (platform::Form* form : forms_made_since(before)) expect_usable(*form, "overview_" + form->name());
    expect_toolkit_dialogs_over_main_window();
    // The dialogs its commands make for one showing.
    const std::vector<std::function<std::unique_ptr<platform::Form>()>> dialogs = {
        [] { return std::make_unique<CAboutDlg>(); },
        [this] { return std::make_unique<CCertificateDlg>(document); },
        [] { return std::make_unique<CFreeTextDlg>(0, "木造軸組工法による２階建て住宅である。"); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<platform::Form> dialog = make();
        expect_usable(*dialog, "overview_" + dialog->name());
    }
    int editor_number = 0;
    for (const row_editor_layout* layout :
         {&rebar_row_editor, &steel_row_editor, &concrete_row_editor, &timber_row_editor, &material_use_row_editor,
          &timber_use_row_editor, &multiplier_row_editor, &joint_hardware_row_editor}) {
        CRowEditorDlg editor(*layout, std::vector<row_value>(layout->fields.size()));
        expect_usable(editor, "overview_CRowEditorDlg" + std::to_string(++editor_number));
    }
    // The print preview of the overview document, over the main window.
    MainFrame->bring_to_front();
    preview_overview_report(
        document, MainFrame->document_title(), [](platform::PrintPreview& preview) {
            preview.show();
            platform::wait_for_window_manager();
            const platform::ScreenArea frame = preview.window_frame();
            const platform::ScreenArea area = platform::screen_work_area();
            EXPECT_LE(frame.top + frame.height, area.top + area.height)
                << "the foot of the page on the screen";
            EXPECT_LE(frame.left + frame.width, area.left + area.width);
            expect_centred_on(frame, platform::window_frame(*MainFrame), "print preview");
            preview.close();
        });
}

// Every dialog with an OK: typed into and closed with Esc or the close box, it leaves the
// document as it was and shows at its next opening what is in force.
TEST_F(OverviewProgramOnALaptop, EveryDialogClosedWithoutOkKeepsNothing) {
    ASSERT_TRUE(start());
    const auto document_kept = [this] {
        const std::vector<unsigned char>& image = document.record().image();
        return std::string(image.begin(), image.end()) + (document.modified() ? "modified" : "");
    };
    for (const bool close_box : {false, true}) {
        CCertificateDlg certificate(document);
        expect_closing_without_ok_keeps_nothing(certificate, close_box, document_kept);
        CFreeTextDlg free_text(0, "木造軸組工法による２階建て住宅である。");
        expect_closing_without_ok_keeps_nothing(free_text, close_box, document_kept);
        CRowEditorDlg editor(timber_row_editor, std::vector<row_value>(timber_row_editor.fields.size()));
        expect_closing_without_ok_keeps_nothing(editor, close_box, document_kept);
    }
}

}  // namespace
}  // namespace vk_test
