// The ground-beam calculator: its check, its sheets in the memo of the open text input, the
// beam width it falls back on, its page's entries and kinds, and its printed sketch.
#include "input/calculators/calculator_frame.h"
#include "input/calculators/ground_beam_page.h"
#include "input/calculators/ground_beams.h"
#include "model/building_model.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/member_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Entries are mostly written straight into vkcom.ground_beams, then checked and calculated, and
// the text is read back from the page's memo. The check has to come before the calculation: it
// sets calculator_entry_status, and only an entry with status 1 gets a sheet. Other tests go
// through the page, where choosing another tab stores the entry being left. The sketch is tested
// by recording what is drawn on the printer and finding the beam and its dimension line by their
// geometry. Grades are table indices, not strengths.
constexpr int sd295a = 1;
// Indices run from 0 to 4; the tests use 5 and 7 as grades outside the table.
constexpr int fc18 = 0, fc21 = 1, fc24 = 2, fc27 = 3, fc30 = 4;

struct beam_values {
    int kind = simple_ground_beam;
    int rebar = sd295a;
    // Pressure is in kN/m, depth, cover and width in cm, the spans in m and the uplift in kN.
    // These defaults pass the check as a simple beam, so a case changes only what it is about.
    float pressure = 30, depth = 60, cover = 6, span1 = 3.64f, span2 = 0, uplift = 0, width = 13;
};

// Pressure, depth, cover, first span and width stay at the defaults, so the results of the first
// span are those of the simple beam.
beam_values continuous(float span2, float uplift) {
    beam_values b;
    b.kind = continuous_ground_beam;
    b.span2 = span2;
    b.uplift = uplift;
    return b;
}

class GroundBeamTest : public TextInputTest {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        // A grade inside the table, without which the check accepts no entry.
        vkcom.kiso.kiso_concrete_grade = fc21;
        // Sends the listing and the sheet to the memo, which is where lines() reads them.
        vkcom.calculator_output_to_memo = 1;
    }

    ground_beam_page& page() { return *form().ground_beam_calculator; }

    // Writes the project directly and leaves the page and the valid flag alone. The width is an
    // input although it is held in gb_results[0], beside the calculated values.
    static void put(int entry, const beam_values& b) {
        ground_beam_entry& e = vkcom.ground_beams[entry];
        e.gb_kind = b.kind;
        e.gb_rebar_grade = b.rebar;
        e.gb_values[gb_pressure] = b.pressure;
        e.gb_values[gb_depth] = b.depth;
        e.gb_values[gb_cover] = b.cover;
        e.gb_values[gb_span1] = b.span1;
        e.gb_values[gb_span2] = b.span2;
        e.gb_values[gb_uplift] = b.uplift;
        e.gb_results[0] = b.width;
    }

    std::vector<std::string> lines() { return page().frame.memo.lines(); }

    bool has_line(const std::string& text) { return contains_line(lines(), text); }

    // The check of entry 0 with its listing, then its sheet.
    void run_entry(const beam_values& b) {
        // Emptied first, so that a line of an earlier case cannot satisfy or spoil the next one.
        page().frame.memo.clear();
        put(0, b);
        check_ground_beam_input(0);
        calc_ground_beam(0);
    }
};

struct ground_sheet_case {
    const char* name;
    beam_values beam;
    int concrete;
    // The listed lines must appear in this order; the sheet may have others between them.
    std::vector<std::string> in_order;
    std::vector<std::string> absent;
};

const char* const lqa_line = "長期許容せん断力  LQa = b × j × Lfs  = %s (kN) (補強筋無視)";

// The value must bring its own padding to seven characters, as in "  43.00", because whole lines
// are compared.
std::string lqa(const char* value) {
    std::string line = lqa_line;
    return line.replace(line.find("%s"), 2, value);
}

