// The roof editor's window: its controls, its creation and closing, and the handlers that
// change how the plan is viewed.
#include "roof/roof_editor_form.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "roof/building_overlay.h"
#include "roof/click_dispatch.h"
#include "roof/plan_mouse.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"
#include "roof/roof_store_file.h"
#include "roof/roof_undo_ring.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace roof {

// Runs the main window of the roof editor: it lays out the controls, loads the store, and turns
// list, zoom, pan and grid input into a redrawn plan. Creation opens the building overlay, derives
// the storey list from it, reads the store and then shows the first listed storey. The view
// handlers change the scale or pan in the shared editor state, and redraw_current_storey draws
// from there unless drawing is suppressed. The typed height goes back to the store when the storey
// changes, and the store is written to its file when the window is asked to close.
TForm1* Form1 = nullptr;

namespace {

// The scroll position right after creation; the home positions below serve the view reset and a
// redraw that finds the view at the very top.
constexpr int start_vertical_position = 1400;
constexpr int home_vertical_position = 1800;
constexpr int home_horizontal_position = 50;
// Lower limit that keeps the scale above zero, since the zoom code divides by it.
constexpr double smallest_view_scale = 0.00001;
constexpr double smallest_zoom_rate = 0.001;
constexpr double default_zoom_rate = 0.75;
constexpr double smallest_view_step = 0.0001;  // mm
constexpr double default_view_step = 5000.0;   // mm
// The colour value holds blue, green and red from the high byte down, so the low byte FF gives
// red.
constexpr platform::Colour red = 0x0000FF;

const char* const roof_plane_help =
    "左ボタン   ドラッグ:長方形配置   クリック:単線多角形配置 右ボタン クリック:単線終了";

// Places controls left to right in rows of `columns`, each `width` x `height`.
template <class ControlType>
void place_in_grid(std::initializer_list<ControlType*> controls, int left, int top, int columns,
                   int width, int height) {
    int k = 0;
    for (ControlType* control : controls) {
        // Row and column follow from k with a gap of 2 between cells. With left 2, top 2, two
        // columns and cells of 120 x 24, control 3 (k = 2) lands at left 2, top 28.
        control->set_bounds(left + (k % columns) * (width + 2), top + (k / columns) * (height + 2),
                            width, height);
        ++k;
    }
}

void place_label(platform::Label& label, int left, int top) {
    label.set_left(left);
    label.set_top(top);
}

void place_labelled(platform::Label& label, platform::Control& control, int left, int top,
                    int label_width, int width) {
    // The label sits 4 lower than the control so that its text lines up with the text inside the
    // 22 high box.
    place_label(label, left, top + 4);
    control.set_bounds(left + label_width, top, width, 22);
}

void make_toggle_panel(platform::Panel& panel, bool pressed) {
    // The bevel is the toggle's only state: lowered means on, and Panel5Click reads it back to
    // flip it.
    panel.set_bevel_outer(pressed ? platform::Bevel::lowered : platform::Bevel::raised);
}

// "%g" keeps six significant digits, so 2730.1234 becomes "2730.12". ListBox1Click relies on
// getting the same text for the same height.
std::string input_height_text(double height) { return platform::format_text("%g", height); }

// Returns a reference into the store, so an assignment through it changes the storey's data at
// once. The argument is a storey number, not a position in the list box.
double& input_height(int storey) { return roof_store[storey].height_settings[0]; }

}  // namespace

TForm1::TForm1(std::vector<std::string> arguments)
    : platform::Form("Form1", platform::FormKind::top_level), arguments_(std::move(arguments)) {
    // The layout comes first so that the starting texts and checks are set while no handler is
    // attached; a redraw at that point would come before the overlay and the store are loaded.
    lay_out_controls();
    bind_events();
}

