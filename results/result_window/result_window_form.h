// The result window "計算結果": the results of the last calculation on screen, report text
// in rich-text and memo panes and figures in image panes, on a two-level page tree. The
// selectors of a page choose storey, loading direction, kind or contents; the zone selector
// at the bottom switches between the whole building and the zones of a zone analysis.
//
// The window writes no text and draws no figure itself: its page handlers select a pane by
// name and run the report writers and figure drawers into it. It recalculates silently
// before a new top page is shown and once more when it loses the focus; a zone chosen is
// loaded and recalculated only while the window draws its pages, and the whole building
// comes back, recalculated, at the end of each handler, so that nothing else ever works on
// a zone; opening it shows the model as the last calculation left it.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/menus.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

#include <vector>

class TDspout : public platform::Form {
public:
    TDspout();
    ~TDspout() override;

    // The zone panel at the bottom, shown on the wall pages while the building is split.
    platform::Panel Panel60{this, "Panel60"};
    platform::RadioGroup RadioGroup36{&Panel60, "RadioGroup36", "ｿﾞｰﾝ"};
    platform::PageControl PageControl1{this, "PageControl1"};

    // 1. General items.
    platform::TabSheet TabSheet1{&PageControl1, "TabSheet1", "一般事項"};
    platform::Panel Panel1{&TabSheet1, "Panel1"};
    platform::Label Label4{&Panel1, "Label4"};
    platform::Button Button11{&Panel1, "Button11"};
    platform::Label Label1{&Panel1, "Label1"};
    platform::Label Label2{&Panel1, "Label2"};
    platform::Label Label3{&Panel1, "Label3"};
    platform::RichEdit RichEdit1{&TabSheet1, "RichEdit1"};

    // 2. Design of the bearing walls.
    platform::TabSheet TabSheet2{&PageControl1, "TabSheet2", "耐力壁の設計"};
    platform::PageControl PageControl2{&TabSheet2, "PageControl2"};
    platform::TabSheet TabSheet11{&PageControl2, "TabSheet11", "有効壁長と許容耐力の算定"};
    platform::Panel Panel2{&TabSheet11, "Panel2"};
    platform::RadioGroup RadioGroup1{&Panel2, "RadioGroup1", "階"};
    platform::Label Label5{&Panel2, "Label5"};
    platform::RichEdit RichEdit3{&TabSheet11, "RichEdit3"};
    platform::ScrollBox ScrollBox3{&TabSheet11, "ScrollBox3"};
    platform::Image Image3{&ScrollBox3, "Image3"};
    platform::TabSheet TabSheet12{&PageControl2, "TabSheet12", "壁量の算定"};
    platform::RichEdit RichEdit4{&TabSheet12, "RichEdit4"};
    platform::TabSheet TabSheet13{&PageControl2, "TabSheet13", "建物重量の算定"};
    platform::RichEdit RichEdit5{&TabSheet13, "RichEdit5"};
    platform::TabSheet TabSheet14{&PageControl2, "TabSheet14", "地震力の算定"};
    platform::RichEdit RichEdit6{&TabSheet14, "RichEdit6"};
    platform::TabSheet TabSheet15{&PageControl2, "TabSheet15", "風圧力の算定"};
    platform::RichEdit RichEdit7{&TabSheet15, "RichEdit7"};
    platform::TabSheet TabSheet16{&PageControl2, "TabSheet16", "耐力壁の耐力算定"};
    platform::RichEdit RichEdit20{&TabSheet16, "RichEdit20"};
    platform::TabSheet TabSheet6{&PageControl2, "TabSheet6", "壁量充足率"};
    platform::Panel Panel3{&TabSheet6, "Panel3"};
    platform::RadioGroup RadioGroup27{&Panel3, "RadioGroup27", "階"};
    platform::RadioGroup RadioGroup28{&Panel3, "RadioGroup28", "種類"};
    platform::Label Label29{&Panel3, "Label29"};
    platform::RichEdit RichEdit23{&TabSheet6, "RichEdit23"};
    platform::ScrollBox ScrollBox15{&TabSheet6, "ScrollBox15"};
    platform::Image Image15{&ScrollBox15, "Image15"};
    platform::TabSheet TabSheet36{&PageControl2, "TabSheet36", "風見付面積"};
    platform::TabControl TabControl5{&TabSheet36, "TabControl5"};
    platform::Label Label35{&TabSheet36, "Label35"};
    platform::ScrollBox ScrollBox19{&TabSheet36, "ScrollBox19"};
    platform::Image Image19{&ScrollBox19, "Image19"};

