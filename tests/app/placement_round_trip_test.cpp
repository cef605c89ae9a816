// A project with every placement kind applied once keeps, saved and reopened, everything
// the placement engine wrote, and every analysis case carries the bearing walls' inputs.
#include "app/haichi_place.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "platform/prompt_script.h"
#include "tests/app/dialog_stand_ins.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vk_test {
namespace {

// Places one example after another on storey 1, takes a picture of the plan as a map from node and
// item to raw bytes, writes the project, reads it back and compares the two pictures. The picture
// is keyed by position and not by slot, so it tells what the plan holds and not where the records
// lie. Placement depends on order: controls are set before the request that reads them, members
// come before the kinds that alter them, and dialog answers are scripted before the dialog opens.
// At the end another analysis case is selected and its bearing walls are compared with the entered
// ones.
template <typename Record>
std::string bytes_of(const Record& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// What the plan of storey 1 holds, by node and item, as bytes: the records that start at
// each node, its floor cell, moves and brace corners, and the floor-ratio regions.
std::map<std::string, std::string> plan_of_storey_1() {
    std::map<std::string, std::string> plan;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            node_record& node = vkcom.htbl[0][y][x];
            const std::string at = std::to_string(x + 1) + "/" + std::to_string(y + 1) + " ";
            auto add = [&](const std::string& item, int16_t reference, const auto* records) {
                // A positive reference stands only at a member's start node, so each member is
                // entered once and the nodes along its run are skipped. The number itself is not
                // stored, so a record that got another slot on reopening still compares equal.
                if (reference > 0) plan[at + item] = bytes_of(records[reference - 1]);
            };
            add("column", node.cc, vkcom.c_h[0]);
            add("region", node.region_no, vkcom.simplified_regions[0]);
            for (int d = 0; d < 2; ++d) {
                const std::string along = d == 0 ? "X " : "Y ";
                add(along + "beam", node.gg[d], vkcom.g_h[0]);
                add(along + "bearing wall", node.tw[d], vkcom.w_h[0]);
                add(along + "wall", node.ww[d], vkcom.k_h[0]);
                // The beam calculations and the foundation beams are reached without a storey
                // index, unlike the member tables above.
                add(along + "beam calculation", node.sg[d], vkcom.beam_spec_table_ptr);
                add(along + "foundation beam", node.fg[d], vkcom.foundation_beam_layout);
            }
            // The floor cells are shifted by one row and one column against the nodes. They are
            // entered for all nodes, even blank ones, so a floor that appears from nowhere is
            // noticed too.
            plan[at + "floor"] = bytes_of(vkcom.s_h[0][y + 1][x + 1]);
            plan[at + "move"] = bytes_of(node.node_move_x) + bytes_of(node.node_move_y);
            plan[at + "brace corners"] = bytes_of(node.brace_corners());
        }
    // The regions have no reference at a node, so they are keyed by their number. Here, unlike for
    // members, a changed order counts as a difference.
    plan["floor-ratio regions"] = std::to_string(vkcom.room_count[0]);
    for (int k = 0; k < vkcom.room_count[0]; ++k)
        plan["floor-ratio region " + std::to_string(k + 1)] = bytes_of(vkcom.room_names[0][k]);
    return plan;
}

class PlacementRoundTrip : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The model is emptied and filled with the defaults before the editor opens on it.
        reset_model(false);
        set_new_project_defaults();
        vkcom.kai = 1;
        vkcom.storey_heights.storey_height[0] = 2.8f;
        open_editor();
        reset_free_slot_rings();
    }

    void place(placement_request request) {
        // ASSERT_EQ leaves only this helper. After a failed placement the test goes on with the
        // next one, so the first message is the one to look at.
        ASSERT_EQ(place_member(*Haiti, request), 0) << "kind " << request.kind;
    }
    // Along X on line Y`line` from X`from` to X`to`, or along Y on line X`line`.
    void along_x(int kind, int line, int from, int to, int number = 0, float value = 0.0f,
                 int flag = 0) {
        // The end is the last segment, hence to - 2: from X1 to X3 gives columns 0 to 1. In
        // along_y below, the same range goes into the rows and the line becomes the column.
        place({kind, 0, line - 1, from - 1, line - 1, to - 2, 0, flag, number, value});
    }
    void along_y(int kind, int line, int from, int to, int number = 0, float value = 0.0f) {
        place({kind, 0, from - 1, line - 1, to - 2, line - 1, 1, 0, number, value});
    }
    void at_node(int kind, int x, int y, int number = 0, float value = 0.0f) {
        place({kind, 0, y - 1, x - 1, y - 1, x - 1, 0, 0, number, value});
    }

    void place_every_kind();

    RegisteredStandIns dialogs;
};

