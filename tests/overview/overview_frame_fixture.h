// The overview program started in a folder of its own: its settings (the recent files),
// its start folder and its documents live there, and a new document is dated 31 March
// 2005. Documents and projects of the tests are written by the program's own writers.
#pragma once

#include "model/building_model.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "overview/dizez_doc.h"
#include "overview/main_frame.h"
#include "overview/program_start.h"
#include "platform/form.h"
#include "platform/prompt_script.h"
#include "platform/settings.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vk_test {

class OverviewFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::set_settings_folder(folder.path());
        set_date_source([] { return calendar_date{2005, 3, 31}; });
        reset_model(false);
        set_new_project_defaults();
    }

    void TearDown() override {
        platform::free_form(MainFrame);
        set_date_source(nullptr);
        platform::set_settings_folder("");
    }

    // Runs the program's start with these arguments, up to its message loop.
    bool start(const std::vector<std::string>& arguments = {}) {
        return create_overview_program_forms(document, arguments);
    }

    std::string file(const std::string& name) const { return folder.file(name); }

    // Writes `name` as an overview document whose building name is `building` and whose
    // project is `project`.
    void write_document(const std::string& name, const std::string& building,
                        const std::string& project = std::string()) {
        overview_document record;
        record.make_new({2024, 1, 10});
        record.set_text(doc_field::building_name, building);
        record.set_text(doc_field::source_project_path, project);
        const std::vector<unsigned char>& image = record.image();
        write_file_bytes(file(name), std::string(image.begin(), image.end()));
    }

    // Writes `name` as the main program saves a project named `project_name`; the model
    // is a new project again afterwards.
    void write_project(const std::string& name, const char* project_name) {
        std::strcpy(vkcom.general_items.project_name, project_name);
        ASSERT_EQ(write_project_file(file(name).c_str()), 0);
        reset_model(false);
        set_new_project_defaults();
    }

    void script(platform::PromptKind kind, const std::string& text, int answer = 1,
                const std::string& chosen = std::string()) {
        platform::script_prompt(kind, text, answer, chosen);
    }

    static constexpr const char* filter = "Tobrin概要ファイル(*.ovz)|*.ovz;*.OVZ";

    TempFolder folder;
    StartFolderScope start_folder_scope{folder.path()};
    CDizezDoc document;
};

}  // namespace vk_test
