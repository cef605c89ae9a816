// The report tables of the wind force on each bearing-wall line and of the centre of wind
// pressure.
#pragma once

// The tables " %d階 %s方向 風圧時重心位置" of both directions of the storey (from 1), with the
// page breaks of the report. The further arguments are not used. Returns 0.
int print_wind_centre_tables(int storey, int, int);
// The table of direction d alone, as the print form writes it. Returns 0.
int print_wind_centre_table(int d, int storey, int, int);
