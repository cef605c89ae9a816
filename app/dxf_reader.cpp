// The pair-by-pair reading of a text DXF file: sections, the layer table, block definitions
// kept in memory for the run, and the entities that carry straight lines.
#include "app/dxf_reader.h"

#include "platform/c_locale.h"
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// The words of group 0 the reader knows.
enum group0_word {
    w_unknown = -1,
    w_section = 1, w_endsec, w_block, w_endblk, w_table, w_endtab, w_vertex, w_vport, w_insert,
    w_seqend, w_layer, w_polyline, w_ltype, w_style, w_line, w_circle, w_eof, w_arc, w_appid,
    w_text, w_attdef, w_attrib, w_view, w_3dline, w_3dface, w_dimension, w_ucs, w_dwgmr, w_point,
    w_trace, w_solid, w_shape,
};

const char* const group0_words[] = {
    "SECTION", "ENDSEC", "BLOCK", "ENDBLK", "TABLE", "ENDTAB", "VERTEX", "VPORT", "INSERT",
    "SEQEND", "LAYER", "POLYLINE", "LTYPE", "STYLE", "LINE", "CIRCLE", "EOF", "ARC", "APPID",
    "TEXT", "ATTDEF", "ATTRIB", "VIEW", "3DLINE", "3DFACE", "DIMENSION", "UCS", "DWGMR", "POINT",
    "TRACE", "SOLID", "SHAPE",
};

// The names of group 2 the reader knows.
enum group2_name {
    n_unknown = -1,
    n_active = 1, n_zero, n_blocks, n_border, n_continuous, n_dwgmgr, n_entities, n_header,
    n_layer, n_ltype, n_standard, n_style, n_tables, n_ucs, n_view, n_vport, n_appid, n_acad,
    n_dimstyle,
};

const char* const group2_names[] = {
    "*ACTIVE", "0", "BLOCKS", "BORDER", "CONTINUOUS", "DWGMGR", "ENTITIES", "HEADER", "LAYER",
    "LTYPE", "STANDARD", "STYLE", "TABLES", "UCS", "VIEW", "VPORT", "APPID", "ACAD", "DIMSTYLE",
};

// The header variables the reader knows, by the group codes their values come in.
struct header_variable_group {
    std::vector<int> codes;
    std::vector<const char*> names;
};

