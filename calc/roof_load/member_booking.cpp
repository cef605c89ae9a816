// The end reactions of a roof load booked on its member.
#include "calc/roof_load/member_booking.h"

#include "calc/load_transfer/axial_work.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <cmath>

namespace {

float* member_roof_load_area(int kind, int storey, int number, int k) {
    switch (kind) {
        case beam_kind:
            return roof_load_area(vkcom.g_h[storey][number - 1], k);
        case bearing_wall_kind:
            return roof_load_area(vkcom.w_h[storey][number - 1], k);
        // Only wall_kind arrives here, because book_member_reactions has already turned away other
        // kinds through tagged_member_ends.
        default:
            return roof_load_area(vkcom.k_h[storey][number - 1], k);
    }
}

// The end nodes of the member the tag names, or -1.
int tagged_member_ends(int kind, int storey, int number, member_end_indices& ends) {
    // member_end_nodes takes one number per member kind; the two that do not apply are passed as
    // 0.
    switch (kind) {
        case beam_kind:
            return member_end_nodes(storey, number, 0, 0, ends);
        case bearing_wall_kind:
            return member_end_nodes(storey, 0, number, 0, ends);
        case wall_kind:
            return member_end_nodes(storey, 0, 0, number, ends);
        default:
            return -1;
    }
}

}  // namespace

int book_member_reactions(int member_tag, int storey, int k, double qa, double qb,
                          bool into_member_array) {
    if (member_tag < 0) return -1;
    // Tag 200015 splits into kind 2 and number 15; numbers count from 1, hence the number - 1 in
    // the array lookups.
    const int kind = member_tag / member_tag_base;
    const int number = member_tag % member_tag_base;
    member_end_indices ends{};
    // Checked before the first write, so a failure leaves nodes and member untouched. It also
    // precedes the load kind test, so a bad member gives -1 whatever k is.
    if (tagged_member_ends(kind, storey, number, ends) != 0) return -1;
    if (!is_roof_load_kind(k)) return 0;
    // Magnitudes are added: qa = -3 and qb = 5 put 3 on the start node, 5 on the end node and 8 on
    // the member.
    men3d_at(storey, ends.start_y, ends.start_x)->MEN[k - 1] += std::fabs(qa);
    men3d_at(storey, ends.end_y, ends.end_x)->MEN[k - 1] += std::fabs(qb);
    if (into_member_array)
        *member_roof_load_area(kind, storey, number, k) +=
            static_cast<float>(std::fabs(qa) + std::fabs(qb));
    return 0;
}
