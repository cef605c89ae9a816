// The results of the whole building: KZ (overall results and the first page of every report
// chapter), KAIBUBUN (partial results per storey slot of analysis case 0) and the lists of
// the floor-multiplier, bearing-wall-line and attic checks (CALSLB, CALWAL, CALKOYA). Mode 0
// reads, any other mode writes. The check-list readers return check_lists_out_of_memory
// when a list cannot be built; the check then has no results.
#pragma once

#include "model/project_sections.h"

constexpr int check_lists_out_of_memory = -1;

int kz_section(int mode, project_stream& file);
int kaibubun_section(int mode, project_stream& file);
int calslb_section(int mode, project_stream& file);
int calwal_section(int mode, project_stream& file);
int calkoya_section(int mode, project_stream& file);

void register_overall_result_sections(project_section_table& table);
