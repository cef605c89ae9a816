// The roof editor's undo history: thirty packed images of the whole roof data, behind the
// 戻る (undo) and 進む (redo) buttons.
#pragma once

namespace roof {

constexpr int undo_ring_size = 30;

struct undo_snapshot {
    unsigned char* records;  // the packed image, as the roof data file holds it; null when empty
    int record_count;
};

struct roof_undo_ring_state {
    undo_snapshot slots[undo_ring_size];
    // Distinct snapshots pushed so far, never decreasing; the newest lies in slot
    // (snapshot_count - 1) mod 30.
    int snapshot_count;
    // The editor's place in the history, kept by undo and redo; every push sets it to
    // snapshot_count.
    int undo_position;
};

extern roof_undo_ring_state roof_undo_ring;

// Releases every image and starts a new history: snapshot_count 0, undo_position -1.
void clear_undo_ring();
// Releases every image (the editor is closing).
void free_undo_ring();

// Stores an image of the roof data as the newest snapshot; a store unchanged since the
// previous snapshot does not count again. When the memory for the image cannot be had,
// the history stays as it was. Sets undo_position to snapshot_count and returns it.
int push_undo_snapshot();

// Replaces all ten storey slots by snapshot `n` mod 30; returns that slot, or -1 when it
// holds no image (the roof data is then unchanged).
int restore_undo_snapshot(int n);

}  // namespace roof
