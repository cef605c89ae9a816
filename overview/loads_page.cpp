/*
 * Builds the loads page from a table of rows and moves its values to and from the record through a
 * table of bindings. Store and load use the same bindings in opposite directions, so a bound field
 * needs only its row and its binding. The snow-reduction buttons and the terrain list are not
 * bound and are handled by hand in both. User input arrives at user_action, which either opens a
 * long text or notes the snow choice and reports the change. The control ids tie all this together
 * and must agree between the tables.
 */
#include "overview/loads_page.h"

#include "overview/dizez_doc.h"
#include "overview/free_text_dialog.h"
#include "overview/page_layout.h"
#include "overview/page_values.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/lists.h"

namespace {

using Kind = page_control_kind;
using F = doc_field;

constexpr int terrain_combo = 1255;
constexpr int special_study_button = 1005;
constexpr int roofing_study_button = 1002;
// The snow-reduction buttons and the choice each stands for.
const std::pair<int, int> snow_buttons[] = {{1363, 1}, {1364, 0}, {1365, 2}};
// Stands in for a missing choice when the page is stored, and is also the highest valid choice.
constexpr int snow_choice_not_shown = 2;

// A row gives id, kind, caption, left, top, width and height. Id 0 marks labels and group boxes,
// which the page does not look up again. The table is built on the first call and kept.
const std::vector<page_control_row>& loads_rows() {
    static const std::vector<page_control_row> rows = {
        {0, Kind::group, "積雪荷重", 4, 4, 380, 190},
        {0, Kind::label, "・垂直積雪量", 12, 28, 124, 18},
        {1302, Kind::edit, "", 140, 24, 70, 22},
        {0, Kind::label, "ｃｍ", 214, 28, 40, 18},
        {0, Kind::label, "・単位荷重", 12, 54, 124, 18},
        {1303, Kind::edit, "", 140, 50, 70, 22},
        {0, Kind::label, "Ｎ／（㎡・cm）", 214, 54, 120, 18},
        {0, Kind::label, "・積雪荷重 低減", 12, 80, 124, 18},
        {1363, Kind::radio, "有", 140, 77, 50, 22},
        {1364, Kind::radio, "無", 194, 77, 50, 22},
        {1365, Kind::radio, "表示なし", 248, 77, 100, 22},
        {0, Kind::label, "・特定行政庁で定める規則", 12, 106, 240, 18},
        {1300, Kind::memo, "", 12, 126, 364, 58},
        {0, Kind::group, "風圧力", 392, 4, 384, 190},
        {0, Kind::label, "・地表面粗度区分", 400, 28, 160, 18},
        {terrain_combo, Kind::combo, "", 564, 24, 60, 22},
        {0, Kind::label, "・基準風速 V0＝", 400, 54, 160, 18},
        {1301, Kind::edit, "", 564, 50, 60, 22},
        {0, Kind::label, "ｍ／秒", 628, 54, 60, 18},
        {0, Kind::label, "・Ｅの数値　Ｅ＝Ｅｒ2・Ｇｒ＝", 400, 80, 160, 18},
        {1168, Kind::edit, "", 564, 76, 60, 22},
        {0, Kind::label, "・速度圧 ｑ＝0.6ＥＶ02＝", 400, 106, 160, 18},
        {1181, Kind::edit, "", 564, 102, 60, 22},
        {0, Kind::label, "Ｎ／㎡", 628, 106, 60, 18},
        {0, Kind::label, "・風力係数", 400, 132, 160, 18},
        {1259, Kind::check, "平成12年建設省告示第1454号第３に規定する式に基づき算出", 408, 148, 364, 20},
        {1260, Kind::check, "風洞実験の結果に基づき算出", 408, 168, 364, 20},
        {0, Kind::group, "地震力", 4, 200, 772, 160},
        {0, Kind::label, "・地震地域係数 Ｚ＝", 12, 224, 154, 18},
        {1304, Kind::edit, "", 170, 220, 60, 22},
        {0, Kind::label, "・地盤種別", 260, 224, 76, 18},
        {1305, Kind::edit, "", 340, 220, 60, 22},
        {0, Kind::label, "・設計用一次固有周期", 12, 250, 134, 18},
        {0, Kind::label, "Ｘ", 150, 250, 16, 18},
        {1306, Kind::edit, "", 170, 246, 60, 22},
        {0, Kind::label, "Ｙ", 236, 250, 16, 18},
        {1182, Kind::edit, "", 256, 246, 60, 22},
        {0, Kind::label, "・設計用一次固有周期の算出", 340, 250, 180, 18},
        {1261, Kind::check, "略算法", 524, 246, 80, 22},
        {1262, Kind::check, "精算法", 608, 246, 80, 22},
        {0, Kind::label, "・振動特性係数 Ｒｔ＝", 12, 276, 134, 18},
        {0, Kind::label, "Ｘ", 150, 276, 16, 18},
        {1307, Kind::edit, "", 170, 272, 60, 22},
        {0, Kind::label, "Ｙ", 236, 276, 16, 18},
        {1183, Kind::edit, "", 256, 272, 60, 22},
        {0, Kind::label, "・標準せん断力係数 Ｃ0＝", 12, 302, 134, 18},
        {0, Kind::label, "Ｘ", 150, 302, 16, 18},
        {1308, Kind::edit, "", 170, 298, 60, 22},
        {0, Kind::label, "Ｙ", 236, 302, 16, 18},
        {1184, Kind::edit, "", 256, 298, 60, 22},
        {0, Kind::label, "・地下部分の水平震度", 12, 328, 154, 18},
        {1309, Kind::edit, "", 170, 324, 60, 22},
        {0, Kind::label, "§8-7 保有水平耐力計算の計算", 4, 370, 300, 18},
        {0, Kind::group, "下記の時点をもって保有水平耐力とした", 4, 390, 772, 80},
        {0, Kind::label, "Ｘ方向", 12, 414, 54, 18},
        {2002, Kind::edit, "", 70, 410, 600, 22},
        {0, Kind::label, "時点", 676, 414, 40, 18},
        {0, Kind::label, "Ｙ方向", 12, 440, 54, 18},
        {1098, Kind::edit, "", 70, 436, 600, 22},
        {0, Kind::label, "時点", 676, 440, 40, 18},
        {0, Kind::label, "§1-15.特別な調査又は研究の結果等説明書　（全角４０００文字：全角４０文字×１００行）",
         4, 484, 650, 18},
        {special_study_button, Kind::button, "入力", 660, 480, 60, 24},
        {0, Kind::label, "§9.屋根ふき材等の検討　（全角４０００文字：全角４０文字×１００行）", 4, 514, 650, 18},
        {roofing_study_button, Kind::button, "入力", 660, 510, 60, 24},
    };
    return rows;
}

// Lists, in order, the texts, the check boxes, the real numbers with their formats and the whole
// numbers with their ranges. An id bound here needs a row of the fitting kind in loads_rows,
// because the values pass through that control.
const page_bindings& loads_bindings() {
    const real_edit_rule& two = two_decimals;
    const real_edit_rule& three = three_decimals;
    // The range of one signed byte, used for the ground type and the base wind speed.
    static const count_edit_rule signed_byte{-128, 127};
    static const page_bindings bindings{
        {{1300, F::snow_local_rules}, {2002, F::ultimate_point_x}, {1098, F::ultimate_point_y}},
        {{1259, F::wind_coef_formula}, {1260, F::wind_coef_tunnel}, {1261, F::period_approx},
         {1262, F::period_exact}},
        {{1168, F::wind_e, three}, {1181, F::velocity_pressure_q, {"%d", true, false}},
         {1304, F::seismic_zone_factor, two}, {1306, F::period_x, three},
         {1182, F::period_y, three}, {1307, F::rt_x, two}, {1183, F::rt_y, two},
         {1308, F::c0_x, two}, {1184, F::c0_y, two}, {1309, F::underground_seismic, two},
         {1302, F::snow_depth, {"%6d", true, true}}, {1303, F::snow_unit_load, {"%.2f", false, true}}},
        {{1305, F::ground_type, signed_byte}, {1301, F::base_wind_speed, signed_byte}},
    };
    return bindings;
}

// The cast holds only because loads_rows creates this id as a combo box, and the item can be
// fetched only once the controls have been built.
platform::ComboBox& terrain(const platform::DialogItems& items) {
    return static_cast<platform::ComboBox&>(*items.item(terrain_combo));
}

}  // namespace

