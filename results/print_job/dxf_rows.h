// The drawings the DXF export writes, in the order it writes them: for each, the box that
// asks for it, which storeys, grid lines, directions or loading cases give a file each, the
// words of the file name and the title, the notes, the drawer and the tables beside it.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What one file of a drawing is about.
struct dxf_item {
    int level = -1;              // storey index from 0, -1 for none
    int direction = 0;           // frames along X (0) or Y (1); the figure's direction flag
    int line = 0;                // grid index of the frame's grid line
    std::string line_name;       // that grid line's name as the project gives it
    std::string line_file_name;  // the same made fit for a file name
    std::string case_label;      // the loading case's label, empty outside a case loop
    // Beams of the framing sheets and elevations labelled by their group symbols (0) or by
    // their sizes (1).
    int label_flag = 1;
};

// Which files a drawing gives.
enum class dxf_file_loop {
    once,                     // one file
    levels,                   // every storey from the top down, the penthouse included
    storeys,                  // every storey below the penthouse, from the top down
    foundation_floors,        // the storeys carrying foundation beams, from the top down
    lowest_foundation_floor,  // the lowest storey carrying foundation beams
    frames,                   // every frame along X, then every frame along Y
    directions,               // the X figure, then the Y figure
};

// Which loading cases give a set of files each.
enum class dxf_case_loop {
    none,              // drawn under case 0
    every_case,        // each case of the chosen range
    stress_elevation,  // the first case of the range, then 3c + 1 while within it
};

// A text table drawn beside the figure, filled by its writers.
struct dxf_side_table {
    int width = 0;
    std::function<void(const dxf_item&)> write;
};

struct dxf_row {
    int box = 0;  // CheckBox<box> of the drawings page
    dxf_file_loop loop = dxf_file_loop::once;
    dxf_case_loop cases = dxf_case_loop::none;
    // The title stands above the figure (y 10) or below it (y -400) with the notes under it.
    bool title_below = false;
    // The file carries the storey's layer names.
    bool storey_layers = false;
    // A drawing of text alone: the table of this size, no figure, title or notes.
    bool text_only = false;
    int text_width = 0;
    int text_height = 0;
    // A file is written only for the items where this holds (null: every item).
    std::function<bool(const dxf_item&)> applies;
    // The file name after the base, with its extension.
    std::function<std::string(const dxf_item&)> file_words;
    // The title; none when empty.
    std::function<std::string(const dxf_item&)> title;
    std::function<std::vector<std::string>()> notes;
    std::function<void(const dxf_item&)> draw;
    // The tables beside the figure, left to right; only while `tables_shown` holds, when set.
    std::vector<dxf_side_table> tables;
    std::function<bool()> tables_shown;
    // Run once before the row's first file and once after its last.
    std::function<void()> before;
    std::function<void()> after;
};

const std::vector<dxf_row>& dxf_rows();

// Storey labels of level `level` in the names and titles.
std::string storey_label(int level);            // "2階", "PH階"
std::string storey_floor_label(int level);      // "2階(屋根)", "1階(2階床)", "PH階(屋根)"
std::string storey_column_label(int level);     // "2階", "PHR階"
std::string beam_level_label(int level);        // "2階梁", "小屋梁", "PHR階梁"
std::string beam_group_level_label(int level);  // "2階梁", "小屋梁", "PH階梁"
