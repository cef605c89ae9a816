// The snow the load kinds carry: the roof and the further load kinds marked as outdoors take
// the snow of the site, the roof with its slope factor. The dead-load evaluation adds it to
// the kinds' live loads and the report's design-load table shows the seismic share.
#pragma once

// The snow of a kind for the snow, short-term vertical and seismic uses (N/m2), each rounded
// up to 5; all zero while snow is not considered.
struct kind_snow_loads {
    float full = 0, short_term = 0, seismic = 0;
};

// True for the roof and for the further kinds その他１-９ marked as outdoors.
bool load_kind_carries_snow(int kind);

// The snow of kind `kind` from the site's snow settings (not looking at whether it carries
// snow).
kind_snow_loads snow_of_load_kind(int kind);

// The snow share (N/m2) of the seismic live load of load kind `kind` as the evaluation added
// it: in heavy-snow regions for the roof (with its slope factor) and the outdoor further
// loads that carry a dead load, rounded up to 5; 0 for every other kind.
float seismic_snow_share(int kind);
