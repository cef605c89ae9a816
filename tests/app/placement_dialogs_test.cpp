// Beam-calculation settings and foundation beams placed through their dialogs, answered by
// stand-ins that carry the controls the engine fills and reads.
#include "app/haichi_place.h"
#include "input/haichi_dialogs.h"
#include "model/member_tables.h"
#include "platform/prompt_script.h"
#include "tests/app/dialog_stand_ins.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

std::vector<std::string> items_of(const platform::ComboBox& list) {
    std::vector<std::string> items;
    for (int k = 0; k < list.item_count(); ++k) items.push_back(list.item(k));
    return items;
}

// The segment along X on line Y1 from node `from` to node `to` (grid numbers from 1).
placement_request along_y1(int kind, int from, int to) {
    // The request counts from 0 and names its last span by that span's start, hence to - 2: X1 to
    // X3 becomes 0 and 1, and X1 to X2 becomes 0 and 0. So `to` must be greater than `from`.
    return {kind, 0, 0, from - 1, 0, to - 2, 0, 0, 0, 0.0f};
}

// Node on storey index 0 and line Y1, by grid number from 1. It returns a reference, so each call
// reads the marks as the last placement left them.
const node_record& dialog_node(int grid_x) { return vkcom.htbl[0][0][grid_x - 1]; }

// Gives each test an open editor on a six-line grid with both dialogs registered. The tests read
// slot 0 as the first record placed, which relies on starting with empty tables.
class PlacementDialogs : public EditorTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then the grid and the editor over it; the free-slot rings
        // are reset last so that no slot from earlier work is handed out.
        EditorTest::SetUp();
        lay_out_grid(6);
        open_editor();
        reset_free_slot_rings();
    }

    // Returns the engine's result: 0 after adding, deleting, cancelling or having nothing to do,
    // and 1 when the table is full.
    int place(const placement_request& request) { return place_member(*Haiti, request); }

    // Places a foundation beam along Y1 from X1 to X3, the dialog answered with `answer`
    // after `drive` has set its controls.
    int place_foundation_beam(int answer,
                              std::function<void(FoundationBeamStandIn&)> drive = nullptr) {
        platform::script_modal_form("基礎梁の入力", answer, [drive](platform::Form& form) {
            if (drive) drive(static_cast<FoundationBeamStandIn&>(form));
        });
        return place(along_y1(33, 1, 3));
    }

    RegisteredStandIns dialogs;
    // These names refer to members of `dialogs`, which is declared first because members are
    // initialised in order of declaration.
    FoundationBeamStandIn& foundation_dialog = dialogs.foundation_beam;
    BeamSpecStandIn& beam_spec_form = dialogs.beam_spec;
};

TEST_F(PlacementDialogs, FoundationBeamDialogNamesTheSegmentAndItsConditionSets) {
    for (int k = 0; k < 10; ++k) {
        // Numbering up to 10 covers the padding of the lists: one-digit numbers get a leading
        // space, as in " 1: 配筋1" beside "10: 配筋10".
        std::snprintf(vkcom.foundation_beam_conditions[k].condition_texts[0], 128, "配筋%d", k + 1);
        std::snprintf(vkcom.foundation_beam_openings[k].condition_texts[0], 128, "人通%d", k + 1);
    }
    std::string title;
    std::vector<std::string> conditions, openings;
    // The callback only copies texts out; they are checked once the placement has returned.
    // Cancelling returns 0 as adding does, so the record count at the end is what shows that
    // nothing was stored.
    EXPECT_EQ(place_foundation_beam(dialog_cancel, [&](FoundationBeamStandIn& form) {
                  title = form.Label1.caption();
                  conditions = items_of(form.ComboBox3);
                  openings = items_of(form.ComboBox4);
              }),
              0);
    EXPECT_EQ(title, "1階  Y1通り  X1 - X3  基礎梁");
    ASSERT_EQ(conditions.size(), 10u);
    EXPECT_EQ(conditions[0], " 1: 配筋1");
    EXPECT_EQ(conditions[9], "10: 配筋10");
    // One entry more than the ten openings, because entry 0 means none; the conditions have no
    // such entry.
    ASSERT_EQ(openings.size(), 11u);
    EXPECT_EQ(openings[0], " 0: 無し");
    EXPECT_EQ(openings[10], "10: 人通10");
    EXPECT_EQ(vkcom.hcnt[foundation_beam_kind][0], 0);
}

