// The anchor-bolt marks of the structural foundation plan.
#pragma once

// The bolt marks of the column at node (x, y) on the current figure: per direction a
// circle of radius 30 (M12) or circles of 30 and 15 (M16), figure units, 120 mm from the
// column towards the sill beam it is tied to. -1 without a bolt, 0 when no sill beam
// passes the column, else 1 (M12) or 2 (M16).
int draw_column_base_marks(int storey, int x, int y);
