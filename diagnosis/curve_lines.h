// The load-deformation curves of the storeys and wall lines built from the wall elements:
// elements of equal make-up merged, grouped per capacity entry, gathered into wall lines by
// coordinate, summed into curves and evaluated; the torsion correction of the line curves
// and the storey curves summed again from the corrected lines. Each routine works over
// every storey level and both directions and returns 0.
#pragma once

#include "diagnosis/curve_tables.h"

int merge_storey_elements();
int group_storey_elements();
int sum_storey_curves();
int evaluate_storey_curves();
int build_curve_lines();
int group_line_elements();
int sum_line_curves();
// Evaluates every wall line and hands its ultimate strength to the wall-line results of
// its grid line in the analysis cases 0-4.
int evaluate_line_curves();
int correct_line_curves_for_torsion();
int sum_corrected_line_curves();

// The whole evaluation after the wall elements are built, with the chapter heading and the
// wall lines' tables (print_flag 0, into the text target) or pages (print_flag 1). It reads
// the capacity entries and writes nothing into them. Returns 0.
int run_curve_evaluation(int print_flag);

// Adds the element to the list, into an element of equal make-up and factors when there is
// one (its length summed and its effective length recomputed).
void merge_element(std::vector<element_record>& merged, const element_record& element);
// One group per element kind and capacity entry present (braces first), holding the sum of
// the effective lengths; a wall line's groups keep the line fields of their last element.
std::vector<element_record> group_elements(const std::vector<element_record>& elements);
