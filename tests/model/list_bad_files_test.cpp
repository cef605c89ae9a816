// Files whose construction-list and joint-table sections break a capacity of the model
// are bad files.
#include "model/building_model.h"
#include "tests/model/project_fixtures.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SpecBadFile : public ::testing::TestWithParam<const char*> {};

// A bad section must fail the whole read with bad_project_file, rather than being skipped or
// shortened to fit.
CASE_TEST(SpecBadFile, IsReportedAndLeavesANewProject) {
    EXPECT_EQ(vk_test::read_project_fixture(std::string("list_sections/") + GetParam() + ".VKP"),
              bad_project_file);
    // The number of beam settings has to be zero whichever section was at fault, so nothing read
    // before the error remains counted.
    EXPECT_EQ(vkcom.hcnt[4][0], 0);
}

// Each name is a fixture's file name without folder and extension, for example
// list_sections/bad_opening_count.VKP.
CASE_TABLE(Fixtures, SpecBadFile,
           vk_test::case_list("bad_beam_settings_storey", "bad_beam_settings_storey_short_line",
                              "bad_beam_settings_grid_line", "bad_beam_settings_count",
                              "bad_column_joint_count", "bad_horizontal_joint_groups",
                              "bad_horizontal_joints_per_group", "bad_brace_end_count",
                              "bad_opening_count"));

}  // namespace
