#include "app/main_form.h"

#include "app/haichi_form.h"
#include "app/monitor_form.h"
#include "app/recent_projects.h"
#include "calc/calc_sequences.h"
#include "calc/roof_load/roof_file.h"
#include "calc/wall_strengths.h"
#include "input/dead_loads.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/master_files.h"
#include "model/member_tables.h"
#include "model/new_project.h"
#include "model/no_number_lines.h"
#include "model/project_file.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/fonts.h"

#include <cstring>

const char* const unnamed_project_name = "新規データ";
std::string project_path;
int main_flags[5] = {1, 1, 0, 0, 0};
TMainForm* MainForm = nullptr;

namespace {

// Both dialogs offer the project file and the two other data files that read alike; the
// patterns match the names whatever their case, and "*" also matches names without a dot.
const char* const project_file_filter =
    "ﾃﾞｰﾀﾌｧｲﾙ (*VKP)|*.VKP|全て(*.*)|*|他データ１(*.VKA)|*.VKA|他データ２(*.VKB)|*.VKB";

// The open dialog starts in the data folder of the earlier version where it exists.
const char* const earlier_data_folder = "/ZELTA/TOBRIN3DATA";

// The model written as a project file, as bytes; false when it cannot be written. It goes
// to a scratch file of its own, so that no file beside the project is ever touched.
bool written_project(std::string& bytes) {
    const std::string probe = platform::create_temporary_file(".CHK");
    if (probe.empty()) return false;
    const bool written = write_project_file(probe.c_str()) == 0 && platform::read_whole_file(probe, bytes);
    platform::remove_file(probe);
    return written;
}

// The project file the model made when it was last begun, opened or saved: what the
// change check compares with, so that only a change of the user's counts.
std::string settled_project;

// True when the model, written as a project, differs from the project as it was begun,
// opened or saved last (or cannot be written). The write also refreshes the recovery copy.
bool project_changed() {
    std::string project;
    if (!written_project(project)) return true;
    platform::write_file_atomically(start_folder_file("DRAVEL.CRN"), project);
    return project != settled_project;
}

// Where the file leaves what the program writes: a section and its line, or a line of the
// file outside every section (line 1: no header of a version the program reads, or not
// that of the version the file's lines are of).
std::string refusal_text(const refused_project_value& refused) {
    if (refused.entry == no_section && refused.line == 1)
        return "1行目がこのファイルの版のヘッダではありません";
    if (refused.entry == no_section) return std::to_string(refused.line) + "行目が不正です";
    return section_title(refused.entry) + " " + std::to_string(refused.line) + "行目の値が不正です";
}

// The place in the project file where the reader stopped with `result`, one line each for
// the section the file ends in and the value refused; empty where it stopped at none.
std::string place_refused(int result) {
    std::string place;
    if (result == cut_short_project_file)
        place += "\nファイルが「" + project_file_section_cut_short() + "」の途中で終わっています";
    if (const std::optional<refused_project_value>& refused = project_file_value_refused())
        place += "\n" + refusal_text(*refused);
    return place;
}

// Saves the model as `file_name`. A failure is told with its number among the save
// commands and, where the reader would refuse the model, the value and its place; the file
// is then as it was.
bool saved_as(const std::string& file_name, int failure_number) {
    const int result = save_project_file(file_name.c_str());
    if (result == 0) return true;
    show_confirm_box("データの書き込みに失敗しました(" + std::to_string(failure_number) + ")[" +
                     file_name + "]" + place_refused(result));
    return false;
}

std::string without_extension(const std::string& file_name) {
    return file_name.size() > 4 ? file_name.substr(0, file_name.size() - 4) : file_name;
}

}  // namespace

void remember_settled_project() {
    if (!written_project(settled_project)) settled_project.clear();
}

const std::string& get_project_path() { return project_path; }

int set_quit_without_saving(int value) {
    main_flags[3] = value;
    return value;
}

