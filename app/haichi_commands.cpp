// The placement editor's smaller commands: the side-panel controls of each placement kind
// and their lists, the storey mode, the display scale and mode, undo and redo, and the
// panels and memos that show and hide.
#include "app/haichi_form.h"
#include "app/haichi_undo.h"
#include "app/panel_toggle.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/text_numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

// One line per entry of a construction or line-load list: number, symbol, name.
std::vector<std::string> list_lines(const spec_list_entry* entries, const char* format) {
    // Every entry gets a line, a blank one too, so line position plus 1 stays the entry number:
    // the first line is entry 1, read from entries[0].
    std::vector<std::string> lines;
    for (int n = 1; n <= spec_list_written_entries; ++n) {
        const spec_list_entry& entry = entries[n - 1];
        lines.push_back(platform::format_text(
            format, n, field_text(entry.texts[1]).c_str(),
            field_text(entry.texts[0]).c_str()));
    }
    return lines;
}

// Floor kind k (2-10) by the name its finish text gives the further load part k - 1.
std::string floor_kind_line(int k) {
    // The finish texts for these kinds start at slot 11: kind 2 reads slot 11 and kind 10 reads
    // slot 19. The name is what stands before the first colon, or the whole text when there is
    // none. A text of blanks only erases to nothing, and kind 2 then shows as その他1.
    std::string name = field_text(vkcom.dead_load_finishes[k + 9]);
    name = name.substr(0, name.find(':'));
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.empty()) return platform::format_text("%-2d:その他%d", k, k - 1);
    return platform::format_text("%-2d:%s", k, name.c_str());
}

// Kind 1 has a fixed name and the others follow in order, so the box position is always the kind
// less 1.
void refill_floor_kinds(platform::ComboBox& box) {
    std::vector<std::string> lines = {"1 :床、屋根"};
    for (int k = 2; k <= 10; ++k) lines.push_back(floor_kind_line(k));
    box.set_items(lines);
}

// Height a side-panel control takes when it is stacked under those above it.
int stacked_height(platform::Control& control) {
    // The number of rows is the item count divided by the columns, rounded up: RadioGroup2 with 12
    // items in 4 columns has 3 rows and takes 24 + 66 = 90 pixels.
    if (auto* group = dynamic_cast<platform::RadioGroup*>(&control)) {
        const int columns = std::max(group->columns(), 1);
        return 24 + 22 * ((group->item_count() + columns - 1) / columns);
    }
    if (dynamic_cast<platform::ListBox*>(&control)) return 140;
    // The 18 pixels for each child match the row height that THaiti::lay_out_controls gives the
    // boxes inside a group; a change to one needs the other.
    if (dynamic_cast<platform::GroupBox*>(&control))
        return 20 + 18 * static_cast<int>(control.children().size());
    return 22;
}

// Shows a kind's controls one under the other: those of the right panel under the storey
// selectors, the buttons of the left panel under the undo and redo buttons.
class side_panel_stack {
public:
    // Both starting heights are read once, here. With GroupBox7 at top 4 and 100 high, the right
    // side starts at 4 + 100 + 4 = 108. A new stack is therefore needed for each new arrangement.
    explicit side_panel_stack(THaiti& form)
        : form_(form), right_top_(form.GroupBox7.top() + form.GroupBox7.height() + 4),
          left_top_(form.Button20.top() + form.Button20.height() + 2) {}

    void show_all(std::initializer_list<platform::Control*> controls) {
        for (platform::Control* control : controls) place(*control);
    }

    void place(platform::Control& control) {
        const bool left = control.parent() == &form_.Panel3;
        // A reference to the running height of one side, so that placing a control moves only its
        // own column down.
        int& top = left ? left_top_ : right_top_;
        const int height = stacked_height(control);
        control.set_bounds(4, top, left ? 110 : 180, height);
        top += height + 2;
        control.show();
    }

private:
    THaiti& form_;
    int right_top_;
    int left_top_;
};

// The scale denominator of Edit1; 0 for a text that is no number.
double scale_of(const platform::Edit& edit) {
    // The zero for unreadable text falls inside the range that Edit1Change refuses, so such text
    // needs no case of its own there.
    return typed_number_or_zero(edit.text());
}

void toggle(platform::Control& control) { control.set_visible(!control.visible()); }


}  // namespace

