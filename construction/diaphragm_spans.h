// The wall lines (壁線) of a storey and the horizontal diaphragms spanning between them, as
// the check whether the diaphragm calculation may be omitted sees them. Floor-multiplier
// regions, bearing walls and columns give each grid line its extent; lines on a region's
// edge or carrying bearing-wall strength are wall lines; consecutive wall lines pair into
// spans whose capacity, span and depth are checked. X-direction wall lines lie on the grid
// lines of constant y and are indexed by y, Y-direction ones by x.
#pragma once

#include <vector>

constexpr int diaphragm_line_capacity = 100;

struct diaphragm_wall_line {
    double depth = 0.0;     // m, "奥行き"
    double strength = 0.0;  // ΣPa, kN
    double required = 0.0;  // Pr = depth x 1.96 x 0.6, kN
    int judgement = -1;     // -1 no strength; bit 0 ΣPa ≥ Pr, bit 1 ΣPa ≥ 7 (3: effective)
    bool selected = false;
    int start = 0;  // first and last node index of the line's extent
    int end = 0;
    int line = 0;   // grid-line index
    int region_start = 0;  // first and last node index covered by regions
    int region_end = 0;
};

struct diaphragm_span {
    int start_line = 0;  // grid-line indexes of the two wall lines
    int end_line = 0;
    float span = 0.0f;              // l, m
    float depth = 0.0f;             // h, m
    float upper_walls_factor = 1.0f;  // α: 1.6 with bearing walls of the storey above on it
    float capacity = 0.0f;          // ⊿Qa, kN/m
    bool capacity_ok = false;       // ⊿Qa ≥ 1.96
    float span_limit = 0.0f;        // ② = 4.1 ⊿Qa / α
    bool span_ok = false;           // l ≤ ②
    float depth_limit = 0.0f;       // ③ = 1.7 l α / ⊿Qa
    bool depth_ok = false;          // h ≥ ③
};

struct diaphragm_direction {
    std::vector<diaphragm_wall_line> lines;  // in grid-line order
    std::vector<diaphragm_span> spans;       // in grid-line order
};

// True when every corner of every cell of every floor-multiplier region of the storeys the
// calculation walks is a right angle.
bool diaphragm_plan_regular();

// True when the storey has a floor-multiplier region of multiplier above 0.
bool storey_has_diaphragm(int storey);

// The wall lines and spans of one storey and direction (0 X, 1 Y).
diaphragm_direction find_diaphragm_spans(int storey, int direction);
