// Points and segments of the building in model millimetres, shared by the calculations,
// the figures and the roof program.
#pragma once

// A point of the plan, or of one coordinate plane of the building.
struct plane_point {
    double x = 0.0;
    double y = 0.0;
};

// A point of the building in space; z is the height. Plan operations read x and y only.
// The solid geometry also holds vectors and plane normals in this record.
struct model_point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The point seen on the plan.
inline plane_point plan_of(const model_point& p) { return {p.x, p.y}; }

// A straight member or line, from its start to its end.
struct model_segment {
    model_point start;
    model_point end;
};
