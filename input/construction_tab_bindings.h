// How the controls of the wall and floor construction-list tab show and store the fields of
// a list entry: one table of bindings per page, each naming the control, the field and the
// conversion, and whether it belongs to wall entries, floor entries or both. Every load and
// store of the tab goes through these tables, so the same controls always give the same
// entry bytes.
#pragma once

#include "model/construction_records.h"
#include "platform/control.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A real stores a number within the range the project file holds it in: table_value_range, as
// every real of the lists and capacity tables, unless its conversion names another. A text
// that is no number, or a number outside the range, is refused and stores nothing.
enum class spec_conversion {
    text,            // the control's whole text into text n, cut to the field
    number,          // real n shown as "%g", read with typed_value
    opening_factor,  // real n, an opening reduction factor, shown as "%g": within
                     // opening_reduction_range, as files hold its complement to 1
    chosen,          // int n as the item index, stored only while an item is selected
    index,           // int n as the item index, 0 when none; shows item 0 for no item
    index_plus_one,  // int n as the item index + 1 (0 none), stored only while an item is
                     // selected: an empty entry's 0 shows no item and stays
    unchecked_flag,  // int n: 0 when checked, 1 when not
    one_minus,       // real n shown and stored as 1 - the number (a correction factor)
    tens_and_units,  // int n = 10 x the index of the control + the index of `second`
    shown_only,      // real n shown as "%g" in a label; never stored
};

// Which list kind a binding belongs to.
enum class spec_kinds { both, wall, floor };

struct spec_binding {
    platform::Control* control;
    spec_conversion conversion;
    int field;
    spec_kinds kinds = spec_kinds::both;
    platform::Control* second = nullptr;  // the units box of tens_and_units
    // The field with its unit, as a refusal names it; none: the caption beside the control.
    const char* name = nullptr;
};

// The texts, ints and reals of one record as the bindings address them.
struct bound_record {
    char* texts = nullptr;  // text n starts at texts + n x text_size
    std::size_t text_size = 0;
    int32_t* ints = nullptr;
    float* floats = nullptr;
};

bound_record record_fields(spec_list_entry& entry);
// The name is text 0 and the skeleton curve and its correction are the reals.
bound_record record_fields(wall_face_capacity_record& entry);
bound_record record_fields(brace_capacity_record& entry);

// Shows the fields of the record in the bound controls of the kind (floor_kind false:
// wall entries).
void load_spec_fields(const std::vector<spec_binding>& bindings, bool floor_kind,
                      const bound_record& record);
// Stores the bound controls of the kind into the record.
void store_spec_fields(const std::vector<spec_binding>& bindings, bool floor_kind,
                       const bound_record& record);
