// Every field of every section a calculation reads, in both sample projects as the program
// saves them, holding a value that is no value of its kind or none a building can have.
// The fields are found from the sections themselves: each section is written by its own
// routine, its text lines are those a check of the numbers leaves as text, and every
// number of its other lines is a field. Each case is refused at opening, naming the
// section and line that hold the value, or opens and is saved back byte for byte; a value
// that is no number is then named by the calculation's input check. Texts are no numbers:
// names that read like "Infinity" open, save back and are named by no check.
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/no_number_lines.h"
#include "model/project_file.h"
#include "model/section_markers.h"
#include "platform/files.h"

#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

std::vector<std::string> words_of(const std::string& line) { return split(line, " "); }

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

// The header lines of the file the program writes, and the text of each section, marker
// line first.
struct written_project {
    std::string header;
    std::vector<std::pair<int, std::string>> sections;
};

written_project project_as_written() {
    written_project project;
    TempFolder folder;
    EXPECT_EQ(write_project_file(folder.file("P.VKP").c_str()), 0);
    const std::string bytes = read_file_bytes(folder.file("P.VKP"));
    project.header = bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n") + 2) + 2);
    for (int entry : section_write_order)
        if (program_section_table().find(entry))
            project.sections.push_back({entry, section_text(entry, false)});
    return project;
}

// Whether a calculation reads the section (it holds no results).
bool is_input(int entry) {
    return !program_section_table().holds_results(entry);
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

// Where line `line` (after the marker, from 1) of a section's text starts, and where it ends
// before its line end.
std::pair<std::size_t, std::size_t> line_span(const std::string& text, int line) {
    std::size_t start = 0;
    for (int at = 0; at < line; ++at) start = text.find("\r\n", start) + 2;
    return {start, text.find("\r\n", start)};
}

// A section's text with one place's word, or a text line's text, replaced by `value`.
std::string with_value(const std::string& text, field_place place, const std::string& value) {
    const auto [start, end] = line_span(text, place.line);
    std::string line = text.substr(start, end - start);
    if (place.word < 0) {
        // A text no longer than the one it replaces, which its field holds whole.
        const std::string colon = !line.empty() && line[0] == ':' ? ":" : "";
        line = colon + value.substr(0, line.size() - colon.size());
    } else {
        std::vector<std::string> words = words_of(line);
        words[static_cast<std::size_t>(place.word)] = value;
        line = joined(words, " ");
    }
    std::string changed = text;
    return changed.replace(start, end - start, line);
}

const std::string& text_of(const written_project& project, int entry) {
    for (const auto& section : project.sections)
        if (section.first == entry) return section.second;
    static const std::string none;
    return none;
}

struct sample_fields {
    written_project project;
    std::vector<field_place> fields;
    std::vector<field_place> texts;
};

// The sample is read into the model each time, so that every section is read within the
// building it belongs to (its grid, its storeys), whatever an earlier test left.
const sample_fields& fields_of(const std::string& sample) {
    static std::vector<std::pair<std::string, sample_fields>> known;
    const std::string path = VK_TEST_SOURCE_DIR "/../data/samples/" + sample + ".VKP";
    EXPECT_EQ(read_project_file(path.c_str()), 0);
    for (const auto& [name, found] : known)
        if (name == sample) return found;
    sample_fields found;
    found.project = project_as_written();
    for (const auto& section : found.project.sections)
        if (is_input(section.first)) add_places(section.first, found.fields, found.texts);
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

    // Opens the sample's header lines followed by the sections given; the reader's result.
    int open(const std::string& header, const std::string& sections) {
        write_file_bytes(folder.file("CASE.VKP"), header + sections);
        return read_project_file(folder.file("CASE.VKP").c_str());
    }
};

// Whether a value cannot be a number of any kind: it must always be refused. A hexadecimal
// number reads as one elsewhere, but no project file spells one so. ("nan(1)" is no number
// of the file either, but the item of a dead load's finish line may be named so: where it is
// kept, it must be saved as read.)
bool never_scans(const std::string& value) { return value == "1e" || value == "0x1C2"; }

// Whether a value is a number no field of a building can hold.
bool beyond_any_building(const std::string& value) {
    return value == "1e30" || value == "-1e30";
}

// The column flags of the settings, which their lines only ever set: a file's reading meets
// them clear, as the samples hold them.
void clear_column_flags() {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int entry = 0; entry < vkcom.hcnt[column_kind][storey]; ++entry)
            vkcom.c_h[storey][entry].OPT = 0;
}

