// Text tables drawn as figures: the lines of the current rich edit, whose frames are
// box-drawing characters, drawn into a box on an image, the printer page or the open DXF
// file. Text runs become texts on a grid of character cells (one cell a byte, cells twice
// as high as wide) and the box characters become straight lines. Writers may queue extra
// lines, texts and circles, placed in the same cells, that are drawn with the table.
#pragma once

#include <string>

// Draws the table into the box at (x, y) of width x height units: on the named image of
// the result window, on the printer page (no name: a box 14140 units wide spans the page)
// or into the open DXF file. A line or column count below 1 is taken from the target: its
// number of lines and the bytes of its longest line. Replays and empties the draw queue;
// the line counter becomes the line count. Returns 0.
int draw_text_table(int x, int y, int width, int height, const char* image_name, int line_count,
                    int column_count);

// Empties the draw queue. Returns 0.
int reset_draw_queue();
// Each queues one item in cell coordinates and returns the number of items queued.
int queue_draw_line(double x1, double y1, double x2, double y2, int line_style, int pen_pixels);
// A text of the current text height times `height_factor`, in face 0 gothic or 1 mincho.
int queue_draw_text(double x, double y, double height_factor, const std::string& text,
                    int font_face);
// The circle or ellipse inscribed in the box (x1, y1)-(x2, y2).
int queue_draw_circle(double x1, double y1, double x2, double y2, int line_style, int pen_pixels);
// Draws the queued items in order, each with its own pen or font, putting the previous
// ones back after it, and empties the queue. Returns 0.
int replay_queued_draw_items();

// From cells of the text grid to units of the box.
struct cell_position {
    double x = 0.0;
    double y = 0.0;
};
struct cell_pixel {
    int x = 0;
    int y = 0;
};
cell_position cell_to_pixels(double col, double row);
cell_pixel cell_to_pixels_int(int col, int row);
// The right edge of the cell, half-way down: where box lines join.
cell_pixel cell_edge_to_pixels(int col, int row);
