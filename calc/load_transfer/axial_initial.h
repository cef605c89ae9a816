// First step of the long-term axial forces: the node table MEN3D filled from the building -
// node coordinates, floor codes, columns, the members laid onto the nodes they run through,
// the roof areas and wall weights at the member ends - with the wall support check, the
// numbering of the calculation nodes, the cleared node forces of the current case and an
// empty force-transfer list.
#pragma once

// Fills the freshly cleared MEN3D of the allocated work area. A bearing wall or wall
// without a column at an end gets one line in the warning log. Returns 0.
int prepare_axial_calculation();
