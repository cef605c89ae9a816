// Booking line and area loads of load panels on their members.
#include "calc/roof_load/member_line_loads.h"

#include "calc/roof_load/end_forces.h"
#include "calc/roof_load/member_booking.h"
#include "geometry/polygon_geometry.h"
#include "model/member_records.h"

double handed_out_area;

namespace {

constexpr double metres_per_mm = 0.001;
constexpr double mm2_per_m2 = 1000000.0;

void add_to_totals(const ou_dt& forces, end_force_totals& totals) {
    const float start = static_cast<float>(-forces.qa);
    const float end = static_cast<float>(forces.qb);
    // The same pair of reactions goes into all three components; qa is negated here but keeps its
    // sign in shears.
    for (float* pair : {totals.component_0_reactions, totals.component_1_reactions,
                        totals.component_2_reactions}) {
        pair[0] += start;
        pair[1] += end;
    }
    totals.shears[0] += static_cast<float>(forces.qa);
    totals.shears[1] += static_cast<float>(forces.qb);
    totals.end_moments[0] += static_cast<float>(forces.ca);
    totals.end_moments[1] += static_cast<float>(forces.cb);
    totals.mo += static_cast<float>(forces.mo);
    totals.dl += static_cast<float>(forces.dl);
}

}  // namespace

int apply_member_line_load(const panel_load_record& record, int member_tag, int storey) {
    // Only a named member needs a bookable load kind; with a negative tag the share can still
    // reach the totals.
    if (member_tag >= 0 && !is_roof_load_kind(record.load_kind)) return 0;
    load_diagram diagram;
    // The offset is in mm like the vertices, so it is added before scaling. Intensities are scaled
    // too, which makes the resulting forces areas in m2.
    for (const plane_point& vertex : record.vertices)
        diagram.push_back(
            {(vertex.x + record.x_offset) * metres_per_mm, vertex.y * metres_per_mm, 0.0});
    ou_dt forces;
    // A zero line length or fewer than three vertices leaves all forces at zero, so the steps
    // below then add nothing.
    load_diagram_end_forces(diagram, 1.0, 0.0, record.line_length * metres_per_mm, 0.0, forces);
    if (member_tag >= 0)
        book_member_reactions(member_tag, storey, record.load_kind, forces.qa, forces.qb, true);
    if ((record.flags & 1) != 0) {
        // Since qa is negative for a downward load, the difference is the sum of both reactions. A
        // 4000 by 1500 mm rectangle over a 4000 mm line gives qa = -3 and qb = 3, so 6 m2 or
        // 6000000 mm2 is added.
        handed_out_area += (forces.qb - forces.qa) * mm2_per_m2;
        if (record.totals != nullptr) add_to_totals(forces, *record.totals);
    }
    return 0;
}

int add_area_load_totals(const panel_load_record& record) {
    if (record.load_kind <= 0) return 0;
    std::vector<plane_point> metres;
    // x_offset is left out because shifting a polygon does not change its area.
    for (const plane_point& vertex : record.vertices)
        metres.push_back({vertex.x * metres_per_mm, vertex.y * metres_per_mm});
    handed_out_area +=
        polygon_area_pairs(static_cast<int>(metres.size()), metres.data()) * mm2_per_m2;
    return 0;
}
