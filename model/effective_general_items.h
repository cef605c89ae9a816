// The general items as the calculation takes them: the entered standard shear coefficient,
// velocity-pressure reduction and heavy-snow unit weight raised by the performance grades.
#pragma once

// Sets the effective standard shear coefficient (C0 x 1.25 at seismic grade 2, x 1.5 at
// grade 3), velocity-pressure reduction (x 1.2 at wind grade 2) and heavy-snow unit weight
// (x 1.2 at snow grade 2) from the entered values and the grades. Returns 0.
int derive_effective_general_items();
