// The load and material sections of the project file: dead-load finishes (KOTEI) and the
// further load parts (KO2TEI), the materials in use with the foundation type (ZAIRYOU), the
// design policy (HOUSIN), the calculation data (KEISAN) and the timber species with their
// stresses (MOKUZAI, MOKUTANZAI, MOKU3ZAI, MOKU4ZAI; the master table of allowable stresses
// holds the same four sections).
//
// Mode 0 reads the section's lines after its marker, any other mode writes the marker and
// the lines. Each routine returns 0, or bad_project_file when the file breaks a capacity of
// the model.
#pragma once

#include "model/project_sections.h"

#include <string>

int kotei_section(int mode, project_stream& file);
int ko2tei_section(int mode, project_stream& file);
int zairyou_section(int mode, project_stream& file);
int housin_section(int mode, project_stream& file);
int keisan_section(int mode, project_stream& file);
int mokuzai_section(int mode, project_stream& file);
int mokutanzai_section(int mode, project_stream& file);
int moku3zai_section(int mode, project_stream& file);
int moku4zai_section(int mode, project_stream& file);

// Whether the loads of a dead-load finish line are ones a building can have, written as the
// text input writes them: a line that is not is refused at opening, and the input keeps it
// out of the model.
bool finish_line_loads_readable(const std::string& line);

// The length the material text counts for one line: its bytes, a double-byte character
// counting once, and 2 for the line break.
int material_line_length(const char* line);

// Adds the load and material sections to `table`.
void register_load_material_sections(project_section_table& table);
