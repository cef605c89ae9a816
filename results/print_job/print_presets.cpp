// Store and recall of the print presets, and the slot of every box.
#include "results/print_job/print_presets.h"

#include "model/building_model.h"
#include "model/master_files.h"
#include "platform/dialogs.h"
#include "results/print_job/print_job_form.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// Maps check boxes of the showing page to numbered values inside a preset held in the model, and
// copies states both ways. Storing walks the page's slot table, writes 1 or 0 for each slot whose
// condition holds, then rewrites the file. Recalling walks a separate box order instead and looks
// up each box's slot, because setting one box can check others. The tables and orders are built
// once, on first use, and shared by later calls.
constexpr const char* preset_file = "OUTSITEI.TXT";

using cond = preset_condition;

// Slots first_slot.. for boxes first_box..last_box, in order.
void add_run(std::vector<preset_slot>& slots, int first_slot, int first_box, int last_box,
             cond condition = cond::always) {
    // The slot advances in step with the box: first_slot 17 with boxes 18 to 33 gives slots 17 to
    // 32.
    for (int box = first_box; box <= last_box; ++box)
        slots.push_back({first_slot + box - first_box, box, condition});
}

// A slot number is a position in the stored values, so renumbering one would hand the states of
// existing presets to another box. The runs fill slots 0 to 94 without gap or overlap, within the
// preset's 128 values.
std::vector<preset_slot> report_slots() {
    std::vector<preset_slot> slots;
    add_run(slots, 0, 1, 14);
    add_run(slots, 14, 15, 17, cond::penthouse_not_fourth);
    add_run(slots, 17, 18, 33);
    // Box 97 takes slot 33, between box 33 in slot 32 and box 34 in slot 34, so a box number can't
    // stand in for its slot.
    add_run(slots, 33, 97, 97);
    add_run(slots, 34, 34, 43);
    add_run(slots, 44, 44, 45, cond::penthouse_not_fourth);
    // Box 46 is on the wall-quantity page, so from here box 47 takes slot 46.
    add_run(slots, 46, 47, 50);
    add_run(slots, 50, 53, 55);
    add_run(slots, 53, 75, 76);
    add_run(slots, 55, 79, 81);
    add_run(slots, 58, 99, 99);
    add_run(slots, 59, 98, 98);
    add_run(slots, 60, 100, 113);
    add_run(slots, 74, 51, 51);
    add_run(slots, 75, 116, 116);
    add_run(slots, 76, 120, 120);
    add_run(slots, 77, 117, 117);
    add_run(slots, 78, 149, 149);
    add_run(slots, 79, 148, 148, cond::zones_on);
    add_run(slots, 80, 52, 52);
    add_run(slots, 81, 151, 151, cond::route_2_or_3);
    add_run(slots, 82, 150, 150, cond::route_3);
    add_run(slots, 83, 121, 123);
    add_run(slots, 86, 114, 114);
    add_run(slots, 87, 115, 115);
    add_run(slots, 88, 152, 152, cond::route_3);
    add_run(slots, 89, 154, 156);
    add_run(slots, 92, 159, 160);
    // The contents option has a slot of its own, so that it no longer shares the one of
    // the ultimate-strength joints.
    add_run(slots, 94, 161, 161);
    return slots;
}

std::vector<preset_slot> wall_quantity_slots() {
    std::vector<preset_slot> slots;
    add_run(slots, 0, 46, 46);
    add_run(slots, 1, 56, 63);
    add_run(slots, 9, 65, 70);
    add_run(slots, 15, 72, 74);
    add_run(slots, 18, 77, 78);
    add_run(slots, 20, 71, 71);
    add_run(slots, 21, 87, 96);
    add_run(slots, 31, 64, 64);
    add_run(slots, 32, 162, 162);
    return slots;
}

std::vector<preset_slot> drawing_slots() {
    std::vector<preset_slot> slots;
    add_run(slots, 0, 82, 86);
    add_run(slots, 5, 118, 118);
    add_run(slots, 6, 124, 131);
    add_run(slots, 14, 133, 147);
    add_run(slots, 29, 153, 153);
    add_run(slots, 30, 157, 158);
    return slots;
}

bool condition_holds(cond condition) {
    switch (condition) {
    case cond::always: return true;
    case cond::penthouse_not_fourth: return vkcom.penthouse_as_fourth == 0;
    case cond::zones_on: return vkcom.zone_info.zone_analysis_flag != 0;
    // The route counts from zero: 1 is route 2 and 2 is route 3, hence the test above 1 for route
    // 3 alone.
    case cond::route_2_or_3: return vkcom.design_route > 0;
    case cond::route_3: return vkcom.design_route > 1;
    }
    return false;
}

