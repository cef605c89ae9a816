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

// Points the program's start folder at `folder` while alive (the master tables, list
// files and recovery copies of the code under test then land there), and back afterwards.
class StartFolderScope {
public:
    explicit StartFolderScope(const std::string& folder);
    ~StartFolderScope();
    StartFolderScope(const StartFolderScope&) = delete;
    StartFolderScope& operator=(const StartFolderScope&) = delete;

private:
    std::string previous_;
};

// Whole content of a file as bytes; empty when it cannot be read.
std::string read_file_bytes(const std::string& path);
// Writes bytes to a file directly (test set-up only), replacing it.
void write_file_bytes(const std::string& path, const std::string& bytes);

}  // namespace vk_test
