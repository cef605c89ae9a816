// Starting another program of the suite and waiting for it, and working out an answer in a
// copy of this program.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Starts the program (a CP932 path; a name without a folder is taken from the current
// directory) with the arguments and the current directory inherited, and waits until it
// ends. Returns its exit code, or -1 when it could not be started or did not end normally.
//
// With a `start_notice`, a small window shows that text with a busy cursor from the start
// until the started program's window is up (it takes the active window from the notice),
// the program ends, or a few seconds have passed; meanwhile this program's windows repaint
// and its timers run, but the user's clicks and keys wait.
int run_program_and_wait(const std::string& program,
                         const std::vector<std::string>& arguments = {},
                         const std::string& start_notice = {});

// The text of the start notice on the screen now; empty when none is.
std::string shown_start_notice();
// Whether the start notice on the screen now shows its text whole in its title bar as
// well; false when none is.
bool start_notice_title_whole();

// Works out `work` in a copy of this program made for it, so that whatever the work changes
// in memory goes with the copy, and returns the text it answers. None when no copy could be
// made, or the copy ended without answering or did not answer within `longest_ms`. The work
// must neither show a window nor write a file.
std::optional<std::string> answer_from_program_copy(const std::function<std::string()>& work,
                                                    int longest_ms);

}  // namespace platform
