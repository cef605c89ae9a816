// The roof-beam load check: computing the current storey and labelling the beam ends.
#include "roof/roof_beam_check.h"

#include "calc/roof_load/roof_beam_loads.h"
#include "geometry/plane_geometry.h"
#include "platform/text.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>

namespace roof {

namespace {

// The labels stand this far inside the beam ends, or less where a beam is short, mm.
constexpr double label_inset = 300.0;

plane_point plan(const model_point& p) {
    return {p.x, p.y};
}

// The three values of one end, one line each from the pixel down.
void draw_end_values(int s, int beam, int end, const plane_point& at) {
    const platform::Point pixel = plan_pixel(at.x, at.y);
    const int spacing = Form1->label_text_size();
    for (int component = 0; component < 3; ++component)
        draw_member_number(
            plan_white, {pixel.x, pixel.y + component * spacing},
            platform::format_text("%.3f", roof_beam_end_value(s, beam, end, component)));
}

}  // namespace

float roof_beam_end_value(int s, int beam, int end, int component) {
    float value = 0.0f;
    for (int kind = 1; kind <= roof_load_kind_count; ++kind)
        value += roof_beam_reaction(s, beam, end, component, kind);
    return value;
}

int draw_roof_beam_end_values(int s) {
    if (!Form1 || !Form1->CheckBox10.checked() || !is_roof_slot(s)) return -1;
    // The inset only ever shrinks, beam by beam in table order.
    double inset = label_inset;
    for (int k = 0; k < used_beams(roof_store[s]); ++k) {
        const plane_point start = plan(beam_start(roof_store[s].beams[k]));
        const plane_point end = plan(beam_end(roof_store[s].beams[k]));
        double length = 0.0;
        distance_between(start, end, length);
        inset = std::min(inset, length / 4.0);
        plane_point near_start = start;
        plane_point near_end = end;
        point_at_distance(start, end, inset, near_start);
        point_at_distance(end, start, inset, near_end);
        draw_end_values(s, k, 0, near_start);
        draw_end_values(s, k, 1, near_end);
    }
    return 0;
}

void TForm1::Button5Click() {
    const int s = editor.current_storey;
    if (!is_roof_slot(s)) return;
    active_roof_model = {roof_store, roof_store_slot_count};
    wj_yanehari(s);
    draw_roof_beam_end_values(s);
}

}  // namespace roof
