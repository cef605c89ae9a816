// The load of every two-way floor strip on its member: the strip is brought into the
// member's own frame and handed, under a unit load, to the panel load transfer, whose end
// forces are added into the strip record. The shears are then the strip's area carried by
// each member end (m2), the moments and the deflection term the matching unit-load values.
#pragma once

// Adds the end forces of every strip record of every storey. Relies on the two-way floor
// step having just created the records afresh. Returns 0.
int distribute_area_loads();
