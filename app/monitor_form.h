// The monitor "モニタ": a window beside the editors that shows the building as a wireframe,
// in three dimensions, as the elevation of one X or Y frame or as the plan of one storey,
// with zoom, rotation and pan controls. A timer redraws it whenever the model asked for it.
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "geometry/geometry_types.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/lists.h"
#include "platform/menus.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"
#include "platform/static_controls.h"
#include "platform/timer.h"

#include <functional>

class TMoni;

// What the program that opens the monitor makes of it.
struct monitor_setup {
    // The drawing of the full redraw.
    std::function<void(TMoni&)> full_redraw;
    // Whether the frames and the plan offer their grid lines and storeys in ListBox1.
    bool shows_list = true;
    // A window inside the main program's frame, or one of its own.
    platform::FormKind form_kind = platform::FormKind::mdi_child;
    // The box the drawing fills (model mm), which the views centre on; empty, or false
    // from it, for none.
    std::function<bool(model_point& low, model_point& high)> drawing_extent;
};

// The main program's monitor: the wireframe of the building and the list of grid lines
// and storeys.
monitor_setup main_program_monitor_setup();

class TMoni : public platform::Form {
public:
    explicit TMoni(monitor_setup setup = main_program_monitor_setup());
    ~TMoni() override;

    platform::Panel Panel1{this, "Panel1"};
    platform::Label Label3{&Panel1, "Label3", "表示倍率"};
    platform::Label Label9{&Panel1, "Label9", "1/"};
    platform::Edit Edit1{&Panel1, "Edit1", "100"};
    platform::Button Button3{&Panel1, "Button3", "-"};
    platform::Button Button2{&Panel1, "Button2", "+"};
    platform::Label Label7{&Panel1, "Label7", "3D回転"};
    platform::Label Label4{&Panel1, "Label4", "X"};
    platform::Edit Edit2{&Panel1, "Edit2", "15"};
    platform::Button Button4{&Panel1, "Button4", "-"};
    platform::Button Button5{&Panel1, "Button5", "+"};
    platform::Label Label5{&Panel1, "Label5", "Y"};
    platform::Edit Edit3{&Panel1, "Edit3", "0"};
    platform::Button Button6{&Panel1, "Button6", "-"};
    platform::Button Button7{&Panel1, "Button7", "+"};
    platform::Label Label6{&Panel1, "Label6", "Z"};
    platform::Edit Edit4{&Panel1, "Edit4", "30"};
    platform::Button Button8{&Panel1, "Button8", "-"};
    platform::Button Button9{&Panel1, "Button9", "+"};
    platform::Label Label8{&Panel1, "Label8", "移動"};
    platform::Label Label1{&Panel1, "Label1", "横"};
    platform::Edit Edit5{&Panel1, "Edit5", "100"};
    platform::Button Button10{&Panel1, "Button10", "-"};
    platform::Button Button11{&Panel1, "Button11", "+"};
    platform::Label Label2{&Panel1, "Label2", "縦"};
    platform::Edit Edit6{&Panel1, "Edit6", "100"};
    platform::Button Button13{&Panel1, "Button13", "-"};
    platform::Button Button14{&Panel1, "Button14", "+"};
    platform::ListBox ListBox1{&Panel1, "ListBox1"};
    // Routine controls, never shown.
    platform::Button Button1{&Panel1, "Button1", "モニタ"};
    platform::CheckBox CheckBox1{&Panel1, "CheckBox1", "ｸﾞﾘｯﾄﾞ"};
    platform::CheckBox CheckBox2{&Panel1, "CheckBox2", "Vﾛｯｸ"};

    platform::TabControl TabControl1{this, "TabControl1"};
    platform::ScrollBox ScrollBox1{&TabControl1, "ScrollBox1"};
    platform::Image Image1{&ScrollBox1, "Image1"};

    platform::Timer Timer1;
    platform::PopupMenu PopupMenu1;
    platform::MenuItem K1{&PopupMenu1, "K1", "操作パネルをかくす"};

    void FormCreate();
    void FormDestroy();
    void Timer1Timer();
    // The change handler of Edit1 to Edit6.
    void Edit1Change();
    // Switches the view; also the click handler of ListBox1.
    void TabControl1Change();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button13Click();
    void Button14Click();
    void K1Click();
    void FormResize();
    // The full redraw.
    void Button1Click();

    // Pans every view so that the drawing stands in the middle of the visible image; the
    // next redraw shows it.
    void centre_views();

    // Asks the next timer tick for a full redraw.
    void request_redraw() { redraw_request_ = 1; }
    bool redraw_requested() const { return redraw_request_ != 0; }

private:
    void lay_out_controls();
    void set_hints();
    void bind_events();
    void zoom(int sense);
    // Steps the number in an edit; returns the new value.
    int step_edit(platform::Edit& edit, int step);
    void show_list(int list, const std::vector<std::string>& items);
    void show_rotation_controls(bool shown);
    // The middle of the part of the image the scroll box shows.
    void visible_middle(double& x, double& y) const;
    // Gives the current view a new scale about the middle of the visible image.
    void set_view_scale(double scale);
    // Moves every view's drawing by (dx, dy) pixels, right and down.
    void pan_views(double dx, double dy);
    void show_offsets();

    monitor_setup setup_;
    int redraw_request_ = 1;
    int last_scroll_x_ = 0;
    int last_scroll_y_ = 0;
    int shown_list_ = -1;
    int saved_selections_[3] = {0, 0, 0};
    int update_lock_ = 0;
    // A window that changed size shows the building in the middle again at the next tick,
    // once its scroll box has taken its new size.
    bool recentre_requested_ = false;
};

extern TMoni* Moni;

// Sets the view up for a redraw of the form's image: its height, and the angles typed for
// the 3-D view.
void setup_monitor_view_of(TMoni& form);

// Draws one member on the monitor, when it exists; the placement engine calls it before it
// removes a member and after it places one.
void draw_monitor_member(int kind, int direction, int x, int y, int storey);
// The grid-line names and storey numbers on the monitor, when it exists.
void draw_monitor_labels();
