// The result window: its pages, panes and selectors, the zone panel and the silent
// recalculations of its life cycle.
#include "results/result_window/result_window_form.h"

#include "calc/calc_sequences.h"
#include "calc/calc_steps.h"
#include "calc/output_state.h"
#include "model/building_model.h"
#include "output/figure_page.h"
#include "results/figures/check_tabs.h"
#include "results/result_window/chosen_zone.h"

#include <cmath>
#include <initializer_list>

// Builds the result window and keeps its pages in step with the zone chosen. The constructor fills
// the selectors, places the controls and only then binds the handlers. After that a page selector
// runs its drawing routine inside a wrapper that loads the chosen zone and puts the output state
// back afterwards, while a change of top page or the loss of focus returns to the whole building
// and recalculates. The zone choice lives in RadioGroup36 and counts only while the zone flag in
// vkcom is set. Between handlers the whole building stays loaded, and the routines here rely on
// that.
TDspout* Dspout = nullptr;

namespace {

// The text panes: the fixed-pitch font lines up the box-drawing tables of the writers.
constexpr const char* pane_font = "ＭＳ ゴシック";
constexpr int pane_font_height = 12;

// Figure images are drawn in model units, y flipped at 997, inside scroll boxes.
constexpr int figure_side = 998;
// Two units more than figure_side, so that scrolling reaches just past the last image row, 997.
constexpr int figure_range = 1000;

// Radio groups in such a panel are 8 lower than it, 120 units high, which leaves 4 free above and
// below them.
constexpr int selector_panel_height = 128;
constexpr int text_below_figure_height = 160;
constexpr int tab_row_height = 26;

constexpr const char* not_specified_text = "精密診断法２の計算が指定されていません";

// Item order matters, because the selection is read as an index. Items 1 to 3 mean the same
// storeys in this list and the next (３階, ２階, １階); only item 0 differs, PH階 here and ４階 there.
const std::vector<std::string> storeys_with_penthouse = {"PH階", "３階", "２階", "１階"};
const std::vector<std::string> storeys_with_fourth = {"４階", "３階", "２階", "１階"};
const std::vector<std::string> beam_levels = {"PHR階梁", "小屋梁", "３階梁", "２階梁"};
// Item 0 ignores the direction. Of items 1 to 4, the first two load X positively and the last two
// negatively, while Y is positive for the odd items and negative for the even ones.
const std::vector<std::string> loading_directions = {"未考慮", "Ｘ正Ｙ正", "Ｘ正Ｙ負", "Ｘ負Ｙ正",
                                                     "Ｘ負Ｙ負"};

// The box fills what the panels and text panes aligned to the edges leave of its page. The image
// keeps its fixed size at the origin, and the range given here sets how far the box scrolls over
// it.
void place_figure(platform::ScrollBox& box, platform::Image& image, int width, int height,
                  int range_width, int range_height) {
    box.set_align(platform::Align::client);
    image.set_bounds(0, 0, width, height);
    box.set_range(range_width, range_height);
}

// A plan's image, as wide as the report figure with the values of the members on its last
// grid line.
void place_plan_figure(platform::ScrollBox& box, platform::Image& image) {
    // Rounded up so that a fractional page width does not cut off the last column: 1010.3 would
    // give an image 1011 wide. The same whole number serves as the scroll range.
    const int width = static_cast<int>(std::ceil(report_figure_page_width()));
    place_figure(box, image, width, figure_side, width, figure_range);
}

void place_selector_panel(platform::Panel& panel) {
    panel.set_height(selector_panel_height);
    panel.set_align(platform::Align::top);
}

// Overrides the client alignment that lay_out first gives to each text pane, so it has to run
// after that loop. The figure's scroll box then takes the space above.
void place_text_below(platform::TextView& pane) {
    pane.set_height(text_below_figure_height);
    pane.set_align(platform::Align::bottom);
}

// Radio groups side by side from the left of their panel, each as wide as given.
void place_in_row(std::initializer_list<std::pair<platform::RadioGroup*, int>> groups) {
    int left = 4;
    for (const auto& [group, width] : groups) {
        // Widths of 100, 110 and 140 give left edges of 4, 110 and 226, and the row ends at 366.
        // Labels placed by hand beside a row, such as Label19 at 380, depend on that end and must
        // move when a width changes.
        group->set_bounds(left, 4, width, selector_panel_height - 8);
        left += width + 6;
    }
}

void hide_all(std::initializer_list<platform::Control*> controls) {
    for (platform::Control* control : controls) control->hide();
}

}  // namespace

