// The placement engine on storey 1 of an empty building: what a placement replaces, what
// it keeps of the member it changes, the node references, and full tables.
#include "app/haichi_place.h"
#include "construction/construction_lists.h"
#include "model/case_zone_selection.h"
#include "model/floor_list_fields.h"
#include "model/member_tables.h"
#include "platform/prompt_script.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Drives place_member and remove_member with hand-built requests on an open editor form, then
// checks the records, the node references and the returned code. Side-panel inputs are set on the
// form's controls before the call, because the engine reads them while it places. A node holds a
// member's number where the member starts and a negative value along its run, so many checks go
// from a node to the number and from there to slot number - 1. The model tables are global, so the
// fixture resets the released slots before each test, and the full-table tests set the counts
// themselves.
constexpr const char* beams_full = "[1]階の部材の配置数が制限値[2000]を超えました";

// A segment along X on line Y1 from node `from` to node `to` (grid numbers from 1).
placement_request along_x(int kind, int from, int to, float value = 0.0f, int flag = 0) {
    // After kind and storey come the start row and column, then the end row and column, all
    // counted from 0. The end names the last segment and not the last node, hence to - 2: nodes 3
    // to 6 give columns 2 to 4, which are the segments 3-4, 4-5 and 5-6. The 0 behind them is the
    // direction along X.
    return {kind, 0, 0, from - 1, 0, to - 2, 0, flag, 1, value};
}

// A request for one node repeats the same position as start and end, so node 2 gives column 1
// twice, without the - 2 of a segment. The number is an argument whose meaning depends on the
// kind: a mark to set or clear for kind 12, a signed corner for kind 17.
placement_request at_node(int kind, int storey, int grid_x, int number, float value = 0.0f) {
    return {kind, storey, 0, grid_x - 1, 0, grid_x - 1, 0, 0, number, value};
}

// Storeys count from 0 and grid numbers from 1, so node(1, 2) is X2/Y1 on storey 2. The view is
// read-only; tests that prepare a node write to vkcom.htbl directly.
const node_record& node(int storey, int grid_x) { return vkcom.htbl[storey][0][grid_x - 1]; }

// The references of the member along Y1 that starts at `from` and ends at `to`: its
// number at the start, its complement in between and nothing elsewhere up to node 9.
void expect_run(int16_t (node_record::*field)[2], int from, int to, int number) {
    // With number 0 all nine nodes must be empty whatever the other arguments are, which is how a
    // removal is checked. Nodes outside the run are compared too, so a leftover reference of a
    // replaced member fails here.
    for (int x = 1; x <= 9; ++x) {
        int expected = 0;
        if (number != 0 && x == from) expected = number;
        // The complement of the zero-based slot is the negated number: member 1 gives ~0 = -1 and
        // member 7 gives ~6 = -7. The end node keeps 0, which leaves it free for a member that
        // starts there.
        if (number != 0 && x > from && x < to) expected = ~(number - 1);
        EXPECT_EQ((node(0, x).*field)[0], expected) << "node " << x;
    }
}

class PlacementEngine : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        open_editor();
        // Several tests expect the first member they place to get number 1, so no slot released
        // earlier may still be waiting for reuse.
        reset_free_slot_rings();
    }

    // A result of 0 also comes back for a request that changes nothing, such as one on a storey
    // that is not being edited. Tests therefore check the tables as well as the result; 1 is the
    // refusal for a full table.
    int place(const placement_request& request) { return place_member(*Haiti, request); }
};

struct engine_case {
    const char* name;
    std::vector<placement_request> before;  // placed with Shift up
    std::vector<placement_request> shifted;  // placed with Shift held
    // Runs after both lists are placed. The checks capture nothing and read the global model,
    // because the case table is built before a fixture exists.
    std::function<void()> check;
};

class EngineCases : public PlacementEngine, public ::testing::WithParamInterface<engine_case> {};

CASE_TEST(EngineCases, PlacesByRequest) {
    const engine_case& c = GetParam();
    for (const placement_request& r : c.before) EXPECT_EQ(place(r), 0);
    // Raised between the two lists, so that the first can create a member and the second can
    // change it through the same kind of request.
    shift_change_flag = 1;
    for (const placement_request& r : c.shifted) EXPECT_EQ(place(r), 0);
    c.check();
}

const beam_record& beam(int number) { return vkcom.g_h[0][number - 1]; }
bearing_wall_record& bearing_wall(int number) { return vkcom.w_h[0][number - 1]; }
// Follows the node to its column and tests the lowest bit of OPT. A node without a column also
// gives false, so a case that expects false must show in another way that the column is still
// there.
bool through(int storey) {
    const int number = node(storey, 2).cc;
    return number > 0 && (vkcom.c_h[storey][number - 1].OPT & 1) != 0;
}