    // 3. Stresses of the bearing walls.
    platform::TabSheet TabSheet22{&PageControl1, "TabSheet22", "耐力壁の応力"};
    platform::Panel Panel4{&TabSheet22, "Panel4"};
    platform::RadioButton RadioButton3{&Panel4, "RadioButton3", "加力方向未考慮"};
    platform::RadioButton RadioButton4{&Panel4, "RadioButton4", "正加力"};
    platform::RadioButton RadioButton5{&Panel4, "RadioButton5", "負加力"};
    platform::Panel Panel5{&Panel4, "Panel5"};
    platform::Label Label16{&Panel5, "Label16", "上：壁倍率"};
    platform::Label Label17{&Panel5, "Label17", "中：許容せん断耐力(kN)"};
    platform::Label Label18{&Panel5, "Label18", "下：水平力による軸力(kN)"};
    platform::Panel Panel6{&Panel4, "Panel6"};
    platform::RadioButton RadioButton1{&Panel6, "RadioButton1", "地震力による"};
    platform::RadioButton RadioButton2{&Panel6, "RadioButton2", "風圧力による"};
    platform::Label Label6{&Panel4, "Label6"};
    platform::PageControl PageControl5{&TabSheet22, "PageControl5"};
    platform::TabSheet TabSheet17{&PageControl5, "TabSheet17", "Ｘ方向"};
    platform::TabControl TabControl3{&TabSheet17, "TabControl3"};
    platform::ScrollBox ScrollBox1{&TabSheet17, "ScrollBox1"};
    platform::Image Image1{&ScrollBox1, "Image1"};
    platform::TabSheet TabSheet18{&PageControl5, "TabSheet18", "Ｙ方向"};
    platform::TabControl TabControl4{&TabSheet18, "TabControl4"};
    platform::ScrollBox ScrollBox2{&TabSheet18, "ScrollBox2"};
    platform::Image Image2{&ScrollBox2, "Image2"};

    // 4. Horizontal diaphragms.
    platform::TabSheet TabSheet38{&PageControl1, "TabSheet38", "水平構面の検討"};
    platform::RichEdit RichEdit22{&TabSheet38, "RichEdit22"};

    // 5. Axial forces.
    platform::TabSheet TabSheet3{&PageControl1, "TabSheet3", "軸力の算出"};
    platform::PageControl PageControl3{&TabSheet3, "PageControl3"};
    platform::TabSheet TabSheet19{&PageControl3, "TabSheet19", "柱の軸力(表)"};
    platform::Panel Panel7{&TabSheet19, "Panel7"};
    platform::RadioGroup RadioGroup8{&Panel7, "RadioGroup8", "軸 力"};
    platform::RichEdit RichEdit8{&TabSheet19, "RichEdit8"};
    platform::TabSheet TabSheet20{&PageControl3, "TabSheet20", "長期鉛直軸力(伏図)"};
    platform::Panel Panel8{&TabSheet20, "Panel8"};
    platform::RadioGroup RadioGroup4{&Panel8, "RadioGroup4", "階"};
    platform::Label Label7{&Panel8, "Label7"};
    platform::ScrollBox ScrollBox6{&TabSheet20, "ScrollBox6"};
    platform::Image Image6{&ScrollBox6, "Image6"};
    platform::TabSheet TabSheet21{&PageControl3, "TabSheet21", "水平力による軸力(伏図)"};
    platform::Panel Panel9{&TabSheet21, "Panel9"};
    platform::RadioGroup RadioGroup5{&Panel9, "RadioGroup5", "階"};
    platform::RadioGroup RadioGroup31{&Panel9, "RadioGroup31", "加力方向"};
    platform::RadioGroup RadioGroup9{&Panel9, "RadioGroup9", "種類"};
    platform::Label Label19{&Panel9, "Label19", "上段：Ｘ方向軸力(kN)"};
    platform::Label Label20{&Panel9, "Label20", "下段：Ｙ方向軸力(kN)"};
    platform::Label Label8{&Panel9, "Label8"};
    platform::ScrollBox ScrollBox7{&TabSheet21, "ScrollBox7"};
    platform::Image Image7{&ScrollBox7, "Image7"};
    platform::TabSheet TabSheet23{&PageControl3, "TabSheet23", "引抜き(伏図)"};
    platform::Panel Panel10{&TabSheet23, "Panel10"};
    platform::RadioGroup RadioGroup6{&Panel10, "RadioGroup6", "階"};
    platform::RadioGroup RadioGroup32{&Panel10, "RadioGroup32", "加力方向"};
    platform::RadioGroup RadioGroup10{&Panel10, "RadioGroup10", "種類"};
    platform::Label Label21{&Panel10, "Label21", "上段：Ｘ方向引抜き               (kN)"};
    platform::Label Label24{&Panel10, "Label24", "下段：Ｙ方向引抜き               (kN)"};
    platform::Label Label9{&Panel10, "Label9"};
    platform::ScrollBox ScrollBox8{&TabSheet23, "ScrollBox8"};
    platform::Image Image8{&ScrollBox8, "Image8"};