TDspout::TDspout() : Form("Dspout", platform::FormKind::mdi_child) {
    set_caption("計算結果");
    set_font("ＭＳ Ｐゴシック", 12);
    // The first selections are made while no handler is bound yet, so none of them can run a page
    // routine on a window that is still being built.
    set_items();
    lay_out();
    bind_handlers();
    for (platform::Control* pane : panes_with_popup()) platform::set_popup_menu(*pane, &PopupMenu1);
    N11.set_checked(true);
    // The scale submenu starts hidden, with the largest scale ticked, and is offered only on
    // figures that follow the window's scale.
    baibai.set_visible(false);
    // Shares the addresses of this window's own controls: tab row, storey selector and figure of
    // the column check, then the same three of the beam check. The order of the entries decides
    // which control is used for what.
    check_page_window = {&TabControl2, &RadioGroup34, &Image12,
                         &TabControl1, &RadioGroup35, &Image11};
}

// The shared entry points at members of this window. The destructor body runs before the members
// are destroyed, so the pointers are cleared while they are still valid.
TDspout::~TDspout() { check_page_window = {}; }

void TDspout::set_items() {
    // The item index doubles as the zone number, 0 being the whole building. chosen_zone() returns
    // it unchanged, so the items cannot be reordered on their own.
    RadioGroup36.set_items({"全体", "ｿﾞｰﾝ1", "ｿﾞｰﾝ2"});
    RadioGroup36.set_columns(3);
    RadioGroup36.set_item_index(0);
    for (platform::RadioGroup* group : {&RadioGroup1, &RadioGroup4, &RadioGroup5, &RadioGroup6,
                                        &RadioGroup12, &RadioGroup26, &RadioGroup30})
        group->set_items(storeys_with_penthouse);
    for (platform::RadioGroup* group :
         {&RadioGroup2, &RadioGroup3, &RadioGroup7, &RadioGroup29, &RadioGroup13})
        group->set_items(storeys_with_fourth);
    for (platform::RadioGroup* group : {&RadioGroup11, &RadioGroup25, &RadioGroup35})
        group->set_items(beam_levels);
    // This list starts at ３階, so its indexes are one lower than in the four-storey lists: ２階 is
    // item 1 here and item 2 there.
    RadioGroup27.set_items({"３階", "２階", "１階"});
    RadioGroup34.set_items({"PH階柱", "３階柱", "２階柱", "１階柱"});
    RadioGroup28.set_items({"地震力による", "風圧力による"});
    RadioGroup8.set_items({"長 期", "積雪時"});
    for (platform::RadioGroup* group : {&RadioGroup31, &RadioGroup32, &RadioGroup33})
        group->set_items(loading_directions);
    RadioGroup9.set_items({"許容耐力", "応力（地震力）", "応力（風圧力）"});
    RadioGroup10.set_items({"許容耐力", "応力（地震力）", "応力（風圧力）"});
    RadioGroup21.set_items({"する", "しない"});
    RadioGroup16.set_items({"する", "しない"});
    RadioGroup17.set_items({"簡易", "詳細"});
    RadioGroup53.set_items({"反力", "荷重詳細", "床荷重等", "荷重詳細合計", "荷重分割", "荷重分割２"});
    RadioGroup54.set_items({"基礎形状", "配筋リストNo", "人通口"});
    RadioGroup14.set_items({"Ｘ方向", "Ｙ方向"});
    RadioGroup15.set_items({"荷重変形関係", "降伏点・剛性", "終局耐力塑性率"});
    // The first item of the kind, contents and loading selectors; the storey selectors stay
    // without a selection until their rule runs, but for the joint plan and the curves.
    for (platform::RadioGroup* group :
         {&RadioGroup28, &RadioGroup8, &RadioGroup31, &RadioGroup32, &RadioGroup33, &RadioGroup9,
          &RadioGroup10, &RadioGroup21, &RadioGroup16, &RadioGroup17, &RadioGroup53, &RadioGroup54,
          &RadioGroup14, &RadioGroup15})
        group->set_item_index(0);
    // Item 3 is １階 in both storey lists, so the joint plan and the curves open on the lowest
    // storey.
    RadioGroup30.set_item_index(3);
    RadioGroup13.set_item_index(3);
    // Two independent choices, each with its own default: the loading direction on Panel4, and
    // earthquake or wind on Panel6. Panel6 starts hidden, so its default already holds before the
    // user can see it.
    RadioButton3.set_checked(true);
    RadioButton1.set_checked(true);

    TabControl5.set_tabs({"Ｘ方向", "Ｙ方向"});
    std::vector<std::string> x_lines, y_lines;
    // Tab index and grid line number differ by one: tab 0 is X1 or Y1, and tab 19 is X20 or Y20.
    for (int line = 1; line <= 20; ++line) {
        x_lines.push_back("X" + std::to_string(line));
        y_lines.push_back("Y" + std::to_string(line));
    }
    TabControl3.set_tabs(x_lines);
    TabControl4.set_tabs(y_lines);
    for (platform::TabControl* tabs : {&TabControl5, &TabControl3, &TabControl4})
        tabs->set_tab_index(0);
    // These panes hold the notice from the start, so they are not blank before any results have
    // been written into them.
    for (platform::RichEdit* pane : {&RichEdit24, &RichEdit26, &RichEdit28})
        pane->add_line(not_specified_text);
}

