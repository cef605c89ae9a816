// Undo and redo of the placement editor over a ring of six whole snapshots of the
// placement state.
#pragma once

struct undo_ring_state {
    int pending;         // 1: the state shown is not saved yet; the next edit saves it first
    int write_position;  // slot the next push fills (0-5)
    int count;           // valid snapshots, 0-6
    int depth;           // steps undone from the newest snapshot
};

extern undo_ring_state undo_ring;

// Forgets every step (pending 1, nothing to undo) and hides both buttons.
void reset_undo_history();
// Registers reset_undo_history with the model reset, at program start: a new or read project
// starts with no undo step.
void register_undo_reset_hook();
// Saves the present placement state as the newest snapshot and drops the redo steps.
int push_undo_snapshot();
// Copies snapshot `slot` back into the model and re-selects its input storey; no redraw.
int restore_undo_snapshot(int slot);
// The undo ("戻す") and redo ("進む") buttons.
void undo_one_step();
void redo_one_step();
