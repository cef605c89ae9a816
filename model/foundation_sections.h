// Foundation data in the project file: the foundation beams placed on the plan
// (KISOGHAI), the reinforcement-condition and passage-opening lists of foundation beams
// (KGJYOULIST, JINTUUKOULIST) and the inputs of the member calculators for the foundation
// (KI), ground beams (CHIG, CHIG2), sills (DODA) and secondary members (2JIB).
#pragma once

class project_section_table;
class project_stream;

// Mode 0 reads the section after its marker line, any other mode writes it. Each returns
// 0, or bad_project_file when the file breaks a capacity of the model.
int kisoghai_section(int mode, project_stream& file);
int kgjyoulist_section(int mode, project_stream& file);
int jintuukoulist_section(int mode, project_stream& file);
int ki_section(int mode, project_stream& file);
int chig_section(int mode, project_stream& file);
int chig2_section(int mode, project_stream& file);
int doda_section(int mode, project_stream& file);
int jib2_section(int mode, project_stream& file);

void register_foundation_sections(project_section_table& table);
