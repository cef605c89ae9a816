// Problems the calculation finds at a place in the building: a storey, a grid point, or a
// stretch between two grid points. Every step reports them through write_located_message,
// which composes one line of the warning log.
#pragma once

#include <string>

// Forms of the place.
constexpr int located_at_storey = 1;
constexpr int located_at_point = 2;
constexpr int located_from_to = 3;

// The last line composed (Shift-JIS).
extern std::string located_message_text;

// Composes "<prefix>   階[ <storey number> ]   <place> <text>" and appends it to the
// warning log. The storey index counts from 0; the storey number shown adds the storeys
// below the timber part and 1. A grid point (y, x) is shown by its Y-line and X-line
// names; form 2 uses the first point, form 3 both. Returns 0.
int write_located_message(int form, int storey, int y1, int x1, int y2, int x2,
                          const std::string& prefix, const std::string& text);

// Fills y_name and x_name (9 bytes each) with the names of Y line y and X line x, each
// blank-padded to 8 bytes and terminated.
void grid_point_names(int y, int x, char* y_name, char* x_name);