const header_variable_group header_variable_groups[] = {
    {{1}, {"$ACADVER", "$DIMAPOST", "$DIMBLK", "$DIMBLK1", "$DIMBLK2", "$DIMPOST", "$MENU"}},
    {{2}, {"$UCSNAME", "$DIMSTYLE", "$PUCSNAME"}},
    {{5}, {"$HANDSEED"}},
    {{6}, {"$CELTYPE"}},
    {{7}, {"$TEXTSTYLE"}},
    {{8}, {"$CLAYER"}},
    {{62}, {"$CECOLOR"}},
    {{50}, {"$ANGBASE", "$SNAPANG"}},
    {{10, 20}, {"$AXISUNIT", "$GRIDUNIT", "$LIMMAX", "$LIMMIN", "$SNABASE", "$SNAPUNIT", "$VIEWCTR", "$PLIMMAX", "$PLIMMIN"}},
    {{10, 20, 30}, {"$EXTMAX", "$EXTMIN", "$INSBASE", "$UCSORG", "$UCSXDIR", "$UCSYDIR", "$VIEWDIR", "$PUCSORG", "$PUCSXDIR", "$PUCSYDIR", "$PINSBASE", "$PEXTMIN", "$PEXTMAX"}},
    {{40}, {"$CHAMFERA", "$CHAMFERB", "$DIMALTF", "$DIMASZ", "$DIMCEN", "$DIMDLE", "$DIMDLI", "$DIMEXE", "$DIMEXO", "$DIMLFAC", "$DIMRND", "$DIMSCALE", "$DIMTM", "$DIMTP", "$DIMTSZ", "$DIMTVP", "$DIMTXT", "$ELEVATION", "$FILLETRAD", "$LTSCALE", "$PDSIZE", "$PLINEWID", "$SKETCHINC", "$TDCREATE", "$TDINDWG", "$TDUPDATE", "$TDUSRTIMER", "$TEXTSIZE", "$THICKNESS", "$TRACEWID", "$USERR1", "$USERR2", "$USERR3", "$USERR4", "$USERR5", "$VIEWSIZE", "$DIMTFAC", "$DIMGAP", "$PELEVATION"}},
    {{70}, {"$ANGDIR", "$ATTDIA", "$ATTMODE", "$ATTREQ", "$AUNITS", "$AUPREC", "$AXISMODE", "$BLIPMODE", "$COORDS", "$DIMALT", "$DIMALTD", "$DIMASO", "$DIMLIM", "$DIMSAH", "$DIMSE1", "$DIMSE2", "$DIMSHO", "$DIMSOXD", "$DIMTAD", "$DIMTIH", "$DIMTIX", "$DIMTOFL", "$DIMTOH", "$DIMTOL", "$DIMZIN", "$DRAGMODE", "$FASTZOOM", "$FILLMODE", "$FLATLAND", "$GRIDMODE", "$HANDLING", "$LIMCHECK", "$LUNITS", "$LUPREC", "$MIRRTEXT", "$ORTHOMODE", "$OSMODE", "$PDMODE", "$QTEXTMODE", "$REGENMODE", "$SKPOLY", "$SNAPISOPAIR", "$SNAPMODE", "$SNAPSTYLE", "$SPLFRAME", "$SPLINESEGS", "$SPLINETYPE", "$SURFTAB1", "$SURFTAB2", "$SURFTYPE", "$SURFU", "$SURFV", "$USERI1", "$USERI2", "$USERI3", "$USERI4", "$USERI5", "$USRTIMER", "$WORLDVIEW", "$DIMCLRD", "$DIMCLRE", "$DIMCLRT", "$SHADEDGE", "$SHADEDIF", "$TILEMODE", "$MAXACTVP", "$PLIMCHECK", "$UNITMODE", "$VISRETAIN"}},
};

// The group codes an entity takes, and what becomes of its other codes.
enum class other_codes { ignored, counted, logged };
struct entity_rule {
    std::vector<int> taken;
    other_codes others;
};

const entity_rule line_rule{{6, 8, 10, 11, 20, 21, 30, 31, 49, 62}, other_codes::ignored};
const entity_rule polyline_rule{{8, 10, 20, 30, 40, 41, 62, 66, 70, 71, 72, 73, 74, 75},
                                other_codes::counted};
const entity_rule vertex_rule{{8, 10, 20, 30, 40, 41, 42, 50, 62, 70}, other_codes::counted};
const entity_rule circle_rule{{6, 8, 10, 20, 30, 40, 49, 62}, other_codes::ignored};
const entity_rule arc_rule{{6, 8, 10, 20, 30, 40, 49, 50, 51, 62}, other_codes::ignored};
const entity_rule text_rule{{1, 7, 8, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 62, 71, 72},
                            other_codes::counted};
const entity_rule attdef_rule{
    {1, 2, 3, 7, 8, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 62, 70, 71, 72, 73},
    other_codes::counted};
const entity_rule attrib_rule{
    {1, 2, 7, 8, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 62, 70, 71, 72, 73},
    other_codes::counted};
const entity_rule point_rule{{8, 10, 20, 49, 62}, other_codes::ignored};
const entity_rule insert_rule{{2, 8, 10, 20, 30, 41, 42, 43, 44, 45, 50, 62, 66, 70, 71},
                              other_codes::logged};

