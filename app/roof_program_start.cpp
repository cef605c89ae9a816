// The button 屋根: the roof program edits the current project's roof data file while the
// main window waits, and the main window reloads that file when it ends.
#include "app/main_form.h"

#include "calc/roof_load/roof_file.h"
#include "input/text_input_form.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/processes.h"

void TMainForm::Button45Click() {
    // The roof program lies beside the running program, never in the working directory.
    const std::string roof_program = platform::program_folder() + "/veda";
    const std::string start_failed = "屋根プログラムの起動に失敗しました[" + roof_program + "]";
    if (!platform::is_executable_file(roof_program)) {
        show_confirm_box(start_failed);
        return;
    }
    if (ask_yes_no("データを上書き保存します。よろしいですか？") != 1) return;
    main_flags[2] = 0;
    if (save_project() != 0) return;

    hide();
    platform::process_messages();
    const std::string working_directory = platform::current_directory();
    // The project path as the first argument makes the roof program edit this project,
    // whatever the recent-project list names first.
    // The roof program takes a few seconds before its window is up: a notice stands in
    // for the hidden main window until then.
    const int exit_code = platform::run_program_and_wait(roof_program, {project_path},
                                                         "屋根プログラムを起動しています…");
    platform::set_current_directory(working_directory);
    load_roof_file(project_path);
    text_input_model_changed_elsewhere();
    show();
    if (exit_code == -1) show_confirm_box(start_failed);
}
