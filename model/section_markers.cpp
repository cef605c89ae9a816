/*
 * Holds the marker texts of the project file, finds the section a line opens, and fixes the order
 * in which sections are written. The index in section_marker_table is a section's identity: the
 * lookup returns it, the keyword mapping does arithmetic on it and section_write_order lists it. A
 * line is searched in the table from entry 2 upward, and the first equal text decides. Older
 * keywords are then turned into the entry of the section they stand for, so a caller sees one
 * numbering for both forms.
 */
#include "model/section_markers.h"

// Entries must keep their positions, since other code refers to them by number. The texts are
// matched whole, so uneven endings such as "*_GG1_梁(1階)_" without a final asterisk are part of the
// marker. Storeys 1 to 3 sit side by side, while the storey 4 entries stand together from 142. A
// text left out would shift those after it and leave a null pointer at the end, which the string
// comparison cannot take.
const char* const section_marker_table[section_marker_count] = {
    /*   0 */ "0.00",
    /*   1 */ "0",
    /*   2 */ ":GENERAL1",
    /*   3 */ ":GENERAL2",
    /*   4 */ ":GENERAL3",
    /*   5 */ ":GENERAL4",
    /*   6 */ ":GENERAL5",
    /*   7 */ ":GENERAL6",
    /*   8 */ ":GENERAL7",
    /*   9 */ ":GENERAL8",
    /*  10 */ ":ORYOKUDO",
    /*  11 */ ":TAIRYOKU_KABE1",
    /*  12 */ ":TAIRYOKU_KABE2",
    /*  13 */ ":TAIRYOKU_KABE3",
    /*  14 */ ":KABE1",
    /*  15 */ ":KABE2",
    /*  16 */ ":KABE3",
    /*  17 */ ":HASHIRA1",
    /*  18 */ ":HASHIRA2",
    /*  19 */ ":HASHIRA3",
    /*  20 */ ":HARI1",
    /*  21 */ ":HARI2",
    /*  22 */ ":HARI3",
    /*  23 */ ":NETA_DIRECTION1",
    /*  24 */ ":NETA_DIRECTION2",
    /*  25 */ ":NETA_DIRECTION3",
    /*  26 */ ":CHARI",
    /*  27 */ ":VIEW",
    /*  28 */ ":KARVO",
    /*  29 */ ":KANI_YUKA1",
    /*  30 */ ":KANI_YUKA2",
    /*  31 */ ":KANI_YUKA3",
    /*  32 */ "*_IP_一般事項_*",
    /*  33 */ "*_TATE_建物形状とスパン_*",
    /*  34 */ "*_TAKA_高さ_*",
    /*  35 */ "*_KOTEI_固定荷重_*",
    /*  36 */ "*_KAZEMEN_風見付け面積_*",
    /*  37 */ "*_ZAIRYOU_使用材料_*",
    /*  38 */ "*_HOUSIN_設計方針_*",
    /*  39 */ "*_KEISAN_計算用データ_*",
    /*  40 */ "*_MOKUZAI_木材応力度_*",
    /*  41 */ "*_TW1_耐力壁(1階)_*",
    /*  42 */ "*_TW2_耐力壁(2階)_*",
    /*  43 */ "*_TW3_耐力壁(3階)_*",
    /*  44 */ "*_WW1_壁(1階)_*",
    /*  45 */ "*_WW2_壁(2階)_*",
    /*  46 */ "*_WW3_壁(3階)_*",
    /*  47 */ "*_CC1_柱(1階)_*",
    /*  48 */ "*_CC2_柱(2階)_*",
    /*  49 */ "*_CC3_柱(3階)_*",
    /*  50 */ "*_GG1_梁(1階)_",
    /*  51 */ "*_GG2_梁(2階)_",
    /*  52 */ "*_GG3_梁(3階)_",
    /*  53 */ "*_SS1_床配置(1階)_*",
    /*  54 */ "*_SS2_床配置(2階)_*",
    /*  55 */ "*_SS3_床配置(3階)_*",
    /*  56 */ "*_SG_梁計算指定_*",
    /*  57 */ "*_HOPT_配置設定_",
    /*  58 */ "*_KAR_高度計算_",
    /*  59 */ "*_KAN1_簡易用領域(1階)_*",
    /*  60 */ "*_KAN2_簡易用領域(2階)_*",
    /*  61 */ "*_KAN3_簡易用領域(3階)_*",
    /*  62 */ "*_KC1_柱計算結果(1階)_*",
    /*  63 */ "*_KC2_柱計算結果(2階)_*",
    /*  64 */ "*_KC3_柱計算結果(3階)_*",
    /*  65 */ "*_KG1_大梁計算結果(1階)_*",
    /*  66 */ "*_KG2_大梁計算結果(2階)_*",
    /*  67 */ "*_KG3_大梁計算結果(3階)_*",
    /*  68 */ "*_KT1_耐力壁計算結果(1階)_*",
    /*  69 */ "*_KT2_耐力壁計算結果(2階)_*",
    /*  70 */ "*_KT3_耐力壁計算結果(3階)_*",
    /*  71 */ "*_KW1_壁計算結果(1階)_*",
    /*  72 */ "*_KW2_壁計算結果(2階)_*",
    /*  73 */ "*_KW3_壁計算結果(3階)_*",
    /*  74 */ "*_KZ_全体計算結果_*",
    /*  75 */ "*_KKT_階別通り別計算結果_*",
    /*  76 */ "*_DOK_軸力伝達_*",
    /*  77 */ "*_NDF_節点軸力_*",
    /*  78 */ "*_CKEN_柱断面検定_*",
    /*  79 */ "*_GKEN_梁断面検定_*",
    /*  80 */ "*_MOKUTANZAI_木材応力度(短期)_*",
    /*  81 */ "*_SOKUDOATU_速度圧_*",
    /*  82 */ "*_KAIBUBUN_階別部分_*",
    /*  83 */ "*_YUKAYANEBAI1_床屋根倍率(1階)_*",
    /*  84 */ "*_YUKAYANEBAI2_床屋根倍率(2階)_*",
    /*  85 */ "*_YUKAYANEBAI3_床屋根倍率(3階)_*",
    /*  86 */ "*_HIUCHIBAI1_火打ち倍率(1階)_*",
    /*  87 */ "*_HIUCHIBAI2_火打ち倍率(2階)_*",
    /*  88 */ "*_HIUCHIBAI3_火打ち倍率(3階)_*",
    /*  89 */ "*_HIHAICHI1_火打ち配置(1階)_*",
    /*  90 */ "*_HIHAICHI2_火打ち配置(2階)_*",
    /*  91 */ "*_HIHAICHI3_火打ち配置(3階)_*",
    /*  92 */ "*_BRACE_筋交い仕様_*",
    /*  93 */ "*_CJOIN_柱接合部_*",
    /*  94 */ "*_SJOIN_床接合部_*",
    /*  95 */ "*_DJOIN_胴差し接合部_*",
    /*  96 */ "*_KABEMEN_壁面仕様_*",
    /*  97 */ "*_KAIKOU_開口仕様_*",
    /*  98 */ "*_KABEKEI_壁形状_*",
    /*  99 */ "*_KAIHOUCAL2_階方向別結果２_*",
    /* 100 */ "*_SYOGEN_建物諸元_*",
    /* 101 */ "*_KAITOORI2_階別通り別結果２_*",
    /* 102 */ "*_K2C1_柱計算結果2(1階)_*",
    /* 103 */ "*_K2C2_柱計算結果2(2階)_*",
    /* 104 */ "*_K2C3_柱計算結果2(3階)_*",
    /* 105 */ "*_BRACETAN_筋交い端部仕様_*",
    /* 106 */ "*_HIUCHIYBAI1_火打ち倍率Y(1階)_*",
    /* 107 */ "*_HIUCHIYBAI2_火打ち倍率Y(2階)_*",
    /* 108 */ "*_HIUCHIYBAI3_火打ち倍率Y(3階)_*",
    /* 109 */ "*_CALSLB_床倍率結果_*",
    /* 110 */ "*_CALWAL_耐力壁線結果_*",
    /* 111 */ "*_CALKOYA_小屋裏結果_*",
    /* 112 */ "*_HEYAMEI1_部屋名称(1階)_*",
    /* 113 */ "*_HEYAMEI2_部屋名称(2階)_*",
    /* 114 */ "*_HEYAMEI3_部屋名称(3階)_*",
    /* 115 */ "*_SETUTENIDOU_節点移動_*",
    /* 116 */ "*_KT21_耐力壁計算結果2(1階)_*",
    /* 117 */ "*_KT22_耐力壁計算結果2(2階)_*",
    /* 118 */ "*_KT23_耐力壁計算結果2(3階)_*",
    /* 119 */ "*_CHECKL_チェックリスト_*",
    /* 120 */ "*_KISOGHAI_基礎梁配置_*",
    /* 121 */ "*_SG2_梁計算指定2_*",
    /* 122 */ "*_T3KABES_Tobrin３壁仕様_*",
    /* 123 */ "*_T3KABEM_Tobrin３壁面_*",
    /* 124 */ "*_T3MENZAI_Tobrin３面材_*",
    /* 125 */ "*_T3KUGIH_Tobrin３釘配列_*",
    /* 126 */ "*_MOKU3ZAI_木材3応力度_*",
    /* 127 */ "*_MOKU4ZAI_木材4応力度_*",
    /* 128 */ "*_ND2F_節点軸力2_*",
    /* 129 */ "*_KO2TEI_固定荷重2_*",
    /* 130 */ "*_K3C1_柱計算結果3(1階)_*",
    /* 131 */ "*_K3C2_柱計算結果3(2階)_*",
    /* 132 */ "*_K3C3_柱計算結果3(3階)_*",
    /* 133 */ "*_KGJYOULIST_基礎梁条件リスト_*",
    /* 134 */ "*_GSTBL_算定用梁背_*",
    /* 135 */ "*_NLSS1_ネタレス床配置(1階)_*",
    /* 136 */ "*_NLSS2_ネタレス床配置(2階)_*",
    /* 137 */ "*_NLSS3_ネタレス床配置(3階)_*",
    /* 138 */ "*_NLSD1_ネタレス結果(1階)_*",
    /* 139 */ "*_NLSD2_ネタレス結果(2階)_*",
    /* 140 */ "*_NLSD3_ネタレス結果(3階)_*",
    /* 141 */ "*_JINTUUKOULIST_基礎梁人通口リスト_*",
    /* 142 */ "*_TW4_耐力壁(4階)_*",
    /* 143 */ "*_WW4_壁(4階)_*",
    /* 144 */ "*_CC4_柱(4階)_*",
    /* 145 */ "*_GG4_梁(4階)_",
    /* 146 */ "*_SS4_床配置(4階)_*",
    /* 147 */ "*_KAN4_簡易用領域(4階)_*",
    /* 148 */ "*_KC4_柱計算結果(4階)_*",
    /* 149 */ "*_KG4_大梁計算結果(4階)_*",
    /* 150 */ "*_KT4_耐力壁計算結果(4階)_*",
    /* 151 */ "*_KW4_壁計算結果(4階)_*",
    /* 152 */ "*_YUKAYANEBAI4_床屋根倍率(4階)_*",
    /* 153 */ "*_HIHAICHI4_火打ち配置(4階)_*",
    /* 154 */ "*_K2C4_柱計算結果2(4階)_*",
    /* 155 */ "*_HEYAMEI4_部屋名称(4階)_*",
    /* 156 */ "*_KT24_耐力壁計算結果2(4階)_*",
    /* 157 */ "*_K3C4_柱計算結果3(4階)_*",
    /* 158 */ "*_NLSS4_ネタレス床配置(4階)_*",
    /* 159 */ "*_NLSD4_ネタレス結果(4階)_*",
    /* 160 */ "*_ZONE_ゾーン情報_*",
    /* 161 */ "*_KABEMEN2_壁面仕様2_*",
    /* 162 */ "*_BRACE2L_筋交い仕様2_*",
    /* 163 */ "*_MENZAI0MAST2_面材0マスタ2_*",
    /* 164 */ "*_MENZAI1MAST2_面材1マスタ2_*",
    /* 165 */ "*_MENZAI2MAST2_面材2マスタ2_*",
    /* 166 */ "*_SUJIKAIMAST2_筋交いマスタ2_*",
    /* 167 */ "*_MENZAI0MAST_面材0マスタ_*",
    /* 168 */ "*_MENZAI1MAST_面材1マスタ_*",
    /* 169 */ "*_MENZAI2MAST_面材2マスタ_*",
    /* 170 */ "*_SUJIKAIMAST_筋交いマスタ_*",
    /* 171 */ "*_T3YUKAS_Tobrin３床仕様_*",
    /* 172 */ "*_T3YUKAM_Tobrin３床面_*",
    /* 173 */ "*_T3OUTSITEI_Tobrin３出力指定_*",
    /* 174 */ "*_GJOIN_梁接合部_*",
    /* 175 */ "*_S_HOU_設計方針コメント_*",
    /* 176 */ "*_T3SENKJ_Tobrin４線荷重_*",
    /* 177 */ "*_MOKUZAI_木材応力度_*",
    /* 178 */ "*_KI_基礎_*",
    /* 179 */ "*_CHIG_地中梁_*",
    /* 180 */ "*_DODA_土台_*",
    /* 181 */ "*_2JIB_二次部材_*",
    /* 182 */ "*_CHIG2_地中梁2_*",
    /* 183 */ ":ORYOKUDO",
    /* 184 */ ":KISO",
    /* 185 */ ":CHICYUU",
    /* 186 */ ":DODAI",
    /* 187 */ ":BUZAI",
};

