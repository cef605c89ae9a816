// The page handlers of the result window: for the storey, case, kind or contents chosen on
// a page, its panes emptied and filled by the report writers and figure drawers.
#include "results/result_window/page_handlers.h"
#include "calc/foundation/foundation_queries.h"
#include "results/result_window/pane_writing.h"

#include "calc/calc_steps.h"
#include "calc/wall_strengths.h"
#include "diagnosis/curve_graph.h"
#include "diagnosis/curve_report_tables.h"
#include "drawings/centroid_plan.h"
#include "drawings/foundation/foundation_plan.h"
#include "drawings/hardware_plan.h"
#include "drawings/projected_area_figure.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/output_context.h"
#include "output/text_targets.h"
#include "output/wall_plan.h"
#include "platform/canvas.h"
#include "platform/text.h"
#include "report/art46_wall_quantity.h"
#include "report/axial_force_plans.h"
#include "report/beam_check_block.h"
#include "report/column_check_pages.h"
#include "report/effective_wall_tables.h"
#include "report/foundation/contact_pressure_pages.h"
#include "report/foundation/foundation_run_pages.h"
#include "report/foundation_list_tables.h"
#include "report/member_design/centre_tables.h"
#include "report/member_design/column_axial_pages.h"
#include "report/member_design/member_result_tables.h"
#include "report/member_design/section_group_lists.h"
#include "report/member_plans.h"
#include "report/quarter_division_tables.h"
#include "report/wall_strength_elevation.h"
#include "results/figures/check_figures.h"
#include "results/figures/check_switches.h"
#include "results/figures/check_tabs.h"
#include "results/figures/wind_area_figure.h"
#include "results/result_window/result_window_form.h"
#include "results/result_window/selector_rules.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Fills the table through which most handlers reach the writers and drawers. Going through the
// table instead of calling the functions directly lets a single entry be replaced without touching
// the handlers.
result_page_routines program_routines() {
    result_page_routines r;
    r.compute_wall_quantities = compute_wall_quantities;
    r.print_effective_wall_length_table = print_effective_wall_length_table;
    r.draw_wall_plan_figure = draw_wall_plan_figure;
    r.set_effective_wall_strengths = set_effective_wall_strengths;
    r.print_quarter_division_table = print_quarter_division_table;
    r.draw_projected_area_figure = draw_projected_area_figure;
    r.draw_wind_area_figure = draw_wind_area_figure;
    r.draw_wall_strength_elevation = draw_wall_strength_elevation;
    r.print_column_axial_long_term = print_column_axial_long_term;
    r.print_column_axial_snow = print_column_axial_snow;
    r.draw_column_axial_force_plan = draw_column_axial_force_plan;
    r.draw_horizontal_axial_force_plan = draw_horizontal_axial_force_plan;
    r.draw_uplift_plan = draw_uplift_plan;
    r.print_column_section_table = print_column_section_table;
    r.print_section_group_list = print_section_group_list;
    r.draw_member_grouping_plan = draw_member_grouping_plan;
    r.draw_beam_depth_plan = draw_beam_depth_plan;
    r.print_beam_check_ratio_table = print_beam_check_ratio_table;
    r.draw_hardware_plan = draw_hardware_plan;
    r.print_gravity_centre_table = print_gravity_centre_table;
    r.print_rigidity_centre_table = print_rigidity_centre_table;
    r.print_area_centroid_table = print_area_centroid_table;
    r.draw_simple_centroid_plan = draw_simple_centroid_plan;
    r.print_rigidity_centre_table_alt = print_rigidity_centre_table_alt;
    r.draw_foundation_diagram = draw_foundation_diagram;
    r.print_foundation_shape_list = print_foundation_shape_list;
    r.print_foundation_rebar_list = print_foundation_rebar_list;
    r.print_opening_rebar_list = print_opening_rebar_list;
    r.write_foundation_beam_design = write_foundation_beam_design;
    r.find_curve_load_maximum = find_curve_load_maximum;
    r.draw_storey_curve_graph = draw_storey_curve_graph;
    r.out_yield_point_table = out_yield_point_table;
    r.out_ultimate_strength_table = out_ultimate_strength_table;
    return r;
}

}  // namespace

// The table is built on the first call and then lives as long as the program. It is returned by
// reference, so an entry changed by a caller stays changed for later handlers until
// reset_page_routines() runs.
result_page_routines& page_routines() {
    static result_page_routines routines = program_routines();
    return routines;
}

