// The seismic and wind basis a new project's general items hold, for test buildings built
// into a bare model: a run refuses a shear coefficient or a velocity-pressure value of 0.
#pragma once

#include "model/building_model.h"
#include "model/effective_general_items.h"

namespace vk_test {

// C0 0.2 and the velocity pressure unreduced (100 %), stored and derived for the run as
// the general items page derives them.
inline void enter_new_project_basis() {
    vkcom.general_items.shear_coefficient = 0.2f;
    vkcom.general_items.velocity_pressure_reduction = 100.0f;
    derive_effective_general_items();
}

}  // namespace vk_test
