// The chapter and drawing boxes of the print-job window: page, place in the page's two
// columns, caption, and the chapters a box belongs to (checking it checks them).
#pragma once

#include <vector>

struct print_job_box {
    int number;            // CheckBox<number>
    int page;              // print_job_page
    int column;            // 0 left, 1 right
    int indent;            // chapter depth; beside_previous: on the line of the box before
    const char* caption;
    std::vector<int> checks;  // the boxes checking this one also checks
    bool hidden = false;      // set only by the all-on and all-off buttons and the presets
};

constexpr int beside_previous = -1;

// Every box of the window, page by page, each column top to bottom.
const std::vector<print_job_box>& print_job_boxes();
