/*
 * Turns document rows into list lines and hints, and carries out the edit, add and delete actions
 * on them. The document holds the rows; an action checks its index against the document's row
 * count, changes the document and brings the list box in step, one line per used row. Lines and
 * hints come from one walk over the list's line format, which pairs its conversions with the
 * columns in order. place_list_box has to run for a list before refill or an action uses its box.
 */
#include "overview/row_lists.h"

#include "overview/dizez_doc.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Field kinds other than text, f32 and f64 count as integers.
row_value_kind kind_of(const row_column& column) {
    switch (layout_of(column.field).kind) {
    case field_kind::text:
        return row_value_kind::text;
    case field_kind::f32:
    case field_kind::f64:
        return row_value_kind::real;
    default:
        return row_value_kind::integer;
    }
}

row_value stored_value(const overview_document& record, const row_column& column, int row) {
    // Fills only the member that belongs to the kind; the other keeps its default.
    row_value value;
    value.kind = kind_of(column);
    if (value.kind == row_value_kind::text)
        value.text = record.text(column.field, row, column.column);
    else if (value.kind == row_value_kind::integer)
        value.number = record.integer(column.field, row, column.column);
    else
        value.number = record.real(column.field, row, column.column);
    return value;
}

// The setter follows value.kind, not the field, so the value has to carry the kind that kind_of
// gives for this column. The editor's values are stored through here as well.
void store_value(overview_document& record, const row_column& column, int row, const row_value& value) {
    if (value.kind == row_value_kind::text)
        record.set_text(column.field, value.text, row, column.column);
    else if (value.kind == row_value_kind::integer)
        record.set_integer(column.field, static_cast<int>(value.number), row, column.column);
    else
        record.set_real(column.field, value.number, row, column.column);
}

// A real as the concrete editor opens it: rounded to two decimals.
double rounded_to_hundredths(double x) { return std::trunc(x * 100 + 0.5) / 100; }

// A value written with one printf conversion of the line format.
std::string formatted(const std::string& conversion, const row_value& value) {
    // The argument passed has to have the type the conversion expects: an int for "%d", a double
    // for "%f", a C string for "%s". A column whose kind does not match its conversion in
    // line_format would break that.
    switch (value.kind) {
    case row_value_kind::integer:
        return platform::format_text(conversion.c_str(), static_cast<int>(value.number));
    case row_value_kind::real:
        return platform::format_text(conversion.c_str(), value.number);
    case row_value_kind::text:
        break;
    }
    return platform::format_text(conversion.c_str(), value.text.c_str());
}

void set_count(overview_document& record, const row_list_description& list, int count) {
    record.set_integer(list.count.field, count, list.count.row);
}

}  // namespace

int used_rows(const overview_document& record, const row_list_description& list) {
    // With a capacity of 16, a stored count of 20 gives 16 and a negative one 0, so loops up to
    // this count stay inside the list's rows.
    return record.clamped_count(list.count.field, list.capacity, list.count.row);
}

