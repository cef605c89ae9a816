// The building under the roofs: the roof program reads the project's model and derives a
// plain grid description from it - the grid points of every floor level, the grid-line
// names with their coordinates and the grid edges along which walls and beams run - and
// answers the editor's snapping and crossing questions against it. Nothing of it is written.
#pragma once

#include "geometry/geometry_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace roof {

// Position kinds of the doubled grid: a grid point at odd row and odd column, an edge
// between two grid points at an odd row or column, a cell at even row and even column.
constexpr uint8_t grid_point_cell = 1;
constexpr uint8_t grid_edge_cell = 2;
constexpr uint8_t grid_area_cell = 4;
// Edge flags: a wall (bearing or not) or a beam runs along the edge.
constexpr int32_t wall_edge_flag = 1;
constexpr int32_t beam_edge_flag = 4;

constexpr int overlay_name_size = 6;   // 5 bytes of the grid-line name and the terminator

struct overlay_cell {
    uint8_t cell_kind;
    int32_t table_index;               // grid point number, or the name of a naming position
    int32_t flags;                     // edges only
};

struct overlay_point {
    int32_t x;
    int32_t y;
    int32_t z;                         // elevation of the point's level
};

struct overlay_name {
    char name[overlay_name_size];
    int32_t coordinate;                // mm along its axis, or the level's elevation
};

struct building_overlay_state {
    int storey_count;                  // storeys + penthouse, at most 4
    bool penthouse;                    // the top storey counted is the penthouse
    int x_line_count;
    int y_line_count;
    int level_count;                   // storey_count + 1
    int grid_nx;                       // 2 x (X spans) + 3
    int grid_ny;
    // The segment tables; null while no overlay is built (also after a refused allocation).
    overlay_cell* cells;               // grid_nx x grid_ny per level
    overlay_point* points;             // x_line_count x y_line_count per level
    overlay_name* names;               // X lines, Y lines, levels
};

extern building_overlay_state building_overlay;

// The project the roof program edits: the first argument when there is one; otherwise the
// newest entry of the recent-project list in the start folder; otherwise a name no project
// has. Sets project_name and project_file_path.
void read_project_name(const std::vector<std::string>& arguments);
// project_name + ".VKP".
extern std::string project_file_path;

// Reads the project (its result is not looked at: a missing file leaves a new project)
// and takes the counts from the model.
void load_building_model(const std::vector<std::string>& arguments);
// Builds the segment tables from the model. -1 when memory for a table could not be had:
// the fatal-error box has told the user, and the overlay stays empty.
int build_model_segments();
// Reads the project again and rebuilds the tables.
void open_building_overlay(const std::vector<std::string>& arguments);
// Releases the tables.
void close_building_overlay();

// The elevation of level L in mm; 0 when there is no such level.
int32_t level_elevation(int level);
// The name of X grid line i (0-based) or Y grid line j, as the plan shows it.
std::string x_line_name(int line);
std::string y_line_name(int line);

struct grid_intersection {
    bool found;
    model_point point;                 // the grid point's x and y, the caller's z
    double distance;                   // plan distance; 1,000,000 when none was found
    int x_line;                        // the grid lines through it (0-based)
    int y_line;
};
// The grid point of level L nearest in plan to `point`; the first of equally near ones.
grid_intersection nearest_grid_intersection(int level, const model_point& point);
// The same with the names of the two grid lines (empty when none was found), for the
// cursor read-out.
struct named_grid_intersection {
    grid_intersection hit;
    std::string x_name;
    std::string y_name;
};
named_grid_intersection nearest_grid_intersection_names(int level, const model_point& point);

// Crossings of the segment with the grid lines of level s (rows, then columns), each more
// than 1 mm from both ends of the segment; z is the level's elevation.
std::vector<model_point> grid_line_crossings(int level, const model_segment& segment);
// The same with the grid edges of level s along which a wall or a beam runs.
std::vector<model_point> wall_crossings(int level, const model_segment& segment);
std::vector<model_point> beam_crossings(int level, const model_segment& segment);

// Drawings of the building on the roof plan for storey slot s, exclusive-or: the grid lines
// of level s, their names (while 通り名 is pressed), and the walls, columns and beams of
// model storey s (none for slot 0).
void draw_grid_lines(int s);
void draw_grid_line_names(int s);
void draw_walls_and_columns(int s);
void draw_beams(int s);

// A wall or beam of one storey, from its start grid point to its end (0-based grid lines).
struct overlay_member {
    int start_x;
    int start_y;
    int end_x;
    int end_y;
};
enum class overlay_member_kind { beam, bearing_wall, wall };
// Members of model storey s (1-based), each taken at the node where it starts.
std::vector<overlay_member> storey_members(int storey, overlay_member_kind kind);
// The columns of model storey s, each as a member starting and ending at its node.
std::vector<overlay_member> storey_columns(int storey);

}  // namespace roof
