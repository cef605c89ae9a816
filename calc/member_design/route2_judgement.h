// The judgement of the second design route (ルート２判定表): which route the building's
// heights call for, and whether the storey drift, the stiffness ratio and the
// eccentricity of every storey meet the route's limits.
#pragma once

// Marks the route-2 eccentricity flag: NG when a storey's eccentricity ratio, cut to 3
// decimals, reaches 0.15. Writes nothing. Returns 0.
int judge_eccentricity_route2();

// Judges the current analysis case anew (the flags start cleared) and writes section
// "4.1 ルート２判定表    ": the route the heights call for and, with the second design,
// the table of the three judgements. Returns 0.
int print_route2_judgement();
