// The roofing wind-uplift check on a building 6.0 m high with eaves at 2.0 m, V0 34 m/s,
// terrain category Ⅲ (Zb 5, ZG 450, α 0.2) and roofing that holds 2000 N/m2 in Y.
#include "calc/member_design/roofing_uplift.h"

#include "model/building_model.h"
#include "model/new_project.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "report/member_design/roofing_uplift_check.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace vk_test {
namespace {

// Runs the printed roofing uplift check on one model building and reads the sheet back from the
// text target. The fixture sets up a roof pitched in Y alone; each test changes a few fields, then
// prints and compares lines, the judgement or the return code. Heights and wind values in the
// fixture give the pressure 331.37 N/m2, which the tests multiply by an angle-dependent
// coefficient, so a changed input there moves the expected figures in several tests. This
// judgement line is shared by the tests that must not alter the Y result.
const std::string y_check_judgement = "　　　　2000.00 N/m2 ≧ 1658.06 N/m2   ＯＫ";

// The text target shows a line break inside a line as a line of its own, so the lines are
// read back as one text, each line closed by "\n".
std::string as_text(const Lines& lines) {
    // The leading break lets the first line match in holds_line, which looks for a break on both
    // sides.
    std::string text = "\n";
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Whether a line handed to the text target stands whole in the text read back.
bool holds_line(const std::string& text, const std::string& line) {
    // A needle that itself ends in "\n" also demands an empty line after it, one for each such
    // break.
    return text.find("\n" + line + "\n") != std::string::npos;
}

class RoofingUplift : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset and the defaults come first, since they would overwrite the values set below.
        reset_model(false);
        set_new_project_defaults();
        storey_heights_area& heights = vkcom.storey_heights;
        heights.maximum_height = 6.0f;
        heights.eaves_height = 2.0f;
        heights.roof_shape = 1;
        heights.roof_pitch_x = 0;
        // Pitch 4 in 10 gives atan(0.4) = 21.8°.
        heights.roof_pitch_y = 4;
        vkcom.terrain_category = 3;
        vkcom.wind_zb = 5;
        vkcom.wind_zg = 450;
        vkcom.wind_alpha = 0.2f;
        vkcom.base_wind_speed = 34;
        general_items_area& items = vkcom.general_items;
        // Zero means no allowable uplift in X, so a test that expects an X result has to set one.
        items.roofing_uplift_x = 0;
        items.roofing_uplift_y = 2000;
        std::strcpy(items.roofing_spec_x, "平板瓦");
        std::strcpy(items.roofing_spec_y, "金属板葺き");
    }

