/*
 * Turns the choices made in the dialog into one request and runs it: the drawings of the ticked
 * floors are read one after another, then their lines are converted together. Button1Click leads
 * from the check of the ticks through build_request and the user's consent to run_dxf_import. Log
 * lines reach the dialog, and progress the main window, through two global hooks that the
 * constructor sets and the destructor clears.
 */
#include "app/dxf_import_dialog.h"

#include "app/dxf_run_report.h"
#include "app/haichi_undo.h"
#include "app/main_form.h"
#include "input/placement_window_link.h"
#include "output/field_bindings.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/text.h"

TDXFGETD* DXFGETD = nullptr;

// All chosen floors must be read before convert_dxf_lines runs: it takes one origin from the line
// clusters of all floors together and measures every member from it, so converting floor by floor
// could shift the floors against each other.
int run_dxf_import(const dxf_import_request& request) {
    add_dxf_log_line("ＤＸＦデータ取込み開始");
    start_dxf_run();
    for (int floor = 0; floor < 3; ++floor) {
        if (request.floor_selected[floor] != 1) continue;
        add_dxf_log_line("===> " + std::to_string(floor + 1) + "階データ");
        set_dxf_current_floor(floor);
        read_dxf_file(request.file_name[floor]);
    }
    end_dxf_run();
    add_dxf_log_line("データ変換中・・・・");
    // A Shift left over from the last mouse gesture would turn every column placement into
    // a change of an existing column; the import only adds members.
    shift_change_flag = 0;
    // The count includes one for the grid lines, so a run that only set grid lines returns 1 and
    // no reason is logged.
    if (convert_dxf_lines(request) == 0) log_why_nothing_was_created(request);
    add_dxf_log_line("ＤＸＦデータ取込み終了");
    // The import pushes no snapshot; the next edit saves the imported state first, so that
    // undoing that edit keeps the imported members.
    undo_ring.pending = 1;
    return 0;
}

TDXFGETD::TDXFGETD() : Form("DXFGETD", platform::FormKind::dialog) {
    set_caption("DXFファイルからのデータの取り込み");
    set_border_style(platform::BorderStyle::dialog);
    for (platform::ComboBox* combo : {&ComboBox1, &ComboBox2, &ComboBox3})
        for (int layer = 0; layer <= dxf_highest_layer_number; ++layer)
            combo->add_item(std::to_string(layer));
    // The boxes stand for columns, walls and main beams in this order. Left as they are, layers 5,
    // 7 and 6 enter the request as 6, 8 and 7.
    ComboBox1.set_text("5");
    ComboBox2.set_text("7");
    ComboBox3.set_text("6");
    RichEdit1.set_scroll_bars(platform::ScrollBars::both);
    RichEdit1.set_read_only(true);
    OpenDialog1.default_extension = "DXF";
    OpenDialog1.filter = "DXFﾌｧｲﾙ|*.DXF";
    OpenDialog1.file_must_exist = true;
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button5.on_click = [this] { Button5Click(); };
    CheckBox1.on_click = [this] { CheckBox1Click(); };
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    set_default_button(&Button1);
    dxf_log_output = [this](const std::string& line) { RichEdit1.add_line(line); };
    // A long conversion shows how far it has come in the main window's status bar, and the
    // windows stay drawn meanwhile.
    dxf_conversion_progress = [](int looked_at, int lines) {
        if (!MainForm) return;
        MainForm->StatusBar.set_simple_text(
            platform::format_text("データ変換中・・・・ %d/%d", looked_at, lines));
        platform::process_messages();
    };
    lay_out();
}

TDXFGETD::~TDXFGETD() {
    // The log hook holds a pointer to this dialog, so it has to go before the controls do; a line
    // logged later would otherwise be added to a destroyed RichEdit1.
    dxf_log_output = nullptr;
    dxf_conversion_progress = nullptr;
}

void TDXFGETD::lay_out() {
    set_client_size(880, 520);
    Label3.set_bounds(16, 12, 90, 18);
    Label4.set_bounds(120, 12, 300, 18);
    // The arrays run in floor order, so one row index serves all three; the rows start at 34, 62
    // and 90.
    platform::CheckBox* floors[] = {&CheckBox4, &CheckBox5, &CheckBox7};
    platform::Button* choosers[] = {&Button3, &Button4, &Button5};
    platform::Edit* paths[] = {&Edit1, &Edit2, &Edit3};
    for (int row = 0; row < 3; ++row) {
        const int top = 34 + row * 28;
        floors[row]->set_bounds(16, top, 60, 22);
        choosers[row]->set_bounds(76, top, 44, 22);
        paths[row]->set_bounds(124, top, 742, 22);
    }
    Label2.set_bounds(16, 124, 120, 18);
    Label1.set_bounds(160, 124, 120, 18);
    CheckBox1.set_bounds(16, 146, 130, 22);
    ComboBox1.set_bounds(160, 146, 60, 22);
    CheckBox2.set_bounds(32, 172, 834, 22);
    CheckBox3.set_bounds(16, 200, 130, 22);
    ComboBox2.set_bounds(160, 200, 60, 22);
    Label5.set_bounds(228, 202, 640, 18);
    CheckBox6.set_bounds(16, 228, 130, 22);
    ComboBox3.set_bounds(160, 228, 60, 22);
    Button1.set_bounds(640, 262, 110, 28);
    Button2.set_bounds(756, 262, 110, 28);
    RichEdit1.set_bounds(16, 300, 850, 206);
}

