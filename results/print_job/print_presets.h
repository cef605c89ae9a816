// Registered print presets: the on/off states of the boxes of the print-job page showing,
// kept under a letter A-D and a digit 1-0 per page, program-wide in "OUTSITEI.TXT".
//
// Some slots hold only while the building needs their chapter: the required wall lengths
// and the sufficiency ratios while the penthouse is no fourth storey, the zones while the
// building is split, the route 2 and route 3 chapters on those routes. While the
// condition fails, the store keeps the slot as it was and the recall leaves the box alone.
#pragma once

#include <vector>

class Tinsatu;

enum class preset_condition { always, penthouse_not_fourth, zones_on, route_2_or_3, route_3 };

struct preset_slot {
    int slot;    // index inside the preset's 128 values
    int box;     // CheckBox<box>
    preset_condition condition;
};

// The slots of a page, in slot order; empty for a page the window does not have.
const std::vector<preset_slot>& preset_slots(int page);
// The boxes of a page in the order a recall sets them: each box after those whose
// chapter rule would change it, so that every box ends as stored.
const std::vector<int>& preset_recall_order(int page);

// Writes the boxes of the page showing into the chosen preset, then rewrites
// "OUTSITEI.TXT" in the start folder; a file that cannot be written is told, and the
// stored states stay in the model.
void store_print_preset(Tinsatu& form);
// Sets the boxes of the page showing from the chosen preset.
void recall_print_preset(Tinsatu& form);
