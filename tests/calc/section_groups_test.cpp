// The section groups of columns and beams: renumbered storey by storey in ascending section
// size on the members and their check results, and listed as text lines and as the
// column-and-beam table. Members are placed in code on small storeys (six spans of 2 m),
// each with its check result, and their results set directly.
#include "calc/member_design/section_groups.h"

#include "model/result_lists.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "report/member_design/section_group_lists.h"
#include "tests/calc/plan_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// The tests place members with chosen groups and sizes on a small plan, then renumber or list
// those groups and compare the outcome. A placed member and its check result are linked by a
// number counted from 1, and both start with the same group, so a renumbering has to change the
// two together. Results are read back by walking the storey tables in placing order, which works
// because placing fills the slots in sequence. The listing tests skip the renumbering and print
// the groups as they were placed into a text target.
enum class part { column, beam, log, bearing_wall, wall };

// A member on storey index `storey`: a column at grid numbers (line, 1), any other part
// along X from (1, line) to (2, line). `expected` is its group after the renumbering.
struct placed_member {
    // Counted from 0, while the print functions take a number one higher: members on index 1 are
    // printed by asking for storey 2.
    int storey;
    part kind;
    int line;
    int group;
    // Sizes are in centimetres. For a log the width is the diameter, and a column with depth 0 is
    // listed as square, so 10.7 and 0 print as 10.7 × 10.7.
    float width;
    float depth;
    // Becomes the report or output flag of the member; with 0 the member takes no part in ranking
    // the groups.
    int checked;
    // 0 means the member loses its group. The listing tests do not read this field.
    int expected;
};

// `kind` picks which groups are renumbered and which check results are read back; it has to suit
// the parts in `members`, since one call handles either columns or beams.
struct numbering_case {
    const char* name;
    int kind;
    std::vector<placed_member> members;
};

// A template because beams, walls and bearing walls are separate record types that share these
// field names. Columns keep the same facts under other names and are filled in place_column.
template <typename Record>
void give_beam_fields(Record& member, const placed_member& m, int check_number) {
    member.design.section_number = static_cast<int16_t>(m.group);
    member.design.report_flag = static_cast<int16_t>(m.checked);
    member.design_width = m.width;
    member.design_depth = m.depth;
    // Counted from 1, so the record sits at index check_number - 1 of the beam check results.
    member.design.section_check_number = static_cast<int16_t>(check_number);
}

class SectionGroups : public ::testing::Test {
protected:
    // Six spans give seven grid lines each way; the forty-column test needs all seven rows.
    void SetUp() override {
        start_plan_model(3, std::vector<double>(6, 2.0), std::vector<double>(6, 2.0));
    }

    // Places the members, each with its own check result (numbered in order from 1) that
    // carries the member's group.
    static void place(const std::vector<placed_member>& members) {
        // The result lists are global, and the check numbers are taken from their sizes, so
        // leftovers of an earlier test would shift every number.
        result_lists.column_check_results.clear();
        result_lists.beam_check_results.clear();
        for (const placed_member& m : members) {
            if (m.kind == part::column) {
                // The size is read before the record is appended, so the first column gets number
                // 1 and its record index 0. Columns and beam parts are numbered separately, each
                // in its own list.
                place_column(m, static_cast<int>(result_lists.column_check_results.size()) + 1);
                result_lists.column_check_results.emplace_back();
                result_lists.column_check_results.back().group_number() =
                    static_cast<int16_t>(m.group);
                continue;
            }
            place_beam_part(m, static_cast<int>(result_lists.beam_check_results.size()) + 1);
            result_lists.beam_check_results.emplace_back();
            result_lists.beam_check_results.back().section_number() = static_cast<int16_t>(m.group);
        }
        // The counts must follow the lists: a check number above its count is ignored by the
        // renumbering, even where the list holds a record.
        vkcom.column_check_count = static_cast<int>(result_lists.column_check_results.size());
        vkcom.beam_check_count = static_cast<int>(result_lists.beam_check_results.size());
        // The index has to be rebuilt after the last member is placed, because the renumbering
        // finds members through their nodes.
        rebuild_node_index();
    }

    // Takes the next free slot of the storey and raises its count, so repeated calls append. It
    // adds no check result and leaves the node index stale; the caller sees to both.
    static void place_column(const placed_member& m, int check_number) {
        column_record& column = vkcom.c_h[m.storey][vkcom.hcnt[column_kind][m.storey]++];
        // The slot is reset first, so no field of a previous occupant stays beside those set
        // below.
        column = column_record{};
        column.grid_x = static_cast<int16_t>(m.line);
        column.grid_y = 1;
        column.d = m.width;
        column.size_y() = m.depth;
        column.group_number = static_cast<int16_t>(m.group);
        column.output_flag = static_cast<int16_t>(m.checked);
        column.output_number = static_cast<int16_t>(check_number);
    }

