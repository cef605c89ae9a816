// Foundation beams, their condition lists and the member-calculator inputs of the
// foundation in the project file.
#include "model/foundation_sections.h"

#include "model/building_model.h"
#include "tests/model/section_lines.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::counting_line;
using vk_test::read_section_lines;
using vk_test::section_body;
using vk_test::written_section_lines;
using vk_test::zeros;

using foundation_lines = std::vector<std::string>;

// The section functions are held under one call type, so that the line helpers, the loop over two
// lists and the case table below can take them alike. section_body leaves out the marker line that
// written_section_lines puts first.
const vk_test::section_call kisoghai = kisoghai_section;
const vk_test::section_call kgjyoulist = kgjyoulist_section;
const vk_test::section_call jintuukoulist = jintuukoulist_section;
const vk_test::section_call ki = ki_section;
const vk_test::section_call chig = chig_section;
const vk_test::section_call chig2 = chig2_section;
const vk_test::section_call doda = doda_section;
const vk_test::section_call jib2 = jib2_section;

class FoundationSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

// A beam takes seven lines: its place, three lines of twenty integers and three of twenty reals.
// The place line reads storey, spare value, start x and y, end x and y, hence "1 0 2 3 6 3".
// beam_values[59] is 2 * 20 + 19, the last value of the third integer line.
TEST_F(FoundationSections, KisoghaiBeamStartsWithStoreySpareAndEnds) {
    foundation_beam_record& beam = vkcom.foundation_beam_layout[0];
    beam.storey = 1;
    beam.start_x = 2;
    beam.start_y = 3;
    beam.end_x = 6;
    beam.end_y = 3;
    beam.beam_values[59] = 9;
    beam.beam_reals[0] = 15;
    // Row 6 of hcnt holds the number of foundation beams, kept in column 0 whatever storey a beam
    // stands on.
    vkcom.hcnt[6][0] = 1;
    EXPECT_EQ(written_section_lines(kisoghai),
              (foundation_lines{"*_KISOGHAI_基礎梁配置_*", "1", "1 0 2 3 6 3", zeros(20), zeros(20),
                     zeros(19) + " 9", "15 " + zeros(19), zeros(20), zeros(20)}));
}

TEST_F(FoundationSections, KisoghaiKeepsOnlyLiveBeamsAndRenumbersThem) {
    for (int entry = 0; entry < 5; ++entry) {
        foundation_beam_record& beam = vkcom.foundation_beam_layout[entry];
        beam.storey = 1;
        beam.start_x = static_cast<int16_t>(entry + 1);
        beam.end_x = static_cast<int16_t>(entry + 2);
        beam.start_y = beam.end_y = 1;
        // Quarters are exact in a float and short as text, so the value read back can be compared
        // with plain equality.
        beam.beam_reals[59] = static_cast<float>(entry + 1) / 4;
    }
    // A negative start_x marks the record dead, although its storey and other fields stay filled.
    // The count below still includes it: five records, four of them live.
    vkcom.foundation_beam_layout[2].start_x = -3;
    vkcom.hcnt[6][0] = 5;
    foundation_lines body = section_body(kisoghai);
    // One count line, then seven lines for each of the four live beams.
    ASSERT_EQ(body.size(), 1u + 4 * 7);
    EXPECT_EQ(body[0], "4");

    reset_model(true);
    ASSERT_EQ(read_section_lines(kisoghai, body), 0);
    EXPECT_EQ(vkcom.hcnt[6][0], 4);
    // The start columns were 1 to 5 and the record with 3 is dead, so 1, 2, 4, 5 close up and
    // index 2 now holds 4. The last beam, once entry 4, brings its real 5 / 4 = 1.25 along to
    // index 3.
    EXPECT_EQ(vkcom.foundation_beam_layout[2].start_x, 4);
    EXPECT_EQ(vkcom.foundation_beam_layout[3].start_x, 5);
    EXPECT_EQ(vkcom.foundation_beam_layout[3].beam_reals[59], 1.25f);
}

