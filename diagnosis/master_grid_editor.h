// A make-up master of the seismic diagnosis kept in string grids: the grids are the
// user's working copy of the master records, one grid row a record, with a row of edit
// boxes above them for setting and reading whole rows or marked cells at once.
//
// The editor keeps its own copy of the records as last loaded or stored. The master tables
// lie in the building model, which File New and the reading of a project clear, and the
// grids show only part of each record: the copy keeps the unshown fields, so that a store
// after such a clear still writes them back into the master table and the files.
#pragma once

#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/string_grid.h"

#include <functional>
#include <string>
#include <vector>

// Columns 1-17 of a master grid hold data; column 0 the record numbers.
constexpr int master_data_columns = 17;
constexpr int master_grid_columns = master_data_columns + 1;
constexpr int master_head_rows = 2;
// The first curve column: columns 6-17 hold the twelve loads of the skeleton curve.
constexpr int master_curve_column = 6;
constexpr int diagnosis_list_records = 200;
constexpr int reinforcement_list_records = 300;

// One of the record's own columns 1-5: its two head rows and what its edit box shows after
// "ｸﾘｱ".
struct master_column {
    const char* head;
    const char* second_head;
    const char* cleared_text;
};

// The edit box of a data column: a plain edit box or a combo box that takes free text.
class master_box {
public:
    master_box(platform::Edit& edit) : edit_(&edit) {}
    master_box(platform::ComboBox& combo) : combo_(&combo) {}
    std::string text() const;
    void set_text(const std::string& text) const;

private:
    platform::Edit* edit_ = nullptr;
    platform::ComboBox* combo_ = nullptr;
};

// How one kind of master record meets the grid in columns 1-5: the text a column shows (the
// load may first correct the record, as the nail pitch is corrected), the store of a cell's
// text into the record, and which columns hold numbers. The curve columns are the same for
// every kind.
template <typename Record>
struct master_record_kind {
    std::string (*shown_text)(Record& record, int column);
    void (*store_text)(Record& record, int column, const std::string& text);
    bool (*holds_number)(int column);
};

// A grid and the records it shows: `rows` records of master sheet `sheet` from record index
// `first_record` (0-based) on.
struct master_grid_place {
    platform::StringGrid* grid;
    int sheet;
    int first_record;
    int rows;
};

// A master file with its writer.
struct master_file {
    const char* name;
    std::function<int(const char* name)> write;
};

template <typename Record>
class master_grid_editor {
public:
    using sheet_table = Record* (*)(int sheet);

    // `columns` holds columns 1-5, `boxes` the boxes of the 17 data columns in order; `files` are read by the load
    // and written by the store in their order.
    master_grid_editor(const master_column* columns, master_record_kind<Record> kind,
                       std::vector<master_box> boxes, std::vector<master_grid_place> places,
                       sheet_table table, int sheet_count, std::vector<master_file> files);

    // While set, a store leaves the master files unwritten; the close that follows clears it.
    int no_rewrite_flag = 0;

    // Reads the master files into the master tables and fills every grid from them, which
    // discards grid edits that were not stored.
    void load();
    // Takes every grid into the kept records and puts them into the master tables; then,
    // unless `no_rewrite_flag` is set, writes the master files, telling of each that cannot
    // be written.
    void store();

    // The commands of the edit boxes over one grid (the one the user sees).
    void set_by_row(platform::StringGrid& grid);
    void set_by_item(platform::StringGrid& grid);
    void get_by_row(const platform::StringGrid& grid);
    void get_by_item(const platform::StringGrid& grid);
    // Moves the rows from the current one down by one (the last row's content is lost) and
    // sets the current row from the boxes; the record numbers stay with the rows.
    void insert_row(platform::StringGrid& grid);
    void clear_boxes();

    // The record of the grid's current row (the first data row when none is current yet), as
    // last loaded or stored.
    const Record& current_record(const platform::StringGrid& grid) const;
    // The twelve curve texts of the grid's current row into column 1, rows 1-12, of `curve`.
    void hand_curve_over(const platform::StringGrid& grid, platform::StringGrid& curve) const;

private:
    const master_grid_place& place_of(const platform::StringGrid& grid) const;
    Record& kept_record(int sheet, int index);
    void set_up_grid(const master_grid_place& place);
    void fill_grid(const master_grid_place& place);
    void store_grid(const master_grid_place& place);
    int last_row(const platform::StringGrid& grid) const;
    std::string shown_text(Record& record, int column) const;
    void store_text(Record& record, int column, const std::string& text) const;
    void store_cell(Record& record, platform::StringGrid& grid, int column, int row) const;

    const master_column* columns_;
    master_record_kind<Record> kind_;
    std::vector<master_box> boxes_;
    std::vector<master_grid_place> places_;
    sheet_table table_;
    int sheet_count_;
    std::vector<master_file> files_;
    std::vector<Record> kept_;
};

// The data row the commands act on: the grid's current row, the first data row while the
// user has not moved.
int current_data_row(const platform::StringGrid& grid);
