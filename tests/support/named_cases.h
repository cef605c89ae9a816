// Cases of a parameterised test that carry their own `name`: the name becomes the test's.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vk_test {

struct case_name {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace vk_test
