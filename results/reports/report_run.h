// What the two printed reports share while they run: the document begun by the first block
// that prints, a text laid at a fixed cell of the page, the storey captions of the plans,
// and the plan sections that print a storey's plan window by window, on whole pages or two
// to a page with the storey's table under the last one.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Where report text stands on the page grid: from column 10, the first row under the page
// header being row 6.
constexpr int report_text_column = 10;
constexpr int report_first_row = 6;

// Grid spans per page window of a split plan, in X and in Y: filled whenever a report sets
// up the split of its plans.
extern int report_window_step_x;
extern int report_window_step_y;

// One run of a report: one pass, or a counting pass and then the printing pass when the
// report has a cover or a contents page (which shows the counted pages).
struct report_run {
    int pass_count = 1;
    int pass = 0;
    // Rows already used on the current page by texts stacked one under another.
    int row_offset = 0;
};

// Prints one section of a report inside an output_selection_scope: the zone and analysis
// case it leaves loaded and the floor areas it fills are back before the next section
// prints.
void print_section_kept(const std::function<void()>& print_section);

// Begins the printed document unless the run has begun it.
void begin_report_document();
// Begins a block of the report on a page of its own: the document when needed, then a new
// page when the page holds output.
void begin_report_block();
// Ends the document when the run began one and clears the run's document state. Returns 0
// when the document reached its printer or file or none was begun, 1 when it did not, 2
// when its page set-up was cancelled.
int end_report_document();

// Splits the following plans into page windows of the page settings' spans (non-zero) or
// into one window over the whole grid (zero).
void set_report_page_split(int use_split_units);

// Fills the default text target with the writer's lines and prints it from cell (column,
// row) of the 126 x 93 grid, or of the 126 x 87 grid for the wide variant. Returns the
// number of lines printed.
int print_text_at(int column, int row, const std::function<void()>& write_lines);
int print_wide_text_at(int column, int row, const std::function<void()>& write_lines);
// A block of text on a page of its own from cell (10, row); the page then holds output.
void print_text_block(int row, const std::function<void()>& write_lines);

// The levels a storey loop of the report visits, from `top` down to the first storey;
// a first storey that is not of timber is left out.
std::vector<int> report_levels_down(int top);
// The highest level printed: the penthouse when there is one, else the top storey.
int report_top_level();

// Which caption the plan at the top of a level carries: its roof, the penthouse roof, or
// the floor of the storey above.
enum class plan_caption_form { roof, penthouse, floor };
plan_caption_form plan_caption_form_of(int level);
// "  2 階 ( 屋根 )", "  PH 階 ( 屋根 )" or "  1 階 ( 2 階床 )".
std::string plan_caption(int level);
// The storey itself: "  2 階", or "  PH 階" for a penthouse that is not numbered.
std::string storey_caption(int level);

// One page window of a storey's plan: the level, the window's first grid indices, whether
// it is the storey's first window and whether it takes the upper half of a page.
struct plan_window {
    int level = 0;
    int x = 0;
    int y = 0;
    bool first_of_level = false;
    bool upper_half = true;
};

// A plan section: the lines above each window (section heading, storey caption) and the
// plan drawn into the window's view.
struct plan_section {
    std::function<void(const plan_window&)> write_lines;
    std::function<void(const plan_window&)> draw;
};

// A half-page section also prints each storey's table after its last window: under that
// window when it took the upper half (from `lower_table_row`), else on a page of its own.
struct half_page_plan_section : plan_section {
    std::function<void(int level, bool upper_half)> write_table;
    int lower_table_row = 48;
    bool wide_table = false;  // printed on the 126 x 87 grid
};

// Every window of every level on a page of its own, the lines from row 6 and the plan as
// large as the page lets it stand under them. A direction the page settings leave whole is
// split where the plan's spans would be too narrow for their texts.
void print_full_page_plans(const std::vector<int>& levels, const plan_section& section);
// Two windows to a page, upper then lower; each level starts on a new page. A direction
// the page settings leave whole is split as for the full-page plans.
void print_half_page_plans(const std::vector<int>& levels, const half_page_plan_section& section);

// Starts a new page when the page holds output, and marks the new one empty.
void start_pending_report_page();

// "2.2.4" of both reports, on pages of its own: with roof input the projected-area figures
// of X and Y on a page each and the area tables on a third; without, the simplified
// elevations of both directions on one page. The heading records contents entry
// `contents_entry` unless it is negative.
void print_projected_area_pages(int contents_entry);

// Whether the roof over the level (the roof block of the storey above it) holds any roof
// plane, beam, strut, support line or load polygon.
bool roof_level_has_items(int level);

// One page window of a framing elevation: the frames along X (direction 0, on Y grid line
// `line`) or along Y (direction 1, on X grid line `line`), from grid index `start` along the
// frame; whether it is the section's first window and whether it takes a page's upper half.
struct elevation_window {
    int direction = 0;
    int line = 0;
    int start = 0;
    bool first_of_section = false;
    bool upper_half = true;
};

// An elevation section: the lines above an upper-half window, the elevation drawn into the
// window's view, and what follows each figure on its page.
struct elevation_section {
    std::function<void(const elevation_window&)> write_lines;
    std::function<void(const elevation_window&)> draw;
    std::function<void(const elevation_window&)> after_figure;
};

// Every frame of both directions window by window, two windows to a page, each figure
// captioned with its direction and grid line ("Ｘ方向  Y1 通り"); a direction the page
// settings leave whole is split where the frame's spans would be too narrow for their texts.
// The plans that follow are not split.
void print_elevations(const elevation_section& section);