// Called at the end of bind_events, after lay_out_controls, so the bounds set here for the
// controls of Panel4 replace the ones given there.
void THaiti::bind_command_events() {
    Button7.on_click = [this] { Button7Click(); };
    Button8.on_click = [this] { Button8Click(); };
    Button9.on_click = [this] { Button9Click(); };
    Button10.on_click = [this] { Button10Click(); };
    RadioGroup9.on_click = [this] { RadioGroup9Click(); };
    Edit8.set_max_length(6);
    Panel4.set_background_colour(platform::colour_button_face);
    RadioGroup9.set_columns(2);
    RadioGroup9.set_bounds(4, 22, 152, 46);
    ListBox1.set_bounds(4, 70, 152, 46);
    Label14.set_bounds(4, 2, 152, 18);
    Edit8.set_bounds(162, 4, 80, 20);
    Label15.set_bounds(246, 6, 90, 18);
    Button9.set_bounds(162, 30, 70, 22);
    Button10.set_bounds(162, 56, 70, 22);
    // Four columns also decide the stacked height of these groups, since stacked_height reads the
    // column count.
    RadioGroup2.set_columns(4);
    RadioGroup6.set_columns(4);
    Button12.on_click = [this] { Button12Click(); };
    Edit1.on_change = [this] { Edit1Change(); };
    // The up arrow lowers the number in Edit1 and the down arrow raises it, through the handlers
    // of the two hidden buttons.
    UpDown2.on_click_button = [this](platform::UpDownButton arrow) {
        if (arrow == platform::UpDownButton::up)
            Button4Click();
        else
            Button3Click();
    };
    Button4.on_click = [this] { Button4Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button6.on_click = [this] { Button6Click(); };
    Button19.on_click = [this] { Button19Click(); };
    Button20.on_click = [this] { Button20Click(); };
    // The usual keys undo and redo while there is a step to go, as the buttons show.
    add_shortcut("Ctrl+Z", [this] {
        // Visibility of the button is the test for a step to undo: the placement window's
        // callbacks show and hide it, so the shortcut needs no other state.
        if (Button19.visible()) Button19Click();
    });
    for (const char* keys : {"Ctrl+Y", "Ctrl+Shift+Z"})
        add_shortcut(keys, [this] {
            if (Button20.visible()) Button20Click();
        });
    Button13.on_click = [this] { Button13Click(); };
    Button17.on_click = [this] { Button17Click(); };
    platform::set_popup_menu(*this, &PopupMenu1);
    K1.on_click = [this] { K1Click(); };
    K2.on_click = [this] { K2Click(); };
    Button18.on_click = [this] { Button18Click(); };
    Button21.on_click = [this] { Button21Click(); };
    CheckBox39.on_click = [this] { CheckBox39Click(); };
    ComboBox6.on_change = [this] { ComboBox6Change(); };
    ComboBox6.on_exit = [this] { ComboBox6Change(); };
    // CheckBox19 and CheckBox35 are not in the list of redrawing boxes in bind_events, so their
    // redraw is bound here.
    CheckBox19.on_click = [this] { Button1Click(); };
    CheckBox35.on_click = [this] { Button1Click(); };
}

// Reads placement_kind, which the tab handler must have set before. All inputs of the kinds are
// hidden first and those of the current kind are then stacked from the top again. A control shown
// here that is missing from kind_dependent_controls would stay on screen under the next tab.
void THaiti::show_kind_controls() {
    for (platform::Control* control : kind_dependent_controls()) control->hide();
    Panel8.hide();
    CheckBox39.set_checked(false);
    // GroupBox1 is shown by default and hidden again by the kinds that do without it. The last
    // line of the method places it only if it is still visible, below the inputs of the kind.
    GroupBox1.show();
    side_panel_stack stack(*this);
    auto show_all = [&stack](std::initializer_list<platform::Control*> controls) {
        stack.show_all(controls);
    };
    const wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    // The three lists are refilled whatever the kind is, so they follow the current tables;
    // Button18Click and Button21Click later show two of them without filling them.
    ListBox2.set_items(list_lines(lists.wall_spec_list, "%2d.%-7s%-s "));
    ListBox5.set_items(list_lines(lists.floor_spec_list, "%2d.%-7s%-s "));
    ListBox6.set_items(list_lines(lists.line_load_list, "%d.%s %s "));
    const bool zones = vkcom.zone_info.zone_analysis_flag != 0;
    switch (placement_kind) {
    case 0:
        show_all({&RadioGroup2, &Label6, &Label47, &ComboBox1, &Label48, &ComboBox18});
        break;
    case 1:
        Panel8.set_visible(zones);
        // The kind opens with RadioGroup3 showing, so the caption has to name the other way of
        // choosing, as Button18Click would leave it.
        Button18.set_caption("壁仕様で選択");
        show_all({&Button13, &Button18, &RadioGroup3, &Label32, &ComboBox2, &ComboBox4, &CheckBox19,
              &Label38, &CheckBox35, &Label40, &Label41, &Label42, &Label43, &Label45,
              &GroupBox13});
        break;
    case 3:
        show_all({&Label46, &ComboBox5, &RadioGroup4});
        refill_floor_kinds(ComboBox5);
        // A box without a selection gets the first floor kind, while an earlier choice that is
        // still selected is kept.
        if (ComboBox5.item_index() < 0) ComboBox5.set_item_index(0);
        break;
    case 4:
        Panel8.set_visible(zones);
        show_all({&GroupBox9, &GroupBox13});
        GroupBox1.hide();
        break;
    case 9:
        show_all({&Edit2, &Edit3, &Edit4, &Label1, &Label2, &Label9, &Label10, &GroupBox2});
        GroupBox1.hide();
        break;
    case 10:
        show_all({&Edit5, &Edit6, &Edit7, &RadioGroup6, &Label11, &Label12, &Label13, &RadioGroup7,
              &GroupBox3, &Label55, &ComboBox7});
        GroupBox1.hide();
        show_all({&Label56, &Edit13, &Label57});
        // Has to follow the stacking, because placing a control also shows it; this call then
        // hides those of Label56, Edit13 and Label57 that the chosen shape does not use.
        ComboBox7Change();
        break;
    case 11: GroupBox4.show(); break;
    case 14: show_all({&Label4, &Label7, &Edit9, &UpDown1, &GroupBox5}); break;
    case 15: show_all({&Label4, &Label7, &Edit9, &UpDown1, &GroupBox6}); break;
    case 18:
        GroupBox1.hide();
        show_all({&Label33, &ListBox3, &RadioGroup8, &Label39, &GroupBox9});
        break;
    case 19: show_all({&GroupBox11, &Button17, &Label34, &ListBox4, &CheckBox40}); break;
    case 29: show_all({&ComboBox3, &Label36, &Button21}); break;
    case 32: show_all({&Label44, &Label53, &Edit11, &Edit12}); break;
    case 33:
        stack.place(GroupBox10);
        select_lowest_timber_storey();
        break;
    case 35:
        show_all({&ListBox6, &Label54});
        if (ListBox6.item_index() < 0) ListBox6.set_item_index(0);
        break;
    default: break;
    }
    if (GroupBox1.visible()) stack.place(GroupBox1);
}

// Picks the first storey when structure_kind is below 2, otherwise the second, and sets the radio
// buttons and the boxes alike so that both selector groups agree.
void THaiti::select_lowest_timber_storey() {
    const bool timber_first = vkcom.building_shape.structure_kind < 2;
    {
        // The guards live until the block closes, so the six changes pass before the one explicit
        // CheckBox3Click below derives the selection from the boxes.
        platform::QuietChanges quiet[] = {
            platform::QuietChanges(CheckBox1),    platform::QuietChanges(CheckBox2),
            platform::QuietChanges(CheckBox3),    platform::QuietChanges(RadioButton1),
            platform::QuietChanges(RadioButton2), platform::QuietChanges(RadioButton3)};
        CheckBox1.set_checked(timber_first);
        RadioButton1.set_checked(timber_first);
        CheckBox2.set_checked(!timber_first);
        RadioButton2.set_checked(!timber_first);
        CheckBox3.set_checked(false);
        RadioButton3.set_checked(false);
    }
    CheckBox3Click();
}

// Switches between choosing one storey with the radio buttons of GroupBox7 and several with the
// boxes of GroupBox8. Which group is visible is the only record of the mode, so nothing else may
// hide or show them.
void THaiti::Button6Click() {
    platform::CheckBox* const boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3};
    if (GroupBox7.visible()) {
        platform::CheckBox* input_box =
            input_storey == 1 ? &CheckBox2 : input_storey == 2 ? &CheckBox3 : &CheckBox1;
        for (platform::CheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox37}) {
            platform::QuietChanges quiet(*box);
            box->set_checked(box == input_box);
        }
        GroupBox7.hide();
        // A box is usable only for a storey the building has: with two storeys CheckBox1 and
        // CheckBox2 are enabled and CheckBox3 is not. This loop also enables CheckBox1, so the
        // concrete or steel rule has to be applied after it.
        for (int k = 0; k < 3; ++k) boxes[k]->set_enabled(k < vkcom.kai);
        const int structure = vkcom.building_shape.structure_kind;
        if (structure == 2 || structure == 3) CheckBox1.set_enabled(false);
        GroupBox8.show();
        Button6.set_caption("階単独");
        std::fill(storey_selected, storey_selected + storey_slot_count, 0);
        if (RadioButton3.checked()) input_storey = 2;
        else if (RadioButton2.checked()) input_storey = 1;
        else if (RadioButton1.checked()) input_storey = 0;
        // select_single_storey stores its argument unchecked, so the index is tested before it is
        // used on the table.
        if (input_storey >= 0 && input_storey < storey_slot_count)
            storey_selected[input_storey] = 1;
        return;
    }
    GroupBox8.hide();
    GroupBox7.show();
    for (platform::CheckBox* box : boxes) box->set_enabled(false);
    Button6.set_caption("階ﾏﾙﾁ");
    // The highest storey ticked becomes the one storey; the first storey when none is.
    platform::RadioButton* radio = &RadioButton1;
    int storey = 0;
    if (CheckBox3.checked()) {
        radio = &RadioButton3;
        storey = 2;
    } else if (CheckBox2.checked()) {
        radio = &RadioButton2;
        storey = 1;
    } else if (CheckBox37.checked()) {
        radio = &RadioButton4;
        storey = vkcom.kai;
    }
    {
        // The radio button's own handler would select the storey too; it is kept quiet and
        // select_single_storey runs once, after the guard is gone.
        platform::QuietChanges quiet(*radio);
        radio->set_checked(true);
    }
    select_single_storey(storey);
}