std::string start_folder_file(const std::string& name) {
    return platform::start_folder() + "/" + name;
}

void preserve_recovery_copy() {
    // Nothing is copied when there is no recovery copy yet.
    platform::copy_file(start_folder_file("DRAVEL.CRN"), start_folder_file("(BACK_UP).VKP"));
}

void open_project(std::string& path) {
    if (compare_files(start_folder_file("DRAVEL.CRN").c_str(), path.c_str()) != 0)
        preserve_recovery_copy();
    const int read_result = read_project_file(path.c_str());
    std::memset(vkcom.calc_once_flags, 0, sizeof vkcom.calc_once_flags);
    if (read_result != 0) {
        // The reader left a new project: it stays unnamed, so that no later save can put
        // an empty project over the file that failed to read.
        show_confirm_box("データの読み込みに失敗しました[" + path + "]" +
                         place_refused(read_result));
        project_path = unnamed_project_name;
        update_recent_projects(0);
        remember_settled_project();
        return;
    }
    if (path.size() >= 4) path.resize(path.size() - 4);
    project_path = path;
    update_recent_projects(1);
    remember_settled_project();
}

TMainForm::TMainForm() : platform::Form("MainForm", platform::FormKind::mdi_frame) {
    current_zone = 0;
    lay_out_controls();
    bind_events();
}

TMainForm::~TMainForm() = default;

void TMainForm::lay_out_controls() {
    set_bounds(0, 0, 800, 600);
    set_window_state(platform::WindowState::maximized);
    set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);

    File1.set_hint("ﾌｧｲﾙ操作に関するｺﾏﾝﾄﾞ");
    FileNewItem.set_hint("新規の物件データを作成します");
    FileSaveItem.set_enabled(false);
    FileSaveAsItem.set_enabled(false);
    for (platform::MenuItem* item : {&N11, &N12, &N13, &N14, &N15}) item->set_visible(false);

    StatusBar.set_align(platform::Align::bottom);
    Panel1.set_align(platform::Align::right);
    Panel1.set_width(63);
    // The three speed buttons share the panel's top row above the first input button,
    // inside the panel's width.
    platform::SpeedButton* speed_buttons[] = {&OpenBtn, &SaveBtn, &ExitBtn};
    for (int i = 0; i < 3; ++i) speed_buttons[i]->set_bounds(1 + 20 * i, 1, 20, 22);
    OpenBtn.set_hint("開く|既存の物件ﾌｧｲﾙを読み込みます");
    SaveBtn.set_hint("保存|現在の物件データをファイルに上書き保存します");
    SaveBtn.set_enabled(false);
    ExitBtn.set_hint("終了|アプリケーションを終了します");
    Button32.set_bounds(2, 490, 60, 22);
    Button32.set_hint("プログラムを終了します");
    Panel3.set_align(platform::Align::right);
    Panel3.set_width(66);
    Button45.set_bounds(2, 350, 60, 20);
    Button45.set_hint("入力の難しい屋根等の配置画面を表示します");
    Memo2.hide();
    RichEdit2.hide();

    OpenDialog.default_extension = "VKP";
    OpenDialog.filter = project_file_filter;
    OpenDialog.file_must_exist = true;
    OpenDialog.initial_folder = platform::folder_exists(earlier_data_folder)
                                    ? earlier_data_folder
                                    : platform::current_directory();
    SaveDialog1.default_extension = "VKP";
    SaveDialog1.filter = project_file_filter;
    SaveDialog1.overwrite_prompt = true;
}

