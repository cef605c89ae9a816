/*
 * Builds the page of 50 report items in two columns, each with an edit for its page reference and
 * nine of them with a second edit for blank lines, and copies both sets to and from the record.
 * Everything hangs on shared positions: an item's index is its place in reference_items, in
 * reference_edits and in the record's reference_pages, and a blank line's slot is its place in
 * blank_line_items, blank_line_edits and the record's blank_lines. Reordering one of these means
 * reordering its partners.
 */
#include "overview/reference_pages_page.h"

#include "model/text_numbers.h"
#include "overview/page_layout.h"
#include "overview/page_values.h"
#include "platform/events.h"
#include "platform/fonts.h"

namespace {

using Kind = page_control_kind;

// The index of a caption is also the slot that a report line reads through its ref_index, so an
// entry cannot be moved or inserted without changing what existing documents mean.
const char* const reference_items[CReferencePagesPage::reference_count] = {
    "９．ホ．構造計算チェックリスト", "１０．使用する材料と部位", "１１．使用する材料の許容応力度等",
    "１２．基礎・地盤説明書", "１３．略伏図等", "１４．略軸組図等", "１５．部材断面表",
    "１６．特別な調査又は研究の結果等説明書", "§２ １．固定荷重", "２．積載荷重", "３．積雪荷重",
    "４．風圧力", "５．地震力", "６．荷重分布図", "７．イ．土圧に対する考慮", "§３ １．架構モデル図",
    "２．鉛直荷重時応力", "３．水平荷重時応力", "４．(1)水平力分担(木造以外)", "５．基礎反力図",
    "§４ １．断面検定表", "２．長期荷重時断面検定比図", "３．短期荷重時断面検定比図",
    "§５ 基礎ぐい等の検討", "§６ 使用上の支障に検する検討", "§７ １．層間変形角、剛性率",
    "２．損傷が生ずるおそれのないことについての検証内容", "３．偏心率",
    "§８ １．保有水平耐力を計算する場合の外力分布", "２．Ds算定時の応力図", "３．塑性ヒンジ図（Ds算定時）",
    "４．部材種別図", "５．保有水平耐力の応力図", "７．各階の層せん断力変形角曲線", "８．構造特性係数",
    "９．保有水平耐力計算の結果", "１０．屋根ふき材等の検討", "§１ １．建築物の名称",
    "２．構造計算を行った者", "３．建築場所", "４．主要用途", "５．規模",
    "８．ハ．平成19年国土交通省告示第593号各号", "ロ．水圧に対する考慮",
    "ハ．その他考慮すべき荷重・外力に対する", "(3)木造における壁量の確認",
    "４．令第82条の6第3号の基準に適合の検証内容", "６．塑性ヒンジ図（保有水平耐力時）",
    "(2)水平力分担(木造)", "(4)鉄筋ｺﾝｸﾘｰﾄ造又は鉄骨鉄筋ｺﾝｸﾘｰﾄ･･･"};

// The reference index each blank-line edit stands beside.
const int blank_line_items[CReferencePagesPage::blank_line_count] = {4, 5, 13, 15, 29, 30, 32, 47, 33};

// 25 rows in each of two columns hold the 50 items. The widest row ends 382 units from its
// column's left, inside the pitch of 392.
constexpr int rows_per_column = 25;
constexpr int row_pitch = 22;
constexpr int column_pitch = 392;

std::vector<page_control_row> reference_rows() {
    std::vector<page_control_row> rows;
    for (int index = 0; index < CReferencePagesPage::reference_count; ++index) {
        // The division must come before the multiplication, as it yields the whole column number.
        // Index 30 lies in column 1, row 5: left is 392 + 4 = 396 and top is 5 * 22 + 6 = 116.
        const int left = index / rows_per_column * column_pitch + 4;
        const int top = index % rows_per_column * row_pitch + 6;
        rows.push_back({0, Kind::label, reference_items[index], left, top + 3, 250, 16});
        rows.push_back({CReferencePagesPage::reference_edits[index], Kind::edit, "", left + 252,
                        top, 46, 20});
        for (int line = 0; line < CReferencePagesPage::blank_line_count; ++line) {
            // Finds the blank-line slot that belongs to this item, if there is one. Slot 0 names
            // index 4, so edit 1217 stands in that row; the slots do not follow the order of the
            // items, as 47 comes before 33.
            if (blank_line_items[line] != index) continue;
            rows.push_back({0, Kind::label, "余白", left + 302, top + 3, 30, 16});
            rows.push_back({CReferencePagesPage::blank_line_edits[line], Kind::edit, "", left + 332,
                            top, 32, 20});
            rows.push_back({0, Kind::label, "行", left + 366, top + 3, 16, 16});
        }
    }
    return rows;
}

}  // namespace

// The first entry has to stay equal to first_reference_edit, the edit that the view gives the
// focus to.
const int CReferencePagesPage::reference_edits[reference_count] = {
    1262, 1181, 1182, 1183, 1278, 1185, 1287, 1187, 1188, 1189, 1264, 1191, 1345,
    1193, 1194, 1195, 1346, 1197, 1347, 1199, 1200, 1201, 1283, 1203, 1184, 1205,
    1206, 1207, 1190, 1209, 1196, 1211, 1212, 1213, 1266, 1215, 1267, 1268, 1269,
    1270, 1271, 1272, 1273, 1198, 1202, 1348, 1349, 1214, 1274, 1275};

const int CReferencePagesPage::blank_line_edits[blank_line_count] = {1217, 1218, 1219, 1220, 1224,
                                                                     1225, 1227, 1228, 1226};

CReferencePagesPage::CReferencePagesPage(platform::Control* parent)
    : DialogPage(parent, "CReferencePagesPage") {
    set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);
    // The id is of no interest here, as each edit reports the same event. on_user_change is looked
    // up when the event fires, so the view can assign it after this page is built.
    build_page_controls(*this, *this, controls_, reference_rows(),
                        [this](int) { platform::fire(on_user_change); });
}

void CReferencePagesPage::store(overview_document& record) const {
    // Page references are free texts and are stored as typed; only the blank-line counts below
    // have to read as numbers.
    for (int index = 0; index < reference_count; ++index)
        record.set_text(doc_field::reference_pages, item_text(reference_edits[index]), index);
    for (int line = 0; line < blank_line_count; ++line) {
        const int id = blank_line_edits[line];
        if (typed_item_value(*this, id,
                             shown_line_count_text(record, doc_field::blank_lines, line)))
            store_line_count_text(record, doc_field::blank_lines, line,
                                  ascii_number_text(item_text(id)));
    }
}

void CReferencePagesPage::load(const overview_document& record) {
    for (int index = 0; index < reference_count; ++index)
        set_item_text_quietly(*this, reference_edits[index], record.text(doc_field::reference_pages, index));
    for (int line = 0; line < blank_line_count; ++line)
        set_item_text_quietly(*this, blank_line_edits[line],
                              shown_line_count_text(record, doc_field::blank_lines, line));
}
