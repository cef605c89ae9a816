// The ruled tables of the allowable stresses of concrete, reinforcing bars and steel in the
// overview report: a few rows each, never broken over a page (the report breaks before).
#pragma once

#include "overview/overview_document.h"

// Each draws its table from report line `line` on and returns the next free line; an empty
// list draws nothing and returns `line`.
int concrete_stress_table(int line, const overview_document& document);
int rebar_stress_table(int line, const overview_document& document);
int steel_stress_table(int line, const overview_document& document);
