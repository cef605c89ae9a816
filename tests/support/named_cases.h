// Cases of a parameterised test that carry their own `name`: the name becomes the test's.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vk_test {

struct case_name {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// Cases of a sample project and a value put into it: "<sample>_<value>", every character of
// the value that no test name may hold written as "_".
struct sample_and_value_name {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name = std::string(info.param.sample) + "_" + info.param.value;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};

}  // namespace vk_test
