/*
 * Sets up the page as data: each list is described by its control numbers, the document fields
 * behind its columns, the slot of its row count, a row limit, a line format and a row editor. The
 * constructor passes these descriptions with their titles and headings to the row_list_page base
 * and adds no behaviour of its own.
 */
#include "overview/materials_page.h"

namespace {

using F = doc_field;

constexpr int material_capacity = 16;
constexpr int timber_capacity = 256;
// Slots 0 to 3 of row_counts belong to the part (1) categories and the model transfer writes slot
// 5, so this one must stay distinct from them.
constexpr int timber_count_slot = 8;

// The four lists of part (1) share one table, a category each with its own row count.
row_list_description material_list(int category, int box, int edit, int add, int remove) {
    // The category picks both the column of the shared fields and the row_counts slot: 1 gives
    // material_quality column 1 and slot 1. The format needs one %s per field, in the same order.
    return {box,
            edit,
            add,
            remove,
            {{F::material_quality, category},
             {F::material_part, category},
             {F::material_certification, category},
             {F::material_remark, category}},
            {F::row_counts, category},
            material_capacity,
            "%-18s|%-26s|%-22s|%-22s",
            material_use_row_editor};
}

// The model transfer writes its default concretes under category 0 and bars under 1, so
// renumbering here would put them in the wrong list.
const row_list_description concrete = material_list(0, CMaterialsPage::concrete_list, 1004, 1007, 1010);
const row_list_description rebar = material_list(1, CMaterialsPage::rebar_list, 1005, 1008, 1011);
const row_list_description steel = material_list(2, CMaterialsPage::steel_list, 1006, 1009, 1012);
const row_list_description bolts = material_list(3, CMaterialsPage::bolt_list, 1014, 1015, 1016);

// The dimension form (寸法形式) is kept in the document but not shown or moved here.
const row_list_description timber{CMaterialsPage::timber_list,
                                  1018,
                                  1019,
                                  1020,
                                  {{F::timber_material},
                                   {F::timber_standard},
                                   {F::timber_grade},
                                   {F::timber_species},
                                   {F::timber_part},
                                   {F::timber_remark}},
                                  {F::row_counts, timber_count_slot},
                                  timber_capacity,
                                  "%-17s|%-16s|%-19s|%-17s|%-16s|%-17s",
                                  timber_use_row_editor};

const heading_row material_headings{{1, "設計基準強度あるいは品質"}, {1, "使　用　部　位"}, {1, "認定の有無"}, {1, "備　考"}};

}  // namespace

// Only the concrete section passes material_headings; the next three pass none, as their columns
// have the same fields and widths.
CMaterialsPage::CMaterialsPage(platform::Control* parent, CDizezDoc& document)
    : row_list_page(parent, "CMaterialsPage", document, "§1-10 使用する材料と部位",
                    {{"(1)木材以外の場合　材　料", "コンクリート", {material_headings}, concrete, 60},
                     {nullptr, "鉄　筋", {}, rebar, 60},
                     {nullptr, "鉄　骨", {}, steel, 60},
                     {nullptr, "ボルト", {}, bolts, 60},
                     {"(2)木材の場合",
                      nullptr,
                      {{{1, "材　料"}, {1, "規  格"}, {1, "等  級"}, {1, "樹  種"}, {1, "使用部位"}, {1, "備　考"}}},
                      timber,
                      120}}) {}
