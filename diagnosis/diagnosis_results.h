// The results of the seismic diagnosis (holding horizontal strength by load-deformation
// curves): one process-wide record through which the chapter routines hand their values
// to each other, and the storey walk they share. Storey-direction arrays are indexed
// [storey index 0-3][direction], X = 0, Y = 1; force arrays [direction][storey number],
// storey number = storey index + 1, entry 0 unused.
#pragma once

#include <vector>

constexpr int diagnosis_storeys = 4;
constexpr int diagnosis_directions = 2;

struct diagnosis_result_arrays {
    // Storey seismic force QE, the storey's design seismic shear ΣeQi (kN), and the force
    // for the required holding strength Qud = 5 QE (kN).
    float storey_seismic_force[diagnosis_directions][diagnosis_storeys + 1];
    float ultimate_seismic_force[diagnosis_directions][diagnosis_storeys + 1];
    // Strength (kN) and stiffness (kN/rad) carried by walls, by columns, and both.
    float wall_strength[diagnosis_storeys][diagnosis_directions];
    float column_strength[diagnosis_storeys][diagnosis_directions];
    float storey_strength[diagnosis_storeys][diagnosis_directions];
    float wall_stiffness[diagnosis_storeys][diagnosis_directions];
    float column_stiffness[diagnosis_storeys][diagnosis_directions];
    float storey_stiffness[diagnosis_storeys][diagnosis_directions];
    float storey_strength_copy[diagnosis_storeys][diagnosis_directions];
    // ΣWi of storey number 1-4 (kN), entry 0 unused.
    float supported_weight_copy[diagnosis_storeys + 1];
    // Storey drift angle θ (rad), rs = 1/θ, stiffness ratio Rs and its reduction Fs (at
    // most 1.0) with a copy of Fs.
    float drift_angle[diagnosis_storeys][diagnosis_directions];
    float drift_angle_inverse[diagnosis_storeys][diagnosis_directions];
    float stiffness_ratio[diagnosis_storeys][diagnosis_directions];
    float stiffness_ratio_reduction[diagnosis_storeys][diagnosis_directions];
    float stiffness_ratio_reduction_copy[diagnosis_storeys][diagnosis_directions];
    // Centres of gravity and of rigidity (m): [s][0] the Y for loading in X, [s][1] the X
    // for loading in Y; the eccentricity ratio Re of each direction.
    float gravity_centre[diagnosis_storeys][diagnosis_directions];
    float rigidity_centre[diagnosis_storeys][diagnosis_directions];
    float eccentricity_ratio[diagnosis_storeys][diagnosis_directions];
    // Fe from Re, Fs from the stiffness ratio, the shape factor Fes and the structural
    // factor Ds, with 1 where Fes or Ds was entered by the designer.
    float eccentricity_factor[diagnosis_storeys][diagnosis_directions];
    float shape_factor_fs[diagnosis_storeys][diagnosis_directions];
    float shape_factor_fes[diagnosis_storeys][diagnosis_directions];
    float structure_factor_ds[diagnosis_storeys][diagnosis_directions];
    int fes_input_flag[diagnosis_storeys][diagnosis_directions];
    int ds_input_flag[diagnosis_storeys][diagnosis_directions];
    // Held horizontal strength Qu, required held strength Qun = Ds Fes Qud (kN) and the
    // score Qu / Qun cut to two decimals.
    float held_strength[diagnosis_storeys][diagnosis_directions];
    float required_held_strength[diagnosis_storeys][diagnosis_directions];
    float strength_score[diagnosis_storeys][diagnosis_directions];
};

extern diagnosis_result_arrays diagnosis_results;

// Zeroes every result, so that a diagnosis pass never shows numbers of an earlier pass or
// project in a storey it does not take.
void clear_diagnosis_results();

// Storeys the diagnosis takes, from the top down: the building's storeys plus the
// penthouse where it serves as the fourth storey, without a first storey of concrete or
// steel.
std::vector<int> diagnosis_storey_walk();
// Storeys of the diagnosis counted from storey 1 up to its top storey: the building's
// storeys plus the penthouse where it serves as the fourth storey; 0 when none is taken.
int diagnosis_storey_count();
// True when the first storey is of concrete or steel and takes no part.
bool non_timber_first_storey();

// Adjustment of a wall's strength for its strength, stiffness, length and reduction; the
// diagnosis applies none.
float spec_adjustment_factor(float& strength, float& stiffness, float& length, float& factor);
