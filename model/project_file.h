// The project file *.VKP: reading it into the model, writing the model, and comparing two
// files byte for byte. The recovery copy DRAVEL.CRN and the change probe *.CHK have the
// same format.
//
// Each function takes the section table to use; the program's is the default.
#pragma once

#include "model/project_sections.h"

#include <optional>
#include <string>

// Replaces the whole model by the file's content. The model is reset to a new project
// first, so it never keeps anything of the project before. Results:
//   0  read to the end of the file;
//   3  `path` is null, 2 the file cannot be opened: a new project (not finished);
//  -1  no first line, -2 no second line: a new project, finished like a read one;
//  -3  a bad file (a first line that is not the header of a version this program reads, or
//      an older version's header over more grid lines than it announces; of this system's
//      version a line other than the one the writer writes next: a section's line more, a
//      section doubled, left out or out of order, a damaged marker; or a value a section
//      cannot take: a value that does not scan as its kind, a line short of a value or with
//      one too many, a count or grid-line number beyond the model's capacity, a value the
//      building cannot have): reading stops, the model is a new project again, and
//      project_file_value_refused names the section and line where the file leaves what
//      the writer writes;
//  -4  the file ends inside a section (a table shorter than its count, a section cut
//      off), or a file of this system's version ends before the last section its writer
//      writes: the model is a new project again, and project_file_section_cut_short names
//      the section the file ends in. A file of an older version that lacks whole sections
//      reads as 0, and so does one whose last line, complete, has lost its line end.
// Callers treat every result other than 0 as a failed read.
int read_project_file(const char* path,
                      const project_section_table& table = program_section_table());

// The marker line of the section in which the last read_project_file found the file cut
// short (result -4), as the file has it; empty after any other result.
const std::string& project_file_section_cut_short();

// A value of the project file a section refused: the marker entry of the section and the
// line, 1 for the line after the marker. A line outside every section (the header lines, or
// the line after them where a file of this version holds its first section) is named by
// no_section and its line of the file, from 1: line 1 is then no header of a version this
// program reads.
struct refused_project_value {
    int entry;
    int line;
};
constexpr int no_section = -1;
// The header lines that start every project file.
constexpr int header_line_count = 2;

// The value the last read_project_file refused (result -3), if a section refused one.
const std::optional<refused_project_value>& project_file_value_refused();

// Writes the whole model with analysis case 0 selected (it stays selected), through a
// temporary file that replaces `path` only when every byte was written. Results: 0
// written; 1 `path` is null; 2 the file could not be written (the old file is as it was).
int write_project_file(const char* path,
                       const project_section_table& table = program_section_table());

// Saves the model as the project file `path` only when the reader takes what is written as
// it stands: the bytes are read, as read_project_file would read them, in a copy of the
// program (the model here is left as it is), and a model the reader refuses is not written.
// Results: 0 saved; 1 `path` is null; 2 the file could not be written; bad_project_file or
// cut_short_project_file: the reader refuses the model, the old file is as it was, and
// project_file_value_refused or project_file_section_cut_short names the place as after a
// read.
int save_project_file(const char* path,
                      const project_section_table& table = program_section_table());

// Compares two files byte for byte: 0 equal, 1 different (one a prefix of the other
// included), 2 the first cannot be opened, 3 the second cannot be opened. When the first
// name's next-to-last character is 'K' (a project file), the model is first written to
// DRAVEL.CRN in the start folder, whatever that write's result.
int compare_files(const char* first, const char* second,
                  const project_section_table& table = program_section_table());
