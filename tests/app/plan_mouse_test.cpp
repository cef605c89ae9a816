// The plan's mouse gestures in the placement editor, driven through its handlers with the
// pixels of the plan's mapping, on a building of five X spans and two Y spans of 2 m
// named X1-X6 and Y1-Y3.
#include "app/haichi_place.h"
#include "app/haichi_undo.h"
#include "model/member_tables.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::MouseAction;
using platform::MouseButton;

// A pointer position: grid node (grid numbers from 1) and a shift in canvas pixels.
struct pointer {
    // pixel_of() takes 1 off these before it asks for the node's position.
    int grid_x, grid_y;
    // Added after the mapping, so they stay canvas pixels at any scale. A positive dy points down
    // the canvas, towards smaller plan y.
    int dx = 0, dy = 0;
};

// One step of a gesture. The button matters just for a release: the press and move handlers take
// none, so a right and a left press look the same to the editor until the button comes up.
struct mouse_event {
    MouseAction action;
    MouseButton button;
    pointer at;
};

// Has no move in between; the release falls on the very pixel of the press.
std::vector<mouse_event> click(MouseButton button, pointer at) {
    return {{MouseAction::press, button, at}, {MouseAction::release, button, at}};
}

// A single move straight to the end point, where the button is then released. Nodes between the
// two ends never see the pointer.
std::vector<mouse_event> drag(MouseButton button, pointer from, pointer to) {
    return {{MouseAction::press, button, from},
            {MouseAction::move, button, to},
            {MouseAction::release, button, to}};
}

// The button is a filler here, as send() passes none on for a move.
std::vector<mouse_event> move_to(pointer at) {
    return {{MouseAction::move, MouseButton::left, at}};
}

// The model as placements change it: storeys 1 and 2 of the members and the node grid.
std::vector<unsigned char> placement_bytes() {
    // Used to prove that a gesture changed nothing or that undo restored the model. Of the member
    // lists it holds columns and beams; bearing walls, walls and floors show through the node grid
    // and the counts. Storeys above the second and the painted regions are not covered, so cases
    // that touch those check them separately.
    std::vector<unsigned char> bytes;
    auto append = [&bytes](const void* data, std::size_t size) {
        const auto* begin = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
    };
    for (int storey = 0; storey < 2; ++storey) {
        append(column_tables[storey], sizeof column_tables[storey]);
        append(beam_tables[storey], sizeof beam_tables[storey]);
        append(vkcom.htbl[storey], sizeof vkcom.htbl[storey]);
    }
    // The counts catch a member added to or dropped from a list that is not copied above.
    append(vkcom.hcnt, sizeof vkcom.hcnt);
    return bytes;
}

// What a gesture left besides the model.
struct gesture_outcome {
    bool plan_unchanged;         // every pixel of the plan as before the gesture
    // Taken from positions in a ring of six, so it is right for up to five snapshots.
    int snapshots_added;         // undo snapshots pushed by the gesture
    std::vector<unsigned char> before;  // placement_bytes() before the gesture
};

// A message box or a question the gesture shows, with the user's answer.
struct expected_prompt {
    // A confirm_box just informs the user; a yes_no question decides what the gesture does.
    platform::PromptKind kind;
    const char* text;
    // For a question 1 is yes, 0 is no and 2 is closed without an answer. Messages use 1.
    int answer;
};

// One row of the table below: the test body runs `setup`, sends `events` to the plan handlers
// while the scripted prompts wait, and hands the result to `check`.
struct gesture_case {
    const char* name;
    // Becomes placement_kind, the kind of member or setting the gesture works on, whatever kinds
    // `setup` placed.
    int kind;
    // May be null when the empty building is all the case needs.
    std::function<void()> setup;
    std::vector<mouse_event> events;
    std::vector<expected_prompt> prompts;  // in order
    // Runs after the last event and reads the live model, so it may also go on acting, for example
    // undo a step.
    std::function<void(const gesture_outcome&)> check;
};

