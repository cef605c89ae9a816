// The string grid: a table of CP932 cells addressed as (column, row), with fixed
// (heading) rows and columns at the top and left.
//
// A cell written beyond the row or column count is kept and shows when the grid grows to
// reach it.
#pragma once

#include "platform/control.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace platform {

// A rectangle of grid cells, inclusive on every side.
struct GridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class StringGrid : public Control {
public:
    StringGrid(Control* parent, const std::string& name);

    int column_count() const;
    int row_count() const;
    void set_column_count(int count);
    void set_row_count(int count);
    int fixed_columns() const;
    int fixed_rows() const;
    void set_fixed_columns(int count);
    void set_fixed_rows(int count);

    std::string cell(int column, int row) const;
    void set_cell(int column, int row, const std::string& text);

    int column_width(int column) const;
    void set_column_width(int column, int width);
    void set_default_column_width(int width);
    void set_default_row_height(int height);

    // The user may type into the cells that are not fixed.
    void set_editing(bool on);

    // The current cell; setting it from code fires nothing.
    int column() const;
    int row() const;
    void set_current(int column, int row);

    // Range selection: the user marks a rectangle of cells with the mouse or with Shift and
    // the arrow keys. Typing into a cell then opens its editor; moving keeps it closed, so
    // that the arrow keys go on marking.
    void set_range_select(bool on);
    // The marked rectangle; the current cell alone when nothing is marked.
    GridRect selection() const;
    // Marks the rectangle (clipped to the cells that are not fixed) and makes its top-left
    // cell the current one; fires nothing.
    void set_selection(const GridRect& rect);

    // The user moves to a cell; clearing `can_select` keeps the current cell.
    std::function<void(int column, int row, bool& can_select)> on_select_cell;

private:
    // Shows the cells of the rectangle that the grid has.
    void show_cells(const GridRect& cells);
    void apply_edit_triggers();
    void show_cell(int column, int row);
    void user_moved(int column, int row, int previous_column, int previous_row);
    void user_edited(int column, int row);

    std::map<std::pair<int, int>, std::string> cells_;
    int fixed_columns_ = 1;
    int fixed_rows_ = 1;
    bool editing_ = false;
    bool range_select_ = false;
};

}  // namespace platform
