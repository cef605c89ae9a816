// Chapter 1 up to the design policy: the outline's names, floor areas, storeys and site,
// the grid-line blocks, and the policy's statements and the designer's comment.
#include "report/general_items_chapter.h"

#include "model/building_model.h"
#include "model/project_stream.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Fills the shared model with a few names, areas, flags or grid lines, runs one print function of
// the chapter and checks the lines that reach the text target. The fixture resets the model to a
// single timber storey first, so a test sets only what differs from that. Some tests compare the
// complete output, others look for single lines, and the storey table also checks their order.
// Expected texts contain exact runs of spaces, because column positions are part of what is
// checked.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

class GeneralItems : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        vkcom.kai = 1;
        vkcom.building_shape.structure_kind = 1;
    }

    // Takes a plain function pointer, so the print functions are passed by name; their return
    // value is not looked at. The target must be selected before printing, as the lines are read
    // back from the current one.
    static Lines printed(int (*print)()) {
        select_text_target(nullptr, 1);
        print();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(GeneralItems, OutlineNamesAreasAndSite) {
    store_text("テスト邸", vkcom.general_items.project_name);
    vkcom.kai = 2;
    vkcom.storey_heights.floor_areas.storey_area[0] = 60.0f;
    vkcom.storey_heights.floor_areas.storey_area[1] = 40.0f;
    // The only input here that makes the second storey's line carry the extra attic area; the
    // first storey's line ends without it.
    vkcom.ai_inputs[0][1][0][2] = 5.0f;
    vkcom.general_items.soft_ground_flag = 1;
    vkcom.general_items.heavy_snow_flag = 1;
    const Lines lines = printed(print_building_outline);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "1.1   建物概要");
    // The name field is 32 bytes wide: four characters of two bytes each take 8 and 24 blanks fill
    // the rest. The client's field below is empty and shows all 32.
    EXPECT_EQ(lines[2], "物件名称: テスト邸" + blanks(24));
    EXPECT_TRUE(holds(lines, "建 築 主: " + blanks(32)));
    // An empty designer's name drops the line altogether, unlike the client's line, which is
    // printed with blanks.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("構造設計者", 0) == 0;
    }));
    EXPECT_TRUE(holds(lines, "        : 床 面 積   1階    60.000 ㎡    "));
    EXPECT_TRUE(holds(lines,
                      "                     2階    40.000 ㎡    "
                      "うち小屋裏考慮分加算面積   5.000 ㎡"));
    // The two site flags put their words side by side without a separator.
    EXPECT_TRUE(holds(lines, " 建設地 : 軟弱地盤地域多雪地域"));
    EXPECT_EQ(lines.back(), "          根入れ  0.000 ｍ");
}

TEST_F(GeneralItems, LongNamesWidenTheirLines) {
    // Longer than the 32-byte field, to show that a name is neither cut nor padded.
    const std::string long_name(40, 'A');
    store_text(long_name, vkcom.general_items.structural_designer_name);
    const Lines lines = printed(print_building_outline);
    EXPECT_TRUE(holds(lines, "構造設計者: " + long_name));
}

struct storey_case {
    std::string name;
    int storeys;
    // Storeys below the timber ones; they raise both the storey count and the numbers printed for
    // the timber storeys.
    int concrete_storeys;
    int penthouse;
    // With 1 the penthouse is counted and numbered like a storey; with 0 it is labelled PH and
    // left out of the count.
    int penthouse_as_fourth;
    int structure_kind;
    std::vector<std::string> expected;  // lines in this order, among others
    // Left empty where a row has nothing to rule out, in which case the check is skipped.
    std::string absent;                 // a line that must not stand
};

