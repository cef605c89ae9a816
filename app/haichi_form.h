// The placement editor "配置入力": the MDI child in which the user places and edits the
// members of one storey on a black plan of the grid lines, one placement kind per tab.
#pragma once

#include "app/plan_drawing.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/lists.h"
#include "platform/menus.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"
#include "platform/timer.h"

#include <memory>
#include <vector>

// Side of the square plan canvas in pixels, and its scroll range.
constexpr int plan_canvas_side = 2400;

// Placement kind of each tab of HITabControl1, rebuilt by every kind switch.
constexpr int placement_tab_count = 23;
extern int tab_kind_map[placement_tab_count];

class THaiti : public platform::Form {
public:
    THaiti();
    ~THaiti() override;

    platform::TabControl HITabControl1{this, "HITabControl1"};

    // Left panel: display, scale, storey mode, grid-line commands, undo and redo.
    platform::Panel Panel3{&HITabControl1, "Panel3"};
    platform::Button Button1{&Panel3, "Button1", "再描画"};
    platform::Button Button12{&Panel3, "Button12", "均等へ"};
    platform::Label Label16{&Panel3, "Label16", "表示倍率"};
    platform::Label Label31{&Panel3, "Label31", "1/"};
    platform::Edit Edit1{&Panel3, "Edit1"};
    platform::UpDown UpDown2{&Panel3, "UpDown2"};
    platform::Button Button3{&Panel3, "Button3", "-"};
    platform::Button Button4{&Panel3, "Button4", "+"};
    platform::Button Button6{&Panel3, "Button6", "階ﾏﾙﾁ"};
    platform::Button Button7{&Panel3, "Button7", "通り追加"};
    platform::Button Button8{&Panel3, "Button8", "通り削除"};
    platform::Label Label26{&Panel3, "Label26", "同時簡算"};
    platform::CheckBox CheckBox24{&Panel3, "CheckBox24", "する"};
    platform::Button Button19{&Panel3, "Button19", "戻す"};
    platform::Button Button20{&Panel3, "Button20", "進む"};
    platform::Button Button13{&Panel3, "Button13", "倍率参考値"};
    platform::Button Button17{&Panel3, "Button17", "接合部一覧"};
    platform::Button Button18{&Panel3, "Button18", "壁仕様で選択"};
    platform::Button Button21{&Panel3, "Button21", "床仕様で入力"};
    // Zone input of shared walls.
    platform::Panel Panel8{&Panel3, "Panel8"};
    platform::CheckBox CheckBox39{&Panel8, "CheckBox39", "有効"};
    platform::Label Label49{&Panel8, "Label49", "ゾーン１"};
    platform::ComboBox ComboBox6{&Panel8, "ComboBox6"};
    platform::Label Label50{&Panel8, "Label50", "ゾーン２"};
    platform::Label Label51{&Panel8, "Label51", "50"};
    // Routine controls, never shown.
    platform::Label Label3{&Panel3, "Label3"};
    platform::Label Label5{&Panel3, "Label5"};
    platform::Button Button2{&Panel3, "Button2", "B2"};
    platform::Button Button11{&Panel3, "Button11"};
    // The values of the simple eccentricity calculation.
    platform::Label Label17{&Panel3, "Label17"};
    platform::Label Label18{&Panel3, "Label18"};
    platform::Label Label19{&Panel3, "Label19"};
    platform::Label Label20{&Panel3, "Label20"};
    platform::Label Label21{&Panel3, "Label21"};
    platform::Label Label22{&Panel3, "Label22"};
    platform::Label Label23{&Panel3, "Label23"};
    platform::Label Label24{&Panel3, "Label24"};
    platform::Label Label25{&Panel3, "Label25"};
    platform::Label Label27{&Panel3, "Label27", "重心"};
    platform::Label Label28{&Panel3, "Label28", "剛心"};
    platform::Label Label29{&Panel3, "Label29", "偏心率"};
    platform::Label Label30{&Panel3, "Label30", "壁量"};