// Reads a section's text, marker line first, as the project reader reads it within a file
// (which costs a small part of a whole file's reading), the next section's marker after it:
// the line of the value it refuses, or 0 when it takes every value.
int refused_line(int entry, const std::string& text) {
    clear_column_flags();
    project_stream file(text + section_marker_table[entry] + "\r\n");
    file.take_values_whole();
    std::string marker;
    file.read_line(marker);
    const std::size_t start = file.position();
    const int result = (*program_section_table().find(entry))(section_read_mode, file);
    const std::optional<std::size_t> refused = file.refused_value();
    if (refused) return file.line_number(start, *refused);
    if (result == bad_project_file) return -1;
    // The section holds exactly the lines its writer writes: the next marker follows them.
    if (file.line_ahead() != section_marker_table[entry])
        return file.line_number(start, file.position());
    return 0;
}

// Whether two words of a line are the same: the same text, or the same number, written in
// its field's own form ("0.5" of a "%f" field is written "0.500000").
bool same_word(const std::string& read, const std::string& written) {
    return read == written || (is_finite_number(read) && is_finite_number(written) &&
                               std::strtod(read.c_str(), nullptr) == std::strtod(written.c_str(), nullptr));
}

bool same_line(const std::string& read, const std::string& written) {
    const std::vector<std::string> a = words_of(read), b = words_of(written);
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same_word);
}

// The lines where the section, read from `text`, writes something else than it read.
std::vector<std::size_t> lines_written_otherwise(int entry, const std::string& text) {
    refused_line(entry, text);
    const std::vector<std::string> read = split_crlf_lines(text);
    const std::vector<std::string> written = split_crlf_lines(section_text(entry, false));
    std::vector<std::size_t> lines;
    for (std::size_t line = 0; line < std::max(read.size(), written.size()); ++line)
        if (line >= read.size() || line >= written.size() || !same_line(read[line], written[line]))
            lines.push_back(line);
    return lines;
}

// How the section keeps an ordinary number at the place. Read with 7 there, it writes 7 there
// again: it keeps the number, and the lines where it writes it a second time (the file holds
// a few values twice, of which one counts) are its echoes. A place where it writes no 7 is
// the copy of one that counts. A place that refuses 7 (a count, a grid line beyond the grid)
// must keep what it takes as read, with no echo.
struct kept_number {
    bool kept;
    std::vector<std::size_t> echoes;
};

kept_number how_it_keeps(const std::string& text, field_place place) {
    const std::string probed = with_value(text, place, "7");
    if (refused_line(place.entry, probed) != 0) return {true, {}};
    std::vector<std::size_t> changed = lines_written_otherwise(place.entry, probed);
    const bool kept = std::find(changed.begin(), changed.end(), static_cast<std::size_t>(place.line)) ==
                      changed.end();
    return {kept, changed};
}

// The word at a place of a section's text.
std::string word_at(const std::string& text, field_place place) {
    const std::vector<std::string> lines = split_crlf_lines(text);
    if (static_cast<std::size_t>(place.line) >= lines.size()) return {};
    const std::vector<std::string> words = words_of(lines[static_cast<std::size_t>(place.line)]);
    return static_cast<std::size_t>(place.word) < words.size()
               ? words[static_cast<std::size_t>(place.word)]
               : std::string();
}

