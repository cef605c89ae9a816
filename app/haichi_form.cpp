// The placement editor form: its controls, the plan canvas, the storey selectors, the
// redraw and the centroid display.
#include "app/haichi_form.h"

#include "app/haichi_place.h"
#include "app/main_form.h"
#include "app/plan_drawing.h"
#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_strengths.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "output/device_mapping.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <algorithm>

THaiti* Haiti = nullptr;

namespace {

// Placement kind of each tab, in the order of the tab captions.
constexpr int tab_count = placement_tab_count;
// Captions and tab_kinds are matched by position, so a tab is added or moved in both: the third
// caption, 柱, belongs to the third kind, 0. A caption too few would leave a null pointer where
// strings are built from this table.
const char* const tab_captions[tab_count] = {
    "耐力壁", "壁", "柱", "大梁", "床", "片持梁", "小梁", "丸太", "図心設定", "柱追加", "通し柱",
    "柱金物", "筋かい", "柱検定", "梁検定", "柱ｸﾞﾙｰﾌﾟ", "梁ｸﾞﾙｰﾌﾟ", "床倍率", "特殊", "節点移動",
    "基礎梁", "節点直線補間", "線荷重"};
constexpr int tab_kinds[tab_count] = {1,  4,  0,  2,  3,  7,  5,  6,  8,  9,  12, 19,
                                      18, 10, 11, 14, 15, 29, 13, 32, 33, 34, 35};

// What the mouse buttons do in each placement kind, shown in the status panel.
const char* kind_guidance(int kind) {
    static const struct {
        int kind;
        const char* text;
    } guidance[] = {
        {0, "柱配置　　: マウスボタン 左->配置 右->削除    SHIFT->変更"},
        {1, "耐力壁配置: マウスボタン 左->配置 右->削除    SHIFT->変更"},
        {2, "大梁配置　: マウスボタン 左->配置 右->削除"},
        {3, "床配置　　: マウスボタン 左->配置 右->削除"},
        {4, "壁配置　　: マウスボタン 左->配置 右->削除"},
        {5, "小梁配置　: マウスボタン 左->配置 右->削除"},
        {6, "丸太配置　: マウスボタン 左->配置 右->削除"},
        {7, "片持梁配置: マウスボタン 左->配置 右->削除"},
        {8, "図心用領域配置: マウスボタン 左->配置 右->削除"},
        {9, "柱追加配置: マウスボタン 左->配置 右->取り込み"},
        {10, "柱検定配置: マウスボタン 左->配置 右->取り込み"},
        {11, "梁検定配置: マウスボタン 左->配置 右->削除"},
        {12, "通し柱配置: マウスボタン 左->配置 右->削除"},
        {13, "特殊機能: マウスボタン 左->なし 右->全部材削除"},
        {14, "柱グループ番号: マウスボタン 左->配置 右->削除"},
        {15, "梁グループ番号: マウスボタン 左->配置 右->削除"},
        {18, "筋かい配置: マウスボタン 左->配置 右->削除"},
        {19, "柱接合部配置: マウスボタン 左->配置 右->削除"},
        {29, "床倍率配置: マウスボタン 左->配置 右->削除"},
        {32, "節点移動配置: マウスボタン 左->配置(類加)   右->削除(初期位置へ)"},
        {33, "基礎梁配置: マウスボタン 左->配置 右->削除"},
        {34, "節点直線補間: マウスボタン 左(ドラッグ)->区間指定"},
        {35, "線荷重: マウスボタン 左->配置 右->削除"},
    };
    for (const auto& entry : guidance)
        if (entry.kind == kind) return entry.text;
    // A kind without an entry gets an empty text, which clears the status panel rather than
    // leaving the guidance of the kind before.
    return "";
}

// Joint classes い … か of the column-joint list by class number 1-14.
std::string joint_class_word(int joint_class) {
    static const char* const words[] = {"い", "ろ", "は", "に", "ほ", "へ", "と",
                                        "ち", "り", "ぬ", "る", "を", "わ", "か"};
    // The range test comes before the lookup, so a class of 0 gives an empty word instead of
    // reading in front of the table.
    return joint_class >= 1 && joint_class <= 14 ? words[joint_class - 1] : "";
}

// Minimum size of the tab control on a small form.
constexpr int usable_tab_width = 300;
constexpr int usable_tab_height = 210;

}  // namespace

// Filled by HITabControl1Change from tab_kinds and all zero until then; FormCreate calls that
// handler once, so the map is ready when the form has opened.
int tab_kind_map[placement_tab_count];

// Handlers are bound last, so the texts and selections set during the build-up run none of them.
// The plan canvas does not exist yet; FormCreate makes it.
THaiti::THaiti() : platform::Form("Haiti", platform::FormKind::mdi_child) {
    set_caption("配置入力");
    lay_out_controls();
    fill_side_panel_items();
    bind_events();
}

THaiti::~THaiti() = default;

