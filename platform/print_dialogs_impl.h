// Private to platform/*.cpp: the toolkit printer device as the print dialogs are given it.
#pragma once

#include <QPrinter>

namespace platform {

// Sets the device up as the program's printer is: its PDF file named by its whole path (the
// toolkit's dialog would put a bare name in the home folder), or its system printer, and
// its orientation.
void describe_printer(QPrinter& device);

}  // namespace platform
