// The page "一般事項": its bindings to the model, the values the store derives from the
// performance grades, and the click reactions of the snow, structure and penthouse
// switches.
#include "input/general_items_page.h"

#include "input/labelled_boxes.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/effective_general_items.h"
#include "model/text_numbers.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// Fills one tab sheet of the input form and carries its values between the controls and the global
// record vkcom. The constructor sets up lists, limits, hints, places and reactions, then builds
// binding tables and hands the form load and store steps as lambdas. A load step copies model
// values to the controls and a store step reads them back, both working from the same tables, so a
// value needs just one row. The click reactions touch controls only, not the model; loading can
// set them off, so the order of assignments within a load matters.
constexpr int short_number_limit = 7;
// The penthouse controls of 一般事項２, reached by name while that page exists.
const char* const penthouse_edit_names[] = {"Edit108", "Edit109", "Edit110", "Edit111",
                                            "Edit112", "Edit113", "Edit114", "Edit115"};
// Labels are found by these texts, so a caption changed on the other page must be changed here
// too, or its label no longer greys with its box.
const char* const penthouse_label_captions[] = {"PH階階高", "PH階面積", "PH階下部", "PH階上部"};

// Taking pointers to the base class lets one call switch labels, edits and check boxes together,
// which keeps a caption in step with its box.
void enable(std::initializer_list<platform::Control*> controls, bool enabled) {
    for (platform::Control* control : controls) control->set_enabled(enabled);
}

bool is_penthouse_label(const platform::Control& control) {
    // The cast gives null for a control that is not a label, so a box that happens to hold the
    // same text is not matched.
    const auto* label = dynamic_cast<const platform::Label*>(&control);
    if (!label) return false;
    for (const char* caption : penthouse_label_captions)
        if (label->caption() == caption) return true;
    return false;
}

// Goes down the whole tree below the parent, so labels inside group boxes are reached as well. The
// parent itself is not tested.
void enable_penthouse_labels(platform::Control& parent, bool enabled) {
    for (platform::Control* child : parent.children()) {
        if (is_penthouse_label(*child)) child->set_enabled(enabled);
        enable_penthouse_labels(*child, enabled);
    }
}

// The first-storey weight, held in 0.01 kN, as its box shows it in kN.
std::string first_storey_weight_text(int hundredths) { return float_to_text(hundredths * 0.01f); }

// The first-storey weights the box takes, kN: more than any building weighs, and within the
// field of 0.01 kN.
constexpr real_range first_storey_weight_range{-999999.0, 999999.0};

// The first-storey weight in 0.01 kN: the value typed in kN times 100, rounded to the
// nearest (1.15 gives 115, -0.07 gives -7).
int first_storey_weight_of(double typed) {
    // Rounding comes before the cast because the cast alone cuts off: 1.15 * 100.0 is slightly
    // below 115 in binary and would become 114. The range limit of 999999 kN gives 99999900, which
    // fits an int of 32 bits.
    return static_cast<int>(std::round(typed * 100.0));
}

// A stored choice outside the list shows its first item, so that the store never writes
// an index the list does not have.
template <class Choice>
void select_item(Choice& choice, int index) {
    // With four items, index 3 is kept while 4 and -1 both become 0. The list must be filled
    // before this is called, since with no items every index falls back to 0.
    choice.set_item_index(index >= 0 && index < choice.item_count() ? index : 0);
}

}  // namespace

// The order matters. The first choices made in set_items run while no reaction is bound yet, so
// they cannot set off the click methods, and the steps are handed over last, when the controls are
// complete.
general_items_page::general_items_page(TTinp& owner) : form(owner), sheet(owner.TabSheet3) {
    set_items();
    set_hints();
    lay_out();
    bind_events();
    fill_steps();
}

