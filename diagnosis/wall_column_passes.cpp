/*
 * The wall step reruns the whole element and curve rebuild and the column step clears the column
 * results; the remaining routines return 0 without touching any state.
 */
#include "diagnosis/wall_column_passes.h"

#include "diagnosis/diagnosis_results.h"
#include "diagnosis/wall_elements.h"

int out_wall_layout_strength() {
    return build_wall_curve_elements(0);
}

int out_column_layout_strength() {
    // Storeys outside the walk keep their earlier column values.
    for (int s : diagnosis_storey_walk())
        for (int d = 0; d < diagnosis_directions; ++d) {
            diagnosis_results.column_strength[s][d] = 0.0f;
            diagnosis_results.column_stiffness[s][d] = 0.0f;
        }
    return 1;
}

int build_column_curve_elements(int /*print_flag*/) {
    return out_column_layout_strength();
}

int out_required_strength_floor_areas() {
    return 0;
}
int out_seismic_force_table() {
    return 0;
}
int out_required_strength_per_area() {
    return 0;
}
int out_mean_floor_ratio() {
    return 0;
}
int Ssin_Jyusin11() {
    return 0;
}
