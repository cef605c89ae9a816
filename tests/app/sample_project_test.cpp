// The sample project of data/samples is the sample building written by the program after
// the text input has shown and stored it, as every save does: opening the sample and closing
// it again then finds nothing changed. Every shipped sample calculates without a fault of
// its own in the working folder that the start script prepares.
#include "app/keisan_form.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "platform/form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/sample_building.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vk_test {
namespace {

TEST(SampleProject, IsTheSampleBuildingAsTheProgramWritesIt) {
    TempFolder folder;
    StartFolderScope start_folder(folder.path());
    // The sample starts as a new project does after the start script: with the shipped
    // column-end joints.
    write_file_bytes(folder.file("CJOIN.TXT"),
                     read_file_bytes(VK_TEST_SOURCE_DIR "/../data/CJOIN.TXT"));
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

// The working folder as the start script leaves it: everything of data/ copied in, the
// sample projects in samples/; the sample is the project the program reopens at its start.
class SampleCalculationTest : public MainWindowTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::copy(VK_TEST_SOURCE_DIR "/../data", folder.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing);
        write_file_bytes(file("VKFNAM.TXT"), file("samples/" + std::string(GetParam())) + "\r\n");
        start();
    }

    // The lines of both calculation logs that report a fault of the input or of the run,
    // one a line.
    static std::string fault_lines() {
        std::string faults;
        for (platform::RichEdit* log : {&Keisan->RichEdit1, &Keisan->RichEdit2})
            for (const std::string& line : log->lines())
                if (line.find("入力エラー") != std::string::npos ||
                    line.find("計算エラー") != std::string::npos)
                    faults += line + "\n";
        return faults;
    }
};

TEST_P(SampleCalculationTest, SimpleAndDetailedCalculationsReportNoFault) {
    ASSERT_STREQ(vkcom.general_items.project_name, GetParam());
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button1Click();
    const std::string simple_faults = fault_lines();
    EXPECT_TRUE(simple_faults.empty()) << "簡易計算:\n" << simple_faults;
    Keisan->Button2Click();
    const std::string detailed_faults = fault_lines();
    EXPECT_TRUE(detailed_faults.empty()) << "詳細計算:\n" << detailed_faults;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleCalculationTest, ::testing::Values("SAMPLE1"));

}  // namespace
}  // namespace vk_test