// Placements made before the gesture, on storey 1 unless told.
int place_request(int kind, int storey, int y1, int x1, int y2, int x2, int direction,
                  int number = 1, float value = 0.0f) {
    // Indices count from 0 here, y before x and start before end. Direction is 0 along X and 1
    // along Y.
    return place_member(*Haiti, {kind, storey, y1, x1, y2, x2, direction, 0, number, value});
}
void column_at(int grid_x, int grid_y, int storey = 0) {
    // Start and end are the same node, as a column has no length on the plan. The storey is an
    // index from 0.
    place_request(0, storey, grid_y - 1, grid_x - 1, grid_y - 1, grid_x - 1, 0, 1, 10.5f);
}
void place_along_x(int kind, int grid_y, int from, int to) {
    // Grid numbers become indices, and the end is given as the first node of the last span, hence
    // `to - 2`. From 1 to 3 gives indices 0 and 1: the spans X1-X2 and X2-X3, so the member ends
    // at X3.
    place_request(kind, 0, grid_y - 1, from - 1, grid_y - 1, to - 2, 0, 1, 2.0f);
}
void along_y(int kind, int grid_x, int from, int to) {
    // The same rule along Y: from 1 to 2 gives index 0 twice, the single span Y1-Y2.
    place_request(kind, 0, from - 1, grid_x - 1, to - 2, grid_x - 1, 1, 1, 2.0f);
}

// Returns a reference into the live grid, so a value read after the gesture is the current one.
// Grid numbers count from 1, the storey from 0.
const node_record& mouse_node(int grid_x, int grid_y, int storey = 0) {
    return vkcom.htbl[storey][grid_y - 1][grid_x - 1];
}

// The column table of storey 1 read full from a project: the ring empty and reusing.
void fill_storey_1_columns() {
    // Raises just the count to the limit and places no columns, so the nodes of storey 1 stay
    // empty and a refusal can come from the full table alone. The count has to stand before the
    // rings are reset and reuse is armed for a full table.
    vkcom.hcnt[column_kind][0] = members_per_storey;
    reset_free_slot_rings();
    arm_full_table_slot_reuse();
}

void select_storeys_1_and_2() {
    // SetUp() has already selected storey 1, so a gesture now acts on both storeys.
    storey_selected[1] = 1;
}

// The text has to match what the editor shows, including the storey and the value typed.
expected_prompt message(const char* text) {
    return {platform::PromptKind::confirm_box, text, 1};
}

// Defined ahead of the table whose rows copy it. The text names storey 1, since that is the storey
// fill_storey_1_columns() fills.
const expected_prompt columns_full = message("[1]階の部材の配置数が制限値[2000]を超えました");