    // 6. Column design.
    platform::TabSheet TabSheet4{&PageControl1, "TabSheet4", "柱の設計"};
    platform::PageControl PageControl7{&TabSheet4, "PageControl7"};
    platform::TabSheet TabSheet24{&PageControl7, "TabSheet24", "断面算定"};
    platform::Panel Panel11{&TabSheet24, "Panel11"};
    platform::RadioGroup RadioGroup12{&Panel11, "RadioGroup12", "階"};
    platform::RichEdit RichEdit14{&TabSheet24, "RichEdit14"};
    platform::TabSheet TabSheet25{&PageControl7, "TabSheet25", "断面検定"};
    platform::TabControl TabControl2{&TabSheet25, "TabControl2"};
    platform::Panel Panel37{&TabSheet25, "Panel37"};
    platform::Image Image12{&Panel37, "Image12"};
    platform::RadioGroup RadioGroup34{&Panel37, "RadioGroup34", "階"};
    platform::RadioGroup RadioGroup21{&Panel37, "RadioGroup21", "出力指定"};
    platform::Button Button8{&Panel37, "Button8", "全出力YES"};
    platform::Button Button1{&Panel37, "Button1", "全出力NO"};
    platform::RichEdit RichEdit19{&TabSheet25, "RichEdit19"};
    platform::TabSheet TabSheet26{&PageControl7, "TabSheet26", "グルーピング"};
    platform::Panel Panel12{&TabSheet26, "Panel12"};
    platform::RadioGroup RadioGroup26{&Panel12, "RadioGroup26", "階"};
    platform::Memo Memo22{&TabSheet26, "Memo22"};
    platform::ScrollBox ScrollBox14{&TabSheet26, "ScrollBox14"};
    platform::Image Image14{&ScrollBox14, "Image14"};

    // 7. Beams, girders and storey girders.
    platform::TabSheet TabSheet5{&PageControl1, "TabSheet5", "梁・桁・胴差"};
    platform::PageControl PageControl6{&TabSheet5, "PageControl6"};
    platform::TabSheet TabSheet27{&PageControl6, "TabSheet27", "断面算定"};
    platform::Panel Panel13{&TabSheet27, "Panel13"};
    platform::RadioGroup RadioGroup11{&Panel13, "RadioGroup11", "階"};
    platform::Label Label14{&Panel13, "Label14"};
    platform::Label Label15{&Panel13, "Label15"};
    platform::Label Label25{&Panel13, "Label25", "※数字は上記条件"};
    platform::Label Label26{&Panel13, "Label26", "での算定梁背(mm)"};
    platform::Label Label13{&Panel13, "Label13"};
    platform::ScrollBox ScrollBox10{&TabSheet27, "ScrollBox10"};
    platform::Image Image10{&ScrollBox10, "Image10"};
    platform::TabSheet TabSheet28{&PageControl6, "TabSheet28", "断面検定"};
    platform::TabControl TabControl1{&TabSheet28, "TabControl1"};
    platform::Panel Panel36{&TabSheet28, "Panel36"};
    platform::Image Image11{&Panel36, "Image11"};
    platform::RadioGroup RadioGroup35{&Panel36, "RadioGroup35", "階"};
    platform::RadioGroup RadioGroup16{&Panel36, "RadioGroup16", "出力指定"};
    platform::RadioGroup RadioGroup17{&Panel36, "RadioGroup17", "計算指定"};
    platform::Button Button9{&Panel36, "Button9", "全出力YES"};
    platform::Button Button2{&Panel36, "Button2", "全出力NO"};
    platform::Button Button10{&Panel36, "Button10", "全て簡易計算"};
    platform::Button Button3{&Panel36, "Button3", "全て詳細計算"};
    platform::RichEdit RichEdit18{&TabSheet28, "RichEdit18"};
    platform::TabSheet TabSheet29{&PageControl6, "TabSheet29", "グルーピング"};
    platform::Panel Panel14{&TabSheet29, "Panel14"};
    platform::RadioGroup RadioGroup25{&Panel14, "RadioGroup25", "階"};
    platform::Label Label22{&Panel14, "Label22"};
    platform::Memo Memo21{&TabSheet29, "Memo21"};
    platform::ScrollBox ScrollBox13{&TabSheet29, "ScrollBox13"};
    platform::Image Image13{&ScrollBox13, "Image13"};
    platform::TabSheet TabSheet30{&PageControl6, "TabSheet30", "検定比表"};
    platform::Label Label23{&TabSheet30, "Label23"};
    platform::RichEdit RichEdit21{&TabSheet30, "RichEdit21"};

