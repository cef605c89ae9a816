// Bindings of the text input's controls to fields of the building model: numbers shown
// with float_to_text and read back with typed_value, texts cut to their fixed field,
// check boxes as a flag value. A page lists its bindings once and loads and stores them
// with the same list.
#pragma once

#include "model/building_value_ranges.h"
#include "platform/buttons.h"
#include "platform/string_grid.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The text of an edit box or of a combo box, and the name of its field as a message gives it.
struct text_box {
    std::function<std::string()> text;
    std::function<void(const std::string&)> set_text;
    std::function<std::string()> name;
};

// The caption of the label that stands left of the control on its row, in the same parent; empty
// when none does.
std::string caption_beside(const platform::Control& control);

// A box whose field `name` gives with its unit ("最高高さ(m)"); without one, the caption beside it.
template <class Box>
text_box text_box_of(Box& box, const std::string& name = {}) {
    return {[&box] { return box.text(); }, [&box](const std::string& text) { box.set_text(text); },
            [&box, name] { return name.empty() ? caption_beside(box) : name; }};
}

// The number typed into a box or a cell of the field `name`: the number the whole text reads
// as (typed_number: full-width digits, point and signs as their ASCII forms). A text that is
// no number, or a number outside `range` when one is given, is refused: the user is told,
// naming the field and the text typed, and nothing is returned. The range holds the value
// typed, before any rounding to the digits a file keeps.
std::optional<double> typed_value(const std::string& typed, const std::string& name,
                                  const real_range* range = nullptr);

// Tells the user that the text typed into the field `name` is no number, as typed_value does.
void refuse_as_no_number(const std::string& typed, const std::string& name);

// The text of an edit box or of a combo box; empty for another control.
std::string text_of_box(const platform::Control& box);

// Whether the text of each box reads as a number (typed_value), each box named by the caption
// beside it: the user is told of the first that does not, and the command that reads them
// does nothing.
bool boxes_hold_numbers(std::initializer_list<const platform::Control*> boxes);

// typed_value of a field that holds a whole number within `range`: a number with a fraction
// is refused too. Without a range, the range is that of an int.
std::optional<int> typed_whole_value(const std::string& typed, const std::string& name,
                                     const real_range* range = nullptr);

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
// only one stored. A text that is no number, or a number outside `range` when one is given,
// is refused (typed_value) and keeps `held`; the box then shows it again.
float stored_number(const text_box& box, float held, const real_range* range = nullptr);

// Whether the value `value` of the field `name` lies within `range`; when not, the user is
// told that the value `typed` lies outside it, and the caller stores nothing.
bool accepts_typed_number(const std::string& typed, const std::string& name, double value,
                          const real_range& range);

void load_bindings(const std::vector<number_binding>& bindings);
// Stores only the boxes typed over: a box that still shows its field's value leaves the
// field as it is, here and for the scaled numbers below, so that neither a value that is no
// number nor one with more digits than its text is replaced by what the text reads as. A
// text that is no number, or a number outside the field's range, is not stored: the box
// shows the field's value again.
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

// The text of one cell of a string grid; its field is named `name` or, without one, by the
// heads of its row and its column ("屋根 計N/m2").
text_box cell_box(platform::StringGrid& grid, int column, int row, const std::string& name = {});
