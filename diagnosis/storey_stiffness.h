// Strength and stiffness of every storey and direction, the storey drift angle under the
// storey seismic force, the stiffness ratio Rs and its reduction Fs of the held strength,
// and the report tables "  耐力と剛性" and "　剛性率"; a storey whose curve is missing
// shows no figure of its curve there, and no storey of a direction without every storey's
// stiffness has Rs or Fs. Each routine returns 0.
#pragma once

#include <string>

// Takes the storey strength and stiffness from the storey curves (walls only) and prints the
// strength and stiffness table.
int out_strength_stiffness_table();
// Computes drift, Rs and Fs and prints the stiffness-ratio table.
int out_stiffness_ratio_table();
// Forms the storey totals from the strengths and stiffnesses of walls and columns.
int out_rigid_floor_strength_totals();
// Computes drift, Rs and Fs without printing.
int out_rigid_floor_stiffness_ratio();
// True when a first storey of concrete or steel counts in the stiffness ratio, with the
// drift the designer entered for it.
bool non_timber_first_storey_counted();
// True when a first storey of concrete or steel counts in the stiffness ratio of the
// direction as rigid, the designer having entered no drift for it.
bool first_storey_counted_rigid(int direction);
// The note that says so: "  ※ 1階 Ｘ方向：層間変位の入力がないため剛とみなして剛性率を算定します".
std::string rigid_first_storey_note(int direction);
