// The page "一般事項" of the text input: the project's names, the ground, seismic, wind and
// snow settings with their performance grades, the building scale and structure, the
// penthouse switches and the foundation kind.
#pragma once

#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <vector>

// Holds the controls of one input page as members, together with the tables that tie them to the
// model. The controls are built on a tab sheet borrowed from the form, and the constructor then
// fills, places and connects them. From then on the page is driven from outside: user clicks reach
// the public click methods, and the form's steps reach the private load and store methods through
// lambdas. The form is held by reference only, so this forward declaration is enough here.
class TTinp;

// Keep a page at one address for its whole life. The lambdas capture this and the tables point at
// its controls, so a copy would still work on the controls of the first object.
class general_items_page {
public:
    // The form must already have its TabSheet3, and it must outlive the page, which keeps
    // references to both.
    explicit general_items_page(TTinp& form);

    TTinp& form;
    // This has to stay above the controls: members are initialised in the order they are declared,
    // and each initialiser below that takes &sheet needs the reference bound.
    platform::TabSheet& sheet;

    platform::Label ProjectNameLabel{&sheet, "ProjectNameLabel", "物件名"};
    // The string repeats the member's name, and find_component looks controls up by such strings,
    // so rename both together.
    platform::Edit Edit8{&sheet, "Edit8"};
    platform::Label SiteLabel{&sheet, "SiteLabel", "建築場所"};
    platform::Edit Edit9{&sheet, "Edit9"};
    platform::Label OwnerLabel{&sheet, "OwnerLabel", "建築主"};
    platform::Edit Edit11{&sheet, "Edit11"};
    platform::Label DesignerLabel{&sheet, "DesignerLabel", "設計者"};
    platform::Edit Edit12{&sheet, "Edit12"};
    platform::Label StructuralDesignerLabel{&sheet, "StructuralDesignerLabel", "構造設計者"};
    platform::Edit Edit122{&sheet, "Edit122"};
    platform::Label UseLabel{&sheet, "UseLabel", "用途"};
    // Without the drop_down_list style of the grade boxes, this one also takes typed text, and the
    // model stores the text and not an index.
    platform::ComboBox ComboBox33{&sheet, "ComboBox33"};

    platform::Label GroundLabel{&sheet, "GroundLabel", "地盤(kN/m2)"};
    platform::Edit Edit13{&sheet, "Edit13"};
    platform::Label EmbedmentLabel{&sheet, "EmbedmentLabel", "根入れ(m)"};
    platform::Edit Edit14{&sheet, "Edit14"};
    platform::Label ShearLabel{&sheet, "ShearLabel", "せん断力係数"};
    platform::ComboBox ComboBox6{&sheet, "ComboBox6"};
    platform::Label ZoneLabel{&sheet, "ZoneLabel", "地震地域係数"};
    platform::ComboBox ComboBox10{&sheet, "ComboBox10"};
    platform::Label WindReductionLabel{&sheet, "WindReductionLabel", "速度圧の低減値(%)"};
    platform::ComboBox ComboBox9{&sheet, "ComboBox9"};
    platform::CheckBox CheckBox4{&sheet, "CheckBox4", "軟弱地盤地域"};

    platform::CheckBox CheckBox5{&sheet, "CheckBox5", "多雪地域"};
    platform::CheckBox CheckBox6{&sheet, "CheckBox6", "積雪を考慮"};
    // Open to the user only while CheckBox5 is ticked.
    platform::CheckBox CheckBox30{&sheet, "CheckBox30", "壁量規定では多雪としない"};
    platform::Label SnowDepthLabel{&sheet, "SnowDepthLabel", "最大積雪量(cm)"};
    platform::Edit Edit52{&sheet, "Edit52"};
    platform::Label SnowUnitLabel{&sheet, "SnowUnitLabel", "雪単位荷重 (N/m2/cm)"};
    platform::Edit Edit62{&sheet, "Edit62"};
    // Has no label of its own: it shares SnowUnitLabel and its place with Edit62, and is shown for
    // heavy snow only.
    platform::Edit Edit63{&sheet, "Edit63"};
    platform::Label ShortTermLabel{&sheet, "ShortTermLabel", "短期積雪の低減値(%)"};
    platform::Edit Edit59{&sheet, "Edit59"};
    platform::Label LongTermLabel{&sheet, "LongTermLabel", "長期積雪の低減値(%)"};
    platform::Edit Edit60{&sheet, "Edit60"};
    platform::Label SeismicSnowLabel{&sheet, "SeismicSnowLabel", "地震時積雪の低減値(%)"};
    platform::Edit Edit61{&sheet, "Edit61"};
    platform::Label CombinationSeismicLabel{&sheet, "CombinationSeismicLabel",
                                            "短期(地震)組合せ長期の低減値(%)"};
    platform::Edit Edit64{&sheet, "Edit64"};
    platform::Label CombinationWindLabel{&sheet, "CombinationWindLabel",
                                         "短期(風)組合せ長期の低減値(%)"};
    platform::Edit Edit65{&sheet, "Edit65"};
    platform::Label RoofFactorLabel{&sheet, "RoofFactorLabel", "積雪の屋根勾配による低減値"};
    platform::ComboBox ComboBox34{&sheet, "ComboBox34"};
    platform::Label WallCapacityLabel{&sheet, "WallCapacityLabel", "壁倍率1倍の許容水平耐力(N/m)"};
    // Stays hidden, and its text is set to a fixed value on loading.
    platform::ComboBox ComboBox37{&sheet, "ComboBox37"};

