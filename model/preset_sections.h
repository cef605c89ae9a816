// Two sections of settings: the registered print presets (only in the master file
// OUTSITEI.TXT, never in a project file) and the placement settings of the project file.
#pragma once

class project_stream;
class project_section_table;

int outsitei_section(int mode, project_stream& file);
int hopt_section(int mode, project_stream& file);

// Registers both. The project-file frame neither writes nor dispatches the preset marker;
// the master-file reader uses the same table.
void register_preset_sections(project_section_table& table);