void TForm1::lay_out_controls() {
    set_caption("屋根配置入力");
    set_bounds(0, 0, 1100, 900);
    set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);

    // The side bar scrolls up and down on a screen too short for it, its full width shown
    // beside the scroll bar.
    constexpr int side_bar_width = 254;
    Panel3.set_align(platform::Align::left);
    Panel3.set_width(Panel3.width_beside_vertical_bar(side_bar_width));
    Panel2.set_align(platform::Align::bottom);
    Panel2.set_height(28);
    // The read-out at the left; the help of the mode takes the whole bar beside it, up to the
    // buttons 1点戻る, 戻る and 進む at the right while they show, so that its longest text
    // shows whole.
    Panel7.set_bounds(2, 2, 240, 24);
    Panel7.set_align(platform::Align::left);
    Panel7.set_bevel_outer(platform::Bevel::lowered);
    Button14.set_bounds(830, 2, 64, 24);
    Button12.set_bounds(904, 2, 52, 24);
    Button13.set_bounds(968, 2, 52, 24);
    for (platform::Button* hidden : {&Button13, &Button12, &Button14}) {
        hidden->set_align(platform::Align::right);
        hidden->hide();
    }
    Panel23.set_bounds(264, 2, 560, 24);
    Panel23.set_align(platform::Align::client);
    Panel23.set_bevel_outer(platform::Bevel::lowered);

    ScrollBox1.set_align(platform::Align::client);
    ScrollBox1.set_background_colour(platform::colour_black);
    Image1.set_bounds(0, 0, plan_image_size, plan_image_size);
    // The scroll range equals the image size, so scroll positions are image pixels; UpDown4Click
    // uses them that way.
    ScrollBox1.set_range(plan_image_size, plan_image_size);

    Panel35.set_bounds(420, 300, 320, 60);
    Panel35.set_background_colour(red);
    Panel35.set_font_colour(platform::colour_white);
    Panel35.hide();

    lay_out_side_bar();
    lay_out_option_pages();
    lay_out_view_settings();
}

void TForm1::lay_out_side_bar() {
    Panel8.set_bounds(2, 2, 250, 28);
    place_in_grid({&Panel10, &Panel11, &Panel12, &Panel13}, 1, 1, 4, 60, 24);
    // Exactly one mode panel starts pressed, the first.
    for (platform::Panel* mode : {&Panel10, &Panel11, &Panel12, &Panel13})
        make_toggle_panel(*mode, mode == &Panel10);

    PageControl2.set_bounds(2, 32, 250, 84);
    // With the tabs hidden the user cannot change pages directly; the page changes only through
    // code.
    PageControl2.set_tabs_hidden(true);
    place_in_grid({&Panel9, &Panel16, &Panel20, &Panel21, &Panel22, &Panel25}, 2, 2, 2, 120, 24);
    place_in_grid({&Panel15, &Panel17, &Panel27, &Panel28, &Panel29}, 2, 2, 2, 120, 24);
    place_in_grid({&Panel14, &Panel18, &Panel32, &Panel33, &Panel34}, 2, 2, 2, 120, 24);
    for (platform::Panel* first : {&Panel9, &Panel15, &Panel14}) make_toggle_panel(*first, true);
    for (platform::Panel* other : {&Panel16, &Panel20, &Panel21, &Panel22, &Panel25, &Panel17,
                                   &Panel27, &Panel28, &Panel29, &Panel18, &Panel32, &Panel33,
                                   &Panel34})
        make_toggle_panel(*other, false);
    place_in_grid({&Button11, &Button16, &Button2, &Button3}, 2, 2, 2, 120, 26);
    PageControl2.set_active_page(&TabSheet1);
}

void TForm1::lay_out_option_pages() {
    PageControl1.set_bounds(2, 118, 250, 112);
    PageControl1.set_tabs_hidden(true);
    place_labelled(Label8, Edit3, 4, 4, 70, 90);
    CheckBox1.set_bounds(4, 32, 120, 20);
    place_labelled(Label9, Edit4, 4, 4, 50, 90);
    place_labelled(Label10, Edit5, 4, 30, 50, 90);
    CheckBox2.set_bounds(150, 4, 95, 20);
    place_labelled(Label11, ComboBox9, 4, 2, 80, 150);
    ComboBox9.set_items(floor_list_items());
    // The two groups end on the page's last line, inside its frame.
    RadioGroup1.set_bounds(2, 26, 120, 82);
    RadioGroup2.set_bounds(124, 26, 120, 82);
    offer_joist_and_zone(RadioGroup1, RadioGroup2);
    place_labelled(Label12, ComboBox8, 4, 4, 100, 100);
    place_labelled(Label28, MaskEdit1, 4, 32, 70, 24);
    MaskEdit1.set_hint("屋根梁が点で接合する場合の優先順位を指定します。数字の大きい方から小さい方へ伝達されます。");
    place_label(Label29, 104, 36);
    place_labelled(Label30, ComboBox11, 4, 60, 40, 120);
    ComboBox11.set_items({"1. 屋根", "2. その他１", "3. その他２", "4. 床"});
    // These controls apply to roof beams only and start hidden, because the editor opens in
    // another mode.
    for (platform::Control* roof_beam_only :
         std::initializer_list<platform::Control*>{&Label28, &Label29, &MaskEdit1, &Label30,
                                                   &ComboBox11})
        roof_beam_only->hide();
    RadioButton1.set_bounds(4, 4, 60, 20);
    RadioButton1.set_checked(true);
    Edit9.set_bounds(66, 4, 50, 22);
    place_label(Label13, 120, 8);
    RadioButton2.set_bounds(4, 30, 60, 20);
    Edit10.set_bounds(66, 30, 50, 22);
    place_label(Label14, 120, 34);
    CheckBox15.set_bounds(4, 56, 120, 20);
    place_in_grid({&CheckBox18, &CheckBox19, &CheckBox21, &CheckBox20}, 4, 4, 2, 110, 20);
    CheckBox19.set_checked(true);
    CheckBox21.set_checked(true);
    PageControl1.set_active_page(&TabSheet8);
}

