// Private to platform/*.cpp: how much of a grid cell's text its column shows.
#pragma once

#include <QModelIndex>
#include <QString>
#include <QTableView>

namespace platform {

// The cell's text as its column shows it: whole, or cut with "…" where the column is too
// narrow for it.
QString shown_cell_text(const QTableView& grid, const QModelIndex& index);

}  // namespace platform