// Two timber storeys over one of concrete give 2 + 1 = 3 storeys, and the first timber storey is
// printed as number 2. Counting the penthouse as well makes 4. Only the first timber storey is
// given a height, which is why number 3 shows 0.000.
const storey_case storey_cases[] = {
    {"OneTimberStorey",
     1,
     0,
     0,
     0,
     1,
     {"          階    数   平屋", " 構  造 :            木造"},
     "                     地上1階までRC造"},
    {"TwoStoreysOverConcrete",
     2,
     1,
     0,
     0,
     1,
     {"          階    数   3階建て", "                     地上1階までRC造",
      " 構  造 :            木造＋RC造", "          階    高   2階     3.000 ｍ",
      "                     3階     0.000 ｍ"},
     ""},
    // The penthouse counts among the storeys but stands on the timber ones; numbered as
    // the fourth storey above the concrete one.
    {"PenthouseAsStoreyOverConcrete",
     2,
     1,
     1,
     1,
     1,
     {"                     5階    12.500 ㎡    ", "          階    数   4階建て",
      "                     地上1階までRC造", "                     5階     2.500 ｍ"},
     "                     地上2階までRC造"},
    {"PenthouseLabelled",
     2,
     0,
     1,
     0,
     1,
     {"                    PH階    12.500 ㎡    ", "          階    数   2階建て",
      "                    PH階     2.500 ｍ", "                    PH階 "},
     ""},
    {"ConcreteFirstStorey",
     2,
     0,
     0,
     0,
     2,
     {"          階    数   2階建て", " 構  造 :            １階ＲＣ"},
     ""},
    {"SteelFirstStorey", 2, 0, 0, 0, 3, {" 構  造 :            １階Ｓ"}, ""},
};

class StoreyLines : public GeneralItems, public ::testing::WithParamInterface<storey_case> {};

CASE_TEST(StoreyLines, CountStructureAndStoreyNumbers) {
    const storey_case& c = GetParam();
    vkcom.kai = c.storeys;
    vkcom.zone_info.storey_number_offset = c.concrete_storeys;
    vkcom.penthouse_flag = c.penthouse;
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    vkcom.building_shape.structure_kind = c.structure_kind;
    vkcom.storey_heights.storey_height[0] = 3.0f;
    vkcom.storey_heights.floor_areas.penthouse_floor_area = 12.5f;
    vkcom.storey_heights.penthouse_storey_height = 2.5f;
    const Lines lines = printed(print_building_outline);
    auto at = lines.begin();
    for (const std::string& line : c.expected) {
        // The search resumes at the last match, which enforces the order. Once a line is missing,
        // the position stays at the end and each later line fails too, so the first message is the
        // one to read.
        at = std::find(at, lines.end(), line);
        EXPECT_NE(at, lines.end()) << platform::cp932_to_utf8(line);
    }
    if (!c.absent.empty()) {
        EXPECT_FALSE(holds(lines, c.absent));
    }
}

CASE_TABLE(Outline, StoreyLines, storey_cases, case_name());

// Grid lines named X1, X2, ... (Y1, ...) with spans of 1.82 m between them.
void name_lines(int direction, int count) {
    // Spans are stored from index 1, and a number of lines has one span fewer: 11 lines fill
    // indices 1 to 10. The number kept in spnmax is that of the lines, not of the spans.
    name_grid_lines();
    building_shape_area& shape = vkcom.building_shape;
    for (int line = 1; line < count; ++line)
        (direction == 0 ? shape.span_lengths_x : shape.span_lengths_y)[line] = 1.82;
    vkcom.spnmax[direction] = count;
}

TEST_F(GeneralItems, ElevenLinesGiveAFullBlockAndARest) {
    name_lines(0, 11);
    // The last span differs from the others, so the 910.0 in the second block proves that it is
    // span 10 and not a repeated one.
    vkcom.building_shape.span_lengths_x[10] = 0.91;
    // A single line has no span, so the Y axis prints its heading and no block.
    name_lines(1, 1);
    // A block holds ten names and nine spans. X10 closes the first block and opens the second,
    // because the span from X10 to X11 needs both its ends.
    const Lines lines = printed(print_grid_axis_spans);
    const Lines expected = {
        " ",
        "[ Ｘ軸 ]",
        " ",
        "  軸 名          X1       X2       X3       X4       X5       X6       X7       X8"
        "       X9      X10",
        " スパン長(mm)     1820.0   1820.0   1820.0   1820.0   1820.0   1820.0   1820.0   1820.0"
        "   1820.0",
        " ",
        "  軸 名         X10      X11",
        " スパン長(mm)      910.0",
        " ",
        " ",
        " ",
        "[ Ｙ軸 ]",
        " ",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(GeneralItems, TenLinesGiveOneBlockOnly) {
    name_lines(0, 10);
    const Lines lines = printed(print_grid_axis_spans);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[5], " ");
    // This is the telling line: with eleven lines, index 6 holds the names of a second block. Ten
    // lines fill one block exactly and must not start another.
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[7], " ");
    EXPECT_EQ(lines[8], "[ Ｙ軸 ]");
}

struct policy_case {
    std::string name;
    // Applied to the freshly reset model, so each row shows the effect of its own switches only.
    void (*set)();
    std::string line;
};

