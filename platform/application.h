// The application: start, the message loop and quit.
#pragma once

#include <string>

namespace platform {

// Starts the toolkit application once per process. False (with a message on standard
// error that says how to run the program) when there is no display to show windows on.
bool start_application(int& argc, char** argv);

// Closes every window and ends the toolkit application; call before main returns.
void finish_application();

// Runs the message loop until the application quits; returns the exit code.
int run_event_loop();

// Runs one pass of the message loop, so windows repaint during long work.
void process_messages();

// Ends the message loop.
void quit_application();

// Shows a plain top-level window with a CP932 caption (a program with no window of its
// own yet).
void show_main_window(const std::string& caption);

}  // namespace platform
