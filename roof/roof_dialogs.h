// The roof editor's small windows: the batch roof shape, the ridge-line choice, a new load
// polygon, the automatic load allocation and the data-check result. Each is created once
// at start and shown modally by the operation that needs it, which then reads its
// controls; the controls keep what the user last set.
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/print_dialogs.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

#include <string>
#include <vector>

namespace roof {

// The floor (load) lists a roof plane or load polygon can carry; item k is list k + 1.
const std::vector<std::string>& floor_list_items();

// The joist directions 横, 縦, なし and the zones of a roof plane or load polygon, each
// with its first item chosen.
void offer_joist_and_zone(platform::RadioGroup& joist, platform::RadioGroup& zone);

// Remembers the box's text in its drop-down list: appended when no item has exactly that
// text. True when it was appended.
bool remember_in_history(platform::ComboBox& box);

// 屋根一括: shape, floor list, ridge height and direction of the roofs built over an outline.
class Tykeijo : public platform::Form {
public:
    Tykeijo();

    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "形状"};
    platform::GroupBox GroupBox2{this, "GroupBox2", "床 ( 屋根 ) リスト"};
    platform::ComboBox ComboBox1{&GroupBox2, "ComboBox1", platform::ComboStyle::drop_down_list};
    platform::GroupBox GroupBox3{this, "GroupBox3", "棟高さ　( mm )"};
    platform::ComboBox ComboBox2{&GroupBox3, "ComboBox2"};
    platform::CheckBox CheckBox3{&GroupBox3, "CheckBox3", "差分で入力"};
    platform::CheckBox CheckBox2{&GroupBox3, "CheckBox2", "勾配で入力"};
    platform::GroupBox GroupBox1{this, "GroupBox1", "勾配"};
    platform::Edit Edit1{&GroupBox1, "Edit1", "0"};
    platform::Label Label1{&GroupBox1, "Label1", "/10"};
    platform::GroupBox GroupBox4{this, "GroupBox4", "妻方向"};
    platform::RadioGroup RadioGroup2{&GroupBox4, "RadioGroup2"};
    platform::CheckBox CheckBox1{&GroupBox4, "CheckBox1", "X軸との角度より"};
    platform::Label Label2{&GroupBox4, "Label2", "角度"};
    platform::Edit Edit2{&GroupBox4, "Edit2", "0"};
    platform::RadioGroup RadioGroup3{this, "RadioGroup3", "根太方向"};
    platform::RadioGroup RadioGroup4{this, "RadioGroup4", "ゾーン指定"};
    platform::Button Button1{this, "Button1", "決定"};
    platform::Button Button2{this, "Button2", "キャンセル"};

    void FormCreate();
    void CheckBox1Click();
    void RadioGroup1Click();
    void CheckBox2Click();
    void ComboBox2Exit();

private:
    void lay_out_controls();
};

// 棟線の入力: how the ridge input goes on; each button closes it with its result.
class Tmune : public platform::Form {
public:
    Tmune();

    platform::Panel Panel1{this, "Panel1", "線分を作成するか選択"};
    platform::Button Button5{this, "Button5", "データ作成完了"};
    platform::Button Button6{this, "Button6", "全てキャンセル"};
    platform::Button Button10{this, "Button10", "現在点取り消し"};
    platform::Button Button4{this, "Button4", "次の点を入力"};
    platform::Button Button3{this, "Button3", "次の候補"};
    platform::Button Button7{this, "Button7", "前の候補"};
    platform::Button Button1{this, "Button1", "選択/解除"};
    platform::Button Button2{this, "Button2", "残全て選択"};

    void Button6Click();
    void Button10Click();

private:
    void lay_out_controls();
};

// 荷重割付多角形の作成: floor list, joist direction and zone of a new load polygon.
class Tkjwari : public platform::Form {
public:
    Tkjwari();

    platform::Label Label1{this, "Label1", "床リスト"};
    platform::ComboBox ComboBox1{this, "ComboBox1", platform::ComboStyle::drop_down_list};
    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "根太方向"};
    platform::RadioGroup RadioGroup4{this, "RadioGroup4", "ゾーン指定"};
    platform::Button Button1{this, "Button1", "データ作成"};
    platform::Button Button2{this, "Button2", "キャンセル"};

    void FormCreate();

private:
    void lay_out_controls();
};

// 荷重割自動作成時の条件設定: the conditions of the automatic load allocation.
class TKajyuJ : public platform::Form {
public:
    TKajyuJ();

    platform::Label Label1{this, "Label1", "下のチェックボックスが全てチェックされていない場合、"};
    platform::Label Label2{this, "Label2",
                           "データは既存データを残したまま（２度実行すると重ねて作成します）"};
    platform::Label Label3{this, "Label3", "現在の表示階の全ての屋根面データを処理対象として、"};
    platform::Label Label4{this, "Label4",
                           "全てのデータが両方向伝達の床として、荷重割データを自動作成します"};
    platform::Label Label5{this, "Label5",
                           "※自動作成の処理は時間がかかります。(条件によっては、数十分以上かかる場合もあります)"};
    platform::Label Label6{this, "Label6",
                           "※自動作成は荷重入力の補助用です、分割に失敗するケースもありますので分割を確認の上、ご利用ください"};
    platform::Label Label7{this, "Label7",
                           "（ うまく分割できない場合は、荷重入力と併用し、適正な荷重データを作成し、計算に進んでください ）"};
    platform::CheckBox CheckBox4{this, "CheckBox4", "処理実行時にその階の既存の荷重割データを全て削除"};
    platform::CheckBox CheckBox1{this, "CheckBox1", "全ての階に対して処理をおこなう"};
    platform::CheckBox CheckBox2{this, "CheckBox2", "床りストの伝達方向を考慮"};
    platform::CheckBox CheckBox5{this, "CheckBox5",
                                 "床リストの伝達方向に部材が無い場合は、近い部材に伝達する"};
    platform::CheckBox CheckBox3{this, "CheckBox3", "床リストの根太ピッチを考慮"};
    platform::Button Button1{this, "Button1", "作成実行"};
    platform::Button Button2{this, "Button2", "キャンセル"};

    void CheckBox2Click();

private:
    void lay_out_controls();
};

// 屋根配置入力データのチェック結果: the messages of the data check.
class Tdchk : public platform::Form {
public:
    Tdchk();

    platform::Panel Panel1{this, "Panel1"};
    platform::Button Button1{&Panel1, "Button1", "印刷"};
    platform::Button Button2{&Panel1, "Button2", "終了"};
    platform::RichEdit RichEdit1{this, "RichEdit1"};
    platform::PrintDialog PrintDialog1;

    // 印刷: the messages printed after the print dialog, titled "2x4屋根 チェックメッセージ".
    void Button1Click();
    void Button2Click();

private:
    void lay_out_controls();
};

extern Tykeijo* ykeijo;
extern Tmune* mune;
extern Tkjwari* kjwari;
extern TKajyuJ* KajyuJ;
extern Tdchk* dchk;

}  // namespace roof
