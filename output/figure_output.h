// The figure kernel's output handed to another program's own drawing: while an output is
// installed, the kernel's lines, circles, texts, pens and layers go to it instead of the
// main program's canvas or DXF file, and is_dxf_output answers 0. The main program
// installs none.
#pragma once

#include "geometry/geometry_types.h"

#include <string>

class figure_output {
public:
    virtual ~figure_output() = default;

    // Each answers as the kernel's primitive of the same name does.
    virtual int draw_line(double x1, double y1, double x2, double y2) = 0;
    virtual int draw_circle(double x1, double y1, double x2, double y2) = 0;
    virtual int draw_text(double x, double y, const std::string& text) = 0;
    virtual int draw_polyline(int n, const double* xs, const double* ys) = 0;
    virtual int set_pen_width(int w) = 0;
    virtual int set_line_style(int s) = 0;
    virtual int set_text_height(int h) = 0;
    virtual int set_pen_colour(int i) = 0;
    virtual int set_dxf_layer(int i) = 0;
    virtual void draw_text_along_segment(const model_point& start, const model_point& end,
                                         double d, const std::string& text) = 0;
};

// Installs the output (null goes back to the main program's own); the caller keeps it
// alive while installed.
void install_figure_output(figure_output* output);
figure_output* installed_figure_output();
