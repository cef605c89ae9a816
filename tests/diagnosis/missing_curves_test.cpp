// Walls that give no load-deformation curve: the closing tables of a storey that has only
// such walls print neither strength nor verdict and name the walls' make-ups; a storey with
// curves keeps its verdict only where every storey's stiffness is known, or its Fes entered.

#include "diagnosis/curve_tables.h"
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/shape_factors.h"
#include "diagnosis/storey_stiffness.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"
#include "tests/diagnosis/diagnosis_tables.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// The plywood face's curve per metre, rising to 4.8 kN/m at 1/50 rad.
const float plywood_curve[curve_points] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f,
                                           4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};

// Make-ups: 1 names no capacity entry; 2 a board and a brace whose entries hold no curve;
// 3 the plywood with its curve; 4 the plywood with its curve and the brace without; 5 the
// plywood at half its curve; 6 a board on the curve the test shapes. A wall of make-up 0
// names none.
enum make_up {
    none,
    no_entry,
    entries_without_curve,
    plywood,
    plywood_and_brace,
    half_plywood,
    shaped
};

void enter_make_ups(const float* shaped_curve) {
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    set_board_capacity(2, "構造用合板9mm", 2.5f, 400.0f);
    std::copy(plywood_curve, plywood_curve + curve_points,
              vkcom.spec_tables.wall_board_capacity_specs[1].capacity_reals);
    set_board_capacity(3, "構造用合板9mm", 2.5f, 400.0f);
    for (int k = 0; k < curve_points; ++k)
        vkcom.spec_tables.wall_board_capacity_specs[2].capacity_reals[k] = 0.5f * plywood_curve[k];
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    set_wall_make_up(no_entry, 0, 0, 0);
    set_wall_make_up(entries_without_curve, 1, 0, 1);
    set_wall_make_up(plywood, 2, 0, 0);
    set_wall_make_up(plywood_and_brace, 2, 0, 1);
    set_wall_make_up(half_plywood, 3, 0, 0);
    set_board_capacity(4, "構造用合板9mm", 2.5f, 400.0f);
    if (shaped_curve != nullptr)
        std::copy(shaped_curve, shaped_curve + curve_points,
                  vkcom.spec_tables.wall_board_capacity_specs[3].capacity_reals);
    set_wall_make_up(shaped, 4, 0, 0);
}

// Storeys of 2.8 m over two 0.91 m spans in X and two 1.82 m spans in Y, each with a wall
// along X and one along Y of its make-up (the first storey's first), the wall elements and
// curves built, and a seismic force of 20 kN on every storey.
void build_storeys(const std::vector<int>& make_ups, const float* shaped_curve = nullptr) {
    const int kai = static_cast<int>(make_ups.size());
    build_diagnosis_grid(
        {{0.91, 0.91}, {1.82, 1.82}, kai, std::vector<float>(make_ups.size(), 2.8f)});
    enter_make_ups(shaped_curve);
    for (int s = 0; s < kai; ++s) {
        add_diagnosis_wall(s, 1, 1, 3, 1, make_ups[static_cast<std::size_t>(s)], 1);
        add_diagnosis_wall(s, 3, 1, 3, 3, make_ups[static_cast<std::size_t>(s)], 1);
    }
    index_plan();
    build_wall_curve_elements(0);
    for (int s = 0; s < kai; ++s)
        for (int d = 0; d < 2; ++d) {
            diagnosis_results.ultimate_seismic_force[d][s + 1] = 20.0f;
            diagnosis_results.storey_seismic_force[d][s + 1] = 20.0f;
        }
}


struct closing_tables {
    Lines strength, stiffness_ratio, factors, held, judgement;
};

closing_tables print_closing_tables() {
    closing_tables tables;
    tables.strength = printed(out_strength_stiffness_table);
    tables.stiffness_ratio = printed(out_stiffness_ratio_table);
    tables.factors = printed(out_reduction_factors);
    tables.held = printed(out_held_strength);
    tables.judgement = printed(out_judgement);
    return tables;
}

