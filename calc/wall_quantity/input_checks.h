// The calculation's own checks of the input, run before the calculation steps. Each finding
// is one line of the warning log; nothing is changed and nothing stops. Both return 0.
#pragma once

// The first storey's grid must not fold back (a node moved past its neighbour), and a
// penthouse not used as a fourth storey must stay within 1/8 of the top storey's floor.
int check_grid_shape();

// Foundation beams belong to the lowest storey and must end wherever they meet another
// foundation beam.
int check_foundation_beam_layout();
