#include "calc/wall_quantity/storey_forces.h"

// The storey forces are not computed yet: their groups of the working record stay zero.

int calc_storey_weights(wall_step_work&) {
    return 0;
}

int calc_seismic_shear(wall_step_work&) {
    return 0;
}

int calc_wind_shear(wall_step_work&) {
    return 0;
}