    // 8. Joints.
    platform::TabSheet TabSheet7{&PageControl1, "TabSheet7", "接合部"};
    platform::PageControl PageControl9{&TabSheet7, "PageControl9"};
    platform::TabSheet TabSheet31{&PageControl9, "TabSheet31", "金物伏図"};
    platform::Panel Panel15{&TabSheet31, "Panel15"};
    platform::RadioGroup RadioGroup30{&Panel15, "RadioGroup30", "階"};
    platform::Label Label32{&Panel15, "Label32"};
    platform::ScrollBox ScrollBox17{&TabSheet31, "ScrollBox17"};
    platform::Image Image17{&ScrollBox17, "Image17"};
    platform::TabSheet TabSheet32{&PageControl9, "TabSheet32", "チェック表"};
    platform::RichEdit RichEdit13{&TabSheet32, "RichEdit13"};

    // 9. Other checks.
    platform::TabSheet TabSheet9{&PageControl1, "TabSheet9", "その他"};
    platform::RichEdit RichEdit12{&TabSheet9, "RichEdit12"};

    // 10. Eccentricity and vertical frames.
    platform::TabSheet TabSheet10{&PageControl1, "TabSheet10", "偏心・鉛直構面"};
    platform::PageControl PageControl4{&TabSheet10, "PageControl4"};
    platform::TabSheet TabSheet33{&PageControl4, "TabSheet33", "記号の説明"};
    platform::Label Label27{&TabSheet33, "Label27", "簡易出力の場合   重心 → 図心"};
    platform::RichEdit RichEdit17{&TabSheet33, "RichEdit17"};
    platform::TabSheet TabSheet34{&PageControl4, "TabSheet34", "重心"};
    platform::Panel Panel16{&TabSheet34, "Panel16"};
    platform::RadioGroup RadioGroup2{&Panel16, "RadioGroup2", "階"};
    platform::Label Label28{&Panel16, "Label28", "○=重心"};
    platform::Label Label30{&Panel16, "Label30", "┼=剛心"};
    platform::Label Label10{&Panel16, "Label10"};
    platform::RichEdit RichEdit10{&TabSheet34, "RichEdit10"};
    platform::ScrollBox ScrollBox4{&TabSheet34, "ScrollBox4"};
    platform::Image Image4{&ScrollBox4, "Image4"};
    platform::TabSheet TabSheet35{&PageControl4, "TabSheet35", "剛心"};
    platform::Panel Panel17{&TabSheet35, "Panel17"};
    platform::RadioGroup RadioGroup3{&Panel17, "RadioGroup3", "階"};
    platform::RadioGroup RadioGroup33{&Panel17, "RadioGroup33", "加力方向"};
    platform::Label Label11{&Panel17, "Label11"};
    platform::RichEdit RichEdit11{&TabSheet35, "RichEdit11"};
    platform::ScrollBox ScrollBox5{&TabSheet35, "ScrollBox5"};
    platform::Image Image5{&ScrollBox5, "Image5"};
    platform::TabSheet TabSheet37{&PageControl4, "TabSheet37", "偏心率・ねじれ補正"};
    platform::RichEdit RichEdit9{&TabSheet37, "RichEdit9"};
    platform::TabSheet TabSheet41{&PageControl4, "TabSheet41", "図心(簡易)"};
    platform::Panel Panel18{&TabSheet41, "Panel18"};
    platform::RadioGroup RadioGroup7{&Panel18, "RadioGroup7", "階"};
    platform::Label Label33{&Panel18, "Label33", "○=図心"};
    platform::Label Label34{&Panel18, "Label34", "┼=剛心"};
    platform::Label Label12{&Panel18, "Label12"};
    platform::RichEdit RichEdit15{&TabSheet41, "RichEdit15"};
    platform::ScrollBox ScrollBox9{&TabSheet41, "ScrollBox9"};
    platform::Image Image9{&ScrollBox9, "Image9"};
    platform::TabSheet TabSheet42{&PageControl4, "TabSheet42", "剛心(簡易)"};
    platform::Panel Panel19{&TabSheet42, "Panel19"};
    platform::RadioGroup RadioGroup29{&Panel19, "RadioGroup29", "階"};
    platform::Label Label31{&Panel19, "Label31"};
    platform::RichEdit RichEdit2{&TabSheet42, "RichEdit2"};
    platform::ScrollBox ScrollBox16{&TabSheet42, "ScrollBox16"};
    platform::Image Image16{&ScrollBox16, "Image16"};
    platform::TabSheet TabSheet43{&PageControl4, "TabSheet43", "偏心率(簡易)"};
    platform::RichEdit RichEdit16{&TabSheet43, "RichEdit16"};

