// Files whose specification sections break a capacity of the model are bad files.
#include "model/building_model.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each parameter is the stem of a fixture file in spec_sections, so a new case needs a file of
// that name.
class SpecBadFile : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_P(SpecBadFile, IsReportedAsABadFile) {
    const std::string bytes = vk_test::read_file_bytes(
        vk_test::fixture_path(std::string("spec_sections/") + GetParam() + ".VKP"));
    // Ends the test on an empty fixture, so that the result checked next comes from real contents.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(vk_test::read_sections(bytes), bad_project_file);
}

// The names cover storey and grid line numbers out of bounds as well as counts that are too large
// for the model.
INSTANTIATE_TEST_SUITE_P(Fixtures, SpecBadFile,
                         ::testing::Values("bad_beam_settings_storey",
                                           "bad_beam_settings_grid_line", "bad_beam_settings_count",
                                           "bad_column_joint_count", "bad_horizontal_joint_groups",
                                           "bad_horizontal_joints_per_group", "bad_brace_end_count",
                                           "bad_opening_count"));

}  // namespace
