// Undo and redo of the placement editor.
#include "app/haichi_undo.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Stands in for the placement editor and the monitor and records what they are asked.
struct scripted_windows {
    bool undo_shown = true;
    bool redo_shown = true;
    std::vector<int> selected_storeys;
    int monitor_redraws = 0;

    // The functions set here hold this object's address, so it must outlive their use; TearDown
    // puts an empty link in place before the fixture's windows member is destroyed.
    void open() {
        placement_window.show_undo_button = [this](bool shown) { undo_shown = shown; };
        placement_window.show_redo_button = [this](bool shown) { redo_shown = shown; };
        placement_window.select_storey = [this](int storey) {
            selected_storeys.push_back(storey);
        };
        // The grid line list and the plan get empty functions, because no test looks at whether
        // they are redrawn.
        placement_window.refresh_grid_line_list = [] {};
        placement_window.redraw_plan = [] {};
        placement_window.request_monitor_redraw = [this] { ++monitor_redraws; };
    }
};

// One edit of the plan as the mouse-up handler makes it: the state shown is saved first
// when it is not yet, then the edit, then the state after it.
void edit(const std::function<void()>& change) {
    // A pending of 1 means the state shown has no snapshot yet. It has to be pushed before the
    // change runs, or undo could not come back to it. Such an edit pushes two snapshots, any other
    // edit one.
    if (undo_ring.pending == 1) {
        push_undo_snapshot();
        undo_ring.pending = 0;
    }
    change();
    push_undo_snapshot();
    undo_ring.pending = 0;
}

// Edit k places column k as the first column of storey 1, so the column tells the state.
void edit_number(int k) {
    edit([k] { column_tables[0][0].grid_x = static_cast<int16_t>(k); });
}

int state_shown() {
    return column_tables[0][0].grid_x;
}

class PlacementUndo : public ::testing::Test {
protected:
    scripted_windows windows;

    // The windows are opened before the history is reset, so that the hiding of the buttons by the
    // reset reaches the flags in windows.
    void SetUp() override {
        reset_model(false);
        reset_free_slot_rings();
        input_storey = 0;
        windows.open();
        reset_undo_history();
    }
    void TearDown() override { placement_window = placement_window_link{}; }

    void edits(int from, int to) {
        for (int k = from; k <= to; ++k) edit_number(k);
    }
    void undos(int times) {
        for (int i = 0; i < times; ++i) undo_one_step();
    }
};

TEST_F(PlacementUndo, ResetHidesBothButtons) {
    // SetUp has already reset the history once, so both flags are raised again; otherwise the
    // expectations would hold without the reset below.
    windows.undo_shown = windows.redo_shown = true;
    reset_undo_history();
    EXPECT_FALSE(windows.undo_shown);
    EXPECT_FALSE(windows.redo_shown);
}

TEST_F(PlacementUndo, SevenEditsKeepTheStatesFromEditTwo) {
    edits(1, 7);
    // From state 7, four undos lead through 6, 5 and 4 to 3. The fifth reaches 2, the oldest state
    // kept, which hides the undo button; a further undo changes nothing.
    undos(4);
    EXPECT_EQ(state_shown(), 3);
    EXPECT_TRUE(windows.undo_shown);
    undos(1);
    EXPECT_EQ(state_shown(), 2);
    EXPECT_FALSE(windows.undo_shown);
    undos(1);
    EXPECT_EQ(state_shown(), 2);
}

TEST_F(PlacementUndo, RedoReturnsTowardsTheNewestState) {
    edits(1, 3);
    undos(2);
    EXPECT_EQ(state_shown(), 1);
    redo_one_step();
    EXPECT_EQ(state_shown(), 2);
    EXPECT_TRUE(windows.undo_shown);
    EXPECT_TRUE(windows.redo_shown);
    redo_one_step();
    EXPECT_EQ(state_shown(), 3);
    EXPECT_FALSE(windows.redo_shown);
}

TEST_F(PlacementUndo, AnEditAfterAnUndoDropsTheRedoSteps) {
    edits(1, 3);
    undos(1);
    EXPECT_EQ(state_shown(), 2);
    // Edit 9 takes the place of the undone state 3, so one undo from it leads to 2 and not to 3.
    edit_number(9);
    EXPECT_FALSE(windows.redo_shown);
    undos(1);
    EXPECT_EQ(state_shown(), 2);
}

TEST_F(PlacementUndo, RestoreSelectsTheSavedInputStorey) {
    input_storey = 2;
    push_undo_snapshot();
    input_storey = 0;
    restore_undo_snapshot(0);
    EXPECT_EQ(windows.selected_storeys, std::vector<int>{2});

    // The select hook here only records the storey. With an empty link the restore still runs, and
    // input_storey stays 0 although the snapshot holds 2: the restore leaves the choice of storey
    // to the hook.
    placement_window = placement_window_link{};
    restore_undo_snapshot(0);
    EXPECT_EQ(input_storey, 0);
}

TEST_F(PlacementUndo, GridLinesBeyondSixtyFourAreRestored) {
    building_shape_area& grid = vkcom.building_shape;
    // Spans are counted from 1 and given in metres, while names are counted from 0:
    // axis_names_x[69] is the 70th line.
    for (int line = 1; line <= 80; ++line) grid.span_lengths_x[line] = 0.91;
    std::strcpy(grid.axis_names_x[69], "X70");
    update_node_coordinates();
    edit([&] {
        std::strcpy(grid.axis_names_x[69], "X70a");
        grid.span_lengths_x[70] = 1.82;
        update_node_coordinates();
    });
    undos(1);
    EXPECT_STREQ(grid.axis_names_x[69], "X70");
    EXPECT_EQ(grid.span_lengths_x[70], 0.91);
    // Span 70 lies between xx[69] and xx[70], in millimetres: 0.91 gives 910, where the edit had
    // made it 1820. The test does not recompute the coordinates after the undo, so the undo must
    // bring them back too.
    EXPECT_EQ(vkcom.xx[70] - vkcom.xx[69], 910.0);
}

TEST_F(PlacementUndo, AnAddedFoundationBeamGoesWithItsCount) {
    edit([] {
        // Slot numbers start at 1, so the record is at number - 1.
        const int number = take_member_slot(foundation_beam_kind, 0);
        foundation_beam_record& beam = vkcom.foundation_beam_layout[number - 1];
        beam.storey = 1;
        beam.start_x = 1;
        beam.start_y = 1;
        beam.end_x = 3;
        beam.end_y = 1;
    });
    undos(1);
    EXPECT_EQ(vkcom.hcnt[foundation_beam_kind][0], 0);
    EXPECT_EQ(vkcom.foundation_beam_layout[0].start_x, 0);
    // Number 1 is given out again, which shows that the undo also took back the use of the slot.
    EXPECT_EQ(take_member_slot(foundation_beam_kind, 0), 1);
}

TEST_F(PlacementUndo, APushAsksTheMonitorToRedraw) {
    push_undo_snapshot();
    EXPECT_EQ(windows.monitor_redraws, 1);
    // A push without the hook must still work; the count stays at 1 because nothing is called.
    placement_window.request_monitor_redraw = nullptr;
    push_undo_snapshot();
    EXPECT_EQ(windows.monitor_redraws, 1);
}

}  // namespace
