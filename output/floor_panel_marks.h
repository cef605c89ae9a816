// Floor-panel marks of the floor and roof load plans: in each grid cell of the current page
// window that carries a floor panel, a centre line in the panel's span direction and a short
// label of the panel's kind.
//
// Panel codes (the cell's dt, kept in the node's ss): 128/129 a floor or roof panel, 64/65
// and 32/33 the other kinds 1 and 2, 200 + 10k ... 209 + 10k (k = 0-10) the further kinds; an
// odd code spans in Y, an even code in X.
#pragma once

#include <string>

// The centre lines of the panels of the floor, 70 mm inside each cell; none on a cell
// whose floor is joist-less.
void draw_floor_panel_diagonals(int floor);
// The labels of the panels of the floor, centred in each cell.
void label_floor_panels(int floor);

// The label of a panel code ("ﾕ" floor, "ﾔ" roof, "ｿ1" ... "ｿ9"); empty for a code outside
// the kinds above, which gets no label. roof_panel is the cell's DM1 mark.
std::string floor_panel_label(int code, int roof_panel);
