// The analysis case of the running column checks.
#include "calc/member_design/column_data.h"

int column_case_counter = 0;
