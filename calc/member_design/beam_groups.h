// The design sections of the horizontal members after their sizing: every sized depth
// rounded up to the table of beam depths, equal sections numbered alike, the most stressed
// member of each section reported, and the members of one beam group given one section.
#pragma once

#include "calc/member_design/beam_data.h"

// One section of the storey's section numbering, and the first member that has it.
struct section_type_record {
    int x = 0, y = 0, storey = 0, direction = 0;
    int kind = 0;
    int type = 0;  // 1 a rectangular beam, 8 a log, 272 a cantilever
    int grade = 0;
    int spec_no = 0;
    int notch_kind = 0;
    double sized_width = 0, sized_depth = 0, design_width = 0, design_depth = 0;
    double notch_height = 0;
    int number = 0;  // from 1; 0 a slot kept for a beam group's number
};

// Rounds, numbers and reports the members of every storey, the beam groups by group. 0, or
// -99 when the first three storeys have no member.
int design_beam_groups();

// The design section of every member: the sized depth raised to the first depth of the
// table that holds it (the last when none does); a log's diameter likewise as its width.
void round_beam_sections();

// Section number 0 and report mark 2 for every member of every storey.
void reset_section_numbers();

// The first type of the list (numbered ones only when asked) that the section matches:
// its number from 1 in the list, 0 none.
int find_section_type(const std::vector<section_type_record>& types,
                      const section_type_record& section, bool numbered_only);

// Input error of a beam group of the storey: -1 members of different types, 1 beam
// settings of different grade or size.
void write_group_input_error(int storey, int group, int code);
