// The composer of the calculation overview report: the script laid out forty lines a page,
// its value lines, blank rules, ticks and circled answers, the free texts with their line
// breaks, the reserved blank lines and the page count.
#include "tests/overview/report_page_fixture.h"

#include "platform/text.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"

#include <functional>

namespace vk_test {
namespace {

// Tests fill a fresh document, compose it and look up lines by how they start; each ComposedText
// carries its page, line, column and text. Circles and rules are not among those texts, so the
// tests for them compose first to learn the line, then search the canvas records of that page for
// the drawing.
class ReportComposer : public ReportPageTest {
protected:
    // The date is fixed, so that two new documents compose alike on whatever day the tests run.
    static overview_document new_document() {
        overview_document document;
        document.make_new({2005, 3, 31});
        return document;
    }
};

TEST_F(ReportComposer, ANewDocumentGivesTheFixedScriptOnFivePages) {
    int pages = 0;
    const std::vector<ComposedText> texts = compose_pages(new_document(), &pages);
    EXPECT_EQ(pages, 5);
    const ComposedText roofing = find_text(texts, "§９ 屋根ふき材等の検討（参照頁    ）");
    EXPECT_EQ(roofing.page, 5);
    EXPECT_EQ(roofing.line, 17);
    // The empty roofing text is the last line of the script.
    const ComposedText last = texts[texts.size() - 2];
    // The very last text is the number of page 5, which is why the end of the script is read one
    // place before it.
    EXPECT_EQ(last.text, "      ");
    EXPECT_EQ(last.page, 5);
    EXPECT_EQ(last.line, 18);
    std::vector<std::string> numbers;
    for (const ComposedText& text : texts)
        if (text.line == 42) numbers.push_back(platform::format_text("%d@%d c%d", text.page, text.line, text.column)
                                               + " " + text.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1@42 c40 1", "2@42 c40 2", "3@42 c40 3", "4@42 c40 4",
                                                 "5@42 c40 5"}));
}

TEST_F(ReportComposer, PageCountFollowsTheCertificateAndTheReservedLines) {
    overview_document with_certificate = new_document();
    with_certificate.set_integer(doc_field::out_certificate, 1);
    int pages = 0;
    compose_overview_report(with_certificate, pages);
    EXPECT_EQ(pages, 6);

    overview_document reserved = new_document();
    const std::vector<ComposedText> before = compose_pages(reserved);
    const ComposedText plan = find_text(before, "   【１３．略伏図】");
    EXPECT_EQ(plan.page, 2);
    EXPECT_EQ(plan.line, 32);
    reserved.set_integer(doc_field::blank_lines, 45, 0);
    const std::vector<ComposedText> after = compose_pages(reserved, &pages);
    EXPECT_EQ(pages, 6);
    // The blank line after it stands on line 38 of page 3 (33 + 45 − 40), the next item
    // below it.
    const ComposedText next = find_text(after, "   【１４．略軸組図】");
    EXPECT_EQ(next.page, 3);
    EXPECT_EQ(next.line, 39);
}

// `start` only has to be long enough to find the line, and the whole line is then compared,
// padding included. `what` is printed on failure, because the test names carry just an index.
struct ValueLineCase {
    const char* what;
    std::function<void(overview_document&)> fill;
    const char* start;     // the composed line that starts so
    std::string expected;  // is exactly this
};

class ValueLines : public ReportComposer, public ::testing::WithParamInterface<ValueLineCase> {};

CASE_TEST(ValueLines, DocumentValuesAreFormattedIntoTheirLine) {
    const ValueLineCase& c = GetParam();
    overview_document document = new_document();
    c.fill(document);
    EXPECT_EQ(find_text(compose_pages(document), c.start).text, c.expected) << c.what;
}

using D = overview_document;