namespace {

// Markers that open a section only in the master files (the diagnosis masters and the
// output selection), and the repeat of MOKUZAI that the reader leaves aside.
bool is_master_only_or_repeat(int entry) {
    // Entry 177 has the same text as entry 40, so an upward search answers with 40. The numbers
    // excluded here are also the ones absent from section_write_order; a change to one list calls
    // for a look at the other.
    return (entry >= 163 && entry <= 170) || entry == 173 || entry == 177;
}

// The section an older keyword stands for: GENERAL1 ... KANI_YUKA3 lie 30 entries before
// IP ... KAN3, and KISO ... BUZAI 6 entries after KI ... 2JIB. The second ":ORYOKUDO"
// (entry 183) never matches, as entry 10 comes first.
int section_of_keyword(int entry) {
    // For example ":GENERAL1" is entry 2 and gives 32 (IP), ":ORYOKUDO" is 10 and gives 40
    // (MOKUZAI), and ":KANI_YUKA3" is 31 and gives 61 (KAN3). The fixed distance holds only while
    // both runs keep the same order.
    if (entry >= 2 && entry <= 31) return entry + 30;
    // ":KISO" at 184 gives 178 (KI) and ":BUZAI" at 187 gives 181 (2JIB).
    if (entry >= 184 && entry <= 187) return entry - 6;
    return -1;
}

}  // namespace

