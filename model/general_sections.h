// The general sections of the project file: general items (IP), building shape and grid
// lines (TATE), heights (TAKA), wind-facing areas (KAZEMEN), the design comment (S_HOU), the
// code checklist (CHECKL), the beam depths (GSTBL), the node moves (SETUTENIDOU) and the
// room names of each storey (HEYAMEI1-HEYAMEI4).
//
// Mode 0 reads the section's lines after its marker, any other mode writes the marker and
// the lines. Each routine returns 0, or bad_project_file when the file breaks a capacity of
// the model.
#pragma once

#include "model/project_sections.h"

int ip_section(int mode, project_stream& file);
int tate_section(int mode, project_stream& file);
int taka_section(int mode, project_stream& file);
int kazemen_section(int mode, project_stream& file);
int s_hou_section(int mode, project_stream& file);
int checkl_section(int mode, project_stream& file);
int gstbl_section(int mode, project_stream& file);
int setutenidou_section(int mode, project_stream& file);
// The rooms of storey 0-3.
int heyamei_section(int mode, project_stream& file, int storey);

// Adds the general sections to `table`.
void register_general_sections(project_section_table& table);