void THaiti::lay_out_controls() {
    HITabControl1.set_tabs(std::vector<std::string>(tab_captions, tab_captions + tab_count));
    HITabControl1.set_tab_index(0);
    HITabControl1.set_align(platform::Align::client);

    int top = 4;
    // Puts a control on the next free row of the left column and moves the running height past it
    // with a gap of 2 pixels. Rows holding several controls advance the height by hand.
    auto place = [&top](platform::Control& control, int height = 22) {
        control.set_bounds(4, top, 110, height);
        top += height + 2;
    };
    place(Button1);
    place(Button12);
    Label16.set_bounds(4, top, 60, 16);
    top += 18;
    Label31.set_bounds(4, top, 14, 20);
    Edit1.set_bounds(20, top, 60, 20);
    UpDown2.set_bounds(82, top, 16, 20);
    top += 24;
    Edit1.set_max_length(6);
    Edit1.set_text("75");
    UpDown2.set_range(-1000, 1000);
    place(Button6);
    place(Button7);
    place(Button8);
    Label26.set_bounds(4, top, 56, 18);
    CheckBox24.set_bounds(60, top, 54, 18);
    top += 20;
    place(Button19);
    place(Button20);
    place(Button13);
    place(Button17);
    place(Button18);
    place(Button21);
    Panel8.set_bounds(4, top, 110, 70);
    CheckBox39.set_bounds(2, 2, 100, 18);
    Label49.set_bounds(2, 24, 50, 18);
    ComboBox6.set_bounds(54, 22, 50, 20);
    Label50.set_bounds(2, 46, 50, 18);
    Label51.set_bounds(54, 46, 50, 18);
    top += 72;
    platform::Label* values[] = {&Label27, &Label17, &Label18, &Label28, &Label19, &Label20,
                                 &Label29, &Label21, &Label22, &Label30, &Label23, &Label24,
                                 &Label25};
    for (platform::Label* label : values) place(*label, 16);
    // Several of these stay hidden but are still in use: their handlers are steps of the redraw or
    // serve the arrows of UpDown2. Button19 and Button20 appear through the placement window's
    // callbacks.
    for (platform::Control* hidden : std::initializer_list<platform::Control*>{
             &Button3, &Button4, &Button19, &Button20, &Panel8, &Label3, &Label5, &Button2,
             &Button11, &Image1})
        hidden->hide();
    for (platform::Label* label : values) label->hide();

    GroupBox7.set_bounds(4, 4, 180, 100);
    platform::RadioButton* radios[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    for (int k = 0; k < 4; ++k) radios[k]->set_bounds(8, 18 + 20 * k, 160, 18);
    // GroupBox8 has the same place as GroupBox7, so only one may be visible; the form starts with
    // the single-storey choice, and Button6Click swaps them.
    GroupBox8.set_bounds(4, 4, 180, 100);
    platform::CheckBox* storey_boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox37};
    for (int k = 0; k < 4; ++k) storey_boxes[k]->set_bounds(8, 18 + 20 * k, 160, 18);
    GroupBox8.hide();
    // The inputs of the placement kinds share the place under the storey selectors; the
    // kind switch shows those of the current kind.
    for (platform::Control* input : kind_dependent_controls()) {
        // The top of 108 is the lower edge of the storey selectors, 4 + 100, and a gap of 4, the
        // same start that side_panel_stack computes. The inputs that show_kind_controls stacks get
        // their final bounds there.
        input->set_bounds(4, 108, 180, 22);
        input->hide();
    }
    for (platform::GroupBox* group : {&GroupBox1, &GroupBox2, &GroupBox3, &GroupBox4, &GroupBox5,
                                      &GroupBox6, &GroupBox9, &GroupBox10, &GroupBox11,
                                      &GroupBox12, &GroupBox13}) {
        group->set_bounds(4, 220, 180, 150);
        int row = 0;
        // With n boxes the last row ends at 16 + 18n, just inside the 20 + 18n that stacked_height
        // allows for the group.
        for (platform::Control* box : group->children()) box->set_bounds(8, 16 + 18 * row++, 160, 18);
    }

    RadioGroup9.set_bounds(4, 4, 120, 40);
    ListBox1.set_bounds(4, 46, 120, 70);
    Edit8.set_bounds(130, 4, 80, 20);
    Button9.set_bounds(130, 30, 70, 22);
    Button10.set_bounds(130, 56, 70, 22);
    Panel4.hide();

    lay_out_panels();
    Panel6.set_align(platform::Align::bottom);
    Panel6.set_height(22);
    Panel9.set_align(platform::Align::left);
    Panel9.set_width(140);
    Panel10.set_align(platform::Align::client);
    // Panel7 and Panel12 are kind-dependent controls and were given the bounds of a side input in
    // the loop above, so their alignment and width have to be set after it.
    Panel7.set_align(platform::Align::right);
    Panel7.set_width(220);
    Memo1.set_align(platform::Align::client);
    Memo1.set_read_only(true);
    Panel7.hide();
    Panel12.set_align(platform::Align::right);
    Panel12.set_width(260);
    Memo4.set_align(platform::Align::client);
    Memo4.set_read_only(true);
    Panel12.hide();
    ScrollBox1.set_align(platform::Align::client);
    ScrollBox1.set_background_colour(0x808080);
    // Once a second Timer1Timer compares the scroll position with the last one, so after scrolling
    // the grid names return to the visible edge within about a second.
    Timer1.set_interval(1000);
}

// Used twice: lay_out_controls hides these at the start and show_kind_controls hides them before
// it shows those of the current kind. Whatever a kind shows must be listed here, except Panel8 and
// GroupBox1, which show_kind_controls handles by name.
std::vector<platform::Control*> THaiti::kind_dependent_controls() {
    return {
        &Label6, &ComboBox1, &ComboBox18, &Label47, &Label48, &RadioGroup2, &Button18,
        &RadioGroup3, &ListBox2, &Label32, &ComboBox2, &RadioGroup4, &ComboBox5, &Label46,
        &GroupBox9, &Edit2, &Edit3, &Edit4, &Label1, &Label2, &Label9, &Label10, &GroupBox2,
        &Edit5, &Edit6, &Edit7, &RadioGroup6, &Label11, &Label12, &Label13, &RadioGroup7,
        &GroupBox3, &GroupBox4, &Label55, &ComboBox7, &Label56, &Label57, &Edit13, &Label4,
        &Label7, &Edit9, &GroupBox5, &GroupBox6, &UpDown1, &Button13, &Panel7, &Button21,
        &ListBox5, &ListBox6, &Label54, &Label33, &Label34, &Label37, &ListBox3, &ListBox4,
        &RadioGroup8, &Label39, &Label35, &Edit10, &Button16, &GroupBox12, &Button17,
        &Panel12, &GroupBox11, &ComboBox3, &Label36, &Label44, &Label53, &Edit11, &Edit12,
        &ComboBox4, &CheckBox19, &Label38, &CheckBox35, &Label40, &Label41, &Label42,
        &Label43, &Label45, &GroupBox10, &GroupBox13};
}