// The caption names the spacing that the next press brings, not the one in use.
void THaiti::Button12Click() {
    equal_spacing_flag = equal_spacing_flag ? 0 : 1;
    Button12.set_caption(equal_spacing_flag ? "実寸へ" : "均等へ");
    Button1Click();
}

void THaiti::Edit1Change() {
    // Numbers of at least 1 in size are taken, negative ones included; an empty box, a text that
    // is no number and values such as 0.5 put 75 back. The plan origin must be moved to the new
    // scale before the redraw uses it.
    const double scale = scale_of(Edit1);
    if (scale <= -1.0 || scale >= 1.0) {
        keep_view_centre_at_new_scale();
        Button1Click();
    } else
        Edit1.set_text("75");
}

void THaiti::Button4Click() {
    const double scale = scale_of(Edit1);
    // Steps are 25 from above 25 and from -25 downwards, and 5 between: 50 goes to 25, 25 to 20,
    // -20 to -25 and -25 to -50. The small margins keep a value that is 25 but for rounding on the
    // intended side.
    const double step = scale >= 25.0001 || scale <= -24.9999 ? 25.0 : 5.0;
    Edit1.set_text(platform::format_text("%g", scale - step));
}

void THaiti::Button3Click() {
    const double scale = scale_of(Edit1);
    // The mirror of Button4Click, so that one step back undoes one step forth: 20 goes to 25, 25
    // to 50, -50 to -25 and -25 to -20.
    const double step = scale >= 24.9999 || scale <= -25.0001 ? 25.0 : 5.0;
    Edit1.set_text(platform::format_text("%g", scale + step));
}

