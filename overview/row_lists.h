// The row lists of the materials and allowable-stress pages: rows kept in the overview
// document as parallel columns with a row count, shown one fixed-pitch line per row in a
// list box, and edited, added and deleted through a modal row editor.
//
// Each list is described once as data (its document columns, count, capacity, line format
// and editor); the one mechanism below serves every list. The document is the only store:
// the list box only shows it.
#pragma once

#include "overview/overview_document.h"
#include "overview/row_editors.h"
#include "platform/dialog_items.h"
#include "platform/lists.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDizezDoc;

// One column of a row: the document field and, for a field with several columns, which one
// (the value within a value group, or the material category). Its kind (text, integer,
// real) is the field's own.
struct row_column {
    doc_field field;
    int column = 0;
};

// Where a list keeps its row count: element `row` of a 16-bit field.
struct row_count_slot {
    doc_field field;
    int row = 0;
};

struct row_list_description {
    int list_box_id;
    int edit_button_id;
    int add_button_id;
    int delete_button_id;
    // In the order of the editor's values and of the line's conversions.
    std::vector<row_column> columns;
    row_count_slot count;
    int capacity;
    // printf-style, one conversion per column ("%s" texts, "%d" integers, "%f" reals).
    const char* line_format;
    const row_editor_layout& editor;
    // The reals open in the editor rounded to two decimals.
    bool rounds_to_hundredths = false;
};

// The rows in use: the stored count brought into 0..capacity.
int used_rows(const overview_document& record, const row_list_description& list);

// The list line of a document row. A text longer than its column is cut to the column at a
// character boundary, so that the columns after it stay in their places.
std::string row_line(const overview_document& record, const row_list_description& list, int row);

// The row's values whole, separated by " | ", when its line cuts a text; "" when the line
// shows every value whole. The list shows it while the mouse rests on the row.
std::string row_hint(const overview_document& record, const row_list_description& list, int row);

// The lines of a page's lists and the buttons and double-clicks that edit them.
class row_list_set {
public:
    row_list_set(platform::Control& page, platform::DialogItems& items, CDizezDoc& document,
                 const std::vector<const row_list_description*>& lists);

    // Makes the list box of a list at its place (in the fixed-pitch face of the page).
    void place_list_box(const row_list_description& list, int left, int top, int width, int height);

    // A button of the page was clicked; true when it belongs to one of the lists.
    bool button_clicked(int id);

    // Empties every list box and fills one line per stored row, in row order.
    void refill(const overview_document& record);

    // EditListRow: edits document row `index` of the list (a new row at the end when
    // adding); nothing when `index` is negative, a full list refuses an added row.
    void edit_row(const row_list_description& list, int index, bool adding);
    // DeleteListRow: deletes the selected row; the later rows move up, the last is cleared.
    void delete_row(const row_list_description& list);

    platform::ListBox& list_box(const row_list_description& list) const;

private:
    // Shows the document row as line `index` of its list box, with its hint.
    void show_row(const overview_document& record, const row_list_description& list, int row, int index);

    platform::Control& page_;
    platform::DialogItems& items_;
    CDizezDoc& document_;
    std::vector<const row_list_description*> lists_;
    std::vector<std::unique_ptr<platform::ListBox>> boxes_;
};
