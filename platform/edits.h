// One-line edits, the masked edit and the up-down arrows.
//
// Setting an edit's text from code to a different text fires on_change, as typing does.
// The edit refuses a typed character that CP932 lacks, and typing beyond the maximum
// length, which counts CP932 bytes.
#pragma once

#include "platform/control.h"

#include <functional>
#include <string>

namespace platform {

class Edit : public Control {
public:
    Edit(Control* parent, const std::string& name, const std::string& text = "");
    std::string text() const;
    void set_text(const std::string& text);
    // 0 is no limit.
    int max_length() const;
    void set_max_length(int bytes);
    bool read_only() const;
    void set_read_only(bool read_only);
    void select_all();

    std::function<void()> on_change;

protected:
    struct MaskTag {};
    Edit(Control* parent, const std::string& name, MaskTag);

private:
    int max_length_ = 0;
};

// An edit with an input mask in the system's notation: '0' a digit that must be typed,
// '9' a digit that may be left out, other characters as they stand. The text is what was
// typed, without the blanks of the mask.
class MaskEdit : public Edit {
public:
    MaskEdit(Control* parent, const std::string& name, const std::string& mask = "",
             const std::string& text = "");
    void set_edit_mask(const std::string& mask);
};

enum class UpDownButton { up, down };
enum class ArrowLayout { vertical, horizontal };

// A pair of arrow buttons; each click steps the position within min..max and reports
// which arrow was pressed (for a horizontal pair, right is up and left is down).
class UpDown : public Control {
public:
    UpDown(Control* parent, const std::string& name, ArrowLayout arrows = ArrowLayout::vertical);
    int min() const;
    int max() const;
    void set_range(int min, int max);
    int position() const;
    void set_position(int position);

    std::function<void(UpDownButton button)> on_click_button;

private:
    void step(UpDownButton button);

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

}  // namespace platform
