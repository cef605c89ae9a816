// The page "一般事項２": its bindings to the model, the terrain constants, the base wind
// speed list, the switch between the two sets of projected areas and the totals the page
// proposes for the eaves height and the total floor area.
#include "input/building_shape_page.h"

#include "calc/calc_steps.h"
#include "input/ai_input_dialog.h"
#include "input/choice_bindings.h"
#include "input/general_items_page.h"
#include "input/labelled_boxes.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/computed_wind_areas.h"
#include "model/text_numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

namespace {

// Ties the controls of the page to vkcom through lists of bindings that the constructor builds
// once, and gives the form the create, load and store steps that run over them. Loading remembers
// the text put in each projected-area box; storing compares against it, so that only changed areas
// are written and marked as entered. Terrain, wind speed and roof shape are choices by list
// position and go through functions of their own. After a calculation, a registered step reloads
// just the floor areas and projected areas.
constexpr int height_limit = 8;
constexpr int area_limit = 10;
// The two set numbers index wind_areas and area_sets_. They must stay 0 and 1, because
// show_area_set finds the other set as 1 - set.
constexpr int wind_pressure_set = 0;  // Art. 87
constexpr int wall_quantity_set = 1;  // Art. 46
// These captions also serve as state: Button3 shows the name of the set on display, and the click
// handlers compare against it. The two texts must therefore differ.
const char* const wind_pressure_caption = "87条用";
const char* const wall_quantity_caption = "46条用";

// Zb (m), ZG (m) and α of the terrain categories I to IV.
struct terrain_constants {
    float zb, zg, alpha;
};
// Row = category - 1, so category II reads {5, 350, 0.15}.
constexpr terrain_constants terrain_table[4] = {
    {5.0f, 250.0f, 0.1f}, {5.0f, 350.0f, 0.15f}, {5.0f, 450.0f, 0.2f}, {10.0f, 550.0f, 0.27f}};
// Category IV, the last row of the table and the fallback of store_terrain.
constexpr int open_terrain = 4;

// A category outside I to III, an unchosen one included, is stored as IV. The category the
// project holds keeps its constants, so that Zb, ZG and α a file gave are calculated with
// and saved as they were.
void store_terrain(int category) {
    // The range test comes first so that an invalid category already in the model does not count
    // as unchanged. With II held and a Zb of 6 from a file, choosing II keeps 6; going to III and
    // back to II loads the table's 5.
    if (category >= 1 && category <= open_terrain && category == vkcom.terrain_category) return;
    if (category < 1 || category > 3) category = open_terrain;
    const terrain_constants& row = terrain_table[category - 1];
    vkcom.terrain_category = category;
    vkcom.wind_zb = row.zb;
    vkcom.wind_zg = row.zg;
    vkcom.wind_alpha = row.alpha;
}

// The speed's place in the list; a speed that is not in it (also one from a damaged file that
// is not a number) shows the first.
int base_wind_speed_index(float speed) {
    // Written as a negated range because every comparison with NaN is false, which sends NaN here
    // too. It also keeps the conversion to int below within range.
    if (!(speed > -1.0f && speed < 1000.0f)) return 0;
    // The small addition catches a float just under a whole number: 33.9995 becomes 34.0005 and
    // gives 34. A real fraction is dropped, so 34.5 also gives 34.
    const int whole = static_cast<int>(speed + 0.001f);
    for (int index = 0; index < static_cast<int>(std::size(base_wind_speed_choices)); ++index)
        if (base_wind_speed_choices[index] == whole) return index;
    return 0;
}

// Adds only the first count boxes, so callers list them from the first storey upwards. With 2.9,
// 2.8 and 2.7 and a count of 2 the result is 5.7; a value left in the third box is ignored.
double sum_of(std::initializer_list<const platform::Edit*> boxes, int count) {
    double sum = 0.0;
    for (const platform::Edit* box : boxes) {
        if (count-- <= 0) break;
        sum += typed_number_or_zero(box->text());
    }
    return sum;
}

}  // namespace