// Assigns over the existing object instead of making a new one, so references already taken from
// page_routines() stay valid and see the restored entries.
void reset_page_routines() { page_routines() = program_routines(); }

namespace {

// Screen figures are drawn in model units with y flipped at the foot of the image.
constexpr double screen_flip_height = 997.0;
constexpr int memo_kind = 4;

// While alive the page's flip height is in force; the one it replaced is kept in the
// flip-height slot of view_save and put back afterwards.
class screen_flip_scope {
public:
    explicit screen_flip_scope(double flip_height = screen_flip_height)
        : kept_(output_ctx.page_flip_height) {
        // The old height goes both to the shared slot and to kept_. The destructor reads kept_, so
        // a nested scope that overwrites the slot does not change what the outer one puts back.
        output_ctx.view_save[1] = kept_;
        output_ctx.page_flip_height = flip_height;
    }
    ~screen_flip_scope() { output_ctx.page_flip_height = kept_; }
    // A copy would put the height back a second time, at the end of its own life, so copying is
    // ruled out.
    screen_flip_scope(const screen_flip_scope&) = delete;
    screen_flip_scope& operator=(const screen_flip_scope&) = delete;

private:
    double kept_;
};


// Brings a figure drawn in an image of a scroll box into view: whole, in the middle of the
// box's visible part, where that is tall enough for it, and from its top, as a page is
// read, where it is not. The figure stands on the bottom of a taller image, so a plan shown
// from the bottom left its far grid lines above a short pane.
void bring_figure_into_view(platform::Image& image) {
    // The cast gives null when the image does not stand directly in a scroll box; there is then
    // nothing to scroll.
    auto* box = dynamic_cast<platform::ScrollBox*>(image.parent());
    if (!box) return;
    const platform::Bitmap::RowBand rows = image.picture().drawn_rows();
    // An empty band means nothing was drawn, so the box keeps its position.
    if (rows.end == rows.first) return;
    // The band counts rows from the top of the picture, with end one past the last; adding the
    // image's top turns its first row into a position in the box.
    const int first = image.top() + rows.first, height = rows.end - rows.first;
    const int visible = box->visible_height();
    // With 400 rows visible, a figure 200 high starting at 700 gives 700 - 100 = 600, which leaves
    // 100 rows free above and below it. One starting at 50 would give -50 and is held at 0. A
    // figure 500 high is too tall, so the position is its first row, 700.
    box->set_vertical_position(height > visible ? first : std::max(0, first - (visible - height) / 2));
}

// While alive the image is being drawn; at its end the figure is brought into view.
class figure_in_view {
public:
    // Keeps a reference, so the image must outlive this object. The drawn rows are read in the
    // destructor, which is why the object has to stay alive until the last drawing call.
    explicit figure_in_view(platform::Image& image) : image_(image) {}
    ~figure_in_view() { bring_figure_into_view(image_); }
    figure_in_view(const figure_in_view&) = delete;
    figure_in_view& operator=(const figure_in_view&) = delete;

private:
    platform::Image& image_;
};

// Makes the image the current canvas, all white, for the figure drawn while the result
// lives; the figures stand on the bottom edge of their image (y flipped at 997). The box
// shows the bottom while the figure is drawn.
[[nodiscard]] figure_in_view start_image(platform::Image& image) {
    if (auto* box = dynamic_cast<platform::ScrollBox*>(image.parent()))
        box->set_vertical_position(box->vertical_range());
    // The drawing routines are not handed an image, so the canvas selected here decides where
    // their output lands. Call start_image() for an image directly before drawing its figure, and
    // again before moving on to another image.
    select_canvas(image.name().c_str());
    platform::Canvas& canvas = image.canvas();
    // The brush must be set before fill_rect, which paints with it. The fill covers the full
    // image, so nothing of the previous figure remains when the handler then draws nothing.
    canvas.brush = {platform::colour_white, platform::BrushStyle::solid};
    canvas.fill_rect({0, 0, image.width(), image.height()});
    // The object is built straight in the caller's variable, so its destructor runs once, at the
    // end of the caller's block. A discarded result would be destroyed at once, before anything is
    // drawn, hence the nodiscard mark.
    return figure_in_view(image);
}

// last is the highest index accepted, itself included. With last = 4, item 4 gives 4, while 5, or
// -1 for no selection, falls back to 0.
int selected_or_zero(const platform::RadioGroup& group, int last) {
    const int item = group.item_index();
    return item >= 0 && item <= last ? item : 0;
}

// The loading direction of a "加力方向" selector as an analysis case.
int analysis_case_of(const platform::RadioGroup& group) { return selected_or_zero(group, 4); }

// Looks at the heavy snow flag alone: 2 when it is set, otherwise 1, even if no snow load is set
// at all. Use snow_set() to ask whether there is any.
int snow_kind() { return vkcom.general_items.heavy_snow_flag != 0 ? 2 : 1; }

bool snow_set() {
    return vkcom.general_items.heavy_snow_flag != 0 || vkcom.general_items.snow_load_flag != 0;
}

// The floors that carry foundation beams, from the top floor down; the first floor is left
// out while it is not timber.
template <class Action>
void for_each_foundation_floor(Action action) {
    // Floors count from 0 here, so starting at 1 leaves out the first floor. With kai = 2 the loop
    // visits floors 1 and 0, or just floor 1 for a structure kind above 1; with kai = 1 and such a
    // kind it visits none.
    const int lowest = vkcom.building_shape.structure_kind > 1 ? 1 : 0;
    for (int floor = vkcom.kai - 1; floor >= lowest; --floor)
        if (calc_steps().floor_has_foundation_beams(floor) == 1) action(floor);
}

// Grades count from 1 while the array counts from 0: grade 1 reads names[0]. Zero, negative grades
// and grades past the end of the array give an empty name instead of an out-of-range read.
std::string timber_name(int grade) {
    const auto& names = vkcom.wood_stresses.wood_kind_names;
    if (grade < 1 || grade > static_cast<int>(sizeof names / sizeof names[0])) return "";
    return field_text(names[grade - 1]);
}

// The diagram of the floor loads, whose legend ends with the floor's design load.
constexpr int floor_load_diagram = 12;

// The legends of the foundation diagrams, by item: for a mat foundation and for strip
// footings.
struct diagram_choice {
    int kind;
    const char* mat_legend;
    // Null where strip footings share the mat legend or do not offer the item; diagram_legend()
    // then falls back to mat_legend, which therefore must not be null.
    const char* strip_legend;
};

// The selector's item index is the row index, so the order of the rows has to match the order of
// the items on the page: item 0 draws kind 14, item 1 kind 16. The rows that strip footings may
// use must stay in front, because they are cut off by a count.
const diagram_choice reaction_diagrams[] = {
    {14, "上:長期基礎反力(kN)\n下:長期接地圧(kN/㎡)",
     "上:基礎梁が負担する\n 　鉛直荷重(kN)\n下:単位長さあたりの\n　 荷重(kN/m)"},
    {16, "上:柱軸力集計\n中:当該階床荷重等\n下:立ち上がり部重量\n\n※単位(kN)", nullptr},
    {floor_load_diagram,
     "上:追加等分布荷重\n 　(kN/m)\n中:追加荷重(kN)\n下:床荷重負担幅(m)\n\n\n1階床\n柱･梁･基礎用"
     "設計荷重\n ＝",
     nullptr},
    {15, "上:基礎梁が負担する\n　 鉛直荷重(kN)\n下:単位長さあたりの\n　 荷重(kN/m)", nullptr},
    {13, "亀甲分割した負担\n荷重(kN)", nullptr},
    {18, "上:基礎梁が負担する\n　 荷重(kN)\n下:単位長さあたりの\n　 荷重(kN/m)", nullptr},
};

// Indexed by item like the table above: item 0 draws kind 9, item 1 kind 8 and item 2 kind 7. The
// last row has one legend for both foundation types.
const diagram_choice layout_diagrams[] = {
    {9,
     "・基礎梁位置\n　上:地盤上の立上\n　 　がり高さ\n　下:立上がり幅\n\n・床位置\n　底盤厚\n\n※単位"
     "(mm)",
     "基礎形状№"},
    {8,
     "K:基礎梁配筋ﾘｽﾄ№\nJ:人通口下配筋ﾘｽﾄ№\n  ※J:K…基礎梁配筋\n　　 　　ﾘｽﾄを使用\nT:底盤部分配筋\n"
     "  （基礎梁配筋ﾘｽﾄ№）\n\n矢印:配筋方向",
     "K:基礎梁配筋ﾘｽﾄ№\nJ:人通口下配筋ﾘｽﾄ№\n  ※J:K…基礎梁配筋\n　　 　　ﾘｽﾄを使用"},
    {7,
     "上:開口高さ\n中:開口幅\n下:直交する部材との\n 　交点(下･左)から\n　 の距離\n\n※単位(mm)",
     nullptr},
};

// Strip footings offer the first three reaction diagrams only.
constexpr int strip_reaction_items = 3;

std::string diagram_legend(const diagram_choice& choice) {
    const char* legend =
        !mat_foundation() && choice.strip_legend ? choice.strip_legend : choice.mat_legend;
    // Only the floor load legend ends in an open "＝" that needs a number. The stored value is
    // divided by 1000 and shown with three decimals, so 1800 is appended as "1.800(kN/m2)".
    if (choice.kind != floor_load_diagram) return legend;
    // The first load kind's design load of columns, beams and foundations, in kN/m2.
    return legend + platform::format_text("%.3f(kN/m2)", vkcom.kkjv[0].kval[1] / 1000.0);
}

// The foundation diagrams of every floor with foundation beams into the image, the legend
// of the chosen item into the label.
void draw_foundation_diagrams(platform::Image& image, platform::RadioGroup& contents,
                              platform::Label& legend, const diagram_choice* choices,
                              int choice_count, int strip_items) {
    // Declared before the figure, so it is destroyed after it: the flip height stays in force
    // until the figure has been brought into view.
    const screen_flip_scope flip;
    image.hide();
    const figure_in_view figure = start_image(image);
    // An item that strip footings do not offer is moved to the first one before the index is read,
    // so that selector, figure and legend agree. With strip_items = 3, item 4 becomes 0 while item
    // 2 stays. The change is made under QuietChanges, held for this block alone.
    if (!mat_foundation() && contents.item_index() >= strip_items) {
        const platform::QuietChanges quiet(contents);
        contents.set_item_index(0);
    }
    // The index is limited to the rows of the table, so no selection reads row 0 instead of memory
    // before the array.
    const int item = selected_or_zero(contents, choice_count - 1);
    const diagram_choice& choice = choices[item];
    // The image is cleared once, before this loop, so the diagrams of all the floors visited end
    // up together in one picture. If no floor has foundation beams the picture stays white, but
    // the legend is still set.
    for_each_foundation_floor(
        [&](int floor) { page_routines().draw_foundation_diagram(choice.kind, floor); });
    legend.set_caption(diagram_legend(choice));
    // Runs before the figure object is destroyed, so the box is scrolled with the image already
    // shown.
    image.show();
}

// The figure of the selected checked member, drawn into its image by the figure routine.
void draw_check_figure(platform::Image& image, void (*draw)()) {
    const hidden_while_filled hidden(image);
    draw();
}

}  // namespace

