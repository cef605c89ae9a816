// The sections of the members placed on each storey's plan: bearing walls (TW), walls (WW),
// columns (CC), main beams (GG), floor panels (SS) and the joist-less floor layout (NLSS).
#pragma once

#include "model/project_sections.h"

// Adds the six sections of storeys 1-4 to `table`.
void register_member_layout_sections(project_section_table& table);
