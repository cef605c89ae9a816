// Centres of gravity of every storey from the columns' cumulative axial forces, and per grid
// line the weight, the line's coordinate and the weight moment that the centre-of-gravity and
// torsion calculations of the route checks read; in a heavy-snow area also with the
// long-term share of the snow.
#pragma once

// Storey by storey from the top. A storey without column forces keeps its centre and gets a
// warning-log line. Returns 0.
int calc_axial_gravity_centres();
