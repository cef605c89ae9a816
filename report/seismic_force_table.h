// Table 2.3.1: how the seismic storey shear is formed (Wi, ΣWi, αi, Ai, Ci, ΣeQi) and its
// check against the bearing walls' allowable strength ΣPi in X and Y, per analysis case of
// the report range; in route 2 the increase of the stresses by the braces' share, and with
// zone analysis the comparison of the two zones' check ratios.
#pragma once

// The table for every case of the report range (the range's last case stays selected);
// a non-zero with_heading writes the section heading and records its contents page.
// Returns 0.
int print_seismic_force_table(int with_heading);

// Route 2: the braces' share of ΣPi per storey and direction and the increase factor of
// the current analysis case. Returns 0.
int print_brace_stress_increase_table();

// Recalculates both zones, then compares their check ratios ΣeQi/ΣPi per case of the
// report range and storey; the zone selected before comes back selected and recalculated.
// Returns 0.
int print_zone_seismic_comparison();