int section_entry_of_line(const std::string& line) {
    // The search starts at 2 because entries 0 and 1, "0.00" and "0", are not section lines; a
    // record line holding just "0" must not match.
    for (int entry = 2; entry < section_marker_count; ++entry) {
        // The whole line must be equal, so a trailing blank or a carriage return left on it
        // prevents a match.
        if (line != section_marker_table[entry]) continue;
        // A marker stands for itself, so its own number is returned. One that only master files
        // hold gives -1, the same answer as an unknown line, and a caller cannot tell the two
        // apart.
        if (entry >= first_section_marker && entry <= last_section_marker)
            return is_master_only_or_repeat(entry) ? -1 : entry;
        return section_of_keyword(entry);
    }
    return -1;
}

bool opens_a_section(std::string_view line) {
    // The prefix alone is enough here, so a master-only or unknown "*_" line counts as opening a
    // section although section_entry_of_line gives -1 for it. Taking substr from position 0 is
    // valid on an empty line too, which ends up false.
    if (line.substr(0, 2) == "*_") return true;
    // Lines of records never start with a keyword's colon and name.
    return line.substr(0, 1) == ":" && section_entry_of_line(std::string(line)) >= 0;
}

// The list holds each entry from 32 to 182 once, except 163 to 170, 173 and 177: 151 less 10 is
// 141. If a number is removed without lowering section_write_count, the array ends in a 0, which
// is the entry "0.00" and not a section; one too many does not compile.
const std::array<int, section_write_count> section_write_order = {
    // general data, loads and timber stresses
    32, 33, 34, 35, 36, 37, 38, 39, 40, 80, 126, 127, 129,
    // member layouts of storeys 1-3: TW, WW, CC, GG, SS, NLSS
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 135, 136, 137,
    // joist-less floor results
    138, 139, 140,
    // beam calculation settings, placement settings, node moves
    56, 121, 57, 115,
    // line loads and construction lists
    176, 122, 123, 124, 125, 171, 172,
    // floor and roof multipliers, horizontal braces
    83, 84, 85, 86, 87, 88, 106, 107, 108, 89, 90, 91,
    // foundation and member calculators
    178, 179, 182, 180, 181,
    // simplified regions, velocity pressure, building data, advanced calculation
    59, 60, 61, 81, 100, 58,
    // design-policy comment
    175,
    // joint, brace, wall-face and opening tables
    92, 105, 93, 174, 94, 95, 96, 161, 162, 97,
    // foundation-beam lists, beam depths, zones
    133, 141, 134, 160,
    // overall and storey results
    74, 82, 75, 99, 101,
    // per-floor member results
    62, 63, 64, 102, 103, 104, 130, 131, 132, 65, 66, 67, 68, 69, 70, 116, 117, 118,
    // check list, foundation-beam layout, wall results
    119, 120, 71, 72, 73,
    // axial-force transfer, section checks and wall shapes, overall checks
    76, 77, 128, 78, 79, 98, 109, 110, 111,
    // room names
    112, 113, 114,
    // storey 4
    142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
};
