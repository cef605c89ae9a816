// The roof editor open on a project with a recorder on its plan image, and roof items put
// into the store in code.
#pragma once

#include "platform/canvas_recorder.h"
#include "roof/roof_plan.h"
#include "tests/roof/roof_editor_test_support.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {

// Tests open the editor first and then write items straight into the store. No helper here
// redraws, so a test must trigger drawing itself before it reads what the recorder holds.
class RoofPlanTest : public RoofEditorTest {
protected:
    // The editor on a 2 x 3 grid of 3640 x 2730 mm spans, one storey, no roof items.
    roof::TForm1& open_grid(const std::function<void()>& add_members = {}) {
        // The spans are given in metres: two of 3.64 and three of 2.73 make a grid of 7280 x 8190
        // mm.
        set_spans({3.64, 3.64}, {2.73, 2.73, 2.73});
        vkcom.kai = 1;
        // The callback runs after the spans and storey count are set but before write_project, so
        // what it adds can still reach the project file. The test for an empty function is needed
        // because calling one throws.
        if (add_members) add_members();
        return open(write_project("P"));
    }
    roof::TForm1& open(const std::string& project) {
        roof::TForm1& form = start(project);
        // Attached only after start returns, so whatever start draws on the image is not among the
        // records.
        platform::attach_recorder(form.Image1.canvas(), recorder);
        return form;
    }

    roof_storey& slot(int s) { return roof::roof_store[s]; }

    // The new plane takes the index equal to the old count, and the count grows in the same
    // expression without a check against the table size. The reference points into the store
    // itself, so a test can set further fields through it; only the outline is filled here.
    roof_plane& add_plane(int s, const std::vector<model_point>& outline) {
        roof_plane& plane = slot(s).planes[slot(s).plane_count++];
        set_plane_vertex_count(plane, int(outline.size()));
        for (size_t k = 0; k < outline.size(); ++k) set_plane_vertex(plane, int(k), outline[k]);
        return plane;
    }
    load_polygon& add_polygon(int s, const std::vector<model_point>& outline) {
        load_polygon& polygon = slot(s).load_polygons[slot(s).load_polygon_count++];
        set_polygon_vertex_count(polygon, int(outline.size()));
        for (size_t k = 0; k < outline.size(); ++k) set_polygon_vertex(polygon, int(k), outline[k]);
        return polygon;
    }
    roof_beam& add_beam(int s, const model_point& a, const model_point& b) {
        roof_beam& beam = slot(s).beams[slot(s).beam_count++];
        set_beam_start(beam, a);
        set_beam_end(beam, b);
        return beam;
    }
    roof_strut& add_strut(int s, const model_point& p) {
        roof_strut& strut = slot(s).struts[slot(s).strut_count++];
        set_strut_position(strut, p);
        return strut;
    }
    support_line& add_support(int s, const model_point& a, const model_point& b) {
        support_line& line = slot(s).support_lines[slot(s).support_count++];
        set_support_start(line, a);
        set_support_end(line, b);
        return line;
    }

    // Sets the bevel directly and calls no click handler, for tests that need a panel to look
    // pressed.
    static void press(platform::Panel& panel) { panel.set_bevel_outer(platform::Bevel::lowered); }

    // Records of one operation, in order.
    std::vector<platform::CanvasRecord> records(const std::string& operation) const {
        std::vector<platform::CanvasRecord> found;
        for (const platform::CanvasRecord& r : recorder->records())
            if (r.operation == operation) found.push_back(r);
        return found;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> found;
        for (const platform::CanvasRecord& r : records("text_out")) found.push_back(r.text);
        return found;
    }
    // Gives the first matching text or null. The pointer refers to the recorder's own list, so use
    // it before clearing the recorder or drawing again, unlike the copies that records returns.
    const platform::CanvasRecord* text_record(const std::string& text) const {
        for (const platform::CanvasRecord& r : recorder->records())
            if (r.operation == "text_out" && r.text == text) return &r;
        return nullptr;
    }
    static platform::Colour rgb(roof::plan_colour colour) { return roof::colour_table[colour]; }

    // Polylines drawn with a pen of this colour and width.
    std::vector<std::vector<int>> polylines(roof::plan_colour colour, int width) const {
        std::vector<std::vector<int>> found;
        for (const platform::CanvasRecord& r : records("polyline"))
            if (r.pen.colour == rgb(colour) && r.pen.width == width) found.push_back(r.arguments);
        return found;
    }
    // Circles: the ellipses of a colour and radius, as their centres.
    std::vector<platform::Point> circles(roof::plan_colour colour, int radius) const {
        std::vector<platform::Point> found;
        for (const platform::CanvasRecord& r : records("ellipse"))
            if (r.pen.colour == rgb(colour) && r.arguments[2] - r.arguments[0] == 2 * radius)
                found.push_back({r.arguments[0] + radius, r.arguments[1] + radius});
        return found;
    }

    // Created with the fixture, so the query methods can be called before open and then find
    // nothing.
    std::shared_ptr<platform::CanvasRecorder> recorder =
        std::make_shared<platform::CanvasRecorder>();
};

}  // namespace vk_test
