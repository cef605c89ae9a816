/*
 * Each build clears the element lists and wall results, walks the grid lines of the storeys taken
 * in X and then in Y, and runs the curve evaluation on what the walk left. A wall found at its
 * start node adds its share to the running sums in diagnosis_results and its faces and brace to
 * element_records. The two differ: the sums carry the strength cap, the lesser reduction factor
 * and the wall's angle, while the elements carry uncapped strengths with both factors 1. Short
 * walls are admitted by a recursive search for neighbours in line. A wall's condition comes from a
 * replaceable global function.
 */
#include "diagnosis/wall_elements.h"

#include "construction/construction_lists.h"
#include "diagnosis/curve_lines.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/plan_nodes.h"
#include "diagnosis/wall_reduction.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/capacity_entries.h"
#include "model/field_text.h"
#include "model/wall_list_fields.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::vector<element_record> element_records[diagnosis_storeys][diagnosis_directions];
int walls_without_make_up[diagnosis_storeys][diagnosis_directions];

namespace {

constexpr int board_kind = 0;
constexpr int brace_kind = 1;
constexpr int cross_brace = 3;
constexpr float strength_cap = 14.0f;           // kN/m
constexpr double least_length = 0.00001;        // m
// Just under 0.6, so that a 600 mm wall whose computed length falls a hair short still counts.
constexpr double short_wall = 0.59999;          // m; shorter walls count only when continued
constexpr double least_brace_length = 0.89999;  // m; a shorter wall carries no brace
constexpr double brace_height_ratio = 3.5;      // a brace steeper than this is scaled down
const char* const unknown_wall_marks[] = {"診断基準", "不明壁"};

wall_condition plan_condition(int, int) {
    return {};
}

// Stays non-null, since the setter swaps nullptr for plan_condition, so wall_condition_of can call
// it unchecked.
wall_condition_source condition_source = plan_condition;

// A capacity value with the designer's correction factor; a reinforcement entry holds it
// negative.
float corrected(float value, const float* capacity_reals) {
    return designer_correction_factor(capacity_reals) * std::fabs(value);
}

// Storey height of storey index s (m); the penthouse height for the fourth storey.
double storey_height(int s) {
    const storey_heights_area& heights = vkcom.storey_heights;
    return s < 3 ? heights.storey_height[s] : heights.penthouse_storey_height;
}

snow_condition building_snow() {
    return {vkcom.general_items.heavy_snow_flag != 0, vkcom.general_items.max_snow_depth};
}

// What the make-up list gives a wall for the diagnosis.
struct wall_make_up {
    int boards[2];
    int brace;
    float opening_reduction;
};

// Strength (kN/m) and stiffness (kN/rad/m) of a board face or brace.
struct capacity {
    float strength = 0.0f;
    float stiffness = 0.0f;
};

// The storey and direction being walked, with the sums of its walls so far.
struct storey_walk {
    int storey;
    int direction;
    int storey_count;
    float strength_sum = 0.0f;
    float stiffness_sum = 0.0f;
};

bool is_top_of_several(const storey_walk& walk) {
    return walk.storey_count >= 2 && walk.storey == walk.storey_count - 1;
}

// Foundation index F: 0 for foundation I, for no foundation given, and above the first
// storey of a timber building.
int foundation_index(const storey_walk& walk, const wall_condition& condition) {
    if (walk.storey > 0 || is_top_of_several(walk) || non_timber_first_storey()) return 0;
    // Codes 1 to 3 become 0 to 2; code 0 gives -1, which max lifts to 0.
    return std::max(std::abs(condition.foundation_spec) - 1, 0);
}

// The brace's strength and stiffness per metre of a wall of length l (m).
capacity brace_capacity(int number, double l, int shape, const wall_condition& condition,
                        int storey) {
    capacity brace;
    const brace_capacity_record* entry = brace_entry(number);
    if (entry == nullptr) return brace;
    // Up to 0.89999 m both values stay 0, and the factors below have no effect.
    if (l > least_brace_length) {
        brace.strength = corrected(entry->strength, entry->capacity_reals);
        brace.stiffness = corrected(entry->stiffness, entry->capacity_reals);
    }
    // The joint reduction is taken without its sign and limited to 1. An entry of 0.8 gives 0.8,
    // or 1.6 for a cross brace; a reinforcing brace starts from 1 whatever the entry holds, so the
    // doubling has to come last.
    float r = std::min(std::fabs(entry->joint_reduction), 1.0f);
    if (condition.reinforcing_brace > 0) r = 1.0f;
    r *= shape == cross_brace ? 2.0f : 1.0f;
    brace.strength *= r;
    brace.stiffness *= r;
    const double h = storey_height(storey);
    // With l = 0.91 m and h = 3.5 m, l × 3.5 = 3.185 falls short of h and both values are scaled
    // by 3.185 / 3.5 = 0.91. At h = 2.8 m nothing changes.
    if (shape != 0 && l * brace_height_ratio < h && h > 0.00001) {
        const float slender = static_cast<float>(l * brace_height_ratio / h);
        brace.strength *= slender;
        brace.stiffness *= slender;
    }
    return brace;
}

// A board face's strength and stiffness per metre, reduced when its nails stand wider than
// the entry's standard pitch.
capacity board_capacity(int number, int fastener_pitch) {
    capacity board;
    const wall_face_capacity_record* entry = board_entry(number);
    if (entry == nullptr) return board;
    float p = 1.0f;
    // Without both pitches the full capacity stands. Reference 150 with nails at 200 gives 0.75;
    // nails closer than 100 are read as 100, and the limit of 1 keeps close nailing from adding
    // strength.
    if (entry->reference_pitch > 0 && fastener_pitch > 0)
        p = std::min(static_cast<float>(entry->reference_pitch) /
                         static_cast<float>(std::max(fastener_pitch, 100)),
                     1.0f);
    board.strength = corrected(entry->strength, entry->capacity_reals) * p;
    board.stiffness = corrected(entry->stiffness, entry->capacity_reals) * p;
    return board;
}

// Storey case S of a wall from p to q, with the foundation index it leaves.
int storey_case(const storey_walk& walk, const plane_point& p, const plane_point& q,
                int& foundation) {
    if (walk.storey_count < 2) return storey_case_single;
    if (walk.storey == walk.storey_count - 1) {
        foundation = 0;
        return storey_case_top;
    }
    // Below the top storey, a wall for which wall_outside_upper_storeys returns 1 is treated on
    // the first storey as in a single-storey building, keeping its foundation index, and higher up
    // as on the top storey, with the index cleared.
    if (wall_outside_upper_storeys(walk.storey, p, q) != 1) return storey_case_lower;
    if (walk.storey == 0) return storey_case_single;
    foundation = 0;
    return storey_case_top;
}

// Length of the wall that counts (m): a wall shorter than 0.6 m counts only when walls in
// line continue it at either end.
double counted_length(const storey_walk& walk, int wall, const plane_point& p, const plane_point& q,
                      double l) {
    if (l >= short_wall) return l;
    const double mm = l * 1000.0;
    // A long enough chain at one end is enough, and the wall then counts with its own length, not
    // the chain's. With neither, it enters the sums with length 0, and its elements are still
    // appended.
    if (wall_chain_is_long(walk.direction, 0, walk.storey, wall, p, mm) == 0 &&
        wall_chain_is_long(walk.direction, 1, walk.storey, wall, q, mm) == 0)
        return 0.0;
    return l;
}

bool has_unknown_make_up(const wall_make_up& make_up) {
    // Only a result of 1 excludes the wall. Negative results, such as -1 for a face with no board
    // number, leave it countable.
    return is_unknown_wall_spec(board_kind, make_up.boards[0]) == 1 ||
           is_unknown_wall_spec(board_kind, make_up.boards[1]) == 1 ||
           is_unknown_wall_spec(brace_kind, make_up.brace) == 1;
}

void publish_sums(const storey_walk& walk) {
    diagnosis_result_arrays& r = diagnosis_results;
    const int s = walk.storey;
    const int d = walk.direction;
    // Written after every counted wall as running totals, so a storey where no wall counts keeps
    // the zeros from reset_wall_results.
    r.wall_strength[s][d] = walk.strength_sum;
    r.wall_stiffness[s][d] = walk.stiffness_sum;
    r.storey_strength[s][d] = walk.strength_sum;
    r.storey_stiffness[s][d] = walk.stiffness_sum;
    r.storey_strength_copy[s][d] = walk.strength_sum;
}

wall_make_up make_up_of(const spec_list_entry& entry) {
    return {{entry.ints[wall_spec_capacity_board_1], entry.ints[wall_spec_capacity_board_2]},
            entry.ints[wall_spec_capacity_brace],
            entry.floats[wall_spec_opening_factor]};
}

// The elements of a wall of make-up `make_up_number`: both board faces, a face without a
// board entry as entry 0, and the brace when it has one.
void append_elements(const storey_walk& walk, int make_up_number, const wall_make_up& make_up,
                     const capacity (&boards)[2], const capacity& brace, float length, int line,
                     int shape) {
    std::vector<element_record>& elements = element_records[walk.storey][walk.direction];
    // Marks where this wall's elements begin: add_wall_element leaves make_up_number 0, and only
    // the new ones may receive this wall's number.
    const std::size_t first = elements.size();
    for (int face = 0; face < 2; ++face) {
        const int board = board_entry(make_up.boards[face]) != nullptr ? make_up.boards[face] : 0;
        add_wall_element(walk.storey, walk.direction, board, element_board, boards[face].strength,
                         length, 1.0f, 1.0f, make_up.opening_reduction, line + 1, shape);
    }
    if (brace_entry(make_up.brace) != nullptr)
        add_wall_element(walk.storey, walk.direction, make_up.brace, element_brace, brace.strength,
                         length, 1.0f, 1.0f, make_up.opening_reduction, line + 1, shape);
    for (std::size_t k = first; k < elements.size(); ++k)
        elements[k].make_up_number = make_up_number;
}

// Counts bearing wall `number`, found on grid line `line` (from 0) at node (row, column).
void count_wall(storey_walk& walk, int number, int line, int row, int column) {
    const bearing_wall_record* wall = bearing_wall(walk.storey, number);
    const node_record* start = nullptr;
    const node_record* end = nullptr;
    if (wall == nullptr) return;
    const spec_list_entry* entry = spec_entry(spec_list_kind::wall_spec, wall->wall_spec_no());
    if (entry == nullptr) {
        // Counted before the end nodes are looked up, so a wall without a make-up is recorded even
        // if its nodes are not found.
        ++walls_without_make_up[walk.storey][walk.direction];
        return;
    }
    if (!wall_end_nodes(walk.storey, *wall, start, end)) return;
    const wall_make_up make_up = make_up_of(*entry);
    const wall_condition condition = wall_condition_of(walk.storey, number);
    // Provisional: storey_case may set it to 0, so that call must come before joint_factor reads
    // the index.
    int foundation = foundation_index(walk, condition);

    const plane_point p = node_point(*start);
    const plane_point q = node_point(*end);
    double angle = direction_angle_deg(p.x, p.y, q.x, q.y);
    if (walk.direction == 1) angle -= 90.0;
    const double cos_angle = std::fabs(std::cos(deg_to_rad(angle)));
    const double l = std::hypot(q.x - p.x, q.y - p.y) * 0.001;
    if (l < least_length || has_unknown_make_up(make_up)) return;

    const int joint = wall_joint_class(walk.storey, walk.direction, row, column, *wall);
    const int shape = wall->brace_shape();
    const capacity brace = brace_capacity(make_up.brace, l, shape, condition, walk.storey);
    const capacity boards[2] = {board_capacity(make_up.boards[0], condition.fastener_pitch[0]),
                                board_capacity(make_up.boards[1], condition.fastener_pitch[1])};
    // Faces of 6 and 5 kN/m with a brace of 5 make 16, cut to 14. Both reduction factors are
    // worked out from the capped figure; the stiffness has no limit.
    float strength =
        std::min(boards[0].strength + brace.strength + boards[1].strength, strength_cap);
    float stiffness = boards[0].stiffness + brace.stiffness + boards[1].stiffness;
    float length = static_cast<float>(counted_length(walk, number, p, q, l));
    const int s = storey_case(walk, p, q, foundation);

    const double f = joint_factor(s, foundation, joint, strength, building_snow());
    const double g = deterioration_factor(s, condition.deterioration_class, strength);
    float phi = static_cast<float>(std::min(f, g));
    // A 1.82 m wall of 5 kN/m with phi 0.8 lying along the direction adds 7.28 kN before the
    // adjustment factor. At 60 degrees to it the cosine is 0.5, so the strength is halved and the
    // stiffness, which takes the cosine squared, falls to a quarter.
    walk.strength_sum += static_cast<float>(length * strength * phi * cos_angle) *
                         spec_adjustment_factor(strength, stiffness, length, phi);
    walk.stiffness_sum += static_cast<float>(stiffness * length * phi * cos_angle * cos_angle);
    publish_sums(walk);
    append_elements(walk, wall->wall_spec_no(), make_up, boards, brace, length, line, shape);
}

// Walks the grid lines of the storey in the direction: X lines are the rows, Y lines the
// columns; a wall is counted at its start node.
void walk_storey(storey_walk& walk) {
    const int nx = grid_lines_x();
    const int ny = grid_lines_y();
    const int lines = walk.direction == 0 ? ny : nx;
    // The last node of a line is left out: with walls kept at their start node, none can run on
    // from it.
    const int nodes = (walk.direction == 0 ? nx : ny) - 1;
    for (int line = 0; line < lines; ++line)
        for (int k = 0; k < nodes; ++k) {
            const int row = walk.direction == 0 ? line : k;
            const int column = walk.direction == 0 ? k : line;
            const int number = node_at_index(walk.storey, row, column).tw[walk.direction];
            if (number > 0) count_wall(walk, number, line, row, column);
        }
}

void reset_wall_results(const std::vector<int>& storeys) {
    // Elements and missing make-up counts are cleared for all storeys, the results only for the
    // storeys walked; the others keep their earlier results.
    for (auto& storey : element_records)
        for (std::vector<element_record>& list : storey) list.clear();
    std::memset(walls_without_make_up, 0, sizeof walls_without_make_up);
    diagnosis_result_arrays& r = diagnosis_results;
    for (int s : storeys)
        for (int d = 0; d < diagnosis_directions; ++d) {
            r.wall_strength[s][d] = r.wall_stiffness[s][d] = 0.0f;
            r.storey_strength[s][d] = r.storey_stiffness[s][d] = 0.0f;
            r.storey_strength_copy[s][d] = 0.0f;
        }
}

// Position of the grid line (m): the y of an X line's first node, the x of a Y line's.
float line_coordinate_of(int storey, int direction, int line_number) {
    const node_record& first = direction == 0 ? node_at_index(storey, line_number - 1, 0)
                                              : node_at_index(storey, 0, line_number - 1);
    return static_cast<float>((direction == 0 ? first.za[1] : first.za[0]) * 0.001);
}

// The two ends of a wall that may continue a chain (mm).
struct chain_wall {
    plane_point start;
    plane_point end;
};

double squared_distance(const plane_point& a, const plane_point& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

double along(int direction, const plane_point& point) {
    return direction == 0 ? point.x : point.y;
}

bool on_side(int direction, int side, const plane_point& p, const plane_point& point) {
    // Allows 2 mm past p, so that an end meant to lie at p is not rejected for a small offset.
    return side == 0 ? along(direction, point) <= along(direction, p) + 2.0
                     : along(direction, point) >= along(direction, p) - 2.0;
}

// Summed board strength of a wall's two faces as the plan keeps them (kN/m).
float plan_board_strength(int storey, int number) {
    // Wall numbers count from 1. A face without a board entry adds 0, so a wall with two such
    // faces gives 0 and wall_chain_is_long may pass it over.
    const bearing_wall_record& plan = vkcom.case_wall_tables[0][storey][number - 1];
    float sum = 0.0f;
    for (int face = 0; face < 2; ++face)
        if (const wall_face_capacity_record* board = board_entry(plan.face_board(face)))
            sum += corrected(board->strength, board->capacity_reals);
    return sum;
}

// Whether bearing wall `number` may continue a chain at p, with its two ends.
bool continues_chain(int direction, int side, int storey, int number, const plane_point& p,
                     chain_wall& ends) {
    const bearing_wall_record* wall = bearing_wall(storey, number);
    const node_record* start = nullptr;
    const node_record* end = nullptr;
    if (wall == nullptr || !wall_end_nodes(storey, *wall, start, end)) return false;
    ends = {node_point(*start), node_point(*end)};
    // The limit is a squared distance in mm², so an end may lie up to about 6.3 mm from p.
    const bool touches =
        squared_distance(ends.start, p) <= 40.0 || squared_distance(ends.end, p) <= 40.0;
    // Bit 0 is set for orientations 1 and 3, so walls along the direction and oblique ones pass,
    // while points and walls across it fail. Both ends must lie on the side searched, which keeps
    // the chain from turning back.
    return touches && (segment_orientation(direction, ends.start, ends.end) & 1) != 0 &&
           on_side(direction, side, p, ends.start) && on_side(direction, side, p, ends.end);
}

}  // namespace

wall_condition wall_condition_of(int storey, int wall) {
    return condition_source(storey, wall);
}

void set_wall_condition_source(wall_condition_source source) {
    condition_source = source != nullptr ? source : plan_condition;
}

int add_wall_element(int storey, int direction, int spec_number, int element_kind, float strength,
                     float length, float joint_factor, float deterioration_factor,
                     float opening_reduction, int line_number, int brace_direction) {
    if (element_kind == element_brace && spec_number < 1) return 1;
    element_record e;
    // Zeroes the fields not set below, among them wall_kind, the column data and make_up_number,
    // which append_elements fills in afterwards.
    std::memset(&e, 0, sizeof e);
    e.spec_number = spec_number;
    e.element_kind = element_kind;
    e.line_number = line_number;
    e.direction_code = direction + 1;
    e.strength = strength;
    const bool crossed = element_kind == element_brace && brace_direction == cross_brace;
    e.length = crossed ? 2.0f * length : length;
    e.joint_factor = joint_factor;
    e.deterioration_factor = deterioration_factor;
    e.opening_reduction = opening_reduction;
    // With both factors 1, an opening reduction of 0.75 and a board 1.82 m long, the product is
    // 0.75 and the effective length 1.365 m.
    e.lesser_factor = std::min(joint_factor, deterioration_factor);
    e.factor_product = e.lesser_factor * opening_reduction;
    e.effective_length = e.factor_product * e.length;
    e.line_coordinate = line_coordinate_of(storey, direction, line_number);
    element_records[storey][direction].push_back(e);
    return 0;
}

int build_wall_curve_elements(int print_flag) {
    const std::vector<int> storeys = diagnosis_storey_walk();
    // Must come before the walk, which appends to the lists; the curve evaluation must come last.
    // Each storey and direction gets a new storey_walk, with its sums at 0.
    reset_wall_results(storeys);
    const int storey_count = diagnosis_storey_count();
    for (int d = 0; d < diagnosis_directions; ++d)
        for (int s : storeys) {
            storey_walk walk{s, d, storey_count};
            walk_storey(walk);
        }
    return run_curve_evaluation(print_flag);
}

int segment_orientation(int direction, const plane_point& p, const plane_point& q) {
    const double dx = std::fabs(q.x - p.x);
    const double dy = std::fabs(q.y - p.y);
    const double a = direction == 0 ? dx : dy;
    const double b = direction == 0 ? dy : dx;
    if (a < 1.5 && b < 1.5) return 0;
    // Compares the two differences, not an angle: for X, dx 910 and dy 455 give 1, dx 455 and dy
    // 910 give 2. Differences within 1.5 mm of each other, near 45 degrees, give 3.
    if (a - b > 1.5) return 1;
    if (b - a > 1.5) return 2;
    return 3;
}

int wall_chain_is_long(int direction, int side, int storey, int wall, const plane_point& p,
                       double length) {
    for (int row = 0; row < grid_lines_y(); ++row)
        for (int column = 0; column < grid_lines_x(); ++column)
            for (int slot = 0; slot < 2; ++slot) {
                const int number = node_at_index(storey, row, column).tw[slot];
                chain_wall ends;
                if (number <= 0 || number == wall ||
                    !continues_chain(direction, side, storey, number, p, ends))
                    continue;
                const double lambda = point_distance_xy(ends.start, ends.end);
                if (std::fabs(bearing_wall(storey, number)->bai) < 0.01 || lambda < 6.0) continue;
                // One neighbour over 0.9 m is enough by itself, before its boards are looked at; a
                // shorter one must have board strength to count.
                if (lambda > 899.99) return 1;
                if (plan_board_strength(storey, number) < 0.01) continue;
                // A wall of 300 mm with a neighbour of 200 makes 500, and the search goes on from
                // the neighbour's farther end; a further 150 makes 650 and returns 1.
                if (length + lambda > 599.99) return 1;
                const plane_point& farther =
                    squared_distance(ends.start, p) > squared_distance(ends.end, p) ? ends.start
                                                                                    : ends.end;
                // The recursion ends even if walls lead back to one another: only the wall just
                // left is excluded, but each step adds at least 6 mm, so the length must pass
                // 599.99.
                if (wall_chain_is_long(direction, side, storey, number, farther, length + lambda) ==
                    1)
                    return 1;
            }
    return 0;
}

int is_unknown_wall_spec(int kind, int number) {
    std::string name;
    if (kind == brace_kind) {
        const brace_capacity_record* brace = brace_entry(number);
        if (brace == nullptr) return -1;
        name = field_text(brace->description);
        if (name.empty()) return -3;
    } else {
        const wall_face_capacity_record* board = board_entry(number);
        if (board == nullptr) return -1;
        name = field_text(board->name);
        if (name.empty()) return -2;
    }
    for (const char* mark : unknown_wall_marks)
        if (text_contains(name, mark) == 0) return 0;
    return 1;
}

int text_contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos ? 1 : 0;
}
