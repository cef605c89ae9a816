// The ruled tables of the overview report whose rows run on over pages: the materials
// other than timber, the timber materials, the allowable stresses of timber, the
// multipliers of the horizontal-resistance elements and the joint-hardware capacities.
// A row is as high as its tallest cell (texts with line breaks take further rows); a row
// that would start too low goes to a new page under the table's heading drawn again.
#pragma once

#include "overview/overview_document.h"

// Each draws its table from report line `line` on and returns the next free line; an empty
// list draws nothing and returns `line`.
int material_table(int line, const overview_document& document);
int timber_material_table(int line, const overview_document& document);
int timber_stress_table(int line, const overview_document& document);
int multiplier_table(int line, const overview_document& document);
int joint_hardware_table(int line, const overview_document& document);