void TMainForm::bind_events() {
    on_create = [this] { FormCreate(); };
    on_close = [this](platform::CloseAction& action) { FormClose(action); };
    on_destroy = [this] { FormDestroy(); };
    FileNewItem.on_click = [this] { run_command([this] { FileNewItemClick(); }); };
    auto open = [this] { run_command([this] { FileOpenItemClick(); }); };
    FileOpenItem.on_click = open;
    OpenBtn.on_click = open;
    auto save = [this] { run_command([this] { FileSaveItemClick(); }); };
    FileSaveItem.on_click = save;
    SaveBtn.on_click = save;
    FileSaveAsItem.on_click = [this] { run_command([this] { FileSaveAsItemClick(); }); };
    K4.on_click = [this] { K4Click(); };
    for (platform::Control* exit : std::initializer_list<platform::Control*>{&ExitBtn, &Button32})
        exit->on_click = [this] { FileExitItemClick(); };
    FileExitItem.on_click = [this] { FileExitItemClick(); };
    platform::MenuItem* recent[] = {&N11, &N12, &N13, &N14, &N15};
    for (int k = 0; k < 5; ++k)
        recent[k]->on_click = [this, k] { run_command([this, k] { RecentItemClick(k); }); };
    Button45.on_click = [this] { run_command([this] { Button45Click(); }); };
    bind_work_window_buttons();
}

void TMainForm::run_command(const std::function<void()>& command) {
    // Nothing replaces or saves the project while a calculation works on it.
    if (command_running_ || calculation_in_progress()) return;
    // The flag is cleared however the command ends, so that an error shown by the
    // platform never leaves the window refusing every later command and its own close.
    struct clear_on_exit {
        bool& flag;
        ~clear_on_exit() { flag = false; }
    } clear{command_running_};
    command_running_ = true;
    command();
}

bool TMainForm::changes_settled() {
    main_flags[2] = 0;
    Label2Click();
    if (main_flags[2] != 1) return true;
    main_flags[2] = 0;
    return false;
}

void TMainForm::FormCreate() {
    platform::ApplicationEvents& events = platform::application_events();
    events.on_hint = [this](const std::string& hint) { StatusBar.set_simple_text(hint); };
    events.on_active_form_change = [this] { UpdateMenuItems(); };
    run_command([this] { FileNewItemClick(); });
}

void TMainForm::FormDestroy() {
    platform::ApplicationEvents& events = platform::application_events();
    events.on_hint = nullptr;
    events.on_active_form_change = nullptr;
}

void TMainForm::FormClose(platform::CloseAction& action) {
    if (command_running_ || calculation_in_progress()) {
        action = platform::CloseAction::none;
        return;
    }
    if (!main_flags[3]) {
        bool settled = true;
        run_command([this, &settled] { settled = changes_settled(); });
        if (!settled) {
            action = platform::CloseAction::none;
            return;
        }
    }
    vkcom.closing_flag = 1;
}

void TMainForm::UpdateMenuItems() {
    const bool any_window = mdi_child_count() > 0;
    FileSaveItem.set_enabled(any_window);
    FileSaveAsItem.set_enabled(any_window);
    SaveBtn.set_enabled(any_window);
    for (platform::MenuItem* command :
         {&WindowCascadeItem, &WindowTileItem, &WindowArrangeItem, &WindowMinimizeItem})
        command->set_enabled(any_window);
}

void TMainForm::FileNewItemClick() {
    if (!main_flags[1] && !changes_settled()) return;
    main_flags[0] = 1;
    reset_model(false);
    set_new_project_defaults();
    if (const master_value_taken& taken = master_value_taken_as_default(); !taken.file_name.empty())
        show_confirm_box("マスタ[" + taken.file_name + "] " + std::to_string(taken.line) +
                         "行目の値が範囲外のため、初期値としました");
    recount_spnmax();
    preserve_recovery_copy();
    project_path = unnamed_project_name;
    update_recent_projects(0);
    Label1Click();
    remember_settled_project();
}

void TMainForm::FileOpenItemClick() {
    if (!changes_settled()) return;
    if (!OpenDialog.execute()) return;
    open_chosen_project(OpenDialog.file_name);
}

