/*
 * Builds the page of general building data from a table of controls and moves its values to and
 * from the record through a second table that pairs control ids with fields. Two things are
 * handled outside that pairing: the certification radio buttons, tracked in certification_choice_,
 * and the steel boxes, whose enabled state follows the 令第82条 box. User actions arrive in
 * user_action, which opens a dialog for three of the buttons and otherwise reports a change
 * through on_user_change.
 */
#include "overview/building_page.h"

#include "overview/certificate_dialog.h"
#include "overview/dizez_doc.h"
#include "overview/free_text_dialog.h"
#include "overview/page_values.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/text_views.h"

namespace {

using Kind = page_control_kind;
using F = doc_field;

// Some ids, such as 1001 and 1378 to 1380, are written as plain numbers in the control rows below,
// so changing one means changing it in both places.
constexpr int structural_architect_no_edit = 1001;
constexpr int order82_box = 1258;
constexpr int steel_593_i_box = 1260;
constexpr int steel_593_ro_box = 1261;
constexpr int steel_label = 1090;
// The three certification buttons need consecutive ids in the order of the stored values, because
// the choice is computed as an offset: 1378 gives 0, 1379 gives 1 and 1380 gives 2.
constexpr int first_certification_button = 1378;
constexpr int last_certification_button = 1380;
constexpr int features_button = 1002;
constexpr int policy_button = 1004;
constexpr int certificate_button = 1005;
// 63 double-byte characters.
constexpr std::size_t longest_building_name = 126;

// Each row holds id, kind, text, then left, top, width and height. Id 0 is used for labels that no
// code here addresses; the steel label has an id of its own because it is disabled together with
// its boxes. The table is built on the first call and then reused.
const std::vector<page_control_row>& building_rows() {
    static const std::vector<page_control_row> rows = {
        {0, Kind::label, "建築物の名称", 8, 9, 90, 18},
        {1019, Kind::edit, "", 100, 6, 560, 22},
        {0, Kind::label, "構造計算を行った者", 8, 35, 200, 18},
        {1106, Kind::edit, "", 24, 56, 60, 22},
        {0, Kind::label, "建築士", 88, 59, 48, 18},
        {1107, Kind::edit, "", 140, 56, 100, 22},
        {0, Kind::label, "登録第", 246, 59, 48, 18},
        {1036, Kind::edit, "", 296, 56, 100, 22},
        {0, Kind::label, "号", 400, 59, 20, 18},
        {1262, Kind::check, "構造設計一級建築士　登録第", 430, 56, 210, 22},
        {1001, Kind::memo, "", 644, 56, 80, 24},
        {0, Kind::label, "号", 728, 59, 20, 18},
        {0, Kind::label, "氏 名", 24, 85, 60, 18},
        {1022, Kind::edit, "", 88, 82, 300, 22},
        {1109, Kind::edit, "", 24, 108, 60, 22},
        {0, Kind::label, "建築士事務所", 88, 111, 90, 18},
        {1027, Kind::edit, "", 182, 108, 80, 22},
        {0, Kind::label, "知事登録第", 266, 111, 80, 18},
        {1037, Kind::edit, "", 350, 108, 100, 22},
        {0, Kind::label, "号", 454, 111, 20, 18},
        {0, Kind::label, "名称", 24, 137, 60, 18},
        {1110, Kind::edit, "", 88, 134, 300, 22},
        {0, Kind::label, "郵便番号", 400, 137, 70, 18},
        {1025, Kind::edit, "", 474, 134, 100, 22},
        {0, Kind::label, "所在地", 24, 163, 60, 18},
        {1108, Kind::memo, "", 88, 160, 300, 46},
        {0, Kind::label, "電 話 番 号", 400, 163, 70, 18},
        {1028, Kind::edit, "", 474, 160, 160, 22},
        {0, Kind::label, "建築場所", 8, 215, 76, 18},
        {1049, Kind::memo, "", 88, 212, 300, 46},
        {0, Kind::label, "主要用途", 400, 215, 70, 18},
        {1050, Kind::edit, "", 474, 212, 200, 22},
        {0, Kind::label, "構造", 400, 241, 70, 18},
        {1035, Kind::edit, "", 474, 238, 200, 22},
        {0, Kind::label, "延べ面積", 8, 267, 76, 18},
        {1043, Kind::edit, "", 88, 264, 80, 22},
        {0, Kind::label, "㎡", 172, 267, 20, 18},
        {0, Kind::label, "建築面積", 200, 267, 66, 18},
        {1044, Kind::edit, "", 270, 264, 80, 22},
        {0, Kind::label, "㎡", 354, 267, 20, 18},
        {1264, Kind::check, "ゾーン別規模", 400, 264, 140, 22},
        {0, Kind::label, "階数", 8, 293, 40, 18},
        {0, Kind::label, "地上", 48, 293, 32, 18},
        {1045, Kind::edit, "", 84, 290, 40, 22},
        {0, Kind::label, "地下", 132, 293, 32, 18},
        {1046, Kind::edit, "", 168, 290, 40, 22},
        {0, Kind::label, "塔屋", 216, 293, 32, 18},
        {1051, Kind::edit, "", 252, 290, 40, 22},
        {0, Kind::label, "高さ", 8, 319, 76, 18},
        {1047, Kind::edit, "", 88, 316, 80, 22},
        {0, Kind::label, "ｍ", 172, 319, 20, 18},
        {0, Kind::label, "軒の高さ", 200, 319, 66, 18},
        {1048, Kind::edit, "", 270, 316, 80, 22},
        {0, Kind::label, "ｍ", 354, 319, 20, 18},
        {0, Kind::label, "基礎の底部の深さ", 400, 319, 130, 18},
        {1038, Kind::edit, "", 534, 316, 80, 22},
        {0, Kind::label, "ｍ", 618, 319, 20, 18},
        {0, Kind::label, "イ．適用する構造計算の種類", 8, 349, 300, 18},
        {1256, Kind::check, "保有水平耐力計算", 24, 368, 160, 22},
        {1257, Kind::check, "許容応力度等計算", 190, 368, 160, 22},
        {order82_box, Kind::check, "令第82条各号及び令第82条の4に定めるところによる構造計算", 356, 368, 420, 22},
        {steel_label, Kind::label, "ロ．鉄骨造における適用関係", 8, 397, 300, 18},
        {steel_593_i_box, Kind::check, "平成19年国土交通省告示第593号第1号イ", 24, 416, 320, 22},
        {steel_593_ro_box, Kind::check, "平成19年国土交通省告示第593号第1号ロ", 356, 416, 320, 22},
        {1259, Kind::check, "Tobrinを使用", 8, 444, 140, 22},
        {0, Kind::label, "国土交通大臣の認定の有無", 156, 447, 180, 18},
        {1378, Kind::radio, "有（認定プログラムで安全性を確認）", 340, 444, 250, 22},
        {1379, Kind::radio, "有（その他）", 594, 444, 100, 22},
        {1380, Kind::radio, "無", 698, 444, 50, 22},
        {0, Kind::label, "計算結果出力", 8, 475, 100, 18},
        {1265, Kind::check, "地震力", 112, 472, 80, 22},
        {1266, Kind::check, "水平分担", 196, 472, 90, 22},
        {1272, Kind::check, "壁量", 290, 472, 70, 22},
        {1267, Kind::check, "検定比図", 364, 472, 90, 22},
        {1275, Kind::check, "層間変形角", 458, 472, 100, 22},
        {1276, Kind::check, "偏心率", 562, 472, 80, 22},
        {1273, Kind::check, "「構造計算によって建築物の安全性を確かめた旨の証明書」を出力", 8, 500, 480, 22},
        {certificate_button, Kind::button, "入力", 492, 499, 60, 24},
        {0, Kind::label, "構造上の特徴", 8, 535, 100, 18},
        {features_button, Kind::button, "入力", 112, 531, 60, 24},
        {0, Kind::label, "構造計算方針", 200, 535, 100, 18},
        {policy_button, Kind::button, "入力", 304, 531, 60, 24},
    };
    return rows;
}

// Grouped by value type: texts, check boxes, reals with their number of decimals and integers with
// their range. The buttons 1378 to 1380 are not listed, since three of them share one field; store
// and load treat them separately.
const page_bindings& building_bindings() {
    static const page_bindings bindings{
        {{1019, F::building_name}, {1106, F::architect_class}, {1107, F::architect_registrar},
         {1036, F::architect_registration_no}, {1001, F::structural_architect_no},
         {1022, F::designer_name}, {1108, F::office_address}, {1027, F::office_prefecture},
         {1037, F::office_registration_no}, {1110, F::office_name}, {1025, F::postal_code},
         {1109, F::office_class}, {1028, F::phone_number}, {1049, F::site},
         {1050, F::principal_use}, {1035, F::structure_type}},
        {{1262, F::structural_architect}, {1256, F::calc_ultimate}, {1257, F::calc_allowable},
         {order82_box, F::calc_order82}, {steel_593_i_box, F::steel_593_i},
         {steel_593_ro_box, F::steel_593_ro}, {1259, F::program_used}, {1265, F::out_seismic},
         {1266, F::out_sharing}, {1272, F::out_wall_quantity}, {1267, F::out_ratio_plans},
         {1273, F::out_certificate}, {1275, F::out_drift}, {1276, F::out_eccentricity_table},
         {1264, F::out_zone_scale}},
        {{1043, F::total_floor_area, two_decimals}, {1044, F::building_area, two_decimals},
         {1047, F::building_height, three_decimals}, {1048, F::eaves_height, three_decimals},
         {1038, F::foundation_depth, three_decimals}},
        {{1045, F::storeys_above, {1, 100}}, {1046, F::storeys_below, {0, 9}},
         {1051, F::storeys_penthouse, {0, 3}}},
    };
    return bindings;
}

// The ranges in the three storey hints repeat the limits in building_bindings (1 to 100, 0 to 9, 0
// to 3), so a new limit has to be entered in both.
void set_hints(platform::DialogItems& items) {
    const std::pair<int, const char*> hints[] = {
        {1019, "全角６０文字以内で記入して下さい"},
        {1001, "入力した文章をそのまま出力しますので、適当な位置（全角４０字ほど）で改行して下さい"},
        {1043, "半角英数で記入して下さい"},
        {1044, "半角英数で記入して下さい"},
        {1047, "半角英数で記入して下さい"},
        {1048, "半角英数で記入して下さい"},
        {1038, "半角英数で記入して下さい"},
        {1045, "半角英数で記入して下さい。(１～１００)"},
        {1046, "半角英数で記入して下さい。(０～９)"},
        {1051, "半角英数で記入して下さい。(０～３)"},
    };
    // The item is used without a check, so an id in this list must also have a row in
    // building_rows.
    for (const auto& [id, hint] : hints) items.item(id)->set_hint(hint);
}

}  // namespace

