// The simplified elevation of one wind direction with its projected areas (見付面積), drawn
// where no roof model gives the building's outline: every level as a rectangle as wide as
// its walls across the wind, the roof outline from the eaves overhang, shape and pitch,
// the height dimensions, the dotted line 1.35 m above each floor with its note, and the
// table of the projected areas for wind pressure held in the model.
#pragma once

// direction_flag 1: the figure of the X wind (the building measured across it in Y, with
// the Y overhang and pitch and the X areas); 0: the figure of the Y wind. Drawn in model
// units on the canvas or DXF file the caller selected, in the view it set; the text height
// and line style are put back afterwards. Returns 0.
int draw_wind_area_figure(int direction_flag);
// How far below its ground line the printed figure of the model's building reaches: the
// foot of its table of areas, in the units the figure is printed in.
double wind_area_figure_depth();
