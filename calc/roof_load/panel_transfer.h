// Transfer of a load panel (a roof load polygon, part of one, or a floor strip) to the line
// that supports it: the panel is brought into the line's own frame in its true (inclined)
// plane and booked as a line load on the line's member or as an area total. Also the two
// polygon operations with which the callers cut a panel before a transfer. Lengths in mm,
// angles in degrees.
#pragma once

#include "geometry/geometry_types.h"

#include <cstdint>
#include <vector>

struct end_force_totals;

// The context every record of a later transfer carries, set right before the transfers (every
// caller sets flags 1, mode 0, edge 0, intensity 0).
extern int load_transfer_flags;        // bit 0: book into the first result group, bit 1: the
                                       // second
extern int16_t load_transfer_tags[3];  // [0] intensity of the loaded edge's line load, [1] the
                                       // loaded edge (1-based, 0 none), [2] distribution mode
// Stores the four values; returns the intensity.
int set_load_transfer_context(int flags, int mode, int edge, int intensity);

// A panel in its supporting line's frame: the line runs along +X from 0, the panel lies in
// the XY plane.
struct panel_load_record {
    std::vector<plane_point> vertices;  // mm
    int32_t line_length;                // length of the supporting line in the panel plane, mm
    int32_t x_offset;        // line load: 0; area total: the first vertex's x, to which the
                             // vertices are relative
    int16_t load_kind;       // 1-11
    int16_t edge_line_load;  // load_transfer_tags[0]
    int16_t storey;          // as the caller passed it
    end_force_totals* totals;
    uint8_t flags;         // low byte of load_transfer_flags
    uint8_t byte_a;        // line load: the distribution mode; area total: the loaded edge
    uint8_t byte_b;        // line load: the loaded edge; area total: 0
    bool has_loaded_edge;  // the loaded edge of the context, x and y in the line frame
    plane_point loaded_edge[2];
};

// Transfer modes.
constexpr int panel_to_member = 0;       // a line load on the member
constexpr int panel_to_area_totals = 1;  // only the area handed out
constexpr int face_panel_to_member = 3;  // as 0; a line end off the panel plane keeps its z

// Builds the record of the panel on the line (two 3-D points) in the form of the mode. 0, or
// -1 when outside mode 3 a line end has no point on the panel's plane, or the panel has fewer
// than two points.
int build_panel_load_record(int mode, const model_segment& line,
                            const std::vector<model_point>& panel, int load_kind, int storey,
                            end_force_totals* totals, panel_load_record& record);
// Builds the record and books it: modes 0 and 3 as a line load on the member named by
// member_tag (negative: none) of storey number `storey` (1-based when a member is named),
// other modes as an area total. 0, or -1 as the record's building.
int transfer_panel_load(int mode, const model_segment& line, const std::vector<model_point>& panel,
                        int load_kind, int storey, end_force_totals* totals, int member_tag);

// Cuts a plan polygon by the infinite line through `line` and keeps side 0 or side 1, the two
// crossings first; points closer than 3 mm to the point before are dropped. A polygon that
// the line does not cross twice stays as it is. Returns the new count.
int cut_polygon_by_line(const plane_point& line_start, const plane_point& line_end,
                        std::vector<plane_point>& polygon, int side);

// Whether the line crosses the polygon's edges at least twice, so that the cut above divides
// the polygon rather than leaving it as it is.
bool line_cuts_polygon(const plane_point& line_start, const plane_point& line_end,
                       const std::vector<plane_point>& polygon);

// Where the infinite line meets the polygon's edges, each lengthened by 20 mm at both ends;
// `edge` i runs from point i to the next.
struct polygon_crossing {
    plane_point point;
    int edge;
};
std::vector<polygon_crossing> polygon_line_crossings(const plane_point& line_start,
                                                     const plane_point& line_end,
                                                     const std::vector<plane_point>& polygon);

// Trims a polygon in the frame of the line from start to end (along +X) to
// start.x <= x <= end.x: bit 0 of
// flags leaves the start untrimmed, bit 1 the end. Vertex order is kept, so a ring that starts
// with its base keeps it first; repeated points are dropped. Returns the new count.
int clip_polygon_to_span(const plane_point& start, const plane_point& end,
                         std::vector<plane_point>& polygon, int flags);

// Where the portions of a load polygon go: the transfer mode, the supporting line (two 3-D
// points), load kind, storey, totals and member tag, as transfer_panel_load takes them.
struct panel_destination {
    int mode;
    model_segment line;
    int load_kind;
    int storey;
    end_force_totals* totals;
    int member_tag;
};

// Cuts the polygon (3-D, in the frame of the cut line) by the cut line and transfers the
// portion on each of the first `sides` sides (1: side 0 only, 2: both): each trimmed with
// clip_polygon_to_span(cut_start, cut_end, clip_flags), lifted onto the polygon's plane and
// transferred with the context (1, 0, 0, 0). A portion whose vertices cannot be lifted onto the
// plane, or whose transfer fails, is skipped.
void transfer_polygon_portions(const plane_point& cut_start, const plane_point& cut_end,
                               const std::vector<model_point>& polygon, int sides, int clip_flags,
                               const panel_destination& destination);
