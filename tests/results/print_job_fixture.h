// A fresh print-job window over a new project, with the checked boxes read back as a set.
#pragma once

#include "model/building_model.h"
#include "model/new_project.h"
#include "output/report_frame.h"
#include "platform/form.h"
#include "results/print_job/print_job_boxes.h"
#include "results/print_job/print_job_form.h"

#include <gtest/gtest.h>

#include <set>

namespace vk_test {

using Numbers = std::set<int>;

class PrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        vkcom.penthouse_as_fourth = 0;
        vkcom.design_route = 0;
        vkcom.zone_info.zone_analysis_flag = 0;
        platform::create_form(insatu);
        insatu->show();
    }

    void TearDown() override {
        platform::free_form(insatu);
        set_report_case_range(0, 5);
    }

    Tinsatu& form() { return *insatu; }
    platform::CheckBox& box(int number) { return *insatu->check_box(number); }

    void show_page(int page) {
        platform::TabSheet* sheets[] = {&form().TabSheet1, &form().TabSheet2, &form().TabSheet3};
        form().PageControl1.set_active_page(sheets[page]);
    }

    // The checked boxes of a page (every page when `page` is -1).
    std::set<int> checked(int page = -1) {
        std::set<int> numbers;
        for (const print_job_box& row : print_job_boxes())
            if ((page < 0 || row.page == page) && box(row.number).checked())
                numbers.insert(row.number);
        return numbers;
    }
};

}  // namespace vk_test