// Runs from general settings to particular ones: each text pane first gets the common font and
// client alignment, then single panes receive their own font or are moved to the bottom of their
// page. Moving the common loop further down would undo those exceptions.
void TDspout::lay_out() {
    Panel60.set_height(44);
    Panel60.set_align(platform::Align::bottom);
    RadioGroup36.set_bounds(4, 2, 300, 40);
    Panel60.hide();
    PageControl1.set_align(platform::Align::client);
    for (platform::PageControl* pages :
         {&PageControl2, &PageControl3, &PageControl4, &PageControl5, &PageControl6, &PageControl7,
          &PageControl8, &PageControl9, &PageControl10, &PageControl11})
        pages->set_align(platform::Align::client);

    for (platform::TextView* pane : text_panes()) {
        pane->set_font(pane_font, pane_font_height);
        pane->set_scroll_bars(platform::ScrollBars::both);
        pane->set_align(platform::Align::client);
        pane->set_follows_last_line(false);
    }
    // These three panes differ from the common font height of 12, so their fonts are set after the
    // loop.
    RichEdit18.set_font(pane_font, 13);
    Memo21.set_font(pane_font, 15);
    Memo22.set_font(pane_font, 15);

    // The small labels of the page routines (Label4 renders the pages when clicked); the
    // hidden ones exist only for their click handlers.
    Panel1.set_height(14);
    Panel1.set_align(platform::Align::top);
    Label4.set_bounds(2, 1, 12, 12);
    hide_all({&Button11, &Label1, &Label2, &Label3, &Label5, &Label6, &Label10, &Label11,
              &Label12, &Label13, &Label22, &Label23, &Label29, &Label31, &Label32, &Label35,
              &Label36, &Label37, &Label51});
    // Automatic sizing is turned off first, so that the 8 by 8 bounds hold whatever the caption.
    // The panel height serves here as the left position, 128, so changing that constant moves
    // these labels too.
    for (platform::Label* small : {&Label7, &Label8, &Label9}) {
        small->set_auto_size(false);
        small->set_bounds(selector_panel_height, 2, 8, 8);
    }

    // Wall design.
    place_selector_panel(Panel2);
    place_in_row({{&RadioGroup1, 100}});
    place_text_below(RichEdit3);
    place_plan_figure(ScrollBox3, Image3);
    place_selector_panel(Panel3);
    place_in_row({{&RadioGroup27, 100}, {&RadioGroup28, 140}});
    place_text_below(RichEdit23);
    place_plan_figure(ScrollBox15, Image15);
    TabControl5.set_height(tab_row_height);
    TabControl5.set_align(platform::Align::top);
    place_figure(ScrollBox19, Image19, 637, 481, 637, 481);

    // Wall stresses: the loading buttons and what each wall shows above the two frames.
    Panel4.set_height(72);
    Panel4.set_align(platform::Align::top);
    RadioButton3.set_bounds(8, 6, 140, 20);
    RadioButton4.set_bounds(8, 26, 140, 20);
    RadioButton5.set_bounds(8, 46, 140, 20);
    Panel5.set_bounds(160, 4, 220, 64);
    Label16.set_bounds(6, 4, 200, 18);
    Label17.set_bounds(6, 22, 200, 18);
    Label18.set_bounds(6, 40, 200, 18);
    Panel6.set_bounds(390, 4, 130, 64);
    Panel6.hide();
    RadioButton1.set_bounds(6, 6, 120, 20);
    RadioButton2.set_bounds(6, 30, 120, 20);
    for (platform::TabControl* tabs : {&TabControl3, &TabControl4}) {
        tabs->set_height(tab_row_height);
        tabs->set_align(platform::Align::top);
    }
    place_figure(ScrollBox1, Image1, 1098, figure_side, figure_range, figure_range);
    place_figure(ScrollBox2, Image2, 1098, figure_side, figure_range, figure_range);

    // Axial forces.
    Panel7.set_height(56);
    Panel7.set_align(platform::Align::top);
    RadioGroup8.set_bounds(4, 2, 200, 50);
    RadioGroup8.set_columns(2);
    place_selector_panel(Panel8);
    place_in_row({{&RadioGroup4, 100}});
    place_plan_figure(ScrollBox6, Image6);
    place_selector_panel(Panel9);
    place_in_row({{&RadioGroup5, 100}, {&RadioGroup31, 110}, {&RadioGroup9, 140}});
    Label19.set_bounds(380, 30, 200, 18);
    Label20.set_bounds(380, 52, 200, 18);
    place_plan_figure(ScrollBox7, Image7);
    place_selector_panel(Panel10);
    place_in_row({{&RadioGroup6, 100}, {&RadioGroup32, 110}});
    // Takes the same place as Label21 and Label24, which also start at 240, and therefore starts
    // hidden. Whatever shows this selector has to deal with the two labels as well.
    RadioGroup10.set_bounds(240, 4, 140, selector_panel_height - 8);
    RadioGroup10.hide();
    Label21.set_bounds(240, 30, 260, 18);
    Label24.set_bounds(240, 52, 260, 18);
    place_plan_figure(ScrollBox8, Image8);

    // Column design; the check page's figure and switches stand left of its text.
    place_selector_panel(Panel11);
    place_in_row({{&RadioGroup12, 100}});
    TabControl2.set_height(tab_row_height);
    TabControl2.set_align(platform::Align::top);
    Panel37.set_width(170);
    Panel37.set_align(platform::Align::left);
    Image12.set_bounds(6, 4, 158, 158);
    RadioGroup34.set_bounds(6, 168, 158, 104);
    RadioGroup21.set_bounds(6, 276, 158, 50);
    RadioGroup21.set_columns(2);
    Button8.set_bounds(6, 330, 158, 24);
    Button1.set_bounds(6, 358, 158, 24);
    place_selector_panel(Panel12);
    place_in_row({{&RadioGroup26, 100}});
    place_text_below(Memo22);
    place_plan_figure(ScrollBox14, Image14);

    // Beams.
    place_selector_panel(Panel13);
    place_in_row({{&RadioGroup11, 110}});
    Label14.set_bounds(124, 10, 420, 18);
    Label15.set_bounds(124, 32, 420, 18);
    Label25.set_bounds(124, 58, 200, 18);
    Label26.set_bounds(124, 78, 200, 18);
    place_figure(ScrollBox10, Image10, 1098, figure_side, 1100, figure_range);
    TabControl1.set_height(tab_row_height);
    TabControl1.set_align(platform::Align::top);
    // The beam figure is tall: the selector and switches stand beside it, so that the
    // panel fits the window at its first size.
    Panel36.set_width(332);
    // The figure ends at 164 and the second column runs from 170 to 328, within the panel's 332.
    // The lowest button ends at 290, a little below the figure's 277; stacked under the figure,
    // the switches would reach much further down.
    Panel36.set_align(platform::Align::left);
    Image11.set_bounds(6, 4, 158, 273);
    RadioGroup35.set_bounds(170, 4, 158, 104);
    RadioGroup16.set_bounds(170, 112, 158, 46);
    RadioGroup16.set_columns(2);
    RadioGroup17.set_bounds(170, 160, 158, 46);
    RadioGroup17.set_columns(2);
    // The paired buttons fill the column exactly: 76 + 6 + 76 = 158, the width of the selectors
    // above them.
    Button9.set_bounds(170, 210, 76, 24);
    Button2.set_bounds(252, 210, 76, 24);
    Button10.set_bounds(170, 238, 158, 24);
    Button3.set_bounds(170, 266, 158, 24);
    place_selector_panel(Panel14);
    place_in_row({{&RadioGroup25, 110}});
    place_text_below(Memo21);
    place_plan_figure(ScrollBox13, Image13);

    // Joints.
    place_selector_panel(Panel15);
    place_in_row({{&RadioGroup30, 100}});
    place_plan_figure(ScrollBox17, Image17);

    // Eccentricity.
    Label27.set_height(20);
    Label27.set_align(platform::Align::top);
    place_selector_panel(Panel16);
    place_in_row({{&RadioGroup2, 100}});
    Label28.set_bounds(120, 30, 80, 18);
    Label30.set_bounds(120, 52, 80, 18);
    place_text_below(RichEdit10);
    place_plan_figure(ScrollBox4, Image4);
    place_selector_panel(Panel17);
    place_in_row({{&RadioGroup3, 100}, {&RadioGroup33, 110}});
    place_text_below(RichEdit11);
    place_plan_figure(ScrollBox5, Image5);
    place_selector_panel(Panel18);
    place_in_row({{&RadioGroup7, 100}});
    Label33.set_bounds(120, 30, 80, 18);
    Label34.set_bounds(120, 52, 80, 18);
    place_text_below(RichEdit15);
    place_figure(ScrollBox9, Image9, 1014, 1006, figure_range, figure_range);
    place_selector_panel(Panel19);
    place_in_row({{&RadioGroup29, 100}});
    place_text_below(RichEdit2);
    place_plan_figure(ScrollBox16, Image16);

    // Foundations: the legend of the figure beside its contents selector.
    Panel20.set_width(170);
    Panel20.set_align(platform::Align::left);
    RadioGroup53.set_bounds(4, 4, 160, 150);
    Label50.set_bounds(6, 162, 160, 200);
    place_plan_figure(ScrollBox27, Image27);
    Panel21.set_width(170);
    Panel21.set_align(platform::Align::left);
    RadioGroup54.set_bounds(4, 4, 160, 84);
    Label52.set_bounds(6, 96, 160, 200);
    place_plan_figure(ScrollBox28, Image28);

    // Curves; the table of a yield point or of the ultimate strength beside the graph.
    place_selector_panel(Panel22);
    place_in_row({{&RadioGroup13, 100}, {&RadioGroup14, 100}, {&RadioGroup15, 140}});
    Panel63.set_width(360);
    Panel63.set_align(platform::Align::right);
    Panel63.hide();
    place_figure(ScrollBox18, Image18, 624, 498, 624, 498);
}

