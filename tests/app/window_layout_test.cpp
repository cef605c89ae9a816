// The placement editor's side panel and the grids of the text input read whole in a short
// window.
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
#include "input/joints_braces_page.h"
#include "input/zone_dialog.h"
#include "platform/application.h"
#include "platform/simulate.h"
#include "platform/string_grid.h"
#include "results/print_job/page_settings_form.h"
#include "results/print_job/print_job_form.h"
#include "results/result_window/result_window_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/whole_layout.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vk_test {
namespace {

class WindowLayoutTest : public MainWindowTest {};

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
    ASSERT_NE(std::find(grids.begin(), grids.end(), &Tinp->joints_braces->StringGrid6), grids.end());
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
