// Bar and shear-capacity lines shared by the checks of a foundation-beam run.
#include "report/foundation/run_report_lines.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "report/foundation/foundation_lines.h"

void write_bar_kind_line(const char* indent, const char* label, const run_bar_kind& kind) {
    // kind.size counts from 1 and the name lookup from 0, so size 1 asks for entry 0. The shear
    // bars' m.shear_size is passed on unshifted below; the two numberings must not be mixed.
    const char* name = rebar_size_name(kind.size - 1);
    if (kind.count == 1)
        foundation_line("%s%s%s　at＝%d(mm2)", indent, label, name, whole(kind.area));
    else
        foundation_line("%s%s%s　at＝%d(mm2)×%d本", indent, label, name, whole(kind.area),
                        kind.count);
}

// Four formats cover two choices: a single bar drops the "×n本" part, and the long-term tension
// keeps two decimals where the short-term one is printed whole.
void write_shear_bar_line(const foundation_run_model& m, bool long_term, double pitch) {
    const char* grade = steel_grade_name(m.shear_grade);
    const char* size = rebar_size_name(m.shear_size);
    const double area = rebar_area(m.shear_size);
    if (long_term && m.shear_count == 1)
        foundation_line("　　　　%s  %s@%d  at＝%.1f(mm2)、lFt＝%.2f(N/mm2)", grade, size,
                        whole(pitch), area, long_term_shear_bar_tension(m));
    else if (long_term)
        foundation_line("　　　　%s  %s@%d  at＝%.1f(mm2)×%d本、lFt＝%.2f(N/mm2)", grade, size,
                        whole(pitch), area, m.shear_count, long_term_shear_bar_tension(m));
    else if (m.shear_count == 1)
        foundation_line("　　　　%s  %s@%d  at＝%.1f(mm2)、sFt＝%d(N/mm2)", grade, size,
                        whole(pitch), area, whole(short_term_shear_bar_tension(m)));
    else
        foundation_line("　　　　%s  %s@%d  at＝%.1f(mm2)×%d本、sFt＝%d(N/mm2)", grade, size,
                        whole(pitch), area, m.shear_count, whole(short_term_shear_bar_tension(m)));
}

// Prints pw and the allowable shear as the caller passes them; only the bar area is looked up
// here. The caller must therefore pass values worked out for the same pitch and the same term as
// long_term. With at 100.0, two bars, b 200 and pitch 200 the line reads (100.0×2)/(200×200) =
// 0.00500.
void write_hooked_shear_capacity(const foundation_run_model& m, bool long_term, double pitch,
                                 double pw, double allowable) {
    const char* title = long_term ? "長期許容せん断耐力" : "短期許容せん断耐力";
    const double area = rebar_area(m.shear_size);
    if (m.shear_count == 1)
        foundation_line("　　　　%s：pw＝at／b・p＝%.1f／(%d×%d)＝%.5f", title, area, whole(m.b),
                        whole(pitch), pw);
    else
        foundation_line("　　　　%s：pw＝at／b・p＝(%.1f×%d)／(%d×%d)＝%.5f", title, area,
                        m.shear_count, whole(m.b), whole(pitch), pw);
    if (long_term)
        foundation_line("　　　　　　　　　　　　　　lQa＝b・j・(lFs＋0.5・lFt(pw-0.002))");
    else
        foundation_line("　　　　　　　　　　　　　　sQa＝b・j・(sFs＋0.5・sFt(pw-0.002))");
    // Continuing with pw 0.005, a stress term of 0.7, a bar tension of 200 and j 500:
    // 0.5×200×0.003 = 0.3, and 200×500×(0.7+0.3) = 100,000 N, shown as 100.00 kN.
    foundation_line("　　　　　　　　　　　　　　　 ＝%d×%d×(%.2f＋0.5×%.1f×(%.5f－0.002))＝%.2f(kN)",
                    whole(m.b), whole(m.j), long_term ? m.lFs : m.sFs,
                    long_term ? long_term_shear_bar_tension(m) : short_term_shear_bar_tension(m),
                    pw, allowable);
}