// Page routines take no argument and read the selectors themselves, so the same wrapped routine
// can be bound to a label and to every selector of its page without knowing which of them fired.
void TDspout::bind_handlers() {
    // A page drawn or printed from its selector shows the zone chosen, and leaves the zone,
    // the loaded case and what it changes in the model for its own figures as it found them;
    // the check switches below keep what they set.
    const auto page = [this](void (TDspout::*draw)()) {
        // Only the routine is fixed at binding time. The zone is asked for at each call, so a
        // handler follows the selector as it stands when it fires.
        return [this, draw] {
            const output_state_scope kept_state;
            // Declared after kept_state and therefore destroyed before it: the whole building
            // comes back first, and the saved output state is put back last. In the opposite
            // order, the recalculation on leaving the zone could change the state just restored.
            const chosen_zone_scope zone(chosen_zone());
            (this->*draw)();
        };
    };
    on_create = [this] { FormCreate(); };
    on_resize = [this] { FormResize(); };
    on_activate = [this] { FormActivate(); };
    on_deactivate = [this] { FormDeactivate(); };
    // Bound without the wrapper, since a change of page goes back to the whole building and is
    // meant to leave the recalculated results in place.
    PageControl1.on_change = [this] { PageControl1Change(); };
    // Also bound without the wrapper: Button11Click opens its own zone scope, and wrapping it
    // would load the zone twice.
    RadioGroup36.on_click = [this] { Button11Click(); };
    // Printing goes through the wrapper like drawing, so the printed page shows the same zone as
    // the one on screen.
    Print1.on_click = page(&TDspout::Print1Click);
    bind_switch_and_scale_handlers();

    Label5.on_click = RadioGroup1.on_click = page(&TDspout::Label5Click);
    Label29.on_click = RadioGroup27.on_click = RadioGroup28.on_click = page(&TDspout::Label29Click);
    Label35.on_click = TabControl5.on_change = page(&TDspout::Label35Click);
    for (platform::Control* control :
         std::initializer_list<platform::Control*>{&Label6, &RadioButton1, &RadioButton2,
                                                    &RadioButton3, &RadioButton4, &RadioButton5})
        control->on_click = page(&TDspout::Label6Click);
    for (platform::TabControl* tabs : {&TabControl3, &TabControl4})
        tabs->on_change = page(&TDspout::Label6Click);
    // Label6Click also runs when the inner tabs of the beam and column pages change, so an edit to
    // it affects more than the wall stress page.
    for (platform::PageControl* pages : {&PageControl5, &PageControl6, &PageControl7})
        pages->on_change = page(&TDspout::Label6Click);
    RadioGroup8.on_click = page(&TDspout::RadioGroup8Click);
    Label7.on_click = RadioGroup4.on_click = page(&TDspout::Label7Click);
    Label8.on_click = RadioGroup5.on_click = RadioGroup9.on_click = RadioGroup31.on_click =
        page(&TDspout::Label8Click);
    Label9.on_click = RadioGroup6.on_click = RadioGroup10.on_click = RadioGroup32.on_click =
        page(&TDspout::Label9Click);
    RadioGroup12.on_click = page(&TDspout::RadioGroup12Click);
    TabControl2.on_change = page(&TDspout::TabControl2Change);
    RadioGroup34.on_click = page(&TDspout::RadioGroup34Click);
    RadioGroup26.on_click = page(&TDspout::RadioGroup26Click);
    Label13.on_click = RadioGroup11.on_click = page(&TDspout::Label13Click);
    TabControl1.on_change = page(&TDspout::TabControl1Change);
    RadioGroup35.on_click = page(&TDspout::RadioGroup35Click);
    // The grouping plan and the ratio table share one routine, reached from either label or from
    // the storey selector.
    Label22.on_click = Label23.on_click = RadioGroup25.on_click = page(&TDspout::Label22Click);
    Label32.on_click = RadioGroup30.on_click = page(&TDspout::Label32Click);
    Label10.on_click = RadioGroup2.on_click = page(&TDspout::Label10Click);
    Label11.on_click = RadioGroup3.on_click = RadioGroup33.on_click = page(&TDspout::Label11Click);
    Label12.on_click = RadioGroup7.on_click = page(&TDspout::Label12Click);
    Label31.on_click = RadioGroup29.on_click = page(&TDspout::Label31Click);
    Label50.on_click = RadioGroup53.on_click = page(&TDspout::Label50Click);
    Label51.on_click = page(&TDspout::Label51Click);
    Label52.on_click = RadioGroup54.on_click = page(&TDspout::Label52Click);
    Label36.on_click = page(&TDspout::Label36Click);
    Label37.on_click = RadioGroup13.on_click = RadioGroup14.on_click = RadioGroup15.on_click =
        page(&TDspout::Label37Click);
}

