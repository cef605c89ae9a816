// The joint classes, braces and brace ends every project starts from, before the master
// files are read over them.
#pragma once

// Copies the 12 joint classes into column_joint_types, the 5 braces into entries 0-4 of the
// brace table and the 7 brace ends into entries 0-6 of the brace-end table.
void copy_builtin_joint_tables();