void TDspout::Label5Click() {
    const screen_flip_scope flip;
    // Stays in force to the end of the handler, so the table and the wall plan below are made
    // under the same strengths.
    const wall_strengths_scope allowable_stress_strengths(1);
    result_page_routines& r = page_routines();
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup1, selector_rule::storeys_with_penthouse));
    {
        // The inner block ends the hiding of the text pane before the figure is started, so the
        // two panes are finished one after the other.
        const hidden_while_filled hidden(RichEdit3);
        start_rich_edit(RichEdit3);
        if (at.chosen) {
            // The quantities are computed before the table is printed, on every run of the handler
            // with a chosen storey.
            r.compute_wall_quantities();
            r.print_effective_wall_length_table(0, at.storey);
        }
    }
    const hidden_while_filled hidden(Image3);
    // Declared after the hiding object and so destroyed before it: the figure is scrolled into
    // view while that object is still in force.
    const figure_in_view figure = start_image(Image3);
    // Storeys above kai plus the penthouse flag get no plan. With kai = 2 and the flag at 1,
    // storeys up to 3 are drawn; beyond that the image stays white.
    if (at.chosen && at.storey <= vkcom.kai + vkcom.penthouse_flag)
        r.draw_wall_plan_figure(0, 1, 0, at.floor);
}

