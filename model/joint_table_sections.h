// The brace, joint, wall-face and opening tables: sections BRACE, BRACETAN, CJOIN, GJOIN,
// SJOIN, DJOIN, KABEMEN, KABEMEN2, BRACE2L and KAIKOU. Every entry of a table is written,
// used or not.
#pragma once

class project_stream;
class project_section_table;

int brace_spec_section(int mode, project_stream& file);
int brace_end_section(int mode, project_stream& file);
int column_joint_section(int mode, project_stream& file);
int horizontal_joint_section(int mode, project_stream& file);
int floor_joint_section(int mode, project_stream& file);
int girth_joint_section(int mode, project_stream& file);
int wall_face_capacity_section(int mode, project_stream& file);
int wall_face_capacity2_section(int mode, project_stream& file);
int brace_spec2_section(int mode, project_stream& file);
int opening_spec_section(int mode, project_stream& file);

void register_joint_spec_sections(project_section_table& table);
