// The monitor form: its controls, the view switch, zoom, rotation and pan, and the timer
// that redraws it.
#include "app/monitor_form.h"

#include "app/wireframe.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/text_numbers.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

// Shows the building as a wireframe in one of several views and lets the user zoom, turn and shift
// it. The pending work sits in two flags, redraw_request_ and recentre_requested_, which
// Timer1Timer picks up; the edits and tabs redraw at once through Button1Click, which runs the
// drawing function held in setup_. Scale and offsets are kept per view in the shared monitor_view,
// while the rotation angles live in the text of Edit2 to Edit4 and are read at every view setup. A
// view must therefore be made current and set up before points are projected or drawn.
TMoni* Moni = nullptr;

namespace {

constexpr int image_side = 800;
constexpr int panel_width = 57;
constexpr int tab_row_height = 24;
// The tab control keeps at least this size on a small form.
constexpr int usable_tab_width = 250;
constexpr int usable_tab_height = 200;
// Lists of ListBox1: the Y grid lines of the X frame, the X grid lines of the Y frame, the
// storeys of the plan.
constexpr int no_list = -1;

// Lists the names of all max_grid_lines lines, used by the building or not, so a list index is the
// grid line index itself.
std::vector<std::string> grid_line_names(int direction) {
    std::vector<std::string> names;
    for (int line = 0; line < max_grid_lines; ++line) names.push_back(grid_name(direction, line));
    return names;
}

std::vector<std::string> storey_names() {
    std::vector<std::string> names;
    // The penthouse counts as one more storey: kai 2 with penthouse_flag 1 lists three entries.
    // The clamp keeps a damaged count within the storey slots.
    const int storeys = std::clamp(vkcom.kai + vkcom.penthouse_flag, 0, storey_slot_count);
    for (int s = 1; s <= storeys; ++s) names.push_back(platform::format_text(" %d階", s));
    return names;
}

void draw_main_program_wireframe(TMoni& form) {
    platform::Canvas& canvas = form.Image1.canvas();
    // The setup comes first because drawing depends on the projection it stores; without it the
    // image would use the angles and view of an earlier setup.
    setup_monitor_view_of(form);
    draw_wireframe(canvas, canvas.width(), canvas.height());
}

}  // namespace

void setup_monitor_view_of(TMoni& form) {
    // The angles are taken from the edits each time, so a typed value needs no other storage; text
    // that is no number counts as 0 degrees.
    setup_monitor_view(form.Image1.height(), typed_number_or_zero(form.Edit2.text()),
                       typed_number_or_zero(form.Edit3.text()),
                       typed_number_or_zero(form.Edit4.text()));
}

namespace {

// The building from its first grid lines to its last and from the base level to the top.
bool main_building_extent(model_point& low, model_point& high) {
    // The lower bound 1 keeps columns - 1 and rows - 1 valid indexes when no grid line is set; the
    // box then shrinks to the first line.
    const int columns = std::clamp(vkcom.spnmax[0], 1, max_grid_lines);
    const int rows = std::clamp(vkcom.spnmax[1], 1, max_grid_lines);
    const int top_level = std::clamp(vkcom.kai + vkcom.penthouse_flag, 0, 7);
    low = {vkcom.xx[0], vkcom.yy[0], vkcom.zz[0]};
    high = {vkcom.xx[columns - 1], vkcom.yy[rows - 1], vkcom.zz[top_level]};
    return true;
}

}  // namespace

monitor_setup main_program_monitor_setup() {
    return {draw_main_program_wireframe, true, platform::FormKind::mdi_child, main_building_extent};
}

// The base class is initialised before setup_, so form_kind is read before the move empties the
// parameter. The shared monitor_view is reset here, so a new window does not inherit the zoom and
// offsets of the last one. Events are bound last, which keeps the changes made during layout from
// running handlers on a half-built form.
TMoni::TMoni(monitor_setup setup)
    : platform::Form("Moni", setup.form_kind), setup_(std::move(setup)) {
    set_caption("モニタ");
    monitor_view = monitor_view_state{};
    lay_out_controls();
    set_hints();
    bind_events();
}

TMoni::~TMoni() = default;

