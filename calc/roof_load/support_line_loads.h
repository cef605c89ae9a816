// Support-line load distribution: the load polygons a support line of the roof carries,
// spread over the walls and beams of the storey that lie under the line. Each member takes
// the stretch of the line up to half-way to its neighbours and the portions of every polygon
// that fall on that stretch, booked as line loads through the panel load transfer.
// Coordinates in mm, areas in mm2.
#pragma once

#include "geometry/geometry_types.h"

#include <vector>

// A member of the storey under a support line, as the per-floor roof-load transfer finds it.
struct support_line_member {
    model_segment segment;  // both ends at the height of the support line's start
    int mode;               // transfer mode of its portions (panel_transfer.h); 0 a line load
    int member_tag;         // member_booking.h
    int ix;                 // its start node in MEN3D
    int iy;
    int storey;  // 0-based
};

// Load polygons whose handed-out area missed their own by more than 1000 mm2, counted by
// every distribution since it was last set to 0. Nothing else reports them: the floor-area
// check shows the area that did not arrive.
extern int support_line_leaks;

// Distributes the load polygons of support line `number` (1-based) of roof storey `storey`
// of active_roof_model over the members. A polygon counts when it is in use (state 0)
// and belongs to the current zone. The portions go to storey `storey` - 1 of MEN3D and the
// member tables. A number outside the storey's support lines, or no member, distributes
// nothing. Returns 0.
int distribute_support_line_loads(int storey, int number,
                                  const std::vector<support_line_member>& members);

// How the plan polygon concerns member q of the members ordered along the support line (in
// its frame, along +X), each stretched half-way towards its neighbours: -2 when the polygon
// crosses member q's line fewer than twice, -1 when the crossings do not reach into member
// q's stretch, otherwise 3, less 1 when a member before q shares the polygon and less 2 when
// a member after q does. The result serves as the flags of clip_polygon_to_span.
int polygon_neighbour_overlap(const std::vector<model_segment>& members, int q,
                              const std::vector<plane_point>& polygon);
