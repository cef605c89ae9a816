// The foundation-beam dialog and its two condition lists.
#include "input/foundation_beam_dialogs.h"

#include "calc/foundation/rebar_tables.h"
#include "input/haichi_dialogs.h"
#include "model/building_model.h"
#include "platform/canvas.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

// Lets the user edit foundation beams through a dialog for one beam and two list dialogs for the
// condition sets it refers to. The lists derive from ConditionListForm, which shows one model
// entry at a time in a single group of controls and moves values through bindings: leaving a tab
// stores, entering one loads. Closing a list stores the shown entry and refills the matching box
// of the beam dialog. The dialogs reach each other through these three pointers, which start null
// and are tested before use.
TKISOG* KISOG = nullptr;
TKISOGJYO* KISOGJYO = nullptr;
Tjintuko* jintuko = nullptr;

namespace {

// The boxes of the main bars: count and size of the first and second upper groups, then of
// the first and second lower groups.
using bar_box_row = std::array<platform::ComboBox*, 8>;

// The mat numbers the hidden boxes of the beam dialog offer.
constexpr int highest_mat_number = 78;
// The main-bar grade and the slab-bar grade start on SD295A.
constexpr int default_bar_grade = 1;
// The strip-footing shape whose eccentricity is typed.
constexpr int eccentric_t_shape = 2;

// Both ends are included. A list from 0 has each number at its own index, a list from 1 has it one
// lower; the bindings and tab calculations depend on that difference. With `to` below `from` the
// list is empty.
std::vector<std::string> number_items(int from, int to) {
    std::vector<std::string> items;
    for (int n = from; n <= to; ++n) items.push_back(std::to_string(n));
    return items;
}

// The item index equals the size number passed to rebar_size_name, so the order must not be
// changed or sorted.
std::vector<std::string> bar_size_items() {
    std::vector<std::string> items;
    for (int size = 0; size < rebar_size_count; ++size) items.push_back(rebar_size_name(size));
    return items;
}

// As with the sizes, the item index is the grade number; default_bar_grade relies on it.
std::vector<std::string> grade_items() {
    std::vector<std::string> items;
    for (int grade = 0; grade < steel_grade_count; ++grade) items.push_back(steel_grade_name(grade));
    return items;
}

// The count and size boxes of one group of main bars: counts from `least`, sizes D10-D41.
void fill_bar_group(platform::ComboBox& count, platform::ComboBox& size, int least) {
    // With `least` 1 there are eight items and index 0 means one bar; with 0 there are nine and
    // index 0 means no bar.
    count.set_items(number_items(least, 8));
    size.set_items(bar_size_items());
}

// One column per grade puts the choices in a single row. The items go in before the selection,
// which needs an item to point to.
void fill_grades(platform::RadioGroup& group, int selected) {
    group.set_items(grade_items());
    group.set_columns(steel_grade_count);
    group.set_item_index(selected);
}

// The main-bar boxes as both lists lay them out: first upper group, second upper group,
// first lower group, second lower group, in two rows from (left, top).
void lay_out_bar_rows(const bar_box_row& boxes, int left, int top) {
    // Even columns hold counts (56 wide), odd ones sizes (68 wide), and 16 extra separates the
    // second group from the first. With left 100 and top 138, box 6 falls in row 1, column 2, and
    // stands at 276, 168.
    for (int k = 0; k < 8; ++k) {
        const int row = k / 4;
        const int column = k % 4;
        boxes[k]->set_bounds(left + column * 80 + (column >= 2 ? 16 : 0), top + row * 30,
                             column % 2 == 0 ? 56 : 68, 24);
    }
}

// The bindings both lists share: the name, the main bars and their centroid depth.
std::vector<condition_binding> main_bar_bindings(platform::Edit& name,
                                                 const bar_box_row& boxes,
                                                 platform::RadioGroup& grade,
                                                 platform::Edit& centroid) {
    using C = condition_entry;
    // The box order must match bar_boxes. The extra 1 goes with the two count lists that start at
    // one bar; the second groups start at 0 and need none.
    return {bind_name(name),
            bind_item(grade, &C::main_bar_grade),
            bind_item(*boxes[0], &C::upper_bar_count, 1),
            bind_item(*boxes[1], &C::upper_bar_size),
            bind_item(*boxes[2], &C::upper_bar_count2),
            bind_item(*boxes[3], &C::upper_bar_size2),
            bind_item(*boxes[4], &C::lower_bar_count, 1),
            bind_item(*boxes[5], &C::lower_bar_size),
            bind_item(*boxes[6], &C::lower_bar_count2),
            bind_item(*boxes[7], &C::lower_bar_size2),
            bind_real(centroid, &C::bar_centroid_depth)};
}

// Both lists name their main-bar boxes alike.
template <typename ListForm>
bar_box_row bar_boxes(ListForm& form) {
    // The numbers in the names do not follow the order: 12 is a count and 11 its size, while 13 is
    // a count and 14 its size. It is a template because each list form declares these boxes
    // itself, with no common base member.
    return {&form.KGJComboBox12, &form.KGJComboBox11, &form.KGJComboBox15, &form.KGJComboBox16,
            &form.KGJComboBox13, &form.KGJComboBox14, &form.KGJComboBox17, &form.KGJComboBox18};
}

// The first upper and lower groups need at least one bar, while the second groups may have none.
void prepare_bar_boxes(const bar_box_row& boxes) {
    fill_bar_group(*boxes[0], *boxes[1], 1);
    fill_bar_group(*boxes[2], *boxes[3], 0);
    fill_bar_group(*boxes[4], *boxes[5], 1);
    fill_bar_group(*boxes[6], *boxes[7], 0);
}

}  // namespace