const ground_sheet_case ground_sheet_cases[] = {
    {"simple beam",
     beam_values{},
     fc21,
     {"No.1  単純梁", "SD295A", "鉄筋引張応力度(長期)  Lft    195.00 (N/mm2)",
      "              (短期)  sft    295.00 (N/mm2)",
      "コンクリート Fc=21(N/mm2)   Lfs=0.70(N/mm2)   sFs=1.05(N/mm2)", "接地圧                ω      30.00 (kN/m)",
      "梁幅                  ｂ      13.0  (cm)", "スパン                L1       3.640(m)",
      "有効せい          d'  = D - dt      =  54.00 (cm)", "応力中心間距離    j   = 7 / 8 × d' =  47.25 (cm)",
      "接地圧による曲げ  ML  = ω × L1 × L1 / 8", "                      =   49.69 (kN･m)",
      "                      =    5.39 (cm2)", "接地圧 せん断力   QL  = ω × L1  / 2  =   54.60 (kN)", lqa("  43.00")},
     {"スパン                L2       0.000(m)", "短期許容せん断力  sQa = b × j × sfs  =    0.00 (kN) (補強筋無視)"}},
    {"continuous beam, the first span and the uplift govern",
     continuous(2.73f, 20),
     fc21,
     {"No.1  連続梁", "スパン                L2       2.730(m)", "引き抜き力            VT      20.00 (kN)",
      "接地圧による曲げ  ML1 = ω × L1 × L1 / 8  =   49.69 (kN･m)",
      "                  ML2 = ω × L2 × L2 / 12 =   18.63 (kN･m)", "引抜きによる曲げ  Mt  = VT × L1 =   72.80 (kN･m)",
      "接地圧による曲げ  ML  = ML1      =   49.69 (kN･m)", "設計曲げ          Ms  = ML ＋ Mt =  122.49 (kN･m)",
      "                      =   5.39 (cm2)", "                      =   8.79 (cm2)",
      "      　          QL2 = ω × L2  / 2  =   40.95 (kN)", "設計   せん断力   Qs  = QL1 + VT       =   74.60 (kN)",
      lqa("  43.00"), "短期許容せん断力  sQa = b × j × sfs  =   64.50 (kN) (補強筋無視)"},
     {}},
    {"continuous beam, the second span governs",
     continuous(6, 20),
     fc21,
     {"                  ML2 = ω × L2 × L2 / 12 =   90.00 (kN･m)", "接地圧による曲げ  ML  = ML2      =   90.00 (kN･m)",
      "設計   せん断力   Qs  = QL2            =   90.00 (kN)"},
     {}},
    {"FC18", beam_values{}, fc18, {"コンクリート Fc=18(N/mm2)   Lfs=0.60(N/mm2)   sFs=0.90(N/mm2)", lqa("  36.86")}, {}},
    // The concrete's shear by hand, b 13 or 15 cm, j 47.25 cm: LQa = b × j × Lfs, sQa = b × j × sFs
    // with the notification's sFs (1.5 × Lfs), printed cut to two decimals.
    {"FC24 within the Order's long-term shear",
     beam_values{},
     fc24,
     {"コンクリート Fc=24(N/mm2)   Lfs=0.73(N/mm2)   sFs=1.09(N/mm2)", lqa("  44.84")},
     {lqa("  45.45")}},
    {"FC24 short-term shear of a continuous beam 15 cm wide",
     [] {
         beam_values b = continuous(2.73f, 20);
         b.width = 15;
         return b;
     }(),
     fc24,
     // 15 × 47.25 × 1.095 × 0.1 = 77.61, not 78.67 at 1.11
     {"コンクリート Fc=24(N/mm2)   Lfs=0.73(N/mm2)   sFs=1.09(N/mm2)", lqa("  51.74"),
      "短期許容せん断力  sQa = b × j × sfs  =   77.61 (kN) (補強筋無視)"},
     {}},
    {"FC27", continuous(2.73f, 20), fc27,
     {"コンクリート Fc=27(N/mm2)   Lfs=0.76(N/mm2)   sFs=1.14(N/mm2)", lqa("  46.68"),
      "短期許容せん断力  sQa = b × j × sfs  =   70.02 (kN) (補強筋無視)"},
     {}},
    {"FC30", continuous(2.73f, 20), fc30,
     {"コンクリート Fc=30(N/mm2)   Lfs=0.79(N/mm2)   sFs=1.18(N/mm2)", lqa("  48.53"),
      "短期許容せん断力  sQa = b × j × sfs  =   72.79 (kN) (補強筋無視)"},
     {}},
    {"cover equal to the depth",
     [] {
         beam_values b;
         // The deepest cover the check accepts. It makes d' and j 0, and j is a divisor of the bar
         // area, so the sheet has to print 0.00 there instead of dividing.
         b.cover = 60;
         return b;
     }(),
     fc21,
     {"有効せい          d'  = D - dt      =   0.00 (cm)", "                      =    0.00 (cm2)", lqa("   0.00")},
     {}},
    {"a kind from a file that the group does not list",
     [] {
         beam_values b = continuous(2.73f, 20);
         // Such a kind passes the check and is worked out with the uplift like a continuous beam,
         // but its sheet has no title and leaves out the lines for L2 and the uplift.
         b.kind = 5;
         return b;
     }(),
     fc21,
     {"SD295A", "引抜きによる曲げ  Mt  = VT × L1 =   72.80 (kN･m)",
      "短期許容せん断力  sQa = b × j × sfs  =   64.50 (kN) (補強筋無視)"},
     {"No.1  連続梁", "No.1  単純梁", "スパン                L2       2.730(m)", "引き抜き力            VT      20.00 (kN)"}},
};