void TDspout::Label29Click() {
    const screen_flip_scope flip;
    result_page_routines& r = page_routines();
    calc_steps().select_analysis_case(0);
    // Opened before set_effective_wall_strengths() is called and closed after the figure, so the
    // strengths set for the table also hold for the wall plan.
    const wall_strengths_scope kept_strengths;
    const storey_choice at =
        chosen_storey(selector_rule::storeys, apply_selector_rule(RadioGroup27, selector_rule::storeys));
    {
        const hidden_while_filled hidden(RichEdit23);
        start_rich_edit(RichEdit23);
        if (at.chosen) {
            r.set_effective_wall_strengths(0);
            // The last argument is 1 for the second item of the selector and 0 for anything else,
            // including no selection.
            r.print_quarter_division_table(0, at.storey, RadioGroup28.item_index() == 1 ? 1 : 0);
        }
    }
    {
        const hidden_while_filled hidden(Image15);
        const figure_in_view figure = start_image(Image15);
        if (at.chosen) r.draw_wall_plan_figure(0, 0, 1, at.floor);
    }
}

void TDspout::Label35Click() {
    // This figure uses a flip height of 320 instead of the 997 of the plans, so its foot lies
    // higher in the image.
    const screen_flip_scope flip(320.0);
    const figure_in_view figure = start_image(Image19);
    // The tab order is the reverse of the direction numbers: the first tab draws direction 1, any
    // other tab direction 0.
    const int direction = TabControl5.tab_index() == 0 ? 1 : 0;
    // The projected areas are shown whole: the scale stays 1.0 until the next scale choice.
    output_ctx.BAIBAI = 1.0;
    // Like the scale, the origin is shared state that this handler sets and does not put back; the
    // flip height is the one setting restored at the end.
    output_ctx.output_origin = {0.0, 0.0};
    if (calc_steps().roof_model_present() == 1)
        page_routines().draw_projected_area_figure(3, direction, Image19.width(), Image19.height());
    else
        page_routines().draw_wind_area_figure(direction);
}

