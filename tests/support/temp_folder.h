// A folder of its own for each test, removed with everything in it when the test ends.
#pragma once

#include <string>

namespace vk_test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, without a trailing '/'.
    const std::string& path() const { return path_; }
    // The path of a file in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Whole content of a file as bytes; empty when it cannot be read.
std::string read_file_bytes(const std::string& path);
// Writes bytes to a file directly (test set-up only), replacing it.
void write_file_bytes(const std::string& path, const std::string& bytes);

}  // namespace vk_test
