// The DXF import's conversion of the imported lines into members: columns from small closed
// outlines, walls and main beams from long lines lying along each other, and, on request,
// the grid lines from the column positions. Members go through the placement engine.
#pragma once

#include "app/dxf_reader.h"

#include <cstdint>
#include <functional>
#include <string>

// What one import run is asked to do.
struct dxf_import_request {
    int32_t floor_selected[16];  // [f] 1: read a file for floor f + 1 (f 0-2)
    // Per data kind (0 columns, 1 walls, 2 main beams): for columns bit 0 creates the
    // columns and bit 1 the grid lines; for walls and beams 1 creates them.
    int32_t kind_mode[10];
    int32_t kind_layer[10];      // layer number of each data kind's lines
    std::string file_name[16];
};

// Data kinds of the request.
enum dxf_data_kind { dxf_columns = 0, dxf_walls = 1, dxf_main_beams = 2 };
constexpr int dxf_column_mode_members = 1;
constexpr int dxf_column_mode_grid_lines = 2;

// Runs the column, wall and beam passes the request asks for. Returns what it created: the
// members it handed to the placement engine, and one for the grid lines when it set them.
int convert_dxf_lines(const dxf_import_request& request);

// Told during each pass how many lines of its layer have been looked at, of how many: every
// few thousand lines and once at the pass's end. Empty: nobody is told.
inline std::function<void(int looked_at, int lines)> dxf_conversion_progress;

// The node of the floor nearest to the point and closer than 130 mm, as grid x + 1 and
// grid y + 1: 1 when found, else 0 with 0, 0. Among equally near nodes the first row by
// row wins.
int snap_to_nearest_node(int floor, double x, double y, int16_t node[2]);

// 0 when the shorter line lies along the longer within the tolerance at both its ends;
// 1 when either line is shorter than 0.0001; 2 or 3 when b's start or end lies off a, 4 or
// 5 when a's start or end lies off b (a is tested against b when both are equally long).
int lines_form_one_member(const dxf_line_record& a, const dxf_line_record& b, double tolerance);

// Places walls (code 4) or main beams (code 2) along one grid line between two nodes
// (0-based grid indices): 1 when both ends are the same node, 2 when they share no grid
// line, else 0.
int place_member_run(int code, int floor, int x1, int y1, int x2, int y2);

// The DXF import's way into placement: hands its values unchanged to the placement editor
// and returns 0 whatever the editor did with them.
int place_imported_member(int kind, int storey, int y1, int x1, int y2, int x2, int direction,
                          int flag, int material_number, float value);