TEST_F(PlacementDialogs, AddingWritesEveryControlIntoANewFoundationBeam) {
    EXPECT_EQ(place_foundation_beam(dialog_add, fill_foundation_beam_dialog), 0);
    // A node where a beam starts holds the slot number plus 1, and a node it passes holds the
    // complement of the slot number. Slot 0 thus gives 1 at X1 and ~0 at X2, while the end node X3
    // stays 0.
    ASSERT_EQ(dialog_node(1).fg[0], 1);
    EXPECT_EQ(dialog_node(2).fg[0], ~0);
    EXPECT_EQ(dialog_node(3).fg[0], 0);
    foundation_beam_record& beam = vkcom.foundation_beam_layout[0];
    // Records keep storey and grid numbers from 1, unlike the request, which counts from 0.
    EXPECT_EQ(std::vector<int>({beam.storey, beam.spare, beam.start_x, beam.start_y, beam.end_x,
                                beam.end_y}),
              std::vector<int>({1, 0, 1, 1, 3, 1}));
    // Note that no_sill is stored as -1, whereas the three flags before it are stored as 1.
    EXPECT_EQ(std::vector<int>({beam.dummy(), beam.divide_first_floor(), beam.use_own_embedment(),
                                beam.no_sill(), beam.condition_set(), beam.opening_set()}),
              std::vector<int>({1, 1, 1, -1, 2, 3}));
    EXPECT_EQ(std::vector<float>({beam.rising_width(), beam.added_point_load(),
                                  beam.added_line_load(), beam.rising_height(),
                                  beam.floor_load_width(), beam.footing_width(),
                                  beam.opening_position(), beam.embedment_depth()}),
              std::vector<float>({12, 300, 4500, 40, 15, 45, 90, 25}));
}

TEST_F(PlacementDialogs, FoundationBeamShownAgainThenDeletedOrKept) {
    EXPECT_EQ(place_foundation_beam(dialog_add, fill_foundation_beam_dialog), 0);
    // Spoils two controls so that the values seen next can only come from the stored record.
    foundation_dialog.Edit1.set_text("0");
    foundation_dialog.CheckBox4.set_checked(false);

    std::string shown_width;
    bool shown_without_sill = false;
    EXPECT_EQ(place_foundation_beam(dialog_cancel, [&](FoundationBeamStandIn& form) {
                  shown_width = form.Edit1.text();
                  shown_without_sill = form.CheckBox4.checked();
              }),
              0);
    EXPECT_EQ(shown_width, "12");
    EXPECT_TRUE(shown_without_sill);
    EXPECT_EQ(dialog_node(1).fg[0], 1);
    EXPECT_FLOAT_EQ(vkcom.foundation_beam_layout[0].rising_width(), 12.0f);

    // Without a registered dialog the placement returns 0, asks nothing and leaves the beam as it
    // was. The prompts are counted as a difference because earlier dialogs are already in the
    // list.
    register_foundation_beam_dialog(nullptr);
    const std::size_t prompts = platform::prompts_seen().size();
    EXPECT_EQ(place(along_y1(33, 1, 3)), 0);
    EXPECT_EQ(platform::prompts_seen().size(), prompts);
    EXPECT_EQ(dialog_node(1).fg[0], 1);

    // Deleting needs the dialog back, since the delete answer comes from it.
    register_foundation_beam_dialog(&foundation_dialog);
    EXPECT_EQ(place_foundation_beam(dialog_delete), 0);
    EXPECT_EQ(dialog_node(1).fg[0], 0);
    EXPECT_EQ(dialog_node(2).fg[0], 0);
    // A deleted record stays in its slot and is marked by a negative start_x; the nodes it started
    // at and passed are cleared.
    EXPECT_LT(vkcom.foundation_beam_layout[0].start_x, 0);
}

TEST_F(PlacementDialogs, FoundationBeamOverTwoOthersReplacesBoth) {
    platform::script_modal_form("基礎梁の入力", dialog_add);
    EXPECT_EQ(place(along_y1(33, 1, 2)), 0);
    platform::script_modal_form("基礎梁の入力", dialog_add);
    EXPECT_EQ(place(along_y1(33, 2, 4)), 0);
    // The new beam takes slot 2, hence 3 at X1 and ~2 at X2. The second beam, X2 to X4, is only
    // partly covered but goes entirely, so its mark at X3 is cleared as well.
    EXPECT_EQ(place_foundation_beam(dialog_add), 0);  // X1 - X3
    EXPECT_EQ(dialog_node(1).fg[0], 3);
    EXPECT_EQ(dialog_node(2).fg[0], ~2);
    EXPECT_EQ(dialog_node(3).fg[0], 0);
    EXPECT_LT(vkcom.foundation_beam_layout[0].start_x, 0);
    EXPECT_LT(vkcom.foundation_beam_layout[1].start_x, 0);
}