// Both lay_out and FormResize work from this list. A text pane missing from it would get neither
// the fixed-pitch font that lines up the tables nor the scroll bars, and would not be repainted on
// resizing.
std::vector<platform::TextView*> TDspout::text_panes() {
    return {&RichEdit1,  &RichEdit2,  &RichEdit3,  &RichEdit4,  &RichEdit5,  &RichEdit6,
            &RichEdit7,  &RichEdit8,  &RichEdit9,  &RichEdit10, &RichEdit11, &RichEdit12,
            &RichEdit13, &RichEdit14, &RichEdit15, &RichEdit16, &RichEdit17, &RichEdit18,
            &RichEdit19, &RichEdit20, &RichEdit21, &RichEdit22, &RichEdit23, &RichEdit24,
            &RichEdit25, &RichEdit26, &RichEdit27, &RichEdit28, &Memo6,      &Memo21,
            &Memo22};
}

// The cast lets a const method hand out pointers through which callers can change the controls; it
// is valid as long as the window object itself is not const. On the two check pages Panel37 and
// Panel36 carry the menu instead of the images they hold, and the panes under TabSheet40 are not
// listed, so they carry none.
std::vector<platform::Control*> TDspout::panes_with_popup() const {
    auto* self = const_cast<TDspout*>(this);
    return {&self->RichEdit1,  &self->Image3,     &self->RichEdit3,  &self->RichEdit4,
            &self->RichEdit5,  &self->RichEdit6,  &self->RichEdit7,  &self->RichEdit20,
            &self->Image15,    &self->RichEdit23, &self->Image19,    &self->Image1,
            &self->Image2,     &self->RichEdit8,  &self->Image6,     &self->Image7,
            &self->Image8,     &self->RichEdit14, &self->Panel37,    &self->RichEdit19,
            &self->Image14,    &self->Memo22,     &self->Image10,    &self->Panel36,
            &self->RichEdit18, &self->Image13,    &self->Memo21,     &self->RichEdit21,
            &self->Image17,    &self->RichEdit13, &self->RichEdit12, &self->RichEdit22,
            &self->RichEdit17, &self->Image4,     &self->RichEdit10, &self->Image5,
            &self->RichEdit11, &self->Image16,    &self->RichEdit2,  &self->RichEdit9,
            &self->Image9,     &self->RichEdit15, &self->RichEdit16, &self->Image27,
            &self->RichEdit27, &self->Image28,    &self->Memo6};
}

