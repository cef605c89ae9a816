// The side bar of the roof editor as the user drives it: modes and kinds with their pages
// and status help, the display boxes, undo and redo, 1点戻る, the commands 未保存終了 and
// ﾌｧｲﾙ削除, the read-out's double click and the view arrows.
#include "calc/roof_load/roof_file.h"
#include "platform/prompt_script.h"
#include "tests/roof/roof_click_test_support.h"
#include "tests/roof/roof_store_test_support.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <filesystem>
#include <memory>

namespace vk_test {
namespace {

using platform::MouseAction;
using platform::MouseButton;
using platform::PromptKind;
using platform::UpDownButton;
using roof::editor;
using roof::TForm1;
using PageOf = platform::TabSheet TForm1::*;
using BoxOf = platform::CheckBox TForm1::*;
using ArrowsOf = platform::UpDown TForm1::*;

// The order here is the order in which ticked_boxes() reports names, so expected lists in the
// tests follow it. A box missing from the table would go unnoticed by those checks.
const BoxOf display_boxes[] = {&TForm1::CheckBox6,  &TForm1::CheckBox7,  &TForm1::CheckBox8,
                               &TForm1::CheckBox9,  &TForm1::CheckBox10, &TForm1::CheckBox11,
                               &TForm1::CheckBox12, &TForm1::CheckBox13, &TForm1::CheckBox14,
                               &TForm1::CheckBox17};

// Collects the names of the ticked boxes in table order rather than the order of ticking, so
// CheckBox8 and CheckBox9 come out as {"CheckBox8", "CheckBox9"} whichever was set first.
std::vector<std::string> ticked_boxes(const TForm1& f) {
    std::vector<std::string> ticked;
    for (BoxOf box : display_boxes)
        if ((f.*box).checked()) ticked.push_back((f.*box).name());
    return ticked;
}

class SidePanelTest : public RoofClickTest {
protected:
    // Plans drawn since the last call (each full redraw clears the image once).
    size_t redraws() {
        // Counted before the recorder is cleared; the next call then starts from zero. Tests call
        // it once and drop the result to forget the drawing done while the form opened.
        const size_t count = records("fill_rect").size();
        recorder->clear();
        return count;
    }
    // The pending input as the last redraw showed it: its polylines, each as pixel pairs.
    std::vector<std::vector<int>> pending_input_lines() const {
        // A line through two points gives one entry of four numbers: x, y of the first pixel, then
        // x, y of the second. The pen test (white, two pixels wide, xor) picks the input in
        // progress out of the other polylines on the plan.
        std::vector<std::vector<int>> lines;
        for (const platform::CanvasRecord& r : records("polyline"))
            if (r.pen.colour == rgb(roof::plan_white) && r.pen.width == 2
                && r.pen.mode == platform::PenMode::xor_pen)
                lines.push_back(r.arguments);
        return lines;
    }
    // Press and release fall on the same pixel, which makes the gesture a click and not a drag.
    // The position is in pixels of the image, so a caller with plan millimetres converts them with
    // pixel() first.
    static void gesture_at(const platform::Point& p, MouseButton button) {
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::press, button, {}, p.x, p.y);
        platform::simulate_mouse(roof::Form1->Image1, MouseAction::release, button, {}, p.x, p.y);
    }
    // The scroll position plus half the visible size is the image pixel in the middle of the
    // window, which plan_position() turns into plan coordinates. Dividing by 2.0 keeps the half
    // pixel of an odd size.
    static plane_point visible_centre(const TForm1& f) {
        const platform::ScrollBox& box = f.ScrollBox1;
        return roof::plan_position(box.horizontal_position() + box.visible_width() / 2.0,
                                   box.vertical_position() + box.visible_height() / 2.0);
    }
};

// --- modes and kinds ---

struct ModeCase {
    const char* name;
    PanelOf mode;
    // Null when the mode has no kinds to choose from, as for the functions mode; the test then
    // skips the click on a kind and the check that it is pressed.
    PanelOf kind;
    // The page of PageControl2 expected in front; the option page below belongs to PageControl1.
    PageOf commands;
    PageOf options;  // null: the option pages are hidden
    // Whether Label28, Label29 and MaskEdit1 are shown; of the rows below, just the roof beam kind
    // has them.
    bool priority_shown;
    bool free_cursor;
    std::string status;
    // Boxes ticked at the end, in the order of display_boxes. They are switched off before the
    // kind is chosen, so what is listed here was ticked by the kind itself.
    std::vector<std::string> ticked;
};

// Status texts are compared character by character: full-width spaces, runs of blanks and the 41
// trailing blanks of the measure row are part of the expected value.
const ModeCase mode_cases[] = {
    {"roof_plane", &TForm1::Panel10, &TForm1::Panel9, &TForm1::TabSheet1, &TForm1::TabSheet8,
     false, false,
     "左ボタン   ドラッグ: 長方形配置   クリック: 単線多角形配置 右ボタン クリック: 単線終了",
     {"CheckBox9"}},
    {"roof_beam", &TForm1::Panel10, &TForm1::Panel21, &TForm1::TabSheet1, &TForm1::TabSheet8,
     true, true,
     "左ボタン  クリック: 屋根梁配置      左ボタン  ドラッグ: 部材選択/選択解除      右ボタン  クリック: 削除実行/キャンセル(一点目入力後)",
     {"CheckBox10"}},
    {"load_allocation", &TForm1::Panel10, &TForm1::Panel25, &TForm1::TabSheet1,
     &TForm1::TabSheet8, false, true, "左ボタン  : 割当て部材選択/解除  右ボタン 決定（荷重の入力へ）",
     {"CheckBox13"}},
    {"measure", &TForm1::Panel12, &TForm1::Panel32, &TForm1::TabSheet3, nullptr, false, false,
     "左ボタン　クリック: 始点/終点入力" + std::string(41, ' '), {}},
    {"division_points", &TForm1::Panel12, &TForm1::Panel33, &TForm1::TabSheet3,
     &TForm1::TabSheet9, false, true,
     "左ボタン　クリック: 始点/終点入力    左ボタン　ドラッグ: 範囲内登録点選択　   右ボタン クリック: 削除実行",
     {"CheckBox17"}},
    {"functions", &TForm1::Panel13, nullptr, &TForm1::TabSheet4, nullptr, false, true,
     "使用したい機能のボタンを押してください", {}},
    {"load_floor_list", &TForm1::Panel11, &TForm1::Panel29, &TForm1::TabSheet2,
     &TForm1::TabSheet7, false, true,
     "左ボタン クリック: 部材選択/選択解除   右ボタン クリック: 再配置実行", {"CheckBox13"}},
};

class ModeTest : public SidePanelTest, public ::testing::WithParamInterface<ModeCase> {};

CASE_TEST(ModeTest, ShowsThePagesAndHelpOfTheModeAndTicksWhatItEdits) {
    const ModeCase& c = GetParam();
    TForm1& f = open_grid();
    // From 座標 / 高さ設定 to the mode, then every display box off, then the kind.
    click_panels(&TForm1::Panel12, &TForm1::Panel14);
    click_panels(c.mode);
    // Must come between mode and kind. Before the mode, ticks set by the mode change would mix
    // with those of the kind; after the kind, the ticks under test would be wiped out.
    platform::simulate_click(f.Button8);
    // A null member pointer cannot be applied to the form, hence the test before the click.
    if (c.kind) platform::simulate_click(f.*c.kind);
    EXPECT_EQ(f.PageControl2.active_page(), &(f.*c.commands));
    EXPECT_EQ(f.PageControl1.visible(), c.options != nullptr);
    if (c.options) {
        EXPECT_EQ(f.PageControl1.active_page(), &(f.*c.options));
    }
    // The list type is spelled out because the addresses are of different control classes, from
    // which a braced list could not deduce one common type.
    for (platform::Control* priority :
         std::initializer_list<platform::Control*>{&f.Label28, &f.Label29, &f.MaskEdit1})
        EXPECT_EQ(priority->visible(), c.priority_shown) << priority->name();
    EXPECT_FALSE(f.Label30.visible());
    EXPECT_FALSE(f.ComboBox11.visible());
    EXPECT_EQ(editor.free_cursor, c.free_cursor);
    EXPECT_EQ(f.Panel23.caption(), c.status);
    EXPECT_EQ(ticked_boxes(f), c.ticked);
    // Checks the released panels as well as the pressed one: the new mode has to let go of
    // Panel12, pressed at the start, unless it is Panel12 itself.
    for (PanelOf mode : {&TForm1::Panel10, &TForm1::Panel11, &TForm1::Panel12, &TForm1::Panel13})
        EXPECT_EQ(roof::pressed(f.*mode), mode == c.mode) << (f.*mode).name();
    if (c.kind) {
        EXPECT_TRUE(roof::pressed(f.*c.kind));
    }
}

CASE_TABLE(Cases, ModeTest, mode_cases, case_name());

TEST_F(SidePanelTest, EachDisplayChangeRedrawsThePlanOnce) {
    TForm1& f = open_grid();
    // Drops the redraws of opening the form, so the counts below cover one action at a time.
    redraws();
    platform::simulate_click(f.Button8);
    EXPECT_TRUE(ticked_boxes(f).empty());
    // Switching the whole set of boxes off costs a single redraw, not one per box that changes.
    EXPECT_EQ(redraws(), 1u);
    platform::simulate_click(f.CheckBox8);
    EXPECT_EQ(ticked_boxes(f), (std::vector<std::string>{"CheckBox8"}));
    EXPECT_EQ(redraws(), 1u);
    // Choosing a kind ticks its box, whose click redraws.
    click_panels(&TForm1::Panel10, &TForm1::Panel9);
    // The kind adds its own box and leaves CheckBox8, ticked by hand above, as it was.
    EXPECT_EQ(ticked_boxes(f), (std::vector<std::string>{"CheckBox8", "CheckBox9"}));
    // One redraw for both clicks together, the one on the mode and the one on the kind.
    EXPECT_EQ(redraws(), 1u);
    platform::simulate_click(f.Button7);
    // Ten is the length of display_boxes, so Button7 ticks the complete table, again with one
    // redraw.
    EXPECT_EQ(ticked_boxes(f).size(), 10u);
    EXPECT_EQ(redraws(), 1u);
}

// A change of mode or kind abandons the input in progress, and the plan no longer shows it.
class AbandonedInputTest : public SidePanelTest, public ::testing::WithParamInterface<PanelOf> {};

// Run once with Panel11, a change of mode, and once with Panel16, a change of kind. Both have to
// reset the point count and the polyline flag; with either left over, the next click would carry
// on the old outline.
CASE_TEST(AbandonedInputTest, IsDroppedAndDrawnNoMore) {
    TForm1& f = open_exact();
    click(0, 0);
    click(3640, 0);
    // Guards the premise: without two points in progress there would be nothing to abandon and the
    // checks below would pass for no reason.
    ASSERT_EQ(editor.input_point_count, 2);
    // Forgets the drawing caused by the two input clicks, so the redraw counted below stems from
    // the panel click.
    recorder->clear();
    platform::simulate_click(f.*GetParam());
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
    // At least one, since the number of redraws is not what this test pins down.
    EXPECT_GE(redraws(), 1u);
    EXPECT_TRUE(pending_input_lines().empty());
}

CASE_TABLE(Panels, AbandonedInputTest, vk_test::case_list(&TForm1::Panel11, &TForm1::Panel16));

// Marks on a plane in slot 3 and on a beam in slot 1 make sure that clearing reaches both item
// kinds and more than one storey; a reset limited to a single slot would leave one of them set.
TEST_F(SidePanelTest, AModeChangeClearsTheSelectionsOfEveryStorey) {
    open_grid();
    set_plane_mark(add_plane(3, square(0, 0, 1000)), 1);
    set_beam_mark(add_beam(1, {0, 0, 0}, {1000, 0, 0}), 8);
    // The load stage is part of the state a mode change has to take back to 0, along with the
    // marks.
    editor.load_stage = 1;
    click_panels(&TForm1::Panel12);
    EXPECT_EQ(plane_mark(slot(3).planes[0]), 0);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 0);
    EXPECT_EQ(editor.load_stage, 0);
}

