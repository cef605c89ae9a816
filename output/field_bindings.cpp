// Loads and stores of the text input's bound controls.
#include "output/field_bindings.h"

#include "model/field_text.h"
#include "model/text_numbers.h"
#include "platform/dialogs.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/sjis_text.h"
#include "platform/static_controls.h"
#include "platform/text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

// Compares the box with the text the value itself would give. Callers then leave the field alone,
// so an untouched box cannot replace the value by a reading of its text, which may hold fewer
// digits.
bool still_shows(const std::string& text, double shown) {
    return text == float_to_text(static_cast<float>(shown));
}

// The finite test matters for minus infinity, which would otherwise count as below the least
// value; NaN fails the comparison anyway. A value equal to least is set.
bool left_unset(float value, float least) { return std::isfinite(value) && value < least; }

// Returns the value the caller should hold from now on. A refused entry has already been reported
// by typed_value; the box then gets the held value's text back. The range is tested on the typed
// double, before it is narrowed to float.
float stored_number(const text_box& box, float held, const real_range* range) {
    const std::string text = box.text();
    if (still_shows(text, held)) return held;
    const std::optional<double> typed = typed_value(text, box.name(), range);
    if (typed) return clamp_to_float(*typed);
    box.set_text(float_to_text(held));
    return held;
}

// Finds the label whose left edge is closest to the control's left among the siblings that overlap
// it vertically. For a control at top 100 with height 20, a label at top 104 with height 12 is on
// the row (116 > 100, 104 < 120); one ending exactly at 100 is not. Without a parent or such a
// label the caption is empty.
std::string caption_beside(const platform::Control& control) {
    const platform::Control* parent = control.parent();
    if (!parent) return {};
    const platform::Label* nearest = nullptr;
    for (const platform::Control* child : parent->children()) {
        const auto* label = dynamic_cast<const platform::Label*>(child);
        const bool on_the_row = label && label->top() + label->height() > control.top() &&
                                label->top() < control.top() + control.height();
        if (on_the_row && label->left() < control.left() &&
            (!nearest || label->left() > nearest->left()))
            nearest = label;
    }
    return nearest ? nearest->caption() : std::string();
}

namespace {

// "最高高さ(m)の入力値[abc]": the field named before the text typed, when it has a name.
std::string typed_text_of(const std::string& name, const std::string& typed) {
    return (name.empty() ? std::string() : name + "の") + "入力値[" + typed + "]";
}

}  // namespace

bool accepts_typed_number(const std::string& typed, const std::string& name, double value,
                          const real_range& range) {
    if (range.holds(value)) return true;
    // Fifteen digits print the limit 2147483647 in full, where plain %g would give 2.14748e+09,
    // and still show 0.1 as 0.1.
    show_confirm_box(platform::format_text("%sは範囲外です。%.15g～%.15gの範囲で入力してください",
                                           typed_text_of(name, typed).c_str(), range.lowest,
                                           range.highest));
    return false;
}

void refuse_as_no_number(const std::string& typed, const std::string& name) {
    show_confirm_box(typed_text_of(name, typed) + "は数値ではありません。数値を入力してください");
}

// A refusal shows one message, either for text that is no number or for a value out of range, and
// gives no value. A null range skips the second test.
std::optional<double> typed_value(const std::string& typed, const std::string& name,
                                  const real_range* range) {
    const std::optional<double> value = typed_number(typed);
    if (!value) {
        refuse_as_no_number(typed, name);
        return std::nullopt;
    }
    if (range && !accepts_typed_number(typed, name, *value, *range)) return std::nullopt;
    return value;
}

std::string text_of_box(const platform::Control& box) {
    if (auto* edit = dynamic_cast<const platform::Edit*>(&box)) return edit->text();
    if (auto* combo = dynamic_cast<const platform::ComboBox*>(&box)) return combo->text();
    return {};
}

// Stops at the first box that fails, so the user gets one message at a time. The pointers must not
// be null.
bool boxes_hold_numbers(std::initializer_list<const platform::Control*> boxes) {
    for (const platform::Control* box : boxes)
        if (!typed_value(text_of_box(*box), caption_beside(*box))) return false;
    return true;
}

