// The two calculation logs of the calculation window: the message log (progress lines and
// errors headed "計算エラー") and the warning log (warnings, input checks and the case
// headings). They are the calculation's only channel for problems and are never written to
// a file. The lines of the last run are also kept beside the window, so that a window freed
// (by the result display or the print job) and opened again shows them until the next run
// or a new project clears them.
#pragma once

#include <string>

// Non-zero while both logs take no lines (during the silent recalculations).
extern int calc_quiet;

// Stores the value and returns the one it replaces.
int set_calc_quiet(int value);

// Each adds the text as one new last line of its log and has the windows repaint; nothing
// else of the program runs meanwhile. While the logs are quiet, output is suppressed or the
// window does not exist it does nothing at all. Always returns 0.
int append_calc_message(const std::string& text);
int append_warning_message(const std::string& text);

// Empties both logs, the window's and the kept lines.
void clear_calc_logs();
// Fills the window's two logs with the kept lines of the last run.
void show_kept_calc_logs();