    static void place_beam_part(const placed_member& m, int check_number) {
        switch (m.kind) {
        case part::bearing_wall:
            give_beam_fields(add_plan_bearing_wall(m.storey, 1, m.line, 2, m.line), m,
                             check_number);
            break;
        case part::wall:
            give_beam_fields(add_plan_wall(m.storey, 1, m.line, 2, m.line), m, check_number);
            break;
        // Beams and logs come here; columns do not, because place handles them before calling this
        // method. A log is an ordinary beam record that differs only in its type.
        default: {
            beam_record& beam = add_plan_beam(m.storey, 1, m.line, 2, m.line);
            if (m.kind == part::log) beam.dt = log_beam;
            give_beam_fields(beam, m, check_number);
        }
        }
    }

    // The target is selected before printing so that the lines can be read back from it. The
    // return value of the print function is not looked at.
    static Lines printed(int (*print)(int, int), int storey, int kind) {
        select_text_target(nullptr, 1);
        print(storey, kind);
        return current_text_target_lines();
    }

    OutputFixture output;
};

// Beams and logs share one table; their groups are read back in placing order.
std::vector<int> groups_after(const std::vector<placed_member>& members) {
    std::vector<int> groups;
    // One counter per table and storey, starting at 0, repeats the way the slots were filled. This
    // holds only while the members passed are the ones placed, in the same order, on storeys that
    // were empty before.
    int columns[storey_slot_count] = {}, beams[storey_slot_count] = {},
        bearing_walls[storey_slot_count] = {}, walls[storey_slot_count] = {};
    for (const placed_member& m : members) {
        const int s = m.storey;
        switch (m.kind) {
        case part::column: groups.push_back(vkcom.c_h[s][columns[s]++].group_number); break;
        case part::bearing_wall:
            groups.push_back(vkcom.w_h[s][bearing_walls[s]++].design.section_number);
            break;
        case part::wall:
            groups.push_back(vkcom.k_h[s][walls[s]++].design.section_number);
            break;
        default:
            groups.push_back(vkcom.g_h[s][beams[s]++].design.section_number);
            break;
        }
    }
    return groups;
}

// Beams, logs, walls and bearing walls share one result list, so its order is the placing order
// across all these parts and storeys. The whole list is read, whatever the check count says.
std::vector<int> check_result_groups(int kind) {
    std::vector<int> groups;
    if (kind == group_kind_columns)
        for (const column_check_record& record : result_lists.column_check_results)
            groups.push_back(record.group_number());
    else
        for (beam_check_record& record : result_lists.beam_check_results)
            groups.push_back(record.section_number());
    return groups;
}

