// The structural calculation report of the allowable-stress route, printed from the
// print-job window's page "確認申請用（許容）": the cover, the contents with the pages a
// counting pass found, and the ticked chapters in their fixed order.
#pragma once

class Tinsatu;

// Prints the chapters ticked on the form. With the cover ticked the chapters run twice, a
// counting pass that records where each chapter starts and the printing pass. Returns 0 when
// the report was printed or nothing was ticked, 1 when the document did not reach its
// printer or file, 2 when its page set-up was cancelled.
int print_allowable_stress_report(Tinsatu& form);