// Fixture that opens the editor on the small building with fixed side-panel choices, and turns
// grid positions into handler calls. Each test starts from the same empty plan, so the cases do
// not depend on their order.
class PlanMouse : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        build_figure_building({{2.0, 2.0, 2.0, 2.0, 2.0}, {2.0, 2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
        // The names have to exist for the pointer read-out, which shows captions such as X2,Y1.
        name_grid_lines();
        THaiti& form = open_editor();
        input_storey = 0;
        // Clears the first four storey flags before selecting storey 1, so that a gesture does not
        // place on storeys left over from the opening of the form.
        std::fill(storey_selected, storey_selected + 4, 0);
        storey_selected[0] = 1;
        form.RadioGroup2.set_item_index(0);
        form.RadioGroup3.set_item_index(3);  // 2.0
        // The ten entries share one name because just the position chosen matters: index 1 stands
        // for floor code 64.
        std::vector<std::string> floor_kinds(10, "床");
        form.ComboBox5.set_items(floor_kinds);
        form.ComboBox5.set_item_index(1);  // code 64
        form.Button1Click();
    }

    // The canvas pixel of a pointer position.
    static void pixel_of(const pointer& p, int& px, int& py) {
        // Uses the same two functions as the drawing code, so a pointer with no shift hits the
        // pixel where the node is drawn, whatever the scale and origin.
        double x = 0, y = 0;
        node_plan_position(0, p.grid_x - 1, p.grid_y - 1, x, y);
        plan_to_pixels(*Haiti, 1, &x, &y, &px, &py);
        px += p.dx;
        py += p.dy;
    }

    // Calls the form's handlers directly with canvas pixels, with no modifier keys. The position
    // is worked out anew for each event, so it follows the plan's current mapping.
    static void send(const mouse_event& e) {
        int px = 0, py = 0;
        pixel_of(e.at, px, py);
        switch (e.action) {
        case MouseAction::press: Haiti->Panel2MouseDown({}, px, py); break;
        case MouseAction::move: Haiti->Panel2MouseMove({}, px, py); break;
        case MouseAction::release: Haiti->Panel2MouseUp(e.button, {}, px, py); break;
        }
    }

    // The part of the plan where the building is drawn.
    std::vector<platform::Colour> plan_pixels() { return pixels(0, 1900, 500); }
};

// Joins the fixture to the case table: each row runs as a test of its own with a new building and
// form.
class Gestures : public PlanMouse, public ::testing::WithParamInterface<gesture_case> {};

// The order of steps matters. `setup` comes first, so that its placements belong to the starting
// state; the undo ring is emptied after it and one baseline snapshot pushed; then model and pixels
// are saved, the answers scripted and the events sent.
CASE_TEST(Gestures, ActOnThePlan) {
    const gesture_case& c = GetParam();
    if (c.setup) c.setup();
    placement_kind = c.kind;
    // The state before the gesture is the newest undo step, as after an earlier gesture.
    reset_undo_history();
    // Without this baseline, undoing the gesture would have no earlier state to return to.
    push_undo_snapshot();
    undo_ring.pending = 0;
    gesture_outcome outcome;
    outcome.before = placement_bytes();
    const std::vector<platform::Colour> plan_before = plan_pixels();
    // Read after the baseline push, so that snapshot is not counted as the gesture's.
    const int position_before = undo_ring.write_position;
    for (const expected_prompt& prompt : c.prompts)
        platform::script_prompt(prompt.kind, prompt.text, prompt.answer);

    // The prompts must be scripted by now, as a handler waits for its answer before it returns.
    for (const mouse_event& e : c.events) send(e);

    // Compared before `check` runs, because a check may undo a step and so redraw the plan.
    outcome.plan_unchanged = plan_pixels() == plan_before;
    // The position wraps at 6. Adding 6 keeps the remainder from going negative: from 5 to 0 gives
    // (0 - 5 + 6) % 6 = 1.
    outcome.snapshots_added = (undo_ring.write_position - position_before + 6) % 6;
    c.check(outcome);
}

// The node must have a beam in that direction. With an entry of 0 the index would be -1, so
// callers assert a positive entry first.
const beam_record& beam_starting_at(int grid_x, int grid_y, int direction) {
    return beam_tables[0][mouse_node(grid_x, grid_y).gg[direction] - 1];
}

// Kinds used below: 0 column, 1 bearing wall, 2 main beam, 3 floor, 4 wall, 5 secondary beam, 7
// cantilever, 9 column load and beta values, 10 column check values, 13 removal of mixed members,
// 14 group number, 29 floor ratio, 32 node move. Each row's name also names its test, so it has to
// be unique and made of letters, digits and underscores.
CASE_TABLE(
    Mouse, Gestures,
    vk_test::case_list(
        // Pressed 20 px right of node X2/Y1 on the span to X3: a click takes the span, a
        // drag ends on the same node as it began and does nothing.
        gesture_case{"nine_pixels_apart_are_a_click",
                     2,
                     nullptr,
                     {{MouseAction::press, MouseButton::left, {2, 1, 20, 0}},
                      {MouseAction::release, MouseButton::left, {2, 1, 29, 0}}},
                     {},
                     [](const gesture_outcome&) {
                         // Press and release are 29 - 20 = 9 pixels apart. The slot is asserted
                         // before the next lines use it as an index.
                         ASSERT_GT(mouse_node(2, 1).gg[0], 0);
                         // The press at 20 pixels past X2 selects the one span it lies on, X2 to
                         // X3.
                         EXPECT_EQ(beam_starting_at(2, 1, 0).end_x, 3);
                         EXPECT_EQ(beam_starting_at(2, 1, 0).dt, 1);
                     }},
        gesture_case{"ten_pixels_apart_are_a_drag",
                     2,
                     nullptr,
                     {{MouseAction::press, MouseButton::left, {2, 1, 20, 0}},
                      {MouseAction::release, MouseButton::left, {2, 1, 25, -5}}},
                     {},
                     [](const gesture_outcome& o) {
                         // The shift is 5 right and 5 up. Each axis alone, and the straight
                         // distance of about 7, are below the 9 pixels that still count as a
                         // click, so the limit applies to the sum 5 + 5 = 10. As a drag, both ends
                         // resolve to X2/Y1 and no beam results.
                         EXPECT_EQ(vkcom.hcnt[beam_kind][0], 0);
                         EXPECT_TRUE(o.plan_unchanged);
                     }},
        gesture_case{"left_drag_between_two_lines_places_nothing",
                     2,
                     nullptr,
                     drag(MouseButton::left, {1, 1}, {3, 2}),
                     {message("同一通り上の２点を入力してください")},
                     [](const gesture_outcome&) { EXPECT_EQ(vkcom.hcnt[beam_kind][0], 0); }},
        gesture_case{"right_drag_removes_the_main_beams_inside",
                     2,
                     [] {
                         // This beam, X1 to X2, and the next, Y1 to Y2 on X1, lie fully in the
                         // rectangle X1-X3, Y1-Y2 and have to go.
                         place_along_x(2, 1, 1, 2);
                         along_y(2, 1, 1, 2);
                         place_along_x(2, 1, 2, 4);  // reaches out of the rectangle
                         // Lies inside the rectangle as well but is of another kind than the one
                         // chosen, so it stays.
                         place_along_x(5, 2, 2, 3);  // a secondary beam
                     },
                     drag(MouseButton::right, {1, 1}, {3, 2}),
                     {},
                     [](const gesture_outcome&) {
                         EXPECT_EQ(mouse_node(1, 1).gg[0], 0);
                         EXPECT_EQ(mouse_node(1, 1).gg[1], 0);
                         // Kept although it starts inside: its far end, X4, is beyond X3.
                         EXPECT_GT(mouse_node(2, 1).gg[0], 0);
                         EXPECT_GT(mouse_node(2, 2).gg[0], 0);
                     }},
        gesture_case{"right_drag_of_columns_keeps_those_a_wall_touches",
                     0,
                     [] {
                         // Six columns, X1 to X3 on Y1 and Y2, all inside the dragged rectangle.
                         for (int x = 1; x <= 3; ++x)
                             for (int y = 1; y <= 2; ++y) column_at(x, y);
                         // Touches the columns at both its ends, X1/Y2 and X2/Y2; the wall below
                         // does the same for X3/Y1 and X3/Y2.
                         place_along_x(1, 2, 1, 2);  // bearing wall ending at X2/Y2
                         along_y(4, 3, 1, 2);  // wall ending at X3/Y2
                     },
                     drag(MouseButton::right, {1, 1}, {3, 2}),
                     {},
                     [](const gesture_outcome&) {
                         // Just the two columns free of walls are removed. The four others are
                         // skipped without a message, unlike in the single right click of the next
                         // case.
                         EXPECT_EQ(mouse_node(1, 1).cc, 0);
                         EXPECT_EQ(mouse_node(2, 1).cc, 0);
                         for (pointer kept : {pointer{1, 2}, pointer{2, 2}, pointer{3, 1}, pointer{3, 2}})
                             EXPECT_GT(mouse_node(kept.grid_x, kept.grid_y).cc, 0)
                                 << kept.grid_x << "/" << kept.grid_y;
                     }},
        gesture_case{"right_click_keeps_a_column_beside_a_wall",
                     0,
                     [] {
                         // The column stands at the far end of the wall placed next, X1 to X2, so
                         // contact at an end is enough to keep it.
                         column_at(2, 1);
                         place_along_x(4, 1, 1, 2);
                     },
                     click(MouseButton::right, {2, 1}),
                     {message("[1階] 壁に接する柱は削除できません")},
                     [](const gesture_outcome&) { EXPECT_GT(mouse_node(2, 1).cc, 0); }},
        gesture_case{"cantilever_drawn_onto_a_column_is_refused",
                     7,
                     [] { column_at(4, 1); },
                     drag(MouseButton::left, {6, 1}, {4, 1}),
                     {message("[1階] キャンテ梁の先端部分への配置はできません(1)")},
                     [](const gesture_outcome&) { EXPECT_EQ(vkcom.hcnt[beam_kind][0], 0); }},
        gesture_case{"column_cannot_stand_at_a_cantilever_tip",
                     0,
                     [] { place_along_x(7, 1, 2, 3); },  // tip at X3
                     click(MouseButton::left, {3, 1}),
                     {message("[1階] キャンテ梁の先端部分への配置はできません")},
                     [](const gesture_outcome&) { EXPECT_EQ(mouse_node(3, 1).cc, 0); }},
        gesture_case{"column_cannot_split_a_beam",
                     0,
                     [] { place_along_x(2, 1, 1, 3); },
                     click(MouseButton::left, {2, 1}),
                     {message("[1階] 他の部材をわける配置はできません")},
                     [](const gesture_outcome&) { EXPECT_EQ(mouse_node(2, 1).cc, 0); }},
        gesture_case{"click_on_a_full_storey_still_places_on_the_next",
                     0,
                     [] {
                         // Storey 1 is full and storey 2 still has room, so the click meets one
                         // refusal and one success.
                         select_storeys_1_and_2();
                         fill_storey_1_columns();
                     },
                     click(MouseButton::left, {2, 2}),
                     {columns_full},
                     [](const gesture_outcome&) {
                         EXPECT_EQ(mouse_node(2, 2).cc, 0);
                         // The refusal on storey 1 does not end a click: the same node on storey 2
                         // gets its column.
                         EXPECT_GT(mouse_node(2, 2, 1).cc, 0);
                     }},
        gesture_case{"drag_over_a_full_storey_ends_at_the_refusal",
                     0,
                     [] {
                         // The same start as the click before, but a drag treats the refusal
                         // differently.
                         select_storeys_1_and_2();
                         fill_storey_1_columns();
                     },
                     drag(MouseButton::left, {2, 2}, {4, 2}),
                     {columns_full},
                     [](const gesture_outcome&) {
                         // The drag covers three nodes, yet one message is expected and storey 2
                         // stays empty: the first refusal ends the whole gesture and not just the
                         // work on the full storey.
                         for (int x = 2; x <= 4; ++x) EXPECT_EQ(mouse_node(x, 2, 1).cc, 0) << x;
                         EXPECT_EQ(vkcom.hcnt[column_kind][1], 0);
                     }},
        gesture_case{"second_press_cancels_the_gesture",
                     0,
                     nullptr,
                     {{MouseAction::press, MouseButton::left, {1, 1}},
                      {MouseAction::move, MouseButton::left, {3, 2}},
                      {MouseAction::press, MouseButton::right, {3, 2}},
                      {MouseAction::move, MouseButton::left, {4, 2}},
                      {MouseAction::release, MouseButton::left, {4, 2}},
                      {MouseAction::release, MouseButton::right, {4, 2}}},
                     {},
                     [](const gesture_outcome& o) {
                         // The rubber figure drawn by the first move must be erased by the cancel,
                         // and the later move must not draw a new one.
                         EXPECT_TRUE(o.plan_unchanged);
                         EXPECT_EQ(placement_bytes(), o.before);
                         // The sequence has two releases, and each pushes a snapshot even though
                         // nothing was placed.
                         EXPECT_EQ(o.snapshots_added, 2);
                         // Cleared by the end of the sequence; left set, it would cancel the next
                         // gesture too.
                         EXPECT_EQ(plan_drag_state.cancelled, 0);
                     }},
        gesture_case{"release_keeps_one_undo_step",
                     0,
                     [] { place_along_x(2, 1, 1, 3); },
                     drag(MouseButton::left, {4, 1}, {5, 2}),
                     {},
                     [](const gesture_outcome& o) {
                         // The rectangle X4-X5, Y1-Y2 has 2 x 2 nodes. The columns avoid the beam
                         // from X1 to X3, which could not be split.
                         EXPECT_EQ(vkcom.hcnt[column_kind][0], 4);
                         EXPECT_EQ(o.snapshots_added, 1);
                         // One step has to take back all four columns together and leave the beam
                         // from the setup in place.
                         undo_one_step();
                         EXPECT_EQ(placement_bytes(), o.before);
                     }},
        gesture_case{"right_click_of_kind_9_shows_the_column_values",
                     9,
                     [] {
                         // For this kind the right button reads instead of removing: the column's
                         // values go into the edit boxes and the model stays as it is.
                         column_at(2, 1);
                         column_record& column = column_tables[0][mouse_node(2, 1).cc - 1];
                         // Three different values, so a box filled from the wrong field would
                         // show.
                         column.additional_load = 1500.0f;
                         column.beta_x = 0.5f;
                         column.beta_y = 0.125f;
                     },
                     click(MouseButton::right, {2, 1}),
                     {},
                     [](const gesture_outcome& o) {
                         EXPECT_EQ(Haiti->Edit2.text(), "1500");
                         EXPECT_EQ(Haiti->Edit3.text(), "0.5");
                         EXPECT_EQ(Haiti->Edit4.text(), "0.125");
                         EXPECT_EQ(placement_bytes(), o.before);
                     }},
        gesture_case{
            "bearing_wall_cannot_cross_a_column",
            1,
            [] { column_at(3, 2); },
            drag(MouseButton::left, {1, 2}, {5, 2}),
            {message("[1階] 他の部材をまたぐ配置はできません")},
            [](const gesture_outcome&) { EXPECT_EQ(vkcom.hcnt[bearing_wall_kind][0], 0); }},
        gesture_case{"floor_drag_covers_every_cell_of_the_rectangle",
                     3,
                     nullptr,
                     drag(MouseButton::left, {3, 3}, {1, 1}),
                     {},
                     [](const gesture_outcome&) {
                         // The drag runs from the far corner back to X1/Y1, so the corners have to
                         // be put in order first. A cell belongs to its lower node: X1 and X2 by
                         // Y1 and Y2 take code 64, while nodes on X3 or Y3 stay 0, as their cells
                         // lie outside.
                         for (int x = 1; x <= 3; ++x)
                             for (int y = 1; y <= 3; ++y)
                                 EXPECT_EQ(mouse_node(x, y).ss, x < 3 && y < 3 ? 64 : 0) << x << "/" << y;
                     }},
        gesture_case{"special_removal_asks_and_keeps_what_reaches_out",
                     13,
                     [] {
                         column_at(2, 2);
                         // Runs from X1 to X3 inside the square X1-X3, Y1-Y3, so it goes along
                         // with the column, whatever their kinds.
                         place_along_x(2, 2, 1, 3);
                         // Starts inside at X2 but ends at X5, so it must survive even when the
                         // user agrees to the removal.
                         place_along_x(2, 1, 2, 5);
                     },
                     drag(MouseButton::right, {1, 1}, {3, 3}),
                     {{platform::PromptKind::yes_no, "範囲内の部材はすべて削除されます", 1}},
                     [](const gesture_outcome&) {
                         EXPECT_EQ(mouse_node(2, 2).cc, 0);
                         EXPECT_EQ(mouse_node(1, 2).gg[0], 0);
                         EXPECT_GT(mouse_node(2, 1).gg[0], 0);
                     }},
        gesture_case{"special_removal_answered_no_keeps_everything",
                     13,
                     [] { column_at(2, 2); },
                     drag(MouseButton::right, {1, 1}, {3, 3}),
                     {{platform::PromptKind::yes_no, "範囲内の部材はすべて削除されます", 0}},
                     [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        // Esc or the close box of the question answer neither.
        gesture_case{"special_removal_closed_keeps_everything",
                     13,
                     [] { column_at(2, 2); },
                     drag(MouseButton::right, {1, 1}, {3, 3}),
                     {{platform::PromptKind::yes_no, "範囲内の部材はすべて削除されます", 2}},
                     [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{"right_click_of_kind_10_shows_the_column_check",
                     10,
                     [] {
                         column_at(2, 1);
                         column_record& column = column_tables[0][mouse_node(2, 1).cc - 1];
                         // The fields below are set directly on the record, since the case tests
                         // how they are read back into the panel.
                         column.check_mark = -1;
                         column.second_kind = 3;
                         column.tenon_size[0] = 3.5f;
                         column.tenon_size[1] = 4.5f;
                         column.column_length = 2.7f;
                         column.base_shape() = 3;
                         column.base_value() = 12.5f;
                     },
                     click(MouseButton::right, {2, 1}),
                     {},
                     [](const gesture_outcome& o) {
                         EXPECT_EQ(Haiti->Edit5.text(), "3.5");
                         EXPECT_EQ(Haiti->Edit6.text(), "4.5");
                         EXPECT_EQ(Haiti->Edit7.text(), "2.7");
                         // The radio group counts from 0 and second_kind from 1, so 3 selects item
                         // 2.
                         EXPECT_EQ(Haiti->RadioGroup6.item_index(), 2);
                         // base_shape is used as the list index without a shift, unlike
                         // second_kind.
                         EXPECT_EQ(Haiti->ComboBox7.item_index(), 3);
                         EXPECT_EQ(Haiti->Edit13.text(), "12.5");
                         // The caption of the value box follows the base shape, so it has to
                         // change along with the list.
                         EXPECT_EQ(Haiti->Label56.caption(), "長期耐力(kN)");
                         EXPECT_EQ(placement_bytes(), o.before);
                     }},
        gesture_case{
            "pointer_over_a_node_reads_its_names_and_coordinates",
            0,
            nullptr,
            move_to({2, 1, 3, -2}),
            {},
            [](const gesture_outcome&) { EXPECT_EQ(Haiti->Panel9.caption(), "X2,Y1 (2000,0)"); }},
        gesture_case{"pointer_outside_the_grid_reads_nothing",
                     0,
                     nullptr,
                     {{MouseAction::move, MouseButton::left, {2, 1}},
                      {MouseAction::move, MouseButton::left, {1, 1, 2000, -2000}}},
                     {},
                     [](const gesture_outcome&) { EXPECT_EQ(Haiti->Panel9.caption(), ""); }},
        // Sizes and moves typed in the side panel that no building can have: nothing is
        // placed or changed, and the user is told.
        gesture_case{
            "column_size_beyond_any_building_places_nothing",
            0,
            [] { Haiti->ComboBox1.set_text("250"); },
            click(MouseButton::left, {2, 1}),
            {message("柱寸法 X(cm)の入力値[250]は範囲外です。0～200の範囲で入力してください")},
            [](const gesture_outcome& o) {
                // The typed size is checked before a slot is taken: neither a record nor a count
                // may change after the message.
                EXPECT_EQ(placement_bytes(), o.before);
                EXPECT_TRUE(o.plan_unchanged);
            }},
        gesture_case{
            "column_size_that_is_no_number_places_nothing",
            0,
            [] { Haiti->ComboBox1.set_text("12cm"); },
            click(MouseButton::left, {2, 1}),
            {message("柱寸法 X(cm)の入力値[12cm]は数値ではありません。数値を入力してください")},
            [](const gesture_outcome& o) {
                EXPECT_EQ(placement_bytes(), o.before);
                EXPECT_TRUE(o.plan_unchanged);
            }},
        gesture_case{"column_size_in_full_width_digits_is_that_size",
                     0,
                     [] { Haiti->ComboBox1.set_text("１２"); },
                     click(MouseButton::left, {2, 1}),
                     {},
                     [](const gesture_outcome&) {
                         // The full-width digits are read as 12, with no message, and reach the
                         // record as centimetres.
                         const int slot = mouse_node(2, 1).cc;
                         ASSERT_GT(slot, 0);
                         EXPECT_EQ(vkcom.c_h[0][slot - 1].d, 12.0f);
                     }},
        gesture_case{
            "group_number_with_a_fraction_changes_nothing",
            14,
            [] {
                // A column to act on is needed; on an empty node the model would stay unchanged
                // for another reason.
                column_at(2, 1);
                Haiti->Edit9.set_text("1.5");
            },
            click(MouseButton::left, {2, 1}),
            {message("グループ番号の入力値[1.5]は整数ではありません。整数を入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "negative_column_size_places_nothing",
            0,
            [] { Haiti->ComboBox1.set_text("-10.5"); },
            drag(MouseButton::left, {1, 1}, {3, 2}),
            {message("柱寸法 X(cm)の入力値[-10.5]は範囲外です。0～200の範囲で入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "tenon_beyond_any_building_changes_nothing",
            10,
            [] {
                // The column exists and the first tenon size, 3, is valid, so the refusal rests on
                // 201 alone. The unchanged bytes also show that the valid size was not written
                // ahead of the bad one.
                column_at(2, 1);
                Haiti->RadioGroup7.set_item_index(0);
                Haiti->Edit5.set_text("3");
                Haiti->Edit6.set_text("201");
            },
            click(MouseButton::left, {2, 1}),
            {message("ほぞY(cm)の入力値[201]は範囲外です。0～200の範囲で入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "wall_multiplier_of_thirty_digits_places_nothing",
            1,
            [] {
                // Item 10 is the free choice, which takes its multiplier from ComboBox2 instead of
                // from a fixed button.
                Haiti->RadioGroup3.set_item_index(10);
                Haiti->ComboBox2.set_text("123456789012345678901234567890");
            },
            drag(MouseButton::left, {1, 2}, {3, 2}),
            {message(
                "任意倍率の入力値[123456789012345678901234567890]は範囲外です。0～100の範囲で入力"
                "してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        // A ratio the region's thousandths cannot hold is refused, not painted as 0.
        gesture_case{
            "floor_ratio_of_thirty_digits_paints_nothing",
            29,
            [] {
                // The button is pressed just while the list box shows; the ratio for this case is
                // the one typed into ComboBox3.
                if (Haiti->ListBox5.visible()) Haiti->Button21Click();
                Haiti->ComboBox3.set_text("123456789012345678901234567890");
            },
            drag(MouseButton::left, {1, 1}, {3, 3}),
            {message(
                "床倍率の入力値[123456789012345678901234567890]は範囲外です。0～100の範囲で入力"
                "してください")},
            [](const gesture_outcome& o) {
                EXPECT_EQ(placement_bytes(), o.before);
                // Regions are not part of placement_bytes(), so their count is checked by itself.
                EXPECT_EQ(vkcom.room_count[0], 0);
            }},
        gesture_case{
            "column_load_just_beyond_its_bound_changes_nothing",
            9,
            [] {
                column_at(2, 1);
                // Half a newton over the limit. Single precision would round this to exactly
                // 1000000000 and let it pass, so the range has to be checked in double before the
                // value is narrowed.
                Haiti->Edit2.set_text("1000000000.5");
                Haiti->Edit3.set_text("0");
                Haiti->Edit4.set_text("0");
            },
            click(MouseButton::left, {2, 1}),
            {message(
                "追加荷重(N)の入力値[1000000000.5]は範囲外です。0～1000000000の範囲で入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "beta_just_beyond_its_bound_changes_nothing",
            9,
            [] {
                column_at(2, 1);
                Haiti->Edit2.set_text("0");
                Haiti->Edit3.set_text("0");
                // The bad value is in the last of the three boxes, so the valid zeros before it
                // must not have been stored when it is refused.
                Haiti->Edit4.set_text("100.001");
            },
            click(MouseButton::left, {2, 1}),
            {message("β値 Yの入力値[100.001]は範囲外です。0～100の範囲で入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "buckling_length_just_beyond_its_bound_changes_nothing",
            10,
            [] {
                column_at(2, 1);
                Haiti->RadioGroup7.set_item_index(0);
                // The tenon sizes and the base value are valid, which leaves the buckling length
                // of 100.5 as the one reason to refuse.
                Haiti->Edit5.set_text("3");
                Haiti->Edit6.set_text("3");
                Haiti->Edit7.set_text("100.5");
                Haiti->Edit13.set_text("0");
            },
            click(MouseButton::left, {2, 1}),
            {message("座屈長さの入力値[100.5]は範囲外です。0～100の範囲で入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "node_move_beyond_any_building_moves_nothing",
            32,
            [] {
                // One millimetre past the limit in X, while the Y move is valid.
                Haiti->Edit11.set_text("100001");
                Haiti->Edit12.set_text("0");
            },
            click(MouseButton::left, {2, 1}),
            {message(
                "移動X(mm)の入力値[100001]は範囲外です。-100000～100000の範囲で入力してください")},
            [](const gesture_outcome& o) { EXPECT_EQ(placement_bytes(), o.before); }},
        gesture_case{
            "node_moves_adding_up_beyond_any_building_stop_at_the_last",
            32,
            [] {
                // The node X2/Y1 already carries -99000 on each storey slot. The typed -2000 is in
                // range by itself, but moves add up: -99000 - 2000 = -101000 is what the message
                // reports.
                for (int storey = 0; storey < storey_slot_count; ++storey)
                    vkcom.htbl[storey][0][1].node_move_y = -99000.0;
                Haiti->Edit11.set_text("0");
                Haiti->Edit12.set_text("-2000");
            },
            click(MouseButton::left, {2, 1}),
            {message(
                "節点の移動量 "
                "Y(mm)の入力値[-101000]は範囲外です。-100000～100000の範囲で入力してください")},
            [](const gesture_outcome& o) {
                EXPECT_EQ(placement_bytes(), o.before);
                // Checked separately because placement_bytes() stops at the second storey.
                EXPECT_EQ(mouse_node(2, 1, 3).node_move_y, -99000.0);
            }},
        gesture_case{
            "node_move_drag_over_a_node_that_cannot_take_it_moves_none",
            32,
            [] {
                // X3/Y1, the end of the drag, is at 99000 and would reach 101000. X2/Y1, where the
                // drag starts, could take the 2000.
                for (int storey = 0; storey < storey_slot_count; ++storey)
                    vkcom.htbl[storey][0][2].node_move_x = 99000.0;
                Haiti->Edit11.set_text("2000");
                Haiti->Edit12.set_text("0");
            },
            drag(MouseButton::left, {2, 1}, {3, 1}),
            {message("節点の移動量 "
                     "X(mm)の入力値[101000]は範囲外です。-100000～100000の範囲で入力してください")},
            [](const gesture_outcome& o) {
                EXPECT_EQ(placement_bytes(), o.before);
                // The first node has not moved either, so the whole drag must be tested before a
                // node is changed; moving nodes one by one would leave it half done.
                EXPECT_EQ(mouse_node(2, 1).node_move_x, 0.0);
            }},
        gesture_case{"node_move_up_to_the_bound_is_made",
                     32,
                     [] {
                         // Both ends of the allowed range at once, to show that the limits
                         // themselves are included.
                         Haiti->Edit11.set_text("-100000");
                         Haiti->Edit12.set_text("100000");
                     },
                     click(MouseButton::left, {2, 1}),
                     {},
                     [](const gesture_outcome&) {
                         EXPECT_EQ(mouse_node(2, 1).node_move_x, -100000.0);
                         EXPECT_EQ(mouse_node(2, 1).node_move_y, 100000.0);
                     }}),
    [](const ::testing::TestParamInfo<gesture_case>& info) { return info.param.name; });

}  // namespace
}  // namespace vk_test