void TDspout::FormCreate() { set_bounds(45, 45, 730, 588); }

void TDspout::FormResize() {
    // The text panes but the table beside the simplified rigidity centre.
    for (platform::TextView* pane : text_panes())
        if (pane != &RichEdit2)
        pane->repaint();
}

// Only ever shows the panel, so callers hide it first; otherwise it would stay visible on a page
// that takes no zone. The two pages are the wall design and the eccentricity page.
void TDspout::show_zone_panel_on_wall_pages() {
    const platform::Control* page = PageControl1.active_page();
    if (vkcom.zone_info.zone_analysis_flag != 0 && (page == &TabSheet2 || page == &TabSheet10))
        Panel60.show();
}

// Resets the model's zone and the selector together, so that they cannot disagree. It does not
// recalculate; callers that need fresh results do that afterwards.
void TDspout::return_to_whole_building() {
    calc_steps().select_zone(0);
    // Holds back the selector's click handler while the index is set from code. Otherwise
    // Button11Click would run from here, recalculating and redrawing in the middle of the caller's
    // own sequence.
    const platform::QuietChanges quiet(RadioGroup36);
    RadioGroup36.set_item_index(0);
}

// Decides the panel's visibility anew each time, as the zone flag may have changed while another
// window was active. Nothing is recalculated, so the pages keep showing the last results.
void TDspout::FormActivate() {
    Panel60.hide();
    show_zone_panel_on_wall_pages();
}