void TForm1::lay_out_view_settings() {
    GroupBox1.set_bounds(2, 232, 250, 122);
    const std::vector<std::string> spacings = {"910", "900",    "1000", "455",   "450",
                                               "500", "303.33", "300",  "333.33"};
    const std::vector<std::string> counts = {"100", "60", "40", "30", "20", "10", "5"};
    std::vector<std::string> angles;
    for (int angle = 0; angle <= 45; angle += 5) angles.push_back(std::to_string(angle));
    // A null item list leaves the drop-down empty at first: ComboBox3 and ComboBox4 then collect
    // the values the user types, through ComboBox3Exit. The other boxes start with common values
    // and grow in the same way.
    struct grid_box {
        platform::Label& label;
        platform::ComboBox& box;
        const std::vector<std::string>* items;
        const char* text;
    } grid_boxes[] = {{Label15, ComboBox1, &spacings, "910"}, {Label16, ComboBox2, &spacings, "910"},
                      {Label17, ComboBox3, nullptr, "0"},     {Label18, ComboBox4, nullptr, "0"},
                      {Label19, ComboBox5, &angles, "0"},     {Label20, ComboBox6, &counts, "40"},
                      {Label21, ComboBox7, &counts, "5"}};
    int k = 0;
    for (grid_box& g : grid_boxes) {
        // Two boxes per row: k = 3 gives left 128 and top 43, and the seventh box (k = 6) stands
        // alone at left 4, top 93.
        place_labelled(g.label, g.box, 4 + (k % 2) * 124, 18 + (k / 2) * 25, 50, 68);
        if (g.items) g.box.set_items(*g.items);
        g.box.set_text(g.text);
        ++k;
    }

    GroupBox2.set_bounds(2, 356, 250, 96);
    ComboBox10.set_bounds(4, 18, 70, 22);
    ComboBox10.set_text(platform::format_text("%.3f", editor.view_scale));
    place_label(Label24, 80, 22);
    Edit7.set_bounds(206, 18, 38, 22);
    UpDown1.set_bounds(4, 44, 18, 22);
    place_label(Label22, 26, 48);
    UpDown4.set_bounds(4, 68, 18, 22);
    place_label(Label23, 26, 72);

    GroupBox3.set_bounds(2, 454, 250, 74);
    place_labelled(Label25, Edit2, 4, 18, 14, 50);
    UpDown2.set_bounds(70, 18, 30, 22);
    place_labelled(Label26, Edit6, 110, 18, 14, 50);
    UpDown3.set_bounds(176, 18, 18, 22);
    place_labelled(Label27, Edit1, 4, 46, 140, 40);
    Button10.set_bounds(200, 46, 40, 22);

    GroupBox4.set_bounds(2, 530, 180, 66);
    place_in_grid({&CheckBox3, &CheckBox4, &CheckBox5, &CheckBox16}, 4, 18, 2, 84, 20);
    GroupBox5.set_bounds(186, 530, 66, 66);
    Edit8.set_bounds(6, 22, 50, 22);

    GroupBox6.set_bounds(2, 598, 250, 100);
    place_in_grid({&CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10, &CheckBox11,
                   &CheckBox12, &CheckBox13, &CheckBox14, &CheckBox17},
                  4, 18, 4, 58, 18);
    Button7.set_bounds(130, 74, 54, 22);
    Button8.set_bounds(188, 74, 54, 22);
    for (platform::CheckBox* shown : {&CheckBox3, &CheckBox4, &CheckBox5, &CheckBox16, &CheckBox6,
                                      &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10, &CheckBox11,
                                      &CheckBox12, &CheckBox13, &CheckBox14, &CheckBox17})
        shown->set_checked(true);

    place_in_grid({&Panel5, &Panel6, &Panel26, &Panel30, &Panel31}, 2, 700, 5, 48, 22);
    for (platform::Panel* label_panel : {&Panel5, &Panel6, &Panel26, &Panel30, &Panel31})
        make_toggle_panel(*label_panel, false);

    GroupBox7.set_bounds(2, 726, 180, 110);
    ListBox1.set_bounds(4, 18, 120, 86);
    Button1.set_bounds(130, 18, 40, 24);
    Panel24.set_bounds(186, 732, 60, 26);
    make_toggle_panel(Panel24, false);
    Button5.set_bounds(186, 764, 60, 24);
    Button5.hide();
}

