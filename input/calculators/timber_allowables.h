// The timber species of the project as the member calculators read them: the species
// numbers 1..12 of their species groups, each a row of the timber tab's allowable-stress
// table, in N/cm2.
#pragma once

#include <string>

constexpr int timber_species_count = 12;

struct species_stresses {
    float bending, shear, young, short_bending, short_shear;  // short-term 0: not given
};

// Whether the species number has a row in the table.
bool known_species(int species);
// The row of a known species.
species_stresses stresses_of(int species);
const char* species_name(int species);
// The error line of a species whose stresses are missing or that has no row.
std::string missing_stresses_message(int species);
