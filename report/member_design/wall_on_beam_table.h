// The report section that lists the bearing walls standing on a beam, with the beam's
// depth, span and Young's modulus and the stiffness reduction factor Ck the wall quantity
// took.
#pragma once

// For every analysis case of the report's range: the case heading, the explanation of Ck
// and a table of the case's reduced walls (none when no wall is reduced), storeys from the
// top, X walls before Y walls. The last case printed stays selected. Returns 0.
int print_wall_stiffness_reduction_table();
