// The sections of the seven construction lists: line loads, wall and floor
// make-ups, wall and floor faces, boards and nail patterns.
#pragma once

class project_stream;
class project_section_table;

int line_load_section(int mode, project_stream& file);
int wall_spec_section(int mode, project_stream& file);
int floor_spec_section(int mode, project_stream& file);
int wall_face_section(int mode, project_stream& file);
int floor_face_section(int mode, project_stream& file);
int board_section(int mode, project_stream& file);
int nail_pattern_section(int mode, project_stream& file);

void register_spec_list_sections(project_section_table& table);