// Returns null for a box without a slot on the page; otherwise the pointer stays valid, as it
// points into the static tables.
const preset_slot* slot_of(int page, int box) {
    const std::vector<preset_slot>& slots = preset_slots(page);
    auto found = std::find_if(slots.begin(), slots.end(),
                              [box](const preset_slot& s) { return s.box == box; });
    return found == slots.end() ? nullptr : &*found;
}

// The chosen preset's 128 values for the page; a group with nothing chosen counts as its
// first item.
int32_t* chosen_preset(const Tinsatu& form, int page) {
    // An index of -1, nothing chosen, becomes 0. The page is not checked here, so callers test it
    // with page_has_presets first.
    const int letter = std::max(form.RadioGroup4.item_index(), 0);
    const int digit = std::max(form.RadioGroup5.item_index(), 0);
    return vkcom.print_presets[page][letter][digit];
}

bool page_has_presets(int page) { return page >= 0 && page <= dxf_drawings; }

}  // namespace

const std::vector<preset_slot>& preset_slots(int page) {
    // The tables stand in the order of print_job_page, whose values index them.
    static const std::vector<preset_slot> tables[] = {report_slots(), wall_quantity_slots(),
                                                      drawing_slots()};
    static const std::vector<preset_slot> none;
    return page_has_presets(page) ? tables[page] : none;
}

const std::vector<int>& preset_recall_order(int page) {
    // Boxes 106 to 109 come before 105: with 106 stored on and 105 off, 105 is set later and ends
    // off, and unchecking it leaves 106 on. A box added to the slot table must be added here too,
    // or the recall never sets it.
    static const std::vector<int> report = {
        106, 107, 108, 109, 105, 8,   9,   10,  11,  121, 122, 123, 12,  38,  3,   159, 115,
        1,   114, 33,  32,  97,  110, 111, 31,  15,  16,  17,  117, 14,  18,  19,  20,  113,
        21,  44,  45,  42,  52,  13,  101, 102, 103, 104, 100, 160, 150, 152, 148, 4,   23,
        53,  24,  39,  54,  40,  41,  155, 156, 55,  22,  2,   47,  76,  25,  48,  98,  49,
        75,  26,  27,  79,  80,  81,  50,  154, 28,  120, 112, 116, 34,  35,  43,  29,  51,
        5,   151, 37,  99,  36,  149, 30,  6,   7,   161};
    static const std::vector<int> wall_quantity = {
        56, 57, 162, 89, 90, 91, 87, 92, 93, 94, 88, 59, 96, 63, 58, 68, 69,
        70, 95, 67,  66, 77, 78, 46, 72, 73, 74, 64, 65, 71, 61, 62, 60};
    // The drawings are recalled in plain slot order, so a new drawing slot joins by itself.
    static const std::vector<int> drawings = [] {
        std::vector<int> order;
        for (const preset_slot& slot : preset_slots(dxf_drawings)) order.push_back(slot.box);
        return order;
    }();
    static const std::vector<int> none;
    switch (page) {
    case allowable_stress_report: return report;
    case wall_quantity_report: return wall_quantity;
    case dxf_drawings: return drawings;
    }
    return none;
}

void store_print_preset(Tinsatu& form) {
    const int page = form.showing_page();
    if (!page_has_presets(page)) return;
    int32_t* preset = chosen_preset(form, page);
    // Every box in the table must exist in the window, since the result of check_box is used
    // directly.
    for (const preset_slot& slot : preset_slots(page))
        if (condition_holds(slot.condition))
            preset[slot.slot] = form.check_box(slot.box)->checked() ? 1 : 0;
    if (write_output_selection_file(preset_file) != 0)
        show_confirm_box(std::string("データの書き込みに失敗しました[") + preset_file + "]");
}

void recall_print_preset(Tinsatu& form) {
    const int page = form.showing_page();
    if (!page_has_presets(page)) return;
    const int32_t* preset = chosen_preset(form, page);
    for (int box : preset_recall_order(page)) {
        const preset_slot* slot = slot_of(page, box);
        // Any nonzero value counts as on.
        if (slot && condition_holds(slot->condition))
            form.check_box(box)->set_checked(preset[slot->slot] != 0);
    }
}
