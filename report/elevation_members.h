// The members of one grid line as the elevation figures of the report draw them: per storey
// the bearing walls with their brace diagonals, the walls, the beams along the line, marks
// of the beams that cross it and the columns, read from the model images of the zone
// passes and drawn into the current page window. The framing elevation draws the frame
// alone; the wall-strength elevation adds the wall values, the column forces and the
// transferred column forces on the same pass.
#pragma once

// Which figure the pass draws.
enum class elevation_figure { framing, wall_strength };

// Transferred column forces per node-force record (kN), X and Y; each array holds one
// entry per record or is empty.
struct transferred_force_arrays {
    const float* x = nullptr;
    const float* y = nullptr;
    int count = 0;
};

// Draws the members of the grid line (direction 0: along X on Y grid line `line`;
// direction 1: along Y on X grid line `line`) in the current page window, on the figure
// already begun. The wall-strength figure leaves the first storey out when it is not
// timber, writes its values with the text cell 4 wide (restored afterwards) and puts its
// entities on the DXF layers of walls, beams and columns.
void draw_elevation_line_members(elevation_figure figure, int direction, int line,
                                 const transferred_force_arrays& transferred);
