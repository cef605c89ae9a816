// The placement editor's undo ring: six static snapshots of the placement state.
//
// A snapshot holds what the editor changes: the member tables (through the working
// references, which follow the analysis case and the zone), the free-slot rings, both
// grids, the grid lines, the regions and the rooms. It holds the whole name and span tables
// and every count of `hcnt`, so that an undo never leaves spans that disagree with the
// coordinates, nor a count that covers a slot restored to zero.
#include "app/haichi_undo.h"

#include "input/placement_window_link.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/model_reset_hooks.h"
#include "platform/fixed_memory.h"

#include <cstring>

undo_ring_state undo_ring;

namespace {

constexpr int undo_slot_count = 6;

struct placement_snapshot {
    int input_storey;
    member_slot_ring_set rings;
    building_shape_area grid_lines;
    int hcnt[7][6];
    column_record columns[storey_slot_count][members_per_storey];
    beam_record beams[storey_slot_count][members_per_storey];
    bearing_wall_record bearing_walls[storey_slot_count][members_per_storey];
    wall_record walls[storey_slot_count][members_per_storey];
    beam_spec_record beam_specs[beam_spec_capacity];
    foundation_beam_record foundation_beams[foundation_beam_capacity];
    floor_cell floor_cells[storey_slot_count][node_grid_size][node_grid_size];
    node_record nodes[storey_slot_count][node_grid_size][node_grid_size];
    simplified_region_record regions[storey_slot_count][regions_per_storey];
    int spnmax[2];
    double xx[node_grid_size];
    double yy[node_grid_size];
    double zz[8];
    room_record room_names[storey_slot_count][rooms_per_storey];
    int room_count[storey_slot_count];
};

placement_snapshot (&undo_slots)[undo_slot_count] =
    platform::fixed_table<placement_snapshot[undo_slot_count]>();

enum class copy_direction { to_snapshot, to_model };

// Copies `count` items of the model into the snapshot, or back.

template <typename T>
void copy_item(copy_direction direction, T* model, T* snapshot, size_t count = 1) {
    if (direction == copy_direction::to_snapshot)
        std::memcpy(snapshot, model, sizeof(T) * count);
    else
        std::memcpy(model, snapshot, sizeof(T) * count);
}

void copy_placement_state(copy_direction direction, placement_snapshot& snapshot) {
    copy_item(direction, &member_slot_rings, &snapshot.rings);
    copy_item(direction, &vkcom.building_shape, &snapshot.grid_lines);
    copy_item(direction, &vkcom.hcnt, &snapshot.hcnt);
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        copy_item(direction, vkcom.c_h[storey], snapshot.columns[storey], members_per_storey);
        copy_item(direction, vkcom.g_h[storey], snapshot.beams[storey], members_per_storey);
        copy_item(direction, vkcom.w_h[storey], snapshot.bearing_walls[storey],
                  members_per_storey);
        copy_item(direction, vkcom.k_h[storey], snapshot.walls[storey], members_per_storey);
        copy_item(direction, vkcom.s_h[storey], snapshot.floor_cells[storey], node_grid_size);
        copy_item(direction, vkcom.htbl[storey], snapshot.nodes[storey], node_grid_size);
    }
    copy_item(direction, vkcom.beam_spec_table_ptr, snapshot.beam_specs, beam_spec_capacity);
    copy_item(direction, &vkcom.foundation_beam_layout, &snapshot.foundation_beams);
    copy_item(direction, &vkcom.simplified_regions, &snapshot.regions);
    copy_item(direction, &vkcom.spnmax, &snapshot.spnmax);
    copy_item(direction, &vkcom.xx, &snapshot.xx);
    copy_item(direction, &vkcom.yy, &snapshot.yy);
    copy_item(direction, &vkcom.zz, &snapshot.zz);
    copy_item(direction, &vkcom.room_names, &snapshot.room_names);
    copy_item(direction, &vkcom.room_count, &snapshot.room_count);
}

void show_undo_button(bool shown) {
    if (placement_window.show_undo_button) placement_window.show_undo_button(shown);
}

void show_redo_button(bool shown) {
    if (placement_window.show_redo_button) placement_window.show_redo_button(shown);
}

// The slot shown after `depth` steps back from the newest snapshot.
int slot_at_depth() {
    return (undo_ring.write_position + undo_slot_count - undo_ring.depth - 1) % undo_slot_count;
}

void show_restored_slot() {
    restore_undo_snapshot(slot_at_depth());
    if (placement_window.refresh_grid_line_list) placement_window.refresh_grid_line_list();
}

void redraw_plan() {
    if (placement_window.redraw_plan) placement_window.redraw_plan();
}

}  // namespace

void reset_undo_history() {
    undo_ring = undo_ring_state{1, 0, 0, 0};
    show_undo_button(false);
    show_redo_button(false);
}

void register_undo_reset_hook() { register_model_reset_hook(reset_undo_history); }

int push_undo_snapshot() {
    if (placement_window.request_monitor_redraw) placement_window.request_monitor_redraw();
    // Every change of the placement editor ends with a snapshot.
    text_input_model_changed_elsewhere();
    placement_snapshot& snapshot = undo_slots[undo_ring.write_position];
    snapshot.input_storey = input_storey;
    copy_placement_state(copy_direction::to_snapshot, snapshot);
    ++undo_ring.write_position;
    show_undo_button(true);
    if (undo_ring.write_position >= undo_slot_count) {
        undo_ring.write_position = 0;
        undo_ring.count = undo_slot_count;
    } else if (undo_ring.count < undo_slot_count) {
        undo_ring.count = undo_ring.write_position;
    }
    undo_ring.depth = 0;
    show_redo_button(false);
    return 0;
}

int restore_undo_snapshot(int slot) {
    placement_snapshot& snapshot = undo_slots[slot];
    copy_placement_state(copy_direction::to_model, snapshot);
    text_input_model_changed_elsewhere();
    if (snapshot.input_storey != input_storey && placement_window.select_storey)
        placement_window.select_storey(snapshot.input_storey);
    return 0;
}

void undo_one_step() {
    if (undo_ring.depth + 1 >= undo_ring.count) return;  // no older snapshot is kept
    ++undo_ring.depth;
    if (undo_ring.depth + 1 >= undo_ring.count) show_undo_button(false);
    show_restored_slot();
    show_redo_button(true);
    undo_ring.pending = 1;
    redraw_plan();
}

void redo_one_step() {
    if (undo_ring.depth <= 0) return;  // nothing is undone
    --undo_ring.depth;
    undo_ring.pending = 1;
    if (undo_ring.depth <= 0) {
        show_redo_button(false);
        undo_ring.pending = 0;
    }
    show_restored_slot();
    show_undo_button(true);
    redraw_plan();
}