TEST_F(SidePanelTest, AStoreyChangeAbandonsTheInputAndEverySelection) {
    set_spans({3.64, 3.64}, {2.73, 2.73});
    vkcom.kai = 2;
    TForm1& f = open(write_project("P"));
    // One pixel per millimetre, so the clicks below land on the plan coordinates they name.
    editor.view_scale = 1.0;
    // With kai at 2 the form opens on storey 2, which makes the step to storey 1 below a real
    // change.
    ASSERT_EQ(editor.current_storey, 2);
    // Slot 5 is neither the storey left nor the storey entered, so its mark goes away only if the
    // change clears beyond those two.
    set_plane_mark(add_plane(5, square(0, 0, 1000)), 2);
    click(0, 0);
    click(3640, 0);
    // The index has to be set before the handler runs, as the handler takes the new storey from
    // it. Index 1 means storey 1 in this two-storey project.
    f.ListBox1.set_item_index(1);
    f.ListBox1Click();
    EXPECT_EQ(editor.current_storey, 1);
    EXPECT_EQ(editor.input_point_count, 0);
    EXPECT_FALSE(editor.polyline_active);
    EXPECT_EQ(plane_mark(slot(5).planes[0]), 0);
    EXPECT_TRUE(pending_input_lines().empty());
    // The same text as in the roof_plane row of mode_cases: the side bar is ready for a new
    // outline after the change.
    EXPECT_EQ(f.Panel23.caption(),
              "左ボタン   ドラッグ: 長方形配置   クリック: 単線多角形配置 右ボタン クリック: 単線終了");
}

