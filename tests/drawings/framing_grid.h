// The grid of the framing-plan lookups: one storey of six X spans and two Y spans of 2.0 m,
// without members, with a plan figure set up over it.
#pragma once

#include "output/figure_page.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

namespace vk_test {

class FramingGrid {
public:
    FramingGrid() {
        build_figure_building({{2, 2, 2, 2, 2, 2}, {2, 2}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
        EXPECT_EQ(setup_figure_extent(0), 1);
    }

private:
    OutputFixture fixture_;
};

}  // namespace vk_test