// The zone is reset before the recalculation, so that the results left behind for other windows
// are those of the whole building.
void TDspout::FormDeactivate() {
    return_to_whole_building();
    Panel60.hide();
    recalc_for_output();
}

// The order matters: the building is made whole, then recalculated, then drawn, because
// Label4Click renders existing results. The recalculation also runs when the building is not
// split; only the zone reset depends on the flag.
void TDspout::PageControl1Change() {
    Panel60.hide();
    if (vkcom.zone_info.zone_analysis_flag != 0) {
        return_to_whole_building();
        show_zone_panel_on_wall_pages();
    }
    recalc_for_output();
    Label4Click();
}

// Draws from the results at hand without recalculating. That is enough because the whole building
// is already loaded between handlers, so only the selector may still point at a zone.
void TDspout::show_whole_building_pages() {
    if (chosen_zone() != 0) return_to_whole_building();
    Label4Click();
}

// Gives 0 whenever zone analysis is off, even if the selector still stands on a zone, and also for
// a selector without a selection or with an unexpected index.
int TDspout::chosen_zone() const {
    if (vkcom.zone_info.zone_analysis_flag == 0) return 0;
    const int zone = RadioGroup36.item_index();
    return zone == 1 || zone == 2 ? zone : 0;
}

// The scope spans the whole method, so a chosen zone stays loaded until Label4Click has drawn the
// page and is released on return. With 全体 chosen there is no zone to load, so the recalculation is
// asked for explicitly.
void TDspout::Button11Click() {
    if (vkcom.zone_info.zone_analysis_flag == 0) return;
    const chosen_zone_scope zone(chosen_zone());
    // The whole building's pages are worked out anew as well.
    if (chosen_zone() == 0) recalc_for_output();
    Label4Click();
}