void TMoni::lay_out_controls() {
    Panel1.set_align(platform::Align::right);
    Panel1.set_width(panel_width);
    int top = 4;
    // Places one row of equally wide controls and moves top past it with a gap of 2. With
    // panel_width 57, one control gets 53 pixels and two get 26 each, since the division drops the
    // remainder.
    auto row = [&top](std::initializer_list<platform::Control*> controls, int height = 20) {
        int left = 2;
        const int width = (panel_width - 4) / static_cast<int>(controls.size());
        for (platform::Control* control : controls) {
            control->set_bounds(left, top, width, height);
            left += width;
        }
        top += height + 2;
    };
    row({&Label3}, 16);
    row({&Label9, &Edit1});
    row({&Button3, &Button2});
    row({&Label7}, 16);
    const struct {
        platform::Label& label;
        platform::Edit& edit;
        platform::Button& minus;
        platform::Button& plus;
    } steppers[] = {{Label4, Edit2, Button4, Button5}, {Label5, Edit3, Button6, Button7},
                    {Label6, Edit4, Button8, Button9}, {Label1, Edit5, Button10, Button11},
                    {Label2, Edit6, Button13, Button14}};
    for (const auto& stepper : steppers) {
        // Label8 heads the two offset steppers, so it is inserted just before the first of them;
        // the test compares addresses, not captions.
        if (&stepper.label == &Label1) row({&Label8}, 16);
        row({&stepper.label, &stepper.edit});
        row({&stepper.minus, &stepper.plus});
    }
    ListBox1.set_bounds(2, top, panel_width - 4, 200);
    ListBox1.hide();
    // Hidden but still wired: bind_events gives Button1 and CheckBox1 click handlers.
    for (platform::Control* hidden :
         std::initializer_list<platform::Control*>{&Button1, &CheckBox1, &CheckBox2})
        hidden->hide();
    Edit1.set_max_length(6);
    for (platform::Edit* edit : {&Edit2, &Edit3, &Edit4}) edit->set_max_length(5);
    for (platform::Edit* edit : {&Edit5, &Edit6}) edit->set_max_length(6);

    TabControl1.set_tabs({"３次元", "軸図Ｘ", "軸図Ｙ", "伏せ図"});
    TabControl1.set_tab_index(0);
    TabControl1.set_align(platform::Align::client);
    ScrollBox1.set_range(image_side, image_side);
    ScrollBox1.set_tracking(true);
    Image1.set_bounds(0, 0, image_side, image_side);
    Image1.set_picture_size(image_side, image_side);
    ScrollBox1.set_vertical_position(503);

    Timer1.set_interval(500);
    Timer1.set_enabled(false);
    K1.set_shortcut("Ctrl+A");
    platform::set_popup_menu(*this, &PopupMenu1);
    platform::set_popup_menu(TabControl1, &PopupMenu1);
}

void TMoni::set_hints() {
    const struct {
        platform::Control& control;
        const char* hint;
    } hints[] = {
        {Edit1, "モニタ画面の表示倍率を直接入力します"},
        {Button2, "モニタ画面の表示を拡大します"},
        {Button3, "モニタ画面の表示を縮小します"},
        {Edit2, "３次元表示でＸ軸に対する回転角を直接入力します"},
        {Button4, "３次元表示でＸ軸に対する回転を戻します"},
        {Button5, "３次元表示でＸ軸に対する回転を加えます"},
        {Edit3, "３次元表示でＹ軸に対する回転角を直接入力します"},
        {Button6, "３次元表示でＹ軸に対する回転を戻します"},
        {Button7, "３次元表示でＹ軸に対する回転を加えます"},
        {Edit4, "３次元表示でＺ軸に対する回転角を直接入力します"},
        {Button8, "３次元表示でＺ軸に対する回転を戻します"},
        {Button9, "３次元表示でＺ軸に対する回転を加えます"},
        {Edit5, "モニタ画面表示の右への移動量を直接入力します"},
        {Button10, "モニタ画面の表示を左に移動します"},
        {Button11, "モニタ画面の表示を右に移動します"},
        {Edit6, "モニタ画面表示の上への移動量を直接入力します"},
        {Button13, "モニタ画面の表示を下に移動します"},
        {Button14, "モニタ画面の表示を上に移動します"},
        {ListBox1, "表示する通りまたは階の選択をおこないます"},
    };
    for (const auto& entry : hints) entry.control.set_hint(entry.hint);
}

