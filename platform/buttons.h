// Buttons, speed buttons, check boxes, radio buttons and radio groups.
//
// A check box, radio button or radio group whose state is set from code to a different
// state fires its on_click, as a user's click does; the same state set again fires
// nothing. QuietChanges sets a state without firing.
#pragma once

#include "platform/control.h"

#include <string>
#include <vector>

namespace platform {

// A push button; a non-zero modal result closes a modally shown form with that result
// when the button is clicked (the result is set before on_click runs).
class Button : public Control {
public:
    Button(Control* parent, const std::string& name, const std::string& caption = "");
    std::string caption() const;
    void set_caption(const std::string& caption);
    int modal_result() const;
    void set_modal_result(int result);
    // Presses the button from code: the same as a user's click.
    void click();

protected:
    Button(Control* parent, const std::string& name, const std::string& caption, bool flat);

private:
    int modal_result_ = 0;
};

// The toolkit's standard pictures a speed button can carry.
enum class ButtonGlyph { none, open, save, close };

// A flat tool button; it behaves as a button. With a glyph it shows the toolkit's standard
// picture at toolbar size and its caption as the tool tip (unless a hint gives one); without
// a glyph, or where the toolkit has no such picture, it shows its caption.
class SpeedButton : public Button {
public:
    SpeedButton(Control* parent, const std::string& name, const std::string& caption = "",
                ButtonGlyph glyph = ButtonGlyph::none);
    // True when the button shows a picture in place of its caption.
    bool shows_glyph() const;
};

class CheckBox : public Control {
public:
    CheckBox(Control* parent, const std::string& name, const std::string& caption = "");
    std::string caption() const;
    void set_caption(const std::string& caption);
    bool checked() const;
    void set_checked(bool checked);
};

// Radio buttons on the same parent exclude each other: checking one clears the others
// (which fire nothing).
class RadioButton : public Control {
public:
    RadioButton(Control* parent, const std::string& name, const std::string& caption = "");
    std::string caption() const;
    void set_caption(const std::string& caption);
    bool checked() const;
    void set_checked(bool checked);

private:
    bool checked_ = false;
    bool pressed_while_checked_ = false;
};

// A framed group of radio items, laid out in columns; item index -1 is no item.
class RadioGroup : public Control {
public:
    RadioGroup(Control* parent, const std::string& name, const std::string& caption = "");
    ~RadioGroup() override;
    std::string caption() const;
    void set_caption(const std::string& caption);

    void set_items(const std::vector<std::string>& items);
    void add_item(const std::string& item);
    int item_count() const;
    std::string item(int index) const;
    int columns() const;
    void set_columns(int columns);
    void set_item_enabled(int index, bool enabled);
    bool item_enabled(int index) const;

    int item_index() const;
    // An index outside -1..count-1 is ignored.
    void set_item_index(int index);

private:
    void lay_out_items();
    void user_chose(int index);

    std::vector<std::string> items_;
    int columns_ = 1;
    int item_index_ = -1;
};

}  // namespace platform
