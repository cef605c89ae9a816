// The bearing walls' allowable strength against the storey shears: per storey and
// direction ΣPi against the seismic shear ΣeQi and the wind shear ΣwQi. Two steps of the
// detailed run log every shortfall; two report tables show the wind forces with their check
// (2.3.2) and both checks side by side (2.3.3), once per analysis case of the report range.
#pragma once

// A check ratio fails when, cut to three decimals, it reaches 1.0 (1.000 already fails).
bool strength_ratio_fails(float ratio);

// Log "計算エラー   階[ 1] [ X方向] 地震力に対する許容耐力の検定で NG があります。" (or
// 風圧力) for every storey, from the top down, and direction whose ratio fails in the
// current analysis case. Return 0.
int check_seismic_allowable_strength();
int check_wind_allowable_strength();

// Table 2.3.2 (wind forces, pressures and the wind check) and table 2.3.3 (the strength
// check); a non-zero with_heading writes the section heading and records its contents
// page. Each case of the report range gets its heading and table; the range's last case
// stays selected. Return 0.
int print_wind_force_table(int with_heading);
int print_wall_strength_table(int with_heading);
