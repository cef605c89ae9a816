// Where the column plans write a column's values: the X value above its circle,
// the Y value below, both right of the column, clear of the wall lines that meet there.
#pragma once

#include "geometry/geometry_types.h"

#include <string>

void write_above_column(const model_point& column, const std::string& text);
void write_below_column(const model_point& column, const std::string& text);
