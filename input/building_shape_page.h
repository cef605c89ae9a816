// The page "一般事項２" of the text input: the building's heights and floor areas, the
// lengths for the overturning check, the roof and its roofing, the wind data (terrain
// category with its constants, base wind speed, velocity pressures) and the projected
// areas of the two sets, set 0 for the wind pressure (Art. 87) and set 1 for the
// wall quantity (Art. 46), of which one is shown at a time.
#pragma once

#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <string>
#include <vector>

class TTinp;

class building_shape_page {
public:
    explicit building_shape_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::Label MaximumHeightLabel{&sheet, "MaximumHeightLabel", "最高高さ"};
    platform::Edit Edit1{&sheet, "Edit1"};
    platform::Label EavesHeightLabel{&sheet, "EavesHeightLabel", "軒高"};
    platform::Edit Edit2{&sheet, "Edit2"};
    platform::Label ThirdStoreyHeightLabel{&sheet, "ThirdStoreyHeightLabel", "３階階高"};
    platform::Edit Edit3{&sheet, "Edit3"};
    platform::Label SecondStoreyHeightLabel{&sheet, "SecondStoreyHeightLabel", "２階階高"};
    platform::Edit Edit4{&sheet, "Edit4"};
    platform::Label FirstStoreyHeightLabel{&sheet, "FirstStoreyHeightLabel", "１階階高"};
    platform::Edit Edit5{&sheet, "Edit5"};
    platform::Label FirstFloorHeightLabel{&sheet, "FirstFloorHeightLabel", "１階床高さ"};
    platform::Edit Edit6{&sheet, "Edit6"};
    platform::Label HeightDifferenceLabel{&sheet, "HeightDifferenceLabel", "階高差"};
    platform::Edit Edit7{&sheet, "Edit7"};
    platform::Label PenthouseHeightLabel{&sheet, "PenthouseHeightLabel", "PH階階高"};
    platform::Edit Edit108{&sheet, "Edit108"};

    platform::GroupBox FloorAreaGroup{&sheet, "FloorAreaGroup",
                                      "46条用建築面積(m2) (0入力で図心より自動)"};
    platform::Label FirstAreaLabel{&FloorAreaGroup, "FirstAreaLabel", "１階面積"};
    platform::Edit Edit21{&FloorAreaGroup, "Edit21"};
    platform::Label SecondAreaLabel{&FloorAreaGroup, "SecondAreaLabel", "２階面積"};
    platform::Edit Edit20{&FloorAreaGroup, "Edit20"};
    platform::Label ThirdAreaLabel{&FloorAreaGroup, "ThirdAreaLabel", "３階面積"};
    platform::Edit Edit19{&FloorAreaGroup, "Edit19"};
    platform::Label TotalAreaLabel{&FloorAreaGroup, "TotalAreaLabel", "延べ面積"};
    platform::Edit Edit39{&FloorAreaGroup, "Edit39"};
    platform::Label PenthouseAreaLabel{&FloorAreaGroup, "PenthouseAreaLabel", "PH階面積"};
    platform::Edit Edit109{&FloorAreaGroup, "Edit109"};

    platform::Label OverturnLengthLabel{&sheet, "OverturnLengthLabel", "建物長さ(m)転倒用Ｌ"};
    platform::Label OverturnXLabel{&sheet, "OverturnXLabel", "Ｘ方向"};
    platform::Edit Edit10{&sheet, "Edit10"};
    platform::Label OverturnYLabel{&sheet, "OverturnYLabel", "Ｙ方向"};
    platform::Edit Edit54{&sheet, "Edit54"};

    platform::RadioGroup RadioGroup9{&sheet, "RadioGroup9", "屋根形状"};
    platform::Label EavesLabel{&sheet, "EavesLabel", "軒出(m)"};
    platform::Label EavesXLabel{&sheet, "EavesXLabel", "Ｘ方向"};
    platform::Edit Edit15{&sheet, "Edit15"};
    platform::Label EavesYLabel{&sheet, "EavesYLabel", "Ｙ方向"};
    platform::Edit Edit16{&sheet, "Edit16"};
    platform::Label PitchLabel{&sheet, "PitchLabel", "屋根勾配"};
    platform::Label PitchXLabel{&sheet, "PitchXLabel", "Ｘ方向"};
    platform::Edit Edit17{&sheet, "Edit17"};
    platform::Label PitchUnitLabel{&sheet, "PitchUnitLabel", "/10"};
    platform::Label PitchYLabel{&sheet, "PitchYLabel", "Ｙ方向"};
    platform::Edit Edit18{&sheet, "Edit18"};
    platform::CheckBox CheckBox3{&sheet, "CheckBox3", "重い屋根として設計"};

