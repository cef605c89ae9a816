// Projects for the roof program's tests: a start folder of its own, projects built in code
// on top of a new project and written by the program's writer, and the sample project.
#pragma once

#include "model/building_model.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "roof/building_overlay.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vk_test {

class RoofProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
    }
    void TearDown() override { roof::close_building_overlay(); }

    // Spans in metres from the first grid line on.
    static void set_spans(const std::vector<double>& x, const std::vector<double>& y) {
        building_shape_area& shape = vkcom.building_shape;
        for (int k = 1; k < grid_table_slots; ++k) {
            shape.span_lengths_x[k] = k <= int(x.size()) ? x[k - 1] : 0.0;
            shape.span_lengths_y[k] = k <= int(y.size()) ? y[k - 1] : 0.0;
        }
        recount_spnmax();
    }

    // The model as it stands, written as `<name>.VKP`; returns the project name.
    std::string write_project(const std::string& name) {
        const std::string project = folder.file(name);
        EXPECT_EQ(write_project_file((project + ".VKP").c_str()), 0);
        return project;
    }

    // A shipped sample project with its roof file; SAMPLE1 has 2 x 3 spans of 3640 and
    // 2730 mm and one storey.
    std::string copy_sample(const std::string& name = "SAMPLE1") {
        for (const char* extension : {".VKP", ".yne"})
            std::filesystem::copy_file(
                VK_TEST_SOURCE_DIR "/../data/samples/" + name + extension,
                folder.file(name + extension));
        return folder.file(name);
    }

    TempFolder folder;
    StartFolderScope start_folder{folder.path()};
};

}  // namespace vk_test
