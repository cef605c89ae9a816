// Where the column-value plans write a column's two values.
#include "report/column_value_texts.h"

#include "output/draw_primitives.h"
#include "output/figure_page.h"

namespace {

// A value starts a cell right of the column's centre: clear of its circle and of the wall
// line along Y through it.
double text_start_x(const model_point& column) {
    return column.x + figure_cell_width;
}

}  // namespace

void write_above_column(const model_point& column, const std::string& text) {
    draw_text(text_start_x(column), column.y + figure_cell_height + figure_half_cell, text);
}

void write_below_column(const model_point& column, const std::string& text) {
    draw_text(text_start_x(column), column.y - figure_half_cell, text);
}