void THaiti::fill_side_panel_items() {
    std::vector<std::string> twelve;
    for (int k = 1; k <= 12; ++k) twelve.push_back(platform::format_text("%d", k));
    RadioGroup2.set_items(twelve);
    RadioGroup6.set_items(twelve);
    RadioGroup3.set_items({"0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                           "任意"});
    RadioGroup4.set_items({"横", "縦", "無し"});
    RadioGroup7.set_items({"指定", "削除"});
    RadioGroup8.set_items({"左上がり", "右上がり", "たすき"});
    RadioGroup9.set_items({"Ｘ通り", "Ｙ通り"});
    // A click on the plan places what the side panel shows, so every choice starts chosen.
    for (platform::RadioGroup* choice :
         {&RadioGroup2, &RadioGroup3, &RadioGroup4, &RadioGroup6, &RadioGroup7, &RadioGroup8})
        choice->set_item_index(0);
    ListBox3.set_items({" 1:鉄筋", " 2:15×90", " 3:30×90", " 4:45×90", " 5:90×90"});
    const std::vector<std::string> sizes = {"10.5", "12.0", "13.5", "15.0", "18.0"};
    ComboBox1.set_items(sizes);
    ComboBox1.set_text("10.5");
    // The second size offers the same list behind one extra first entry, 同Ｘ, so its positions are
    // one higher than those of ComboBox1.
    std::vector<std::string> second_sizes = {"0:同Ｘ"};
    second_sizes.insert(second_sizes.end(), sizes.begin(), sizes.end());
    ComboBox18.set_items(second_sizes);
    ComboBox18.set_text("0:同Ｘ");
    ComboBox4.set_items({"1", "0.9", "0.8", "0.7", "0.6", "0.5"});
    ComboBox4.set_text("1");
    ComboBox20.set_items({"0:階標準", "1:壁荷重1", "2:壁荷重2", "3:壁荷重3", "4:壁荷重4",
                          "5:壁荷重5"});
    // ComboBox7Change tests the position, not the text, so the entries must stay in this order:
    // position 3 is the plate and position 4 the one with studs.
    ComboBox7.set_items({"0:通常", "1:通し柱", "2:基礎直", "3:プレート", "4:間柱付"});
    ComboBox6.set_items({"50", "100", "0"});
    ComboBox6.set_text("50");
    ComboBox2.set_text("1.0");
    ComboBox3.set_text("1.0");
    // Braces: one-way and crossed multipliers of each kind.
    Memo1.add_line("＜筋かい倍率参考値＞");
    Memo1.add_line("    種類     片    たすき");
    const struct {
        const char* name;
        double base;
    } braces[] = {{"鉄筋", 1.0}, {"15×90", 1.0}, {"30×90", 1.5}, {"45×90", 2.0}, {"90×90", 3.0}};
    // Counts from 1 like the entries of ListBox3, whose order the table repeats. The crossed value
    // is twice the one-way value: 30×90 prints 1.5 and 3.0.
    int number = 1;
    for (const auto& brace : braces)
        Memo1.add_line(platform::format_text("%2d:%-7s %4.1f  %4.1f", number++, brace.name,
                                             brace.base, 2.0 * brace.base));
}

void THaiti::bind_events() {
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    on_destroy = [this] { FormDestroy(); };
    on_resize = [this] { Button1Click(); };
    on_activate = [this] { Button11Click(); };
    Button1.on_click = [this] { Button1Click(); };
    // A click on any of these only redraws the plan. The storey boxes and CheckBox24 are left out
    // because their clicks have more to do and are bound separately below.
    for (platform::CheckBox* box :
         {&CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9, &CheckBox10,
          &CheckBox11, &CheckBox12, &CheckBox13, &CheckBox14, &CheckBox15, &CheckBox16,
          &CheckBox17, &CheckBox18, &CheckBox20, &CheckBox21, &CheckBox22, &CheckBox23,
          &CheckBox25, &CheckBox26, &CheckBox27, &CheckBox28, &CheckBox29, &CheckBox30,
          &CheckBox31, &CheckBox32, &CheckBox33, &CheckBox34, &CheckBox36, &CheckBox38,
          &CheckBox40, &CheckBox41})
        box->on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Label5.on_click = [this] { Label5Click(); };
    Button11.on_click = [this] { Button11Click(); };
    Button11.on_enter = [this] { Button11Enter(); };
    CheckBox24.on_click = [this] { CheckBox24Click(); };
    HITabControl1.on_change = [this] { HITabControl1Change(); };
    RadioButton1.on_click = [this] { RadioButton1Click(); };
    RadioButton2.on_click = [this] { RadioButton2Click(); };
    RadioButton3.on_click = [this] { RadioButton3Click(); };
    RadioButton4.on_click = [this] { RadioButton4Click(); };
    for (platform::CheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox37})
        box->on_click = [this] { CheckBox3Click(); };
    ComboBox7.on_change = [this] { ComboBox7Change(); };
    Timer1.on_timer = [this] { Timer1Timer(); };
    bind_command_events();
}

// Prepares the editor for the current building: canvas, callbacks, storey choice and the first
// view. The order matters, as the handlers called on the way draw on the canvas and read the tab
// and storey chosen so far.
void THaiti::FormCreate() {
    select_analysis_case(0);
    ListBox3.set_item_index(0);
    ComboBox5.set_item_index(0);
    ComboBox7.set_item_index(0);
    reset_free_slot_rings();
    arm_full_table_slot_reuse();
    set_bounds(30, 50, 600, 420);
    // The image was created with the panel as its parent, so it has to go before the panel.
    // Label1Click below finds no panel and makes both anew.
    plan_image_.reset();
    plan_panel_.reset();

    // These callbacks let code that knows only placement_window drive this form. Each holds a
    // pointer to the form, so FormDestroy has to clear each one that is set here.
    placement_window.show_undo_button = [this](bool shown) { Button19.set_visible(shown); };
    placement_window.show_redo_button = [this](bool shown) { Button20.set_visible(shown); };
    placement_window.select_storey = [this](int storey) { select_single_storey(storey); };
    placement_window.redraw_plan = [this] { Button1Click(); };
    placement_window.refresh_grid_line_list = [this] { RadioGroup9Click(); };
    placement_window.place_member = [this](int kind, int storey, int y1, int x1, int y2, int x2,
                                           int direction, int flag, int number, float value) {
        return ::place_member(*this, {kind, storey, y1, x1, y2, x2, direction, flag, number, value});
    };

    // The canvas comes first: the tab and storey handlers below end in Button1Click, which draws
    // nothing while there is no plan image.
    Label1Click();
    Label2Click();
    HITabControl1Change();
    CheckBox3Click();
    if (vkcom.kai == 3) RadioButton3.set_checked(true);
    if (vkcom.kai == 2) RadioButton2.set_checked(true);
    if (vkcom.kai == 1) RadioButton1.set_checked(true);
    ComboBox20.set_item_index(0);
    HITabControl1.set_tabs(std::vector<std::string>(tab_captions, tab_captions + tab_count));

    // All selectors are enabled and the boxes cleared first, so the cases below only have to take
    // away what the building lacks.
    for (platform::Control* selector : std::initializer_list<platform::Control*>{
             &RadioButton1, &RadioButton2, &RadioButton3, &CheckBox1, &CheckBox2, &CheckBox3})
        selector->set_enabled(true);
    for (platform::CheckBox* box : {&CheckBox1, &CheckBox2, &CheckBox3}) box->set_checked(false);
    const bool penthouse = vkcom.penthouse_flag != 0;
    CheckBox37.set_enabled(penthouse);
    RadioButton4.set_enabled(penthouse);
    if (!penthouse) CheckBox37.set_checked(false);
    // The top storey becomes the chosen one: with two storeys RadioButton2 and CheckBox2 are
    // ticked and the controls of the third storey are disabled.
    switch (vkcom.kai) {
        case 1:
            RadioButton1.set_checked(true);
            for (platform::Control* off : std::initializer_list<platform::Control*>{
                     &RadioButton2, &RadioButton3, &CheckBox2, &CheckBox3})
                off->set_enabled(false);
            CheckBox1.set_checked(true);
            CheckBox2.set_checked(false);
            CheckBox3.set_checked(false);
            break;
        case 2:
            RadioButton3.set_checked(false);
            RadioButton3.set_enabled(false);
            RadioButton2.set_checked(true);
            CheckBox3.set_enabled(false);
            CheckBox2.set_checked(true);
            break;
        case 3:
            RadioButton3.set_checked(true);
            CheckBox3.set_checked(true);
            break;
        default: break;
    }
    // A first storey of concrete or steel is not edited here.
    const int structure = vkcom.building_shape.structure_kind;
    // Comes after the switch because its first case ticks the first storey, which is unticked
    // again here.
    if (structure == 2 || structure == 3) {
        RadioButton1.set_enabled(false);
        CheckBox1.set_enabled(false);
        RadioButton1.set_checked(false);
        CheckBox1.set_checked(false);
    }
    // The plan opens with the building in the middle of the view.
    keep_tab_control_usable();
    lay_out_panels();
    // Needs the panels laid out, as scrolling uses the visible size of the scroll box, and has to
    // precede the redraw, which uses the origin set here.
    centre_plan_view();
    Button1Click();
}

void THaiti::FormShow() { restore_wall_strengths(); }

// The callbacks point to this form and would outlive it, so all six are emptied, after the timer
// is stopped. A callback added in FormCreate needs its line here as well.
void THaiti::FormDestroy() {
    Timer1.set_enabled(false);
    placement_window.show_undo_button = nullptr;
    placement_window.show_redo_button = nullptr;
    placement_window.select_storey = nullptr;
    placement_window.redraw_plan = nullptr;
    placement_window.refresh_grid_line_list = nullptr;
    placement_window.place_member = nullptr;
}

void THaiti::keep_tab_control_usable() {
    const bool short_form = height() < usable_tab_height;
    const bool narrow_form = width() < usable_tab_width;
    if (!short_form && !narrow_form) {
        HITabControl1.set_align(platform::Align::client);
        return;
    }
    // Client alignment would shrink the tabs with the form, so it is switched off and bounds are
    // set by hand. A form 250 wide and 300 high gets tabs of 300 by 252; one 600 wide and 200 high
    // gets 568 by 210.
    HITabControl1.set_align(platform::Align::none);
    HITabControl1.set_bounds(0, 0, narrow_form ? usable_tab_width : width() - 32,
                             short_form ? usable_tab_height : height() - 48);
}

void THaiti::lay_out_panels() {
    // Below the row of tabs: the left panel, the plan, the right panel. The right panel
    // keeps room for its scroll bar, so its inputs never scroll sideways.
    const int tabs_height = 24, left_width = 120;
    const int right_width = Panel1.width_beside_vertical_bar(190);
    const int width = HITabControl1.width();
    const int height = std::max(HITabControl1.height() - tabs_height, 1);
    // The plan takes what the side panels leave: of 600 pixels, with a right panel of 210, it gets
    // 600 - 120 - 210 = 270. The lower bound of 1 keeps the width positive when the sides need
    // more than there is.
    const int plan_width = std::max(width - left_width - right_width, 1);
    Panel3.set_bounds(0, tabs_height, left_width, height);
    Panel2.set_bounds(left_width, tabs_height, plan_width, height);
    // Panel4 lies over the top 120 pixels of the plan and has the plan's left edge and width.
    Panel4.set_bounds(left_width, tabs_height, plan_width, 120);
    Panel1.set_bounds(left_width + plan_width, tabs_height, right_width, height);
}

// The one way to redraw: it settles the layout, keeps the view centred, wipes the canvas and draws
// the plan, the grid names and, if asked for, the centroids. Before FormCreate has made the canvas
// it stops after the layout.
void THaiti::Button1Click() {
    keep_tab_control_usable();
    lay_out_panels();
    keep_view_centre_at_new_size();
    if (!plan_image_) return;
    // Wiping the canvas also wipes a drag band. Were band_drawn left set, the next attempt to
    // remove the band by drawing it again would put it on the plan instead.
    plan_drag_state.dragging = 0;
    plan_drag_state.cancelled = 0;
    plan_drag_state.band_drawn = 0;
    platform::Canvas& canvas = plan_image_->canvas();
    // Drawing leaves the pen in XOR mode, so copy mode is set back before the wipe. The ground has
    // to be black, because XOR onto black gives the pen's own colour.
    canvas.pen.mode = platform::PenMode::copy;
    canvas.brush = {platform::colour_black, platform::BrushStyle::solid};
    canvas.fill_rect({0, 0, plan_canvas_side, plan_canvas_side});
    Button2Click();
    Label5Click();
    if (CheckBox24.checked()) {
        // Recalculates the eccentricity at every redraw while the box is ticked, so values and
        // markers follow each placement. The wiped canvas holds no old markers, so they need not
        // be removed first as in Button11Click.
        Button11Enter();
        draw_centroid_marker(*this, 2);
        draw_rigidity_marker(*this, 2);
    }
}

void THaiti::Label1Click() {
    // The panel and image are made once; later calls only set the scroll range again.
    if (!plan_panel_) {
        const std::string panel_name = platform::format_text("wp%02d", 0);
        plan_panel_ = std::make_unique<platform::Panel>(&ScrollBox1, panel_name, panel_name);
        plan_panel_->set_bounds(0, 0, plan_canvas_side, plan_canvas_side);
        plan_image_ = std::make_unique<platform::Image>(plan_panel_.get(),
                                                        platform::format_text("wi%02d", 0));
        plan_image_->set_bounds(0, 0, plan_canvas_side, plan_canvas_side);
        plan_image_->set_picture_size(plan_canvas_side, plan_canvas_side);
        plan_image_->set_enabled(true);
        // Right presses on the plan remove members; the form's pop-up menu stays on the panels.
        platform::keep_right_button(*plan_image_);
        plan_image_->on_mouse_down = [this](platform::MouseButton, platform::ShiftState shift,
                                            int x, int y) { Panel2MouseDown(shift, x, y); };
        plan_image_->on_mouse_move = [this](platform::ShiftState shift, int x, int y) {
            Panel2MouseMove(shift, x, y);
        };
        plan_image_->on_mouse_up = [this](platform::MouseButton button, platform::ShiftState shift,
                                          int x, int y) { Panel2MouseUp(button, shift, x, y); };
        // A new canvas has no centroid markers on it, so what was remembered of earlier ones must
        // not lead to their removal.
        forget_marker_states();
    }
    ScrollBox1.set_range(plan_canvas_side, plan_canvas_side);
}

void THaiti::Label2Click() { rebuild_node_index(); }

void THaiti::centre_plan_view() {
    const double s = plan_pixels_per_mm(*this);
    // input_storey can lie outside the storeys, and the line counts can be 0; the clamps give a
    // valid storey and at least one line each way, so the last node is never index -1.
    const int storey = std::clamp(input_storey, 0, storey_slot_count - 1);
    const int columns = std::clamp(vkcom.spnmax[0], 1, max_grid_lines);
    const int rows = std::clamp(vkcom.spnmax[1], 1, max_grid_lines);
    double left = 0, bottom = 0, right = 0, top = 0;
    node_plan_position(storey, 0, 0, left, bottom);
    node_plan_position(storey, columns - 1, rows - 1, right, top);
    const double middle_x = 0.5 * (left + right), middle_y = 0.5 * (bottom + top);
    // The building's middle goes to the middle of the canvas, unless the building is too
    // large for that: then its lower-left corner keeps the margin.
    const double half = 0.5 * plan_canvas_side;
    // Plan Y runs upwards and pixel Y downwards, hence the opposite signs. With a canvas of 2000,
    // a middle at 5000 and 4000 mm and 0.1 pixels per mm, the origin is 1000 - 500 = 500 across
    // and 1000 + 400 = 1400 down.
    plan_origin_x = std::max<double>(plan_margin_pixels, half - middle_x * s);
    plan_origin_y = std::min<double>(plan_canvas_side - plan_margin_pixels, half + middle_y * s);
    // The origin fits this scale only; keep_view_centre_at_new_scale needs the pair to turn pixels
    // back into plan positions.
    drawn_scale_ = s;
    // A building far larger than the canvas keeps its middle at a bound the scroll box takes.
    building_middle_x_ = device_pixel(plan_origin_x + middle_x * s);
    building_middle_y_ = device_pixel(plan_origin_y - middle_y * s);
    scroll_to_building();
    // The scroll box may still change size after this, so Timer1Timer repeats the scroll at its
    // next tick.
    scroll_to_building_pending_ = true;
}

// Scrolls so that the building's middle is in the middle of the view: a middle at 900 in a view
// 600 wide gives position 600. The size is stored so that keep_view_centre_at_new_size does not
// take it for a change and move the view again.
void THaiti::scroll_to_building() {
    ScrollBox1.set_horizontal_position(building_middle_x_ - ScrollBox1.visible_width() / 2);
    ScrollBox1.set_vertical_position(building_middle_y_ - ScrollBox1.visible_height() / 2);
    shown_width_ = ScrollBox1.visible_width();
    shown_height_ = ScrollBox1.visible_height();
}

void THaiti::keep_view_centre_at_new_size() {
    const int width = ScrollBox1.visible_width(), height = ScrollBox1.visible_height();
    // Half the change in size is added to the position: from 600 to 500 pixels wide, position 600
    // becomes 650 and the centre stays at 900. Without an earlier size there is nothing to compare
    // with, and the view is left alone.
    if (shown_width_ > 0 && (width != shown_width_ || height != shown_height_)) {
        ScrollBox1.set_horizontal_position(ScrollBox1.horizontal_position() +
                                           (shown_width_ - width) / 2);
        ScrollBox1.set_vertical_position(ScrollBox1.vertical_position() +
                                         (shown_height_ - height) / 2);
    }
    shown_width_ = width;
    shown_height_ = height;
}

// Moves the plan origin, not the scroll bars, so that the plan point in the middle of the view
// stays there. With origin 500, view centre 900 and scale 0.1, that point is at 4000 mm; at scale
// 0.2 the origin becomes 900 - 800 = 100. Call it before the redraw.
void THaiti::keep_view_centre_at_new_scale() {
    const double s = plan_pixels_per_mm(*this);
    // A stored scale of 0 means that no view has been set up yet, and it would be divided by
    // below.
    if (drawn_scale_ != 0.0 && s != drawn_scale_) {
        const double view_x = ScrollBox1.horizontal_position() + 0.5 * ScrollBox1.visible_width();
        const double view_y = ScrollBox1.vertical_position() + 0.5 * ScrollBox1.visible_height();
        const double plan_x = (view_x - plan_origin_x) / drawn_scale_;
        const double plan_y = (plan_origin_y - view_y) / drawn_scale_;
        plan_origin_x = view_x - plan_x * s;
        plan_origin_y = view_y + plan_y * s;
    }
    drawn_scale_ = s;
}

void THaiti::Panel2MouseDown(platform::ShiftState shift, int x, int y) {
    // A press during a drag, as with the second mouse button, cancels that drag. The band is drawn
    // over itself to remove it before the new press point replaces the old one. The cancelled mark
    // stays set until Button1Click clears it.
    if (plan_drag_state.dragging) {
        plan_drag_state.cancelled = 1;
        if (plan_drag_state.band_drawn) draw_plan_band(*this);
        plan_drag_state.band_drawn = 0;
    }
    show_kind_guidance();
    plan_drag_state.dragging = 1;
    plan_drag_state.press_x = plan_drag_state.current_x = x;
    plan_drag_state.press_y = plan_drag_state.current_y = y;
    // The Shift key counts as it was at the press, whatever happens to it during the drag.
    shift_change_flag = shift.shift ? 1 : 0;
}

void THaiti::draw_grid_node_items(int storey, int x, int y) {
    const node_record& node = vkcom.htbl[storey][y][x];
    draw_plan_item(*this, 32, 0, x, y, storey);
    // Member references in a node count from 1, so a value of 0 or less means that there is no
    // member to draw; the wall references below are tested the same way.
    if (node.cc > 0) {
        draw_plan_item(*this, 0, 0, x, y, storey);
        draw_plan_item(*this, 19, 0, x, y, storey);
    }
    // The columns of the storey below, or above, as the main window's column display says.
    const bool storey_above = MainForm && MainForm->RadioGroup1.item_index() == 1;
    // Below is the choice when there is no main form. In a building of two storeys, the first has
    // no storey below (-1) and the second none above (2). The test has to come before the node
    // table is read with that index.
    const int other = storey_above ? storey + 1 : storey - 1;
    const bool other_exists = storey_above ? other < vkcom.kai : other >= 0;
    if (other_exists && vkcom.htbl[other][y][x].cc > 0) draw_plan_item(*this, 0, 0, x, y, other);
    draw_plan_item(*this, 3, 0, x, y, storey);
    for (int d = 0; d < 2; ++d) draw_plan_item(*this, 2, d, x, y, storey);
    for (int d = 0; d < 2; ++d) {
        if (node.tw[d] <= 0) continue;
        for (int item : {1, 18, 21, 22}) draw_plan_item(*this, item, d, x, y, storey);
    }
    for (int d = 0; d < 2; ++d) {
        if (node.ww[d] <= 0) continue;
        for (int item : {4, 21, 22}) draw_plan_item(*this, item, d, x, y, storey);
    }
    draw_plan_item(*this, 8, 0, x, y, storey);
    for (int d = 0; d < 2; ++d) draw_plan_item(*this, 11, d, x, y, storey);
    for (int d = 0; d < 2; ++d) draw_plan_item(*this, 33, d, x, y, storey);
    for (int item : {16, 17, 23}) draw_plan_item(*this, item, 0, x, y, storey);
}

// Draws the input storey in XOR mode on the ground that Button1Click has just wiped; run twice
// without the wipe, it would take its own lines off again. A storey outside the table leaves the
// plan empty.
void THaiti::Button2Click() {
    if (!plan_image_) return;
    const int storey = input_storey;
    if (storey < 0 || storey >= storey_slot_count) return;
    platform::Canvas& canvas = plan_image_->canvas();
    canvas.font.face = "ＭＳ ゴシック";
    canvas.pen.mode = platform::PenMode::xor_pen;
    canvas.brush.style = platform::BrushStyle::clear;
    // On the floor multiplier tab each room is marked with its name and two crossing diagonals.
    if (placement_kind == 29) {
        const int count = std::clamp(vkcom.room_count[storey], 0, rooms_per_storey);
        for (int k = 0; k < count; ++k) {
            const room_record& room = vkcom.room_names[storey][k];
            const int32_t* v = room.room_values;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // Room values are 1-based line numbers in the order start X, start Y, end X, end Y,
            // while node positions are asked for from 0.
            node_plan_position(storey, v[0] - 1, v[1] - 1, x1, y1);
            node_plan_position(storey, v[2] - 1, v[3] - 1, x2, y2);
            const double xs[] = {x1, x2}, ys[] = {y1, y2};
            int px[2], py[2];
            plan_to_pixels(*this, 2, xs, ys, px, py);
            // The corners may come in either order, and pixel Y runs against plan Y, so the sides
            // are sorted before the inset of 6: corners at 300 and 100 give 106 to 294.
            const int left = std::min(px[0], px[1]) + 6, right = std::max(px[0], px[1]) - 6;
            const int top = std::min(py[0], py[1]) + 6, bottom = std::max(py[0], py[1]) - 6;
            draw_xor_text(*this, (px[0] + px[1]) / 2 - 8, (py[0] + py[1]) / 2 - 4,
                          field_text(room.room_name));
            canvas.pen = {plan_colour::green, 1, platform::PenStyle::solid,
                          platform::PenMode::xor_pen};
            canvas.move_to(left, bottom);
            canvas.line_to(right, top);
            canvas.move_to(left, top);
            canvas.line_to(right, bottom);
        }
    }
    const int columns = std::clamp(vkcom.spnmax[0], 0, max_grid_lines);
    const int rows = std::clamp(vkcom.spnmax[1], 0, max_grid_lines);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            double plan_x = 0, plan_y = 0;
            node_plan_position(storey, x, y, plan_x, plan_y);
            int px = 0, py = 0;
            plan_to_pixels(*this, 1, &plan_x, &plan_y, &px, &py);
            // Pen and brush are set for each node again, since the items drawn for the node before
            // may have changed them.
            canvas.pen = {plan_colour::grey, 1, platform::PenStyle::solid,
                          platform::PenMode::xor_pen};
            canvas.brush.style = platform::BrushStyle::clear;
            canvas.rectangle({px - 1, py - 1, px + 2, py + 2});
            draw_grid_node_items(storey, x, y);
        }
}

