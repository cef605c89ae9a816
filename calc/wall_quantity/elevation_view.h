// The building as the wind of one direction sees it: the wall faces of each storey level
// over each span and the roof planes projected onto the elevation. Elevation coordinates
// are millimetres: `along` runs across the wind (Y for the wind in X, X for the wind in Y),
// heights are the building's levels.
#pragma once

#include "calc/wall_quantity/area_sections.h"
#include "model/building_model.h"

#include <optional>
#include <vector>

// Edges of wall faces and roof outlines reach this far (mm) beyond their ends, so that
// parts meeting end to end touch.
constexpr double edge_reach = 0.05;

// A roof plane the projected areas count: three vertices or more (at most the 64 a plane
// holds, whatever its count says), every coordinate finite.
bool is_usable_roof_plane(const roof_plane& plane);

// Which roof planes a view counts, by the zone number the roof program gave them.
struct roof_plane_filter {
    enum choice { every_plane, zone_only, all_but_zone };
    choice which = every_plane;
    int zone = 0;

    bool counts(int plane_zone) const;
};

// Where a view takes the building from.
struct elevation_source {
    // The model image the levels, walls and roof come from (a zone image or the live model).
    const building_model_record* image = nullptr;
    // Levels and roof of the live model, each wall face assembled from both zone images.
    bool whole_building = false;
    roof_plane_filter roofs;
};

struct along_range {
    double start;
    double end;
};

// A rectangle of the elevation.
struct elevation_face {
    double start;
    double end;
    double bottom;
    double top;
};

class elevation_view {
public:
    // wind_direction 0 X, 1 Y.
    elevation_view(const elevation_source& source, int wind_direction);

    // Storey levels with the penthouse, at most four.
    int level_count() const { return levels_; }
    // Floor of level k in mm; level_count() gives the top of the highest level.
    double floor_level(int level) const { return model().zz[level]; }
    bool whole_building() const { return source_.whole_building; }

    // Spans along the view, counted as the plan figures count them.
    int span_count() const { return spans_; }
    // The smallest and largest node coordinate of the span's two grid lines.
    along_range span_extent(int span) const;
    // The last grid node along the view.
    double last_node() const;

    // The rectangle enclosing the faces of the level's walls over the span: on each grid
    // line across the view the bearing wall covering the span, else the wall, from the
    // span's first node to its second and from the level's floor to the next level.
    std::optional<elevation_face> level_face(int level, int span) const;

    // The smallest and largest along-coordinate of the counted roof planes' vertices.
    std::optional<along_range> roof_extent() const;
    // The counted roof planes' outlines crossed by the vertical line at `along`, cut to the
    // heights bottom-top: the lowest and the highest crossing.
    std::optional<vertical_reach> roof_profile_at(double along, double bottom, double top) const;

private:
    struct roof_outline {
        std::vector<plane_point> points;  // x along, y height
        double first;
        double last;
    };

    const building_model_record& model() const { return *source_.image; }
    std::optional<elevation_face> image_face(const building_model_record& image, int storey,
                                             int span) const;
    std::optional<elevation_face> assembled_face(int level, int span) const;
    void project_roof_planes();

    elevation_source source_;
    int along_axis_;
    int levels_;
    int spans_;
    std::vector<roof_outline> roofs_;
};