// --- undo and redo ---

struct UndoCase {
    const char* name;
    // Snapshot k is taken with the strut at x = 100 * k, so the position read back tells which
    // snapshot is in the store.
    int snapshots;  // each with the strut moved on by 100 mm
    int backs;
    int forwards;
    int restored;   // the snapshot in the store afterwards
    bool back_shown;
    bool forward_shown;
};

// The restored snapshot is snapshots - backs + forwards: 5 - 2 + 1 = 4 in the third row. The ring
// holds 30 snapshots, so of 40 the numbers 11 to 40 are left, and 29 steps back from 40 end on 11,
// the oldest, where the back button disappears. On the newest one the forward button is the one
// hidden.
const UndoCase undo_cases[] = {
    {"back_to_the_first", 2, 1, 0, 1, false, true},
    {"ring_keeps_the_last_thirty", 40, 29, 0, 11, false, true},
    {"two_back_one_forward", 5, 2, 1, 4, true, true},
    {"forward_to_the_newest", 5, 2, 2, 5, true, false},
};

class UndoTest : public SidePanelTest, public ::testing::WithParamInterface<UndoCase> {};

CASE_TEST(UndoTest, StepsThroughTheSnapshotsOfTheRing) {
    const UndoCase& c = GetParam();
    TForm1& f = open_grid();
    add_strut(1, {0, 0, 0});
    for (int k = 1; k <= c.snapshots; ++k) {
        // Moved before the push, because the snapshot takes the store as it stands at that moment.
        set_strut_position(slot(1).struts[0], {100.0 * k, 0, 0});
        roof::push_undo_snapshot();
    }
    // The snapshots were pushed directly and not by gestures, so the test shows the back button
    // itself before clicking it.
    f.Button12.show();
    for (int k = 0; k < c.backs; ++k) platform::simulate_click(f.Button12);
    for (int k = 0; k < c.forwards; ++k) platform::simulate_click(f.Button13);
    EXPECT_EQ(strut_position(slot(1).struts[0]).x, 100.0 * c.restored);
    // The position is the running number of the snapshot and not its place in the ring: after 40
    // pushes and 29 steps back it is 11.
    EXPECT_EQ(roof::roof_undo_ring.undo_position, c.restored);
    EXPECT_EQ(f.Button12.visible(), c.back_shown);
    EXPECT_EQ(f.Button13.visible(), c.forward_shown);
}

