// The zone chosen on the result window's wall pages. It is the working model only while the
// window draws or prints its own pages: the whole building is back, recalculated, before
// anything else runs, however the window is left, freed or hidden, and whatever the program
// does while it stays open (a save, a print, an export, a calculation).
#pragma once

// For one handler of the result window: zone 1 or 2 loaded and recalculated for output, and
// the whole building loaded and recalculated again when it ends; zone 0 (the whole
// building) does nothing.
class chosen_zone_scope {
public:
    explicit chosen_zone_scope(int zone);
    ~chosen_zone_scope();
    chosen_zone_scope(const chosen_zone_scope&) = delete;
    chosen_zone_scope& operator=(const chosen_zone_scope&) = delete;

private:
    int zone_;
};