// A transferred one-storey building whose drift table is printed, with the stiffness ratio
// of both directions (0: the drift was never checked).
void transferred_drift(D& d, double ratio) {
    // These values decide the tick: 1.0 reaches the limit of 0.6 in both directions and gives ■,
    // while 0.0 gives □. The two cases put the box into `start`, so a wrong tick already shows up
    // in the search for the line.
    d.set_integer(doc_field::model_transferred, 1);
    d.set_integer(doc_field::out_drift, 1);
    d.set_integer(doc_field::storey_count, 1);
    for (int direction = 0; direction < 2; ++direction)
        d.set_real(doc_field::drift_stiffness_ratio, ratio, 0, direction);
}

// Several cases pin an edge of the formatting. A terrain index counts from 0, so 2 ticks Ⅲ and 7
// ticks nothing; a velocity pressure of 1450.9 is cut to 1450, not rounded to 1451; a snow depth
// of 0.05 leaves its place empty.
CASE_TABLE(
    ReportComposer, ValueLines,
    vk_test::case_list(
        ValueLineCase{"floor area blank", [](D& d) { d.set_blank(doc_field::total_floor_area); },
                      "     【イ．延べ面積】",
                      "     【イ．延べ面積】" + std::string(19, ' ') + "㎡"},
        ValueLineCase{"floor area", [](D& d) { d.set_real(doc_field::total_floor_area, 123.4); },
                      "     【イ．延べ面積】", "     【イ．延べ面積】          123.40   ㎡"},
        ValueLineCase{"storeys",
                      [](D& d) {
                          // Zero and blank print differently: the 0 below ground is shown as a
                          // number, while the blank penthouse leaves spaces of the same width.
                          d.set_integer(doc_field::storeys_above, 2);
                          d.set_integer(doc_field::storeys_below, 0);
                          d.set_blank(doc_field::storeys_penthouse);
                      },
                      "     【ニ．階数】",
                      "     【ニ．階数】  地上    2 階     地下    0 階     塔屋      階"},
        ValueLineCase{
            "period X blank",
            [](D& d) {
                // Each direction is formatted by itself. The blank X value keeps its six places,
                // as many as "0.500 " takes, so the Y part does not move.
                d.set_blank(doc_field::period_x);
                d.set_real(doc_field::period_y, 0.5);
            },
            "     【ハ．設計用一次固有周期】",
            "     【ハ．設計用一次固有周期】 Ｔ ＝  （Ｘ方向）      sec   （Ｙ方向）0.500 sec"},
        ValueLineCase{"terrain category III",
                      [](D& d) { d.set_integer(doc_field::terrain_category_index, 2); },
                      "     【イ．地表面粗度区分】",
                      "     【イ．地表面粗度区分】     □Ⅰ    □Ⅱ    ■Ⅲ    □Ⅳ"},
        ValueLineCase{"terrain category out of range",
                      [](D& d) { d.set_integer(doc_field::terrain_category_index, 7); },
                      "     【イ．地表面粗度区分】",
                      "     【イ．地表面粗度区分】     □Ⅰ    □Ⅱ    □Ⅲ    □Ⅳ"},
        ValueLineCase{"ultimate strength calculated",
                      [](D& d) { d.set_integer(doc_field::calc_ultimate, 1); }, "§８",
                      "§８ 保有水平耐力 "},
        ValueLineCase{"program not used", [](D& d) { d.set_integer(doc_field::program_used, 0); },
                      "    【イ． プログラムの名称】", "    【イ． プログラムの名称】 "},
        ValueLineCase{"program used", [](D&) {}, "    【イ． プログラムの名称】",
                      "    【イ． プログラムの名称】          Tobrin４"},
        ValueLineCase{"snow depth below 0.1 cm",
                      [](D& d) { d.set_real(doc_field::snow_depth, 0.05); },
                      "     【イ．垂直積雪量】",
                      "     【イ．垂直積雪量】       " + std::string(8, ' ') + "   ｃｍ"},
        ValueLineCase{"velocity pressure",
                      [](D& d) { d.set_real(doc_field::velocity_pressure_q, 1450.9); },
                      "     【ニ．速度圧】",
                      "     【ニ．速度圧】             ｑ ＝ 0.6ＥＶ02  ＝   1450 Ｎ／㎡"},
        ValueLineCase{"wind E blank", [](D& d) { d.set_blank(doc_field::wind_e); },
                      "     【ハ．Ｅの数値】",
                      "     【ハ．Ｅの数値】           Ｅ  ＝ Ｅr2・Ｇf ＝      "},
        ValueLineCase{"reference page",
                      [](D& d) { d.set_text(doc_field::reference_pages, "12", 37); },
                      "   【１．建築物の名称】", "   【１．建築物の名称】  （参照頁  12  ）"},
        ValueLineCase{"allowable stress calculation ticked",
                      [](D& d) { d.set_integer(doc_field::calc_allowable, 1); }, "       ■",
                      "       ■ 許容応力度等計算"},
        ValueLineCase{"stiffness ratios of every storey", [](D& d) { transferred_drift(d, 1.0); },
                      "       ■ 各階の剛性率", "       ■ 各階の剛性率≧０．６"},
        ValueLineCase{"drift never checked", [](D& d) { transferred_drift(d, 0.0); },
                      "       □ 各階の剛性率", "       □ 各階の剛性率≧０．６"}),
    [](const ::testing::TestParamInfo<ValueLineCase>& info) {
        // Test names may hold only letters, digits and underscores, and the descriptions contain
        // spaces, so the index is used.
        return "case" + std::to_string(info.index);
    });

