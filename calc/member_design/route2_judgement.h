// The judgement of the second design route (ルート２判定表): which route the building's
// heights call for, and whether the storey drift, the stiffness ratio and the
// eccentricity of every storey meet the route's limits. The table is written in report/.
#pragma once

// Marks the route-2 eccentricity flag: NG when a storey's eccentricity ratio, cut to 3
// decimals, reaches 0.15. Writes nothing. Returns 0.
int judge_eccentricity_route2();

// Judges the current analysis case anew (the flags start cleared): the eccentricity, the
// drift of every wall line and storey and the stiffness ratio. Writes nothing.
void judge_route2();

// Whether the eaves height or the highest point of the building calls for route 2.
bool route2_required();
