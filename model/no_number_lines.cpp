#include "model/no_number_lines.h"

#include "platform/sjis_text.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool is_text_line(std::string_view line) { return !line.empty() && line.front() == ':'; }

bool holds_no_number(std::string_view line) {
    // "nan", "inf" and "infinity" all hold an "n": a line of figures alone is passed at once.
    if (line.find_first_of("nN") == std::string_view::npos) return false;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (is_no_number_word(line.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

// The lines of one section's text, its marker line first, that hold such a number.
void add_lines_of_section(int entry, std::string_view text, std::vector<no_number_line>& lines) {
    int line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view content = text.substr(start, end - start);
        if (line > 0 && !is_text_line(content) && holds_no_number(content))
            lines.push_back({entry, line});
        ++line;
        start = end + 2;
    }
}

std::string lower_case(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The lines of one section that hold such a number: where its reals, looked at, are no
// number, and where the rest of what it writes for a check of its numbers shows one.
void add_lines_of_section(int entry, const project_section_routine& routine, std::string& written,
                          std::vector<no_number_line>& lines) {
    written.clear();
    project_stream file = project_stream::checking_numbers_into(written);
    routine(section_write_mode, file);
    file.failed();  // hands what the routine wrote to `written`
    std::vector<no_number_line> found;
    for (int line : file.lines_with_no_number()) found.push_back({entry, line});
    add_lines_of_section(entry, written, found);
    std::sort(found.begin(), found.end(), [](const no_number_line& a, const no_number_line& b) {
        return a.line < b.line;
    });
    for (std::size_t k = 0; k < found.size(); ++k)
        if (k == 0 || found[k].line != found[k - 1].line) lines.push_back(found[k]);
}

}  // namespace

std::vector<no_number_line> input_lines_with_no_number(const project_section_table& table) {
    std::vector<no_number_line> lines;
    std::string written;
    for (int entry : section_write_order) {
        const project_section_routine* routine = table.find(entry);
        if (!routine || table.holds_results(entry)) continue;
        add_lines_of_section(entry, *routine, written, lines);
    }
    return lines;
}

bool is_no_number_word(std::string_view word) {
    if (!word.empty() && (word.front() == '-' || word.front() == '+')) word.remove_prefix(1);
    const std::string lower = lower_case(word);
    return lower == "nan" || lower == "inf" || lower == "infinity";
}

std::string section_title(int entry) {
    const std::string marker = section_marker_table[entry];
    // The title follows the last "_" but the closing one; a double-byte character may end
    // in the byte of "_", so the bytes are walked character by character.
    std::size_t title_start = 0;
    std::size_t closing = marker.size();
    for (std::size_t at = 0; at < marker.size();) {
        if (is_sjis_lead_byte(static_cast<unsigned char>(marker[at]))) {
            at += 2;
            continue;
        }
        if (marker[at] == '_') {
            const std::string rest = marker.substr(at + 1);
            if (rest.empty() || rest == "*") {
                closing = at;
                break;
            }
            title_start = at + 1;
        }
        ++at;
    }
    return marker.substr(title_start, closing - title_start);
}
