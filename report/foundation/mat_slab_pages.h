// The page of the base slab of a mat foundation, mat area by mat area: spans, thickness,
// pressures, the moments of the support case, the slab bars' allowable moments and the
// ratios. Mode 0 prints, 1 displays.
#pragma once

// -1 without a line for storey 0 of a building whose first storey is concrete or steel,
// else 0.
int print_mat_slab(int mode, int storey);
