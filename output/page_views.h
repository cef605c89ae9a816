// Page views: the transform that makes a figure drawn in its own units fill a fixed part
// of the printer page. Each view saves the transform it replaces (the check-list view the
// one it sets) for `restore_view`. The views return 0.
#pragma once

int set_checklist_view();
int set_graph_view_upper_half();
// The graph's origin at the foot of the page, raised where what it draws down to
// `lowest_drawn` units above its origin would run below the body's last row.
int set_graph_view_lower_half(double lowest_drawn);
// The rows of the report's text grid that stand clear above a graph in that view reaching
// `highest_drawn` units above its origin: lines printed on rows below this number.
int text_rows_above_graph_lower_half(double lowest_drawn, double highest_drawn);
int set_member_view_top_third();
int set_member_view_middle_third();
int set_member_view_bottom_third();
int set_member_view_upper_half();
int set_member_view_lower_half();
int set_footing_view();
int set_ratio_view_upper_half();
int set_ratio_view_lower_half();
int set_beam_view_upper_half();
int set_beam_view_lower_half();
int set_title_page_view();
int set_full_page_view();
// The figure y under the full-page view of the middle of row `row` of the report's text grid
// on the printer page, where the report lines print: figures drawn between the lines keep to
// them down the whole page.
double full_page_text_row_y(int row);
// A report figure of `width` x `height` page units as large as the printer page lets it
// stand below device row `top`, centred across, its top at that row.
int set_figure_sheet_view(double width, double height, int top);
// i = 0 the upper half of the page, 1 the lower half. A report figure's page stands below
// device row `top`, made smaller where the lines printed above it reach further down.
int set_half_page_view(int i, int top = 0);
int set_area_view_upper_half();
// The lower half's figure stands on its ground line as in the upper half, raised where what
// it draws `depth_below_ground` units under that line would run below the body's last row.
int set_area_view_lower_half(double depth_below_ground);
int set_plan_view_upper_half();
int set_plan_view_three_fifths();
// Puts back the transform the last view saved.
int restore_view();

// Fits the box (x0, y0)-(x0 + w, y0 + h) of a drawing laid out 10000 units high onto a
// sheet of sw x sh, on the named image, the printer (no name) or the open DXF file, and
// saves the transform it replaces.
int fit_drawing_view(double x0, double y0, double w, double h, double sw, double sh,
                     const char* image_name);
int restore_drawing_view();

// Fits the graph field of about 460 x 400 units, y upward, onto the current image of a
// screen form, and saves the transform it replaces for `restore_drawing_view`.
int set_graph_view_on_image();
