// Registered points: division of a segment equally or by a pitch, crossings with the grid
// lines, the closeness rule, removal of the selected ones and the full table.
#include "roof/input_actions.h"
#include "roof/registered_points.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/case_table.h"

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::editor;

// Each test writes straight into the storey's point table in slot 1 or into the editor's pending
// input, runs one action and reads the table back. The exact view opened in SetUp matters only to
// the test that really clicks; the others bypass the mouse.
class RegisteredPointsTest : public RoofClickTest {
protected:
    void SetUp() override {
        RoofClickTest::SetUp();
        open_exact();
    }
    // Stands in for two finished clicks: the action reads its segment from the first two input
    // points, and the count of 2 marks both as given. In these tests kind 2600 divides the segment
    // and 2800 crosses it with the grid lines.
    static int run(int kind, const model_point& a, const model_point& b) {
        editor.input_points[0] = a;
        editor.input_points[1] = b;
        editor.input_point_count = 2;
        return roof::apply_input_action(kind, 0, 0, 0, 0);
    }
    std::vector<model_point> registered() {
        std::vector<model_point> found;
        for (int k = 0; k < slot(1).point_count; ++k)
            found.push_back(assist_point_position(slot(1).points[k]));
        return found;
    }
    // Appends without a capacity check and sets no mark, so the caller keeps the count below
    // assist_point_capacity and marks points itself.
    void add_registered(const model_point& p) {
        set_assist_point_position(slot(1).points[slot(1).point_count++], p);
    }
};

using xyz = std::vector<std::tuple<double, double, double>>;

xyz coordinates(const std::vector<model_point>& points) {
    xyz found;
    for (const model_point& p : points) found.emplace_back(p.x, p.y, p.z);
    return found;
}

// One division and its outcome. A null message means that no prompt is scripted and the action
// returns 0; otherwise the prompt is expected and the action returns -1. The expected points are
// compared exactly and in table order.
struct DivisionCase {
    const char* name;
    bool by_pitch;
    const char* parts;
    bool with_ends;
    double length;
    const char* message;
    xyz expected;
};

class MidPointTest : public RegisteredPointsTest,
                     public ::testing::WithParamInterface<DivisionCase> {};

CASE_TEST(MidPointTest, RegistersTheDivisionPoints) {
    const DivisionCase& c = GetParam();
    roof::TForm1& f = *roof::Form1;
    f.RadioButton1.set_checked(!c.by_pitch);
    f.RadioButton2.set_checked(c.by_pitch);
    f.Edit9.set_text(c.parts);
    f.CheckBox15.set_checked(c.with_ends);
    if (c.message) platform::script_prompt(PromptKind::confirm_box, c.message);
    EXPECT_EQ(run(2600, {0, 0, 100}, {c.length, 0, 200}), c.message ? -1 : 0);
    EXPECT_EQ(coordinates(registered()), c.expected);
}

// Equal division of 1820 by 2 gives 910. The ends keep their heights 100 and 200 and come first,
// while division points get height 0. The pitch cases leave 2 in Edit9 yet expect steps of 455, so
// the pitch comes from elsewhere on the form; the far end at 1820 is not a division point. 200
// parts would be 9.1 mm each and are refused, whereas 0 parts succeeds without points.
CASE_TABLE(
    Cases, MidPointTest,
    vk_test::case_list(
        DivisionCase{"equal_2", false, "2", false, 1820, nullptr, {{910, 0, 0}}},
        DivisionCase{"equal_2_with_ends",
                     false,
                     "2",
                     true,
                     1820,
                     nullptr,
                     {{0, 0, 100}, {1820, 0, 200}, {910, 0, 0}}},
        DivisionCase{
            "pitch_455", true, "2", false, 1820, nullptr, {{455, 0, 0}, {910, 0, 0}, {1365, 0, 0}}},
        DivisionCase{"pitch_455_beyond_400", true, "2", false, 400, nullptr, {}},
        DivisionCase{
            "equal_200_too_fine", false, "200", false, 1820, "分割ピッチが小さすぎます", {}},
        DivisionCase{"equal_0_one_part", false, "0", false, 1820, nullptr, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The midpoint 910 lies 0.03 mm from the registered 910.03, which counts as the same point.
TEST_F(RegisteredPointsTest, ADivisionPointBesideARegisteredOneIsNotRegisteredAgain) {
    add_registered({910.03, 0, 0});
    run(2600, {0, 0, 0}, {1820, 0, 0});
    EXPECT_EQ(slot(1).point_count, 1);
}

// Unlike division, this action has no closeness check: the crossing at 3640 is added although
// index 0 already holds it.
TEST_F(RegisteredPointsTest, CrossingsWithTwoGridLinesAreRegisteredEvenOverExistingPoints) {
    add_registered({3640, 1000, 0});
    run(2800, {1000, 1000, 0}, {8000, 1000, 0});
    const std::vector<model_point> points = registered();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[1].x, 3640, 1e-9);
    EXPECT_NEAR(points[2].x, 7280, 1e-9);
}

// The two marked points are neighbours, so a removal that skips the entry moved into a freed place
// would leave the second one behind.
TEST_F(RegisteredPointsTest, RemovalKeepsTheOrderOfTheOthers) {
    for (int k = 0; k < 5; ++k) add_registered({k * 100.0, 0, 0});
    set_assist_point_mark(slot(1).points[1], 1);
    set_assist_point_mark(slot(1).points[2], 1);
    roof::delete_selected_registered_points();
    EXPECT_EQ(coordinates(registered()), (xyz{{0, 0, 0}, {300, 0, 0}, {400, 0, 0}}));
}

TEST_F(RegisteredPointsTest, AFullTableStopsTheRegistration) {
    slot(1).point_count = assist_point_capacity;
    platform::script_prompt(PromptKind::confirm_box, "入力補助点のデータ数が最大数に達しました");
    EXPECT_EQ(run(2600, {0, 0, 0}, {1820, 0, 0}), -1);
    EXPECT_EQ(slot(1).point_count, assist_point_capacity);
}

// The click lands away from the point at the origin: the mark decides what is removed, not the
// position.
TEST_F(RegisteredPointsTest, ARightClickWithoutPendingPointRemovesTheSelectedAfterYes) {
    click_panels(&roof::TForm1::Panel12, &roof::TForm1::Panel33);
    add_registered({0, 0, 0});
    set_assist_point_mark(slot(1).points[0], 1);
    platform::script_prompt(PromptKind::yes_no, "選択中の入力補助点を削除しますか？", 1);
    click(500, 500, 1);
    EXPECT_EQ(slot(1).point_count, 0);
}

}  // namespace
}  // namespace vk_test
