// The two modal dialogs through which the placement editor sets the calculation of a beam
// ("梁の計算指定") and a foundation beam ("基礎梁の入力"). The engine fills their named
// controls from the model, shows them and reads the values back into a record. Whoever
// makes a dialog registers it; while none is registered, nothing is asked.
#pragma once

#include "model/foundation_records.h"
#include "model/member_records.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Form;
}

// The dialogs, or null while none is registered.
platform::Form* beam_spec_dialog();
platform::Form* foundation_beam_dialog();
// `show_first_setting` puts the dialog back to the values a new setting starts from; it
// may be empty (the dialog then shows what it showed last).
void register_beam_spec_dialog(platform::Form* dialog, std::function<void()> show_first_setting = nullptr);
void register_foundation_beam_dialog(platform::Form* dialog);

// Modal results of the two dialogs.
constexpr int dialog_add = 6;     // "追加"
constexpr int dialog_delete = 7;  // "削除"
constexpr int dialog_cancel = 2;  // "中止"

// The grid ends (from 1) of a member along a grid line, as its record holds them.
struct grid_segment {
    int start_x, start_y, end_x, end_y;
};

// What a dialog was answered with, for which segment, and for a beam calculation the
// member type code the setting is to carry.
struct dialog_answer {
    int result;  // dialog_add, dialog_delete, dialog_cancel; 0: nothing to edit
    grid_segment segment;
    int member_code;
};

// Shows the beam-calculation dialog for the bearing wall, else the wall, else the beam that
// starts or passes at node (y, x) of the storey in the direction, filled from its present
// setting. 0 when the node holds none of them or no dialog is registered.
dialog_answer ask_beam_spec(int storey, int y, int x, int direction);
// Shows the foundation-beam dialog for the segment from node (y, x) over the cells up to
// `last` in the direction, filled from the foundation beam at the node. 0 when no dialog
// is registered.
dialog_answer ask_foundation_beam(int storey, int y, int x, int last, int direction);

// The foundation-beam dialog offers the first ten sets of each condition list.
constexpr int condition_sets_offered = 10;
// The sets offered, as "%2d: %s" with their names; the access openings after " 0: 無し".
std::vector<std::string> condition_set_items(const condition_entry* sets);
std::vector<std::string> opening_set_items();

// The dialog's values, as it was answered, into a record being placed.
void read_beam_spec_dialog(beam_spec_record& setting);
void read_foundation_beam_dialog(foundation_beam_record& beam);