void TForm1::bind_events() {
    on_create = [this] { FormCreate(); };
    on_close_query = [this](bool& can_close) { FormCloseQuery(can_close); };
    on_close = [this](platform::CloseAction& action) { FormClose(action); };
    ListBox1.on_click = [this] { ListBox1Click(); };
    Image1.on_mouse_down = Image1MouseDown;
    Image1.on_mouse_move = Image1MouseMove;
    Image1.on_mouse_up = Image1MouseUp;
    for (platform::ComboBox* grid : {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5,
                                     &ComboBox6, &ComboBox7})
        grid->on_change = [this] { redraw_current_storey(); };
    for (platform::ComboBox* remembered : {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4,
                                           &ComboBox5, &ComboBox6, &ComboBox7, &ComboBox8})
        remembered->on_exit = [this, remembered] { ComboBox3Exit(*remembered); };
    UpDown1.on_click_button = [this](platform::UpDownButton button) { UpDown1Click(button); };
    Button1.on_click = [this] { Button1Click(); };
    for (platform::Panel* label_panel : {&Panel5, &Panel6, &Panel26, &Panel30, &Panel31})
        label_panel->on_click = [this, label_panel] { Panel5Click(*label_panel); };
    Edit2.on_change = [this] { Edit2Change(); };
    Edit6.on_change = [this] { Edit6Change(); };
    ComboBox10.on_change = [this] { ComboBox10Change(); };
    ComboBox10.on_exit = [this] { ComboBox10Exit(); };
    bind_side_panel();
}

void TForm1::FormCreate() {
    Image1.set_picture_size(plan_image_size, plan_image_size);
    clear_undo_ring();
    PageControl2.set_active_page(&TabSheet1);
    PageControl1.set_active_page(&TabSheet8);
    Panel23.set_caption(roof_plane_help);
    // Must precede init_storey_list, which takes the storey count and the penthouse setting from
    // the overlay; the store in turn has to be read before ListBox1Click looks up a height.
    open_building_overlay(arguments_);
    init_storey_list();
    ComboBox11.set_item_index(0);
    const int shown = building_overlay.storey_count;
    for (int entry = 0; entry < shown; ++entry) ListBox1.add_item(editor.storey_names[entry]);
    if (shown > 0) ListBox1.set_item_index(0);
    // Called directly to load the height of the first storey and draw its plan. With no storey
    // selected it returns without doing anything.
    ListBox1Click();
    ScrollBox1.set_vertical_position(start_vertical_position);
    ComboBox8.set_text(input_height_text(input_height(editor.current_storey)));
    ComboBox9.set_item_index(0);
}

void TForm1::init_storey_list() {
    const int storeys = building_overlay.storey_count;
    editor.storey_names = storey_list_names(storeys, building_overlay.penthouse);
    // Only a starting value: ListBox1Click replaces it with the selected storey, and storey_shown_
    // keeps the height box from being stored under this number before then.
    editor.current_storey = static_cast<int>(editor.storey_names.size()) - 2;
    read_roof_store_file(-1, roof_store);
}

void TForm1::FormCloseQuery(bool& can_close) {
    // Leaves can_close as it was, so the window closes and the file keeps its former content.
    if (editor.quit_without_saving) return;
    // The data stays in the open editor when the file could not be written.
    if (!write_roof_store_file(roof_store)) can_close = false;
}

