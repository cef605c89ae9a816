// Expansion and trimming of member load items.
#include "calc/roof_load/load_items.h"

#include "calc/roof_load/span_clipping.h"

namespace {

// Reach of the cut lines through the ends of the span, load-intensity units.
constexpr double diagram_cut_reach = 100.0;

}  // namespace

int expand_member_load(const roof_point_load_record& item, load_diagram& diagram,
                       concentrated_loads& loads) {
    diagram.clear();
    loads = concentrated_loads{};
    if (item.load_shape != concentrated_load_shape) return 0;
    loads.magnitude_0[0] = item.magnitude_0;
    loads.magnitude_1[0] = item.magnitude_1;
    loads.position[0] = item.distance * 0.001;
    loads.count = 1;
    return 0;
}

int clip_load_diagram(const plane_point& start, const plane_point& end, load_diagram& diagram) {
    return span_clipping::clip_to_span(diagram, start.x, end.x, 0, diagram_cut_reach);
}