// Each row gives storey, part, line, old group, width, depth, checked and expected group. Width
// decides before depth: 10.5 × 24, 10.5 × 30 and 12 × 24 become 1, 2 and 3. Sizes as close as
// 24.0005 and 24 count as equal, and then the lower old number goes first, so 4 becomes 1 and 7
// becomes 2 although 7 was placed first. In the swap case, groups 1 and 2 trade numbers; rewriting
// one after the other without marking what is done would turn a fresh 2 back into 1.
const std::vector<numbering_case> numbering_cases = {
    {"EachStoreyIsNumberedFromOne",
     group_kind_beams,
     {{0, part::beam, 1, 5, 12.0f, 24.0f, 1, 2},
      {0, part::beam, 2, 2, 10.5f, 30.0f, 1, 1},
      {1, part::beam, 1, 7, 10.5f, 24.0f, 1, 1},
      {1, part::beam, 2, 2, 12.0f, 30.0f, 1, 2}}},
    {"NarrowerFirstThenShallower",
     group_kind_beams,
     {{0, part::bearing_wall, 1, 5, 12.0f, 24.0f, 1, 3},
      {0, part::wall, 2, 2, 10.5f, 30.0f, 1, 2},
      {0, part::beam, 3, 9, 10.5f, 24.0f, 1, 1}}},
    {"EqualSectionsKeepTheirOrderAndStayTwoGroups",
     group_kind_beams,
     {{0, part::beam, 1, 7, 10.5f, 24.0005f, 1, 2}, {0, part::beam, 2, 4, 10.50005f, 24.0f, 1, 1}}},
    {"ASectionOfFiveMetresIsNumberedAfterTheSmallerOnes",
     group_kind_beams,
     {{0, part::beam, 1, 1, 10.5f, 24.0f, 1, 1},
      {0, part::beam, 2, 2, 520.0f, 30.0f, 1, 3},
      {0, part::beam, 3, 3, 12.0f, 24.0f, 1, 2}}},
    {"SwappedNumbersRewriteEveryMemberOnce",
     group_kind_beams,
     {{0, part::beam, 1, 1, 12.0f, 30.0f, 1, 2},
      {0, part::beam, 2, 2, 10.5f, 24.0f, 1, 1},
      {0, part::beam, 3, 1, 12.0f, 30.0f, 1, 2},
      {0, part::log, 4, 2, 10.5f, 24.0f, 1, 1}}},
    // An unchecked bearing wall hides the wall and the beam behind it at its node; the
    // unchecked beam on line 2 is passed over; none of them counts as in use.
    {"UncheckedMembersAreNotTaken",
     group_kind_beams,
     {{0, part::bearing_wall, 1, 2, 9.0f, 9.0f, 0, 2},
      {0, part::wall, 1, 3, 10.5f, 21.0f, 1, 3},
      {0, part::beam, 1, 4, 10.5f, 22.0f, 1, 4},
      {0, part::beam, 2, 6, 9.0f, 9.0f, 0, 6},
      {0, part::beam, 3, 8, 12.0f, 24.0f, 1, 1}}},
    // Columns rank by width alone; an unchecked column follows its group, or loses a group
    // no checked column carries.
    {"ColumnsOfAGroupNoCheckedColumnCarriesLoseIt",
     group_kind_columns,
     {{0, part::column, 1, 3, 12.0f, 0.0f, 1, 2},
      {0, part::column, 2, 1, 10.5f, 15.0f, 1, 1},
      {0, part::column, 3, 5, 9.0f, 0.0f, 0, 0},
      {0, part::column, 4, 3, 13.5f, 0.0f, 0, 2},
      {1, part::column, 1, 9, 10.5f, 0.0f, 1, 1}}},
};

class Renumbering : public SectionGroups,
                    public ::testing::WithParamInterface<numbering_case> {};

// The expected lists are built in placing order, to match what groups_after and
// check_result_groups return.
CASE_TEST(Renumbering, MembersAndCheckResultsTakeTheNewNumbersAndASecondRunKeepsThem) {
    const numbering_case& c = GetParam();
    place(c.members);
    std::vector<int> expected, expected_results;
    for (const placed_member& m : c.members) {
        expected.push_back(m.expected);
        // A member that loses its group leaves its check result as it was.
        expected_results.push_back(m.expected != 0 ? m.expected : m.group);
    }
    // The second run starts from the numbers the first one wrote. Equal sections would trade
    // places here if their order did not follow the current group numbers.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(number_section_groups(c.kind), 0);
        EXPECT_EQ(groups_after(c.members), expected) << "run " << run;
        EXPECT_EQ(check_result_groups(c.kind), expected_results) << "run " << run;
    }
}

CASE_TABLE(SectionGroups, Renumbering, numbering_cases,
           [](const ::testing::TestParamInfo<numbering_case>& info) {
               // The case name becomes part of the test name, so it must be unique in the table
               // and made of letters, digits or underscores.
               return std::string(info.param.name);
           });

// Without the flag these members would become 2, 1, 1, 2, as in the first numbering case. With it,
// both the members and their check results keep 5, 2, 7, 2.
TEST_F(SectionGroups, AProjectKeepingItsNumbersChangesNothing) {
    const std::vector<placed_member> members = numbering_cases[0].members;
    place(members);
    vkcom.keep_beam_numbering = 1;
    number_section_groups(group_kind_beams);
    EXPECT_EQ(groups_after(members), (std::vector<int>{5, 2, 7, 2}));
    EXPECT_EQ(check_result_groups(group_kind_beams), (std::vector<int>{5, 2, 7, 2}));
}

TEST_F(SectionGroups, ACheckResultNumberBeyondTheResultsWritesNothing) {
    place({{0, part::beam, 1, 5, 12.0f, 24.0f, 1, 1}});
    // The beam still carries check number 1 and the record still exists, but the count now says
    // there are none. The member goes from 5 to 1 while the record keeps 5, so the bound is the
    // count and not the length of the list.
    vkcom.beam_check_count = 0;
    number_section_groups(group_kind_beams);
    EXPECT_EQ(vkcom.g_h[0][0].design.section_number, 1);
    EXPECT_EQ(result_lists.beam_check_results[0].section_number(), 5);
}

