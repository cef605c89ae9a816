// The run's check of the values every storey's forces rest on: every number the project
// gives the calculation, the seismic and wind basis of the general items, the terrain and
// snow values, and the coordinates of the grid and of the roof. Findings go to the warning
// log.
#pragma once

// A shear coefficient below 0.3 on soft ground or a velocity pressure reduced below one half
// is warned about and leaves the run going. A value that no building can have (a standard
// shear coefficient or velocity-pressure value of 0, which would leave the building without
// seismic or wind force, a terrain ZG of 0, a snow depth beyond any snow area, a share of
// the snow considered outside 0 to 100 % or a snow unit weight heavier than water, a general
// item, height or coordinate that is not a finite number, a coordinate that lies kilometres
// away) is refused, named by its box; so is any number of the project that is not finite (a
// floor area, a projected area, a dead-load total or item, a value of any table the
// calculation reads), named by its section and line: the answer is -1 and the run must not
// go on; else 0.
int check_calculation_basis();

// While one lasts, the project's numbers are read once, by the first check, and every later
// check takes what that one found: a calculation holds one for as long as it and the
// recalculations within it run. What the calculation itself writes into the project in the
// meantime (projected areas, floor areas, the models of the zones) is worked out from
// numbers already found usable, and is not input to be named.
class project_numbers_read_once {
public:
    project_numbers_read_once();
    ~project_numbers_read_once();
    project_numbers_read_once(const project_numbers_read_once&) = delete;
    project_numbers_read_once& operator=(const project_numbers_read_once&) = delete;
};
