#include "calc/wall_quantity/eccentricity.h"

int calc_eccentricity(int) {
    // The storey results keep their values until the eccentricity step is built.
    return 0;
}