CASE_TABLE(Requests, EngineCases,
           vk_test::case_list(
               engine_case{"beam_replaces_the_whole_wall_it_crosses",
                           {along_x(4, 1, 8), along_x(2, 3, 6)},
                           {},
                           [] {
                               // The beam covers only nodes 3 to 6 of the wall from 1 to 8, yet no
                               // piece of the wall may remain. Its record stays in slot 0 with a
                               // negative start_x, which marks it as removed.
                               expect_run(&node_record::ww, 0, 0, 0);
                               expect_run(&node_record::gg, 3, 6, 1);
                               EXPECT_LT(vkcom.k_h[0][0].start_x, 0);
                               EXPECT_EQ(beam(1).start_x, 3);
                               EXPECT_EQ(beam(1).end_x, 6);
                               EXPECT_EQ(beam(1).dt, 1);
                           }},
               engine_case{"shifted_bearing_wall_keeps_its_extent",
                           {along_x(1, 2, 5, 2.0f)},
                           {along_x(1, 3, 4, 3.5f)},
                           [] {
                               // The changed wall may sit in another slot than before, so its
                               // number is read from the node and not assumed. The shifted request
                               // names only nodes 3 to 4, but the whole run from 2 to 5 takes the
                               // new value 3.5.
                               const int number = node(0, 2).tw[0];
                               ASSERT_GT(number, 0);
                               expect_run(&node_record::tw, 2, 5, number);
                               EXPECT_EQ(bearing_wall(number).end_x, 5);
                               EXPECT_FLOAT_EQ(bearing_wall(number).bai, 3.5f);
                           }},
               engine_case{"through_column_on_storey_1_marks_storey_2",
                           {at_node(0, 0, 2, 1, 10.5f), at_node(0, 1, 2, 1, 10.5f),
                            at_node(0, 2, 2, 1, 10.5f), at_node(12, 0, 2, 1)},
                           {},
                           [] {
                               EXPECT_TRUE(through(0));
                               EXPECT_TRUE(through(1));
                               // Storey 3 has a column at the same node, so the false here means
                               // that the mark stops after storey 2.
                               EXPECT_FALSE(through(2));
                               const column_record& column = vkcom.c_h[0][node(0, 2).cc - 1];
                               EXPECT_FLOAT_EQ(column.d, 10.5f);
                           }},
               engine_case{"through_column_on_storey_3_marks_only_there",
                           {at_node(0, 2, 2, 1), at_node(0, 3, 2, 1), at_node(12, 2, 2, 1)},
                           {},
                           [] {
                               // The mark is passed on to the storey above from storey 1 only.
                               // Here it is set on index 2, and the column on index 3 stays
                               // unmarked.
                               EXPECT_TRUE(through(2));
                               EXPECT_FALSE(through(3));
                           }},
               engine_case{"spec_0_clears_the_mark_on_both_storeys",
                           {at_node(0, 0, 2, 1), at_node(0, 1, 2, 1), at_node(12, 0, 2, 1),
                            at_node(12, 0, 2, 0)},
                           {},
                           [] {
                               EXPECT_FALSE(through(0));
                               EXPECT_FALSE(through(1));
                               // Clearing must leave the upper column in place; without this line
                               // a deleted column would satisfy the check above as well.
                               EXPECT_GT(node(1, 2).cc, 0);
                           }},
               engine_case{"cantilever_drawn_from_its_tip",
                           {along_x(7, 3, 5, 0.0f, 1)},
                           {},
                           [] {
                               // The drawing direction travels in the request's flag and shows in
                               // dt. The node references still run from the lower node 3 to node
                               // 5, as for a member drawn the other way.
                               expect_run(&node_record::gg, 3, 5, 1);
                               EXPECT_EQ(beam(1).dt, 288);
                           }},
               engine_case{"change_kind_without_a_member_does_nothing",
                           {at_node(9, 0, 2, 0), along_x(15, 2, 4), along_x(35, 2, 4)},
                           {at_node(0, 0, 3, 1), along_x(1, 2, 4)},
                           [] {
                               // Kinds 9, 15 and 35 only alter a member that exists, and with
                               // Shift held kinds 0 and 1 do the same. On an empty plan all five
                               // return 0, and the counts prove that no record was appended.
                               EXPECT_EQ(vkcom.hcnt[column_kind][0], 0);
                               EXPECT_EQ(vkcom.hcnt[beam_kind][0], 0);
                               EXPECT_EQ(vkcom.hcnt[bearing_wall_kind][0], 0);
                           }},
               engine_case{"group_number_goes_to_the_bearing_wall_of_the_segment",
                           {along_x(1, 2, 4, 2.0f), along_x(15, 2, 3)},
                           {},
                           [] {
                               // The request for kind 15 names only the segment from 2 to 3. The
                               // group number belongs to the record, so the wall from 2 to 4 is
                               // neither split nor shortened, and its multiplier stays 2.0.
                               const int number = node(0, 2).tw[0];
                               expect_run(&node_record::tw, 2, 4, number);
                               EXPECT_EQ(bearing_wall(number).beam_group(), 1);
                               EXPECT_FLOAT_EQ(bearing_wall(number).bai, 2.0f);
                           }}),
           [](const ::testing::TestParamInfo<engine_case>& info) { return info.param.name; });