void TDspout::Label6Click() {
    const screen_flip_scope flip;
    // Case 0 holds unless one of the two buttons is checked; they give case 1 and case 4. The case
    // is selected before either elevation is drawn, and stays selected afterwards.
    int analysis_case = 0;
    if (RadioButton4.checked()) analysis_case = 1;
    if (RadioButton5.checked()) analysis_case = 4;
    calc_steps().select_analysis_case(analysis_case);
    const wall_strengths_scope allowable_stress_strengths(1);
    const figure_in_view first_frame = start_image(Image1);
    page_routines().draw_wall_strength_elevation(0, TabControl3.tab_index());
    // Switches the current canvas, so the first elevation must be complete by now. Both frame
    // objects live to the end of the handler, where the second image is brought into view first.
    const figure_in_view second_frame = start_image(Image2);
    page_routines().draw_wall_strength_elevation(1, TabControl4.tab_index());
}

void TDspout::RadioGroup8Click() {
    // The snow item is refreshed on each run, so it follows the current snow settings of the
    // building.
    RadioGroup8.set_item_enabled(1, snow_set());
    const hidden_while_filled hidden(RichEdit8);
    start_rich_edit(RichEdit8);
    // snow_set() is asked again for item 1: if that item is selected while no snow is set, the
    // pane is started but gets no table.
    if (RadioGroup8.item_index() == 0) page_routines().print_column_axial_long_term(0);
    else if (RadioGroup8.item_index() == 1 && snow_set()) page_routines().print_column_axial_snow(0);
}

void TDspout::Label7Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup4, selector_rule::storeys_with_penthouse));
    // Comes before the test on purpose: without a chosen storey the image turns white instead of
    // keeping the plan of an earlier choice.
    const figure_in_view figure = start_image(Image6);
    if (at.chosen) page_routines().draw_column_axial_force_plan(0, 1, at.floor);
}

void TDspout::Label8Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup5, selector_rule::storeys_with_penthouse));
    const figure_in_view figure = start_image(Image7);
    if (!at.chosen) return;
    // The plan call carries no case, so the direction has to be selected beforehand. It stays
    // selected after the handler, which is why handlers that need case 0 select it themselves.
    calc_steps().select_analysis_case(analysis_case_of(RadioGroup31));
    const int kind = RadioGroup9.item_index() < 0 ? 0 : RadioGroup9.item_index();
    page_routines().draw_horizontal_axial_force_plan(at.floor, kind);
}

void TDspout::Label9Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup6, selector_rule::storeys_with_penthouse));
    const hidden_while_filled hidden(Image8);
    const figure_in_view figure = start_image(Image8);
    // An early return is fine here, since the scopes above end by their destructors; the image is
    // left white.
    if (!at.chosen) return;
    calc_steps().select_analysis_case(analysis_case_of(RadioGroup32));
    page_routines().draw_uplift_plan(at.floor);
}

void TDspout::RadioGroup12Click() {
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup12, selector_rule::storeys_with_penthouse));
    const hidden_while_filled hidden(RichEdit14);
    start_rich_edit(RichEdit14);
    if (at.chosen) page_routines().print_column_section_table(at.storey, false);
}

