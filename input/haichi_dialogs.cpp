// Filling, showing and reading the beam-calculation and foundation-beam dialogs.
#include "input/haichi_dialogs.h"

#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/field_text.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "output/frame_drawing.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/static_controls.h"
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

platform::Form* registered_beam_spec_dialog;
std::function<void()> beam_spec_first_setting;
platform::Form* registered_foundation_beam_dialog;

template <typename Control>
Control* control(platform::Form& form, const char* name) {
    return dynamic_cast<Control*>(form.find_component(name));
}

// The text of an edit box or a combo box.
std::string text_of(platform::Form& form, const char* name) {
    if (auto* edit = control<platform::Edit>(form, name)) return edit->text();
    if (auto* combo = control<platform::ComboBox>(form, name)) return combo->text();
    return std::string();
}

void show_real(platform::Form& form, const char* name, const std::string& text) {
    if (auto* edit = control<platform::Edit>(form, name)) edit->set_text(text);
    if (auto* combo = control<platform::ComboBox>(form, name)) combo->set_text(text);
}

void show_real(platform::Form& form, const char* name, double value) {
    show_real(form, name, platform::format_text("%g", value));
}

// An edit box or a combo box of the dialog, its field named `field_name` or, without one, by
// the caption beside the box.
text_box box_of(platform::Form& form, const char* name, const char* field_name) {
    return {[&form, name] { return text_of(form, name); },
            [&form, name](const std::string& text) { show_real(form, name, text); },
            [&form, name, field_name] {
                if (field_name) return std::string(field_name);
                const platform::Control* shown = form.find_component(name);
                return shown ? caption_beside(*shown) : std::string();
            }};
}

// The number of an edit box or a combo box for a field that holds `held`: kept while the box
// shows it, and where the text typed is no number or lies outside `range` (the user is told,
// naming the field, and the box shows `held` again).
float real_of(platform::Form& form, const char* name, float held, const real_range* range,
              const char* field_name) {
    return stored_number(box_of(form, name, field_name), held, range);
}

// Whether the text of the box reads as a number within `range`; the user is told when not.
bool typed_real_accepted(platform::Form& form, const char* name, const real_range* range,
                         const char* field_name) {
    const text_box box = box_of(form, name, field_name);
    return typed_value(box.text(), box.name(), range).has_value();
}

// The factor of the second moment of area a beam setting holds as 1 - factor, and its box.
constexpr real_range inertia_factor_range{1.0 - factor_range.highest, 1.0 - factor_range.lowest};
constexpr const char* inertia_factor_box = "ComboBox3";
constexpr const char* inertia_factor_name = "断面２次モーメントの低減";

// The selected item of a list or a radio group; -1 when none is.
int item_of(platform::Form& form, const char* name) {
    if (auto* list = control<platform::ItemList>(form, name)) return list->item_index();
    if (auto* group = control<platform::RadioGroup>(form, name)) return group->item_index();
    return -1;
}

void select_item(platform::Form& form, const char* name, int index) {
    if (auto* list = control<platform::ItemList>(form, name)) list->set_item_index(index);
    if (auto* group = control<platform::RadioGroup>(form, name)) group->set_item_index(index);
}

bool checked(platform::Form& form, const char* name) {
    auto* box = control<platform::CheckBox>(form, name);
    return box && box->checked();
}

void set_checked(platform::Form& form, const char* name, bool on) {
    if (auto* box = control<platform::CheckBox>(form, name)) box->set_checked(on);
}

void set_shown(platform::Form& form, const char* name, bool shown) {
    if (platform::Control* item = form.find_component(name)) item->set_visible(shown);
}

void set_title(platform::Form& form, const std::string& title) {
    if (auto* label = control<platform::Label>(form, "Label1")) label->set_caption(title);
}

// Gives a list new items and keeps the item that was selected.
void refill_list(platform::Form& form, const char* name, const std::vector<std::string>& items) {
    auto* list = control<platform::ItemList>(form, name);
    if (!list) return;
    const int selected = list->item_index();
    list->set_items(items);
    list->set_item_index(selected < static_cast<int>(items.size()) ? selected : -1);
}

// Name of grid line `number` (from 1) of the direction; empty outside the grid.
std::string line_name(int direction, int number) {
    if (number < 1 || number > max_grid_lines) return std::string();
    return grid_name(direction, number - 1);
}