// Distinct values in every carried place come back in the same places.
TEST_F(FoundationSections, KisoghaiRoundTrips) {
    // counting_line advances next, so the numbers run on from line to line and a value that lands
    // in a wrong place changes the text.
    int next = 7;
    foundation_lines body{"2", "1 0 2 3 6 3"};
    for (int line = 0; line < 6; ++line) body.push_back(counting_line(next, 20));
    // The second beam has a spare value of 1 and grid lines up to 100, so the spare place has to
    // be carried and not just written as zero.
    body.push_back("4 1 100 99 100 100");
    for (int line = 0; line < 6; ++line) body.push_back(counting_line(next, 20));
    ASSERT_EQ(read_section_lines(kisoghai, body), 0);
    EXPECT_EQ(section_body(kisoghai), body);
}

TEST_F(FoundationSections, KiOfAClearedModel) {
    foundation_lines expected{"0", "0 0 0 0 0", "0 0 0 0 0 0 0"};
    for (int k = 0; k < 10; ++k) expected.insert(expected.end(), {"0", "0 0"});
    expected.push_back("0 0 0 0 0");
    for (int k = 0; k < 10; ++k) expected.push_back("0 0");
    // Three head lines, ten pairs of name and numbers, one line of five values and ten lines of
    // two: 3 + 20 + 1 + 10 = 34.
    ASSERT_EQ(expected.size(), 34u);
    foundation_lines written = written_section_lines(ki);
    EXPECT_EQ(written.front(), "*_KI_基礎_*");
    EXPECT_EQ(foundation_lines(written.begin() + 1, written.end()), expected);
}

// Text lines after numeric lines are read whole: blanks at their start stay, and values
// beyond the line's own end are dropped with the rest of it.
TEST_F(FoundationSections, KiNamesFollowTheirNumericLines) {
    int next = 1;
    // The 99 is an eighth value on a line of seven. It must neither shift the following values nor
    // end up in the name on the next line.
    foundation_lines body{"1", counting_line(next, 5), counting_line(next, 7) + " 99"};
    std::vector<std::string> names;
    for (int k = 0; k < 10; ++k) {
        names.push_back("  Y" + std::to_string(k) + "通り");
        body.push_back(names.back());
        body.push_back(counting_line(next, 2) + (k == 0 ? " 99" : ""));
    }
    body.push_back(counting_line(next, 5));
    for (int k = 0; k < 10; ++k) body.push_back(counting_line(next, 2));
    ASSERT_EQ(read_section_lines(ki, body), 0);
    EXPECT_EQ(std::string(vkcom.kiso.footing_names[0]), names[0]);
    EXPECT_EQ(std::string(vkcom.kiso.footing_names[1]), names[1]);
    // The head lines use 1 to 12 and the ten name entries two numbers each, so the last entry
    // carries 31 and 32, and 32 is its length.
    EXPECT_EQ(vkcom.kiso.footing_lengths[9], 32.0f);
    // The writer gives back just the values that belong to a line, so the three characters " 99"
    // are taken off the expected lines before the comparison.
    body[2].erase(body[2].size() - 3);
    body[4].erase(body[4].size() - 3);
    EXPECT_EQ(section_body(ki), body);
}

// Twenty double-byte characters, 40 bytes, come back as fifteen, 30 bytes, with no half character
// at the end. The body stops after the first name and its numbers, and the read still returns 0.
TEST_F(FoundationSections, KiCutsLongFootingNamesOnACharacterBoundary) {
    foundation_lines body{"0", "0 0 0 0 0", "0 0 0 0 0 0 0", "通り芯通り芯通り芯通り芯通り芯通り芯通り",
               "0 0"};
    ASSERT_EQ(read_section_lines(ki, body), 0);
    EXPECT_EQ(std::string(vkcom.kiso.footing_names[0]), "通り芯通り芯通り芯通り芯通り芯");
}

TEST_F(FoundationSections, EmptyFootingNameIsWrittenAsZero) {
    std::strcpy(vkcom.kiso.footing_names[1], "X2");
    foundation_lines body = section_body(ki);
    EXPECT_EQ(body[3], "0");
    EXPECT_EQ(body[5], "X2");
}

