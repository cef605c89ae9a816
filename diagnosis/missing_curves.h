// The walls the load-deformation curves leave out: bearing walls that name no make-up, and
// walls of a make-up whose capacity entries give no skeleton curve, because it names none or
// names one whose curve holds no load. A storey whose curve in a direction carries nothing
// has no holding strength to judge: the closing tables print neither strength nor verdict
// for it, nor any figure worked out from its curve, and say why. The stiffness ratio Rs
// compares each storey's stiffness with the mean of all, so a storey whose walls give no
// curve, or only some of them one, leaves every storey of that direction without Rs, Fs
// and, unless the designer entered Fes for it, without a verdict.
#pragma once

#include <string>
#include <vector>

// Make-up list numbers, ascending, of the walls of the storey index and direction (as the
// last build of the wall elements found them) whose capacity entries give no curve.
std::vector<int> make_ups_without_curve(int storey, int direction);

// True when the storey's curve in the direction (0 X, 1 Y) carries no load, because its
// walls give none or no bearing wall stands there, or gives no stiffness: its holding
// strength is not evaluated, and the storey has no stiffness to compare.
// A first storey of concrete or steel has no curve and is never judged by one.
bool held_strength_unevaluated(int storey, int direction);

// The walls without curve of the storey and direction as the texts name them:
// "荷重変形曲線のない壁仕様（No.1,3）", "壁仕様のない耐力壁" or both joined by "と"; empty
// when there are none.
std::string walls_without_curve_text(int storey, int direction);

// True when the storey's held strength in the direction is not evaluated because its
// curve, which carries load and to which every wall gives its own, gives no stiffness.
bool curve_without_stiffness(int storey, int direction);

// Why the held strength of the storey and direction is not evaluated, for "…のため": the
// walls without curve, "剛性の求まらない荷重変形曲線" where the curve carries load but
// gives no stiffness, or "耐力壁なし" where no bearing wall stands.
std::string unevaluated_reason(int storey, int direction);

// The timber storeys (indexes, from the top down) whose stiffness in the direction the
// curves do not give whole: their curve carries nothing or, where storeys are compared,
// some of their walls give none. Where there is one, no storey of the direction has a
// stiffness ratio.
std::vector<int> storeys_without_stiffness(int direction);

// The notes under a table of stiffness ratios, one per storey without stiffness:
// "  ※ 2階 Ｘ方向：…のため各階の剛性率を算定できません".
std::vector<std::string> stiffness_ratio_notes(int direction);

// The text where shown, else as many blanks: a figure the tables leave out for want of a
// curve keeps its column.
std::string shown_or_blank(bool shown, const std::string& text);

// Why a storey with a curve in a direction without stiffness ratio has no required held
// strength, for "…のため": "2,3階の剛性が求まらず剛性率が不明".
std::string unknown_stiffness_ratio_reason(int direction);