// "1階  Y1通り  X1 - X3  基礎梁": the storey, the grid line the member lies on, its first
// and last grid lines and what it is.
std::string title_of(int storey, const grid_segment& segment, int direction, const char* word) {
    const bool along_y = direction == 1;
    const std::string line =
        along_y ? line_name(0, segment.start_x) : line_name(1, segment.start_y);
    const std::string from =
        along_y ? line_name(1, segment.start_y) : line_name(0, segment.start_x);
    const std::string to = along_y ? line_name(1, segment.end_y) : line_name(0, segment.end_x);
    return platform::format_text("%d階  %s通り  %s - %s  %s", storey + 1, line.c_str(),
                                 from.c_str(), to.c_str(), word);
}

// The controls of a dialog that stand for the fields of a record: reals shown with "%g",
// within the range the project file holds the field in, and named in a message by the caption
// beside the box unless it is no name of the field; list items, the item 0 standing for
// `first`; check boxes, checked meaning `set`.
template <typename Record>
struct real_control {
    const char* name;
    float& (*field)(Record&);
    const real_range* range;
    const char* field_name = nullptr;
};
template <typename Record>
struct item_control {
    const char* name;
    int16_t& (*field)(Record&);
    int first;
};
template <typename Record>
struct check_control {
    const char* name;
    int16_t& (*field)(Record&);
    int16_t set;
};
template <typename Record>
struct dialog_controls {
    std::vector<real_control<Record>> reals;
    std::vector<item_control<Record>> items;
    std::vector<check_control<Record>> checks;
};

// Whether every number of the dialog is one its field can hold; the user is told of the first
// that is not.
template <typename Record>
bool typed_reals_accepted(platform::Form& form, const dialog_controls<Record>& controls) {
    for (const auto& c : controls.reals)
        if (!typed_real_accepted(form, c.name, c.range, c.field_name)) return false;
    return true;
}

// An addition whose numbers are not all ones a building can have adds nothing: it is answered
// as "中止", the user told of the first such number. Other answers read no number.
template <typename NumbersAccepted>
int checked_result(int result, NumbersAccepted numbers_accepted) {
    return result == dialog_add && !numbers_accepted() ? dialog_cancel : result;
}

template <typename Record>
void show_record(platform::Form& form, const dialog_controls<Record>& controls, Record& record) {
    for (const auto& c : controls.reals) show_real(form, c.name, c.field(record));
    for (const auto& c : controls.items) select_item(form, c.name, c.field(record) - c.first);
    for (const auto& c : controls.checks) set_checked(form, c.name, c.field(record) != 0);
}

// A list with no selection stores 0.
template <typename Record>
void read_record(platform::Form& form, const dialog_controls<Record>& controls, Record& record) {
    for (const auto& c : controls.reals)
        c.field(record) = real_of(form, c.name, c.field(record), c.range, c.field_name);
    for (const auto& c : controls.items) {
        const int item = item_of(form, c.name);
        c.field(record) = static_cast<int16_t>(item < 0 ? 0 : item + c.first);
    }
    for (const auto& c : controls.checks)
        c.field(record) = checked(form, c.name) ? c.set : int16_t{0};
}

const dialog_controls<beam_spec_record>& beam_spec_controls() {
    using R = beam_spec_record;
    static const dialog_controls<R> controls{
        {{"ComboBox1", [](R& s) -> float& { return s.spec_width; }, &section_size_range},
         {"ComboBox2", [](R& s) -> float& { return s.spec_depth; }, &section_size_range,
          "寸法 (cm)"},
         {"Edit1", [](R& s) -> float& { return s.notch_height; }, &section_size_range},
         {"Edit2", [](R& s) -> float& { return s.added_p; }, &force_in_newtons_range},
         {"Edit3", [](R& s) -> float& { return s.added_w; }, &force_in_newtons_range},
         {"ComboBox4", [](R& s) -> float& { return s.z_reduction(); }, &table_value_range,
          "Ｚの低減係数"},
         {"ComboBox6", [](R& s) -> float& { return s.ae_reduction(); }, &table_value_range,
          "Ａｅの低減係数"},
         {"Edit4", [](R& s) -> float& { return s.pullout_force()[0]; }, &table_value_range,
          "同時考慮する引き抜き力(kN)"},
         {"Edit5", [](R& s) -> float& { return s.pullout_force()[1]; }, &table_value_range,
          "同時考慮する引き抜き力(kN)"}},
        {{"RadioGroup2", [](R& s) -> int16_t& { return s.notch_kind; }, 0},
         {"RadioGroup1", [](R& s) -> int16_t& { return s.spec_grade; }, 1},
         {"ComboBox5", [](R& s) -> int16_t& { return s.hardware()[0]; }, 0},
         {"ComboBox7", [](R& s) -> int16_t& { return s.hardware()[1]; }, 0},
         {"ComboBox8", [](R& s) -> int16_t& { return s.combination_n()[0]; }, 0},
         {"ComboBox9", [](R& s) -> int16_t& { return s.combination_n()[1]; }, 0}},
        {{"CheckBox1", [](R& s) -> int16_t& { return s.transfer_added_load; }, 1}}};
    return controls;
}