void TMoni::bind_events() {
    on_create = [this] { FormCreate(); };
    on_destroy = [this] { FormDestroy(); };
    on_resize = [this] { FormResize(); };
    // One handler serves all six edits. For the angle edits it applies the unchanged scale again,
    // and the redraw that follows reads the new angles.
    for (platform::Edit* edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6})
        edit->on_change = [this] { Edit1Change(); };
    TabControl1.on_change = [this] { TabControl1Change(); };
    ListBox1.on_click = [this] { TabControl1Change(); };
    // The names cross here: a click on Button1 switches the view, while the method Button1Click is
    // the plain redraw.
    Button1.on_click = [this] { TabControl1Change(); };
    CheckBox1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button5.on_click = [this] { Button5Click(); };
    Button6.on_click = [this] { Button6Click(); };
    Button7.on_click = [this] { Button7Click(); };
    Button8.on_click = [this] { Button8Click(); };
    Button9.on_click = [this] { Button9Click(); };
    Button10.on_click = [this] { Button10Click(); };
    Button11.on_click = [this] { Button11Click(); };
    Button13.on_click = [this] { Button13Click(); };
    Button14.on_click = [this] { Button14Click(); };
    K1.on_click = [this] { K1Click(); };
    Timer1.on_timer = [this] { Timer1Timer(); };
}

// The timer is enabled last, when the bounds and the redraw link are in place. The link captures
// this form, so FormDestroy has to clear it again before the form goes away.
void TMoni::FormCreate() {
    redraw_request_ = 1;
    set_bounds(330, 0, 500, 400);
    placement_window.request_monitor_redraw = [this] { request_redraw(); };
    Timer1.set_enabled(true);
}

void TMoni::FormDestroy() {
    Timer1.set_enabled(false);
    placement_window.request_monitor_redraw = nullptr;
}

void TMoni::Timer1Timer() {
    // Centring runs before the redraw test so that the redraw in the same tick already uses the
    // new offsets. The flag is cleared first, and centre_views does nothing when the setup
    // supplies no extent.
    if (recentre_requested_) {
        recentre_requested_ = false;
        centre_views();
    }
    const int x = ScrollBox1.horizontal_position(), y = ScrollBox1.vertical_position();
    // A tick costs nothing unless the image was scrolled since the last redraw or a redraw was
    // asked for. redraw_request_ starts at 1, so the first tick draws.
    if (x == last_scroll_x_ && y == last_scroll_y_ && redraw_request_ == 0) return;
    last_scroll_x_ = x;
    last_scroll_y_ = y;
    Button1Click();
    redraw_request_ = 0;
}

void TMoni::Edit1Change() {
    const double n = typed_number_or_zero(Edit1.text());
    // Guards the division below: an empty edit, a zero or any value between -1 and 1 is replaced
    // by 100. This test stands before the lock test, so it also applies to text written by the
    // program.
    if (n > -1.0 && n < 1.0) {
        Edit1.set_text("100");
        return;
    }
    // update_lock_ is set while the program itself fills the edits, so those changes neither
    // rescale the view nor redraw it.
    if (update_lock_) return;
    // The edit holds the denominator of the scale: 100 gives 3.0 / 100 = 0.03 pixels per model mm,
    // so 10 m span 300 pixels.
    set_view_scale(3.0 / n);
    Button1Click();
}

// The visible part is cut off at the image edge. Scrolled to 503 with 600 pixels visible, the
// lower end is min(1103, 800) = 800 and the middle 651.5.
void TMoni::visible_middle(double& x, double& y) const {
    const int left = ScrollBox1.horizontal_position(), top = ScrollBox1.vertical_position();
    x = 0.5 * (left + std::min(left + ScrollBox1.visible_width(), image_side));
    y = 0.5 * (top + std::min(top + ScrollBox1.visible_height(), image_side));
}

void TMoni::set_view_scale(double scale) {
    const int view = monitor_view.current_view;
    const double old_scale = monitor_view.scale[view];
    if (old_scale != 0.0 && scale != old_scale) {
        // Screen x = model x × scale + 50 + x offset; screen y = image height - model z ×
        // scale - y offset: the model point at the middle keeps its screen point.
        double middle_x = 0, middle_y = 0;
        visible_middle(middle_x, middle_y);
        // Distances from the model origin grow by this ratio, and the offset takes up the
        // difference. With middle_x 250, offset 100 and the scale going from 0.03 to 0.06,
        // from_left is 100 and the new offset 250 - 50 - 200 = 0, so the same model point stays at
        // 250.
        const double ratio = scale / old_scale;
        const double from_left = middle_x - 50.0 - monitor_view.x_offset[view];
        const double from_bottom = Image1.height() - middle_y - monitor_view.y_offset[view];
        monitor_view.x_offset[view] =
            static_cast<int>(std::lround(middle_x - 50.0 - from_left * ratio));
        monitor_view.y_offset[view] =
            static_cast<int>(std::lround(Image1.height() - middle_y - from_bottom * ratio));
        show_offsets();
    }
    monitor_view.scale[view] = scale;
}

