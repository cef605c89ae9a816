// Bindings of the text input's controls to fields of the building model: numbers shown
// with float_to_text and read back with text_to_double, texts cut to their fixed field,
// check boxes as a flag value. A page lists its bindings once and loads and stores them
// with the same list.
#pragma once

#include "model/building_value_ranges.h"
#include "platform/buttons.h"
#include "platform/string_grid.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The text of an edit box or of a combo box.
struct text_box {
    std::function<std::string()> text;
    std::function<void(const std::string&)> set_text;
};

template <class Box>
text_box text_box_of(Box& box) {
    return {[&box] { return box.text(); }, [&box](const std::string& text) { box.set_text(text); }};
}

struct number_binding {
    text_box box;
    float* field;
    // The values a building can have in the field (null: any): a number typed outside them
    // is not stored, so that no save writes a value the project file cannot take back.
    const real_range* range = nullptr;
};

// A fixed text field of `size` bytes with its terminating zero.
struct text_binding {
    text_box box;
    char* field;
    std::size_t size;
};

struct flag_binding {
    platform::CheckBox* box;
    int* field;
    int set_value;  // stored when checked (1 or -1); 0 when clear
};

// Copies the text into a field of `size` bytes: cut to size - 1 bytes without splitting a
// double-byte character, and terminated.
void store_field_text(char* field, std::size_t size, const std::string& text);

// Whether a box still shows `shown` as the load wrote it (a number cut to the six digits of
// its text, or a file's "nan" or "inf"): the field behind it is then stored untouched, never
// as the value the text reads as.
bool still_shows(const std::string& text, double shown);

// Whether a file left a value out (at zero or below `least`), so that the program's default
// takes its place. A value that is no number was not left out: it stays, and the
// calculation names it.
bool left_unset(float value, float least = 0.00001f);

// The value a box's text stores into a field that holds `held`: the text's number, or `held`
// itself, to the last bit, while the box still shows it, so that a value typed over is the
// only one stored.
float stored_number(const std::string& text, float held);

// Whether the number `value` that the text `typed` reads as lies within `range`; when not,
// the user is told that the value typed lies outside it, and the caller stores nothing.
bool accepts_typed_number(const std::string& typed, double value, const real_range& range);

void load_bindings(const std::vector<number_binding>& bindings);
// Stores only the boxes typed over: a box that still shows its field's value leaves the
// field as it is, here and for the scaled numbers below, so that neither a value that is no
// number nor one with more digits than its text is replaced by what the text reads as. A
// number outside the field's range is not stored: the box shows the field's value again.
void store_bindings(const std::vector<number_binding>& bindings);
void load_bindings(const std::vector<text_binding>& bindings);
void store_bindings(const std::vector<text_binding>& bindings);
// A check box shows checked for any value but 0; setting it raises its click reaction. A
// checked box stores its set value, except over the other value for on that project files
// hold (1 where the box sets -1, or -1 where it sets 1): that stays, so that a project saved
// unchanged is written as it was read.
void load_bindings(const std::vector<flag_binding>& bindings);
void store_bindings(const std::vector<flag_binding>& bindings);

// A number shown in another unit than the model holds it (N/mm2 for N/cm2, % for a
// fraction): shown = held × load_factor, held = shown × store_factor.
struct scaled_number_binding {
    text_box box;
    float* field;
    double load_factor;
    double store_factor;
    // The values a building can have in the field, as it holds them (null: any).
    const real_range* range = nullptr;
};

void load_bindings(const std::vector<scaled_number_binding>& bindings);
void store_bindings(const std::vector<scaled_number_binding>& bindings);

// The text of one cell of a string grid.
text_box cell_box(platform::StringGrid& grid, int column, int row);