void TDspout::TabControl2Change() {
    // Set before both the figure and the text, as in the other check handlers. The tab list is not
    // rebuilt here: a change of tab picks another entry of the same list.
    figure_report_mode = 0;
    draw_check_figure(Image12, draw_column_check_figure);
    show_column_check();
}

void TDspout::RadioGroup34Click() {
    figure_report_mode = 0;
    // The tabs come first, because the text pane takes its member from the selected tab and the
    // figure is drawn for the same choice. Drawing before this call would use the list of the
    // previous choice.
    build_column_check_tabs();
    draw_check_figure(Image12, draw_column_check_figure);
    show_column_check();
}

void TDspout::show_column_check() {
    const column_check_tab* tab = selected_column_check_tab();
    {
        const hidden_while_filled hidden(RichEdit19);
        start_rich_edit(RichEdit19);
        // A null tab means there is no member to show: the pane is started all the same, so no
        // result of an earlier member is left in it.
        if (tab)
            print_column_check_results(
                {column_check_storey, tab->x_index, tab->y_index, tab->check_index, tab->column_index});
    }
    if (!tab) return;
    // The group shows as printed while any of its columns is.
    const platform::QuietChanges quiet(RadioGroup21);
    // Item 0 stands for printed and item 1 for not printed. The selector only mirrors the stored
    // flag here, so it is set under QuietChanges; without a tab it is left as it was.
    RadioGroup21.set_item_index(column_group_has_output(tab->check_index, 0) == 1 ? 0 : 1);
}

void TDspout::RadioGroup26Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup26, selector_rule::storeys_with_penthouse));
    {
        const hidden_while_filled hidden(Memo22);
        start_text(Memo22, memo_kind);
        // The 1 given to the list is also given to the plan below, and the two must agree;
        // Label22Click passes 0 to both for the beam levels.
        if (at.chosen) page_routines().print_section_group_list(at.storey, 1);
    }
    const hidden_while_filled hidden(Image14);
    const figure_in_view figure = start_image(Image14);
    if (at.chosen) page_routines().draw_member_grouping_plan(at.floor, 1);
}

void TDspout::Label13Click() {
    const screen_flip_scope flip;
    const storey_choice at =
        chosen_storey(selector_rule::beam_levels, apply_selector_rule(RadioGroup11, selector_rule::beam_levels));
    // The stored width is multiplied by 10 to give the millimetres of the caption, so 12 is shown
    // as 120; the cast drops any remaining fraction.
    Label14.set_caption(platform::format_text("梁幅：%d(mm)    図中の数字は算定梁せい(mm)",
                                 static_cast<int>(vkcom.design_beam_width * 10)));
    // A grade outside the name table leaves just the heading, since timber_name() then returns an
    // empty text.
    Label15.set_caption("材種：" + timber_name(vkcom.design_timber_grade));
    const hidden_while_filled hidden(Image10);
    const figure_in_view figure = start_image(Image10);
    if (at.chosen) page_routines().draw_beam_depth_plan(at.level);
}

void TDspout::TabControl1Change() {
    figure_report_mode = 0;
    // The figure comes first and the text pane second, both for the tab just selected; the list of
    // tabs is kept.
    draw_check_figure(Image11, draw_beam_check_figure);
    show_beam_check();
}

void TDspout::RadioGroup35Click() {
    figure_report_mode = 0;
    // The list is built for the level the figure then shows: a missing or disabled level is
    // moved to the building's usual one first.
    apply_selector_rule(RadioGroup35, selector_rule::beam_levels);
    // Must follow the correction of the selector and precede the figure and the text, which both
    // depend on the rebuilt list.
    build_beam_check_tabs();
    draw_check_figure(Image11, draw_beam_check_figure);
    show_beam_check();
}

void TDspout::show_beam_check() {
    const beam_check_tab* tab = selected_beam_check_tab();
    {
        const hidden_while_filled hidden(RichEdit18);
        start_rich_edit(RichEdit18);
        if (tab)
            print_beam_check_results(
                {beam_check_level, tab->x_index, tab->y_index, tab->direction, tab->check_index}, 0);
    }
    // The text pane has already been started, so it is empty, while the two selectors keep their
    // items when there is no member.
    if (!tab) return;
    // The group shows as printed while any of its members is, detailed while any is.
    const platform::QuietChanges quiet_output(RadioGroup16);
    // The two selectors run in opposite senses: here a set flag gives item 0, while for the
    // calculation selector below a set flag gives item 1.
    RadioGroup16.set_item_index(beam_group_has_flag(tab->check_index, 0, 0) == 1 ? 0 : 1);
    const platform::QuietChanges quiet_calculation(RadioGroup17);
    RadioGroup17.set_item_index(
        beam_group_has_flag(tab->check_index, calculation_switch_flag, 1) == 1 ? 1 : 0);
}

