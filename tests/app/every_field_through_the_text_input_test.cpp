// Every field of both sample projects holding a value the text input may show otherwise (no
// number, a negative, zero, a figure beyond its choices, a fraction), opened as File > Open
// opens a project: the text input loads and stores the whole model on opening and again on
// every save, and neither may change what the file held. The project as the reader alone
// writes it back is the measure; the project saved after the opening must be that, byte for
// byte. Each value is put into every field that takes it at once, one project per value; a
// field whose value the reader refuses is left as it was.
#include "calc/wall_strengths.h"
#include "model/no_number_lines.h"
#include "platform/simulate.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/stream_capture.h"
#include "tests/support/text_parts.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

// One section of a project file: its marker line and the lines after it, with their CR LF.
struct file_section {
    std::string marker;
    std::vector<std::string> lines;
};

// The lines before the first section, and the sections in their order.
struct sectioned_file {
    std::vector<std::string> head;
    std::vector<file_section> sections;
};

bool is_marker(const std::string& line) { return line.rfind("*_", 0) == 0; }

sectioned_file sections_of(const std::string& bytes) {
    sectioned_file file;
    for (const std::string& line : split_crlf_lines(bytes)) {
        if (is_marker(line))
            file.sections.push_back({line, {}});
        else if (file.sections.empty())
            file.head.push_back(line);
        else
            file.sections.back().lines.push_back(line);
    }
    return file;
}

std::string bytes_of_file(const sectioned_file& file) {
    std::string bytes;
    for (const std::string& line : file.head) bytes += line + "\r\n";
    for (const file_section& section : file.sections) {
        bytes += section.marker + "\r\n";
        for (const std::string& line : section.lines) bytes += line + "\r\n";
    }
    return bytes;
}

int section_entry(const std::string& marker) {
    for (int entry : section_write_order)
        if (marker == section_marker_table[entry]) return entry;
    return -1;
}

// Whether the project reader takes the section's text: it is read alone over the model the
// sections before it left, as the reader reads it within a whole file (the column flags of
// the settings are as many as the columns read before them).
bool section_is_taken(const file_section& section) {
    const int entry = section_entry(section.marker);
    const project_section_routine* routine = entry < 0 ? nullptr : program_section_table().find(entry);
    if (!routine) return true;
    std::string text;
    for (const std::string& line : section.lines) text += line + "\r\n";
    project_stream file(text);
    file.take_values_whole();
    return (*routine)(section_read_mode, file) == 0 && !file.refused_value();
}

// A line of more words than this is a row of a grid: its first two and its last numbers stand
// for it. A section of more lines is a table of records whose lines repeat: each number of a
// line of a given length is tried in the first line of that length.
constexpr std::size_t widest_tried_line = 64;
constexpr std::size_t longest_tried_section = 64;

bool is_tried_word(const std::vector<std::string>& words, std::size_t word) {
    if (!is_finite_number(words[word])) return false;
    return words.size() <= widest_tried_line || word < 2 || word + 1 == words.size();
}

// Puts `value` into every number of the section's non-text lines that the reader takes with
// it, one field after another, each kept only where the section still reads.
void put_value_where_taken(file_section& section, const std::string& value) {
    if (!program_section_table().find(section_entry(section.marker)) ||
        program_section_table().holds_results(section_entry(section.marker)))
        return;
    std::set<std::pair<std::size_t, std::size_t>> tried;
    const bool table = section.lines.size() > longest_tried_section;
    for (std::string& line : section.lines) {
        if (!line.empty() && line[0] == ':') continue;
        std::vector<std::string> words = split(line, " ");
        for (std::size_t word = 0; word < words.size(); ++word) {
            if (!is_tried_word(words, word)) continue;
            if (table && !tried.insert({words.size(), word}).second) continue;
            const std::string kept = line;
            std::vector<std::string> changed = words;
            changed[word] = value;
            line = joined(changed, " ");
            if (section_is_taken(section)) {
                words = changed;
            } else {
                line = kept;
                section_is_taken(section);  // the model as the kept text leaves it
            }
        }
    }
}

// Reads `project` from `path`; where the whole file refuses a value that its section alone
// takes (a grid line beyond the grid, a count of another section), that section is put back
// as the sample has it and the file read again; where it refuses a section left as the
// sample has it (its column flags no longer match the columns of a changed section before
// it), the nearest changed section before it is put back. False when a refusal names no
// section.
bool read_with_what_the_whole_file_takes(sectioned_file& project, const sectioned_file& sample,
                                         const std::string& path) {
    for (;;) {
        write_file_bytes(path, bytes_of_file(project));
        if (read_project_file(path.c_str()) == 0) return true;
        const std::optional<refused_project_value>& refused = project_file_value_refused();
        if (!refused) return false;
        std::optional<std::size_t> put_back;
        for (std::size_t s = 0; s < project.sections.size(); ++s) {
            if (project.sections[s].lines != sample.sections[s].lines) put_back = s;
            if (project.sections[s].marker == section_marker_table[refused->entry]) break;
        }
        if (!put_back) return false;
        project.sections[*put_back] = sample.sections[*put_back];
    }
}

