// The two foundation sections drawn beside the blank lines of the last checklist page: the
// edge of a mat foundation and a strip footing, each with its dimension lines, bars, the
// ground, the lean-concrete layer and the gravel bed. Line drawings only; their labels are
// lines of the page. Drawn in the units of the current view, y upward, around the anchor.
#pragma once

// The mat-foundation edge with the top-left corner of its stem at (x, y).
void draw_checklist_foundation_sketch_1(double x, double y);
// The strip footing with the top-left corner of its stem at (x, y).
void draw_checklist_foundation_sketch_2(double x, double y);
