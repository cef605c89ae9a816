#include "tests/support/print_readback.h"

#include "model/building_model.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <locale>
#include <memory>
#include <optional>
#include <sstream>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vk_test {
namespace {

// Output of a command, with its exit status.
struct command_output {
    std::string bytes;
    int status = -1;
};

command_output run_command(const std::string& command) {
    command_output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.bytes.append(buffer, n);
    result.status = pclose(pipe);
    return result;
}

// A native path in single quotes for the shell.
std::string shell_quoted(const std::string& native) {
    std::string text = "'";
    for (char c : native) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::vector<std::string> split(const std::string& bytes, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find(separator, start)) != std::string::npos;
         start = end + 1)
        parts.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) parts.push_back(bytes.substr(start));
    return parts;
}

// The value of the attribute `name="..."` in an element's opening tag, as a number read
// with a decimal point whatever the locale.
double attribute(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return 0.0;
    std::istringstream in(tag.substr(at + name.size() + 3));
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return value;
}

PdfTextBox box_of(const std::string& tag) {
    return {attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"),
            attribute(tag, "yMax"), ""};
}

std::string unescaped_xml(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    std::string plain = text;
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = plain.find(entity)) != std::string::npos;)
            plain.replace(at, std::string(entity).size(), character);
    return plain;
}

// The text of the attribute `name="..."` in an element's opening tag; empty when absent.
std::string attribute_text(const std::string& tag, const std::string& name) {
    const std::size_t at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 3;
    return tag.substr(start, tag.find('"', start) - start);
}

// The affine map of an SVG element: page x = a x + c y + e, page y = b x + d y + f.
struct svg_transform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    PdfLineSegment segment(double x0, double y0, double x1, double y1) const {
        return {a * x0 + c * y0 + e, b * x0 + d * y0 + f, a * x1 + c * y1 + e, b * x1 + d * y1 + f};
    }
};

svg_transform transform_of(const std::string& tag) {
    svg_transform t;
    const std::string text = attribute_text(tag, "transform");
    if (text.rfind("matrix(", 0) != 0) return t;
    std::istringstream in(text.substr(7));
    in.imbue(std::locale::classic());
    char comma = 0;
    in >> t.a >> comma >> t.b >> comma >> t.c >> comma >> t.d >> comma >> t.e >> comma >> t.f;
    return t;
}

// The straight pieces of an SVG path of moves, lines, cubic curves (as four chords each) and
// closings, mapped through `t`.
void add_path_segments(const std::string& path, const svg_transform& t,
                       std::vector<PdfLineSegment>& segments) {
    std::istringstream in(path);
    in.imbue(std::locale::classic());
    double x = 0, y = 0, start_x = 0, start_y = 0;
    auto line_to = [&](double to_x, double to_y) {
        segments.push_back(t.segment(x, y, to_x, to_y));
        x = to_x;
        y = to_y;
    };
    for (std::string command; in >> command;) {
        if (command == "M") {
            in >> x >> y;
            start_x = x;
            start_y = y;
        } else if (command == "L") {
            double to_x = 0, to_y = 0;
            in >> to_x >> to_y;
            line_to(to_x, to_y);
        } else if (command == "C") {
            double p[6] = {};
            for (double& v : p) in >> v;
            const double x0 = x, y0 = y;
            for (double step = 1; step <= 4; ++step) {
                const double s = step / 4, r = 1 - s;
                line_to(r * r * r * x0 + 3 * r * r * s * p[0] + 3 * r * s * s * p[2] + s * s * s * p[4],
                        r * r * r * y0 + 3 * r * r * s * p[1] + 3 * r * s * s * p[3] + s * s * s * p[5]);
            }
        } else if (command == "Z") {
            line_to(start_x, start_y);
        }
    }
}

// A sheet rendered in grey as a binary PGM: its size and its pixels row by row; empty when
// the file cannot be read.
struct grey_sheet {
    int width = 0;
    int height = 0;
    std::string pixels;

    bool inked(int x, int y) const {
        constexpr unsigned char ink = 224;
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < ink;
    }
};

grey_sheet read_grey_sheet(const std::string& pgm_path) {
    const std::string bytes = read_file_bytes(pgm_path);
    grey_sheet sheet;
    int maximum = 0, header_size = 0;
    if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &sheet.width, &sheet.height, &maximum, &header_size) != 3)
        return {};
    // One blank after the maximum value, then the pixels row by row.
    sheet.pixels = bytes.substr(std::min(bytes.size(), static_cast<std::size_t>(header_size) + 1));
    if (sheet.pixels.size() < static_cast<std::size_t>(sheet.width) * sheet.height) return {};
    return sheet;
}