const dialog_controls<foundation_beam_record>& foundation_beam_controls() {
    using R = foundation_beam_record;
    static const dialog_controls<R> controls{
        {{"Edit1", [](R& b) -> float& { return b.rising_width(); }, &table_value_range},
         {"Edit4", [](R& b) -> float& { return b.rising_height(); }, &table_value_range},
         {"Edit5", [](R& b) -> float& { return b.floor_load_width(); }, &table_value_range},
         {"Edit3", [](R& b) -> float& { return b.added_line_load(); }, &table_value_range},
         {"Edit2", [](R& b) -> float& { return b.added_point_load(); }, &table_value_range},
         {"Edit6", [](R& b) -> float& { return b.footing_width(); }, &table_value_range},
         {"Edit7", [](R& b) -> float& { return b.opening_position(); }, &table_value_range},
         {"Edit8", [](R& b) -> float& { return b.embedment_depth(); }, &table_value_range,
          "根入れ深さ(cm)"}},
        {{"ComboBox3", [](R& b) -> int16_t& { return b.condition_set(); }, 0},
         {"ComboBox4", [](R& b) -> int16_t& { return b.opening_set(); }, 0}},
        {{"CheckBox1", [](R& b) -> int16_t& { return b.dummy(); }, 1},
         {"CheckBox2", [](R& b) -> int16_t& { return b.divide_first_floor(); }, 1},
         {"CheckBox3", [](R& b) -> int16_t& { return b.use_own_embedment(); }, 1},
         {"CheckBox4", [](R& b) -> int16_t& { return b.no_sill(); }, -1}}};
    return controls;
}

// The second moment of area is shown as its factor; the record keeps 1 - factor.
void show_beam_spec(platform::Form& form, beam_spec_record& setting) {
    show_record(form, beam_spec_controls(), setting);
    show_real(form, inertia_factor_box, 1.0 - setting.i_reduction_complement);
}

int record_index(int16_t reference) {
    return reference > 0 ? reference - 1 : ~reference;
}

template <typename Record>
grid_segment segment_of(const Record& record) {
    return {record.start_x, record.start_y, record.end_x, record.end_y};
}

// The member a beam-calculation setting is for: where it lies, the word the dialog calls it
// by, the type code the setting carries, and the kind of beam for the dialog's rows.
struct beam_spec_member {
    grid_segment segment;
    const char* word;
    int code;
    bool log;
    bool cantilever;
};

beam_spec_member member_of_beam(const beam_record& beam) {
    switch (beam.dt) {
    case 1: return {segment_of(beam), "大梁", 1, false, false};
    case 2: return {segment_of(beam), "小梁", 0, false, false};
    case 8: return {segment_of(beam), "丸太", 8, true, false};
    case 272: case 288: return {segment_of(beam), "片持ち梁", 272, false, true};
    default: return {segment_of(beam), "片持ち梁(逆)", 288, false, true};
    }
}

bool find_beam_spec_member(int storey, int y, int x, int direction, beam_spec_member& member) {
    const node_record& node = vkcom.htbl[storey][y][x];
    if (const int16_t wall = node.tw[direction]) {
        member = {segment_of(vkcom.w_h[storey][record_index(wall)]), "耐力壁", 0, false, false};
    } else if (const int16_t other_wall = node.ww[direction]) {
        member = {segment_of(vkcom.k_h[storey][record_index(other_wall)]), "壁", 0, false, false};
    } else if (const int16_t beam = node.gg[direction]) {
        member = member_of_beam(vkcom.g_h[storey][record_index(beam)]);
    } else {
        return false;
    }
    return true;
}

// A log has only a diameter and no notch; a cantilever no notch, but a point load.
void show_rows_of(platform::Form& form, const beam_spec_member& member) {
    set_shown(form, "RadioGroup2", !member.log && !member.cantilever);
    set_shown(form, "Label6", !member.log);
    set_shown(form, "ComboBox2", !member.log);
    set_shown(form, "Label4", member.cantilever);
    set_shown(form, "Edit2", member.cantilever);
}