void general_items_page::set_items() {
    ComboBox33.set_items({"住宅", "専用住宅", "店舗付き住宅", "店舗併用住宅"});
    ComboBox6.set_items({"0.20", "0.25", "0.30", "0.35"});
    ComboBox10.set_items({"0.7", "0.8", "0.9", "1.0", "1.2"});
    ComboBox9.set_items({"40", "50", "60", "70", "80", "90", "100"});
    ComboBox34.set_items({"1.0", "0.75", "0.5", "0.25"});
    ComboBox37.set_items({"1960", "1300"});
    // The position is what the model keeps, plus one: 木造 is stored as 1, １階ＲＣ as 2 and １階Ｓ as 3.
    // Reordering the items would change the meaning of stored models and of the test in
    // RadioGroup2Click.
    RadioGroup2.set_items({"木造", "１階ＲＣ", "１階Ｓ"});
    RadioGroup2.set_item_index(0);
    // The index is stored as mat_foundation_flag, so べた has to stay item 1.
    RadioGroup10.set_items({"布", "べた"});
    RadioGroup10.set_item_index(0);
    RadioGroup1.set_items({"しない", "する（下限1.0で補正）"});
    RadioGroup1.set_item_index(0);
    // The index is itself the stored grade, with 0 for no evaluation, so the items must stay in
    // ascending order without gaps.
    ComboBox5.set_items({"評価しない", "等級　１　", "等級　２　", "等級　３　"});
    for (platform::ComboBox* grade : {&ComboBox7, &ComboBox13})
        grade->set_items({"評価しない", "等級　１　", "等級　２　"});
    for (platform::ComboBox* grade : {&ComboBox5, &ComboBox7, &ComboBox13}) grade->set_item_index(0);
    RadioButton1.set_checked(true);
    // Each text box takes what its field holds, so that a store never cuts a text read.
    const general_items_area& g = vkcom.general_items;
    // One less than the field size leaves room for the terminating zero. The sizeof is right only
    // as long as these members are arrays and not pointers.
    Edit8.set_max_length(sizeof g.project_name - 1);
    Edit9.set_max_length(sizeof g.building_site - 1);
    Edit11.set_max_length(sizeof g.building_owner - 1);
    Edit12.set_max_length(sizeof g.designer_name - 1);
    Edit122.set_max_length(sizeof g.structural_designer_name - 1);
    ComboBox33.set_max_length(sizeof vkcom.building_use - 1);
    for (platform::Edit* number : {&Edit13, &Edit14, &Edit52}) number->set_max_length(short_number_limit);
}

void general_items_page::set_hints() {
    Edit8.set_hint("物件名称を入力します");
    Edit9.set_hint("建築場所を入力します");
    Edit11.set_hint("建設主名称を入力します");
    Edit12.set_hint("設計者名称を入力します");
    Edit122.set_hint("構造設計者名称を入力します");
    ComboBox33.set_hint("建物用途を入力もしくは選択します");
    CheckBox4.set_hint("軟弱地盤地域の建物として計算する場合チェックします");
    CheckBox5.set_hint("多雪地域の建物として計算する場合にチェックします");
    CheckBox6.set_hint("計算時に積雪を考慮する場合チェックします");
    RadioGroup2.set_hint("計算する建物の構造を選択します");
}

