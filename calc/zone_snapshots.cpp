#include "calc/zone_snapshots.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"

#include <cstring>

int snapshot_zone_models() {
    std::memset(zone_model_snapshots, 0, sizeof zone_model_snapshots);
    if (vkcom.zone_info.zone_analysis_flag == 0) {
        std::memcpy(&zone_model_snapshots[0], &vkcom, sizeof vkcom);
        return 0;
    }
    for (int zone = 1; zone <= 2; ++zone) {
        set_output_zone(zone);
        select_zone(zone);
        std::memcpy(&zone_model_snapshots[zone - 1], &vkcom, sizeof vkcom);
    }
    select_zone(0);
    set_output_zone(0);
    return 0;
}
