/*
 * Loads a program's INI file into a map, answers reads and takes changes there, and touches the
 * disk again only in save. The path is fixed when the store is constructed, so set_settings_folder
 * has to be called before that. Because the map is sorted by section and then key, save meets each
 * section's entries together and needs one heading for each. The file's own order and its lines
 * without "=" are not carried over.
 */
#include "platform/settings.h"

#include "platform/files.h"
#include "platform/qt_bridge.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::string& chosen_folder() {
    static std::string folder;
    return folder;
}

std::string default_folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset, here and for HOME below, where "." stands in.
    if (config && *config) return program_path(config) + "/vk_suite";
    const char* home = std::getenv("HOME");
    return program_path(home && *home ? home : ".") + "/.config/vk_suite";
}

}  // namespace

std::string settings_folder() {
    return chosen_folder().empty() ? default_folder() : chosen_folder();
}

void set_settings_folder(const std::string& cp932_folder) { chosen_folder() = cp932_folder; }

SettingsStore::SettingsStore(const std::string& program)
    : path_(settings_folder() + "/" + program + ".ini") {
    FILE* file = open_for_reading(path_);
    if (!file) return;
    std::string line;
    std::string section;
    while (read_line(file, line)) {
        // Entries before the first heading belong to the section with the empty name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        // The first "=" divides the line, so "a=b=c" gives key "a" and value "b=c". When a key
        // comes twice in a section, the later line wins.
        const size_t equals = line.find('=');
        if (equals != std::string::npos) values_[{section, line.substr(0, equals)}] = line.substr(equals + 1);
    }
    std::fclose(file);
}

std::string SettingsStore::read(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
    auto found = values_.find({section, key});
    return found == values_.end() ? fallback : found->second;
}

// Line breaks would split an entry when it is read back, so a value keeps none.
void SettingsStore::write(const std::string& section, const std::string& key,
                          const std::string& value) {
    std::string kept;
    for (char ch : value)
        if (ch != '\r' && ch != '\n') kept.push_back(ch);
    values_[{section, key}] = kept;
}

void SettingsStore::remove(const std::string& section, const std::string& key) {
    values_.erase({section, key});
}

bool SettingsStore::save() const {
    QDir().mkpath(to_qt(settings_folder()));
    AtomicFileWriter writer(path_);
    if (!writer.is_open()) return false;
    std::string section;
    // Needed because a section with an empty name equals the initial value of `section` and would
    // otherwise get no heading.
    bool first = true;
    for (const auto& [where, value] : values_) {
        if (first || where.first != section) {
            section = where.first;
            first = false;
            // A failed line marks the writer and the loop carries on; the result comes from
            // commit.
            if (!write_line(writer.stream(), "[" + section + "]")) writer.mark_failed();
        }
        if (!write_line(writer.stream(), where.second + "=" + value)) writer.mark_failed();
    }
    return writer.commit();
}

}  // namespace platform
