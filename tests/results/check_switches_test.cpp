// The output and calculation switches of whole check groups: set on every member of the
// group on every storey and nothing else, tested across the group, and kept by the project
// file in the members' own words while the check result sections keep their bytes.
#include "results/figures/check_switches.h"

#include "model/project_file.h"
#include "tests/results/check_page_fixture.h"
#include "tests/support/new_project_basis.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;

class CheckSwitches : public ::testing::Test {
protected:
    // Column check 1 stands for three columns on both storeys, check 2 for one; beam check 1
    // for a beam on each storey, a bearing wall and a wall, check 2 for one beam.
    CheckSwitches() {
        check_building(3, 3, 2);
        group_columns = {&add_column(0, 0, 0, 1), &add_column(0, 2, 2, 1, 0),
                         &add_column(1, 0, 0, 1)};
        other_column = &add_column(1, 2, 2, 2);
        group_beams = {&add_beam(0, 1, 1, 2, 1, 1, 1), &add_beam(1, 1, 1, 1, 3, 1, 2)};
        group_bearing_wall = &add_bearing_wall(0, 1, 2, 3, 2, 1, 2);
        group_wall = &add_wall(1, 3, 1, 3, 3, 1, 2);
        other_beam = &add_beam(0, 2, 1, 3, 1, 2, 1);
        hold_check_results(2, 2);
    }
    ~CheckSwitches() override {
        clear_check_pages();
        reset_model(true);
    }

    // The chosen switch of the group's beam, bearing wall, wall and other beam members.
    std::vector<int> beam_switches(int which) const {
        auto of = [&](const auto* m) {
            return int{which == calculation_switch_flag ? m->design.calculation_switch
                                                        : m->design.output_switch};
        };
        return {of(group_beams[0]), of(group_beams[1]), of(group_bearing_wall), of(group_wall),
                of(other_beam)};
    }
    std::vector<int> column_switches() const {
        std::vector<int> switches;
        for (const column_record* c : group_columns) switches.push_back(c->output_switch);
        switches.push_back(other_column->output_switch);
        return switches;
    }

    std::vector<column_record*> group_columns;
    column_record* other_column = nullptr;
    std::vector<beam_record*> group_beams;
    bearing_wall_record* group_bearing_wall = nullptr;
    wall_record* group_wall = nullptr;
    beam_record* other_beam = nullptr;
};

TEST_F(CheckSwitches, NotPrintingOneColumnLeavesOutItsWholeGroup) {
    EXPECT_EQ(set_column_group_output(0, 1), 3);
    EXPECT_EQ(column_switches(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(column_group_has_output(0, 1), 1);
    EXPECT_EQ(column_group_has_output(0, 0), 0);
    EXPECT_EQ(column_group_has_output(1, 1), 0);
    EXPECT_EQ(set_column_group_output(2, 1), 0);

    EXPECT_EQ(set_column_group_output(-1, 1), -1);
    EXPECT_EQ(column_group_has_output(-1, 0), 0);
    EXPECT_EQ(column_switches(), (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(CheckSwitches, BeamGroupsSetEitherSwitchOnEveryMember) {
    EXPECT_EQ(set_beam_group_flag(0, calculation_switch_flag, 1), 4);
    EXPECT_EQ(beam_switches(calculation_switch_flag), (std::vector<int>{1, 1, 1, 1, 0}));
    EXPECT_EQ(beam_switches(0), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(set_beam_group_flag(0, 7, 1), 4);  // any other value: the output switch
    EXPECT_EQ(beam_switches(0), (std::vector<int>{1, 1, 1, 1, 0}));

    EXPECT_EQ(set_beam_group_flag(-1, 0, 1), -1);
    EXPECT_EQ(beam_group_has_flag(-1, 0, 1), 0);
}

// A group whose members disagree counts as printed while one of them is.
TEST_F(CheckSwitches, AGroupWithOnePrintedMemberTestsAsPrinted) {
    group_wall->design.output_switch = 1;
    EXPECT_EQ(beam_group_has_flag(0, 0, 0), 1);
    EXPECT_EQ(beam_group_has_flag(0, 0, 1), 1);
    EXPECT_EQ(beam_group_has_flag(0, calculation_switch_flag, 1), 0);
    set_beam_group_flag(0, 0, 1);
    EXPECT_EQ(beam_group_has_flag(0, 0, 0), 0);
    EXPECT_EQ(beam_group_has_flag(1, 0, 0), 1);
}

// The lines of the section whose marker line holds the tag, up to the next marker.
std::vector<std::string> section_lines(const std::string& bytes, const std::string& tag) {
    std::vector<std::string> lines;
    bool inside = false;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = bytes.substr(start, end - start);
        const bool marker = line.rfind("*_", 0) == 0;
        if (marker) inside = line.find(tag) != std::string::npos;
        if (inside) lines.push_back(line);
    }
    return lines;
}

TEST_F(CheckSwitches, TheProjectFileKeepsTheSwitchesAndTheCheckResultBytes) {
    result_lists.column_check_results[0].lk() = 2.73f;
    result_lists.column_check_results[1].report_skip() = 1;
    result_lists.beam_check_results[0].span() = 364;
    result_lists.beam_check_results[1].report_skip() = 1;
    result_lists.beam_check_results[1].detailed_check() = 1;
    enter_new_project_shape();
    TempFolder folder;
    StartFolderScope start(folder.path());
    ASSERT_EQ(write_project_file(folder.file("before.VKP").c_str()), 0);

    set_column_group_output(0, 1);
    set_beam_group_flag(0, 0, 1);
    set_beam_group_flag(0, calculation_switch_flag, 1);
    ASSERT_EQ(write_project_file(folder.file("after.VKP").c_str()), 0);
    ASSERT_EQ(read_project_file(folder.file("after.VKP").c_str()), 0);

    EXPECT_EQ(column_group_has_output(0, 0), 0);
    EXPECT_EQ(column_group_has_output(1, 0), 1);
    EXPECT_EQ(beam_group_has_flag(0, 0, 0), 0);
    EXPECT_EQ(beam_group_has_flag(0, calculation_switch_flag, 0), 0);
    EXPECT_EQ(beam_group_has_flag(1, 0, 0), 1);
    EXPECT_EQ(beam_group_has_flag(1, calculation_switch_flag, 0), 1);
    EXPECT_EQ(set_beam_group_flag(0, 0, 1), 4);

    const std::string before = read_file_bytes(folder.file("before.VKP"));
    const std::string after = read_file_bytes(folder.file("after.VKP"));
    EXPECT_NE(before, after);
    for (const char* tag : {"_CKEN_", "_GKEN_"}) {
        const std::vector<std::string> kept = section_lines(before, tag);
        EXPECT_GT(kept.size(), 2u) << tag;
        EXPECT_EQ(section_lines(after, tag), kept) << tag;
    }
}

}  // namespace
