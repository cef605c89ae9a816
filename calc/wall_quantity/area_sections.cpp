/*
 * Cuts an outline, met as bottom and top heights at rising x positions, into triangles and
 * four-cornered sections, then numbers them and measures their area. The tracer holds one section
 * open and stretches it while the bottom stays level and the top keeps its slope; a gap, step or
 * turn closes it, and finish closes the one left after the last visit. Closed sections go through
 * add_area_section, which drops slivers and splits sloped tops, into the tracer's band.
 */
#include "calc/wall_quantity/area_sections.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <cmath>

namespace {

// Two corners count as one within this distance (mm) in both coordinates.
bool same_point(const model_point& a, const model_point& b, double within) {
    return std::fabs(a.x - b.x) <= within && std::fabs(a.y - b.y) <= within;
}

// A straight top may turn by less than this (degrees) between positions.
constexpr double slope_tolerance = 0.02;
// Steps of the top or bottom from this height (mm) between positions close a section.
constexpr double step_height = 0.01;
// A slope steeper than this (degrees) is a step, not a roof edge.
constexpr double steepest_slope = 89.5;

double slope_angle(double rise, double run) {
    return std::atan2(rise, run) * 180.0 / M_PI;
}

void push(std::vector<area_section>& band, short shape,
          std::initializer_list<model_point> corners) {
    area_section section;
    section.shape = shape;
    section.vertex_count = static_cast<short>(corners.size());
    std::copy(corners.begin(), corners.end(), section.corners);
    band.push_back(section);
}

}  // namespace

// The table is built on the first call and shared by all callers, so the numbers that
// number_area_sections writes show up for each of them.
area_section_table& projected_area_sections() {
    static area_section_table table;
    return table;
}

// Corners run bottom left, bottom right, top right, top left. Shapes 1 and 11 go with the upright
// side of a triangle on the left, 2 and 12 with it on the right; a plain rectangle is also shape
// 1, so only its vertex count tells it from a triangle.
void add_area_section(std::vector<area_section>& band, const model_point& p0, const model_point& p1,
                      const model_point& p2, const model_point& p3) {
    if (same_point(p0, p1, 1.0) && same_point(p2, p3, 1.0)) return;
    if (same_point(p0, p3, 1.0) && same_point(p1, p2, 1.0)) return;
    if (p1.x - p0.x < 0.02) return;
    if (same_point(p0, p3, 0.01)) return push(band, 2, {p0, p1, p2});
    if (same_point(p1, p2, 0.01)) return push(band, 1, {p0, p1, p3});
    if (std::fabs(p2.y - p3.y) <= 1.0) return push(band, 1, {p0, p1, p2, p3});
    // A sloped top: the rectangle up to its lower corner and the triangle above.
    if (p2.y < p3.y) {
        // With a level bottom at 0 and a top falling from 3000 to 2000, the rectangle reaches 2000
        // and the triangle takes the 1000 above it on the left.
        const model_point left{p0.x, p2.y, p0.z};
        push(band, 11, {p0, p1, p2, left});
        push(band, 1, {left, p2, p3});
    } else {
        const model_point right{p1.x, p3.y, p1.z};
        push(band, 12, {p0, p1, right, p3});
        push(band, 2, {p3, right, p2});
    }
}

void section_tracer::visit(double x, const std::optional<vertical_reach>& outline,
                           const outline_probe& probe) {
    // A position that goes back is ignored, but a repeated one passes, so that the next part can
    // restate it with other heights.
    if (last_visited_ && x < *last_visited_ - 1e-6) return;
    last_visited_ = x;
    if (!outline) {
        // A gap ends the section at the last position that had an outline, not at x.
        if (open_) close(previous_x_, previous_top_);
        return;
    }
    if (!open_) return open(x, outline->bottom, outline->top);
    const bool top_steps = std::fabs(outline->top - previous_top_) >= step_height;
    const bool bottom_steps = std::fabs(outline->bottom - previous_bottom_) >= step_height;
    const double run = x - previous_x_;
    if (run <= 1e-5) {
        // The same position from the next part: only a step changes the section.
        if (!top_steps && !bottom_steps) return;
        close(x, previous_top_);
        return open(x, outline->bottom, outline->top);
    }
    const double section_run = previous_x_ - open_->x;
    // A section without run has no slope yet, so its second position sets one. Later stretches are
    // compared with it: after a level top, a rise of 10 over 100 mm turns by 5.7 degrees and
    // breaks the section.
    const bool turns = section_run > 1e-5 &&
                       std::fabs(slope_angle(previous_top_ - open_->top, section_run) -
                                 slope_angle(outline->top - previous_top_, run)) >= slope_tolerance;
    if (turns || bottom_steps) return break_between(x, *outline, probe);
    previous_x_ = x;
    previous_bottom_ = outline->bottom;
    previous_top_ = outline->top;
}

