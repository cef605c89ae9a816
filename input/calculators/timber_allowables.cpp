/*
 * Reads a species' name and allowable stresses from the project's timber table, turning species
 * 1..12 into rows 0..11.
 */
#include "input/calculators/timber_allowables.h"

#include "model/building_model.h"
#include "platform/text.h"

bool known_species(int species) { return species >= 1 && species <= timber_species_count; }

// The row is not range-checked: species 0 would read row -1.
species_stresses stresses_of(int species) {
    const float* row = vkcom.wood_stresses.wood_stress_table[species - 1];
    return {row[2], row[3], row[5], row[8], row[9]};
}

const char* species_name(int species) { return vkcom.wood_stresses.wood_kind_names[species - 1]; }

std::string missing_stresses_message(int species) {
    return platform::format_text(" エラー！　　　材種[ %d ]の許容応力度を入力して下さい", species);
}
