/*
 * Holds the one output_ctx object and the operations that redirect it. The result window has to be
 * attached before select_canvas can find an image by name. Selecting a canvas sets its owner along
 * with it, and detach_result_window uses that owner to tell whether the current canvas goes away
 * with the window.
 */
#include "output/output_context.h"

#include "output/figure_output.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/printer.h"
#include "platform/text_views.h"

output_context output_ctx;

void reset_output_context() {
    output_ctx = output_context{};
}

void attach_output_forms(platform::Form* main_form, platform::Form* result_window) {
    output_ctx.main_form = main_form;
    output_ctx.result_window = result_window;
}

void detach_result_window(platform::Form* result_window) {
    if (!result_window) return;
    // Asks the control for its form, so the targets must still exist at this point. The printer's
    // canvas has a null owner, which is not on the window, so it stays selected.
    auto on_window = [result_window](const platform::Control* control) {
        return control && control->owner_form() == result_window;
    };
    if (output_ctx.result_window == result_window) output_ctx.result_window = nullptr;
    if (on_window(output_ctx.canvas_owner)) {
        output_ctx.canvas_owner = nullptr;
        output_ctx.current_canvas = nullptr;
    }
    if (on_window(output_ctx.memo_target)) output_ctx.memo_target = nullptr;
    if (on_window(output_ctx.richedit_target)) output_ctx.richedit_target = nullptr;
}

int is_output_suppressed() {
    return output_ctx.output_suppressed;
}

int set_output_suppressed(int v) {
    output_ctx.output_suppressed = v;
    return v;
}

void set_counting_pass(int v) {
    output_ctx.counting_pass = {v, v};
}

int set_output_zone(int z) {
    output_ctx.output_zone = z;
    return z;
}

int select_canvas(const char* name) {
    if (name == nullptr) {
        output_ctx.canvas_owner = nullptr;
        output_ctx.current_canvas = &platform::printer().canvas();
        return 0;
    }
    // Stays null without a result window, for an unknown name or for a component that is not an
    // image; the current canvas is then cleared.
    platform::Image* image = nullptr;
    if (output_ctx.result_window)
        image = dynamic_cast<platform::Image*>(output_ctx.result_window->find_component(name));
    return select_image_canvas(image);
}

int select_image_canvas(platform::Image* image) {
    output_ctx.canvas_owner = image;
    output_ctx.current_canvas = image ? &image->canvas() : nullptr;
    return 0;
}

int is_dxf_output() {
    // An installed figure output takes precedence, even while a DXF file is open.
    if (installed_figure_output()) return 0;
    return output_ctx.dxf_file.is_open() ? 1 : 0;
}

void save_scale_unit() {
    // There is one saved slot: a second save before restore_scale would replace the kept scale
    // with 1.0.
    output_ctx.saved_scale = output_ctx.BAIBAI;
    output_ctx.BAIBAI = 1.0;
}

void restore_scale() {
    output_ctx.BAIBAI = output_ctx.saved_scale;
}
