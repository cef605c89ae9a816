/*
 * Makes a uniquely named folder for a test and deletes it with the object, swaps the program's
 * start folder for the life of a scope, and reads and writes whole files as raw bytes.
 */
#include "tests/support/temp_folder.h"

#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vk_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk_test_XXXXXX").string();
    // mkdtemp fills in the six X in place, so the pattern is the real path only once it succeeds.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Owner rights come back first, since a folder left read-only could not be emptied; the error
    // code keeps the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

StartFolderScope::StartFolderScope(const std::string& folder)
    : previous_(platform::start_folder()) {
    platform::set_start_folder(folder);
}

StartFolderScope::~StartFolderScope() { platform::set_start_folder(previous_); }

std::string read_file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    return bytes.str();
}

void write_file_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vk_test