// The table rows of storey number n, X and Y.
Lines storey_rows(const Lines& table, int n) {
    const std::string start = platform::format_text(" │  %2d階  │ ", n);
    Lines rows;
    std::copy_if(table.begin(), table.end(), std::back_inserter(rows),
                 [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    return rows;
}

bool holds_text(const std::string& line, const char* text) {
    return line.find(text) != std::string::npos;
}

// A storey is judged when its walls give a curve and every storey's stiffness is known.
struct storey_case {
    const char* name;
    std::vector<int> make_ups;  // per storey, the first storey's first
    // Per storey: the walls named for want of a curve, nullptr where all give one.
    std::vector<const char*> missing;
    std::vector<bool> curve;  // per storey: its walls give a curve
    // The storeys whose stiffness no curve gives whole, "1,2"; nullptr where all are known.
    const char* without_stiffness;
};

bool judged(const storey_case& c, int n) {
    return c.curve[static_cast<std::size_t>(n - 1)] && c.without_stiffness == nullptr;
}

class storey_judgement : public ::testing::TestWithParam<storey_case> {
protected:
    OutputFixture output;
};

// The lines of a table that start with "  ※".
Lines notes_of(const Lines& table) {
    Lines notes;
    std::copy_if(table.begin(), table.end(), std::back_inserter(notes),
                 [](const std::string& line) { return line.rfind("  ※", 0) == 0; });
    return notes;
}

CASE_TEST(storey_judgement, is_left_out_where_the_walls_give_no_curve) {
    const storey_case& c = GetParam();
    build_storeys(c.make_ups);
    const closing_tables tables = print_closing_tables();
    const int kai = static_cast<int>(c.make_ups.size());
    Lines notes, ratio_notes;
    for (const char* direction : {"Ｘ", "Ｙ"})
        for (int n = kai; n >= 1; --n) {
            const char* missing = c.missing[static_cast<std::size_t>(n - 1)];
            const bool curve = c.curve[static_cast<std::size_t>(n - 1)];
            if (!curve)
                notes.push_back(
                    platform::format_text("  ※%2d階 %s方向：%sのため保有水平耐力を評価できません",
                                          n, direction, missing));
            else if (c.without_stiffness)
                notes.push_back(platform::format_text(
                    "  ※%2d階 "
                    "%s方向：%s階の剛性が求まらず剛性率が不明のため保有水平耐力を評価できません",
                    n, direction, c.without_stiffness));
            if (missing && (!curve || c.without_stiffness))
                ratio_notes.push_back(
                    platform::format_text("  ※%2d階 %s方向：%sのため各階の剛性率を算定できません",
                                          n, direction, missing));
        }
    for (int n = 1; n <= kai; ++n) {
        const bool has_curve = c.curve[static_cast<std::size_t>(n - 1)];
        const Lines held = storey_rows(tables.held, n);
        const Lines verdicts = storey_rows(tables.judgement, n);
        ASSERT_EQ(held.size(), 2u) << utf8_text(tables.held);
        ASSERT_EQ(verdicts.size(), 2u) << utf8_text(tables.judgement);
        for (const std::string& row : held) {
            // Pu only for a storey with a curve, Qun at the row's end only for one judged.
            EXPECT_EQ(holds_text(row, "│  評価不能  │"), !has_curve) << utf8_text({row});
            EXPECT_EQ(holds_text(row, "│            │"), !judged(c, n)) << utf8_text({row});
        }
        for (const std::string& row : verdicts) {
            EXPECT_EQ(holds_text(row, "ＯＫ") || holds_text(row, "ＮＧ"), judged(c, n))
                << utf8_text({row});
            EXPECT_EQ(holds_text(row, "評価不能(曲線なし)"), !has_curve) << utf8_text({row});
            EXPECT_EQ(holds_text(row, "評価不能(剛性率不明)"), has_curve && !judged(c, n))
                << utf8_text({row});
            EXPECT_EQ(row.size(), tables.judgement[1].size());
        }
    }
    EXPECT_EQ(notes_of(tables.judgement), notes) << utf8_text(tables.judgement);
    EXPECT_EQ(notes_of(tables.stiffness_ratio), ratio_notes) << utf8_text(tables.stiffness_ratio);
    EXPECT_EQ(notes_of(tables.factors), ratio_notes) << utf8_text(tables.factors);
    EXPECT_EQ(tables.judgement.back(), " ");
}

// The cells of a table row after its storey and direction, without their blanks.
std::vector<std::string> figure_cells(const std::string& row) {
    const std::string bar = "│";
    std::vector<std::string> cells;
    size_t start = row.find(bar);
    for (int k = 0; k < 2 && start != std::string::npos; ++k) start = row.find(bar, start + 1);
    while (start != std::string::npos) {
        const size_t end = row.find(bar, start + bar.size());
        if (end == std::string::npos) break;
        std::string cell = row.substr(start + bar.size(), end - start - bar.size());
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        start = end;
    }
    return cells;
}

// What a storey without curve keeps in each table before the verdict: the seismic forces,
// which do not come from its curve, and the mark of its held strength; and which cells a
// storey with a curve fills where another storey's stiffness is missing (no Rs, Fs, Fes or
// Qun).
struct figures_kept {
    const char* table;
    Lines closing_tables::*lines;
    std::vector<std::string> cells;
    std::vector<bool> filled_without_ratio;
};

const figures_kept kept_without_curve[] = {
    {"strength and stiffness", &closing_tables::strength, {"", ""}, {true, true}},
    {"stiffness ratio",
     &closing_tables::stiffness_ratio,
     {"20.00", "", "", "", ""},
     {true, true, true, true, false}},
    {"shape factors",
     &closing_tables::factors,
     {"", "", "", "", ""},
     {true, true, false, false, false}},
    {"held strength",
     &closing_tables::held,
     {"評価不能", "", "", "20.00", ""},
     {true, true, false, true, false}},
};

CASE_TEST(storey_judgement, shows_no_figure_worked_out_from_a_missing_curve) {
    const storey_case& c = GetParam();
    build_storeys(c.make_ups);
    const closing_tables tables = print_closing_tables();
    for (const figures_kept& kept : kept_without_curve) {
        const Lines& table = tables.*kept.lines;
        for (int n = 1; n <= static_cast<int>(c.make_ups.size()); ++n) {
            const Lines rows = storey_rows(table, n);
            ASSERT_EQ(rows.size(), 2u) << kept.table << "\n" << utf8_text(table);
            for (const std::string& row : rows) {
                SCOPED_TRACE(std::string(kept.table) + "\n" + utf8_text({row}));
                const std::vector<std::string> cells = figure_cells(row);
                if (!c.curve[static_cast<std::size_t>(n - 1)]) {
                    EXPECT_EQ(cells, kept.cells);
                } else {
                    ASSERT_EQ(cells.size(), kept.cells.size());
                    for (size_t k = 0; k < cells.size(); ++k)
                        EXPECT_EQ(!cells[k].empty(),
                                  c.without_stiffness ? kept.filled_without_ratio[k] : true)
                            << k;
                }
                // As wide as the separator over it.
                const auto at = std::find(table.begin(), table.end(), row);
                EXPECT_EQ(row.size(), std::prev(at)->size());
            }
        }
    }
}

// Three storeys, the first at half the walls' curve, under storey seismic forces QE of 6,
// 4 and 2 kN and Qud = 5 QE.
void build_three_storeys(int third_storey_make_up, const float* shaped_curve = nullptr) {
    build_storeys({half_plywood, plywood, third_storey_make_up}, shaped_curve);
    const float qe[3] = {6.0f, 4.0f, 2.0f};
    const float qud[3] = {12.0f, 20.0f, 10.0f};
    for (int s = 0; s < 3; ++s)
        for (int d = 0; d < 2; ++d) {
            diagnosis_results.storey_seismic_force[d][s + 1] = qe[s];
            diagnosis_results.ultimate_seismic_force[d][s + 1] = qud[s];
        }
}

class storey_without_curve : public ::testing::Test {
protected:
    OutputFixture output;
};

TEST_F(storey_without_curve, keeps_the_factors_the_designer_entered) {
    build_storeys({none});
    vkcom.ai_inputs[0][0][0][4] = 0.4f;
    vkcom.ai_inputs[0][0][0][5] = 1.5f;
    const Lines held = print_closing_tables().held;
    EXPECT_EQ(storey_rows(held, 1),
              (Lines{" │   1階  │ Ｘ方向 │  評価不能  │    * 0.400 │    * 1.500 │      20.00 │            │",
                     " │   1階  │ Ｙ方向 │  評価不能  │            │            │      20.00 │            │"}))
        << utf8_text(held);
}

// Storey 1 of three is soft (Rs 0.30, Fs 1.5) and fails; with the third storey's curves
// missing the mean stiffness is unknown, so neither storey 1 nor 2 is judged, unless the
// designer enters Fes for it, which then stands.
TEST_F(storey_without_curve, leaves_its_direction_unjudged_unless_fes_is_entered) {
    const char* const first_storey_x_rows[] = {
        " │   1階  │        │    6.00│   650.3│   0.009│   108.4│    0.30│",
        " │   1階  │        │   0.000│   1.000│   0.300│   1.500│   1.500│",
        " │   1階  │        │       4.00 │      0.277 │      1.500 │      12.00 │       4.98 │",
        " │   1階  │        │       4.98 │       4.00 │       0.80 │           ＮＧ           │"};
    build_three_storeys(plywood);
    const closing_tables whole = print_closing_tables();
    int table = 0;
    for (const Lines* lines :
         {&whole.stiffness_ratio, &whole.factors, &whole.held, &whole.judgement})
        EXPECT_EQ(storey_rows(*lines, 1).front(), first_storey_x_rows[table++])
            << utf8_text(*lines);

    build_three_storeys(none);
    const closing_tables missing = print_closing_tables();
    for (int n : {1, 2})
        for (const std::string& row : storey_rows(missing.judgement, n))
            EXPECT_TRUE(holds_text(row, "│   評価不能(剛性率不明)   │")) << utf8_text({row});
    // Removing curves turns no verdict into ＯＫ.
    EXPECT_TRUE(std::none_of(missing.judgement.begin(), missing.judgement.end(),
                             [](const std::string& line) {
                                 return holds_text(line, "ＯＫ") || holds_text(line, "ＮＧ");
                             }))
        << utf8_text(missing.judgement);
    EXPECT_TRUE(holds(missing.stiffness_ratio,
                      "  ※ 3階 Ｘ方向：壁仕様のない耐力壁のため各階の剛性率を算定できません"))
        << utf8_text(missing.stiffness_ratio);
    EXPECT_TRUE(
        holds(missing.judgement,
              "  ※ 1階 Ｘ方向：3階の剛性が求まらず剛性率が不明のため保有水平耐力を評価できません"))
        << utf8_text(missing.judgement);

    vkcom.ai_inputs[0][0][0][5] = 1.5f;
    const closing_tables entered = print_closing_tables();
    EXPECT_EQ(
        storey_rows(entered.held, 1).front(),
        " │   1階  │        │       4.00 │      0.277 │    * 1.500 │      12.00 │       4.98 │")
        << utf8_text(entered.held);
    EXPECT_EQ(storey_rows(entered.judgement, 1).front(), first_storey_x_rows[3])
        << utf8_text(entered.judgement);
    EXPECT_TRUE(holds(entered.factors,
                      "  ※ 1階 Ｘ方向：保有水平耐力の算定には直接入力のＦｅｓ 1.500を用います"))
        << utf8_text(entered.factors);
}

// The third storey's walls on a curve whose lines 1 and 3 do not cross: its stiffness is
// the bilinear curve's own (Py/Dy where it leaves its initial straight line), and storey 1
// (rs 108.4 beside storey 2's 325.1) is judged by Rs = rs1 / mean of the three rs; a curve
// that gives no stiffness leaves the direction without Rs, never with rs 0 in the mean.
// Storey 3's X walls are 1.82 m long and 2.8 m high under QE 2 kN.
struct shaped_storey_case {
    const char* name;
    float curve[curve_points];       // kN per metre of wall
    float third_storey_stiffness;    // kN/rad, 0 for none
    float first_storey_ratio;        // Rs of storey 1
    const char* first_storey_verdict;
};

class shaped_third_storey : public ::testing::TestWithParam<shaped_storey_case> {
protected:
    OutputFixture output;
};

CASE_TEST(shaped_third_storey, gives_the_stiffness_its_shape_has_by_law) {
    const shaped_storey_case& c = GetParam();
    build_three_storeys(shaped, c.curve);
    const closing_tables tables = print_closing_tables();
    EXPECT_NEAR(diagnosis_results.storey_stiffness[2][0], c.third_storey_stiffness,
                0.002f * c.third_storey_stiffness);
    const std::string verdict = storey_rows(tables.judgement, 1).front();
    EXPECT_TRUE(holds_text(verdict, c.first_storey_verdict)) << utf8_text(tables.judgement);
    if (c.third_storey_stiffness > 0.0f) {
        EXPECT_NEAR(diagnosis_results.stiffness_ratio[0][0], c.first_storey_ratio, 0.002f);
    } else {
        EXPECT_TRUE(holds(tables.stiffness_ratio,
                          "  ※ 3階 Ｘ方向：剛性の求まらない荷重変形曲線のため各階の剛性率を算定できません"))
            << utf8_text(tables.stiffness_ratio);
        EXPECT_TRUE(holds_text(storey_rows(tables.judgement, 3).front(), "評価不能"))
            << utf8_text(tables.judgement);
    }
}

CASE_TABLE(curves, shaped_third_storey,
           vk_test::case_list(
               shaped_storey_case{
                   "three_lines_crossing",
                   {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f, 4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f},
                   1300.55f,
                   0.300f,
                   "ＮＧ"},
               shaped_storey_case{"elastic_perfectly_plastic",
                                  {0, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                                  3640.0f,
                                  0.1442f,
                                  "ＮＧ"},
               shaped_storey_case{"falling_after_the_maximum",
                                  {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0},
                                  3640.0f,
                                  0.1442f,
                                  "ＮＧ"},
               shaped_storey_case{"straight_to_the_maximum",
                                  {0, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1, 1.5f, 2, 3, 4, 6},
                                  182.0f,
                                  0.6198f,
                                  "ＯＫ"},
               shaped_storey_case{"straight_to_nine_tenths_of_the_maximum",
                                  {0, 1, 2, 3, 5, 7.5f, 8, 8, 7, 6, 5, 4},
                                  1820.0f,
                                  0.2419f,
                                  "ＮＧ"},
               shaped_storey_case{
                   "one_point", {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5460.0f, 0.1027f, "ＮＧ"},
               // Straight to a plateau, where the curve yields at once: a stiff storey 3
               // leaves storey 1 soft.
               shaped_storey_case{"plateau_at_four_tenths_to_five_thousandths",
                                  {0, 2.4f, 2.4f, 2.4f, 2.4f, 3, 3.6f, 4.8f, 6, 5.5f, 5, 4.5f},
                                  4368.0f,
                                  0.1242f,
                                  "ＮＧ"},
               shaped_storey_case{"plateau_at_half_to_one_fiftieth",
                                  {0, 3, 3, 3, 3, 3, 3, 3, 3, 4.5f, 6, 5},
                                  5460.0f,
                                  0.1028f,
                                  "ＮＧ"},
               shaped_storey_case{"spike_then_nothing_then_a_late_rise",
                                  {0, 3, 0, 0, 0, 0, 0, 0, 0, 2, 4, 6},
                                  5460.0f,
                                  0.1028f,
                                  "ＮＧ"},
               shaped_storey_case{"flat_from_the_first_point",
                                  {0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                                  10920.0f,
                                  0.0551f,
                                  "ＮＧ"},
               shaped_storey_case{"loaded_at_no_drift",
                                  {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                                  0.0f,
                                  0.0f,
                                  "評価不能(剛性率不明)"}),
           case_name{});

// One storey of the walls on a curve shape, judged against the required strength
// Qun = Ds Fes Qud (Fes 1: one storey, no eccentricity), Qud chosen so that the law puts X,
// with 1.82 m of wall, just short of its required strength and Y, with 3.64 m, above it.
// Pu and Ds by hand as in the curve evaluation's table of shapes (per metre: falling 5.4143
// kN, Ds 0.5714; one point late 1.8376 kN, Ds 0.4022): Pu X = 1.82 x that, Qun = Ds Qud.
struct judged_shape_case {
    const char* name;
    float curve[curve_points];  // kN per metre of wall
    float qud;                  // kN
    float qun, pu_x;            // kN; Pu Y is twice Pu X
    float score_x, score_y;
};

// The number a table cell prints, read whatever the locale.
double cell_number(const std::string& cell) {
    double value = 0.0;
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return value;
}

class judged_shape : public ::testing::TestWithParam<judged_shape_case> {
protected:
    OutputFixture output;
};

CASE_TEST(judged_shape, is_never_ok_where_the_law_finds_it_short) {
    const judged_shape_case& c = GetParam();
    build_storeys({shaped}, c.curve);
    for (int d = 0; d < 2; ++d) diagnosis_results.ultimate_seismic_force[d][1] = c.qud;
    const Lines judgement = print_closing_tables().judgement;
    const Lines rows = storey_rows(judgement, 1);
    ASSERT_EQ(rows.size(), 2u) << utf8_text(judgement);
    const float pu[2] = {c.pu_x, 2.0f * c.pu_x}, score[2] = {c.score_x, c.score_y};
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(utf8_text({rows[d]}));
        const std::vector<std::string> cells = figure_cells(rows[d]);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_NEAR(cell_number(cells[0]), c.qun, 0.0101);
        EXPECT_NEAR(cell_number(cells[1]), pu[d], 0.0101);
        EXPECT_NEAR(cell_number(cells[2]), score[d], 0.0001);
        EXPECT_EQ(cells[3], score[d] >= 1.0f ? "ＯＫ" : "ＮＧ");
    }
}

CASE_TABLE(
    shapes, judged_shape,
    vk_test::case_list(
        judged_shape_case{"three_lines_crossing",
                          {0, 1, 1.8f, 2.4f, 3.2f, 3.8f, 4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f},
                          29.34f,
                          8.12f,
                          8.00f,
                          0.98f,
                          1.96f},
        judged_shape_case{"rounded_rise",
                          {0, 1.6f, 2.8f, 3.6f, 4.6f, 5.3f, 5.7f, 6.0f, 6.0f, 5.7f, 5.0f, 4.0f},
                          44.28f,
                          10.24f,
                          10.08f,
                          0.98f,
                          1.96f},
        judged_shape_case{"elastic_perfectly_plastic",
                          {0, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                          73.07f,
                          11.09f,
                          10.92f,
                          0.98f,
                          1.97f},
        judged_shape_case{"falling_after_the_maximum",
                          {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0},
                          17.51f,
                          10.00f,
                          9.85f,
                          0.98f,
                          1.96f},
        judged_shape_case{"falling_after_the_maximum_scaled",
                          {0, 1.28f, 2.56f, 3.84f, 3.2f, 2.56f, 1.92f, 1.28f, 0.64f, 0, 0, 0},
                          11.21f,
                          6.40f,
                          6.31f,
                          0.98f,
                          1.96f},
        judged_shape_case{"straight_to_the_maximum",
                          {0, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1, 1.5f, 2, 3, 4, 6},
                          12.26f,
                          11.09f,
                          10.92f,
                          0.98f,
                          1.96f},
        judged_shape_case{"straight_to_nine_tenths_of_the_maximum",
                          {0, 1, 2, 3, 5, 7.5f, 8, 8, 7, 6, 5, 4},
                          33.59f,
                          13.69f,
                          13.49f,
                          0.98f,
                          1.96f},
        judged_shape_case{"one_point_early",
                          {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                          6.46f,
                          5.08f,
                          5.01f,
                          0.98f,
                          1.97f},
        judged_shape_case{"one_point_late",
                          {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0},
                          8.44f,
                          3.39f,
                          3.34f,
                          0.98f,
                          1.97f},
        judged_shape_case{"flat_from_the_first_point",
                          {0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                          127.53f,
                          11.09f,
                          10.92f,
                          0.98f,
                          1.97f},
        judged_shape_case{"stiffening",
                          {0, 0.2f, 0.5f, 0.9f, 2, 3.6f, 5, 6, 6, 5.5f, 5, 4.5f},
                          25.8f,
                          10.16f,
                          10.01f,
                          0.98f,
                          1.97f},
        judged_shape_case{"plateau_at_four_tenths_to_five_thousandths",
                          {0, 2.4f, 2.4f, 2.4f, 2.4f, 3, 3.6f, 4.8f, 6, 5.5f, 5, 4.5f},
                          60.45f,
                          8.76f,
                          8.63f,
                          0.98f,
                          1.97f},
        judged_shape_case{"plateau_at_half_to_one_fiftieth",
                          {0, 3, 3, 3, 3, 3, 3, 3, 3, 4.5f, 6, 5},
                          75.48f,
                          8.12f,
                          8.00f,
                          0.98f,
                          1.96f},
        judged_shape_case{"plateau_at_seven_tenths_from_two_thousandths",
                          {0, 2.1f, 4.2f, 4.2f, 4.2f, 4.2f, 5, 6, 5.5f, 5, 4.5f, 4},
                          48.96f,
                          9.42f,
                          9.28f,
                          0.98f,
                          1.96f},
        judged_shape_case{"spike_then_nothing_then_a_late_rise",
                          {0, 3, 0, 0, 0, 0, 0, 0, 0, 2, 4, 6},
                          61.60f,
                          5.17f,
                          5.09f,
                          0.98f,
                          1.96f},
        judged_shape_case{"peak_then_nothing_then_a_lower_rise",
                          {0, 6, 0, 0, 0, 0, 0, 0, 0, 2, 4, 5},
                          12.93f,
                          10.17f,
                          10.02f,
                          0.98f,
                          1.96f},
        judged_shape_case{"dip_below_after_the_peak_that_recovers",
                          {0, 1.24f, 2.07f, 2.48f, 1.86f, 1.90f, 2.27f, 2.31f, 1.65f, 1.24f, 0.83f, 0.41f},
                          8.09f,
                          4.10f,
                          4.04f,
                          0.98f,
                          1.97f},
        judged_shape_case{"two_falls_after_the_peak",
                          {0, 2, 4, 5, 3, 4, 6, 4, 5, 5.2f, 3, 2},
                          25.18f,
                          8.55f,
                          8.42f,
                          0.98f,
                          1.97f}),
    case_name{});

// A storey whose curve carries load at no drift has no stiffness: its verdict cell says so,
// as the note under the table does, instead of calling the storey one without curve.
TEST_F(storey_without_curve, loaded_at_no_drift_is_named_for_its_missing_stiffness) {
    const float loaded_at_no_drift[curve_points] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    build_storeys({shaped}, loaded_at_no_drift);
    const Lines judgement = print_closing_tables().judgement;
    EXPECT_EQ(storey_rows(judgement, 1), (Lines{" │   1階  │ Ｘ方向 │            │            │    "
                                                "        │  評価不能(剛性求まらず)  │",
                                                " │   1階  │ Ｙ方向 │            │            │    "
                                                "        │  評価不能(剛性求まらず)  │"}))
        << utf8_text(judgement);
    EXPECT_TRUE(
        holds(judgement,
              "  ※ 1階 Ｘ方向：剛性の求まらない荷重変形曲線のため保有水平耐力を評価できません"))
        << utf8_text(judgement);
}

const char* const no_make_up = "壁仕様のない耐力壁";

CASE_TABLE(
    cases, storey_judgement,
    vk_test::case_list(
        storey_case{"wall_without_make_up", {none}, {no_make_up}, {false}, "1"},
        storey_case{"make_up_names_no_entry",
                    {no_entry},
                    {"荷重変形曲線のない壁仕様（No.1）"},
                    {false},
                    "1"},
        storey_case{"entries_hold_no_curve",
                    {entries_without_curve},
                    {"荷重変形曲線のない壁仕様（No.2）"},
                    {false},
                    "1"},
        // One storey's missing stiffness leaves the other without stiffness ratio.
        storey_case{"curve_above_none_below",
                    {entries_without_curve, plywood},
                    {"荷重変形曲線のない壁仕様（No.2）", nullptr},
                    {false, true},
                    "1"},
        storey_case{
            "curve_below_none_above", {plywood, none}, {nullptr, no_make_up}, {true, false}, "2"},
        storey_case{
            "curves_on_both", {plywood, plywood}, {nullptr, nullptr}, {true, true}, nullptr},
        // The brace without curve weakens the storey but leaves it a curve, and a stiffness
        // short of the whole.
        storey_case{"part_of_the_make_up_without_curve",
                    {plywood_and_brace, no_entry},
                    {"荷重変形曲線のない壁仕様（No.4）", "荷重変形曲線のない壁仕様（No.1）"},
                    {true, false},
                    "1,2"},
        storey_case{"part_of_the_make_up_without_curve_alone",
                    {plywood_and_brace},
                    {"荷重変形曲線のない壁仕様（No.4）"},
                    {true},
                    nullptr}),
    case_name{});

}  // namespace
