// The working data of the foundation design.
#include "calc/foundation/foundation_work.h"

foundation_work_area foundation_work;

void clear_foundation_work() { foundation_work = foundation_work_area{}; }