// The steps set up last walk the lists that bind_fields fills, so none of them may run before the
// constructor has finished.
building_shape_page::building_shape_page(TTinp& owner) : form(owner), sheet(owner.TabSheet6) {
    set_items();
    set_hints();
    lay_out();
    bind_events();
    bind_fields();
    fill_steps();
}

void building_shape_page::set_items() {
    RadioGroup9.set_items({"陸屋根", "切妻", "寄せ棟", "片流れ"});
    RadioGroup14.set_items({"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"});
    // The items keep the order of base_wind_speed_choices, since an item's position is used
    // directly as an index into that array when loading and storing.
    std::vector<std::string> speeds;
    for (int speed : base_wind_speed_choices) speeds.push_back(std::to_string(speed));
    ComboBox4.set_items(speeds);
    // These are cm per m2. The binding scales them, so 50 is held in the model as 0.5.
    ComboBox8.set_items({"50", "55", "60", "65", "70", "75"});
    // The limit counts characters, not size; the permitted values come from the ranges in
    // bind_fields.
    for (platform::Edit* height : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit15,
                                   &Edit16, &Edit17, &Edit18, &Edit73, &Edit79, &Edit108})
        height->set_max_length(height_limit);
    for (platform::Edit* area : {&Edit21, &Edit20, &Edit19, &Edit39, &Edit109, &Edit10, &Edit54})
        area->set_max_length(area_limit);
}

void building_shape_page::set_hints() {
    Edit10.set_hint("転倒の計算に使用する建物長さを入力します");
    Edit54.set_hint("転倒の計算に使用する建物長さを入力します");
    RadioGroup9.set_hint("屋根の形状を選択します");
    CheckBox3.set_hint("重い屋根として設計する場合チェックします");
    Button18.set_hint("Ai直接入力の画面を呼び出します");
}

void building_shape_page::lay_out() {
    // Each row gives label, box, left, top, label width and box width. The tops start afresh for
    // the floor areas and the roofing values because those rows are placed within their group
    // boxes.
    place_labelled_boxes({
        {MaximumHeightLabel, Edit1, 8, 8, 80, 60},
        {EavesHeightLabel, Edit2, 8, 32, 80, 60},
        {ThirdStoreyHeightLabel, Edit3, 8, 56, 80, 60},
        {SecondStoreyHeightLabel, Edit4, 8, 80, 80, 60},
        {FirstStoreyHeightLabel, Edit5, 8, 104, 80, 60},
        {FirstFloorHeightLabel, Edit6, 8, 128, 80, 60},
        {HeightDifferenceLabel, Edit7, 8, 152, 80, 60},
        {PenthouseHeightLabel, Edit108, 8, 176, 80, 60},
        {FirstAreaLabel, Edit21, 8, 20, 72, 70},
        {SecondAreaLabel, Edit20, 8, 44, 72, 70},
        {ThirdAreaLabel, Edit19, 8, 68, 72, 70},
        {TotalAreaLabel, Edit39, 8, 92, 72, 70},
        {PenthouseAreaLabel, Edit109, 8, 116, 72, 70},
        {OverturnXLabel, Edit10, 160, 28, 50, 70},
        {OverturnYLabel, Edit54, 160, 52, 50, 70},
        {EavesXLabel, Edit15, 310, 124, 50, 60},
        {EavesYLabel, Edit16, 310, 148, 50, 60},
        {PitchXLabel, Edit17, 310, 192, 50, 60},
        {PitchYLabel, Edit18, 310, 216, 50, 60},
        {UpliftXLabel, Edit73, 8, 18, 220, 60},
        {RoofingXLabel, Edit77, 8, 42, 60, 220},
        {UpliftYLabel, Edit79, 8, 66, 220, 60},
        {RoofingYLabel, Edit78, 8, 90, 60, 220},
    });
    FloorAreaGroup.set_bounds(8, 204, 290, 146);
    OverturnLengthLabel.set_bounds(160, 8, 140, 16);
    RadioGroup9.set_bounds(310, 8, 150, 92);
    RadioGroup9.set_columns(2);
    EavesLabel.set_bounds(310, 106, 100, 16);
    PitchLabel.set_bounds(310, 174, 100, 16);
    PitchUnitLabel.set_bounds(422, 195, 30, 16);
    CheckBox3.set_bounds(310, 244, 150, 20);
    RoofingGroup.set_bounds(310, 272, 296, 120);
    RadioGroup14.set_bounds(620, 8, 200, 60);
    RadioGroup14.set_columns(4);
    Label67.set_bounds(830, 12, 90, 16);
    Label72.set_bounds(830, 30, 90, 16);
    Label73.set_bounds(830, 48, 90, 16);
    WindSpeedLabel.set_bounds(620, 78, 130, 16);
    ComboBox4.set_bounds(760, 74, 60, 21);
    WallPerAreaLabel.set_bounds(620, 102, 190, 16);
    ComboBox8.set_bounds(820, 98, 60, 21);
    CheckBox21.set_bounds(620, 124, 160, 20);
    // Kept out of sight because there is nothing to choose: load_values ticks it, and both loading
    // and storing set revised_wind_flag to 1.
    CheckBox21.hide();
    lay_out_wind_group();
    CheckBox7.set_bounds(620, 520, 260, 20);
    Button3.set_bounds(890, 518, 70, 24);
    CheckBox37.set_bounds(8, 410, 280, 20);
    RoofDataNote.set_bounds(290, 413, 220, 16);
    CheckBox51.set_bounds(8, 434, 400, 20);
    SurchargeNote.set_bounds(24, 456, 560, 16);
    CheckBox54.set_bounds(8, 478, 340, 20);
    Button18.set_bounds(620, 548, 100, 24);
}