// Group k is 10.0 + 0.1k wide, so each printed width tells its group: 13.4 belongs to C34. Only
// group 1 has a depth of its own.
TEST_F(SectionGroups, FortyColumnGroupsAreListedOnThirtyThreeLines) {
    std::vector<placed_member> columns;
    for (int k = 1; k <= 40; ++k)
        columns.push_back({0, part::column, 1, k, 10.0f + 0.1f * static_cast<float>(k),
                           k == 1 ? 12.0f : 0.0f, 1, k});
    // Seven columns a grid line: groups 1-7 on X1 ... groups 36-40 on X6.
    place({});
    for (size_t k = 0; k < columns.size(); ++k) {
        // Index 39, which is group 40, lands on X6 (39 / 7 + 1) and row 5 (39 % 7 + 1), so no two
        // columns share a node.
        columns[k].line = static_cast<int>(k / 7) + 1;
        place_column(columns[k], 0);
        // place_column puts every column on row 1, so the row is corrected afterwards. Slot k is
        // the column just placed, because the storey started empty.
        vkcom.c_h[0][k].grid_y = static_cast<int16_t>(k % 7 + 1);
    }
    // The index made by the empty place call knows none of these columns.
    rebuild_node_index();
    const Lines lines = printed(print_section_group_list, 1, group_kind_columns);
    ASSERT_EQ(lines.size(), 33u);
    // The list runs down 33 lines and then starts a second column: group 34 stands beside group 1,
    // and group 40 beside group 7.
    EXPECT_EQ(lines[0], "C1   : 10.1 × 12.0      C34 : 13.4 × 13.4");
    EXPECT_EQ(lines[6], "C7   : 10.7 × 10.7      C40 : 14.0 × 14.0");
    // From group 8 on there is no partner on the right, and the line ends after its only entry.
    EXPECT_EQ(lines[7], "C8   : 10.8 × 10.8");
    EXPECT_EQ(lines[32], "C33  : 13.3 × 13.3");
    EXPECT_TRUE(matches_golden(fixture_path("calc/column_group_list.txt"), utf8_text(lines)));
}

// The listing keeps the numbers 3 and 12 as they are and prints no lines for the groups between
// them.
TEST_F(SectionGroups, ALogGroupIsListedWithItsDiameter) {
    place({{0, part::log, 1, 3, 18.0f, 0.0f, 1, 3}, {0, part::beam, 2, 12, 10.5f, 24.0f, 1, 12}});
    EXPECT_EQ(printed(print_section_group_list, 1, group_kind_beams),
              (Lines{"G3   : 18.0 φ     ", "G12  : 10.5 × 24.0"}));
}

// Three column groups stand against five beam groups, so the last two rows have an empty column
// side. The unchecked column of group 4 must not fill one of them, and the wall and the bearing
// wall are listed among the beams as G5 and G4.
TEST_F(SectionGroups, TheColumnAndBeamTableHasARowPerGroupOfTheLongerList) {
    place({{1, part::column, 1, 1, 10.5f, 0.0f, 1, 1},
           {1, part::column, 2, 2, 12.0f, 0.0f, 1, 2},
           {1, part::column, 3, 3, 12.0f, 15.0f, 1, 3},
           {1, part::column, 4, 4, 12.0f, 15.0f, 0, 4},
           {1, part::beam, 1, 1, 10.5f, 18.0f, 1, 1},
           {1, part::beam, 2, 2, 10.5f, 24.0f, 1, 2},
           {1, part::log, 3, 3, 15.0f, 0.0f, 1, 3},
           {1, part::bearing_wall, 4, 4, 12.0f, 30.0f, 1, 4},
           {1, part::wall, 5, 5, 12.0f, 36.0f, 1, 5}});
    // The offset is added to the storey number in the title, so storey 2 is headed 3階.
    vkcom.zone_info.storey_number_offset = 1;
    select_text_target(nullptr, 1);
    print_member_list_table(2);
    const Lines lines = current_text_target_lines();
    ASSERT_EQ(lines.size(), 15u);
    // Position 0 means the title line has to begin with this text; what follows it is left to the
    // golden file.
    EXPECT_EQ(lines[1].find("│      3階   柱・梁 表"), 0u);
    // Lengths are counted in bytes. The text is in CP932, where a full-width character takes two
    // bytes and two columns, so equal lengths mean that the right border lines up.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), lines[0].size()) << "one width: " << line;
    EXPECT_EQ(lines[11],
              "│          │                      │  G4      │ 12.0 × 30.0         │");
    EXPECT_EQ(lines[13],
              "│          │                      │  G5      │ 12.0 × 36.0         │");
    EXPECT_TRUE(matches_golden(fixture_path("calc/member_list_table.txt"), utf8_text(lines)));
}

}  // namespace
}  // namespace vk_test
