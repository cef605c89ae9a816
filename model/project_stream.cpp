#include "model/project_stream.h"

#include "platform/sjis_text.h"
#include "platform/c_locale.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// White space as the C locale's isspace sees it; bytes of double-byte characters never are.
bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void store_text(const std::string& text, char* slot, std::size_t slot_size) {
    if (slot_size == 0) return;
    // Cut a copy of the whole text, so that the character at the limit is seen complete.
    std::string cut = text;
    cut_sjis_text(cut.data(), static_cast<int>(std::min(cut.size(), slot_size - 1)));
    std::size_t length = std::strlen(cut.c_str());
    std::memcpy(slot, cut.c_str(), length + 1);
}

project_stream::project_stream(std::string content) : content_(std::move(content)) {}

project_stream::project_stream(FILE* output) : output_(output) {}

std::optional<project_stream> project_stream::open_for_reading(const std::string& path) {
    FILE* file = platform::open_for_reading(path);
    if (!file) return std::nullopt;
    std::string content;
    char buffer[65536];
    std::size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
    bool read_error = ferror(file) != 0;
    fclose(file);
    if (read_error) return std::nullopt;
    return project_stream(std::move(content));
}

void project_stream::skip_white_space() {
    while (!at_end() && is_white_space(content_[position_])) ++position_;
}

bool project_stream::scan_integer(long lowest, long highest, long& value) {
    std::size_t at = position_;
    bool negative = false;
    if (at < content_.size() && (content_[at] == '+' || content_[at] == '-'))
        negative = content_[at++] == '-';
    if (at >= content_.size() || !is_digit(content_[at])) return false;
    long magnitude = 0;
    bool too_large = false;
    for (; at < content_.size() && is_digit(content_[at]); ++at) {
        if (magnitude > (LONG_MAX - 9) / 10)
            too_large = true;
        else
            magnitude = magnitude * 10 + (content_[at] - '0');
    }
    long signed_value = negative ? -magnitude : magnitude;
    if (too_large || signed_value < lowest || signed_value > highest) return false;
    value = signed_value;
    position_ = at;
    return true;
}

bool project_stream::scan_real(bool is_double, void* target) {
    platform::CLocaleScope c_locale;
    const char* start = content_.c_str() + position_;
    char* end = nullptr;
    if (is_double) {
        double value = strtod(start, &end);
        if (end == start) return false;
        *static_cast<double*>(target) = value;
    } else {
        float value = strtof(start, &end);
        if (end == start) return false;
        *static_cast<float*>(target) = value;
    }
    position_ += static_cast<std::size_t>(end - start);
    return true;
}

bool project_stream::convert(char size, char conversion, va_list& arguments) {
    long value = 0;
    if (conversion == 'd' && size == 'h') {
        if (!scan_integer(SHRT_MIN, SHRT_MAX, value)) return false;
        *va_arg(arguments, short*) = static_cast<short>(value);
        return true;
    }
    if (conversion == 'd' && size != 'l') {
        if (!scan_integer(INT_MIN, INT_MAX, value)) return false;
        *va_arg(arguments, int*) = static_cast<int>(value);
        return true;
    }
    if (conversion == 'f' || conversion == 'g' || conversion == 'e') {
        if (size == 'l') return scan_real(true, va_arg(arguments, double*));
        return scan_real(false, va_arg(arguments, float*));
    }
    return false;
}

int project_stream::scan(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int stored = 0;
    bool input_ended = false;
    for (const char* f = format; *f != '\0'; ++f) {
        if (is_white_space(*f)) {
            skip_white_space();
            continue;
        }
        if (*f != '%') {
            input_ended = at_end();
            if (input_ended || content_[position_] != *f) break;
            ++position_;
            continue;
        }
        char size = *++f;
        if (size == 'h' || size == 'l') ++f;
        skip_white_space();
        input_ended = at_end();
        if (input_ended || !convert(size, *f, arguments)) break;
        ++stored;
    }
    va_end(arguments);
    return (input_ended && stored == 0) ? EOF : stored;
}

bool project_stream::read_line(std::string& line) {
    if (at_end()) return false;
    std::size_t line_feed = content_.find('\n', position_);
    if (line_feed == std::string::npos) {
        line = content_.substr(position_);
        position_ = content_.size();
        return true;
    }
    std::size_t end = line_feed;
    if (end > position_ && content_[end - 1] == '\r') --end;
    line = content_.substr(position_, end - position_);
    position_ = line_feed + 1;
    return true;
}

bool project_stream::read_text(char* slot, std::size_t slot_size, std::size_t skip) {
    std::string line;
    if (!read_line(line)) return false;
    store_text(line.erase(0, skip), slot, slot_size);
    return true;
}

void project_stream::end_line() {
    std::size_t line_feed = content_.find('\n', position_);
    position_ = line_feed == std::string::npos ? content_.size() : line_feed + 1;
}

void project_stream::print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = platform::format_text_v(format, arguments);
    va_end(arguments);
    if (!output_) {
        failed_ = true;
        return;
    }
    std::string bytes;
    bytes.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(c);
    }
    if (fwrite(bytes.data(), 1, bytes.size(), output_) != bytes.size()) failed_ = true;
}
