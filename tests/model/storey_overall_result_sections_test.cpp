// Storey, grid-line and overall results: how many lines the storey slots and grid lines
// give, where the overall codes go, and the overall check lists.
#include "model/overall_result_sections.h"
#include "model/result_lists.h"
#include "model/storey_result_sections.h"

#include "tests/model/result_section_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vk_test;

// Sets fields of the global model, writes a section to bytes, compares its lines, then resets the
// model and reads the bytes back. Storey results and check counts live in vkcom, the check records
// in result_lists, and both outlast a test, so each fixture resets the model in SetUp. The second
// reset, between writing and reading, makes sure that a value found afterwards came from the
// bytes. The storey tests need the slot and grid counts set before they write, since these decide
// the number of lines.
class StoreyResultSections : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(true);
        // The value 2 gives three slots, 0 to 2, which the sections write as the leading 3 of "3 5
        // 3".
        vkcom.kai = 2;
        vkcom.spnmax[0] = 5;
        vkcom.spnmax[1] = 3;
    }
};

TEST_F(StoreyResultSections, SlotsAndGridLinesGiveTheLineCounts) {
    const std::vector<std::string> kkt = body_lines(section_bytes(kkt_section));
    EXPECT_EQ(kkt[0], "3 5 3");
    // One line of counts comes first, then 36 lines for each of the three slots.
    EXPECT_EQ(kkt.size(), 1u + 108);
    const std::vector<std::string> kaihoucal2 = body_lines(section_bytes(kaihoucal2_section));
    EXPECT_EQ(kaihoucal2[0], "3 5 3");
    // 24 is 3 slots times the 3 + 5 rows of the two directions; the 72 of the next section is
    // three times that.
    EXPECT_EQ(kaihoucal2.size(), 1u + 24);
    EXPECT_EQ(body_lines(section_bytes(kaitoori2_section)).size(), 1u + 72);

    // The flag adds one slot, 3 to 4, and leaves the two grid counts as they were.
    vkcom.penthouse_flag = 1;
    EXPECT_EQ(body_lines(section_bytes(kkt_section))[0], "4 5 3");
}

// Direction X has a row per line of constant y (3), direction Y per line of constant x (5).
TEST_F(StoreyResultSections, TheFileCountsDriveTheReader) {
    for (int slot = 0; slot < 3; ++slot) {
        storey_result_record& record = vkcom.kcal[slot];
        // Five rows are filled in both directions although direction X has three, so the model
        // holds values that must not reach the file.
        for (int row = 0; row < 5; ++row) {
            for (int d = 0; d < 2; ++d) {
                record.line_codes[d][row][0] = static_cast<int16_t>(1 + row);
                record.line_codes[d][row][16] = static_cast<int16_t>(11 + row);
                record.spfv[d][row][79] = 2.5f;
                record.spfv[d][row][90] = 4.5f;
            }
        }
    }
    const std::string kkt = section_bytes(kkt_section);
    const std::string kaitoori2 = section_bytes(kaitoori2_section);

    // With the grid counts back at 0, the reader can take its row counts from the section's first
    // line alone.
    reset_model(true);
    ASSERT_EQ(vkcom.spnmax[0], 0);
    read_section_bytes(kkt_section, kkt);
    read_section_bytes(kaitoori2_section, kaitoori2);
    const storey_result_record& last_slot = vkcom.kcal[2];
    // Row 2 is the last of direction X and holds 1 + 2 = 3. Row 3 held 4 when the section was
    // written but is beyond the three rows, so it reads back as 0.
    EXPECT_EQ(last_slot.line_codes[0][2][0], 3);
    EXPECT_EQ(last_slot.line_codes[0][3][0], 0);
    EXPECT_EQ(last_slot.line_codes[1][4][0], 5);
    EXPECT_EQ(last_slot.line_codes[1][4][16], 15);
    EXPECT_EQ(last_slot.spfv[1][4][79], 2.5f);
    // Index 90 was set to 4.5 before writing; it is not carried by these two sections, so it stays
    // 0 after the reset.
    EXPECT_EQ(last_slot.spfv[1][4][90], 0.0f);
    EXPECT_EQ(vkcom.spnmax[0], 0) << "the reader leaves the grid alone";
}

class OverallResultSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(OverallResultSections, OverallCodesAndChapterPages) {
    vkcom.overall_results.overall_codes[0] = 1;
    vkcom.overall_results.chapter_first_page()[0] = 5;
    // Entry 0 is the third value of the section and entry 53 the last of its 16 + 20 + 20 + 20
    // values. One unbroken run from index 2 would put entry 53 at index 55, not 75, so the pages
    // do not stand in one run.
    vkcom.overall_results.chapter_first_page()[53] = 9;
    const std::string bytes = section_bytes(kz_section);
    const std::vector<std::string> lines = body_lines(bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "1 0 5 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(value_count(lines[1]), 20);
    EXPECT_EQ(value_count(lines[2]), 20);
    EXPECT_EQ(lines[3], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9");

    reset_model(true);
    read_section_bytes(kz_section, bytes);
    EXPECT_EQ(vkcom.overall_results.chapter_first_page()[0], 5);
    EXPECT_EQ(vkcom.overall_results.chapter_first_page()[53], 9);
}

TEST_F(OverallResultSections, PartialResultsHaveALinePerStoreySlot) {
    vkcom.kai = 2;
    // The last value of the last slot is set, so a loop that stops one slot or one value short
    // loses it.
    vkcom.kcal[2].storey_part_values[15] = 1.5f;
    const std::string bytes = section_bytes(kaibubun_section);
    const std::vector<std::string> lines = body_lines(bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "3");
    EXPECT_EQ(lines[3], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1.5");
    reset_model(true);
    read_section_bytes(kaibubun_section, bytes);
    EXPECT_EQ(vkcom.kcal[2].storey_part_values[15], 1.5f);
}

TEST_F(OverallResultSections, ChecksWithoutResultsReadBackAsEmptyLists) {
    const std::string bytes = section_bytes(calslb_section);
    // After the marker stands one count for each of the 2 x 2 lists, and a count of 0 has no
    // record lines after it.
    EXPECT_EQ(bytes, crlf_lines({"*_CALSLB_床倍率結果_*", "0", "0", "0", "0"}));
    ASSERT_EQ(read_section_bytes(calslb_section, bytes), 0);
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            EXPECT_EQ(vkcom.slab_check_counts[a][b], 0);
            EXPECT_FALSE(result_lists.slab_check_lists[a][b].empty()) << "the list exists";
        }
    }
}

TEST_F(OverallResultSections, ASecondReadReplacesTheLists) {
    const std::string two_records =
        crlf_lines({"*_CALKOYA_小屋裏結果_*", "2", "1 " + value_run(2, 20, ".5"),
                    "2 " + value_run(2, 20, ".5"), "0", "0", "0"});
    ASSERT_EQ(read_section_bytes(calkoya_section, two_records), 0);
    ASSERT_EQ(vkcom.attic_check_counts[0][0], 2);
    EXPECT_EQ(result_lists.attic_check_lists[0][0][1].attic_code, 2);
    EXPECT_EQ(result_lists.attic_check_lists[0][0][1].attic_values[18], 20.5f);

    // The bytes are written from the current lists before the read starts, so the same two records
    // come in again. The count must stay 2, not grow to 4, and the list holds the count plus 4
    // more entries.
    ASSERT_EQ(read_section_bytes(calkoya_section, section_bytes(calkoya_section)), 0);
    EXPECT_EQ(vkcom.attic_check_counts[0][0], 2);
    EXPECT_EQ(result_lists.attic_check_lists[0][0].size(), 2u + 4);

    reset_model(true);
    ASSERT_EQ(read_section_bytes(calkoya_section, section_bytes(calkoya_section)), 0);
    EXPECT_EQ(vkcom.attic_check_counts[0][0], 0);
    EXPECT_EQ(result_lists.attic_check_lists[0][0].size(), 4u);
}

TEST_F(OverallResultSections, FloorMultiplierCheckWordsGoToTheirPlaces) {
    std::vector<slab_check_record>& list = result_lists.slab_check_lists[1][0];
    // The record and its count are kept in different globals and must be set together, as the
    // count decides how many records are written.
    list.resize(1);
    set_int16_words(list[0], 0, 31);
    // Word w holds w as an int16 and w + 0.5 as a float, so the ".5" tells the two kinds apart
    // where their numbers overlap, 18 to 31.
    set_float_words(list[0], 18, 49);
    vkcom.slab_check_counts[1][0] = 1;
    const std::string bytes = section_bytes(calslb_section);
    const std::vector<std::string> lines = body_lines(bytes);
    // Four count lines and four lines for the single record. List [1][0] is the third of the four,
    // so its count is at index 2 and its record starts at index 3.
    ASSERT_EQ(lines.size(), 4u + 4);
    EXPECT_EQ(lines[2], "1");
    // The file order is not the word order: 17 comes before 15 and 16, and floats 42 and 43 come
    // before 32.
    EXPECT_EQ(lines[3], value_run(0, 14) + " 17");
    EXPECT_EQ(lines[4], "15 16 " + value_run(18, 31));
    EXPECT_EQ(lines[5], value_run(18, 31, ".5") + " 42.5 43.5");
    EXPECT_EQ(lines[6], value_run(32, 41, ".5") + " " + value_run(44, 49, ".5"));

    reset_model(true);
    ASSERT_EQ(read_section_bytes(calslb_section, bytes), 0);
    ASSERT_EQ(vkcom.slab_check_counts[1][0], 1);
    const slab_check_record& read = result_lists.slab_check_lists[1][0][0];
    // Reading must undo that reordering, so the whole range of words is compared, not a sample.
    for (int w = 0; w <= 31; ++w) EXPECT_EQ(int16_word(read, w), w);
    for (int w = 18; w <= 49; ++w) EXPECT_EQ(float_word(read, w), w + 0.5f);
}

}  // namespace
