#include "calc/wall_quantity/eccentricity.h"

int calc_eccentricity(int) {
    // The storey results keep their values until the eccentricity step is built.
    return 0;
}

int check_storey_drift(wall_step_work&) {
    // Nothing is checked until the eccentricity step is built.
    return 0;
}
