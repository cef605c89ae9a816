// Images of the model record with each zone of a zone analysis loaded, for the consumers
// that need both zones at once (projected areas for wind, figures and reports). An image's
// working references lead to the zone copies of the member tables and node grid.
#pragma once

// Rewrites zone_model_snapshots: with zone analysis on, [0] with zone 1 and [1] with zone 2
// loaded, after which the whole building is loaded and the output zone is 0; off, [0] holds
// the model as it stands and [1] stays cleared. Returns 0.
int snapshot_zone_models();
