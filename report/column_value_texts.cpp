// Where the column-value plans write a column's two values.
#include "report/column_value_texts.h"

#include "output/draw_primitives.h"
#include "output/figure_page.h"

namespace {

double text_start_x(const model_point& column, const std::string& text) {
    const int cells_left = static_cast<int>(text.size()) / 3;
    return column.x - cells_left * figure_cell_width;
}

}  // namespace

void write_above_column(const model_point& column, const std::string& text) {
    draw_text(text_start_x(column, text), column.y + figure_cell_height + figure_half_cell, text);
}

void write_below_column(const model_point& column, const std::string& text) {
    draw_text(text_start_x(column, text), column.y - figure_half_cell, text);
}
