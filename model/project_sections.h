// The section table of the project file: for each marker entry the routine that reads and
// writes that section.
//
// A section routine is called with a mode and the open file. Mode 0 reads: the frame has
// consumed the marker line and the routine reads its own lines from there. Any other mode
// writes: the routine writes its marker line with "%s\n" and then its lines. A routine
// returns 0, or bad_project_file when the file breaks a capacity of the model; the frame
// then stops reading. Write errors are recorded by the stream, not returned.
#pragma once

#include "model/project_stream.h"
#include "model/section_markers.h"

#include <array>
#include <functional>

constexpr int section_read_mode = 0;
constexpr int section_write_mode = 1;
// A count, header number or grid-line number beyond what the model holds.
constexpr int bad_project_file = -3;
// A file that ends inside a section.
constexpr int cut_short_project_file = -4;

using project_section_routine = std::function<int(int mode, project_stream& file)>;

// What a section carries: the building and the settings a calculation runs on, or the
// results a calculation leaves (written by every run, read back only to print them).
enum class section_content { input, results };

class project_section_table {
public:
    // Sets the routine of a section marker entry (32-182), replacing an earlier one.
    // Per-storey routines are added once per entry, with their storey bound.
    void add(int entry, project_section_routine routine,
             section_content content = section_content::input);
    // The routine of `entry`, or null when none is registered.
    const project_section_routine* find(int entry) const;
    // Whether the section of `entry` carries a calculation's results.
    bool holds_results(int entry) const;

private:
    std::array<project_section_routine, section_marker_count> routines_{};
    std::array<bool, section_marker_count> results_{};
};

// Adds the routines of every section family to `table`.
void register_project_sections(project_section_table& table);

// The program's table, filled by register_project_sections on first use.
const project_section_table& program_section_table();

// Span slots per direction of the file being read: the header number minus 1 (100 in the
// files this system writes). The grid-line spans and the floor grids read this many.
extern int file_span_slots;
