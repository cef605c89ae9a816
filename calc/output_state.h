// What a printed book or section, a result page or a DXF export may change in the model
// for its own pages, and puts back when it is done: nothing printed, shown or exported
// changes what is calculated, saved or drawn after it.
#pragma once

#include "calc/wall_strengths.h"
#include "model/building_model.h"

#include <memory>

// The zone and the analysis case loaded and the floor areas of the building.
struct output_selection {
    int zone;
    int analysis_case;
    floor_area_block floor_areas;
};

// For the length of a printed section: keeps the zone and the analysis case loaded and the
// floor areas (whose empty total the eccentricity tables fill for their own pages), and
// puts them back as they were when it ends. A section that selects each loading case in
// turn leaves the next section the case it found.
class output_selection_scope {
public:
    output_selection_scope();
    ~output_selection_scope();
    output_selection_scope(const output_selection_scope&) = delete;
    output_selection_scope& operator=(const output_selection_scope&) = delete;

private:
    output_selection kept_;
};

// For the length of a book, a result page, a DXF export or a section that calculates the
// building again for its own pages (a zone of its own, the walls raised to their holding
// strength): keeps what output_selection_scope keeps, the bearing walls of every analysis
// case whole (their strengths, as wall_strengths_scope keeps them, and the results the
// calculation writes into them) and the storey and grid-line results of every case, and
// puts them back as they were when it ends. Each is copied in one piece, table by table.
class output_state_scope {
public:
    output_state_scope();
    ~output_state_scope();
    output_state_scope(const output_state_scope&) = delete;
    output_state_scope& operator=(const output_state_scope&) = delete;

private:
    // The walls in use of one storey of one analysis case's table.
    struct wall_table {
        bearing_wall_record* walls;
        int count;
    };
    // Loaded again before the walls are put back: selecting a zone refills its tables and
    // selecting a case rebuilds its multipliers.
    output_selection selection_;
    // Ends after the walls are back: the strength mode and the floor-ratio regions follow.
    wall_strengths_scope strengths_;
    wall_table tables_[analysis_case_count][storey_slot_count];
    std::unique_ptr<bearing_wall_record[]> walls_;
    std::unique_ptr<storey_result_record[]> storey_results_;
};
