#include "model/field_text.h"

#include "platform/sjis_text.h"

#include <vector>

std::string cut_text(const char* text, int bytes) {
    // One byte more than kept, so that a character straddling the cut is seen whole.
    std::vector<char> buffer(text, text + strnlen(text, bytes + 1));
    buffer.push_back('\0');
    cut_sjis_text(buffer.data(), bytes);
    return buffer.data();
}
