// The storey and grid-line results of analysis case 0 (KKT, KAIHOUCAL2, KAITOORI2): the
// slots of `kcal`, which the file frame has set to case 0. Mode 0 reads, any other writes.
#pragma once

#include "model/project_sections.h"

int kkt_section(int mode, project_stream& file);
int kaihoucal2_section(int mode, project_stream& file);
int kaitoori2_section(int mode, project_stream& file);

void register_storey_result_sections(project_section_table& table);
