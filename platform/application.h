// The application: start, the message loop, quit, the application's hint and active-form
// events, the command line and the end of the process.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Form;

// Starts the toolkit application once per process. False (with a message on standard
// error that says how to run the program) when there is no display to show windows on.
// An error that escapes an event handler is shown in a message box instead of ending the
// program silently.
bool start_application(int& argc, char** argv);

// True when the toolkit's own Japanese texts were loaded at start, so that the buttons and
// labels of the standard dialogs and boxes (開く, キャンセル, はい, いいえ) read in Japanese.
bool toolkit_texts_loaded();

// Frees every form still alive and ends the toolkit application; call before main returns.
void finish_application();

// Runs the message loop until the application quits (the main form closes); returns the
// exit code.
int run_event_loop();

// Runs one pass of the message loop, so windows repaint during long work. The user's
// input waits until the running handler has returned.
void process_messages();

// Draws what the windows have waiting to be drawn, and runs nothing else: no timer, no
// posted work and no window event (activation, resize) reaches the program. Work that
// must see the model unchanged until it ends (a calculation) shows its progress this way.
void repaint_windows();

// Ends the message loop.
void quit_application();

// The arguments after the program's name, as CP932 texts.
std::vector<std::string> command_line_arguments();

// Ends the process at once with the exit code, without closing any window.
[[noreturn]] void end_process(int exit_code);

// The size of the screen the windows are placed on, in pixels.
struct ScreenSize {
    int width;
    int height;
};
ScreenSize screen_size();

// The application's events; each may be empty.
struct ApplicationEvents {
    // The hint under the mouse changed (a control or menu item with a hint): the main
    // window shows it in its status bar.
    std::function<void(const std::string& hint)> on_hint;
    // Another form became the active one (also between MDI children).
    std::function<void()> on_active_form_change;
};
ApplicationEvents& application_events();

// The hint shown last.
const std::string& application_hint();

// The form that is active now (the active MDI child inside the frame); null when none.
Form* active_form();

}  // namespace platform
