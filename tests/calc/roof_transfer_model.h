// Buildings of the per-floor roof-load tests, built on the axial-force tests' builder, with
// roof items of one roof block written through the roof-model setters.
#pragma once

#include "calc/roof_load/roof_beam_loads.h"
#include "tests/calc/axial_model.h"
#include "tests/support/roof_items.h"

#include <vector>

namespace vk_test {

class RoofTransferTest : public AxialTest {
protected:
    void SetUp() override {
        AxialTest::SetUp();
        active_roof_model = {vkcom.roof_model, roof_storey_count};
    }

public:
    static roof_storey& block(int q) { return vkcom.roof_model[q]; }

    // A load polygon of block q in use (state 0, zone 0); returns its number.
    static int add_polygon(int q, const std::vector<model_point>& points, int kind,
                           int allocated_to) {
        roof_storey& slot = block(q);
        load_polygon& polygon = slot.load_polygons[slot.load_polygon_count];
        set_polygon_vertex_count(polygon, static_cast<int>(points.size()));
        for (size_t k = 0; k < points.size(); ++k)
            set_polygon_vertex(polygon, static_cast<int>(k), points[k]);
        set_polygon_load_kind(polygon, kind);
        set_polygon_state(polygon, 0);
        set_polygon_zone(polygon, 0);
        set_polygon_allocated_to(polygon, allocated_to);
        return ++slot.load_polygon_count;
    }
    static load_polygon& polygon(int q, int number) { return block(q).load_polygons[number - 1]; }

    // A support line of block q carrying the load polygons; returns its index.
    static int add_support_line(int q, const model_point& start, const model_point& end,
                                const std::vector<int>& polygons) {
        roof_storey& slot = block(q);
        support_line& line = slot.support_lines[slot.support_count];
        set_support_start(line, start);
        set_support_end(line, end);
        for (size_t k = 0; k < polygons.size(); ++k)
            set_support_allocated_polygon(line, static_cast<int>(k), polygons[k]);
        return slot.support_count++;
    }

    // A roof strut of block q carrying the load polygons; returns its index.
    static int add_strut(int q, const model_point& at, const std::vector<int>& polygons) {
        roof_storey& slot = block(q);
        roof_strut& strut = slot.struts[slot.strut_count];
        set_strut_position(strut, at);
        for (size_t k = 0; k < polygons.size(); ++k)
            set_strut_allocated_polygon(strut, static_cast<int>(k), polygons[k]);
        return slot.strut_count++;
    }

    // A roof beam of block q carrying the load polygons; returns its index.
    static int add_roof_beam(int q, const model_point& start, const model_point& end, int priority,
                             const std::vector<int>& polygons) {
        roof_storey& slot = block(q);
        roof_beam& beam = slot.beams[slot.beam_count];
        set_beam_start(beam, start);
        set_beam_end(beam, end);
        set_beam_transfer_priority(beam, priority);
        for (int number : polygons) bind_to_beam(beam, number);
        return slot.beam_count++;
    }

    // The beam of the storey index from grid (x1, y1) to (x2, y2).
    static beam_record& storey_beam(int storey, int x1, int y1, int x2, int y2) {
        for (int i = 0; i < vkcom.hcnt[beam_kind][storey]; ++i) {
            beam_record& b = vkcom.g_h[storey][i];
            if (b.start_x == x1 && b.start_y == y1 && b.end_x == x2 && b.end_y == y2) return b;
        }
        ADD_FAILURE() << "no beam " << x1 << "," << y1 << " - " << x2 << "," << y2;
        return vkcom.g_h[storey][members_per_storey - 1];
    }
    static double roof_men(int x, int y, int storey = 0) { return node(x, y, storey).MEN[0]; }
};

}  // namespace vk_test
