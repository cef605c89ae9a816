// The life of a program of the suite, shared by the three programs' entry points.
#pragma once

#include <functional>

namespace platform {

// Starts the application, records the start folder, lets the program create its forms,
// runs the message loop until the main form closes and ends the application. Returns the
// exit code; 2 when there is no display to show windows on, 1 when the program's start
// failed and left no main form.
int run_program(int& argc, char** argv, const std::function<void()>& create_forms);

}  // namespace platform
