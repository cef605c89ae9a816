// Tests of files in the start folder: each test gets a fresh start folder and a cleared
// model, and File New is a model reset followed by the new-project values.
#pragma once

#include "model/building_model.h"
#include "model/new_project.h"
#include "model/project_sections.h"
#include "platform/files.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace vk_test {

class StartFolderTest : public ::testing::Test {
protected:
    StartFolderTest() { reset_model(true); }

    // A file of the start folder.
    std::string start_file(const std::string& name) const { return folder_.file(name); }
    // Copies a fixture of tests/fixtures/masters into the start folder as `name`.
    void install_fixture(const std::string& fixture, const std::string& name) const {
        write_file_bytes(start_file(name), read_file_bytes(fixture_path("masters/" + fixture)));
    }

    TempFolder folder_;

private:
    StartFolderScope start_folder_{folder_.path()};
};

// File New: the model reset of the command, then the new-project values.
inline void start_new_project() {
    reset_model(false);
    set_new_project_defaults();
}

// Bytes of a master file made of two banner lines and the sections written in turn.
inline std::string master_file_bytes(
    const std::vector<std::function<int(int, project_stream&)>>& sections) {
    return written_bytes([&](project_stream& file) {
        file.print("banner 1\nbanner 2\n");
        for (const auto& section : sections) section(section_write_mode, file);
    });
}

// Read-only files mean nothing to root, who may write them all the same.
inline bool running_as_root() {
    return geteuid() == 0;
}

// The bytes of a table, to compare it whole.
template <typename Table>
std::string table_bytes(const Table& table) {
    return std::string(reinterpret_cast<const char*>(&table), sizeof table);
}

}  // namespace vk_test
