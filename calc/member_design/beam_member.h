// The member record behind a horizontal member of the beam calculation: a beam, a bearing
// wall of the current analysis case or a wall, by member kind and number.
#pragma once

#include "calc/member_design/beam_data.h"
#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>

template <typename Record, typename Visit>
bool visit_live_member(Record* table, int count, int number, Visit&& visit) {
    if (table == nullptr || number < 1 || number > std::min(count, members_per_storey))
        return false;
    Record& member = table[number - 1];
    if (!is_live(member)) return false;
    visit(member);
    return true;
}

// Calls visit with the live record of member `number` (from 1) of the kind on the storey:
// kind 20 a bearing wall, 30 a wall, any other a beam. False, without a call, when the
// number names no live record of the storey.
template <typename Visit>
bool visit_beam_member(int storey, int kind, int number, Visit&& visit) {
    if (storey < 0 || storey >= storey_slot_count) return false;
    if (kind == beam_on_bearing_wall)
        return visit_live_member(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey], number,
                                 visit);
    if (kind == beam_on_wall)
        return visit_live_member(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], number, visit);
    return visit_live_member(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey], number, visit);
}

// As visit_beam_member for the members that are walls (kinds 20 and 30); false for a beam.
template <typename Visit>
bool visit_wall_member(int storey, int kind, int number, Visit&& visit) {
    if (storey < 0 || storey >= storey_slot_count) return false;
    if (kind == beam_on_bearing_wall)
        return visit_live_member(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey], number,
                                 visit);
    if (kind == beam_on_wall)
        return visit_live_member(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], number, visit);
    return false;
}
