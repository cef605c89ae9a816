// The sample project of data/samples is the sample building written by the program after
// the text input has shown and stored it, as every save does: opening the sample and closing
// it again then finds nothing changed.
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "platform/form.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/sample_building.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

TEST(SampleProject, IsTheSampleBuildingAsTheProgramWritesIt) {
    TempFolder folder;
    StartFolderScope start_folder(folder.path());
    reset_model(false);
    set_new_project_defaults();
    add_sample_building();
    platform::create_form(Tinp);
    Tinp->Label82Click();
    platform::free_form(Tinp);
    const std::string written = folder.file("SAMPLE1.VKP");
    ASSERT_EQ(write_project_file(written.c_str()), 0);
    EXPECT_TRUE(matches_golden(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.VKP",
                               read_file_bytes(written)));
}

}  // namespace
}  // namespace vk_test
