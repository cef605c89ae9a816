#include "platform/text.h"

#include "platform/c_locale.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <vector>

namespace platform {
namespace {

// An iconv conversion opened once for its thread: opening one costs far more than
// converting a caption, and the windows convert thousands of them as they are built.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (opened()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool opened() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return handle_; }

private:
    iconv_t handle_;
};

// Both encodings keep the ASCII bytes as they are.
bool is_ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts with iconv; an input sequence the target lacks (or that is not valid in the
// source) is replaced by "?" and skipped: by one byte, or by a whole character when the
// source is UTF-8 and the character was valid but has no CP932 form.
std::string convert(const Converter& conversion, const std::string& input, int* unconvertible,
                    bool source_is_utf8) {
    if (unconvertible) *unconvertible = 0;
    if (is_ascii(input)) return input;
    if (!conversion.opened()) return std::string();
    iconv_t converter = conversion.handle();
    iconv(converter, nullptr, nullptr, nullptr, nullptr);

    std::string output;
    std::vector<char> buffer(input.size() * 4 + 16);
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    while (in_left > 0) {
        char* out = buffer.data();
        size_t out_left = buffer.size();
        size_t result = iconv(converter, &in, &in_left, &out, &out_left);
        output.append(buffer.data(), static_cast<size_t>(out - buffer.data()));
        if (result != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: replace the offending character and go on.
        output.push_back('?');
        if (unconvertible) ++*unconvertible;
        size_t skip = 1;
        if (source_is_utf8 && errno == EILSEQ) {
            unsigned char lead = static_cast<unsigned char>(*in);
            size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            size_t follow = 1;
            while (follow < length && follow < in_left &&
                   (static_cast<unsigned char>(in[follow]) & 0xC0) == 0x80)
                ++follow;
            skip = follow;
        }
        if (skip > in_left) skip = in_left;
        in += skip;
        in_left -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

}  // namespace

std::string cp932_to_utf8(const std::string& cp932, int* unconvertible) {
    thread_local const Converter to_utf8("UTF-8", "CP932");
    return convert(to_utf8, cp932, unconvertible, false);
}

std::string utf8_to_cp932(const std::string& utf8, int* unconvertible) {
    thread_local const Converter to_cp932("CP932", "UTF-8");
    return convert(to_cp932, utf8, unconvertible, true);
}

std::string format_text_v(const char* format, va_list arguments) {
    CLocaleScope scope;
    // Most texts are a line of a report or shorter: formatted once into a line's room, and
    // once more only when they are longer.
    char line[256];
    va_list again;
    va_copy(again, arguments);
    const int length = vsnprintf(line, sizeof line, format, arguments);
    std::string text;
    if (length > 0 && static_cast<size_t>(length) < sizeof line) {
        text.assign(line, static_cast<size_t>(length));
    } else if (length > 0) {
        text.assign(static_cast<size_t>(length) + 1, '\0');
        vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}

std::string format_text(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = format_text_v(format, arguments);
    va_end(arguments);
    return text;
}

bool is_cp932_lead_byte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t cp932_character_length(std::string_view cp932, std::size_t at) {
    return is_cp932_lead_byte(static_cast<unsigned char>(cp932[at])) && at + 1 < cp932.size() ? 2 : 1;
}

std::vector<std::string> cp932_characters(const std::string& cp932) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < cp932.size();) {
        const size_t length = cp932_character_length(cp932, i);
        characters.push_back(cp932.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace platform