void general_items_page::lay_out() {
    place_labelled_boxes({
        {ProjectNameLabel, Edit8, 8, 8, 72, 300},
        {SiteLabel, Edit9, 8, 32, 72, 300},
        {OwnerLabel, Edit11, 8, 56, 72, 300},
        {DesignerLabel, Edit12, 8, 80, 72, 300},
        {StructuralDesignerLabel, Edit122, 8, 104, 72, 300},
        {UseLabel, ComboBox33, 8, 128, 72, 160},
        {GroundLabel, Edit13, 8, 160, 114, 60},
        {EmbedmentLabel, Edit14, 8, 184, 114, 60},
        {ShearLabel, ComboBox6, 8, 208, 114, 70},
        {ZoneLabel, ComboBox10, 8, 232, 114, 70},
        {WindReductionLabel, ComboBox9, 8, 256, 114, 70},
        {SnowDepthLabel, Edit52, 400, 32, 206, 56},
        {SnowUnitLabel, Edit62, 400, 56, 206, 56},
        {ShortTermLabel, Edit59, 400, 80, 206, 56},
        {LongTermLabel, Edit60, 400, 104, 206, 56},
        {SeismicSnowLabel, Edit61, 400, 128, 206, 56},
        {CombinationSeismicLabel, Edit64, 400, 152, 206, 56},
        {CombinationWindLabel, Edit65, 400, 176, 206, 56},
        {RoofFactorLabel, ComboBox34, 400, 200, 206, 56},
        {WallCapacityLabel, ComboBox37, 400, 224, 206, 56},
        {FirstStoreyWeightLabel, Edit55, 400, 352, 140, 60},
        {OverturnEmbedmentLabel, Edit37, 400, 456, 120, 60},
        {OverturnWeightLabel, Edit38, 400, 480, 120, 60},
        {ColumnCutLabel, Edit53, 8, 500, 120, 60},
    });
    // Both unit weight boxes lie on the same spot beside one label, and the snow reactions show
    // one and hide the other. The bounds are copied from Edit62, so this has to follow the placing
    // above.
    Edit63.set_bounds(Edit62.left(), Edit62.top(), Edit62.width(), Edit62.height());
    CheckBox4.set_bounds(8, 282, 140, 20);
    CheckBox5.set_bounds(400, 8, 90, 20);
    CheckBox6.set_bounds(490, 8, 100, 20);
    // This uses the row of WallCapacityLabel and ComboBox37, which is free because both are hidden
    // below.
    CheckBox30.set_bounds(400, 226, 220, 20);
    GradeGroup.set_bounds(8, 310, 310, 100);
    // Places inside a group count from the group's corner: with GradeGroup at 8, 310 this label
    // lands at 16, 332 on the sheet.
    SeismicGradeLabel.set_bounds(8, 22, 70, 16);
    ComboBox5.set_bounds(80, 18, 100, 21);
    WindGradeLabel.set_bounds(8, 46, 70, 16);
    ComboBox7.set_bounds(80, 42, 100, 21);
    SnowGradeLabel.set_bounds(8, 70, 70, 16);
    ComboBox13.set_bounds(80, 66, 100, 21);
    SnowGradeNote.set_bounds(184, 70, 120, 16);
    ScaleGroup.set_bounds(240, 160, 100, 80);
    RadioButton1.set_bounds(8, 16, 80, 18);
    RadioButton2.set_bounds(8, 36, 80, 18);
    RadioButton3.set_bounds(8, 56, 80, 18);
    RadioGroup2.set_bounds(400, 256, 140, 92);
    CheckBox50.set_bounds(400, 378, 100, 20);
    CheckBox55.set_bounds(500, 378, 170, 20);
    RadioGroup10.set_bounds(400, 402, 160, 50);
    RadioGroup10.set_columns(2);
    RadioGroup1.set_bounds(8, 416, 300, 72);
    // The casts give the list a single element type; pointers to different control classes would
    // not compile here. Edit53 is hidden but still bound, so its value goes on being loaded and
    // stored.
    for (platform::Control* hidden : {static_cast<platform::Control*>(&WallCapacityLabel),
                                      static_cast<platform::Control*>(&ComboBox37),
                                      static_cast<platform::Control*>(&ColumnCutLabel),
                                      static_cast<platform::Control*>(&Edit53),
                                      static_cast<platform::Control*>(&Edit63)})
        hidden->hide();
    // Until a flag says otherwise only the two snow switches and the roof factor apply.
    enable({&CheckBox30, &SnowDepthLabel, &Edit52, &SnowUnitLabel, &Edit62, &Edit63,
            &ShortTermLabel, &Edit59, &LongTermLabel, &Edit60, &SeismicSnowLabel, &Edit61,
            &CombinationSeismicLabel, &Edit64, &CombinationWindLabel, &Edit65},
           false);
}

