// What the model reset clears beyond the model: the state that folders above it keep about
// the building (the placement editor's undo ring, the parked wall strengths, the foundation
// work data). Each of those folders registers its clearing at program start; the model
// reset calls them after clearing the model, so the model never reaches up for them.
#pragma once

using model_reset_hook = void (*)();

// Adds a hook that every model reset calls, in order of registration. A hook registered
// again is kept once, so a start that runs twice clears nothing twice.
void register_model_reset_hook(model_reset_hook hook);

// Calls every registered hook in order of registration.
void run_model_reset_hooks();

// Drops every hook: a copy of the program that only reads a file to check it and then ends
// keeps nothing above the model that a reset would have to clear.
void forget_model_reset_hooks();