// --- The beam dialog ---

TKISOG::TKISOG() : Form("KISOG", platform::FormKind::dialog) {
    set_caption("基礎梁の入力");
    set_border_style(platform::BorderStyle::dialog);
    std::vector<std::string> sets;
    // Placeholder entries with a number and no name. Closing a list dialog replaces them with the
    // entries of the model.
    for (int number = 1; number <= condition_sets_offered; ++number)
        sets.push_back(platform::format_text("%2d:  ", number));
    ComboBox3.set_items(sets);
    // The added first entry shifts the openings by one: in ComboBox4 the index is the opening
    // number, in ComboBox3 it is the set number minus 1. The Button4Click and Button5Click
    // handlers depend on this.
    sets.insert(sets.begin(), " 0: 無し");
    ComboBox4.set_items(sets);
    ComboBox1.set_items(number_items(0, highest_mat_number));
    ComboBox2.set_items(number_items(0, highest_mat_number));
    GroupBox1.set_visible(false);
    Edit8.set_enabled(false);
    // The three buttons just end the dialog with a result. Nothing in this class writes the beam
    // to the model, so that is left to whoever showed the dialog.
    Button1.set_modal_result(dialog_add);
    Button2.set_modal_result(dialog_delete);
    Button3.set_modal_result(dialog_cancel);
    set_default_button(&Button1);
    on_create = [this] { FormCreate(); };
    // Unregisters only if this dialog is still the registered one, so that destroying an older
    // instance does not drop a newer one.
    on_destroy = [this] {
        if (foundation_beam_dialog() == this) register_foundation_beam_dialog(nullptr);
    };
    Button4.on_click = [this] { Button4Click(); };
    Button5.on_click = [this] { Button5Click(); };
    CheckBox2.on_click = [this] { CheckBox2Click(); };
    CheckBox3.on_click = [this] { CheckBox3Click(); };
    lay_out();
}

TKISOG::~TKISOG() = default;

