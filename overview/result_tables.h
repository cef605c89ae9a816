// The calculation result tables of the overview report: seismic forces, the sharing of the
// horizontal force, wall quantities, storey drift and stiffness, and eccentricity, one row
// per storey for X and then for Y. Without transferred results each prints the empty ruled
// frame of two directions to be filled in by hand.
#pragma once

#include "overview/overview_document.h"

// Each draws its table from report line `line` on and returns the next free line.
int seismic_force_table(int line, const overview_document& document);
int force_sharing_table(int line, const overview_document& document);
int wall_quantity_table(int line, const overview_document& document);
int storey_drift_table(int line, const overview_document& document);
// Whether every storey of the drift table has its stiffness ratio in both directions: a
// building whose drift was never checked has none, and no verdict on it.
bool stiffness_ratios_present(const overview_document& document);
int eccentricity_table(int line, const overview_document& document);
