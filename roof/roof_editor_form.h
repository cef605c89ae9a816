// The roof editor 屋根配置入力: the plan of one storey on the right, the mode and kind
// panels, view settings and commands in the side bar on the left, the status line at the
// bottom. Opening it reads the project and its roof data file; closing it writes the roof
// data back unless 未保存終了 was chosen.
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"
#include "platform/static_controls.h"

#include <string>
#include <vector>

namespace roof {

class TForm1 : public platform::Form {
public:
    // `arguments`: the program's command line; its first entry names the project.
    explicit TForm1(std::vector<std::string> arguments);

    // --- the plan ---
    platform::ScrollBox ScrollBox1{this, "ScrollBox1"};
    platform::Image Image1{&ScrollBox1, "Image1"};
    platform::Panel Panel35{this, "Panel35", "荷重割作成 処理中・・・"};

    // --- the status bar ---
    platform::Panel Panel2{this, "Panel2"};
    platform::Panel Panel7{&Panel2, "Panel7", "グリッド座標表示"};
    platform::Panel Panel23{&Panel2, "Panel23"};
    platform::Button Button14{&Panel2, "Button14", "1点戻る"};
    platform::Button Button12{&Panel2, "Button12", "戻る"};
    platform::Button Button13{&Panel2, "Button13", "進む"};

