// The storey drift of every bearing-wall line (通り別層間変形角): each wall line takes its
// share of the storey's seismic shear, raised by the torsion factor of an eccentric
// storey, against its share of the storey's allowable strength; the drift at the
// allowable strength is hi / k, so the line's drift angle is γsi = k / (Qi / Pi).
#pragma once

#include "calc/member_design/drift_judgement.h"
#include "calc/member_design/torsion_correction.h"

#include <functional>
#include <string>

// One wall line's drift under the storey's seismic shear.
struct line_drift {
    int line;
    float ratio;  // the line's Qi / Pi
    float drift;  // δi (cm)
    float angle;  // γsi
    drift_verdict verdict;
};

// The wall lines of one direction of a storey with what their drift needs.
struct drift_frame {
    wall_line_frame lines;
    float height = 0;        // hi (m)
    float limit = 0;         // limit of γsi
    float sum_rigidity = 0;  // Σr of the wall lines

    float rigidity(int line) const { return static_cast<float>(lines.line_rigidity(line)); }
};

// Every wall line of direction d of storey S (from 1) in index order, judged, each marking
// the route-2 drift flag; false without results.
bool walk_line_drifts(int storey, int d,
                      const std::function<void(const drift_frame&, const line_drift&)>& visit);
// The name of wall line `line` of loading direction d: a grid line of the other direction.
std::string drift_line_name(int d, int line);
// The printed number of storey S (from 1), counted above the concrete storeys below.
int drift_storey_number(int storey);

// Storey S (from 1), both directions: judges every wall line's drift angle, marks the
// route-2 drift flag and, with `log` non-zero, writes each failing line to the warning
// log. Returns 0.
int check_line_storey_drift(int storey, int log);
