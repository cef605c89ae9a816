// Every window of the main program, opened as the user opens it, shows each control and
// caption whole at its own size, on every page. A window joins with one line of the table.
#include "app/dxf_import_dialog.h"
#include "app/haichi_form.h"
#include "app/keisan_form.h"
#include "app/monitor_form.h"
#include "app/work_windows.h"
#include "diagnosis/brace_master_form.h"
#include "diagnosis/skeleton_curve_form.h"
#include "diagnosis/wall_board_master_form.h"
#include "input/ai_input_dialog.h"
#include "input/beam_setting_dialog.h"
#include "input/comment_dialog.h"
#include "input/foundation_beam_dialogs.h"
#include "input/zone_dialog.h"
#include "platform/application.h"
#include "platform/simulate.h"
#include "platform/string_grid.h"
#include "results/print_job/page_settings_form.h"
#include "results/print_job/print_job_form.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/whole_layout.h"

#include <functional>
#include <vector>

namespace vk_test {
namespace {

// A window and how the user brings it up; the walk shows a dialog without waiting on it.
struct program_window {
    const char* picture;
    std::function<platform::Form*()> open;
};

const program_window main_program_windows[] = {
    {"main_window", [] { return MainForm; }},
    {"placement_editor", [] { return open_placement_kind(0), Haiti; }},
    {"text_input", [] { return open_text_input_page("TabSheet3"), Tinp; }},
    {"monitor", [] { return open_monitor(), Moni; }},
    {"calculation_window", [] { return open_calculation_window(), Keisan; }},
    {"print_job", [] { return open_print_job(), insatu; }},
    {"result_window", [] { return open_result_display(), Dspout; }},
    {"page_settings", [] { return PageSet; }},
    {"beam_setting_dialog", [] { return CHari; }},
    {"foundation_beam_dialog", [] { return KISOG; }},
    {"foundation_beam_conditions", [] { return KISOGJYO; }},
    {"foundation_beam_openings", [] { return jintuko; }},
    {"dxf_import_dialog", [] { return DXFGETD; }},
    {"zone_dialog", [] { return Zone; }},
    {"skeleton_curves", [] { return Kokyo1; }},
    {"wall_board_master", [] { return KabeS; }},
    {"brace_master", [] { return sujikaiS; }},
    {"ai_input_dialog", [] { return Aiinp; }},
    {"comment_dialog", [] { return meinp1; }},
};

class WindowLayoutTest : public MainWindowTest {};

TEST_F(WindowLayoutTest, EveryWindowShowsItsControlsWhole) {
    start();
    // The windows are laid out for a designer's screen, not for the test's small one.
    MainForm->set_window_state(platform::WindowState::normal);
    MainForm->set_bounds(0, 0, 1280, 1024);
    for (const program_window& window : main_program_windows) {
        platform::Form* form = window.open();
        ASSERT_NE(form, nullptr) << window.picture;
        expect_whole_layout(*form, window.picture);
    }
}

// In a window too short for the inputs of a placement kind, the editor's side panel scrolls
// up and down to them; beside its scroll bar every input of every kind shows its full width.
TEST_F(WindowLayoutTest, PlacementSidePanelScrollsUpAndDownOnly) {
    start();
    open_placement_kind(0);
    Haiti->set_window_state(platform::WindowState::normal);
    Haiti->set_bounds(0, 0, 600, 400);
    platform::ScrollBox& side = Haiti->Panel1;
    for (int tab = 0; tab < placement_tab_count; ++tab) {
        open_placement_kind(tab);
        platform::process_messages();
        for (const platform::Control* input : side.children()) {
            if (!input->visible()) continue;
            EXPECT_LE(input->left() + input->width(), side.visible_width())
                << input->name() << " on tab " << tab;
        }
    }
    // Bearing walls, the longest list of inputs.
    open_placement_kind(0);
    platform::process_messages();
    EXPECT_GT(side.vertical_range(), side.visible_height());
}

void collect_grids(platform::Control& root, std::vector<platform::StringGrid*>& grids) {
    for (platform::Control* child : root.children()) {
        if (auto* grid = dynamic_cast<platform::StringGrid*>(child)) grids.push_back(grid);
        collect_grids(*child, grids);
    }
}

// Every cell of every grid of the text input reads whole: its column shows it whole, or the
// cell shows its whole text while the mouse rests on it (the 仕様 of the column-end joints
// are longer than their column).
TEST_F(WindowLayoutTest, EveryGridCellOfTheTextInputReadsWhole) {
    start();
    open_text_input_page("TabSheet14");
    std::vector<platform::StringGrid*> grids;
    collect_grids(*Tinp, grids);
    ASSERT_GT(grids.size(), 10u);
    for (platform::StringGrid* grid : grids) {
        for (int row = 0; row < grid->row_count(); ++row) {
            for (int column = 0; column < grid->column_count(); ++column) {
                const std::string text = grid->cell(column, row);
                if (text.empty()) continue;
                const platform::CellView view = platform::simulate_cell_view(*grid, column, row);
                EXPECT_TRUE(view.shown == text || view.hover == text)
                    << grid->name() << " (" << column << ", " << row << ") shows " << view.shown;
            }
        }
    }
}

}  // namespace
}  // namespace vk_test
