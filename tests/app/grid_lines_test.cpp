// Inserting and deleting grid lines in the placement editor: the names and spans, the
// records that stand on a deleted line, the renumbered records and the shifted node grid.
#include "app/grid_lines.h"
#include "app/haichi_undo.h"
#include "model/result_lists.h"
#include "platform/prompt_script.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/member_placement.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using line_ends = std::array<int, 4>;  // start X, start Y, end X, end Y (grid numbers from 1)

// Appends at index count and advances the caller's counter through the reference, so the returned
// record is the new last one and its further fields can still be set. The table needs a free slot
// at that index.
template <typename Record>
Record& record_between(Record* table, int& count, const line_ends& e) {
    Record& record = table[count++];
    place(record, e[0], e[1], e[2], e[3]);
    return record;
}

// Uses table 0 and its counter hcnt[beam_kind][0]. The ends go in through record_between, and dt
// is set on the returned record because place receives nothing but the record and the four ends.
void beam_between(const line_ends& e) {
    record_between(vkcom.g_h[0], vkcom.hcnt[beam_kind][0], e).dt = 1;
}
void wall_between(const line_ends& e) { record_between(vkcom.k_h[0], vkcom.hcnt[wall_kind][0], e); }
// This table is passed as it stands, without an index in front as for beams and walls. The record
// itself carries its storey, here 1.
void foundation_beam_between(const line_ends& e) {
    record_between(vkcom.foundation_beam_layout, vkcom.hcnt[foundation_beam_kind][0], e).storey = 1;
}

// The ends of the live records of a table, in slot order.
template <typename Record>
std::vector<line_ends> live(const Record* table, int count) {
    std::vector<line_ends> out;
    // A negative start_x marks a slot that holds no record. Deleted members can leave such gaps
    // below the counter, so hcnt alone does not tell how many members are left.
    for (int i = 0; i < count; ++i)
        if (table[i].start_x >= 0)
            out.push_back({table[i].start_x, table[i].start_y, table[i].end_x, table[i].end_y});
    return out;
}
std::vector<line_ends> live_beams() { return live(vkcom.g_h[0], vkcom.hcnt[beam_kind][0]); }
std::vector<line_ends> live_walls() { return live(vkcom.k_h[0], vkcom.hcnt[wall_kind][0]); }
std::vector<line_ends> live_foundation_beams() {
    return live(vkcom.foundation_beam_layout, vkcom.hcnt[foundation_beam_kind][0]);
}

std::vector<double> x_spans() {
    std::vector<double> out;
    // Span k lies between the lines of index k - 1 and k, and slot 0 is not used. Four lines
    // therefore have the spans 1 to 3, which is why the loop stops below spnmax.
    for (int k = 1; k < vkcom.spnmax[0]; ++k)
        out.push_back(vkcom.building_shape.span_lengths_x[k]);
    return out;
}

// Names start at slot 0, unlike the spans: X3 is in slot 2, while the span that ends at X3 is also
// in slot 2.
std::string x_name(int line) { return vkcom.building_shape.axis_names_x[line]; }

// insert goes through Button7, the other three through Button8. They differ in the answer given to
// the question, or in leaving the list without a selection.
enum class command { insert, remove, remove_answered_no, nothing_selected };

struct grid_case {
    const char* name;
    std::vector<double> spans;  // X spans in m; Y has two lines 1 m apart
    std::function<void()> build;
    command action;
    int line;  // 0-based
    std::function<void()> check;
    int undo_steps = 1;  // an execution that changes nothing keeps the undo ring as it was
    const char* refusal = nullptr;  // the message of a change refused before any question
};

class GridLines : public EditorTest, public ::testing::WithParamInterface<grid_case> {};