// Whether a sheet rendered in grey has a dark pixel within `band` pixels of an edge.
bool inked_near_edges(const std::string& pgm_path, int band) {
    const grey_sheet sheet = read_grey_sheet(pgm_path);
    if (sheet.pixels.empty()) return true;
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            const bool in_band = x < band || y < band || x >= sheet.width - band || y >= sheet.height - band;
            if (in_band && sheet.inked(x, y)) return true;
        }
    return false;
}

// The text of each page of the PDF as the PDF reader extracts it, CP932; empty when the PDF
// cannot be read.
std::vector<std::string> pdf_extracted_pages(const std::string& pdf_path, bool physical_layout) {
    const std::string options = physical_layout ? "-q -layout " : "-q ";
    command_output text =
        run_command("pdftotext " + options + shell_quoted(platform::native_path(pdf_path)) + " - 2>/dev/null");
    if (text.status != 0) return {};
    return split(platform::utf8_to_cp932(text.bytes), '\f');
}

}  // namespace

PageSetupAnswer::PageSetupAnswer(int start_page, int page_number_mode, int split_x, int split_y) {
    page_setup_dialog_hook = [=] {
        vkcom.start_page_number = start_page;
        vkcom.page_number_print_mode = page_number_mode;
        vkcom.plan_split_unit[0] = split_x < 0 ? 0 : split_x;
        vkcom.plan_split_unit[1] = split_y < 0 ? 0 : split_y;
        ++times_shown;
        return true;
    };
}

PageSetupAnswer::~PageSetupAnswer() {
    page_setup_dialog_hook = nullptr;
}

void begin_printed_report() {
    begin_print_document();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    set_line_count(6);
    setup_figure_extent(0);
}

bool holds(const std::string& text, const std::string& wanted) { return text.find(wanted) != std::string::npos; }

int occurrences(const std::string& text, const std::string& wanted) {
    int count = 0;
    for (std::size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + wanted.size())) ++count;
    return count;
}

std::vector<std::string> pdf_page_texts(const std::string& pdf_path, bool physical_layout) {
    std::vector<std::string> pages;
    for (const std::string& page : pdf_extracted_pages(pdf_path, physical_layout)) {
        std::string kept;
        for (char c : page)
            if (c != ' ' && c != '\n' && c != '\r') kept += c;
        pages.push_back(kept);
    }
    return pages;
}

std::vector<std::vector<std::string>> pdf_page_lines(const std::string& pdf_path) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& page : pdf_extracted_pages(pdf_path, true)) pages.push_back(split(page, '\n'));
    return pages;
}

namespace {

// The sheets of the PDF as the reader lays out their text, words and lines in UTF-8; empty
// when it cannot be read.
std::vector<PdfSheetLayout> utf8_sheet_layouts(const std::string& pdf_path) {
    command_output xhtml = run_command("pdftotext -q -bbox-layout " +
                                       shell_quoted(platform::native_path(pdf_path)) + " - 2>/dev/null");
    std::vector<PdfSheetLayout> sheets;
    if (xhtml.status != 0) return sheets;
    const std::string& text = xhtml.bytes;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = text.substr(at, end - at + 1);
        if (tag.rfind("<page ", 0) == 0) {
            sheets.push_back({attribute(tag, "width"), attribute(tag, "height"), {}, {}});
        } else if (sheets.empty()) {
            continue;
        } else if (tag.rfind("<line ", 0) == 0) {
            sheets.back().lines.push_back(box_of(tag));
        } else if (tag.rfind("<word ", 0) == 0) {
            PdfTextBox word = box_of(tag);
            const std::size_t close = text.find("</word>", end);
            word.text = unescaped_xml(text.substr(end + 1, close - end - 1));
            sheets.back().words.push_back(word);
            if (!sheets.back().lines.empty()) sheets.back().lines.back().text += word.text;
        }
    }
    return sheets;
}

// The text grid of the report pages on an A4 sheet, in points: the sheet's margin, and the
// width and height of one cell (a full-width character takes two cells).
constexpr double grid_margin = 72.0 * 6.0 / 25.4;
constexpr double grid_column = 4.4088;
constexpr double grid_row = pdf_report_row_height;

