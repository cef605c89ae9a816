// Line and area loads on members: a share of a load panel, handed over by the panel load
// transfer, booked as the end reactions of its member and summed into a totals record and
// the area handed out for the load polygon being distributed.
#pragma once

#include "calc/roof_load/panel_transfer.h"

// End forces summed over every share booked into one record; values are only ever added. A
// start reaction is -qa and an end reaction qb, so a downward load gives two positive
// reactions.
struct end_force_totals {
    float component_2_reactions[2];  // start, end
    float component_0_reactions[2];
    float component_1_reactions[2];
    float end_moments[2];  // ca, cb
    float shears[2];       // qa, qb
    float mo;
    float dl;
};

// The area handed out for the load polygon now being distributed, mm2. The support-line
// distribution clears it for each polygon and reads it when the polygon's members are done.
extern double handed_out_area;

// Books a share given in its member's frame (record of a line-load transfer) on the member
// named by member_tag (see member_booking.h) of the storey (0-based): its end reactions into
// MEN of the end nodes and into the member's roof-load array. A negative tag books on no
// member. With bit 0 of the record's flags the share also goes into the record's totals and
// handed_out_area. A load kind outside 1-11 books nothing when a member is named. Returns 0.
int apply_member_line_load(const panel_load_record& record, int member_tag, int storey);

// Adds the area of a share (record of an area-total transfer) to handed_out_area, unless its
// load kind is 0 or less. Returns 0.
int add_area_load_totals(const panel_load_record& record);
