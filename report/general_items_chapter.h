// Chapter 1 of the calculation report up to its design policy: the chapter heading, the
// building outline (1.1), the design policy (1.2) and the names and spans of the grid lines.
// Every writer appends its lines to the current text target and returns 0.
#pragma once

// "1.  一般事項", recorded as contents entry 0.
int print_general_items_heading();

// Section 1.1: the project's names, use, floor areas with the attic additions, storeys,
// structure, heights, roof, finishes, site, ground and foundation.
int print_building_outline();

// Section 1.2: the rigid-floor and torsion statements, the standards followed, the zone
// analysis, then the first 40 lines of the designer's comment.
int print_design_policy();

// The names of the X and then the Y grid lines with the spans between them (mm), ten names
// to a block, consecutive blocks sharing a grid line.
int print_grid_axis_spans();
