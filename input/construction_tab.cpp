// The construction-list tab: its controls, their items and places, the events they raise
// and the binding table of every page.
#include "input/construction_tab.h"

#include "diagnosis/capacity_table_link.h"
#include "input/text_input_form.h"
#include "model/board_list_fields.h"
#include "model/capacity_entries.h"
#include "model/floor_list_fields.h"
#include "model/wall_list_fields.h"

#include <initializer_list>
#include <string>

// Starts on the first entry of each page, matching the first tabs that set_items selects.
int spec_tab_selection[5] = {0, 0, 0, 0, 0};

// Registers functions instead of values: each looks up the open form when it is called, so the
// registration can run before the text input exists. It captures nothing that could outlive the
// form.
void register_capacity_table_link() {
    capacity_tables.selected_wall_board_entry = [] {
        // The form is tested before its page, and the page before its list. With either one absent
        // the answer is -1, the same as for a list without a selection.
        return Tinp && Tinp->spec_tab ? Tinp->spec_tab->ListBox16.item_index() : -1;
    };
    capacity_tables.wall_board_table_shown = [] {
        // Compares addresses of sheets, so it holds however the pages are ordered or captioned.
        // Without an open form or page it answers false.
        return Tinp && Tinp->spec_tab &&
               Tinp->spec_tab->PageControl5.active_page() == &Tinp->spec_tab->TabSheet28;
    };
}

namespace {

// Shared by the face nail and the end-rafter nail. Both are bound with index_plus_one, so the
// order is part of the stored data: the first line is 1 and the seventh is 7. A new nail belongs
// at the end, or the entries already stored would name another one.
const std::vector<std::string> nail_kinds = {
    "構造用合板12mm 鉄丸釘　N-50",         "構造用合板12mm 鉄丸釘　N-65",
    "構造用合板12mm 太め鉄丸釘 CN-50",     "構造用合板12mm 太め鉄丸釘 CN-65",
    "構造用合板24mmまたは28mm 鉄丸釘　N-75", "構造用合板24mmまたは28mm 太め鉄丸釘 CN-65",
    "構造用合板24mmまたは28mm 太め鉄丸釘 CN-75"};
// The items are species numbers, not names. They too are bound by position plus one, so item "5"
// at index 4 stands for 5 and the text agrees with the stored value as long as the list runs from
// 1 without gaps.
const std::vector<std::string> species_numbers = {"1", "2", "3", "4",  "5",  "6",
                                                  "7", "8", "9", "10", "11", "12"};
// Widths in mm for both columns and both horizontal members. They are bound as numbers, so the
// text is the value and the order is free to change, unlike the lists bound by position.
const std::vector<std::string> member_widths = {"105", "120", "135", "150", "170"};
// Depths in mm for the same four members, in steps of 30 from 120 up. Like the widths they are
// suggestions, and another size can be typed.
const std::vector<std::string> member_depths = {"105", "120", "150", "180", "210", "240",
                                                "270", "300", "330", "360", "390", "420",
                                                "450", "480", "510", "540", "570", "600"};
const std::vector<std::string> nailed_joints = {"2-N75斜め釘止め", "3-N75斜め釘止め"};

// Takes base-class pointers so that labels, lists, groups and edits can go into one call.
void hide(std::initializer_list<platform::Control*> controls) {
    for (platform::Control* control : controls) control->hide();
}

// Gives several controls the same exit handler. It assigns the handler, so a control named in two
// calls would keep the later one alone.
void on_exit(std::initializer_list<platform::Control*> controls, const std::function<void()>& store) {
    for (platform::Control* control : controls) control->on_exit = store;
}

}  // namespace

// The order of the steps matters. Items and first tabs are set while no handler is bound yet, so
// setting them cannot start a store into the model.
spec_tab_page::spec_tab_page(TTinp& form) : sheet(form.TabSheet21) {
    set_items();
    lay_out();
    bind_events();
    build_bindings();
    // The form reaches the page through these three steps. They hold this, so the page must stay
    // alive at the same address for as long as the form may call them.
    form.steps.load.spec_tab_show = [this] { show_lists(); };
    form.steps.store.spec_tab_first_part = [this] { store_first_part(); };
    form.steps.store.spec_tab_second_part = [this] { store_second_part(); };
}

