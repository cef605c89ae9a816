// Where the test fixtures and golden files live, and the golden-file comparison.
#pragma once

#include <string>

namespace vk_test {

// Path of a file under tests/fixtures/.
std::string fixture_path(const std::string& relative);

// Compares produced bytes with the golden file at `golden_path`. On a mismatch the
// produced bytes are kept beside it as `<golden_path>.out`; with VK_BLESS=1 in the
// environment the golden file is replaced instead. Returns true when they agree.
bool matches_golden(const std::string& golden_path, const std::string& produced);

}  // namespace vk_test
