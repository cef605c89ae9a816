// The zone-analysis dialog.
#include "input/zone_dialog.h"

#include "input/choice_bindings.h"
#include "input/labelled_boxes.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/text_numbers.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <algorithm>
#include <initializer_list>

// Edits the zone settings directly in the global model, with the two tabs sharing one set of
// boxes. Label5Click loads the common settings and the selected tab's zone, Label6Click stores
// them, and a tab change runs the store for the tab being left and then the load for the new one.
// Bindings are built afresh for each transfer, so they point at the zone shown at that moment.
// Because the model changes while the dialog is open, a copy taken on showing is what makes
// cancelling possible.
TZone* Zone = nullptr;

namespace {

// A share held as 0.35 is shown and typed as 35.
constexpr double percent_per_fraction = 100.0;
constexpr double fraction_per_percent = 0.01;
constexpr int height_length = 8;
constexpr int area_length = 10;
// Must agree with the number of tabs set in the constructor; shown_zone checks the tab index
// against it.
constexpr int zone_count = 2;

}  // namespace

TZone::TZone() : Form("Zone", platform::FormKind::dialog) {
    set_caption("ゾーン解析の指定");
    set_border_style(platform::BorderStyle::dialog);
    RadioGroup1.set_items({"X方向", "Ｙ方向"});
    RadioGroup2.set_items({"平屋", "２階", "３階"});
    TabControl1.set_tabs({"ゾーン１", "ゾーン２"});
    // Selected before the tab handlers are attached, so this cannot start a store or load while
    // the dialog is being built.
    TabControl1.set_tab_index(0);
    for (platform::Edit* height : {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8})
        height->set_max_length(height_length);
    Edit108.set_max_length(height_length);
    for (platform::Edit* area : {&Edit40, &Edit41, &Edit42, &Edit43, &Edit44, &Edit45, &Edit46,
                                 &Edit47, &Edit48, &Edit49, &Edit50, &Edit51})
        area->set_max_length(area_length);
    Label5.hide();
    Label6.hide();
    Button1.set_modal_result(platform::modal_ok);
    on_show = [this] { FormShow(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
    RadioGroup1.on_click = [this] { RadioGroup1Click(); };
    CheckBox50.on_click = [this] { CheckBox50Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Edit1.on_change = [this] { Edit1Exit(); };
    Label5.on_click = [this] { Label5Click(); };
    Label6.on_click = [this] { Label6Click(); };
    // Relies on tab_index() still naming the tab being left; otherwise its boxes would be stored
    // into the other zone. The bool is left untouched, so the handler does not refuse a change.
    TabControl1.on_changing = [this](bool&) { Label6Click(); };
    TabControl1.on_change = [this] { Label5Click(); };
    // Brings the penthouse boxes into line with the check box before the first click.
    CheckBox50Click();
    lay_out();
}

void TZone::lay_out() {
    set_client_size(560, 520);
    RadioGroup1.set_bounds(12, 8, 180, 64);
    Label1.set_bounds(210, 12, 140, 16);
    ComboBox1.set_bounds(210, 32, 120, 21);
    GroupBox1.set_bounds(350, 8, 200, 64);
    Edit1.set_bounds(12, 28, 60, 21);
    Label4.set_bounds(80, 31, 60, 16);
    TabControl1.set_bounds(12, 84, 536, 24);
    RadioGroup2.set_bounds(12, 114, 250, 52);
    RadioGroup2.set_columns(3);
    CheckBox50.set_bounds(280, 132, 120, 20);
    place_labelled_boxes({{MaximumHeightLabel, Edit2, 12, 172, 92, 70},
                          {EavesHeightLabel, Edit3, 12, 202, 92, 70},
                          {ThirdStoreyLabel, Edit4, 12, 232, 92, 70},
                          {SecondStoreyLabel, Edit5, 12, 262, 92, 70},
                          {FirstStoreyLabel, Edit6, 12, 292, 92, 70},
                          {FirstFloorLabel, Edit7, 12, 322, 92, 70},
                          {DifferenceLabel, Edit8, 12, 352, 92, 70},
                          {Label362, Edit108, 12, 382, 92, 70}});
    AreaHeading.set_bounds(220, 172, 140, 16);
    AreaXLabel.set_bounds(320, 172, 70, 16);
    AreaYLabel.set_bounds(400, 172, 70, 16);
    const struct {
        platform::Label& label;
        platform::Edit& x;
        platform::Edit& y;
    } areas[] = {{RoofLabel, Edit40, Edit41},        {ThirdUpperLabel, Edit42, Edit43},
                 {ThirdLowerLabel, Edit44, Edit45},  {SecondUpperLabel, Edit46, Edit47},
                 {SecondLowerLabel, Edit48, Edit49}, {FirstUpperLabel, Edit50, Edit51},
                 {Label366, Edit110, Edit111},       {Label365, Edit113, Edit114}};
    // Eight rows 30 apart run from 194 to 404 and leave top at 434, which puts the note below them
    // at 438.
    int top = 194;
    for (const auto& row : areas) {
        row.label.set_bounds(220, top + 3, 90, 16);
        row.x.set_bounds(320, top, 70, 21);
        row.y.set_bounds(400, top, 70, 21);
        top += 30;
    }
    AutomaticNote.set_bounds(220, top + 4, 240, 16);
    Button2.set_bounds(12, 480, 160, 28);
    Button1.set_bounds(440, 480, 100, 28);
}

// Callers must test for null: with no tab selected the index fits no record, and the zone's part
// of a load or store is skipped. The pointer leads into vkcom, so writing through it changes the
// model at once.
zone_record* TZone::shown_zone() const {
    const int tab = TabControl1.tab_index();
    return tab >= 0 && tab < zone_count ? &vkcom.zone_info.zone_records[tab] : nullptr;
}

// The slots do not follow the order on screen: 0 to 2 are the storey heights from the first up, 3
// the first floor, 4 the eaves, 5 the maximum height, 6 the difference and 7 the penthouse.
// Button2Click reloads the same slots after get_zone_heights has filled them.
std::vector<number_binding> TZone::height_bindings(zone_record& zone) {
    float* h = zone.zone_heights;
    return {{text_box_of(Edit6), &h[0]}, {text_box_of(Edit5), &h[1]},  {text_box_of(Edit4), &h[2]},
            {text_box_of(Edit7), &h[3]}, {text_box_of(Edit3), &h[4]},  {text_box_of(Edit2), &h[5]},
            {text_box_of(Edit8), &h[6]}, {text_box_of(Edit108), &h[7]}};
}

// The area rows and the slots they fill of each direction's set of wind-facing areas.
std::vector<number_binding> TZone::zone_bindings(zone_record& zone) {
    std::vector<number_binding> bindings = height_bindings(zone);
    const struct {
        platform::Edit& x;
        platform::Edit& y;
        int slot;
    } rows[] = {{Edit40, Edit41, 9}, {Edit42, Edit43, 2},  {Edit44, Edit45, 8},
                {Edit46, Edit47, 1}, {Edit48, Edit49, 7},  {Edit50, Edit51, 0},
                {Edit110, Edit111, 4}, {Edit113, Edit114, 10}};
    for (const auto& row : rows) {
        // The first index is the direction, 0 for X and 1 for Y. The upper part of the third
        // storey, for example, goes from Edit42 to [0][2] and from Edit43 to [1][2]. Slots 3, 5
        // and 6 have no box and are left as they are.
        bindings.push_back({text_box_of(row.x), &zone.zone_wind_areas[0][row.slot]});
        bindings.push_back({text_box_of(row.y), &zone.zone_wind_areas[1][row.slot]});
    }
    return bindings;
}

void TZone::FormShow() {
    // Taken before anything else, since leaving a tab or pressing Button2 already writes to the
    // model.
    zone_info_at_opening_.keep();
    // The list of lines has to be filled before Label5Click can select the boundary line in it.
    RadioGroup1Click();
    Label5Click();
}

void TZone::FormClose() {
    // Only the tab on show still needs storing, as the other one was stored when it was left. Any
    // other way of closing also undoes those earlier stores.
    if (modal_result() == platform::modal_ok)
        Label6Click();
    else
        zone_info_at_opening_.put_back();
}

void TZone::Label5Click() {
    zone_info_area& info = vkcom.zone_info;
    show_choice(RadioGroup1, info.zone_direction);
    show_choice(ComboBox1, info.zone_boundary_line - 1);
    load_bindings({scaled_number_binding{text_box_of(Edit1), &info.zone_share_ratio,
                                         percent_per_fraction, fraction_per_percent}});
    if (zone_record* zone = shown_zone()) {
        show_choice(RadioGroup2, zone->zone_kai - 1);
        CheckBox50.set_checked(zone->zone_ph_flag != 0);
        load_bindings(zone_bindings(*zone));
    }
    Edit1Exit();
}

void TZone::Label6Click() {
    zone_info_area& info = vkcom.zone_info;
    store_choice(RadioGroup1, info.zone_direction);
    info.zone_boundary_line = ComboBox1.item_index() + 1 < 1 ? 1 : ComboBox1.item_index() + 1;
    store_bindings({scaled_number_binding{text_box_of(Edit1), &info.zone_share_ratio,
                                          percent_per_fraction, fraction_per_percent}});
    if (zone_record* zone = shown_zone()) {
        // No selection is stored as 0, which the load turns back into -1.
        zone->zone_kai = RadioGroup2.item_index() + 1;
        zone->zone_ph_flag = CheckBox50.checked() ? 1 : 0;
        store_bindings(zone_bindings(*zone));
    }
}

void TZone::RadioGroup1Click() {
    // Any index but 0 counts as Y, also the -1 of a group with nothing selected.
    const int direction = RadioGroup1.item_index() != 0 ? 1 : 0;
    std::vector<std::string> names;
    const int lines = std::min(vkcom.spnmax[direction], max_grid_lines);
    // The last grid line is left out: six lines give entries 0 to 4. With one line or none the
    // list stays empty.
    for (int line = 0; line < lines - 1; ++line)
        names.push_back(grid_name(direction, line));
    ComboBox1.set_items(names);
    ComboBox1.set_item_index(-1);
}

void TZone::CheckBox50Click() {
    const bool penthouse = CheckBox50.checked();
    // Only enables or disables; the boxes keep their text, and Label6Click stores them whether or
    // not the zone has a penthouse.
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &Label362, &Edit108, &Label366, &Label365, &Edit110, &Edit111, &Edit113, &Edit114})
        control->set_enabled(penthouse);
}

void TZone::Button2Click() {
    zone_record* zone = shown_zone();
    if (!zone) return;
    // Writes straight into the model and then reloads the height boxes alone, so areas typed but
    // not yet stored stay in their boxes.
    get_zone_heights(vkcom.storey_heights, zone->zone_heights);
    load_bindings(height_bindings(*zone));
}

void TZone::Edit1Exit() {
    // The limits keep the conversion to int and the subtraction below within range, however large
    // the number typed. Decimals are cut off: 33.5 counts as 33 and shows 67.
    const double share = std::clamp(typed_number_or_zero(Edit1.text()), -1e9, 1e9);
    Label4.set_caption(platform::format_text(" : %d", 100 - static_cast<int>(share)));
}
