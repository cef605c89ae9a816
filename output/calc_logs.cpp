#include "output/calc_logs.h"

#include "output/calc_window_link.h"
#include "output/output_context.h"
#include "platform/application.h"
#include "platform/text_views.h"

#include <vector>

int calc_quiet = 0;

namespace {

// The lines of both logs since they were last cleared, as the window took them.
std::vector<std::string> kept_messages;
std::vector<std::string> kept_warnings;

bool logs_take_lines() {
    return calc_quiet == 0 && is_output_suppressed() == 0 && calc_window.message_log != nullptr;
}

int append_line(platform::RichEdit* calc_window_link::*log, std::vector<std::string>& kept,
                const std::string& text) {
    if (!logs_take_lines()) return 0;
    (calc_window.*log)->add_line(text);
    kept.push_back(text);
    // The line shows at once, but no other part of the program runs here: a window's
    // timer or a change of the active window would change the model the calculation is
    // reading.
    platform::repaint_windows();
    return 0;
}

}  // namespace

int set_calc_quiet(int value) {
    const int previous = calc_quiet;
    calc_quiet = value;
    return previous;
}

int append_calc_message(const std::string& text) {
    return append_line(&calc_window_link::message_log, kept_messages, text);
}

int append_warning_message(const std::string& text) {
    return append_line(&calc_window_link::warning_log, kept_warnings, text);
}

void clear_calc_logs() {
    kept_messages.clear();
    kept_warnings.clear();
    if (!calc_window.message_log) return;
    calc_window.message_log->clear();
    calc_window.warning_log->clear();
}

void show_kept_calc_logs() {
    if (!calc_window.message_log) return;
    calc_window.message_log->set_lines(kept_messages);
    calc_window.warning_log->set_lines(kept_warnings);
}
