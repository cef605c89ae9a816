// The load and material sections of the project file.
#include "model/load_material_sections.h"

#include "model/building_model.h"
#include "model/value_lines.h"
#include "platform/sjis_text.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int kotei_marker = 35;
constexpr int zairyou_marker = 37;
constexpr int housin_marker = 38;
constexpr int keisan_marker = 39;
constexpr int mokuzai_marker = 40;
constexpr int mokutanzai_marker = 80;
constexpr int moku3zai_marker = 126;
constexpr int moku4zai_marker = 127;
constexpr int ko2tei_marker = 129;

constexpr int material_line_capacity = 64;
// The species that all four timber sections carry; MOKU4ZAI carries the rest.
constexpr int first_species_count = 6;
constexpr int species_capacity = 16;

void write_materials(project_stream& file) {
    int lines = std::clamp(vkcom.material_line_count, 0, material_line_capacity);
    int length = 0;
    for (int i = 0; i < lines; ++i) length += material_line_length(vkcom.zai[i]);
    vkcom.material_text_length = length;
    file.print("%d\n", length);
    for (int i = 0; i < lines; ++i)
        exchange_plain_text_line(section_write_mode, file, vkcom.zai[i]);
}

// Reads material lines until they make up the stored length or the file ends. A length that
// asks for more lines than the table holds is a bad file.
int read_materials(project_stream& file) {
    // The length stands on a line of its own: an empty first material line stays a line.
    int length = 0;
    if (!value_line().d(length).exchange_within_line(section_read_mode, file)) return 0;
    vkcom.material_text_length = length;
    int lines = 0;
    for (int sum = 0; sum < length; ++lines) {
        if (lines == material_line_capacity) return bad_project_file;
        if (!exchange_plain_text_line(section_read_mode, file, vkcom.zai[lines])) break;
        sum += material_line_length(vkcom.zai[lines]);
    }
    vkcom.material_line_count = lines;
    return 0;
}

// A timber section of one line per first species: `count` stresses from column `first` on.
int exchange_stress_columns(int mode, project_stream& file, int marker, int first, int count) {
    exchange_marker_line(mode, file, marker);
    for (int species = 0; species < first_species_count; ++species) {
        value_line()
            .g(&vkcom.wood_stresses.wood_stress_table[species][first], count)
            .exchange(mode, file);
    }
    return 0;
}

}  // namespace

int material_line_length(const char* line) {
    int bytes = static_cast<int>(std::strlen(line));
    int lead_bytes = 0;
    for (int i = 0; i < bytes; ++i) {
        if (is_sjis_lead_byte(line[i])) {
            ++lead_bytes;
            ++i;  // the second byte of the character is not looked at
        }
    }
    return bytes + 2 - lead_bytes;
}

int kotei_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kotei_marker);
    // Roof, ceiling, floors 1-3, exterior walls 1-3, interior walls 1-3, further parts 1, 2.
    static constexpr int slots[] = {3, 4, 0, 1, 2, 8, 9, 10, 5, 6, 7, 11, 12};
    for (int slot : slots) exchange_plain_text_line(mode, file, vkcom.dead_load_finishes[slot]);
    return 0;
}

int ko2tei_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, ko2tei_marker);
    for (int slot = 13; slot < 40; ++slot) {
        exchange_text_line(mode, file, vkcom.dead_load_finishes[slot]);
    }
    building_shape_area& shape = vkcom.building_shape;
    value_line().hd(&shape.live_load_kinds[7], 20).exchange(mode, file);
    value_line()
        .hd(&shape.live_load_kinds[27], 19)
        .hd(shape.live_load_kinds[6])
        .exchange(mode, file);
    value_line().hd(&shape.outdoor_load_flags[2], 20).exchange(mode, file);
    value_line().hd(&shape.outdoor_load_flags[22], 20).exchange(mode, file);
    return 0;
}

int zairyou_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, zairyou_marker);
    if (mode == section_read_mode) {
        if (read_materials(file) == bad_project_file) return bad_project_file;
    } else {
        write_materials(file);
    }
    design_policy_area& policy = vkcom.design_policy;
    value_line().d(policy.secondary_design_flag).d(policy.mat_foundation_flag).exchange(mode, file);
    value_line()
        .g(policy.material_spare_values, 5)
        .g(policy.overturn_embedment)
        .g(policy.overturn_foundation_weight)
        .exchange(mode, file);
    return 0;
}

int housin_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, housin_marker);
    design_policy_area& policy = vkcom.design_policy;
    value_line().d(policy.rigid_floor_note_flag).exchange(mode, file);
    value_line().d(policy.reference_flags, 11).exchange(mode, file);
    return 0;
}

int keisan_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, keisan_marker);
    design_policy_area& policy = vkcom.design_policy;
    value_line().g(policy.young_modulus_reduction).g(policy.beam_shear_safety).exchange(mode, file);
    value_line()
        .g(policy.stiffness_drift_angle)
        .d(policy.route2_flag_x)
        .d(policy.route2_flag_y)
        .g(policy.first_storey_structural_height)
        .g(policy.seismic_displacement_x)
        .g(policy.seismic_displacement_y)
        .g(policy.allowable_drift_upper)
        .g(policy.allowable_drift_first)
        .exchange(mode, file);
    return 0;
}

int mokuzai_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, mokuzai_marker);
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = 0; species < first_species_count; ++species) {
        exchange_plain_text_line(mode, file, wood.wood_kind_names[species]);
        // Values beyond the sixth are dropped with the rest of their line, never taken for
        // the next species' name.
        value_line().g(wood.wood_stress_table[species], 6).exchange_within_line(mode, file);
    }
    return 0;
}

int mokutanzai_section(int mode, project_stream& file) {
    return exchange_stress_columns(mode, file, mokutanzai_marker, 6, 6);
}

int moku3zai_section(int mode, project_stream& file) {
    return exchange_stress_columns(mode, file, moku3zai_marker, 12, 8);
}

int moku4zai_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, moku4zai_marker);
    wood_stresses_area& wood = vkcom.wood_stresses;
    for (int species = first_species_count; species < species_capacity; ++species) {
        exchange_text_line(mode, file, wood.wood_kind_names[species]);
        value_line().g(wood.wood_stress_table[species], 20).exchange(mode, file);
    }
    return 0;
}

void register_load_material_sections(project_section_table& table) {
    table.add(kotei_marker, kotei_section);
    table.add(ko2tei_marker, ko2tei_section);
    table.add(zairyou_marker, zairyou_section);
    table.add(housin_marker, housin_section);
    table.add(keisan_marker, keisan_section);
    table.add(mokuzai_marker, mokuzai_section);
    table.add(mokutanzai_marker, mokutanzai_section);
    table.add(moku3zai_marker, moku3zai_section);
    table.add(moku4zai_marker, moku4zai_section);
}
