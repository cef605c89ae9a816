// The main bars under an access opening of a foundation-beam run.
#include "calc/foundation/opening_bars.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "calc/foundation/run_report_lines.h"

namespace {

constexpr double least_opening_height = 0.001;  // cm

// The bars of the reduced section: the opening set's own, or the run's.
struct opening_bars {
    bool own = false;
    run_bar_side sides[2];
};

run_bar_kind opening_bar_kind(int grade, int count, int size_index) {
    run_bar_kind kind;
    kind.count = count;
    kind.size = size_index + 1;
    kind.area = rebar_area(size_index);
    long_term_rebar_tension(grade + 1, kind.size, kind.long_term_tension);
    return kind;
}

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

void write_opening_bars(const foundation_run_model& m, const opening_bars& bars) {
    const bool labelled = bars.own || m.reported_sides == 2;
    const int sides = bars.own ? 2 : m.reported_sides;
    static const char* const first_labels[2] = {"at上　", "at下　"};
    for (int side = 0; side < sides; ++side)
        for (int k = 0; k < bars.sides[side].kind_count; ++k)
            write_bar_kind_line("　　　　　", !labelled ? "" : k == 0 ? first_labels[side] : "　　　",
                                bars.sides[side].kinds[k]);
}

}  // namespace

int check_opening_main_bars(int kind, const foundation_run_model& m, double top_moment,
                            double bottom_moment) {
    condition_entry* opening = beam_opening_set(*m.first);
    if (opening == nullptr || opening->opening_height() < least_opening_height) return -1;
    const double h = opening->opening_height() * 10.0;
    const double dg = m.D - h;
    const bool own = opening->own_reinforcement() == 1;
    const double dt = own ? opening->bar_centroid_depth() * 10.0 : m.dt;
    const double j = (dg - dt) * 7.0 / 8.0;
    const opening_bars bars = bars_under(m, *opening);
    const bool long_term = kind == opening_long_term;
    const double stress = long_term ? m.common_tension : m.F;
    const double moments[2] = {top_moment, bottom_moment};

    foundation_blank_line();
    foundation_blank_line();
    foundation_line("　　　・人通口下主筋");
    foundation_line("　　　　基礎梁せい：d＝%d(mm)、人通口高さ：d'＝%d(mm)、人通口下梁せい：dg＝d－d'＝%d(mm)",
                    whole(m.D), whole(h), whole(dg));
    foundation_line("　　　　人通口主筋重心位置：dt＝%d(mm)", whole(dt));
    foundation_line("　　　　応力中心距離：j＝(dg－dt)×7/8＝%d(mm)", whole(j));
    foundation_blank_line();
    foundation_line("　　　　主筋：");
    foundation_line("　　　　　%s", steel_grade_name(m.main_grade));
    write_opening_bars(m, bars);
    foundation_blank_line();
    const char* term = long_term ? "l" : "s";
    foundation_line(long_term ? "　　　　長期モーメント：" : "　　　　短期モーメント：");
    foundation_line("　　　　　%sM上＝%.2f(kN･m)", term, top_moment);
    foundation_line("　　　　　%sM下＝%.2f(kN･m)", term, bottom_moment);
    foundation_blank_line();
    foundation_line(long_term ? "　　　　長期許容モーメント：" : "　　　　短期許容モーメント：");
    static const char* const side_names[2] = {"上", "下"};
    double allowables[2] = {};
    double ratios[2] = {};
    for (int side = 0; side < 2; ++side) {
        const double at = bars.sides[side].bar_area();
        allowables[side] = 1e-6 * at * stress * j;
        ratios[side] = foundation_ratio(moments[side], allowables[side]);
        foundation_line("　　　　　%sMa%s＝at%s・%sFt・j＝%d×%d×%d＝%.2f(kN･m)", term,
                        side_names[side], side_names[side], term, whole(at), whole(stress),
                        whole(j), allowables[side]);
    }
    foundation_blank_line();
    foundation_line("　　　　検定比：");
    for (int side = 0; side < 2; ++side) {
        foundation_line("　　　　　%sM%s／%sMa%s＝%.2f／%.2f＝%.2f %s 1.0　　%s", term,
                        side_names[side], term, side_names[side], moments[side], allowables[side],
                        ratios[side], check_sign(ratios[side]), check_verdict(ratios[side]));
    }
    static const char* const warnings[2][2] = {
        {"ワーニング　基礎梁　%s （長期）人通口下－上端筋応力検定比　　NG",
         "ワーニング　基礎梁　%s （長期）人通口下－下端筋応力検定比　　NG"},
        {"ワーニング　基礎梁　%s （短期）人通口下－上端筋応力検定比　　NG",
         "ワーニング　基礎梁　%s （短期）人通口下－下端筋応力検定比　　NG"}};
    for (int side = 0; side < 2; ++side)
        foundation_warning(m.run.type, check_fails(ratios[side]),
                           run_warning(warnings[long_term ? 0 : 1][side], m));
    foundation_blank_line();
    return 0;
}
