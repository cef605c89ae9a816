// Calculation settings and building data in the project file: the advanced-calculation
// settings with the column option flags (KAR), the building data of the diagnosis and the
// performance grades (SYOGEN), the velocity-pressure data (SOKUDOATU) and the regions of
// the simplified calculation per storey (KAN1-KAN4).
#pragma once

class project_section_table;
class project_stream;

// Mode 0 reads the section after its marker line, any other mode writes it. Each returns
// 0, or bad_project_file when the file breaks a capacity of the model.
int kar_section(int mode, project_stream& file);
int syogen_section(int mode, project_stream& file);
int sokudoatu_section(int mode, project_stream& file);
// Storey index 0-3.
int kan_section(int mode, project_stream& file, int storey);

void register_calculation_setting_sections(project_section_table& table);
