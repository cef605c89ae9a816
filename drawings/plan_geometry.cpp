// Plan geometry of the drawings.
#include "drawings/plan_geometry.h"

#include "output/plane_geometry.h"

namespace {

plane_point on_plan(const model_point& p) { return {p.x, p.y}; }

}  // namespace

int intersect_lines(const model_point& a1, const model_point& b1, const model_point& a2,
                    const model_point& b2, model_point& out) {
    plane_point crossing;
    // Code 3, for example, is a crossing beyond both segments (2 + 1), and out is still written.
    // crossing is read only once 4 has been ruled out.
    const int code =
        intersect_segments(on_plan(a1), on_plan(b1), on_plan(a2), on_plan(b2), crossing);
    if (code == 4) return 4;
    out.x = crossing.x;
    out.y = crossing.y;
    return code;
}