void general_items_page::bind_events() {
    CheckBox5.on_click = [this] { CheckBox5Click(); };
    CheckBox6.on_click = [this] { CheckBox6Click(); };
    RadioGroup2.on_click = [this] { RadioGroup2Click(); };
    CheckBox50.on_click = [this] { CheckBox50Click(); };
    CheckBox55.on_click = [this] { CheckBox55Click(); };
    RadioGroup10.on_click = [this] { RadioGroup10Click(); };
}

// The tables keep the addresses of this page's controls and of fields in vkcom, so both must stay
// where they are for as long as the form can run the steps.
void general_items_page::fill_steps() {
    building_model_record& m = vkcom;
    general_items_area& g = m.general_items;
    texts_ = {{text_box_of(Edit8), g.project_name, sizeof g.project_name},
              {text_box_of(Edit9), g.building_site, sizeof g.building_site},
              {text_box_of(Edit11), g.building_owner, sizeof g.building_owner},
              {text_box_of(Edit12), g.designer_name, sizeof g.designer_name},
              {text_box_of(Edit122), g.structural_designer_name, sizeof g.structural_designer_name},
              {text_box_of(ComboBox33), m.building_use, sizeof m.building_use}};
    // Each row ties a box to a field and the range for it. Edit62 and Edit63 have separate fields,
    // so the ordinary and the heavy-snow unit weight are both kept when the user switches between
    // them.
    values_ = {{text_box_of(Edit13), &g.ground_bearing_capacity, &bearing_capacity_range},
               {text_box_of(Edit14), &g.embedment_depth, &height_range},
               {text_box_of(ComboBox6), &g.shear_coefficient, &factor_range},
               {text_box_of(ComboBox10), &g.seismic_zone_factor, &factor_range},
               {text_box_of(ComboBox9), &g.velocity_pressure_reduction, &percent_range},
               {text_box_of(Edit52), &g.max_snow_depth, &snow_depth_range},
               {text_box_of(Edit62), &m.snow_unit_weight, &snow_weight_range},
               {text_box_of(Edit63), &m.heavy_snow_unit_weight, &snow_weight_range},
               {text_box_of(Edit59), &m.short_term_snow_reduction, &percent_range},
               {text_box_of(Edit60), &g.long_term_snow_reduction, &percent_range},
               {text_box_of(Edit61), &g.seismic_snow_reduction, &percent_range},
               {text_box_of(Edit64), &m.seismic_combination_snow_reduction, &percent_range},
               {text_box_of(Edit65), &m.wind_combination_snow_reduction, &percent_range},
               {text_box_of(ComboBox34), &g.snow_slope_factor, &factor_range}};
    // The last value differs by field, -1 for the three flags of the general items and 1 for the
    // wall quantity flag, so keep it with its field when rows are moved.
    flags_ = {{&CheckBox4, &g.soft_ground_flag, -1},
              {&CheckBox5, &g.heavy_snow_flag, -1},
              {&CheckBox6, &g.snow_load_flag, -1},
              {&CheckBox30, &m.no_heavy_snow_for_wall_quantity, 1}};
    // This row names no range, unlike those of values_ and overturn_values_.
    column_cut_ = {{text_box_of(Edit53), &m.building_shape.column_cutout_length}};
    overturn_values_ = {
        {text_box_of(Edit37), &m.design_policy.overturn_embedment, &height_range},
        {text_box_of(Edit38), &m.design_policy.overturn_foundation_weight, &force_range}};

    // Every load step has a store step of the same name. A value added to one side needs its
    // counterpart on the other, or edits are lost or shown wrongly.
    text_input_load_steps& load = form.steps.load;
    load.torsion_choice = [this] { load_torsion(); };
    load.general_texts = [this] { load_texts(); };
    load.general_flags = [this] { load_bindings(flags_); };
    load.general_storeys = [this] { load_storeys(); };
    load.general_column_cut = [this] { load_bindings(column_cut_); };
    load.general_foundation = [this] { load_foundation(); };
    text_input_store_steps& store = form.steps.store;
    store.torsion_choice = [this] { store_torsion(); };
    store.general_texts = [this] { store_texts(); };
    store.general_flags = [this] { store_bindings(flags_); };
    store.general_storeys = [this] { store_storeys(); };
    store.general_column_cut = [this] { store_bindings(column_cut_); };
    store.general_foundation = [this] { store_foundation(); };
}

