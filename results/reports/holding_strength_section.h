// Section 2.7 of the allowable-stress report: the holding horizontal strength checked by
// load-deformation curves, and, when asked, the joints designed for their ultimate strength
// with the bearing walls raised to their holding strength.
#pragma once

class Tinsatu;

// Prints the section for the whole building when it is ticked and the curve method allows
// it. Leaves output on, and the walls and storey results as it found them.
void print_holding_strength_section(const Tinsatu& form);