// Whether the section writes the number at `place` from another field of the sample, which
// it keeps: read with 7 there, it writes 7 at `place` too.
bool copies_another(const sample_fields& sample, field_place place) {
    const std::string& original = text_of(sample.project, place.entry);
    return std::any_of(sample.fields.begin(), sample.fields.end(), [&](field_place other) {
        if (other.entry != place.entry || (other.line == place.line && other.word == place.word))
            return false;
        refused_line(other.entry, with_value(original, other, "7"));
        const std::string written = section_text(other.entry, false);
        return word_at(written, other) == "7" && word_at(written, place) == "7";
    });
}

// Each field holding the value in its section, read into the sample: the section's text is
// what a whole file holds.
CASE_TEST(EveryFieldOfTheProject, IsRefusedAtItsLineOrKeptAsReadAndNamedWhenNoNumber) {
    const std::string value = GetParam().value;
    const sample_fields& sample = fields_of(GetParam().sample);
    EXPECT_GT(sample.fields.size(), 300u);
    for (const field_place& place : sample.fields) {
        const std::string& original = text_of(sample.project, place.entry);
        const std::string text = with_value(original, place, value);
        // A field that holds the value already is the sample as it stands, which opens and
        // saves byte for byte.
        if (text == original) continue;
        SCOPED_TRACE(section_title(place.entry) + " line " + std::to_string(place.line) +
                     " word " + std::to_string(place.word));
        const int refused = refused_line(place.entry, text);
        const kept_number keeping = how_it_keeps(original, place);
        if (refused != 0) {
            EXPECT_EQ(refused, place.line);
        } else if (keeping.kept) {
            EXPECT_FALSE(never_scans(value));
            // A record whose first number is negative is a deleted one, which the save
            // leaves out: only a negative value may shorten the section.
            const std::vector<std::size_t> changed = lines_written_otherwise(place.entry, text);
            const bool shortened = split_crlf_lines(section_text(place.entry, false)).size() <
                                   split_crlf_lines(text).size();
            if (value == std::string("0")) {
                // A 0 is what a file leaves out: the save may write the program's default in
                // its place (a bending safety of 0 is 100 %), and lines that follow the value
                // (the pitches beside a roof shape) may stay as read.
                for (std::size_t line : changed)
                    EXPECT_TRUE(line == static_cast<std::size_t>(place.line) ||
                                std::count(keeping.echoes.begin(), keeping.echoes.end(), line))
                        << line;
            } else if (!(value[0] == '-' && shortened)) {
                EXPECT_EQ(changed, keeping.echoes);
            }
            if (is_no_number_word(value)) {
                EXPECT_TRUE(named_for_the_calculation(place));
            }
            // A real the building uses takes a value that is no number, for the calculation
            // to name; a number no building can have it refuses. Only a real the building
            // does not use, which refuses what is no number, keeps any number.
            if (beyond_any_building(value)) {
                EXPECT_NE(refused_line(place.entry, with_value(original, place, "nan")), 0);
            }
        } else {
            // Only a number the file holds twice, of which the other counts, may be dropped:
            // a value used by nothing is kept as read all the same.
            EXPECT_TRUE(is_finite_number(value));
            EXPECT_TRUE(copies_another(sample, place));
        }
        ASSERT_EQ(refused_line(place.entry, original), 0);
    }
}

