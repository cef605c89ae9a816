/*
 * Runs the bolt tension check and the sill bending check for the M12 columns on the sills of one
 * storey and logs a warning for each check that fails, so one column can give two lines. A sill
 * without species skips both checks and leads to a single input error for the storey, written only
 * if there was such a column.
 */
#include "calc/foundation/sill_anchor_log.h"

#include "calc/foundation/anchor_bolts.h"
#include "calc/foundation/sill_bending.h"
#include "calc/load_transfer/located_message.h"

namespace {

constexpr int m12 = 12;

}  // namespace

int log_sill_anchor_checks(int storey) {
    bool any_column = false;
    bool any_failure = false;
    const sill_section sill = building_sill();
    const bool species_missing = sill.species == 0;
    // Without a section the report prints no bending table.
    const bool bending_checked = sill.width > 0.0 && sill.depth > 0.0;
    for_each_m12_sill_column(storey, [&](int y, int x, double force) {
        any_column = true;
        if (species_missing) return;
        double figure = 0.0;
        if (anchor_bolt_allowable_tension(m12, force, figure) != 0) {
            write_located_message(located_at_point, storey, y, x, 0, 0, "ワーニング",
                                  "のアンカーボルトの引張耐力検定がＮＧです。");
            any_failure = true;
        }
        // sill_bending_stress also returns -1 for a sill without width or depth, so the flag keeps
        // a missing section from being logged as a bending failure.
        if (bending_checked && sill_bending_stress(m12, force, figure) != 0) {
            write_located_message(located_at_point, storey, y, x, 0, 0, "ワーニング",
                                  "の土台の曲げ応力の検定がＮＧです。");
            any_failure = true;
        }
    });
    if (any_column && species_missing) {
        write_located_message(located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                              "土台の樹種が指定されていないため、アンカーボルトの引張耐力と"
                              "土台の曲げ応力が検定できません。");
        return -1;
    }
    return any_failure ? -1 : 0;
}