    // --- the side bar ---
    platform::ScrollBox Panel3{this, "Panel3"};
    // Modes.
    platform::Panel Panel8{&Panel3, "Panel8"};
    platform::Panel Panel10{&Panel8, "Panel10", "入力"};
    platform::Panel Panel11{&Panel8, "Panel11", "編集"};
    platform::Panel Panel12{&Panel8, "Panel12", "座標"};
    platform::Panel Panel13{&Panel8, "Panel13", "機能"};
    // Kinds of each mode, and the commands.
    platform::PageControl PageControl2{&Panel3, "PageControl2"};
    platform::TabSheet TabSheet1{&PageControl2, "TabSheet1", "配置"};
    platform::Panel Panel9{&TabSheet1, "Panel9", "屋根面"};
    platform::Panel Panel16{&TabSheet1, "Panel16", "棟線・頂点"};
    platform::Panel Panel20{&TabSheet1, "Panel20", "屋根支持線"};
    platform::Panel Panel21{&TabSheet1, "Panel21", "屋根梁"};
    platform::Panel Panel22{&TabSheet1, "Panel22", "小屋束"};
    platform::Panel Panel25{&TabSheet1, "Panel25", "荷重割当て"};
    platform::TabSheet TabSheet2{&PageControl2, "TabSheet2", "選択"};
    platform::Panel Panel15{&TabSheet2, "Panel15", "屋根面削除"};
    platform::Panel Panel17{&TabSheet2, "Panel17", "床ﾘｽﾄ再配置"};
    platform::Panel Panel27{&TabSheet2, "Panel27", "荷重割削除"};
    platform::Panel Panel28{&TabSheet2, "Panel28", "荷重再割当"};
    platform::Panel Panel29{&TabSheet2, "Panel29", "荷重床リスト"};
    platform::TabSheet TabSheet3{&PageControl2, "TabSheet3", "座標"};
    platform::Panel Panel14{&TabSheet3, "Panel14", "高さ設定"};
    platform::Panel Panel18{&TabSheet3, "Panel18", "座標移動"};
    platform::Panel Panel32{&TabSheet3, "Panel32", "距離計測"};
    platform::Panel Panel33{&TabSheet3, "Panel33", "中間点登録"};
    platform::Panel Panel34{&TabSheet3, "Panel34", "交点登録"};
    platform::TabSheet TabSheet4{&PageControl2, "TabSheet4", "選択"};
    platform::Button Button11{&TabSheet4, "Button11", "データチェック"};
    platform::Button Button16{&TabSheet4, "Button16", "荷重割自動作成"};
    platform::Button Button2{&TabSheet4, "Button2", "未保存終了"};
    platform::Button Button3{&TabSheet4, "Button3", "ﾌｧｲﾙ削除"};
    // Options of the pressed kind.
    platform::PageControl PageControl1{&Panel3, "PageControl1"};
    platform::TabSheet TabSheet5{&PageControl1, "TabSheet5", "座"};
    platform::Label Label8{&TabSheet5, "Label8", "高さ(mm)"};
    platform::Edit Edit3{&TabSheet5, "Edit3", "0"};
    platform::CheckBox CheckBox1{&TabSheet5, "CheckBox1", "差分で入力"};
    platform::TabSheet TabSheet6{&PageControl1, "TabSheet6", "XY座"};
    platform::Label Label9{&TabSheet6, "Label9", "X(mm)"};
    platform::Edit Edit4{&TabSheet6, "Edit4", "0"};
    platform::Label Label10{&TabSheet6, "Label10", "Y(mm)"};
    platform::Edit Edit5{&TabSheet6, "Edit5", "0"};
    platform::CheckBox CheckBox2{&TabSheet6, "CheckBox2", "差分で入力"};
    platform::TabSheet TabSheet7{&PageControl1, "TabSheet7", "床リ"};
    platform::Label Label11{&TabSheet7, "Label11", "床リスト選択"};
    platform::ComboBox ComboBox9{&TabSheet7, "ComboBox9", platform::ComboStyle::drop_down_list};
    platform::RadioGroup RadioGroup1{&TabSheet7, "RadioGroup1", "根太方向"};
    platform::RadioGroup RadioGroup2{&TabSheet7, "RadioGroup2", "ゾーン指定"};
    platform::TabSheet TabSheet8{&PageControl1, "TabSheet8", "入力"};
    platform::Label Label12{&TabSheet8, "Label12", "入力高さ(mm)"};
    platform::ComboBox ComboBox8{&TabSheet8, "ComboBox8"};
    platform::Label Label28{&TabSheet8, "Label28", "点接時伝達"};
    platform::MaskEdit MaskEdit1{&TabSheet8, "MaskEdit1", "9", "0"};
    platform::Label Label29{&TabSheet8, "Label29", "大から小に伝達"};
    platform::Label Label30{&TabSheet8, "Label30", "ﾘｽﾄ"};
    platform::ComboBox ComboBox11{&TabSheet8, "ComboBox11", platform::ComboStyle::drop_down_list};
    platform::TabSheet TabSheet9{&PageControl1, "TabSheet9", "中間"};
    platform::RadioButton RadioButton1{&TabSheet9, "RadioButton1", "均等"};
    platform::Edit Edit9{&TabSheet9, "Edit9", "2"};
    platform::Label Label13{&TabSheet9, "Label13", "分割"};
    platform::RadioButton RadioButton2{&TabSheet9, "RadioButton2", "ﾋﾟｯﾁ"};
    platform::Edit Edit10{&TabSheet9, "Edit10", "455"};
    platform::Label Label14{&TabSheet9, "Label14", "mm"};
    platform::CheckBox CheckBox15{&TabSheet9, "CheckBox15", "両端も登録"};
    platform::TabSheet TabSheet10{&PageControl1, "TabSheet10", "交点登録"};
    platform::CheckBox CheckBox18{&TabSheet10, "CheckBox18", "両端も登録"};
    platform::CheckBox CheckBox19{&TabSheet10, "CheckBox19", "表示部材"};
    platform::CheckBox CheckBox21{&TabSheet10, "CheckBox21", "通り"};
    platform::CheckBox CheckBox20{&TabSheet10, "CheckBox20", "ｸﾞﾘｯﾄﾞ線分"};
    // Input grid.
    platform::GroupBox GroupBox1{&Panel3, "GroupBox1", "ｸﾞﾘｯﾄﾞ設定 (mm)"};
    platform::Label Label15{&GroupBox1, "Label15", "X 間隔"};
    platform::ComboBox ComboBox1{&GroupBox1, "ComboBox1"};
    platform::Label Label16{&GroupBox1, "Label16", "Y 間隔"};
    platform::ComboBox ComboBox2{&GroupBox1, "ComboBox2"};
    platform::Label Label17{&GroupBox1, "Label17", "始点 X"};
    platform::ComboBox ComboBox3{&GroupBox1, "ComboBox3"};
    platform::Label Label18{&GroupBox1, "Label18", "始点 Y"};
    platform::ComboBox ComboBox4{&GroupBox1, "ComboBox4"};
    platform::Label Label19{&GroupBox1, "Label19", "角度"};
    platform::ComboBox ComboBox5{&GroupBox1, "ComboBox5"};
    platform::Label Label20{&GroupBox1, "Label20", "点数(+)"};
    platform::ComboBox ComboBox6{&GroupBox1, "ComboBox6"};
    platform::Label Label21{&GroupBox1, "Label21", "点数(-)"};
    platform::ComboBox ComboBox7{&GroupBox1, "ComboBox7"};
    // Scale.
    platform::GroupBox GroupBox2{&Panel3, "GroupBox2", "表示倍率"};
    platform::ComboBox ComboBox10{&GroupBox2, "ComboBox10"};
    platform::UpDown UpDown1{&GroupBox2, "UpDown1"};
    platform::Label Label22{&GroupBox2, "Label22", "拡大・縮小 (基準位置（左下)を固定)"};
    platform::UpDown UpDown4{&GroupBox2, "UpDown4"};
    platform::Label Label23{&GroupBox2, "Label23", "表示の中心を固定して拡大・縮小"};
    platform::Label Label24{&GroupBox2, "Label24", "ボタン１回の縮小率 1-99"};
    platform::Edit Edit7{&GroupBox2, "Edit7", "75"};
    // Pan.
    platform::GroupBox GroupBox3{&Panel3, "GroupBox3", "基準位置(m)"};
    platform::Label Label25{&GroupBox3, "Label25", "X"};
    platform::Edit Edit2{&GroupBox3, "Edit2", "0"};
    platform::UpDown UpDown2{&GroupBox3, "UpDown2", platform::ArrowLayout::horizontal};
    platform::Label Label26{&GroupBox3, "Label26", "Y"};
    platform::Edit Edit6{&GroupBox3, "Edit6", "0"};
    platform::UpDown UpDown3{&GroupBox3, "UpDown3"};
    platform::Label Label27{&GroupBox3, "Label27", "ボタン１回の移動量 (m)"};
    platform::Edit Edit1{&GroupBox3, "Edit1", "5"};
    platform::Button Button10{&GroupBox3, "Button10", "全"};
    // Snap targets.
    platform::GroupBox GroupBox4{&Panel3, "GroupBox4", "ｽﾅｯﾌﾟ"};
    platform::CheckBox CheckBox3{&GroupBox4, "CheckBox3", "ｸﾞﾘｯﾄﾞ"};
    platform::CheckBox CheckBox4{&GroupBox4, "CheckBox4", "通り"};
    platform::CheckBox CheckBox5{&GroupBox4, "CheckBox5", "部材"};
    platform::CheckBox CheckBox16{&GroupBox4, "CheckBox16", "登録点"};
    // Label text size.
    platform::GroupBox GroupBox5{&Panel3, "GroupBox5", "文字"};
    platform::Edit Edit8{&GroupBox5, "Edit8", "10"};
    // What the plan shows.
    platform::GroupBox GroupBox6{&Panel3, "GroupBox6", "表示"};
    platform::CheckBox CheckBox6{&GroupBox6, "CheckBox6", "通り"};
    platform::CheckBox CheckBox7{&GroupBox6, "CheckBox7", "壁・柱"};
    platform::CheckBox CheckBox8{&GroupBox6, "CheckBox8", "梁"};
    platform::CheckBox CheckBox9{&GroupBox6, "CheckBox9", "屋根"};
    platform::CheckBox CheckBox10{&GroupBox6, "CheckBox10", "屋根梁"};
    platform::CheckBox CheckBox11{&GroupBox6, "CheckBox11", "小屋束"};
    platform::CheckBox CheckBox12{&GroupBox6, "CheckBox12", "支持線"};
    platform::CheckBox CheckBox13{&GroupBox6, "CheckBox13", "荷重"};
    platform::CheckBox CheckBox14{&GroupBox6, "CheckBox14", "GRID"};
    platform::CheckBox CheckBox17{&GroupBox6, "CheckBox17", "登録点"};
    platform::Button Button7{&GroupBox6, "Button7", "全ON"};
    platform::Button Button8{&GroupBox6, "Button8", "全OFF"};
    // Labels added to the plan.
    platform::Panel Panel5{&Panel3, "Panel5", "座標"};
    platform::Panel Panel6{&Panel3, "Panel6", "リスト"};
    platform::Panel Panel26{&Panel3, "Panel26", "荷重塗"};
    platform::Panel Panel30{&Panel3, "Panel30", "部NO"};
    platform::Panel Panel31{&Panel3, "Panel31", "通り名"};
    // Storeys.
    platform::GroupBox GroupBox7{&Panel3, "GroupBox7", "階選択"};
    platform::ListBox ListBox1{&GroupBox7, "ListBox1"};
    platform::Button Button1{&GroupBox7, "Button1", "再"};
    platform::Panel Panel24{&Panel3, "Panel24", "3D"};
    platform::Button Button5{&Panel3, "Button5", "B5"};