// Rows from the penthouse down to the first storey; the velocity pressures of a level sit
// between the rows of the portions above and below it.
void building_shape_page::lay_out_wind_group() {
    WindGroup.set_bounds(620, 128, 340, 386);
    // Each pressure column starts 4 to the right of its area column: 72 + 60 + 4 = 136 and 200 +
    // 60 + 4 = 264. A change of box_width has to move these too.
    constexpr int label_left = 8, area_x = 72, pressure_x = 136, area_y = 200, pressure_y = 264;
    constexpr int box_width = 60, row = 22;
    WindXLabel.set_bounds(area_x, 18, 120, 16);
    WindYLabel.set_bounds(area_y, 18, 120, 16);
    AreaXHead.set_bounds(area_x, 34, 60, 16);
    PressureXHead.set_bounds(pressure_x, 34, 60, 16);
    AreaYHead.set_bounds(area_y, 34, 60, 16);
    PressureYHead.set_bounds(pressure_y, 34, 60, 16);
    struct area_row {
        platform::Label& label;
        std::initializer_list<platform::Edit*> boxes;  // set 0 X, Y, then set 1 X, Y
        int top;
    };
    // Areas take the rows 0, 2, 3, 5, 6, 8, 9 and 11; the gaps 1, 4, 7, 10 and 12 are filled by
    // the pressures below.
    const area_row areas[] = {
        {PenthouseUpperLabel, {&Edit111, &Edit114}, 52},
        {PenthouseLowerLabel, {&Edit110, &Edit113}, 52 + 2 * row},
        {RoofRowLabel, {&Edit22, &Edit23, &Edit40, &Edit41}, 52 + 3 * row},
        {ThirdUpperLabel, {&Edit24, &Edit25, &Edit42, &Edit43}, 52 + 5 * row},
        {ThirdLowerLabel, {&Edit26, &Edit27, &Edit44, &Edit45}, 52 + 6 * row},
        {SecondUpperLabel, {&Edit28, &Edit29, &Edit46, &Edit47}, 52 + 8 * row},
        {SecondLowerLabel, {&Edit30, &Edit31, &Edit48, &Edit49}, 52 + 9 * row},
        {FirstUpperLabel, {&Edit32, &Edit33, &Edit50, &Edit51}, 52 + 11 * row},
    };
    for (const area_row& area : areas) {
        area.label.set_bounds(label_left, area.top + 3, 60, 16);
        // Even columns are X and odd ones Y, so the third and fourth box land exactly on the first
        // and second. The two sets share their places, and show_area_set must keep one of them
        // hidden.
        int column = 0;
        for (platform::Edit* box : area.boxes)
            box->set_bounds(column++ % 2 == 0 ? area_x : area_y, area.top, box_width, 21);
    }
    struct pressure_row {
        platform::Edit& x;
        platform::Edit& y;
        int top;
    };
    const pressure_row pressures[] = {{Edit112, Edit115, 52 + row},
                                      {Edit35, Edit74, 52 + 4 * row},
                                      {Edit36, Edit75, 52 + 7 * row},
                                      {Edit70, Edit76, 52 + 10 * row},
                                      {Edit71, Edit72, 52 + 12 * row}};
    for (const pressure_row& pressure : pressures) {
        pressure.x.set_bounds(pressure_x, pressure.top, box_width, 21);
        pressure.y.set_bounds(pressure_y, pressure.top, box_width, 21);
    }
    // The lower part of the first storey has a label but no area box; it shares row 12 with the
    // lowest velocity pressures.
    FirstLowerLabel.set_bounds(label_left, 52 + 12 * row + 3, 60, 16);
    AreaNote.set_bounds(label_left, 52 + 13 * row + 4, 320, 16);
    // Ends at 52 + 14 * 22 + 16 = 376, within the group's height of 386. Another row would need a
    // taller group.
    PressureNote.set_bounds(label_left, 52 + 14 * row, 320, 16);
}