// Takes one row through the whole dialog: model, editor, panel, selection, prompts, execution.
// Prompts are scripted before Button9 is clicked, because that click is what raises them.
CASE_TEST(GridLines, RenumbersEverything) {
    const grid_case& c = GetParam();
    building_shape_area& shape = vkcom.building_shape;
    // The first span goes into slot 1, so slot k + 1 receives element k.
    for (std::size_t k = 0; k < c.spans.size(); ++k) shape.span_lengths_x[k + 1] = c.spans[k];
    shape.span_lengths_y[1] = 1.0;
    name_grid_lines();
    // The row gives spans and no line count. recount_spnmax derives it, 100 lines from 99 spans
    // for instance, so it has to come after the spans are stored.
    recount_spnmax();
    // A row may leave build null, and calling an empty std::function would throw.
    if (c.build) c.build();
    THaiti& form = open_editor();
    // Cleared after the model is built and the editor is open, so that the count compared at the
    // end stems from the command alone.
    reset_undo_history();
    undo_ring.pending = 0;

    if (c.action == command::insert) {
        form.Button7.click();
        form.Edit8.set_text("X2a");
    } else {
        form.Button8.click();
    }
    // Both buttons lead to the same panel. The rest makes no sense without it, hence the assertion
    // that stops the test.
    ASSERT_TRUE(form.Panel4.visible());
    // The list has a row for each possible line, not just for the lines of the case.
    EXPECT_EQ(form.ListBox1.item_count(), max_grid_lines);
    if (c.action != command::nothing_selected) form.ListBox1.set_item_index(c.line);
    // The refusal is looked at first because it replaces the question. A row with command::remove
    // and a refusal would otherwise script a yes/no prompt as well, which is not expected to
    // appear.
    if (c.refusal)
        platform::script_prompt(platform::PromptKind::confirm_box, c.refusal);
    else if (c.action == command::remove || c.action == command::remove_answered_no)
        platform::script_prompt(platform::PromptKind::yes_no,
                                x_name(c.line) + "通りを使用するデータも削除されますがよろしいですか",
                                c.action == command::remove ? 1 : 0);
    // With 100 lines present an insertion is answered by the limit message, so this prompt depends
    // on the line count and not on a field of the row.
    if (c.action == command::insert && vkcom.spnmax[0] == max_grid_lines)
        platform::script_prompt(platform::PromptKind::confirm_box,
                                "通りの数が制限値[100]を超えました");
    // Executes the command. The question above had to be worded before this, since a deletion
    // moves another name into the slot that x_name reads.
    form.Button9.click();

    EXPECT_EQ(undo_ring.count, c.undo_steps);
    c.check();
}

// Markers in the name and span slots beyond the 100 lines the model keeps.
void mark_spare_slots() {
    // Names of 100 lines fill the slots 0 to 99, so the spare ones start at 100. Spans start one
    // later: slot 100 stays unmarked, and a deletion in a full grid is expected to leave it at 0.
    for (int k = max_grid_lines; k < grid_table_slots; ++k)
        std::strcpy(vkcom.building_shape.axis_names_x[k], "spare");
    for (int k = max_grid_lines + 1; k < grid_table_slots; ++k)
        vkcom.building_shape.span_lengths_x[k] = 7.0;
}

// A shift that runs one slot too far would overwrite a marker or pull one into the live part. No
// case uses the name "spare" or a span of 7.0 otherwise, so a stray copy is recognisable.
void expect_spare_slots() {
    for (int k = max_grid_lines; k < grid_table_slots; ++k)
        EXPECT_EQ(x_name(k), "spare") << k;
    for (int k = max_grid_lines + 1; k < grid_table_slots; ++k)
        EXPECT_EQ(vkcom.building_shape.span_lengths_x[k], 7.0) << k;
}

// 99 spans make 100 lines. It has to be defined above grid_cases, whose rows copy it while the
// globals of this file are initialised in order.
const std::vector<double> hundred_lines(99, 1.0);

