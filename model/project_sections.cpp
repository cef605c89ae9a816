/*
 * Holds one routine and one results flag for each section marker entry and fills them family by
 * family. Lookups tell a caller which routine handles an entry, or that none does. The program's
 * own table is built through the same registration function a caller can use to fill a separate
 * table.
 */
#include "model/project_sections.h"

#include "model/axial_force_sections.h"
#include "model/beam_calc_sections.h"
#include "model/calculation_setting_sections.h"
#include "model/diagnosis_master_sections.h"
#include "model/floor_ratio_sections.h"
#include "model/foundation_sections.h"
#include "model/general_sections.h"
#include "model/joint_table_sections.h"
#include "model/load_material_sections.h"
#include "model/member_layout_sections.h"
#include "model/member_result_sections.h"
#include "model/overall_result_sections.h"
#include "model/preset_sections.h"
#include "model/section_check_sections.h"
#include "model/construction_list_sections.h"
#include "model/storey_result_sections.h"
#include "model/zone_section.h"

#include <cassert>
#include <utility>

// One value for the whole program: a change made for one file lasts until it is set again.
int file_span_slots = 100;

void project_section_table::add(int entry, project_section_routine routine,
                                section_content content) {
    // The caller must keep to the marker range; find instead answers null outside it.
    assert(entry >= first_section_marker && entry <= last_section_marker);
    routines_[static_cast<std::size_t>(entry)] = std::move(routine);
    // Set on every call, so replacing a results routine without naming its content makes the entry
    // input again.
    results_[static_cast<std::size_t>(entry)] = content == section_content::results;
}

const project_section_routine* project_section_table::find(int entry) const {
    if (entry < first_section_marker || entry > last_section_marker) return nullptr;
    // The entry is the index itself, without an offset: entry 32 uses slot 32.
    const project_section_routine& routine = routines_[static_cast<std::size_t>(entry)];
    // An empty std::function tests false, so an entry in range that was never added also gives
    // null.
    return routine ? &routine : nullptr;
}

bool project_section_table::holds_results(int entry) const {
    // find must come first: it rejects entries outside the range before they index results_.
    return find(entry) && results_[static_cast<std::size_t>(entry)];
}

// One call per family of sections; each family registers its routines beside them.
void register_project_sections(project_section_table& table) {
    // Should two families add the same entry, the later call wins.
    register_member_layout_sections(table);
    register_spec_list_sections(table);
    register_beam_calc_sections(table);
    register_joint_spec_sections(table);
    register_diagnosis_master_sections(table);
    register_preset_sections(table);
    register_floor_ratio_sections(table);
    register_foundation_sections(table);
    register_calculation_setting_sections(table);
    register_general_sections(table);
    register_zone_section(table);
    register_load_material_sections(table);
    register_member_result_sections(table);
    register_storey_result_sections(table);
    register_overall_result_sections(table);
    register_axial_force_sections(table);
    register_section_check_sections(table);
}

const project_section_table& program_section_table() {
    // The lambda fills a local table so that the static one can be const; it runs once, on the
    // first call.
    static const project_section_table table = [] {
        project_section_table filled;
        register_project_sections(filled);
        return filled;
    }();
    return table;
}
