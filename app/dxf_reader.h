// The DXF reader of the drawing import: collects the straight lines of one floor's text DXF
// file (release-12 layout), with blocks and polylines expanded, into the imported-line table.
// Every problem of a file becomes a line of the import log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Lines of one import run, over all floors.
constexpr int dxf_line_capacity = 65536;
// Layer entries kept per file; later ones could only get numbers above the last usable one.
constexpr int dxf_layer_capacity = 200;
// Layer numbers above this one count as 0.
constexpr int dxf_highest_layer_number = 20;
// Bytes kept of one line of the file.
constexpr std::size_t dxf_line_bytes = 2048;

struct dxf_line_record {
    int32_t floor;           // 0-2
    int32_t layer_number;    // 0-20
    int32_t cluster_number;  // 0 when read; set by the conversion
    float length;            // set by the conversion
    double start_x, start_y, start_z;  // drawing units (mm); z always 0
    double end_x, end_y, end_z;
    double mid_x, mid_y;               // set by the conversion
};

// The imported lines of the present run (at most dxf_line_capacity).
inline std::vector<dxf_line_record> dxf_line_table;

// What the files of the present run held beside their lines, for the log of a run that
// creates nothing: each floor's layer table and the names the reader does not know.
struct dxf_run_contents {
    std::vector<std::string> layer_names[3];  // the LAYER table of each floor's file, in order
    int first_layer_number[3] = {1, 1, 1};    // the number of each table's first entry
    std::vector<std::string> unknown_names;   // each once, in the order met, at most 32
};
inline dxf_run_contents dxf_run;

// Where the import log goes: the import dialog, or a test. Empty: the lines are dropped.
inline std::function<void(const std::string&)> dxf_log_output;
// Appends one log line: the four texts joined by one blank each.
void add_dxf_log_line(const std::string& a, const std::string& b = "", const std::string& c = "",
                      const std::string& d = "");

// Starts an import run: no lines, no blocks, no contents, floor 0.
void start_dxf_run();
// Ends the run: the block definitions read are forgotten.
void end_dxf_run();
// The floor (0-2) every line read from now on is tagged with.
void set_dxf_current_floor(int floor);

// Reads one file into the imported-line table: 0 when the file was opened and read (also
// with problems logged), 1 when the path is empty or the file cannot be opened.
int read_dxf_file(const std::string& cp932_path);
