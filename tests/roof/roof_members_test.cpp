// Support lines, roof beams and roof struts placed from the input points, their removal, and
// the refusals of full tables.
#include "roof/input_actions.h"
#include "roof/roof_members.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/support/case_table.h"

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::editor;

// Additions are tested by filling the editor's input points and applying an action by its number:
// 400 places a support line, 600 a roof beam and 800 a strut. The result is then read from the
// records and counts of storey slot 1. Where the program will ask or report something, the prompt
// is scripted before the action, because the action runs straight through it. Removals start from
// marks on stored members, either by calling the delete routine or by a right click that asks
// first.
class RoofMembersTest : public RoofClickTest {
protected:
    void SetUp() override {
        RoofClickTest::SetUp();
        open_exact();
    }
    // It stands in for the clicks: the count and the points go straight into the shared editor
    // state, and the action reads them from there. The points must fit the editor's fixed array,
    // as the copy does not check its size.
    static void run(int kind, const std::vector<model_point>& points) {
        editor.input_point_count = int(points.size());
        std::copy(points.begin(), points.end(), editor.input_points);
        roof::apply_input_action(kind, 0, 0, 0, 0);
    }
    // A plane rising from 3000 at y = 0 to 5000 at y = 5460.
    void add_sloped_plane() {
        add_plane(1, {{0, 0, 3000}, {9100, 0, 3000}, {9100, 5460, 5000}, {0, 5460, 5000}});
    }
    // Height of that plane at a given y: at y = 1000 it is 3000 + 366.3 = 3366.3.
    static double slope_z(double y) { return 3000.0 + y * 2000.0 / 5460.0; }
};

