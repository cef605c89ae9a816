// The load kind whose design loads weigh the floor a storey carries.
#pragma once

// Load kind of the penthouse floor on the loads tab.
constexpr int penthouse_floor_load_kind = 20;

// The floor that storey s (from 0) carries: the regular floor s + 1 under every storey but
// the top one; the top storey of the building carries the penthouse floor, and so does the
// penthouse storey itself, since the floor the user entered for it is the penthouse floor.
int carried_floor_load_kind(int storey);
