// The page "設計方針" of the text input: the design policy of the allowable-stress route
// (long-term Young's modulus reduction, safety factors and deflection limits of horizontal
// members, the design route), the zone-analysis switch and the referenced standards.
#pragma once

#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <vector>

// Declares one tab page as a plain class whose controls are members built directly on a sheet of
// the owning form. The owner hands itself in, and the page takes its tab sheet from it and
// registers its load and store steps there. After that the form drives the data through those
// steps, while the public click handlers react to the user. The binding tables in the private part
// link the controls to the model.
class TTinp;

// The click handlers and steps capture the address of the page, so it has to stay where it was
// constructed for as long as the form can run them.
class design_policy_page {
public:
    explicit design_policy_page(TTinp& form);

    TTinp& form;
    // Must be declared before the controls: members are initialized in declaration order, and each
    // control placed on the sheet takes its address.
    platform::TabSheet& sheet;

    platform::Label PolicyHeading{&sheet, "PolicyHeading", "設計方針　（許容）"};
    platform::Label RigidFloorLabel{&sheet, "RigidFloorLabel", "床は剛な床組として設計する"};
    platform::Label YoungReductionLabel{&sheet, "YoungReductionLabel", "長期ヤング係数の低減値(%)"};
    platform::ComboBox ComboBox31{&sheet, "ComboBox31"};
    platform::CheckBox CheckBox27{&sheet, "CheckBox27", "変形増大率で検討"};
    platform::Label DeflectionLabel{&sheet, "DeflectionLabel", "横架材の長期たわみチェック値"};
    platform::Edit Edit123{&sheet, "Edit123"};
    platform::Label DeflectionUnitLabel{&sheet, "DeflectionUnitLabel", "cm かつ 1/"};
    platform::Edit Edit124{&sheet, "Edit124"};
    platform::Label DeflectionRatioLabel{&sheet, "DeflectionRatioLabel", "(たわみ制限比)"};
    platform::Label UltimateRatioLabel{&sheet, "UltimateRatioLabel",
                                       "保有水平耐力計算時柱金物等検討用終局耐力倍率（許容耐力比)"};
    platform::ComboBox ComboBox57{&sheet, "ComboBox57"};
    platform::CheckBox CheckBox53{&sheet, "CheckBox53", "たわみ計算用積載荷重は地震用を使用"};
    platform::Label ShearSafetyLabel{&sheet, "ShearSafetyLabel", "横架材のせん断力の安全率(%)"};
    platform::ComboBox ComboBox32{&sheet, "ComboBox32"};
    platform::Label BendingSafetyLabel{&sheet, "BendingSafetyLabel", "横架材の曲げの安全率(%)"};
    platform::ComboBox ComboBox58{&sheet, "ComboBox58"};
    platform::CheckBox CheckBox52{&sheet, "CheckBox52", "ゾーン解析を行う"};
    platform::Button Button12{&sheet, "Button12", "ゾーン情報の入力"};
    platform::CheckBox CheckBox76{&sheet, "CheckBox76", "基礎の計算に建物全体の平均地反力を使用する"};
    platform::RadioGroup RadioGroup8{&sheet, "RadioGroup8", "構造設計ルート"};
    platform::RadioGroup RadioGroup15{&sheet, "RadioGroup15", "基準法"};
    platform::Button Button19{&sheet, "Button19", "設計者コメントの入力"};

    // Declared ahead of the check boxes it contains, so that the parent is constructed before them
    // and destroyed after them.
    platform::GroupBox ReferenceGroup{&sheet, "ReferenceGroup", "準拠した基準・参考図書"};
    platform::CheckBox CheckBox9{&ReferenceGroup, "CheckBox9", "建築基準法・同施行令・告示等"};
    platform::CheckBox CheckBox10{&ReferenceGroup, "CheckBox10", "2015年版 建築物の構造関係技術基準解説書"};
    platform::CheckBox CheckBox11{&ReferenceGroup, "CheckBox11", "鉄筋ｺﾝｸﾘｰﾄ構造計算規準・同解説"};
    platform::CheckBox CheckBox12{&ReferenceGroup, "CheckBox12", "鋼構造設計規準"};
    platform::CheckBox CheckBox13{&ReferenceGroup, "CheckBox13", "建築基礎構造設計指針"};
    platform::CheckBox CheckBox14{&ReferenceGroup, "CheckBox14", "木構造設計規準・同解説"};
    platform::CheckBox CheckBox15{&ReferenceGroup, "CheckBox15", "３階建て木造住宅の構造設計と防火設計の手引き"};
    platform::CheckBox CheckBox16{&ReferenceGroup, "CheckBox16", "木造の設計"};
    platform::CheckBox CheckBox17{&ReferenceGroup, "CheckBox17", "３階建混構造住宅の構造設計の手引き"};
    platform::CheckBox CheckBox18{&ReferenceGroup, "CheckBox18", "準耐火建築物の防火設計指針"};
    platform::CheckBox CheckBox28{&ReferenceGroup, "CheckBox28", "木造軸組工法住宅の許容応力度設計"};
    // Bound to design_guide_2017 and not to the array of reference flags that serves the other
    // eleven books.
    platform::CheckBox CheckBox31{&ReferenceGroup, "CheckBox31", "木造軸組工法住宅の許容応力度設計(2017年版)"};

    // The reduction of the long-term Young's modulus applies unless the deformation
    // increase factor is used.
    void CheckBox27Click();
    // The zone settings can be entered while the zone analysis is on.
    void CheckBox52Click();
    // The zone-analysis dialog and the designer's comment dialog.
    void Button12Click();
    void Button19Click();

private:
    void set_items();
    void lay_out();
    void fill_steps();
    // Not a pure read: it writes the default deflection limits into the model when they are unset.
    void load_route();
    void store_route();

    // Filled once by fill_steps and then used for both directions. This table belongs to the
    // design-route step, the two below to the design-policy step.
    std::vector<number_binding> route_values_;
    std::vector<scaled_number_binding> percentages_;
    std::vector<flag_binding> flags_;
};