void general_items_page::load_torsion() {
    // This corrects the model itself, not just the display. A stored 2 becomes 1 and shows する;
    // without the line select_item would find 2 outside the two items and show しない.
    if (vkcom.torsion_correction >= 2) vkcom.torsion_correction = 1;
    select_item(RadioGroup1, vkcom.torsion_correction);
}

void general_items_page::store_torsion() { vkcom.torsion_correction = RadioGroup1.item_index(); }

void general_items_page::load_texts() {
    load_bindings(texts_);
    select_item(ComboBox5, vkcom.seismic_grade);
    select_item(ComboBox7, vkcom.wind_grade);
    select_item(ComboBox13, vkcom.snow_grade);
    load_bindings(values_);
    // The hidden box gets a fixed text at each load, as no binding table has a row for it.
    ComboBox37.set_text("1960");
}

void general_items_page::store_texts() {
    store_bindings(texts_);
    vkcom.seismic_grade = ComboBox5.item_index();
    vkcom.wind_grade = ComboBox7.item_index();
    vkcom.snow_grade = ComboBox13.item_index();
    store_bindings(values_);
    // These two calls take no arguments and come last, so that the grades and numbers just read
    // from the boxes are already in vkcom when they run.
    derive_effective_general_items();
    settle_wall_capacity_per_multiplier();
}

// The penthouse-as-fourth switch goes first: its reaction sets the penthouse box and the
// scale, and the model's own values then replace what it set.
void general_items_page::load_storeys() {
    CheckBox55.set_checked(vkcom.penthouse_as_fourth != 0);
    // A kai other than 2 or 3 shows as 平屋, and the next store then writes 1.
    platform::RadioButton& scale =
        vkcom.kai == 2 ? RadioButton2 : vkcom.kai == 3 ? RadioButton3 : RadioButton1;
    scale.set_checked(true);
    CheckBox50.set_checked(vkcom.penthouse_flag != 0);
    const building_shape_area& shape = vkcom.building_shape;
    // Stored kinds start at 1 and items at 0, so kind 2 selects item 1, １階ＲＣ. A kind of 0 leaves
    // the present choice alone.
    if (shape.structure_kind >= 1) RadioGroup2.set_item_index(shape.structure_kind - 1);
    Edit55.set_text(first_storey_weight_text(shape.first_storey_weight));
    // The rule of RadioGroup2Click in stored numbers: kinds 2 and 3 are items 1 and 2. Setting it
    // here keeps the box right even if selecting the item caused no click.
    enable({&FirstStoreyWeightLabel, &Edit55}, shape.structure_kind >= 2);
}

void general_items_page::store_storeys() {
    vkcom.kai = RadioButton2.checked() ? 2 : RadioButton3.checked() ? 3 : 1;
    building_shape_area& shape = vkcom.building_shape;
    shape.structure_kind = RadioGroup2.item_index() + 1;
    // A weight the box still shows stays as held: its text in kN need not give back every
    // hundredth.
    const std::string weight = Edit55.text();
    if (weight != first_storey_weight_text(shape.first_storey_weight)) {
        // Typing 2.5 stores 250. When typed_value gives nothing, the field keeps its weight and
        // the box is set back to show it.
        if (const std::optional<double> typed =
                typed_value(weight, caption_beside(Edit55), &first_storey_weight_range))
            shape.first_storey_weight = first_storey_weight_of(*typed);
        else
            Edit55.set_text(first_storey_weight_text(shape.first_storey_weight));
    }
    vkcom.penthouse_flag = CheckBox50.checked() ? 1 : 0;
    vkcom.penthouse_as_fourth = CheckBox55.checked() ? 1 : 0;
}

