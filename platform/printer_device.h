// Private to platform/*.cpp: the one printer device that the print dialogs set up and
// that printing draws on.
#pragma once

#include <QPrinter>

namespace platform {

QPrinter& shared_printer();

// Frees the printer device before the application ends.
void release_shared_printer();

}  // namespace platform
