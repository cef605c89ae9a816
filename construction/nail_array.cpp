#include "construction/nail_array.h"

#include "platform/c_locale.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Beyond this many nail positions on a side or stud lines the board is not a real one
// (a pitch typed in hundredths of a millimetre), and the sums would run for hours.
constexpr double most_positions = 1000.0;

// One line of nails parallel to a board side: its position and how many nails it carries.
struct nail_line {
    float position;
    int count;
};

struct nail_layout {
    int arrangement;
    bool studs;
    float nail_span_x;               // Wn: between the outer nail columns
    float nail_span_y;               // Hn: between the outer nail rows
    int row_stud_count;              // c: nails of a row crossing the studs
    std::vector<nail_line> columns;  // nail columns across the board, then the stud lines
    int column_positions;            // how many of `columns` are nail columns
    std::vector<nail_line> rows;
};

// The n + 1 nail lines over a span of n pitches (rounded up): 0, g, g + p, ...,
// g + (n - 2) p and the span, the two end gaps g alike.
std::vector<float> line_positions(float span, float pitch, int spaces) {
    const float end_gap = (span - float(spaces - 2) * pitch) / 2.0f;
    std::vector<float> positions{0.0f};
    for (int k = 0; k <= spaces - 2; ++k) positions.push_back(end_gap + float(k) * pitch);
    positions.push_back(span);
    return positions;
}

int inner_column_count(int arrangement) {
    switch (arrangement) {
        case arrangement_kawa:
            return 0;
        case arrangement_yama:
            return 1;
        default:
            return 2;
    }
}

int stud_line_count(const nail_layout& layout, int row_spaces) {
    if (!layout.studs) return 0;
    switch (layout.arrangement) {
        case arrangement_kawa:
            return row_spaces + 1;
        case arrangement_yama:
            return row_spaces;
        case arrangement_hi:
            return row_spaces - 1;
        default:
            return 0;
    }
}

int row_count(const nail_layout& layout, int row, int last_row, int column_spaces) {
    const int full_row = column_spaces + 1;
    const int c = layout.row_stud_count;
    if (row == 0) return layout.arrangement == arrangement_kawa ? c : full_row;
    if (row == last_row)
        return layout.arrangement == arrangement_kawa || layout.arrangement == arrangement_yama
                   ? c
                   : full_row;
    return layout.arrangement == arrangement_kuchi ? 2 : c;
}

// True when row `row` carries the nails of the stud lines.
bool row_crosses_studs(const nail_layout& layout, int row, int last_row) {
    if (!layout.studs) return false;
    switch (layout.arrangement) {
        case arrangement_kawa:
            return true;
        case arrangement_yama:
            return row != 0;
        case arrangement_hi:
            return row != 0 && row != last_row;
        default:
            return false;
    }
}

// Count-weighted centre of the lines; stud lines enter only with more than one nail.
float centre_of(const std::vector<nail_line>& lines, int plain_lines) {
    float moment = 0.0f;
    float nails = 0.0f;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (i >= plain_lines && lines[i].count <= 1) continue;
        moment += float(lines[i].count) * lines[i].position;
        nails += float(lines[i].count);
    }
    return nails > 0.0f ? moment / nails : 0.0f;
}

float second_moment(const std::vector<nail_line>& lines, float centre) {
    float sum = 0.0f;
    for (const nail_line& line : lines) {
        const float offset = line.position - centre;
        sum += float(line.count) * offset * offset;
    }
    return sum;
}

// The ultimate coefficient's two sums over the nails that carry the ultimate state.
struct ultimate_sums {
    float s1 = 0.0f;
    float s2 = 0.0f;
    float shifted_x, shifted_y, rho, q;

    void add(float x, float y, int times) {
        const float dx = x - shifted_x;
        const float dy = y - shifted_y;
        const float d1 = std::sqrt(q * q * dy * dy + dx * dx);
        const float d2 = std::sqrt(rho * rho * dx * dx + dy * dy);
        if (d1 > 0.0f) s1 += float(times) * dx * dx / d1;
        if (d2 > 0.0f) s2 += float(times) * dy * dy / d2;
    }
};

// Cxy from the nails of the edge columns, the first row and the stud lines; false when their
// sums vanish.
bool ultimate_coefficient(const nail_layout& layout, float xc, float yc, float sx, float sy,
                          float area, float zxy, float& cxy) {
    ultimate_sums sums;
    sums.shifted_x = 1.212f * xc - 0.106f * layout.nail_span_x;
    sums.shifted_y = 1.212f * yc - 0.106f * layout.nail_span_y;
    sums.rho = sx <= sy ? 1.285f * sy / sx : sy / (1.285f * sx);
    sums.q = 1.0f / sums.rho;
    const int last_row = int(layout.rows.size()) - 1;
    // Both edge columns alike: the first one counted twice.
    for (const nail_line& row : layout.rows) sums.add(0.0f, row.position, 2);
    if (layout.arrangement != arrangement_kawa) {
        const int times = layout.arrangement == arrangement_yama ? 1 : 2;
        for (int c = 1; c + 1 < layout.column_positions; ++c)
            sums.add(layout.columns[c].position, 0.0f, times);
    }
    for (int r = 0; r <= last_row; ++r) {
        if (!row_crosses_studs(layout, r, last_row)) continue;
        const float y = layout.rows[r].position;
        for (size_t s = layout.column_positions; s < layout.columns.size(); ++s) {
            const float x = layout.columns[s].position;
            const float dx = x - sums.shifted_x;
            const float dy = y - sums.shifted_y;
            if (dx * dx < 1.0f && dy * dy < 1.0f) continue;
            sums.add(x, y, 1);
        }
    }
    const float total = sums.s1 + sums.s2;
    if (!(total > 0.0f)) return false;
    const float d = 2.0f * (sums.s1 - sums.s2) / total;
    const float f = 0.906f * d * d + 0.068f * d + 0.998f;
    cxy = (0.941f * total / (2.0f * f * area)) / zxy;
    return true;
}

