#include "model/project_stream.h"

#include "model/no_number_lines.h"
#include "platform/sjis_text.h"
#include "platform/c_locale.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace {

// White space as the C locale's isspace sees it; bytes of double-byte characters never are.
bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// std::to_chars with a precision writes as printf does in the C locale ("%.6g", "%.6f").
void append_real(std::string& text, double value, std::chars_format format) {
    char digits[400];  // "%f" of the largest double: 309 digits, point and six decimals
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, format, 6);
    text.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

// Exact powers of ten, 10^0 .. 10^9.
constexpr double powers_of_ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// "00" to "99".
constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
// Where the decade of a leading digit at 10^e ends, e = -4 .. 4: 10^(e + 1).
constexpr double decade_ends[] = {1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5};

// The exponent of the leading digit of a magnitude from 1e-4 up to 1e6: -4 to 5.
int leading_exponent(double magnitude) {
    int exponent = -4;
    if (magnitude >= decade_ends[3]) exponent = 0;  // 1 and above
    if (magnitude >= decade_ends[exponent + 6]) exponent += 2;
    while (exponent < 5 && magnitude >= decade_ends[exponent + 4]) ++exponent;
    return exponent;
}

// The digits of a whole number below 10^6, written from the back of a room of zeros that
// has eight bytes more behind them: pieces of them are copied eight bytes at a time, so
// that no copy of a few bytes costs a call.
struct digit_room {
    char bytes[16] = {};
    const char* first;
    int length;

    explicit digit_room(long value) {
        char* at = bytes + 8;
        for (; value >= 10; value /= 100) {
            at -= 2;
            std::memcpy(at, digit_pairs + 2 * (value % 100), 2);
        }
        if (value > 0) *--at = static_cast<char>('0' + value);
        first = at;
        length = static_cast<int>(bytes + 8 - at);
    }
};

// Copies `count` (0 to 8) bytes from `from`, with eight behind it, to `to`, which has room
// for eight; returns the end of the count copied.
char* put(char* to, const char* from, int count) {
    std::memcpy(to, from, 8);
    return to + count;
}

// "%g" of a value from 1e-4 up to 1e6, which printf writes without an exponent, straight from
// its six significant digits: the value scaled by the power of ten that puts its sixth digit
// in the units, rounded to a whole number. The scaling's own error stays below 1e-9, so the
// rounding is printf's rounding of the exact value unless that lies within the error of a
// half; those near-halves, and values that round up to 1e6, are left to append_real. A whole
// number is written with all its digits. Most of a file's reals go this way.
char* format_general_plainly(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e6)) return nullptr;
    if (value < 0) *out++ = '-';
    const long units = static_cast<long>(magnitude);
    if (static_cast<double>(units) == magnitude) {
        const digit_room digits(units);
        return put(out, digits.first, digits.length);
    }
    const int decimals = 5 - leading_exponent(magnitude);
    const double scaled = magnitude * powers_of_ten[decimals];
    // No half is rounded here (near-halves go the other way), so rounding half up is
    // rounding to the nearest.
    const long whole = static_cast<long>(scaled + 0.5);
    if (std::fabs(scaled - static_cast<double>(whole)) > 0.5 - 1e-6 || whole >= 1000000)
        return nullptr;
    const digit_room digits(whole);
    int length = digits.length;
    // The whole digits, then the decimals without their trailing zeros.
    const int whole_digits = length - decimals;
    while (length > std::max(whole_digits, 0) && digits.first[length - 1] == '0') --length;
    char* at = whole_digits > 0 ? put(out, digits.first, whole_digits) : put(out, "0       ", 1);
    if (length <= whole_digits) return at;
    *at++ = '.';
    at = put(at, "00000000", std::max(-whole_digits, 0));
    const int first_decimal = std::max(whole_digits, 0);
    return put(at, digits.first + first_decimal, length - first_decimal);
}

