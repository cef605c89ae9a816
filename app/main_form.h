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
    platform::MenuItem KE1{&File1, "KE1", "DXFからの取込み(&D)"};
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
    // The buttons that open the working windows, laid out by Label3Click.
    platform::Button Button2{&Panel1, "Button2", "一般事項"};
    platform::Button Button5{&Panel1, "Button5", "一般事２"};
    platform::Button Button4{&Panel1, "Button4", "通り"};
    platform::Button Button3{&Panel1, "Button3", "荷重"};
    platform::Button Button8{&Panel1, "Button8", "木材等"};
    platform::Button Button9{&Panel1, "Button9", "設計方針"};
    platform::Button Button7{&Panel1, "Button7", "使用材料"};
    platform::Button Button35{&Panel1, "Button35", "算定条件"};
    platform::Button Button12{&Panel1, "Button12", "耐力壁"};
    platform::Button Button15{&Panel1, "Button15", "壁"};
    platform::Button Button11{&Panel1, "Button11", "柱"};
    platform::Button Button13{&Panel1, "Button13", "大梁"};
    platform::Button Button14{&Panel1, "Button14", "床"};
    platform::Button Button18{&Panel1, "Button18", "片持梁"};
    platform::Button Button16{&Panel1, "Button16", "小梁"};
    platform::Button Button17{&Panel1, "Button17", "丸太"};
    platform::Button Button44{&Panel1, "Button44", "床倍率"};
    platform::Button Button6{&Panel1, "Button6", "図心設定"};
    platform::Button Button19{&Panel1, "Button19", "モニタ"};
    platform::Button Button20{&Panel1, "Button20", "計算"};
    platform::Button Button21{&Panel1, "Button21", "結果表示"};
    platform::Button Button31{&Panel1, "Button31", "印刷"};
    platform::Button Button36{&Panel3, "Button36", "接合部"};
    platform::Button Button26{&Panel3, "Button26", "２次部材"};
    platform::Button Button29{&Panel3, "Button29", "基礎"};
    platform::Button Button27{&Panel3, "Button27", "地中梁"};
    platform::Button Button28{&Panel3, "Button28", "土台"};
    platform::Button Button47{&Panel3, "Button47", "ﾁｪｯｸﾘｽﾄ"};
    platform::Button Button48{&Panel3, "Button48", "壁床仕様"};
    platform::Button Button22{&Panel3, "Button22", "柱追加"};
    platform::Button Button25{&Panel3, "Button25", "通し柱"};
    platform::Button Button41{&Panel3, "Button41", "柱金物等"};
    platform::Button Button38{&Panel3, "Button38", "筋かい"};
    platform::Button Button23{&Panel3, "Button23", "柱検定"};
    platform::Button Button24{&Panel3, "Button24", "梁検定"};
    platform::Button Button33{&Panel3, "Button33", "柱ｸﾞﾙｰﾌﾟ"};
    platform::Button Button34{&Panel3, "Button34", "梁ｸﾞﾙｰﾌﾟ"};
    platform::Button Button46{&Panel3, "Button46", "基礎梁"};
    platform::Button Button30{&Panel3, "Button30", "特殊"};
    // Which storey's columns the placement editor shows beside the input storey's.
    platform::RadioGroup RadioGroup1{&Panel3, "RadioGroup1", "柱表示"};
    // Mode switches never shown nor changed; other code reads them as constants.
    platform::CheckBox CheckBox1{this, "CheckBox1", "簡易"};
    platform::CheckBox CheckBox2{this, "CheckBox2", "評価"};
    platform::CheckBox CheckBox3{this, "CheckBox3", "選択"};
    platform::CheckBox CheckBox4{this, "CheckBox4", "基準"};
    platform::CheckBox CheckBox5{this, "CheckBox5", "CB5"};
    platform::PopupMenu PopupMenu1;
    platform::MenuItem K1{&PopupMenu1, "K1", "入力パネルをかくす"};
    platform::MenuItem K2{&PopupMenu1, "K2", "サブパネルをかくす"};
    platform::MenuItem K3{&PopupMenu1, "K3", "メッセージバーをかくす"};
    platform::MenuItem Window1{&MainMenu1, "Window1", "ｳｨﾝﾄﾞｳ(&W)"};
    platform::MenuItem WindowCascadeItem{&Window1, "WindowCascadeItem", "重ねて表示(&C)"};
    platform::MenuItem WindowTileItem{&Window1, "WindowTileItem", "並べて表示(&T)"};
    platform::MenuItem WindowArrangeItem{&Window1, "WindowArrangeItem", "ｱｲｺﾝの整列(&A)"};
    platform::MenuItem WindowMinimizeItem{&Window1, "WindowMinimizeItem", "すべてをｱｲｺﾝ化(&M)"};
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
    // Opens the project file `path` as File Open and the recent entries open the file
    // chosen: the file read, the windows refreshed (the text input filled from the model
    // and stored back, which works out the design loads from the finish lines) and the
    // project settled for the change check.
    void open_chosen_project(std::string path);
    // Hands the project to the roof program and takes its roof data back.
    void Button45Click();
    // Lays out the buttons of the working windows, once at start.
    void Label3Click();
    // The pop-up items that hide and show the input panel, the sub panel and the status bar.
    void K1Click();
    // Imports floor drawings: the placement editor on its first tab, then the DXF dialog.
    void KE1Click();
    void K2Click();
    void K3Click();
    void RadioGroup1Click();
    void WindowCascadeItemClick();
    void WindowTileItemClick();
    void WindowArrangeItemClick();
    void WindowMinimizeItemClick();

    // Saves the project (a named one to its file, an unnamed one through the save dialog).
    // 0 when saved, 1 when the dialog was cancelled, 2 when the write failed.
    int save_project();

    // True while a project command runs; other commands and close requests are refused.
    bool command_running() const { return command_running_; }

private:
    void lay_out_controls();
    void bind_events();
    void bind_work_window_buttons();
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

// Takes the project as the windows now hold it as the one the change check compares with:
// after the project is begun, opened or saved, and once the program's windows are built,
// since the text input words some values of the model its own way.
void remember_settled_project();

// Copies the recovery copy DRAVEL.CRN of the start folder to "(BACK_UP).VKP" beside it.
void preserve_recovery_copy();

// "<start folder>/<name>".
std::string start_folder_file(const std::string& name);
