// The side bar's commands of the roof editor: the mode and kind panels with the status help
// they show, undo and redo over the snapshots of the roof data, 1点戻る, the display boxes,
// the read-out's double click, and the commands 未保存終了 and ﾌｧｲﾙ削除.
#include "calc/roof_load/roof_file.h"
#include "platform/dialogs.h"
#include "roof/click_dispatch.h"
#include "roof/plan_mouse.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"
#include "roof/roof_store_file.h"
#include "roof/roof_undo_ring.h"

#include <string>

namespace roof {

namespace {

using PanelOf = platform::Panel TForm1::*;
using PageOf = platform::TabSheet TForm1::*;
using BoxOf = platform::CheckBox TForm1::*;

// The status help of each mode and kind. Some texts carry ideographic spaces (U+3000)
// after 左ボタン and 右ボタン.
const char* const placing_line_help =
    "左ボタン  クリック: 支持線配置      左ボタン  ドラッグ: 部材選択/選択解除      右ボタン  クリック: 削除実行/キャンセル(一点目入力後)";
const char* const placing_beam_help =
    "左ボタン  クリック: 屋根梁配置      左ボタン  ドラッグ: 部材選択/選択解除      右ボタン  クリック: 削除実行/キャンセル(一点目入力後)";
const char* const placing_strut_help =
    "左ボタン  クリック: 小屋束配置      左ボタン  ドラッグ: 部材選択/選択解除      右ボタン  クリック: 削除実行";
const char* const deleting_help =
    "左ボタン クリック: 部材選択/選択解除   右ボタン クリック: 削除実行";
const char* const floor_list_help =
    "左ボタン クリック: 部材選択/選択解除   右ボタン クリック: 再配置実行";
const char* const window_change_help =
    "左ボタン　ドラッグ: 範囲内の座標に操作実行    右ボタン　ドラッグ: 範囲内の座標に操作実行(差分動作時は負方向に移動)";
// A std::string because the padding of 41 spaces is appended at run time. It must stay above
// mode_views, which copies it: objects in one source file are initialised in the order they are
// defined.
const std::string measuring_help = "左ボタン　クリック: 始点/終点入力" + std::string(41, ' ');
const char* const registering_help =
    "左ボタン　クリック: 始点/終点入力    左ボタン　ドラッグ: 範囲内登録点選択　   右ボタン クリック: 削除実行";

// What a mode and kind show: the command page, the option page (none: the option pages are
// hidden), whether the press point is taken unsnapped, the status help, the display box
// ticked (none: no box).
struct mode_view {
    // Controls are held as pointers to members, so the table names them without needing a form;
    // they are applied to a form with .* or ->* when a row is used.
    PanelOf mode;
    PanelOf kind;  // null for 機能, which has no kinds
    PageOf commands;
    PageOf options;
    bool free_cursor;
    std::string status;
    BoxOf display;
    bool transfer_priority;  // 点接時伝達 with its digit shown (roof beams)
};

// The pairs must agree with the panel groups in bind_side_panel. A pair without a row would leave
// the pages and the status help of the previous choice on show.
const mode_view mode_views[] = {
    {&TForm1::Panel10, &TForm1::Panel9, &TForm1::TabSheet1, &TForm1::TabSheet8, false,
     "左ボタン   ドラッグ: 長方形配置   クリック: 単線多角形配置 右ボタン クリック: 単線終了",
     &TForm1::CheckBox9, false},
    {&TForm1::Panel10, &TForm1::Panel16, &TForm1::TabSheet1, &TForm1::TabSheet8, false,
     "左ボタン   クリック: 棟線・頂点の入力      右ボタン   クリック: １点キャンセル",
     &TForm1::CheckBox9, false},
    {&TForm1::Panel10, &TForm1::Panel20, &TForm1::TabSheet1, &TForm1::TabSheet8, true,
     placing_line_help, &TForm1::CheckBox12, false},
    {&TForm1::Panel10, &TForm1::Panel21, &TForm1::TabSheet1, &TForm1::TabSheet8, true,
     placing_beam_help, &TForm1::CheckBox10, true},
    {&TForm1::Panel10, &TForm1::Panel22, &TForm1::TabSheet1, &TForm1::TabSheet8, true,
     placing_strut_help, &TForm1::CheckBox11, false},
    {&TForm1::Panel10, &TForm1::Panel25, &TForm1::TabSheet1, &TForm1::TabSheet8, true,
     "左ボタン  : 割当て部材選択/解除  右ボタン 決定（荷重の入力へ）", &TForm1::CheckBox13, false},
    {&TForm1::Panel11, &TForm1::Panel15, &TForm1::TabSheet2, nullptr, true, deleting_help,
     &TForm1::CheckBox9, false},
    {&TForm1::Panel11, &TForm1::Panel17, &TForm1::TabSheet2, &TForm1::TabSheet7, true,
     floor_list_help, &TForm1::CheckBox9, false},
    {&TForm1::Panel11, &TForm1::Panel27, &TForm1::TabSheet2, nullptr, true, deleting_help,
     &TForm1::CheckBox13, false},
    {&TForm1::Panel11, &TForm1::Panel28, &TForm1::TabSheet2, nullptr, true,
     "左ボタン  : 割当て部材選択/解除     右ボタン  クリック:決定（荷重割選択へ）",
     &TForm1::CheckBox13, false},
    {&TForm1::Panel11, &TForm1::Panel29, &TForm1::TabSheet2, &TForm1::TabSheet7, true,
     floor_list_help, &TForm1::CheckBox13, false},
    {&TForm1::Panel12, &TForm1::Panel14, &TForm1::TabSheet3, &TForm1::TabSheet5, true,
     window_change_help, nullptr, false},
    {&TForm1::Panel12, &TForm1::Panel18, &TForm1::TabSheet3, &TForm1::TabSheet6, true,
     window_change_help, nullptr, false},
    {&TForm1::Panel12, &TForm1::Panel32, &TForm1::TabSheet3, nullptr, false, measuring_help,
     nullptr, false},
    {&TForm1::Panel12, &TForm1::Panel33, &TForm1::TabSheet3, &TForm1::TabSheet9, true,
     registering_help, &TForm1::CheckBox17, false},
    {&TForm1::Panel12, &TForm1::Panel34, &TForm1::TabSheet3, &TForm1::TabSheet10, true,
     registering_help, &TForm1::CheckBox17, false},
    {&TForm1::Panel13, nullptr, &TForm1::TabSheet4, nullptr, true,
     "使用したい機能のボタンを押してください", nullptr, false},
};

// Both panels are tested because a click changes only its own group: Panel9 can stay lowered while
// Panel11 is the mode, and must not match then. A null kind matches on the mode alone. The result
// points into the constant table, or is null when no row matches.
const mode_view* pressed_mode_view(const TForm1& f) {
    for (const mode_view& view : mode_views)
        if (pressed(f.*view.mode) && (!view.kind || pressed(f.*view.kind))) return &view;
    return nullptr;
}

// Stores the point in plan coordinates together with its pixel under the present view, so the two
// always describe the same place.
void set_anchor(const model_point& p) {
    const platform::Point pixel = plan_pixel(p.x, p.y);
    editor.rubber_anchor = {p.x, p.y, pixel.x, pixel.y};
}

}  // namespace

void TForm1::bind_side_panel() {
    const std::vector<std::vector<platform::Panel*>> groups = {
        {&Panel10, &Panel11, &Panel12, &Panel13},
        {&Panel9, &Panel16, &Panel20, &Panel21, &Panel22, &Panel25},
        {&Panel15, &Panel17, &Panel27, &Panel28, &Panel29},
        {&Panel14, &Panel18, &Panel32, &Panel33, &Panel34}};
    // The group is captured by value: the local list is gone when this function returns, while the
    // handlers live on with the panels.
    for (const std::vector<platform::Panel*>& group : groups)
        for (platform::Panel* panel : group)
            panel->on_click = [this, group, panel] { apply_mode_or_kind(group, *panel); };
    Button12.on_click = [this] { Button12Click(); };
    Button13.on_click = [this] { Button13Click(); };
    Button14.on_click = [this] { Button14Click(); };
    // One handler serves all the display boxes, since each click only asks for a redraw.
    for (platform::CheckBox* box : display_boxes()) box->on_click = [this] { CheckBox6Click(); };
    Button7.on_click = [this] { Button7Click(); };
    Button8.on_click = [this] { Button8Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Panel7.on_double_click = [this] { Panel7DblClick(); };
    Button5.on_click = [this] { Button5Click(); };
    UpDown2.on_click_button = [this](platform::UpDownButton button) { UpDown2Click(button); };
    UpDown3.on_click_button = [this](platform::UpDownButton button) { UpDown3Click(button); };
    UpDown4.on_click_button = [this](platform::UpDownButton button) { UpDown4Click(button); };
    Button10.on_click = [this] { Button10Click(); };
    Button16.on_click = [this] { Button15Click(); };
    Button11.on_click = [this] { Button11Click(); };
    Panel24.on_click = [this] { Panel24Click(); };
}

// Makes the panels of one group exclusive: the clicked one is lowered and the others raised.
// Label7Click comes last because it looks up the view from the panels pressed by then.
void TForm1::apply_mode_or_kind(const std::vector<platform::Panel*>& group,
                                platform::Panel& clicked) {
    // The selection clearing draws the plan anew when this drops pending input points.
    editor.abandoned_point_count = editor.input_point_count;
    drop_input_points();
    for (platform::Panel* panel : group)
        panel->set_bevel_outer(panel == &clicked ? platform::Bevel::lowered
                                                 : platform::Bevel::raised);
    Label7Click();
}

// Ends whatever input was under way before showing the new mode: selections, rubber line,
// polyline, pending points and the stages of load assignment and reassignment. This happens even
// when no row matches; only the pages, the cursor and the help then stay as they were.
void TForm1::Label7Click() {
    clear_all_selections();
    erase_rubber_line();
    editor.polyline_active = false;
    drop_input_points();
    editor.load_stage = 0;
    editor.reassign_stage = 0;
    // Hidden for every mode first, then shown again only for the row with transfer_priority, so
    // they cannot linger after leaving roof beams.
    const std::initializer_list<platform::Control*> priority_controls = {&Label28, &Label29,
                                                                         &MaskEdit1};
    for (platform::Control* control : priority_controls) control->hide();
    Label30.hide();
    ComboBox11.hide();
    const mode_view* view = pressed_mode_view(*this);
    if (!view) return;
    PageControl2.set_active_page(&(this->*view->commands));
    if (view->options) {
        PageControl1.set_active_page(&(this->*view->options));
        PageControl1.show();
    } else {
        PageControl1.hide();
    }
    // The cursor setting, the priority controls and the help are all in place before the display
    // box is ticked, because that tick may redraw.
    editor.free_cursor = view->free_cursor;
    if (view->transfer_priority)
        for (platform::Control* control : priority_controls) control->show();
    Panel23.set_caption(view->status);
    // Ticking the box redraws the plan through its click.
    if (view->display) (this->*view->display).set_checked(true);
}

// undo_position is one more than the index of the snapshot on show. At position 5 snapshot 4 is
// shown, so undo restores snapshot 3 and leaves position 4.
void TForm1::Button12Click() {
    roof_undo_ring_state& ring = roof_undo_ring;
    const int position = ring.undo_position;
    if (position <= 1) {
        // Snapshot 1 is the oldest state there is.
        Button12.hide();
        // A position of 1 is kept, and anything lower becomes 0.
        if (position <= 0) ring.undo_position = 0;
        return;
    }
    ring.undo_position = position - 1;
    restore_undo_snapshot(position - 2);
    // Undo ends at the first snapshot or at the oldest one still in the ring. If the ring held 10
    // and 15 had been taken, the oldest would be index 5, position 6: 15 - 6 = 9 exceeds 8, so the
    // button is hidden there.
    if (ring.undo_position < 2) {
        Button12.hide();
        ring.undo_position = 1;
    } else if (ring.snapshot_count - ring.undo_position > undo_ring_size - 2) {
        // The snapshots before this one have been overwritten in the ring.
        ring.undo_position = ring.snapshot_count - (undo_ring_size - 1);
        Button12.hide();
    }
    // After a step back there is a newer snapshot to return to, so redo becomes available.
    Button13.show();
    redraw_current_storey();
}

// The counterpart of undo: the position is also the index of the next newer snapshot. At position
// 4 of 5, snapshot 4 is restored and the position becomes 5, which equals the count and hides the
// button.
void TForm1::Button13Click() {
    roof_undo_ring_state& ring = roof_undo_ring;
    const int position = ring.undo_position;
    // Beyond the newest snapshot the ring holds only older ones.
    if (position < 0 || position >= ring.snapshot_count) {
        Button13.hide();
        return;
    }
    restore_undo_snapshot(position);
    ring.undo_position = position + 1;
    if (ring.undo_position >= ring.snapshot_count) {
        ring.undo_position = ring.snapshot_count;
        Button13.hide();
    }
    Button12.show();
    redraw_current_storey();
}

// Takes back the last input point. With 3 points the rubber line is anchored again at index 1,
// which becomes the last point; with 1 point nothing is left to draw from, so the polyline ends.
void TForm1::Button14Click() {
    const int count = editor.input_point_count;
    if (count <= 0) return;
    if (count >= 2)
        set_anchor(editor.input_points[count - 2]);
    else
        editor.polyline_active = false;
    editor.input_point_count = count - 1;
    redraw_current_storey();
}

// The one list of display boxes, used both for binding their clicks and for ticking them together.
// A box missing here would get neither.
std::vector<platform::CheckBox*> TForm1::display_boxes() {
    return {&CheckBox6,  &CheckBox7,  &CheckBox8,  &CheckBox9,  &CheckBox10,
            &CheckBox11, &CheckBox12, &CheckBox13, &CheckBox14, &CheckBox17};
}

void TForm1::CheckBox6Click() {
    if (!editor.bulk_toggle) redraw_current_storey();
}

void TForm1::tick_display_boxes(bool ticked) {
    // Holds back the redraw in CheckBox6Click while the boxes change, so the plan is drawn once at
    // the end rather than once for each box. It must be cleared again, or later single clicks
    // would not redraw.
    editor.bulk_toggle = true;
    for (platform::CheckBox* box : display_boxes()) box->set_checked(ticked);
    editor.bulk_toggle = false;
    redraw_current_storey();
}

void TForm1::Button7Click() { tick_display_boxes(true); }

void TForm1::Button8Click() { tick_display_boxes(false); }

void TForm1::Button2Click() {
    if (ask_yes_no("データを保存せずに終了します。よろしいですか？") != 1) return;
    // Set before close(), so that the flag already stands while the window is closing.
    editor.quit_without_saving = true;
    close();
}

void TForm1::Button3Click() {
    // Any answer other than 1 leaves both the file and the store untouched.
    if (ask_yes_no("屋根のデータファイルを削除します。よろしいですか？") != 1) return;
    delete_roof_file(project_name);
    // Nothing is read back: a file that could not be deleted must not refill the store.
    // The undo history keeps the data, and the close writes the emptied store.
    clear_roof_store();
    redraw_current_storey();
}

void TForm1::Panel7DblClick() {
    // Panel21 alone decides the new state, so the three controls end up alike even if they
    // differed before.
    const bool shown = !Panel21.visible();
    for (platform::Control* control :
         std::initializer_list<platform::Control*>{&Panel21, &Panel22, &Button5})
        control->set_visible(shown);
}

}  // namespace roof
