/*
 * Picks the load kind of the floor a storey carries.
 */
#include "calc/floor_load_kind.h"

#include "model/building_model.h"

int carried_floor_load_kind(int storey) {
    // With kai = 2, storey 0 gives kind 1 and storey 1 gives 20.
    return storey <= vkcom.kai - 2 ? storey + 1 : penthouse_floor_load_kind;
}
