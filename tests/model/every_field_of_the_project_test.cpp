// Every field of every section a calculation reads, in both sample projects as the program
// saves them, holding a value that is no value of its kind or none a building can have.
// The fields are found from the sections themselves: each section is written by its own
// routine, its text lines are those a check of the numbers leaves as text, and every
// number of its other lines is a field. Each case is refused at opening, naming the
// section and line that hold the value, or opens and is saved back byte for byte; a value
// that is no number is then named by the calculation's input check. Texts are no numbers:
// names that read like "Infinity" open, save back and are named by no check.
#include "model/no_number_lines.h"
#include "model/project_file.h"
#include "platform/files.h"

#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(' ', start)) != std::string::npos; start = end + 1)
        words.push_back(line.substr(start, end - start));
    words.push_back(line.substr(start));
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (std::size_t k = 0; k < words.size(); ++k) line += (k ? " " : "") + words[k];
    return line;
}

bool is_finite_number(const std::string& word) {
    if (word.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// The text one section writes of the model, whole or for a check of its numbers.
std::string section_text(int entry, bool checking) {
    std::string text;
    project_stream file = checking ? project_stream::checking_numbers_into(text)
                                   : project_stream::writing_into(text);
    (*program_section_table().find(entry))(section_write_mode, file);
    file.failed();
    return text;
}

// A place of a project file: the section's marker entry, the line after the marker (from
// 1) and the word of the line; the word -1 stands for the text of a text line.
struct field_place {
    int entry;
    int line;
    int word;
};

// The sections of a project and where each begins in the file the program writes.
struct written_project {
    std::string bytes;
    std::vector<std::pair<int, std::size_t>> sections;
};

written_project project_as_written() {
    written_project project;
    TempFolder folder;
    EXPECT_EQ(write_project_file(folder.file("P.VKP").c_str()), 0);
    project.bytes = read_file_bytes(folder.file("P.VKP"));
    const project_section_table& table = program_section_table();
    for (int entry : section_write_order) {
        if (!table.find(entry) || table.holds_results(entry)) continue;
        const std::size_t at = project.bytes.find(section_text(entry, false));
        EXPECT_NE(at, std::string::npos) << section_title(entry);
        project.sections.push_back({entry, at});
    }
    return project;
}

// A line of more words than this is a row of a grid, of one kind: its first two and last
// fields stand for it. A section of more lines is a table of records whose lines repeat:
// each field of a line of a given length is tried once.
constexpr std::size_t most_tried = 64;

// The fields and the text lines of one section, found from what it writes.
void add_places(int entry, std::vector<field_place>& fields, std::vector<field_place>& texts) {
    const std::vector<std::string> lines = split_crlf_lines(section_text(entry, false));
    const std::vector<std::string> checked = split_crlf_lines(section_text(entry, true));
    std::set<std::pair<std::size_t, int>> seen;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (checked[line] == ":") {
            texts.push_back({entry, static_cast<int>(line), -1});
            continue;
        }
        const std::vector<std::string> words = words_of(lines[line]);
        std::vector<int> tried;
        for (std::size_t word = 0; word < words.size(); ++word)
            if (is_finite_number(words[word])) tried.push_back(static_cast<int>(word));
        if (words.size() > most_tried && tried.size() > 3) tried = {tried[0], tried[1], tried.back()};
        for (int word : tried)
            if (lines.size() <= most_tried || seen.insert({words.size(), word}).second)
                fields.push_back({entry, static_cast<int>(line), word});
    }
}

// The project file with one place's word, or a text line's text, replaced by `value`.
std::string with_value(const written_project& project, field_place place, const std::string& value) {
    std::size_t start = 0;
    for (const auto& [entry, at] : project.sections)
        if (entry == place.entry) start = at;
    for (int line = 0; line < place.line; ++line) start = project.bytes.find("\r\n", start) + 2;
    const std::size_t end = project.bytes.find("\r\n", start);
    std::string line = project.bytes.substr(start, end - start);
    if (place.word < 0) {
        line = (line.empty() || line[0] != ':' ? "" : ":") + value;
    } else {
        std::vector<std::string> words = words_of(line);
        words[static_cast<std::size_t>(place.word)] = value;
        line = joined(words);
    }
    std::string bytes = project.bytes;
    return bytes.replace(start, end - start, line);
}

struct sample_fields {
    written_project project;
    std::vector<field_place> fields;
    std::vector<field_place> texts;
};

const sample_fields& fields_of(const std::string& sample) {
    static std::vector<std::pair<std::string, sample_fields>> known;
    for (const auto& [name, found] : known)
        if (name == sample) return found;
    const std::string path = VK_TEST_SOURCE_DIR "/../data/samples/" + sample + ".VKP";
    EXPECT_EQ(read_project_file(path.c_str()), 0);
    sample_fields found;
    found.project = project_as_written();
    for (const auto& section : found.project.sections)
        add_places(section.first, found.fields, found.texts);
    known.push_back({sample, std::move(found)});
    return known.back().second;
}

bool named_for_the_calculation(field_place place) {
    const std::vector<no_number_line> lines = input_lines_with_no_number();
    return std::any_of(lines.begin(), lines.end(), [&](const no_number_line& at) {
        return at.entry == place.entry && at.line == place.line;
    });
}

struct field_value_case {
    const char* sample;
    const char* value;
};

class EveryFieldOfTheProject : public ::testing::TestWithParam<field_value_case> {
protected:
    TempFolder folder;

    // Opens the file as bytes; the reader's result.
    int open(const std::string& bytes) {
        write_file_bytes(folder.file("CASE.VKP"), bytes);
        return read_project_file(folder.file("CASE.VKP").c_str());
    }

    std::string saved() {
        EXPECT_EQ(write_project_file(folder.file("SAVED.VKP").c_str()), 0);
        return read_file_bytes(folder.file("SAVED.VKP"));
    }
};

// Whether a value cannot be a number of any kind: it must always be refused.
bool never_scans(const std::string& value) { return value == "1e" || value == "ten"; }

CASE_TEST(EveryFieldOfTheProject, IsRefusedAtItsLineOrKeptAsReadAndNamedWhenNoNumber) {
    const std::string value = GetParam().value;
    const sample_fields& sample = fields_of(GetParam().sample);
    EXPECT_GT(sample.fields.size(), 300u);
    for (const field_place& place : sample.fields) {
        const std::string bytes = with_value(sample.project, place, value);
        SCOPED_TRACE(section_title(place.entry) + " line " + std::to_string(place.line) +
                     " word " + std::to_string(place.word));
        const int result = open(bytes);
        if (result == bad_project_file) {
            ASSERT_TRUE(project_file_value_refused().has_value());
            EXPECT_EQ(project_file_value_refused()->entry, place.entry);
            EXPECT_EQ(project_file_value_refused()->line, place.line);
            continue;
        }
        ASSERT_EQ(result, 0);
        EXPECT_FALSE(never_scans(value));
        EXPECT_TRUE(saved() == bytes);
        if (!is_finite_number(value)) {
            EXPECT_TRUE(named_for_the_calculation(place));
        }
    }
}

CASE_TABLE(Values, EveryFieldOfTheProject,
           vk_test::case_list(field_value_case{"SAMPLE1", "nan"}, field_value_case{"SAMPLE2", "nan"},
                              field_value_case{"SAMPLE1", "inf"}, field_value_case{"SAMPLE2", "inf"},
                              field_value_case{"SAMPLE1", "-inf"}, field_value_case{"SAMPLE2", "-inf"},
                              field_value_case{"SAMPLE1", "0.5"}, field_value_case{"SAMPLE2", "0.5"},
                              field_value_case{"SAMPLE1", "1e"}, field_value_case{"SAMPLE2", "1e"},
                              field_value_case{"SAMPLE1", "ten"}, field_value_case{"SAMPLE2", "ten"},
                              field_value_case{"SAMPLE1", "1e39"}, field_value_case{"SAMPLE2", "1e39"},
                              field_value_case{"SAMPLE1", "-7"}, field_value_case{"SAMPLE2", "-7"}),
           [](const auto& info) {
               std::string name = std::string(info.param.sample) + "_" + info.param.value;
               for (char& c : name)
                   if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
               return name;
           });

// Every text line of a sample holding the word at once: the project opens, saves back byte
// for byte, and no check takes a text for a number.
class EveryTextOfTheProject : public EveryFieldOfTheProject {};

CASE_TEST(EveryTextOfTheProject, IsNoNumber) {
    const std::string value = GetParam().value;
    const sample_fields& sample = fields_of(GetParam().sample);
    EXPECT_GT(sample.texts.size(), 20u);
    written_project project = sample.project;
    // From the file's end back, so that the places before each change stay where they were.
    for (auto place = sample.texts.rbegin(); place != sample.texts.rend(); ++place)
        project.bytes = with_value(project, *place, value);
    ASSERT_EQ(open(project.bytes), 0);
    EXPECT_TRUE(saved() == project.bytes);
    EXPECT_TRUE(input_lines_with_no_number().empty());
}

CASE_TABLE(Names, EveryTextOfTheProject,
           vk_test::case_list(field_value_case{"SAMPLE1", "Infinity"},
                              field_value_case{"SAMPLE2", "NaN"},
                              field_value_case{"SAMPLE2", "inf X"},
                              field_value_case{"SAMPLE2", "Tower INF 21"}),
           [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace vk_test