// A table of storey 1 read full from a project: 2000 records, the ring empty and reusing.
template <typename Record>
void read_full(member_table_kind kind, storey_member_tables<Record>& tables) {
    // The count goes to the limit although the records are blank, so nothing can be appended and a
    // new member needs a released slot. Whatever the table held before is lost, so members of this
    // kind must be written after the call.
    vkcom.hcnt[kind][0] = members_per_storey;
    for (Record& record : tables[0]) record = Record{};
    reset_free_slot_rings();
    arm_full_table_slot_reuse();
}

// Byte image of the beams, the walls and the nodes of storey 1, and of the member counts of all
// kinds and storeys. Columns and bearing walls are covered by their counts only. Two images are
// comparable because both are taken from the same objects in place.
std::vector<unsigned char> bytes_of_storey_1() {
    std::vector<unsigned char> bytes;
    auto append = [&bytes](const void* data, std::size_t size) {
        const auto* begin = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
    };
    append(beam_tables[0], sizeof beam_tables[0]);
    append(wall_tables[0], sizeof wall_tables[0]);
    append(vkcom.htbl[0], sizeof vkcom.htbl[0]);
    append(vkcom.hcnt, sizeof vkcom.hcnt);
    return bytes;
}

TEST_F(PlacementEngine, RefusedBeamLeavesTheWallItWouldReplace) {
    EXPECT_EQ(place(along_x(4, 1, 4)), 0);
    const wall_record wall = vkcom.k_h[0][0];
    read_full(beam_kind, beam_tables);
    // Taken after the beam table was filled, since filling it changes the records and the count
    // itself.
    const std::vector<unsigned char> before = bytes_of_storey_1();

    platform::script_prompt(platform::PromptKind::confirm_box, beams_full);
    // The limit has to be tested before the wall is taken away. If the engine removed first and
    // then found no room for the beam, the wall's record and its node references would differ from
    // the image.
    EXPECT_EQ(place(along_x(2, 2, 3)), 1);
    EXPECT_EQ(bytes_of_storey_1(), before);
    EXPECT_EQ(std::memcmp(&vkcom.k_h[0][0], &wall, sizeof wall), 0);
}

TEST_F(PlacementEngine, BeamOverABeamOfAFullTableReusesItsSlot) {
    read_full(beam_kind, beam_tables);
    beam_record& old = beam_tables[0][6];
    // The old beam is written by hand into slot 6, which is number 7, with type 2. The new beam
    // has type 1, so the later check of dt shows that the record was really replaced and not just
    // left alone.
    old.start_x = 2, old.start_y = 1, old.end_x = 4, old.end_y = 1, old.dt = 2;
    // The references must match the record, because the engine finds the beam to replace through
    // the nodes.
    mark_member_run(&node_record::gg, 0, 2, 1, 4, 1, 7);

    EXPECT_EQ(place(along_x(2, 2, 4)), 0);
    expect_run(&node_record::gg, 2, 4, 7);
    EXPECT_EQ(beam(7).dt, 1);
    // The slot released by the old beam was used up by the new one, so the table is as full as
    // before.
    EXPECT_FALSE(member_slot_available(beam_kind, 0));
}

// Kind 9 sets additional load and β on a column and keeps the rest, whether the slot it
// takes is the one just released (a full table) or a new one.
class AdditionalColumnValues : public PlacementEngine,
                               public ::testing::WithParamInterface<bool> {};

CASE_TEST(AdditionalColumnValues, KeepTheColumnsOwnValues) {
    const bool full_table = GetParam();
    if (full_table) read_full(column_kind, column_tables);
    else vkcom.hcnt[column_kind][0] = 1;
    column_record& column = column_tables[0][0];
    // These values have no counterpart in a request of kind 9. They differ from a blank record's
    // zeros, so a value that is not carried over shows up.
    column.grid_x = 2, column.grid_y = 1, column.d = 12.0f, column.k = 3;
    column.check_mark = -1, column.second_kind = 2, column.column_length = 2.7f;
    vkcom.htbl[0][0][1].cc = 1;
    Haiti->Edit2.set_text("1500");
    Haiti->Edit3.set_text("0.5");
    Haiti->Edit4.set_text("0.25");

    EXPECT_EQ(place(at_node(9, 0, 2, 0)), 0);
    const int number = node(0, 2).cc;
    ASSERT_GT(number, 0);
    // The checks go through the number at the node. The reference `column` still points at slot 0,
    // which need not hold the live record any more.
    const column_record& placed = column_tables[0][number - 1];
    EXPECT_EQ(placed.grid_x, 2);
    EXPECT_FLOAT_EQ(placed.d, 12.0f);
    EXPECT_EQ(placed.k, 3);
    EXPECT_EQ(placed.check_mark, -1);
    EXPECT_EQ(placed.second_kind, 2);
    EXPECT_FLOAT_EQ(placed.column_length, 2.7f);
    EXPECT_FLOAT_EQ(placed.additional_load, 1500.0f);
    EXPECT_FLOAT_EQ(placed.beta_x, 0.5f);
    EXPECT_FLOAT_EQ(placed.beta_y, 0.25f);
}

