// The certificate page at the end of the overview report: its date, document values,
// circled choices, program answers, remarks and frame.
#include "tests/overview/report_table_fixture.h"

#include "overview/certificate_page.h"
#include "platform/text.h"
#include "tests/support/fixture_paths.h"

#include <functional>

namespace vk_test {
namespace {

using F = doc_field;

class CertificatePage : public ReportTableTest {
protected:
    // An ellipse is recorded by the corners of its box: the centre is the mean of opposite corners
    // and the radius half the width, all in millimetres. Rounding to one decimal allows the
    // circles to be compared as plain strings, in drawing order.
    std::vector<std::string> circles() const {
        std::vector<std::string> centres;
        for (const platform::CanvasRecord& record : recorder->records())
            if (record.operation == "ellipse")
                centres.push_back(platform::format_text(
                    "(%.1f, %.1f) r %.1f", mm_x((record.arguments[0] + record.arguments[2]) / 2),
                    mm_y((record.arguments[1] + record.arguments[3]) / 2),
                    mm_x(record.arguments[2] - record.arguments[0]) / 2));
        return centres;
    }

    // The texts drawn at (x, y) mm.
    std::vector<std::string> texts_at(double x, double y) const {
        // Every match is returned, not just the first: a text printed twice on the same spot shows
        // up, and an empty result means that nothing was drawn there.
        std::vector<std::string> found;
        for (const PlacedText& text : texts())
            if (std::fabs(text.x - x) < 0.1 && std::fabs(text.y - y) < 0.1) found.push_back(text.text);
        return found;
    }
};

TEST_F(CertificatePage, TheDateIsPrintedInItsEra) {
    struct date_case {
        int stored_year, month, day;
        std::vector<std::string> era, year, month_text;
    };
    // The stored year counts on in Heisei. April of year 30 stays in that era; May of 31 is Reiwa
    // 31 - 30 = 1, a first year written 元 instead of 1; 38 becomes 8. Months below 10 are padded
    // with a space to two places.
    const date_case cases[] = {
        {30, 4, 1, {"平成"}, {"30"}, {" 4"}},
        {31, 5, 7, {"令和"}, {"元"}, {" 5"}},
        {38, 1, 12, {"令和"}, {"8"}, {" 1"}},
    };
    for (const date_case& c : cases) {
        overview_document d = new_document();
        d.set_integer(F::document_era_year, c.stored_year);
        d.set_integer(F::document_month, c.month);
        d.set_integer(F::document_day, c.day);
        // The recorder gathers every call, so it is emptied before each page; otherwise texts of
        // the previous case would be found at the same places.
        recorder->clear();
        draw_certificate_page(0, d);
        EXPECT_EQ(texts_at(135, 233), c.era) << c.stored_year;
        EXPECT_EQ(texts_at(146, 233), c.year) << c.stored_year;
        EXPECT_EQ(texts_at(157, 233), c.month_text) << c.stored_year;
        EXPECT_EQ(texts_at(152, 233), std::vector<std::string>{"年"});
        EXPECT_EQ(texts_at(170, 233), std::vector<std::string>{"日"});
    }
    // The recorder still holds the last case, whose day is 12.
    EXPECT_EQ(texts_at(165, 233), std::vector<std::string>{"12"});
}

TEST_F(CertificatePage, ChoicesAreCircledOnlyWithinTheirRange) {
    struct choice_case {
        int building_class, kind, method;
        std::vector<std::string> circles;
    };
    // Each choice has its own mark position: class 0 is at y 119.0 and class 1 at 109.2, kind 0 at
    // 93.0 and kind 5 at 62.6, method 0 at 56.2 and method 1 at 51.1. In the last case 7 and 6 lie
    // above the ranges and -1 below, so nothing is circled.
    const choice_case cases[] = {
        {1, 5, 1, {"(66.8, 109.2) r 3.2", "(66.8, 62.6) r 3.2", "(66.8, 51.1) r 3.2"}},
        {0, 0, 0, {"(66.8, 119.0) r 3.2", "(66.8, 93.0) r 3.2", "(66.8, 56.2) r 3.2"}},
        {7, 6, -1, {}},
    };
    for (const choice_case& c : cases) {
        overview_document d = new_document();
        d.set_integer(F::certificate_building_class, c.building_class);
        d.set_integer(F::certificate_calc_kind, c.kind);
        d.set_integer(F::certificate_calc_method, c.method);
        recorder->clear();
        draw_certificate_page(0, d);
        EXPECT_EQ(circles(), c.circles) << c.building_class;
    }
}

TEST_F(CertificatePage, ProgramAnswersFollowTheDocument) {
    struct program_case {
        int used, certified;
        std::vector<std::string> name, answer;
    };
    // Whether a program was used decides both the name and the ticked box. The certified value
    // changes neither: 0 and 1 give the same result in the last two cases.
    const program_case cases[] = {
        {0, 2, {}, {"□有    ■無"}},
        {1, 0, {"Tobrin４"}, {"■有    □無"}},
        {1, 1, {"Tobrin４"}, {"■有    □無"}},
    };
    for (const program_case& c : cases) {
        overview_document d = new_document();
        d.set_integer(F::program_used, c.used);
        d.set_integer(F::program_certified, c.certified);
        recorder->clear();
        draw_certificate_page(0, d);
        EXPECT_EQ(texts_at(90, 46.5), c.name) << c.certified;
        EXPECT_EQ(texts_at(120, 41.5), c.answer) << c.certified;
    }
}

TEST_F(CertificatePage, BlankNumbersAreLeftOutAndTheirUnitsStay) {
    overview_document d = new_document();
    // A blank field is not a zero: it prints nothing at its place, while the storeys below ground,
    // set to 1, are printed.
    d.set_blank(F::building_area);
    d.set_blank(F::storeys_above);
    d.set_integer(F::storeys_below, 1);
    draw_certificate_page(0, d);
    EXPECT_TRUE(texts_at(85, 158.5).empty());
    EXPECT_TRUE(texts_at(80, 134).empty());
    EXPECT_EQ(texts_at(115, 134), std::vector<std::string>{"1"});
    EXPECT_EQ(texts_at(110.5, 158.5), std::vector<std::string>{"㎡"});
    // The label is a single string with gaps. The numbers are drawn separately into them, at x 80
    // and 115, so the label looks the same when one is blank.
    EXPECT_EQ(texts_at(65, 134), std::vector<std::string>{"地上        階      地下        階"});
}

TEST_F(CertificatePage, RemarksRunDownFromInsideTheFrame) {
    overview_document d = new_document();
    d.set_text(F::certificate_remark, "A\r\nB\r\nC");
    draw_certificate_page(0, d);
    EXPECT_TRUE(has_text("A", 65, 30.5));
    EXPECT_TRUE(has_text("B", 65, 24.5));
    EXPECT_TRUE(has_text("C", 65, 18.5));
    // In the size-10 font of the report lines.
    for (const PlacedText& text : texts()) {
        // This check runs only for a text that is found; the has_text check for C above makes sure
        // there is one.
        if (text.text == "C") {
            EXPECT_EQ(text.height, -94);
        }
    }
    // The frame spans x 25 to 178 and y 20.2 to 178.2. The upright rule at 63 parts the headings
    // from the entries, which start 2 mm to its right at 65.
    EXPECT_TRUE(has_rule(25, 178.2, 178, 178.2));
    EXPECT_TRUE(has_rule(25, 20.2, 178, 20.2));
    EXPECT_TRUE(has_rule(63, 178.2, 63, 20.2));
}

TEST_F(CertificatePage, IsTheLastPageOfTheReportWithoutANumber) {
    overview_document d = new_document();
    // The certificate is printed only on request; here it becomes page 6, after the five other
    // pages.
    d.set_integer(F::out_certificate, 1);
    int pages = 0;
    compose_pages(d, &pages);
    EXPECT_EQ(pages, 6);
    recorder->clear();
    for (const platform::CanvasRecord& record : records_of_page(d, 6))
        if (record.operation == "text_out") {
            // The whole text is compared, so a 6 inside a longer text is allowed; only a page
            // number standing alone fails.
            EXPECT_NE(record.text, "6");
        }
    // Collected over all records, as the title may be drawn at any point of the page.
    bool title = false;
    for (const platform::CanvasRecord& record : records_of_page(d, 6))
        title |= record.text == "構造計算によって建築物の安全性を確かめた旨の証明書";
    EXPECT_TRUE(title);
}

TEST_F(CertificatePage, FilledDocumentMatchesItsReviewedPage) {
    overview_document d = new_document();
    // Year 37 with month 3 is printed as Reiwa 7. Nearly every field is filled so that the
    // comparison covers the positions of the whole page.
    d.set_integer(F::document_era_year, 37);
    d.set_integer(F::document_month, 3);
    d.set_integer(F::document_day, 15);
    d.set_text(F::architect_class, "一級");
    d.set_text(F::architect_registrar, "国土交通大臣");
    d.set_text(F::architect_registration_no, "123456");
    d.set_text(F::designer_name, "山田 太郎");
    d.set_text(F::office_class, "一級");
    d.set_text(F::office_prefecture, "東京都");
    d.set_text(F::office_registration_no, "10001");
    d.set_text(F::office_name, "山田構造設計事務所");
    d.set_text(F::office_address, "東京都千代田区千代田1-1");
    d.set_text(F::phone_number, "03-0000-0000");
    d.set_text(F::certificate_client, "鈴木 一郎");
    d.set_text(F::site, "東京都港区");
    d.set_text(F::building_name, "鈴木邸新築工事");
    d.set_text(F::principal_use, "一戸建ての住宅");
    d.set_real(F::building_area, 65.25);
    d.set_real(F::total_floor_area, 120.5);
    d.set_real(F::building_height, 8.5);
    d.set_real(F::eaves_height, 6.2);
    d.set_integer(F::storeys_above, 2);
    d.set_integer(F::storeys_below, 0);
    d.set_text(F::structure_type, "木造");
    d.set_integer(F::certificate_building_class, 1);
    d.set_integer(F::certificate_calc_kind, 1);
    d.set_integer(F::certificate_calc_method, 1);
    d.set_text(F::certificate_other_kind, "");
    d.set_integer(F::program_used, 1);
    d.set_integer(F::program_certified, 1);
    d.set_text(F::certificate_remark, "許容応力度計算による");
    draw_certificate_page(0, d);
    std::string page;
    const std::vector<platform::CanvasRecord> records = recorder->records();
    // The page is turned into text, one entry per drawn text, rule or circle, in drawing order.
    // Coordinates are rounded to 0.1 mm, so smaller shifts do not show, while a change of order
    // does.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const platform::CanvasRecord& r = records[i];
        if (r.operation == "text_out")
            page += platform::format_text("text %6.1f %6.1f %d ", mm_x(r.arguments[0]), mm_y(r.arguments[1]),
                                          r.font.height)
                    + r.text + "\r\n";
        else if (r.operation == "line_to" && i > 0)
            page += platform::format_text("rule %6.1f %6.1f %6.1f %6.1f\r\n", mm_x(records[i - 1].arguments[0]),
                                          mm_y(records[i - 1].arguments[1]), mm_x(r.arguments[0]),
                                          mm_y(r.arguments[1]));
        else if (r.operation == "ellipse")
            page += platform::format_text("circle %6.1f %6.1f\r\n", mm_x((r.arguments[0] + r.arguments[2]) / 2),
                                          mm_y((r.arguments[1] + r.arguments[3]) / 2));
    }
    // An intended change of the layout has to be made in the stored page as well, or this
    // comparison fails.
    EXPECT_TRUE(matches_golden(VK_TEST_SOURCE_DIR "/overview/certificate_page_layout.txt", page));
}

}  // namespace
}  // namespace vk_test