void TKISOG::lay_out() {
    set_client_size(560, 470);
    Label1.set_bounds(16, 12, 520, 18);
    CheckBox1.set_bounds(16, 38, 200, 22);
    CheckBox4.set_bounds(240, 38, 200, 22);
    CheckBox2.set_bounds(16, 64, 520, 22);
    // The pairs are listed in screen order, and the numbers of label and edit differ, for example
    // Label3 with Edit5.
    const struct {
        platform::Label* label;
        platform::Edit* edit;
    } rows[] = {{&Label2, &Edit1}, {&Label4, &Edit4}, {&Label3, &Edit5},
                {&Label6, &Edit6}, {&Label7, &Edit3}, {&Label8, &Edit2}};
    int top = 94;
    for (const auto& row : rows) {
        row.label->set_bounds(16, top + 3, 230, 18);
        row.edit->set_bounds(250, top, 90, 24);
        top += 30;
    }
    // After six rows of 30 from 94, top is 274 here. The controls below have fixed positions from
    // 314 on, so another row in the table would run into them.
    CheckBox3.set_bounds(16, top, 230, 22);
    Edit8.set_bounds(250, top, 90, 24);
    Label5.set_bounds(346, top + 3, 40, 18);
    Label9.set_bounds(16, 314, 180, 18);
    ComboBox3.set_bounds(16, 334, 200, 24);
    Button4.set_bounds(224, 334, 140, 26);
    Label10.set_bounds(16, 366, 180, 18);
    ComboBox4.set_bounds(16, 386, 200, 24);
    Button5.set_bounds(224, 386, 140, 26);
    Label11.set_bounds(16, 422, 240, 18);
    Label12.set_bounds(16, 440, 120, 18);
    Edit7.set_bounds(250, 426, 90, 24);
    Button1.set_bounds(440, 334, 100, 28);
    Button2.set_bounds(440, 370, 100, 28);
    Button3.set_bounds(440, 406, 100, 28);
    GroupBox1.set_bounds(380, 94, 160, 110);
    Label13.set_bounds(10, 24, 80, 18);
    ComboBox1.set_bounds(90, 20, 60, 24);
    Label14.set_bounds(10, 60, 80, 18);
    ComboBox2.set_bounds(90, 56, 60, 24);
}

// Selects the first entry of both mat boxes and "none" for the opening. ComboBox3 gets no
// selection here, which is why its readers raise a negative index to 0.
void TKISOG::FormCreate() {
    ComboBox1.set_item_index(0);
    ComboBox2.set_item_index(0);
    ComboBox4.set_item_index(0);
    register_foundation_beam_dialog(this);
}

// The index in ComboBox3 is also the tab index. The tab has to be set before show_modal, because
// FormShow loads the set of the current tab.
void TKISOG::Button4Click() {
    if (KISOGJYO == nullptr) return;
    KISOGJYO->KGJTabControl1.set_tab_index(std::max(ComboBox3.item_index(), 0));
    KISOGJYO->show_modal();
}

// Opening 3 is index 3 in the box and tab 2 in the list. "None" gives -1, which is raised to 0, so
// the list opens on its first set.
void TKISOG::Button5Click() {
    if (jintuko == nullptr) return;
    jintuko->JTTabControl1.set_tab_index(std::max(ComboBox4.item_index() - 1, 0));
    jintuko->show_modal();
}

// The width box is greyed and keeps its text, so unchecking brings the typed value back into use.
void TKISOG::CheckBox2Click() {
    Label3.set_enabled(!CheckBox2.checked());
    Edit5.set_enabled(!CheckBox2.checked());
}

void TKISOG::CheckBox3Click() { Edit8.set_enabled(CheckBox3.checked()); }

// --- What both lists share ---

ConditionListForm::ConditionListForm(const char* name, const char* caption,
                                     condition_entry* sets)
    : Form(name, platform::FormKind::dialog), sets_(sets) {
    // `sets` points at the first entry of an array in the model, which the form edits in place and
    // does not own. tabs_ stays null until bind runs, so a derived constructor must call bind
    // before a set can be stored or loaded.
    set_caption(caption);
    set_border_style(platform::BorderStyle::dialog);
}

