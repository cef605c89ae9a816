// Section 1.5 of the calculation report, the assumed loads: 1.5.1 the dead load of every
// load kind with its items, and 1.5.2 the design loads by floor kind and use. Both append
// their lines to the current text target and return 0.
#pragma once

// "1.5   仮定荷重" (contents entry 4), "1.5.1   固定荷重" and a block per load kind with a
// dead load: its finish, items, total, and for the roof and ceiling their combined loads.
int print_dead_loads();

// "1.5.2   設計荷重" and the table of fixed, live and design loads of the roof, the floors
// and the further loads, three columns to a block; in heavy-snow regions a column that
// carries snow splits its seismic live load into the part without snow and the snow.
int print_design_loads();
