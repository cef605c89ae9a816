// Where the column-value plans write a column's two values: the X value above its circle,
// the Y value below, both starting a third of the text's cells left of the column.
#pragma once

#include "geometry/geometry_types.h"

#include <string>

void write_above_column(const model_point& column, const std::string& text);
void write_below_column(const model_point& column, const std::string& text);
