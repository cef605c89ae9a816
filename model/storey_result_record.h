// Storey results of one storey slot of one analysis case, written by the calculation (wall
// quantities, storey forces, route checks) and kept with the project by the storey-result
// sections. `kcal` designates the six slots of the current analysis case; slot s holds
// storey s + 1, and the penthouse takes slot `kai`.
#pragma once

#include <cstdint>

constexpr int storey_result_slots = 6;  // storey slots per analysis case
constexpr int result_line_rows = 100;   // grid-line rows per loading direction

struct storey_result_record {
    int16_t storey_codes[64];
    float storey_values[120];        // [22] Wi, [24] sum of Wi, [28]-[31] ai, Ai, Ci, Qi
    int16_t direction_codes[2][32];  // per loading direction, 0 = X, 1 = Y
    float direction_values[2][120];
    // Row l of direction X belongs to the l-th line of constant y, row l of direction Y to
    // the l-th line of constant x.
    int16_t line_codes[2][result_line_rows][32];
    float spfv[2][result_line_rows][120];
    float storey_part_values[128];
};
