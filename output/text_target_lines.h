// The lines collected in the text targets, as the paged printing and the table drawer
// read them.
#pragma once

#include <string>
#include <vector>

// The memo or the rich edit, as the memo flag says; none without a target. The lines stay
// the target's own: valid until the target changes.
const std::vector<std::string>& current_text_target_lines();
// The current rich edit, whatever the memo flag says.
const std::vector<std::string>& richedit_target_lines();