TEST_F(ReportComposer, TheStructuralArchitectLineTakesNoSpaceWhenNotChecked) {
    overview_document document = new_document();
    // The name line is measured with the field unset first. The architect line is left out
    // altogether in that state, so ticking it must push the name down by exactly one line.
    const int clear_line = find_text(compose_pages(document), "     【ロ．氏名】").line;
    document.set_integer(doc_field::structural_architect, 1);
    document.set_text(doc_field::structural_architect_no, "123");
    const std::vector<ComposedText> texts = compose_pages(document);
    EXPECT_EQ(find_text(texts, "     【ロ．氏名】").line, clear_line + 1);
    EXPECT_EQ(find_text(texts, "                          構造設計").text,
              "                          構造設計一級建築士  登録第 123 号");
}

TEST_F(ReportComposer, FreeTextsBreakAtTheirLineEndsAndGoOnOverThePage) {
    overview_document document = new_document();
    const int empty_next = find_text(compose_pages(document), "   【７．構造計算方針】").line;
    const int features_line = find_text(compose_pages(document), "   【６．構造上の特徴】").line;
    // An empty text still keeps its room: the next heading stands five lines below this one.
    EXPECT_EQ(empty_next, features_line + 5);
    document.set_text(doc_field::text_features, "A\r\nB\r\nC\r\nD");
    std::vector<ComposedText> texts = compose_pages(document);
    // The first piece carries its indent as six spaces inside the text, so it is searched for with
    // them. The pieces after a line break are placed at column 6 without spaces, which is why B, C
    // and D are expected bare.
    const ComposedText a = find_text(texts, "      A");
    std::vector<std::string> pieces;
    for (const ComposedText& text : texts)
        if (text.page == a.page && text.line > a.line && text.line <= a.line + 3)
            pieces.push_back(platform::format_text("%d %d ", text.line - a.line, text.column) + text.text);
    EXPECT_EQ(pieces, (std::vector<std::string>{"1 6 B", "2 6 C", "3 6 D"}));
    // D stands on a.line + 3 and the next heading follows directly, so the heading moves with the
    // number of pieces.
    EXPECT_EQ(find_text(texts, "   【７．構造計算方針】").line, a.line + 4);

    std::string long_text = "L0";
    for (int i = 1; i < 30; ++i) long_text += platform::format_text("\r\nL%d", i);
    document.set_text(doc_field::text_features, long_text);
    texts = compose_pages(document);
    const ComposedText first = find_text(texts, "      L0");
    const ComposedText wrapped = find_text(texts, platform::format_text("L%d", 40 - first.line));
    EXPECT_EQ(wrapped.page, first.page + 1);
    EXPECT_EQ(wrapped.line, 0);
    EXPECT_EQ(wrapped.column, 6);
}