CASE_TABLE(Modes, AdditionalColumnValues, vk_test::case_list(false, true),
           [](const ::testing::TestParamInfo<bool>& info) {
               return info.param ? "reusing" : "appending";
           });

TEST_F(PlacementEngine, BearingWallTakesTheSidePanelValues) {
    Haiti->ComboBox4.set_text("0.8");
    Haiti->CheckBox35.set_checked(true);
    Haiti->ListBox2.add_item("1");
    Haiti->ListBox2.add_item("2");
    Haiti->ListBox2.add_item("3");
    // The list index counts from 0 and the stored specification number from 1, so index 2 becomes
    // number 3.
    Haiti->ListBox2.set_item_index(2);
    Haiti->ListBox2.set_visible(true);

    EXPECT_EQ(place(along_x(1, 1, 3, 2.5f)), 0);
    ASSERT_GT(node(0, 1).tw[0], 0);
    bearing_wall_record& wall = bearing_wall(node(0, 1).tw[0]);
    // The panel takes the remaining stiffness and the record keeps the reduction: 0.8 becomes 1 -
    // 0.8 = 0.2. The subtraction is not exact in float, hence the tolerance.
    EXPECT_NEAR(wall.stiffness_reduction(), 0.2f, 1e-6);
    EXPECT_EQ(wall.no_auto_reduction(), 1);
    EXPECT_EQ(wall.wall_spec_no(), 3);
}

TEST_F(PlacementEngine, AnEmptyWallMakeUpEntryLeavesTheTypedMultiplier) {
    spec_list_entry& second = vkcom.wall_floor_spec_tables.wall_spec_list[1];
    second.floats[5] = 3.0f;  // an adopted multiplier of storey 1, but no symbol
    for (const char* item : {"1", "2"}) Haiti->ListBox2.add_item(item);
    Haiti->ListBox2.set_item_index(1);
    Haiti->ListBox2.set_visible(true);

    EXPECT_EQ(place(along_x(1, 1, 3, 2.5f)), 0);
    bearing_wall_record& wall = bearing_wall(node(0, 1).tw[0]);
    // The wall keeps its link to entry 2 although the entry is empty; only the multiplier falls
    // back to the typed 2.5, and the panel tells the user so.
    EXPECT_EQ(wall.wall_spec_no(), 2);
    EXPECT_EQ(Haiti->Panel10.caption(), "壁仕様2は空です：倍率2.5で配置しました");
    Haiti->Button1Click();  // the plan shows, and keeps, the effective multiplier
    EXPECT_FLOAT_EQ(wall.bai, 2.5f);

    // Once the entry has a symbol the wall counts with the entry's multiplier.
    std::strcpy(second.texts[1], "W2");
    // Puts the normal guidance back first. Otherwise the message of the first wall would still
    // stand there, and the caption check could not tell whether the second placement raised it
    // again.
    Haiti->show_kind_guidance();
    // Starts at node 3, where the first wall ends. That node holds no reference to the first wall,
    // so nothing is replaced.
    EXPECT_EQ(place(along_x(1, 3, 5, 2.5f)), 0);
    EXPECT_EQ(Haiti->Panel10.caption(), "耐力壁配置: マウスボタン 左->配置 右->削除    SHIFT->変更");
    float strength = 0.0f;
    wall_effective_strength(0, node(0, 3).tw[0], 1, strength);
    EXPECT_FLOAT_EQ(strength, 3.0f);
}

TEST_F(PlacementEngine, RemovalOfABeamTakesItsCalculationSettingAlong) {
    EXPECT_EQ(place(along_x(2, 1, 3)), 0);
    // The setting is written by hand over the same nodes 1 to 3 as the beam, with its own
    // references in sg. Its storey field counts from 1, unlike the table indexes.
    vkcom.hcnt[beam_spec_kind][0] = 1;
    beam_spec_record& setting = vkcom.beam_spec_table_ptr[0];
    setting.storey = 1, setting.start_x = 1, setting.start_y = 1, setting.end_x = 3, setting.end_y = 1;
    mark_member_run(&node_record::sg, 0, 1, 1, 3, 1, 1);

    // The position is the segment from node 2 to 3, in the middle of the beam. Node 2 holds -1
    // there, so the removal has to find the beam through the complement and clear the whole run
    // from node 1.
    remove_member(*Haiti, 2, 0, 0, 1, 102, 102, 0, 1, 0, 0);
    expect_run(&node_record::gg, 0, 0, 0);
    expect_run(&node_record::sg, 0, 0, 0);
    EXPECT_LT(setting.start_x, 0);
}

