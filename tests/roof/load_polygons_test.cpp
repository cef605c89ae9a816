// Load polygons: the pick of the transfer member, new polygons with their slot, presets,
// heights and carrier, removal, rebinding and clearing, and the rows of the dispatcher that
// lead the user through them.
#include "roof/input_actions.h"
#include "roof/load_polygons.h"
#include "tests/roof/roof_click_test_support.h"

namespace vk_test {
namespace {

using platform::PromptKind;
using roof::editor;
using roof::TForm1;

// Dialog title given with each scripted answer, so it has to agree with the caption of the form.
const char* const polygon_dialog = "荷重割付多角形の作成";

class LoadPolygonsTest : public RoofClickTest {
protected:
    void SetUp() override {
        RoofClickTest::SetUp();
        open_exact();
    }
    // Draws the polygon and answers its dialog with データ作成.
    static void draw_polygon(const std::vector<model_point>& points,
                             std::function<void(roof::Tkjwari&)> check = nullptr) {
        // The answer is queued first because apply_input_action opens the dialog and waits for it.
        // The check sees the form with its presets, before the dialog is accepted.
        platform::script_modal_form(polygon_dialog, platform::modal_ok,
                                    [check](platform::Form& form) {
                                        if (check) check(static_cast<roof::Tkjwari&>(form));
                                    });
        // The vertices are written straight into the editor instead of being clicked, so they keep
        // their exact coordinates, heights included. The count has to match the points copied.
        editor.input_point_count = int(points.size());
        std::copy(points.begin(), points.end(), editor.input_points);
        roof::apply_input_action(1001, 0, 0, 0, 0);
    }
    // Takes plan coordinates and turns them into the pixels the pick expects; equal corners stand
    // for a click, different ones for a box. The kind comes back through the last argument: 1 for
    // a beam, 2 for a strut, 3 for a support line.
    static int pick(double x1, double y1, double x2, double y2, int& kind) {
        const platform::Point a = pixel(x1, y1);
        const platform::Point b = pixel(x2, y2);
        return roof::pick_transfer_member(1, a.x, a.y, b.x, b.y, kind);
    }
    // Collects the polygon numbers a beam carries. They count from 1 and 0 is an empty entry, so
    // gaps in the list are skipped while the order is kept.
    std::vector<int> beam_ids(int beam) {
        std::vector<int> ids;
        for (int k = 0; k < allocated_polygon_slots; ++k)
            if (const int id = beam_allocated_polygon(slot(1).beams[beam], k)) ids.push_back(id);
        return ids;
    }
};

TEST_F(LoadPolygonsTest, ANewPolygonTakesTheFirstFreedSlot) {
    for (int k = 0; k < 5; ++k) add_polygon(1, square(k * 1000, 0, 500));
    // State 1 marks a slot as free. The new polygon goes into index 1 and the count stays at 5,
    // where appending would have made it 6.
    set_polygon_state(slot(1).load_polygons[1], 1);
    draw_polygon(square(0, 3000, 900));
    EXPECT_EQ(slot(1).load_polygon_count, 5);
    const load_polygon& reused = slot(1).load_polygons[1];
    EXPECT_EQ(polygon_state(reused), 0);
    EXPECT_EQ(polygon_vertex(reused, 2).x, 900);
    EXPECT_EQ(polygon_vertex_count(reused), 4);
}

TEST_F(LoadPolygonsTest, ThePolygonBeyondTwentyForOneMemberStaysWithoutCarrier) {
    roof_beam& beam = add_beam(1, {0, 0, 0}, {3640, 0, 0});
    // Fills all twenty entries of the beam with numbers only; the polygon table itself is still
    // empty, so the drawn polygon becomes its first.
    for (int k = 0; k < 20; ++k) set_beam_allocated_polygon(beam, k, k + 1);
    // Mark 8 makes the beam the transfer member, the one a new polygon is handed to.
    set_beam_mark(beam, 8);
    platform::script_modal_form(polygon_dialog, platform::modal_ok);
    // This text writes the 20 with half-width digits, while the message of the rebinding uses
    // full-width ones, so the two cannot share a string.
    platform::script_prompt(PromptKind::confirm_box, "伝達部材の荷重割当て数は 20個までです");
    editor.input_point_count = 4;
    const auto points = square(0, 0, 900);
    std::copy(points.begin(), points.end(), editor.input_points);
    roof::apply_input_action(1100, 0, 0, 0, 0);
    // The polygon is kept in spite of the message; only its link to a carrier is missing, shown by
    // 0.
    ASSERT_EQ(slot(1).load_polygon_count, 1);
    EXPECT_EQ(polygon_allocated_to(slot(1).load_polygons[0]), 0);
}

TEST_F(LoadPolygonsTest, AFullPolygonTableRefusesBeforeTheDialog) {
    // Only the count is raised to the limit and the entries stay blank, so a vertex count of 0 in
    // the first one shows that nothing was written over it. No dialog is scripted, as the refusal
    // has to come before it.
    slot(1).load_polygon_count = 500;
    platform::script_prompt(PromptKind::confirm_box, "荷重割のデータ数が最大数に達しました");
    editor.input_point_count = 3;
    roof::apply_input_action(1001, 0, 0, 0, 0);
    EXPECT_EQ(slot(1).load_polygon_count, 500);
    EXPECT_EQ(polygon_vertex_count(slot(1).load_polygons[0]), 0);
}

TEST_F(LoadPolygonsTest, APolygonOverTwoPlanesTakesThePresetOfTheFullerOneAndTheirHeights) {
    roof_plane& left =
        add_plane(1, {{0, 0, 3000}, {3000, 0, 3000}, {3000, 3000, 3000}, {0, 3000, 3000}});
    set_plane_load_kind(left, 3);
    roof_plane& right =
        add_plane(1, {{3000, 0, 5000}, {6000, 0, 5000}, {6000, 3000, 5000}, {3000, 3000, 5000}});
    set_plane_load_kind(right, 4);
    set_plane_joist_direction(right, 2);
    set_plane_zone(right, 1);
    bool preset = false;
    // The first vertex lies over the left plane, the next three over the right one and the last,
    // at x = 7000, over neither. The right plane therefore supplies the presets, and each vertex
    // takes the height of the plane it lies over.
    draw_polygon(
        {{1000, 1000, 0}, {4000, 1000, 0}, {5000, 1500, 0}, {4000, 2000, 0}, {7000, 2500, 7}},
        [&preset](roof::Tkjwari& d) {
            // The list counts from 0 and the load kind from 1, so kind 4 is shown as index 3.
            // Joist direction and zone equal their button's index.
            preset = d.ComboBox1.item_index() == 3 && d.RadioGroup1.item_index() == 2 &&
                     d.RadioGroup4.item_index() == 1;
        });
    EXPECT_TRUE(preset);
    const load_polygon& polygon = slot(1).load_polygons[0];
    const double heights[5] = {3000, 5000, 5000, 5000, 7};  // the last lies outside both planes
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(polygon_vertex(polygon, k).z, heights[k], 1e-9) << k;
    // The dialog was accepted unchanged, so the presets end up as the values of the polygon.
    EXPECT_EQ(polygon_load_kind(polygon), 4);
    EXPECT_EQ(polygon_joist_direction(polygon), 2);
    EXPECT_EQ(polygon_zone(polygon), 1);
}

TEST_F(LoadPolygonsTest, APickMarksReleasesAndMovesTheTransferMember) {
    add_beam(1, {0, 0, 0}, {3640, 0, 0});
    set_strut_mark(add_strut(1, {5000, 5000, 0}), 1);
    set_support_mark(add_support(1, {0, 2730, 0}, {3640, 2730, 0}), 1);
    int kind = 0;
    // A click 100 away from the beam still picks it.
    EXPECT_EQ(pick(1820, 100, 1820, 100, kind), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 8);
    EXPECT_EQ(strut_mark(slot(1).struts[0]), 0);  // removal selections are cleared
    EXPECT_EQ(support_mark(slot(1).support_lines[0]), 0);
    EXPECT_EQ(pick(1820, 100, 1820, 100, kind), 0);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 0);  // a second pick releases it
    // The beam is marked once more so that the strut pick has a mark to move: only one member at a
    // time may carry mark 8, whatever its kind.
    pick(1820, 100, 1820, 100, kind);
    EXPECT_EQ(pick(4900, 4900, 4900, 4900, kind), 0);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(strut_mark(slot(1).struts[0]), 8);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 0);
    EXPECT_EQ(roof::find_transfer_member(1, kind), 0);
    EXPECT_EQ(kind, 2);
}

