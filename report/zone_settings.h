// The page that opens the zone part of the report (ゾーン解析の指定): where the building is
// split, how the boundary line's strength is shared, and each zone's storeys, heights and
// wind-facing areas.
#pragma once

// Writes the page on the current text target, its heading opening the zone part's contents
// (the zone settings entry of zone 1). A zone whose storey count is not set is printed with
// the building's, as the calculation takes it; the zone records are only read. Returns 0.
int print_zone_analysis_settings();
