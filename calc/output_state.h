// What a printed book or section, a result page or a DXF export may change in the model
// for its own pages, and puts back when it is done: nothing printed, shown or exported
// changes what is calculated, saved or drawn after it.
#pragma once

#include "calc/wall_strengths.h"
#include "model/building_model.h"

#include <memory>
#include <vector>

// For the length of a book, a section of it, a result page or an export: keeps the zone
// and the analysis case selected, the bearing walls of every analysis case whole (their
// strengths, as wall_strengths_scope keeps them, and the results the calculation writes
// into them), the storey and grid-line results of every case and the floor areas (whose
// empty totals a section fills for its own tables), and puts them back as they were when
// it ends.
class output_state_scope {
public:
    output_state_scope();
    ~output_state_scope();
    output_state_scope(const output_state_scope&) = delete;
    output_state_scope& operator=(const output_state_scope&) = delete;

private:
    struct held_wall;
    int zone_;
    int analysis_case_;
    floor_area_block floor_areas_;
    // Ends after the walls are back: the strength mode and the floor-ratio regions follow.
    wall_strengths_scope strengths_;
    std::vector<held_wall> walls_;
    std::unique_ptr<storey_result_record[]> storey_results_;
};
