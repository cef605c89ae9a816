// The result forms joining the main program at its start.
#pragma once

// Fills the main program's link to the result display, the print job and the page
// settings (app/result_forms_link.h). The program calls it before the main program starts;
// so does every test process, to run as the program does.
void register_result_forms();