CASE_TABLE(Cases, UndoTest, undo_cases, case_name());

// Snapshot 1 is the unselected plane and snapshot 2 the selected one. After a step back, the next
// gesture appends the restored state as snapshot 3 instead of cutting off snapshot 2, so the
// selected state can still be reached.
TEST_F(SidePanelTest, UndoAfterGesturesKeepsTheLaterSnapshotsBehindTheRestoredState) {
    TForm1& f = open_exact();
    add_plane(1, square(0, 0, 1000));
    click_panels(&TForm1::Panel11, &TForm1::Panel15);
    click(500, 500);
    // The click at (500, 500) lies inside the 1000 mm square and selects the plane, which is the
    // change to be undone.
    ASSERT_EQ(plane_mark(slot(1).planes[0]), 1);
    ASSERT_TRUE(f.Button12.visible());
    // Back to the state before the first gesture.
    platform::simulate_click(f.Button12);
    EXPECT_EQ(plane_mark(slot(1).planes[0]), 0);
    EXPECT_EQ(roof::roof_undo_ring.undo_position, 1);
    EXPECT_FALSE(f.Button12.visible());
    EXPECT_TRUE(f.Button13.visible());
    // A gesture that changes nothing first records the restored state as the newest.
    click(5000, 5000);
    // The click at (5000, 5000) misses the square and changes no mark, yet the count grows from
    // two to three. The restored state is now the newest, so there is nothing to go forward to.
    EXPECT_EQ(roof::roof_undo_ring.snapshot_count, 3);
    EXPECT_FALSE(f.Button13.visible());
    ASSERT_TRUE(f.Button12.visible());
    platform::simulate_click(f.Button12);
    // Back from snapshot 3 leads to snapshot 2, in which the plane is selected.
    EXPECT_EQ(plane_mark(slot(1).planes[0]), 1);
}

