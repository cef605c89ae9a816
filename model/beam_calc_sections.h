// The beam-calculation settings: section SG with the basic settings of each beam run (also
// read under the older keyword ":CHARI") and section SG2 with the later additions.
#pragma once

class project_stream;
class project_section_table;

int beam_calc_section(int mode, project_stream& file);
int beam_calc2_section(int mode, project_stream& file);

void register_beam_calc_sections(project_section_table& table);
