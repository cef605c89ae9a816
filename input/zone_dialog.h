// The dialog "ゾーン解析の指定": where the building is split into two zones (direction and
// boundary grid line), the share of the boundary line's strength that zone 1 takes, and per
// zone its storeys, penthouse, heights and wind-facing areas. It keeps nothing of its own:
// showing and changing the zone tab load from the model, 入力終了 and leaving a tab store;
// closed with Esc or the close box it puts the model back as it was when it opened.
#pragma once

#include "input/kept_at_opening.h"
#include "model/building_model.h"
#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <vector>

class TZone : public platform::Form {
public:
    TZone();

    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "ゾーン分けする方向"};
    platform::Label Label1{this, "Label1", "ゾーンの境界通り"};
    platform::ComboBox ComboBox1{this, "ComboBox1", platform::ComboStyle::drop_down_list};
    platform::GroupBox GroupBox1{this, "GroupBox1", "境界線での耐力振り分け比率(%)"};
    platform::Edit Edit1{&GroupBox1, "Edit1"};
    platform::Label Label4{&GroupBox1, "Label4"};
    platform::TabControl TabControl1{this, "TabControl1"};
    platform::RadioGroup RadioGroup2{this, "RadioGroup2", "建物規模"};
    platform::CheckBox CheckBox50{this, "CheckBox50", "PH階あり"};
    platform::Label MaximumHeightLabel{this, "Label352", "最高高さ"};
    platform::Edit Edit2{this, "Edit2"};
    platform::Label EavesHeightLabel{this, "Label353", "軒高"};
    platform::Edit Edit3{this, "Edit3"};
    platform::Label ThirdStoreyLabel{this, "Label354", "３階階高"};
    platform::Edit Edit4{this, "Edit4"};
    platform::Label SecondStoreyLabel{this, "Label355", "２階階高"};
    platform::Edit Edit5{this, "Edit5"};
    platform::Label FirstStoreyLabel{this, "Label356", "１階階高"};
    platform::Edit Edit6{this, "Edit6"};
    platform::Label FirstFloorLabel{this, "Label357", "１階床高さ"};
    platform::Edit Edit7{this, "Edit7"};
    platform::Label DifferenceLabel{this, "Label358", "階高差"};
    platform::Edit Edit8{this, "Edit8"};
    platform::Label Label362{this, "Label362", "PH階階高"};
    platform::Edit Edit108{this, "Edit108"};
    platform::Label AreaHeading{this, "Label359", "見付面積 (m2)"};
    platform::Label AreaXLabel{this, "Label360", "X方向"};
    platform::Label AreaYLabel{this, "Label361", "Y方向"};
    platform::Label RoofLabel{this, "Label363", "屋根"};
    platform::Edit Edit40{this, "Edit40"};
    platform::Edit Edit41{this, "Edit41"};
    platform::Label ThirdUpperLabel{this, "Label367", "３階上部"};
    platform::Edit Edit42{this, "Edit42"};
    platform::Edit Edit43{this, "Edit43"};
    platform::Label ThirdLowerLabel{this, "Label368", "３階下部"};
    platform::Edit Edit44{this, "Edit44"};
    platform::Edit Edit45{this, "Edit45"};
    platform::Label SecondUpperLabel{this, "Label369", "２階上部"};
    platform::Edit Edit46{this, "Edit46"};
    platform::Edit Edit47{this, "Edit47"};
    platform::Label SecondLowerLabel{this, "Label370", "２階下部"};
    platform::Edit Edit48{this, "Edit48"};
    platform::Edit Edit49{this, "Edit49"};
    platform::Label FirstUpperLabel{this, "Label371", "１階上部"};
    platform::Edit Edit50{this, "Edit50"};
    platform::Edit Edit51{this, "Edit51"};
    platform::Label Label366{this, "Label366", "PH階上部"};
    platform::Edit Edit110{this, "Edit110"};
    platform::Edit Edit111{this, "Edit111"};
    platform::Label Label365{this, "Label365", "PH階下部"};
    platform::Edit Edit113{this, "Edit113"};
    platform::Edit Edit114{this, "Edit114"};
    platform::Label AutomaticNote{this, "Label364", "※ 0 入力で常に自動計算"};
    platform::Button Button2{this, "Button2", "全体情報より再設定"};
    platform::Button Button1{this, "Button1", "入力終了"};
    // Never shown: clicking them loads and stores, as the dialog's own routines do.
    platform::Label Label5{this, "Label5"};
    platform::Label Label6{this, "Label6"};

    void FormShow();
    // Every control from the model; the zone of the selected tab.
    void Label5Click();
    // Every control into the model; the zone of the selected tab.
    void Label6Click();
    // The boundary list offers the grid lines of the split direction, one per span.
    void RadioGroup1Click();
    // The penthouse height and areas count only while the zone has a penthouse.
    void CheckBox50Click();
    // The zone takes the whole building's eight heights.
    void Button2Click();
    // Zone 2's share, the rest of zone 1's.
    void Edit1Exit();

private:
    void lay_out();
    // The zone record of the selected tab; null while no tab is.
    zone_record* shown_zone() const;
    std::vector<number_binding> zone_bindings(zone_record& zone);
    std::vector<number_binding> height_bindings(zone_record& zone);
    void FormClose();

    kept_at_opening<zone_info_area> zone_info_at_opening_{vkcom.zone_info};
};

extern TZone* Zone;