TEST_F(PlacementDialogs, FullFoundationBeamTableRefusesAndKeepsEverything) {
    // Fakes a full table by its count alone; the rings are reset after that change so that they
    // agree with it.
    vkcom.hcnt[foundation_beam_kind][0] = foundation_beam_capacity;
    reset_free_slot_rings();
    arm_full_table_slot_reuse();
    platform::script_modal_form("基礎梁の入力", dialog_add);
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "部材の配置数が制限値[4000]を超えました");
    // The dialog is answered with add, yet the placement returns 1 and neither node X1 nor slot 0
    // is written.
    EXPECT_EQ(place(along_y1(33, 1, 3)), 1);
    EXPECT_EQ(dialog_node(1).fg[0], 0);
    EXPECT_EQ(vkcom.foundation_beam_layout[0].storey, 0);
}

// What the beam-calculation dialog shows for a member, and the type code the setting gets.
struct dialog_member_case {
    const char* name;
    int kind;       // placement kind of the member
    int dt;         // beam type written over the placed one; 0 keeps it
    // Member name that ends the dialog's title.
    const char* word;
    int code;
    // Rows expected to be visible: RadioGroup2, then Label6 with ComboBox2, then Label4 with
    // Edit2.
    bool notch, depth, point_load;
};

class BeamSpecMembers : public PlacementDialogs,
                        public ::testing::WithParamInterface<dialog_member_case> {};

CASE_TEST(BeamSpecMembers, ShowTheirRowsAndGiveTheTypeCode) {
    const dialog_member_case& c = GetParam();
    EXPECT_EQ(place(along_y1(c.kind, 1, 3)), 0);
    // The type is changed after placing and before the dialog opens, because the title, the rows
    // and the code follow the stored type: a main beam with type 4 gives 288 instead of 1.
    if (c.dt != 0) vkcom.g_h[0][0].dt = static_cast<int16_t>(c.dt);
    std::string title;
    bool notch = false, depth = false, point_load = false;
    platform::script_modal_form("梁の計算指定", dialog_add, [&](platform::Form& form) {
        auto& dialog = static_cast<BeamSpecStandIn&>(form);
        title = dialog.Label1.caption();
        notch = dialog.RadioGroup2.visible();
        depth = dialog.Label6.visible() && dialog.ComboBox2.visible();
        point_load = dialog.Label4.visible() && dialog.Edit2.visible();
        // A label and its control must appear together; the combined flags above would report a
        // row with only one of them visible as hidden.
        EXPECT_EQ(dialog.Label6.visible(), dialog.ComboBox2.visible());
        EXPECT_EQ(dialog.Label4.visible(), dialog.Edit2.visible());
    });
    // The request covers only X2 to X3, but the setting takes the member's whole length: the title
    // reads X1 - X3 and the start mark stands at X1.
    EXPECT_EQ(place(along_y1(11, 2, 3)), 0);  // at X2, which the member passes
    EXPECT_EQ(title, std::string("1階  Y1通り  X1 - X3  ") + c.word);
    EXPECT_EQ(notch, c.notch);
    EXPECT_EQ(depth, c.depth);
    EXPECT_EQ(point_load, c.point_load);
    ASSERT_EQ(dialog_node(1).sg[0], 1);
    EXPECT_EQ(dialog_node(2).sg[0], ~0);
    EXPECT_EQ(vkcom.beam_spec_table_ptr[0].kind_code, c.code);
}

// The first four rows show notch and depth, the log shows none of the three, and both cantilever
// types show depth and point load without the notch. Three members share code 0, so only the title
// tells them apart.
CASE_TABLE(Members, BeamSpecMembers,
           vk_test::case_list(
               dialog_member_case{"bearing_wall", 1, 0, "耐力壁", 0, true, true, false},
               dialog_member_case{"wall", 4, 0, "壁", 0, true, true, false},
               dialog_member_case{"main_beam", 2, 0, "大梁", 1, true, true, false},
               dialog_member_case{"secondary_beam", 5, 0, "小梁", 0, true, true, false},
               dialog_member_case{"log", 6, 0, "丸太", 8, false, false, false},
               dialog_member_case{"cantilever", 7, 0, "片持ち梁", 272, false, true, true},
               dialog_member_case{"other_beam_type", 2, 4, "片持ち梁(逆)", 288, false, true, true}),
           case_name());