void PlacementRoundTrip::place_every_kind() {
    THaiti& form = *Haiti;
    // A column, its added loads, check data, through mark, group and joint.
    form.ComboBox18.set_text("13.5");
    // Comes first, since the requests of kind 9 to 19 at X2/Y2 add to this column. Each may move
    // the record to another slot, so they address it by node.
    at_node(0, 2, 2, 3, 12.0f);
    form.Edit2.set_text("1500");
    form.Edit3.set_text("0.5");
    form.Edit4.set_text("0.25");
    at_node(9, 2, 2);
    form.RadioGroup7.set_item_index(0);
    form.RadioGroup6.set_item_index(1);
    form.Edit5.set_text("3.5");
    form.Edit6.set_text("4.5");
    form.Edit7.set_text("2.75");
    form.ComboBox7.set_item_index(3);
    form.Edit13.set_text("12.5");
    at_node(10, 2, 2);
    at_node(12, 2, 2, 1);
    at_node(14, 2, 2, 4);
    form.ListBox4.set_items({" 7:金物"});
    form.ListBox4.set_item_index(0);
    at_node(19, 2, 2);

    // A shared bearing wall with every side-panel value, its brace, group and line load.
    form.ComboBox4.set_text("0.75");
    form.CheckBox35.set_checked(true);
    form.ComboBox20.set_item_index(2);
    form.Panel8.set_visible(true);
    form.CheckBox39.set_checked(true);
    form.ComboBox6.set_text("25");
    form.ListBox2.set_items({"1", "2", "3"});
    form.ListBox2.set_item_index(2);
    form.ListBox2.set_visible(true);
    // The only bearing wall of the project. The checks after reopening expect a live wall to be
    // shared, so a further wall must be placed with CheckBox39 still checked.
    along_x(1, 1, 1, 3, 0, 2.5f);
    form.ListBox3.set_item_index(4);
    form.RadioGroup8.set_item_index(1);
    along_x(18, 1, 1, 2);
    along_x(15, 1, 1, 2, 6);
    along_x(35, 1, 1, 2, 2);

    // Beams of every type, a wall, with groups and line loads.
    along_y(2, 1, 2, 4);
    along_y(15, 1, 2, 3, 3);
    along_y(35, 1, 2, 3, 1);
    along_x(4, 4, 1, 3);
    along_x(15, 4, 1, 2, 5);
    along_x(35, 4, 1, 2, 3);
    along_x(5, 5, 1, 2);
    along_x(6, 6, 1, 2);
    along_x(7, 7, 1, 3, 0, 0.0f, 1);
    along_y(7, 5, 1, 2);

    // A floor without joists, a simplified region, a floor-ratio region, brace corners.
    form.RadioGroup4.set_item_index(2);
    at_node(3, 3, 3, 0x81);
    at_node(8, 6, 8);
    form.ListBox5.set_visible(false);
    form.ComboBox3.set_text("1.5");
    place({29, 0, 8, 8, 9, 9, 0, 0, 0, 0.0f});
    at_node(17, 4, 4, 2);

    // Node moves, and the node between two moved ones put on their line.
    form.Edit11.set_text("100");
    form.Edit12.set_text("-50");
    at_node(32, 8, 2);
    form.Edit11.set_text("0");
    form.Edit12.set_text("200");
    at_node(32, 12, 1);
    platform::script_prompt(platform::PromptKind::yes_no,
                            "選択区間内の節点の直線補間をおこないますか？", 1);
    // X10 has no move and X12 has 200 across the line, so X11 halfway between them gets 100. The
    // move at X8/Y2 lies on another line and takes no part.
    along_x(34, 1, 10, 12);

    // The calculation of the main beam and a foundation beam, through their dialogs.
    platform::script_modal_form("梁の計算指定", 6, [](platform::Form& form) {
        fill_beam_spec_dialog(static_cast<BeamSpecStandIn&>(form));
    });
    // Names the same run as the main beam placed earlier, X1 from Y2 to Y4.
    along_y(11, 1, 2, 4);
    platform::script_modal_form("基礎梁の入力", 6, [](platform::Form& form) {
        fill_foundation_beam_dialog(static_cast<FoundationBeamStandIn&>(form));
    });
    along_x(33, 1, 1, 3);
}