void TForm1::FormClose(platform::CloseAction&) {
    // Runs after FormCloseQuery has dealt with saving, and gives up what FormCreate set up: the
    // names, the overlay and the undo ring.
    editor.storey_names.clear();
    close_building_overlay();
    free_undo_ring();
}

int TForm1::selected_storey() const {
    const int item = ListBox1.item_index();
    if (item < 0) return -1;
    // The list runs from the top storey down while storeys count up from 1. With three storeys,
    // item 0 is storey 3 and item 2 is storey 1; -1 means that nothing is selected.
    return building_overlay.storey_count - item;
}

void TForm1::redraw_current_storey() {
    // Lets a caller change several view values in a row and pay for a single redraw at the end, as
    // Button10Click does.
    if (editor.drawing_suppressed) return;
    if (selected_storey() < 0) return;
    // A vertical position of 0 is taken as a view not yet placed, and it is moved to the home
    // position before drawing.
    if (ScrollBox1.vertical_position() == 0) {
        ScrollBox1.set_vertical_position(home_vertical_position);
        ScrollBox1.set_horizontal_position(home_horizontal_position);
    }
    draw_plan(selected_storey());
}

void TForm1::ListBox1Click() {
    const int storey = selected_storey();
    if (storey < 0) return;
    // Points entered so far are dropped before the storey changes, so that they cannot carry over
    // into the next one.
    drop_input_points();
    Label7Click();
    // The box shows the height with "%g": an untouched box leaves the stored height exact.
    double& previous = input_height(editor.current_storey);
    // The typed height is stored for the storey being left, so this must come before
    // current_storey changes. Three conditions guard it: a storey was shown before, the text
    // differs from what the stored height would show, and it is a number. A stored 2730.1234 shows
    // as "2730.12" and, left untouched, is not cut down to that.
    if (storey_shown_ && ComboBox8.text() != input_height_text(previous) &&
        boxes_hold_numbers({&ComboBox8}))
        previous = typed_number_or_zero(ComboBox8.text());
    editor.current_storey = storey;
    double& height = input_height(storey);
    // A height below 1 counts as not set. The storey's level elevation takes its place and,
    // through the reference, is stored as well as shown.
    if (height < 1) height = level_elevation(storey);
    ComboBox8.set_text(input_height_text(height));
    storey_shown_ = true;
    redraw_current_storey();
}

double TForm1::zoom_rate() {
    // The box holds a percentage: 75 gives a rate of 0.75. Zero, a negative number or text that is
    // no number falls below the limit, and the box is then rewritten to show the default that is
    // used.
    double rate = typed_number_or_zero(Edit7.text()) * 0.01;
    if (rate < smallest_zoom_rate) {
        rate = default_zoom_rate;
        Edit7.set_text("75");
    }
    return rate;
}

void TForm1::UpDown1Click(platform::UpDownButton button) {
    const double rate = zoom_rate();
    // Up divides and down multiplies by the same rate, so one step each way returns to the former
    // scale. With a rate of 0.75, a scale of 3 goes up to 4 and back down to 3.
    if (button == platform::UpDownButton::up)
        editor.view_scale /= rate;
    else
        editor.view_scale *= rate;
    ComboBox10.set_text(platform::format_text("%.3f", editor.view_scale));
    redraw_current_storey();
}

void TForm1::move_view(platform::Edit& base_position, double pan, platform::UpDownButton button) {
    // The step is typed in metres and used in millimetres. A negative step is accepted and
    // reverses the direction; only a step close to zero is replaced, by 5 m.
    double step = 1000.0 * typed_number_or_zero(Edit1.text());
    if (std::fabs(step) < smallest_view_step) {
        step = default_view_step;
        Edit1.set_text("5");
    }
    // pan is a copy, so the editor's own value is not changed here. The text carries it in metres
    // with the sign reversed, and Edit2Change or Edit6Change turns it back: from pan 0, down with
    // a step of 5 writes "-5", which is read as a pan of 5000.
    pan += button == platform::UpDownButton::down ? step : -step;
    base_position.set_text(platform::format_text("%.0f", -0.001 * pan));
}

void TForm1::UpDown2Click(platform::UpDownButton button) {
    move_view(Edit2, editor.view_pan_x, button);
}

void TForm1::UpDown3Click(platform::UpDownButton button) {
    move_view(Edit6, editor.view_pan_y, button);
}

