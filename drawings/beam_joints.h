// The beam-support hardware at the ends of the beam-calculation lines: whether any end of a
// printed level carries hardware in use, and the boxed legend of the hardware in use that
// the reports print before the beam-joint plans.
#pragma once

#include <string>

struct horizontal_joint_spec;

// The beam-support entry (1-20) in use, or null for 0, a number outside the table or an
// entry not in use.
const horizontal_joint_spec* beam_support_in_use(int entry);

// Its symbol, read up to the end of its 8-byte slot.
std::string beam_support_symbol(const horizontal_joint_spec& joint);

// 0 when at least one end of a beam-calculation line on a printed level (from the top
// level down; the first storey left out when it is not of timber) carries beam-support
// hardware in use, -1 when none does.
int find_beam_joints();

// Writes an empty line and the boxed legend " 梁接合部伏図凡例" of the beam-support
// hardware in use into the current text target, one row each, closing the box and
// reopening it on a new page when the printed page is full. Returns 0.
int print_beam_joint_legend();