void building_shape_page::bind_events() {
    // One handler serves both events: entering an empty box proposes a value, and leaving it
    // emptied brings the proposal back.
    Edit2.on_enter = Edit2.on_exit = [this] { Edit2Enter(); };
    Edit39.on_enter = Edit39.on_exit = [this] { Edit39Exit(); };
    // Passing through the penthouse area also proposes the total in Edit39, although the sum
    // itself takes in only the storey areas.
    Edit109.on_enter = Edit109.on_exit = [this] { Edit39Exit(); };
    RadioGroup14.on_click = [this] { RadioGroup14Click(); };
    CheckBox21.on_click = [this] { CheckBox21Click(); };
    Button3.on_click = [this] { Button3Click(); };
    CheckBox7.on_click = [this] { CheckBox7Click(); };
    Button18.on_click = [this] { Button18Click(); };
}

// The bindings hold addresses of fields inside vkcom, so they need no rebuilding when another
// project is read into the same object.
void building_shape_page::bind_fields() {
    building_model_record& m = vkcom;
    general_items_area& g = m.general_items;
    storey_heights_area& h = m.storey_heights;
    // The size of the model's field goes with each text, since the field has a fixed length.
    roofing_texts_ = {{text_box_of(Edit77), g.roofing_spec_x, sizeof g.roofing_spec_x},
                      {text_box_of(Edit78), g.roofing_spec_y, sizeof g.roofing_spec_y}};
    roofing_values_ = {{text_box_of(Edit73, "短期許容引き上げ荷重(X方向)(N/m2)"),
                        &g.roofing_uplift_x, &area_load_range},
                       {text_box_of(Edit79, "短期許容引き上げ荷重(Y方向)(N/m2)"),
                        &g.roofing_uplift_y, &area_load_range}};
    // The box shows cm per m2, the model holds m per m2.
    wall_per_area_ = {{text_box_of(ComboBox8, "風圧時単位面積必要壁量(cm/m2)"),
                       &g.wind_wall_length_per_area, 100.0, 0.01, &factor_range}};
    // The flags differ in the value that stands for a ticked box: -1 for heavy_roof_flag, 1 for
    // the other two.
    flags_ = {{&CheckBox3, &h.heavy_roof_flag, -1},
              {&CheckBox37, &m.wind_area_from_roof, 1},
              {&CheckBox51, &m.projected_area_surcharge, 1}};
    // Index 0 is the first storey, here and in storey_area, while the boxes are numbered from the
    // top storey down.
    shape_values_ = {
        {text_box_of(Edit5, "１階階高(m)"), &h.storey_height[0], &height_range},
        {text_box_of(Edit4, "２階階高(m)"), &h.storey_height[1], &height_range},
        {text_box_of(Edit3, "３階階高(m)"), &h.storey_height[2], &height_range},
        {text_box_of(Edit6, "１階床高さ(m)"), &h.first_floor_height, &height_range},
        {text_box_of(Edit2, "軒高(m)"), &h.eaves_height, &height_range},
        {text_box_of(Edit1, "最高高さ(m)"), &h.maximum_height, &height_range},
        {text_box_of(Edit7, "階高差(m)"), &h.storey_height_difference, &height_difference_range},
        {text_box_of(Edit108, "PH階階高(m)"), &h.penthouse_storey_height, &height_range},
        {text_box_of(Edit10, "建物長さ Ｘ方向(m)"), &m.overturn_length_x, &length_range},
        {text_box_of(Edit54, "建物長さ Ｙ方向(m)"), &m.overturn_length_y, &length_range},
        {text_box_of(Edit15, "軒出 Ｘ方向(m)"), &h.eaves_projection_x, &height_range},
        {text_box_of(Edit16, "軒出 Ｙ方向(m)"), &h.eaves_projection_y, &height_range},
        {text_box_of(Edit17, "屋根勾配 Ｘ方向(/10)"), &h.roof_pitch_x, &roof_pitch_range},
        {text_box_of(Edit18, "屋根勾配 Ｙ方向(/10)"), &h.roof_pitch_y, &roof_pitch_range}};
    // A list apart from shape_values_, because show_computed_areas reloads the floor areas without
    // touching the heights and lengths.
    floor_areas_ = {
        {text_box_of(Edit21, "１階面積(m2)"), &h.floor_areas.storey_area[0], &area_range},
        {text_box_of(Edit20, "２階面積(m2)"), &h.floor_areas.storey_area[1], &area_range},
        {text_box_of(Edit19, "３階面積(m2)"), &h.floor_areas.storey_area[2], &area_range},
        {text_box_of(Edit39, "延べ面積(m2)"), &h.floor_areas.total_floor_area, &area_range},
        {text_box_of(Edit109, "PH階面積(m2)"), &h.floor_areas.penthouse_floor_area, &area_range}};
    // X levels 1-4 from the ground up, then Y, then the penthouse X and Y.
    platform::Edit* const pressure_boxes[] = {&Edit71, &Edit70, &Edit36, &Edit35,  &Edit72,
                                              &Edit76, &Edit75, &Edit74, &Edit112, &Edit115};
    for (int level = 0; level < 10; ++level) {
        // Builds the box's name from its place in the array: level 5 is past the four X entries,
        // so it is Ｙ, and 5 % 4 + 1 makes it レベル2, which is Edit76.
        const std::string name =
            level < 8 ? platform::format_text("速度圧(N/m2) %s方向 レベル%d",
                                              level < 4 ? "Ｘ" : "Ｙ", level % 4 + 1)
                      : platform::format_text("速度圧(N/m2) %s方向 PH階", level == 8 ? "Ｘ" : "Ｙ");
        velocity_pressures_.push_back({text_box_of(*pressure_boxes[level], name),
                                       &m.direct_velocity_pressures[level], &area_load_range});
    }
    same_areas_ = {{&CheckBox7, &m.same_wind_areas_flag, -1}};
    // Not part of flags_, because the form loads and stores this flag in a step of its own.
    roof_load_flag_ = {{&CheckBox54, &m.auto_outer_wall_roof_load, 1}};

    struct area_slot {
        int slot;
        platform::Edit* set_0[2];
        platform::Edit* set_1[2];
        const platform::Label& row;
    };
    // The slot is the last index of wind_areas and does not follow height: the upper parts of
    // storeys 1 to 3 are 0 to 2, the lower parts of the second and third are 7 and 8. A wrong
    // number would show and store the area of another part.
    const area_slot slots[] = {{9, {&Edit22, &Edit23}, {&Edit40, &Edit41}, RoofRowLabel},
                               {2, {&Edit24, &Edit25}, {&Edit42, &Edit43}, ThirdUpperLabel},
                               {8, {&Edit26, &Edit27}, {&Edit44, &Edit45}, ThirdLowerLabel},
                               {1, {&Edit28, &Edit29}, {&Edit46, &Edit47}, SecondUpperLabel},
                               {7, {&Edit30, &Edit31}, {&Edit48, &Edit49}, SecondLowerLabel},
                               {0, {&Edit32, &Edit33}, {&Edit50, &Edit51}, FirstUpperLabel},
                               {4, {&Edit111, &Edit114}, {nullptr, nullptr}, PenthouseUpperLabel},
                               {10, {&Edit110, &Edit113}, {nullptr, nullptr}, PenthouseLowerLabel}};
    const char* const set_names[2] = {wind_pressure_caption, wall_quantity_caption};
    const char* const direction_names[2] = {"Ｘ方向", "Ｙ方向"};
    for (const area_slot& slot : slots)
        for (int direction = 0; direction < 2; ++direction) {
            platform::Edit* boxes[2] = {slot.set_0[direction], slot.set_1[direction]};
            for (int set = 0; set < 2; ++set) {
                // The penthouse rows have boxes only in the first set, so no binding is made for
                // the second.
                if (!boxes[set]) continue;
                // "２階上部 Ｘ方向 面積(m2) 87条用"
                const std::string name = slot.row.caption() + " " + direction_names[direction] +
                                         " 面積(m2) " + set_names[set];
                projected_areas_.push_back({{text_box_of(*boxes[set], name),
                                             &m.wind_areas[set][direction][slot.slot], &area_range},
                                            set,
                                            direction,
                                            slot.slot,
                                            {}});
                // Gathers the boxes by set for show_area_set. The penthouse boxes are in set 0
                // alone and so disappear while 46条用 is shown.
                area_sets_[set].push_back(boxes[set]);
            }
        }
}