// Writes the grid names along the lower and left edges of the visible part, not of the canvas, so
// they are out of place after scrolling until the next redraw. Being XOR text, they need a freshly
// wiped ground.
void THaiti::Label5Click() {
    if (!plan_image_) return;
    const int visible_left = ScrollBox1.horizontal_position();
    const int visible_bottom = ScrollBox1.vertical_position() + ScrollBox1.visible_height();
    const int columns = std::clamp(vkcom.spnmax[0], 0, max_grid_lines);
    const int rows = std::clamp(vkcom.spnmax[1], 0, max_grid_lines);
    for (int x = 0; x < columns; ++x) {
        // The names must stand where the lines are drawn: at even steps of equal_span_mm in equal
        // spacing, else at the real coordinates. Only the pixel across is used; the other
        // coordinate just fills the call.
        const double plan_x = equal_spacing_flag ? x * equal_span_mm : vkcom.xx[x];
        const double plan_y = 0.0;
        int px = 0, py = 0;
        plan_to_pixels(*this, 1, &plan_x, &plan_y, &px, &py);
        draw_xor_text(*this, px - 6, visible_bottom - 12, grid_name(0, x));
    }
    for (int y = 0; y < rows; ++y) {
        const double plan_x = 0.0;
        const double plan_y = equal_spacing_flag ? y * equal_span_mm : vkcom.yy[y];
        int px = 0, py = 0;
        plan_to_pixels(*this, 1, &plan_x, &plan_y, &px, &py);
        draw_xor_text(*this, visible_left, py - 6, " " + grid_name(1, y));
    }
}

