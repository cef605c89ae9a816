// The painted floor cells of a storey in the project file: floor and roof multipliers,
// horizontal-brace multipliers in X and Y, and horizontal-brace placement. Each kind is
// kept in the node grid as one code per node and stored as a list of rectangles of equal
// code.
#pragma once

class project_section_table;
class project_stream;

// Kinds of painted cells: the index into floor_panel_codes of a node.
constexpr int floor_roof_multiplier_kind = 0;
constexpr int brace_multiplier_x_kind = 1;
constexpr int brace_placement_kind = 2;
constexpr int brace_multiplier_y_kind = 3;

// Reads (mode 0) or writes the rectangle list of one kind on storey index 0-3. Returns 0,
// or bad_project_file when a rectangle reaches beyond the node grid.
int floor_ratio_section(int mode, project_stream& file, int storey, int kind);

// Registers the section of every storey and kind the file carries. Storey 4 has no brace
// multipliers.
void register_floor_ratio_sections(project_section_table& table);
