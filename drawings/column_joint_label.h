// The column-end joint a plan shows at a column: the joint the joint calculation chose, or,
// before any choice, the joint the designer placed.
#pragma once

#include <string>

struct column_record;

// The column's joint entry (1-50), -1 when the calculation found no suitable joint, 0 when
// the column shows none. The label is the entry's symbol (up to its 8 bytes), "*" for -1,
// empty for 0. A chosen joint outside 1-50 shows none; a placed joint counts only while
// the calculation has chosen none.
int column_joint_label(const column_record& column, std::string& label);