TEST_F(LoadPolygonsTest, ABoxHoldingNoWholeMemberPicksTheMemberNearestItsCentre) {
    add_beam(1, {0, 0, 0}, {3640, 0, 0});               // 1500 from the centre
    add_support(1, {0, 2730, 0}, {3640, 2730, 0});      // 1230 from the centre
    add_beam(1, {10000, 10000, 0}, {10100, 10000, 0});  // far away
    int kind = 0;
    // The box spans 1000 to 2000 both ways, which puts its centre at (1500, 1500). The support
    // line wins by distance, although two beams were added as well.
    EXPECT_EQ(pick(1000, 1000, 2000, 2000, kind), 0);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(support_mark(slot(1).support_lines[0]), 8);
}

// A polygon carried by a strut, marked for rebinding, and a beam chosen as transfer member.
class RebindTest : public LoadPolygonsTest {
protected:
    void SetUp() override {
        LoadPolygonsTest::SetUp();
        roof_strut& strut = add_strut(1, {500, 500, 0});
        // Polygon numbers count from 1 and the strut's entries from 0, so number 1 goes into entry
        // 0. The link is held on both sides, in the polygon and in the strut's list, and the tests
        // check both.
        for (int number : {1, 2}) {
            load_polygon& polygon = add_polygon(1, square(0, 0, 1000));
            // The value is the kind of the carrier, 2 for a strut, and not the number of a member.
            set_polygon_allocated_to(polygon, 2);
            set_polygon_mark(polygon, 1);
            set_strut_allocated_polygon(strut, number - 1, number);
        }
        set_beam_mark(add_beam(1, {0, 0, 0}, {3640, 0, 0}), 8);
    }
};

