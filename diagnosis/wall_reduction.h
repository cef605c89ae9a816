// Reductions of a bearing wall's strength in the seismic diagnosis: the joint factor f for
// the joint class of the columns at the wall's ends, the foundation and the storey position,
// read from the joint reduction tables (ordinary, and for heavy-snow regions interpolated
// by the snow depth), and the deterioration factor g. Both are 1.0 below 1.0 kN/m.
#pragma once

// Storey case S: 0 the top storey of a building of two or more storeys, or a wall of a
// storey above the first that the storeys above do not cover; 1 a wall under storeys
// above; 2 a single storey, or a first-storey wall that the storeys above do not cover.
constexpr int storey_case_top = 0;
constexpr int storey_case_lower = 1;
constexpr int storey_case_single = 2;

// Foundation F: 0 foundation I, 1 II, 2 III.
constexpr int foundation_classes = 3;

// Joint class J of the columns at the wall's ends.
constexpr int joint_class_i = 0;    // conforms to the Notice of 2000 No. 1460
constexpr int joint_class_ii = 1;   // another joint of at least 3.0 kN
constexpr int joint_class_iii = 2;  // weak or no joint, through columns at both line ends
constexpr int joint_class_iv = 3;   // weak or no joint

// The snow of the wall's region: heavy-snow region and maximum snow depth (cm).
struct snow_condition {
    bool heavy_snow_area = false;
    double depth_cm = 0.0;
};

// Joint factor f of a wall of strength q (kN/m) in storey case s, foundation f, joint
// class j.
double joint_factor(int s, int f, int j, double q, const snow_condition& snow);

// Deterioration factor g of a wall of strength q (kN/m) in storey case s with
// deterioration class 0-3.
double deterioration_factor(int s, int deterioration_class, double q);

struct bearing_wall_record;
struct plane_point;

// 1 when the first column along the grid line of storey `storey` (row `row` for X,
// column `column` for Y) and the last one are through columns at different nodes, else 0.
int line_has_through_columns_at_ends(int storey, int direction, int row, int column);

// Joint class of a wall of storey `storey` on the grid line through node (row, column),
// from the joints of the columns at its ends: no column at an end, no joint or hardware
// below 3.0 kN gives class IV (III with through columns at the line's ends); a joint
// conforming to Notice 1460 class I, any other class II. Of two joints the smaller number
// is taken unless exactly one of them does not conform, which is then taken.
int wall_joint_class(int storey, int direction, int row, int column,
                     const bearing_wall_record& wall);

// 1 when some point of the wall from p to q (mm) lies under no simplified region of the
// storeys above `storey` (seven samples along it); 1 at once for the top storey.
int wall_outside_upper_storeys(int storey, const plane_point& p, const plane_point& q);
