// The project file frame: header lines, marker dispatch, bad files, writing through a
// temporary file, the section order and the byte comparison with its recovery copy.
#include "model/project_file.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "platform/files.h"

#include "tests/model/project_fixtures.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using vk_test::crlf_lines;
using vk_test::repeated;

using vk_test::StartFolderScope;

// Runs the test in another working folder.
class CurrentFolderScope {
public:
    // The old folder is stored before the change, since the initialiser list runs before the body.
    explicit CurrentFolderScope(const std::string& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    // Also runs when a failed ASSERT leaves the test early. Declare the scope after the TempFolder
    // it enters, so that the working folder is left before the temporary one goes.
    ~CurrentFolderScope() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// A directory iterator gives the names in no fixed order; sorting them lets two listings be
// compared with ==.
std::vector<std::string> folder_listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A floor grid section of n lines of n values; the value of line i, place j is 1000 + 102 i + j.
std::string floor_grid_lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        // Each value has a blank before it, so a line starts with one too. With n = 6 the last
        // value is 1000 + 102 x 5 + 5 = 1515.
        for (int j = 0; j < n; ++j) text += " " + std::to_string(1000 + 102 * i + j);
        text += "\r\n";
    }
    return text;
}

// Looks at three signs of a new project: no live records of any kind on any storey, the default
// second line, and an empty first bearing wall. The last one shows record data left behind under a
// count of 0.
bool model_is_a_new_project() {
    for (const auto& counts : vkcom.hcnt)
        for (int count : counts)
            if (count != 0) return false;
    return std::string(vkcom.general_items.file_second_line_out) == "0.00" &&
           vkcom.w_h[0][0].start_x == 0;
}

struct HeaderCase {
    const char* name;
    const char* header;
    int result;
    // One less than the number in the header: 05 gives 4 and 51 gives 50. The floor grid has two
    // lines more than this, 6 and 52.
    int span_slots;
    int refused_line = 1;  // of the file, outside every section, of a refused file
};

class HeaderLine : public ::testing::TestWithParam<HeaderCase> {};

// Writes a file of a header, a second line and one floor grid whose size fits the expected span
// slots. A good header has to read the grid to its last cell; a refused one has to be named by its
// line and leave a new project.
CASE_TEST(HeaderLine, GivesTheSpanSlotsOfTheFloorGrids) {
    const HeaderCase& c = GetParam();
    int n = std::max(c.span_slots + 2, 0);
    vk_test::TempFolder folder;
    vk_test::write_file_bytes(folder.file("h.VKP"),
                              crlf_lines({c.header, "x", "*_SS1_床配置(1階)_*"}) +
                                  floor_grid_lines(std::min(n, 102)));
    ASSERT_EQ(read_project_file(folder.file("h.VKP").c_str()), c.result);
    if (c.result != 0) {
        EXPECT_TRUE(model_is_a_new_project());
        ASSERT_TRUE(project_file_value_refused().has_value());
        // no_section says that the refused line belongs to the frame of the file and not to a
        // section's data.
        EXPECT_EQ(project_file_value_refused()->entry, no_section);
        EXPECT_EQ(project_file_value_refused()->line, c.refused_line);
        return;
    }
    EXPECT_EQ(file_span_slots, c.span_slots);
    floor_cell_row* cells = vkcom.s_h[0];
    // On the diagonal the value is 1000 + 102 i + i, hence the factor 103. With n = 6 the cell at
    // 5, 5 holds 1515.
    EXPECT_EQ(cells[n - 1][n - 1].dt, 1000 + 103 * (n - 1));
    // The cells just outside the n by n block have to stay 0, which shows that the values were
    // laid out by the header's grid size and did not run on into the next column or row.
    if (n < 102) {
        EXPECT_EQ(cells[0][n].dt, 0);
        EXPECT_EQ(cells[n][0].dt, 0);
    }
}

