#include "calc/calc_logs.h"

#include "calc/keisan_form.h"
#include "output/output_context.h"
#include "platform/application.h"

int calc_quiet = 0;

namespace {

bool logs_take_lines() {
    return calc_quiet == 0 && is_output_suppressed() == 0 && Keisan != nullptr;
}

int append_line(platform::RichEdit TKeisan::*log, const std::string& text) {
    if (!logs_take_lines()) return 0;
    (Keisan->*log).add_line(text);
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

int append_calc_message(const std::string& text) { return append_line(&TKeisan::RichEdit1, text); }

int append_warning_message(const std::string& text) {
    return append_line(&TKeisan::RichEdit2, text);
}

void clear_calc_logs() {
    if (!Keisan) return;
    Keisan->RichEdit1.clear();
    Keisan->RichEdit2.clear();
}
