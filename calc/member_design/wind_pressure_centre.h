// The wind force on each bearing-wall line of a storey: the building face strips that belong
// to a line and to the band up to the next wall line, scaled so that they carry the storey's
// wind forces, and the centre of wind pressure that the eccentricity under wind and the wind
// diaphragm checks take.
#pragma once

#include <cstddef>
#include <vector>

// Forces of the wall lines of every storey from the top down to the storey (from 1) into
// line_wind_force and band_wind_force; per loading direction the centre of wind pressure
// (m), the moment Σ force × line coordinate (kN m) and the force sum (kN) of those storeys.
// Returns 0.
int calc_wind_pressure_centre(int storey, double (&centre)[2], double (&moment)[2],
                              double (&force)[2]);

// Keeps the wind forces of the wall lines and bands of every storey of every analysis case
// (line_wind_force, band_wind_force) and puts them back when it ends. A page that works out
// the forces for its own table or check leaves those the calculation stored: the forces of
// the storeys above the one asked for are scaled to that storey, so they depend on which
// storey asked last.
class line_wind_forces_scope {
public:
    line_wind_forces_scope();
    ~line_wind_forces_scope();
    line_wind_forces_scope(const line_wind_forces_scope&) = delete;
    line_wind_forces_scope& operator=(const line_wind_forces_scope&) = delete;

private:
    // The line force and the band force of each row of each direction, slot and case.
    std::vector<float> kept_;
};

// The scale factors of the upper and lower face parts of storey t (0-based) in direction d:
// the storey's wind force of the part over the force its measured areas give, 1 without area.
void wind_force_scale_factors(int t, int d, double& upper, double& lower);

// The roof face outside wall line i of the top storey (m2), for its first and last wall line.
double roof_end_area(int t, int d, int i);

// The upper face area (m2) of the band between wall lines i and j, from the heights entered.
double band_elevation_area(int t, int d, int i, int j);

// The upper and lower face areas (m2) of the band between wall lines i and j, measured under
// the roof planes of the roof model.
void band_elevation_area_from_roof(int t, int d, int i, int j, double& upper, double& lower);

// The top storey the faces are measured up to (0-based): the penthouse numbered as the
// fourth storey counts.
int wind_top_storey();
// Whether t (0-based) is a storey the faces are measured for.
bool wind_storey_valid(int t);

// The face areas (m2) of one storey t (0-based) and direction d: per wall line its
// coordinate across the loading direction (m) and its roof end, per band its upper and
// lower part.
struct storey_faces {
    int t = 0, d = 0;
    std::vector<int> lines;
    std::vector<double> at, line_upper, band_upper, band_lower;
};

storey_faces measure_faces(int t, int d);

// The forces of one wall line and its band with the scale factors.
struct line_forces {
    double line;  // at the line
    double band_upper, band_lower;
};

// The forces of wall line k of the faces and of its band, the upper and lower parts scaled
// by fu and fl.
line_forces forces_of(const storey_faces& faces, size_t k, double fu, double fl);
