// The zone section of the project file (ZONE): the zone-analysis settings with the storey
// data of both zones, the direct seismic inputs of the Ai form for the whole building and the
// zones, the storeys of a concrete part below the timber ones and a few further switches.
#pragma once

#include "model/project_sections.h"

// Mode 0 reads the section's lines after its marker, any other mode writes the marker and
// the lines. Returns 0, or bad_project_file for a boundary line beyond the grid or a zone
// storey count outside 0-3.
int zone_section(int mode, project_stream& file);

// Adds the zone section to `table`.
void register_zone_section(project_section_table& table);
