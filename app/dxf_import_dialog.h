// The DXF import dialog "DXFファイルからのデータの取り込み": one drawing file per floor, the
// layers of columns, walls and beams, the run and its log.
#pragma once

#include "app/dxf_convert.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/file_dialogs.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

#include <optional>

// Reads the request's floors and converts their lines into members; returns 0. Leaves the
// undo ring so that the next edit first saves the imported state.
int run_dxf_import(const dxf_import_request& request);

class TDXFGETD : public platform::Form {
public:
    TDXFGETD();
    ~TDXFGETD() override;

    platform::Label Label3{this, "Label3", "作成する階"};
    platform::CheckBox CheckBox4{this, "CheckBox4", "１階"};
    platform::Button Button3{this, "Button3", "選択"};
    platform::Edit Edit1{this, "Edit1"};
    platform::CheckBox CheckBox5{this, "CheckBox5", "２階"};
    platform::Button Button4{this, "Button4", "選択"};
    platform::Edit Edit2{this, "Edit2"};
    platform::CheckBox CheckBox7{this, "CheckBox7", "３階"};
    platform::Button Button5{this, "Button5", "選択"};
    platform::Edit Edit3{this, "Edit3"};
    platform::Label Label4{this, "Label4", "取り込むDXFファイル名"};
    platform::Label Label2{this, "Label2", "作成するデータ"};
    platform::Label Label1{this, "Label1", "取込み元レイヤ"};
    platform::CheckBox CheckBox1{this, "CheckBox1", "柱データ"};
    platform::ComboBox ComboBox1{this, "ComboBox1"};
    platform::CheckBox CheckBox2{this, "CheckBox2",
                                 "柱位置から通りデータを作成　"
                                 "（原則、新規作成時に一度だけチェックするようにしてください）"};
    platform::CheckBox CheckBox3{this, "CheckBox3", "壁データ"};
    platform::ComboBox ComboBox2{this, "ComboBox2"};
    platform::Label Label5{this, "Label5",
                           "<-壁データはすべて倍率なしの壁で作成されます、"
                           "耐力壁部分は倍率を設定し再入力してください"};
    platform::CheckBox CheckBox6{this, "CheckBox6", "梁データ"};
    platform::ComboBox ComboBox3{this, "ComboBox3"};
    platform::Button Button1{this, "Button1", "取込み実行"};
    platform::Button Button2{this, "Button2", "終了"};
    platform::RichEdit RichEdit1{this, "RichEdit1"};
    platform::OpenDialog OpenDialog1;

    // "選択" of floor 1, 2 and 3.
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void CheckBox1Click();
    void Button1Click();
    void Button2Click();

    // The run request the controls describe; none when a layer box holds no layer number
    // (the user is told, naming the box).
    std::optional<dxf_import_request> build_request() const;

private:
    // Whether a floor and a kind of data are chosen: without both the run would only
    // refresh the windows.
    bool something_to_import() const;
    void choose_file(platform::CheckBox& floor, platform::Edit& path);
    void lay_out();
};

extern TDXFGETD* DXFGETD;
