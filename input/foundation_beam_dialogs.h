// The three modal dialogs of the foundation beams: "基礎梁の入力" (one beam, filled and read
// by the placement editor), "基礎梁の配筋等の条件リスト" (the ten reinforcement-condition
// sets) and "基礎梁の人通口の条件リスト" (the ten access-opening sets). The two lists show one
// set per tab and edit the model's sets in place: leaving a tab or closing the list stores
// the shown set; there is no cancel.
#pragma once

#include "input/condition_set_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <vector>

class TKISOG : public platform::Form {
public:
    TKISOG();
    ~TKISOG() override;

    platform::Label Label1{this, "Label1"};
    platform::CheckBox CheckBox1{this, "CheckBox1", "ダミー梁とする"};
    platform::CheckBox CheckBox2{this, "CheckBox2", "1階床を基礎区画と同様に荷重割して負担"};
    platform::CheckBox CheckBox4{this, "CheckBox4", "土台なし"};
    platform::Label Label2{this, "Label2", "立ち上がり幅　(cm)"};
    platform::Edit Edit1{this, "Edit1", "0"};
    platform::Label Label4{this, "Label4", "地盤上の立ち上がり高　(cm)"};
    platform::Edit Edit4{this, "Edit4", "0"};
    platform::CheckBox CheckBox3{this, "CheckBox3", "根入れ深さに下の入力値を使う"};
    platform::Label Label5{this, "Label5", "(cm)"};
    platform::Edit Edit8{this, "Edit8", "0"};
    platform::Label Label3{this, "Label3", "１階床荷重負担幅　(cm)"};
    platform::Edit Edit5{this, "Edit5", "0"};
    platform::Label Label6{this, "Label6", "フーチング幅　(cm)布基礎用"};
    platform::Edit Edit6{this, "Edit6", "0"};
    platform::Label Label7{this, "Label7", "追加等分布荷重 (N/m)"};
    platform::Edit Edit3{this, "Edit3", "0"};
    platform::Label Label8{this, "Label8", "追加荷重 (N)"};
    platform::Edit Edit2{this, "Edit2", "0"};
    platform::Label Label9{this, "Label9", "配筋等の条件選択"};
    platform::ComboBox ComboBox3{this, "ComboBox3", platform::ComboStyle::drop_down_list};
    platform::Button Button4{this, "Button4", "条件リストの入力"};
    platform::Label Label10{this, "Label10", "人通口の条件選択"};
    platform::ComboBox ComboBox4{this, "ComboBox4", platform::ComboStyle::drop_down_list};
    platform::Button Button5{this, "Button5", "人通口リストの入力"};
    platform::Label Label11{this, "Label11", "人通口の基礎梁端からの位置 (cm)"};
    platform::Label Label12{this, "Label12", "( 描画用 )"};
    platform::Edit Edit7{this, "Edit7", "60"};
    platform::Button Button1{this, "Button1", "追加"};
    platform::Button Button2{this, "Button2", "削除"};
    platform::Button Button3{this, "Button3", "中止"};
    platform::GroupBox GroupBox1{this, "GroupBox1", "べた基礎用の番号指定"};
    platform::Label Label13{&GroupBox1, "Label13", "べた番号１"};
    platform::ComboBox ComboBox1{&GroupBox1, "ComboBox1", platform::ComboStyle::drop_down_list};
    platform::Label Label14{&GroupBox1, "Label14", "べた番号２"};
    platform::ComboBox ComboBox2{&GroupBox1, "ComboBox2", platform::ComboStyle::drop_down_list};

    void FormCreate();
    // Opens the reinforcement-condition list on the chosen set.
    void Button4Click();
    // Opens the access-opening list on the chosen opening (set 1 for none).
    void Button5Click();
    // The first-floor load width counts only while the floor is not divided like a mat.
    void CheckBox2Click();
    // The beam's own embedment depth is typed only while it is used.
    void CheckBox3Click();

private:
    void lay_out();
};