TEST_F(PlacementEngine, LimitedRemovalKeepsWhatReachesOutAndOtherTypes) {
    EXPECT_EQ(place(along_x(2, 1, 4)), 0);
    EXPECT_EQ(place(along_x(5, 5, 6)), 0);
    remove_member(*Haiti, 2, 0, 0, 1, 0, 3, 0, 0, 1, 0);   // beam 1-4 reaches out of 2-5
    remove_member(*Haiti, 2, 0, 0, 4, 0, 5, 0, 0, 1, 0);   // a secondary beam, not a main one
    EXPECT_EQ(node(0, 1).gg[0], 1);
    // Still -1, the inner reference of beam 1. The first removal must not cut out the part of the
    // beam that lies inside its rectangle.
    EXPECT_EQ(node(0, 3).gg[0], ~0);
    EXPECT_EQ(node(0, 5).gg[0], 2);
    // The same rectangle with the matching kind does remove the secondary beam, so it was the type
    // that kept it before and not the position.
    remove_member(*Haiti, 5, 0, 0, 4, 0, 5, 0, 0, 1, 0);
    EXPECT_EQ(node(0, 5).gg[0], 0);
}

TEST_F(PlacementEngine, NodeMovesAccumulateOnEveryStoreyAndRemovalReturnsThem) {
    Haiti->Edit11.set_text("100");
    Haiti->Edit12.set_text("-50");
    EXPECT_EQ(place(at_node(32, 0, 2, 0)), 0);
    EXPECT_EQ(place(at_node(32, 0, 2, 0)), 0);
    // Accepted with 0 but without effect: only the two calls on the input storey add up, giving 2
    // * 100 = 200 and 2 * -50 = -100. A third addition would give 300.
    EXPECT_EQ(place(at_node(32, 1, 2, 0)), 0);  // not the input storey
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        EXPECT_DOUBLE_EQ(node(storey, 2).node_move_x, 200.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 2).node_move_y, -100.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 2).za[0], vkcom.xx[1] + 200.0) << storey;
    }
    // One removal takes back the whole sum and not just the last step.
    remove_member(*Haiti, 32, 0, 0, 1, 0, 1, 0, 1, 0, 0);
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        EXPECT_DOUBLE_EQ(node(storey, 2).node_move_x, 0.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 2).node_move_y, 0.0) << storey;
    }
}

TEST_F(PlacementEngine, EleventhSimplifiedRegionIsRefused) {
    for (int x = 1; x <= 10; ++x) EXPECT_EQ(place(at_node(8, 0, x, 0)), 0);
    EXPECT_EQ(node(0, 10).region_no, 10);
    // The region placed at node 10 covers one cell, so its end lies at node 11.
    EXPECT_EQ(vkcom.simplified_regions[0][9].region_values[2], 11);
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "[1]階の部材の配置数が制限値[10]を超えました");
    EXPECT_EQ(place(at_node(8, 0, 11, 0)), 1);
    EXPECT_EQ(node(0, 11).region_no, 0);
    // A region placed again over its own node takes the slot it frees.
    EXPECT_EQ(place(at_node(8, 0, 4, 0)), 0);
    EXPECT_EQ(node(0, 4).region_no, 4);
}

TEST_F(PlacementEngine, NegativeBraceCornerClearsOneCorner) {
    // All four corners are set. Number -3 clears the third bit, whose value is 4, so 15 becomes
    // 11; the sign chooses between setting and clearing.
    vkcom.htbl[0][0][1].brace_corners() = 15;
    EXPECT_EQ(place(at_node(17, 0, 2, -3)), 0);
    EXPECT_EQ(vkcom.htbl[0][0][1].brace_corners(), 11);
}

TEST_F(PlacementEngine, FloorWithoutJoistsAndItsRemoval) {
    Haiti->RadioGroup4.set_item_index(2);  // 無し
    EXPECT_EQ(place(at_node(3, 0, 2, 0x80)), 0);
    // The floor cells are offset by one against the nodes in both directions: node X2/Y1 is
    // htbl[0][0][1], its cell s_h[0][1][2]. The kind of floor is kept in the cell and at the node,
    // and removal must clear both.
    EXPECT_EQ(vkcom.s_h[0][1][2].dt, 0x80);
    EXPECT_EQ(vkcom.s_h[0][1][2].joistless_code, 1);
    EXPECT_EQ(node(0, 2).ss, 0x80);
    remove_member(*Haiti, 3, 0, 0, 1, 0, 1, 0, 1, 0, 0);
    EXPECT_EQ(vkcom.s_h[0][1][2].dt, 0);
    EXPECT_EQ(vkcom.s_h[0][1][2].joistless_code, 0);
    EXPECT_EQ(node(0, 2).ss, 0);
}