void TDspout::Label22Click() {
    const screen_flip_scope flip;
    result_page_routines& r = page_routines();
    const storey_choice at = chosen_storey(
        selector_rule::beam_levels_of_grouping,
        apply_selector_rule(RadioGroup25, selector_rule::beam_levels_of_grouping));
    {
        const hidden_while_filled hidden(Memo21);
        start_text(Memo21, memo_kind);
    }
    // Goes to the text target started just above, so it must stay ahead of start_rich_edit(),
    // which moves the output to the other pane. Levels count from 0 and the list takes a storey,
    // hence the + 1.
    if (at.chosen) r.print_section_group_list(at.level + 1, 0);
    {
        const hidden_while_filled hidden(RichEdit21);
        start_rich_edit(RichEdit21);
        const int lowest = vkcom.building_shape.structure_kind > 1 ? 1 : 0;
        // Covers the levels of the whole building, whatever level is chosen. With kai = 2 and no
        // penthouse it prints the tables of storeys 2 and 1, or of storey 2 alone when the
        // structure kind is above 1.
        for (int level = vkcom.kai + vkcom.penthouse_flag - 1; level >= lowest; --level) {
            // True on the first pass only, so the headings appear once; if the loop has no level
            // to visit, they are left out as well.
            if (level == vkcom.kai + vkcom.penthouse_flag - 1) {
                put_text_line("   梁の設計");
                put_text_line("   梁断面検定比表");
            }
            put_text_line("");
            r.print_beam_check_ratio_table(level + 1, true);
        }
    }
    const hidden_while_filled hidden(Image13);
    const figure_in_view figure = start_image(Image13);
    if (at.chosen) r.draw_member_grouping_plan(at.level, 0);
}

void TDspout::Label32Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_penthouse,
                                           apply_selector_rule(RadioGroup30, selector_rule::storeys_with_penthouse));
    // Opened before the drawing so that the hardware plan is made under these strengths, and
    // closed after the figure is done.
    const wall_strengths_scope allowable_stress_strengths(1);
    const figure_in_view figure = start_image(Image17);
    if (at.chosen) page_routines().draw_hardware_plan(at.floor);
}

void TDspout::Label10Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_fourth,
                                           apply_selector_rule(RadioGroup2, selector_rule::storeys_with_fourth));
    {
        const hidden_while_filled hidden(RichEdit10);
        start_rich_edit(RichEdit10);
        if (at.chosen) page_routines().print_gravity_centre_table(0, at.storey);
    }
    const hidden_while_filled hidden(Image4);
    const figure_in_view figure = start_image(Image4);
    // Same drawer as in Label7Click, but with 1 as the first argument and the snow kind, 1 or 2,
    // where that handler passes a fixed 1.
    if (at.chosen) page_routines().draw_column_axial_force_plan(1, snow_kind(), at.floor);
}

void TDspout::Label11Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_fourth,
                                           apply_selector_rule(RadioGroup3, selector_rule::storeys_with_fourth));
    // Selected once for both panes, so the table and the plan show the same loading direction.
    calc_steps().select_analysis_case(analysis_case_of(RadioGroup33));
    {
        const hidden_while_filled hidden(RichEdit11);
        start_rich_edit(RichEdit11);
        if (at.chosen) page_routines().print_rigidity_centre_table(0, at.storey);
    }
    {
        const hidden_while_filled hidden(Image5);
        const figure_in_view figure = start_image(Image5);
        if (at.chosen) page_routines().draw_wall_plan_figure(2, snow_kind(), 0, at.floor);
    }
    // The selected case is shared with the other pages, so it goes back to 0 once both panes are
    // filled. A return added further up would have to do this too.
    calc_steps().select_analysis_case(0);
}

void TDspout::Label12Click() {
    const screen_flip_scope flip;
    const storey_choice at = chosen_storey(selector_rule::storeys_with_fourth,
                                           apply_selector_rule(RadioGroup7, selector_rule::storeys_with_fourth));
    {
        const hidden_while_filled hidden(RichEdit15);
        start_rich_edit(RichEdit15);
        if (at.chosen) page_routines().print_area_centroid_table(at.storey);
    }
    // Starts after the table's block has closed; without a chosen storey both panes are cleared
    // and left empty.
    const hidden_while_filled hidden(Image9);
    const figure_in_view figure = start_image(Image9);
    if (at.chosen) page_routines().draw_simple_centroid_plan(at.floor);
}

