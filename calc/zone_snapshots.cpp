#include "calc/zone_snapshots.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"
#include "platform/fixed_memory.h"

namespace {

// Only what changed since the last image is written: a run without zones over a small
// building touches a few pages of the images, not their whole size.
void take_image(building_model_record& image) {
    platform::copy_fixed_table(&image, &vkcom, sizeof vkcom);
}

}  // namespace

int snapshot_zone_models() {
    if (vkcom.zone_info.zone_analysis_flag == 0) {
        take_image(zone_model_snapshots[0]);
        platform::clear_fixed_table(&zone_model_snapshots[1], sizeof zone_model_snapshots[1]);
        return 0;
    }
    for (int zone = 1; zone <= 2; ++zone) {
        set_output_zone(zone);
        select_zone(zone);
        take_image(zone_model_snapshots[zone - 1]);
    }
    select_zone(0);
    set_output_zone(0);
    return 0;
}
