// The column-end joints of the joint table take what they leave blank from their joint
// class, so every row the user ticks carries a capacity and a multiplier.
#pragma once

struct column_joint_spec;

// The performance multiplier of a joint takes its multiplier. Where either is no number both
// stay as they are: the calculation names the one, and it never spreads to the other.
void follow_multiplier(column_joint_spec& joint);

// For every row of the column-joint table whose class is one of the joint classes: a
// capacity below 0.00001 takes the class's required capacity, a multiplier below 0.00001
// the class's multiplier; the performance multiplier then follows the multiplier. Rows of
// any other class stay as they are. Returns 0.
int complete_column_joint_values();
