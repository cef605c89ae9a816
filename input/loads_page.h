// The page "荷重" of the text input: the finish dead loads of the 28 load kinds in the grid
// StringGrid3, the live-load use of the floors, the roof and その他１-９ with the outdoor
// switches of その他１-９, and the dead-load master list of Kjsel.txt.
#pragma once

#include "platform/buttons.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

class TTinp;
struct dead_load_row;

class loads_page {
public:
    explicit loads_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::StringGrid StringGrid3{&sheet, "StringGrid3"};

    platform::RadioGroup RadioGroup3{&sheet, "RadioGroup3", "屋根"};
    platform::RadioGroup RadioGroup4{&sheet, "RadioGroup4", "３階"};
    platform::RadioGroup RadioGroup6{&sheet, "RadioGroup6", "２階"};
    platform::RadioGroup RadioGroup7{&sheet, "RadioGroup7", "１階"};
    platform::GroupBox OtherGroup{&sheet, "OtherGroup", "積載荷重"};
    platform::Label OtherLabel1{&OtherGroup, "OtherLabel1", "その他１"};
    platform::ComboBox ComboBox35{&OtherGroup, "ComboBox35", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox1{&OtherGroup, "CheckBox1", "屋外"};
    platform::Label OtherLabel2{&OtherGroup, "OtherLabel2", "その他２"};
    platform::ComboBox ComboBox36{&OtherGroup, "ComboBox36", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox2{&OtherGroup, "CheckBox2", "屋外"};
    platform::Label OtherLabel3{&OtherGroup, "OtherLabel3", "その他３"};
    platform::ComboBox ComboBox38{&OtherGroup, "ComboBox38", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox42{&OtherGroup, "CheckBox42", "屋外"};
    platform::Label OtherLabel4{&OtherGroup, "OtherLabel4", "その他４"};
    platform::ComboBox ComboBox39{&OtherGroup, "ComboBox39", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox43{&OtherGroup, "CheckBox43", "屋外"};
    platform::Label OtherLabel5{&OtherGroup, "OtherLabel5", "その他５"};
    platform::ComboBox ComboBox40{&OtherGroup, "ComboBox40", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox44{&OtherGroup, "CheckBox44", "屋外"};
    platform::Label OtherLabel6{&OtherGroup, "OtherLabel6", "その他６"};
    platform::ComboBox ComboBox41{&OtherGroup, "ComboBox41", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox45{&OtherGroup, "CheckBox45", "屋外"};
    platform::Label OtherLabel7{&OtherGroup, "OtherLabel7", "その他７"};
    platform::ComboBox ComboBox42{&OtherGroup, "ComboBox42", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox46{&OtherGroup, "CheckBox46", "屋外"};
    platform::Label OtherLabel8{&OtherGroup, "OtherLabel8", "その他８"};
    platform::ComboBox ComboBox43{&OtherGroup, "ComboBox43", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox47{&OtherGroup, "CheckBox47", "屋外"};
    platform::Label OtherLabel9{&OtherGroup, "OtherLabel9", "その他９"};
    platform::ComboBox ComboBox44{&OtherGroup, "ComboBox44", platform::ComboStyle::drop_down_list};
    platform::CheckBox CheckBox48{&OtherGroup, "CheckBox48", "屋外"};
    platform::Label PenthouseFloorLabel{&OtherGroup, "PenthouseFloorLabel", "PH階"};
    platform::ComboBox ComboBox45{&OtherGroup, "ComboBox45", platform::ComboStyle::drop_down_list};

    platform::Label MasterLabel{&sheet, "MasterLabel", "固定荷重リスト"};
    platform::ListBox ListBox1{&sheet, "ListBox1"};
    platform::Button Button5{&sheet, "Button5", "リストから"};
    platform::Button Button6{&sheet, "Button6", "リストへ"};
    platform::Button Button8{&sheet, "Button8", "リスト行削除"};
    platform::Button Button7{&sheet, "Button7", "リスト保存"};

    // Reads the 28 dead-load lines into the load kinds with their loads, and shows them
    // in the grid.
    void evaluate_dead_loads();

    // "リストから": the chosen master line into the grid's current row.
    void Button5Click();
    // "リストへ": the current row into the master list, before the chosen line.
    void Button6Click();
    // "リスト保存": the master list into Kjsel.txt.
    void Button7Click();
    // "リスト行削除"
    void Button8Click();

private:
    void set_items();
    void lay_out();
    void bind_events();
    void fill_steps();
    void set_grid_heads();
    void read_master_list();

    void fill_grid();
    void store_grid();
    // Stores the finish line of the grid's row `row`, unless it is too long for its field or
    // holds a load no building can have: the user is then told, and the kind keeps its line.
    // Whether it was stored.
    bool store_finish_line(int row, const std::string& line);
    dead_load_row row_texts(int row) const;
    // The row as typed, the numbers typed over what the grid showed read as the designer meant
    // them (full-width digits as ASCII); false, after telling the user, when one is no number
    // or lies outside the loads' range.
    bool typed_row(int row, dead_load_row& texts) const;
    // The kind of the grid's current row, or -1 on the head row.
    int current_kind() const;
    bool master_line_chosen() const;

    void load_live_loads();
    void store_live_loads();
    void load_outdoor_flags();
    void store_outdoor_flags();

    platform::ComboBox* other_choices_[10];
    platform::CheckBox* outdoor_boxes_[9];
};
