// The working data of the foundation design, rebuilt by the foundation steps and never
// saved: the mat sections and areas of the storey last sectioned, the mean ground reaction,
// the foundation-beam types of the storey last drawn as a structural foundation plan and
// the list tables. Cleared by the model reset of File New.
#pragma once

#include <cstdint>
#include <vector>

constexpr int mat_section_grid_size = 128;  // cells per direction; the grid has at most 101
constexpr int foundation_condition_set_count = 10;

// One foundation-beam type (FG type): the key shared by its beams and their number.
struct foundation_beam_type_entry {
    int16_t strip_shape = 0;     // of the reinforcement-condition set (strip footings only)
    int16_t set_number = 0;      // condition set + 1
    float embedment = 0.0f;      // m
    float footing_width = 0.0f;  // cm (strip footings only)
    float rising_width = 0.0f;   // cm, b
    float slab_thickness = 0.0f; // cm, of the condition set (strip footings only)
    float total_height = 0.0f;   // cm, embedment x 100 + rising height, D
    int beam_count = 0;
};

// One strip-footing shape of the foundation lists, mm (the sizes truncated toward zero).
struct foundation_shape_entry {
    int16_t rising_width = 0;
    int16_t footing_width = 0;
    int16_t rising_height = 0;
    int16_t slab_thickness = 0;
    int16_t strip_shape = 0;
    int16_t eccentric_distance = 0;  // eccentric T footings only, else 0
    int16_t embedment = 0;

    bool operator==(const foundation_shape_entry& other) const {
        return rising_width == other.rising_width && footing_width == other.footing_width &&
               rising_height == other.rising_height && slab_thickness == other.slab_thickness &&
               strip_shape == other.strip_shape &&
               eccentric_distance == other.eccentric_distance && embedment == other.embedment;
    }
};

struct foundation_work_area {
    // Mat section number of every grid cell [y][x] of the storey (0 none).
    int mat_section_grid[mat_section_grid_size][mat_section_grid_size];
    int mat_section_count;
    int mat_division_count;  // sections handed to the load division
    int mat_area_count;
    std::vector<int> mat_section_areas;  // the mat area of every section, by section number
    // The storey's mean ground reaction (kN/m2) and the totals it was formed from.
    float mean_ground_reaction;
    float mean_reaction_total_load;  // kN
    float mean_reaction_total_area;  // m2
    std::vector<foundation_beam_type_entry> foundation_beam_types;
    int foundation_beam_type_count;
    int default_foundation_beam_type;  // from 1, 0 none
    // Condition sets used by the beams of the storey the lists were made for.
    int reinforcement_set_used[foundation_condition_set_count];
    int opening_set_used[foundation_condition_set_count];
    // Distinct strip-footing shapes of that storey; a shape's number is its index + 1.
    std::vector<foundation_shape_entry> foundation_shape_table;
    int division_clip_flag;
};

extern foundation_work_area foundation_work;

// Empties the whole working area.
void clear_foundation_work();
