// Chapters 3 and 4 of the allowable-stress report: the design of the members (axial forces,
// columns, beams, secondary members, joints, foundations, roofing) and the route-2 checks
// (judgement, storey drift, stiffness ratio, overturning, members standing directly above
// each other), each section printed when its box of the print job is ticked.
#pragma once

class Tinsatu;
struct report_run;

// Chapter 3 "各部の設計", run when its box is ticked. The column and beam write-ups mark in
// their check records which groups are printed (report_skip) and which beam groups are
// written up in detail (detailed_check), from the members' output and calculation switches.
void print_member_design_chapter(const Tinsatu& form);

// Chapter 4 "ルート２の計算他": its heading, 4.1 and the first following section stacked on
// one page through the run's row offset, every later section on a page of its own.
void print_route2_chapter(const Tinsatu& form, report_run& run);
