// The structural calculation report of the wall-quantity route, as the print job's page
// "確認申請用" asks for it: cover and contents, general items, the bearing-wall design by the
// Article 46 wall quantities, the quarter division and the eccentricity, and the joints.
#pragma once

class Tinsatu;

// Prints every section whose box is ticked on the form's page "確認申請用", with a counting
// pass before the printing one when the cover is ticked so that the contents show the
// pages. Leaves analysis case 0 selected and the report's case range at case 0 only.
// Returns 0 when the document was printed or nothing was begun, 1 when it did not reach
// its printer or file, 2 when its page set-up was cancelled.
int print_wall_quantity_report(const Tinsatu& form);
