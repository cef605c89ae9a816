// The bending of the sill between an anchor bolt and the column it ties down: the stress
// under the column's joint force (its table is written in report/).
#pragma once

// Bending stress σ (N/mm2) of the sill, its width weakened by the bolt hole (bolt diameter
// + 2 mm), under the force Q (kN) acting at a lever of 2400 / Q mm, at most 300 mm. 0 when
// the short-term bending stress holds σ, else -1; -1 (σ not written) when the sill has no
// species or no section. A sill no wider than the bolt hole fails with σ 9999.99.
int sill_bending_stress(int bolt_size, double force, double& stress);
