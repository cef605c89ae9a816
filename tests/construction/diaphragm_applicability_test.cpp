// The verdicts of the roof board nailing against the end-rafter fastening and against the
// rafter-beam joint.
#include "construction/diaphragm_applicability.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

TEST(RoofRatioVerdicts, BoundariesFail) {
    EXPECT_TRUE(end_rafter_ratio_ok(1.4999f));
    EXPECT_FALSE(end_rafter_ratio_ok(1.5f));
    EXPECT_TRUE(rafter_beam_ratio_ok(0.9999f));
    EXPECT_FALSE(rafter_beam_ratio_ok(1.0f));
}

}  // namespace
}  // namespace vk_test