// The values of one entity that lead to lines.
struct entity_values {
    std::string layer;
    std::string block_name;
    double x10 = 0, y20 = 0, x11 = 0, y21 = 0;
    double scale_x = 1, scale_y = 1, rotation_degrees = 0;
    long attributes_follow = 0;
};

struct dxf_pair {
    int code;
    std::string value;
};

// Block definitions of the present run by their exact names: the pairs that followed the
// name, up to the block's end.
std::map<std::string, std::vector<dxf_pair>> run_blocks;
int current_floor;

// A group code as atol reads it (leading blanks, no digits: 0), held within int.
int group_code(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            value = static_cast<long long>(INT_MAX) + 1;
            break;
        }
    }
    if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double number(const std::string& text) { return platform::c_strtod(text.c_str(), nullptr); }

template <std::size_t n>
int lookup(const char* const (&table)[n], const std::string& text) {
    for (std::size_t i = 0; i < n; ++i)
        if (text == table[i]) return static_cast<int>(i) + 1;
    return -1;
}

bool takes(const entity_rule& rule, int code) {
    return std::find(rule.taken.begin(), rule.taken.end(), code) != rule.taken.end();
}

class dxf_file_reader {
public:
    explicit dxf_file_reader(FILE* file) : file_(file) {}
    void read_sections();
    int error_count() const { return errors_; }
    // Keeps the file's layer table as the present floor's in the run's contents.
    void keep_layer_table() const;

private:
    // Reads the next pair past comments; code -1 at the end of the file.
    void next_pair();
    bool at(int code, const char* value) const { return code_ == code && value_ == value; }
    // The number of the present value in the group-0 words or the group-2 names; -1, logged
    // and counted as an error, when the table lacks it.
    int word();
    int name();
    template <std::size_t n>
    int known(const char* const (&table)[n], const char* group);
    void stop_with_section_error();

    void read_header();
    void read_tables();
    void read_layer_or_linetype_entries(bool layer_table);
    void read_blocks();
    void read_entities();
    entity_values read_entity(const entity_rule& rule, entity_values values = {});
    void read_vertex_chain();
    void read_insert();
    void place_block(const entity_values& insert);

    void add_line(const std::string& layer, double x1, double y1, double x2, double y2);
    int layer_number(const std::string& layer) const;
    bool auxiliary_layer_first() const;
    void note_unknown_name(const std::string& name);

    FILE* file_;
    int code_ = -1;
    std::string value_;
    int errors_ = 0;
    bool stopped_ = false;
    bool told_line_limit_ = false;
    std::vector<std::string> layers_;
};

void dxf_file_reader::next_pair() {
    std::string code_line;
    do {
        if (!platform::read_bounded_line(file_, code_line, dxf_line_bytes) ||
            !platform::read_bounded_line(file_, value_, dxf_line_bytes)) {
            code_ = -1;
            value_.clear();
            return;
        }
        code_ = group_code(code_line);
    } while (code_ == 999);
}

int dxf_file_reader::word() { return known(group0_words, "グループ０"); }

int dxf_file_reader::name() { return known(group2_names, "グループ２"); }

template <std::size_t n>
int dxf_file_reader::known(const char* const (&table)[n], const char* group) {
    const int found = lookup(table, value_);
    if (found < 0) {
        add_dxf_log_line(group, "名称未登録");
        note_unknown_name(value_);
        ++errors_;
    }
    return found;
}

