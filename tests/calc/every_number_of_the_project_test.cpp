// Every number the calculation reads from a project must be one. The table of fields is made
// from the sections themselves: every section a calculation reads is written by its own
// routine, and each of its numbers is replaced by "nan" and read back by the same routine.
// Where the model takes the value (the routine writes it again as it was read), the project
// can hold a number that is no number there. Each such field, as "nan", "inf" and "-inf",
// must be named by the input check with its section and line, the run refused, and the
// text input must store it back untouched.
#include "calc/wall_quantity/calculation_basis.h"

#include "model/no_number_lines.h"
#include "model/project_file.h"
#include "tests/calc/wind_area_model.h"
#include "tests/support/case_table.h"
#include "tests/support/text_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace vk_test {
namespace {

std::string section_text(int entry) {
    std::string text;
    {
        project_stream file = project_stream::writing_into(text);
        (*program_section_table().find(entry))(section_write_mode, file);
    }
    return text;
}

std::string checked_section_text(int entry) {
    std::string text;
    {
        project_stream file = project_stream::checking_numbers_into(text);
        (*program_section_table().find(entry))(section_write_mode, file);
    }
    return text;
}

void read_section(int entry, const std::string& text) {
    project_stream file(text);
    std::string marker;
    file.read_line(marker);
    (*program_section_table().find(entry))(section_read_mode, file);
}

std::vector<int> input_sections() {
    std::vector<int> entries;
    const project_section_table& table = program_section_table();
    for (int entry : section_write_order)
        if (table.find(entry) && !table.holds_results(entry)) entries.push_back(entry);
    return entries;
}

// A number of a section, by its line (1 after the marker) and its place among the words.
struct number_place {
    int line;
    std::size_t word;
};

// A section of up to this many lines has every number tried; a longer one is a table of
// records whose lines repeat, and each place of a line of a given length is tried once. A
// line of more numbers than this is a row of a grid, of one kind: its first two and last
// numbers stand for it.
constexpr std::size_t most_tried = 64;

std::vector<std::size_t> tried_words(const std::vector<std::string>& words) {
    std::vector<std::size_t> tried;
    for (std::size_t word = 0; word < words.size(); ++word)
        if (is_finite_number(words[word])) tried.push_back(word);
    if (words.size() > most_tried && tried.size() > 3) tried = {tried[0], tried[1], tried.back()};
    return tried;
}

// The numbers of a section's text; its text lines, which a check of its numbers leaves as
// ":" (names, even one that reads "0"), hold none.
std::vector<number_place> places_of_numbers(const std::string& text, const std::string& checked) {
    std::vector<number_place> places;
    std::map<std::pair<std::size_t, std::size_t>, bool> seen;
    const std::vector<std::string> lines = split(text, "\r\n");
    const std::vector<std::string> checked_lines = split(checked, "\r\n");
    for (std::size_t line = 1; line < lines.size(); ++line) {
        if (lines[line].empty() || lines[line][0] == ':' || checked_lines[line] == ":") continue;
        const std::vector<std::string> words = split(lines[line], " ");
        for (std::size_t word : tried_words(words))
            if (lines.size() <= most_tried || !seen[{words.size(), word}]) {
                seen[{words.size(), word}] = true;
                places.push_back({static_cast<int>(line), word});
            }
    }
    return places;
}

std::string with_word(const std::string& text, number_place place, const std::string& value) {
    std::vector<std::string> lines = split(text, "\r\n");
    std::vector<std::string> words = split(lines[static_cast<std::size_t>(place.line)], " ");
    words[place.word] = value;
    lines[static_cast<std::size_t>(place.line)] = joined(words, " ");
    return joined(lines, "\r\n");
}

// Whether the model takes "nan" at the place: the section's routine writes it again as it
// was read. The model is put back to the text either way.
bool carries_no_number(int entry, const std::string& text, number_place place) {
    const std::string patched = with_word(text, place, "nan");
    read_section(entry, patched);
    const bool carried = section_text(entry) == patched;
    read_section(entry, text);
    return carried;
}

// The fields of every section the calculation reads that can hold a number that is no
// number, each line's in the order of its words, worked out once from the model as it is.
using fields_of_sections = std::map<int, std::map<int, std::vector<std::size_t>>>;
// A field by its section's entry, its line and its word.
using field_place = std::tuple<int, int, std::size_t>;

fields_of_sections fields_that_carry_no_number() {
    fields_of_sections fields;
    for (int entry : input_sections()) {
        const std::string text = section_text(entry);
        for (const number_place& place : places_of_numbers(text, checked_section_text(entry)))
            if (carries_no_number(entry, text, place)) fields[entry][place.line].push_back(place.word);
    }
    return fields;
}

std::string named_line(int entry, int line) {
    return "入力エラー   " + section_title(entry) + " " + std::to_string(line) + "行目の値が不正です。";
}

class EveryNumberOfTheProject : public WindAreaTest,
                                public ::testing::WithParamInterface<const char*> {
protected:
    // SAMPLE2 as the program saves it after opening it.
    void SetUp() override {
        WindAreaTest::SetUp();
        const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP";
        ASSERT_EQ(read_project_file(sample.c_str()), 0);
        write_project("BASE", "SAMPLE2");
    }

    static const fields_of_sections& fields() {
        static const fields_of_sections found = fields_that_carry_no_number();
        return found;
    }

    // Puts the value into the model at the `round`-th field of every line (every field
    // when `round` is negative): each line then names one field at most. The lines
    // changed, by section.
    static std::map<int, std::vector<int>> hold(const std::string& value, int round) {
        std::map<int, std::vector<int>> changed;
        for (const auto& [entry, lines] : fields()) {
            std::string text = section_text(entry);
            for (const auto& [line, words] : lines) {
                for (std::size_t k = 0; k < words.size(); ++k) {
                    if (round >= 0 && k != static_cast<std::size_t>(round)) continue;
                    text = with_word(text, {line, words[k]}, value);
                    if (changed[entry].empty() || changed[entry].back() != line)
                        changed[entry].push_back(line);
                }
            }
            if (!changed.count(entry)) continue;
            read_section(entry, text);
            // A number is written in its field's own form ("7" may come back as "7.000000").
            if (!is_finite_number(value)) {
                EXPECT_EQ(section_text(entry), text) << section_title(entry);
            }
        }
        return changed;
    }

    // Every field holding the value, written, opened as a project is opened (read, and the
    // text input filled and stored) and saved: the word each field is then saved as.
    std::map<field_place, std::string> saved_after_opening(const std::string& value) {
        hold(value, -1);
        EXPECT_EQ(write_project_file(file("HELD.VKP").c_str()), 0);
        EXPECT_EQ(read_project_file(file("HELD.VKP").c_str()), 0);
        create_text_input();
        platform::free_form(Tinp);
        std::map<field_place, std::string> words;
        for (const auto& [entry, lines] : fields()) {
            const std::vector<std::string> saved = split(section_text(entry), "\r\n");
            for (const auto& [line, places] : lines) {
                const std::size_t at = static_cast<std::size_t>(line);
                const std::vector<std::string> saved_words = split(at < saved.size() ? saved[at] : "", " ");
                for (std::size_t word : places)
                    words[{entry, line, word}] = word < saved_words.size() ? saved_words[word] : "";
            }
        }
        EXPECT_EQ(read_project_file(file("BASE.VKP").c_str()), 0);
        return words;
    }

    static std::size_t rounds() {
        std::size_t most = 0;
        for (const auto& section : fields())
            for (const auto& line : section.second) most = std::max(most, line.second.size());
        return most;
    }
};

TEST(SectionTitle, IsTheMarkersNameOfTheSection) {
    const std::tuple<int, const char*> titles[] = {
        {34, "高さ"}, {35, "固定荷重"}, {36, "風見付け面積"}, {50, "梁(1階)"},
        {102, "柱計算結果2(1階)"}, {160, "ゾーン情報"}, {175, "設計方針コメント"}};
    for (const auto& [entry, title] : titles) EXPECT_EQ(section_title(entry), title) << entry;
}

CASE_TEST(EveryNumberOfTheProject, IsNamedByItsSectionAndLineAndStopsTheRun) {
    const std::string value = GetParam();
    ASSERT_EQ(check_calculation_basis(), 0);
    // The floor areas, the projected areas, the dead loads and the zones' areas are among
    // the fields.
    for (int entry : {34, 35, 36, 160}) EXPECT_TRUE(fields().count(entry)) << entry;
    int named = 0;
    for (int round = 0; round < static_cast<int>(rounds()); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::map<int, std::vector<int>> changed = hold(value, round);
        Keisan->RichEdit2.clear();
        EXPECT_EQ(check_calculation_basis(), -1);
        const std::vector<std::string> warnings = this->warnings();
        for (const auto& [entry, lines] : changed)
            for (int line : lines) {
                EXPECT_NE(std::find(warnings.begin(), warnings.end(), named_line(entry, line)),
                          warnings.end())
                    << named_line(entry, line);
                ++named;
            }
        ASSERT_EQ(read_project_file(file("BASE.VKP").c_str()), 0);
    }
    EXPECT_GT(named, 500);
    Keisan->RichEdit2.clear();
    EXPECT_EQ(check_calculation_basis(), 0);
    EXPECT_EQ(warnings(), std::vector<std::string>{});
}

// The text input shows every such value and stores it back untouched: a project holding all
// of them at once, opened and saved as the program saves it, keeps each of them. Values the
// program works out itself on opening (from other values, or from a choice of a list) are
// known by an ordinary number put in their place that does not stay either. The number is
// one the project can hold in every such field at once: 32 is a base wind speed of the list.
CASE_TEST(EveryNumberOfTheProject, IsSavedAsItWasRead) {
    const std::string value = GetParam();
    const std::map<field_place, std::string> probe = saved_after_opening("32");
    const std::map<field_place, std::string> saved = saved_after_opening(value);
    int kept = 0;
    for (const auto& [place, word] : saved) {
        if (std::strtod(probe.at(place).c_str(), nullptr) != 32.0) continue;
        EXPECT_EQ(word, value) << section_title(std::get<0>(place)) << " line "
                               << std::get<1>(place) << " word " << std::get<2>(place);
        ++kept;
    }
    EXPECT_GT(kept, 500);
}

CASE_TABLE(Values, EveryNumberOfTheProject, vk_test::case_list("nan", "inf", "-inf"));

}  // namespace
}  // namespace vk_test
