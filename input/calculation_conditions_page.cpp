// The page "算定条件": the beam-depth list bound to the project's depth table, the joint
// method as its two switches, and the condition flags.
#include "input/calculation_conditions_page.h"

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/text_numbers.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace {

// Taken from the array itself, so the clamps and loops below follow the table if its size changes.
constexpr std::size_t beam_depth_capacity = sizeof vkcom.beam_depth_table / sizeof vkcom.beam_depth_table[0];
// Items whose number is smaller, zero and negatives included, are not taken as depths.
constexpr double smallest_depth = 0.00001;
// Two depths within this many cm are one depth.
constexpr double depth_tolerance = 0.001;

// An index outside the list falls back to the first item. A design_timber_grade of 0, for example,
// arrives here as -1 and shows as item 0, and the next store then writes it back as 1.
template <class Choice>
void select_index(Choice& choice, int index) {
    choice.set_item_index(index >= 0 && index < choice.item_count() ? index : 0);
}

}  // namespace

std::vector<std::string> read_beam_depth_list() {
    std::vector<std::string> items;
    FILE* file = platform::open_for_reading(platform::start_folder() + "/Gsize.txt");
    if (!file) return items;
    // Lines are not screened here: what is no usable depth still becomes an item, and
    // usable_beam_depths drops it later.
    std::string line;
    while (platform::read_line(file, line)) items.push_back(line);
    std::fclose(file);
    return items;
}

std::vector<float> usable_beam_depths(const std::vector<std::string>& items,
                                      const std::vector<bool>& left_out) {
    std::vector<float> depths;
    // Stopping at the capacity is what lets store_species_and_depths copy the result into the
    // fixed table without running past its end.
    for (std::size_t k = 0; k < items.size() && depths.size() < beam_depth_capacity; ++k) {
        // A flag list shorter than the items counts the rest as used.
        if (k < left_out.size() && left_out[k]) continue;
        const double depth = text_to_double(items[k]);
        // A NaN fails this comparison as well, so it never reaches the result.
        if (depth >= smallest_depth) depths.push_back(static_cast<float>(depth));
    }
    return depths;
}

std::vector<bool> beam_depths_left_out(const std::vector<std::string>& items,
                                       const std::vector<float>& depths) {
    std::vector<bool> left_out;
    for (const std::string& item : items) {
        // The table holds float and the text is read as double, so a depth such as 13.65 differs
        // slightly between the two; hence the tolerance instead of equality. With the table {10.5,
        // 12}, "12.0" counts as used and "15.0" as left out. An empty table leaves out every item.
        const double value = text_to_double(item);
        bool in_table = false;
        for (float depth : depths) in_table = in_table || std::fabs(value - depth) < depth_tolerance;
        left_out.push_back(!in_table);
    }
    return left_out;
}

// The handler and the form's steps capture this, so the page must stay at its address for as long
// as the form may call them.
calculation_conditions_page::calculation_conditions_page(TTinp& owner) : form(owner), sheet(owner.TabSheet7) {
    set_items();
    lay_out();
    Button11.on_click = [this] { Button11Click(); };
    fill_steps();
}

