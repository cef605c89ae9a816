// The main window: the MDI frame of the main program, its project commands (new, open,
// save, save as, quit), the check for unsaved changes, the recovery and backup copies,
// and the process-wide state of the open project.
#pragma once

#include "platform/buttons.h"
#include "platform/file_dialogs.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/print_dialogs.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

#include <functional>
#include <string>

// The name an unnamed project goes by.
extern const char* const unnamed_project_name;  // "新規データ"

// Full path of the open project without its extension; unnamed_project_name while the
// project has no file.
extern std::string project_path;

// [0] the project is unnamed; [1] open the newest recent project at start (cleared after
// its first use); [2] the last save or change check was cancelled or failed: callers set
// it to 0, call, and stop when it is 1 afterwards; [3] quit without saving; [4] unused.
extern int main_flags[5];

const std::string& get_project_path();

// Stores the value into main_flags[3] and returns it.
int set_quit_without_saving(int value);

class TMainForm : public platform::Form {
public:
    TMainForm();
    ~TMainForm() override;

    platform::MainMenu MainMenu1{this};
    platform::MenuItem File1{&MainMenu1, "File1", "ﾌｧｲﾙ(&F)"};
    platform::MenuItem FileNewItem{&File1, "FileNewItem", "新規作成(&N)"};
    platform::MenuItem FileOpenItem{&File1, "FileOpenItem", "開く(&O)"};
    platform::MenuItem FileSaveItem{&File1, "FileSaveItem", "上書き保存(&S)"};
    platform::MenuItem FileSaveAsItem{&File1, "FileSaveAsItem", "名前を付けて保存(&A)..."};
    platform::MenuItem K4{&File1, "K4", "保存せずに終了(&E)"};
    platform::MenuItem N1{&File1, "N1", "-"};
    platform::MenuItem N2{&File1, "N2", "-"};
    platform::MenuItem FileExitItem{&File1, "FileExitItem", "終了(&X)"};
    platform::MenuItem N3{&File1, "N3", "-"};
    platform::MenuItem N11{&File1, "N11", "&0:ﾌｧｲﾙ1"};
    platform::MenuItem N12{&File1, "N12", "&1:ﾌｧｲﾙ2"};
    platform::MenuItem N13{&File1, "N13", "&2:ﾌｧｲﾙ3"};
    platform::MenuItem N14{&File1, "N14", "&3:ﾌｧｲﾙ4"};
    platform::MenuItem N15{&File1, "N15", "&4:ﾌｧｲﾙ5"};

    platform::StatusBar StatusBar{this, "StatusBar"};
    // The input panel along the right edge, and the sub panel left of it.
    platform::Panel Panel1{this, "Panel1"};
    platform::SpeedButton OpenBtn{&Panel1, "OpenBtn", "開く", platform::ButtonGlyph::open};
    platform::SpeedButton SaveBtn{&Panel1, "SaveBtn", "保存", platform::ButtonGlyph::save};
    platform::SpeedButton ExitBtn{&Panel1, "ExitBtn", "終了", platform::ButtonGlyph::close};
    platform::Button Button32{&Panel1, "Button32", "終了"};
    platform::Panel Panel3{this, "Panel3"};
    platform::Button Button45{&Panel3, "Button45", "屋根"};
    // Hidden text panes the report writers fill when no result window shows them.
    platform::Memo Memo2{this, "Memo2"};
    platform::RichEdit RichEdit2{this, "RichEdit2"};

    platform::OpenDialog OpenDialog;
    platform::SaveDialog SaveDialog1;
    platform::PrintDialog PrintDialog1;

    void FormCreate();
    void FormClose(platform::CloseAction& action);
    void FormDestroy();
    void FileNewItemClick();
    void FileOpenItemClick();
    void FileSaveItemClick();
    void FileSaveAsItemClick();
    // Save As as the change check runs it.
    void FileSaveAsItemClick2();
    void FileExitItemClick();
    void K4Click();
    void UpdateMenuItems();
    // Refresh of the open windows after the model was replaced.
    void Label1Click();
    // The change check: sets main_flags[2] to 1 when the user asked to save and the save
    // was cancelled or failed.
    void Label2Click();
    // Opens recent entry `index` (0-4), the one its menu item shows.
    void RecentItemClick(int index);
    // Hands the project to the roof program and takes its roof data back.
    void Button45Click();

    // Saves the project (a named one to its file, an unnamed one through the save dialog).
    // 0 when saved, 1 when the dialog was cancelled, 2 when the write failed.
    int save_project();

    // True while a project command runs; other commands and close requests are refused.
    bool command_running() const { return command_running_; }

private:
    void lay_out_controls();
    void bind_events();
    // Runs a project command unless one runs already.
    void run_command(const std::function<void()>& command);
    // Runs the change check for a command that replaces or closes the project; false when
    // the command must stop.
    bool changes_settled();
    int save_as();
    void preset_save_dialog_for_unnamed_project();
    // Frees the placement editor when it is open.
    void close_placement_editor();

    bool command_running_ = false;
};

extern TMainForm* MainForm;

// Opens a project file: preserves the recovery copy when it differs from the file, reads
// the file and makes it the open project. `path` loses its extension.
void open_project(std::string& path);

// Copies the recovery copy DRAVEL.CRN of the start folder to "(BACK_UP).VKP" beside it.
void preserve_recovery_copy();

// "<start folder>/<name>".
std::string start_folder_file(const std::string& name);