void THaiti::Button19Click() { undo_one_step(); }

void THaiti::Button20Click() { redo_one_step(); }

// Panel7 is among the kind-dependent controls, so an open panel closes again at the next change of
// tabs.
void THaiti::Button13Click() { toggle(Panel7); }

void THaiti::Button17Click() { toggle(Panel12); }

void THaiti::K1Click() {
    toggle_from_item(Panel3, K1, "サブパネルを表示", "サブパネルを隠す");
}

void THaiti::K2Click() {
    toggle_from_item(Panel6, K2, "メッセージパネルを表示", "メッセージパネルを隠す");
}

void THaiti::Button18Click() {
    // Holds the state before the press: with the multiplier group showing, this press hides it
    // with its label and box and shows the specification list instead.
    const bool by_multiplier = RadioGroup3.visible();
    RadioGroup3.set_visible(!by_multiplier);
    Label32.set_visible(!by_multiplier);
    ComboBox2.set_visible(!by_multiplier);
    ListBox2.set_visible(by_multiplier);
    Button18.set_caption(by_multiplier ? "壁倍率で選択" : "壁仕様で選択");
    Button1Click();
}

void THaiti::Button21Click() {
    // Here the flag means that the list was showing, the reverse sense of the one in
    // Button18Click. The label names what is shown now and the button what the next press brings.
    const bool by_list = ListBox5.visible();
    ComboBox3.set_visible(by_list);
    ListBox5.set_visible(!by_list);
    Label36.set_caption(by_list ? "倍率　(許容耐力)" : "床仕様リスト");
    Button21.set_caption(by_list ? "床仕様で入力" : "床倍率で入力");
    Button1Click();
}

void THaiti::CheckBox39Click() {
    const bool on = CheckBox39.checked();
    for (platform::Control* control :
         std::initializer_list<platform::Control*>{&Label49, &Label50, &Label51, &ComboBox6})
        control->set_enabled(on);
    Button1Click();
}

void THaiti::ComboBox6Change() {
    // The share of the other zone as typed so far; a placement refuses a share that is no number.
    const double zone_one = std::clamp(typed_number_or_zero(ComboBox6.text()), -1e9, 1e9);
    Label51.set_caption(
        platform::format_text("%d", static_cast<int>(100 - static_cast<long>(zone_one))));
}