TEST_F(RebindTest, MovesThePolygonsFromTheStrutToTheBeam) {
    EXPECT_EQ(roof::reassign_selected_load_polygons(), 0);
    // A move touches four things: the beam's list gains the numbers, the strut's entries become 0,
    // the polygon names the new kind and its selection mark is cleared.
    EXPECT_EQ(beam_ids(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(strut_allocated_polygon(slot(1).struts[0], 0), 0);
    EXPECT_EQ(strut_allocated_polygon(slot(1).struts[0], 1), 0);
    EXPECT_EQ(polygon_allocated_to(slot(1).load_polygons[0]), 1);
    EXPECT_EQ(polygon_mark(slot(1).load_polygons[1]), 0);
}

TEST_F(RebindTest, AFullBeamLeavesThePolygonWithItsOldCarrier) {
    // Nineteen entries are taken by the numbers 100 to 118, which leaves entry 19 as the only free
    // one. Polygon 1 gets it and polygon 2 finds the beam full.
    for (int k = 0; k < 19; ++k) set_beam_allocated_polygon(slot(1).beams[0], k, 100 + k);
    platform::script_prompt(PromptKind::confirm_box, "伝達部材の荷重割当て数は２０個までです");
    // The result tells the outcomes apart: 0 when all were moved, 1 without a transfer member, 3
    // when the beam is full. What was moved before the stop is not taken back.
    EXPECT_EQ(roof::reassign_selected_load_polygons(), 3);
    const load_polygon& first = slot(1).load_polygons[0];
    const load_polygon& second = slot(1).load_polygons[1];
    EXPECT_EQ(polygon_allocated_to(first), 1);  // handled before the beam was full
    EXPECT_EQ(beam_allocated_polygon(slot(1).beams[0], 19), 1);
    EXPECT_EQ(polygon_allocated_to(second), 2);
    EXPECT_EQ(polygon_mark(second), 1);
    EXPECT_EQ(strut_allocated_polygon(slot(1).struts[0], 1), 2);
}

TEST_F(RebindTest, WithoutTransferMemberNothingMoves) {
    // Without mark 8 the beam is an ordinary member, so there is nothing to move the polygons to
    // and they stay with the strut.
    set_beam_mark(slot(1).beams[0], 0);
    platform::script_prompt(PromptKind::confirm_box, "伝達部材が正しく選択されていません");
    EXPECT_EQ(roof::reassign_selected_load_polygons(), 1);
    EXPECT_EQ(polygon_allocated_to(slot(1).load_polygons[0]), 2);
}

TEST_F(RebindTest, RemovalFreesTheSlotsAndEmptiesTheCarriersEntries) {
    // Only polygon 1 stays selected. Its slot is freed in place and the count remains 2, because
    // the carriers refer to polygons by number and closing the gap would make the strut's entry 2
    // point to the wrong one.
    set_polygon_mark(slot(1).load_polygons[1], 0);
    roof::delete_selected_load_polygons();
    EXPECT_EQ(slot(1).load_polygon_count, 2);
    EXPECT_EQ(polygon_state(slot(1).load_polygons[0]), 1);
    EXPECT_EQ(polygon_state(slot(1).load_polygons[1]), 0);
    EXPECT_EQ(strut_allocated_polygon(slot(1).struts[0], 0), 0);
    EXPECT_EQ(strut_allocated_polygon(slot(1).struts[0], 1), 2);
}

TEST_F(RebindTest, ClearingFreesEveryPolygonAndEmptiesTheLists) {
    roof::clear_load_polygons(1);
    // Unlike the removal of single polygons, clearing also takes the count back to 0, so numbering
    // starts again at 1.
    EXPECT_EQ(slot(1).load_polygon_count, 0);
    EXPECT_EQ(polygon_state(slot(1).load_polygons[1]), 1);
    EXPECT_EQ(strut_allocated_polygon(slot(1).struts[0], 1), 0);
}

TEST_F(LoadPolygonsTest, ARightClickWithoutTransferMemberStaysChoosingTheMember) {
    click_panels(&TForm1::Panel10, &TForm1::Panel25);
    add_beam(1, {0, 0, 0}, {3640, 0, 0});
    // The third argument 1 is the right button. The beam exists but has not been picked, so the
    // click may not lead on to the next stage.
    click(1000, 1000, 1);
    EXPECT_EQ(editor.load_stage, 0);
    EXPECT_TRUE(editor.free_cursor);
}

TEST_F(LoadPolygonsTest, TheReassignRowsRebindAClickedPolygon) {
    click_panels(&TForm1::Panel11, &TForm1::Panel28);
    add_beam(1, {0, 0, 0}, {3640, 0, 0});
    add_polygon(1, square(1000, 1000, 1000));
    click(1820, 0);     // the beam becomes the transfer member
    click(1820, 0, 1);  // on to the polygons
    EXPECT_EQ(editor.reassign_stage, 1);
    EXPECT_EQ(
        roof::Form1->Panel23.caption(),
        "左ボタン   クリック: 荷重割選択/解除        右ボタン   クリック: 荷重再割り当て実行");
    // The click falls inside the polygon, which starts at (1000, 1000), and away from the beam; in
    // stage 1 it selects polygons and no longer members.
    click(1100, 1100);
    EXPECT_EQ(polygon_mark(slot(1).load_polygons[0]), 1);
    // The question is scripted just before the right click that raises it, and 1 answers yes.
    platform::script_prompt(PromptKind::yes_no, "選択中の荷重割を再割り当てしますか？", 1);
    click(1100, 1100, 1);
    // After the rebinding the rows return to choosing a member, and the hint in the panel changes
    // back with them.
    EXPECT_EQ(editor.reassign_stage, 0);
    EXPECT_EQ(beam_ids(0), (std::vector<int>{1}));
    EXPECT_EQ(roof::Form1->Panel23.caption(),
              "左ボタン  : 割当て部材選択/解除     右ボタン  クリック:決定（荷重割選択へ）");
}

TEST_F(LoadPolygonsTest, TheRemovalRowsFreeAWindowOfPolygons) {
    click_panels(&TForm1::Panel11, &TForm1::Panel27);
    add_polygon(1, square(1000, 1000, 1000));
    add_polygon(1, square(5000, 5000, 1000));
    // The window from 500 to 2500 holds the first polygon whole and ends well before the second
    // one at 5000.
    drag(500, 500, 2500, 2500);
    EXPECT_EQ(polygon_mark(slot(1).load_polygons[0]), 1);
    EXPECT_EQ(polygon_mark(slot(1).load_polygons[1]), 0);
    platform::script_prompt(PromptKind::yes_no, "選択中の荷重割を削除しますか？", 1);
    // The right click only raises the question; what is removed is decided by the marks, not by
    // the place of the click.
    click(0, 0, 1);
    EXPECT_EQ(polygon_state(slot(1).load_polygons[0]), 1);
    EXPECT_EQ(polygon_state(slot(1).load_polygons[1]), 0);
}

TEST_F(LoadPolygonsTest, TheFloorListRowsRelistAClickedPolygon) {
    click_panels(&TForm1::Panel11, &TForm1::Panel29);
    add_polygon(1, square(1000, 1000, 1000));
    click(1100, 1100);
    // The floor list selects with mark 2, whereas removal and rebinding use mark 1.
    EXPECT_EQ(polygon_mark(slot(1).load_polygons[0]), 2);
    // The list counts from 0, so index 5 sets load kind 6.
    roof::Form1->ComboBox9.set_item_index(5);
    platform::script_prompt(PromptKind::yes_no, "選択中の荷重に床リストを設定しますか？", 1);
    click(0, 0, 1);
    EXPECT_EQ(polygon_load_kind(slot(1).load_polygons[0]), 6);
    EXPECT_EQ(polygon_mark(slot(1).load_polygons[0]), 0);
}

}  // namespace
}  // namespace vk_test
