// Beam-support hardware at the ends of the beam-calculation lines, its legend, and the
// column-end joint a column shows.
#include "drawings/beam_joints.h"
#include "drawings/column_joint_label.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/output_context.h"
#include "output/text_targets.h"
#include "tests/drawings/joint_building.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each case spoils or moves one thing in the finished joint building; expected is 0 when the
// search finds hardware in use and -1 when it finds none.
struct find_case {
    const char* name;
    std::function<void()> change;
    int expected;
};

class FindBeamJoints : public ::testing::TestWithParam<find_case> {};

// The node index is rebuilt after the change and before the search, because a case may move the
// beam line to other grid nodes and an index from before the move would still hold the old place.
CASE_TEST(FindBeamJoints, HardwareInUseAtAnEndOfAPrintedLevel) {
    vk_test::build_joint_building();
    GetParam().change();
    rebuild_node_index();
    EXPECT_EQ(find_beam_joints(), GetParam().expected);
}

// Returns a reference to the live table entry, so a case can switch it off in place and the second
// legend entry can be copied from it.
horizontal_joint_spec& bh1() { return vkcom.spec_tables.horizontal_joint_specs[1][1]; }

CASE_TABLE(Cases, FindBeamJoints,
           vk_test::case_list(find_case{"the_building", [] {}, 0},
                              find_case{"entry_not_in_use", [] { bh1().use_flag = 0; }, -1},
                              find_case{"hardware_past_the_table",
                                        [] {
                                            // Both ends get the number 21, since a valid number
                                            // left at either end would still count as hardware in
                                            // use.
                                            vk_test::joint_building_line().hardware()[0] = 21;
                                            vk_test::joint_building_line().hardware()[1] = 21;
                                        },
                                        -1},
                              find_case{"line_on_the_last_x_line",
                                        [] {
                                            beam_spec_record& line = vk_test::joint_building_line();
                                            line.start_x = line.end_x = 4;
                                            line.start_y = 1;
                                        },
                                        0},
                              find_case{"first_storey_not_timber",
                                        [] { vkcom.building_shape.structure_kind = 2; }, -1}),
           [](const auto& info) { return std::string(info.param.name); });

const std::string heading_lines[] = {
    " 梁接合部伏図凡例",
    "┌────┬──────────────────────────────┬──────┬───────┐",
    "│  記号  │　　　　　　　　　　　　　　仕様　　　　　　　　　　　　　　│引張耐力(kN)│せん断耐力(kN)│",
    "├────┼──────────────────────────────┼──────┼───────┤",
};
const std::string closing_line =
    "└────┴──────────────────────────────┴──────┴───────┘";
// The name takes 12 cells as six double-width characters, and 48 spaces fill the column up to 60.
const std::string bh1_row = "│BH1     │羽子板ボルト" + std::string(48, ' ') +
                            "│     12.500 │        8.000 │";

// Takes the earlier lines by value and appends the heading and then the rows. Calls can be nested:
// the result of one page becomes the earlier lines of the next, as the page break case needs.
Lines with_heading(Lines before, const Lines& rows) {
    before.insert(before.end(), std::begin(heading_lines), std::end(heading_lines));
    before.insert(before.end(), rows.begin(), rows.end());
    return before;
}

// A second entry in use, its symbol filling the whole slot.
const std::string second_row = "│BH2-LONG│羽子板ボルト" + std::string(48, ' ') +
                               "│     12.500 │        8.000 │";
void add_second_entry() {
    // Entry 6 leaves a gap after entry 1, so the legend has to pass over unused entries instead of
    // stopping at the first one.
    horizontal_joint_spec& entry = vkcom.spec_tables.horizontal_joint_specs[1][6];
    entry = bh1();
    // Copies eight characters and no terminator, so whoever reads the symbol must stop at the
    // width of the slot.
    std::memcpy(entry.symbol, "BH2-LONG", 8);
}