void calculation_conditions_page::set_items() {
    ComboBox1.set_items({"10.5", "12.0", "13.0", "13.5", "15.0", "17.0"});
    ComboBox1.set_max_length(8);
    // The position carries the meaning: item k stands for design_timber_grade k + 1, so the order
    // must not change.
    RadioGroup11.set_items({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    RadioGroup11.set_columns(2);
    RadioGroup11.set_item_index(0);
    // A selected item is a depth left out, not one chosen, and several can be left out together.
    ListBox15.set_multi_select(true);
    // load_flags and store_flags translate these positions 0, 1 and 2 into two model flags;
    // reordering the texts means changing both.
    RadioGroup21.set_items({"軸力より計算（N値計算に準拠した方法）", "N値計算　　　（2階以下建物に限る）",
                            "形状による計算（2階以下建物に限る）"});
    RadioGroup21.set_item_index(0);
    RadioGroup18.set_items({"検定計算", "算定計算"});
    RadioGroup18.set_item_index(0);
}

// Controls inside a group are placed from the group's own corner: RadioGroup21 at (8, 18) belongs
// to JointGroup, which itself starts at (326, 8).
void calculation_conditions_page::lay_out() {
    BeamGroup.set_bounds(8, 8, 310, 420);
    BeamWidthLabel.set_bounds(8, 23, 120, 16);
    ComboBox1.set_bounds(130, 20, 70, 21);
    RadioGroup11.set_bounds(8, 48, 130, 170);
    DepthListLabel.set_bounds(8, 224, 280, 16);
    ListBox15.set_bounds(8, 244, 80, 166);
    DepthNote1.set_bounds(94, 244, 210, 16);
    DepthNote2.set_bounds(94, 264, 210, 16);
    DepthNote3.set_bounds(94, 284, 210, 16);
    Button11.set_bounds(94, 310, 110, 24);
    JointGroup.set_bounds(326, 8, 310, 200);
    RadioGroup21.set_bounds(8, 18, 294, 96);
    RadioGroup18.set_bounds(8, 120, 294, 70);
    ColumnGroup.set_bounds(326, 216, 310, 130);
    CheckBox41.set_bounds(8, 18, 280, 20);
    HorizontalForceNote.set_bounds(24, 40, 260, 16);
    CheckBox29.set_bounds(8, 60, 280, 20);
    CheckBox77.set_bounds(8, 84, 280, 20);
    ShortEmbedmentNote.set_bounds(24, 106, 260, 16);
    CheckBox49.set_bounds(8, 436, 420, 20);
    RepresentativeNote.set_bounds(24, 458, 400, 16);
    GNCheckBox1.set_bounds(8, 478, 500, 20);
}

void calculation_conditions_page::fill_steps() {
    building_model_record& m = vkcom;
    // The bindings keep pointers to the controls and to fields of the global model, so load and
    // store work on vkcom directly, with no copy in between.
    flags_ = {{&CheckBox41, &m.horizontal_check_by_stress, 1},
              {&CheckBox29, &m.allow_lowest_embedment, 1},
              {&CheckBox77, &m.zone_info.short_term_bearing_check_flag, 1},
              {&CheckBox49, &m.group_representative_output, 1},
              {&GNCheckBox1, &m.keep_beam_numbering, 1}};
    beam_width_ = {{text_box_of(ComboBox1), &m.design_beam_width, &section_size_range}};
    // The list has to be filled before the member_species load, which marks its items by comparing
    // them with the table; on an empty list nothing would be marked.
    form.steps.create.beam_depth_list = [this] { ListBox15.set_items(read_beam_depth_list()); };
    form.steps.load.condition_flags = [this] { load_flags(); };
    form.steps.store.condition_flags = [this] { store_flags(); };
    form.steps.load.member_species = [this] { load_species_and_depths(); };
    form.steps.store.member_species = [this] { store_species_and_depths(); };
}

void calculation_conditions_page::load_flags() {
    load_bindings(flags_);
    select_index(RadioGroup18, vkcom.sizing_mode);
    const int by_n_value = vkcom.joint_method_simplified;
    // Without the simplified flag the first method is shown, whatever joint_method_by_shape holds.
    // With it, the shape flag is added: 1 + 0 gives item 1, 1 + 1 gives item 2.
    select_index(RadioGroup21, by_n_value == 0 ? 0 : by_n_value + vkcom.joint_method_by_shape);
}

void calculation_conditions_page::store_flags() {
    store_bindings(flags_);
    vkcom.sizing_mode = RadioGroup18.item_index();
    const int method = RadioGroup21.item_index();
    // The reverse of load_flags: item 1 sets only the simplified flag, item 2 sets both, and
    // anything else, no selection included, clears both.
    vkcom.joint_method_simplified = method == 1 || method == 2 ? 1 : 0;
    vkcom.joint_method_by_shape = method == 2 ? 1 : 0;
    // Each store clears these two switches, whatever the project held in them.
    vkcom.joint_calc_switch_a = 0;
    vkcom.joint_calc_switch_b = 0;
}

std::vector<std::string> calculation_conditions_page::depth_items() const {
    std::vector<std::string> items;
    for (int k = 0; k < ListBox15.item_count(); ++k) items.push_back(ListBox15.item(k));
    return items;
}

// One flag per item in list order, the form in which usable_beam_depths and the comparison in
// store_species_and_depths need the selection.
std::vector<bool> calculation_conditions_page::depths_left_out() const {
    std::vector<bool> left_out;
    for (int k = 0; k < ListBox15.item_count(); ++k) left_out.push_back(ListBox15.selected(k));
    return left_out;
}

void calculation_conditions_page::load_species_and_depths() {
    select_index(RadioGroup11, vkcom.design_timber_grade - 1);
    load_bindings(beam_width_);
    // A count from the project may be negative or beyond the table; clamping keeps the pointer
    // range below inside the array.
    const int count = std::clamp(vkcom.beam_depth_count, 0, static_cast<int>(beam_depth_capacity));
    const std::vector<bool> left_out = beam_depths_left_out(
        depth_items(), std::vector<float>(vkcom.beam_depth_table, vkcom.beam_depth_table + count));
    for (std::size_t k = 0; k < left_out.size(); ++k) ListBox15.set_selected(static_cast<int>(k), left_out[k]);
    // Read back from the list after marking it, so that the store compares two states obtained in
    // the same way and sees a difference only where the selection has changed.
    depths_left_out_shown_ = depths_left_out();
}

// Without a depth list (no Gsize.txt), or while the list shows the depths left out as the
// load chose them, the project keeps its depths as they are, in their order.
void calculation_conditions_page::store_species_and_depths() {
    vkcom.design_timber_grade = RadioGroup11.item_index() + 1;
    store_bindings(beam_width_);
    const std::vector<bool> left_out = depths_left_out();
    if (ListBox15.item_count() == 0 || left_out == depths_left_out_shown_) return;
    // From here the table is rebuilt in list order, so a finite depth that has no item in the list
    // is not carried over.
    std::vector<float> depths = usable_beam_depths(depth_items(), left_out);
    // A depth the project holds as no number has no item in the list: it stays in the
    // table, so that the calculation names it and the file keeps it.
    const int count = std::clamp(vkcom.beam_depth_count, 0, static_cast<int>(beam_depth_capacity));
    // These entries must be collected before the copy below overwrites the table. They follow the
    // listed depths and are added only while there is room.
    for (int k = 0; k < count && depths.size() < beam_depth_capacity; ++k)
        if (!std::isfinite(vkcom.beam_depth_table[k])) depths.push_back(vkcom.beam_depth_table[k]);
    std::copy(depths.begin(), depths.end(), vkcom.beam_depth_table);
    // Entries past the new count keep their old contents; the count alone tells which are valid.
    // With every item left out and no such entry kept, it becomes 0.
    vkcom.beam_depth_count = static_cast<int>(depths.size());
}

// Changes only the selection in the list; the model's table follows at the next
// store_species_and_depths.
void calculation_conditions_page::Button11Click() {
    for (int k = 0; k < ListBox15.item_count(); ++k) ListBox15.set_selected(k, false);
}
