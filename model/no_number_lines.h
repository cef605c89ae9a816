// The lines of the project file where a number the calculation reads is no number: a file
// may hold "nan", "inf" or "-inf" where a box can show no number, and a dead-load line may
// carry one as its total or an item. Every section is asked through its own writer, so no
// field of any section escapes and none is listed by hand.
#pragma once

#include "model/project_sections.h"

#include <string>
#include <string_view>
#include <vector>

// A line that holds a number that is no number: the marker entry of its section and its
// place in the section, 1 for the line after the marker.
struct no_number_line {
    int entry;
    int line;
};

// Every such line of the sections the calculation reads (all the sections a project file
// holds but the calculation's results), in the order of the file. Texts name things and are
// not searched: text lines, grid-line names, and the names of a dead load's finish line,
// of which only the numbers count.
std::vector<no_number_line> input_lines_with_no_number(
    const project_section_table& table = program_section_table());

// Whether a word of a line (between blanks) is a number that is no number as "%g" writes it
// or a reader takes it: "nan", "inf" or "infinity", in any case, with or without a sign.
bool is_no_number_word(std::string_view word);

// The name a section goes by: the title of its marker, "高さ" of "*_TAKA_高さ_*".
std::string section_title(int entry);
