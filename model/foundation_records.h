// Foundation data of the model record: the inputs of the member calculators for the
// foundation, ground beams, sills and secondary members, and the condition lists that
// foundation beams refer to.
#pragma once

#include <cstdint>

constexpr int calculator_entry_count = 10;    // entries of each member calculator
constexpr int condition_list_capacity = 50;   // entries of each condition list
constexpr int stored_condition_entries = 10;  // entries the project file carries

// One entry of the foundation-beam condition list (reinforcement) or of the passage-opening
// list. Values are choice indexes of the list's form; grades SR235, SD295A, SD345, SD295B;
// bar sizes D10 .. D41.
struct condition_entry {
    char condition_texts[8][128];  // [0] identifier name
    int16_t condition_values[80];
    float condition_reals[80];

    // Reinforcement conditions. Grades and sizes are indexes into the lists above.
    int16_t& main_bar_grade() { return condition_values[0]; }
    int16_t& upper_bar_count() { return condition_values[1]; }  // 1-8
    int16_t& lower_bar_count() { return condition_values[2]; }
    int16_t& upper_bar_size() { return condition_values[3]; }
    int16_t& lower_bar_size() { return condition_values[4]; }
    int16_t& slab_bar_grade() { return condition_values[5]; }
    int16_t& slab_bar_size() { return condition_values[6]; }
    int16_t& shear_bar_grade() { return condition_values[7]; }
    int16_t& shear_bar_size() { return condition_values[8]; }
    int16_t& upper_bar_count2() { return condition_values[9]; }  // 0-8, second group
    int16_t& lower_bar_count2() { return condition_values[10]; }
    int16_t& upper_bar_size2() { return condition_values[11]; }
    int16_t& lower_bar_size2() { return condition_values[12]; }
    int16_t& strip_shape() { return condition_values[13]; }  // 0 normal, 1 L, 2 eccentric T
    int16_t& shear_bar_count() { return condition_values[14]; }  // bars minus 1
    int16_t& shear_in_capacity() { return condition_values[15]; }
    float& slab_bar_pitch() { return condition_reals[0]; }
    float& slab_thickness() { return condition_reals[1]; }      // cm
    float& shear_bar_pitch() { return condition_reals[2]; }
    float& bar_centroid_depth() { return condition_reals[3]; }  // dt, cm
    float& eccentric_distance() { return condition_reals[4]; }  // cm, eccentric T footing
    // Passage openings: the bar fields above apply to the part under the opening.
    int16_t& own_reinforcement() { return condition_values[14]; }  // 1: its own bars
    float& opening_height() { return condition_reals[4]; }         // cm
    float& opening_width() { return condition_reals[5]; }          // cm
};

// The foundation calculator.
struct foundation_calculator_input {
    float val[3];                 // soil bearing capacity kN/m2, building weight kN,
                                  // rising-wall weight kN
    int32_t kiso_type;            // 0 strip footing, 1 mat
    int32_t kiso_rebar_grade;     // 0 SR235, 1 SD295A, 2 SD345, 3 SD295B
    int32_t kiso_concrete_grade;  // 0 FC18 .. 4 FC30
    float strip_values[7];        // Df cm, total length m, alpha, dt cm, b, d, D cm
    char footing_names[calculator_entry_count][32];  // grid lines of individual footings
    float footing_loads[calculator_entry_count];     // axial force W, kN
    float footing_lengths[calculator_entry_count];   // footing length L, m
    float mat_values[5];  // slab area m2, weight kN, thickness cm, dt cm, alpha
    float mat_panels[calculator_entry_count][2];  // short and long side of a panel, m
};

// One ground beam of the calculator.
struct ground_beam_entry {
    int32_t valid;  // 1: accepted by the last input check; in memory only
    int32_t gb_kind;  // 0 simple beam, 1 continuous beam
    int32_t gb_rebar_grade;
    float gb_values[6];          // ground pressure kN/m, D cm, dt cm, L1 m, L2 m, VT kN
    int32_t gb_results_int[80];  // carried as 16-bit values
    float gb_results[80];        // [0] beam width b, cm
};

// One sill of the calculator.
struct sill_entry {
    int32_t valid;  // 1: accepted by the last input check; in memory only
    int32_t sill_part;     // 1 general run (一般部), 0 corner (隅角部)
    int32_t sill_species;  // timber species 1-12
    float sill_values[5];  // VT kN, b cm, D cm, bolt distances l1, l2 cm
};

// The kinds of secondary member (`sm_kind`) the calculator's page lists.
constexpr int secondary_member_kinds = 8;

// One secondary member of the calculator.
struct secondary_member_entry {
    int32_t valid;  // 1: accepted by the last input check; in memory only
    int32_t sm_kind;       // 0-7: rafters, purlins, ridge, joist, stud, wind beam
    int32_t sm_species;    // timber species 1-12
    int32_t sm_snow_flag;  // 1: the snow coefficient is considered
    float sm_values[13];
};
