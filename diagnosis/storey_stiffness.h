// Strength and stiffness of every storey and direction, the storey drift angle under the
// storey seismic force, the stiffness ratio Rs and its reduction Fs of the held strength,
// and the report tables "  耐力と剛性" and "　剛性率"; a storey whose curve is missing
// shows no figure of its curve there. Each routine returns 0.
#pragma once

// Takes the storey strength and stiffness from the storey curves (walls only) and prints the
// strength and stiffness table.
int out_strength_stiffness_table();
// Computes drift, Rs and Fs and prints the stiffness-ratio table.
int out_stiffness_ratio_table();
// Forms the storey totals from the strengths and stiffnesses of walls and columns.
int out_rigid_floor_strength_totals();
// Computes drift, Rs and Fs without printing.
int out_rigid_floor_stiffness_ratio();
