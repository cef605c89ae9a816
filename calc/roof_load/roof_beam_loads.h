// Loads of the roof beams of one roof storey: the end reactions each roof beam receives from
// the load polygons allocated to it, per load kind, and the hand-over of the reactions of beam
// ends that rest on other roof beams down to those beams. Values are load areas (m2 of loaded
// area per unit load of the load kind); coordinates are in mm. The main program and the roof
// program run the same routine, each on its own roof storeys.
#pragma once

#include "calc/roof_load/member_line_loads.h"
#include "model/roof_model.h"

#include <vector>

constexpr int roof_load_kind_count = 11;  // load kinds 1-11
constexpr int roof_beam_result_storeys = 10;

// The roof storeys the routine reads: the roof program's ten storey slots, or the five blocks
// of the main program's roof model. Storeys from slot_count on compute nothing.
struct roof_model_ref {
    roof_storey* storeys = nullptr;
    int slot_count = 0;
};
extern roof_model_ref active_roof_model;
// Roof storey `storey` of active_roof_model; null for a storey it does not compute.
roof_storey* active_roof_storey(int storey);

// The end reactions of every roof beam, [load kind - 1][roof storey][beam]. Zero at start;
// wj_yanehari rebuilds the records of the beams of the storey it is given.
extern end_force_totals roof_beam_results[roof_load_kind_count][roof_beam_result_storeys]
                                         [roof_item_capacity];

// Computes the end reactions of the roof beams of roof storey `storey` of active_roof_model.
// A load polygon takes part when it is in use (state other than 1, at least one vertex, a
// load kind 1-11) and belongs to the current zone (current zone 0, or its zone + 1 equals
// it). Returns 0.
int wj_yanehari(int storey);

// The reaction at end 0 (start) or 1 of a roof beam for a load kind 1-11, component 0, 1 or 2;
// 0 for anything else.
float roof_beam_reaction(int storey, int beam, int end, int component, int kind);

// What a beam end stands on, the first match in index order of each kind in turn: 1 a roof
// strut closer than 5 mm in plan, 2 the span of a roof beam (its line closer than 5 mm, both
// its ends at least 5 mm away), 3 a support line closer than 5 mm; 0 nothing. `index` is the
// matched item's 0-based index.
int beam_end_support(int storey, const model_point& point, int& index);

// The roof beams of lower transfer priority than beam `beam` whose lines pass closer than 5 mm
// to the point; none when `beam` has priority 0. Returns their count.
int beams_through_point(int storey, const model_point& point, std::vector<int>& list, int beam);

// Carries the source's reactions at `end`, times factor, onto the target beam as a point load
// at the point, added into dest. -1 without change when the target has no plan length.
int move_end_reaction(const model_point& point, const roof_beam& target,
                      const end_force_totals& source, end_force_totals& dest, int end,
                      double factor);
