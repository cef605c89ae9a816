// Members of a storey placed in the current page window of a split plan: which member a
// node's entry names for the window, its run cut to the window's grid lines, whether the
// window cut its start or its end, and its nodes relative to the window origin.
#pragma once

#include "drawings/joint_plan_parts.h"
#include "model/member_records.h"
#include "output/page_windows.h"
#include "output/window_members.h"

#include <initializer_list>

// The storey and the page window a plan draws.
struct member_window {
    int storey = 0;
    grid_window_index first;
    grid_window_index last;
    model_point origin;
};

// A member placed in the window: its number, its run clipped to the window, whether the
// window cut its start or its end, and its nodes (mm relative to the window origin).
struct placed_member {
    int number = 0;
    grid_run run;
    bool start_cut = false;
    bool end_cut = false;
    model_segment nodes;
};

// The nodes of a run, relative to the window origin.
inline model_segment window_nodes(const member_window& w, const grid_run& run) {
    model_segment nodes = run_nodes(w.storey, run);
    for (model_point* p : {&nodes.start, &nodes.end}) {
        p->x -= w.origin.x;
        p->y -= w.origin.y;
    }
    return nodes;
}

// The live member of the table that the node entry names for the window, clipped to it;
// null when the entry names none or nothing of it lies in the window.
template <typename Record>
Record* place_member(const member_window& w, Record* table, int entry, int direction, int iy,
                     int ix, placed_member& out) {
    out.number = window_member_number(entry, direction, iy, ix, w.first);
    if (out.number == 0) return nullptr;
    Record& member = table[out.number - 1];
    if (!is_live(member) || !clip_run_to_window(run_of(member), w.first, w.last, out.run))
        return nullptr;
    out.start_cut = out.run.start_x != member.start_x || out.run.start_y != member.start_y;
    out.end_cut = out.run.end_x != member.end_x || out.run.end_y != member.end_y;
    out.nodes = window_nodes(w, out.run);
    return &member;
}

// The circle of 50 mm around the column's node in the window, on the layer and pen the
// caller has set; returns its page centre and radius through the arguments.
void draw_window_column_circle(const member_window& w, const column_record& column,
                               model_point& centre, double& radius);