struct PointBackCase {
    const char* name;
    // Number of clicks made, taken from the start of the point list in the test.
    int points;
    int left;
    bool polyline_active;
};

// Three points lose one and the polyline goes on; taking back a lone point also ends the polyline.
// With no point the count has to stay at 0 and not turn negative.
const PointBackCase point_back_cases[] = {
    {"three_points", 3, 2, true},
    {"one_point", 1, 0, false},
    {"no_point", 0, 0, false},
};

class PointBackTest : public SidePanelTest, public ::testing::WithParamInterface<PointBackCase> {};

CASE_TEST(PointBackTest, TakesBackTheLastInputPoint) {
    const PointBackCase& c = GetParam();
    TForm1& f = open_exact();
    const model_point points[] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}};
    for (int k = 0; k < c.points; ++k) click(points[k].x, points[k].y);
    // The clicks draw too; clearing here leaves the drawing of the step back alone to be counted.
    recorder->clear();
    if (c.points > 0) {
        ASSERT_TRUE(f.Button14.visible());
        platform::simulate_click(f.Button14);
    } else {
        // With no point entered the handler is called directly, so the check does not depend on
        // the button being shown.
        f.Button14Click();
    }
    EXPECT_EQ(editor.input_point_count, c.left);
    EXPECT_EQ(editor.polyline_active, c.polyline_active);
    // Holds for the three-point row: the points (0, 0) and (1000, 0) are left, so the anchor is
    // (1000, 0) in plan and in pixels, and the redrawn input is one line between the two.
    if (c.left >= 2) {
        // The rubber line starts again from the new last point.
        const platform::Point second = pixel(1000, 0);
        EXPECT_EQ(editor.rubber_anchor.x, 1000.0);
        EXPECT_EQ(editor.rubber_anchor.y, 0.0);
        EXPECT_EQ(editor.rubber_anchor.screen_x, second.x);
        EXPECT_EQ(editor.rubber_anchor.screen_y, second.y);
        EXPECT_EQ(pending_input_lines(),
                  (std::vector<std::vector<int>>{{pixel(0, 0).x, pixel(0, 0).y, second.x,
                                                  second.y}}));
    }
    // Comes after the polyline check because redraws() clears the recorder. With no point to take
    // back nothing is drawn.
    EXPECT_EQ(redraws(), c.points > 0 ? 1u : 0u);
}

CASE_TABLE(Cases, PointBackTest, point_back_cases, case_name());

// --- commands ---

class QuitWithoutSavingTest : public SidePanelTest, public ::testing::WithParamInterface<int> {};

CASE_TEST(QuitWithoutSavingTest, ClosesOnlyOnYesAndWritesNothing) {
    const int answer = GetParam();
    const std::string sample = copy_sample();
    // Read before the form opens, as the reference for the bytes at the end.
    const std::string original = read_file_bytes(sample + ".yne");
    TForm1& f = open(sample);
    // Makes the store differ from the file, so that a write on the way out would show in the
    // bytes.
    slot(1).plane_count = 0;
    click_panels(&TForm1::Panel13);
    // The answer is set up before the click, because the question comes up while the click is
    // being handled.
    platform::script_prompt(PromptKind::yes_no, "データを保存せずに終了します。よろしいですか？",
                            answer);
    platform::simulate_click(f.Button2);
    // Answer 0 keeps the form open and the flag unset; answer 1 closes the form and sets it. The
    // change in the store survives both ways.
    EXPECT_EQ(f.visible(), answer == 0);
    EXPECT_EQ(editor.quit_without_saving, answer == 1);
    EXPECT_EQ(slot(1).plane_count, 0);
    EXPECT_EQ(read_file_bytes(sample + ".yne"), original);
}

