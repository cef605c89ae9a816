// The page "木材等" of the text input: the allowable stresses and Young's moduli of the
// twelve timber species, the second-stage design switch, the drift limits and the values of
// a first storey that is not timber. "初期値に" saves the stresses as the defaults of new
// projects.
#pragma once

#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

#include <vector>

class TTinp;

constexpr int timber_species_rows = 12;

class timber_page {
public:
    explicit timber_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::Label StressHeading{&sheet, "StressHeading", "許容応力度"};
    platform::Label StressUnitHeading{&sheet, "StressUnitHeading", "長期(N/mm2)(上段)  短期(N/mm2)(下段)"};
    platform::Label YoungHeading{&sheet, "YoungHeading", "ﾔﾝｸﾞ係数X1000"};
    platform::StringGrid StringGrid2{&sheet, "StringGrid2"};
    platform::CheckBox CheckBox8{&sheet, "CheckBox8", "２次設計を行う"};
    platform::Label UpperDriftLabel{&sheet, "UpperDriftLabel", "２・３階許容変形角  1/"};
    platform::ComboBox ComboBox2{&sheet, "ComboBox2"};
    platform::Label FirstDriftLabel{&sheet, "FirstDriftLabel", "１階許容変形角　　  1/"};
    platform::ComboBox ComboBox3{&sheet, "ComboBox3"};
    platform::Label StiffnessDriftLabel{&sheet, "StiffnessDriftLabel", "剛性算出用変形角 1/"};
    platform::ComboBox ComboBox47{&sheet, "ComboBox47"};
    platform::GroupBox NonTimberGroup{&sheet, "NonTimberGroup", "１階が木造以外の構造の場合の入力"};
    platform::Label StructuralHeightLabel{&NonTimberGroup, "StructuralHeightLabel", "１階構造階高(m)"};
    platform::Edit Edit56{&NonTimberGroup, "Edit56"};
    platform::Label DisplacementXLabel{&NonTimberGroup, "DisplacementXLabel", "地震時の変位　δｘ(cm)"};
    platform::Edit Edit57{&NonTimberGroup, "Edit57"};
    platform::Label DisplacementYLabel{&NonTimberGroup, "DisplacementYLabel", "地震時の変位　δｙ(cm)"};
    platform::Edit Edit58{&NonTimberGroup, "Edit58"};
    platform::CheckBox CheckBox19{&NonTimberGroup, "CheckBox19", "Ｘ方向ルート２"};
    platform::CheckBox CheckBox20{&NonTimberGroup, "CheckBox20", "Ｙ方向ルート２"};
    platform::Button Button9{&sheet, "Button9", "初期値に"};

    // Asks, stores the form and writes the stresses as the defaults of new projects.
    void Button9Click();

private:
    void set_items_and_hints();
    void lay_out();
    void write_heads();
    void fill_steps();
    void load_second_stage();
    void store_second_stage();

    std::vector<text_binding> species_names_;
    std::vector<scaled_number_binding> stresses_;
    std::vector<flag_binding> flags_;
    std::vector<number_binding> values_;
    std::vector<number_binding> stiffness_drift_;
    std::vector<scaled_number_binding> displacements_;
};
