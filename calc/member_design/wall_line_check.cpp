/*
 * Compares each wall line's and inclined wall's part of the storey force with its part of the
 * storey's strength, and logs those that fail. Both public checks run the same loop over the two
 * directions and differ in the force, the factor and the message. Each direction loads its own
 * frame, from which the shares and ratios follow.
 */
#include "calc/member_design/wall_line_check.h"

#include "calc/member_design/line_rigidities.h"
#include "calc/member_design/torsion_correction.h"
#include "model/building_model.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

namespace {

enum class load { seismic, wind };

// The storey number shown counts from 1 and is shifted by the zone's numbering offset.
void report_failure(const wall_line_frame& frame, load kind, int grid_direction, int line) {
    append_warning_message(platform::format_text(
        kind == load::seismic
            ? "計算エラー   階[ %d] [ %s方向] [ %s通り]   鉛直構面の検討(地震時)で NG があります。"
            : "計算エラー   階[ %d] [ %s方向] [ %s通り]   鉛直構面の検討(風圧時)で NG があります。",
        frame.storey_index + 1 + vkcom.zone_info.storey_number_offset,
        frame.direction == 0 ? "X" : "Y", grid_name(grid_direction, line).c_str()));
}

int check_wall_lines(int storey, int variant, load kind) {
    for (int d = 0; d < 2; ++d) {
        wall_line_frame frame;
        // An invalid storey ends the check without a message, with the same 0 as a completed one.
        if (!load_wall_line_frame(storey, d, variant, frame)) return 0;
        const double force = kind == load::seismic ? frame.seismic_shear : frame.wind_force;
        auto factor = [&frame, kind](double coordinate) {
            // Only earthquake load brings in torsion; under wind the coordinate has no effect.
            return kind == load::seismic ? frame.factor_at(coordinate).applied : 1.0;
        };
        // The lines of X loading are the Y grid lines, and the other way round.
        for (int line = 0; line < frame.line_count(); ++line) {
            if (!frame.marked(line)) continue;
            const double rigidity = frame.line_rigidity(line);
            const frame_check check =
                check_line(frame, rigidity, factor(frame.line_coordinate(line)), force);
            if (ratio_fails(check.ratio)) report_failure(frame, kind, 1 - d, line);
        }
        walk_inclined_walls(frame.storey_index, d, true, [&](const inclined_wall& wall) {
            const frame_check check =
                check_inclined_wall(frame, wall.rigidity, factor(wall.coordinate), force);
            // An inclined wall's line is named in grid direction d, unlike the marked lines above,
            // which use 1 - d.
            if (ratio_fails(check.ratio)) report_failure(frame, kind, d, wall.line);
        });
    }
    return 0;
}

}  // namespace

int check_wall_lines_seismic(int storey, int variant) {
    return check_wall_lines(storey, variant, load::seismic);
}

int check_wall_lines_wind(int storey, int variant) {
    return check_wall_lines(storey, variant, load::wind);
}
