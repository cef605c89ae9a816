// The small model figures under the column and beam check write-ups: the column with its
// axial force, buckling length and, for an outer column, the wind load; the beam with its
// supports, loads, load-point dimensions, span and the shape of its moment line. On screen
// they fill the result window's Image12 and Image11 at one pixel per model unit, model y
// growing upward from pixel row 158; in report mode they draw on the canvas, in the view,
// pen and text size the caller has set.
#pragma once

// Draws the figure of column entry column_check_tab_index. On screen the selection is
// taken first (take_column_check_selection) and Image12 is cleared white; nothing more is
// drawn without column check results or without a selected entry.
void draw_column_check_figure();

// Draws the figure of beam entry beam_check_tab_index. On screen the selection is taken
// first (take_beam_check_selection with the items) and Image11 is cleared white; nothing
// more is drawn without beam check results or without a selected entry. A beam without
// span shows its frame and supports only.
void draw_beam_check_figure();