// The value as "%.3f" prints it, read back.
float rounded_to_thousandths(float value) {
    const std::string text = platform::format_text("%.3f", value);
    return float(platform::c_strtod(text.c_str(), nullptr));
}

int spaces_over(float span, float pitch, int& spaces) {
    const double count = std::ceil(double(span) / double(pitch));
    if (!(count <= most_positions)) return -1;
    spaces = int(count);
    return 0;
}

int build_layout(int arrangement, float width, float pitch, float stud_pitch, float end_distance,
                 int column_spaces, int row_spaces, nail_layout& layout) {
    layout.arrangement = arrangement;
    layout.studs = stud_pitch > 0.0f;
    layout.row_stud_count = 2;
    int stud_lines = 0;
    if (layout.studs) {
        const double per_stud = double(width) / double(stud_pitch);
        if (!(per_stud + 1.0 <= most_positions)) return -1;
        layout.row_stud_count = int(std::floor(per_stud + 1.0));
        stud_lines = std::max(0, int(std::floor(per_stud - 1.0)));
    }
    const std::vector<float> xs = line_positions(layout.nail_span_x, pitch, column_spaces);
    const int inner = inner_column_count(arrangement);
    for (int c = 0; c < int(xs.size()); ++c) {
        const bool edge = c == 0 || c + 1 == int(xs.size());
        layout.columns.push_back({xs[c], edge ? row_spaces + 1 : inner});
    }
    layout.column_positions = int(layout.columns.size());
    const int stud_count = stud_line_count(layout, row_spaces);
    for (int k = 1; k <= stud_lines; ++k)
        layout.columns.push_back({float(k) * stud_pitch - end_distance, stud_count});
    const std::vector<float> ys = line_positions(layout.nail_span_y, pitch, row_spaces);
    for (int r = 0; r < int(ys.size()); ++r)
        layout.rows.push_back({ys[r], row_count(layout, r, int(ys.size()) - 1, column_spaces)});
    return 0;
}

}  // namespace

int calc_nail_array_coefficients(int arrangement, float width, float height, float pitch,
                                 float stud_pitch, float end_distance, float edge_distance,
                                 nail_array_coefficients& result) {
    result = nail_array_coefficients{};
    if (arrangement < arrangement_kawa || arrangement > arrangement_hi) return -1;
    if (!(width >= 0.001f && height >= 0.001f && pitch >= 0.001f)) return -1;
    if (arrangement != arrangement_kuchi && !(stud_pitch > 0.0f)) {
        if (arrangement == arrangement_hi) arrangement = arrangement_kuchi;
        stud_pitch = 0.0f;
    }
    nail_layout layout;
    layout.nail_span_x = width - 2.0f * end_distance;
    layout.nail_span_y = height - 2.0f * edge_distance;
    if (!(layout.nail_span_x > 0.0f && layout.nail_span_y > 0.0f)) return -1;
    int column_spaces = 0;
    int row_spaces = 0;
    if (spaces_over(layout.nail_span_x, pitch, column_spaces) != 0 ||
        spaces_over(layout.nail_span_y, pitch, row_spaces) != 0 ||
        build_layout(arrangement, width, pitch, stud_pitch, end_distance, column_spaces, row_spaces,
                     layout) != 0)
        return -1;

    const float area = width * height;
    const float xc = centre_of(layout.columns, layout.column_positions);
    const float yc = centre_of(layout.rows, int(layout.rows.size()));
    const float sx = second_moment(layout.columns, xc);
    const float sy = second_moment(layout.rows, yc);
    if (!(sx > 0.0f && sy > 0.0f)) return -1;

    const float ixy = (sx * sy / (sx + sy)) / area;
    const float dx = sx / std::max(xc, layout.nail_span_x - xc);
    const float dy = sy / std::max(yc, layout.nail_span_y - yc);
    const float zxy = 1.0f / (area * std::sqrt(1.0f / (dy * dy) + 1.0f / (dx * dx)));
    float cxy = 0.0f;
    if (!ultimate_coefficient(layout, xc, yc, sx, sy, area, zxy, cxy)) return -1;
    result.ixy = rounded_to_thousandths(ixy);
    result.zxy = rounded_to_thousandths(zxy);
    result.cxy = std::max(rounded_to_thousandths(cxy), 1.0f);
    result.sy_over_sx = sy / sx;
    return 0;
}
