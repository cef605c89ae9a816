#include "app/recent_projects.h"

#include "app/main_form.h"
#include "calc/roof_load/roof_file.h"
#include "output/version_text.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string recent_list_path() { return start_folder_file("VKFNAM.TXT"); }

// The save dialog offers the open project's own folder and name, and the open dialog the
// same folder: the one of the project opened last, also when the start reopened it.
void preset_file_dialogs(TMainForm& form) {
    platform::SaveDialog& dialog = form.SaveDialog1;
    const size_t slash = project_path.find_last_of('/');
    if (slash == std::string::npos) {
        dialog.file_name = project_path;
        dialog.initial_folder = "../TOBRIN4DATA";
    } else {
        dialog.file_name = project_path.substr(slash + 1);
        dialog.initial_folder = project_path.substr(0, slash);
        form.OpenDialog.initial_folder = dialog.initial_folder;
    }
}

// Whether the project file can be opened at all: a file that is gone, or a folder of that
// name, fails at every start until its entry leaves the list.
bool project_file_opens(const std::string& path) {
    FILE* file = platform::open_for_reading(path);
    if (!file) return false;
    std::fclose(file);
    return true;
}

void show_recent_items(const std::vector<std::string>& entries) {
    platform::MenuItem* items[] = {&MainForm->N11, &MainForm->N12, &MainForm->N13,
                                   &MainForm->N14, &MainForm->N15};
    const int shown = std::min<int>(static_cast<int>(entries.size()), recent_projects_read);
    for (int k = 0; k < shown; ++k) {
        items[k]->set_caption("&" + std::to_string(k) + ":" + entries[k]);
        items[k]->set_visible(true);
    }
}

}  // namespace

std::vector<std::string> read_recent_projects() {
    return platform::read_text_lines(recent_list_path(), recent_projects_read);
}

bool write_recent_projects(const std::vector<std::string>& entries) {
    return platform::write_text_lines(recent_list_path(), entries);
}

std::string main_window_caption() {
    return std::string("Tobrin(大) ver") + get_version_text() + " [" + project_path + "]";
}

int update_recent_projects(int mode) {
    std::vector<std::string> entries = read_recent_projects();
    if (mode == 1) {
        main_flags[0] = 0;
        entries.erase(std::remove(entries.begin(), entries.end(), project_path), entries.end());
        entries.insert(entries.begin(), project_path);
        write_recent_projects(entries);  // a list that cannot be written is left as it was
    } else {
        main_flags[0] = 1;
        const bool open_newest = !entries.empty() && main_flags[1];
        main_flags[1] = 0;
        if (open_newest) {
            std::string newest = entries.front() + ".VKP";
            if (!project_file_opens(newest)) {
                entries.erase(entries.begin());
                write_recent_projects(entries);  // a list that cannot be written stays
            }
            open_project(newest);
            return 0;
        }
    }
    show_recent_items(entries);
    MainForm->set_caption(main_window_caption());
    preset_file_dialogs(*MainForm);
    load_roof_file(project_path);
    return 0;
}
