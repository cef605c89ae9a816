// Places of the running process: the folder its program file lies in, the current
// directory, and unique scratch files in the system's temporary folder. Paths are CP932
// with '/' separators.
#pragma once

#include <string>

namespace platform {

// The folder of the running program's file, where the other programs of the suite lie.
const std::string& program_folder();
// Points the program folder elsewhere (tests that provide their own programs).
void set_program_folder(const std::string& cp932_folder);

// The current directory; "." when it cannot be read.
std::string current_directory();
// False when the directory cannot be entered.
bool set_current_directory(const std::string& cp932_folder);

// True for a regular file the user may run.
bool is_executable_file(const std::string& cp932_path);

// Creates an empty file of a unique name in the system's temporary folder, ending in
// `suffix`, and returns its path; empty when none could be made. The caller removes it.
std::string create_temporary_file(const std::string& suffix);

}  // namespace platform
