// The master grids of the seismic diagnosis: load, store and the edit-box commands.
#include "diagnosis/master_grid_editor.h"

#include "model/construction_records.h"
#include "model/master_files.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

// Indexed by the column's distance from master_curve_column, so there must be a head for each
// curve column.
const char* const curve_heads[] = {" 0",  " 1",  " 2",  " 3",  " 5",  " 7.5",
                                   " 10", " 15", " 20", " 30", " 40", " 60"};

}  // namespace

// A box wraps either an edit or a combo box; the edit wins if set, and without it the combo must
// be there.
std::string master_box::text() const { return edit_ ? edit_->text() : combo_->text(); }

void master_box::set_text(const std::string& text) const {
    if (edit_)
        edit_->set_text(text);
    else
        combo_->set_text(text);
}

int current_data_row(const platform::StringGrid& grid) {
    // A current cell in the heads counts as the first data row, so no command works on the heads.
    return std::max(grid.row(), master_head_rows);
}

template <typename Record>
master_grid_editor<Record>::master_grid_editor(const master_column* columns,
                                               master_record_kind<Record> kind,
                                               std::vector<master_box> boxes,
                                               std::vector<master_grid_place> places,
                                               sheet_table table, int sheet_count,
                                               std::vector<master_file> files)
    : columns_(columns),
      kind_(kind),
      boxes_(std::move(boxes)),
      places_(std::move(places)),
      table_(table),
      sheet_count_(sheet_count),
      files_(std::move(files)),
      kept_(static_cast<std::size_t>(sheet_count) * master_capacity) {
    // Only the shape of the grids is set here; cells and kept records get their contents in
    // load().
    for (const master_grid_place& place : places_) set_up_grid(place);
}

template <typename Record>
void master_grid_editor<Record>::set_up_grid(const master_grid_place& place) {
    platform::StringGrid& grid = *place.grid;
    // The look of the cells first, while the grid is small.
    grid.set_fixed_columns(1);
    grid.set_fixed_rows(master_head_rows);
    grid.set_range_select(true);
    grid.set_editing(true);
    grid.set_column_count(master_grid_columns);
    // No current cell yet: the grid opens on its heads, and the commands take the first data
    // row until the user moves.
    grid.set_row_count(master_head_rows + place.rows);
}

template <typename Record>
Record& master_grid_editor<Record>::kept_record(int sheet, int index) {
    // All sheets lie in one array, master_capacity records each: record 5 of sheet 2 is at 2 ×
    // master_capacity + 5. The indexes are not checked.
    return kept_[static_cast<std::size_t>(sheet) * master_capacity + index];
}

template <typename Record>
const master_grid_place& master_grid_editor<Record>::place_of(const platform::StringGrid& grid) const {
    for (const master_grid_place& place : places_)
        if (place.grid == &grid) return place;
    // A grid that is not among the places is treated as the first one, so at least one place must
    // exist.
    return places_.front();
}

template <typename Record>
int master_grid_editor<Record>::last_row(const platform::StringGrid& grid) const {
    return master_head_rows + place_of(grid).rows - 1;
}

template <typename Record>
void master_grid_editor<Record>::load() {
    // The order matters: the files fill the shared tables, filling the grids may correct records
    // in those tables, and only then are the tables copied, so the kept records include the
    // corrections.
    for (const master_file& file : files_) read_master_file(file.name);
    for (const master_grid_place& place : places_) fill_grid(place);
    for (int sheet = 0; sheet < sheet_count_; ++sheet)
        std::copy(table_(sheet), table_(sheet) + master_capacity, &kept_record(sheet, 0));
}

// Heads, record numbers and every data cell; the kind may correct the record it shows.
template <typename Record>
void master_grid_editor<Record>::fill_grid(const master_grid_place& place) {
    platform::StringGrid& grid = *place.grid;
    grid.set_cell(0, 0, "番号");
    for (int column = 1; column < master_curve_column; ++column) {
        grid.set_cell(column, 0, columns_[column - 1].head);
        grid.set_cell(column, 1, columns_[column - 1].second_head);
    }
    for (int column = master_curve_column; column < master_grid_columns; ++column)
        grid.set_cell(column, 1, curve_heads[column - master_curve_column]);
    // Points into the shared table, not the kept copy, so a correction made while showing lands
    // there.
    Record* records = table_(place.sheet) + place.first_record;
    for (int k = 0; k < place.rows; ++k) {
        const int row = master_head_rows + k;
        // Record numbers are shown from 1: a grid starting at record 50 labels its first row 51.
        grid.set_cell(0, row, platform::format_text("%4d", place.first_record + k + 1));
        for (int column = 1; column < master_grid_columns; ++column)
            grid.set_cell(column, row, shown_text(records[k], column));
    }
}

template <typename Record>
std::string master_grid_editor<Record>::shown_text(Record& record, int column) const {
    // Columns before master_curve_column belong to the record kind; the rest map in order to
    // capacity_reals from index 0. store_text splits them the same way.
    if (column < master_curve_column) return kind_.shown_text(record, column);
    return float_to_text(record.capacity_reals[column - master_curve_column]);
}

template <typename Record>
void master_grid_editor<Record>::store_text(Record& record, int column, const std::string& text) const {
    if (column < master_curve_column)
        kind_.store_text(record, column, text);
    else
        record.capacity_reals[column - master_curve_column] = text_to_float(text);
}

template <typename Record>
void master_grid_editor<Record>::store() {
    // Cells go to the kept records first and whole sheets then go to the shared tables, so records
    // that no grid shows return as load() kept them.
    for (const master_grid_place& place : places_) store_grid(place);
    for (int sheet = 0; sheet < sheet_count_; ++sheet)
        std::copy(&kept_record(sheet, 0), &kept_record(sheet, 0) + master_capacity, table_(sheet));
    // The tables are already updated at this point; the flag holds back only the files.
    if (no_rewrite_flag) return;
    for (const master_file& file : files_) {
        // A failed write is reported and the next file is still tried.
        if (file.write(file.name) != 0)
            show_confirm_box(std::string("データの書き込みに失敗しました[") + file.name + "]");
    }
}

