// The grid-line, timber, policy, materials, conditions and line-load pages of the text input
// as a user meets them: the sample project open, each page shown (pictures kept to look
// at), a spacing and a material line changed, saved and found again after reopening.
#include "tests/app/main_window_fixture.h"

#include "app/monitor_form.h"
#include "input/calculation_conditions_page.h"
#include "input/grid_line_page.h"
#include "input/materials_page.h"
#include "input/text_input_form.h"
#include "platform/application.h"
#include "tests/support/fixture_paths.h"

#include <string>

namespace vk_test {
namespace {

using TextInputPagesWalkthrough = MainWindowTest;

TEST_F(TextInputPagesWalkthrough, TheSampleOnSixPagesSavedAndReopened) {
    provide_sample();
    write_file_bytes(file("Gsize.txt"), read_file_bytes(fixture_path("../../data/Gsize.txt")));
    start();
    MainForm->show();
    // The text input shows 一般事項 from the start; the monitor's first tick only redraws.
    Moni->Timer1Timer();
    const struct {
        platform::Button TMainForm::*button;
        const char* sheet;
        const char* picture;
    } pages[] = {{&TMainForm::Button4, "TabSheet5", "text_input_grid_lines.png"},
                 {&TMainForm::Button8, "TabSheet1", "text_input_timber.png"},
                 {&TMainForm::Button9, "TabSheet2", "text_input_design_policy.png"},
                 {&TMainForm::Button7, "TabSheet8", "text_input_materials.png"},
                 {&TMainForm::Button35, "TabSheet7", "text_input_calculation_conditions.png"}};
    for (const auto& page : pages) {
        (MainForm->*page.button).click();
        platform::process_messages();
        EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/" + page.picture)) << page.picture;
        EXPECT_EQ(Tinp->PageControl1.active_page()->name(), page.sheet);
    }
    EXPECT_EQ(Tinp->calculation_conditions->ListBox15.item_count(), 18);
    show_text_input_page("TabSheet31");
    platform::process_messages();
    EXPECT_TRUE(Tinp->grab_to_png(earlier_directory + "/text_input_line_loads.png"));

    Tinp->grid_lines->StringGrid1.set_cell(2, 2, "1820");
    Tinp->materials->Memo1.set_lines({"（１）木材", "  土台　ヒノキ"});
    MainForm->FileSaveItemClick();
    MainForm->RecentItemClick(0);
    EXPECT_NEAR(vkcom.building_shape.span_lengths_x[1], 1.82, 1e-9);
    EXPECT_EQ(Tinp->grid_lines->StringGrid1.cell(2, 2), "1820");
    ASSERT_EQ(Tinp->materials->Memo1.line_count(), 2);
    EXPECT_EQ(Tinp->materials->Memo1.line(1), "  土台　ヒノキ");
}

}  // namespace
}  // namespace vk_test