TEST_F(ReportComposer, SnowReductionCirclesTheChosenAnswer) {
    // The circle's centre follows from the column c of the answer as 2c + 22 mm: 有 at column 31
    // gives 84 and 無 at column 39 gives 100. The value 2 chooses neither answer.
    struct {
        int reduction;
        int circle_x;  // mm, 0 for none
    } const cases[] = {{1, 84}, {0, 100}, {2, 0}};
    for (const auto& c : cases) {
        overview_document document = new_document();
        document.set_integer(doc_field::snow_reduction, c.reduction);
        const std::vector<ComposedText> texts = compose_pages(document);
        const ComposedText line = find_text(texts, "     【ハ．積雪荷重の低減】");
        std::vector<std::string> answers;
        // The label and its answers are separate texts on one line; the label starts at column 0
        // and is dropped by the column test.
        for (const ComposedText& text : texts)
            if (text.page == line.page && text.line == line.line && text.column > 0)
                answers.push_back(platform::format_text("%d ", text.column) + text.text);
        // Both answers are written whatever was chosen. The choice shows only in the circle.
        EXPECT_EQ(answers, (std::vector<std::string>{"31 有", "35 ・", "39 無"})) << c.reduction;
        std::vector<std::string> circles;
        for (const platform::CanvasRecord& record : records_of_page(document, line.page))
            if (record.operation == "ellipse") circles.push_back(record.text_form());
        if (c.circle_x == 0) {
            EXPECT_TRUE(circles.empty());
            continue;
        }
        const int top = static_cast<int>((260.0 - 6.0 * line.line - 1.7 + 3.2) * 10.0);
        const int bottom = static_cast<int>((260.0 - 6.0 * line.line - 1.7 - 3.2) * 10.0);
        const std::string expected = platform::format_text(
            "ellipse %d %d %d %d", device(static_cast<int>((c.circle_x - 3.2) * 10)), device_y(top),
            device(static_cast<int>((c.circle_x + 3.2) * 10)), device_y(bottom));
        EXPECT_EQ(circles, std::vector<std::string>{expected}) << c.reduction;
    }
}

TEST_F(ReportComposer, ProgramCertificationWritesTheLineOfTheAnswer) {
    // Here too the circle's centre is 2c + 22 mm for answer column c: 9 gives 40, 52 gives 126 and
    // 73 gives 168. The value 3 writes no text, but its line stays reserved.
    struct {
        int certified;
        const char* answer;  // "column text", empty when nothing is written
        int circle_x;
    } const cases[] = {{0, "9 有", 40}, {1, "52 有", 126}, {2, "73 無", 168}, {3, "", 0}};
    for (const auto& c : cases) {
        overview_document document = new_document();
        document.set_integer(doc_field::program_certified, c.certified);
        const std::vector<ComposedText> texts = compose_pages(document);
        const ComposedText label = find_text(texts, "    【ロ． 国土交通大臣の認定の有無】");
        std::vector<std::string> written;
        for (const ComposedText& text : texts)
            if (text.page == label.page && text.line == label.line + 1)
                written.push_back(platform::format_text("%d ", text.column) + text.text);
        // The next label stands on the line after the answer's, answer or none.
        EXPECT_EQ(find_text(texts, "    【ハ． 認定番号】").line, label.line + 2) << c.certified;
        if (c.circle_x == 0) {
            EXPECT_TRUE(written.empty()) << c.certified;
            continue;
        }
        // Fatal, because written[1] is read next and would not exist in a shorter list.
        ASSERT_EQ(written.size(), 2u) << c.certified;
        // The line opens with a text at column 9 and the answer is the second text. For the value
        // 0 both stand at column 9, so they are told apart by order, not by column.
        EXPECT_EQ(written[0].substr(0, 2), "9 ") << c.certified;
        EXPECT_EQ(written[1], c.answer) << c.certified;
        // Stays −1 when no ellipse is found, which fails the comparison. The centre is halfway
        // between the left and right edges; the tolerance of 2 device units absorbs the rounding
        // of both edges and of the integer halving.
        int circle_centre = -1;
        for (const platform::CanvasRecord& record : records_of_page(document, label.page))
            if (record.operation == "ellipse") circle_centre = (record.arguments[0] + record.arguments[2]) / 2;
        EXPECT_NEAR(circle_centre, device(c.circle_x * 10), 2) << c.certified;
    }
}