void spec_tab_page::set_items() {
    // The position of the tab is what tells walls from floors: 0 is the wall list, 1 the floor
    // list. The same holds for TabControl1.
    TabControl2.set_tabs({"壁仕様", "床仕様"});
    TabControl2.set_tab_index(0);
    TabControl1.set_tabs({"壁面", "床面"});
    TabControl1.set_tab_index(0);
    // For ComboBox46 the 1 is an unreduced wall. For ComboBox48 and ComboBox49 it is an
    // uncorrected curve, which the entry keeps as 0.
    for (platform::ComboBox* factor : {&ComboBox46, &ComboBox48, &ComboBox49}) factor->set_items({"1", "0.5"});
    RadioGroup23.set_items({"大壁", "真壁"});
    RadioGroup17.set_items({"床", "屋根"});
    // The figure in each item is only its caption; the binding takes the position plus one, so ラワン
    // is 1 and ベイマツ 2.
    RadioGroup22.set_items({"ラワン 39.2", "ベイマツ　58.8"});
    RadioGroup30.set_items({"ｱｶﾏﾂ", "ｽﾌﾟﾙｰｽ"});
    ComboBox26.set_items(nail_kinds);
    ComboBox59.set_items(nail_kinds);
    ComboBox21.set_items({"150", "200"});
    for (platform::ComboBox* width : {&ComboBox22, &ComboBox53}) width->set_items({"40", "75"});
    for (platform::ComboBox* depth : {&ComboBox23, &ComboBox54}) depth->set_items({"30"});
    for (platform::ComboBox* species : {&ComboBox27, &ComboBox28, &ComboBox29, &ComboBox30, &ComboBox56})
        species->set_items(species_numbers);
    for (platform::ComboBox* width : {&ComboBox11, &ComboBox14, &ComboBox17, &ComboBox19})
        width->set_items(member_widths);
    for (platform::ComboBox* depth : {&ComboBox12, &ComboBox16, &ComboBox18, &ComboBox20})
        depth->set_items(member_depths);
    // Both lists carry the same two items because they fill one opening code together, ComboBox24
    // for the lower member and ComboBox25 for the upper.
    for (platform::ComboBox* opening : {&ComboBox24, &ComboBox25}) opening->set_items({"開口無し", "開口有り"});
    ComboBox55.set_items({"600", "606", "900", "910", "1350", "1365", "1800", "1820"});
    // Bound by plain position, so the first joint is 0. The other joint groups, 28 and 29, count
    // the same way, while the nail and species lists count from 1.
    RadioGroup26.set_items({"転ばし根太を2-N75斜め釘止め", "転ばし根太を3-N75斜め釘止め",
                            "根太堀に半分落とし2-N75斜め釘止め"});
    RadioGroup27.set_items({"無し", "有り"});
    RadioGroup28.set_items(nailed_joints);
    RadioGroup29.set_items({"2-N75斜め釘止め", "3-N75斜め釘止め", "4-N75斜め釘止め", "6-N75斜め釘止め"});
    RadioGroup31.set_items({"小屋組内耐力壁", "登り梁"});
    RadioGroup16.set_items({"川型", "口型", "山型", "日型"});
    RadioGroup25.set_items({"縦置", "横置"});
    // One less than the field leaves room for the closing zero byte. The limit is taken from the
    // field itself, so it follows if the field grows.
    for (platform::Edit* text : {&Edit80, &Edit81, &Edit84, &Edit85, &Edit89, &Edit90, &Edit116})
        text->set_max_length(sizeof(spec_list_entry::texts[0]) - 1);
    // The wall-board capacity entry is another record, so the limit comes from its own name field.
    Edit117.set_max_length(sizeof(wall_face_capacity_record::name) - 1);
    // These start out of sight. Several of them, such as ListBox5, the storey check boxes and
    // Edit101, still have rows in the binding tables, so hiding a control does not take its
    // element out of those tables.
    hide({&BraceChoiceLabel, &ListBox5, &StoreyUseHeading, &CheckBox38, &CheckBox39, &CheckBox40,
          &RadioGroup22, &ComboBox24, &ComboBox25, &RadioGroup17, &JoistGroup, &VisibleWidthLabel,
          &Edit101});
}

