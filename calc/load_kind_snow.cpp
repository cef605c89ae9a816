// The snow of the load kinds.
#include "calc/load_kind_snow.h"

#include "calc/decimal_cut.h"
#include "model/building_model.h"

namespace {

constexpr int roof_kind = 3;
constexpr int first_other_kind = 11;  // その他１
constexpr int last_other_kind = 19;   // その他９
constexpr int floor_use = 0;

float rounded_up_to_5(float load) {
    return static_cast<float>(round_up_load_to_5(load));
}

}  // namespace

bool load_kind_carries_snow(int kind) {
    if (kind == roof_kind) return true;
    // The range test comes first because the flags are indexed from the first further kind: kind
    // 11 reads flag 0 and kind 19 reads flag 8.
    return kind >= first_other_kind && kind <= last_other_kind &&
           vkcom.building_shape.outdoor_load_flags[kind - first_other_kind] != 0;
}

kind_snow_loads snow_of_load_kind(int kind) {
    const general_items_area& general = vkcom.general_items;
    kind_snow_loads snow;
    // Heavy snow takes precedence over the ordinary snow flag, and only this branch sets the
    // short-term and seismic loads; in the other they stay 0.
    if (general.heavy_snow_flag != 0) {
        snow.full = general.max_snow_depth * vkcom.effective_heavy_snow_unit_weight;
        snow.short_term = snow.full * vkcom.short_term_snow_reduction * 0.01f;
        snow.seismic = snow.full * general.seismic_snow_reduction * 0.01f;
    } else if (general.snow_load_flag != 0) {
        snow.full = general.max_snow_depth * vkcom.snow_unit_weight;
    }
    const float roof_factor = kind == roof_kind ? general.snow_slope_factor : 1.0f;
    // The roof factor is applied before rounding, so the result is still a multiple of 5: 1202
    // with a factor of 0.9 is 1081.8 and becomes 1085.
    snow.full = rounded_up_to_5(snow.full * roof_factor);
    snow.short_term = rounded_up_to_5(snow.short_term * roof_factor);
    snow.seismic = rounded_up_to_5(snow.seismic * roof_factor);
    return snow;
}

float seismic_snow_share(int kind) {
    if (kind < 0 || kind >= load_kind_count || !load_kind_carries_snow(kind)) return 0.0f;
    const float dead = vkcom.kkjv[kind].kkval[floor_use];
    // A narrow band around zero stands in for an exact comparison of floats; a kind without dead
    // load gets no snow share.
    if (dead > -0.00001f && dead < 0.00001f) return 0.0f;
    return snow_of_load_kind(kind).seismic;
}
