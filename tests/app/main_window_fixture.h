// A main window started in a start folder of its own, which is also the current directory
// and holds the master tables. Projects of the tests are written by the program's writer.
#pragma once

#include "app/keisan_form.h"
#include "app/main_form.h"
#include "app/program_start.h"
#include "calc/roof_load/roof_file.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/form.h"
#include "platform/prompt_script.h"
#include "tests/app/editor_state.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace vk_test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        forms_before_start = platform::live_form_count();
        for (const auto& entry : std::filesystem::directory_iterator(VK_TEST_SOURCE_DIR "/../data"))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(),
                                           std::filesystem::path(folder.path())
                                               / entry.path().filename());
        earlier_directory = platform::current_directory();
        platform::set_current_directory(folder.path());
        project_path.clear();
        // Projects a test writes before the start begin from a new project too.
        reset_model(false);
        set_new_project_defaults();
        reset_placement_editor_state();
        const int initial_flags[5] = {1, 1, 0, 0, 0};
        std::memcpy(main_flags, initial_flags, sizeof main_flags);
    }

    void TearDown() override {
        platform::free_form(MainForm);
        // The dialogs the start made outlive the main window, as they do until the program
        // ends; they end with the test, so that none stays behind as the toolkit's focus
        // window and takes the activation from the windows of a later test. Forms a fixture
        // made before the start are its own to free.
        platform::free_forms_made_since(forms_before_start);
        // The output layer forgets the text targets and canvases of the forms just freed.
        reset_output_context();
        // The page set-up the start installed shows a dialog that is gone now.
        page_setup_dialog_hook = nullptr;
        platform::set_current_directory(earlier_directory);
    }

    // Runs the program's start up to its message loop.
    void start() { create_main_program_forms(); }

    // Only the main window and the calculation window with its logs, for tests of a
    // calculation step that need no editor, monitor or input form: far cheaper to start.
    void start_calculation_window() {
        platform::create_form(MainForm);
        platform::create_form(Keisan);
        attach_output_forms(MainForm, nullptr);
    }

    // The working folder as the start script leaves it: everything of data/ copied in, the
    // sample projects in samples/; the sample is the project the program reopens at its
    // start, and the program is started.
    void start_with_sample(const std::string& name) {
        std::filesystem::copy(VK_TEST_SOURCE_DIR "/../data", folder.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing);
        write_file_bytes(file("VKFNAM.TXT"), file("samples/" + name) + "\r\n");
        start();
        ASSERT_EQ(std::string(vkcom.general_items.project_name), name);
        ASSERT_NE(Keisan, nullptr);
    }

    // Puts a sample project (SAMPLE1 unless named) in the start folder and lists it first.
    void provide_sample(const std::string& sample = "SAMPLE1") {
        for (const char* extension : {".VKP", ".yne"})
            std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/" + sample + extension,
                                       file(sample + extension));
        write_file_bytes(file("VKFNAM.TXT"), file(sample) + "\r\n");
    }

    std::string file(const std::string& name) const { return folder.file(name); }
    std::string bytes_of(const std::string& name) const { return read_file_bytes(file(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

    // Writes `<name>.VKP` as the program saves a project it has read, after the store of
    // the text input, with `project_name` as its project name so that a test can tell which
    // project is open. The model then holds that project.
    void write_project(const std::string& name, const char* project_name) {
        const std::string path = file(name + ".VKP");
        std::strcpy(vkcom.general_items.project_name, project_name);
        ASSERT_EQ(write_project_file(path.c_str()), 0);
        ASSERT_EQ(read_project_file(path.c_str()), 0);
        create_text_input();
        platform::free_form(Tinp);
        ASSERT_EQ(write_project_file(path.c_str()), 0);
    }

    // Writes `<name>.yne` holding `planes` roof planes on storey 1.
    void write_roof(const std::string& name, int planes) {
        roof_storey& storey = vkcom.roof_model[0];
        const int kept = storey.plane_count;
        storey.plane_count = planes;
        save_roof_file(file(name));
        storey.plane_count = kept;
    }

    void script(platform::PromptKind kind, const std::string& text, int answer = 1,
                const std::string& chosen = std::string()) {
        platform::script_prompt(kind, text, answer, chosen);
    }

    static std::string caption_of(const std::string& project) {
        return "Tobrin(大) ver4.22 [" + project + "]";
    }

    // The filter both project dialogs show; scripted file dialogs are expected by it.
    static constexpr const char* dialog_filter =
        "ﾃﾞｰﾀﾌｧｲﾙ (*VKP)|*.VKP|全て(*.*)|*|他データ１(*.VKA)|*.VKA|他データ２(*.VKB)|*.VKB";
    static constexpr const char* unsaved_question = "変更が保存されていません！保存しますか？";

    TempFolder folder;
    StartFolderScope start_folder_scope{folder.path()};
    std::string earlier_directory;
    std::size_t forms_before_start = 0;
};

}  // namespace vk_test