void TMoni::pan_views(double dx, double dy) {
    for (int view = 0; view < monitor_view_count; ++view) {
        monitor_view.x_offset[view] += static_cast<int>(std::lround(dx));
        // The y offset lifts the drawing, against the direction of screen y, so moving down means
        // subtracting.
        monitor_view.y_offset[view] -= static_cast<int>(std::lround(dy));
    }
    show_offsets();
}

void TMoni::show_offsets() {
    const int view = monitor_view.current_view;
    update_lock_ = 1;
    Edit5.set_text(platform::format_text("%d", monitor_view.x_offset[view]));
    Edit6.set_text(platform::format_text("%d", monitor_view.y_offset[view]));
    update_lock_ = 0;
}

void TMoni::centre_views() {
    model_point low, high;
    if (!setup_.drawing_extent || !setup_.drawing_extent(low, high)) return;
    double middle_x = 0, middle_y = 0;
    visible_middle(middle_x, middle_y);
    const int shown_view = monitor_view.current_view;
    for (int view = 0; view < monitor_view_count; ++view) {
        // Setup works on the current view, so each view is made current in turn; the one on show
        // is put back afterwards, before show_offsets reads it.
        monitor_view.current_view = view;
        setup_monitor_view_of(*this);
        double xs[8], ys[8], zs[8];
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the corner number choose low or high per axis: corner 5 (binary 101) is
            // high x, low y, high z. All eight are needed because under rotation any of them can
            // be the outermost on screen.
            xs[corner] = corner & 1 ? high.x : low.x;
            ys[corner] = corner & 2 ? high.y : low.y;
            zs[corner] = corner & 4 ? high.z : low.z;
        }
        int sx[8], sy[8];
        project_monitor_points(8, xs, ys, zs, sx, sy);
        const auto [left, right] = std::minmax_element(sx, sx + 8);
        const auto [top, bottom] = std::minmax_element(sy, sy + 8);
        // Shifts the offset by the distance between the two middles: a box from 100 to 300 pixels
        // with the visible middle at 250 gets 50 more.
        monitor_view.x_offset[view] +=
            static_cast<int>(std::lround(middle_x - 0.5 * (*left + *right)));
        monitor_view.y_offset[view] -=
            static_cast<int>(std::lround(middle_y - 0.5 * (*top + *bottom)));
    }
    monitor_view.current_view = shown_view;
    show_offsets();
}

void TMoni::show_rotation_controls(bool shown) {
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &Edit2, &Edit3, &Edit4, &Button4, &Button5, &Button6, &Button7, &Button8, &Button9})
        control->set_visible(shown);
}

void TMoni::show_list(int list, const std::vector<std::string>& items) {
    show_rotation_controls(false);
    // Without lists shown_list_ stays no_list, so TabControl1Change never saves a selection from
    // the unused ListBox1.
    if (!setup_.shows_list) return;
    ListBox1.show();
    ListBox1.set_items(items);
    shown_list_ = list;
    const int saved = saved_selections_[list];
    // The list may have become shorter since the selection was saved, for example after a storey
    // was removed; the first entry is chosen then.
    ListBox1.set_item_index(saved < ListBox1.item_count() ? saved : 0);
}

void TMoni::TabControl1Change() {
    // The selection must be saved before show_list refills the box. This also makes a click in the
    // list work: the clicked index is saved, the same list is rebuilt and the index is restored.
    if (shown_list_ != no_list) saved_selections_[shown_list_] = ListBox1.item_index();
    const int view = std::clamp(TabControl1.tab_index(), 0, monitor_view_count - 1);
    switch (view) {
        case monitor_x_frame_view: show_list(0, grid_line_names(1)); break;
        case monitor_y_frame_view: show_list(1, grid_line_names(0)); break;
        case monitor_plan_view: show_list(2, storey_names()); break;
        default:
            ListBox1.hide();
            show_rotation_controls(true);
            break;
    }
    monitor_view.selected_entry = setup_.shows_list ? ListBox1.item_index() : 0;
    monitor_view.current_view = view;
    update_lock_ = 1;
    Edit1.set_text(platform::format_text("%g", 3.0 / monitor_view.scale[view]));
    Edit5.set_text(platform::format_text("%d", monitor_view.x_offset[view]));
    Edit6.set_text(platform::format_text("%d", monitor_view.y_offset[view]));
    update_lock_ = 0;
    Button1Click();
}

