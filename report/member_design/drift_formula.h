// The formula of the storey drift and its legend, shared by the drift tables.
#pragma once

// The formula and legend lines that head the drift tables.
void print_drift_formula();
