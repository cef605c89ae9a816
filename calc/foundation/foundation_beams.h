// The foundation beams of the model as every foundation step reaches them: beam records by
// their number, the node references kg (+k where beam k starts, -k where it passes, nothing
// at its end node), the validity test, the span outlines and searches along a grid line, the
// footing bands and the walk over the storeys and their beams.
//
// Nodes are addressed by storey index (from 0), y (Y grid index) and x (X grid index); a
// direction is 0 for beams along X, 1 along Y. A node outside the counted grid
// (count_grid_spans) has no beam. A node entry names no beam when its number lies outside
// 1 .. foundation_beam_count or the record is deleted.
#pragma once

#include "geometry/geometry_types.h"
#include "model/building_model.h"

#include <cstdint>
#include <functional>
#include <vector>

// A node of the grid with its storey index; stored beam ends hold 1-based grid numbers.
struct foundation_node {
    int x = 0;
    int y = 0;
    int level = 0;
};

// The stored start and end of a beam (1-based grid numbers) on a storey index.
struct foundation_grid_rect {
    foundation_node start;
    foundation_node end;
};

// Sizes handed out by the node accessors.
enum foundation_width_kind { rising_wall_width = 0, footing_band_width = 1 };

// Beam number k, or null when k names no live beam.
foundation_beam_record* foundation_beam(int number);
// The beam's reinforcement-condition set, or null when its condition_set lies outside 0-9.
condition_entry* beam_condition_set(foundation_beam_record& beam);
// The beam's passage-opening set, or null when its opening_set lies outside 1-10.
condition_entry* beam_opening_set(foundation_beam_record& beam);
// strip_shape of the beam's set, 0 for a value outside 0-2 or no set.
int beam_strip_shape(foundation_beam_record& beam);
// slab_thickness of the beam's set (cm), 0 with no set.
double beam_slab_thickness(foundation_beam_record& beam);

// The node's kg entry of the direction as stored, 0 off the grid.
int foundation_beam_entry(int direction, int storey, int y, int x);

// The signed entry when the beam it names is real or dummy and has a rising width above
// 0.00001 cm, else 0; width = footing width (kind 1) or rising width (kind 0) in mm, or 0.
int foundation_beam_at_node(int width_kind, int direction, int storey, int y, int x,
                            double& width);
// The same test, answering the beam's number.
int foundation_beam_over_node(int width_kind, int direction, int storey, int y, int x,
                              double& width);
// The signed entry when the beam it names is a dummy (whatever its width), else 0.
int dummy_foundation_beam_at_node(int direction, int storey, int y, int x);
// The signed entry of a beam that passes foundation_beam_at_node, else of a dummy beam
// whatever its width; 0 none.
int foundation_or_dummy_beam_at_node(int direction, int storey, int y, int x);
// Plan coordinates of the node (mm); the origin for a node off the node grid.
model_point foundation_node_position(int storey, int y, int x);
// The stored ends of the beam named at the node, with the storey as level; rect is left
// alone when the node names no beam.
void foundation_beam_grid_rect(int direction, int storey, int y, int x, foundation_grid_rect& rect);
// The valid beam starting at the node, else 0; -1 when real_only is 1 and it is a dummy.
int foundation_beam_on_edge(int real_only, int direction, const foundation_node& node);

// 1 when beam k takes part in the foundation steps: every beam of a mat foundation; for
// strip footings a beam with a footing width and a condition set with a slab thickness.
int is_valid_foundation_beam(int number);
// Embedment depth of beam k, m: its own (cm) when use_own_embedment is 1, else the general one.
double foundation_embedment_depth(int number);

// 1 with the outline of span `span` of the real, valid beam found at the node when the beam
// covers the span, else 0. Raw: out[0], out[1] are the span's ends. Otherwise four corners:
// the eccentric footing band for width kind 1 and an L or eccentric T footing, else the
// band of the accessor's width centred on the span.
int foundation_beam_span_outline(int width_kind, int direction, int raw, int storey, int y, int x,
                                 int span, model_point* out);
// 1 with the outline of the span that begins at the node, for the first beam found covering
// it at the node or an earlier node of the grid line, else 0.
int find_foundation_beam_over_span(int width_kind, int direction, int raw, int storey, int y,
                                   int x, model_point* out);
// The same search: 1 with the node at which the covering beam was found.
int find_foundation_beam_start(int direction, int storey, int y, int x, foundation_node& node);
// The same search, also giving the span's ends.
int find_foundation_beam_start_outline(int direction, int storey, int y, int x,
                                       foundation_node& node, model_segment& segment);

// The footing band of an L-shaped (swap 1 puts the footing on the lower side) or
// eccentric T-shaped strip footing of beam k over the span; corners not written for a
// normal footing.
void eccentric_footing_band(int direction, int swap, int number, const model_segment& span,
                            model_point* corners);
// 0 when a real beam of the crossing direction starts at the beam's start or end node,
// else 1: an L footing then turns its footing to the lower side.
int l_footing_side_swap(int crossing_direction, int storey, const foundation_grid_rect& rect);

// Appends the number unless the list holds it; returns the list's length.
int add_unique_number(std::vector<int16_t>& list, int number);
// Grid indices of a stored node (1-based X and Y).
foundation_node to_zero_based_node(const foundation_node& stored);

// The storeys the foundation steps walk, top down: kai - 1 to 0, or to 1 when the first
// storey is concrete or steel.
std::vector<int> foundation_storeys();
// Calls visit(direction, y, x, number) for every beam starting at a node of the storey, in
// the foundation order: beams along X row by row, then beams along Y column by column.
// Only beams that pass foundation_beam_at_node and the validity test; dummies when
// with_dummies is set.
using foundation_beam_visit = std::function<void(int direction, int y, int x, int number)>;
void for_each_storey_foundation_beam(int storey, bool with_dummies,
                                     const foundation_beam_visit& visit);
