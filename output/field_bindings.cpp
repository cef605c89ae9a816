// Loads and stores of the text input's bound controls.
#include "output/field_bindings.h"

#include "model/field_text.h"
#include "model/text_numbers.h"
#include "platform/dialogs.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <cmath>
#include <cstring>

bool still_shows(const std::string& text, double shown) {
    return text == float_to_text(static_cast<float>(shown));
}

bool left_unset(float value, float least) { return std::isfinite(value) && value < least; }

float stored_number(const std::string& text, float held) {
    return still_shows(text, held) ? held : text_to_float(text);
}

void store_field_text(char* field, std::size_t size, const std::string& text) {
    if (size == 0) return;
    std::size_t bytes = 0;
    while (bytes < text.size()) {
        const bool double_byte = is_sjis_lead_byte(text[bytes]) && bytes + 1 < text.size();
        const std::size_t next = bytes + (double_byte ? 2 : 1);
        if (next > size - 1) break;
        bytes = next;
    }
    std::memcpy(field, text.data(), bytes);
    field[bytes] = '\0';
}

void load_bindings(const std::vector<number_binding>& bindings) {
    for (const number_binding& binding : bindings) binding.box.set_text(float_to_text(*binding.field));
}

bool accepts_typed_number(const std::string& typed, double value, const real_range& range) {
    if (range.holds(value)) return true;
    show_confirm_box(platform::format_text("入力値[%s]は範囲外です。%g～%gの範囲で入力してください",
                                           typed.c_str(), range.lowest, range.highest));
    return false;
}

void store_bindings(const std::vector<number_binding>& bindings) {
    for (const number_binding& binding : bindings) {
        const std::string text = binding.box.text();
        if (still_shows(text, *binding.field)) continue;
        const float typed = text_to_float(text);
        if (binding.range && !accepts_typed_number(text, typed, *binding.range))
            binding.box.set_text(float_to_text(*binding.field));
        else
            *binding.field = typed;
    }
}

void load_bindings(const std::vector<text_binding>& bindings) {
    for (const text_binding& binding : bindings)
        binding.box.set_text(field_text(binding.field, binding.size));
}

void store_bindings(const std::vector<text_binding>& bindings) {
    for (const text_binding& binding : bindings)
        store_field_text(binding.field, binding.size, binding.box.text());
}

void load_bindings(const std::vector<flag_binding>& bindings) {
    for (const flag_binding& binding : bindings) binding.box->set_checked(*binding.field != 0);
}

void store_bindings(const std::vector<flag_binding>& bindings) {
    for (const flag_binding& binding : bindings) {
        int& field = *binding.field;
        const bool on_as_files_hold_it = field == 1 || field == -1;
        if (!binding.box->checked())
            field = 0;
        else if (!on_as_files_hold_it)
            field = binding.set_value;
    }
}

namespace {

float shown_value(const scaled_number_binding& binding) {
    return static_cast<float>(*binding.field * binding.load_factor);
}

}  // namespace

void load_bindings(const std::vector<scaled_number_binding>& bindings) {
    for (const scaled_number_binding& binding : bindings)
        binding.box.set_text(float_to_text(shown_value(binding)));
}

void store_bindings(const std::vector<scaled_number_binding>& bindings) {
    for (const scaled_number_binding& binding : bindings) {
        const std::string text = binding.box.text();
        if (still_shows(text, shown_value(binding))) continue;
        const double typed = text_to_double(text);
        if (binding.range) {
            const real_range shown{binding.range->lowest * binding.load_factor,
                                   binding.range->highest * binding.load_factor};
            if (!accepts_typed_number(text, typed, shown)) {
                binding.box.set_text(float_to_text(shown_value(binding)));
                continue;
            }
        }
        *binding.field = clamp_to_float(typed * binding.store_factor);
    }
}

text_box cell_box(platform::StringGrid& grid, int column, int row) {
    return {[&grid, column, row] { return grid.cell(column, row); },
            [&grid, column, row](const std::string& text) { grid.set_cell(column, row, text); }};
}
