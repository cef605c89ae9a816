// The marker lines of the project file: the table of all markers, the lines the reader
// recognises (section markers and the keywords of the older file form) and the fixed order
// in which the writer emits the sections.
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr int section_marker_count = 188;
// Entries 32-182 are section markers; 0 and 1 are the new-project texts of the second line,
// 2-31 and 183-187 the keywords of the older form of the file.
constexpr int first_section_marker = 32;
constexpr int last_section_marker = 182;

extern const char* const section_marker_table[section_marker_count];

// The table entry of the section that `line` opens, compared byte for byte: a section
// marker the reader dispatches, or the marker an older keyword stands for. -1 for any other
// line, the markers that only master files hold included.
int section_entry_of_line(const std::string& line);

// Whether `line` opens a section of the file, a section only master files hold included:
// a line that starts "*_", or a marker or keyword of the table.
bool opens_a_section(std::string_view line);

// The entry of a per-storey section for storey index 0-3: storeys 1-3 take consecutive
// entries from `storey1_entry`, storey 4 takes `storey4_entry`.
constexpr int per_storey_entry(int storey1_entry, int storey4_entry, int storey) {
    return storey == 3 ? storey4_entry : storey1_entry + storey;
}

// The sections in the order the writer emits them: 141 table entries, storey 4 last.
constexpr int section_write_count = 141;
extern const std::array<int, section_write_count> section_write_order;