    // The three buttons are children of this group, so their places count from its corner and it
    // is declared before them.
    platform::GroupBox ScaleGroup{&sheet, "ScaleGroup", "建物規模"};
    platform::RadioButton RadioButton1{&ScaleGroup, "RadioButton1", "平屋"};
    platform::RadioButton RadioButton2{&ScaleGroup, "RadioButton2", "２階"};
    platform::RadioButton RadioButton3{&ScaleGroup, "RadioButton3", "３階"};
    platform::RadioGroup RadioGroup2{&sheet, "RadioGroup2", "建物構造"};
    platform::Label FirstStoreyWeightLabel{&sheet, "FirstStoreyWeightLabel", "１階重量(kN) 0:自動"};
    // Shows kN while the model holds 0.01 kN. Because of that conversion it has no row in the
    // tables and is handled in load_storeys and store_storeys.
    platform::Edit Edit55{&sheet, "Edit55"};
    platform::CheckBox CheckBox50{&sheet, "CheckBox50", "PH階あり"};
    platform::CheckBox CheckBox55{&sheet, "CheckBox55", "PH階を4階として使用"};
    platform::RadioGroup RadioGroup10{&sheet, "RadioGroup10", "基礎"};
    platform::Label OverturnEmbedmentLabel{&sheet, "OverturnEmbedmentLabel", "転倒基礎根入れ(m)"};
    platform::Edit Edit37{&sheet, "Edit37"};
    platform::Label OverturnWeightLabel{&sheet, "OverturnWeightLabel", "転倒基礎重量(kN)"};
    platform::Edit Edit38{&sheet, "Edit38"};
    platform::RadioGroup RadioGroup1{&sheet, "RadioGroup1", "ねじれ補正"};

    platform::GroupBox GradeGroup{&sheet, "GradeGroup", "品確法等級 (許容計算にのみ有効）"};
    platform::Label SeismicGradeLabel{&GradeGroup, "SeismicGradeLabel", "耐震等級"};
    // The style limits the choice to the listed items, which matters because the index is stored
    // as the grade.
    platform::ComboBox ComboBox5{&GradeGroup, "ComboBox5", platform::ComboStyle::drop_down_list};
    platform::Label WindGradeLabel{&GradeGroup, "WindGradeLabel", "耐風等級"};
    platform::ComboBox ComboBox7{&GradeGroup, "ComboBox7", platform::ComboStyle::drop_down_list};
    platform::Label SnowGradeLabel{&GradeGroup, "SnowGradeLabel", "耐積雪等級"};
    platform::ComboBox ComboBox13{&GradeGroup, "ComboBox13", platform::ComboStyle::drop_down_list};
    platform::Label SnowGradeNote{&GradeGroup, "SnowGradeNote", "(多雪地域のみ有効)"};

    platform::Label ColumnCutLabel{&sheet, "ColumnCutLabel", "柱の回りの切取(m)"};
    // Hidden on the page, yet bound through column_cut_, so the model's value passes through it on
    // load and store.
    platform::Edit Edit53{&sheet, "Edit53"};

    // Heavy snow: the snow values of heavy-snow areas; cleared: those of snow considered.
    void CheckBox5Click();
    // Snow considered, outside heavy-snow areas.
    void CheckBox6Click();
    // The first-storey weight applies to a concrete or steel first storey.
    void RadioGroup2Click();
    // The penthouse controls of 一般事項２.
    void CheckBox50Click();
    // The penthouse used as storey 4: three storeys with a penthouse.
    void CheckBox55Click();
    // The mean ground reaction of 設計方針 applies to a mat foundation.
    void RadioGroup10Click();

private:
    // Called once each from the constructor, in this order.
    void set_items();
    void set_hints();
    void lay_out();
    void bind_events();
    void fill_steps();

    // Loading is not purely reading: this one also limits an out-of-range choice in the model.
    void load_torsion();
    void store_torsion();
    void load_texts();
    void store_texts();
    void load_storeys();
    void store_storeys();
    void load_foundation();
    void store_foundation();
    // The controls of the snow values of ordinary areas (with snow considered).
    void enable_ordinary_snow(bool enabled);

    // The steps read these tables through this at each run, not from a copy, so they must stay
    // filled after construction.
    std::vector<text_binding> texts_;
    std::vector<number_binding> values_;
    std::vector<flag_binding> flags_;
    // Holds a single row, kept apart from values_ because the form runs the column cut as a step
    // of its own.
    std::vector<number_binding> column_cut_;
    std::vector<number_binding> overturn_values_;
};
