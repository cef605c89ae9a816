// The general items as the calculation takes them: the entered standard shear coefficient,
// velocity-pressure reduction and heavy-snow unit weight raised by the performance grades,
// and the allowable shear of a wall of multiplier 1.
#pragma once

// Sets the effective standard shear coefficient (C0 x 1.25 at seismic grade 2, x 1.5 at
// grade 3), velocity-pressure reduction (x 1.2 at wind grade 2) and heavy-snow unit weight
// (x 1.2 at snow grade 2) from the entered values and the grades. Returns 0.
int derive_effective_general_items();

// Sets the allowable shear of a wall of multiplier 1 to the 1960 N/m every project is
// calculated with, over any number the model holds; a value that is no number stays, and
// the calculation names it. Returns 0.
int settle_wall_capacity_per_multiplier();
