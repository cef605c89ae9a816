// The main bars under an access opening of a foundation-beam run.
#include "calc/foundation/opening_bars.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"

namespace {

// Checks the top and bottom main bars in the section left under an access opening of the run's
// first beam. The bars come from the opening's condition set when it has its own reinforcement,
// else from the run model, which must therefore be built first. The caller supplies the moments,
// and the result is a plain record that log_opening_bar_warnings later turns into warning lines.
constexpr double least_opening_height = 0.001;  // cm

// Sizes are stored as numbers from 1, while rebar_area takes the index from 0.
run_bar_kind opening_bar_kind(int grade, int count, int size_index) {
    run_bar_kind kind;
    kind.count = count;
    kind.size = size_index + 1;
    kind.area = rebar_area(size_index);
    long_term_rebar_tension(grade + 1, kind.size, kind.long_term_tension);
    return kind;
}

// Rows without bars are skipped, so kind_count may be 0 to 2, and the rows keep the order of the
// set.
opening_bars bars_under(const foundation_run_model& m, condition_entry& opening) {
    opening_bars bars;
    bars.own = opening.own_reinforcement() == 1;
    if (!bars.own) {
        bars.sides[0] = m.sides[0];
        bars.sides[1] = m.sides[1];
        return bars;
    }
    const int rows[2][4] = {
        {opening.upper_bar_count(), opening.upper_bar_size(), opening.upper_bar_count2(),
         opening.upper_bar_size2()},
        {opening.lower_bar_count(), opening.lower_bar_size(), opening.lower_bar_count2(),
         opening.lower_bar_size2()}};
    for (int side = 0; side < 2; ++side)
        for (int row = 0; row < 2; ++row)
            if (rows[side][2 * row] > 0)
                bars.sides[side].kinds[bars.sides[side].kind_count++] =
                    opening_bar_kind(m.main_grade, rows[side][2 * row], rows[side][2 * row + 1]);
    return bars;
}

}  // namespace

opening_bar_check work_out_opening_main_bars(int kind, const foundation_run_model& m,
                                             double top_moment, double bottom_moment) {
    opening_bar_check c;
    condition_entry* opening = beam_opening_set(*m.first);
    // The default record is returned with checked false, which also keeps the warnings from being
    // written.
    if (opening == nullptr || opening->opening_height() < least_opening_height) return c;
    c.checked = true;
    c.long_term = kind == opening_long_term;
    c.height = opening->opening_height() * 10.0;
    c.depth = m.D - c.height;
    const bool own = opening->own_reinforcement() == 1;
    c.dt = own ? opening->bar_centroid_depth() * 10.0 : m.dt;
    // A run 800 mm deep with an opening of 450 mm leaves 350 mm; with dt 70 mm the lever arm is
    // 280 x 7/8 = 245 mm.
    c.j = (c.depth - c.dt) * 7.0 / 8.0;
    c.bars = bars_under(m, *opening);
    c.stress = c.long_term ? m.common_tension : m.F;
    c.moments[0] = top_moment;
    c.moments[1] = bottom_moment;
    for (int side = 0; side < 2; ++side) {
        c.bar_areas[side] = c.bars.sides[side].bar_area();
        // Three D19 (861 mm2) at 195 N/mm2 and j 245 mm allow 41.1 kN·m; 1e-6 turns N·mm into
        // kN·m.
        c.allowables[side] = 1e-6 * c.bar_areas[side] * c.stress * c.j;
        c.ratios[side] = foundation_ratio(c.moments[side], c.allowables[side]);
    }
    return c;
}

void log_opening_bar_warnings(const opening_bar_check& check, const foundation_run_model& m) {
    if (!check.checked) return;
    static const char* const warnings[2][2] = {
        {"ワーニング　基礎梁　%s （長期）人通口下－上端筋応力検定比　　NG",
         "ワーニング　基礎梁　%s （長期）人通口下－下端筋応力検定比　　NG"},
        {"ワーニング　基礎梁　%s （短期）人通口下－上端筋応力検定比　　NG",
         "ワーニング　基礎梁　%s （短期）人通口下－下端筋応力検定比　　NG"}};
    for (int side = 0; side < 2; ++side)
        foundation_warning(m.run.type, check_fails(check.ratios[side]),
                           run_warning(warnings[check.long_term ? 0 : 1][side], m));
}