CASE_TABLE(
    Values, EveryFieldOfTheProject,
    vk_test::case_list(field_value_case{"SAMPLE1", "nan"}, field_value_case{"SAMPLE2", "nan"},
                       field_value_case{"SAMPLE1", "inf"}, field_value_case{"SAMPLE2", "inf"},
                       field_value_case{"SAMPLE1", "-inf"}, field_value_case{"SAMPLE2", "-inf"},
                       field_value_case{"SAMPLE1", "0.5"}, field_value_case{"SAMPLE2", "0.5"},
                       field_value_case{"SAMPLE1", "1e"}, field_value_case{"SAMPLE2", "1e"},
                       field_value_case{"SAMPLE1", "0x1C2"}, field_value_case{"SAMPLE2", "0x1C2"},
                       field_value_case{"SAMPLE1", "nan(1)"}, field_value_case{"SAMPLE2", "nan(1)"},
                       field_value_case{"SAMPLE1", "ten"}, field_value_case{"SAMPLE2", "ten"},
                       field_value_case{"SAMPLE1", "1e39"}, field_value_case{"SAMPLE2", "1e39"},
                       field_value_case{"SAMPLE1", "1e30"}, field_value_case{"SAMPLE2", "1e30"},
                       field_value_case{"SAMPLE1", "-1e30"}, field_value_case{"SAMPLE2", "-1e30"},
                       field_value_case{"SAMPLE1", "-7"}, field_value_case{"SAMPLE2", "-7"},
                       field_value_case{"SAMPLE1", "0"}, field_value_case{"SAMPLE2", "0"},
                       field_value_case{"SAMPLE1", "99999"}, field_value_case{"SAMPLE2", "99999"},
                       // beyond the grid of both samples (X1-X3 and X1-X6, Y1-Y4)
                       field_value_case{"SAMPLE1", "7"}, field_value_case{"SAMPLE2", "7"}),
    sample_and_value_name());

// A value the building does not use, in a whole sample file: the section's marker entry,
// the line after the marker (from 1) and the word, a number to keep there and a value of
// that place's kind that does not scan.
struct spare_value_case {
    int entry;
    int line;
    int word;
    const char* kept;
    const char* refused;
};

class SpareValuesOfTheProject : public ::testing::TestWithParam<spare_value_case> {
protected:
    TempFolder folder;

    // SAMPLE2 as the program saves it, with the case's place holding `value`.
    static std::string sample_with(const std::string& value) {
        const spare_value_case& c = GetParam();
        const std::string bytes =
            read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP");
        const std::size_t marker_at =
            bytes.find(std::string(section_marker_table[c.entry]) + "\r\n");
        EXPECT_NE(marker_at, std::string::npos);
        return bytes.substr(0, marker_at) +
               with_value(bytes.substr(marker_at), {c.entry, c.line, c.word}, value);
    }
};

// Opens with the number there and saves it back byte for byte; a value that does not scan
// there is refused, naming its own line.
CASE_TEST(SpareValuesOfTheProject, AreKeptAsReadOrRefusedAtTheirLine) {
    const spare_value_case& c = GetParam();
    const std::string kept = sample_with(c.kept);
    write_file_bytes(folder.file("KEPT.VKP"), kept);
    ASSERT_EQ(read_project_file(folder.file("KEPT.VKP").c_str()), 0);
    ASSERT_EQ(write_project_file(folder.file("SAVED.VKP").c_str()), 0);
    EXPECT_TRUE(read_file_bytes(folder.file("SAVED.VKP")) == kept);

    write_file_bytes(folder.file("REFUSED.VKP"), sample_with(c.refused));
    EXPECT_EQ(read_project_file(folder.file("REFUSED.VKP").c_str()), bad_project_file);
    ASSERT_TRUE(project_file_value_refused().has_value());
    EXPECT_EQ(project_file_value_refused()->entry, c.entry);
    EXPECT_EQ(project_file_value_refused()->line, c.line);
}

