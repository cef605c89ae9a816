/*
 * Turns a numeric judgement code into one line of the warning log. The code is looked up in a
 * fixed table, its text is formatted with the member's grade, and a header built from the working
 * record is put in front before the line goes to the log. The record must therefore already hold
 * storey, direction, ends and grade when a message is written.
 */
#include "calc/member_design/beam_messages.h"

#include "output/calc_logs.h"
#include "output/frame_drawing.h"

#include <cstdio>
#include <string>

namespace {

struct member_message {
    int code;
    const char* text;
};

// Only the text of code 2 has a conversion, which takes the grade; for the others the extra printf
// argument is ignored. A new text may hold at most that one %d.
const member_message member_messages[] = {
    {1, "のサイズが０なので、検定から除外。"},
    {2, "の梁材種[ %d ]の許容応力度を入力して下さい。"},
    {3, "の横架材の左接合部金物のせん断耐力が０以下です。"},
    {4, "の横架材の右接合部金物のせん断耐力が０以下です。"},
    {5, "の横架材の左接合部金物の引き抜き耐力が０以下です。"},
    {6, "の横架材の右接合部金物の引き抜き耐力が０以下です。"},
    {11, "の横架材の長期曲げ耐力が不足しています。"},
    {12, "の横架材の短期曲げ耐力が不足しています。"},
    {13, "の横架材の長期せん断耐力が不足しています。"},
    {14, "の横架材の短期せん断耐力が不足しています。"},
    {15, "の横架材のたわみが大きすぎます。"},
    {16, "の横架材の左接合部金物の耐力が不足しています。(長期)"},
    {17, "の横架材の右接合部金物の耐力が不足しています。(長期)"},
    {18, "の横架材の左接合部金物の耐力が不足しています。(短期)"},
    {19, "の横架材の右接合部金物の耐力が不足しています。(短期)"},
    {21, "の引張側の切り欠き高さが梁せいの１／４を越えた。"},
    {31, "の横架材の耐力が不足しています。"},
};

const char* class_word(int code) {
    if (code <= 10) return "入力エラー　";
    if (code <= 20) return "計算エラー　";
    if (code <= 30) return "ワーニング　";
    return "計算エラー　";
}

// The member's header: its class word, its floor (the floor the beams carry, or the roof
// beams of the top storey), the grid line it lies on and the lines of its ends.
std::string member_header(const beam_work_record& work, int code) {
    // The ends are stored as start x, start y, end x, end y, counted from 1, while grid_name is
    // given indices from 0. A member along X (direction 0) thus takes its line name from ends[1]
    // and its end names from ends[0] and ends[2].
    const int across = 1 - work.direction;
    const std::string line = grid_name(across, work.ends[across] - 1);
    const std::string start = grid_name(work.direction, work.ends[work.direction] - 1);
    const std::string end = grid_name(work.direction, work.ends[2 + work.direction] - 1);
    char header[128];
    if (work.storey + 1 == beam_calc_storey_count)
        std::snprintf(header, sizeof header, "%12s小屋梁　%6s通り　%6s-%6s  ", class_word(code),
                      line.c_str(), start.c_str(), end.c_str());
    else
        std::snprintf(header, sizeof header, "%12s%2d階梁　%6s通り　%6s-%6s  ", class_word(code),
                      work.storey + 2, line.c_str(), start.c_str(), end.c_str());
    return header;
}

}  // namespace

int write_beam_member_message(const beam_work_record& work, int code) {
    for (const member_message& message : member_messages) {
        if (message.code != code) continue;
        char text[128];
        std::snprintf(text, sizeof text, message.text, work.grade);
        return append_warning_message(member_header(work, code) + text);
    }
    return -1;
}