TEST_F(PlacementEngine, ColumnCheckDataAndItsDeletion) {
    EXPECT_EQ(place(at_node(0, 0, 2, 3, 12.0f)), 0);
    Haiti->RadioGroup7.set_item_index(0);
    Haiti->RadioGroup6.set_item_index(1);
    Haiti->Edit5.set_text("3.5");
    Haiti->Edit6.set_text("4.5");
    Haiti->Edit7.set_text("2.7");
    Haiti->ComboBox7.set_item_index(3);
    Haiti->Edit13.set_text("12.5");
    EXPECT_EQ(place(at_node(10, 0, 2, 0)), 0);
    // Fetched again after each placement, because changing a column may move it to another slot
    // and leave an old pointer on a dead record.
    column_record* column = &vkcom.c_h[0][node(0, 2).cc - 1];
    EXPECT_EQ(column->check_mark, -1);
    EXPECT_EQ(column->second_kind, 2);
    EXPECT_FLOAT_EQ(column->tenon_size[0], 3.5f);
    EXPECT_FLOAT_EQ(column->tenon_size[1], 4.5f);
    EXPECT_FLOAT_EQ(column->column_length, 2.7f);
    EXPECT_EQ(column->base_shape(), 3);
    EXPECT_FLOAT_EQ(column->base_value(), 12.5f);
    EXPECT_FLOAT_EQ(column->d, 12.0f);

    Haiti->RadioGroup7.set_item_index(1);  // 削除
    EXPECT_EQ(place(at_node(10, 0, 2, 0)), 0);
    column = &vkcom.c_h[0][node(0, 2).cc - 1];
    EXPECT_EQ(column->check_mark, 0);
    // Deleting resets the mark only. The sizes entered before stay in the record, so code that
    // reads them must look at check_mark first.
    EXPECT_FLOAT_EQ(column->tenon_size[0], 3.5f);
}

TEST_F(PlacementEngine, SpecialRemovalClearsTheNodeWithinTheRectangle) {
    EXPECT_EQ(place(at_node(0, 0, 2, 1, 12.0f)), 0);
    EXPECT_EQ(place(along_x(2, 2, 4)), 0);
    EXPECT_EQ(place({4, 0, 0, 1, 1, 1, 1, 0, 0, 0.0f}), 0);  // wall along Y from node (2, 1)
    EXPECT_EQ(place(at_node(3, 0, 2, 0x80)), 0);
    EXPECT_EQ(place(along_x(5, 1, 2)), 0);
    vkcom.htbl[0][0][1].brace_corners() = 15;
    vkcom.htbl[0][0][1].floor_mark() = 2;
    vkcom.htbl[0][0][1].attic_height = 900;

    // The rectangle from node (2, 1) to node (3, 3): the beam 2-4 reaches out of it.
    remove_member(*Haiti, 13, 0, 0, 1, 2, 2, 0, 0, 0, 0);
    EXPECT_EQ(node(0, 2).cc, 0);
    EXPECT_EQ(node(0, 2).ss, 0);
    EXPECT_EQ(node(0, 2).ww[1], 0);
    EXPECT_NE(node(0, 2).gg[0], 0);
    EXPECT_EQ(vkcom.htbl[0][0][1].brace_corners(), 0);
    EXPECT_EQ(vkcom.htbl[0][0][1].floor_mark(), 0);
    EXPECT_EQ(vkcom.htbl[0][0][1].attic_height, 0);
    EXPECT_NE(node(0, 1).gg[0], 0);  // another node's beam stays

    // Called for the same node with 102 for both end positions, the removal also takes the beam
    // that the rectangle had spared.
    remove_member(*Haiti, 13, 0, 0, 1, 102, 102, 0, 0, 0, 0);
    EXPECT_EQ(node(0, 2).gg[0], 0);
}

// Floor-ratio regions over the cells from node (from, from) to node (to, to) of storey 1.
placement_request floor_ratio_region(int from, int to) {
    // Row and column get the same range, so the region is a square on the diagonal. Nodes 2 to 4
    // give the cells 1 to 2 in both directions.
    return {29, 0, from - 1, from - 1, to - 2, to - 2, 0, 0, 0, 0.0f};
}

class FloorRatioRegions : public PlacementEngine {
protected:
    void SetUp() override {
        PlacementEngine::SetUp();
        lay_out_grid(10);
        // With the list hidden the ratio comes from the text in ComboBox3; the cases that test the
        // list show it again.
        Haiti->ListBox5.set_visible(false);
    }

    const room_record& region(int number) { return vkcom.room_names[0][number - 1]; }
};

TEST_F(FloorRatioRegions, HundredAndFirstIsRefused) {
    vkcom.room_count[0] = rooms_per_storey;
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "[1]階の床倍率の配置数が制限値[100]を超えました");
    EXPECT_EQ(place(floor_ratio_region(1, 2)), 1);
    EXPECT_EQ(vkcom.room_count[0], rooms_per_storey);
    // The first region was never filled in, so a zero here shows that the refused one did not
    // overwrite an existing slot.
    EXPECT_EQ(region(1).room_values[0], 0);
}

TEST_F(FloorRatioRegions, RemovalMovesTheLaterRegionsUp) {
    // Region k from node (2k - 1, 2k - 1) to (2k, 2k).
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(place(floor_ratio_region(2 * k - 1, 2 * k)), 0);
    EXPECT_EQ(vkcom.room_count[0], 5);
    remove_member(*Haiti, 29, 0, 2, 2, 2, 2, 0, 1, 0, 0);  // node X3/Y3, a corner of region 2
    ASSERT_EQ(vkcom.room_count[0], 4);
    for (int number = 1; number <= 4; ++number) {
        // Regions are kept without gaps, unlike members, whose removed records stay in place.
        // After region 2 goes, numbers 2, 3 and 4 hold the former 3, 4 and 5; number 2 then runs
        // from node 5 to node 6.
        const int former = number == 1 ? 1 : number + 1;
        EXPECT_EQ(region(number).room_values[0], 2 * former - 1) << number;
        EXPECT_EQ(region(number).room_values[3], 2 * former) << number;
    }
}

