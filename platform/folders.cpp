/*
 * Asks the operating system about the process and its files, converting paths to native form on
 * the way in and to CP932 on the way out. The program folder is worked out once, on first use, and
 * kept until set_program_folder replaces it; the current directory is read afresh at each call.
 */
#include "platform/folders.h"

#include "platform/files.h"

#include <QDir>
#include <QTemporaryFile>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string folder_of_running_program() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return ".";
    const std::string path(buffer, static_cast<size_t>(length));
    const size_t slash = path.find_last_of('/');
    // A program directly in the root has its last slash at 0, where substr would give an empty
    // path; "/opt/a" gives "/opt".
    return program_path(slash == 0 ? "/" : path.substr(0, slash));
}

std::string& program_folder_value() {
    static std::string folder = folder_of_running_program();
    return folder;
}

}  // namespace

const std::string& program_folder() { return program_folder_value(); }

void set_program_folder(const std::string& cp932_folder) { program_folder_value() = cp932_folder; }

std::string current_directory() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return ".";
    return program_path(buffer);
}

bool set_current_directory(const std::string& cp932_folder) {
    return chdir(native_path(cp932_folder).c_str()) == 0;
}

bool is_executable_file(const std::string& cp932_path) {
    const std::string native = native_path(cp932_path);
    struct stat status {};
    // Folders can pass the X_OK test too, so the file type is checked as well.
    return stat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode)
           && access(native.c_str(), X_OK) == 0;
}

std::string create_temporary_file(const std::string& suffix) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vk_XXXXXX")
                        + QString::fromUtf8(native_path(suffix).c_str()));
    // Otherwise the file would be deleted when `file` goes out of scope on return.
    file.setAutoRemove(false);
    if (!file.open()) return std::string();
    return program_path(file.fileName().toUtf8().toStdString());
}

}  // namespace platform