// Each section's places of values used by nothing, by their kind: reals, and whole numbers
// of 16 bits.
CASE_TABLE(Places, SpareValuesOfTheProject,
           vk_test::case_list(spare_value_case{92, 101, 9, "-7", "nan"},   // BRACE
                              spare_value_case{105, 5, 3, "12.5", "inf"},  // BRACETAN
                              spare_value_case{93, 101, 5, "0.5", "ten"},  // CJOIN
                              spare_value_case{174, 6, 0, "3", "0.5"},     // GJOIN
                              spare_value_case{174, 6, 9, "99999", "nan"},
                              spare_value_case{94, 5, 2, "1.5", "1e39"},  // SJOIN
                              spare_value_case{95, 5, 1, "-2", "0.5"},    // DJOIN
                              spare_value_case{95, 5, 9, "2.25", "-inf"},
                              spare_value_case{96, 5, 9, "1e-05", "nan"},  // KABEMEN
                              spare_value_case{97, 5, 3, "450", "ten"},    // KAIKOU
                              spare_value_case{81, 2, 15, "0.5", "nan"},   // SOKUDOATU
                              spare_value_case{81, 3, 0, "-7", "inf"},
                              spare_value_case{160, 1, 3, "5", "0.5"},  // ZONE
                              spare_value_case{160, 2, 7, "0.5", "nan"},
                              spare_value_case{160, 7, 16, "3.5", "ten"},
                              spare_value_case{160, 12, 19, "-1", "nan"},
                              spare_value_case{112, 19, 0, "3", "0.5"},  // HEYAMEI1
                              spare_value_case{112, 20, 16, "0.5", "nan"},
                              spare_value_case{112, 21, 19, "-7", "inf"}),
           [](const ::testing::TestParamInfo<spare_value_case>& info) {
               return "entry" + std::to_string(info.param.entry) + "_line" +
                      std::to_string(info.param.line) + "_word" + std::to_string(info.param.word);
           });

// Every text line of a sample holding the word at once: the project opens, saves back byte
// for byte, and no check takes a text for a number.
class EveryTextOfTheProject : public EveryFieldOfTheProject {};

CASE_TEST(EveryTextOfTheProject, IsNoNumber) {
    const std::string value = GetParam().value;
    const sample_fields& sample = fields_of(GetParam().sample);
    EXPECT_GT(sample.texts.size(), 20u);
    written_project project = sample.project;
    for (auto& [entry, text] : project.sections)
        for (const field_place& place : sample.texts)
            if (place.entry == entry) text = with_value(text, place, value);
    std::string sections;
    for (const auto& section : project.sections) sections += section.second;
    ASSERT_EQ(open(project.header, sections), 0);
    for (const auto& [entry, text] : project.sections)
        EXPECT_TRUE(section_text(entry, false) == text) << section_title(entry);
    EXPECT_TRUE(input_lines_with_no_number().empty());
}

CASE_TABLE(Names, EveryTextOfTheProject,
           vk_test::case_list(field_value_case{"SAMPLE1", "Infinity"},
                              field_value_case{"SAMPLE2", "NaN"},
                              field_value_case{"SAMPLE2", "inf X"},
                              field_value_case{"SAMPLE2", "Tower INF 21"}),
           [](const auto& info) { return std::to_string(info.index); });

// Every text line a sample holds empty, given a text its field holds whole: a text field
// keeps it as read, and a line that keeps no text refuses it there. Of a table's records,
// which repeat their lines, those within the first most_tried lines are tried.
class EveryEmptyTextOfTheProject : public EveryFieldOfTheProject {};

CASE_TEST(EveryEmptyTextOfTheProject, IsKeptAsReadOrRefusedAtItsLine) {
    const sample_fields& sample = fields_of(GetParam().sample);
    std::size_t tried = 0;
    for (const field_place& place : sample.texts) {
        const std::string& original = text_of(sample.project, place.entry);
        const auto [start, end] = line_span(original, place.line);
        const std::string line = original.substr(start, end - start);
        if ((!line.empty() && line != ":") || place.line > static_cast<int>(most_tried)) continue;
        SCOPED_TRACE(section_title(place.entry) + " line " + std::to_string(place.line));
        const std::string text = std::string(original).insert(end, GetParam().value);
        const int refused = refused_line(place.entry, text);
        if (refused != 0)
            EXPECT_EQ(refused, place.line);
        else
            EXPECT_EQ(lines_written_otherwise(place.entry, text), std::vector<std::size_t>{});
        ++tried;
    }
    EXPECT_GT(tried, 100u);
}