std::optional<int> typed_whole_value(const std::string& typed, const std::string& name,
                                     const real_range* range) {
    // The fraction test comes first, so 2.5 is reported as no whole number even when it is also
    // out of range. Text that is no number passes on to typed_value below, which reports it.
    const std::optional<double> value = typed_number(typed);
    if (value && *value != std::trunc(*value)) {
        show_confirm_box(typed_text_of(name, typed) +
                         "は整数ではありません。整数を入力してください");
        return std::nullopt;
    }
    static constexpr real_range int_range{INT_MIN, INT_MAX};
    const std::optional<double> whole = typed_value(typed, name, range ? range : &int_range);
    if (!whole) return std::nullopt;
    // A caller's range may reach beyond int, and converting such a double to int would be
    // undefined, hence the clamp.
    return static_cast<int>(std::clamp(*whole, double(INT_MIN), double(INT_MAX)));
}

// Copies as many whole characters as fit in size - 1 bytes and ends them with a null. With size 4
// and two double-byte characters, the first ends at 2 and fits, the second would end at 4 > 3, so
// one character is stored. Bytes after the null keep their old content.
void store_field_text(char* field, std::size_t size, const std::string& text) {
    // Besides having no room for the null, a size of 0 would make size - 1 wrap to a huge number.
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

// Each binding is settled on its own: a refused entry gets the field's text back and the loop goes
// on, so the other fields are still stored.
void store_bindings(const std::vector<number_binding>& bindings) {
    for (const number_binding& binding : bindings) {
        const std::string text = binding.box.text();
        if (still_shows(text, *binding.field)) continue;
        const std::optional<double> typed = typed_value(text, binding.box.name(), binding.range);
        if (typed)
            *binding.field = clamp_to_float(*typed);
        else
            binding.box.set_text(float_to_text(*binding.field));
    }
}

void load_bindings(const std::vector<text_binding>& bindings) {
    for (const text_binding& binding : bindings)
        binding.box.set_text(field_text(binding.field, binding.size));
}

// A text too long for its field is cut without a message, and the box is not rewritten to show the
// cut.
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
        // Both 1 and -1 count as on and are kept, so saving an untouched box does not turn -1 into
        // set_value. Another non-zero value, such as 2, loads as checked and becomes set_value
        // here.
        const bool on_as_files_hold_it = field == 1 || field == -1;
        if (!binding.box->checked())
            field = 0;
        else if (!on_as_files_hold_it)
            field = binding.set_value;
    }
}

namespace {

// Loading and storing both take the shown value from here, so still_shows compares against exactly
// the text that was loaded.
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
        // The range holds the field's values; the box shows them scaled.
        std::optional<real_range> shown;
        // With a field range of 0 to 10 and a load factor of 100 the box accepts 0 to 1000, and a
        // refusal names those limits in the units the user sees. The load factor must be positive,
        // or the two ends would swap.
        if (binding.range)
            shown = real_range{binding.range->lowest * binding.load_factor,
                               binding.range->highest * binding.load_factor};
        const std::optional<double> typed =
            typed_value(text, binding.box.name(), shown ? &*shown : nullptr);
        if (typed)
            *binding.field = clamp_to_float(*typed * binding.store_factor);
        else
            binding.box.set_text(float_to_text(shown_value(binding)));
    }
}

// The grid is captured by reference and must outlive the returned box; column, row and name are
// copied.
text_box cell_box(platform::StringGrid& grid, int column, int row, const std::string& name) {
    return {[&grid, column, row] { return grid.cell(column, row); },
            [&grid, column, row](const std::string& text) { grid.set_cell(column, row, text); },
            [&grid, column, row, name] {
                // Without a given name the heads in column 0 and row 0 are read at each call, so
                // later changes to them show in messages. If one head is empty the other stands
                // alone, without the blank.
                if (!name.empty()) return name;
                const std::string row_head = grid.cell(0, row), column_head = grid.cell(column, 0);
                if (row_head.empty() || column_head.empty()) return row_head + column_head;
                return row_head + " " + column_head;
            }};
}