TEST_F(FoundationSections, ConditionListsCarryTenEntries) {
    std::strcpy(vkcom.foundation_beam_conditions[0].condition_texts[0], "基礎梁A");
    vkcom.foundation_beam_conditions[0].condition_values[79] = 3;
    vkcom.foundation_beam_openings[9].condition_reals[4] = 60;
    for (const vk_test::section_call& list : {kgjyoulist, jintuukoulist}) {
        foundation_lines body = section_body(list);
        ASSERT_EQ(body.size(), 1u + 10 * 16);
        EXPECT_EQ(body[0], "10");
        EXPECT_EQ(body[17], ":");
        EXPECT_EQ(body[160], zeros(20));
    }
    EXPECT_EQ(section_body(kgjyoulist)[1], ":基礎梁A");
    EXPECT_EQ(section_body(kgjyoulist)[12], zeros(19) + " 3");
    EXPECT_EQ(section_body(jintuukoulist)[157], "0 0 0 0 60 " + zeros(15));
    EXPECT_EQ(written_section_lines(kgjyoulist).front(), "*_KGJYOULIST_基礎梁条件リスト_*");
    EXPECT_EQ(written_section_lines(jintuukoulist).front(), "*_JINTUUKOULIST_基礎梁人通口リスト_*");
}

// A list holding fewer entries replaces those and leaves the others as they were.
TEST_F(FoundationSections, ConditionListCountBoundsWhatIsRead) {
    int next = 1;
    foundation_lines body{"3"};
    for (int entry = 0; entry < 3; ++entry) {
        for (int text = 0; text < 8; ++text) body.push_back(":条件" + std::to_string(next++));
        for (int line = 0; line < 8; ++line) body.push_back(counting_line(next, 20));
    }
    std::strcpy(vkcom.foundation_beam_conditions[3].condition_texts[0], "残る");
    ASSERT_EQ(read_section_lines(kgjyoulist, body), 0);
    foundation_lines written = section_body(kgjyoulist);
    EXPECT_EQ(foundation_lines(written.begin() + 1, written.begin() + 49),
              foundation_lines(body.begin() + 1, body.end()));
    EXPECT_EQ(written[49], ":残る");
}

TEST_F(FoundationSections, SecondaryMemberKindCarriesTheSnowFlag) {
    vkcom.secondary_members[0].sm_kind = 5;
    vkcom.secondary_members[0].sm_snow_flag = 1;
    foundation_lines body = section_body(jib2);
    ASSERT_EQ(body.size(), 20u);
    // Kind and flag share the first value: 1 * 100 + 5 gives 105, and reading takes it apart
    // again. The section has no count line; its twenty lines are ten entries of two.
    EXPECT_EQ(body[0], "105 0 0 0 0 0 0");

    reset_model(true);
    ASSERT_EQ(read_section_lines(jib2, body), 0);
    EXPECT_EQ(vkcom.secondary_members[0].sm_kind, 5);
    EXPECT_EQ(vkcom.secondary_members[0].sm_snow_flag, 1);
}

struct calculator_case {
    const char* name;
    vk_test::section_call section;
    std::vector<int> line_lengths;  // values of the lines of one entry
};

class CalculatorSection : public ::testing::TestWithParam<calculator_case> {
protected:
    void SetUp() override { reset_model(true); }
};

// Ten entries of distinct values come back in the same places.
CASE_TEST(CalculatorSection, RoundTrips) {
    int next = 1;
    foundation_lines body;
    // No count line is added, as these sections hold ten entries without one. For jib2 an entry
    // has 15 values, so entries 7 to 9 begin with 106, 121 and 136 and pass through the joined
    // kind and flag.
    for (int entry = 0; entry < 10; ++entry)
        for (int length : GetParam().line_lengths) body.push_back(counting_line(next, length));
    ASSERT_EQ(read_section_lines(GetParam().section, body), 0);
    EXPECT_EQ(section_body(GetParam().section), body);
}

CASE_TABLE(Cases, CalculatorSection,
           vk_test::case_list(calculator_case{"chig", chig, {5, 3}},
                              calculator_case{"chig2", chig2, {20, 20, 20, 20, 20, 20, 20, 20}},
                              calculator_case{"doda", doda, {7}},
                              calculator_case{"jib2", jib2, {7, 8}}),
           [](const ::testing::TestParamInfo<calculator_case>& info) { return info.param.name; });

}  // namespace