void TForm1::UpDown4Click(platform::UpDownButton button) {
    const double rate = zoom_rate();
    // The scale is raised to the limit before it is used, and new_scale is limited too, because
    // stretch divides by it.
    editor.view_scale = std::max(editor.view_scale, smallest_view_scale);
    const double old_scale = editor.view_scale;
    const double new_scale = std::max(
        button == platform::UpDownButton::up ? old_scale / rate : old_scale * rate,
        smallest_view_scale);
    ComboBox10.set_text(platform::format_text("%.3f", new_scale));
    // The visible part of the image, grown or shrunk about its centre, in plan millimetres
    // of the old scale.
    const double width = ScrollBox1.visible_width();
    const double height = ScrollBox1.visible_height();
    const double centre_x = ScrollBox1.horizontal_position() + width / 2.0;
    const double centre_y = ScrollBox1.vertical_position() + height / 2.0;
    // Half the share of the visible part that the new window spans. Up with a rate of 0.75 gives
    // 0.375, so a view 800 wide becomes a window reaching 300 to each side of the centre, 600 in
    // all.
    const double stretch = old_scale / new_scale / 2.0;
    // Image y grows downwards and plan y upwards, so the low corner comes from the larger image y.
    // Swapping the signs would turn the window upside down.
    const plane_point low = plan_position(centre_x - width * stretch, centre_y + height * stretch);
    const plane_point high = plan_position(centre_x + width * stretch, centre_y - height * stretch);
    const double window[4] = {low.x, low.y, high.x, high.y};
    // A window too small to fit keeps the old scale.
    if (zoom_to_window(window) != 0)
        ComboBox10.set_text(platform::format_text("%.3f", editor.view_scale));
}

void TForm1::Button10Click() {
    // Setting the two texts runs their change handlers, which would each redraw with only part of
    // the view reset. Suppression lets them update the pan, and the one redraw follows when all
    // values are in place.
    editor.drawing_suppressed = true;
    Edit2.set_text("0.0");
    Edit6.set_text("0.0");
    editor.view_scale = initial_view_scale;
    editor.drawing_suppressed = false;
    // Hidden while the plan is redrawn and scrolled, so the user does not see the new drawing at
    // the old position.
    Image1.hide();
    redraw_current_storey();
    ScrollBox1.set_vertical_position(home_vertical_position);
    ScrollBox1.set_horizontal_position(home_horizontal_position);
    Image1.show();
}

void TForm1::Button1Click() {
    // Opens the overlay again with the arguments the window was started with, which is why they
    // are kept in arguments_.
    open_building_overlay(arguments_);
    redraw_current_storey();
}

void TForm1::Panel5Click(platform::Panel& panel) {
    make_toggle_panel(panel, panel.bevel_outer() != platform::Bevel::lowered);
    redraw_current_storey();
}

void TForm1::Edit2Change() {
    // The box gives the base position in metres and the pan runs the opposite way in millimetres:
    // "3" sets -3000. move_view writes its text to match this, so the two must be changed
    // together.
    editor.view_pan_x = -1000.0 * typed_number_or_zero(Edit2.text());
    redraw_current_storey();
}

void TForm1::Edit6Change() {
    editor.view_pan_y = -1000.0 * typed_number_or_zero(Edit6.text());
    redraw_current_storey();
}

void TForm1::ComboBox10Change() {
    // A scale of zero (or text that is no number) would make the plan unmappable.
    const double scale = typed_number_or_zero(ComboBox10.text());
    // The last usable scale stays in force while the user is still typing: on the way to "0.5",
    // the text "0" is ignored and no redraw takes place.
    if (scale < smallest_view_scale) return;
    editor.view_scale = scale;
    redraw_current_storey();
}

void TForm1::ComboBox10Exit() {
    // The scale in force replaces the typed text before it is remembered, so a rejected entry
    // never gets into the history.
    ComboBox10.set_text(platform::format_text("%.3f", editor.view_scale));
    remember_in_history(ComboBox10);
}

void TForm1::ComboBox3Exit(platform::ComboBox& box) { remember_in_history(box); }

int TForm1::label_text_size() {
    // Clamped before the cast because converting a double outside the range of int is undefined;
    // 1e9 fits. The cast drops the fraction, so 0.5 becomes 0 and falls back to the initial size
    // like an empty box.
    int size = static_cast<int>(std::clamp(typed_number_or_zero(Edit8.text()), -1e9, 1e9));
    if (size <= 0) {
        size = initial_label_text_size;
        Edit8.set_text("10");
    }
    editor.label_text_size = size;
    return size;
}

}  // namespace roof