// A file of this system's version starts with the general items, not with a floor grid; a
// first line that is no header of a version the program reads makes a bad file.
CASE_TABLE(Cases, HeaderLine,
           vk_test::case_list(
               HeaderCase{"this_systems_version_without_its_first_sections", "***101**", -3, 0, 3},
               HeaderCase{"two_digits", "***51**", 0, 50},
               HeaderCase{"leading_zero", "***05**", 0, 4},
               HeaderCase{"three_digits", "***051**", 0, 50},
               HeaderCase{"no_number", "*******", -3, 0}, HeaderCase{"one_digit", "***1**", -3, 0},
               HeaderCase{"version_0", "***00**", -3, 0},
               HeaderCase{"four_digits", "***0101**", -3, 0}, HeaderCase{"word", "garbage", -3, 0},
               HeaderCase{"empty_line", "", -3, 0},
               HeaderCase{"byte_order_mark", "\xEF\xBB\xBF***101**", -3, 0},
               HeaderCase{"blank_after", "***101** ", -3, 0},
               HeaderCase{"beyond_the_grid", "***102**", -3, 0}),
           [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// A sample of this version under the header of an older one holds more grid lines than that
// header announces: the header is named, not a line the grid's reading shifted.
TEST(HeaderLine, OfAnOlderVersionOverASampleOfThisOneIsNamed) {
    vk_test::TempFolder folder;
    const std::string bytes =
        vk_test::read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP");
    for (const char* header : {"***100**", "***51**", "***05**"}) {
        SCOPED_TRACE(header);
        // The sample's own header is 8 characters long, so the rest begins with its line end and
        // any header can be put in front.
        vk_test::write_file_bytes(folder.file("h.VKP"), header + bytes.substr(8));
        EXPECT_EQ(read_project_file(folder.file("h.VKP").c_str()), bad_project_file);
        ASSERT_TRUE(project_file_value_refused().has_value());
        EXPECT_EQ(project_file_value_refused()->entry, no_section);
        EXPECT_EQ(project_file_value_refused()->line, 1);
    }
}

struct FrameCase {
    const char* name;
    std::optional<std::string> bytes;  // none: the file does not exist
    int result;
    // Runs after the read and looks at the global model; an empty function is skipped.
    std::function<void()> check;
};

class FrameRead : public ::testing::TestWithParam<FrameCase> {};

CASE_TEST(FrameRead, GivesItsResultAndModel) {
    vk_test::TempFolder folder;
    const std::string path = folder.file("f.VKP");
    // Without bytes no file is created, and the read meets a path that does not exist. An empty
    // string is another case: it creates a file of length 0.
    if (GetParam().bytes) vk_test::write_file_bytes(path, *GetParam().bytes);
    EXPECT_EQ(read_project_file(path.c_str()), GetParam().result);
    if (GetParam().check) GetParam().check();
}

// Stricter than model_is_a_new_project: a failed read must also leave these design values set, not
// just the tables emptied. The path that does not exist and the null path are checked with the
// weaker test.
void expect_new_project_finished() {
    EXPECT_TRUE(model_is_a_new_project());
    EXPECT_EQ(vkcom.wall_capacity_per_multiplier, 1960.0f);
    EXPECT_EQ(vkcom.design_beam_width, 10.5f);
    EXPECT_EQ(vkcom.design_timber_grade, 1);
}

// The body of a wall section without its marker: the count, then a record of start x, start y, end
// x, end y and bai. As this object and older_header are used to build later ones in this file,
// they have to be defined above them.
const std::string one_wall = crlf_lines({"1", "1 1 2 1 1.5"});

// The header of an older version, whose files need not hold every section this system's
// version writes.
const char* const older_header = "***51**";

// Bytes no writer writes, the same ones each time.
std::string random_bytes(std::size_t count) {
    // The standard fixes the output of mt19937 for a given seed, so the bytes are the same on
    // every platform and a failure can be repeated.
    std::mt19937 generator(174);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// The results keep the kinds of failure apart: -1 for an empty file, -2 for a header with nothing
// after it, -3 for a bad file and 2 for one that cannot be found. Several rows give 0 and yet
// leave the wall count at 0: a marker with a trailing blank, a keyword in other letter case and a
// marker at the end of a long line are ordinary text that opens no section, and the wall lines
// after them are passed over.
CASE_TABLE(
    Cases, FrameRead,
    vk_test::case_list(
        FrameCase{"empty", "", -1,
                  [] {
                      expect_new_project_finished();
                      EXPECT_EQ(file_span_slots, 100);
                  }},
        FrameCase{"header_only", crlf_lines({"***101**"}), -2,
                  [] {
                      expect_new_project_finished();
                      // The header text is kept even though the rest of the model is that of a new
                      // project.
                      EXPECT_STREQ(vkcom.general_items.file_header_text, "***101**");
                  }},
        FrameCase{"missing", std::nullopt, 2, [] { EXPECT_TRUE(model_is_a_new_project()); }},
        FrameCase{"random_bytes", random_bytes(20000), -3, expect_new_project_finished},
        FrameCase{"sections_of_this_version_out_of_order",
                  crlf_lines({"***101**", "x", "*_TW1_耐力壁(1階)_*"}) + one_wall, -3,
                  expect_new_project_finished},
        FrameCase{"no_section_of_this_version", crlf_lines({"***101**", "x", "y"}), -3,
                  expect_new_project_finished},
        FrameCase{"older_keywords",
                  crlf_lines({"***05**", "x", ":TAIRYOKU_KABE1", "1", "1 1 2 1 1.5", ":KABE3", "1",
                              "1 1 1 2", ":HASHIRA2", "1", "2 2 10.5 1 0 0 0 0 0 0 0 0", ":HARI1",
                              "1", "1 1 3 1 1", ":NETA_DIRECTION2"}) +
                      floor_grid_lines(6),
                  0,
                  [] {
                      // Each line checks one keyword of the file. The digit at its end is the
                      // storey from 1, so KABE3 counts under index 2, and HASHIRA2 and
                      // NETA_DIRECTION2 fill index 1.
                      EXPECT_EQ(vkcom.w_h[0][0].bai, 1.5f);
                      EXPECT_EQ(vkcom.hcnt[wall_kind][2], 1);
                      EXPECT_EQ(vkcom.c_h[1][0].grid_x, 2);
                      EXPECT_EQ(vkcom.g_h[0][0].end_x, 3);
                      // The header 05 makes a floor grid 6 by 6, so 5, 5 is its last cell.
                      EXPECT_EQ(vkcom.s_h[1][5][5].dt, 1000 + 103 * 5);
                  }},
        FrameCase{"marker_with_trailing_blank",
                  crlf_lines({older_header, "x", "*_TW1_耐力壁(1階)_* "}) + one_wall, 0,
                  [] { EXPECT_EQ(vkcom.hcnt[bearing_wall_kind][0], 0); }},
        FrameCase{"keyword_in_other_case",
                  crlf_lines({older_header, "x", ":Tairyoku_Kabe1"}) + one_wall, 0,
                  [] { EXPECT_EQ(vkcom.hcnt[bearing_wall_kind][0], 0); }},
        FrameCase{"output_selection_skipped_with_its_lines",
                  crlf_lines({older_header, "x", "*_T3OUTSITEI_Tobrin３出力指定_*", "1 0 1",
                              "*_TW1_耐力壁(1階)_*"}) +
                      one_wall,
                  0, [] { EXPECT_EQ(vkcom.hcnt[bearing_wall_kind][0], 1); }},
        FrameCase{"last_line_without_line_end", std::string(older_header) + "\r\n配置テスト", 0,
                  [] {
                      // The text is kept twice, as read and for output, and both must hold it even
                      // without a line end after it.
                      EXPECT_STREQ(vkcom.general_items.file_second_line, "配置テスト");
                      EXPECT_STREQ(vkcom.general_items.file_second_line_out, "配置テスト");
                  }},
        FrameCase{"marker_at_the_end_of_a_long_line",
                  crlf_lines({older_header, "x", std::string(254, 'x') + "*_TW1_耐力壁(1階)_*"}) +
                      one_wall,
                  0, [] { EXPECT_EQ(vkcom.hcnt[bearing_wall_kind][0], 0); }},
        FrameCase{"long_second_line", crlf_lines({older_header, repeated("配", 100)}), 0,
                  [] {
                      // Of 100 characters 63 remain, and the text ends after a whole character and
                      // not inside its bytes.
                      EXPECT_EQ(std::string(vkcom.general_items.file_second_line),
                                repeated("配", 63));
                      EXPECT_EQ(std::string(vkcom.general_items.file_second_line_out),
                                repeated("配", 63));
                  }}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// A null path has a result of its own, 3, apart from the 2 of a file that does not exist. Other
// tests here use this call to start from a new project.
TEST(FrameRead, NullPathGivesANewProject) {
    EXPECT_EQ(read_project_file(nullptr), 3);
    EXPECT_TRUE(model_is_a_new_project());
}

TEST(FrameRead, AReadOnlyProjectOpensAndStaysAsItWas) {
    vk_test::TempFolder folder;
    const std::string path = folder.file("ro.VKP");
    const std::string bytes =
        vk_test::read_file_bytes(vk_test::fixture_path("project/layout_4storeys.VKP"));
    vk_test::write_file_bytes(path, bytes);
    // The mode changes after the bytes are written, as the file could not be filled once it is
    // read-only.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(read_project_file(path.c_str()), 0);
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 3);
    // Opening a project must not write to it.
    EXPECT_EQ(vk_test::read_file_bytes(path), bytes);
}

struct BadFileCase {
    const char* name;
    std::string bytes;
};

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

// Whatever the fault and however late it comes, the result is -3 and the model is a finished new
// project. The wall read from the good start must be gone again.
CASE_TEST(BadFile, LeavesANewProject) {
    vk_test::TempFolder folder;
    vk_test::write_file_bytes(folder.file("bad.VKP"), GetParam().bytes);
    EXPECT_EQ(read_project_file(folder.file("bad.VKP").c_str()), -3);
    expect_new_project_finished();
}

// A good section comes first, so that a bad file shows if anything of it remains.
const std::string good_start =
    crlf_lines({older_header, "配置テスト", "*_TW1_耐力壁(1階)_*"}) + one_wall;

// The first two rows break the count line, the next two a grid line number within a record. In the
// broken record the 300 is refused although the x after it already spoils the line. The last row
// builds its own start, since there the fault lies in the header.
CASE_TABLE(
    Cases, BadFile,
    vk_test::case_list(
        BadFileCase{"count_above_capacity", good_start + crlf_lines({"*_CC1_柱(1階)_*", "2001"})},
        BadFileCase{"negative_count", good_start + crlf_lines({"*_CC1_柱(1階)_*", "-1"})},
        BadFileCase{"grid_line_beyond_the_grid",
                    good_start + crlf_lines({"*_GG2_梁(2階)_", "1", "1 1 1 101 1"})},
        BadFileCase{"grid_line_in_a_broken_record",
                    good_start + crlf_lines({"*_WW1_壁(1階)_*", "1", "1 300 x"})},
        BadFileCase{"header_number_beyond_the_grid",
                    crlf_lines({"***102**", "配置テスト", "*_TW1_耐力壁(1階)_*"}) + one_wall}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

// The shipped samples cut short before every section and inside it, at places found from
// the file itself: before its marker line the file ends after the section before it, which
// a file of this system's version never does: the read names that section (a file cut
// before its first section is a bad one); inside the section (in turn just after its marker
// line, in its middle and one byte short of its end) the read names that section. Each
// leaves a new project.
struct SampleSection {
    // Without its line end, as the reader reports it for a file that was cut short.
    std::string marker;
    // The three offsets count bytes from the start of the file. A section covers start up to but
    // not including end, so the length for a cut just before it is start.
    std::size_t start;  // of its marker line
    std::size_t data;   // after its marker line
    std::size_t end;    // where the next section starts, or the end of the file
};

// Walks the file line by line and starts a new section at each line that the program's own section
// table recognises. The places are found this way so that the cuts follow the samples if these
// change.
std::vector<SampleSection> sections_of(const std::string& bytes) {
    std::vector<SampleSection> sections;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t line_feed = bytes.find('\n', at);
        // A last line without a line feed ends with the file.
        const std::size_t next = line_feed == std::string::npos ? bytes.size() : line_feed + 1;
        std::string line = bytes.substr(at, next - at);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        // A line counts as a marker if its entry has a routine in the table; data lines and the
        // lines before the first section are passed over.
        if (program_section_table().find(section_entry_of_line(line))) {
            // The start of a section closes the one before. A new section first ends at the end of
            // the file, which stays right for the last one.
            if (!sections.empty()) sections.back().end = at;
            sections.push_back({line, at, next, bytes.size()});
        }
        at = next;
    }
    return sections;
}

// The samples are read once, at the first call, and not at program start. The case table below
// needs them while the tests are being set up, and a local static is ready whenever it is first
// asked for. Any name other than SAMPLE1 gives the second sample.
const std::string& sample_bytes(const std::string& sample) {
    static const std::string sample1 =
        vk_test::read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.VKP");
    static const std::string sample2 =
        vk_test::read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2.VKP");
    return sample == "SAMPLE1" ? sample1 : sample2;
}

// Each section with its place in the file and the marker of the section before it, the
// kind of inside cut it gets going in turn.
struct SectionCut {
    std::string sample;
    // Counts from 0 within the sample; it picks the kind of inside cut and goes into the test's
    // name.
    std::size_t index;
    SampleSection section;
    std::string marker_before;  // empty for the first
};

std::vector<SectionCut> sample_section_cuts() {
    std::vector<SectionCut> cuts;
    for (const char* sample : {"SAMPLE1", "SAMPLE2"}) {
        // Starts empty again for each sample, so its first section has none before it.
        std::string before;
        std::size_t index = 0;
        for (const SampleSection& section : sections_of(sample_bytes(sample))) {
            cuts.push_back({sample, index++, section, before});
            before = section.marker;
        }
    }
    return cuts;
}

class CutSample : public ::testing::TestWithParam<SectionCut> {
protected:
    // Writes the first length bytes of the sample and reads them as a project. The same path is
    // used for each cut of a test, so a new cut replaces the one before.
    int read_cut(std::size_t length) {
        vk_test::write_file_bytes(path, sample_bytes(GetParam().sample).substr(0, length));
        return read_project_file(path.c_str());
    }
    // Has to stay above path: members are initialised in the order of their declaration, and path
    // asks the folder for its name.
    vk_test::TempFolder folder;
    const std::string path = folder.file("cut.VKP");
};

// Guards the case list itself: a marker that sections_of fails to recognise would otherwise just
// mean fewer cases, and nothing would fail.
TEST(CutSample, EverySectionIsCut) {
    EXPECT_EQ(sample_section_cuts().size(), 2u * section_write_count);
}

CASE_TEST(CutSample, IsReportedByTheSectionItEndsIn) {
    const SectionCut& c = GetParam();
    const SampleSection& section = c.section;
    // Cut before its first section the file is a bad one, -3; cut before a later one it is a file
    // cut short, -4, and the section named is the last one that is still whole.
    EXPECT_EQ(read_cut(section.start), c.marker_before.empty() ? -3 : -4);
    EXPECT_EQ(project_file_section_cut_short(), c.marker_before);
    EXPECT_TRUE(model_is_a_new_project());
    // The section needs at least one byte of data, or the cuts below would not lie inside it.
    ASSERT_LT(section.data, section.end);
    // The last section of the file is cut before its last line's line end: only the final
    // line end lost opens (a test of its own).
    const std::size_t size = sample_bytes(c.sample).size();
    const bool last = section.end == size;
    // The third place leaves out one byte, the line feed that ends the section. For the last
    // section it leaves out three, the line end and the last character of the value, because a
    // lost line end alone still opens.
    const std::size_t inside[] = {section.data, (section.data + section.end) / 2,
                                  section.end - (last ? 3 : 1)};
    // Sections 0, 3, 6 are cut just after the marker line, 1, 4, 7 in the middle and 2, 5, 8 just
    // before the end.
    const std::size_t cut = inside[c.index % 3];
    EXPECT_EQ(read_cut(cut), -4) << "cut " << cut - section.start << " bytes into the section";
    EXPECT_EQ(project_file_section_cut_short(), section.marker);
    EXPECT_TRUE(model_is_a_new_project());
    // Cut where a line ends in its middle (of a table: where a record ends).
    const std::string& bytes = sample_bytes(c.sample);
    // The offset just after the line in which the middle of the section lies, so the cut leaves
    // whole lines only.
    const std::size_t line_end = bytes.find('\n', (section.data + section.end) / 2) + 1;
    // If that line is the section's last, the cut would keep the whole section and not fall inside
    // it.
    if (line_end >= section.end) return;
    EXPECT_EQ(read_cut(line_end), -4)
        << "cut at the end of line "
        << std::count(bytes.begin() + section.data, bytes.begin() + line_end, '\n');
    EXPECT_EQ(project_file_section_cut_short(), section.marker);
    // With whole lines there is no broken value to blame: the file must count as cut short and not
    // as one with a refused value.
    EXPECT_FALSE(project_file_value_refused().has_value());
}

// A file whose only fault is the missing line end of its last line, after a complete last
// section, opens as the whole file does; a cut into that line's value is a cut short file.
TEST(CutSample, OnlyTheFinalLineEndLostOpens) {
    vk_test::TempFolder folder;
    for (const char* sample : {"SAMPLE1", "SAMPLE2"}) {
        const std::string bytes = vk_test::read_file_bytes(VK_TEST_SOURCE_DIR "/../data/samples/" +
                                                           std::string(sample) + ".VKP");
        // The rest of the test relies on this ending: the last value is the one character 0,
        // followed by a two-byte line end.
        ASSERT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");
        const std::string path = folder.file(std::string(sample) + ".VKP");
        // With one byte lost the file ends in 0 and a carriage return, with two in the 0 itself.
        // In both the value is whole.
        for (std::size_t lost : {1, 2}) {
            vk_test::write_file_bytes(path, bytes.substr(0, bytes.size() - lost));
            EXPECT_EQ(read_project_file(path.c_str()), 0) << sample << " " << lost;
        }
        // Three bytes less takes the 0 away as well, and the last section is no longer complete.
        vk_test::write_file_bytes(path, bytes.substr(0, bytes.size() - 3));
        EXPECT_EQ(read_project_file(path.c_str()), cut_short_project_file) << sample;
    }
}

CASE_TABLE(Samples, CutSample, sample_section_cuts(),
           [](const ::testing::TestParamInfo<SectionCut>& info) {
               // The sample, the number and the key of the marker: "SAMPLE2_1_TATE" for
               // "*_TATE_建物形状とスパン_*".
               std::string name = info.param.sample + "_" + std::to_string(info.param.index) + "_";
               const std::string& marker = info.param.section.marker;
               // Starts at 2 to step over the leading "*_" and stops at the first character that
               // is no ASCII letter or digit, since GoogleTest accepts just these and the
               // underscore in a name. The cast is needed because isalnum is undefined for the
               // negative char values of Japanese text. The number before the key keeps names
               // apart if two keys are alike.
               for (std::size_t i = 2;
                    i < marker.size() && std::isalnum(static_cast<unsigned char>(marker[i])) != 0 &&
                    static_cast<unsigned char>(marker[i]) < 0x80;
                    ++i)
                   name += marker[i];
               return name;
           });

// Writing must not alter anything in the model that reaches the file, or the second file would
// differ from the first. A null path is answered with 1 and not with the 2 of a failed write.
TEST(WriteProjectFile, WritesTheSameBytesTwice) {
    vk_test::TempFolder folder;
    ASSERT_EQ(vk_test::read_project_fixture("project/layout_4storeys.VKP"), 0);
    ASSERT_EQ(write_project_file(folder.file("1.VKP").c_str()), 0);
    ASSERT_EQ(write_project_file(folder.file("2.VKP").c_str()), 0);
    EXPECT_EQ(vk_test::read_file_bytes(folder.file("1.VKP")),
              vk_test::read_file_bytes(folder.file("2.VKP")));
    EXPECT_EQ(write_project_file(nullptr), 1);
}

TEST(WriteProjectFile, NumbersIgnoreTheProcessLocale) {
    // setlocale gives null if the machine lacks this locale. Without a decimal comma the test
    // would prove nothing, so it is skipped.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma-decimal locale";
    vk_test::TempFolder folder;
    read_project_file(nullptr);
    vkcom.hcnt[bearing_wall_kind][0] = 1;
    // An empty record makes the rest of the written line predictable: the start x, three zeros and
    // bai.
    vkcom.w_h[0][0] = bearing_wall_record{};
    vkcom.w_h[0][0].start_x = 1;
    vkcom.w_h[0][0].bai = 1.234567f;
    int result = write_project_file(folder.file("c.VKP").c_str());
    // The locale belongs to the whole process, so it is put back before the ASSERT, which could
    // leave the test and hand the comma on to the tests after it.
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_EQ(result, 0);
    // 1.234567 is written with six significant digits, 1.23457, and with a point. The line ends in
    // the search text make sure that the whole line matches.
    EXPECT_NE(vk_test::read_file_bytes(folder.file("c.VKP")).find("\r\n1 0 0 0 1.23457\r\n"),
              std::string::npos);
}

struct WriteFailureCase {
    const char* name;
    // Prepares the folder and gives the target.
    std::function<std::string(const vk_test::TempFolder&)> target;
    bool needs_permissions;  // root may write anything
};

class WriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

// A failed write gives 2, keeps the old bytes of the target and leaves no temporary file behind,
// neither beside the target nor in it.
CASE_TEST(WriteFailure, GivesTwoAndLeavesTheFolderAsItWas) {
    // Root is not bound by the file mode, so the write would succeed and the case would not show a
    // failure.
    if (GetParam().needs_permissions && geteuid() == 0) GTEST_SKIP() << "root writes anyway";
    vk_test::TempFolder folder;
    const std::string target = GetParam().target(folder);
    // Taken after target() has set up the folder, so that its preparations do not count as a
    // change.
    const std::vector<std::string> before = folder_listing(folder.path());
    // Old contents exist to compare only where the target is an ordinary file; for a folder or a
    // path into a folder that does not exist there are none.
    const bool is_file = platform::file_exists(target);
    const std::string old_bytes = is_file ? vk_test::read_file_bytes(target) : std::string();
    read_project_file(nullptr);
    EXPECT_EQ(write_project_file(target.c_str()), 2);
    EXPECT_EQ(folder_listing(folder.path()), before);
    if (is_file) {
        EXPECT_EQ(vk_test::read_file_bytes(target), old_bytes);
    }
    // For a target that is itself a folder, the listing above does not show what is inside it.
    if (platform::folder_exists(target)) {
        EXPECT_TRUE(folder_listing(target).empty());
    }
}

CASE_TABLE(Cases, WriteFailure,
           vk_test::case_list(WriteFailureCase{"target_is_a_folder",
                                               [](const vk_test::TempFolder& folder) {
                                                   std::filesystem::create_directory(
                                                       folder.file("d.VKP"));
                                                   return folder.file("d.VKP");
                                               },
                                               false},
                              WriteFailureCase{"missing_folder",
                                               [](const vk_test::TempFolder& folder) {
                                                   // The parent folder is never created, and the
                                                   // listing check shows that the writer does not
                                                   // create it either.
                                                   return folder.file("missing/m.VKP");
                                               },
                                               false},
                              WriteFailureCase{"read_only_target",
                                               [](const vk_test::TempFolder& folder) {
                                                   vk_test::write_file_bytes(folder.file("r.VKP"),
                                                                             "old");
                                                   // On POSIX a rename over this file would need rights
                                                   // to the folder alone, so the writer has to respect
                                                   // the mode of the target itself.
                                                   chmod(folder.file("r.VKP").c_str(), 0444);
                                                   return folder.file("r.VKP");
                                               },
                                               true}),
           [](const ::testing::TestParamInfo<WriteFailureCase>& info) { return info.param.name; });

struct CompareCase {
    const char* name;
    // These are joined to the test's folder. No file called "-" is ever written there, which is
    // how that name stands for one that does not exist.
    const char* first;   // names in the folder; "-" a missing file
    const char* second;
    int result;
    bool writes_recovery_copy;
};

class CompareFiles : public ::testing::TestWithParam<CompareCase> {};

// Three folders are kept apart: one for the compared files, one as the start folder and one as the
// working folder. This shows that the recovery copy goes to the start folder and that nothing
// lands in the working folder.
CASE_TEST(CompareFiles, ComparesBytesAndRefreshesTheRecoveryCopy) {
    const CompareCase& c = GetParam();
    vk_test::TempFolder folder;
    vk_test::TempFolder start;
    vk_test::TempFolder current;
    StartFolderScope start_scope(start.path());
    CurrentFolderScope current_scope(current.path());
    // Loads a project into the model, so that a recovery copy has contents that differ from the
    // small files compared here.
    ASSERT_EQ(vk_test::read_project_fixture("project/layout_4storeys.VKP"), 0);
    const std::string bytes = "***101**\r\nabc\r\n";
    for (const char* name : {"x.VKP", "x.CHK", "copy"}) vk_test::write_file_bytes(folder.file(name), bytes);
    // The first 10 bytes are the header line with its line end. This file agrees with the full one
    // up to its own end, so only a check of the length tells them apart.
    vk_test::write_file_bytes(folder.file("prefix"), bytes.substr(0, 10));

    EXPECT_EQ(compare_files(folder.file(c.first).c_str(), folder.file(c.second).c_str()),
              c.result);
    EXPECT_TRUE(folder_listing(current.path()).empty());
    const std::string recovery_copy = start.file("DRAVEL.CRN");
    ASSERT_EQ(platform::file_exists(recovery_copy), c.writes_recovery_copy);
    if (c.writes_recovery_copy) {
        // The reference is the current model written in the usual way: the recovery copy holds the
        // model and not the bytes of either compared file.
        ASSERT_EQ(write_project_file(folder.file("model.VKP").c_str()), 0);
        EXPECT_EQ(vk_test::read_file_bytes(recovery_copy),
                  vk_test::read_file_bytes(folder.file("model.VKP")));
    }
}

// 0 means equal and 1 different, whichever file is longer; 2 and 3 say that the first or the
// second cannot be opened. The recovery copy appears for the equal pair whose first file is a
// .VKP, and not for the equal pair that starts with the .CHK.
CASE_TABLE(Cases, CompareFiles,
           vk_test::case_list(CompareCase{"project_file_and_copy", "x.VKP", "copy", 0, true},
                              CompareCase{"change_probe_and_copy", "x.CHK", "copy", 0, false},
                              CompareCase{"prefix", "copy", "prefix", 1, false},
                              CompareCase{"longer", "prefix", "copy", 1, false},
                              CompareCase{"first_missing", "-", "copy", 2, false},
                              CompareCase{"second_missing", "copy", "-", 3, false}),
           [](const ::testing::TestParamInfo<CompareCase>& info) { return info.param.name; });

// Every section entry with a routine that writes its marker and records each read.
project_section_table marker_only_table(std::vector<int>& reads) {
    project_section_table table;
    for (int entry = first_section_marker; entry <= last_section_marker; ++entry) {
        // entry is captured by value because it changes with the loop. reads is captured by
        // reference, so the vector has to live longer than the table.
        table.add(entry, [entry, &reads](int mode, project_stream& file) {
            if (mode == section_read_mode)
                reads.push_back(entry);
            else
                file.print("%s\n", section_marker_table[entry]);
            // 0 reports success, so the read goes on to the next marker. The routine takes no data
            // lines itself.
            return 0;
        });
    }
    return table;
}

// The writer is held to a stored file of bare marker lines. The reader is then held to
// section_write_order, which shows a routine called twice, left out or out of turn.
TEST(SectionOrder, WriterEmitsEverySectionInItsOrderAndReaderCallsEachOnce) {
    vk_test::TempFolder folder;
    std::vector<int> reads;
    project_section_table table = marker_only_table(reads);
    const std::string path = folder.file("order.VKP");
    // Starts from a new project. It must call no section routine, since the list checked at the
    // end holds the calls of the second read alone.
    read_project_file(nullptr, table);
    ASSERT_EQ(write_project_file(path.c_str(), table), 0);
    EXPECT_TRUE(vk_test::matches_golden(vk_test::fixture_path("project/section_order.VKP"),
                                        vk_test::read_file_bytes(path)));

    ASSERT_EQ(read_project_file(path.c_str(), table), 0);
    EXPECT_EQ(reads, std::vector<int>(section_write_order.begin(), section_write_order.end()));
}

TEST(SectionOrder, MasterOnlyMarkersOpenNothing) {
    vk_test::TempFolder folder;
    std::vector<int> reads;
    project_section_table table = marker_only_table(reads);
    // The older header is needed here, because a file of this system's version has to hold its
    // sections in full and in order.
    std::string bytes = crlf_lines({older_header, "x"});
    // Entry 177 repeats the MOKUZAI marker, which opens its section.
    for (int entry : {163, 164, 165, 166, 167, 168, 169, 170, 173})
        bytes += crlf_lines({section_marker_table[entry]});
    vk_test::write_file_bytes(folder.file("m.VKP"), bytes);
    ASSERT_EQ(read_project_file(folder.file("m.VKP").c_str(), table), 0);
    // The read succeeds and no routine has run: these markers are passed over like unknown lines.
    EXPECT_EQ(reads, std::vector<int>{});
}

// Writes each old keyword on a line of its own under an older header and expects the routine of
// the paired section entry to run once for each, in the order of the file. The entries are indexes
// into section_marker_table, so a change of that table's order has to be carried over here.
TEST(SectionOrder, OlderKeywordsCallTheirSectionsRoutines) {
    const std::vector<std::pair<std::string, int>> keywords = {
        {":GENERAL1", 32},        {":GENERAL2", 33},        {":GENERAL3", 34},
        {":GENERAL4", 35},        {":GENERAL5", 36},        {":GENERAL6", 37},
        {":GENERAL7", 38},        {":GENERAL8", 39},        {":ORYOKUDO", 40},
        {":TAIRYOKU_KABE1", 41},  {":TAIRYOKU_KABE2", 42},  {":TAIRYOKU_KABE3", 43},
        {":KABE1", 44},           {":KABE2", 45},           {":KABE3", 46},
        {":HASHIRA1", 47},        {":HASHIRA2", 48},        {":HASHIRA3", 49},
        {":HARI1", 50},           {":HARI2", 51},           {":HARI3", 52},
        {":NETA_DIRECTION1", 53}, {":NETA_DIRECTION2", 54}, {":NETA_DIRECTION3", 55},
        {":CHARI", 56},           {":VIEW", 57},            {":KARVO", 58},
        {":KANI_YUKA1", 59},      {":KANI_YUKA2", 60},      {":KANI_YUKA3", 61},
        {":KISO", 178},           {":CHICYUU", 179},        {":DODAI", 180},
        {":BUZAI", 181}};
    vk_test::TempFolder folder;
    std::vector<int> reads;
    project_section_table table = marker_only_table(reads);
    std::string bytes = crlf_lines({older_header, "x"});
    std::vector<int> expected;
    for (const auto& [keyword, entry] : keywords) {
        bytes += crlf_lines({keyword});
        // Built in the same loop as the file, so both follow one list and a new keyword needs just
        // one added pair.
        expected.push_back(entry);
    }
    vk_test::write_file_bytes(folder.file("k.VKP"), bytes);
    ASSERT_EQ(read_project_file(folder.file("k.VKP").c_str(), table), 0);
    EXPECT_EQ(reads, expected);
}

}  // namespace