// Cells a UTF-8 text takes as the report pages print it: one for ASCII and half-width kana,
// two for every other character.
int text_cells(const std::string& text) {
    int cells = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const bool half_width_kana = text.compare(i, 2, "\xEF\xBD") == 0
                                         ? static_cast<unsigned char>(text[i + 2]) >= 0xA1
                                         : text.compare(i, 2, "\xEF\xBE") == 0 &&
                                               static_cast<unsigned char>(text[i + 2]) <= 0x9F;
        cells += lead < 0x80 || half_width_kana ? 1 : 2;
        i += length;
    }
    return cells;
}

int grid_cell(double points, double cell) {
    return std::max(0, static_cast<int>(std::lround((points - grid_margin) / cell)));
}

// The words of one printed line, each at its cell, in UTF-8.
std::string grid_line(std::vector<PdfTextBox> words) {
    std::sort(words.begin(), words.end(),
              [](const PdfTextBox& a, const PdfTextBox& b) { return a.left < b.left; });
    std::string line;
    int end = 0;
    for (const PdfTextBox& word : words) {
        const int column = line.empty() ? grid_cell(word.left, grid_column)
                                        : std::max(grid_cell(word.left, grid_column), end + 1);
        line.append(static_cast<std::size_t>(column - end), ' ');
        line += word.text;
        end = column + text_cells(word.text);
    }
    return line;
}

// The lines of a sheet: a word joins the line of the word above which its middle stands
// within, the words taken from the top.
std::vector<std::string> sheet_grid_lines(std::vector<PdfTextBox> words) {
    std::stable_sort(words.begin(), words.end(),
                     [](const PdfTextBox& a, const PdfTextBox& b) { return a.top < b.top; });
    std::vector<std::string> lines;
    int row = -1;
    for (std::size_t first = 0; first < words.size();) {
        std::size_t next = first + 1;
        while (next < words.size() && (words[next].top + words[next].bottom) / 2 <= words[first].bottom) ++next;
        const int line_row = std::max(grid_cell(words[first].top, grid_row), row + 1);
        lines.resize(lines.size() + static_cast<std::size_t>(line_row - row - 1));
        lines.push_back(grid_line({words.begin() + first, words.begin() + next}));
        row = line_row;
        first = next;
    }
    return lines;
}

}  // namespace

std::vector<PdfSheetLayout> pdf_sheet_layouts(const std::string& pdf_path) {
    std::vector<PdfSheetLayout> sheets = utf8_sheet_layouts(pdf_path);
    for (PdfSheetLayout& sheet : sheets) {
        for (PdfTextBox& line : sheet.lines) line.text = platform::utf8_to_cp932(line.text);
        for (PdfTextBox& word : sheet.words) word.text = platform::utf8_to_cp932(word.text);
    }
    return sheets;
}

std::vector<std::vector<std::string>> pdf_grid_lines(const std::string& pdf_path) {
    std::vector<std::vector<std::string>> sheets;
    for (const PdfSheetLayout& sheet : utf8_sheet_layouts(pdf_path)) sheets.push_back(sheet_grid_lines(sheet.words));
    return sheets;
}

namespace {

// The lines stroked in a piece of SVG: glyphs are filled outlines; a drawn line is stroked
// and not filled.
std::vector<PdfLineSegment> stroked_segments(const std::string& svg, std::size_t from, std::size_t to) {
    std::vector<PdfLineSegment> segments;
    for (std::size_t at = svg.find("<path ", from); at < to; at = svg.find("<path ", at + 1)) {
        const std::string tag = svg.substr(at, svg.find('>', at) - at + 1);
        const std::string style = attribute_text(tag, "style");
        if (style.find("fill:none") == std::string::npos || style.find("stroke:none") != std::string::npos)
            continue;
        add_path_segments(attribute_text(tag, "d"), transform_of(tag), segments);
    }
    return segments;
}

// The PDF's sheets `first` to `last` (from 1; 0 for every sheet) as an SVG file in `folder`,
// read back; empty when they cannot be rendered.
std::string pdf_sheets_as_svg(const std::string& pdf_path, int first, int last, const TempFolder& folder) {
    const std::string svg = folder.file("sheets.svg");
    const std::string range =
        first > 0 ? "-f " + std::to_string(first) + " -l " + std::to_string(last) + " " : std::string();
    run_command("pdftocairo -q -svg " + range + shell_quoted(platform::native_path(pdf_path)) + " " +
                shell_quoted(platform::native_path(svg)));
    return read_file_bytes(platform::native_path(svg));
}

}  // namespace

std::vector<PdfLineSegment> pdf_sheet_line_segments(const std::string& pdf_path, int sheet) {
    const TempFolder folder;
    const std::string svg = pdf_sheets_as_svg(pdf_path, sheet, sheet, folder);
    return stroked_segments(svg, 0, svg.size());
}

