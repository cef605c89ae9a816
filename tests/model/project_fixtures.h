// Project files kept as test fixtures, read through the project reader.
#pragma once

#include "model/project_file.h"
#include "tests/support/fixture_paths.h"

#include <string>

namespace vk_test {

// Reads tests/fixtures/<relative> as a project file; returns the reader's result.
inline int read_project_fixture(const std::string& relative) {
    return read_project_file(fixture_path(relative).c_str());
}

}  // namespace vk_test
