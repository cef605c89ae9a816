// Section "4.1 ルート２判定表": the route the building's heights call for and, with the
// second design, the table of the three route-2 judgements.
#pragma once

// Judges the current analysis case anew (the flags start cleared) and writes section
// "4.1 ルート２判定表    ": the route the heights call for and, with the second design,
// the table of the three judgements. Returns 0.
int print_route2_judgement();
