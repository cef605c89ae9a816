// The checklist pages: each row of the page tables framed into one report line. A column's
// text is filled with the designer's ticks and notes, then padded to the column's width as
// if every note were exactly as wide as its field, so that a longer note pushes the rest of
// its line to the right instead of being cut.
#include "report/prescriptive_checklist.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "output/text_targets.h"
#include "report/prescriptive_checklist_rows.h"

#include <cctype>
#include <cstddef>
#include <iterator>

namespace {

const char full_width_blank[] = "　";
const char rule_stroke[] = "─";
constexpr int first_note_cell = 1000;

std::string repeated(const char* piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A column text with its fields filled, and its width with every field at its nominal width.
struct filled_text {
    std::string text;
    std::size_t nominal_bytes = 0;
};

// The field starting at format[i], if there is one: "%s", "%-Ns" (left-aligned in N bytes)
// or "%Ns" (right-aligned). `end` is the position after it.
struct note_field {
    bool left = false;
    std::size_t width = 0;
    std::size_t end = 0;
};
bool field_at(const std::string& format, std::size_t i, note_field& field) {
    if (format[i] != '%') return false;
    std::size_t j = i + 1;
    field.left = j < format.size() && format[j] == '-';
    if (field.left) ++j;
    field.width = 0;
    while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
        field.width = field.width * 10 + static_cast<std::size_t>(format[j++] - '0');
    if (j >= format.size() || format[j] != 's') return false;
    field.end = j + 1;
    return true;
}

// Fills the fields of the column text from cells[next], cells[next + 1] ... and advances
// next; any other percent sign stands as it is.
filled_text fill_fields(const std::string& format, const std::vector<int>& cells,
                        std::size_t& next) {
    filled_text filled;
    std::size_t i = 0;
    while (i < format.size()) {
        note_field field;
        if (!field_at(format, i, field)) {
            filled.text += format[i++];
            ++filled.nominal_bytes;
            continue;
        }
        const std::string value = next < cells.size() ? get_checklist_text(cells[next]) : "";
        ++next;
        const std::size_t width = field.width;
        const std::string blanks(width > value.size() ? width - value.size() : 0, ' ');
        filled.text += field.left ? value + blanks : blanks + value;
        filled.nominal_bytes += width > 0 ? width : value.size();
        i = field.end;
    }
    return filled;
}

// The column text padded to width_cells full-width cells: an odd byte count gets one
// half-width blank, the rest full-width blanks; a right-aligned text stands after them.
std::string padded_column(const filled_text& filled, int width_cells, bool right_aligned) {
    const std::size_t width = static_cast<std::size_t>(width_cells) * 2;
    const std::size_t missing = width > filled.nominal_bytes ? width - filled.nominal_bytes : 0;
    const std::string fill = missing % 2 ? " " : "";
    const std::string blanks = repeated(full_width_blank, static_cast<int>(missing / 2));
    return right_aligned ? blanks + fill + filled.text : filled.text + fill + blanks;
}

std::string frame_token(const std::string& frame, std::size_t i) { return frame.substr(i * 2, 2); }

// A rule whose first column is ruled ends the item (the article on page 0).
bool closes_first_column(const checklist_row& row) {
    return row.frame.empty() || frame_token(row.frame, 1) == rule_stroke;
}

// The item's label line that stands at the right of its column: a chapter reference
// "(2...." or an article "令..." on the item's last label line.
bool label_right_aligned(const std::vector<checklist_row>& rows, std::size_t r) {
    const std::string& label = rows[r].texts.front();
    const bool reference = label.compare(0, 3, "(2.") == 0 || label.compare(0, 2, "令") == 0;
    if (!reference) return false;
    for (std::size_t later = r + 1; later < rows.size(); ++later) {
        if (closes_first_column(rows[later])) return true;
        if (!rows[later].texts.front().empty()) return false;
    }
    return true;
}

std::string framed_line(const checklist_row& row, bool first_label_right) {
    std::string line;
    std::size_t column = 0;
    std::size_t next_cell = 0;
    const std::size_t tokens = row.frame.size() / 2;
    for (std::size_t t = 0; t < tokens; ++t) {
        const std::string token = frame_token(row.frame, t);
        if (t % 2 == 0) {
            line += token;
            continue;
        }
        const int width = (*row.columns)[column];
        if (token == rule_stroke) {
            line += repeated(rule_stroke, width);
        } else {
            const std::string& text = column < row.texts.size() ? row.texts[column] : "";
            line += padded_column(fill_fields(text, row.cells, next_cell), width,
                                  column == 0 && first_label_right);
        }
        ++column;
    }
    return line;
}

// The rule of row r's frame that closes the table above it ("└─┴─┘") or opens it anew below
// ("┌─┬─┐").
std::string outer_rule(const checklist_row& row, bool closing) {
    const char* const left = closing ? "└" : "┌";
    const char* const middle = closing ? "┴" : "┬";
    const char* const right = closing ? "┘" : "┐";
    std::string frame;
    const std::size_t tokens = row.frame.size() / 2;
    for (std::size_t t = 0; t < tokens; ++t) {
        const std::string token = frame_token(row.frame, t);
        if (t % 2 == 1)
            frame += token;
        else
            frame += t == 0 ? left : t + 1 == tokens ? right : middle;
    }
    return framed_line({frame, row.columns, {""}, {}}, false);
}

// Before the rule between two items (row r, ruled across the first column): where the item
// and the rule under it would run below the printed sheet's body, the table is closed here
// and opened again at the top of the next sheet, the item under it. True when the page broke
// (the opening rule stands for row r); never on screen.
bool item_breaks_to_next_sheet(const std::vector<checklist_row>& rows, std::size_t r) {
    if (rows[r].frame.empty() || frame_token(rows[r].frame, 0) != "├" ||
        !closes_first_column(rows[r]))
        return false;
    std::size_t next_rule = r + 1;
    while (next_rule < rows.size() && !closes_first_column(rows[next_rule])) ++next_rule;
    const int item_lines = static_cast<int>(next_rule - r);
    if (is_page_full(page_body_end - item_lines) == 0) return false;
    put_text_line(outer_rule(rows[r], true));
    break_to_fresh_page();
    put_text_line(outer_rule(rows[r], false));
    return true;
}

}  // namespace

std::string get_checklist_text(int cell) {
    if (cell < first_note_cell) {
        const bool stored = cell >= 0 && cell < static_cast<int>(std::size(vkcom.checklist_marks));
        return stored && vkcom.checklist_marks[cell] != 0 ? "■" : "□";
    }
    const int note = cell - first_note_cell;
    if (note >= static_cast<int>(std::size(vkcom.checklist_notes))) return "";
    return field_text(vkcom.checklist_notes[note]);
}

void print_spec_checklist_page(int page) {
    const std::vector<checklist_row>& rows = checklist_page_rows(page);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const checklist_row& row = rows[r];
        if (row.frame.empty()) {
            put_text_line(row.texts.front());
            continue;
        }
        if (item_breaks_to_next_sheet(rows, r)) continue;
        put_text_line(framed_line(row, label_right_aligned(rows, r)));
    }
}