TEST_F(GroundBeamTest, TheSheetWorksOutDepthMomentsBarsAndShear) {
    for (const ground_sheet_case& c : ground_sheet_cases) {
        SCOPED_TRACE(c.name);
        vkcom.kiso.kiso_concrete_grade = c.concrete;
        run_entry(c.beam);
        // All these cases must be accepted; otherwise the memo would hold only the listing of the
        // check.
        EXPECT_EQ(calculator_entry_status[0], 1);
        expect_lines_in_order(lines(), c.in_order);
        for (const std::string& line : c.absent) EXPECT_FALSE(has_line(line)) << line;
    }
}

struct check_case {
    const char* name;
    beam_values beam;
    int concrete;
    // 0 is an entry with nothing filled in, 1 an accepted one and 2 a faulty one.
    int status;
    std::vector<std::string> listing;  // the whole listing
};

// The values are taken by copy, so the defaults stay as they are for the next row. A plain
// function pointer accepts only lambdas that capture nothing.
beam_values changed(void (*change)(beam_values&), beam_values b = beam_values{}) {
    change(b);
    return b;
}

// Has to stand before the table below, whose rows copy it while the table is being initialised.
const std::vector<std::string> accepted_listing = {"地中梁　入力チェック", "", "No.1", "", "", ""};

