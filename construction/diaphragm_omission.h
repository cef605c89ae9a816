// Whether the structural calculation of the horizontal diaphragms (水平構面) may be
// omitted: the plan must be regular, and every diaphragm between two wall lines must have a
// capacity ⊿Qa of at least 1.96 kN/m, a span within 4.1 ⊿Qa / α and a depth of at least
// 1.7 l α / ⊿Qa. The detailed calculation's last step writes the verdict to the warning log;
// the table "2.6.2 水平構面省略計算" of the report is written in report/.
#pragma once

#include "construction/diaphragm_spans.h"

#include <vector>

// One selected wall line of a storey and direction, as a row of the table.
struct diaphragm_omission_row {
    diaphragm_wall_line wall_line;
    bool on_span = false;      // a diaphragm begins or ends on the wall line
    bool span_begins = false;  // a diaphragm begins on it: `span` is the one checked
    diaphragm_span span;
};

// The selected wall lines of one storey (index) and direction (0 X, 1 Y), in grid order.
struct diaphragm_omission_direction {
    int storey = 0;
    int direction = 0;
    std::vector<diaphragm_omission_row> rows;  // never empty
};

struct diaphragm_omission_result {
    bool plan_regular = false;  // false: the calculation cannot be omitted, nothing is checked
    bool omissible = true;      // every diaphragm checked holds capacity, span and depth
    // The storeys with a diaphragm, lower first, X before Y; a direction without a selected
    // wall line is left out.
    std::vector<diaphragm_omission_direction> directions;
};

// The selected wall lines of one direction, each with the diaphragm that begins on it; a
// wall line that ends one diaphragm may begin the next.
std::vector<diaphragm_omission_row> diaphragm_omission_rows(const diaphragm_direction& found);

// The check over the storeys the calculation walks.
diaphragm_omission_result diaphragm_omission_of();

// The detailed calculation's step: writes to the warning log that the plan is not regular
// (returns -1) or that a diaphragm fails (returns 0, as it does when every one holds).
int check_diaphragm_omission();
