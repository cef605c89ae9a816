// The axial forces of the vertical-load calculation: the list of force transfers between
// nodes (DOK) and the node-force records of analysis case 0 (NDF, ND2F). Mode 0 reads, any
// other mode writes.
#pragma once

#include "model/project_sections.h"

int dok_section(int mode, project_stream& file);
int ndf_section(int mode, project_stream& file);
int nd2f_section(int mode, project_stream& file);

void register_axial_force_sections(project_section_table& table);