// Only hands over callbacks; the form decides when each runs. They capture this page, so the page
// must live as long as the form may call them.
void building_shape_page::fill_steps() {
    form.steps.create.base_wind_speed = [this] { ComboBox4.set_item_index(0); };
    form.steps.create.projected_area_boxes = [this] { show_area_set(wind_pressure_set); };
    text_input_load_steps& load = form.steps.load;
    load.building_shape_texts = [this] { load_texts(); };
    load.building_shape_flags = [this] { load_bindings(flags_); };
    load.building_shape_values = [this] { load_values(); };
    load.automatic_roof_load_flag = [this] { load_bindings(roof_load_flag_); };
    text_input_store_steps& store = form.steps.store;
    store.building_shape_texts = [this] { store_texts(); };
    store.building_shape_flags = [this] { store_bindings(flags_); };
    store.building_shape_values = [this] { store_values(); };
    store.automatic_roof_load_flag = [this] { store_bindings(roof_load_flag_); };
}

void building_shape_page::load_texts() {
    load_bindings(roofing_texts_);
    load_bindings(roofing_values_);
    load_bindings(wall_per_area_);
}

void building_shape_page::store_texts() {
    store_bindings(roofing_texts_);
    store_bindings(roofing_values_);
    store_bindings(wall_per_area_);
}