CBuildingPage::CBuildingPage(platform::Control* parent, CDizezDoc& document)
    : DialogPage(parent, "CBuildingPage"), document_(document) {
    set_font(platform::find_font_face("MS UI Gothic").family, 12);
    // Has to precede the calls below, which look up controls by id. The callback captures this and
    // routes control events to user_action.
    build_page_controls(*this, *this, controls_, building_rows(), [this](int id) { user_action(id); });
    set_hints(*this);
    // The cast is unchecked and holds because row 1001 is of Kind::memo; changing the kind of that
    // row means changing this line.
    static_cast<platform::Memo*>(item(structural_architect_no_edit))->set_max_length(4000);
    // The length is checked when the user leaves the edit, not at each key press.
    item(building_name_edit)->on_exit = [this] { CheckNameLength(); };
    // Matches the 令第82条 box, which starts unticked; load sets the state again from the record.
    enable_steel_boxes(false);
}

void CBuildingPage::store(overview_document& record) const {
    store_bound_values(*this, building_bindings(), record);
    // Left as the document holds it until the user chooses.
    if (certification_choice_ >= 0) record.set_integer(F::program_certified, certification_choice_);
}

// The order counts: bound values come first, because the last step reads a box that they set.
void CBuildingPage::load(const overview_document& record) {
    load_bound_values(*this, building_bindings(), record);
    const int certified = record.integer(F::program_certified);
    // The upper limit works out as 1380 - 1378 = 2; a value outside 0 to 2 corresponds to no
    // button.
    if (certified >= 0 && certified <= last_certification_button - first_certification_button) {
        // Visits each button, so the ones not chosen are cleared explicitly. With a stored 1,
        // button 1379 is checked and 1378 and 1380 are unchecked.
        for (int button = first_certification_button; button <= last_certification_button; ++button)
            check_button_quietly(*this, button, button == first_certification_button + certified);
        certification_choice_ = certified;
    }
    // Loading fires no click event, so the enabled state is brought into line here. Calling
    // OnOrder82Clicked instead would also clear the steel ticks of a record without 令第82条, so that
    // merely showing a record would alter its values.
    enable_steel_boxes(button_checked(order82_box));
}