    static Lines check_lines(int* result = nullptr) {
        // Selecting the target again starts with no lines, so repeated calls in one test don't see
        // earlier output.
        select_text_target(nullptr, 1);
        const int code = print_roofing_uplift_check();
        if (result != nullptr) *result = code;
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(RoofingUplift, AGableRoofPitchedInYIsCheckedInYAlone) {
    const Lines lines = check_lines();
    const std::string text = as_text(lines);
    EXPECT_EQ(occurrences(text, "屋根勾配"), 1);
    // One of the three breaks is the one as_text puts in front.
    EXPECT_EQ(text.substr(0, 3), "\n\n\n") << "two empty lines first";
    EXPECT_TRUE(holds_line(
        text, "　　屋根勾配 θ ＝ 21.8°　　　風速 Ｖ0 ＝ 34.00 m/s　　　　地表面粗度区分　Ⅲ\n"));
    // The mean height printed is 4.00 m; Er is computed with Zb 5.0.
    EXPECT_TRUE(holds_line(text, "　　建物高さと軒の高さとの平均：Ｈ ＝（6.00 ＋ 2.00）÷ 2 ＝ 4.00 m\n"));
    EXPECT_TRUE(holds_line(text, "　　速度圧の計算より：Ｅｒ ＝ 0.691\n\n"));
    EXPECT_TRUE(holds_line(text, "　　　　ピーク外圧係数（負）：Ｃｐｅ ＝ -5.00"));
    // The product uses the unrounded coefficient: -5.4 + 0.22 × 1.8014 = -5.0037 gives 1658.06,
    // while the printed -5.00 would give 1656.85.
    EXPECT_TRUE(holds_line(
        text,
        "　　　　Ｗ ＝ ｑ × ^Ｃｆ ＝ 331.37 ×（-5.00）＝ -1658.06 N/m2（上向きに1658.06 N/m2）\n\n"));
    EXPECT_TRUE(holds_line(text, "　　金属板葺きの短期許容引き上げ荷重："));
    EXPECT_EQ(lines.back(), y_check_judgement);
    EXPECT_TRUE(matches_golden(fixture_path("calc/roofing_uplift_gable.txt"), utf8_text(lines)));
}

TEST_F(RoofingUplift, AFlatRoofIsCheckedWithoutItsPitches) {
    vkcom.storey_heights.roof_shape = 0;
    vkcom.storey_heights.roof_pitch_x = 4;
    // The X roofing name is expected below, so X needs an allowable value here.
    vkcom.general_items.roofing_uplift_x = 2000;
    const std::string text = as_text(check_lines());
    EXPECT_NE(text.find("\n　　屋根勾配 θ ＝ 0.0°"), std::string::npos);
    EXPECT_TRUE(holds_line(text, "　　　　ピーク外圧係数（負）：Ｃｐｅ ＝ -4.30"));
    EXPECT_TRUE(holds_line(text, "　　平板瓦の短期許容引き上げ荷重："));
}

struct coefficient_case {
    double angle;
    double cpe;
};

TEST(RoofingUpliftCoefficient, FollowsTheRoofAngle) {
    // Just above 10° the coefficient jumps from -4.3 to -3.2 and falls to -5.4 at 20°.
    const coefficient_case cases[] = {{0, -4.3},    {10, -4.3},   {10.2, -3.244}, {15, -4.3},
                                      {20, -5.4},   {25, -4.3},   {30, -3.2},     {45, -3.2}};
    for (const coefficient_case& c : cases)
        EXPECT_NEAR(peak_external_pressure_coefficient(c.angle), c.cpe, 1e-9) << c.angle;
}

TEST_F(RoofingUplift, TheRoofingHoldsUpToTheUpwardPressureItself) {
    const double upward = -roofing_uplift_of(1).w;
    float at_least = static_cast<float>(upward);
    // The cast may round down; one step up then gives the smallest float not below the pressure,
    // and the float before it is just too small.
    if (at_least < upward) at_least = std::nextafter(at_least, 1e9f);
    const float below = std::nextafter(at_least, 0.0f);
    struct judgement_case {
        float allowable;
        const char* sign;
        const char* verdict;
    };
    // The first two values differ by about 0.0001 and print alike, so only the sign and verdict
    // tell them apart.
    const judgement_case cases[] = {
        {at_least, "≧", "ＯＫ"}, {below, "＜", "ＮＧ"}, {1000, "＜", "ＮＧ"}};
    for (const judgement_case& c : cases) {
        vkcom.general_items.roofing_uplift_y = c.allowable;
        const std::string judgement = check_lines().back();
        EXPECT_NE(judgement.find(std::string(" N/m2 ") + c.sign + " 1658.06 N/m2   " + c.verdict),
                  std::string::npos)
            << platform::cp932_to_utf8(judgement);
    }
}

TEST_F(RoofingUplift, AHipRoofHeadsEachDirectionAndSkipsOneWithoutAllowableUplift) {
    vkcom.storey_heights.roof_shape = 2;
    vkcom.general_items.roofing_uplift_x = 2000;
    vkcom.general_items.roofing_uplift_y = 0;
    int result = 0;
    const Lines lines = check_lines(&result);
    EXPECT_EQ(result, -1);
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{"", "", "・Ｘ方向"}));
    const std::string text = as_text(lines);
    EXPECT_NE(text.find("\n　　屋根勾配 θ ＝ 0.0°"), std::string::npos);
    // The Y heading is printed before the missing allowable value stops that direction, so it
    // stays with nothing under it.
    EXPECT_EQ(Lines(lines.end() - 8, lines.end()),
              (Lines{"　　　　2000.00 N/m2 ≧ 1424.88 N/m2   ＯＫ", "", "", "", "", "・Ｙ方向", "", ""}));
    select_text_target(nullptr, 1);
    EXPECT_EQ(print_roofing_uplift(1), -1);
    EXPECT_TRUE(current_text_target_lines().empty());
}

TEST_F(RoofingUplift, ARoofWithoutPitchIsNotChecked) {
    vkcom.storey_heights.roof_pitch_y = 0;
    // Starts at 1 so that the 0 must come from the check; no pitch is 0, a missing allowable value
    // -1.
    int result = 1;
    EXPECT_TRUE(check_lines(&result).empty());
    EXPECT_EQ(result, 0);
}

TEST_F(RoofingUplift, CategoryFourIsComputedAsCategoryThree) {
    vkcom.terrain_category = 4;
    // Used as they stand, these values would give Er = 1.7 × (10 / 350)^0.27 = 0.651 instead of
    // 0.691.
    vkcom.wind_zb = 10;
    vkcom.wind_zg = 350;
    vkcom.wind_alpha = 0.27f;
    const Lines lines = check_lines();
    const std::string text = as_text(lines);
    EXPECT_NE(text.find("地表面粗度区分　Ⅳ\n\n"), std::string::npos);
    EXPECT_TRUE(holds_line(text, "　　速度圧の計算より：Ｅｒ ＝ 0.691\n\n"));
    EXPECT_EQ(lines.back(), y_check_judgement);
}

TEST_F(RoofingUplift, ACategoryOutsideTheFourHasNoLabel) {
    // Only the label depends on this number here; Zb, ZG and α keep the fixture's values, so the
    // judgement is unchanged.
    vkcom.terrain_category = 7;
    const Lines lines = check_lines();
    EXPECT_NE(as_text(lines).find("地表面粗度区分　\n\n"), std::string::npos);
    EXPECT_EQ(lines.back(), y_check_judgement);
}

}  // namespace
}  // namespace vk_test