// Loading is not purely reading: it also writes revised_wind_flag, whatever value the project
// held.
void building_shape_page::load_values() {
    load_bindings(shape_values_);
    load_bindings(floor_areas_);
    show_choice(RadioGroup9, vkcom.storey_heights.roof_shape);
    // Categories count from 1 and items from 0, so II (2) selects item 1.
    show_choice(RadioGroup14, vkcom.terrain_category - 1);
    // Must follow the load of the project, as the labels show the constants held in the model and
    // not those of the table.
    show_terrain_constants();
    ComboBox4.set_item_index(base_wind_speed_index(vkcom.base_wind_speed));
    vkcom.revised_wind_flag = 1;
    CheckBox21.set_checked(true);
    load_bindings(velocity_pressures_);
    load_bindings(same_areas_);
    load_projected_areas();
}

void building_shape_page::store_values() {
    store_bindings(shape_values_);
    // The areas a calculation filled in stay as it found them while their boxes show them.
    store_bindings(floor_areas_);
    store_choice(RadioGroup9, vkcom.storey_heights.roof_shape);
    // With nothing chosen the index is -1, which gives category 0, and store_terrain turns that
    // into IV.
    store_terrain(RadioGroup14.item_index() + 1);
    vkcom.revised_wind_flag = 1;
    store_base_wind_speed();
    store_bindings(velocity_pressures_);
    store_bindings(same_areas_);
    store_projected_areas();
}