// The bound is tight because these points are expected to be stored as they were entered.
void expect_member_point(const model_point& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

TEST_F(RoofMembersTest, ABeamAcrossTwoSupportLinesIsSplitOnYesAndLiesOnTheRoof) {
    add_sloped_plane();
    add_support(1, {3000, 0, 0}, {3000, 5460, 0});
    add_support(1, {6000, 0, 0}, {6000, 5460, 0});
    // The last argument is the scripted answer: 1 is yes, 0 is no, and 2 is used below for a
    // question closed without an answer.
    platform::script_prompt(PromptKind::yes_no, "屋根梁を支持線・小屋束で分割配置しますか?", 1);
    run(600, {{1000, 1000, 0}, {8000, 4000, 0}});
    ASSERT_EQ(slot(1).beam_count, 3);
    const double xs[4] = {1000, 3000, 6000, 8000};
    for (int k = 0; k < 3; ++k) {
        const roof_beam& beam = slot(1).beams[k];
        for (const auto& [end, x] :
             {std::pair{beam_start(beam), xs[k]}, {beam_end(beam), xs[k + 1]}}) {
            // The pieces must stay on the straight line from (1000, 1000) to (8000, 4000). At the
            // support line x = 3000 this gives y = 1857.14, and the roof there is 3680.27 high,
            // although the input height was 0.
            const double y = 1000.0 + (x - 1000.0) * 3000.0 / 7000.0;
            EXPECT_NEAR(end.x, x, 1e-6);
            EXPECT_NEAR(end.y, y, 1e-6);
            EXPECT_NEAR(end.z, slope_z(y), 1e-6);
        }
    }
    // Neighbouring pieces are compared exactly, not within a tolerance: both must be given the
    // same computed joint, or a tiny gap would open between them.
    EXPECT_EQ(beam_end(slot(1).beams[0]).x, beam_start(slot(1).beams[1]).x);
    EXPECT_EQ(beam_end(slot(1).beams[1]).y, beam_start(slot(1).beams[2]).y);
}

TEST_F(RoofMembersTest, ABeamAnsweredNoStaysWhole) {
    add_support(1, {3000, 0, 0}, {3000, 5460, 0});
    platform::script_prompt(PromptKind::yes_no, "屋根梁を支持線・小屋束で分割配置しますか?", 0);
    // No roof plane exists in this test, so the entered height of 2500 has to survive.
    run(600, {{1000, 1000, 2500}, {8000, 1000, 2500}});
    ASSERT_EQ(slot(1).beam_count, 1);
    expect_member_point(beam_start(slot(1).beams[0]), 1000, 1000, 2500);  // outside every plane
    expect_member_point(beam_end(slot(1).beams[0]), 8000, 1000, 2500);
}

// Esc or the close box of the question answer neither: no beam, split or whole.
TEST_F(RoofMembersTest, ABeamWhoseQuestionIsClosedIsNotPlaced) {
    add_support(1, {3000, 0, 0}, {3000, 5460, 0});
    platform::script_prompt(PromptKind::yes_no, "屋根梁を支持線・小屋束で分割配置しますか?", 2);
    run(600, {{1000, 1000, 2500}, {8000, 1000, 2500}});
    EXPECT_EQ(slot(1).beam_count, 0);
}

TEST_F(RoofMembersTest, ANewBeamCarriesTheFirstLoadListAndThePriorityTyped) {
    roof::Form1->MaskEdit1.set_text("7");
    // There is no support line or strut to split at, so no question comes up and none is scripted.
    run(600, {{0, 0, 0}, {3640, 0, 0}});
    ASSERT_EQ(slot(1).beam_count, 1);
    EXPECT_EQ(beam_load_list(slot(1).beams[0]), 1);
    EXPECT_EQ(beam_transfer_priority(slot(1).beams[0]), 7);
}

TEST_F(RoofMembersTest, ASupportLineIsStoredFromItsSecondPointToItsFirst) {
    // The heights 10 and 20 differ so that the check shows whole points changing places, not just
    // their x.
    run(400, {{0, 0, 10}, {3640, 0, 20}});
    ASSERT_EQ(slot(1).support_count, 1);
    expect_member_point(support_start(slot(1).support_lines[0]), 3640, 0, 20);
    expect_member_point(support_end(slot(1).support_lines[0]), 0, 0, 10);
}

class ShortMemberTest : public RoofMembersTest, public ::testing::WithParamInterface<int> {};

// The points are exactly 3 mm apart, so the limit itself still counts as too short. Adding both
// counts lets one test serve both kinds.
CASE_TEST(ShortMemberTest, ThreeMillimetresOrLessCreateNothing) {
    run(GetParam(), {{0, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(slot(1).beam_count + slot(1).support_count, 0);
}

CASE_TABLE(SupportLineAndBeam, ShortMemberTest, vk_test::case_list(400, 600));

TEST_F(RoofMembersTest, AStrutClickedWithin3MillimetresMovesTheStrut) {
    add_strut(1, {1000, 1000, 0});
    // The click is 2 mm off in x and in y, about 2.83 mm in plan. The height differs by 2500 and
    // must not count towards the distance, yet the strut takes it over.
    run(800, {{1002, 998, 2500}});
    ASSERT_EQ(slot(1).strut_count, 1);
    expect_member_point(strut_position(slot(1).struts[0]), 1002, 998, 2500);
    // The distance now runs from the moved strut at x = 1002 and is exactly 3 mm, which is no
    // longer close enough, so a second strut is added.
    run(800, {{1005, 998, 2500}});
    EXPECT_EQ(slot(1).strut_count, 2);
}

TEST_F(RoofMembersTest, RemovingABeamLeavesItsPolygonsWithoutCarrier) {
    for (int k = 0; k < 7; ++k) {
        load_polygon& polygon = add_polygon(1, square(0, 0, 1000));
        set_polygon_allocated_to(polygon, 1);
        // The two words are given values other than 0 so that clearing them can be seen; the
        // second one lies 2 bytes after the first.
        set_image_int16(polygon.bytes, load_polygon_field::allocation_words, 5);
        set_image_int16(polygon.bytes, load_polygon_field::allocation_words + 2, 6);
    }
    add_beam(1, {0, 0, 0}, {1000, 0, 0});
    roof_beam& carrier = add_beam(1, {0, 0, 0}, {3640, 0, 0});
    set_beam_allocated_polygon(carrier, 0, 3);
    set_beam_allocated_polygon(carrier, 1, 7);
    set_beam_allocated_polygon(carrier, 2, 999);  // a number beyond the table touches nothing
    // Only the second beam is marked. The first has to stay, and so does everything that the
    // second does not list.
    set_beam_mark(carrier, 1);
    roof::delete_selected_roof_beams();
    EXPECT_EQ(slot(1).beam_count, 1);
    // The polygons are released, not deleted: the count stays at 7 and the vertices remain.
    EXPECT_EQ(slot(1).load_polygon_count, 7);
    for (int number : {3, 7}) {
        const load_polygon& polygon = slot(1).load_polygons[number - 1];
        EXPECT_EQ(polygon_allocated_to(polygon), 0);
        EXPECT_EQ(image_int16(polygon.bytes, load_polygon_field::allocation_words), 0);
        EXPECT_EQ(image_int16(polygon.bytes, load_polygon_field::allocation_words + 2), 0);
        EXPECT_EQ(polygon_vertex_count(polygon), 4);
    }
    // Polygon 2 is in no list of the removed beam, so its allocation is left as it was.
    EXPECT_EQ(polygon_allocated_to(slot(1).load_polygons[1]), 1);
}

TEST_F(RoofMembersTest, AdjacentSelectedStrutsAreAllRemoved) {
    set_strut_mark(add_strut(1, {0, 0, 0}), 1);
    // Two marked neighbours are the hard case: once the first is removed the second moves into its
    // place, and a loop that went on to the next index would pass over it.
    set_strut_mark(add_strut(1, {100, 0, 0}), 1);
    add_strut(1, {200, 0, 0});
    // Mark 8 is not a selection, so this strut has to survive the removal.
    set_strut_mark(add_strut(1, {300, 0, 0}), 8);
    roof::delete_selected_roof_struts();
    ASSERT_EQ(slot(1).strut_count, 2);
    EXPECT_EQ(strut_position(slot(1).struts[0]).x, 200);
    EXPECT_EQ(strut_position(slot(1).struts[1]).x, 300);
    EXPECT_EQ(strut_position(slot(1).struts[2]).x, 0);  // the freed record is cleared
}

// The count is a pointer to a member, so one test can fill and check the table of any kind.
struct FullTableCase {
    const char* name;
    int kind;
    int32_t roof_storey::*count;
    int filled;
    std::vector<model_point> points;
    const char* message;
};

class FullTableTest : public RoofMembersTest,
                      public ::testing::WithParamInterface<FullTableCase> {};

// The addition is all or nothing. The support line at x = 3000 cuts the beam in two; 499 + 2 would
// exceed 500, so not even the first piece may be stored and the count stays at 499.
CASE_TEST(FullTableTest, RefusesTheWholeAddition) {
    const FullTableCase& c = GetParam();
    add_support(1, {3000, -1000, 0}, {3000, 1000, 0});
    // This has to follow the added support line, since for that kind it overwrites the very count
    // the helper has just raised.
    slot(1).*c.count = c.filled;
    if (c.kind == 600)
        platform::script_prompt(PromptKind::yes_no, "屋根梁を支持線・小屋束で分割配置しますか?", 1);
    platform::script_prompt(PromptKind::confirm_box, c.message);
    run(c.kind, c.points);
    EXPECT_EQ(slot(1).*c.count, c.filled);
}

CASE_TABLE(Cases, FullTableTest,
           vk_test::case_list(FullTableCase{"support_line",
                                            400,
                                            &roof_storey::support_count,
                                            500,
                                            {{0, 0, 0}, {1000, 0, 0}},
                                            "支持線のデータ数が最大数に達しました"},
                              FullTableCase{"beam_split_in_two_at_499",
                                            600,
                                            &roof_storey::beam_count,
                                            499,
                                            {{0, 0, 0}, {6000, 0, 0}},
                                            "屋根梁のデータ数が最大数に達しました"},
                              FullTableCase{"strut",
                                            800,
                                            &roof_storey::strut_count,
                                            500,
                                            {{5000, 5000, 0}},
                                            "小屋束のデータ数が最大数に達しました"}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofMembersTest, AStrutInAFullTableStillMoves) {
    set_strut_position(slot(1).struts[0], {100, 100, 0});
    slot(1).strut_count = 500;
    // The click is about 1.4 mm from the first strut. Moving needs no new record, so the full
    // table must not refuse it, and no message is scripted.
    run(800, {{101, 101, 50}});
    EXPECT_EQ(slot(1).strut_count, 500);
    expect_member_point(strut_position(slot(1).struts[0]), 101, 101, 50);
}

struct RemovalRowCase {
    const char* name;
    PanelOf kind;
    const char* question;
};

class RemovalRowTest : public RoofMembersTest,
                       public ::testing::WithParamInterface<RemovalRowCase> {};

// One member of each kind is selected, but only the kind whose panel is pressed may go. The answer
// no keeps all three and leaves the selection in place, as the second click relies on it; yes then
// brings the total to 2.
CASE_TEST(RemovalRowTest, ARightClickRemovesTheSelectedMembersAfterYes) {
    const RemovalRowCase& c = GetParam();
    click_panels(&roof::TForm1::Panel10, c.kind);
    set_support_mark(add_support(1, {0, 0, 0}, {3640, 0, 0}), 1);
    set_beam_mark(add_beam(1, {0, 0, 0}, {3640, 0, 0}), 1);
    set_strut_mark(add_strut(1, {0, 0, 0}), 1);
    // The answer has to be waiting before the click, because the question comes up while the click
    // is being handled.
    platform::script_prompt(PromptKind::yes_no, c.question, 0);
    click(1000, 1000, 1);
    EXPECT_EQ(slot(1).support_count + slot(1).beam_count + slot(1).strut_count, 3);
    platform::script_prompt(PromptKind::yes_no, c.question, 1);
    click(1000, 1000, 1);
    EXPECT_EQ(slot(1).support_count + slot(1).beam_count + slot(1).strut_count, 2);
}

CASE_TABLE(Cases, RemovalRowTest,
           vk_test::case_list(RemovalRowCase{"support_lines", &roof::TForm1::Panel20,
                                             "選択中の支持線を削除しますか？"},
                              RemovalRowCase{"roof_beams", &roof::TForm1::Panel21,
                                             "選択中の屋根梁を削除しますか？"},
                              RemovalRowCase{"roof_struts", &roof::TForm1::Panel22,
                                             "選択中の小屋束を削除しますか？"}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
