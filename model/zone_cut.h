// The cut of a zone's node grid at the boundary line of the zone analysis: the part of the
// building beyond the line loses its node references, and members that cross the line end
// (zone 1) or start (zone 2) on it.
#pragma once

// Cuts the working node grid, which must be zone 1's or zone 2's copy, for the storeys of
// the working storey count; the working member tables must be that zone's too.
void cut_zone_node_grid(int zone);