TEST_F(ReportComposer, TheUltimatePointIsUnderlined) {
    overview_document document = new_document();
    document.set_text(doc_field::ultimate_point_x, "X");
    const ComposedText point = find_text(compose_pages(document), "        Ｘ方向：X");
    const int y = device_y(static_cast<int>((260.3 - 6.0 * (point.line + 1) + 1.5) * 10.0));
    std::vector<std::string> all;
    for (const platform::CanvasRecord& record : records_of_page(document, point.page))
        all.push_back(record.text_form());
    const std::string rule = platform::format_text("move_to %d %d", device(360), y);
    const auto at = std::find(all.begin(), all.end(), rule);
    // Fatal, because the iterator is dereferenced next. The line_to has to follow its move_to
    // directly, as together they make one rule from 36 to 156 mm.
    ASSERT_NE(at, all.end()) << rule;
    EXPECT_EQ(*(at + 1), platform::format_text("line_to %d %d", device(1560), y));
}

// One busy document composed whole, reviewed once against the report's script.
// The empty seismic frame, twenty rows high, does not start below line 26; the rows of a
// transferred table run on over the page instead.
TEST_F(ReportComposer, AnEmptySeismicFrameBelowLine26StartsOnTheNextPage) {
    overview_document document = new_document();
    document.set_integer(doc_field::out_seismic, 1);
    const char* const heading = "     【チ．地震力（概要）】";
    // Reserved lines after 【１３．略伏図】 that put the heading on `line`, the table two
    // lines below it.
    const auto reserve_for = [&](int line) {
        // The number is found by trying, since each change can move a page break above the
        // heading. On success the document keeps the reserve that worked, and the caller composes
        // it in that state. The range spans almost two pages of forty lines.
        for (int reserved = 2; reserved < 80; ++reserved) {
            document.set_integer(doc_field::blank_lines, reserved, 0);
            if (find_text(compose_pages(document), heading).line == line) return true;
        }
        return false;
    };
    for (const int line : {24, 26})
        for (const int transferred : {0, 1}) {
            document.set_integer(doc_field::model_transferred, transferred);
            // Searched again for each value of the flag, because a transferred model may change
            // the lines above the heading.
            ASSERT_TRUE(reserve_for(line)) << line;
            const std::vector<ComposedText> texts = compose_pages(document);
            const int page = find_text(texts, heading).page;
            // With the heading on 24 the table starts on 26 and still fits. With it on 26 the
            // table would start on 28, so the empty frame moves to the next page, while the
            // transferred table stays on the page of its heading.
            const bool new_page = line > 24 && transferred == 0;
            EXPECT_EQ(find_text(texts, "Ｗi(kN)").page, page + (new_page ? 1 : 0)) << line << " " << transferred;
        }
}