    // The window's creation, in its fixed steps.
    void FormCreate();
    // Writes the roof data unless 未保存終了 was chosen; a write that failed keeps the window.
    void FormCloseQuery(bool& can_close);
    void FormClose(platform::CloseAction& action);

    // Draws the storey selected in the storey list (Label4Click).
    void redraw_current_storey();
    // The storey change (ListBox1Click).
    void ListBox1Click();
    // Zoom about the lower-left reference point.
    void UpDown1Click(platform::UpDownButton button);
    // The arrows of 基準位置 X and Y: move the view by ボタン１回の移動量.
    void UpDown2Click(platform::UpDownButton button);
    void UpDown3Click(platform::UpDownButton button);
    // Zoom about the centre of the visible part of the plan by ボタン１回の縮小率.
    void UpDown4Click(platform::UpDownButton button);
    // 全: the view of the start (no pan, scale 0.03).
    void Button10Click();
    // 再: reads the project again.
    void Button1Click();
    // The label panels 座標, リスト, 荷重塗, 部NO and 通り名 toggle.
    void Panel5Click(platform::Panel& panel);
    void Edit2Change();
    void Edit6Change();
    void ComboBox10Change();
    void ComboBox10Exit();
    // Remembers the text of a grid box or of 入力高さ in its drop-down list.
    void ComboBox3Exit(platform::ComboBox& box);