// Values the opening sets itself, whatever the file holds there: the storey multipliers of a
// wall make-up (worked out from its faces); a room's floor ratio and label when it follows a
// floor make-up (taken from that entry); the marks of the revised wind rules (always set); and
// the drift angle of the stiffness check and the zone's deflection limits where the file left
// them out with a 0 (an older file's mark for the program's default); the settings' effective
// shear coefficient, velocity pressure reduction and heavy snow weight (worked out from the
// general items). A word of -1 stands for the whole line.
struct worked_out_value {
    const char* marker_start;
    std::size_t line;
    int word;
};

constexpr worked_out_value worked_out_values[] = {
    {"*_T3KABES_", 14, -1}, {"*_HEYAMEI", 2, -1}, {"*_HEYAMEI", 18, 4}, {"*_SOKUDOATU_", 1, 1},
    {"*_SOKUDOATU_", 1, 2}, {"*_KEISAN_", 2, 0},  {"*_ZONE_", 2, 1},    {"*_ZONE_", 2, 2},
    {"*_KAR_", 7, 6},       {"*_KAR_", 7, 7},     {"*_KAR_", 7, 8},
};

// A line with the values worked out again left out.
std::string without_worked_out_values(const std::string& marker, std::size_t line,
                                      const std::string& text) {
    std::vector<std::string> words = split(text, " ");
    for (const worked_out_value& value : worked_out_values) {
        if (marker.rfind(value.marker_start, 0) != 0 || value.line != line) continue;
        if (value.word < 0) return "";
        if (static_cast<std::size_t>(value.word) < words.size()) words[value.word] = "";
    }
    return joined(words, " ");
}

// The lines where two project files differ, each named by its section and its line there; a
// section whose lines differ in number is named once.
std::string differences(const std::string& expected, const std::string& actual) {
    const sectioned_file a = sections_of(expected), b = sections_of(actual);
    if (a.sections.size() != b.sections.size()) return "the sections differ in number\n";
    std::string found;
    for (std::size_t s = 0; s < a.sections.size(); ++s) {
        const file_section &left = a.sections[s], &right = b.sections[s];
        if (left.lines.size() != right.lines.size()) {
            found += left.marker + ": " + std::to_string(left.lines.size()) + " lines saved as " +
                     std::to_string(right.lines.size()) + "\n";
            continue;
        }
        for (std::size_t k = 0; k < left.lines.size(); ++k)
            if (without_worked_out_values(left.marker, k + 1, left.lines[k]) !=
                without_worked_out_values(left.marker, k + 1, right.lines[k]))
                found += left.marker + " line " + std::to_string(k + 1) + ": [" + left.lines[k] +
                         "] saved as [" + right.lines[k] + "]\n";
    }
    return found;
}

struct field_value_case {
    const char* sample;
    const char* value;
};

class EveryFieldThroughTheTextInput : public MainWindowTest,
                                      public ::testing::WithParamInterface<field_value_case> {
protected:
    // The project as File > Open opens it and a save then writes it.
    std::string opened_and_saved(const std::string& path) {
        script(PromptKind::open_file, dialog_filter, 1, path);
        platform::simulate_menu_choice(MainForm->FileOpenItem);
        EXPECT_EQ(project_path + ".VKP", path) << "the project did not open";
        MainForm->FileSaveItemClick();
        return read_file_bytes(path);
    }
};

CASE_TEST(EveryFieldThroughTheTextInput, IsSavedAsTheReaderReadIt) {
    const std::string sample_path =
        VK_TEST_SOURCE_DIR "/../data/samples/" + std::string(GetParam().sample) + ".VKP";
    const sectioned_file sample = sections_of(read_file_bytes(sample_path));
    sectioned_file project = sample;
    ASSERT_EQ(read_project_file(sample_path.c_str()), 0);
    for (file_section& section : project.sections) put_value_where_taken(section, GetParam().value);
    ASSERT_NE(bytes_of_file(project), bytes_of_file(sample));
    ASSERT_TRUE(read_with_what_the_whole_file_takes(project, sample, file("CASE.VKP")));
    ASSERT_EQ(write_project_file(file("READ.VKP").c_str()), 0);
    const std::string as_read = read_file_bytes(file("READ.VKP"));

    start();
    MainForm->show();
    const std::string saved = opened_and_saved(file("CASE.VKP"));
    const std::string differing = differences(as_read, saved);
    EXPECT_TRUE(differing.empty()) << differing;
}

CASE_TABLE(Values, EveryFieldThroughTheTextInput,
           vk_test::case_list(field_value_case{"SAMPLE1", "nan"}, field_value_case{"SAMPLE2", "nan"},
                              field_value_case{"SAMPLE1", "-inf"}, field_value_case{"SAMPLE2", "inf"},
                              field_value_case{"SAMPLE1", "-7"}, field_value_case{"SAMPLE2", "-7"},
                              field_value_case{"SAMPLE1", "0"}, field_value_case{"SAMPLE2", "0"},
                              field_value_case{"SAMPLE1", "9"}, field_value_case{"SAMPLE2", "9"},
                              field_value_case{"SAMPLE1", "0.123456"},
                              field_value_case{"SAMPLE2", "0.123456"}),
           sample_and_value_name());

}  // namespace
}  // namespace vk_test
