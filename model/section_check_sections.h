// The column and beam section checks (CKEN, GKEN) and the wall shapes of the simplified
// wall balance (KABEKEI). Mode 0 reads, any other mode writes.
#pragma once

#include "model/project_sections.h"

int cken_section(int mode, project_stream& file);
int gken_section(int mode, project_stream& file);
int kabekei_section(int mode, project_stream& file);

void register_section_check_sections(project_section_table& table);
