#include "construction/derivation_lines.h"

#include "output/text_targets.h"
#include "platform/sjis_text.h"

#include <cstring>
#include <vector>

void start_derivation_page() {
    put_text_line("\f");
    set_line_count(derivation_first_body_line);
}

void break_derivation_page_at(int lines) {
    if (is_page_full(lines)) start_derivation_page();
}

std::string cut_name(const char* text, int bytes) {
    // One byte more than kept, so that a character straddling the cut is seen whole.
    std::vector<char> buffer(text, text + strnlen(text, bytes + 1));
    buffer.push_back('\0');
    cut_sjis_text(buffer.data(), bytes);
    return buffer.data();
}