template <typename Record>
void master_grid_editor<Record>::store_grid(const master_grid_place& place) {
    platform::StringGrid& grid = *place.grid;
    for (int k = 0; k < place.rows; ++k) {
        Record& record = kept_record(place.sheet, place.first_record + k);
        for (int column = 1; column < master_grid_columns; ++column)
            store_cell(record, grid, column, master_head_rows + k);
    }
}

// A number typed over what the cell showed is stored only when it is one: a text that is no
// number leaves the record's value, which the cell shows again, and the user is told.
template <typename Record>
void master_grid_editor<Record>::store_cell(Record& record, platform::StringGrid& grid, int column,
                                            int row) const {
    const std::string text = grid.cell(column, row);
    const bool number = column >= master_curve_column || kind_.holds_number(column);
    // A cell left as shown skips the number check, so the user is asked only about what was
    // changed. Columns that hold no number go to the kind as they are.
    if (!number || text == shown_text(record, column)) {
        store_text(record, column, text);
        return;
    }
    // Builds the name for the message from the row's number and both head rows, so the user can
    // find the cell.
    std::string record_number = grid.cell(0, row);
    trim_text(record_number);
    const std::string name =
        "No." + record_number + " " + grid.cell(column, 0) + grid.cell(column, 1);
    if (typed_value(text, name))
        store_text(record, column, ascii_number_text(text));
    else
        grid.set_cell(column, row, shown_text(record, column));
}

template <typename Record>
void master_grid_editor<Record>::set_by_row(platform::StringGrid& grid) {
    // The marked rows are cut to the data rows, but every data column is filled, whichever are
    // marked. Only cells change; the records follow in store().
    const platform::GridRect marked = grid.selection();
    for (int row = std::max(marked.top, master_head_rows); row <= std::min(marked.bottom, last_row(grid)); ++row)
        for (int column = 1; column < master_grid_columns; ++column)
            grid.set_cell(column, row, boxes_[column - 1].text());
}

template <typename Record>
void master_grid_editor<Record>::set_by_item(platform::StringGrid& grid) {
    // Unlike set_by_row, only the marked columns are filled. A mark over columns 0 to 3 fills 1 to
    // 3, since column 0 holds the record number.
    const platform::GridRect marked = grid.selection();
    for (int row = std::max(marked.top, master_head_rows); row <= std::min(marked.bottom, last_row(grid)); ++row)
        for (int column = std::max(marked.left, 1); column <= std::min(marked.right, master_data_columns); ++column)
            grid.set_cell(column, row, boxes_[column - 1].text());
}

template <typename Record>
void master_grid_editor<Record>::get_by_row(const platform::StringGrid& grid) {
    const int row = current_data_row(grid);
    for (int column = 1; column < master_grid_columns; ++column)
        boxes_[column - 1].set_text(grid.cell(column, row));
}

template <typename Record>
void master_grid_editor<Record>::get_by_item(const platform::StringGrid& grid) {
    // The mark chooses the columns only; the values come from the current row even when several
    // rows are marked.
    const platform::GridRect marked = grid.selection();
    const int row = current_data_row(grid);
    for (int column = std::max(marked.left, 1); column <= std::min(marked.right, master_data_columns); ++column)
        boxes_[column - 1].set_text(grid.cell(column, row));
}

template <typename Record>
void master_grid_editor<Record>::insert_row(platform::StringGrid& grid) {
    const int current = current_data_row(grid);
    // Goes from the bottom up so that no row is overwritten before it is copied. With the current
    // row 5 and the last 10, row 9 goes to 10 and finally 5 to 6; what stood in row 10 is lost. On
    // the last row nothing moves and the boxes replace it.
    for (int row = last_row(grid) - 1; row >= current; --row)
        for (int column = 1; column < master_grid_columns; ++column)
            grid.set_cell(column, row + 1, grid.cell(column, row));
    for (int column = 1; column < master_grid_columns; ++column)
        grid.set_cell(column, current, boxes_[column - 1].text());
}

template <typename Record>
void master_grid_editor<Record>::clear_boxes() {
    for (int column = 1; column < master_grid_columns; ++column)
        boxes_[column - 1].set_text(column < master_curve_column ? columns_[column - 1].cleared_text : "0");
}

template <typename Record>
const Record& master_grid_editor<Record>::current_record(const platform::StringGrid& grid) const {
    const master_grid_place& place = place_of(grid);
    // The third data row of a grid starting at record 50 gives index 52. The record is the kept
    // one, so cells edited since the last load() or store() do not show in it.
    const int index = place.first_record + current_data_row(grid) - master_head_rows;
    return kept_[static_cast<std::size_t>(place.sheet) * master_capacity + index];
}

template <typename Record>
void master_grid_editor<Record>::hand_curve_over(const platform::StringGrid& grid,
                                                 platform::StringGrid& curve) const {
    // Takes the texts from the cells, so edits not yet stored are included. The row is turned into
    // a column: the first curve value goes to row 1 of column 1, the next to row 2.
    const int row = current_data_row(grid);
    for (int column = master_curve_column; column < master_grid_columns; ++column)
        curve.set_cell(1, column - master_curve_column + 1, grid.cell(column, row));
}

// The member definitions are in this source, so each record type used elsewhere needs its
// instantiation here or it will not link.
template class master_grid_editor<wall_face_capacity_record>;
template class master_grid_editor<brace_capacity_record>;
