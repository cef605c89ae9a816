// Private to platform/*.cpp: what a control keeps on the Qt side, and the routines that
// give a control its widget.
#pragma once

#include "platform/control.h"

#include <QPointer>
#include <QShowEvent>
#include <QScrollArea>
#include <QWidget>

#include <utility>

namespace platform {

class PopupMenu;

struct ControlData {
    std::string name;
    Control* parent = nullptr;
    Form* form = nullptr;
    std::vector<Control*> children;
    // The control's outer widget, and the widget its child controls are placed on.
    QPointer<QWidget> widget;
    QPointer<QWidget> client;
    // The widget whose mouse events are the control's (a list's or text's viewport).
    QPointer<QWidget> mouse_widget;
    Align align = Align::none;
    std::string hint;
    // The face (a system name) and pixel height last given by set_font; empty and 0 until
    // then. Printing a rich edit takes its font from here.
    std::string font_face;
    int font_pixel_height = 0;
    int quiet = 0;
    // Plain controls fire on_click from a press and release of the left button; controls
    // whose widget reports activation itself (buttons, check boxes) turn this off.
    bool click_from_mouse = true;
    bool left_pressed = false;
    // The frame that carries the widget on screen (an MDI child form's sub-window): the
    // control's place is the frame's, and the frame goes with the control.
    QPointer<QWidget> outer_frame;
    // Routes the widget's events to the control; removed first when the control goes.
    QPointer<QObject> event_filter;
    // A widget that takes the client space the aligned children leave (the MDI client
    // area of a frame window).
    QPointer<QWidget> fills_remaining_space;
    // Set when the client scrolls inside the control (a scroll box, an auto-scrolling
    // form): the client grows to hold every child control.
    QPointer<QScrollArea> scroller;
    // The scrolled area's size set by code; the client is at least this big. An
    // auto-scrolling form sets none: its area is as big as its children reach.
    QSize scroll_range{0, 0};
    // The popup menu the control carries; null when it carries none.
    PopupMenu* popup_menu = nullptr;
    // The right button is the control's own: no popup menu opens over it.
    bool keeps_right_button = false;
    // Every named control of a form, in creation order (kept on the form only).
    std::vector<Control*> components;
};

// False while the control's form is being freed: its handlers must not run then.
bool events_live(const Control& control);

// Fires an event caused by code (a state set to a new value) unless the control's
// changes are quiet.
template <class Event, class... Arguments>
void fire_code_change(const Control& control, const Event& event, Arguments&&... arguments) {
    if (control.data().quiet == 0 && event) event(std::forward<Arguments>(arguments)...);
}

// Gives the control its widget: places it on the parent's client widget, shows it with the
// parent, and routes mouse, focus and key events to the control's events. `client` is
// where the control's own children go (the widget itself when null).
void attach_widget(Control& control, QWidget* widget, QWidget* client = nullptr);

// The control's widget and its client widget.
QWidget* widget_of(const Control& control);
QWidget* client_of(const Control& control);
// The widget that carries the control's place on screen: an MDI child form's sub-window,
// otherwise the control's widget.
QWidget* outer_of(const Control& control);

// Places a window of its own: left and top are those of its outer frame (title bar and
// border included), width and height are the window's own; the window with its frame is
// made to fit the screen's work area and moved onto it whole.
void place_window(QWidget& window, int left, int top, int width, int height);

// Where a window of its own lies on the screen with its frame, from the window's position.
// Under a window manager: the frame it drew, or before it has drawn one the frame it drew
// around the window's kind, else the room a usual title bar and border take. The test
// screens draw no frames: the usual room keeps the window whole under any window manager. A
// maximised, full-screen or frameless window, and a window inside another, is taken as it
// lies.
QRect framed_geometry(const QWidget& window);

// The window a dialog is asked from: the active window, else the main form's; null when
// neither is shown.
QWidget* dialog_owner(const QWidget* dialog = nullptr);

// Opens a dialog window over the window it is asked from (dialog_owner): centred on it, and
// fitted whole to the work area. Under a window manager a dialog shown before its frame was
// known is centred again once the frame is drawn.
void centre_on_owner(QWidget& dialog);
// The same over a window named.
void centre_on(QWidget& dialog, QWidget& owner);

// A dialog of the toolkit (a message box, the print, page set-up or file dialog) made a
// child of the window it is asked from, so that the window manager keeps it over that
// window, and centred on it as it shows, once it has taken its own size.
template <class Dialog>
class OverOwner : public Dialog {
public:
    template <class... Arguments>
    explicit OverOwner(Arguments&&... arguments) : Dialog(std::forward<Arguments>(arguments)...) {
        if (QWidget* owner = dialog_owner()) this->setParent(owner, this->windowFlags() | Qt::Dialog);
    }

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        if (!event->spontaneous()) centre_on_owner(*this);
    }
};

// The width a window needs for its caption to show whole in its title bar: the caption in
// the title's bold face, and the window menu and the buttons of the title bar beside it.
int caption_room(const QString& caption);

// Makes the control's client scroll inside it (or stop scrolling): scroll bars appear
// when the child controls reach beyond the visible area.
void set_scrolls_children(Control& control, bool on);

// Grows a scrolling client to hold every child control.
void update_scroll_extent(Control& control);

// Takes the control's mouse events from that widget (the viewport of a scrolled view).
void route_mouse_from(Control& control, QWidget* widget);

// Docks the aligned children of the control inside its client area.
void arrange_children(Control& control);

}  // namespace platform
