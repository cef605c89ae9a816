// The report tables that summarise the member checks of a storey as ruled text: the column
// sections (3.2.1), the check ratios of the beams, wall beams and bearing-wall beams (3.3.2)
// and the column-end joints. They only read the check results; while printing they break
// the page where it fills and repeat their headings.
#pragma once

// Every column of the storey (from 1): axial forces, wind moments, check ratios and the
// judgement; the storey title first when asked. Returns 0.
int print_column_section_table(int storey, bool with_title);

// Every checked beam part of the storey (from 1), X members then Y members: section, shear
// and bending ratios, judgement, member kind and group symbol. Returns 0.
int print_beam_check_ratio_table(int storey, bool with_title);

// The through columns and the columns carrying a wall of value 1.0 or more, second storey
// first: corner marks, the governing wall value and the chosen column-end joint. Returns 0.
int print_column_joint_table();