// Connects the controls to the page's handlers. Edits are stored when they are left, a list click
// switches the entry, and the radio groups that steer visibility react to the click itself.
void spec_tab_page::bind_events() {
    // The handlers carry the names of labels, but they are the page's store routines. These four
    // short names say which is which in the long lists below.
    const auto store_spec = [this] { Label368Click(); };
    const auto store_face = [this] { Label287Click(); };
    const auto store_board = [this] { Label291Click(); };
    const auto show_spec = [this] { Label343Click(); };

    ListBox2.on_click = [this] { ListBox2Click(); };
    // The list box is among the fields, so leaving it for another control stores the entry as
    // well. A field added to this page has to be named here, or an edit in it would not be stored
    // when it is left.
    on_exit({&ListBox2, &Edit80, &Edit81, &Edit105, &ComboBox46, &CheckBox38, &CheckBox39, &CheckBox40,
             &Edit106, &ListBox3, &ListBox4, &ListBox5, &ComboBox50, &ComboBox51, &ComboBox52},
            store_spec);
    Label340.on_click = [this] { Label340Click(); };
    // Clicking any of these labels shows the entry again. Note that Label368 does not run
    // Label368Click: that routine is the store, reached by leaving a field.
    for (platform::Label* label : {&Label368, &Label343, &Label380}) label->on_click = show_spec;
    ListBox3.on_click = [this] { ListBox3Click(); };
    // The flag could refuse the change of tab; it is left alone, so the change always goes on.
    // This event comes while the old kind is still selected, on_change after the new one is.
    TabControl2.on_changing = [this](bool&) { TabControl2Changing(); };
    TabControl2.on_change = [this] { TabControl2Change(); };
    Button17.on_click = [this] { Button17Click(); };

    ListBox10.on_click = [this] { ListBox10Click(); };
    // A click on the caption 符号 runs the same store as leaving a face field.
    Label287.on_click = store_face;
    on_exit({&ListBox10, &Edit84, &Edit85, &RadioGroup23, &RadioGroup17, &Edit98, &ListBox11, &ListBox12,
             &ListBox14, &ComboBox26, &RadioGroup22, &RadioGroup30, &ComboBox21, &ComboBox22, &ComboBox23,
             &ComboBox27, &ComboBox28, &ComboBox11, &ComboBox12, &ComboBox14, &ComboBox16, &ComboBox29,
             &ComboBox30, &ComboBox24, &ComboBox25, &ComboBox17, &ComboBox18, &ComboBox19, &ComboBox20,
             &Edit102, &Edit103, &Edit104, &ComboBox53, &ComboBox54, &ComboBox55, &ComboBox56, &ComboBox59},
            store_face);
    // A species chosen from its list counts at once; typed sizes count when left.
    ComboBox27.on_change = store_face;
    ComboBox28.on_change = store_face;
    // As on the list page, the flag is not used and the tab change is not held back.
    TabControl1.on_changing = [this](bool&) { TabControl1Changing(); };
    TabControl1.on_change = [this] { TabControl1Change(); };
    RadioGroup23.on_click = [this] { RadioGroup23Click(); };
    RadioGroup17.on_click = [this] { RadioGroup17Click(); };
    RadioGroup26.on_click = [this] { RadioGroup26Click(); };
    // Goes to the handler of RadioGroup26: the two joint groups are treated alike.
    RadioGroup29.on_click = [this] { RadioGroup26Click(); };
    RadioGroup27.on_click = [this] { RadioGroup27Click(); };
    RadioGroup31.on_click = [this] { RadioGroup31Click(); };
    Button16.on_click = [this] { Button16Click(); };

    ListBox13.on_click = [this] { ListBox13Click(); };
    Label291.on_click = store_board;
    // Button10 stands among the fields: its click recomputes the section values, and leaving it
    // then stores the board with them.
    on_exit({&ListBox13, &Edit89, &Edit90, &Edit91, &Edit92, &Edit93, &Edit94, &Edit95, &Edit96, &Edit97,
             &Edit99, &Edit100, &Edit107, &Edit101, &RadioGroup16, &RadioGroup25, &Button10},
            store_board);
    Label294.on_click = [this] { Label294Click(); };
    Label296.on_click = [this] { Label296Click(); };
    Button10.on_click = [this] { Button10Click(); };
    Button15.on_click = [this] { Button15Click(); };

    ListBox16.on_click = [this] { ListBox16Click(); };
    Label375.on_click = [this] { Label375Click(); };
    // The capacity entries have a store of their own, run by a click on the caption or by leaving
    // one of the two fields. Boards and braces each get their own handler because they belong to
    // different tables.
    on_exit({&Edit117, &ComboBox48}, [this] { Label375Click(); });
    ListBox17.on_click = [this] { ListBox17Click(); };
    Label372.on_click = [this] { Label372Click(); };
    on_exit({&Edit116, &ComboBox49}, [this] { Label372Click(); });
    Button14.on_click = [this] { Button14Click(); };
    Button13.on_click = [this] { Button13Click(); };
    PageControl4.on_change = [this] { PageControl4Change(); };
}