TEST_F(ReportComposer, BusyDocumentMatchesItsReviewedLayout) {
    overview_document document = new_document();
    using F = doc_field;
    document.set_text(F::building_name, "（仮称）山田邸新築工事");
    document.set_text(F::architect_class, "一級");
    document.set_text(F::architect_registrar, "国土交通大臣");
    document.set_text(F::architect_registration_no, "123456");
    document.set_text(F::designer_name, "山田 太郎");
    document.set_text(F::office_class, "一級");
    document.set_text(F::office_prefecture, "東京都");
    document.set_text(F::office_registration_no, "第10001");
    document.set_text(F::office_name, "山田構造設計事務所");
    document.set_text(F::postal_code, "100-0001");
    // A line break inside an ordinary value, so that the layout covers breaks outside the free
    // texts as well.
    document.set_text(F::office_address, "東京都千代田区\r\n千代田1-1");
    document.set_text(F::phone_number, "03-0000-0000");
    document.set_text(F::site, "東京都港区");
    document.set_text(F::principal_use, "一戸建ての住宅");
    document.set_real(F::total_floor_area, 120.5);
    document.set_real(F::building_area, 65.25);
    document.set_text(F::structure_type, "木造");
    document.set_integer(F::storeys_above, 2);
    document.set_integer(F::storeys_below, 0);
    document.set_integer(F::storeys_penthouse, 0);
    document.set_real(F::building_height, 8.5);
    document.set_real(F::eaves_height, 6.2);
    document.set_real(F::foundation_depth, 0.45);
    document.set_integer(F::out_zone_scale, 1);
    document.set_integer(F::zone_storeys, 2, 0);
    document.set_integer(F::zone_storeys, 1, 1);
    document.set_real(F::zone_height, 8.5, 0);
    document.set_real(F::zone_height, 4.1, 1);
    document.set_text(F::zone_boundary_line, "X3");
    document.set_text(F::text_features, "在来軸組工法\r\n耐力壁による");
    document.set_text(F::text_policy, "許容応力度計算による");
    document.set_integer(F::calc_allowable, 1);
    document.set_integer(F::program_certified, 1);
    document.set_real(F::snow_depth, 30.0);
    document.set_real(F::snow_unit_load, 20.0);
    document.set_integer(F::snow_reduction, 0);
    document.set_text(F::snow_local_rules, "なし");
    document.set_integer(F::terrain_category_index, 2);
    document.set_integer(F::base_wind_speed, 34);
    document.set_real(F::wind_e, 0.887);
    document.set_real(F::velocity_pressure_q, 613.6);
    document.set_integer(F::wind_coef_formula, 1);
    document.set_real(F::seismic_zone_factor, 1.0);
    document.set_integer(F::ground_type, 2);
    document.set_real(F::period_x, 0.255);
    document.set_real(F::period_y, 0.255);
    document.set_real(F::rt_x, 1.0);
    document.set_real(F::rt_y, 1.0);
    document.set_real(F::c0_x, 0.2);
    document.set_real(F::c0_y, 0.2);
    document.set_blank(F::underground_seismic);
    document.set_integer(F::period_approx, 1);
    document.set_integer(F::out_drift, 1);
    document.set_integer(F::out_eccentricity_table, 1);
    document.set_integer(F::model_transferred, 1);
    document.set_integer(F::eccentricity_over_03, 1);
    document.set_text(F::ultimate_point_y, "層間変形角1/100");
    document.set_text(F::text_roofing_study, "瓦の緊結による");
    // Every reference gets its own number, index + 1, so a reference printed at the wrong item
    // changes the layout. Index 37, for one, belongs to 【１．建築物の名称】 and prints 38.
    for (int i = 0; i < 50; ++i) document.set_text(F::reference_pages, platform::format_text("%d", i + 1), i);
    document.set_integer(F::blank_lines, 3, 1);

    std::string layout;
    for (const ComposedText& text : compose_pages(document)) {
        // One row for each text: page, line, column and the text itself. A text with a negative
        // line shows dashes in place of its position. A shift by a single line or column therefore
        // changes the golden text.
        layout += text.line >= 0 ? platform::format_text("%d %2d %2d ", text.page, text.line, text.column)
                                 : platform::format_text("%d  -  - ", text.page);
        layout += text.text + "\r\n";
    }
    EXPECT_TRUE(matches_golden(VK_TEST_SOURCE_DIR "/overview/busy_report_layout.txt", layout));
}

