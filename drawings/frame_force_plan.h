// The two plans of a storey's vertical frames under short-term horizontal load: the columns
// and bearing walls of the page window as outlines with their brace marks, the grid lines
// carrying bearing walls, and beside every bearing-wall line its largest force (stress plan)
// or its largest check ratio (check-ratio plan) over the analysis cases.
#pragma once

// Both return 1 when drawn, 0 when the figure cannot be set up. floor counts from 0.
int draw_frame_stress_plan(int floor);
int draw_frame_check_ratio_plan(int floor);

enum frame_plan_mode { frame_plan_forces = 0, frame_plan_check_ratios = 1 };

// The outlines and values of the current page window, without the grid lines.
void draw_frame_force_plan(int mode, int floor);
// The values beside each bearing-wall line of the window, "%.3f".
void draw_frame_line_values(int mode, int floor);