// The cases that return open a dialog and change no control of this page, so they skip the change
// report; the cases that break reach it.
void CBuildingPage::user_action(int id) {
    switch (id) {
    case features_button:
        // The second argument selects the text: 0 for the structural features, 1 for the
        // calculation policy below.
        open_free_text(document_, 0);
        return;
    case policy_button:
        open_free_text(document_, 1);
        return;
    case certificate_button:
        open_certificate_options(document_);
        return;
    case order82_box:
        // Runs before the change report, so a listener that reads the page finds the steel boxes
        // already updated.
        OnOrder82Clicked();
        break;
    default:
        // A certification button records its offset first, for example 1379 - 1378 = 1; other
        // controls go straight to the change report.
        if (id >= first_certification_button && id <= last_certification_button)
            certification_choice_ = id - first_certification_button;
        break;
    }
    platform::fire(on_user_change);
}

// The limit applies to the size of the text, in which a double-byte character counts as two: 63 of
// them give 126 and pass, while a size of 127 brings the warning.
void CBuildingPage::CheckNameLength() {
    if (item_text(building_name_edit).size() > longest_building_name)
        platform::show_warning_box("工事名称の文字数が全角で63文字を超えています。", "文字数超過");
}

void CBuildingPage::OnOrder82Clicked() {
    const bool ticked = button_checked(order82_box);
    // Ticking just enables the steel boxes. Unticking clears them before they are disabled, so the
    // user is not left with a tick that can no longer be removed.
    if (!ticked) {
        check_button(steel_593_i_box, false);
        check_button(steel_593_ro_box, false);
    }
    enable_steel_boxes(ticked);
}

// Shared by the constructor, load and the click handler, which keeps the label and both boxes in
// the same state.
void CBuildingPage::enable_steel_boxes(bool enabled) {
    for (int id : {steel_593_i_box, steel_593_ro_box, steel_label}) item(id)->set_enabled(enabled);
}