TEST_F(PlacementRoundTrip, ReopenedProjectHoldsWhatTheEngineWrote) {
    place_every_kind();
    const std::map<std::string, std::string> placed = plan_of_storey_1();
    // Guards the comparison below, which goes only by what the first picture contains: an item the
    // engine failed to place would be missing from both pictures and pass unnoticed.
    for (const char* item : {"2/2 column", "1/1 X bearing wall", "1/2 Y beam", "1/4 X wall",
                             "1/5 X beam", "1/6 X beam", "1/7 X beam", "5/1 Y beam",
                             "6/8 region", "1/2 Y beam calculation", "1/1 X foundation beam"})
        EXPECT_EQ(placed.count(item), 1u) << item;
    EXPECT_EQ(placed.at("floor-ratio regions"), "1");
    EXPECT_DOUBLE_EQ(vkcom.htbl[0][0][10].node_move_y, 100.0);  // X11/Y1 interpolated

    TempFolder folder;
    StartFolderScope start_folder(folder.path());
    const std::string path = folder.file("PLACED.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    // The form is given up before the model is read anew, so nothing after this line may place or
    // remove through Haiti.
    platform::free_form(Haiti);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    // The picture starts from the node references, so they must be rebuilt from the records that
    // were read before it is taken.
    rebuild_node_index();

    const std::map<std::string, std::string> reopened = plan_of_storey_1();
    for (const auto& [item, bytes] : placed) {
        const auto found = reopened.find(item);
        ASSERT_NE(found, reopened.end()) << item;
        EXPECT_EQ(found->second, bytes) << item;
    }
    // The loop finds lost or altered items; equal sizes also rule out items that exist only after
    // reopening.
    EXPECT_EQ(reopened.size(), placed.size());

    select_analysis_case(3);
    // Both tables are walked by the same index, since a wall keeps its slot in all cases. The
    // multiplier bai is left out because it may differ from case to case.
    for (int index = 0; index < vkcom.hcnt[bearing_wall_kind][0]; ++index) {
        bearing_wall_record& entered = case_bearing_wall_tables[0][0][index];
        bearing_wall_record& in_case = vkcom.w_h[0][index];
        if (!is_live(entered)) continue;
        EXPECT_FLOAT_EQ(in_case.stiffness_reduction(), entered.stiffness_reduction());
        EXPECT_EQ(in_case.no_auto_reduction(), entered.no_auto_reduction());
        EXPECT_EQ(in_case.wall_load_selection(), entered.wall_load_selection());
        EXPECT_EQ(in_case.wall_spec_no(), entered.wall_spec_no());
        EXPECT_EQ(in_case.factor_class, entered.factor_class);
        EXPECT_EQ(in_case.direction_kind, entered.direction_kind);
        EXPECT_EQ(in_case.shared_flag, entered.shared_flag);
        EXPECT_FLOAT_EQ(in_case.zone_share, entered.zone_share);
        EXPECT_EQ(entered.shared_flag, 1);
    }
    // Back to the entered case, because the selection is global and decides which table vkcom.w_h
    // shows.
    select_analysis_case(0);
}

}  // namespace
}  // namespace vk_test