CASE_TABLE(Texts, EveryEmptyTextOfTheProject,
           vk_test::case_list(field_value_case{"SAMPLE1", "memo"},
                              field_value_case{"SAMPLE2", "T 21"}),
           sample_and_value_name());

// A text line changed as no field holds it: a text longer than any text field, a NUL byte
// within the text, the colon of a ":" line dropped. Empty when the change does not apply.
struct text_change {
    const char* name;
    std::string (*changed)(const std::string& line);
};

constexpr text_change text_changes[] = {
    {"longer_than_any_field",
     [](const std::string& line) {
         return line.substr(0, line.rfind(':', 0) == 0 ? 1 : 0) + std::string(300, 'x');
     }},
    {"nul_within", [](const std::string& line) { return line + std::string(1, '\0') + "x"; }},
    {"colon_dropped",
     [](const std::string& line) {
         return line.rfind(':', 0) == 0 ? line.substr(1) + "x" : std::string();
     }},
};

// Every text line of a sample changed so: refused at its line, or (a field long enough)
// kept as read. Never cut or rewritten by the save. Of a table's records, which repeat their
// lines, those within the first most_tried lines are tried.
class EveryTextLineOfTheProject : public EveryFieldOfTheProject {};

CASE_TEST(EveryTextLineOfTheProject, IsKeptWholeOrRefusedAtItsLine) {
    const sample_fields& sample = fields_of(GetParam().sample);
    for (const text_change& change : text_changes) {
        std::size_t refused_lines = 0;
        for (const field_place& place : sample.texts) {
            if (place.line > static_cast<int>(most_tried)) continue;
            const std::string& original = text_of(sample.project, place.entry);
            const auto [start, end] = line_span(original, place.line);
            const std::string line = change.changed(original.substr(start, end - start));
            if (line.empty()) continue;
            SCOPED_TRACE(std::string(change.name) + " " + section_title(place.entry) + " line " +
                         std::to_string(place.line));
            const std::string text = std::string(original).replace(start, end - start, line);
            const int refused = refused_line(place.entry, text);
            if (refused != 0)
                EXPECT_EQ(refused, place.line);
            else
                EXPECT_EQ(lines_written_otherwise(place.entry, text), std::vector<std::size_t>{});
            refused_lines += refused != 0;
        }
        EXPECT_GT(refused_lines, 20u) << change.name;
    }
}

CASE_TABLE(Samples, EveryTextLineOfTheProject,
           vk_test::case_list(field_value_case{"SAMPLE1", ""}, field_value_case{"SAMPLE2", ""}),
           [](const auto& info) { return std::string(info.param.sample); });

// The lines of a section that hold values (its text lines hold none), found from what it
// writes: in a section of more lines than most_tried, past the first most_tried lines only
// the first line of each length, since a table's records repeat their lines.
std::vector<int> lines_with_values(int entry) {
    const std::vector<std::string> lines = split_crlf_lines(section_text(entry, false));
    const std::vector<std::string> checked = split_crlf_lines(section_text(entry, true));
    std::set<std::size_t> lengths;
    std::vector<int> found;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const bool new_length = lengths.insert(words_of(lines[line]).size()).second;
        if (checked[line] != ":" && (line <= most_tried || new_length))
            found.push_back(static_cast<int>(line));
    }
    return found;
}

// Every line of a section, text lines included, found from what it writes: in a section of
// more lines than most_tried, past the first most_tried lines only the first line of each
// length.
std::vector<int> every_line(int entry) {
    const std::vector<std::string> lines = split_crlf_lines(section_text(entry, false));
    std::set<std::size_t> lengths;
    std::vector<int> found;
    for (std::size_t line = 1; line < lines.size(); ++line)
        if (lengths.insert(words_of(lines[line]).size()).second || line <= most_tried)
            found.push_back(static_cast<int>(line));
    return found;
}

