/*
 * Turns table descriptions into drawing calls: headings and rules are shifted by the table's top
 * row, and cells are read from the document, formatted, and wrapped where they have a width limit.
 * The functions keep no state of their own, so the caller decides the rows and the order of
 * drawing.
 */
#include "overview/report_table_parts.h"

#include "overview/report_composer.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

namespace {

// The text in lines of at most `width` bytes, a double-byte character never split, joined
// by the line breaks the table writer starts a new row at.
std::string in_lines_of(const std::string& text, int width) {
    // With width 5, three double-byte characters (6 bytes) give a line of two and a line of one,
    // as the third would end at byte 6. The test end > start lets a character wider than the limit
    // through whole, so each pass moves on.
    std::string lines;
    std::size_t start = 0;
    while (text.size() - start > static_cast<std::size_t>(width)) {
        std::size_t end = start;
        while (end < text.size()) {
            const bool pair = is_sjis_lead_byte(static_cast<unsigned char>(text[end])) && end + 1 < text.size();
            const std::size_t next = end + (pair ? 2 : 1);
            if (next - start > static_cast<std::size_t>(width) && end > start) break;
            end = next;
        }
        lines += text.substr(start, end - start) + "\r\n";
        start = end;
    }
    return lines + text.substr(start);
}

}  // namespace

std::string cell_text(const overview_document& d, const value_cell& cell, int row, int category) {
    const int value = cell.value == category_value ? category : cell.value;
    const std::string conversion = cell.conversion;
    // The last letter of the conversion picks how the document is read, so it must not be empty. A
    // text is returned as it is, without formatting.
    if (conversion.back() == 's') return d.text(cell.field, row, value);
    if (conversion.back() == 'd') {
        const int number = d.integer(cell.field, row, value);
        return number == 0 ? std::string() : platform::format_text(cell.conversion, number);
    }
    const double number = d.real(cell.field, row, value);
    // The stored value is tested, not the printed one: 0.004 under "%.2f" still prints 0.00.
    return number == 0.0 ? std::string() : platform::format_text(cell.conversion, number);
}

std::vector<table_rule> full_height_rules(std::initializer_list<int> columns, int rows) {
    std::vector<table_rule> rules;
    for (int column : columns) rules.push_back({column, 0, rows});
    return rules;
}

void draw_heading_texts(const std::vector<heading_text>& texts, int top) {
    for (const heading_text& text : texts) put_table_text(text.column, top + text.row, text.dx, text.dy, text.text, 0);
}

void draw_table_rules(const std::vector<table_rule>& rules, int top, bool horizontal) {
    for (const table_rule& rule : rules) draw_table_rule(rule.column, top + rule.row, 0.0, rule.dy, rule.length, horizontal);
}

void draw_value_cells(const overview_document& d, const std::vector<value_cell>& cells, int row, int at,
                      int category) {
    // `row` selects the data and `at` the place on the page. A wrapped text runs on below `at`, so
    // the caller has to leave room for it.
    for (const value_cell& cell : cells) {
        const std::string text = cell_text(d, cell, row, category);
        if (text.empty()) continue;
        put_table_text(cell.column, at, 0.0, 0.0, cell.width > 0 ? in_lines_of(text, cell.width) : text, 0);
    }
}
