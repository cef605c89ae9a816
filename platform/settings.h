// The per-user settings store: a few named texts per program (the overview program's
// recent files), kept in an INI file of the user's configuration folder and written
// through the atomic writer.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace platform {

class SettingsStore {
public:
    // Reads the program's settings; a missing or unreadable file gives no settings.
    explicit SettingsStore(const std::string& program);

    std::string read(const std::string& section, const std::string& key,
                     const std::string& fallback = std::string()) const;
    void write(const std::string& section, const std::string& key, const std::string& value);
    void remove(const std::string& section, const std::string& key);
    // Writes the settings file; false when it could not be written (the old file stays).
    bool save() const;

private:
    std::string path_;
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

// The folder of the settings files: $XDG_CONFIG_HOME/vk_suite, or ~/.config/vk_suite.
std::string settings_folder();
// Points the settings elsewhere (tests).
void set_settings_folder(const std::string& cp932_folder);

}  // namespace platform