// The tabs are filled and the first one chosen before the handlers are attached, so this setup
// cannot store still empty controls over a set. The handlers rely on tab_index() naming the old
// tab in on_changing and the new one in on_change; otherwise values would land in the wrong set.
// The flag passed to on_changing is left alone.
void ConditionListForm::bind(platform::TabControl& tabs, std::vector<condition_binding> bindings) {
    tabs_ = &tabs;
    bindings_ = std::move(bindings);
    tabs.set_tabs(number_items(1, stored_condition_entries));
    tabs.set_tab_index(0);
    tabs.on_changing = [this](bool&) { store_shown_set(); };
    tabs.on_change = [this] { load_shown_set(); };
}

// A height of 612 makes a client 636 tall with the note at 614, so callers pass the height of
// their own controls without the note.
void ConditionListForm::set_client_with_note(int width, int height) {
    constexpr int note_height = 24;
    set_client_size(width, height + note_height);
    StoreNote.set_bounds(16, height + 2, width - 32, 16);
}

// Overwrites the whole bound part of the entry with what the controls hold, so the entry must have
// been loaded into them first. A negative tab index counts as the first set.
void ConditionListForm::store_shown_set() {
    store_condition_set(bindings_, sets_[std::max(tabs_->tab_index(), 0)]);
}

void ConditionListForm::load_shown_set() {
    load_condition_set(bindings_, sets_[std::max(tabs_->tab_index(), 0)]);
}

// --- The reinforcement conditions ---

