// Forms: top-level windows, the MDI frame and its children, modal dialogs and the
// stay-on-top tool window.
//
// A form of the system derives from Form; its controls are members declared after their
// parents (`Button Button1{this, "Button1"};`) and its handlers are methods tied to the
// event members in its constructor. Forms are made with `create_form`, which sets the
// program's global pointer to the form, runs `on_create`, and nulls the pointer again when
// the form is freed.
#pragma once

#include <cstddef>

#include "platform/control.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {

enum class FormKind {
    top_level,    // an ordinary window
    mdi_frame,    // the main window whose client area holds the MDI children
    mdi_child,    // a window inside the MDI frame
    dialog,       // a window shown modally with show_modal
    tool_window,  // a small window that stays above the others
};

// `dialog_without_close_box`: a fixed dialog border whose title bar has no close box, so
// that only the dialog's own buttons end it.
enum class BorderStyle { sizeable, single, dialog, none, dialog_without_close_box };

enum class WindowState { normal, minimized, maximized };

// What closing a form does; `on_close` may change it.
enum class CloseAction { none, hide, free, minimize };

// Modal results of the system's buttons and forms.
constexpr int modal_none = 0;
constexpr int modal_ok = 1;
constexpr int modal_cancel = 2;
constexpr int modal_abort = 3;
constexpr int modal_retry = 4;
constexpr int modal_ignore = 5;
constexpr int modal_yes = 6;
constexpr int modal_no = 7;

class Button;
struct FormData;
struct ScriptedPrompt;

class Form : public Control {
public:
    explicit Form(const std::string& name, FormKind kind = FormKind::top_level);
    ~Form() override;

    FormKind kind() const;

    // The control of this form with that name; null when there is none.
    Control* find_component(const std::string& name) const;

    std::string caption() const;
    void set_caption(const std::string& caption);
    void set_border_style(BorderStyle style);
    // Scroll bars appear when the controls reach beyond the client area.
    void set_auto_scroll(bool on);
    void set_client_size(int width, int height);

    // Showing a form (an MDI child inside its frame) also brings it to the front.
    bool visible() const override;
    void set_visible(bool visible) override;
    // A shown form comes to the front and becomes the active one.
    void bring_to_front() override;
    // Shows the form modally and runs the message loop until a modal result is set;
    // returns it (closing by the close box gives modal_cancel).
    int show_modal();
    bool showing_modally() const;
    int modal_result() const;
    // Setting a non-zero result ends a modal showing (after the close events).
    void set_modal_result(int result);

    // Closes as the close box does: asks on_close_query, runs on_close, then hides,
    // minimises or frees the form as the close action says.
    void close();
    // Frees the form after the event being handled now is done.
    void release();

    WindowState window_state() const;
    // A hidden form keeps the state for its showing and stays hidden.
    void set_window_state(WindowState state);
    bool is_active() const;

    // Runs the action when the keys (such as "Ctrl+N") are pressed while the form is the
    // active window.
    void add_shortcut(const std::string& keys, std::function<void()> action);

    // The buttons of a dialog's Enter and Esc keys. Enter presses the focused button, else
    // the default button (a control that takes Enter itself, as a memo does, keeps it); Esc
    // presses the cancel button, or closes the dialog as its close box does when it has
    // none. Unless one is set, the dialog's button whose modal result is modal_ok is its
    // default button and the one whose result is modal_cancel its cancel button. Only
    // dialogs answer to the two keys.
    void set_default_button(Button* button);
    void set_cancel_button(Button* button);
    Button* default_button() const;
    Button* cancel_button() const;

    // The MDI children of an MDI frame, in the order of their windows.
    int mdi_child_count() const;
    Form* mdi_child(int index) const;
    Form* active_mdi_child() const;
    void cascade();
    void tile();
    void arrange_icons();
    void minimize_all();

    // Events; each may be empty.
    std::function<void()> on_create;      // run once by create_form after construction
    std::function<void()> on_show;        // each time the form is shown
    std::function<void()> on_activate;    // the form became the active one
    std::function<void()> on_deactivate;  // another form became active
    std::function<void()> on_resize;
    std::function<void(bool& can_close)> on_close_query;  // false refuses the close
    std::function<void(CloseAction& action)> on_close;    // runs on every close
    std::function<void()> on_destroy;     // before the form and its controls are freed

    // Used by create_form.
    void bind_global_pointer(std::function<void()> forget);

    // Used by the platform's window.
    void run_close_request();
    void notify_activation(bool active);
    // A dialog's Enter (13) or Esc (27) that no control took; true when it pressed a
    // button or closed the dialog.
    bool answer_dialog_key(int key);

    FormData& form_data() const { return *form_data_; }

private:
    bool query_close();
    void finish_close(CloseAction action);
    void drive_scripted_showing(const ScriptedPrompt& answer);

    std::unique_ptr<FormData> form_data_;
};

// The part of the screen that windows may take (without panels and docks), in pixels.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
ScreenArea screen_work_area();

// Where the form's window lies on the screen with its frame (title bar and border; until the
// window manager has framed it, the frame it draws around such a window, or the room a usual
// frame takes).
ScreenArea window_frame(const Form& form);

// Handles messages until the window manager has mapped, framed and placed every window
// shown, so that what is measured next is what the user sees; returns at once where no
// window manager runs, and after a few seconds at most when one does not answer.
void wait_for_window_manager();

// The program's main form: closing it ends the message loop. The first form made with
// create_form becomes the main form.
Form* main_form();

// Frees the form now (running on_destroy first) and nulls its global pointer; an MDI
// frame frees its children first.
void free_form(Form* form);

// Frees every form still alive, the newest first, as the program does at its end.
void free_all_forms();

// How many forms are alive; with free_forms_made_since, the forms made after a count was
// taken end while the older ones live on.
std::size_t live_form_count();
void free_forms_made_since(std::size_t count);
// The live forms in the order they were made; null past the last.
Form* live_form(std::size_t index);

// Runs the form's on_create once it is fully built.
void finish_form_creation(Form& form);

// Makes a form, sets the global pointer to it and runs its on_create.
template <class FormType, class... Arguments>
FormType* create_form(FormType*& global, Arguments&&... arguments) {
    FormType* form = new FormType(std::forward<Arguments>(arguments)...);
    global = form;
    form->bind_global_pointer([&global] { global = nullptr; });
    finish_form_creation(*form);
    return form;
}

}  // namespace platform