CASE_TABLE(Answers, QuitWithoutSavingTest, vk_test::case_list(0, 1));

class DeleteFileTest : public SidePanelTest {
protected:
    // The grid project with a roof plane on slot 1 and a strut on slot 3 in its roof data
    // file, open at one pixel per millimetre.
    TForm1& open_with_items() {
        // The ASSERT inside the callback leaves just the callback, which returns nothing; it could
        // not stand in open_with_items() itself, as that returns a reference.
        TForm1& f = open_grid([this] {
            roof::reset_roof_data();
            // The writer is handed the store alone and takes the file name from project_name, so
            // the name is set first.
            roof::project_name = folder.file("P");
            add_plane(1, square(0, 0, 1000));
            add_strut(3, {500, 500, 0});
            ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
        });
        editor.view_scale = 1.0;
        return f;
    }
    void answer_delete(int answer) {
        platform::script_prompt(PromptKind::yes_no,
                                "屋根のデータファイルを削除します。よろしいですか？", answer);
        platform::simulate_click(roof::Form1->Button3);
    }
    // The comparison array is value-initialised and covers the full slot count, so an item left in
    // a storey not on display is found as well.
    bool store_is_empty() const {
        const auto empty = std::make_unique<roof_storey[]>(roof::roof_store_slot_count);
        return same_storeys(roof::roof_store, empty.get(), roof::roof_store_slot_count);
    }
    std::string file_name() const { return roof::project_name + ".yne"; }
};

TEST_F(DeleteFileTest, EmptiesEveryStoreyAndUndoBringsTheDataBack) {
    TForm1& f = open_with_items();
    ASSERT_EQ(slot(1).plane_count, 1);
    ASSERT_EQ(slot(3).strut_count, 1);
    // The plane raised to 3000 mm.
    click_panels(&TForm1::Panel12, &TForm1::Panel14);
    f.Edit3.set_text("3000");
    // The frame reaches 100 mm beyond the square on each side and so takes in its four corners.
    drag(-100, -100, 1100, 1100);
    ASSERT_EQ(plane_vertex(slot(1).planes[0], 2).z, 3000.0);
    click_panels(&TForm1::Panel13);
    // First No: file and store have to be untouched before the same question is answered with Yes.
    answer_delete(0);
    EXPECT_TRUE(std::filesystem::exists(file_name()));
    EXPECT_EQ(slot(1).plane_count, 1);
    answer_delete(1);
    EXPECT_FALSE(std::filesystem::exists(file_name()));
    EXPECT_TRUE(store_is_empty());
    // The ring still holds the state before the gesture, items of both storeys included.
    platform::simulate_click(f.Button12);
    EXPECT_EQ(slot(1).plane_count, 1);
    // Height 0 and not 3000: one step back lands before the height gesture, which shows that the
    // deletion added no snapshot of its own.
    EXPECT_EQ(plane_vertex(slot(1).planes[0], 2).z, 0.0);
    EXPECT_EQ(slot(3).strut_count, 1);
    // Closing writes the roof data file again, although it was deleted earlier in the session.
    platform::simulate_close_box(f);
    // Read into a separate array, so the checks look at what the file holds and not at the store
    // still in memory.
    const auto written = std::make_unique<roof_storey[]>(roof::roof_store_slot_count);
    EXPECT_GT(roof::read_roof_store_file(-1, written.get()), 0);
    EXPECT_EQ(written[1].plane_count, 1);
    EXPECT_EQ(written[3].strut_count, 1);
}

TEST_F(DeleteFileTest, AFileThatCannotBeDeletedDoesNotRefillTheStore) {
    open_with_items();
    // A folder with a file in it where the roof data file was: it cannot be removed.
    std::filesystem::remove(file_name());
    std::filesystem::create_directory(file_name());
    // The file inside keeps the folder from being empty; an empty folder could be removed like a
    // file.
    write_file_bytes(file_name() + "/kept", "x");
    answer_delete(1);
    EXPECT_TRUE(std::filesystem::exists(file_name()));
    // The store is emptied even though something is still there under the file's name.
    EXPECT_TRUE(store_is_empty());
}

