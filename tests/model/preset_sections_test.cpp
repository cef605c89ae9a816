// The print presets of OUTSITEI.TXT and the placement settings of the project file.
#include "model/preset_sections.h"

#include "model/building_model.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::crlf_lines;
using vk_test::read_sections;
using vk_test::section_bytes;
using vk_test::split_crlf_lines;

class PresetSections : public ::testing::Test {
protected:
    // The presets and settings are global, so a test must not start from the values of another.
    void SetUp() override { reset_model(true); }
};

TEST_F(PresetSections, PresetSlotGoesToItsLineAndPlace) {
    vkcom.print_presets[0][1][2][17] = 1;  // list 0, letter B, number 3, check box 17
    // The written line and the value read back both show -1, which is what the 16 bits of 65535
    // give as a signed number.
    vkcom.print_presets[3][3][9][127] = 65535;
    const std::string bytes = section_bytes(outsitei_section);
    std::vector<std::string> lines = split_crlf_lines(bytes);
    ASSERT_EQ(lines.size(), 1281u);
    EXPECT_EQ(lines[0], "*_T3OUTSITEI_Tobrin３出力指定_*");
    EXPECT_EQ(lines[98], "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(lines[1280], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -1");

    reset_model(true);
    // The routine is called directly here, so the marker line is cut off first.
    project_stream file(bytes.substr(bytes.find('\n') + 1));
    ASSERT_EQ(outsitei_section(0, file), 0);
    EXPECT_EQ(vkcom.print_presets[0][1][2][17], 1);
    EXPECT_EQ(vkcom.print_presets[0][1][2][16], 0);
    EXPECT_EQ(vkcom.print_presets[3][3][9][127], -1);
}

TEST_F(PresetSections, PlacementSettingsInFourLines) {
    for (int index = 0; index < placement_setting_count; ++index) {
        vkcom.placement_settings[index] = index;
    }
    const std::string bytes = section_bytes(hopt_section);
    // The 14 settings are split 5, 6, 2 and 1 to a line; using the index as the value shows a
    // setting that changes place.
    EXPECT_EQ(bytes, crlf_lines({"*_HOPT_配置設定_", "0 1 2 3 4", "5 6 7 8 9 10", "11 12", "13"}));

    reset_model(true);
    ASSERT_EQ(read_sections(bytes), 0);
    for (int index = 0; index < placement_setting_count; ++index) {
        EXPECT_EQ(vkcom.placement_settings[index], index);
    }
}

TEST_F(PresetSections, OlderKeywordReadsThePlacementSettings) {
    ASSERT_EQ(read_sections(crlf_lines({":VIEW", "1 2 3 4 5", "6"})), 0);
    EXPECT_EQ(vkcom.placement_settings[4], 5);
    EXPECT_EQ(vkcom.placement_settings[5], 6);
    EXPECT_EQ(vkcom.placement_settings[6], 0) << "a short section leaves the rest";
}

}  // namespace
