// The registry of the model reset's hooks.
#include "model/model_reset_hooks.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the hooks in a function-local static, built on first use, so registering works even during
// the static initialisation of other files. Registration ignores a null hook, and running calls
// hooks in list order.
std::vector<model_reset_hook>& registered_hooks() {
    static std::vector<model_reset_hook> hooks;
    return hooks;
}

}  // namespace

void register_model_reset_hook(model_reset_hook hook) {
    std::vector<model_reset_hook>& hooks = registered_hooks();
    if (hook && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void run_model_reset_hooks() {
    for (model_reset_hook hook : registered_hooks()) hook();
}

void forget_model_reset_hooks() {
    registered_hooks().clear();
}