// The rigid floor line needs no switch, because it is printed unless its note flag is set. The
// former and the revised law share reference flag 0, and the revised flag only changes the
// wording. The 2017 guide has a switch of its own, with the value -1, and needs no reference flag.
const policy_case policy_cases[] = {
    {"RigidFloor", [] {}, "        床は剛な床組として設計する"},
    {"TorsionWithLowerLimit", [] { vkcom.torsion_correction = 1; },
     "        ねじれ補正を行なう（下限値1.0として補正）"},
    {"Torsion", [] { vkcom.torsion_correction = 2; }, "        ねじれ補正を行なう"},
    {"FormerLaw", [] { vkcom.design_policy.reference_flags[0] = 1; },
     "           ・建築基準法・同施行令・告示等"},
    {"RevisedLaw",
     [] {
         vkcom.design_policy.reference_flags[0] = 1;
         vkcom.revised_standard_flag = 1;
     },
     "           ・改正基準法・同施行令・告示等"},
    {"Commentary", [] { vkcom.design_policy.reference_flags[1] = 1; },
     "           ・建築物の構造関係技術基準解説書"},
    {"TimberDesign", [] { vkcom.design_policy.reference_flags[7] = 1; }, "           ・木造の設計"},
    {"AllowableStressDesign", [] { vkcom.design_policy.reference_flags[10] = 1; },
     "           ・木造軸組工法住宅の許容応力度設計"},
    {"Guide2017", [] { vkcom.design_guide_2017 = -1; },
     "           ・木造軸組工法住宅の許容応力度設計（２０１７年版）"},
};

class PolicyLines : public GeneralItems, public ::testing::WithParamInterface<policy_case> {};

CASE_TEST(PolicyLines, SwitchGivesItsLine) {
    GetParam().set();
    EXPECT_TRUE(holds(printed(print_design_policy), GetParam().line));
}

CASE_TABLE(Policy, PolicyLines, policy_cases, case_name());

// Without a switch, a standard or a comment the policy is its heading alone: no heading of
// standards over nothing, no empty comment lines.
TEST_F(GeneralItems, PolicyWithoutSwitchesStandardsOrCommentIsItsHeadingAlone) {
    // Here 1 suppresses the rigid floor line, which would otherwise be printed by default.
    vkcom.design_policy.rigid_floor_note_flag = 1;
    EXPECT_EQ(printed(print_design_policy), (Lines{"1.2   設計方針", "  "}));
}

// The comment is printed down to its last written line, its empty lines before that kept.
TEST_F(GeneralItems, PolicyCommentEndsWithItsLastWrittenLine) {
    vkcom.design_policy.rigid_floor_note_flag = 1;
    vkcom.design_policy.reference_flags[0] = 1;
    store_text("柱は通し柱", vkcom.design_comment[0]);
    store_text("梁は100%で設計", vkcom.design_comment[2]);
    EXPECT_EQ(printed(print_design_policy),
              (Lines{"1.2   設計方針", "        準拠した基準・参考図書", "           ・建築基準法・同施行令・告示等", "  ",
                     "柱は通し柱", "", "梁は100%で設計"}));
}

TEST_F(GeneralItems, ZoneAnalysisEndsTheListAndFortyCommentLinesFollow) {
    vkcom.zone_info.zone_analysis_flag = 1;
    vkcom.design_policy.reference_flags[10] = 1;
    // Set together with reference flag 10, and the 2017 edition is the one that ends up directly
    // before the zone line.
    vkcom.design_guide_2017 = -1;
    store_text("梁は100%で設計", vkcom.design_comment[0]);
    store_text("last printed", vkcom.design_comment[39]);
    // Index 40 is the 41st line, one past the forty that are printed, and it must not extend the
    // output.
    store_text("not printed", vkcom.design_comment[40]);
    const Lines lines = printed(print_design_policy);
    const auto zone = std::find(lines.begin(), lines.end(), "        ゾーン解析を行なう");
    ASSERT_NE(zone, lines.end());
    EXPECT_EQ(*(zone - 1), "           ・木造軸組工法住宅の許容応力度設計（２０１７年版）");
    // The zone line, the blank line after it and forty comment lines. The 38 empty ones between
    // the first and the last are counted too.
    ASSERT_EQ(lines.end() - zone, 2 + 40);
    EXPECT_EQ(*(zone + 1), "  ");
    EXPECT_EQ(*(zone + 2), "梁は100%で設計");
    EXPECT_EQ(lines.back(), "last printed");
}

}  // namespace
}  // namespace vk_test
