// The base of every control and form: a name, a place in pixels, visibility, hint, font
// and the mouse, focus and key events every control shares.
//
// A control is a member of its form (or of a panel, group box, tab sheet or scroll box on
// it) and is created with its parent and its name; the form finds it again by that name.
// Texts are CP932. Coordinates are pixels relative to the parent's client area; a form's
// left and top are those of its outer frame on the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A colour as the system keeps it: 0x00BBGGRR.
using Colour = int;
// The face of buttons, panels and labels.
constexpr Colour colour_button_face = 0xF0F0F0;

enum class MouseButton { left, right, middle };

// The keys and mouse buttons held during a mouse or key event.
struct ShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool left = false;
    bool right = false;
    bool middle = false;
    bool double_click = false;
};

// Where a control docks inside its parent; `none` keeps its own place.
enum class Align { none, top, bottom, left, right, client };

class Form;
struct ControlData;

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const std::string& name() const;
    Control* parent() const;
    // The form the control belongs to (the form itself for a form).
    Form* owner_form() const;
    // The controls placed directly on this one, in creation order.
    const std::vector<Control*>& children() const;

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void set_left(int left);
    void set_top(int top);
    void set_width(int width);
    void set_height(int height);
    void set_bounds(int left, int top, int width, int height);
    int client_width() const;
    int client_height() const;

    Align align() const;
    void set_align(Align align);

    // The control's own visibility (it shows when its parents do).
    virtual bool visible() const;
    virtual void set_visible(bool visible);
    void show();
    void hide();
    // Whether the control is on screen: it and every parent visible, every tab sheet on the
    // way the active page of its page control, and the form shown.
    bool showing() const;

    bool enabled() const;
    void set_enabled(bool enabled);

    // The hint is shown as a tool tip and passed to the application's hint event.
    const std::string& hint() const;
    void set_hint(const std::string& hint);

    void set_font(const std::string& face, int pixel_height);
    void set_font_colour(Colour colour);
    void set_bold(bool bold);
    void set_background_colour(Colour colour);
    // The colour the control's background is filled with.
    Colour background_colour() const;

    void set_focus();
    bool focused() const;
    void repaint();
    virtual void bring_to_front();

    // Writes a picture of the control as it looks now to a PNG file; false on failure.
    bool grab_to_png(const std::string& path) const;

    // Events; each may be empty.
    // A left click (press and release on the control); buttons fire it on activation.
    std::function<void()> on_click;
    std::function<void()> on_double_click;
    // Focus enters the control; focus leaves it for another control of the same window.
    std::function<void()> on_enter;
    std::function<void()> on_exit;
    // Mouse position in pixels relative to the control.
    std::function<void(MouseButton button, ShiftState shift, int x, int y)> on_mouse_down;
    std::function<void(MouseButton button, ShiftState shift, int x, int y)> on_mouse_up;
    std::function<void(ShiftState shift, int x, int y)> on_mouse_move;
    // A typed character (ASCII or a control character such as 13 for Enter); setting the
    // key to 0 swallows it.
    std::function<void(char& key)> on_key_press;

    ControlData& data() const { return *data_; }

protected:
    // Registers the control with its parent and its form; the derived class then gives
    // it its widget.
    Control(Control* parent, const std::string& name);

private:
    std::unique_ptr<ControlData> data_;
};

// While it lives, values set on the control from code fire none of the events they would
// otherwise fire (a check box's click, an edit's change); the value is still set.
class QuietChanges {
public:
    explicit QuietChanges(Control& control);
    ~QuietChanges();
    QuietChanges(const QuietChanges&) = delete;
    QuietChanges& operator=(const QuietChanges&) = delete;

private:
    Control& control_;
};

}  // namespace platform