    // The font height of the plan's labels from the 文字 box; 10 for a value of 0 or less.
    int label_text_size();

    // --- the side bar's commands (roof_side_panel.cpp) ---
    // Applies the pressed mode and kind: clears every selection and the input in progress,
    // turns the pages to the mode and kind, sets free_cursor, writes the status help and
    // ticks the display box of what the kind edits (which redraws the plan).
    void Label7Click();
    // 戻る: the store goes back one snapshot of the undo history.
    void Button12Click();
    // 進む: the store goes forward again one snapshot.
    void Button13Click();
    // 1点戻る: takes back the last input point.
    void Button14Click();
    // A display box of 表示 changed: the plan is redrawn, unless 全ON or 全OFF is at work.
    void CheckBox6Click();
    // 全ON and 全OFF: all ten display boxes ticked or unticked, then one redraw.
    void Button7Click();
    void Button8Click();
    // 未保存終了: after a question, closes the window without writing the roof data file.
    void Button2Click();
    // ﾌｧｲﾙ削除: after a question, deletes the roof data file and empties every storey.
    void Button3Click();
    // Double click on the read-out: shows or hides 屋根梁, 小屋束 and B5 together.
    void Panel7DblClick();
    // 荷重割自動作成: after its conditions dialog, divides the roof planes of the chosen
    // storeys into load polygons bound to their members (auto_load_allocation.cpp).
    void Button15Click();
    // データチェック: the data check in its result window (roof_data_check.cpp).
    void Button11Click();
    // 3D: shows the monitor in front, or hides it (monitor_roof_view.cpp).
    void Panel24Click();
    // B5: computes the roof beams of the current storey and labels their end values
    // (roof_beam_check.cpp).
    void Button5Click();

    // The storey slot the storey list selects; -1 when nothing is selected.
    int selected_storey() const;

private:
    void lay_out_controls();
    void lay_out_side_bar();
    void lay_out_option_pages();
    void lay_out_view_settings();
    void bind_events();
    void bind_side_panel();
    void init_storey_list();
    // A mode panel, or a kind panel of the tabs 配置, 選択 and 座標, was clicked: the input
    // in progress is abandoned and the panel pressed among those of its group.
    void apply_mode_or_kind(const std::vector<platform::Panel*>& group, platform::Panel& clicked);
    std::vector<platform::CheckBox*> display_boxes();
    void tick_display_boxes(bool ticked);
    // The factor of one zoom step from ボタン１回の縮小率; 0.75 when the box holds less than 0.1.
    double zoom_rate();
    // Moves the pan of one axis by one step of ボタン１回の移動量 and shows it in whole
    // metres in its base-position box, whose change sets the pan.
    void move_view(platform::Edit& base_position, double pan, platform::UpDownButton button);

    std::vector<std::string> arguments_;
    // No storey has been shown yet: the first storey change stores no input height.
    bool storey_shown_ = false;
};

extern TForm1* Form1;

}  // namespace roof