TKISOGJYO::TKISOGJYO()
    : ConditionListForm("KISOGJYO", "基礎梁の配筋等の条件リスト", vkcom.foundation_beam_conditions) {
    using C = condition_entry;
    const bar_box_row bars = bar_boxes(*this);
    // The choice lists must be filled before a set is loaded, since loading selects among their
    // items.
    prepare_bar_boxes(bars);
    fill_grades(KGJRadioGroup2, default_bar_grade);
    fill_grades(KGJRadioGroup3, default_bar_grade);
    fill_grades(KGJRadioGroup1, default_bar_grade);
    ComboBox1.set_items(number_items(1, 8));
    KGJComboBox1.set_items(bar_size_items());
    KGJComboBox7.set_items(bar_size_items());
    KGJRadioGroup4.set_items({"通常 （Ｔ字偏心無し)", "Ｌ字", "Ｔ字偏心あり"});
    KGJRadioGroup4.set_item_index(0);
    // Disabled to match shape 0 selected above; KGJRadioGroup4Click changes both when the shape
    // changes.
    Label4.set_enabled(false);
    KGJEdit5.set_enabled(false);
    std::vector<condition_binding> bindings =
        main_bar_bindings(KGJEdit1, bars, KGJRadioGroup2, KGJEdit4);
    // Adds the bindings this list has beyond the shared ones. The temporary vector lives until the
    // loop ends, so its elements can be moved from.
    for (condition_binding& binding :
         std::vector<condition_binding>{bind_item(KGJRadioGroup3, &C::shear_bar_grade),
                                        bind_item(ComboBox1, &C::shear_bar_count),
                                        bind_item(KGJComboBox1, &C::shear_bar_size),
                                        bind_real(KGJEdit3, &C::shear_bar_pitch),
                                        bind_check(CheckBox1, &C::shear_in_capacity),
                                        bind_real(KGJEdit2, &C::slab_thickness),
                                        bind_item(KGJRadioGroup1, &C::slab_bar_grade),
                                        bind_item(KGJComboBox7, &C::slab_bar_size),
                                        bind_real(KGJEdit24, &C::slab_bar_pitch),
                                        bind_item(KGJRadioGroup4, &C::strip_shape),
                                        bind_real(KGJEdit5, &C::eccentric_distance)})
        bindings.push_back(std::move(binding));
    bind(KGJTabControl1, std::move(bindings));
    on_show = [this] { FormShow(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
    KGJRadioGroup4.on_click = [this] { KGJRadioGroup4Click(); };
    lay_out();
}

void TKISOGJYO::lay_out() {
    set_client_with_note(600, 612);
    KGJTabControl1.set_bounds(8, 8, 584, 28);
    KGJLabel1.set_bounds(16, 48, 60, 18);
    KGJEdit1.set_bounds(80, 44, 300, 24);
    KGJRadioGroup2.set_bounds(16, 74, 420, 56);
    KGJLabel2.set_bounds(16, 142, 80, 18);
    KGJLabel3.set_bounds(16, 172, 80, 18);
    lay_out_bar_rows(bar_boxes(*this), 100, 138);
    KGJLabel4.set_bounds(16, 206, 170, 18);
    KGJEdit4.set_bounds(190, 202, 70, 24);
    KGJLabel5.set_bounds(270, 206, 300, 18);
    KGJRadioGroup3.set_bounds(16, 234, 420, 56);
    KGJLabel6.set_bounds(16, 302, 60, 18);
    KGJLabel7.set_bounds(80, 302, 60, 18);
    ComboBox1.set_bounds(140, 298, 56, 24);
    KGJComboBox1.set_bounds(204, 298, 68, 24);
    KGJLabel8.set_bounds(280, 302, 20, 18);
    KGJEdit3.set_bounds(300, 298, 70, 24);
    CheckBox1.set_bounds(16, 328, 400, 22);
    KGJLabel9.set_bounds(36, 350, 540, 18);
    KGJGroupBox1.set_bounds(16, 376, 568, 112);
    // Positions of controls inside a group count from the group's corner: with the group at 16,
    // 376 this label appears at 26, 404.
    KGJLabel10.set_bounds(10, 28, 100, 18);
    KGJEdit2.set_bounds(110, 24, 70, 24);
    KGJRadioGroup1.set_bounds(200, 18, 356, 56);
    KGJLabel11.set_bounds(10, 80, 40, 18);
    KGJComboBox7.set_bounds(56, 76, 68, 24);
    KGJLabel12.set_bounds(132, 80, 20, 18);
    KGJEdit24.set_bounds(152, 76, 70, 24);
    KGJGroupBox2.set_bounds(16, 496, 568, 110);
    KGJRadioGroup4.set_bounds(10, 20, 340, 84);
    Label4.set_bounds(360, 32, 110, 18);
    KGJEdit5.set_bounds(470, 28, 80, 24);
}

void TKISOGJYO::FormShow() {
    load_shown_set();
    // On a mat foundation the strip-footing group is hidden, but its bindings stay active, so the
    // shape and eccentricity of each set are loaded and stored back unseen.
    KGJGroupBox2.set_visible(vkcom.design_policy.mat_foundation_flag == 0);
}

// The shown set is stored first so that a name just typed appears in the refilled box. The choice
// is read before set_items replaces the entries and set again afterwards; with nothing chosen, the
// first set becomes the choice.
void TKISOGJYO::FormClose() {
    store_shown_set();
    if (KISOG == nullptr) return;
    platform::ComboBox& sets = KISOG->ComboBox3;
    const int chosen = std::max(sets.item_index(), 0);
    sets.set_items(condition_set_items(vkcom.foundation_beam_conditions));
    sets.set_item_index(chosen);
}

void TKISOGJYO::KGJRadioGroup4Click() {
    // Compares with the third item of the shape list filled in the constructor, so reordering
    // those items would need a new constant.
    const bool eccentric = KGJRadioGroup4.item_index() == eccentric_t_shape;
    Label4.set_enabled(eccentric);
    KGJEdit5.set_enabled(eccentric);
}

// --- The access openings ---

Tjintuko::Tjintuko()
    : ConditionListForm("jintuko", "基礎梁の人通口の条件リスト", vkcom.foundation_beam_openings) {
    using C = condition_entry;
    const bar_box_row bars = bar_boxes(*this);
    prepare_bar_boxes(bars);
    fill_grades(KGJRadioGroup2, default_bar_grade);
    fill_grades(KGJRadioGroup3, default_bar_grade);
    KGJComboBox1.set_items(bar_size_items());
    // KGJRadioGroup2 is hidden but still bound by main_bar_bindings, so the grade of an opening
    // set survives loading and storing. The other three have no binding in this list.
    for (platform::Control* hidden : std::vector<platform::Control*>{
             &KGJRadioGroup2, &KGJRadioGroup3, &KGJComboBox1, &KGJEdit3})
        hidden->set_visible(false);
    Panel1.set_visible(false);
    std::vector<condition_binding> bindings =
        main_bar_bindings(KGJEdit1, bars, KGJRadioGroup2, KGJEdit4);
    bindings.push_back(bind_real(Edit1, &C::opening_height));
    bindings.push_back(bind_real(Edit2, &C::opening_width));
    bindings.push_back(bind_check(CheckBox1, &C::own_reinforcement));
    bind(JTTabControl1, std::move(bindings));
    on_show = [this] { FormShow(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
    CheckBox1.on_click = [this] { CheckBox1Click(); };
    lay_out();
    // Comes after lay_out, which gives the picture the 280 by 140 size that the drawing
    // coordinates assume.
    draw_opening_picture();
}

void Tjintuko::lay_out() {
    set_client_with_note(600, 410);
    JTTabControl1.set_bounds(8, 8, 584, 28);
    JTLabel1.set_bounds(16, 48, 60, 18);
    KGJEdit1.set_bounds(80, 44, 200, 24);
    GroupBox1.set_bounds(16, 80, 264, 96);
    JTLabel2.set_bounds(10, 28, 90, 18);
    Edit1.set_bounds(110, 24, 80, 24);
    JTLabel3.set_bounds(10, 60, 90, 18);
    Edit2.set_bounds(110, 56, 80, 24);
    Image1.set_bounds(304, 44, 280, 140);
    Image1.set_picture_size(280, 140);
    CheckBox1.set_bounds(16, 200, 570, 22);
    // The panel's caption stands in its middle, between the bar rows and the depth.
    Panel1.set_bounds(16, 230, 568, 164);
    JTLabel4.set_bounds(10, 12, 80, 18);
    JTLabel5.set_bounds(10, 42, 80, 18);
    lay_out_bar_rows(bar_boxes(*this), 100, 8);
    JTLabel6.set_bounds(10, 130, 170, 18);
    KGJEdit4.set_bounds(184, 126, 70, 24);
}

// A rising wall on its footing with the rectangular opening cut into it, its height and
// width marked.
void Tjintuko::draw_opening_picture() {
    platform::Canvas& canvas = Image1.canvas();
    canvas.brush = {0xC0C0C0, platform::BrushStyle::backward_diagonal};
    // The outline runs around the wall from 30 to 250 and steps up to 70 between 100 and 190,
    // which leaves the opening unhatched, 90 wide and 40 high.
    canvas.polygon({{30, 40}, {250, 40}, {250, 110}, {190, 110}, {190, 70}, {100, 70},
                    {100, 110}, {30, 110}});
    canvas.rectangle({10, 110, 270, 130});
    // Ends the hatching before the dimension lines and their texts are drawn.
    canvas.brush.style = platform::BrushStyle::clear;
    const auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.move_to(x1, y1);
        canvas.line_to(x2, y2);
    };
    line(180, 70, 180, 110);
    canvas.text_out(140, 82, "高さ");
    // The width is marked above the wall at 30, with two extension lines running from 26 down to
    // the opening's upper corners at 70.
    line(100, 30, 190, 30);
    line(100, 26, 100, 70);
    line(190, 26, 190, 70);
    canvas.text_out(130, 10, "横幅");
}

void Tjintuko::FormShow() { load_shown_set(); }

// Stores the shown set before asking for the opening entries, so that they are built after the
// last edits have reached the model.
void Tjintuko::FormClose() {
    store_shown_set();
    if (KISOG != nullptr) KISOG->ComboBox4.set_items(opening_set_items());
}

// Hides the bars without clearing them; they stay bound and are stored with the set, so checking
// the box again shows the same values.
void Tjintuko::CheckBox1Click() { Panel1.set_visible(CheckBox1.checked()); }