// Works on the scale denominator, so sense -1 enlarges and 1 reduces. The step depends on the
// direction: from 25 it goes down by 5 to 20 but up by 25 to 50.
void TMoni::zoom(int sense) {
    double n = typed_number_or_zero(Edit1.text());
    // Steps of 5 below 25 on the side the step goes to, steps of 25 beyond.
    const bool fine = sense < 0 ? (n > -24.9999 && n < 25.0001) : (n > -25.0001 && n < 24.9999);
    n += sense * (fine ? 5 : 25);
    set_view_scale(std::abs(n) < 0.0001 ? 1.0 : 3.0 / n);
    Edit1.set_text(platform::format_text("%g", n));
}

void TMoni::Button2Click() { zoom(-1); }
void TMoni::Button3Click() { zoom(1); }

int TMoni::step_edit(platform::Edit& edit, int step) {
    const int value =
        static_cast<int>(std::clamp(typed_number_or_zero(edit.text()), -1e9, 1e9)) + step;
    edit.set_text(platform::format_text("%d", value));
    return value;
}

// The angle steppers change nothing but the edit text; its change handler redraws, and the view
// setup reads the angle from there.
void TMoni::Button4Click() { step_edit(Edit2, -5); }
void TMoni::Button5Click() { step_edit(Edit2, 5); }
void TMoni::Button6Click() { step_edit(Edit3, -5); }
void TMoni::Button7Click() { step_edit(Edit3, 5); }
void TMoni::Button8Click() { step_edit(Edit4, -5); }
void TMoni::Button9Click() { step_edit(Edit4, 5); }

void TMoni::Button10Click() {
    // Stores the offset for the view on show alone; the others keep theirs.
    monitor_view.x_offset[monitor_view.current_view] = step_edit(Edit5, -20);
}
void TMoni::Button11Click() {
    monitor_view.x_offset[monitor_view.current_view] = step_edit(Edit5, 20);
}
void TMoni::Button13Click() {
    monitor_view.y_offset[monitor_view.current_view] = step_edit(Edit6, -20);
}
void TMoni::Button14Click() {
    monitor_view.y_offset[monitor_view.current_view] = step_edit(Edit6, 20);
}

void TMoni::K1Click() {
    // The state before the toggle is kept because the caption names the opposite action from then
    // on.
    const bool shown = Panel1.visible();
    Panel1.set_visible(!shown);
    K1.set_caption(shown ? "操作パネルを表示" : "操作パネルをかくす");
}

void TMoni::FormResize() {
    const int panel = Panel1.visible() ? Panel1.width() : 0;
    const bool short_form = height() < usable_tab_height;
    const bool narrow_form = width() < usable_tab_width;
    if (!short_form && !narrow_form) {
        TabControl1.set_align(platform::Align::client);
    } else {
        // Alignment is switched off first, since a client-aligned control takes its size from the
        // form. A form 400 wide and 150 high with the 57-pixel panel gets tabs of 400 - 57 - 32 =
        // 311 by the minimum 200.
        TabControl1.set_align(platform::Align::none);
        TabControl1.set_bounds(0, 0, narrow_form ? usable_tab_width : width() - panel - 32,
                               short_form ? usable_tab_height : height() - 48);
    }
    ScrollBox1.set_bounds(0, tab_row_height, TabControl1.width(),
                          std::max(TabControl1.height() - tab_row_height, 1));
    recentre_requested_ = true;
    request_redraw();
}

void TMoni::Button1Click() {
    // The drawing function is optional; without one a redraw does nothing.
    if (setup_.full_redraw) setup_.full_redraw(*this);
}

void draw_monitor_member(int kind, int direction, int x, int y, int storey) {
    if (Moni) draw_wireframe_member(Moni->Image1.canvas(), kind, direction, x, y, storey);
}

void draw_monitor_labels() {
    if (Moni) draw_wireframe_labels(Moni->Image1.canvas());
}
