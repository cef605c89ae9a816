// The foundation data of the foundation calculator's tests, set in the model.
#pragma once

#include "input/calculators/foundation_calculator.h"
#include "model/building_model.h"

#include <algorithm>
#include <cstring>

namespace vk_test {

// fe 50 kN/m2, Σw 600 kN, Ws 100 kN, SD295A, FC21.
inline void put_foundation_basis() {
    foundation_calculator_input& k = vkcom.kiso;
    k.kiso_rebar_grade = 1;
    k.kiso_concrete_grade = 1;
    k.val[0] = 50;
    k.val[1] = 600;
    k.val[2] = 100;
}

// Df 50, ΣL 40, α 1.2, dt 5, b 12, d 15, D 60; no footing line.
inline void put_strip_values() {
    const float strip[7] = {50, 40, 1.2f, 5, 12, 15, 60};
    std::copy(strip, strip + 7, vkcom.kiso.strip_values);
}

// A 100, WF 200, t 15, dt 4.5, α 1.2; no panel.
inline void put_mat_values() {
    const float mat[5] = {100, 200, 15, 4.5f, 1.2f};
    std::copy(mat, mat + 5, vkcom.kiso.mat_values);
}

// Strip footings with line 1 "X1": W 50 kN over 5 m.
inline void put_strip_example() {
    put_foundation_basis();
    put_strip_values();
    vkcom.kiso.kiso_type = strip_footing;
    std::strcpy(vkcom.kiso.footing_names[0], "X1");
    vkcom.kiso.footing_loads[0] = 50;
    vkcom.kiso.footing_lengths[0] = 5;
}

// A mat foundation with panel 1 of 3.64 × 4.55 m.
inline void put_mat_example() {
    put_foundation_basis();
    put_mat_values();
    vkcom.kiso.kiso_type = mat_foundation;
    vkcom.kiso.mat_panels[0][0] = 3.64f;
    vkcom.kiso.mat_panels[0][1] = 4.55f;
}

}  // namespace vk_test