void dxf_file_reader::note_unknown_name(const std::string& name) {
    constexpr std::size_t most_names_kept = 32;
    std::vector<std::string>& names = dxf_run.unknown_names;
    if (names.size() < most_names_kept && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

void dxf_file_reader::keep_layer_table() const {
    if (current_floor < 0 || current_floor > 2) return;
    dxf_run.layer_names[current_floor] = layers_;
    dxf_run.first_layer_number[current_floor] = layers_.empty() || !auxiliary_layer_first() ? 1 : 0;
}

bool dxf_file_reader::auxiliary_layer_first() const {
    return !layers_.empty()
           && (layers_.front() == "_0-0_" || layers_.front().find("HOJO") != std::string::npos);
}

void dxf_file_reader::stop_with_section_error() {
    add_dxf_log_line("セクション", "処理未登録");
    errors_ = 0;
    stopped_ = true;
}

void dxf_file_reader::read_sections() {
    next_pair();
    while (code_ >= 0 && !stopped_) {
        if (code_ != 0) {
            stop_with_section_error();
            break;
        }
        const int section_word = word();
        if (section_word == w_eof) break;
        next_pair();
        if (section_word != w_section || code_ != 2) continue;
        switch (name()) {
        case n_header: read_header(); break;
        case n_tables: read_tables(); break;
        case n_blocks: read_blocks(); break;
        case n_entities: read_entities(); break;
        default: next_pair(); break;
        }
    }
}

// Header values are not used by the import; only their names and codes are checked.
void dxf_file_reader::read_header() {
    next_pair();
    auto pass_variable = [this] {
        while (code_ > 0 && code_ != 9) next_pair();
    };
    while (code_ > 0) {
        if (code_ != 9) {
            next_pair();
            continue;
        }
        const header_variable_group* group = nullptr;
        for (const header_variable_group& candidate : header_variable_groups)
            for (const char* variable : candidate.names)
                if (value_ == variable) group = &candidate;
        const std::string variable_name = value_;
        next_pair();
        if (!group) {
            add_dxf_log_line("グループ９", "名称未登録");
            note_unknown_name(variable_name);
            pass_variable();
            continue;
        }
        while (code_ > 0 && code_ != 9) {
            if (std::find(group->codes.begin(), group->codes.end(), code_) == group->codes.end()) {
                add_dxf_log_line("グループ９", "項目未登録");
                pass_variable();
                break;
            }
            next_pair();
        }
    }
}

void dxf_file_reader::read_tables() {
    next_pair();
    while (at(0, "TABLE") || at(0, "ENDTAB")) {
        const bool table = value_ == "TABLE";
        next_pair();
        if (!table) continue;
        const int table_name = code_ == 2 ? name() : n_unknown;
        if (table_name == n_layer || table_name == n_ltype) {
            read_layer_or_linetype_entries(table_name == n_layer);
            continue;
        }
        while (code_ >= 0 && !at(0, "ENDTAB")) next_pair();
    }
}

// Passes over the entry count and the first entry's word, then reads entry after entry
// while the table's own word follows.
void dxf_file_reader::read_layer_or_linetype_entries(bool layer_table) {
    const char* entry_word = layer_table ? "LAYER" : "LTYPE";
    next_pair();
    next_pair();
    do {
        next_pair();
        while (code_ > 0) {
            if (layer_table && code_ == 2 && static_cast<int>(layers_.size()) < dxf_layer_capacity)
                layers_.push_back(value_);
            next_pair();
        }
    } while (at(0, entry_word));
}

void dxf_file_reader::read_blocks() {
    next_pair();
    while (at(0, "BLOCK")) {
        bool named = false;
        for (int i = 0; i < 10 && !named && code_ >= 0; ++i) {
            next_pair();
            named = code_ == 2;
        }
        if (code_ < 0) return;
        if (!named) return stop_with_section_error();
        std::vector<dxf_pair>& pairs = run_blocks[value_];
        pairs.clear();
        for (next_pair(); code_ >= 0 && !at(0, "ENDBLK"); next_pair()) pairs.push_back({code_, value_});
        if (code_ < 0) return;
        bool next_word = false;
        for (int i = 0; i < 10 && !next_word && code_ >= 0; ++i) {
            next_pair();
            next_word = code_ == 0;
        }
        if (code_ < 0) return;
        if (!next_word) return stop_with_section_error();
    }
}

void dxf_file_reader::read_entities() {
    next_pair();
    while (code_ == 0) {
        switch (word()) {
        case w_line: {
            const entity_values line = read_entity(line_rule);
            add_line(line.layer, line.x10, line.y20, line.x11, line.y21);
            break;
        }
        case w_polyline:
        case w_solid:
            read_entity(polyline_rule);
            read_vertex_chain();
            break;
        case w_vertex: read_vertex_chain(); break;
        case w_circle: read_entity(circle_rule); break;
        case w_arc: read_entity(arc_rule); break;
        case w_text: read_entity(text_rule); break;
        case w_attdef: read_entity(attdef_rule); break;
        case w_attrib: read_entity(attrib_rule); break;
        case w_point: read_entity(point_rule); break;
        case w_insert: read_insert(); break;
        default: return;  // ENDSEC, or an entity without a reader for the section level
        }
    }
}

// Reads the pairs of the entity whose word is the present pair, up to the next word.
entity_values dxf_file_reader::read_entity(const entity_rule& rule, entity_values values) {
    for (next_pair(); code_ > 0; next_pair()) {
        if (!takes(rule, code_)) {
            if (rule.others == other_codes::logged) add_dxf_log_line("　未定義", "　データ");
            if (rule.others != other_codes::ignored) ++errors_;
            continue;
        }
        switch (code_) {
        case 2: values.block_name = value_; break;
        case 8: values.layer = value_; break;
        case 10: values.x10 = number(value_); break;
        case 20: values.y20 = number(value_); break;
        case 11: values.x11 = number(value_); break;
        case 21: values.y21 = number(value_); break;
        case 41: values.scale_x = number(value_); break;
        case 42: values.scale_y = number(value_); break;
        case 50: values.rotation_degrees = number(value_); break;
        case 66: values.attributes_follow = group_code(value_); break;
        default: break;
        }
    }
    return values;
}

// The vertices from the present pair on: an edge from each vertex to the next, and a
// closing edge from the point last read back to the first vertex, whatever the polyline's
// closed flag says.
void dxf_file_reader::read_vertex_chain() {
    entity_values point;
    bool first = true;
    double first_x = 0, first_y = 0;
    while (at(0, "VERTEX")) {
        const double previous_x = point.x10, previous_y = point.y20;
        point = read_entity(vertex_rule, point);
        if (first) {
            first_x = point.x10;
            first_y = point.y20;
            first = false;
        } else {
            add_line(point.layer, previous_x, previous_y, point.x10, point.y20);
        }
    }
    if (code_ < 0 || first) return;
    point = read_entity(vertex_rule, point);
    add_line(point.layer, point.x10, point.y20, first_x, first_y);
}

void dxf_file_reader::read_insert() {
    const entity_values insert = read_entity(insert_rule);
    place_block(insert);
    if (insert.attributes_follow == 0) return;
    while (code_ == 0 && value_ != "SEQEND") read_entity(attrib_rule);
    if (code_ < 0) return;
    next_pair();
    if (code_ == 8) next_pair();
}

// The block's lines, each point P placed at I + R·S·(P - B). Only LINEs of the block are
// placed; circles, arcs and texts are passed over, a polyline with its vertices; any other
// entity ends the block (nested inserts are not expanded).
void dxf_file_reader::place_block(const entity_values& insert) {
    const auto found = run_blocks.find(insert.block_name);
    if (found == run_blocks.end()) return;
    const std::vector<dxf_pair>& pairs = found->second;
    std::size_t i = 0;
    double base_x = 0, base_y = 0;
    for (; i < pairs.size() && pairs[i].code != 0; ++i) {
        if (pairs[i].code == 10) base_x = number(pairs[i].value);
        if (pairs[i].code == 20) base_y = number(pairs[i].value);
    }
    const double angle = insert.rotation_degrees * std::acos(-1.0) / 180.0;
    const double cosine = std::cos(angle), sine = std::sin(angle);
    auto place_x = [&](double x, double y) {
        return insert.x10 + (x - base_x) * insert.scale_x * cosine - (y - base_y) * insert.scale_y * sine;
    };
    auto place_y = [&](double x, double y) {
        return insert.y20 + (x - base_x) * insert.scale_x * sine + (y - base_y) * insert.scale_y * cosine;
    };
    auto entity_end = [&](std::size_t from) {
        while (from < pairs.size() && pairs[from].code != 0) ++from;
        return from;
    };
    while (i < pairs.size()) {
        const std::string& entity = pairs[i].value;
        const std::size_t end = entity_end(i + 1);
        if (entity == "LINE") {
            double p[4] = {0, 0, 0, 0};
            for (std::size_t k = i + 1; k < end; ++k) {
                const int code = pairs[k].code;
                if (code == 10 || code == 20) p[code / 10 - 1] = number(pairs[k].value);
                if (code == 11 || code == 21) p[code / 10 + 1] = number(pairs[k].value);
            }
            add_line(insert.layer, place_x(p[0], p[1]), place_y(p[0], p[1]), place_x(p[2], p[3]),
                     place_y(p[2], p[3]));
            i = end;
        } else if (entity == "CIRCLE" || entity == "ARC" || entity == "TEXT") {
            i = end;
        } else if (entity == "POLYLINE") {
            i = end;
            while (i < pairs.size() && pairs[i].value == "VERTEX") i = entity_end(i + 1);
            if (i < pairs.size() && pairs[i].value == "SEQEND") i = entity_end(i + 1);
        } else {
            return;
        }
    }
}

void dxf_file_reader::add_line(const std::string& layer, double x1, double y1, double x2,
                               double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        ++errors_;
        return;
    }
    if (static_cast<int>(dxf_line_table.size()) >= dxf_line_capacity) {
        if (!told_line_limit_) add_dxf_log_line("　ＤＸＦ", "線分数が制限値[65536]を超えました");
        told_line_limit_ = true;
        return;
    }
    dxf_line_record line{};
    line.floor = current_floor;
    line.layer_number = layer_number(layer);
    line.start_x = x1;
    line.start_y = y1;
    line.end_x = x2;
    line.end_y = y2;
    dxf_line_table.push_back(line);
}

// Position + 1 of the layer's first entry in the layer table; the position itself when the
// first entry is an auxiliary layer ("_0-0_", or a name containing "HOJO"). 0 for a layer
// not in the table and for numbers above the highest usable one.
int dxf_file_reader::layer_number(const std::string& layer) const {
    const auto found = std::find(layers_.begin(), layers_.end(), layer);
    if (found == layers_.end()) return 0;
    const int number = static_cast<int>(found - layers_.begin()) + (auxiliary_layer_first() ? 0 : 1);
    return number > dxf_highest_layer_number ? 0 : number;
}

}  // namespace

void add_dxf_log_line(const std::string& a, const std::string& b, const std::string& c,
                      const std::string& d) {
    if (dxf_log_output) dxf_log_output(a + " " + b + " " + c + " " + d);
}

void start_dxf_run() {
    dxf_line_table.clear();
    dxf_run = dxf_run_contents{};
    run_blocks.clear();
    current_floor = 0;
}

void end_dxf_run() { run_blocks.clear(); }

void set_dxf_current_floor(int floor) { current_floor = floor; }

int read_dxf_file(const std::string& cp932_path) {
    FILE* file = cp932_path.empty() ? nullptr : platform::open_for_reading(cp932_path);
    if (!file) {
        add_dxf_log_line("　ＤＸＦ", "名称再入力");
        return 1;
    }
    add_dxf_log_line("　ＤＸＦ", "読み込み中");
    dxf_file_reader reader(file);
    reader.read_sections();
    reader.keep_layer_table();
    fclose(file);
    if (reader.error_count() == 0) add_dxf_log_line("　ＤＸＦ", "読み込み完");
    return 0;
}