    // 11. Foundations and foundation beams.
    platform::TabSheet TabSheet39{&PageControl1, "TabSheet39", "基礎・基礎梁"};
    platform::PageControl PageControl8{&TabSheet39, "PageControl8"};
    platform::TabSheet TabSheet44{&PageControl8, "TabSheet44", "基礎反力図"};
    platform::Panel Panel20{&TabSheet44, "Panel20"};
    platform::RadioGroup RadioGroup53{&Panel20, "RadioGroup53", "表示内容"};
    platform::Label Label50{&Panel20, "Label50"};
    platform::ScrollBox ScrollBox27{&TabSheet44, "ScrollBox27"};
    platform::Image Image27{&ScrollBox27, "Image27"};
    platform::TabSheet TabSheet45{&PageControl8, "TabSheet45", "基礎・基礎梁検定"};
    platform::Label Label51{&TabSheet45, "Label51"};
    platform::RichEdit RichEdit27{&TabSheet45, "RichEdit27"};
    platform::TabSheet TabSheet46{&PageControl8, "TabSheet46", "基礎の条件等"};
    platform::PageControl PageControl11{&TabSheet46, "PageControl11"};
    platform::TabSheet TabSheet47{&PageControl11, "TabSheet47", "配置図"};
    platform::Panel Panel21{&TabSheet47, "Panel21"};
    platform::RadioGroup RadioGroup54{&Panel21, "RadioGroup54", "表示内容"};
    platform::Label Label52{&Panel21, "Label52"};
    platform::ScrollBox ScrollBox28{&TabSheet47, "ScrollBox28"};
    platform::Image Image28{&ScrollBox28, "Image28"};
    platform::TabSheet TabSheet48{&PageControl11, "TabSheet48", "条件等のリスト"};
    platform::Label Label36{&TabSheet48, "Label36"};
    platform::Memo Memo6{&TabSheet48, "Memo6"};

    // 12. Holding horizontal strength.
    platform::TabSheet TabSheet40{&PageControl1, "TabSheet40", "保有水平耐力"};
    platform::PageControl PageControl10{&TabSheet40, "PageControl10"};
    platform::TabSheet TabSheet49{&PageControl10, "TabSheet49", "標準骨格曲線と荷重変形関係の集計"};
    platform::RichEdit RichEdit24{&TabSheet49, "RichEdit24"};
    platform::TabSheet TabSheet50{&PageControl10, "TabSheet50", "荷重変形関係曲線"};
    platform::Panel Panel22{&TabSheet50, "Panel22"};
    platform::RadioGroup RadioGroup13{&Panel22, "RadioGroup13", "階"};
    platform::RadioGroup RadioGroup14{&Panel22, "RadioGroup14", "方向"};
    platform::RadioGroup RadioGroup15{&Panel22, "RadioGroup15", "表示"};
    platform::Label Label37{&Panel22, "Label37"};
    platform::Panel Panel63{&TabSheet50, "Panel63"};
    platform::RichEdit RichEdit25{&Panel63, "RichEdit25"};
    platform::ScrollBox ScrollBox18{&TabSheet50, "ScrollBox18"};
    platform::Image Image18{&ScrollBox18, "Image18"};
    platform::TabSheet TabSheet51{&PageControl10, "TabSheet51", "耐力・剛性・判定"};
    platform::RichEdit RichEdit26{&TabSheet51, "RichEdit26"};
    platform::TabSheet TabSheet52{&PageControl10, "TabSheet52", "接合部（終局耐力)"};
    platform::RichEdit RichEdit28{&TabSheet52, "RichEdit28"};

