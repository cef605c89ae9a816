// Storey results of one storey slot of one analysis case, written by the calculation and
// kept with the project by the storey-result sections, which lay out its fields.
#pragma once

struct storey_result_record {};