void THaiti::HITabControl1Change() {
    // The recovery copy holds the project as it was at the last change of tabs; a failed
    // write leaves the previous copy whole.
    write_project_file(start_folder_file("DRAVEL.CRN").c_str());
    std::copy(tab_kinds, tab_kinds + tab_count, tab_kind_map);
    const int tab = HITabControl1.tab_index();
    // Without a valid tab the kind before stays in force. The kind has to be set before the calls
    // below, which choose the guidance, the inputs and the marks on the plan by it.
    if (tab >= 0 && tab < tab_count) placement_kind = tab_kind_map[tab];
    show_kind_guidance();
    show_kind_controls();
    Button1Click();
}

void THaiti::show_kind_guidance() { Panel10.set_caption(kind_guidance(placement_kind)); }

// Shares the panel with the guidance, so a note lasts until the next press on the plan or change
// of tabs.
void THaiti::show_placement_note(const std::string& note) { Panel10.set_caption(note); }

// A storey outside the table is still stored as the input storey but selects nothing, and
// Button2Click then draws no plan.
void THaiti::select_single_storey(int storey) {
    std::fill(storey_selected, storey_selected + storey_slot_count, 0);
    if (storey >= 0 && storey < storey_slot_count) storey_selected[storey] = 1;
    input_storey = storey;
    Button1Click();
}

