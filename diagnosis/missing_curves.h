// The walls the load-deformation curves leave out: bearing walls that name no make-up, and
// walls of a make-up whose capacity entries give no skeleton curve, because it names none or
// names one whose curve holds no load. A storey whose curve in a direction carries nothing
// while such walls stand there has no holding strength to judge: the closing tables print
// neither strength nor verdict for it, nor any figure worked out from its curve, and say
// which walls lack their curve.
#pragma once

#include <string>
#include <vector>

// Make-up list numbers, ascending, of the walls of the storey index and direction (as the
// last build of the wall elements found them) whose capacity entries give no curve.
std::vector<int> make_ups_without_curve(int storey, int direction);

// True when the storey's curve in the direction (0 X, 1 Y) carries no load while walls
// without curve stand there: its holding strength is not evaluated.
bool held_strength_unevaluated(int storey, int direction);

// The walls without curve of the storey and direction as the texts name them:
// "荷重変形曲線のない壁仕様（No.1,3）", "壁仕様のない耐力壁" or both joined by "と"; empty
// when there are none.
std::string walls_without_curve_text(int storey, int direction);