// Powers of ten that float and double hold exactly.
constexpr float exact_float_powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                        1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr double exact_double_powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most numbers of a file are short decimals without an exponent ("12", "0.25", "1.820000").
// Their digits read as a whole number give strtod's value: a whole number alone converts with
// one rounding; with decimals, the whole number and the power of ten of its decimals are both
// exact in Real (up to 2^24 and 10^10 in a float), so their quotient is rounded once. Reads
// the digits at `digits` (no sign) and returns the end of the number, or null for a number
// of another form or of more digits, which from_chars reads.
template <typename Real>
const char* read_short_decimal(const char* digits, const char* end, Real& value) {
    constexpr bool single = std::is_same_v<Real, float>;
    constexpr long exact_whole = single ? 1L << 24 : 1L << 53;
    constexpr int most_digits = 15;
    constexpr int most_decimals = single ? 10 : 15;
    const char* at = digits;
    long whole = 0;
    int count = 0;
    int decimals = 0;
    for (; at < end && is_digit(*at); ++at) {
        if (++count > most_digits) return nullptr;
        whole = whole * 10 + (*at - '0');
    }
    if (at < end && *at == '.') {
        for (++at; at < end && is_digit(*at); ++at, ++decimals) {
            if (++count > most_digits) return nullptr;
            whole = whole * 10 + (*at - '0');
        }
    }
    if (count == 0 || (at < end && (*at == 'e' || *at == 'E'))) return nullptr;
    if (decimals == 0) {
        value = static_cast<Real>(whole);
        return at;
    }
    if (whole > exact_whole || decimals > most_decimals) return nullptr;
    if constexpr (single)
        value = static_cast<float>(whole) / exact_float_powers[decimals];
    else
        value = static_cast<double>(whole) / exact_double_powers[decimals];
    return at;
}

// strtod's reading of a real in the C locale. std::from_chars reads the same numbers the
// same way, but takes no '+' sign and no hexadecimal, infinite or NaN form, and leaves a
// value out of range unset: those few go to strtod itself.
template <typename Real>
const char* read_real(const char* start, const char* end, Real& value) {
    const char* number = start < end && *start == '+' ? start + 1 : start;
    const char* digits = number == start && number < end && *number == '-' ? number + 1 : number;
    const bool plain = digits < end && (is_digit(*digits) || *digits == '.')
                       && !(digits[0] == '0' && digits + 1 < end
                            && (digits[1] == 'x' || digits[1] == 'X'));
    if (plain) {
        if (const char* after = read_short_decimal(digits, end, value)) {
            if (digits != number) value = -value;  // "-0" is negative zero, as strtod reads it
            return after;
        }
        const std::from_chars_result read = std::from_chars(number, end, value);
        if (read.ec == std::errc()) return read.ptr;
    }
    platform::CLocaleScope c_locale;
    char* stop = nullptr;
    if constexpr (std::is_same_v<Real, double>)
        value = strtod(start, &stop);
    else
        value = strtof(start, &stop);
    return stop;
}

// Whether a number read ends where it should: at white space or the end of the content.
bool ends_a_value(const std::string& content, std::size_t at) {
    return at >= content.size() || is_white_space(content[at]);
}

// The spellings a project file's real may have: a decimal number, or a word of a number
// that is no number, which the calculation names. strtod also reads hexadecimal numbers and
// "nan(...)", which no box enters and no writer of the file writes.
bool is_project_real_spelling(std::string_view number) {
    const std::size_t sign = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
    return is_decimal_spelling(number.substr(sign)) || is_no_number_word(number);
}

// Reads a real at `position` of `content`, and goes past it; false when none converts,
// with `target` unchanged. Read `whole`, the real must end a value, be spelled as a project
// file's real and lie within Real's range.
template <typename Real>
bool scan_real_at(const std::string& content, std::size_t& position, Real& target, bool whole) {
    const char* start = content.c_str() + position;
    Real value = 0;
    errno = 0;
    const char* stop = read_real(start, content.c_str() + content.size(), value);
    if (stop == start) return false;
    const std::string_view spelled(start, static_cast<std::size_t>(stop - start));
    if (whole && (errno == ERANGE || !ends_a_value(content, position + spelled.size()) ||
                  !is_project_real_spelling(spelled)))
        return false;
    target = value;
    position += spelled.size();
    return true;
}

}  // namespace