void THaiti::RadioButton1Click() {
    // A radio button that is being unticked must not select its storey, so this handler and the
    // three like it act on a ticked one only.
    if (RadioButton1.checked()) select_single_storey(0);
}

void THaiti::RadioButton2Click() {
    if (RadioButton2.checked()) select_single_storey(1);
}

void THaiti::RadioButton3Click() {
    if (RadioButton3.checked()) select_single_storey(2);
}

void THaiti::RadioButton4Click() {
    // The penthouse follows the ordinary storeys: with two storeys and a flag of 1 it has index 2
    // + 1 - 1 = 2.
    if (RadioButton4.checked()) select_single_storey(vkcom.kai + vkcom.penthouse_flag - 1);
}

// Serves all four storey boxes and rebuilds the selection from their ticks. Later lines overwrite
// input_storey, so the highest ticked storey is the one drawn: with the first two ticked, both are
// selected and input_storey is 1. With none ticked it is 0 and no storey is selected.
void THaiti::CheckBox3Click() {
    std::fill(storey_selected, storey_selected + storey_slot_count, 0);
    input_storey = 0;
    if (CheckBox1.checked()) storey_selected[0] = 1;
    if (CheckBox2.checked()) storey_selected[input_storey = 1] = 1;
    if (CheckBox3.checked()) storey_selected[input_storey = 2] = 1;
    if (CheckBox37.checked() && vkcom.kai >= 0 && vkcom.kai < storey_slot_count)
        storey_selected[input_storey = vkcom.kai] = 1;
    Button1Click();
}

