// The per-storey member result sections: the results the calculation keeps in the column,
// main-beam, bearing-wall and wall records (KC, K2C, K3C, KG, KT, KT2, KW), and the
// joist-less floor strips (NLSD). Storey 0-3; mode 0 reads, any other mode writes.
#pragma once

#include "model/project_sections.h"

int kc_section(int mode, project_stream& file, int storey);
int k2c_section(int mode, project_stream& file, int storey);
int k3c_section(int mode, project_stream& file, int storey);
int kg_section(int mode, project_stream& file, int storey);
int kt_section(int mode, project_stream& file, int storey);
int kt2_section(int mode, project_stream& file, int storey);
int kw_section(int mode, project_stream& file, int storey);
int nlsd_section(int mode, project_stream& file, int storey);

void register_member_result_sections(project_section_table& table);