TEST_F(PlacementDialogs, BeamCalculationOfALogReadsAndShowsEveryControl) {
    // Fills all twenty joint symbols, so the list must hold 21 entries with the one for none. That
    // first entry has no leading space, unlike " 1: J1".
    for (int k = 0; k < 20; ++k)
        std::snprintf(vkcom.spec_tables.horizontal_joint_specs[1][k].symbol, 8, "J%d", k + 1);
    EXPECT_EQ(place(along_y1(6, 1, 3)), 0);
    std::vector<std::string> hardware;
    platform::script_modal_form("梁の計算指定", dialog_add, [&](platform::Form& form) {
        auto& dialog = static_cast<BeamSpecStandIn&>(form);
        hardware = items_of(dialog.ComboBox5);
        fill_beam_spec_dialog(dialog);
    });
    EXPECT_EQ(place(along_y1(11, 1, 3)), 0);
    ASSERT_EQ(hardware.size(), 21u);
    EXPECT_EQ(hardware[0], "0: なし");
    EXPECT_EQ(hardware[1], " 1: J1");
    EXPECT_EQ(hardware[20], "20: J20");

    ASSERT_EQ(dialog_node(1).sg[0], 1);
    // Kept as a reference to slot 0, so the last check of this test sees the same record after its
    // deletion.
    beam_spec_record& setting = vkcom.beam_spec_table_ptr[0];
    EXPECT_EQ(std::vector<int>({setting.storey, setting.kind_code, setting.start_x,
                                setting.start_y, setting.end_x, setting.end_y}),
              std::vector<int>({1, 8, 1, 1, 3, 1}));
    EXPECT_EQ(std::vector<int>({setting.spec_grade, setting.notch_kind,
                                setting.transfer_added_load, setting.hardware()[0],
                                setting.hardware()[1], setting.combination_n()[0],
                                setting.combination_n()[1]}),
              std::vector<int>({5, 2, 1, 3, 20, 1, 0}));
    EXPECT_EQ(std::vector<float>({setting.spec_width, setting.spec_depth, setting.notch_height,
                                  setting.added_p, setting.added_w, setting.z_reduction(),
                                  setting.ae_reduction(), setting.pullout_force()[0],
                                  setting.pullout_force()[1]}),
              std::vector<float>({18, 24, 3, 1200, 800, 0.85f, 0.75f, 5.5f, 6.5f}));
    // The record keeps what is missing from 1: the dialog's factor 0.75 is stored as 1 - 0.75 =
    // 0.25 and turned back when shown again.
    EXPECT_FLOAT_EQ(setting.i_reduction_complement, 0.25f);

    // Shown again, the setting fills the dialog; deleted, it is gone.
    beam_spec_form.ComboBox1.set_text("");
    // Index -1 selects nothing, so the 20 read below must have been restored from the setting.
    beam_spec_form.ComboBox7.set_item_index(-1);
    std::string width, inertia;
    int right_hardware = -1;
    // The values are read before the delete answer takes effect, so one placement checks both the
    // refilling and the deletion.
    platform::script_modal_form("梁の計算指定", dialog_delete, [&](platform::Form&) {
        width = beam_spec_form.ComboBox1.text();
        inertia = beam_spec_form.ComboBox3.text();
        right_hardware = beam_spec_form.ComboBox7.item_index();
    });
    EXPECT_EQ(place(along_y1(11, 1, 3)), 0);
    EXPECT_EQ(width, "18");
    EXPECT_EQ(inertia, "0.75");
    EXPECT_EQ(right_hardware, 20);
    EXPECT_EQ(dialog_node(1).sg[0], 0);
    EXPECT_EQ(dialog_node(2).sg[0], 0);
    EXPECT_LT(setting.start_x, 0);
}

TEST_F(PlacementDialogs, BeamCalculationWithoutAMemberOrADialogAsksNothing) {
    const std::size_t prompts = platform::prompts_seen().size();
    EXPECT_EQ(place(along_y1(11, 1, 3)), 0);  // no member on the segment
    // Now a member exists, so the next request can stop only for want of a dialog. Placing the
    // main beam asks nothing itself, which keeps the prompt count comparable.
    EXPECT_EQ(place(along_y1(2, 1, 3)), 0);
    register_beam_spec_dialog(nullptr);
    EXPECT_EQ(place(along_y1(11, 1, 3)), 0);
    EXPECT_EQ(platform::prompts_seen().size(), prompts);
    EXPECT_EQ(dialog_node(1).sg[0], 0);
    EXPECT_EQ(vkcom.hcnt[beam_spec_kind][0], 0);
}

}  // namespace
}  // namespace vk_test