TEST_F(FloorRatioRegions, OutsideTheGridNothingIsPlaced) {
    // From and to are both 10, so the range starts at index 9 and ends at index 8. The call
    // returns 0 without a prompt, and no region is counted.
    EXPECT_EQ(place(floor_ratio_region(10, 10)), 0);
    EXPECT_EQ(vkcom.room_count[0], 0);
}

// The ratio typed in, or the one of the chosen floor list entry.
struct ratio_case {
    const char* name;
    const char* typed;
    float listed;
    bool from_list;
    int thousandths;
    int number;
    const char* label;
};

class FloorRatioSources : public FloorRatioRegions,
                          public ::testing::WithParamInterface<ratio_case> {};

CASE_TEST(FloorRatioSources, GiveTheRatioAndTheLabel) {
    const ratio_case& c = GetParam();
    Haiti->ComboBox3.set_text(c.typed);
    spec_entry(spec_list_kind::floor_spec, 2)->floats[floor_spec_adopted] = c.listed;
    for (const char* item : {"1", "2", "3"}) Haiti->ListBox5.add_item(item);
    Haiti->ListBox5.set_item_index(1);
    Haiti->ListBox5.set_visible(c.from_list);

    EXPECT_EQ(place(floor_ratio_region(2, 4)), 0);
    ASSERT_EQ(vkcom.room_count[0], 1);
    const room_record& placed = region(1);
    // The six values are the first node's two grid numbers, the last node's two, the ratio in
    // thousandths and the list entry, 0 for a typed ratio. 1.234 is stored as 1234, while the
    // label shows two decimals and the entry: 1.23(2).
    EXPECT_EQ(std::vector<int>(placed.room_values, placed.room_values + 6),
              (std::vector<int>{2, 2, 4, 4, c.thousandths, c.number}));
    EXPECT_EQ(std::string(placed.room_name), c.label);
}

CASE_TABLE(
    Sources, FloorRatioSources,
    vk_test::case_list(ratio_case{"typed", "1.5", 1.234f, false, 1500, 0, "1.50"},
                       ratio_case{"floor_list_entry", "1.5", 1.234f, true, 1234, 2, "1.23(2)"},
                       ratio_case{"typed_beyond_the_record", "1e12", 1.234f, false, 0, 0, "0.00"},
                       ratio_case{"listed_not_a_number", "1.5",
                                  std::numeric_limits<float>::quiet_NaN(), true, 0, 2, "0.00(2)"}),
    [](const ::testing::TestParamInfo<ratio_case>& info) { return info.param.name; });

// A zone analysis split along grid line Y4, and a bearing wall on that line that the zones
// share 30 : 70 as the side panel says.
TEST_F(PlacementEngine, SharedWallOnTheZoneBoundaryKeepsItsShareInEveryCase) {
    vkcom.kai = 1;
    vkcom.storey_heights.storey_height[0] = 2.8f;
    lay_out_grid(8);
    Haiti->Panel8.set_visible(true);
    Haiti->CheckBox39.set_checked(true);
    Haiti->ComboBox6.set_text("30");
    Haiti->ListBox3.set_item_index(4);    // " 5:90×90"
    Haiti->RadioGroup8.set_item_index(0);  // 左上がり
    EXPECT_EQ(place({1, 0, 3, 1, 3, 3, 0, 0, 0, 2.0f}), 0);  // along Y4 from X2 to X5
    EXPECT_EQ(place({18, 0, 3, 1, 3, 1, 0, 0, 0, 0.0f}), 0);
    const int index = vkcom.htbl[0][3][1].tw[0] - 1;
    ASSERT_GE(index, 0);
    const bearing_wall_record& placed = case_bearing_wall_tables[0][0][index];
    EXPECT_EQ(placed.factor_class, 5);
    EXPECT_EQ(placed.direction_kind, 1);
    // A value that belongs to case 2 alone. The last check wants it unchanged, so switching cases
    // and zones must not copy the entered table over the results of a case.
    case_bearing_wall_tables[2][0][index].strength_ratio = 1.5f;

    float whole_change[5] = {};
    for (int analysis_case = 1; analysis_case <= 4; ++analysis_case) {
        select_analysis_case(analysis_case);
        // Measured while no zone is active, so it holds the full change that the brace makes to
        // the multiplier 2.0 in each case. It is 2.0 up or down, depending on the case.
        whole_change[analysis_case] = vkcom.w_h[0][index].bai - 2.0f;
        EXPECT_FLOAT_EQ(std::fabs(whole_change[analysis_case]), 2.0f) << analysis_case;
    }
    select_analysis_case(0);
    zone_info_area& zones = vkcom.zone_info;
    zones.zone_analysis_flag = 1;
    zones.zone_direction = 1;
    zones.zone_boundary_line = 4;
    // Differs from the wall's own 0.3 on purpose: the checks below fail if the general ratio is
    // used in place of the wall's share.
    zones.zone_share_ratio = 0.5f;
    for (int zone : {1, 2}) {
        select_zone(zone);
        const float part = zone == 1 ? 0.3f : 0.7f;
        for (int analysis_case = 0; analysis_case <= 4; ++analysis_case) {
            select_analysis_case(analysis_case);
            const bearing_wall_record& wall = vkcom.case_wall_tables[analysis_case][0][index];
            EXPECT_EQ(wall.shared_flag, 1) << zone << " " << analysis_case;
            EXPECT_FLOAT_EQ(wall.zone_share, 0.3f) << zone << " " << analysis_case;
            // Only the change is shared out, not the entered multiplier. A change of +2.0 gives
            // 2.0 + 0.6 = 2.6 in zone 1 and 2.0 + 1.4 = 3.4 in zone 2; in case 0 the change is 0
            // and 2.0 remains.
            EXPECT_FLOAT_EQ(wall.bai, 2.0f + part * whole_change[analysis_case])
                << zone << " " << analysis_case;
        }
    }
    select_zone(0);
    select_analysis_case(0);
    EXPECT_FLOAT_EQ(case_bearing_wall_tables[2][0][index].strength_ratio, 1.5f);
}

