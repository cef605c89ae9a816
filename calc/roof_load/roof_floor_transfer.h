// Per-floor roof-load transfer: the roof framing of one roof block carried onto the members
// of its storey. The load polygons of the support lines are spread over the members under
// each line; the loads that roof struts and roof-beam ends deliver at single points go, one
// equal share per supporting member, to the members' end nodes in MEN3D and their roof-load
// arrays. All loads are roof areas (m2) per load kind; coordinates are plan mm.
#pragma once

#include "calc/load_transfer/axial_work.h"
#include "calc/roof_load/point_loads.h"
#include "calc/roof_load/support_line_loads.h"

#include <vector>

// A member of the storey that carries a point load of the roof.
struct support_candidate {
    roof_point_load_item item;  // load kind; member axis and load points (x, y rounded, z 0)
    int direction;              // 0 along X, 1 along Y
    int member_tag;             // member_booking.h
    node_triple node;           // the member's start node
    int strut;                  // a roof-beam end held through a strut: its 0-based number;
                                // else -1
    member_end_points ends;     // the member's ends as resolved
};

// The members of storey q - 1 that start at a node of MEN3D and lie along support line
// `line` (0-based) of roof block q, scanned first along X, then along Y, each row by row. 0,
// or -1 when a member starting at a node cannot be resolved to its ends.
int find_support_line_members(int q, int line, std::vector<support_line_member>& members);

// Whether the member that starts at the node in direction d carries the load point: the foot
// of the perpendicular lies on the member (ends included), at most 30 mm away. When it does,
// one candidate of the load kind is appended. 0, or -1 when the member cannot be resolved.
int find_strut_supports(int q, const plane_point& point, const node_triple& node, int direction,
                        int load_kind, std::vector<support_candidate>& candidates);
// The same for the end of a roof beam of block q, which the member carries only when it
// lies along a support line (the first that does; no strut) or, failing that, when a strut
// stands within 30 mm of the point in x and in y (the first such strut is recorded).
int find_roof_beam_end_supports(int q, const plane_point& point, const node_triple& node,
                                int direction, int load_kind,
                                std::vector<support_candidate>& candidates);

// Carries roof block q (storey number q, 1-based, at most axial_storey_count) of the model's
// roof onto storey q - 1 of MEN3D and the member tables, which the initial processing of the
// axial forces has prepared: clears the storey's member roof-load arrays, distributes every
// support line (support_line_leaks counts from 0), places the loads of the roof struts,
// which also become the struts' three results, then computes the roof beams and places their
// end reactions. A load that no member carries is dropped. 0, or -1 when a member under a
// support line cannot be resolved: the rest of the storey is then not transferred.
int Veda_Jido(int q);