// With pressure, depth, cover and first span all 0 the entry counts as empty and not even its
// number is listed, although its width is still 13. The cover is compared with the depth only when
// the depth itself is valid. A bar or concrete grade outside its table gives status 2 without an
// error line.
const check_case check_cases[] = {
    {"every value zero", changed([](beam_values& b) { b.pressure = b.depth = b.cover = b.span1 = 0; }),
     fc21, 0, {"地中梁　入力チェック", "", "", ""}},
    {"a simple beam ignores the second span and the uplift", beam_values{}, fc21, 1, accepted_listing},
    {"continuous without a second span", continuous(0, 20), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　スパンＬ２の値が不正です", "", "", ""}},
    {"continuous with too large an uplift", continuous(2.73f, 150), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　引き抜き力の値が不正です", "", "", ""}},
    {"no pressure, the other values given", changed([](beam_values& b) { b.pressure = 0; }), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　接地圧の値が不正です", "", "", ""}},
    {"depth and span out of range", changed([](beam_values& b) {
         // Two faults in one entry: both are listed, and the first does not end the check.
         b.depth = 1001;
         b.span1 = 100.5f;
     }),
     fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　梁せいの値が不正です", "エラー!　　　スパンＬ１の値が不正です",
      "", "", ""}},
    {"cover deeper than the beam", changed([](beam_values& b) { b.cover = 61; }), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　かぶり厚の値が不正です", "", "", ""}},
    {"no depth: the cover is not blamed", changed([](beam_values& b) { b.depth = 0; }), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　梁せいの値が不正です", "", "", ""}},
    {"a pressure that is not a number",
     changed([](beam_values& b) { b.pressure = std::numeric_limits<float>::quiet_NaN(); }), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "エラー!　　　接地圧の値が不正です", "", "", ""}},
    {"bar grade outside the table", changed([](beam_values& b) { b.rebar = 4; }), fc21, 2,
     {"地中梁　入力チェック", "", "No.1", "", "", ""}},
    {"foundation concrete outside the table", beam_values{}, 5, 2, {"地中梁　入力チェック", "", "No.1", "", "", ""}},
};

TEST_F(GroundBeamTest, TheCheckAcceptsTheEntryOrNamesItsFaults) {
    for (const check_case& c : check_cases) {
        SCOPED_TRACE(c.name);
        vkcom.kiso.kiso_concrete_grade = c.concrete;
        run_entry(c.beam);
        EXPECT_EQ(calculator_entry_status[0], c.status);
        // The flag kept in the project is set for status 1 only; an empty entry and a faulty one
        // both leave it 0.
        EXPECT_EQ(vkcom.ground_beams[0].valid, c.status == 1 ? 1 : 0);
        std::vector<std::string> listing = lines();
        // An accepted entry's sheet follows its listing.
        if (c.status == 1) listing.resize(c.listing.size());
        // Only accepted listings were shortened, so for the other cases this also shows that the
        // calculation added nothing after the check.
        EXPECT_EQ(listing, c.listing);
    }
}

TEST_F(GroundBeamTest, AConcreteOutsideTheTableSinceTheCheckWritesNoSheet) {
    put(0, beam_values{});
    // The entry is checked while the grade is still fc21. Called with 99, the check leaves no
    // listing in the memo, so a sheet would be the only text there.
    check_ground_beam_input(99);
    // Changed after the check, so the status no longer vouches for the grade and the calculation
    // has to look at it again.
    vkcom.kiso.kiso_concrete_grade = 7;
    calc_ground_beam(0);
    EXPECT_TRUE(lines().empty());
}

TEST_F(GroundBeamTest, CalculatingAllListsEveryEntryThenTheAcceptedSheets) {
    put(0, beam_values{});
    // Without a second span this entry is faulty: it is listed as No.3 but gets no sheet. Entry 1
    // is not filled in and does not appear at all.
    put(2, continuous(0, 20));
    put(3, continuous(2.73f, 20));
    calc_all_ground_beams();
    const std::vector<std::string> all = lines();
    // Gives the position of a line, or the number of lines if it is not there; the last two
    // expectations use that to show absence.
    const auto at = [&all](const std::string& text) { return std::find(all.begin(), all.end(), text) - all.begin(); };
    EXPECT_LT(at("No.3"), at("No.4"));
    EXPECT_LT(at("No.4"), at("No.1  単純梁"));
    EXPECT_LT(at("No.1  単純梁"), at("No.4  連続梁"));
    EXPECT_EQ(at("No.3  連続梁"), static_cast<long>(all.size()));
    EXPECT_EQ(at("No.2"), static_cast<long>(all.size()));
}

struct width_case {
    const char* name;
    // The entry's own width, held in gb_results[0], and the stem width, held in strip_values[4].
    float own, stem;
    int beams_counted;  // of the layout below
    float expected;
};

// The steps are own width, stem, narrowest rising wall, then 15. A step is passed over only when
// its value is 0 or not a number. A value that is given but out of range leads straight to 15: an
// own width of 3 does not try the stem of 12, and a stem of 3 does not try the walls. With four
// beams counted, the deleted 8 and the width of 1 are skipped, and 18 is the smaller of the other
// two.
const width_case width_cases[] = {
    {"the entry's own", 13, 12, 5, 13},
    {"the strip footing's stem", 0, 12, 5, 12},
    {"a stem too narrow", 0, 3, 5, 15},
    {"an own width too narrow", 3, 12, 5, 15},
    {"an own width beyond the limit", 20000, 12, 5, 15},
    {"an own width that is not a number", std::numeric_limits<float>::quiet_NaN(), 12, 5, 12},
    {"the narrowest live rising wall counted", 0, 0, 4, 18},
    {"no rising wall counted", 0, 0, 0, 15},
};

TEST_F(GroundBeamTest, TheWidthFallsBackOnTheFoundation) {
    // Rising walls: one deleted, one of width 1, then 20 and 18, and one beyond the count.
    const float rising[] = {8, 1, 20, 18, 9};
    for (int i = 0; i < 5; ++i) {
        // A first coordinate of -1 marks the beam as deleted, so its width of 8 must not be taken
        // as the narrowest.
        place(vkcom.foundation_beam_layout[i], i == 0 ? -1 : 1, 1, 3, 1);
        vkcom.foundation_beam_layout[i].rising_width() = rising[i];
    }
    for (const width_case& c : width_cases) {
        SCOPED_TRACE(c.name);
        vkcom.ground_beams[0].gb_results[0] = c.own;
        vkcom.kiso.strip_values[4] = c.stem;
        // With four counted, the fifth wall of 9 lies beyond the count; if it were read, the
        // result would be 9 instead of 18.
        vkcom.hcnt[6][0] = c.beams_counted;
        EXPECT_FLOAT_EQ(ground_beam_width(0), c.expected);
    }
    beam_values b;
    // An own width of 0 makes the sheet show the fallback. The last case left the beam count at 0,
    // so only the stem and the 15 can follow.
    b.width = 0;
    vkcom.kiso.strip_values[4] = 12;
    run_entry(b);
    EXPECT_TRUE(has_line("梁幅                  ｂ      12.0  (cm)"));
    vkcom.kiso.strip_values[4] = 3;
    run_entry(b);
    EXPECT_TRUE(has_line("梁幅                  ｂ      15.0  (cm)"));
}

// The reserves the project carries beside the width are no field of the page: a store (as
// every opening and save makes one) leaves them as the file held them.
TEST_F(GroundBeamTest, StoringAnEntryLeavesTheReservesAsTheProjectHoldsThem) {
    put(2, continuous(2.73f, 20));
    // Values the page never shows, set to something other than 0 so that a store which cleared
    // them would be noticed.
    vkcom.ground_beams[2].gb_results[5] = 7;
    vkcom.ground_beams[2].gb_results_int[3] = 9;
    vkcom.ground_beams[2].valid = 1;
    // Shows entry 2 in the boxes; choosing tab 0 further down then stores it from them.
    platform::simulate_tab_choice(page().frame.tabs, 2);
    EXPECT_EQ(page().CHRadioGroup1.item_index(), continuous_ground_beam);
    EXPECT_EQ(page().CHEdit5.text(), "2.73");
    EXPECT_EQ(page().CHEdit7.text(), "13");
    page().CHEdit1.set_text("25.5");
    platform::simulate_tab_choice(page().frame.tabs, 0);
    const ground_beam_entry& stored = vkcom.ground_beams[2];
    // Set to 1 above: storing clears it, because the values may have changed and the entry must be
    // checked again.
    EXPECT_EQ(stored.valid, 0);
    EXPECT_EQ(stored.gb_kind, continuous_ground_beam);
    EXPECT_EQ(stored.gb_rebar_grade, sd295a);
    EXPECT_FLOAT_EQ(stored.gb_values[gb_pressure], 25.5f);
    EXPECT_FLOAT_EQ(stored.gb_values[gb_uplift], 20);
    EXPECT_FLOAT_EQ(stored.gb_results[0], 13);
    EXPECT_EQ(stored.gb_results[5], 7);
    EXPECT_EQ(stored.gb_results_int[3], 9);
}

TEST_F(GroundBeamTest, AKindOrGradeTheGroupsDoNotListShowsNoItemAndIsKept) {
    beam_values b;
    b.kind = 5;
    b.rebar = 7;
    put(1, b);
    platform::simulate_tab_choice(page().frame.tabs, 1);
    EXPECT_EQ(page().CHRadioGroup1.item_index(), -1);
    EXPECT_EQ(page().CHRadioGroup2.item_index(), -1);
    // Leaving the tab stores the entry while both groups show no item. The store must keep the
    // numbers held and not write the -1 of the groups over them.
    platform::simulate_tab_choice(page().frame.tabs, 0);
    EXPECT_EQ(vkcom.ground_beams[1].gb_kind, 5);
    EXPECT_EQ(vkcom.ground_beams[1].gb_rebar_grade, 7);
}

TEST_F(GroundBeamTest, TheKindShowsItsDiagramAndTheContinuousBeamsInputs) {
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    // Attached for this one change of kind and taken off again, so the calls hold only what the
    // continuous beam draws.
    platform::attach_recorder(page().frame.image.canvas(), recorder);
    page().CHRadioGroup1.set_item_index(continuous_ground_beam);
    const std::vector<std::string> calls = recorder->text_forms();
    platform::attach_recorder(page().frame.image.canvas(), nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text_out 0 0 連続梁"), calls.end());
    EXPECT_TRUE(page().CHEdit5.visible() && page().CHEdit6.visible());
    EXPECT_TRUE(page().CHLabel5.visible() && page().CHLabel6.visible());
    // Going back shows that the second span and the uplift are hidden again, not just hidden at
    // the start.
    page().CHRadioGroup1.set_item_index(simple_ground_beam);
    EXPECT_FALSE(page().CHEdit5.visible());
    EXPECT_FALSE(page().CHEdit6.visible());
    EXPECT_FALSE(page().CHLabel5.visible());
    EXPECT_FALSE(page().CHLabel6.visible());
}

TEST_F(GroundBeamTest, CalculatingKeepsTheMemoHiddenUntilTheSheetIsWritten) {
    put(0, beam_values{});
    // Brings the entry just put into the project onto the page. The calculate button stores the
    // page first and would otherwise write the old boxes over it.
    form().Label81Click();
    page().frame.memo.show();
    // Starts as true, so the test also fails if the store step below is never run.
    bool shown_while_storing = true;
    const text_input_step store = form().steps.store.ground_beam_entry;
    // Wraps the real store step to see the memo at that moment. The lambda refers to locals of
    // this test, so the original step must be put back before they go out of scope.
    form().steps.store.ground_beam_entry = [&] {
        shown_while_storing = page().frame.memo.visible();
        store();
    };
    page().frame.calculate_button.click();
    form().steps.store.ground_beam_entry = store;
    EXPECT_FALSE(shown_while_storing);
    EXPECT_TRUE(page().frame.memo.visible());
    EXPECT_TRUE(page().frame.input_button.visible());
    EXPECT_TRUE(has_line("No.1  単純梁"));
}

// A line of the sketch in printer pixels.
struct segment {
    int x1, y1, x2, y2;
};

struct sketch {
    std::vector<std::string> texts;
    std::vector<segment> lines;
    int arcs = 0;
    // Start beyond any coordinate on the wrong side, so the first point recorded sets both.
    int top = 1 << 30, bottom = -(1 << 30);
};

// The printer is shared by the whole program, so the recorder is taken off again once the figure
// is drawn.
sketch draw_sketch(int entry, int position) {
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(platform::printer(), recorder);
    draw_ground_beam_figure(entry, position);
    platform::attach_recorder(platform::printer(), nullptr);
    sketch s;
    const std::vector<platform::CanvasRecord>& records = recorder->records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const platform::CanvasRecord& r = records[i];
        if (r.operation == "text_out") s.texts.push_back(r.text);
        if (r.operation == "arc") ++s.arcs;
        // A line is a move_to with a line_to directly after it; the bound keeps the last record
        // from looking past the end.
        if (r.operation == "move_to" && i + 1 < records.size() && records[i + 1].operation == "line_to") {
            const std::vector<int>& to = records[i + 1].arguments;
            s.lines.push_back({r.arguments[0], r.arguments[1], to[0], to[1]});
        }
        // Texts do not count for the extent; top and bottom come from the second argument of the
        // other records, which is their y.
        if (!r.arguments.empty() && r.operation != "text_out") {
            s.top = std::min(s.top, r.arguments[1]);
            s.bottom = std::max(s.bottom, r.arguments[1]);
        }
    }
    return s;
}

// The longest horizontal line: the beam from its first support to its last.
segment beam_of(const sketch& s) {
    // Starts with length 0, so any horizontal line replaces it. Of equally long lines the first
    // one drawn stays, which matters for the simple beam, whose dimension is as long as the beam.
    segment beam{0, 0, 0, 0};
    for (const segment& l : s.lines)
        if (l.y1 == l.y2 && std::abs(l.x2 - l.x1) > std::abs(beam.x2 - beam.x1)) beam = l;
    return beam;
}

// The horizontal dimension line: the one other than the beam that starts at the beam's start.
segment dimension_of(const sketch& s) {
    const segment beam = beam_of(s);
    // The left ends are compared, so it makes no difference in which direction a line was drawn.
    // If none fits, a line of length 0 is returned and the length checks fail.
    for (const segment& l : s.lines)
        if (l.y1 == l.y2 && l.y1 != beam.y1 && std::min(l.x1, l.x2) == std::min(beam.x1, beam.x2)) return l;
    return {0, 0, 0, 0};
}

TEST_F(GroundBeamTest, TheSketchShowsTheBeamItsLoadAndItsSpans) {
    put(0, beam_values{});
    put(1, continuous(2.73f, 20));
    put(2, changed([](beam_values& b) { b.kind = 5; }));

    const sketch simple = draw_sketch(0, 1);
    EXPECT_EQ(simple.texts, (std::vector<std::string>{"ω", "Ｌ１"}));
    EXPECT_EQ(simple.arcs, 10);
    EXPECT_EQ(simple.lines.size(), 10u);  // two supports, the beam, the dimension
    const segment beam = beam_of(simple);
    const segment span = dimension_of(simple);
    // With a single span the dimension covers the whole beam.
    EXPECT_EQ(std::abs(span.x2 - span.x1), std::abs(beam.x2 - beam.x1));

    const sketch two_spans = draw_sketch(1, 1);
    EXPECT_EQ(two_spans.texts, (std::vector<std::string>{"ω", "Ｌ１", "Ｌ２", "VT"}));
    EXPECT_EQ(two_spans.arcs, 10);
    EXPECT_EQ(two_spans.lines.size(), 20u);  // the uplift arrow, four supports, the beam, the spans
    // The spans end at the inner support, four fifths along the beam.
    const segment long_beam = beam_of(two_spans);
    const segment spans = dimension_of(two_spans);
    // Two pixels are allowed for rounding to whole printer coordinates.
    EXPECT_NEAR(std::abs(spans.x2 - spans.x1), 0.8 * std::abs(long_beam.x2 - long_beam.x1), 2);

    const sketch lower = draw_sketch(0, 2);
    EXPECT_EQ(lower.texts, simple.texts);
    // Printer y grows downwards, so the highest point of this figure has to lie below the lowest
    // point of the one at position 1.
    EXPECT_GT(lower.top, simple.bottom);  // the lower half of the page
    // Position -1 also draws below the upper figure, as position 2 does.
    EXPECT_GT(draw_sketch(0, -1).top, simple.bottom);

    // A kind of 5 has a sheet but no figure: neither texts nor lines are drawn.
    const sketch unknown = draw_sketch(2, 1);
    EXPECT_TRUE(unknown.texts.empty());
    EXPECT_TRUE(unknown.lines.empty());
}

}  // namespace
}  // namespace vk_test
