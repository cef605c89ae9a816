/*
 * Prints the drift formula with the divisor that drift_divisor() returns at that moment, followed
 * by the fixed legend lines that explain its symbols and their units.
 */
#include "report/member_design/drift_formula.h"

#include "calc/member_design/drift_judgement.h"
#include "output/text_targets.h"
#include "platform/text.h"

void print_drift_formula() {
    put_text_line(platform::format_text("    δi  = (hi / %g ) × ( Qi / Pi )",
                                        static_cast<double>(drift_divisor())));
    for (const char* line :
         {"    γsi = hi /δi", "        γsi : 層間変形角の逆数", "        hi   : 構造階高",
          "        δi  : 変位", "        Ｑi  : 当該階（又は壁）に作用する水平力 (kN)",
          "        Ｐi  : 当該階の耐力壁の許容耐力 (kN)"})
        put_text_line(line);
}
