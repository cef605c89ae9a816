// Chapter 2 of the allowable-stress report, the design of the bearing walls: the wall and
// floor construction lists, the effective wall lengths, the wall quantities, the walls
// against horizontal forces, the eccentricity and vertical frames, the quarter-division
// balance and the horizontal diaphragms, with the parts 2.1 to 2.5 repeated for the two
// zones of a zone analysis.
#pragma once

class Tinsatu;
struct report_run;

// Prints the ticked sections of the chapter in this pass, leaving the whole building
// selected and recalculated.
void print_wall_chapter(const Tinsatu& form, report_run& run);
