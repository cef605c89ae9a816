// The page "線荷重": the grid bound to the line-load list. The 99th entry sits in the row
// beyond the grid's last one, which the grid keeps unseen, so that it passes through unchanged.
#include "input/line_load_page.h"

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <string>
#include <utility>

namespace {

constexpr int first_entry_row = 2;
constexpr int symbol_column = 1;
constexpr int first_load_column = 2;
constexpr int loads_per_entry = 3;
constexpr int description_column = 5;
constexpr int symbol_text = 1;
constexpr int description_text = 0;
// The two head rows: the load's use, then what the column holds.
const char* const use_heads[loads_per_entry] = {"柱梁用", "地震用", "積雪加算"};
const char* const column_heads[] = {"No.", "符号", "荷重(N/m)", "荷重(N/m)", "100%(N/m)", "仕様等"};

// Runs the step the materials memo put there first, then this page's own.
void append_step(text_input_step& step, text_input_step next) {
    step = [first = std::move(step), next = std::move(next)] {
        if (first) first();
        next();
    };
}

}  // namespace

line_load_page::line_load_page(TTinp& owner) : form(owner), sheet(owner.TabSheet31) {
    StringGrid7.set_column_count(6);
    StringGrid7.set_row_count(100);
    StringGrid7.set_fixed_rows(first_entry_row);
    StringGrid7.set_fixed_columns(1);
    StringGrid7.set_editing(true);
    LineLoadHeading.set_bounds(8, 6, 200, 16);
    StringGrid7.set_bounds(8, 26, 600, 450);
    StringGrid7.set_default_column_width(80);
    StringGrid7.set_column_width(0, 40);
    StringGrid7.set_column_width(symbol_column, 60);
    StringGrid7.set_column_width(description_column, 200);
    StringGrid7.set_default_row_height(18);
    fill_steps();
}

void line_load_page::write_heads() {
    for (int k = 0; k < loads_per_entry; ++k)
        StringGrid7.set_cell(first_load_column + k, 0, use_heads[k]);
    for (int column = 0; column < 6; ++column)
        StringGrid7.set_cell(column, 1, column_heads[column]);
    for (int entry = 0; entry < spec_list_written_entries; ++entry)
        StringGrid7.set_cell(0, first_entry_row + entry, std::to_string(entry + 1));
}

void line_load_page::fill_steps() {
    for (int entry = 0; entry < spec_list_written_entries; ++entry) {
        line_load_record& record = vkcom.wall_floor_spec_tables.line_load_list[entry];
        const int row = first_entry_row + entry;
        texts_.push_back({cell_box(StringGrid7, symbol_column, row), record.texts[symbol_text],
                          sizeof record.texts[symbol_text]});
        texts_.push_back({cell_box(StringGrid7, description_column, row), record.texts[description_text],
                          sizeof record.texts[description_text]});
        for (int k = 0; k < loads_per_entry; ++k) {
            const int column = first_load_column + k;
            // "No.1 柱梁用 荷重(N/m)"
            const std::string name =
                platform::format_text("No.%d %s %s", entry + 1, use_heads[k], column_heads[column]);
            loads_.push_back(
                {cell_box(StringGrid7, column, row, name), &record.floats[k], &table_value_range});
        }
    }
    form.steps.create.line_load_grid_heads = [this] { write_heads(); };
    append_step(form.steps.load.materials_and_line_loads, [this] {
        load_bindings(texts_);
        load_bindings(loads_);
    });
    append_step(form.steps.store.materials_and_line_loads, [this] {
        store_bindings(texts_);
        store_bindings(loads_);
    });
}