bool is_decimal_spelling(std::string_view number) {
    if (number.empty() || !(is_digit(number[0]) || number[0] == '.')) return false;
    // A hexadecimal number starts "0x" or "0X"; no decimal number holds an x.
    return !(number.size() > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X'));
}

char* format_integer(char* out, long value) {
    return std::to_chars(out, out + 24, value).ptr;
}

char* format_general_briefly(char* out, double value) {
    if (value != 0) return format_general_plainly(out, value);
    if (std::signbit(value)) *out++ = '-';
    *out++ = '0';
    return out;
}

void append_integer(std::string& text, long value) {
    char digits[24];
    text.append(digits, static_cast<std::size_t>(format_integer(digits, value) - digits));
}

void append_general(std::string& text, double value) {
    char formatted[24];
    if (const char* end = format_general_briefly(formatted, value))
        text.append(formatted, static_cast<std::size_t>(end - formatted));
    else
        append_real(text, value, std::chars_format::general);
}

void append_fixed(std::string& text, double value) {
    append_real(text, value, std::chars_format::fixed);
}

bool fits_text_field(const std::string& text, std::size_t field_size) {
    return text.size() < field_size && text.find('\0') == std::string::npos;
}

void store_text(const std::string& text, char* slot, std::size_t slot_size) {
    if (slot_size == 0) return;
    // Cut a copy of the whole text, so that the character at the limit is seen complete.
    std::string cut = text;
    cut_sjis_text(cut.data(), static_cast<int>(std::min(cut.size(), slot_size - 1)));
    std::size_t length = std::strlen(cut.c_str());
    std::memcpy(slot, cut.c_str(), length + 1);
}

project_stream::project_stream(std::string content) : content_(std::move(content)) {}

project_stream::project_stream(FILE* output)
    : output_(output), gathered_(std::unique_ptr<char[]>(new char[write_block_size])) {}

project_stream project_stream::writing_into(std::string& written) {
    project_stream stream{std::string()};
    stream.written_ = &written;
    stream.block_size_ = memory_block_size;
    stream.gathered_.reset(new char[memory_block_size]);
    return stream;
}

project_stream project_stream::checking_numbers_into(std::string& written) {
    project_stream stream = writing_into(written);
    stream.checks_numbers_ = true;
    return stream;
}

project_stream::project_stream(project_stream&& other) noexcept
    : content_(std::move(other.content_)),
      position_(other.position_),
      read_past_end_(other.read_past_end_),
      refused_value_(other.refused_value_),
      value_taken_as_default_(other.value_taken_as_default_),
      defaults_outside_sets_(other.defaults_outside_sets_),
      whole_values_(other.whole_values_),
      output_(std::exchange(other.output_, nullptr)),
      written_(std::exchange(other.written_, nullptr)),
      gathered_(std::move(other.gathered_)),
      block_size_(other.block_size_),
      gathered_size_(std::exchange(other.gathered_size_, 0)),
      failed_(other.failed_),
      checks_numbers_(other.checks_numbers_),
      lines_with_no_number_(std::move(other.lines_with_no_number_)) {}

project_stream::~project_stream() { write_out(); }

std::optional<project_stream> project_stream::open_for_reading(const std::string& path) {
    FILE* file = platform::open_for_reading(path);
    if (!file) return std::nullopt;
    // The whole file in one read where its size is known, then whatever it has grown by.
    std::string content;
    const long size = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
    rewind(file);
    if (size > 0) {
        content.resize(static_cast<std::size_t>(size));
        content.resize(fread(content.data(), 1, content.size(), file));
    }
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

bool project_stream::at_line_end() const {
    return !at_end() && (content_[position_] == '\n' ||
                         (content_[position_] == '\r' && position_ + 1 < content_.size() &&
                          content_[position_ + 1] == '\n'));
}

void project_stream::skip_blanks() {
    while (!at_end() && !at_line_end() && is_white_space(content_[position_])) ++position_;
}

bool project_stream::skip_to_value() {
    if (!whole_values_) {
        skip_white_space();
    } else {
        // A value missing at the end of its line is the fault of that line.
        skip_blanks();
        if (at_line_end()) {
            refuse_value_at(position_);
            return false;
        }
    }
    if (at_end()) read_past_end_ = true;
    return !at_end();
}

void project_stream::skip_to_next_line() {
    if (!whole_values_) {
        skip_white_space();
        return;
    }
    // Of a project file, a line ends after its values: anything more is a value too many.
    skip_blanks();
    if (at_end()) return;
    if (!at_line_end()) refuse_value_at(position_);
    end_line();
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
    if (too_large || signed_value < lowest || signed_value > highest ||
        (whole_values_ && !ends_a_value(content_, at)))
        return false;
    value = signed_value;
    position_ = at;
    return true;
}

template <typename Integer>
bool project_stream::read_integer(Integer& value) {
    long scanned = 0;
    if (!skip_to_value()) return false;
    if (!scan_integer(std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max(),
                      scanned)) {
        refuse_value_at(position_);
        return false;
    }
    value = static_cast<Integer>(scanned);
    return true;
}

template <typename Real>
bool project_stream::read_real_number(Real& value) {
    if (!skip_to_value()) return false;
    if (scan_real_at(content_, position_, value, whole_values_)) return true;
    refuse_value_at(position_);
    return false;
}

bool project_stream::read_number(short& value) { return read_integer(value); }

bool project_stream::read_number(int& value) { return read_integer(value); }

bool project_stream::read_number(float& value) { return read_real_number(value); }

bool project_stream::read_number(double& value) { return read_real_number(value); }

int project_stream::line_number(std::size_t from, std::size_t position) const {
    const std::size_t first = std::min(from, content_.size());
    const std::size_t last = std::max(first, std::min(position, content_.size()));
    return 1 + static_cast<int>(std::count(content_.begin() + static_cast<std::ptrdiff_t>(first),
                                           content_.begin() + static_cast<std::ptrdiff_t>(last), '\n'));
}

bool project_stream::convert(char size, char conversion, va_list& arguments) {
    if (conversion == 'd' && size == 'h') return read_number(*va_arg(arguments, short*));
    if (conversion == 'd' && size != 'l') return read_number(*va_arg(arguments, int*));
    if (conversion == 'f' || conversion == 'g' || conversion == 'e') {
        if (size == 'l') return read_number(*va_arg(arguments, double*));
        return read_number(*va_arg(arguments, float*));
    }
    return false;
}

int project_stream::scan(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int stored = 0;
    bool input_ended = false;
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f == '\n') {
            skip_to_next_line();
            continue;
        }
        if (is_white_space(*f)) {
            if (whole_values_)
                skip_blanks();
            else
                skip_white_space();
            continue;
        }
        if (*f != '%') {
            input_ended = at_end();
            if (input_ended) read_past_end_ = true;
            if (input_ended || content_[position_] != *f) break;
            ++position_;
            continue;
        }
        char size = *++f;
        if (size == 'h' || size == 'l') ++f;
        input_ended = !skip_to_value();
        if (input_ended || !convert(size, *f, arguments)) break;
        ++stored;
    }
    va_end(arguments);
    return (input_ended && stored == 0) ? EOF : stored;
}

