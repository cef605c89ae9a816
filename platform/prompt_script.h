// Scripted answers for the prompts the user would otherwise answer: message boxes, file
// dialogs, the print dialog and modal forms.
//
// While the script is enabled (the test programs enable it at start), no prompt is shown:
// each prompt takes the next queued answer, whose kind and text must match. A prompt that
// does not match, or that comes when nothing is queued, is recorded as a failure and gets
// the answer a closed window would give; so does nothing further. Answers left queued at
// the end of a test are failures too.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class PromptKind {
    confirm_box,      // show_confirm_box: answer 1
    yes_no,           // ask_yes_no: 1 Yes, 0 No, 2 closed by Esc or the close box
    warning_box,      // a warning box with a caption
    information_box,  // an information box with a caption
    fatal_box,        // the roof program's fatal-error box
    open_file,        // open-file dialog: answer 1 with `file`, or 0 for cancel
    save_file,        // save-file dialog: answer 1 with `file`, or 0 for cancel
    print_dialog,     // print dialog: 1 print (to `file` as PDF when given), 0 cancel
    printer_setup,    // printer set-up: 1 OK, 0 cancel
    modal_form,       // a modal form: answered by its callback or by the modal result
    error_box,        // an error that escaped an event handler: answer 1
    yes_no_cancel,    // a Yes/No/Cancel question: 1 Yes, 0 No, 2 Cancel
};

class Form;

struct ScriptedPrompt {
    PromptKind kind;
    std::string expected_text;  // the prompt's text or caption, CP932, compared byte for byte
    int answer = 1;
    std::string file;           // the file chosen in a file or print dialog
    // A modal form's driver: sets the form's controls as the user would and may close it
    // with a modal result; when it leaves none, the form closes with `answer`.
    std::function<void(Form&)> drive;
};

void enable_prompt_script();
bool prompt_script_enabled();
// Turns the script off or on again: the real boxes and dialogs show while it is off.
void set_prompt_script_enabled(bool enabled);

// Queues the answer to the next prompt.
void script_prompt(PromptKind kind, const std::string& expected_text, int answer = 1,
                   const std::string& file = std::string());

// Queues a modal form (expected by its caption), driven by the callback while it shows;
// `answer` is its modal result when the callback sets none.
void script_modal_form(const std::string& caption, int answer,
                       std::function<void(Form&)> drive = nullptr);

// Records a failure of the script (a prompt that cannot be answered as scripted).
void report_prompt_problem(const std::string& problem);

// Takes the next queued answer for a prompt being shown. Returns false (and records a
// failure naming the prompt) when none matches.
bool take_scripted_answer(PromptKind kind, const std::string& text, ScriptedPrompt& answer);

// The texts of every prompt seen so far, in order (for tests that check what was asked).
const std::vector<std::string>& prompts_seen();

// Failures so far plus every answer still queued; clears the script and the record.
std::vector<std::string> finish_prompt_script();

}  // namespace platform