void THaiti::Timer1Timer() {
    // The first tick after centre_plan_view repeats its scroll with the present size of the box;
    // later ticks only make up for a change of size.
    if (scroll_to_building_pending_) {
        scroll_to_building_pending_ = false;
        scroll_to_building();
    } else {
        keep_view_centre_at_new_size();
    }
    const int x = ScrollBox1.horizontal_position(), y = ScrollBox1.vertical_position();
    // Without this test the whole plan would be drawn again every second, and a drag in progress
    // would be dropped, as Button1Click clears the drag state.
    if (x == last_scroll_x_ && y == last_scroll_y_) return;
    last_scroll_x_ = x;
    last_scroll_y_ = y;
    Button1Click();
}

// Only shapes 3 and 4 take a further number: a long-term strength in kN for the plate, an added
// area in cm2 for the other. Any other position, or none at all, hides the input.
void THaiti::ComboBox7Change() {
    const int shape = ComboBox7.item_index();
    if (shape == 3) {
        Label56.set_caption("長期耐力(kN)");
        Label56.show();
        Label57.show();
        Edit13.show();
    } else if (shape == 4) {
        Label56.set_caption("追加面積(cm2)");
        Label56.show();
        Edit13.show();
        Label57.hide();
    } else {
        Label56.hide();
        Label57.hide();
        Edit13.hide();
    }
}

