// The judgement lines of a horizontal member in the warning log: the member's header (its
// floor or "小屋梁", its grid line and its ends) followed by the text of the message.
#pragma once

#include "calc/member_design/beam_data.h"

constexpr int beam_message_size_zero = 1;
constexpr int beam_message_grade_without_stresses = 2;

// Writes message `code` (1-6 input errors, 11-19 and 31 calculation errors, 21 the notch
// warning) of the member to the warning log. The result of the log, or -1 for a code
// without a text.
int write_beam_member_message(const beam_work_record& work, int code);
