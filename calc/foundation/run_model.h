// The model of one foundation-beam run (a continuous foundation beam) for the analysis case
// selected: its section and bars, the vertical load per length, the horizontal forces the
// columns and bearing walls put on it (point loads at the nodes, the support reaction,
// shears and moments), the run class and the design segment and long-term span.
//
// Nodes of the run are numbered by their grid index along the run; span k joins node k and
// node k + 1. Sizes are mm, loads kN, lengths m unless a name says otherwise.
#pragma once

#include "calc/foundation/foundation_beams.h"

#include <string>
#include <vector>

// A run as the driver hands it over.
struct foundation_run {
    int type = 1;               // 0 print, 1 display, 2 calculation, 4 length survey
    int direction = 0;          // 0 along X, 1 along Y
    int mat_foundation = 0;     // the project's mat_foundation_flag
    int line = 0;               // grid index of the line carrying the run
    foundation_node start;      // 1-based grid numbers and the storey index
    foundation_node end;
    double length = 0.0;        // m
    int first_beam = 0;         // number of the first foundation_beam_record
    double load_sum = 0.0;      // kN: strip loads or mat division loads of its spans
};

// Run classes: horizontal and vertical forces, walls over every span (horizontal only),
// vertical loads only.
enum foundation_run_class { mixed_run = 0, walled_run = 1, vertical_run = 2 };

// One kind of main bar of a side: count bars of size number `size` (1-11).
struct run_bar_kind {
    int count = 0;
    int size = 0;
    double area = 0.0;               // one bar, mm2
    double long_term_tension = 0.0;  // its own lFt, N/mm2
    bool reduced = false;            // the large-diameter value applies
};

struct run_bar_side {
    int kind_count = 0;
    run_bar_kind kinds[2];
    // Sum of count x area, mm2.
    double bar_area() const;
};

struct run_span {
    bool wall = false;  // a bearing wall covers the span
    int left_code = 0;  // 1 run end, 2 the node carries a horizontal column force
    int right_code = 0;
    double length = 0.0;  // mm, for walled spans
};

struct run_node_entry {
    int node = 0;
    int flag = 0;
    double distance = 0.0;  // m back to the previous entry
    double load = 0.0;      // horizontal point load, kN
};

struct run_shear_entry {
    int node = 0;  // right node of the stretch
    int flag = 0;
    double length = 0.0;  // m
    double shear = 0.0;
};

struct run_moment_entry {
    int node = 0;
    int flag = 0;
    double moment = 0.0;
};

struct foundation_run_model {
    foundation_run run;
    foundation_beam_record* first = nullptr;
    condition_entry* set = nullptr;
    int strip = 0;  // 1 for strip footings
    int first_node = 0;
    int last_node = 0;
    std::string text;  // "Y1通り（X1～X3）"

    // Section, mm.
    double b = 0.0, B = 0.0, D = 0.0, d = 0.0, dt = 0.0, j = 0.0;
    // Main bars: grade index, F, the run's common lFt and whether kinds differ in lFt.
    int main_grade = 0;
    double F = 0.0;
    double common_tension = 0.0;
    bool mixed_tension = false;
    run_bar_side sides[2];  // top, bottom
    int reported_sides = 2;
    // Slab and shear bars: grade and size indices, pitches in whole millimetres.
    int slab_grade = 0, slab_size = 0, slab_pitch = 0;
    int shear_grade = 0, shear_size = 0, shear_pitch = 0, shear_count = 1;
    bool hooks = false;
    // Concrete, N/mm2.
    double Fc = 0.0, sFs = 0.0, lFs = 0.0;
    // Vertical load: contact pressure kN/m2 (strip footings) and load per length kN/m.
    double sigma = 0.0, w = 0.0;

    int run_class = vertical_run;
    std::vector<run_span> spans;  // span k of the run at index k - first_node
    std::vector<run_node_entry> node_entries;
    std::vector<run_shear_entry> shears;
    std::vector<run_moment_entry> moments;
    double reaction_sum = 0.0;
    double reaction = 0.0;
    int segment_start = 0, segment_end = 0;
    double segment_length = 0.0;
    int span_start = 0, span_end = 0;  // the long-term span
    double span_length = 0.0;
    double largest_moment = 0.0;  // sMmax

    // Node k of the run and the distance of two of its nodes, m.
    node_record& node(int k) const;
    double node_distance(int from, int to) const;
    // The name of the grid line through node k across the run.
    std::string node_name(int k) const;
    // The span table entry of span k.
    run_span& span(int k) { return spans[static_cast<std::size_t>(k - first_node)]; }
    const run_span& span(int k) const { return spans[static_cast<std::size_t>(k - first_node)]; }
};

// The warning line of a failed check of the run: the format's "%s" names the run.
std::string run_warning(const char* format, const foundation_run_model& m);

// Builds the model of the run. -1 when the run's condition set is incomplete (or the run is
// not a run of the grid), else 1; a length survey (type 4) skips the completeness test.
int build_run_model(const foundation_run& run, foundation_run_model& model);

// The bearing walls on the span just outside a run end at node (first, second) of the grid
// (line then node for X runs, node then line for Y runs), on the level and every level
// above while the node carries a column: end 0 looks before the node, 1 after it. Adds each
// wall's capacity moment to wall_end_sum and its signed half foot force to foot_force_sum.
// 1 when a wall was found, else 0.
int end_wall_forces(int end, int direction, int level, int first, int second,
                    double& wall_end_sum, double& foot_force_sum);

// The shear bars' long-term allowable tension lFt_w: 2/3 of F, at most 195 N/mm2 for
// deformed and round bars alike.
double long_term_shear_bar_tension(const foundation_run_model& m);
// Shear F_w of the shear bars, N/mm2.
double short_term_shear_bar_tension(const foundation_run_model& m);
// Shear-reinforcement ratio pw of the run's shear bars at the pitch (mm).
double shear_reinforcement_ratio(const foundation_run_model& m, double pitch);
// Allowable shear (kN) long term (lFs, lFt_w) or short term (sFs, F_w) at the ratio pw;
// the bars count only with hooks.
double allowable_shear(const foundation_run_model& m, bool long_term, double pw);
