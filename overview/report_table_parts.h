// The parts the report's ruled tables are described with: heading texts, rules and the
// value cells of a row, placed on the table grid from the table's top row.
#pragma once

#include "overview/overview_document.h"

#include <initializer_list>
#include <string>
#include <vector>

// A heading text at table column `column`, `row` rows below the table's top, moved by
// (dx, dy) mm.
struct heading_text {
    const char* text;
    int column;
    int row;
    double dy = 0.0;
    double dx = 0.0;
};

// A rule from table column `column`, `row` rows below the table's top, `length` columns
// to the right or rows down, its start moved up by dy mm (negative: down).
struct table_rule {
    int column;
    int row;
    int length;
    double dy = 0.0;
};

// The value column of a cell that is the row's material category.
constexpr int category_value = -1;

// One printed value of a row: the document value, its table column and its conversion
// ("%s" a text, "%d" a whole number, "%f" a real).
struct value_cell {
    doc_field field;
    int value;
    int column;
    const char* conversion;
    // The bytes a line of the text may take before it goes on in the next row, so that it
    // stays inside its column; 0 for no limit.
    int width = 0;
};

// The text of a cell; a number exactly 0 is left blank.
std::string cell_text(const overview_document& d, const value_cell& cell, int row, int category = 0);

// Vertical rules at the columns from the table's top, `rows` rows down.
std::vector<table_rule> full_height_rules(std::initializer_list<int> columns, int rows);

void draw_heading_texts(const std::vector<heading_text>& texts, int top);
void draw_table_rules(const std::vector<table_rule>& rules, int top, bool horizontal);
// The non-empty cells of document row `row` on table row `at`.
void draw_value_cells(const overview_document& d, const std::vector<value_cell>& cells, int row, int at,
                      int category = 0);
