// The report tables of the storey drift of every storey (層間変形角) and of the stiffness
// ratio Rs with the factor Fs (剛性率).
#pragma once

#include "calc/member_design/storey_drift.h"

// Mode 1: per analysis case of the report's case range, the case heading and the storey
// drift table, under the section heading "   層間変形角（令１０９ 条の２ ）" written once.
// Mode 2: per case the stiffness-ratio table. Selects analysis case 0 when done. Returns 0.
int print_storey_drift_table(int mode);

// The case heading of `analysis_case` (which selects it) and the stiffness-ratio table of
// the angles; the table marks the route-2 stiffness flag NG at Rs ≤ 0.6. Returns 0.
int print_stiffness_ratio_table(const storey_drift_angles& angles, int analysis_case);