// Each row names a control, the conversion between its state and the element, and the element's
// number. It may go on with the kind of list it applies to, a second control and a fuller caption.
// That caption is given where the label on screen is too short to identify the field, as with 幅,
// which appears in several groups.
void spec_tab_page::build_bindings() {
    using c = spec_conversion;
    // Short names for the kind column. A row has to write both when it gives a caption, because
    // the caption comes after the kind.
    const spec_kinds both = spec_kinds::both, wall = spec_kinds::wall, floor = spec_kinds::floor;
    // The symbol is text 1 and the description text 0. Storeys 1 to 3 sit in consecutive elements,
    // so the second storey is the first one's number plus 1, while PH has an element of its own.
    // Check boxes 38 to 40 say that a storey is used and the elements that it is unused, hence the
    // inverted flag. The multiplier labels are shown_only: they display results and take no input.
    spec_bindings_ = {
        {&Edit80, c::text, 1},
        {&Edit81, c::text, 0},
        {&Edit105, c::number, wall_spec_input_multiplier},
        {&ComboBox46, c::opening_factor, wall_spec_opening_factor, wall, nullptr, "開口低減"},
        {&Edit106, c::number, wall_spec_art46_multiplier, wall},
        {&ListBox3, c::chosen, wall_spec_face_1},
        {&ListBox4, c::chosen, wall_spec_face_2},
        {&ListBox5, c::chosen, wall_spec_brace_choice},
        {&CheckBox38, c::unchecked_flag, wall_spec_unused_storey_1},
        {&CheckBox39, c::unchecked_flag, wall_spec_unused_storey_1 + 1},
        {&CheckBox40, c::unchecked_flag, wall_spec_unused_storey_1 + 2},
        {&ComboBox50, c::chosen, wall_spec_capacity_board_1, wall},
        {&ComboBox51, c::chosen, wall_spec_capacity_board_2, wall},
        {&ComboBox52, c::chosen, wall_spec_capacity_brace, wall},
        {&Label338, c::shown_only, wall_spec_face_derived_1},
        {&Label339, c::shown_only, wall_spec_face_derived_1 + 1, wall},
        {&Label340, c::shown_only, wall_spec_face_derived_1 + 2, wall},
        {&Label368, c::shown_only, wall_spec_extra_face_derived, wall},
        {&Label341, c::shown_only, wall_spec_adopted_1},
        {&Label342, c::shown_only, wall_spec_adopted_1 + 1, wall},
        {&Label343, c::shown_only, wall_spec_adopted_1 + 2, wall},
        {&Label380, c::shown_only, wall_spec_extra_adopted, wall},
    };
    // Rows marked wall hold the data of a wall face, rows marked floor those of a joist or rafter
    // face; unmarked ones such as the boards and the nail serve the common part. Width and depth
    // of a member are neighbours, so the depth is the width's number plus 1. ComboBox24 has the
    // one row with a second control, since the opening code of the lower and upper members is a
    // single element.
    face_bindings_ = {
        {&Edit84, c::text, 1},
        {&Edit85, c::text, 0},
        {&RadioGroup23, c::chosen, wall_face_kind},
        {&ListBox11, c::chosen, wall_face_board_1},
        {&ListBox12, c::chosen, wall_face_board_1 + 1},
        {&ListBox14, c::chosen, wall_face_board_1 + 2},
        {&ComboBox26, c::index_plus_one, wall_face_nail_kind},
        {&RadioGroup22, c::index_plus_one, wall_face_shear_modulus_choice},
        {&Edit98, c::number, wall_face_thickness},
        {&RadioGroup17, c::index, floor_face_face_kind, floor},
        {&RadioGroup30, c::index_plus_one, wall_face_receiving_species, wall},
        {&ComboBox21, c::number, wall_face_receiving_nail_pitch, wall, nullptr,
         "受材 釘ピッチ(mm)"},
        {&ComboBox22, c::number, wall_face_receiving_width, wall, nullptr, "受材 幅(mm)"},
        {&ComboBox23, c::number, wall_face_receiving_width + 1, wall, nullptr, "受材 せい(mm)"},
        {&ComboBox27, c::index_plus_one, wall_face_left_column_species, wall},
        {&ComboBox28, c::index_plus_one, wall_face_right_column_species, wall},
        {&ComboBox11, c::number, wall_face_left_column_width, wall, nullptr, "柱材 左 幅(mm)"},
        {&ComboBox12, c::number, wall_face_left_column_width + 1, wall, nullptr,
         "柱材 左 せい(mm)"},
        {&ComboBox14, c::number, wall_face_right_column_width, wall, nullptr, "柱材 右 幅(mm)"},
        {&ComboBox16, c::number, wall_face_right_column_width + 1, wall, nullptr,
         "柱材 右 せい(mm)"},
        {&ComboBox29, c::index_plus_one, wall_face_lower_member_species, wall},
        {&ComboBox30, c::index_plus_one, wall_face_upper_member_species, wall},
        {&ComboBox24, c::tens_and_units, wall_face_opening_code, wall, &ComboBox25},
        {&ComboBox17, c::number, wall_face_lower_member_width, wall, nullptr, "横架材 下 幅(mm)"},
        {&ComboBox18, c::number, wall_face_lower_member_width + 1, wall, nullptr,
         "横架材 下 せい(mm)"},
        {&ComboBox19, c::number, wall_face_upper_member_width, wall, nullptr, "横架材 上 幅(mm)"},
        {&ComboBox20, c::number, wall_face_upper_member_width + 1, wall, nullptr,
         "横架材 上 せい(mm)"},
        {&Edit102, c::number, wall_face_contact_spare, wall, nullptr, "めり込み接触面の余長(mm)"},
        {&Edit103, c::number, wall_face_column_clearance, wall, nullptr,
         "柱材に対するクリアランス(mm)"},
        {&Edit104, c::number, wall_face_member_clearance, wall, nullptr,
         "横架材に対するクリアランス(mm)"},
        {&ComboBox53, c::number, floor_face_joist_width, floor, nullptr, "幅(mm)"},
        {&ComboBox54, c::number, floor_face_joist_depth, floor, nullptr, "せい(mm)"},
        {&ComboBox55, c::number, floor_face_joist_length, floor, nullptr, "長さ(mm)"},
        {&ComboBox56, c::index_plus_one, floor_face_timber_species, floor},
        {&RadioGroup26, c::index, floor_face_joist_joint, floor},
        {&RadioGroup27, c::index, floor_face_blocking, floor},
        {&Edit118, c::number, floor_face_rolling_dimension, floor, nullptr, "転ばし寸法(mm)"},
        {&RadioGroup28, c::index, floor_face_rafter_joint, floor},
        {&RadioGroup29, c::index, floor_face_blocking_joint, floor},
        {&Edit119, c::number, floor_face_roof_pitch, floor},
        {&Edit120, c::number, floor_face_rafter_length, floor},
        {&Edit121, c::number, floor_face_end_rafter_pitch, floor, nullptr,
         "端垂木との接合具 ピッチ(mm)"},
        {&RadioGroup31, c::index, floor_face_end_rafter_fastener, floor},
        {&ComboBox59, c::index_plus_one, floor_face_end_rafter_nail_kind, floor},
    };
    // Boards have one list for walls and floors, so no row is limited to a kind. The two radio
    // groups count differently: the orientation is stored from 0 and the nail arrangement from 1,
    // which makes 川型 1 and 日型 4.
    board_bindings_ = {
        {&Edit89, c::text, 1},
        {&Edit90, c::text, 0},
        {&Edit91, c::number, board_side_1, both, nullptr, "面材 サイズ1(mm)"},
        {&Edit92, c::number, board_side_2, both, nullptr, "面材 サイズ2(mm)"},
        {&Edit93, c::number, board_stud_pitch},
        {&Edit94, c::number, board_nail_pitch},
        {&Edit95, c::number, board_ixy},
        {&Edit96, c::number, board_zxy},
        {&Edit97, c::number, board_cxy},
        {&Edit99, c::number, board_end_distance},
        {&Edit100, c::number, board_member_distance, both, nullptr, "へりあき 軸材(mm)"},
        {&Edit107, c::number, board_edge_distance, both, nullptr, "へりあき 面材縁(mm)"},
        {&Edit101, c::number, board_visible_width},
        {&RadioGroup25, c::index, board_orientation},
        {&RadioGroup16, c::index_plus_one, board_nail_arrangement},
    };
    // The user enters the correction factor of a capacity entry's curve; the entry stores 1
    // minus it.
    board_capacity_bindings_ = {{&Edit117, c::text, 0},
                                {&ComboBox48, c::one_minus, capacity_correction_real}};
    // An entered 1 is kept as 0 and 0.8 as 0.2, so an element of 0 means an uncorrected curve.
    // Both capacity tables use the same element number for it.
    brace_capacity_bindings_ = {{&Edit116, c::text, 0},
                                {&ComboBox49, c::one_minus, capacity_correction_real}};
}