void building_shape_page::load_projected_areas() {
    for (projected_area_box& area : projected_areas_) {
        // The very string given to the box is kept, because store_projected_areas compares texts
        // and not numbers.
        area.shown = float_to_text(*area.binding.field);
        area.binding.box.set_text(area.shown);
    }
}

// An area whose box still shows what it was given stays as it is, to the last bit, and a
// worked-out one stays worked out, even where a calculation since gave it another value. An
// area no building can have is not stored.
void building_shape_page::store_projected_areas() {
    for (const projected_area_box& area : projected_areas_) {
        const std::string text = area.binding.box.text();
        // Typing the same text again counts as unchanged, while "12.50" over "12.5" counts as a
        // change and marks the area as entered.
        if (text == area.shown) continue;
        const std::optional<double> typed =
            typed_value(text, area.binding.box.name(), area.binding.range);
        // Text that yields no value within the range is dropped: the box returns to the text last
        // loaded, and neither the field nor its mark changes.
        if (!typed) {
            area.binding.box.set_text(area.shown);
            continue;
        }
        *area.binding.field = clamp_to_float(*typed);
        // Reached only after a new value was written, so that the area counts as entered by hand
        // and no longer as worked out. Set, direction and part are the same indices as in
        // wind_areas.
        mark_wind_area_entered(area.set, area.direction, area.part);
    }
}

// A speed the project holds as no number shows as the first item; while that item stays
// chosen the speed stays as read, so that the calculation names it instead of running on
// the first speed of the list.
void building_shape_page::store_base_wind_speed() {
    // An empty selection gives -1; taking 0 instead keeps the array index valid and stands for the
    // first speed.
    const int speed = std::max(ComboBox4.item_index(), 0);
    if (!std::isfinite(vkcom.base_wind_speed) && speed == base_wind_speed_index(vkcom.base_wind_speed))
        return;
    vkcom.base_wind_speed = static_cast<float>(base_wind_speed_choices[speed]);
}

// Asks the radio buttons on the general items page and not the model, so a number of storeys
// chosen but not yet stored already counts. With neither the 3 nor the 2 button chosen the answer
// is 1.
int building_shape_page::storeys_in_use() const {
    const general_items_page& scale = *form.general_items;
    return scale.RadioButton3.checked() ? 3 : scale.RadioButton2.checked() ? 2 : 1;
}