// "0: なし" and the joint hardware of beam ends, "%2d: %s" with entry number and symbol.
std::vector<std::string> beam_end_hardware_items() {
    std::vector<std::string> items{"0: なし"};
    const auto& group = vkcom.spec_tables.horizontal_joint_specs[1];
    for (int number = 1; number <= horizontal_joints_per_group; ++number) {
        const std::string symbol = field_text(group[number - 1].symbol);
        items.push_back(platform::format_text("%2d: %s", number, symbol.c_str()));
    }
    return items;
}

}  // namespace

std::vector<std::string> condition_set_items(const condition_entry* sets) {
    std::vector<std::string> items;
    for (int number = 1; number <= condition_sets_offered; ++number) {
        const std::string name = field_text(sets[number - 1].condition_texts[0]);
        items.push_back(platform::format_text("%2d: %s", number, name.c_str()));
    }
    return items;
}

std::vector<std::string> opening_set_items() {
    std::vector<std::string> items{" 0: 無し"};
    for (const std::string& item : condition_set_items(vkcom.foundation_beam_openings))
        items.push_back(item);
    return items;
}

platform::Form* beam_spec_dialog() { return registered_beam_spec_dialog; }
platform::Form* foundation_beam_dialog() { return registered_foundation_beam_dialog; }
void register_beam_spec_dialog(platform::Form* dialog, std::function<void()> show_first_setting) {
    registered_beam_spec_dialog = dialog;
    beam_spec_first_setting = std::move(show_first_setting);
}
void register_foundation_beam_dialog(platform::Form* dialog) {
    registered_foundation_beam_dialog = dialog;
}

dialog_answer ask_beam_spec(int storey, int y, int x, int direction) {
    platform::Form* dialog = beam_spec_dialog();
    if (!dialog) return {dialog_cancel, {}, 0};
    beam_spec_member member{};
    if (!find_beam_spec_member(storey, y, x, direction, member)) return {0, {}, 0};
    platform::Form& form = *dialog;
    set_title(form, title_of(storey, member.segment, direction, member.word));
    show_rows_of(form, member);
    const std::vector<std::string> hardware = beam_end_hardware_items();
    refill_list(form, "ComboBox5", hardware);
    refill_list(form, "ComboBox7", hardware);
    const grid_segment& s = member.segment;
    if (const int16_t present = vkcom.htbl[storey][s.start_y - 1][s.start_x - 1].sg[direction])
        show_beam_spec(form, vkcom.beam_spec_table_ptr[record_index(present)]);
    else if (beam_spec_first_setting)
        beam_spec_first_setting();
    const int result = checked_result(form.show_modal(), [&form] {
        return typed_reals_accepted(form, beam_spec_controls()) &&
               typed_real_accepted(form, inertia_factor_box, &inertia_factor_range,
                                   inertia_factor_name);
    });
    return {result, member.segment, member.code};
}

dialog_answer ask_foundation_beam(int storey, int y, int x, int last, int direction) {
    platform::Form* dialog = foundation_beam_dialog();
    if (!dialog) return {dialog_cancel, {}, 0};
    platform::Form& form = *dialog;
    const grid_segment segment{x + 1, y + 1, direction == 0 ? last + 2 : x + 1,
                               direction == 1 ? last + 2 : y + 1};
    set_title(form, title_of(storey, segment, direction, "基礎梁"));
    refill_list(form, "ComboBox3", condition_set_items(vkcom.foundation_beam_conditions));
    refill_list(form, "ComboBox4", opening_set_items());
    if (const int16_t present = vkcom.htbl[storey][y][x].fg[direction])
        show_record(form, foundation_beam_controls(),
                    vkcom.foundation_beam_layout[record_index(present)]);
    const int result = checked_result(form.show_modal(), [&form] {
        return typed_reals_accepted(form, foundation_beam_controls());
    });
    return {result, segment, 0};
}

void read_beam_spec_dialog(beam_spec_record& setting) {
    platform::Form& form = *beam_spec_dialog();
    read_record(form, beam_spec_controls(), setting);
    const float complement =
        1.0f - real_of(form, inertia_factor_box, 1.0f - setting.i_reduction_complement,
                       &inertia_factor_range, inertia_factor_name);
    setting.i_reduction_complement = complement < 0.00001f ? 0.0f : complement;
}

void read_foundation_beam_dialog(foundation_beam_record& beam) {
    read_record(*foundation_beam_dialog(), foundation_beam_controls(), beam);
}