// What both condition lists share: the tabs of the ten sets over one set of controls.
class ConditionListForm : public platform::Form {
public:
    ConditionListForm(const char* name, const char* caption, condition_entry* sets);

    // The list has no OK: every close and every change of the tab stores what it shows.
    platform::Label StoreNote{this, "StoreNote", "※ 閉じると入力内容を保存します"};

    // The set shown on the current tab, into the model and from it.
    void store_shown_set();
    void load_shown_set();

protected:
    // The tab control and the controls the derived form binds to its sets.
    void bind(platform::TabControl& tabs, std::vector<condition_binding> bindings);
    // The client as wide and tall as the form's own controls take, with the note on
    // storing below them.
    void set_client_with_note(int width, int height);

private:
    condition_entry* sets_;
    platform::TabControl* tabs_ = nullptr;
    std::vector<condition_binding> bindings_;
};

class TKISOGJYO : public ConditionListForm {
public:
    TKISOGJYO();

    platform::TabControl KGJTabControl1{this, "KGJTabControl1"};
    platform::Label KGJLabel1{this, "KGJLabel1", "識別名"};
    platform::Edit KGJEdit1{this, "KGJEdit1"};
    platform::RadioGroup KGJRadioGroup2{this, "KGJRadioGroup2", "鉄筋"};
    platform::Label KGJLabel2{this, "KGJLabel2", "上端主筋"};
    platform::ComboBox KGJComboBox12{this, "KGJComboBox12", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox11{this, "KGJComboBox11", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox15{this, "KGJComboBox15", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox16{this, "KGJComboBox16", platform::ComboStyle::drop_down_list};
    platform::Label KGJLabel3{this, "KGJLabel3", "下端主筋"};
    platform::ComboBox KGJComboBox13{this, "KGJComboBox13", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox14{this, "KGJComboBox14", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox17{this, "KGJComboBox17", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox18{this, "KGJComboBox18", platform::ComboStyle::drop_down_list};
    platform::Label KGJLabel4{this, "KGJLabel4", "主筋重心位置 dt (cm)"};
    platform::Label KGJLabel5{this, "KGJLabel5", "(上下で異なる場合は大きい方)"};
    platform::Edit KGJEdit4{this, "KGJEdit4", "7"};
    platform::RadioGroup KGJRadioGroup3{this, "KGJRadioGroup3", "鉄筋"};
    platform::Label KGJLabel6{this, "KGJLabel6", "補強筋"};
    platform::Label KGJLabel7{this, "KGJLabel7", "せん断"};
    platform::ComboBox ComboBox1{this, "ComboBox1", platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox1{this, "KGJComboBox1", platform::ComboStyle::drop_down_list};
    platform::Label KGJLabel8{this, "KGJLabel8", "＠"};
    platform::Edit KGJEdit3{this, "KGJEdit3"};
    platform::CheckBox CheckBox1{this, "CheckBox1", "許容せん断耐力にせん断補強筋を考慮"};
    platform::Label KGJLabel9{this, "KGJLabel9",
                              "(補強筋が135°以上のフック付きで主筋を拘束している場合)"};
    platform::GroupBox KGJGroupBox1{this, "KGJGroupBox1", "底盤部分"};
    platform::Label KGJLabel10{&KGJGroupBox1, "KGJLabel10", "底盤厚　(cm)"};
    platform::Edit KGJEdit2{&KGJGroupBox1, "KGJEdit2"};
    platform::RadioGroup KGJRadioGroup1{&KGJGroupBox1, "KGJRadioGroup1", "鉄筋"};
    platform::Label KGJLabel11{&KGJGroupBox1, "KGJLabel11", "配筋"};
    platform::ComboBox KGJComboBox7{&KGJGroupBox1, "KGJComboBox7",
                                    platform::ComboStyle::drop_down_list};
    platform::Label KGJLabel12{&KGJGroupBox1, "KGJLabel12", "＠"};
    platform::Edit KGJEdit24{&KGJGroupBox1, "KGJEdit24"};
    platform::GroupBox KGJGroupBox2{this, "KGJGroupBox2", "布基礎の偏心の設定"};
    platform::RadioGroup KGJRadioGroup4{&KGJGroupBox2, "KGJRadioGroup4", "布基礎の形状"};
    platform::Label Label4{&KGJGroupBox2, "Label4", "偏心距離　(cm)"};
    platform::Edit KGJEdit5{&KGJGroupBox2, "KGJEdit5", "0"};

    void FormShow();
    // Rewrites the set names into the beam dialog's set box, keeping its choice.
    void FormClose();
    // The eccentricity counts only for an eccentric T footing.
    void KGJRadioGroup4Click();

private:
    void lay_out();
};

class Tjintuko : public ConditionListForm {
public:
    Tjintuko();

    platform::TabControl JTTabControl1{this, "JTTabControl1"};
    platform::Label JTLabel1{this, "JTLabel1", "識別名"};
    platform::Edit KGJEdit1{this, "KGJEdit1"};
    platform::GroupBox GroupBox1{this, "GroupBox1", "人通口の大きさ"};
    platform::Label JTLabel2{&GroupBox1, "JTLabel2", "高さ (cm)"};
    platform::Edit Edit1{&GroupBox1, "Edit1", "0"};
    platform::Label JTLabel3{&GroupBox1, "JTLabel3", "横幅 (cm)"};
    platform::Edit Edit2{&GroupBox1, "Edit2", "0"};
    platform::Image Image1{this, "Image1"};
    platform::CheckBox CheckBox1{
        this, "CheckBox1", "人通口の配筋を指定する　（　指定がない場合は基礎梁の配筋を使用　）"};
    platform::Panel Panel1{this, "Panel1", "人通口部分の配筋　　"};
    platform::Label JTLabel4{&Panel1, "JTLabel4", "上端主筋"};
    platform::ComboBox KGJComboBox12{&Panel1, "KGJComboBox12",
                                     platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox11{&Panel1, "KGJComboBox11",
                                     platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox15{&Panel1, "KGJComboBox15",
                                     platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox16{&Panel1, "KGJComboBox16",
                                     platform::ComboStyle::drop_down_list};
    platform::Label JTLabel5{&Panel1, "JTLabel5", "下端主筋"};
    platform::ComboBox KGJComboBox13{&Panel1, "KGJComboBox13",
                                     platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox14{&Panel1, "KGJComboBox14",
                                     platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox17{&Panel1, "KGJComboBox17",
                                     platform::ComboStyle::drop_down_list};
    platform::ComboBox KGJComboBox18{&Panel1, "KGJComboBox18",
                                     platform::ComboStyle::drop_down_list};
    platform::Label JTLabel6{&Panel1, "JTLabel6", "主筋重心位置 dt (cm)"};
    platform::Edit KGJEdit4{&Panel1, "KGJEdit4", "7"};
    // Kept from the beam's list but never shown: the grade and the shear bars.
    platform::RadioGroup KGJRadioGroup2{&Panel1, "KGJRadioGroup2", "鉄筋"};
    platform::RadioGroup KGJRadioGroup3{&Panel1, "KGJRadioGroup3", "鉄筋"};
    platform::ComboBox KGJComboBox1{&Panel1, "KGJComboBox1", platform::ComboStyle::drop_down_list};
    platform::Edit KGJEdit3{&Panel1, "KGJEdit3"};

    void FormShow();
    // Rewrites the opening names into the beam dialog's opening box, keeping its choice.
    void FormClose();
    // The opening's own bars are shown only while they are used.
    void CheckBox1Click();

private:
    void lay_out();
    void draw_opening_picture();
};

extern TKISOG* KISOG;
extern TKISOGJYO* KISOGJYO;
extern Tjintuko* jintuko;
