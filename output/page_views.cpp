#include "output/page_views.h"

#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/image.h"
#include "platform/printer.h"

#include <algorithm>

namespace {

// The height of a report figure's page in page units (output/figure_page.h): everything a
// plan or an elevation of the report draws stands below it.
constexpr double report_figure_height = 1000;

// A view: where the figure's origin sits and its scale, from the printer page.
struct view_transform {
    double origin_x;
    double origin_y;
    double scale;
    double flip_height;
};

// The printer page in pixels and the parts of it the views fill.
struct page_measures {
    double W;
    double H;
    double half;     // upper half, truncated
    double third;    // upper third, truncated
    double fifths3;  // upper three fifths, truncated
    double hh;       // half by integer division
};

page_measures printer_page() {
    platform::Printer& printer = platform::printer();
    int W = printer.page_width();
    int H = printer.page_height();
    return {static_cast<double>(W),
            static_cast<double>(H),
            static_cast<double>(static_cast<int>(H * 0.5)),
            static_cast<double>(static_cast<int>(H / 3.0)),
            static_cast<double>(static_cast<int>(H * 0.2 * 3)),
            static_cast<double>(H / 2)};
}

// The height of a row of the report's text grid on the printer page, in pixels.
double text_row_height(const page_measures& p) {
    return static_cast<double>(static_cast<int>(p.H) / report_text_rows);
}

// The whole page, 1200 units across or 1500 down, whichever is smaller.
view_transform full_page_view(const page_measures& p) {
    return {150, 0, std::min(p.H / 1500, p.W / 1200), p.H};
}

void save_view() {
    const output_context& c = output_ctx;
    output_ctx.view_save = {c.BAIBAI, c.page_flip_height, c.output_origin.x, c.output_origin.y};
}

void apply(const view_transform& view) {
    output_ctx.output_origin = {view.origin_x, view.origin_y};
    output_ctx.BAIBAI = view.scale;
    output_ctx.page_flip_height = view.flip_height;
}

// The common steps of a page view: the printer canvas, the old transform saved, the new
// one set from the page.
template <class MakeView>
int set_page_view(MakeView make_view) {
    select_canvas(nullptr);
    save_view();
    apply(make_view(printer_page()));
    return 0;
}

// The graph's origin at the foot of the page, raised where what it draws down to
// `lowest_drawn` units above its origin would run below the body's last row.
view_transform graph_view_lower_half(const page_measures& p, double lowest_drawn) {
    const double scale = std::min(p.half / 400, p.W / 460);
    const double body_bottom = page_body_end * text_row_height(p);
    return {60, 0, scale, std::min(2 * p.half, body_bottom + lowest_drawn * scale)};
}

}  // namespace

int set_checklist_view() {
    select_canvas(nullptr);
    double scale = printer_page().H / 3360;
    apply({0, 0, scale, 397 * scale});
    save_view();
    return 0;
}

int set_graph_view_upper_half() {
    return set_page_view([](const page_measures& p) {
        double scale = std::min(p.half / 400, p.W / 460);
        return view_transform{60, 0, scale, p.half + 30 * scale};
    });
}

int set_graph_view_lower_half(double lowest_drawn) {
    return set_page_view(
        [lowest_drawn](const page_measures& p) { return graph_view_lower_half(p, lowest_drawn); });
}

int text_rows_above_graph_lower_half(double lowest_drawn, double highest_drawn) {
    const page_measures p = printer_page();
    const view_transform view = graph_view_lower_half(p, lowest_drawn);
    const double top = view.flip_height - (view.origin_y + highest_drawn) * view.scale;
    return static_cast<int>(top / text_row_height(p));
}

int set_member_view_top_third() {
    return set_page_view([](const page_measures& p) {
        return view_transform{420, 55, std::min(p.third / 295, p.W / 590), p.third + 60};
    });
}

int set_member_view_middle_third() {
    return set_page_view([](const page_measures& p) {
        return view_transform{420, 55, std::min(p.third / 295, p.W / 590), 2 * p.third - 55};
    });
}

int set_member_view_bottom_third() {
    return set_page_view([](const page_measures& p) {
        return view_transform{420, 55, std::min(p.third / 295, p.W / 590), 3 * p.third - 180};
    });
}

int set_member_view_upper_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{420, 55, std::min(p.half / 295, p.W / 590), p.half - 120};
    });
}

int set_member_view_lower_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{420, 55, std::min(p.half / 295, p.W / 590), 2 * p.half - 280};
    });
}

int set_footing_view() {
    return set_page_view([](const page_measures& p) {
        return view_transform{420, 70, std::min(p.third / 310, p.W / 590), p.third + 460};
    });
}

int set_ratio_view_upper_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{450, 200, std::min(p.half / 440, p.W / 620), p.half + 25};
    });
}