    // The popup menu of the panes: printing of the page, and the figure scale.
    platform::PopupMenu PopupMenu1;
    platform::MenuItem Print1{&PopupMenu1, "Print1", "印刷"};
    platform::MenuItem baibai{&PopupMenu1, "baibai", "縮尺"};
    platform::MenuItem N11{&baibai, "N11", "最大"};
    platform::MenuItem N871{&baibai, "N871", "大"};
    platform::MenuItem N681{&baibai, "N681", "中"};
    platform::MenuItem N581{&baibai, "N581", "小"};
    platform::MenuItem N481{&baibai, "N481", "最小"};

    // The controls that carry PopupMenu1.
    std::vector<platform::Control*> panes_with_popup() const;

    void FormCreate();
    void FormResize();
    void FormActivate();
    void FormDeactivate();
    // A new top page: back to the whole building, recalculated.
    void PageControl1Change();
    // The zone selector: the wall pages drawn anew for the zone chosen.
    void Button11Click();
    // The zone chosen for the wall pages, 1 or 2; 0 for the whole building.
    int chosen_zone() const;
    // Renders the top page on screen from the results of the last calculation; a flagged
    // page once between calculations. Recalculates nothing but the holding-strength page.
    void Label4Click();
    // 結果表示 pressed with the window open: the top page rendered for the whole building,
    // the zone selector back on 全体 as when the window is left, so that it says what the
    // pages show.
    void show_whole_building_pages();

    // The page handlers: each fills one page for the choice on its selectors; also run as
    // plain routines when a whole top page is rendered or the figure scale changes. Pages
    // of walls show them as the allowable-stress route counts them (the sufficiency page
    // as the wall-quantity route does) and leave the walls as they found them.
    void Label5Click();
    void Label29Click();
    void Label35Click();
    void Label6Click();
    void RadioGroup8Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();
    void RadioGroup12Click();
    void TabControl2Change();
    void RadioGroup34Click();
    void RadioGroup26Click();
    void Label13Click();
    void TabControl1Change();
    void RadioGroup35Click();
    void Label22Click();
    void Label32Click();
    void Label10Click();
    void Label11Click();
    void Label12Click();
    void Label31Click();
    void Label50Click();
    void Label51Click();
    void Label52Click();
    void Label36Click();
    void Label37Click();

    // The switches of the check pages: output per column or beam check group, the simple or
    // detailed check of a beam group, and the same for every group listed on the page.
    void RadioGroup21Click();
    void Button8Click();
    void Button1Click();
    void RadioGroup16Click();
    void RadioGroup17Click();
    void Button9Click();
    void Button2Click();
    void Button3Click();
    void Button10Click();
    // The scale submenu is offered on the figures drawn to the window's scale.
    void PopupMenu1Popup();
    // "印刷": the page the popup menu was opened on, printed as a document of its own.
    void Print1Click();

private:
    // Draws the figure pages at the scale of the chosen item.
    void choose_scale(platform::MenuItem& item, double scale);
    void bind_switch_and_scale_handlers();
    // The top pages and the parts they share.
    void name_grid_line_tabs();
    void render_general_items();
    void render_wall_design();
    void render_axial_forces();
    void render_member_checks();
    void show_check_tab_rows();
    void render_joints();
    void write_column_joints(bool at_ultimate_strength);
    void render_other_checks();
    void render_eccentricity();
    void write_wind_centres();
    void render_diaphragms();
    void render_foundations();
    void render_holding_strength();
    void write_diagnosis_gravity_centre(const std::vector<int>& storeys, bool with_headings);
    // The write-up of the selected column or beam check and the switches of its group.
    void show_column_check();
    void show_beam_check();
    // The rich-text and memo panes.
    std::vector<platform::TextView*> text_panes();
    void set_items();
    void lay_out();
    void bind_handlers();
    // The zone panel shows on the wall pages while the building is split.
    void show_zone_panel_on_wall_pages();
    void return_to_whole_building();
};

extern TDspout* Dspout;
