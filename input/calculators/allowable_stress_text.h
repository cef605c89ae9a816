// Allowable stresses as the calculators' sheets print them.
#pragma once

#include <string>

// The stress (N/mm2) cut, never rounded up, to two decimals, so that a sheet never shows
// more than the calculation uses (1.095 prints as "1.09").
std::string allowable_stress_text(double stress);