int set_ratio_view_lower_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{450, 200, std::min(p.half / 440, p.W / 620), 2 * p.half - 95};
    });
}

int set_beam_view_upper_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{350, 200, std::min(p.half / 440, p.W / 520), p.half + 25};
    });
}

int set_beam_view_lower_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{350, 200, std::min(p.half / 440, p.W / 520), 2 * p.half - 95};
    });
}

int set_title_page_view() {
    return set_page_view([](const page_measures& p) {
        return view_transform{100, 0, p.W * 0.001, p.H};
    });
}

int set_full_page_view() {
    return set_page_view(full_page_view);
}

double full_page_text_row_y(int row) {
    const page_measures page = printer_page();
    const view_transform view = full_page_view(page);
    const double row_height = text_row_height(page);
    const double device_y = (row + 0.5) * row_height;
    return (view.flip_height - device_y) / view.scale - view.origin_y;
}

int set_figure_sheet_view(double width, double height, int top) {
    return set_page_view([=](const page_measures& p) {
        // However long the lines above it, the figure keeps the lower half of the page.
        const double below = std::clamp(static_cast<double>(top), 0.0, p.half);
        const double scale = std::min(p.W / width, (p.H - below) / height);
        return view_transform{(p.W / scale - width) / 2, 0, scale, below + height * scale};
    });
}

int set_half_page_view(int i, int top) {
    return set_page_view([i, top](const page_measures& p) {
        double flip_height = (i + 1) * p.hh;
        if (i == 0) flip_height *= 1.07;
        const double scale = std::min(p.hh / 1200, p.W / 1350);
        // The figure keeps its foot and shrinks to stand clear of the lines above it.
        const double room = flip_height - top;
        return view_transform{150, 0, std::min(scale, room / report_figure_height), flip_height};
    });
}

int set_area_view_upper_half() {
    return set_page_view([](const page_measures& p) {
        double scale = std::min(p.half / 400, p.W / 760);
        return view_transform{60, 0, scale, p.half - 100 * scale};
    });
}

int set_area_view_lower_half(double depth_below_ground) {
    return set_page_view([depth_below_ground](const page_measures& p) {
        double scale = std::min(p.half / 400, p.W / 760);
        const double body_bottom = page_body_end * text_row_height(p);
        const double ground =
            std::min(2 * p.half - 150 * scale, body_bottom - depth_below_ground * scale);
        return view_transform{60, 0, scale, ground};
    });
}

int set_plan_view_upper_half() {
    return set_page_view([](const page_measures& p) {
        return view_transform{150, 0, std::min(p.half / 1300, p.W / 1150), p.half};
    });
}

int set_plan_view_three_fifths() {
    return set_page_view([](const page_measures& p) {
        return view_transform{150, 0, std::min(p.fifths3 / 1300, p.W / 1150), p.fifths3};
    });
}

int restore_view() {
    const std::array<double, 4>& saved = output_ctx.view_save;
    apply({saved[2], saved[3], saved[0], saved[1]});
    return 0;
}

int fit_drawing_view(double x0, double y0, double w, double h, double sw, double sh,
                     const char* image_name) {
    output_context& c = output_ctx;
    c.drawing_view_save = {c.BAIBAI, c.output_origin.x, c.output_origin.y, c.page_flip_height};
    c.page_flip_height = 1000;
    c.BAIBAI = std::min(w * 0.1 / sw, h * 0.1 / sh);
    bool on_printer = image_name == nullptr && !is_dxf_output();
    // Pixels of the printer page per unit of a sheet 1414 units wide.
    double k = on_printer ? platform::printer().page_width() / 1414.0 : 1.0;
    c.BAIBAI *= k;
    c.page_flip_height *= k;
    c.output_origin = {x0 * 0.1 / c.BAIBAI, (10000 - y0 - h) * 0.1 / c.BAIBAI};
    double origin_factor = on_printer ? k : is_dxf_output() ? 0.5 : 1.0;
    c.output_origin.x *= origin_factor;
    c.output_origin.y *= origin_factor;
    select_canvas(image_name);
    return 0;
}

int restore_drawing_view() {
    const std::array<double, 4>& saved = output_ctx.drawing_view_save;
    apply({saved[1], saved[2], saved[0], saved[3]});
    return 0;
}

int set_graph_view_on_image() {
    output_context& c = output_ctx;
    c.drawing_view_save = {c.BAIBAI, c.output_origin.x, c.output_origin.y, c.page_flip_height};
    const platform::Image* image = c.canvas_owner;
    if (!image) return 0;
    const double height = image->height();
    apply({0, 0, std::min(image->width() / 460.0, height / 400.0), height});
    return 0;
}
