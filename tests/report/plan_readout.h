// Reading plan figures back from a screen image in page units: the image is drawn at 10
// pixels per page unit, so that its recorded lines and texts give page positions to a
// tenth of a unit.
#pragma once

#include "geometry/geometry_types.h"
#include "platform/canvas_recorder.h"

#include <string>
#include <vector>

namespace vk_test {

// One page window over X indices start_x .. start_x + unit and every Y index of the grid.
void x_page_window(int unit, int start_x);

// Makes the result window's image current and clears it, at 10 pixels per page unit.
void select_fine_screen_page(const std::string& image_name);

struct paper_line {
    model_point a;
    model_point b;
};

struct paper_text {
    std::string text;
    model_point at;  // the text's point as the drawer gave it
};

// A text expected at a page offset from a point of the plan.
struct placed_text {
    std::string text;
    model_point (*anchor)();
    double dx, dy;
};

// The texts at their page points.
std::vector<paper_text> placed(const std::vector<placed_text>& texts);

// The lines (a move followed by a line) and texts recorded, in page units.
std::vector<paper_line> paper_lines(const platform::CanvasRecorder& recorder);
std::vector<paper_text> paper_texts(const platform::CanvasRecorder& recorder);

// How many of the lines join a and b, either way, within the reading's precision.
int count_lines(const std::vector<paper_line>& lines, const model_point& a, const model_point& b);

// The lines both of whose ends lie within `reach` page units of the page height y.
std::vector<paper_line> lines_near_height(const std::vector<paper_line>& lines, double y,
                                          double reach);

// The texts drawn are exactly the expected ones, in any order, within the reading's
// precision.
void expect_texts(const std::vector<paper_text>& drawn, const std::vector<paper_text>& expected);

// The lines drawn are exactly the expected ones, in any order and either way.
void expect_lines(const std::vector<paper_line>& drawn, const std::vector<paper_line>& expected);

}  // namespace vk_test