namespace {

// The width of a "%-16s" conversion; 0 for none.
std::size_t conversion_width(const std::string& conversion) {
    // Searching from the digit 1 skips the flags, a leading 0 among them: "%-16s" gives 16, "%s"
    // gives 0. The result is meant for text conversions; in "%.2f" it would be the precision.
    std::size_t at = conversion.find_first_of("123456789");
    return at == std::string::npos ? 0 : std::strtoul(conversion.c_str() + at, nullptr, 10);
}

// The text cut to the column's width without splitting a double-byte character.
std::string cut_to_column(const std::string& text, std::size_t width) {
    // A width of 0 means no limit. With a width of 5, three double-byte characters are cut to two,
    // 4 bytes, and the conversion pads the missing one.
    if (width == 0 || text.size() <= width) return text;
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    cut_sjis_text(buffer.data(), static_cast<int>(width));
    return buffer.data();
}

// Walks the line format of the list: `literal` receives the text between conversions,
// `cell` each conversion with the value of its column.
template <class Literal, class Cell>
void walk_line(const overview_document& record, const row_list_description& list, int row, Literal literal,
               Cell cell) {
    // "%-16s|%5.2f" calls `cell` with "%-16s" and column 0, `literal` with the bar, then `cell`
    // with "%5.2f" and column 1. A "%%" is no literal here: it would use up a column.
    std::size_t column = 0;
    for (const char* c = list.line_format; *c; ++c) {
        if (*c != '%') {
            literal(*c);
            continue;
        }
        const char* start = c;
        do ++c;
        while (*c && std::string("-+ #0123456789.").find(*c) != std::string::npos);
        // A format that ends inside a conversion stops here, before the loop's ++c could step past
        // the terminator.
        if (!*c) break;
        // Conversions beyond the last column print nothing.
        if (column < list.columns.size())
            cell(std::string(start, c + 1), stored_value(record, list.columns[column], row));
        ++column;
    }
}

std::string trimmed_of_spaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

std::string row_line(const overview_document& record, const row_list_description& list, int row) {
    std::string line;
    walk_line(
        record, list, row, [&line](char c) { line += c; },
        [&line](const std::string& conversion, row_value value) {
            // The width in "%-16s" only pads and never shortens, so a longer text has to be cut
            // before it is formatted.
            if (value.kind == row_value_kind::text) value.text = cut_to_column(value.text, conversion_width(conversion));
            line += formatted(conversion, value);
        });
    return line;
}

std::string row_hint(const overview_document& record, const row_list_description& list, int row) {
    std::string hint;
    bool cut = false;
    walk_line(
        record, list, row, [](char) {},
        [&hint, &cut](const std::string& conversion, const row_value& value) {
            const std::size_t width = conversion_width(conversion);
            // The same test by which cut_to_column shortens a text, so a row has a hint just when
            // its line lost something.
            if (value.kind == row_value_kind::text && width > 0 && value.text.size() > width) cut = true;
            // Formats the uncut value and drops the padding. Blank values at the start leave no
            // separator, since the hint is still empty; later ones do.
            hint += (hint.empty() ? "" : " | ") + trimmed_of_spaces(formatted(conversion, value));
        });
    return cut ? hint : std::string();
}

row_list_set::row_list_set(platform::Control& page, platform::DialogItems& items, CDizezDoc& document,
                           const std::vector<const row_list_description*>& lists)
    : page_(page), items_(items), document_(document), lists_(lists) {}

void row_list_set::place_list_box(const row_list_description& list, int left, int top, int width, int height) {
    // boxes_ owns the box, and the unique_ptr keeps its address steady while boxes_ grows, which
    // the binding in items_ relies on.
    boxes_.push_back(std::make_unique<platform::ListBox>(&page_, "List" + std::to_string(list.list_box_id)));
    platform::ListBox& box = *boxes_.back();
    box.set_bounds(left, top, width, height);
    box.set_font(platform::find_font_face("ＭＳ ゴシック").family, 12);
    // The handler keeps a reference to the description, which therefore has to live as long as the
    // box.
    box.on_double_click = [this, &list] { edit_row(list, list_box(list).item_index(), false); };
    items_.bind_item(list.list_box_id, box);
}

platform::ListBox& row_list_set::list_box(const row_list_description& list) const {
    return static_cast<platform::ListBox&>(*items_.item(list.list_box_id));
}

bool row_list_set::button_clicked(int id) {
    for (const row_list_description* list : lists_) {
        // For an added row the index only has to pass the test for negative ones; edit_row takes
        // the new row's place from the document's count.
        if (id == list->edit_button_id)
            edit_row(*list, list_box(*list).item_index(), false);
        else if (id == list->add_button_id)
            edit_row(*list, list_box(*list).item_count(), true);
        else if (id == list->delete_button_id)
            delete_row(*list);
        else
            continue;
        return true;
    }
    return false;
}

// Edits go to document_.record(), so the lines fit later actions only when `record` holds the same
// rows.
void row_list_set::refill(const overview_document& record) {
    for (const row_list_description* list : lists_) {
        platform::ListBox& box = list_box(*list);
        box.clear_items();
        const int rows = used_rows(record, *list);
        for (int row = 0; row < rows; ++row) show_row(record, *list, row, row);
    }
}

void row_list_set::edit_row(const row_list_description& list, int index, bool adding) {
    if (index < 0) return;
    overview_document& record = document_.record();
    const int rows = used_rows(record, list);
    // An added row needs room below the capacity; an edited one has to be in use, and an index
    // past the used rows ends silently.
    if (adding ? rows >= list.capacity : index >= rows) {
        if (adding) platform::show_warning_box("これ以上追加できません。", "dizez");
        return;
    }
    const int row = adding ? rows : index;
    std::vector<row_value> values;
    for (const row_column& column : list.columns) {
        values.push_back(stored_value(record, column, row));
        // 1.239 opens as trunc(123.9 + 0.5) / 100 = 1.24. OK stores the editor's values, so the
        // rounded number replaces the stored one even if the user changes nothing.
        if (list.rounds_to_hundredths && values.back().kind == row_value_kind::real)
            values.back().number = rounded_to_hundredths(values.back().number);
    }
    CRowEditorDlg editor(list.editor, values);
    // Leaving the editor without OK changes neither document nor list, and the document is not
    // marked modified.
    if (editor.show_modal() != platform::modal_ok) return;
    for (std::size_t i = 0; i < list.columns.size(); ++i) store_value(record, list.columns[i], row, editor.values()[i]);
    platform::ListBox& box = list_box(list);
    // An edited line is replaced by deleting it and inserting the new one at the same index,
    // because show_row only inserts.
    if (!adding && row < box.item_count()) box.delete_item(row);
    show_row(record, list, row, std::min(row, box.item_count()));
    // The count grows only after the row's values are stored, and by the check above it stays
    // within the capacity.
    if (adding) set_count(record, list, rows + 1);
    document_.mark_modified();
}

void row_list_set::show_row(const overview_document& record, const row_list_description& list, int row, int index) {
    platform::ListBox& box = list_box(list);
    // The line has to be inserted before its hint can be set at that index.
    box.insert_item(index, row_line(record, list, row));
    box.set_item_hint(index, row_hint(record, list, row));
}

void row_list_set::delete_row(const row_list_description& list) {
    platform::ListBox& box = list_box(list);
    const int selected = box.item_index();
    overview_document& record = document_.record();
    const int rows = used_rows(record, list);
    if (selected < 0 || selected >= rows) return;
    box.delete_item(selected);
    const int count = rows - 1;
    set_count(record, list, count);
    // Runs upwards so that a row is read before it is overwritten: with 5 rows and row 1 deleted,
    // rows 2, 3 and 4 move to 1, 2 and 3, and the new count is 4.
    for (int row = selected; row < count; ++row)
        for (const row_column& column : list.columns) store_value(record, column, row, stored_value(record, column, row + 1));
    // Clears the freed row, here row 4, because edit_row fills the editor from the first unused
    // row when adding.
    for (const row_column& column : list.columns) store_value(record, column, count, row_value{kind_of(column), "", 0});
    document_.mark_modified();
}
