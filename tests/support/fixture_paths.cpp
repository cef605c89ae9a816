/*
 * Builds fixture paths below VK_FIXTURE_DIR and compares produced bytes with a golden file, which
 * must match exactly.
 */
#include "tests/support/fixture_paths.h"

#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <cstring>

namespace vk_test {

std::string fixture_path(const std::string& relative) {
    return std::string(VK_FIXTURE_DIR) + "/" + relative;
}

bool matches_golden(const std::string& golden_path, const std::string& produced) {
    const char* bless = std::getenv("VK_BLESS");
    // Only the exact value 1 overwrites the golden file; the result is then true without a
    // comparison.
    if (bless && std::strcmp(bless, "1") == 0) {
        write_file_bytes(golden_path, produced);
        return true;
    }
    if (read_file_bytes(golden_path) == produced) return true;
    write_file_bytes(golden_path + ".out", produced);
    return false;
}

}  // namespace vk_test
