// The page "算定条件" of the text input: the beam width, species and depths the beam sizing
// may use, the joint calculation method, the column checks and the beam grouping.
#pragma once

#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <string>
#include <vector>

class TTinp;

// The depths (cm) of the beam-depth list Gsize.txt in the start folder, a line an item, as
// written; none when the file cannot be read.
std::vector<std::string> read_beam_depth_list();

// The depths the beam sizing may use: the items not left out whose number is a depth, in
// list order, at most as many as the project's depth table holds.
std::vector<float> usable_beam_depths(const std::vector<std::string>& items,
                                      const std::vector<bool>& left_out);

// Which items the depth table leaves out: those whose number is none of its depths.
std::vector<bool> beam_depths_left_out(const std::vector<std::string>& items,
                                       const std::vector<float>& depths);

class calculation_conditions_page {
public:
    explicit calculation_conditions_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::GroupBox BeamGroup{&sheet, "BeamGroup", "梁断面算定時の設定"};
    platform::Label BeamWidthLabel{&BeamGroup, "BeamWidthLabel", "使用する梁幅 (cm)"};
    platform::ComboBox ComboBox1{&BeamGroup, "ComboBox1"};
    platform::RadioGroup RadioGroup11{&BeamGroup, "RadioGroup11", "使用材種"};
    platform::Label DepthListLabel{&BeamGroup, "DepthListLabel", "（ 梁の断面選定に使用する梁せい ）"};
    platform::ListBox ListBox15{&BeamGroup, "ListBox15"};
    platform::Label DepthNote1{&BeamGroup, "DepthNote1", "選択した梁せいは選定に使用しない"};
    platform::Label DepthNote2{&BeamGroup, "DepthNote2", "（ 選択及び解除は Ctrl キーを"};
    platform::Label DepthNote3{&BeamGroup, "DepthNote3", "押しながらマウスクリック ）"};
    platform::Button Button11{&BeamGroup, "Button11", "全て使用する"};

    platform::GroupBox JointGroup{&sheet, "JointGroup", "接合部の算定・検定の設定"};
    platform::RadioGroup RadioGroup21{&JointGroup, "RadioGroup21", "接合部の計算方法"};
    platform::RadioGroup RadioGroup18{&JointGroup, "RadioGroup18", "算定検定の指定"};

    platform::GroupBox ColumnGroup{&sheet, "ColumnGroup", "柱の断面算定･検定の設定"};
    platform::CheckBox CheckBox41{&ColumnGroup, "CheckBox41", "水平力の検討を応力でおこなう"};
    platform::Label HorizontalForceNote{&ColumnGroup, "HorizontalForceNote", "（未選択時は、許容耐力で検討)"};
    platform::CheckBox CheckBox29{&ColumnGroup, "CheckBox29", "最下階の少量のめり込みを許容する"};
    platform::CheckBox CheckBox77{&ColumnGroup, "CheckBox77", "短期めり込みについても判定を行う"};
    platform::Label ShortEmbedmentNote{&ColumnGroup, "ShortEmbedmentNote", "（未選択時は、長期のみ判定)"};

    platform::CheckBox CheckBox49{&sheet, "CheckBox49", "グループ内の代表データのみ個別の梁検定結果を出力"};
    platform::Label RepresentativeNote{&sheet, "RepresentativeNote",
                                       "(未選択時は全て出力(変更後は再計算が必要です）)"};
    platform::CheckBox GNCheckBox1{&sheet, "GNCheckBox1",
                                   "梁グルーピング時にサイズ順の並び替えと梁番号の振り直しをしない"};

    // Every depth of the list is used.
    void Button11Click();

private:
    void set_items();
    void lay_out();
    void fill_steps();
    void load_flags();
    void store_flags();
    void load_species_and_depths();
    void store_species_and_depths();
    std::vector<std::string> depth_items() const;
    std::vector<bool> depths_left_out() const;

    std::vector<flag_binding> flags_;
    std::vector<number_binding> beam_width_;
    // The depths the list showed left out when the page was loaded.
    std::vector<bool> depths_left_out_shown_;
};