void building_shape_page::Edit2Enter() {
    // Only an empty or zero box receives a proposal; a height already entered stays.
    if (typed_number_or_zero(Edit2.text()) >= 0.0001) return;
    // With two storeys of 2.9 and 2.8 and a first floor height of 0.5 the proposal is 6.2.
    const double storeys = sum_of({&Edit5, &Edit4, &Edit3}, storeys_in_use());
    Edit2.set_text(platform::format_text("%g", storeys + typed_number_or_zero(Edit6.text())));
}

void building_shape_page::Edit39Exit() {
    // As for the eaves height, a total already entered is left alone. %g gives six significant
    // digits, so a sum of 1234.567 is proposed as 1234.57.
    if (typed_number_or_zero(Edit39.text()) >= 0.0001) return;
    Edit39.set_text(
        platform::format_text("%g", sum_of({&Edit21, &Edit20, &Edit19}, storeys_in_use())));
}

void building_shape_page::show_terrain_constants() {
    Label67.set_caption("Ｚｂ  " + float_to_text(vkcom.wind_zb));
    Label72.set_caption("ＺＧ  " + float_to_text(vkcom.wind_zg));
    Label73.set_caption("α   " + float_to_text(vkcom.wind_alpha));
}

// Writes to the model at once instead of waiting for the store step, because the labels read their
// constants from there. When store_values runs later it finds the same category and changes
// nothing.
void building_shape_page::RadioGroup14Click() {
    store_terrain(RadioGroup14.item_index() + 1);
    show_terrain_constants();
}

void building_shape_page::CheckBox21Click() {
    const bool enabled = CheckBox21.checked();
    // The element type is spelled out because the list mixes labels with a radio group, and no
    // common type could be deduced from the bare braces.
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &Label67, &Label72, &Label73, &WindSpeedLabel, &RadioGroup14})
        control->set_enabled(enabled);
}

// Affects only what is visible: the hidden boxes keep their text and are loaded and stored along
// with the rest. The caption is set here as well, so it keeps matching the set on display.
void building_shape_page::show_area_set(int set) {
    for (platform::Edit* box : area_sets_[set]) box->show();
    for (platform::Edit* box : area_sets_[1 - set]) box->hide();
    Button3.set_caption(set == wind_pressure_set ? wind_pressure_caption : wall_quantity_caption);
}

void building_shape_page::Button3Click() {
    show_area_set(Button3.caption() == wind_pressure_caption ? wall_quantity_set
                                                             : wind_pressure_set);
}

// With one set of areas for both purposes there is nothing to switch, so the button goes. If 46条用
// was showing, the page first returns to 87条用; without the button the user could not get back to
// it.
void building_shape_page::CheckBox7Click() {
    Button3.set_visible(!CheckBox7.checked());
    if (Button3.caption() != wind_pressure_caption) Button3Click();
}

void building_shape_page::Button18Click() {
    // The pointer is null until the dialog has been created, and the button then does nothing.
    if (!Aiinp) return;
    // What was typed goes into the model first, and the dialog's changes show when it ends.
    form.Label82Click();
    // Returns only once the dialog is closed, so the reload after it shows the model as the dialog
    // left it.
    Aiinp->show_modal();
    form.Label81Click();
}

// Going through load_projected_areas also renews the remembered texts. The computed areas
// therefore count as unchanged at the next store and are not marked as entered by hand.
void building_shape_page::show_computed_areas() {
    load_bindings(floor_areas_);
    load_projected_areas();
}

// A calculation may run without the input form; there is then nothing to refresh, and the result
// is 0 either way.
int show_computed_shape_values() {
    if (Tinp) Tinp->building_shape->show_computed_areas();
    return 0;
}

// Puts the function into the calculation's table of steps, so that the calculation can refresh the
// page without knowing the form. It has to run before a calculation whose areas are to appear in
// the boxes.
void register_shape_values_step() {
    calc_steps().show_computed_shape_values = show_computed_shape_values;
}