void TDXFGETD::choose_file(platform::CheckBox& floor, platform::Edit& path) {
    // The floor is ticked before a file is chosen and stays ticked when the user cancels; the path
    // then keeps its earlier text.
    floor.set_checked(true);
    if (OpenDialog1.execute()) path.set_text(OpenDialog1.file_name);
}

void TDXFGETD::Button3Click() { choose_file(CheckBox4, Edit1); }
void TDXFGETD::Button4Click() { choose_file(CheckBox5, Edit2); }
void TDXFGETD::Button5Click() { choose_file(CheckBox7, Edit3); }

void TDXFGETD::CheckBox1Click() { CheckBox2.set_checked(true); }

namespace {

// The layer numbers a drawing's lines can have.
constexpr real_range dxf_layer_range{0, dxf_highest_layer_number};

// The layer of a kind of data, chosen or typed in its box and increased by 1 as a line's layer
// number is kept; a text that is no layer number is refused naming the box.
bool read_layer(const platform::ComboBox& box, const platform::CheckBox& kind, int32_t& layer) {
    const std::optional<int> typed =
        typed_whole_value(box.text(), "取込み元レイヤ(" + kind.caption() + ")", &dxf_layer_range);
    if (typed) layer = *typed + 1;
    return typed.has_value();
}

}  // namespace

std::optional<dxf_import_request> TDXFGETD::build_request() const {
    dxf_import_request request{};
    request.floor_selected[0] = CheckBox4.checked() ? 1 : 0;
    request.floor_selected[1] = CheckBox5.checked() ? 1 : 0;
    request.floor_selected[2] = CheckBox7.checked() ? 1 : 0;
    request.file_name[0] = Edit1.text();
    request.file_name[1] = Edit2.text();
    request.file_name[2] = Edit3.text();
    // The boxes give independent bits: both ticked make 1 | 2 = 3, while CheckBox2 alone makes 2,
    // for which column_pass sets the grid lines and returns before placing a column.
    request.kind_mode[dxf_columns] = (CheckBox1.checked() ? dxf_column_mode_members : 0) |
                                     (CheckBox2.checked() ? dxf_column_mode_grid_lines : 0);
    request.kind_mode[dxf_walls] = CheckBox3.checked() ? 1 : 0;
    request.kind_mode[dxf_main_beams] = CheckBox6.checked() ? 1 : 0;
    // Every layer box is read, even beside an unticked kind, so a bad text there stops the run
    // too. The && ends at the first bad box, so the user hears of one at a time.
    const bool layers = read_layer(ComboBox1, CheckBox1, request.kind_layer[dxf_columns]) &&
                        read_layer(ComboBox2, CheckBox3, request.kind_layer[dxf_walls]) &&
                        read_layer(ComboBox3, CheckBox6, request.kind_layer[dxf_main_beams]);
    if (!layers) return std::nullopt;
    return request;
}

bool TDXFGETD::something_to_import() const {
    const bool floor = CheckBox4.checked() || CheckBox5.checked() || CheckBox7.checked();
    // CheckBox2 counts by itself, since grid lines can be made without placing columns.
    const bool data = CheckBox1.checked() || CheckBox2.checked() || CheckBox3.checked() ||
                      CheckBox6.checked();
    return floor && data;
}

void TDXFGETD::Button1Click() {
    if (!something_to_import()) {
        show_confirm_box("取り込む階と作成するデータを選択してください");
        return;
    }
    const std::optional<dxf_import_request> request = build_request();
    if (!request) return;
    if (ask_yes_no("取り込みによりデータが変更されます！バックアップ等を残し実行してください。"
                   "実行しますか？") != 1)
        return;
    // Cleared only after consent, so answering no keeps the log of the previous run.
    RichEdit1.clear();
    run_dxf_import(*request);
    if (MainForm) MainForm->Label1Click();
}

void TDXFGETD::Button2Click() { set_modal_result(platform::modal_cancel); }