const grid_case grid_cases[] = {
    {"InsertSplitsTheSpanAndMovesTheBeamOn",
     {3.64, 1.82},
     [] {
         beam_between({2, 1, 3, 1});
     },
     command::insert,
     2,
     [] {
         // The new line goes in front of index 2 and halves the span that ended there: 1.82
         // becomes 0.91 and 0.91. The total stays 5.46 m.
         EXPECT_EQ(x_spans(), (std::vector<double>{3.64, 0.91, 0.91}));
         EXPECT_EQ(x_name(2), "X2a");
         EXPECT_EQ(x_name(3), "X3");
         // The beam ended on X3, which is now the fourth line, so its end goes from 3 to 4 while
         // its start on X2 stays.
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{2, 1, 4, 1}}));
         const node_row* nodes = vkcom.htbl[0];
         // Nodes are indexed by Y and then X, both from 0. The start node holds the beam's number
         // counted from 1, a node it passes holds ~0, and the node where it merely ends holds 0.
         EXPECT_EQ(nodes[0][1].gg[0], 1);
         EXPECT_EQ(nodes[0][2].gg[0], ~0) << "the beam passes the new line";
         EXPECT_EQ(nodes[0][3].gg[0], 0);
         EXPECT_DOUBLE_EQ(vkcom.xx[3], 5460.0);
     }},
    {"DeleteMergesSpansAndTakesWhatStandsOnTheLine",
     {2.73, 0.91},
     [] {
         // Three relations to the line X2: a beam that crosses it, a beam that ends on it and a
         // wall that stands along it.
         beam_between({1, 1, 3, 1});
         beam_between({1, 2, 2, 2});
         wall_between({2, 1, 2, 2});
     },
     command::remove,
     1,
     [] {
         EXPECT_EQ(x_spans(), (std::vector<double>{3.64}));
         EXPECT_EQ(x_name(1), "X3");
         // The crossing beam survives and its end drops from 3 to 2. The beam that ended on X2
         // goes, although its other end was on a line that stays.
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{1, 1, 2, 1}}));
         EXPECT_TRUE(live_walls().empty());
         EXPECT_EQ(vkcom.htbl[0][1][0].gg[0], 0) << "no reference of the removed beam";
         EXPECT_EQ(vkcom.htbl[0][0][0].gg[0], 1);
     }},
    {"DeletingTheFirstLineKeepsTheOtherSpacing",
     {1.0, 2.0, 3.0},
     nullptr,
     command::remove,
     0,
     [] {
         // In front of the first line there is no span to merge with, so 1.0 is dropped. Adding it
         // to its neighbour would give 3.0 and 3.0 instead.
         EXPECT_EQ(x_spans(), (std::vector<double>{2.0, 3.0}));
         EXPECT_EQ(x_name(0), "X2");
     }},
    {"NodeMovesFollowTheirLine",
     {1.0, 1.0, 1.0},
     [] { vkcom.htbl[0][0][2].node_move_x = 120.0; },
     command::remove,
     1,
     [] {
         // The move was entered at X3, index 2, which becomes index 1 when X2 goes.
         EXPECT_EQ(vkcom.htbl[0][0][1].node_move_x, 120.0);
         // X3 keeps its place 2000 mm from X1 because the two spans are merged, and the move adds
         // 120.
         EXPECT_DOUBLE_EQ(vkcom.htbl[0][0][1].za[0], 2120.0);
         // Index 2 now belongs to X4, which had no move, so the old value must not remain there.
         EXPECT_EQ(vkcom.htbl[0][0][2].node_move_x, 0.0);
     }},
    {"FoundationBeamsOnTheLineGoThoseAcrossItShift",
     {1.0, 1.0},
     [] {
         foundation_beam_between({2, 1, 2, 2});
         foundation_beam_between({1, 1, 3, 1});
     },
     command::remove,
     1,
     [] {
         // The first beam lay on X2 and is gone. The second spanned 1 to 3 and now ends at 2.
         EXPECT_EQ(live_foundation_beams(), (std::vector<line_ends>{{1, 1, 2, 1}}));
     }},
    {"DeletingTheLastLineDropsItsSpan",
     {1.0, 2.0, 3.0},
     [] {
         beam_between({3, 1, 4, 1});
     },
     command::remove,
     3,
     [] {
         // Four lines become three. Behind the last line there is no span to merge with, so 3.0
         // vanishes and 2.0 stays as it was.
         EXPECT_EQ(vkcom.spnmax[0], 3);
         EXPECT_EQ(x_spans(), (std::vector<double>{1.0, 2.0}));
         EXPECT_TRUE(live_beams().empty());
     }},
    {"InsertIntoAFullGridIsRefused", hundred_lines,
     [] {
         mark_spare_slots();
         beam_between({99, 1, 100, 1});
     },
     command::insert, 50,
     [] {
         EXPECT_EQ(vkcom.spnmax[0], 100);
         EXPECT_EQ(x_spans(), hundred_lines);
         EXPECT_EQ(x_name(50), "X51");
         EXPECT_EQ(x_name(99), "X100");
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{99, 1, 100, 1}}));
         expect_spare_slots();
     },
     0},
    {"DeletingInAFullGridStaysWithinTheTables", hundred_lines,
     [] {
         mark_spare_slots();
         // A span unlike its neighbours makes the merge visible: line index 49 lies between the
         // spans 49 and 50, so 1.0 and 2.0 become 3.0.
         vkcom.building_shape.span_lengths_x[50] = 2.0;
         beam_between({99, 1, 100, 1});
     },
     command::remove, 49,
     [] {
         EXPECT_EQ(vkcom.spnmax[0], 99);
         EXPECT_EQ(vkcom.building_shape.span_lengths_x[49], 3.0);
         // 99 lines have 98 spans, so slot 98 holds the last one and the slots after it are
         // cleared up to 100.
         EXPECT_EQ(vkcom.building_shape.span_lengths_x[98], 1.0);
         EXPECT_EQ(vkcom.building_shape.span_lengths_x[99], 0.0);
         EXPECT_EQ(vkcom.building_shape.span_lengths_x[100], 0.0);
         EXPECT_EQ(x_name(49), "X51");
         EXPECT_EQ(x_name(98), "X100");
         EXPECT_EQ(x_name(99), "");
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{98, 1, 99, 1}}));
         expect_spare_slots();
     }},
    {"NothingSelectedChangesNothing",
     {1.0, 1.0},
     [] {
         beam_between({1, 1, 3, 1});
     },
     command::nothing_selected,
     0,
     [] {
         EXPECT_EQ(x_spans(), (std::vector<double>{1.0, 1.0}));
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{1, 1, 3, 1}}));
     },
     0},
    // A span no building can have could not be read back from the project file.
    {"InsertHalvingASpanBelowAMillimetreIsRefused",
     {0.0015, 1.0},
     [] {
         // Inserting at index 1 halves the first span: 1.5 mm would become 0.75 mm, below the 1 mm
         // named in the message.
         beam_between({1, 1, 3, 1});
     },
     command::insert,
     1,
     [] {
         EXPECT_EQ(x_spans(), (std::vector<double>{0.0015, 1.0}));
         EXPECT_EQ(x_name(1), "X2");
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{1, 1, 3, 1}}));
     },
     0,
     "通りの間隔が0.75mmになるため実行できません。間隔は1～100000mmです"},
    {"DeleteMergingSpansBeyondAnyBuildingIsRefused",
     {60.0, 50.0},
     [] {
         beam_between({1, 1, 3, 1});
     },
     command::remove,
     1,
     [] {
         // Each span is allowed by itself, but merged they would make 110 m, beyond the limit of
         // 100 m.
         EXPECT_EQ(x_spans(), (std::vector<double>{60.0, 50.0}));
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{1, 1, 3, 1}}));
     },
     0,
     "通りの間隔が110000mmになるため実行できません。間隔は1～100000mmです"},
    {"AnsweringNoChangesNothing",
     {1.0, 1.0},
     [] {
         beam_between({1, 1, 3, 1});
     },
     command::remove_answered_no,
     1,
     [] {
         EXPECT_EQ(x_spans(), (std::vector<double>{1.0, 1.0}));
         EXPECT_EQ(x_name(1), "X2");
         EXPECT_EQ(live_beams(), (std::vector<line_ends>{{1, 1, 3, 1}}));
     },
     0},
    {"NodeForcesAndZoneCopiesFollowTheirLines",
     {1.0, 1.0, 1.0},
     [] {
         // Room for two records per analysis case has to exist before the blocks are written
         // below.
         ASSERT_EQ(reserve_node_force_records(2), 0);
         // Per analysis case a force at X3-Y1 and one on the line to be deleted, X2-Y1.
         for (int c = 0; c < analysis_case_count; ++c) {
             result_lists.node_force_blocks[c][0] = {1, 1, 3, {}};
             // The value differs from case to case, so a record taken from the wrong case's block
             // would show.
             result_lists.node_force_blocks[c][0].values[0] = 10.0f + c;
             result_lists.node_force_blocks[c][1] = {1, 1, 2, {}};
         }
         vkcom.node_force_count = 2;
         beam_between({1, 1, 4, 1});
         // Copied after the beam is placed, so the zone table starts out with the same ends, 1 to
         // 4.
         zone_beam_tables[1][0][0] = vkcom.g_h[0][0];
         zone_node_grids[1][0][0][2].node_move_x = 50.0;
         vkcom.zone_info.zone_direction = 0;
         vkcom.zone_info.zone_boundary_line = 3;
     },
     command::remove,
     1,
     [] {
         ASSERT_EQ(vkcom.node_force_count, 1);
         for (int c = 0; c < analysis_case_count; ++c) {
             const node_force_record& force = result_lists.node_force_blocks[c][0];
             // The record on X2 is gone and the one on X3 is renumbered from 3 to 2 with its value
             // intact, in each case's block.
             EXPECT_EQ(force.x_line, 2) << c;
             EXPECT_EQ(force.values[0], 10.0f + c) << c;
         }
         EXPECT_EQ(vkcom.htbl[0][0][1].force_no, 1) << "the node of X3 now at X2 keeps its force";
         EXPECT_EQ(zone_beam_tables[1][0][0].end_x, 3);
         EXPECT_EQ(zone_node_grids[1][0][0][1].node_move_x, 50.0);
         EXPECT_EQ(vkcom.zone_info.zone_boundary_line, 2);
     }},
};

CASE_TABLE(Cases, GridLines, grid_cases, case_name());

}  // namespace
}  // namespace vk_test