// Two double clicks do not lead back to the start: Button5 is hidden at first, stays hidden while
// the panels are off and appears together with them on the second double click.
TEST_F(SidePanelTest, DoubleClickOnTheReadOutTogglesTheRoofBeamControls) {
    TForm1& f = open_grid();
    const std::initializer_list<platform::Control*> panels = {&f.Panel21, &f.Panel22};
    for (platform::Control* panel : panels) ASSERT_TRUE(panel->visible());
    ASSERT_FALSE(f.Button5.visible());
    platform::simulate_double_click(f.Panel7);
    for (platform::Control* panel : panels) EXPECT_FALSE(panel->visible()) << panel->name();
    EXPECT_FALSE(f.Button5.visible());
    platform::simulate_double_click(f.Panel7);
    for (platform::Control* panel : panels) EXPECT_TRUE(panel->visible()) << panel->name();
    EXPECT_TRUE(f.Button5.visible());
}

// --- the view ---

struct MoveCase {
    const char* name;
    // Text typed into the step box, in metres; the pan is in millimetres, so "2" moves it by 2000.
    const char* step;
    ArrowsOf arrows;
    UpDownButton button;  // right is up on the horizontal arrows
    double pan_x;
    double pan_y;
    const char* step_shown;
    // Where the view starts, in metres, as shown in Edit2 and Edit6; the pan is its negative in
    // millimetres, so base 5 goes with pan -5000.
    const char* base_x;
    const char* base_y;
};

// A step of 0 is replaced by 5 m, and the step box then shows 5. A step of 1.5 to the left ends on
// the whole metre -2 and not on -1.5, so the pan is 2000, while the step box keeps 1.5.
const MoveCase move_cases[] = {
    {"no_step_moves_five_metres", "0", &TForm1::UpDown2, UpDownButton::up, -5000, 0, "5", "5",
     "0"},
    {"up_arrow", "2", &TForm1::UpDown3, UpDownButton::up, 0, -2000, "2", "0", "2"},
    {"left_arrow_ends_on_whole_metres", "1.5", &TForm1::UpDown2, UpDownButton::down, 2000, 0,
     "1.5", "-2", "0"},
};

class MoveTest : public SidePanelTest, public ::testing::WithParamInterface<MoveCase> {};

CASE_TEST(MoveTest, MovesThePanByTheStep) {
    const MoveCase& c = GetParam();
    TForm1& f = open_grid();
    f.Edit1.set_text(c.step);
    (f.*c.arrows).on_click_button(c.button);
    EXPECT_EQ(editor.view_pan_x, c.pan_x);
    EXPECT_EQ(editor.view_pan_y, c.pan_y);
    EXPECT_EQ(f.Edit1.text(), c.step_shown);
    EXPECT_EQ(f.Edit2.text(), c.base_x);
    EXPECT_EQ(f.Edit6.text(), c.base_y);
}

CASE_TABLE(Cases, MoveTest, move_cases, case_name());

struct CentreZoomCase {
    const char* name;
    const char* scale;
    UpDownButton button;
    double new_scale;
    const char* scale_shown;
};

// One click changes the scale by 0.01 in this range. At 10 pixels per millimetre a window narrower
// than 4000 pixels shows less than 400 mm, and the scale stays as it is.
const CentreZoomCase centre_zoom_cases[] = {
    {"zoom_out", "0.04", UpDownButton::down, 0.03, "0.030"},
    {"zoom_in", "0.03", UpDownButton::up, 0.04, "0.040"},
    {"window_below_400_mm_keeps_the_scale", "10", UpDownButton::down, 10.0, "10.000"},
};

class CentreZoomTest : public SidePanelTest,
                       public ::testing::WithParamInterface<CentreZoomCase> {};

CASE_TEST(CentreZoomTest, KeepsThePlanPointAtTheVisibleCentre) {
    const CentreZoomCase& c = GetParam();
    TForm1& f = open(copy_sample());
    f.show();
    f.ComboBox10.set_text(c.scale);
    f.ComboBox10Change();
    // Taken after the start scale is set and before the zoom, since this is the plan point that
    // has to stay in place.
    const plane_point centre = visible_centre(f);
    f.UpDown4.on_click_button(c.button);
    EXPECT_NEAR(editor.view_scale, c.new_scale, 1e-9);
    EXPECT_EQ(f.ComboBox10.text(), c.scale_shown);
    const platform::Point now = pixel(centre.x, centre.y);
    const platform::ScrollBox& box = f.ScrollBox1;
    // One pixel of tolerance, because pixel and scroll positions are whole numbers while the
    // centre may fall between two.
    EXPECT_NEAR(now.x, box.horizontal_position() + box.visible_width() / 2.0, 1.0);
    EXPECT_NEAR(now.y, box.vertical_position() + box.visible_height() / 2.0, 1.0);
}

