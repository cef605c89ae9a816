// What a page of the result window and its print share: the storeys its tables run over,
// the lines between them, the loading cases, and the contents of the page of other checks.
#pragma once

#include "model/member_records.h"
#include "output/report_frame.h"

#include <initializer_list>
#include <vector>

namespace page_contents {

// Storeys from the top down: the wooden storeys and a penthouse counted as a fourth.
std::vector<int> all_levels();
// Storeys from the top down with any penthouse.
std::vector<int> levels_with_penthouse();
// The storeys without a first storey of concrete or steel, which has no timber walls.
std::vector<int> without_non_wooden_first(std::vector<int> storeys);
std::vector<int> wooden_levels();

void blank();
void lines(std::initializer_list<const char*> texts);

// Each loading case after its heading (which also selects it).
template <typename Rows>
void for_each_case(Rows rows) {
    for (int c = 0; c < analysis_case_count; ++c) {
        print_loading_case_heading(c, 0);
        rows();
    }
}

// Overturning, roofing uplift, direct-below ratio, the route-2 checks with the drift tables
// and the eccentricity, into the current text target.
void write_other_checks();

}  // namespace page_contents
