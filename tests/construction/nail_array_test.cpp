// Nail-array coefficients: the worked 口型 board, the arrangements without studs, and the
// boards that cannot carry an arrangement.
#include "construction/nail_array.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs a calculation that is expected to succeed and hands back its coefficients. The check is an
// EXPECT because a fatal ASSERT cannot be used in a function that returns a value; after a failure
// the caller's own comparisons still run.
nail_array_coefficients coefficients_of(int arrangement, float w, float h, float p, float s,
                                        float e1, float e2) {
    nail_array_coefficients result;
    EXPECT_EQ(calc_nail_array_coefficients(arrangement, w, h, p, s, e1, e2, result), 0);
    return result;
}

// A 3 by 3 grid without its centre leaves eight nails. The numbers can be checked by hand: 600 x
// 600 / (600 + 600) = 300 over the 400 cm2 board gives 0.750, and 600 / 10 / √2 = 42.43 over 400
// gives 0.106 after rounding.
TEST(NailArray, FramedBoardOfNineNailsWithoutItsCentre) {
    // Columns and rows at 0, 10 and 20 cm carrying 3, 2 and 3 nails: Sx = Sy = 600.
    const nail_array_coefficients result =
        coefficients_of(arrangement_kuchi, 20.0f, 20.0f, 10.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(result.ixy, 0.750f);
    EXPECT_FLOAT_EQ(result.zxy, 0.106f);
    EXPECT_FLOAT_EQ(result.cxy, 1.038f);
    EXPECT_FLOAT_EQ(result.sy_over_sx, 1.0f);
}

TEST(NailArray, ArrangementsWithoutStudsFallBackAsTheRulesSay) {
    const nail_array_coefficients frame =
        coefficients_of(arrangement_kuchi, 91.0f, 182.0f, 15.0f, 0.0f, 1.0f, 1.5f);
    // A stud pitch of zero and a negative one both stand for a board without studs.
    for (float no_studs : {0.0f, -45.5f}) {
        const nail_array_coefficients hi =
            coefficients_of(arrangement_hi, 91.0f, 182.0f, 15.0f, no_studs, 1.0f, 1.5f);
        // The comparison is exact, so the stud arrangement must give the very same floats as the
        // plain frame, not just close ones.
        EXPECT_EQ(hi.ixy, frame.ixy);
        EXPECT_EQ(hi.zxy, frame.zxy);
        EXPECT_EQ(hi.cxy, frame.cxy);
        EXPECT_EQ(hi.sy_over_sx, frame.sy_over_sx);
        // These two are not compared with the frame. What is required of them is that a pitch of
        // -45.5 gives the same result as 0.
        for (int arrangement : {arrangement_kawa, arrangement_yama}) {
            const nail_array_coefficients negative =
                coefficients_of(arrangement, 91.0f, 182.0f, 15.0f, no_studs, 1.0f, 1.5f);
            const nail_array_coefficients zero =
                coefficients_of(arrangement, 91.0f, 182.0f, 15.0f, 0.0f, 1.0f, 1.5f);
            EXPECT_EQ(negative.ixy, zero.ixy);
            EXPECT_EQ(negative.cxy, zero.cxy);
        }
    }
}

TEST(NailArray, StudsAddNailsAndEveryResultIsRoundedToThousandths) {
    for (int arrangement : {arrangement_kawa, arrangement_yama, arrangement_hi}) {
        const nail_array_coefficients studs =
            coefficients_of(arrangement, 91.0f, 182.0f, 15.0f, 45.5f, 1.0f, 1.5f);
        const nail_array_coefficients plain =
            coefficients_of(arrangement, 91.0f, 182.0f, 15.0f, 0.0f, 1.0f, 1.5f);
        EXPECT_NE(studs.sy_over_sx, plain.sy_over_sx) << arrangement;
        // A value rounded to thousandths is a whole number once multiplied by 1000. An unrounded
        // 0.1065 would give 106.5, half a unit away, and fail; the 1e-3 tolerance covers float
        // error.
        for (float value : {studs.ixy, studs.zxy, studs.cxy})
            EXPECT_NEAR(value * 1000.0f, std::round(value * 1000.0f), 1e-3f) << arrangement;
        EXPECT_GE(studs.cxy, 1.0f);
    }
}

TEST(NailArray, BoardsThatCannotCarryTheArrangement) {
    struct Case {
        const char* what;
        int arrangement;
        float w, h, p, s, e1, e2;
    };
    // The distances count on both sides: 2 x 10.5 = 21 exceeds the 20 cm width, and 2 x 10 leaves
    // no height at all. A pitch of 0.002 cm would mean about 90,000 nails over a 182 cm height,
    // and such a board is refused too.
    const Case cases[] = {
        {"width below 0.001", arrangement_kuchi, 0.0009f, 20.0f, 10.0f, 0.0f, 0.0f, 0.0f},
        {"end distances use up the width", arrangement_kuchi, 20.0f, 20.0f, 10.0f, 0.0f, 10.5f,
         0.0f},
        {"edge distances use up the height", arrangement_kawa, 20.0f, 20.0f, 10.0f, 0.0f, 0.0f,
         10.0f},
        {"arrangement 5", 5, 20.0f, 20.0f, 10.0f, 0.0f, 0.0f, 0.0f},
        {"arrangement 0", 0, 20.0f, 20.0f, 10.0f, 0.0f, 0.0f, 0.0f},
        {"pitch in hundredths of a millimetre", arrangement_kawa, 91.0f, 182.0f, 0.002f, 45.5f,
         1.0f, 1.5f},
        {"stud pitch in hundredths of a millimetre", arrangement_kawa, 91.0f, 182.0f, 15.0f, 0.002f,
         1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        nail_array_coefficients result;
        // Starting from 9 shows that a refused board has its coefficients cleared to 0 and that no
        // earlier result is left behind.
        result.ixy = result.zxy = result.cxy = result.sy_over_sx = 9.0f;
        EXPECT_EQ(
            calc_nail_array_coefficients(c.arrangement, c.w, c.h, c.p, c.s, c.e1, c.e2, result), -1)
            << c.what;
        EXPECT_EQ(result.ixy, 0.0f) << c.what;
        EXPECT_EQ(result.zxy, 0.0f) << c.what;
        EXPECT_EQ(result.cxy, 0.0f) << c.what;
        EXPECT_EQ(result.sy_over_sx, 0.0f) << c.what;
    }
}

}  // namespace