std::vector<std::vector<PdfLineSegment>> pdf_line_segments(const std::string& pdf_path) {
    const TempFolder folder;
    const std::string svg = pdf_sheets_as_svg(pdf_path, 0, 0, folder);
    std::vector<std::vector<PdfLineSegment>> sheets;
    // A document of several sheets holds each in a <page> element; one of a single sheet is
    // that sheet.
    for (std::size_t at = svg.find("<page>"); at != std::string::npos; at = svg.find("<page>", at + 1))
        sheets.push_back(stroked_segments(svg, at, std::min(svg.find("</page>", at), svg.size())));
    if (sheets.empty() && !svg.empty()) sheets.push_back(stroked_segments(svg, 0, svg.size()));
    return sheets;
}

bool segment_crosses_box(const PdfLineSegment& segment, const PdfTextBox& box, double tolerance) {
    const double left = box.left + tolerance, right = box.right - tolerance;
    const double top = box.top + tolerance, bottom = box.bottom - tolerance;
    if (left >= right || top >= bottom) return false;
    // The part of the segment inside the box, as the range [enter, leave] of its parameter.
    const double dx = segment.x1 - segment.x0, dy = segment.y1 - segment.y0;
    double enter = 0.0, leave = 1.0;
    const double sides[4][2] = {{-dx, segment.x0 - left}, {dx, right - segment.x0},
                                {-dy, segment.y0 - top}, {dy, bottom - segment.y0}};
    for (const auto& [towards, room] : sides) {
        if (towards == 0.0) {
            if (room < 0.0) return false;
            continue;
        }
        const double at = room / towards;
        if (towards < 0.0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
    }
    return enter < leave;
}

bool boxes_overlap(const PdfTextBox& a, const PdfTextBox& b, double tolerance) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > tolerance &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > tolerance;
}

std::vector<int> pdf_sheets_inked_near_edges(const std::string& pdf_path, double millimetres,
                                             int& sheets_read) {
    constexpr int pixels_per_inch = 36;
    const TempFolder folder;
    run_command("pdftoppm -q -gray -r " + std::to_string(pixels_per_inch) + " " +
                shell_quoted(platform::native_path(pdf_path)) + " " +
                shell_quoted(platform::native_path(folder.file("sheet"))));
    std::vector<std::string> renderings;
    for (const auto& entry : std::filesystem::directory_iterator(platform::native_path(folder.path())))
        renderings.push_back(entry.path().string());
    std::sort(renderings.begin(), renderings.end());
    sheets_read = static_cast<int>(renderings.size());
    // Whole pixels that lie inside the band.
    const int band = static_cast<int>(millimetres / 25.4 * pixels_per_inch);
    std::vector<int> inked;
    for (std::size_t i = 0; i < renderings.size(); ++i)
        if (inked_near_edges(renderings[i], band)) inked.push_back(static_cast<int>(i) + 1);
    return inked;
}

std::optional<PdfTextBox> pdf_ink_box_below(const std::string& pdf_path, int page, double top) {
    constexpr int pixels_per_inch = 72;  // one pixel a point
    const TempFolder folder;
    const std::string number = std::to_string(page);
    run_command("pdftoppm -q -gray -singlefile -r " + std::to_string(pixels_per_inch) + " -f " + number +
                " -l " + number + " " + shell_quoted(platform::native_path(pdf_path)) + " " +
                shell_quoted(platform::native_path(folder.file("sheet"))));
    const grey_sheet sheet = read_grey_sheet(folder.file("sheet.pgm"));
    std::optional<PdfTextBox> box;
    for (int y = std::max(0, static_cast<int>(top) + 1); y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            if (!sheet.inked(x, y)) continue;
            if (!box) box = PdfTextBox{double(x), double(y), double(x + 1), double(y + 1), ""};
            box->left = std::min(box->left, double(x));
            box->right = std::max(box->right, double(x + 1));
            box->bottom = double(y + 1);
        }
    return box;
}

bool pdf_page_to_png(const std::string& pdf_path, int page, const std::string& png_path) {
    const std::string number = std::to_string(page);
    std::string stem = platform::native_path(png_path);
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    return run_command("pdftoppm -q -png -r 50 -singlefile -f " + number + " -l " + number + " " +
                       shell_quoted(platform::native_path(pdf_path)) + " " + shell_quoted(stem))
               .status == 0;
}