void section_tracer::finish() {
    if (open_) close(previous_x_, previous_top_);
}

void section_tracer::open(double x, double bottom, double top) {
    open_ = section_start{x, bottom, top};
    previous_x_ = x;
    previous_bottom_ = bottom;
    previous_top_ = top;
}

void section_tracer::close(double x, double top) {
    add_area_section(band_, {open_->x, open_->bottom, 0}, {x, previous_bottom_, 0}, {x, top, 0},
                     {open_->x, open_->top, 0});
    open_.reset();
}

// Past the previous position this extends the section's line. It reads open_, so it must be
// evaluated before close resets it.
double section_tracer::section_line_at(double x) const {
    const double run = previous_x_ - open_->x;
    if (run <= 1e-5) return open_->top;
    return open_->top + (previous_top_ - open_->top) / run * (x - open_->x);
}

// The top turned or stepped between the previous position and x: a probe half a millimetre
// back gives the new line; where it meets the section's line within the step the section
// closes at the corner, otherwise the top steps there.
void section_tracer::break_between(double x, const vertical_reach& outline,
                                   const outline_probe& probe) {
    const std::optional<vertical_reach> probed = probe(x - 0.5);
    const bool bottom_steps = std::fabs(outline.bottom - previous_bottom_) >= step_height;
    if (probed && !bottom_steps && previous_x_ - open_->x > 1e-5) {
        const double section_slope = (previous_top_ - open_->top) / (previous_x_ - open_->x);
        const double new_slope = (outline.top - probed->top) / 0.5;
        // A rise of more than about 57 mm within the half millimetre is taken as a step; the
        // second test avoids dividing by zero for parallel lines.
        if (std::fabs(slope_angle(new_slope, 1.0)) < steepest_slope &&
            std::fabs(new_slope - section_slope) > 1e-12) {
            // Level top 3000 from x 0 to 1000, then 3030 at x 1100 with 3029.75 probed: the new
            // slope is 0.5 and the lines meet at x 1040.
            const double corner =
                (outline.top - new_slope * x - open_->top + section_slope * open_->x) /
                (section_slope - new_slope);
            if (corner >= previous_x_ - 1e-6 && corner <= x + 1e-6) {
                const double height = section_line_at(corner);
                close(corner, height);
                open(corner, outline.bottom, height);
                // open put the previous position at the corner; moving it on to x gives the new
                // section its run and slope for the next visit.
                previous_x_ = x;
                previous_top_ = outline.top;
                return;
            }
        }
    }
    const bool stepped_before_probe = probed &&
                                      std::fabs(probed->top - outline.top) < step_height &&
                                      std::fabs(probed->bottom - outline.bottom) < step_height;
    // When the probe already shows the new heights, the step lies before it, so the section ends
    // at the probe.
    const double step = stepped_before_probe ? x - 0.5 : x;
    close(step, section_line_at(step));
    open(step, outline.bottom, outline.top);
    previous_x_ = x;
}

void number_area_sections(int direction) {
    // The count runs on through all bands of the direction; sections without vertices use up no
    // number.
    int number = 0;
    for (std::vector<area_section>& band : projected_area_sections().bands[direction])
        for (area_section& section : band) {
            if (section.vertex_count == 0) continue;
            // The last byte is kept for the terminator, and digits that do not fit leave an empty
            // text.
            char* end = section.number + sizeof section.number - 1;
            const std::to_chars_result written = std::to_chars(section.number, end, ++number);
            *(written.ec == std::errc() ? written.ptr : section.number) = '\0';
        }
}

float section_area(const area_section& section) {
    // Sides go from mm to m first: 2000 by 1500 gives 3.0 m2, or 1.5 for a triangle.
    const float area = static_cast<float>(section.width() * 0.001) *
                       static_cast<float>(section.height() * 0.001);
    return section.vertex_count == 3 ? area * 0.5f : area;
}

float band_area(const std::vector<area_section>& sections) {
    float sum = 0;
    for (const area_section& section : sections) sum += section_area(section);
    return sum;
}
