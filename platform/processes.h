// Starting another program of the suite and waiting for it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Starts the program (a CP932 path; a name without a folder is taken from the current
// directory) with the arguments and the current directory inherited, and waits until it
// ends. Returns its exit code, or -1 when it could not be started or did not end normally.
int run_program_and_wait(const std::string& program,
                         const std::vector<std::string>& arguments = {});

}  // namespace platform