std::string rebuilt_cell_row(const platform::CanvasRecorder& recorder, int y, int origin_x,
                             int cell_width) {
    std::map<int, std::string> by_column;
    for (const platform::CanvasRecord& record : recorder.records())
        if (record.operation == "text_out" && record.arguments.at(1) == y)
            by_column[(record.arguments.at(0) - origin_x) / cell_width] = record.text;
    std::string row;
    for (const auto& [column, text] : by_column) {
        if (static_cast<int>(row.size()) < column) row.resize(column, ' ');
        row.replace(column, text.size(), text);
    }
    return row;
}

namespace {

std::string ezdxf_python() { return VK_EZDXF_PYTHON; }

const char* const no_ezdxf_python = "no Python 3 that imports ezdxf was found when the tests were built";
const char* const dxf_readback_script = "support/dxf_readback.py";

// One DXF reader for the whole test process: starting the interpreter and its DXF library
// costs far more than reading a test's file, so the reader stays and reads one file per line
// of its input (dxf_readback.py --each-line). It ends with the process.
class DxfReader {
public:
    DxfReader() = default;
    DxfReader(const DxfReader&) = delete;
    DxfReader& operator=(const DxfReader&) = delete;
    ~DxfReader() { stop(); }

    // What the reader saw in the file, or nothing when the reader could not be run or ended
    // before it answered.
    std::optional<DxfReadback> read(const std::string& native_path) {
        if (native_path.find('\n') != std::string::npos) return std::nullopt;
        if (answers_ == nullptr && !start()) return std::nullopt;
        const std::string request = native_path + "\n";
        if (send(socket_, request.data(), request.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(request.size())) {
            stop();
            return std::nullopt;
        }
        DxfReadback readback;
        char* line = nullptr;
        std::size_t capacity = 0;
        for (ssize_t length; (length = getline(&line, &capacity, answers_)) > 0;) {
            std::string text(line, static_cast<std::size_t>(length));
            if (text.back() == '\n') text.pop_back();
            if (text.compare(0, end_marker.size(), end_marker) == 0) {
                const int status = std::atoi(text.c_str() + end_marker.size());
                if (status != 0)
                    readback = {{}, std::string(dxf_readback_script) + " failed with status " + std::to_string(status)};
                std::free(line);
                return readback;
            }
            readback.lines.push_back(std::move(text));
        }
        std::free(line);
        stop();
        return std::nullopt;
    }

private:
    // The line after a file's lines: a NUL byte, which no listed line holds, "END " and the
    // reader's status for the file.
    inline static const std::string end_marker{"\0END ", 5};

    bool start() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
        const std::string script = std::string(VK_TEST_SOURCE_DIR) + "/" + dxf_readback_script;
        const std::string python = ezdxf_python();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        char* const arguments[] = {const_cast<char*>(python.c_str()), const_cast<char*>(script.c_str()),
                                   const_cast<char*>("--each-line"), nullptr};
        const int spawned = posix_spawn(&child_, python.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (spawned != 0) {
            close(ends[0]);
            child_ = -1;
            return false;
        }
        socket_ = ends[0];
        answers_ = fdopen(dup(socket_), "r");
        if (answers_ == nullptr) stop();
        return answers_ != nullptr;
    }

    void stop() {
        if (answers_ != nullptr) std::fclose(answers_);
        if (socket_ >= 0) close(socket_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
        answers_ = nullptr;
        socket_ = -1;
        child_ = -1;
    }

    pid_t child_ = -1;
    int socket_ = -1;
    FILE* answers_ = nullptr;
};

}  // namespace

DxfReadback run_ezdxf_script(const std::string& script, const std::vector<std::string>& arguments) {
    DxfReadback readback;
    const std::string python = ezdxf_python();
    if (python.empty()) {
        readback.error = no_ezdxf_python;
        return readback;
    }
    std::string command = shell_quoted(python) + " " + shell_quoted(std::string(VK_TEST_SOURCE_DIR) + "/" + script);
    for (const std::string& argument : arguments) command += " " + shell_quoted(argument);
    command_output output = run_command(command);
    if (output.status != 0) {
        readback.error = script + " failed with status " + std::to_string(output.status);
        return readback;
    }
    readback.lines = split(output.bytes, '\n');
    return readback;
}

DxfReadback read_back_dxf(const std::string& dxf_path) {
    if (ezdxf_python().empty()) return {{}, no_ezdxf_python};
    static DxfReader reader;
    const std::string native = platform::native_path(dxf_path);
    if (std::optional<DxfReadback> readback = reader.read(native)) return *readback;
    return run_ezdxf_script(dxf_readback_script, {native});
}

}  // namespace vk_test
