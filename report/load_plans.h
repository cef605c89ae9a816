// The outline framing plans and the load plans of one storey: its bearing walls, walls,
// beams and columns in the current page window of a split plan, labelled by the plan's
// kind, drawn alike on a result-window image, a printed page and in a DXF file. The
// callers write the headings and legends.
#pragma once

// Kinds of plan and what each labels.
enum load_plan_kind {
    // The outline framing plan of the wall-quantity report: sections that differ from the
    // storey's default beam section, floor-panel centre lines.
    wall_quantity_outline_plan = 0,
    // The outline framing plan of the main report: as kind 0, plus the wall make-up
    // numbers of the bearing walls and the floor-panel symbols.
    outline_plan = 1,
    // Wall-load numbers of bearing walls and walls, added column loads.
    column_wall_load_plan = 2,
    // Added distributed loads of the beam settings and the tip loads of cantilevers.
    beam_load_plan = 3,
    // Line-load numbers of bearing walls, walls and beams.
    line_load_plan = 4,
};

// Begins the plan figure of the storey (the whole grid's extent in a DXF file, else the
// page-window series'), draws the axes and the members. default_size_key is the beam
// group whose section kinds 0 and 1 leave unlabelled (the storey's most common one), 0 for
// the other kinds. 0 when the figure cannot be begun (the grid has no spans) and nothing
// is drawn, else 1.
int draw_load_plan(int default_size_key, int storey, int kind);

// The members of the current page window with the labels of the kind.
void draw_plan_members(int default_size_key, int storey, int kind);