// Button11Click tests the tick itself and then calculates and draws, so it can be called as it is.
// Taking the tick away only removes the markers and hides the values.
void THaiti::CheckBox24Click() {
    const bool on = CheckBox24.checked();
    if (on) {
        Button11Click();
    } else {
        draw_centroid_marker(*this, 0);
        draw_rigidity_marker(*this, 0);
    }
    for (platform::Label* label : {&Label17, &Label18, &Label19, &Label20, &Label21, &Label22,
                                   &Label23, &Label24, &Label25, &Label27, &Label28, &Label29,
                                   &Label30})
        label->set_visible(on);
}

void THaiti::Button11Click() {
    const spec_tables_area& tables = vkcom.spec_tables;
    Memo4.clear();
    Memo4.add_line("＜柱接合部一覧＞");
    // The memo shows every entry with a description, used or not; ListBox4 below gets only the
    // entries marked as used.
    for (int k = 0; k < column_joint_capacity; ++k) {
        const column_joint_spec& joint = tables.column_joint_specs[k];
        const std::string name = field_text(joint.description);
        if (name.empty()) continue;
        Memo4.add_line(platform::format_text(
            "%2d:%-3s(%s) %s", k + 1, field_text(joint.symbol).c_str(),
            joint_class_word(joint.joint_class).c_str(), name.c_str()));
    }
    std::vector<std::string> joints;
    for (int k = 0; k < column_joint_written_entries; ++k) {
        const column_joint_spec& joint = tables.column_joint_specs[k];
        // Skipped entries make the list position differ from the joint number: if entry 1 is
        // unused, the first line starts with 2. The number has to be taken from the text of the
        // line.
        if (joint.use_flag == 0) continue;
        joints.push_back(platform::format_text(
            "%2d: %-3s%s", k + 1, field_text(joint.symbol).c_str(),
            joint_class_word(joint.joint_class).c_str()));
    }
    ListBox4.set_items(joints);
    if (ListBox4.item_index() < 0) ListBox4.set_item_index(0);
    if (!CheckBox24.checked()) return;
    // The old markers go before the calculation and the new ones are drawn after it, since the
    // centres may have moved in between.
    draw_centroid_marker(*this, 0);
    draw_rigidity_marker(*this, 0);
    Button11Enter();
    draw_centroid_marker(*this, 1);
    draw_rigidity_marker(*this, 1);
}

void THaiti::Button11Enter() {
    set_calc_quiet(1);
    calc_eccentricity(0);
    // The eccentricity leaves effective strengths in the walls; the editor shows and
    // saves the entered ones.
    restore_wall_strengths();
    show_centroid_values(*this);
}

// Does nothing for a storey without a result slot or while there is no result table. The index
// order differs between the functions: for the two centres 1 is X and 0 is Y, for the ratios and
// wall lengths 0 is X and 1 is Y.
void show_centroid_values(THaiti& form) {
    if (input_storey < 0 || input_storey >= storey_result_slots || !vkcom.kcal) return;
    storey_result_record& r = vkcom.kcal[input_storey];
    const float required = required_quake_length(r);
    const struct {
        platform::Label& label;
        const char* format;
        float value;
    } values[] = {
        {form.Label17, "Gx %.2f", gravity_centre(r, 1)},
        {form.Label18, "Gy %.2f", gravity_centre(r, 0)},
        {form.Label19, "Kx %.2f", rigidity_centre(r, 1)},
        {form.Label20, "Ky %.2f", rigidity_centre(r, 0)},
        {form.Label21, "Rex %.3f", eccentricity_ratio(r, 0)},
        {form.Label22, "Rey %.3f", eccentricity_ratio(r, 1)},
        {form.Label23, "N %.2f", required},
        {form.Label24, "X %.2f", existing_wall_length(r, 0)},
        {form.Label25, "Y %.2f", existing_wall_length(r, 1)},
    };
    for (const auto& value : values)
        value.label.set_caption(platform::format_text(value.format, value.value));
    // A ratio of 0.20 turns red when a design route is set and stays plain when none is, where the
    // limit is 0.3.
    const float limit = vkcom.design_route != 0 ? 0.15f : 0.3f;
    // Sets the plain colour as well as the red, so a label recovers once its value is within the
    // limit again. A value equal to its limit is not marked.
    auto mark = [](platform::Label& label, bool beyond) {
        label.set_background_colour(beyond ? plan_colour::red : platform::colour_button_face);
    };
    mark(form.Label21, eccentricity_ratio(r, 0) > limit);
    mark(form.Label22, eccentricity_ratio(r, 1) > limit);
    mark(form.Label24, required > existing_wall_length(r, 0));
    mark(form.Label25, required > existing_wall_length(r, 1));
}
