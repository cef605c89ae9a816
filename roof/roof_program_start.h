// The start of the roof program: its editor window and dialogs, created once in their
// fixed order.
#pragma once

#include <string>
#include <vector>

namespace roof {

// Empties the roof data and the editor state, then creates the editor window (which opens
// the project named by `arguments` and its roof data) and the dialogs.
void create_roof_program_forms(const std::vector<std::string>& arguments);

// The whole life of the roof program; returns its exit code.
int start_roof_program(int argc, char** argv);

}  // namespace roof
