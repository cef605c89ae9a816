// The bearing walls' allowable strength against the storey shears: per storey and
// direction ΣPi against the seismic shear ΣeQi and the wind shear ΣwQi. Two steps of the
// detailed run log every shortfall.
#pragma once

// The ratio as the checks judge and the tables print it: cut to three decimals.
double cut_strength_ratio(float ratio);

// A check ratio fails when, cut to three decimals, it reaches 1.0 (1.000 already fails).
bool strength_ratio_fails(float ratio);

// Log "計算エラー   階[ 1] [ X方向] 地震力に対する許容耐力の検定で NG があります。" (or
// 風圧力) for every storey, from the top down, and direction whose ratio fails in the
// current analysis case. Return 0.
int check_seismic_allowable_strength();
int check_wind_allowable_strength();