// These tests call the table helpers directly, without composing a document, and compare the
// recorded canvas calls in order. Table rows are 4 mm high and columns 1.6 mm wide, against the 6
// mm lines of the report.
class ReportGrid : public ReportPageTest {};

TEST_F(ReportGrid, TableTextsContinueOnTheNextRowsAndRaiseTheRowHeight) {
    // The extra rows are kept outside the call, so they start from 0 here to make the final 2 the
    // work of this text alone.
    table_row_extra = 0;
    // The first piece stands at column 10, 20 + 16 = 36.0 mm. The last argument indents the
    // following ones by 2 columns, to 39.2 mm. Rows 5, 6 and 7 give 240, 236 and 232 mm.
    put_table_text(10, 5, 0.0, 0.0, "柱\r\n120\r\n角", 2);
    // Size 8 on the table grid: x = 20 + 1.6c, y = 260 − 4r mm.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           platform::format_text("text_out %d %d 柱", device(360), device_y(2400)),
                           platform::format_text("text_out %d %d 120", device(392), device_y(2360)),
                           platform::format_text("text_out %d %d 角", device(392), device_y(2320))}));
    EXPECT_EQ(recorder->records()[0].font.height, -device(32));
    EXPECT_EQ(table_row_extra, 2);
}

TEST_F(ReportGrid, PositionsAndRoundingOfTheTables) {
    EXPECT_EQ(to_table_rows(10, 0), 16);
    EXPECT_EQ(to_table_rows(16, 1), 11);
    EXPECT_EQ(to_table_rows(0, 0), 1);
    EXPECT_DOUBLE_EQ(round_to_places(2.345, 2), 2.35);
    // Halves go up towards positive infinity, so −1.5 gives −1; std::round would give −2.
    EXPECT_DOUBLE_EQ(round_to_places(-1.5, 0), -1.0);
    EXPECT_DOUBLE_EQ(round_down_to_places(2.349, 2), 2.34);
    // Rounding down means towards negative infinity, not cutting off digits, which would give 0
    // here.
    EXPECT_DOUBLE_EQ(round_down_to_places(-0.001, 2), -0.01);
    std::string line = "□ 壁量 □";
    // Only the first match is replaced, so the second box stays open. An empty or absent pattern
    // returns 0 and leaves the line as it was.
    EXPECT_EQ(replace_in_line(line, "□", "■"), 1);
    EXPECT_EQ(line, "■ 壁量 □");
    EXPECT_EQ(replace_in_line(line, "", "x"), 0);
    EXPECT_EQ(replace_in_line(line, "柱", "x"), 0);
    EXPECT_EQ(line, "■ 壁量 □");
}

TEST_F(ReportGrid, RulesKeepTheUnshiftedGridPositionAtTheirFarEnd) {
    // The offsets 0.5 and 1.0 mm shift the start to 19.2 + 8 + 0.5 = 27.7 mm and 260.3 − 8 + 1.0 =
    // 253.3 mm. The far end drops the offset along the rule: ten columns on, x is 43.2 mm and not
    // 43.7; three rows down, y is 240.3 mm and not 241.3. The offset across the rule stays, so it
    // remains straight.
    draw_table_rule(5, 2, 0.5, 1.0, 10, true);
    draw_table_rule(5, 2, 0.5, 1.0, 3, false);
    // Table grid rules start at x = 19.2 + 1.6c, y = 260.3 − 4r mm.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           platform::format_text("move_to %d %d", device(277), device_y(2533)),
                           platform::format_text("line_to %d %d", device(432), device_y(2533)),
                           platform::format_text("move_to %d %d", device(277), device_y(2533)),
                           platform::format_text("line_to %d %d", device(277), device_y(2403))}));
}

}  // namespace
}  // namespace vk_test