struct legend_case {
    const char* name;
    std::function<void()> change;
    int lines_before;  // -1: a rich edit, no printed page
    Lines expected;
};

class BeamJointLegend : public ::testing::TestWithParam<legend_case> {};

CASE_TEST(BeamJointLegend, BoxedRowsOfTheHardwareInUse) {
    vk_test::OutputFixture fixture;
    vk_test::build_joint_building();
    GetParam().change();
    select_text_target(nullptr, 1);
    // A negative count leaves out the canvas and the line count, so that case runs without page
    // breaks.
    if (GetParam().lines_before >= 0) {
        select_canvas(nullptr);
        set_line_count(GetParam().lines_before);
    }
    // The result is 0 in every case, also when no hardware is in use and no heading is written.
    EXPECT_EQ(print_beam_joint_legend(), 0);
    EXPECT_EQ(fixture.target_lines("RichEdit2"), GetParam().expected);
}

// Both page cases break at a count of 79. Starting from 74, four heading lines and the first row
// reach 79, so the box is closed, a form feed follows and the heading is repeated before the
// second row.
CASE_TABLE(Cases, BeamJointLegend,
           vk_test::case_list(
               legend_case{"one_entry", [] {}, -1, with_heading({""}, {bh1_row, closing_line})},
               legend_case{"none_in_use", [] { bh1().use_flag = 0; }, -1, {""}},
               legend_case{"page_full_before_the_first_row", [] {}, 79,
                           with_heading({"", "\f"}, {bh1_row, closing_line})},
               legend_case{"page_full_before_the_second_row", add_second_entry, 74,
                           with_heading(with_heading({""}, {bh1_row, closing_line, "\f"}),
                                        {second_row, closing_line})}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(BeamJointLegend, PageBreakStartsTheLineCountAfterTheHeader) {
    vk_test::OutputFixture fixture;
    vk_test::build_joint_building();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_line_count(79);
    print_beam_joint_legend();
    // The count restarts at 6 after the page header; four heading lines, the row with its closing
    // line, and this line bring it to 13.
    EXPECT_EQ(put_text_line("next"), 6 + 4 + 2 + 1);
}

struct label_case {
    const char* name;
    int selected;
    int placed;
    int code;
    std::string label;
};

class ColumnJointLabel : public ::testing::TestWithParam<label_case> {};

CASE_TEST(ColumnJointLabel, ChosenJointBeforePlacedJoint) {
    vk_test::build_joint_building();
    // Joint numbers start at one, so array entry 6 is the joint that the last case selects as 7.
    std::memcpy(vkcom.spec_tables.column_joint_specs[6].symbol, "HD-FULL8", 8);
    vkcom.spec_tables.column_joint_specs[7].symbol[0] = 'Z';  // must not be read into entry 7
    column_record column{};
    column.joint_spec = static_cast<int16_t>(GetParam().selected);
    column.placed_joint() = static_cast<int16_t>(GetParam().placed);
    // The old text shows that the label is overwritten even where the expected result is empty.
    std::string label = "old";
    EXPECT_EQ(column_joint_label(column, label), GetParam().code);
    EXPECT_EQ(label, GetParam().label);
}

// Only a choice of 0 falls back to the placed joint. With 3 placed, a choice of -1 still gives the
// asterisk and 51 still gives an empty label with code 0.
CASE_TABLE(Cases, ColumnJointLabel,
           vk_test::case_list(label_case{"chosen", 5, 3, 5, "HD10"},
                              label_case{"placed_before_any_choice", 0, 3, 3, "HD5"},
                              label_case{"no_suitable_joint", -1, 3, -1, "*"},
                              label_case{"chosen_past_the_table", 51, 3, 0, ""},
                              label_case{"none", 0, 0, 0, ""},
                              label_case{"symbol_filling_its_slot", 7, 0, 7, "HD-FULL8"}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