CLoadsPage::CLoadsPage(platform::Control* parent, CDizezDoc& document)
    : DialogPage(parent, "CLoadsPage"), document_(document) {
    set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);
    // The controls must exist before the next line can fill the terrain list.
    build_page_controls(*this, *this, controls_, loads_rows(), [this](int id) { user_action(id); });
    // The order is part of the stored data: the record keeps the position in the list, so Ⅰ is 0
    // and Ⅲ is 2. Reordering the items would change the meaning of existing documents.
    terrain(*this).set_items({"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"});
}

void CLoadsPage::store(overview_document& record) const {
    store_bound_values(*this, loads_bindings(), record);
    // The choice is -1 until a button is clicked or a page is loaded, and -1 is stored as 2, 表示なし.
    const bool chosen = snow_reduction_choice >= 0 && snow_reduction_choice <= snow_choice_not_shown;
    record.set_integer(F::snow_reduction, chosen ? snow_reduction_choice : snow_choice_not_shown);
    record.set_integer(F::terrain_category_index, terrain(*this).item_index());
}

void CLoadsPage::load(const overview_document& record) {
    load_bound_values(*this, loads_bindings(), record);
    const int reduction = record.integer(F::snow_reduction);
    // A stored value of 0 checks button 1364, clears the other two and sets the choice to 0. A
    // value that matches no button leaves both the buttons and the choice as they were.
    for (const auto& [button, choice] : snow_buttons) {
        if (choice != reduction) continue;
        // All three buttons are set, not just the matching one, so an earlier mark does not
        // remain. It is done without events, so that loading is not taken for a change by the
        // user.
        for (const auto& [each, unused] : snow_buttons) check_button_quietly(*this, each, each == button);
        snow_reduction_choice = choice;
    }
    const int category = record.integer(F::terrain_category_index);
    // A stored index outside the list selects nothing instead of being passed on to the combo box.
    terrain(*this).set_item_index(category >= 0 && category < terrain(*this).item_count() ? category : -1);
}

void CLoadsPage::user_action(int id) {
    // The long texts return early because open_free_text marks the document itself, and only after
    // OK; going on to on_user_change would report a change even after Cancel.
    if (id == special_study_button || id == roofing_study_button) {
        open_free_text(document_, id == special_study_button ? 2 : 3);
        return;
    }
    // The actions of the other controls pass through here too. Their ids match no snow button, so
    // they leave the choice alone and only report the change.
    for (const auto& [button, choice] : snow_buttons)
        if (id == button) snow_reduction_choice = choice;
    platform::fire(on_user_change);
}
