// The load and material sections: the material text and its stored length, the further
// live-load kinds and the timber species.
#include "model/load_material_sections.h"

#include "model/building_model.h"
#include "model/project_sections.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::read_sections;
using vk_test::section_bytes;
using vk_test::split_crlf_lines;
using vk_test::written_section_lines;

class LoadMaterialSections : public ::testing::Test {
protected:
    // Gives each test a cleared model. The parameterised fixtures below inherit this step along
    // with the class.
    void SetUp() override { reset_model(true); }
};

struct MaterialCase {
    const char* name;
    std::vector<std::string> materials;
    // Starts with the stored length of the text, followed by one string for each material line.
    std::vector<std::string> written;  // after the marker, up to the flags line
};

class MaterialText : public LoadMaterialSections,
                     public ::testing::WithParamInterface<MaterialCase> {};

// Writes the materials and two policy values, compares the exact lines, then reads the same bytes
// into a cleared model. The policy values follow the text, so they come back right only if the
// reader stops exactly at the end of the materials.
CASE_TEST(MaterialText, IsCountedWrittenAndReadBackLineForLine) {
    const MaterialCase& c = GetParam();
    for (std::size_t i = 0; i < c.materials.size(); ++i) {
        std::strcpy(vkcom.zai[i], c.materials[i].c_str());
    }
    vkcom.material_line_count = static_cast<int>(c.materials.size());
    vkcom.design_policy.mat_foundation_flag = 1;
    vkcom.design_policy.overturn_foundation_weight = 12.5f;

    const std::string bytes = section_bytes(zairyou_section);
    std::vector<std::string> lines = split_crlf_lines(bytes);
    std::vector<std::string> expected = {"*_ZAIRYOU_使用材料_*"};
    expected.insert(expected.end(), c.written.begin(), c.written.end());
    // The mat foundation flag is the second number of the flags line, and the foundation weight is
    // the seventh number of the line after it.
    expected.insert(expected.end(), {"0 1", "0 0 0 0 0 0 12.5"});
    EXPECT_EQ(lines, expected);

    reset_model(true);
    // Set after the reset, in the first place behind the materials. Reading must not write there,
    // not even an empty string; in the case without materials this is place 0.
    std::strcpy(vkcom.zai[c.materials.size()], "unchanged");
    ASSERT_EQ(read_sections(bytes), 0);
    // The loop below compares single places, so a wrong number of lines ends the test first.
    ASSERT_EQ(vkcom.material_line_count, static_cast<int>(c.materials.size()));
    for (std::size_t i = 0; i < c.materials.size(); ++i) EXPECT_EQ(vkcom.zai[i], c.materials[i]);
    EXPECT_STREQ(vkcom.zai[c.materials.size()], "unchanged");
    EXPECT_EQ(vkcom.design_policy.mat_foundation_flag, 1);
    EXPECT_FLOAT_EQ(vkcom.design_policy.overturn_foundation_weight, 12.5f);
}

// The stored length keeps no material at all (0, no text line) apart from one empty material line
// (2, one empty line). Blanks at the start of a material are part of it and must survive.
CASE_TABLE(Cases, MaterialText,
           vk_test::case_list(MaterialCase{"two_double_byte_characters", {"木材"}, {"4", "木材"}},
                              MaterialCase{"empty", {}, {"0"}},
                              MaterialCase{"one_empty_line", {""}, {"2", ""}},
                              MaterialCase{"leading_blanks", {"  杉", "b"}, {"8", "  杉", "b"}}),
           [](const ::testing::TestParamInfo<MaterialCase>& info) { return info.param.name; });

// The stored length claims 100 bytes, but the file ends after two lines. Reading still succeeds,
// and the last line counts although it has no line end.
TEST_F(LoadMaterialSections, MaterialReadingStopsAtTheEndOfTheFile) {
    ASSERT_EQ(read_sections("*_ZAIRYOU_使用材料_*\r\n100\r\nsteel\r\nwood"), 0);
    EXPECT_EQ(vkcom.material_line_count, 2);
    EXPECT_STREQ(vkcom.zai[1], "wood");
}

TEST_F(LoadMaterialSections, LiveLoadKindOfTheThirdFurtherPartEndsLine29) {
    vkcom.building_shape.live_load_kinds[6] = 1;
    vkcom.building_shape.outdoor_load_flags[41] = -1;
    std::vector<std::string> lines = written_section_lines(ko2tei_section);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[29], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
    EXPECT_EQ(lines[31], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1");

    reset_model(true);
    std::string text;
    // The written lines include the marker, so joined with line ends they form a complete section
    // that can be read again.
    for (const std::string& line : lines) text += line + "\r\n";
    ASSERT_EQ(read_sections(text), 0);
    EXPECT_EQ(vkcom.building_shape.live_load_kinds[6], 1);
    // A kind that was not set must stay 0, so the 1 has not been read into a wrong place.
    EXPECT_EQ(vkcom.building_shape.live_load_kinds[45], 0);
    EXPECT_EQ(vkcom.building_shape.outdoor_load_flags[41], -1);
}

// Each species takes a name line and a value line, so six species and the marker make 13 lines. A
// species without a name still writes an empty line, which keeps the pairs in step.
TEST_F(LoadMaterialSections, SpeciesNameLineThenSixLongTermValues) {
    wood_stresses_area& wood = vkcom.wood_stresses;
    std::strcpy(wood.wood_kind_names[0], "１種");
    const float values[6] = {810, 650, 1030, 90, 330, 1000000};
    std::memcpy(wood.wood_stress_table[0], values, sizeof values);
    std::vector<std::string> lines = written_section_lines(mokuzai_section);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "１種");
    // Six significant digits are written, so 1000000 appears as 1e+06.
    EXPECT_EQ(lines[2], "810 650 1030 90 330 1e+06");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "0 0 0 0 0 0");
}