constexpr const char* interpolation_question = "選択区間内の節点の直線補間をおこないますか？";

class NodeInterpolation : public PlacementEngine {
protected:
    void SetUp() override {
        PlacementEngine::SetUp();
        lay_out_grid(10);
        // The unequal span makes interpolation by distance differ from interpolation by node
        // count. By count, X3 would move by 200 and not by 260.
        vkcom.building_shape.span_lengths_x[2] = 2.0;  // X3 2 m after X2
        update_node_coordinates();
        // Line Y1 from X2 to X6, its ends moved across the line by 100 and 500 mm.
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            vkcom.htbl[storey][0][1].node_move_y = 100.0;
            vkcom.htbl[storey][0][5].node_move_y = 500.0;
        }
        // The moves were written straight into the nodes, so the positions have to be brought up
        // to date before the engine works with them.
        refresh_node_positions();
    }
};

TEST_F(NodeInterpolation, MovesTheNodesBetweenOntoTheLineOnEveryStorey) {
    platform::script_prompt(platform::PromptKind::yes_no, interpolation_question, 1);
    EXPECT_EQ(place({34, 0, 0, 1, 0, 4, 0, 0, 0, 0.0f}), 0);
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        // X3, X4, X5 lie 2, 3 and 4 m of 5 m along from X2.
        EXPECT_DOUBLE_EQ(node(storey, 3).node_move_y, 260.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 4).node_move_y, 340.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 5).node_move_y, 420.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 4).za[1], 340.0) << storey;
        EXPECT_DOUBLE_EQ(node(storey, 6).node_move_y, 500.0) << storey;
    }
}

TEST_F(NodeInterpolation, NoAnswerOrAnotherStoreyLeavesTheNodes) {
    platform::script_prompt(platform::PromptKind::yes_no, interpolation_question, 0);
    EXPECT_EQ(place({34, 0, 0, 1, 0, 4, 0, 0, 0, 0.0f}), 0);
    // Only one answer is scripted, for the call before this one. A request on another storey has
    // to end without asking.
    EXPECT_EQ(place({34, 1, 0, 1, 0, 4, 0, 0, 0, 0.0f}), 0);  // not the input storey
    for (int x = 3; x <= 5; ++x) EXPECT_DOUBLE_EQ(node(0, x).node_move_y, 0.0) << x;
}

TEST_F(NodeInterpolation, AlongYTheXMovesFollowTheLine) {
    // Only storey 1 gets this move. Along Y the moves across the line are those in X, running from
    // 0 at Y1 to -400 at Y5, so Y2 gets a quarter, -100, and Y4 three quarters, -300.
    vkcom.htbl[0][4][1].node_move_x = -400.0;  // X2/Y5
    vkcom.htbl[0][0][1].node_move_y = 0.0;     // X2/Y1 back on its grid line
    refresh_node_positions();
    platform::script_prompt(platform::PromptKind::yes_no, interpolation_question, 1);
    EXPECT_EQ(place({34, 0, 0, 1, 3, 1, 1, 0, 0, 0.0f}), 0);
    EXPECT_DOUBLE_EQ(vkcom.htbl[0][1][1].node_move_x, -100.0);
    EXPECT_DOUBLE_EQ(vkcom.htbl[0][3][1].node_move_x, -300.0);
    // Each storey is interpolated between its own ends and does not take over the result of the
    // input storey.
    EXPECT_DOUBLE_EQ(vkcom.htbl[1][3][1].node_move_x, 0.0);  // the ends of storey 2 never moved
}

}  // namespace
}  // namespace vk_test
