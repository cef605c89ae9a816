// The sheathing and brace masters of the seismic diagnosis. They live in their own master
// files, never in a project file: each list is split into a headline section (texts and
// headline values) and a load-deformation section.
#pragma once

class project_stream;
class project_section_table;

// Sheet 0-2 of the sheathing masters.
int sheathing_master_section(int mode, project_stream& file, int sheet);
int sheathing_master2_section(int mode, project_stream& file, int sheet);
int brace_master_section(int mode, project_stream& file);
int brace_master2_section(int mode, project_stream& file);

// Registers the four routines at their markers, each sheet bound to its marker. The
// project-file frame neither writes nor dispatches these markers; the master-file reader
// uses the same table.
void register_diagnosis_master_sections(project_section_table& table);