void TMainForm::RecentItemClick(int index) {
    if (!changes_settled()) return;
    platform::MenuItem* items[] = {&N11, &N12, &N13, &N14, &N15};
    open_chosen_project(items[index]->caption().substr(3) + ".VKP");
}

void TMainForm::open_chosen_project(std::string path) {
    open_project(path);
    Label1Click();
    remember_settled_project();
}

void TMainForm::preset_save_dialog_for_unnamed_project() {
    SaveDialog1.file_name = vkcom.general_items.project_name;
    SaveDialog1.initial_folder = "../TOBRIN4DATA";
}

int TMainForm::save_project() {
    // A file only ever holds the strengths as entered.
    restore_wall_strengths();
    if (main_flags[0]) {
        preset_save_dialog_for_unnamed_project();
        main_flags[2] = 1;
        if (!SaveDialog1.execute()) return 1;
        store_text_input();
        if (!saved_as(SaveDialog1.file_name, 1)) return 2;
        main_flags[2] = 0;
        project_path = without_extension(SaveDialog1.file_name);
        update_recent_projects(1);
        remember_settled_project();
        return 0;
    }
    const std::string file_name = project_path + ".VKP";
    store_text_input();
    if (!saved_as(file_name, 2)) return 2;
    remember_settled_project();
    return 0;
}

void TMainForm::FileSaveItemClick() { save_project(); }

int TMainForm::save_as() {
    store_text_input();
    restore_wall_strengths();
    if (main_flags[0]) preset_save_dialog_for_unnamed_project();
    main_flags[2] = 1;
    if (!SaveDialog1.execute()) return 1;
    if (!saved_as(SaveDialog1.file_name, 3)) return 2;
    main_flags[2] = 0;
    project_path = without_extension(SaveDialog1.file_name);
    save_roof_file(project_path);
    update_recent_projects(1);
    main_flags[0] = 0;
    remember_settled_project();
    return 0;
}

void TMainForm::FileSaveAsItemClick() { save_as(); }

void TMainForm::FileSaveAsItemClick2() {
    close_placement_editor();
    create_text_input_maximised();
    save_as();
}

void TMainForm::FileExitItemClick() { close(); }

void TMainForm::K4Click() {
    if (command_running_) return;
    bool confirmed = false;
    run_command([&confirmed] { confirmed = ask_yes_no("保存せずに終了してよろしいですか") == 1; });
    if (!confirmed) return;
    set_quit_without_saving(1);
    close();
}

void TMainForm::Label1Click() {
    rebuild_node_index();
    if (Tinp) {
        Tinp->Label81Click();
        Tinp->Label82Click();
        Tinp->clear_calculator_results();
    } else {
        // The text input's store works out the design loads from the finish lines; without
        // it the calculation would take a project as opened with no loads at all.
        evaluate_dead_load_kinds();
    }
    current_zone = 0;
    if (Haiti) {
        Haiti->Label2Click();
        Haiti->centre_plan_view();
        Haiti->Button1Click();
        Haiti->Panel4.hide();
    }
    if (Moni) {
        Moni->centre_views();
        Moni->Button1Click();
    }
}

void TMainForm::close_placement_editor() {
    if (Haiti) platform::free_form(Haiti);
}

void TMainForm::Label2Click() {
    close_placement_editor();
    if (Tinp)
        Tinp->Label82Click();
    else
        create_text_input_maximised();
    restore_wall_strengths();
    if (!project_changed()) return;
    const int answer = ask_yes_no("変更が保存されていません！保存しますか？");
    // Esc or the close box answer neither: the quit or the opening that asked is abandoned
    // and the edits stay; only いいえ lets them go.
    if (answer == 2) main_flags[2] = 1;
    if (answer != 1) return;
    if (main_flags[0]) {
        FileSaveAsItemClick2();
        return;
    }
    // A project with a file is saved to it; a failed save stops the command that asked.
    if (save_project() != 0) main_flags[2] = 1;
}

