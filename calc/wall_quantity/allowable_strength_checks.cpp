/*
 * Walks the load storeys in both directions and logs a warning for each shear ratio that fails.
 * The seismic and wind checks share one loop and differ only in the accessor that picks the ratio
 * and the force named in the message.
 */
#include "calc/wall_quantity/allowable_strength_checks.h"

#include "calc/decimal_cut.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "platform/text.h"

namespace {

const char* const direction_letters[2] = {"X", "Y"};

void log_failures(float& (*ratio)(storey_result_record&, int), const char* force) {
    for (int storey : load_storey_range())
        for (int d = 0; d < 2; ++d)
            if (strength_ratio_fails(ratio(vkcom.kcal[storey], d)))
                append_warning_message(platform::format_text(
                    "計算エラー   階[ %d] [ %s方向] %sに対する許容耐力の検定で NG があります。",
                    report_storey_number(storey), direction_letters[d], force));
}

}  // namespace

double cut_strength_ratio(float ratio) {
    return printed_shear_ratio(ratio);
}

bool strength_ratio_fails(float ratio) {
    return cut_strength_ratio(ratio) >= 1.0;
}

int check_seismic_allowable_strength() {
    log_failures(seismic_shear_ratio, "地震力");
    return 0;
}

int check_wind_allowable_strength() {
    log_failures(wind_shear_ratio, "風圧力");
    return 0;
}