// The first value line has eight numbers where six are taken. The extra 7 and 8 must be thrown
// away with their line, since otherwise they would be read as the name of the second species.
TEST_F(LoadMaterialSections, ExtraValuesOfASpeciesLineLeaveTheNextNameAlone) {
    std::string text = "*_MOKUZAI_木材応力度_*\r\n１種\r\n1 2 3 4 5 6 7 8\r\n  ２種\r\n";
    text += "9 10 11 12 13 14\r\n";
    ASSERT_EQ(read_sections(text), 0);
    const wood_stresses_area& wood = vkcom.wood_stresses;
    EXPECT_FLOAT_EQ(wood.wood_stress_table[0][5], 6);
    EXPECT_FLOAT_EQ(wood.wood_stress_table[0][6], 0);
    // The blanks in front of a name are kept as read.
    EXPECT_STREQ(wood.wood_kind_names[1], "  ２種");
    EXPECT_FLOAT_EQ(wood.wood_stress_table[1][0], 9);
}

// The roof's finish line of a project file, its other finish lines as a new project has them:
// an item's value that the text input would not take for one is refused at its line; names
// alone, values and numbers that are none (which the calculation names) are kept as read.
struct FinishLineCase {
    const char* name;
    const char* roof;
    bool refused;
};

class FinishLineOfAProject : public LoadMaterialSections,
                             public ::testing::WithParamInterface<FinishLineCase> {};

CASE_TEST(FinishLineOfAProject, IsRefusedAtItsLineOrKeptAsRead) {
    const std::string roof = GetParam().roof;
    std::string text = roof + "\r\n";
    // Twelve further lines complete the thirteen finish lines; they have no items, so a refusal
    // can only concern the roof.
    for (int line = 1; line < 13; ++line) text += "その他         : 0\r\n";
    project_stream file(text);
    // Set before the section is read, because it governs how the values are taken from the stream.
    file.take_values_whole();
    kotei_section(section_read_mode, file);
    if (GetParam().refused) {
        // Must stop the test on failure, as the next line dereferences the refused value.
        ASSERT_TRUE(file.refused_value());
        EXPECT_EQ(file.line_number(0, *file.refused_value()), 1);
        return;
    }
    EXPECT_FALSE(file.refused_value());
    // Index 0 is the marker, so the roof is at index 1. Using at() turns a missing line into an
    // exception instead of an invalid access.
    EXPECT_EQ(written_section_lines(kotei_section).at(1), roof);
}

// The sum after the equals sign does not decide the outcome: "+250" is refused although 250 + 200
// = 450 is right. A plain "nan" is kept, but "nan(1)" is refused. For extra live loads the bare
// code _SY and the value in _SJ30 are accepted, while _SH100001 is too large and _S lacks the
// letter that completes a code.
CASE_TABLE(Cases, FinishLineOfAProject,
           vk_test::case_list(
               FinishLineCase{"items_with_values", "屋根 : 鉄板 0 + たるき 250 +  0 = 250", false},
               FinishLineCase{"names_alone", "屋根 : 鉄板     + 野地板 + たるき 250 =  250", false},
               FinishLineCase{"no_items", "屋根         : 0", false},
               FinishLineCase{"no_number", "屋根 : たるき nan + 小屋組 200 = 200", false},
               FinishLineCase{"word", "屋根 : たるき ten + 小屋組 200 = 200", true},
               FinishLineCase{"plus_sign", "屋根 : たるき +250 + 小屋組 200 = 450", true},
               FinishLineCase{"no_number_with_digits", "屋根 : たるき nan(1) + 小屋組 200 = 200",
                              true},
               FinishLineCase{"full_width_digit", "屋根 : たるき ５ + 小屋組 200 = 200", true},
               FinishLineCase{"exponent", "屋根 : たるき 1e30 + 小屋組 200 = 200", true},
               FinishLineCase{"negative", "屋根 : たるき -250 + 小屋組 200 = 200", true},
               // A cell of blanks gives a bare code, as the text input writes it.
               FinishLineCase{"bare_extra_live_load", "屋根 : たるき 250 = 250(_SY,_SJ30)", false},
               FinishLineCase{"extra_live_load_beyond_any_building",
                              "屋根 : たるき 250 = 250(_SH100001)", true},
               FinishLineCase{"extra_live_load_no_code", "屋根 : たるき 250 = 250(_S)", true}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