    // Right panel: storey selectors and the inputs of each placement kind.
    platform::Panel Panel1{&HITabControl1, "Panel1"};
    platform::GroupBox GroupBox7{&Panel1, "GroupBox7", "階選択"};
    platform::RadioButton RadioButton1{&GroupBox7, "RadioButton1", "１階 (２床)"};
    platform::RadioButton RadioButton2{&GroupBox7, "RadioButton2", "２階 (３床)"};
    platform::RadioButton RadioButton3{&GroupBox7, "RadioButton3", "３階(屋根)"};
    platform::RadioButton RadioButton4{&GroupBox7, "RadioButton4", "PH"};
    platform::GroupBox GroupBox8{&Panel1, "GroupBox8", "階選択"};
    platform::CheckBox CheckBox1{&GroupBox8, "CheckBox1", "１階 (２床)"};
    platform::CheckBox CheckBox2{&GroupBox8, "CheckBox2", "２階 (３床)"};
    platform::CheckBox CheckBox3{&GroupBox8, "CheckBox3", "３階(屋根)"};
    platform::CheckBox CheckBox37{&GroupBox8, "CheckBox37", "PH"};
    // Columns.
    platform::RadioGroup RadioGroup2{&Panel1, "RadioGroup2", "材種"};
    platform::Label Label6{&Panel1, "Label6", "寸法"};
    platform::ComboBox ComboBox1{&Panel1, "ComboBox1"};
    platform::ComboBox ComboBox18{&Panel1, "ComboBox18"};
    platform::Label Label47{&Panel1, "Label47", "X"};
    platform::Label Label48{&Panel1, "Label48", "Y"};
    // Bearing walls and walls.
    platform::RadioGroup RadioGroup3{&Panel1, "RadioGroup3", "倍率"};
    platform::ListBox ListBox2{&Panel1, "ListBox2"};
    platform::Label Label32{&Panel1, "Label32", "任意倍率"};
    platform::ComboBox ComboBox2{&Panel1, "ComboBox2"};
    platform::ComboBox ComboBox4{&Panel1, "ComboBox4"};
    platform::CheckBox CheckBox19{&Panel1, "CheckBox19", "剛性低減表示"};
    platform::Label Label38{&Panel1, "Label38", "剛性低減"};
    platform::CheckBox CheckBox35{&Panel1, "CheckBox35", "自動低減しない"};
    platform::Label Label40{&Panel1, "Label40"};
    platform::Label Label41{&Panel1, "Label41"};
    platform::Label Label42{&Panel1, "Label42"};
    platform::Label Label43{&Panel1, "Label43"};
    platform::Label Label45{&Panel1, "Label45"};
    platform::GroupBox GroupBox13{&Panel1, "GroupBox13", "壁荷重の変更"};
    platform::ComboBox ComboBox20{&GroupBox13, "ComboBox20", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox38{&GroupBox13, "CheckBox38", "荷重:仕様表示"};
    // Floors and floor ratios.
    platform::RadioGroup RadioGroup4{&Panel1, "RadioGroup4", "根太向き"};
    platform::ComboBox ComboBox5{&Panel1, "ComboBox5", platform::ComboStyle::drop_down_list};
    platform::Label Label46{&Panel1, "Label46", "床種類"};
    platform::ListBox ListBox5{&Panel1, "ListBox5"};
    platform::ComboBox ComboBox3{&Panel1, "ComboBox3"};
    platform::Label Label36{&Panel1, "Label36", "倍率　(許容耐力)"};
    // Added loads and β of columns.
    platform::Edit Edit2{&Panel1, "Edit2", "0"};
    platform::Edit Edit3{&Panel1, "Edit3", "0"};
    platform::Edit Edit4{&Panel1, "Edit4", "0"};
    platform::Label Label1{&Panel1, "Label1", "追加荷重(N)"};
    platform::Label Label2{&Panel1, "Label2", "β値(0:自動)"};
    platform::Label Label9{&Panel1, "Label9", "X"};
    platform::Label Label10{&Panel1, "Label10", "Y"};
    // Column check.
    platform::Edit Edit5{&Panel1, "Edit5", "0"};
    platform::Edit Edit6{&Panel1, "Edit6", "0"};
    platform::Edit Edit7{&Panel1, "Edit7", "0"};
    platform::RadioGroup RadioGroup6{&Panel1, "RadioGroup6", "土台材種"};
    platform::Label Label11{&Panel1, "Label11", "ほぞX"};
    platform::Label Label12{&Panel1, "Label12", "ほぞY"};
    platform::Label Label13{&Panel1, "Label13", "座屈長さ"};
    platform::RadioGroup RadioGroup7{&Panel1, "RadioGroup7", "検定指定"};
    platform::Label Label55{&Panel1, "Label55", "柱脚形状"};
    platform::ComboBox ComboBox7{&Panel1, "ComboBox7", platform::ComboStyle::drop_down_list};
    platform::Label Label56{&Panel1, "Label56"};
    platform::Label Label57{&Panel1, "Label57", "kN"};
    platform::Edit Edit13{&Panel1, "Edit13", "0"};
    // Group numbers.
    platform::Label Label4{&Panel1, "Label4", "グループ"};
    platform::Label Label7{&Panel1, "Label7", "番号"};
    platform::Edit Edit9{&Panel1, "Edit9", "1"};
    platform::UpDown UpDown1{&Panel1, "UpDown1"};
    // Line loads.
    platform::ListBox ListBox6{&Panel1, "ListBox6"};
    platform::Label Label54{&Panel1, "Label54", "線荷重リスト"};
    // Braces and column joints.
    platform::Label Label33{&Panel1, "Label33", "筋かい"};
    platform::ListBox ListBox3{&Panel1, "ListBox3"};
    platform::RadioGroup RadioGroup8{&Panel1, "RadioGroup8", "形状"};
    platform::Label Label39{&Panel1, "Label39"};
    platform::Label Label34{&Panel1, "Label34", "柱接合部"};
    platform::ListBox ListBox4{&Panel1, "ListBox4"};
    platform::Label Label37{&Panel1, "Label37"};
    // Attic and node moves.
    platform::Label Label35{&Panel1, "Label35", "小屋裏高さ"};
    platform::Edit Edit10{&Panel1, "Edit10", "0"};
    platform::Button Button16{&Panel1, "Button16"};
    platform::Label Label44{&Panel1, "Label44", "移動X"};
    platform::Label Label53{&Panel1, "Label53", "移動Y"};
    platform::Edit Edit11{&Panel1, "Edit11", "0"};
    platform::Edit Edit12{&Panel1, "Edit12", "0"};
    // What the plan shows beside the members.
    platform::GroupBox GroupBox1{&Panel1, "GroupBox1", "モニタ"};
    platform::CheckBox CheckBox4{&GroupBox1, "CheckBox4", "柱材種"};
    platform::CheckBox CheckBox5{&GroupBox1, "CheckBox5", "柱寸法"};
    platform::CheckBox CheckBox6{&GroupBox1, "CheckBox6", "壁倍率"};
    platform::CheckBox CheckBox7{&GroupBox1, "CheckBox7", "床種別"};
    platform::GroupBox GroupBox2{&Panel1, "GroupBox2", "モニタ"};
    platform::CheckBox CheckBox8{&GroupBox2, "CheckBox8", "追加荷重"};
    platform::CheckBox CheckBox9{&GroupBox2, "CheckBox9", "βX"};
    platform::CheckBox CheckBox10{&GroupBox2, "CheckBox10", "βY"};
    platform::GroupBox GroupBox3{&Panel1, "GroupBox3", "モニタ"};
    platform::CheckBox CheckBox11{&GroupBox3, "CheckBox11", "ほぞ寸法"};
    platform::CheckBox CheckBox12{&GroupBox3, "CheckBox12", "座屈長さ"};
    platform::CheckBox CheckBox13{&GroupBox3, "CheckBox13", "土台材種"};
    platform::GroupBox GroupBox4{&Panel1, "GroupBox4", "モニタ"};
    platform::CheckBox CheckBox14{&GroupBox4, "CheckBox14", "寸法"};
    platform::CheckBox CheckBox15{&GroupBox4, "CheckBox15", "材種"};
    platform::CheckBox CheckBox16{&GroupBox4, "CheckBox16", "切り欠き"};
    platform::CheckBox CheckBox17{&GroupBox4, "CheckBox17", "等分布"};
    platform::CheckBox CheckBox18{&GroupBox4, "CheckBox18", "集中"};
    platform::GroupBox GroupBox5{&Panel1, "GroupBox5", "モニタ"};
    platform::CheckBox CheckBox20{&GroupBox5, "CheckBox20", "入力GNo"};
    platform::CheckBox CheckBox21{&GroupBox5, "CheckBox21", "算定GNo"};
    platform::GroupBox GroupBox6{&Panel1, "GroupBox6", "モニタ"};
    platform::CheckBox CheckBox22{&GroupBox6, "CheckBox22", "入力GNo"};
    platform::CheckBox CheckBox23{&GroupBox6, "CheckBox23", "算定GNo"};
    platform::GroupBox GroupBox9{&Panel1, "GroupBox9", "モニタ２"};
    platform::CheckBox CheckBox26{&GroupBox9, "CheckBox26", "筋かい"};
    platform::CheckBox CheckBox28{&GroupBox9, "CheckBox28", "耐力壁倍率"};
    platform::CheckBox CheckBox29{&GroupBox9, "CheckBox29", "壁倍率"};
    platform::GroupBox GroupBox10{&Panel1, "GroupBox10", "モニタ"};
    platform::CheckBox CheckBox25{&GroupBox10, "CheckBox25", "立上り幅"};
    platform::CheckBox CheckBox27{&GroupBox10, "CheckBox27", "立上り高"};
    platform::CheckBox CheckBox31{&GroupBox10, "CheckBox31", "負担幅"};
    platform::CheckBox CheckBox30{&GroupBox10, "CheckBox30", "等分布荷重"};
    platform::CheckBox CheckBox32{&GroupBox10, "CheckBox32", "追加荷重"};
    platform::CheckBox CheckBox33{&GroupBox10, "CheckBox33", "フーチング幅"};
    platform::CheckBox CheckBox36{&GroupBox10, "CheckBox36", "配筋条件"};
    platform::GroupBox GroupBox11{&Panel1, "GroupBox11", "モニタ"};
    platform::CheckBox CheckBox40{&GroupBox11, "CheckBox40", "柱接合部"};
    platform::GroupBox GroupBox12{&Panel1, "GroupBox12", "モニタサブ"};
    platform::CheckBox CheckBox41{&GroupBox12, "CheckBox41", "柱接合部"};
    platform::CheckBox CheckBox34{&GroupBox12, "CheckBox34", "柱寸法"};

    // The grid-line add and delete panel.
    platform::Panel Panel4{&HITabControl1, "Panel4"};
    platform::Label Label14{&Panel4, "Label14", "挿入場所の選択"};
    platform::RadioGroup RadioGroup9{&Panel4, "RadioGroup9"};
    platform::ListBox ListBox1{&Panel4, "ListBox1"};
    platform::Label Label15{&Panel4, "Label15", "追加通り名称"};
    platform::Edit Edit8{&Panel4, "Edit8"};
    platform::Button Button9{&Panel4, "Button9", "実行"};
    platform::Button Button10{&Panel4, "Button10", "終了"};

    // The plan area: the scrolled canvas, the status panels and two reference memos.
    platform::Panel Panel2{&HITabControl1, "Panel2"};
    platform::Panel Panel6{&Panel2, "Panel6"};
    platform::Panel Panel9{&Panel6, "Panel9"};
    platform::Panel Panel10{&Panel6, "Panel10"};
    platform::Panel Panel7{&Panel2, "Panel7"};
    platform::Memo Memo1{&Panel7, "Memo1"};
    platform::Panel Panel12{&Panel2, "Panel12"};
    platform::Memo Memo4{&Panel12, "Memo4"};
    platform::ScrollBox ScrollBox1{&Panel2, "ScrollBox1"};
    // Off-screen picture on which texts are drawn before they go onto the plan.
    platform::Image Image1{this, "Image1"};

    platform::Timer Timer1;
    platform::PopupMenu PopupMenu1;
    platform::MenuItem K1{&PopupMenu1, "K1", "サブパネルを隠す"};
    platform::MenuItem K2{&PopupMenu1, "K2", "メッセージパネルを隠す"};

    void FormCreate();
    void FormShow();
    void FormDestroy();
    // The full redraw.
    void Button1Click();
    // Creates the plan canvas once.
    void Label1Click();
    // Rebuilds the node index.
    void Label2Click();
    // The plan content of the input storey.
    void Button2Click();
    // The grid-line names along the visible edges of the plan.
    void Label5Click();
    void Panel2MouseDown(platform::ShiftState shift, int x, int y);
    // The rubber band of a drag and the coordinate read-out of the node under the pointer.
    void Panel2MouseMove(platform::ShiftState shift, int x, int y);
    // Carries out the gesture and keeps an undo step of it.
    void Panel2MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void HITabControl1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    // The multi-storey selection shared by CheckBox1, 2, 3 and 37.
    void CheckBox3Click();
    void Timer1Timer();
    void ComboBox7Change();
    void CheckBox24Click();
    // The joint lists and, while 同時簡算 is on, the centroid display.
    void Button11Click();
    // Runs the simple eccentricity of the input storey and shows its values.
    void Button11Enter();

    // The grid-line panel: insert (通り追加), delete (通り削除), carry out, close, and the
    // list of the names of the chosen direction.
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void RadioGroup9Click();
    // 1 while the grid-line panel inserts, 0 while it deletes.
    int grid_edit_mode = 0;

    // The editor's commands: display mode and scale, storey mode, undo and redo, the
    // panels and memos that show and hide, and the side-panel switches.
    void Button12Click();
    void Edit1Change();
    void Button4Click();
    void Button3Click();
    void Button6Click();
    void Button19Click();
    void Button20Click();
    void Button13Click();
    void Button17Click();
    void K1Click();
    void K2Click();
    void Button18Click();
    void Button21Click();
    void CheckBox39Click();
    void ComboBox6Change();
    // Shows the side-panel controls of the current placement kind and fills their lists.
    void show_kind_controls();
    // The status panel tells what the last placement did beside what the user asked; the
    // next press on the plan brings back the guidance of the kind.
    void show_placement_note(const std::string& note);
    void show_kind_guidance();
    // The controls of the side panel that only some placement kinds show.
    std::vector<platform::Control*> kind_dependent_controls();

    // Canvas pixel of the plan point (0, 0) mm: at first 50 pixels in from the lower-left
    // corner of the canvas; centring the view and zooming move it.
    double plan_origin_x = plan_margin_pixels;
    double plan_origin_y = plan_canvas_side - plan_margin_pixels;
    // Puts the middle of the input storey's grid in the middle of the visible plan.
    void centre_plan_view();

    // The plan canvas and its panel; null until Label1Click made them.
    platform::Panel* plan_panel() const { return plan_panel_.get(); }
    platform::Image* plan_image() const { return plan_image_.get(); }

private:
    void lay_out_controls();
    void fill_side_panel_items();
    void bind_events();
    void bind_command_events();
    // The foundation-beam kind places on the lowest timber storey.
    void select_lowest_timber_storey();
    void select_single_storey(int storey);
    // The tab control keeps a usable size on a small form.
    void keep_tab_control_usable();
    void lay_out_panels();
    void draw_grid_node_items(int storey, int x, int y);

    std::unique_ptr<platform::Panel> plan_panel_;
    std::unique_ptr<platform::Image> plan_image_;
    // Pixels per millimetre of the plan as last drawn: a new scale keeps the plan point in
    // the middle of the view where it is.
    double drawn_scale_ = 0.0;
    void keep_view_centre_at_new_scale();
    // The visible plan's size at the last drawing: a window that changes size keeps the
    // plan point in the middle of the view where it is.
    int shown_width_ = 0;
    int shown_height_ = 0;
    void keep_view_centre_at_new_size();
    // The canvas pixel of the building's middle, which the view scrolls to once the window
    // is laid out (at the next timer tick): a window not yet shown has no scroll range.
    int building_middle_x_ = 0;
    int building_middle_y_ = 0;
    bool scroll_to_building_pending_ = false;
    void scroll_to_building();
    int last_scroll_x_ = 0;
    int last_scroll_y_ = 0;
};

extern THaiti* Haiti;

// Fills "Gx" ... "Y" of the input storey from the storey results; Rex and Rey turn red
// beyond the eccentricity limit, X and Y below the required length N.
void show_centroid_values(THaiti& form);