// Whether line `line` of a section's text counts the records that follow it: it holds one
// whole number alone. A record written twice or left out makes it name other records than
// follow it.
bool is_count_line(const std::string& text, int line) {
    const auto [start, end] = line_span(text, line);
    const std::string count = text.substr(start, end - start);
    return !count.empty() && count.find_first_not_of("0123456789") == std::string::npos;
}

// How a line of a section is changed: short of its last value, with one value more, written
// twice, left out.
enum class line_change { short_of_a_value, a_value_more, doubled, dropped };

// A section's text with line `line` (after the marker, from 1) changed so.
std::string with_line_changed(const std::string& text, int line, line_change change) {
    const auto [start, end] = line_span(text, line);
    switch (change) {
        case line_change::a_value_more:
            return std::string(text).insert(end, " 7");
        case line_change::doubled:
            return std::string(text).insert(start, text.substr(start, end + 2 - start));
        case line_change::dropped:
            return std::string(text).erase(start, end + 2 - start);
        case line_change::short_of_a_value:
            break;
    }
    const std::size_t blank = text.rfind(' ', end);
    const std::size_t cut = blank == std::string::npos || blank < start ? start : blank;
    return std::string(text).erase(cut, end - cut);
}

struct line_change_case {
    const char* sample;
    line_change change;
    const char* name;
};

class EveryLineOfTheProject : public ::testing::TestWithParam<line_change_case> {};

// Every line of every section of a sample changed, read by its section as a whole file
// holds it: a line short of a value or with one more is refused naming that line; a line
// written twice or left out is refused at that line or at one after it, where the lines
// first leave what the writer writes, or at the count of the records it belongs to. Or the
// section takes the lines as lines the building can have and writes them back as read.
CASE_TEST(EveryLineOfTheProject, ChangedIsRefusedWhereItLeavesTheWritersLinesOrKeptAsRead) {
    const line_change_case& c = GetParam();
    const sample_fields& sample = fields_of(c.sample);
    const bool whole_line = c.change == line_change::doubled || c.change == line_change::dropped;
    std::size_t tried = 0;
    std::size_t refused_lines = 0;
    for (const auto& [entry, original] : sample.project.sections) {
        for (int line : whole_line ? every_line(entry) : lines_with_values(entry)) {
            SCOPED_TRACE(section_title(entry) + " line " + std::to_string(line));
            const std::string text = with_line_changed(original, line, c.change);
            const int refused = refused_line(entry, text);
            if (refused != 0 && whole_line)
                EXPECT_TRUE(refused >= line || is_count_line(original, refused)) << refused;
            else if (refused != 0)
                EXPECT_EQ(refused, line);
            else
                EXPECT_EQ(lines_written_otherwise(entry, text), std::vector<std::size_t>{});
            ++tried;
            refused_lines += refused != 0;
        }
        ASSERT_EQ(refused_line(entry, original), 0) << section_title(entry);
    }
    EXPECT_GT(tried, 1000u);
    if (whole_line) {
        EXPECT_EQ(refused_lines, tried);
    }
}

CASE_TABLE(Changes, EveryLineOfTheProject,
           vk_test::case_list(line_change_case{"SAMPLE1", line_change::short_of_a_value, "short"},
                              line_change_case{"SAMPLE1", line_change::a_value_more, "long"},
                              line_change_case{"SAMPLE1", line_change::doubled, "doubled"},
                              line_change_case{"SAMPLE1", line_change::dropped, "dropped"},
                              line_change_case{"SAMPLE2", line_change::short_of_a_value, "short"},
                              line_change_case{"SAMPLE2", line_change::a_value_more, "long"},
                              line_change_case{"SAMPLE2", line_change::doubled, "doubled"},
                              line_change_case{"SAMPLE2", line_change::dropped, "dropped"}),
           [](const ::testing::TestParamInfo<line_change_case>& info) {
               return std::string(info.param.sample) + "_" + info.param.name;
           });

}  // namespace
}  // namespace vk_test
