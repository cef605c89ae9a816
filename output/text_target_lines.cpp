/*
 * Gives the lines of the memo or rich edit by reference, without copying them.
 */
#include "output/text_target_lines.h"

#include "output/output_context.h"
#include "platform/text_views.h"

namespace {

const std::vector<std::string>& lines_of(const platform::TextView* target) {
    // Static, so that the reference returned for a null target stays valid after the call.
    static const std::vector<std::string> no_lines;
    return target ? target->lines() : no_lines;
}

}  // namespace

const std::vector<std::string>& current_text_target_lines() {
    if (output_ctx.memo_target_flag == 1) return lines_of(output_ctx.memo_target);
    return lines_of(output_ctx.richedit_target);
}

const std::vector<std::string>& richedit_target_lines() {
    return lines_of(output_ctx.richedit_target);
}
