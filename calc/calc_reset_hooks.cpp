// The calculation's hooks of the model reset.
#include "calc/calc_reset_hooks.h"

#include "calc/foundation/foundation_work.h"
#include "calc/wall_strengths.h"
#include "model/model_reset_hooks.h"
#include "output/calc_logs.h"

namespace {

// The cleared walls hold their entered strengths, nothing is parked.
void forget_parked_wall_strengths() { wall_strength_mode = 0; }

}  // namespace

void register_calc_reset_hooks() {
    register_model_reset_hook(forget_parked_wall_strengths);
    register_model_reset_hook(clear_foundation_work);
    register_model_reset_hook(clear_calc_logs);
}