void general_items_page::load_foundation() {
    RadioGroup10.set_item_index(vkcom.design_policy.mat_foundation_flag != 0 ? 1 : 0);
    load_bindings(overturn_values_);
    // The check box belongs to another page and is looked up by name; a null result means there is
    // nothing to switch yet.
    if (platform::Control* mean_reaction = form.find_component("CheckBox76"))
        mean_reaction->set_enabled(vkcom.design_policy.mat_foundation_flag != 0);
}

void general_items_page::store_foundation() {
    vkcom.design_policy.mat_foundation_flag = RadioGroup10.item_index();
    store_bindings(overturn_values_);
}

void general_items_page::enable_ordinary_snow(bool enabled) {
    // Edit63 is left out, as it serves heavy snow only. The swap below happens even when enabled
    // is false, so a greyed box is the ordinary one.
    enable({&SnowDepthLabel, &Edit52, &SnowUnitLabel, &Edit62, &ShortTermLabel, &Edit59}, enabled);
    Edit62.show();
    Edit63.hide();
}

void general_items_page::CheckBox5Click() {
    if (CheckBox5.checked()) {
        enable({&SnowDepthLabel, &Edit52, &SnowUnitLabel, &Edit63, &ShortTermLabel, &Edit59,
                &LongTermLabel, &Edit60, &SeismicSnowLabel, &Edit61, &CombinationSeismicLabel,
                &Edit64, &CombinationWindLabel, &Edit65, &CheckBox30},
               true);
        Edit63.show();
        Edit62.hide();
        // Heavy snow overrules this switch, so it is greyed, but its tick is kept for the time
        // when heavy snow is cleared.
        CheckBox6.set_enabled(false);
    } else {
        // The ordinary boxes return to what CheckBox6 says: with its tick they stay usable,
        // without it they turn grey.
        enable_ordinary_snow(CheckBox6.checked());
        CheckBox6.set_enabled(true);
        // These are the controls of the branch above that enable_ordinary_snow does not handle; a
        // heavy-snow control added there belongs here too.
        enable({&CheckBox30, &LongTermLabel, &Edit60, &SeismicSnowLabel, &Edit61,
                &CombinationSeismicLabel, &Edit64, &CombinationWindLabel, &Edit65},
               false);
    }
    enable({&RoofFactorLabel, &ComboBox34}, true);
}

void general_items_page::CheckBox6Click() {
    // A load can change this box while heavy snow is on. Going on would bring back Edit62 in place
    // of the heavy-snow box.
    if (CheckBox5.checked()) return;
    enable_ordinary_snow(CheckBox6.checked());
}

void general_items_page::RadioGroup2Click() {
    const int kind = RadioGroup2.item_index();
    // Only the access changes: the text stays in the box, and store_storeys reads it even when it
    // is greyed.
    enable({&FirstStoreyWeightLabel, &Edit55}, kind == 1 || kind == 2);
}

void general_items_page::CheckBox50Click() {
    const bool enabled = CheckBox50.checked();
    for (const char* name : penthouse_edit_names)
        if (platform::Control* edit = form.find_component(name)) edit->set_enabled(enabled);
    enable_penthouse_labels(form.TabSheet6, enabled);
}

void general_items_page::CheckBox55Click() {
    const bool as_fourth = CheckBox55.checked();
    // Setting the tick runs CheckBox50Click, which opens or closes the penthouse boxes. Clearing
    // the switch therefore removes the penthouse tick too, while the scale stays at three storeys.
    CheckBox50.set_checked(as_fourth);
    CheckBox50.set_enabled(!as_fourth);
    if (as_fourth) RadioButton3.set_checked(true);
    // Storey 4 needs three storeys beneath it, so the scale is locked while the penthouse counts
    // as one.
    enable({&RadioButton1, &RadioButton2, &RadioButton3}, !as_fourth);
}

void general_items_page::RadioGroup10Click() {
    // Item 1 is べた. load_foundation applies the same rule from the stored flag, so change both
    // together.
    if (platform::Control* mean_reaction = form.find_component("CheckBox76"))
        mean_reaction->set_enabled(RadioGroup10.item_index() == 1);
}
