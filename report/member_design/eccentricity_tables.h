// The report tables of the storeys' eccentricity under earthquake and under wind
// ("2.4.3   偏心率の計算"): per analysis case, direction and storey G, K, e, Jx + Jy, the
// elastic radius, the eccentricity ratio with its verdict and the factor Fe; and the
// legend of their symbols.
#pragma once

// The route-2 mark of the eccentricity: 0 while no earthquake table has been printed, 1
// while every printed ratio stayed below 0.15, 2 once one reached it. Process-wide; it only
// grows.
extern int route2_eccentricity_mark;

// Under earthquake: with_heading writes the section heading and records its contents
// page first; simplified prints the simplified set once for case 0, else the detailed set
// (the heavy-snow set in a heavy-snow area) for every case of the report's range under
// its heading. Returns 0.
int print_eccentricity_table(int with_heading, int simplified);
// Under wind, against the centre of wind pressure, always for every case of the range.
int print_eccentricity_table_wind(int with_heading, int simplified);
// The symbols' legend; area_centroid explains G as the centroid of the floor areas.
int print_eccentricity_legend(int area_centroid);