CASE_TABLE(Cases, CentreZoomTest, centre_zoom_cases, case_name());

TEST_F(SidePanelTest, TheWholeViewButtonGoesBackToTheStartView) {
    TForm1& f = open(copy_sample());
    f.show();
    // Moves the pan on both axes and the zoom away from the start, so that the button has
    // something to restore in each of them.
    f.UpDown2.on_click_button(UpDownButton::up);
    f.UpDown3.on_click_button(UpDownButton::down);
    f.UpDown4.on_click_button(UpDownButton::up);
    platform::simulate_click(f.Button10);
    EXPECT_EQ(f.Edit2.text(), "0.0");
    EXPECT_EQ(f.Edit6.text(), "0.0");
    EXPECT_EQ(editor.view_pan_x, 0.0);
    EXPECT_EQ(editor.view_pan_y, 0.0);
    EXPECT_EQ(editor.view_scale, 0.03);
    EXPECT_EQ(f.ComboBox10.text(), "0.030");
    // The scroll bars are part of the start view, so they have to come back along with pan and
    // scale.
    EXPECT_EQ(f.ScrollBox1.horizontal_position(), 50);
    EXPECT_EQ(f.ScrollBox1.vertical_position(), 1800);
    EXPECT_TRUE(f.Image1.visible());
}

// --- the sample, end to end ---

class SampleRoundTripTest : public SidePanelTest, public ::testing::WithParamInterface<bool> {};

CASE_TEST(SampleRoundTripTest, DeletingAPlaneAndUndoingItLeavesTheFileAsItWas) {
    const bool undo_and_close = GetParam();
    const std::string sample = copy_sample();
    const std::string original = read_file_bytes(sample + ".yne");
    TForm1& f = open(sample);
    f.show();
    click_panels(&TForm1::Panel11, &TForm1::Panel15);
    const roof_plane& plane = slot(1).planes[0];
    double x = 0.0;
    double y = 0.0;
    // Averages the corners to get a point to click; for a convex outline that point lies inside.
    for (int k = 0; k < plane_vertex_count(plane); ++k) {
        x += plane_vertex(plane, k).x / plane_vertex_count(plane);
        y += plane_vertex(plane, k).y / plane_vertex_count(plane);
    }
    const platform::Point inside = pixel(x, y);
    gesture_at(inside, MouseButton::left);
    ASSERT_EQ(plane_mark(slot(1).planes[0]), 1);
    // Set up before the right click, which asks the question while it is being handled.
    platform::script_prompt(PromptKind::yes_no, "選択中の屋根を削除しますか？", 1);
    gesture_at(inside, MouseButton::right);
    ASSERT_EQ(slot(1).plane_count, 0);
    if (undo_and_close) {
        // The gestures are undone one at a time: the first step brings the plane back still
        // selected, the second takes the selection away. That is the oldest snapshot, so the back
        // button disappears.
        platform::simulate_click(f.Button12);
        EXPECT_EQ(slot(1).plane_count, 1);
        EXPECT_EQ(plane_mark(slot(1).planes[0]), 1);
        platform::simulate_click(f.Button12);
        EXPECT_EQ(plane_mark(slot(1).planes[0]), 0);
        EXPECT_FALSE(f.Button12.visible());
        // Closing writes the file, so the equal bytes below mean that undo restored the store
        // completely.
        platform::simulate_close_box(f);
    } else {
        click_panels(&TForm1::Panel13);
        platform::script_prompt(PromptKind::yes_no,
                                "データを保存せずに終了します。よろしいですか？", 1);
        platform::simulate_click(f.Button2);
    }
    EXPECT_FALSE(f.visible());
    // Both endings have to give the same bytes: one rewrites the file from the restored store, the
    // other leaves it alone although the plane is gone from the store.
    EXPECT_EQ(read_file_bytes(sample + ".yne"), original);
}

CASE_TABLE(Endings, SampleRoundTripTest, vk_test::case_list(true, false), [](const auto& info) {
    return std::string(info.param ? "undo_and_close" : "quit_without_saving");
});

}  // namespace
}  // namespace vk_test
