// The drawing layer of the overview report: the page in millimetres from its lower-left
// corner, the font cache, the report's pens and brushes, and the overview program's own
// output of the figure kernel.
//
// The composer runs through the whole report for every printed page; every primitive here
// draws only while printing is active and the page being composed is the page being
// printed (the page gate), so the counting run draws nothing and a printing run draws only
// its own page.
#pragma once

#include "output/figure_output.h"
#include "platform/canvas.h"

#include <string>
#include <vector>

// The canvas of the print job or the preview page; null outside printing.
extern platform::Canvas* report_dc;
// 0 while pages are counted, 1 while they are printed.
extern int printing_active;
// The page being printed, and the page being composed (from 1).
extern int print_target_page;
extern int report_page_counter;

struct page_point {
    double x;  // mm from the left edge
    double y;  // mm from the bottom edge
};

// Starts drawing on the job's canvas: the white brush and the thinnest pen selected, the
// font cache empty. Null ends it.
void begin_report_drawing(platform::Canvas* canvas);
// Empties the font cache (before every printed page and at the end of the job).
void empty_report_fonts();
int report_font_count();

// The mincho font of a report size (14 title, 11 and 9 certificate, 10 lines, 8 tables,
// 4 figure texts), from the cache of 64 sizes; a 65th size is refused. Returns 0.
int select_report_font(int size);
// Black text on an opaque white cell, its top-left corner at the point, in the selected
// font.
void draw_page_text(page_point at, const std::string& text);
// The closed outline of n > 2 points, one segment for 2, nothing for fewer, in the
// selected pen; nothing is filled.
void draw_page_polygon(int n, const page_point* points);
// Pens 1-7: solid thinnest, 0.3 mm, 0.6 mm, dotted, dashed, dash-dot, dash-dot-dot.
void select_report_pen(int n);
// The circle outlined in the selected pen and filled with the selected brush.
void draw_page_circle(page_point centre, double radius);
// Brushes 0-10 (0 white, 1 black, 2 and 3 greys, 4-9 black hatches, 10 very light grey);
// a brush number above 10 selects the white one.
void select_pen_and_brush(int brush, int pen);

// The figure kernel's output on the report page: a figure unit is 0.18 mm, the point
// (0, 0) 9 mm from the left and 18 mm above the bottom of the page.
class report_figure_output : public figure_output {
public:
    int draw_line(double x1, double y1, double x2, double y2) override;
    int draw_circle(double x1, double y1, double x2, double y2) override;
    int draw_text(double x, double y, const std::string& text) override;
    int draw_polyline(int n, const double* xs, const double* ys) override;
    int set_pen_width(int w) override;
    int set_line_style(int s) override;
    int set_text_height(int h) override;
    int set_pen_colour(int i) override;
    int set_dxf_layer(int i) override;
    void draw_text_along_segment(const model_point& start, const model_point& end, double d,
                                 const std::string& text) override;
};
