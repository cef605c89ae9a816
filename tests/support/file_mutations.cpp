/*
 * Turns the bytes of a good file into one damaged copy and a note of what was done. The two public
 * functions reduce the kind to a case and pass it to a helper, which finds the places it could hit
 * as offset ranges, draws one and edits a copy; the input stays as it was. Every draw advances the
 * caller's MutationRandom, so a variant can be repeated only with the same seed and the same calls
 * before it. A helper that finds no number, record or count to hit returns the bytes unchanged and
 * says so in the note.
 */
#include "tests/support/file_mutations.h"

#include <climits>
#include <cstdlib>
#include <utility>

namespace vk_test {

// The state moves by a fixed odd step, wrapping modulo 2^64, so it passes through all 64-bit
// values before it repeats. The shifts and multiplications only mix the result and are not fed
// back into the state.
std::uint64_t MutationRandom::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A bound of 0 would divide by zero; it returns 0 without a draw, so the sequence does not
// advance.
std::size_t MutationRandom::below(std::size_t bound) {
    return bound == 0 ? 0 : static_cast<std::size_t>(next() % bound);
}

namespace {

constexpr std::size_t grown_line_bytes = 100 * 1024;

// N is deduced from the array, so the draw covers the whole list even when entries are added.
template <std::size_t N>
const char* pick(const char* const (&choices)[N], MutationRandom& random) {
    return choices[random.below(N)];
}

// --- shared by both kinds of file

FileVariant truncated(const std::string& bytes, MutationRandom& random) {
    // The full length is never drawn, so a file that is not empty always gets shorter, possibly
    // down to 0 bytes.
    const std::size_t length = random.below(bytes.size());
    return {bytes.substr(0, length), "cut to " + std::to_string(length) + " bytes"};
}

FileVariant bytes_flipped(const std::string& bytes, MutationRandom& random) {
    FileVariant variant{bytes, "bytes flipped at"};
    if (bytes.empty()) return variant;
    const std::size_t flips = 1 + random.below(3);
    for (std::size_t i = 0; i < flips; ++i) {
        const std::size_t at = random.below(bytes.size());
        // The mask is 1 to 255, never 0, so each flip changes the byte it hits. The length stays
        // the same, which keeps places drawn from the original size valid in the copy.
        variant.bytes[at] = static_cast<char>(variant.bytes[at] ^ (1 + random.below(255)));
        variant.damage += " " + std::to_string(at);
    }
    return variant;
}

// Pieces [begin, end) of a file: its lines or its records.
using Piece = std::pair<std::size_t, std::size_t>;

// The index in the note counts from 0. With "ab\ncd\n" and piece 0, the range [0, 3) goes and
// "cd\n" is left.
FileVariant piece_dropped(const std::string& bytes, const std::vector<Piece>& pieces,
                          const char* what, MutationRandom& random) {
    if (pieces.empty()) return {bytes, std::string("no ") + what + " to drop"};
    const std::size_t index = random.below(pieces.size());
    const Piece piece = pieces[index];
    return {bytes.substr(0, piece.first) + bytes.substr(piece.second),
            std::string(what) + " " + std::to_string(index) + " dropped"};
}

FileVariant piece_doubled(const std::string& bytes, const std::vector<Piece>& pieces,
                          const char* what, MutationRandom& random) {
    if (pieces.empty()) return {bytes, std::string("no ") + what + " to double"};
    const std::size_t index = random.below(pieces.size());
    const Piece piece = pieces[index];
    std::string doubled = bytes;
    // The copy goes in directly behind the original. A last line without a line end is therefore
    // doubled on the same line: "a\nb" becomes "a\nbb".
    doubled.insert(piece.second, bytes.substr(piece.first, piece.second - piece.first));
    return {doubled, std::string(what) + " " + std::to_string(index) + " doubled"};
}

// --- text files

// Each line with its line end.
std::vector<Piece> lines_of(const std::string& bytes) {
    std::vector<Piece> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        // The range includes the line feed, and a CR before it: "a\r\nb" gives [0, 3) and [3, 4).
        // A file that ends in a line feed gets no empty last line.
        end = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back({begin, end});
        begin = end;
    }
    return lines;
}

// A plain range test does not depend on the locale and is defined for the negative char values of
// double-byte text, unlike std::isdigit.
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

bool is_number_char(char ch) {
    return is_digit(ch) || ch == '.' || ch == '-' || ch == '+' || ch == 'e' || ch == 'E';
}

// The numbers written in a text: runs of number characters that hold a digit.
std::vector<Piece> numbers_of(const std::string& bytes) {
    // The order of the characters is not checked: "1-2" is one run, and "size3" yields "e3". A run
    // without a digit, such as a lone dash, is skipped.
    std::vector<Piece> numbers;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (!is_number_char(bytes[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        bool has_digit = false;
        while (end < bytes.size() && is_number_char(bytes[end])) has_digit |= is_digit(bytes[end++]);
        if (has_digit) numbers.push_back({at, end});
        // The run holds at least the character that started it, so the scan always moves on.
        at = end;
    }
    return numbers;
}

FileVariant number_replaced(const std::string& bytes, const char* replacement,
                            MutationRandom& random) {
    const std::vector<Piece> numbers = numbers_of(bytes);
    if (numbers.empty()) return {bytes, "no number to replace"};
    const std::size_t index = random.below(numbers.size());
    const Piece number = numbers[index];
    std::string replaced = bytes;
    replaced.replace(number.first, number.second - number.first, replacement);
    return {replaced, "number " + std::to_string(index) + " replaced by \"" + replacement + "\""};
}

// A line grown to 100 KB with half-width letters and double-byte characters, so that a
// reader that cuts it must cut on a character boundary.
FileVariant line_grown(const std::string& bytes, MutationRandom& random) {
    const std::vector<Piece> lines = lines_of(bytes);
    // An empty file has no lines; below(0) then gives index 0, and the growth is inserted at
    // offset 0. Otherwise it goes before the line end, so the line count stays the same.
    const std::size_t index = random.below(lines.size());
    const std::size_t begin = lines.empty() ? 0 : lines[index].first;
    std::size_t end = lines.empty() ? 0 : lines[index].second;
    while (end > begin && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) --end;
    std::string growth;
    const char* const pattern = "A表";  // 41 95 5C: a trail byte that looks like a backslash
    while (growth.size() < grown_line_bytes) growth += pattern;
    std::string grown = bytes;
    grown.insert(end, growth);
    return {grown, "line " + std::to_string(index) + " grown by 100 KB"};
}

FileVariant one_byte_removed(const std::string& bytes, char which, const char* name,
                             MutationRandom& random) {
    // All places are gathered first, so the draw can fall on any of them. In "a\r\nb" removing the
    // CR leaves a bare LF, while removing the LF joins the two lines.
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < bytes.size(); ++at)
        if (bytes[at] == which) places.push_back(at);
    if (places.empty()) return {bytes, std::string("no ") + name + " to remove"};
    const std::size_t at = places[random.below(places.size())];
    std::string removed = bytes;
    removed.erase(at, 1);
    return {removed, std::string(name) + " at " + std::to_string(at) + " removed"};
}

// A line that holds one whole number and nothing else (blanks aside): the count lines of
// the text files.
bool is_count_line(const std::string& bytes, const Piece& line) {
    // A minus is accepted only before the first digit, and a blank line fails because no digit was
    // seen.
    bool digit = false;
    for (std::size_t at = line.first; at < line.second; ++at) {
        const char ch = bytes[at];
        if (is_digit(ch)) digit = true;
        else if (ch != ' ' && ch != '\r' && ch != '\n' && !(ch == '-' && !digit)) return false;
    }
    return digit;
}

// A count raised a little, so that it stays within any capacity but names items the file
// does not hold.
FileVariant count_raised(const std::string& bytes, MutationRandom& random) {
    std::vector<Piece> counts;
    for (const Piece& line : lines_of(bytes))
        if (is_count_line(bytes, line)) counts.push_back(line);
    if (counts.empty()) return {bytes, "no count line to raise"};
    const std::size_t index = random.below(counts.size());
    const Piece line = counts[index];
    std::size_t end = line.second;
    while (end > line.first && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r')) --end;
    const long count = std::strtol(bytes.substr(line.first, end - line.first).c_str(), nullptr, 10);
    // The raise is 1 to 64: a count of 12 becomes 13 to 76.
    const long raised = count + 1 + static_cast<long>(random.below(64));
    std::string changed = bytes;
    // The text up to the line end is replaced, so blanks around the count go but the CR and LF
    // stay.
    changed.replace(line.first, end - line.first, std::to_string(raised));
    return {changed, "count line " + std::to_string(index) + " raised from " + std::to_string(count)
                         + " to " + std::to_string(raised)};
}

// The first three lie at or just beyond the limits of a 32-bit int, and the twenty nines exceed 64
// bits. 1e308 fits a double but not a float, and -1e39 is also outside the float range.
const char* const huge_numbers[] = {"2147483647", "2147483648", "-2147483649",
                                    "99999999999999999999", "1e308", "-1e39"};
// "1x" starts like a number, so a parser that stops at the first bad character still reads 1 from
// it.
const char* const non_numbers[] = {"x", "-", "1x", "."};

// --- binary files

std::vector<Piece> records_of(const std::string& bytes, const BinaryLayout& layout) {
    std::vector<Piece> records;
    // A record size of 0 would keep the loop below from ever advancing. A partial record at the
    // end is not listed: 40 bytes with records of 10 from offset 16 give [16, 26) and [26, 36).
    if (layout.record_size == 0) return records;
    for (std::size_t at = layout.first_record; at + layout.record_size <= bytes.size();
         at += layout.record_size)
        records.push_back({at, at + layout.record_size});
    return records;
}

FileVariant word_replaced(const std::string& bytes, std::size_t at, std::int32_t value) {
    if (at + 4 > bytes.size()) return {bytes, "no word at " + std::to_string(at)};
    std::string replaced = bytes;
    const std::uint32_t word = static_cast<std::uint32_t>(value);
    // The word is written low byte first whatever the machine: 1 becomes 01 00 00 00 and -1 four
    // bytes of FF. Shifting the unsigned copy keeps the sign out of it.
    for (int i = 0; i < 4; ++i) replaced[at + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
    return {replaced, "word at " + std::to_string(at) + " replaced by " + std::to_string(value)};
}

FileVariant count_word_replaced(const std::string& bytes, const BinaryLayout& layout,
                                std::int32_t value, MutationRandom& random) {
    if (layout.count_words.empty()) return {bytes, "no count word"};
    return word_replaced(bytes, layout.count_words[random.below(layout.count_words.size())],
                         value);
}

// A count word raised a little beyond the items that follow it.
FileVariant count_word_raised(const std::string& bytes, const BinaryLayout& layout,
                              MutationRandom& random) {
    if (layout.count_words.empty()) return {bytes, "no count word"};
    const std::size_t at = layout.count_words[random.below(layout.count_words.size())];
    if (at + 4 > bytes.size()) return {bytes, "no word at " + std::to_string(at)};
    std::uint32_t word = 0;
    // Without the cast to unsigned char a byte of 0x80 or more would be sign-extended and set all
    // the higher bits of the word.
    for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return word_replaced(bytes, at, static_cast<std::int32_t>(word) + 1
                                        + static_cast<std::int32_t>(random.below(64)));
}

FileVariant any_word_replaced(const std::string& bytes, MutationRandom& random) {
    const std::int32_t values[] = {0, -1, INT_MAX, INT_MIN, 0x40000000};
    // Only whole words at multiples of 4 are hit: a file of 10 bytes gives offset 0 or 4. Below 4
    // bytes the offset is 0, and word_replaced reports that there is no word.
    const std::size_t at = 4 * random.below(bytes.size() / 4);
    return word_replaced(bytes, at, values[random.below(5)]);
}

// The bytes already there keep their offsets and values, so counts in the file know nothing of the
// tail.
FileVariant tail_added(const std::string& bytes, MutationRandom& random) {
    std::string longer = bytes;
    for (std::size_t i = 0; i < grown_line_bytes; ++i)
        longer.push_back(static_cast<char>(random.below(256)));
    return {longer, "100 KB added at the end"};
}

}  // namespace

// Both numbers must match the switches below, whose default is the last kind; a new case is
// reached only when its number is raised too.
int text_damage_kinds() { return 12; }
int binary_damage_kinds() { return 10; }

FileVariant damage_text_file(const std::string& bytes, int kind, MutationRandom& random) {
    switch (kind % text_damage_kinds()) {
    case 0: return truncated(bytes, random);
    case 1: return piece_dropped(bytes, lines_of(bytes), "line", random);
    case 2: return piece_doubled(bytes, lines_of(bytes), "line", random);
    case 3: return number_replaced(bytes, "0", random);
    case 4: return number_replaced(bytes, "-1", random);
    // The replacement is drawn before number_replaced draws the place, because arguments are
    // evaluated before the call; this order is part of what a seed reproduces.
    case 5: return number_replaced(bytes, pick(huge_numbers, random), random);
    case 6: return number_replaced(bytes, pick(non_numbers, random), random);
    case 7: return bytes_flipped(bytes, random);
    case 8: return line_grown(bytes, random);
    case 9: return one_byte_removed(bytes, '\r', "CR", random);
    case 10: return one_byte_removed(bytes, '\n', "LF", random);
    default: return count_raised(bytes, random);
    }
}

// An empty layout leaves the record and count kinds nothing to hit, so they return the bytes
// unchanged.
FileVariant damage_binary_file(const std::string& bytes, const BinaryLayout& layout, int kind,
                               MutationRandom& random) {
    switch (kind % binary_damage_kinds()) {
    case 0: return truncated(bytes, random);
    case 1: return piece_dropped(bytes, records_of(bytes, layout), "record", random);
    case 2: return piece_doubled(bytes, records_of(bytes, layout), "record", random);
    case 3: return count_word_replaced(bytes, layout, 0, random);
    case 4: return count_word_replaced(bytes, layout, -1, random);
    case 5: return count_word_replaced(bytes, layout, random.below(2) ? INT_MAX : 100000, random);
    case 6: return any_word_replaced(bytes, random);
    case 7: return bytes_flipped(bytes, random);
    case 8: return tail_added(bytes, random);
    default: return count_word_raised(bytes, layout, random);
    }
}

}  // namespace vk_test