bool project_stream::read_line(std::string& line) {
    if (at_end()) {
        read_past_end_ = true;
        return false;
    }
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
    const std::size_t line_at = position_;
    std::string line;
    if (!read_line(line)) return false;
    const bool colon_line_without_colon = skip == 1 && line.compare(0, 1, ":") != 0;
    if (whole_values_ &&
        (colon_line_without_colon || !fits_text_field(line.substr(skip), slot_size))) {
        refuse_value_at(line_at);
        return false;
    }
    store_text(line.erase(0, skip), slot, slot_size);
    return true;
}

std::string_view project_stream::line_ahead() const {
    if (at_end()) return {};
    const std::size_t line_feed = std::min(content_.find('\n', position_), content_.size());
    std::size_t end = line_feed;
    if (end > position_ && content_[end - 1] == '\r') --end;
    return std::string_view(content_).substr(position_, end - position_);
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
    std::size_t start = 0;
    for (std::size_t line_feed; (line_feed = text.find('\n', start)) != std::string::npos;
         start = line_feed + 1) {
        gather(text.data() + start, line_feed - start);
        gather("\r\n", 2);
    }
    gather(text.data() + start, text.size() - start);
}

void project_stream::write_line(const std::string& text) {
    gather(text.data(), text.size());
    gather("\r\n", 2);
}

void project_stream::write_text(std::string_view text) { gather(text.data(), text.size()); }

char* project_stream::room_after_writing_out(std::size_t size) {
    // Nothing is ever written out of a stream that reads; the room is there all the same.
    if (!output_ && !written_) failed_ = true;
    if (!gathered_) gathered_ = std::unique_ptr<char[]>(new char[block_size_]);
    if (gathered_size_ + size > block_size_) write_out();
    return gathered_.get() + gathered_size_;
}

void project_stream::gather(const char* bytes, std::size_t size) {
    while (size > 0) {
        const std::size_t piece = std::min(size, room_limit);
        char* room = room_for(piece);
        std::memcpy(room, bytes, piece);
        gathered_up_to(room + piece);
        bytes += piece;
        size -= piece;
    }
}

void project_stream::write_out() {
    if (gathered_size_ == 0) return;
    if (written_)
        written_->append(gathered_.get(), gathered_size_);
    else if (!output_ || fwrite(gathered_.get(), 1, gathered_size_, output_) != gathered_size_)
        failed_ = true;
    gathered_size_ = 0;
}

void project_stream::note_line_with_no_number() {
    int line = static_cast<int>(std::count(gathered_.get(), gathered_.get() + gathered_size_, '\n'));
    if (written_) line += static_cast<int>(std::count(written_->begin(), written_->end(), '\n'));
    if (lines_with_no_number_.empty() || lines_with_no_number_.back() != line)
        lines_with_no_number_.push_back(line);
}

bool project_stream::at_line_start() const {
    if (gathered_size_ > 0) return gathered_[gathered_size_ - 1] == '\n';
    if (written_) return written_->empty() || written_->back() == '\n';
    return true;
}

bool project_stream::failed() {
    write_out();
    return failed_;
}
