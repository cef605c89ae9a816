/*
 * Fills the seismic forces of the diagnosis results from the storey shears of the current analysis
 * case. Both entry points clear the results first and then run the force routines, since clearing
 * afterwards would lose the forces. The output suppression flag decides whether the storey seismic
 * force is copied; the ultimate force is set either way.
 */
#include "diagnosis/seismic_force.h"

#include "diagnosis/diagnosis_results.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/output_context.h"

namespace {

constexpr float ultimate_force_ratio = 5.0f;  // C0 1.0 against the design's 0.2

// ΣeQi of storey number s in direction d (kN).
float design_storey_shear(int s, int d) {
    return qi(vkcom.kcal[s], d);
}

void copy_storey_seismic_force(int s) {
    for (int d = 0; d < diagnosis_directions; ++d)
        diagnosis_results.storey_seismic_force[d][s] = design_storey_shear(s, d);
}

}  // namespace

int out_seismic_force_qe(int) {
    if (!is_output_suppressed()) return 0;
    for (int storey : diagnosis_storey_walk()) copy_storey_seismic_force(storey + 1);
    return 0;
}

int out_seismic_force_qud(int) {
    const bool suppressed = is_output_suppressed() != 0;
    for (int storey : diagnosis_storey_walk()) {
        // The walk gives indices from 0, while the shears and both force tables are addressed by
        // index + 1; readers of the tables must add the same 1.
        const int s = storey + 1;
        if (suppressed) copy_storey_seismic_force(s);
        // A storey shear of 40 kN gives 200 kN here.
        for (int d = 0; d < diagnosis_directions; ++d)
            diagnosis_results.ultimate_seismic_force[d][s] =
                ultimate_force_ratio * design_storey_shear(s, d);
    }
    return 0;
}

int compute_required_strength() {
    clear_diagnosis_results();
    // The caller's setting is kept and put back, as suppression is needed only to have the storey
    // force copied too.
    const int saved = is_output_suppressed();
    set_output_suppressed(1);
    out_seismic_force_qud(0);
    set_output_suppressed(saved);
    return 0;
}

int out_seismic_force_chapter() {
    clear_diagnosis_results();
    out_seismic_force_qe(0);
    out_seismic_force_qud(0);
    return 0;
}
