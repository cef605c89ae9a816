// Loads and stores of the construction-list tab's bound controls.
#include "input/construction_tab_bindings.h"

#include "model/building_value_ranges.h"
#include "model/field_text.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/static_controls.h"

#include <algorithm>
#include <string>

namespace {

// Carries values between controls and list entries by walking a table of bindings and skipping
// those of the other kind. The record_fields overloads wrap an entry as pointers into its own
// arrays, so a store changes the entry itself. load and store switch on the same conversion and
// have to stay in step, one undoing the other. The helpers ahead of them find the control's class
// by dynamic cast; a class they do not handle reads as empty text or index -1.
std::string text_of(const platform::Control& control) {
    if (auto* edit = dynamic_cast<const platform::Edit*>(&control)) return edit->text();
    if (auto* combo = dynamic_cast<const platform::ComboBox*>(&control)) return combo->text();
    return std::string();
}

void show_text(platform::Control& control, const std::string& text) {
    if (auto* edit = dynamic_cast<platform::Edit*>(&control)) edit->set_text(text);
    else if (auto* combo = dynamic_cast<platform::ComboBox*>(&control)) combo->set_text(text);
    else if (auto* label = dynamic_cast<platform::Label*>(&control)) label->set_caption(text);
}

int index_of(const platform::Control& control) {
    if (auto* list = dynamic_cast<const platform::ItemList*>(&control)) return list->item_index();
    if (auto* group = dynamic_cast<const platform::RadioGroup*>(&control)) return group->item_index();
    return -1;
}

int item_count_of(const platform::Control& control) {
    if (auto* list = dynamic_cast<const platform::ItemList*>(&control)) return list->item_count();
    if (auto* group = dynamic_cast<const platform::RadioGroup*>(&control)) return group->item_count();
    return 0;
}

// An index outside the items shows `fallback` (-1 no item, or 0 the first).
void show_index(platform::Control& control, int index, int fallback) {
    // With five items, index 7 and fallback -1 clear the selection, and since `chosen` stores only
    // a selected item, the field keeps its 7. With fallback 0 the first item shows, and the next
    // store through `index` writes 0.
    if (index < 0 || index >= item_count_of(control)) index = fallback;
    if (auto* list = dynamic_cast<platform::ItemList*>(&control)) list->set_item_index(index);
    else if (auto* group = dynamic_cast<platform::RadioGroup*>(&control)) group->set_item_index(index);
}

// The control of a binding as a box of text, named by the binding or by the caption beside it.
text_box box_of(const spec_binding& binding) {
    platform::Control& control = *binding.control;
    const char* name = binding.name;
    // The lambdas hold the control by reference and the name by pointer, so both have to outlive
    // the box, while the binding itself need not.
    return {[&control] { return text_of(control); },
            [&control](const std::string& text) { show_text(control, text); },
            [&control, name] { return name ? std::string(name) : caption_beside(control); }};
}

bool applies(const spec_binding& binding, bool floor_kind) {
    return binding.kinds == spec_kinds::both ||
           binding.kinds == (floor_kind ? spec_kinds::floor : spec_kinds::wall);
}

// Texts lie end to end: with a text_size of 32, text 2 starts at byte 64. n is not checked, so the
// field of a binding has to exist in the record it is used with.
char* text_field(const bound_record& record, int n) { return record.texts + n * record.text_size; }

void load(const spec_binding& b, const bound_record& record) {
    platform::Control& control = *b.control;
    switch (b.conversion) {
    case spec_conversion::text: {
        const char* field = text_field(record, b.field);
        show_text(control, field_text(field, record.text_size));
        break;
    }
    case spec_conversion::number:
    case spec_conversion::opening_factor:
    case spec_conversion::shown_only:
        show_text(control, float_to_text(record.floats[b.field]));
        break;
    case spec_conversion::one_minus:
        show_text(control, float_to_text(1.0f - record.floats[b.field]));
        break;
    case spec_conversion::chosen:
        show_index(control, record.ints[b.field], -1);
        break;
    case spec_conversion::index:
        show_index(control, record.ints[b.field], 0);
        break;
    case spec_conversion::index_plus_one:
        // A field of 3 shows item 2; a 0 becomes -1 and shows none.
        show_index(control, record.ints[b.field] - 1, -1);
        break;
    case spec_conversion::unchecked_flag:
        // The static cast is unchecked, so a binding with this conversion has to name a CheckBox.
        static_cast<platform::CheckBox&>(control).set_checked(record.ints[b.field] == 0);
        break;
    case spec_conversion::tens_and_units:
        // A field of 23 shows item 2 here and item 3 in the second box, which has to be set for
        // this conversion.
        show_index(control, record.ints[b.field] / 10, 0);
        show_index(*b.second, record.ints[b.field] % 10, 0);
        break;
    }
}

void store(const spec_binding& b, const bound_record& record) {
    platform::Control& control = *b.control;
    switch (b.conversion) {
    case spec_conversion::text:
        store_field_text(text_field(record, b.field), record.text_size, text_of(control));
        break;
    case spec_conversion::number:
        // The present value goes in as well, because the result is assigned unconditionally and a
        // refused text has to give the old number back.
        record.floats[b.field] =
            stored_number(box_of(b), record.floats[b.field], &table_value_range);
        break;
    case spec_conversion::opening_factor:
        record.floats[b.field] =
            stored_number(box_of(b), record.floats[b.field], &opening_reduction_range);
        break;
    case spec_conversion::one_minus: {
        // A text that shows the field's value, or one refused, leaves the field to the last bit.
        const float shown = 1.0f - record.floats[b.field];
        // The text can carry fewer digits than the float, so reading it back could alter a field
        // nobody edited.
        if (still_shows(text_of(control), shown)) break;
        const real_range shown_range = complement_of(table_value_range);
        const float typed = stored_number(box_of(b), shown, &shown_range);
        // A field of 0.25 shows 0.75, and typing 0.6 stores 0.4. The subtraction is done in double
        // before narrowing to float.
        if (typed != shown) record.floats[b.field] = clamp_to_float(1.0 - typed);
        break;
    }
    case spec_conversion::chosen:
        if (index_of(control) >= 0) record.ints[b.field] = index_of(control);
        break;
    case spec_conversion::index:
        record.ints[b.field] = std::max(index_of(control), 0);
        break;
    case spec_conversion::index_plus_one:
        if (index_of(control) >= 0) record.ints[b.field] = index_of(control) + 1;
        break;
    case spec_conversion::unchecked_flag:
        record.ints[b.field] = static_cast<const platform::CheckBox&>(control).checked() ? 0 : 1;
        break;
    case spec_conversion::tens_and_units:
        // Items 2 and 3 store 23; a box without a selection counts as 0.
        record.ints[b.field] = 10 * std::max(index_of(control), 0) + std::max(index_of(*b.second), 0);
        break;
    case spec_conversion::shown_only:
        break;
    }
}

}  // namespace

bound_record record_fields(spec_list_entry& entry) {
    // The size is that of one row, since it is also the step from one text to the next.
    return {&entry.texts[0][0], sizeof entry.texts[0], entry.ints, entry.floats};
}

bound_record record_fields(wall_face_capacity_record& entry) {
    return {entry.name, sizeof entry.name, entry.capacity_integers, entry.capacity_reals};
}

bound_record record_fields(brace_capacity_record& entry) {
    return {entry.description, sizeof entry.description, entry.capacity_integers, entry.capacity_reals};
}

void load_spec_fields(const std::vector<spec_binding>& bindings, bool floor_kind,
                      const bound_record& record) {
    for (const spec_binding& binding : bindings)
        if (applies(binding, floor_kind)) load(binding, record);
}

// Fields bound only to the other kind keep their values, since their bindings are passed over.
void store_spec_fields(const std::vector<spec_binding>& bindings, bool floor_kind,
                       const bound_record& record) {
    for (const spec_binding& binding : bindings)
        if (applies(binding, floor_kind)) store(binding, record);
}