    platform::GroupBox RoofingGroup{&sheet, "RoofingGroup", "屋根葺き材"};
    platform::Label UpliftXLabel{&RoofingGroup, "UpliftXLabel", "短期許容引き上げ荷重(X方向) N/m2"};
    platform::Edit Edit73{&RoofingGroup, "Edit73"};
    platform::Label RoofingXLabel{&RoofingGroup, "RoofingXLabel", "仕様(X)"};
    platform::Edit Edit77{&RoofingGroup, "Edit77"};
    platform::Label UpliftYLabel{&RoofingGroup, "UpliftYLabel", "短期許容引き上げ荷重(Y方向) N/m2"};
    platform::Edit Edit79{&RoofingGroup, "Edit79"};
    platform::Label RoofingYLabel{&RoofingGroup, "RoofingYLabel", "仕様(Y)"};
    platform::Edit Edit78{&RoofingGroup, "Edit78"};

    platform::RadioGroup RadioGroup14{&sheet, "RadioGroup14", "地表面粗度区分"};
    platform::Label Label67{&sheet, "Label67", "Ｚｂ"};
    platform::Label Label72{&sheet, "Label72", "ＺＧ"};
    platform::Label Label73{&sheet, "Label73", "α"};
    platform::Label WindSpeedLabel{&sheet, "WindSpeedLabel", "地域風速  Ｖ0 (m/s)"};
    platform::ComboBox ComboBox4{&sheet, "ComboBox4", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox21{&sheet, "CheckBox21", "風を改正法で計算"};
    platform::Label WallPerAreaLabel{&sheet, "WallPerAreaLabel", "風圧時単位面積必要壁量(cm/m2)"};
    platform::ComboBox ComboBox8{&sheet, "ComboBox8"};

    platform::GroupBox WindGroup{&sheet, "WindGroup", "風受圧見付け面積(m2)と速度圧(N/m2)"};
    platform::Label WindXLabel{&WindGroup, "WindXLabel", "Ｘ方向"};
    platform::Label WindYLabel{&WindGroup, "WindYLabel", "Ｙ方向"};
    platform::Label AreaXHead{&WindGroup, "AreaXHead", "面積"};
    platform::Label PressureXHead{&WindGroup, "PressureXHead", "速度圧"};
    platform::Label AreaYHead{&WindGroup, "AreaYHead", "面積"};
    platform::Label PressureYHead{&WindGroup, "PressureYHead", "速度圧"};
    platform::Label PenthouseUpperLabel{&WindGroup, "PenthouseUpperLabel", "PH階上部"};
    platform::Label PenthouseLowerLabel{&WindGroup, "PenthouseLowerLabel", "PH階下部"};
    platform::Label RoofRowLabel{&WindGroup, "RoofRowLabel", "屋根"};
    platform::Label ThirdUpperLabel{&WindGroup, "ThirdUpperLabel", "３階上部"};
    platform::Label ThirdLowerLabel{&WindGroup, "ThirdLowerLabel", "３階下部"};
    platform::Label SecondUpperLabel{&WindGroup, "SecondUpperLabel", "２階上部"};
    platform::Label SecondLowerLabel{&WindGroup, "SecondLowerLabel", "２階下部"};
    platform::Label FirstUpperLabel{&WindGroup, "FirstUpperLabel", "１階上部"};
    platform::Label FirstLowerLabel{&WindGroup, "FirstLowerLabel", "１階下部"};
    // Set 0, wind pressure.
    platform::Edit Edit22{&WindGroup, "Edit22"}, Edit23{&WindGroup, "Edit23"};
    platform::Edit Edit24{&WindGroup, "Edit24"}, Edit25{&WindGroup, "Edit25"};
    platform::Edit Edit26{&WindGroup, "Edit26"}, Edit27{&WindGroup, "Edit27"};
    platform::Edit Edit28{&WindGroup, "Edit28"}, Edit29{&WindGroup, "Edit29"};
    platform::Edit Edit30{&WindGroup, "Edit30"}, Edit31{&WindGroup, "Edit31"};
    platform::Edit Edit32{&WindGroup, "Edit32"}, Edit33{&WindGroup, "Edit33"};
    platform::Edit Edit111{&WindGroup, "Edit111"}, Edit114{&WindGroup, "Edit114"};
    platform::Edit Edit110{&WindGroup, "Edit110"}, Edit113{&WindGroup, "Edit113"};
    // Set 1, wall quantity.
    platform::Edit Edit40{&WindGroup, "Edit40"}, Edit41{&WindGroup, "Edit41"};
    platform::Edit Edit42{&WindGroup, "Edit42"}, Edit43{&WindGroup, "Edit43"};
    platform::Edit Edit44{&WindGroup, "Edit44"}, Edit45{&WindGroup, "Edit45"};
    platform::Edit Edit46{&WindGroup, "Edit46"}, Edit47{&WindGroup, "Edit47"};
    platform::Edit Edit48{&WindGroup, "Edit48"}, Edit49{&WindGroup, "Edit49"};
    platform::Edit Edit50{&WindGroup, "Edit50"}, Edit51{&WindGroup, "Edit51"};
    // Velocity pressures X and Y by level, from the roof down, and of the penthouse.
    platform::Edit Edit35{&WindGroup, "Edit35"}, Edit74{&WindGroup, "Edit74"};
    platform::Edit Edit36{&WindGroup, "Edit36"}, Edit75{&WindGroup, "Edit75"};
    platform::Edit Edit70{&WindGroup, "Edit70"}, Edit76{&WindGroup, "Edit76"};
    platform::Edit Edit71{&WindGroup, "Edit71"}, Edit72{&WindGroup, "Edit72"};
    platform::Edit Edit112{&WindGroup, "Edit112"}, Edit115{&WindGroup, "Edit115"};
    platform::Label AreaNote{&WindGroup, "AreaNote", "注:46条用面積は、０入力で自動計算"};
    platform::Label PressureNote{&WindGroup, "PressureNote",
                                 "注:速度圧を直接指定する以外は０入力で自動計算"};

    platform::CheckBox CheckBox7{&sheet, "CheckBox7", "46,87条を同一見付け面積で行う"};
    platform::Button Button3{&sheet, "Button3", "87条用"};
    platform::CheckBox CheckBox37{&sheet, "CheckBox37", "受風面積の計算に屋根入力データを使う"};
    platform::Label RoofDataNote{&sheet, "RoofDataNote", "（屋根入力でのデータ入力が必要）"};
    platform::CheckBox CheckBox51{&sheet, "CheckBox51",
                                  "見付け面積計算書内の自動計算値を 5%割り増して計算する"};
    platform::Label SurchargeNote{
        &sheet, "SurchargeNote",
        "※木造軸組工法住宅の許容応力度設計(2008年版)P.45解説(1)壁芯を用いた際の割増し"};
    platform::CheckBox CheckBox54{&sheet, "CheckBox54",
                                  "外壁屋根面までの荷重を自動で考慮（屋根入力必要)"};
    platform::Button Button18{&sheet, "Button18", "Ai直接入力"};

    // "軒高" left at 0 becomes the storeys' heights in use plus the first-floor height.
    void Edit2Enter();
    // "延べ面積" left at 0 becomes the floor areas of the storeys in use.
    void Edit39Exit();
    // The terrain category and its constants go into the model at once.
    void RadioGroup14Click();
    void CheckBox21Click();
    // Shows the other set of projected areas.
    void Button3Click();
    // One set serves both rules: set 0 is shown and cannot be switched.
    void CheckBox7Click();
    void Button18Click();

    // The floor and projected areas of the model into their boxes, nothing else: those a
    // calculation filled in are then kept by the next store, whenever the page is shown.
    void show_computed_areas();

private:
    void set_items();
    void set_hints();
    void lay_out();
    void lay_out_wind_group();
    void bind_events();
    void bind_fields();
    void fill_steps();

    int storeys_in_use() const;
    void show_area_set(int set);
    void show_terrain_constants();
    void load_texts();
    void store_texts();
    void load_values();
    void store_values();
    void store_base_wind_speed();

    std::vector<text_binding> roofing_texts_;
    std::vector<number_binding> roofing_values_;
    std::vector<scaled_number_binding> wall_per_area_;
    std::vector<flag_binding> flags_;
    std::vector<number_binding> shape_values_;
    std::vector<number_binding> floor_areas_;
    std::vector<number_binding> velocity_pressures_;
    std::vector<flag_binding> same_areas_;
    // A box of a projected area with its place in wind_areas and the text it was last
    // given: only a text typed over that makes the area an entered one.
    struct projected_area_box {
        number_binding binding;
        int set, direction, part;
        std::string shown;
    };
    std::vector<projected_area_box> projected_areas_;
    void load_projected_areas();
    void store_projected_areas();
    std::vector<flag_binding> roof_load_flag_;
    std::vector<platform::Edit*> area_sets_[2];
};

// After a calculation: the floor and projected areas it filled in, into the open text
// input. Returns 0.
int show_computed_shape_values();
// Makes show_computed_shape_values the calculation's step of that name, at program start.
void register_shape_values_step();
