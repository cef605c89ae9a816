// The check-ratio plans of the overview report: for one storey the plan of the axial-force
// ratios of its columns or of the shear and bending check ratios of its beams, bearing walls
// and walls, in per cent, for the long-term or the short-term loads. Drawn with the figure
// kernel on the project model the overview program holds, through the report's figure
// output.
#pragma once

#include "overview/overview_document.h"

enum ratio_load_term { long_term_loads = 0, short_term_loads = 1 };
enum ratio_member_kind { column_ratios = 0, beam_ratios = 1 };

// The whole plan of the storey (0 = first storey): axes, members and ratios. 0 and nothing
// drawn when the model has no such storey or its grid has no spans, else 1.
int draw_check_ratio_plan(int storey, int term, int kind);
// The members of the storey over the current figure's grid, with their ratios.
void draw_check_ratio_members(int storey, int term, int kind);

// The report's plan pages from report line `line` on: for every storey from the top, a
// page of the column plan and a page of the beam plan, each under its storey and legend
// lines. Return the line on the page that follows the last plan.
int long_term_ratio_plans(int line, const overview_document& document);
int short_term_ratio_plans(int line, const overview_document& document);
