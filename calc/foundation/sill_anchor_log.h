// The warning-log lines of the sill and anchor-bolt checks the report prints for the
// columns on sills, written by the detailed run so that every NG the tables show is one
// line of its log.
#pragma once

// For the M12 columns on the sills of the storey: an input error when the sill of the
// building has no species (the bolts' tensile capacity and the sill's bending cannot be
// worked out), else a warning per column whose bolt or sill does not hold its joint's
// force. 0 when nothing was logged, else -1.
int log_sill_anchor_checks(int storey);
