// The long-term axial-force step and its sub-driver.
#include "calc/load_transfer/axial_force_step.h"

#include "calc/load_transfer/axial_gravity.h"
#include "calc/load_transfer/axial_initial.h"
#include "calc/load_transfer/column_force_transfer.h"
#include "calc/load_transfer/column_results.h"
#include "calc/load_transfer/member_end_transfer.h"
#include "calc/load_transfer/nodal_loads.h"
#include "calc/load_transfer/support_checks.h"
#include "calc/roof_load/roof_floor_transfer.h"
#include "calc/wall_quantity/eccentricity.h"
#include "model/building_model.h"
#include "output/calc_logs.h"

// Runs the axial-force calculation as a fixed sequence over shared globals: the snow case is
// chosen, MEN3D is allocated and filled, loads are gathered at its nodes and passed on between
// columns, and the centres of gravity follow from the resulting forces. Later stages read what
// earlier ones left in MEN3D and vkcom, so their order matters. The node table holds records only
// between the allocation and the release that ends the run.
void set_snow_case() {
    const general_items_area& items = vkcom.general_items;
    snow_case = 0;
    if (items.heavy_snow_flag != 0) {
        snow_case = 2;
        if (vkcom.heavy_snow_unit_weight == 0)
            append_warning_message("入力エラー   多雪地域用の雪単位荷重が入力されていません。");
    } else if (items.snow_load_flag != 0) {
        snow_case = 1;
        if (vkcom.snow_unit_weight == 0)
            append_warning_message("入力エラー   積雪地域用の雪単位荷重が入力されていません。");
    }
}

void transfer_roof_loads_all_storeys() {
    // Storeys are counted from 1 here but from 0 in men3d_at, so the upper bound is inclusive.
    for (int q = 1; q <= axial_storey_count; ++q) Veda_Jido(q);
}

int calc_nodal_transfer_loads() {
    check_joist_supports();
    check_column_positions();
    append_calc_message("・ 節点伝達荷重計算");
    transfer_roof_loads_all_storeys();
    if (collect_member_loads_to_nodes() != 0) return -1;
    build_node_forces();
    append_calc_message("・ 小梁伝達荷重計算");
    transfer_secondary_beam_loads();
    append_calc_message("・ 柱軸力伝達先検索");
    if (transfer_column_axial_forces() != 0) return -1;
    check_floor_area_sums(nodes_with_loads);
    check_floor_area_sums(column_nodes);
    append_calc_message("・ 出力用計算結果データセット");
    store_column_axial_results();
    return 0;
}

int calc_long_term_axial_forces(work_area_reserve reserve) {
    // Must precede the gravity centres, which apply the long-term snow reduction only when
    // snow_case is 2.
    set_snow_case();
    // The allocation sets the work area's sizes and restarts the node count.
    if (alloc_axial_work_area(reserve) != 0) {
        append_calc_message("・ 作業領域確保エラー");
        return -1;
    }
    append_calc_message("・ 軸力計算初期処理");
    prepare_axial_calculation();
    append_calc_message("・ 節点伝達荷重計算");
    calc_nodal_transfer_loads();
    append_calc_message("・ 軸力による重心位置計算");
    // Reads IDX, C and the coordinates from MEN3D, so it has to run before the work area is
    // emptied.
    calc_axial_gravity_centres();
    free_axial_work_area();
    return 0;
}
