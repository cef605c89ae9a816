#include "output/text_targets.h"

#include "output/output_context.h"
#include "output/signed_zeros.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/text_views.h"

namespace {

constexpr int memo_kind = 4;

// The control of that name and type on the form; null when the form or the control is
// missing.
template <class View>
View* find_view(platform::Form* form, const char* name) {
    return form ? dynamic_cast<View*>(form->find_component(name)) : nullptr;
}

template <class View>
View* text_view(const char* name, const char* hidden_name) {
    return name ? find_view<View>(output_ctx.result_window, name)
                : find_view<View>(output_ctx.main_form, hidden_name);
}

platform::TextView* current_target() {
    if (output_ctx.memo_target_flag == 1) return output_ctx.memo_target;
    return output_ctx.richedit_target;
}

}  // namespace

int select_text_target(const char* name, int kind) {
    if (output_ctx.output_suppressed) return 0;
    output_ctx.memo_target_flag = 0;
    if (kind == memo_kind) {
        output_ctx.memo_target = text_view<platform::Memo>(name, "Memo2");
        output_ctx.memo_target_flag = 1;
    } else {
        output_ctx.richedit_target = text_view<platform::RichEdit>(name, "RichEdit2");
    }
    if (platform::TextView* target = current_target()) target->clear();
    return 0;
}

int clear_text_target() {
    if (platform::TextView* target = current_target()) target->clear();
    output_ctx.line_counter = 0;
    return 0;
}

int put_text_line(const std::string& text) {
    platform::TextView* target = current_target();
    if (output_ctx.output_suppressed || !target) return 0;
    target->add_line(without_signed_zeros(text));
    return ++output_ctx.line_counter;
}

int is_page_full(int n) {
    if (output_ctx.output_suppressed) return 0;
    bool printer_current = output_ctx.current_canvas == &platform::printer().canvas();
    return printer_current && output_ctx.line_counter >= n ? 1 : 0;
}

int set_line_count(int n) {
    output_ctx.line_counter = n;
    return n;
}

void break_to_fresh_page() {
    put_text_line("\f");
    set_line_count(first_body_line);
}

bool keep_lines_together(int n) {
    if (is_page_full(n) == 0) return false;
    break_to_fresh_page();
    return true;
}
