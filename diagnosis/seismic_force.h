// The seismic forces of the diagnosis, taken from the storey results of the analysis case
// in force: the storey seismic force QE (the design seismic storey shear ΣeQi) and the
// force for the required holding horizontal strength Qud = 5.0 × ΣeQi, which answers to the
// standard shear coefficient 1.0 instead of 0.2. Each routine returns 0 and writes no text.
#pragma once

// Starts a diagnosis pass: clears the diagnosis results, then sets both forces with output
// suppressed.
int compute_required_strength();
// Starts a diagnosis pass the same way, then sets QE and both forces again.
int out_seismic_force_chapter();
// While output is suppressed copies ΣeQi of every storey taken into QE; `heading` is 0.
int out_seismic_force_qe(int heading);
// While output is suppressed copies ΣeQi into QE; always sets Qud.
int out_seismic_force_qud(int heading);
