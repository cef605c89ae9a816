// A timber species of the project for the calculator tests: its name and long-term
// stresses (N/cm2) in its row of the allowable-stress table, the short-term ones left 0 so
// that the calculators take 1.818 times the long-term ones.
#pragma once

#include "model/building_model.h"

#include <cstring>

namespace vk_test {

inline void set_timber_species(int row, const char* name, float bending, float shear, float young) {
    std::strcpy(vkcom.wood_stresses.wood_kind_names[row], name);
    float* stresses = vkcom.wood_stresses.wood_stress_table[row];
    stresses[2] = bending;
    stresses[3] = shear;
    stresses[5] = young;
    stresses[8] = 0;
    stresses[9] = 0;
}

}  // namespace vk_test