void TDspout::Label31Click() {
    const screen_flip_scope flip;
    // Other handlers leave their own loading case selected, so case 0 is set here before the table
    // and the plan instead of being assumed.
    calc_steps().select_analysis_case(0);
    const storey_choice at = chosen_storey(selector_rule::storeys_with_fourth,
                                           apply_selector_rule(RadioGroup29, selector_rule::storeys_with_fourth));
    {
        const hidden_while_filled hidden(RichEdit2);
        start_rich_edit(RichEdit2);
        if (at.chosen) page_routines().print_rigidity_centre_table_alt(0, at.storey);
    }
    const hidden_while_filled hidden(Image16);
    const figure_in_view figure = start_image(Image16);
    if (at.chosen) page_routines().draw_wall_plan_figure(2, 0, 0, at.floor);
}

void TDspout::Label50Click() {
    // Strip footings keep items 0 to 2 of this table; a later item is moved back to 0 by the
    // shared function.
    draw_foundation_diagrams(Image27, RadioGroup53, Label50, reaction_diagrams,
                             static_cast<int>(std::size(reaction_diagrams)), strip_reaction_items);
}

void TDspout::Label52Click() {
    // The full count is passed as the strip limit too, so all three layout items remain open to
    // strip footings.
    draw_foundation_diagrams(Image28, RadioGroup54, Label52, layout_diagrams,
                             static_cast<int>(std::size(layout_diagrams)),
                             static_cast<int>(std::size(layout_diagrams)));
}

void TDspout::Label51Click() {
    const hidden_while_filled hidden(RichEdit27);
    start_rich_edit(RichEdit27);
    calc_step_table& steps = calc_steps();
    // The silent input check of the foundation beams; a failed check leaves the page empty.
    if (steps.design_foundation_beams(11) == -1) return;
    // Runs after the design step has succeeded: first the checks floor by floor from the top,
    // then, after two blank lines, the beam design once for the whole foundation.
    for_each_foundation_floor([](int floor) { print_storey_foundation_checks(1, floor); });
    put_text_line("");
    put_text_line("");
    page_routines().write_foundation_beam_design(1);
}

void TDspout::Label36Click() {
    result_page_routines& r = page_routines();
    const hidden_while_filled hidden(Memo6);
    start_text(Memo6, memo_kind);
    // The shape list is left out for a mat foundation. Its two blank lines are inside the block,
    // so the page then begins directly with the rebar list.
    if (!mat_foundation()) {
        r.print_foundation_shape_list(1);
        put_text_line("");
        put_text_line("");
    }
    r.print_foundation_rebar_list(1);
    put_text_line("");
    put_text_line("");
    r.print_opening_rebar_list(1);
}

void TDspout::Label37Click() {
    const screen_flip_scope flip(500.0);
    // The scale is put back by hand in the last line, not by a scope, so a return added in between
    // would leave 1.4 in force for later figures.
    const double kept_scale = output_ctx.BAIBAI;
    output_ctx.BAIBAI = 1.4;
    result_page_routines& r = page_routines();
    // The load maximum is found before the graph is drawn, and on each run, even when no storey
    // turns out to be chosen.
    r.find_curve_load_maximum();
    const storey_choice at = chosen_storey(selector_rule::storeys_with_fourth,
                                           apply_selector_rule(RadioGroup13, selector_rule::storeys_with_fourth));
    const figure_in_view figure = start_image(Image18);
    const int direction = RadioGroup14.item_index();
    const int shown = RadioGroup15.item_index();
    if (at.chosen) r.draw_storey_curve_graph(at.floor, direction, shown);
    // Item 0 shows the graph alone. Item 1 adds the yield point table and the remaining items the
    // ultimate strength table, both for the storey and direction of the graph.
    if (shown != 0 && at.chosen) {
        start_rich_edit(RichEdit25);
        if (shown == 1) r.out_yield_point_table(at.floor, direction);
        else r.out_ultimate_strength_table(at.floor, direction);
    }
    // The panel follows the selector and not the storey, and is shown only after the table has
    // been written.
    Panel63.set_visible(shown != 0);
    output_ctx.BAIBAI = kept_scale;
}
