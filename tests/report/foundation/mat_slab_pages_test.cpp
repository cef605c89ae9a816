// The page of the mat slab: one area's lines in full, a slab too thin for its short span or
// for a lever arm, and a storey that is not checked.
#include "report/foundation/mat_slab_pages.h"

#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_mat_building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// Builds a mat of one 3.0 x 4.0 m area, optionally changes its slab, and checks the lines shown
// for it. One case compares the full page, while the thin-slab cases pick out the lines they are
// about, with a filter that keeps the ratio lines. The building has to come first, since the
// changes are made to the condition set and the shared model that the print function then reads.
class MatSlabPage : public FoundationCheckTest {
protected:
    static CheckLines displayed() { return written([] { print_mat_slab(1, 0); }); }
    // The ratio lines, in order.
    static CheckLines ratio_lines(const CheckLines& lines) {
        // The full-width slash is part of the search text, so the capacity lines, which also
        // contain Max and May, are not taken for ratios.
        CheckLines kept;
        for (const std::string& line : lines)
            if (line.find("／May") != std::string::npos || line.find("／Max") != std::string::npos)
                kept.push_back(line);
        return kept;
    }
};

// The 3.0 x 4.0 m area, its four sides on the mat's outline, at 8 kN/m2.
TEST_F(MatSlabPage, OneAreaShowsItsSpansMomentsBarsAndRatios) {
    // The short span takes 4.00^4 / (3.00^4 + 4.00^4) = 256 / 337 of the 8.00, which is 6.08. Then
    // 6.08 x 9 / 8 = 6.84 and 8.00 x 9 / 27 = 2.67, and over the capacity of 8.67 they round to
    // 0.8 and 0.3.
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    EXPECT_EQ(displayed(),
              (CheckLines{
                  "",
                  "■べた基礎の底盤の検定",
                  "",
                  "　●基礎区画 (X1～X2，Y1～Y2)",
                  "　　短辺 Lx＝3.00(m)、長辺 Ly＝4.00(m)",
                  "　　長期許容引張応力度 Lft＝195.00(N/mm2)",
                  "　　底盤厚さ d＝150(mm)  0.150＞3.000／30.0＝0.100(m) 　Lxの1/30超    OK",
                  "　　応力中心距離 j＝(150－70)×7/8＝70.00(mm)",
                  "　　接地圧 бe＝8.00(kN/m2)",
                  "　　Lx方向用接地圧 бex＝(Ly~4／(Lx~4＋Ly~4))･бe＝4.00~4／(3.00~4＋4.00~4)×8.00＝6.08(kN/m2)",
                  "",
                  "　  (4辺ピン端)",
                  "　   Lx方向端部　 Mx1　　　　　　　　　　　　　　　　　＝0.00",
                  "　   Lx方向中央部 Mx2＝бex×Lx~2／8 ＝6.08×3.00~2／8 ＝6.84",
                  "　   Ly方向端部　 My1　　　　　　　　　　　　　　　　　＝0.00",
                  "　   Ly方向中央部 My2＝бe ×Lx~2／27＝8.00×3.00~2／27＝2.67",
                  "",
                  "　　・長期許容曲げモーメント",
                  "　　　SD295A D13@200、シングル、at＝127.0(mm2)",
                  "",
                  "　　　鉄筋断面積",
                  "　　　　Lx,Ly方向 atx＝aty＝127.0×1000／200＝635.00(mm2)",
                  "",
                  "　  　Max端部、中央部＝atx×Lft×j＝635.00×195.00×70.00＝8667750(N･mm/m)→8.67(kN･m/m)",
                  "　  　May端部、中央部＝aty×Lft×j＝635.00×195.00×70.00＝8667750(N･mm/m)→8.67(kN･m/m)",
                  "",
                  "　　・底盤スラブの検定",
                  "　  　Lx方向端部：  Mx1／Max端部  ＝0.0 ≦ 1  OK",
                  "　  　Lx方向中央部：Mx2／Max中央部＝0.8 ≦ 1  OK",
                  "　　　Ly方向端部：  My1／May端部  ＝0.0 ≦ 1  OK",
                  "　　　Ly方向中央部：My2／May中央部＝0.3 ≦ 1  OK",
              }));
}

TEST_F(MatSlabPage, ASlabNoThickerThanAThirtiethOfTheShortSpanShowsNGAndTheCheckGoesOn) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    // In centimetres, so d is 100 mm and meets 3.000 / 30 = 0.100 m exactly. Equality counts as
    // too thin, and the four ratios still follow.
    run_r_set().slab_thickness() = 10.0f;
    const CheckLines lines = displayed();
    EXPECT_TRUE(holds(lines, "　　底盤厚さ d＝100(mm)  0.100≦3.000／30.0＝0.100(m) 　Lxの1/30以下    NG"));
    EXPECT_EQ(ratio_lines(lines).size(), 4u);
}

TEST_F(MatSlabPage, ASlabWithoutALeverArmShowsEveryLoadedRatioFailedWithoutInfinity) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    // 60 mm is less than the 70 mm taken off for the lever arm, which makes it (60 - 70) x 7/8 =
    // -8.75. Loaded ratios then show 999.9, while the pinned edges, with moment 0, stay at 0.0 and
    // OK.
    run_r_set().slab_thickness() = 6.0f;
    EXPECT_EQ(ratio_lines(displayed()),
              (CheckLines{"　  　Lx方向端部：  Mx1／Max端部  ＝0.0 ≦ 1  OK",
                          "　  　Lx方向中央部：Mx2／Max中央部＝999.9 ＞ 1  NG",
                          "　　　Ly方向端部：  My1／May端部  ＝0.0 ≦ 1  OK",
                          "　　　Ly方向中央部：My2／May中央部＝999.9 ＞ 1  NG"}));
}

TEST_F(MatSlabPage, TheFirstStoreyOfAConcreteBaseShowsNothing) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    // Kind 2 is a concrete ground storey. The mat is still in the model, so the refusal comes from
    // this setting alone.
    vkcom.building_shape.structure_kind = 2;
    // Starts at 0 so that the -1 has to come from the call.
    int code = 0;
    EXPECT_TRUE(written([&code] { code = print_mat_slab(1, 0); }).empty());
    EXPECT_EQ(code, -1);
}

}  // namespace
}  // namespace vk_test
