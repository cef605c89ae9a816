#include "platform/canvas.h"

#include "platform/canvas_recorder.h"
#include "platform/canvas_surface.h"
#include "platform/fonts.h"
#include "platform/sheet_ink.h"
#include "platform/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPen>
#include <QPolygon>
#include <QRawFont>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

namespace platform {
namespace {

QColor to_qt_colour(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

Colour from_qt_colour(QRgb rgb) {
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

QRect to_qt_rect(const Rect& box) {
    return QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

Rect from_qt_rect(const QRect& box) {
    return {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
}

Rect bounds_of(const std::vector<Point>& points) {
    Rect bounds{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x + 1);
        bounds.bottom = std::max(bounds.bottom, point.y + 1);
    }
    return bounds;
}

std::vector<Point> corners_of(const Rect& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

// The box ordered so that left <= right and top <= bottom.
Rect ordered(const Rect& box) {
    return {std::min(box.left, box.right), std::min(box.top, box.bottom),
            std::max(box.left, box.right), std::max(box.top, box.bottom)};
}

QPainter::CompositionMode composition_for(PenMode mode) {
    switch (mode) {
        case PenMode::xor_pen:
            return QPainter::RasterOp_SourceXorDestination;
        case PenMode::invert:
            return QPainter::RasterOp_NotDestination;
        case PenMode::copy:
            break;
    }
    return QPainter::CompositionMode_SourceOver;
}

Qt::PenStyle qt_pen_style(PenStyle style) {
    switch (style) {
        case PenStyle::dash:
            return Qt::DashLine;
        case PenStyle::dot:
            return Qt::DotLine;
        case PenStyle::dash_dot:
            return Qt::DashDotLine;
        case PenStyle::dash_dot_dot:
            return Qt::DashDotDotLine;
        case PenStyle::clear:
            return Qt::NoPen;
        case PenStyle::solid:
        case PenStyle::inside_frame:
            break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qt_brush_style(BrushStyle style) {
    switch (style) {
        case BrushStyle::clear:
            return Qt::NoBrush;
        case BrushStyle::backward_diagonal:
            return Qt::BDiagPattern;
        case BrushStyle::forward_diagonal:
            return Qt::FDiagPattern;
        case BrushStyle::diagonal_cross:
            return Qt::DiagCrossPattern;
        case BrushStyle::vertical:
            return Qt::VerPattern;
        case BrushStyle::horizontal:
            return Qt::HorPattern;
        case BrushStyle::cross:
            return Qt::CrossPattern;
        case BrushStyle::solid:
            break;
    }
    return Qt::SolidPattern;
}

int pen_pixels(const Pen& pen) {
    return pen.width > 0 ? pen.width : 1;
}

// A flat cap leaves out the last pixel of a line, so that the segments of a polyline
// meet without drawing their shared corner twice (which XOR would erase).
QPen qt_pen(const Pen& pen) {
    QPen result(to_qt_colour(pen.colour), pen_pixels(pen), qt_pen_style(pen.style), Qt::FlatCap,
                Qt::MiterJoin);
    return result;
}

QBrush qt_brush(const Brush& brush) {
    return QBrush(to_qt_colour(brush.colour), qt_brush_style(brush.style));
}

QString to_qt_text(const std::string& cp932) {
    return QString::fromUtf8(cp932_to_utf8(cp932).c_str());
}

// The one UTF-16 unit a CP932 character stands for, or none where it takes more. Characters
// of fixed-pitch texts are converted one at a time; each is converted once.
std::optional<char16_t> utf16_unit_of(std::string_view cp932_character) {
    constexpr char16_t not_yet = 0;        // a NUL byte is simply converted again
    constexpr char16_t not_one = 0xFFFF;   // a noncharacter: no CP932 character converts to it
    static std::vector<char16_t> units(0x10000, not_yet);
    unsigned code = static_cast<unsigned char>(cp932_character[0]);
    if (cp932_character.size() == 2)
        code = code << 8 | static_cast<unsigned char>(cp932_character[1]);
    char16_t& unit = units[code];
    if (unit == not_yet) {
        const QString converted = to_qt_text(std::string(cp932_character));
        unit = converted.size() == 1 ? converted.front().unicode() : not_one;
    }
    if (unit == not_one) return std::nullopt;
    return unit;
}

QString qt_character(std::string_view cp932_character) {
    const std::optional<char16_t> unit = utf16_unit_of(cp932_character);
    return unit ? QString(QChar(*unit)) : to_qt_text(std::string(cp932_character));
}

// Cell height over character height of a face (both in pixels at a large size); measured
// once per face.
double cell_to_character_ratio(const char* family) {
    static std::map<std::string, double> ratios;
    auto found = ratios.find(family);
    if (found != ratios.end()) return found->second;
    QFont probe(QString::fromLatin1(family));
    probe.setPixelSize(1000);
    QFontMetricsF metrics(probe);
    double ratio = metrics.height() > 0 ? metrics.height() / 1000.0 : 1.0;
    ratios.emplace(family, ratio);
    return ratio;
}

QFont qt_font(const FontFace& face, const Font& font) {
    QFont result(QString::fromLatin1(face.family));
    int height = font.height != 0 ? font.height : Font().height;
    int pixels = height < 0
                     ? -height
                     : static_cast<int>(std::lround(height / cell_to_character_ratio(face.family)));
    result.setPixelSize(std::max(pixels, 1));
    result.setBold(font.bold);
    result.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

// What the canvas measures of a font: the base line below the top, the cell height and
// the width of one half-width cell (a double-byte character takes two), and the face its
// glyphs come from. Measured once per face, size and weight, since report pages draw
// their texts a character or a cell run at a time.
struct FontMeasures {
    int ascent;
    int height;
    int cell_width;
    QRawFont glyph_face;
    // The pixels each glyph drawn so far inks around its origin on the base line, by glyph
    // index: report pages draw a few hundred glyphs hundreds of thousands of times.
    mutable std::vector<QRect> glyph_ink = {};
    mutable std::vector<bool> glyph_ink_measured = {};
    // The glyph of each UTF-16 unit looked up so far, by unit, in blocks of 256 units taken
    // as they are first needed.
    static constexpr quint32 not_looked_up = 0xFFFFFFFF;
    mutable std::vector<std::vector<quint32>> unit_glyphs = {};
};

// The glyph of a UTF-16 unit in the face, 0 where the face has none; looked up in the face
// once per unit.
quint32 glyph_of(const FontMeasures& measures, char16_t unit) {
    if (measures.unit_glyphs.empty()) measures.unit_glyphs.resize(0x100);
    std::vector<quint32>& block = measures.unit_glyphs[unit >> 8];
    if (block.empty()) block.assign(0x100, FontMeasures::not_looked_up);
    quint32& glyph = block[unit & 0xFF];
    if (glyph == FontMeasures::not_looked_up) {
        const QList<quint32> found = measures.glyph_face.glyphIndexesForString(QString(QChar(unit)));
        glyph = found.size() == 1 ? found.front() : 0;
    }
    return glyph;
}

// The pixels a glyph inks around its origin on the base line, a pixel wider all round for a
// reader's smoothing of its edges; none for a glyph without an outline, such as a full-width
// space.
const QRect& glyph_ink(const FontMeasures& measures, quint32 glyph) {
    if (glyph >= measures.glyph_ink.size()) {
        measures.glyph_ink.resize(glyph + 1);
        measures.glyph_ink_measured.resize(glyph + 1);
    }
    QRect& ink = measures.glyph_ink[glyph];
    if (!measures.glyph_ink_measured[glyph]) {
        measures.glyph_ink_measured[glyph] = true;
        const QRectF outline = measures.glyph_face.boundingRect(glyph);
        if (!outline.isEmpty()) {
            const int left = static_cast<int>(std::floor(outline.left())) - 1;
            const int top = static_cast<int>(std::floor(outline.top())) - 1;
            const int right = static_cast<int>(std::ceil(outline.right())) + 1;
            const int bottom = static_cast<int>(std::ceil(outline.bottom())) + 1;
            ink = QRect(left, top, right - left, bottom - top);
        }
    }
    return ink;
}

// Leaves out the glyphs that ink nothing, with their places: a sheet is the same without them.
void drop_blank_glyphs(const FontMeasures& measures, QList<quint32>& glyphs,
                       QList<QPointF>& positions) {
    qsizetype kept = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        if (glyph_ink(measures, glyphs[i]).isEmpty()) continue;
        glyphs[kept] = glyphs[i];
        positions[kept] = positions[i];
        ++kept;
    }
    glyphs.resize(kept);
    positions.resize(kept);
}

const FontMeasures& measures_of(const QFont& font) {
    static std::map<std::tuple<QString, int, bool>, FontMeasures> measured;
    auto key = std::make_tuple(font.family(), font.pixelSize(), font.bold());
    auto found = measured.find(key);
    if (found == measured.end()) {
        QFontMetrics metrics(font);
        found = measured
                    .emplace(key, FontMeasures{metrics.ascent(), metrics.height(),
                                               metrics.horizontalAdvance(QChar('0')),
                                               QRawFont::fromFont(font)})
                    .first;
    }
    return found->second;
}

// A canvas font as it is drawn: the toolkit's font, its metrics and measures, and whether its
// face is fixed-pitch.
struct TextFont {
    QFont qt;
    QFontMetrics metrics;
    const FontMeasures& measures;
    bool fixed_face;
};

// What tells canvas fonts apart for drawing: face, height and weight (colour, pitch and angle
// are applied to each text). Looked up without copying the face's name.
struct FontKey {
    std::string face;
    int height;
    bool bold;
};
struct FontKeyOrder {
    using is_transparent = void;
    static std::tuple<int, bool, std::string_view> order(const FontKey& key) {
        return {key.height, key.bold, key.face};
    }
    static std::tuple<int, bool, std::string_view> order(const Font& font) {
        return {font.height, font.bold, font.face};
    }
    template <typename Left, typename Right>
    bool operator()(const Left& left, const Right& right) const {
        return order(left) < order(right);
    }
};

// The toolkit font of a canvas font, built once: report pages draw their texts a character or
// a cell run at a time.
const TextFont& text_font_of(const Font& font) {
    static std::map<FontKey, TextFont, FontKeyOrder> fonts;
    auto found = fonts.find(font);
    if (found == fonts.end()) {
        const FontFace& face = find_font_face(font.face);
        const QFont qt = qt_font(face, font);
        found = fonts
                    .emplace(FontKey{font.face, font.height, font.bold},
                             TextFont{qt, QFontMetrics(qt), measures_of(qt), face.fixed_pitch})
                    .first;
    }
    return found->second;
}

bool uses_cells(const Font& font) {
    return font.fixed_pitch || text_font_of(font).fixed_face;
}

int text_width_in(const Font& font, std::string_view cp932_text) {
    const TextFont& text_font = text_font_of(font);
    if (font.fixed_pitch || text_font.fixed_face)
        return static_cast<int>(cp932_text.size()) * text_font.measures.cell_width;
    return text_font.metrics.horizontalAdvance(to_qt_text(std::string(cp932_text)));
}

// Angle from the centre of `box` to `point`, in degrees counter-clockwise on screen, as
// the toolkit measures it on the ellipse (the parameter of the point where the radial
// meets the ellipse).
double ellipse_angle(const QRectF& box, Point point) {
    double dx = point.x - box.center().x();
    double dy = box.center().y() - point.y;
    double half_width = box.width() / 2.0;
    double half_height = box.height() / 2.0;
    if (dx == 0 && dy == 0) return 0.0;
    return std::atan2(dy * half_width, dx * half_height) * 180.0 / M_PI;
}

// Shapes cover their box without its right and bottom edge. An inside-frame pen keeps
// its whole width inside the box.
QRectF outline_box(const Rect& box, const Pen& pen) {
    Rect sorted = ordered(box);
    double inset = pen.style == PenStyle::inside_frame ? (pen_pixels(pen) - 1) / 2.0 : 0.0;
    return QRectF(sorted.left + inset, sorted.top + inset,
                  sorted.right - sorted.left - 1 - 2 * inset,
                  sorted.bottom - sorted.top - 1 - 2 * inset);
}

std::vector<int> coordinates_of(const std::vector<Point>& points) {
    std::vector<int> coordinates;
    for (const Point& point : points) coordinates.insert(coordinates.end(), {point.x, point.y});
    return coordinates;
}

std::vector<int> edges_of(const Rect& box) {
    return {box.left, box.top, box.right, box.bottom};
}

}  // namespace

// Glyphs of one font and colour drawn one after another on a document's page, not yet
// written: they go to the page as one glyph run, each glyph at its own place.
struct HeldGlyphs {
    const QRawFont* face = nullptr;
    Colour colour = colour_black;
    bool clipped = false;
    Rect clip;
    QList<quint32> glyphs;
    QList<QPointF> positions;

    bool drawn_alike(const QRawFont* other_face, Colour other_colour, bool other_clipped,
                     const Rect& other_clip) const {
        return face == other_face && colour == other_colour && clipped == other_clipped &&
               (!clipped || (clip.left == other_clip.left && clip.top == other_clip.top &&
                             clip.right == other_clip.right && clip.bottom == other_clip.bottom));
    }
};

// One drawing step: a painter set up with the canvas's clip, pen mode, pen and brush, and
// released when the step ends (a bitmap then repaints the controls that show it). Only what
// differs from the painter's state is set, and the step puts back the transformation it
// changed: a printer's painter lives through the document, and every state it is handed is
// written into the page (saving and restoring it around each step would write it all again).
class Canvas::Painting {
public:
    // A step of the canvas, after the held glyphs it could change.
    Painting(Canvas& canvas, Paints paints) : surface_(canvas.surface_) {
        canvas.settle_held_glyphs(paints);
        if (!begin()) return;
        set_clip(canvas.clipped_, canvas.clip_);
        set_composition(paints == Paints::pixels ? QPainter::CompositionMode_SourceOver
                                                 : composition_for(canvas.pen.mode));
        QPen pen = qt_pen(canvas.pen);
        surface_.adapt_pen(pen);
        if (painter_->pen() != pen) painter_->setPen(pen);
        const QBrush brush = qt_brush(canvas.brush);
        if (painter_->brush() != brush) painter_->setBrush(brush);
    }
    // The step that writes held glyphs: their clip, over what is there.
    Painting(CanvasSurface& surface, const HeldGlyphs& held) : surface_(surface) {
        if (!begin()) return;
        set_clip(held.clipped, held.clip);
        set_composition(QPainter::CompositionMode_SourceOver);
    }
    ~Painting() {
        if (!painter_) return;
        if (painter_->worldTransform() != transform_) painter_->setWorldTransform(transform_);
        surface_.end_painting();
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    explicit operator bool() const { return painter_ != nullptr; }
    QPainter* operator->() const { return painter_; }

    // Glyphs are filled with the pen's colour alone: a solid pen of the text's colour serves
    // as it is, so that a sheet of lines and texts does not change pens at every text.
    void draw_glyphs(const QRawFont& face, Colour colour, const QList<quint32>& glyphs,
                     const QList<QPointF>& positions) {
        if (glyphs.isEmpty()) return;
        const QColor text_colour = to_qt_colour(colour);
        if (painter_->pen().style() != Qt::SolidLine || painter_->pen().color() != text_colour)
            painter_->setPen(text_colour);
        QGlyphRun run;
        run.setRawFont(face);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter_->drawGlyphRun(QPointF(0, 0), run);
    }

private:
    bool begin() {
        painter_ = surface_.begin_painting();
        if (!painter_) return false;
        transform_ = painter_->worldTransform();
        const QPainter::RenderHints smoothing = QPainter::Antialiasing | QPainter::TextAntialiasing |
                                                QPainter::SmoothPixmapTransform;
        if (painter_->renderHints() & smoothing) painter_->setRenderHints(smoothing, false);
        return true;
    }

    void set_composition(QPainter::CompositionMode mode) {
        if (painter_->compositionMode() != mode) painter_->setCompositionMode(mode);
    }

    void set_clip(bool clipped, const Rect& area) {
        if (!clipped) {
            if (painter_->hasClipping()) painter_->setClipping(false);
            return;
        }
        const QRect clip = to_qt_rect(area);
        if (!painter_->hasClipping() || painter_->clipBoundingRect() != QRectF(clip))
            painter_->setClipRect(clip);
    }

    CanvasSurface& surface_;
    QPainter* painter_ = nullptr;
    QTransform transform_;
};

Canvas::Canvas(CanvasSurface& surface) : surface_(surface), held_(std::make_unique<HeldGlyphs>()) {}
Canvas::~Canvas() = default;

void Canvas::restore_tools(const DrawingTools& tools) {
    pen = tools.pen;
    brush = tools.brush;
    font = tools.font;
}

int Canvas::width() const {
    return surface_.width();
}
int Canvas::height() const {
    return surface_.height();
}
int Canvas::pixels_per_inch() const {
    return surface_.pixels_per_inch();
}
bool Canvas::is_printer_canvas() const {
    return surface_.is_printer_page();
}

void Canvas::set_font_size(int points) {
    font.height = -static_cast<int>(std::lround(points * pixels_per_inch() / 72.0));
}

int Canvas::font_size() const {
    int height = font.height < 0 ? -font.height : font.height;
    return static_cast<int>(std::lround(height * 72.0 / pixels_per_inch()));
}

void Canvas::move_to(int x, int y) {
    record("move_to", {x, y});
    position_ = {x, y};
}

void Canvas::line_to(int x, int y) {
    record("line_to", {x, y});
    {
        Painting painting(*this, Paints::pen);
        if (painting) painting->drawLine(QPoint(position_.x, position_.y), QPoint(x, y));
    }
    mark_outline({position_, {x, y}}, false);
    position_ = {x, y};
}

void Canvas::polyline(const std::vector<Point>& points) {
    record("polyline", coordinates_of(points));
    if (points.size() < 2) return;
    QPolygon line;
    for (const Point& point : points) line << QPoint(point.x, point.y);
    Painting painting(*this, Paints::pen);
    if (painting) painting->drawPolyline(line);
    mark_outline(points, false);
}

void Canvas::polygon(const std::vector<Point>& points) {
    record("polygon", coordinates_of(points));
    if (points.size() < 2) return;
    QPolygon ring;
    for (const Point& point : points) ring << QPoint(point.x, point.y);
    Painting painting(*this, Paints::pen_and_brush);
    if (painting) painting->drawPolygon(ring, Qt::OddEvenFill);
    if (brush.style == BrushStyle::clear)
        mark_outline(points, true);
    else
        mark_drawn(bounds_of(points));
}

void Canvas::rectangle(const Rect& box) {
    record("rectangle", edges_of(box));
    Painting painting(*this, Paints::pen_and_brush);
    if (!painting) return;
    if (brush.style != BrushStyle::clear)
        painting->fillRect(to_qt_rect(ordered(box)), qt_brush(brush));
    painting->setBrush(Qt::NoBrush);
    painting->drawRect(outline_box(box, pen));
    if (brush.style == BrushStyle::clear)
        mark_outline(corners_of(box), true);
    else
        mark_drawn(box);
}

void Canvas::fill_rect(const Rect& box) {
    record("fill_rect", edges_of(box));
    Painting painting(*this, Paints::brush);
    if (painting) painting->fillRect(to_qt_rect(ordered(box)), qt_brush(brush));
    mark_drawn(box);
}

void Canvas::ellipse(const Rect& box) {
    record("ellipse", edges_of(box));
    Painting painting(*this, Paints::pen_and_brush);
    if (painting) painting->drawEllipse(outline_box(box, pen));
    mark_drawn(box);
}

void Canvas::arc(const Rect& box, Point start, Point end) {
    record("arc",
           {box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y});
    Painting painting(*this, Paints::pen);
    if (!painting) return;
    QRectF outline = outline_box(box, pen);
    double from = ellipse_angle(outline, start);
    double span = ellipse_angle(outline, end) - from;
    while (span <= 0) span += 360.0;
    painting->setBrush(Qt::NoBrush);
    painting->drawArc(outline, static_cast<int>(std::lround(from * 16)),
                      static_cast<int>(std::lround(span * 16)));
    mark_drawn(box);
}

void Canvas::text_out(int x, int y, const std::string& cp932_text) {
    record("text_out", {x, y}, cp932_text);
    draw_text(x, y, cp932_text);
}

void Canvas::text_in_cells(int x, int y, const std::string& cp932_text, int cell_width) {
    const std::vector<PlacedCharacter> placed = placed_in_cells(x, cp932_text, cell_width);
    if (recorder_)
        for (const PlacedCharacter& character : placed)
            record("text_out", {character.x, y}, std::string(character.text));
    if (draw_as_one_run(y, placed)) return;
    for (const PlacedCharacter& character : placed)
        draw_text(character.x, y, std::string(character.text));
}

std::vector<Canvas::PlacedCharacter> Canvas::placed_in_cells(int x, const std::string& cp932_text,
                                                             int cell_width) {
    std::vector<PlacedCharacter> placed;
    placed.reserve(cp932_text.size());
    for (std::size_t at = 0; at < cp932_text.size();) {
        const std::string_view character(cp932_text.data() + at,
                                         cp932_character_length(cp932_text, at));
        if (character != " ") placed.push_back({x + static_cast<int>(at) * cell_width, character});
        at += character.size();
    }
    return placed;
}

bool Canvas::draw_as_one_run(int y, const std::vector<PlacedCharacter>& placed,
                             const std::optional<Rect>& text_box) {
    if (placed.empty() && !text_box) return true;
    if (font.angle_tenths != 0 || font.bold) return false;
    const FontMeasures& measures = text_font_of(font).measures;
    QList<quint32> glyphs;
    glyphs.reserve(static_cast<qsizetype>(placed.size()));
    QList<QPointF> positions;
    positions.reserve(static_cast<qsizetype>(placed.size()));
    std::vector<QRect> backgrounds;
    if (text_box && brush.style != BrushStyle::clear) backgrounds.push_back(to_qt_rect(*text_box));
    const bool in_cells = uses_cells(font);
    for (const PlacedCharacter& character : placed) {
        const std::optional<char16_t> unit = utf16_unit_of(character.text);
        if (!unit) return false;
        const quint32 glyph = glyph_of(measures, *unit);
        if (glyph == 0) return false;
        glyphs.append(glyph);
        positions.append(QPointF(character.x, y + measures.ascent));
        if (text_box || brush.style == BrushStyle::clear) continue;
        // Each background must end before the next character starts, so that filling
        // them all first covers no glyph drawn one by one would show.
        if (!backgrounds.empty() && backgrounds.back().x() + backgrounds.back().width() > character.x)
            return false;
        const int width = in_cells ? static_cast<int>(character.text.size()) * measures.cell_width
                                   : text_width_in(font, character.text);
        backgrounds.emplace_back(character.x, y, width, measures.height);
    }
    const bool draws_characters = !glyphs.isEmpty();
    drop_blank_glyphs(measures, glyphs, positions);
    // Only the backgrounds that change the sheet: on bare paper none. A line of text mostly
    // lies on bare paper as a whole, which one look at the box around all of it tells.
    QRect all_backgrounds;
    for (const QRect& background : backgrounds) all_backgrounds = all_backgrounds.united(background);
    if (!backgrounds.empty() && !background_shows(from_qt_rect(all_backgrounds))) backgrounds.clear();
    backgrounds.erase(std::remove_if(backgrounds.begin(), backgrounds.end(),
                                     [this](const QRect& background) {
                                         return !background_shows(from_qt_rect(background));
                                     }),
                      backgrounds.end());
    // A document's page holds the glyphs back, to write them with the texts that follow.
    const bool held = surface_.gathers_texts() && pen.mode == PenMode::copy;
    if (!backgrounds.empty() || !held) {
        Painting painting(*this, Paints::text);
        if (!painting) return true;
        // The backgrounds as one filled path: they never overlap, and a printer page takes one
        // fill instead of one per character.
        if (!backgrounds.empty()) {
            painting->setPen(Qt::NoPen);
            painting->setBrush(to_qt_colour(brush.colour));
            painting->drawRects(backgrounds.data(), static_cast<int>(backgrounds.size()));
        }
        if (!held) painting.draw_glyphs(measures.glyph_face, font.colour, glyphs, positions);
    }
    if (held && draws_characters) {
        // The page now holds a drawing; outside a document nothing is drawn.
        if (!surface_.begin_painting()) return true;
        surface_.end_painting();
    }
    if (held && !glyphs.isEmpty()) {
        if (!held_->drawn_alike(&measures.glyph_face, font.colour, clipped_, clip_)) {
            draw_held_glyphs();
            *held_ = HeldGlyphs{&measures.glyph_face, font.colour, clipped_, clip_, {}, {}};
        }
        held_->glyphs.append(glyphs);
        held_->positions.append(positions);
    }
    if (brush.colour != colour_white)
        for (const QRect& background : backgrounds) mark_drawn(from_qt_rect(background));
    for (qsizetype i = 0; i < glyphs.size(); ++i)
        mark_drawn(from_qt_rect(glyph_ink(measures, glyphs[i]).translated(positions[i].toPoint())));
    return true;
}

void Canvas::draw_held_glyphs() {
    if (held_->glyphs.isEmpty()) return;
    {
        Painting painting(surface_, *held_);
        if (painting)
            painting.draw_glyphs(*held_->face, held_->colour, held_->glyphs, held_->positions);
    }
    held_->glyphs.clear();
    held_->positions.clear();
}

void Canvas::settle_held_glyphs(Paints paints) {
    if (held_->glyphs.isEmpty()) return;
    // Steps of one opaque colour give the same pixels in either order, also where they
    // overlap and where a reader smooths their edges.
    const bool pen_alike = pen.style == PenStyle::clear || pen.colour == held_->colour;
    const bool brush_alike = brush.style == BrushStyle::clear ||
                             (brush.style == BrushStyle::solid && brush.colour == held_->colour);
    bool alike = pen.mode == PenMode::copy;
    switch (paints) {
        case Paints::pen:
            alike = alike && pen_alike;
            break;
        case Paints::brush:
            alike = alike && brush_alike;
            break;
        case Paints::pen_and_brush:
            alike = alike && pen_alike && brush_alike;
            break;
        case Paints::text:
        case Paints::pixels:
            alike = false;
            break;
    }
    if (!alike) draw_held_glyphs();
}

void Canvas::draw_text(int x, int y, const std::string& cp932_text) {
    if (cp932_text.empty()) return;
    const TextFont& text_font = text_font_of(font);
    const FontMeasures& measures = text_font.measures;
    const int width = text_width_in(font, cp932_text);
    if (uses_cells(font)) {
        const Rect text_box{x, y, x + width, y + measures.height};
        if (draw_as_one_run(y, placed_in_cells(x, cp932_text, measures.cell_width), text_box)) return;
    }
    Painting painting(*this, Paints::text);
    if (!painting) return;
    // A turned text is drawn in its own turned frame; a level one where it stands.
    QRect text_box(x, y, width, measures.height);
    QRect sheet_box = text_box;
    if (font.angle_tenths != 0) {
        QTransform turn;
        turn.translate(x, y);
        turn.rotate(-font.angle_tenths / 10.0);
        text_box.moveTo(0, 0);
        sheet_box = turn.mapRect(text_box);
        painting->setWorldTransform(turn, true);
    }
    if (background_shows(from_qt_rect(sheet_box)))
        painting->fillRect(text_box, to_qt_colour(brush.colour));
    mark_drawn(from_qt_rect(sheet_box));
    painting->setFont(text_font.qt);
    painting->setPen(to_qt_colour(font.colour));
    const QPoint base_line = text_box.topLeft() + QPoint(0, measures.ascent);
    if (!uses_cells(font)) {
        painting->drawText(base_line, to_qt_text(cp932_text));
        return;
    }
    for (const PlacedCharacter& character : placed_in_cells(0, cp932_text, measures.cell_width))
        painting->drawText(base_line + QPoint(character.x, 0), qt_character(character.text));
}

int Canvas::text_width(const std::string& cp932_text) const {
    return text_width_in(font, cp932_text);
}

int Canvas::text_height(const std::string&) const {
    return text_font_of(font).measures.height;
}

Colour Canvas::pixel(int x, int y) const {
    const QImage* image = surface_.image();
    if (!image || !image->valid(x, y)) return -1;
    return from_qt_colour(image->pixel(x, y));
}

void Canvas::set_pixel(int x, int y, Colour colour) {
    record("set_pixel", {x, y, colour});
    Painting painting(*this, Paints::pixels);
    if (painting) painting->fillRect(QRect(x, y, 1, 1), to_qt_colour(colour));
    mark_drawn({x, y, x + 1, y + 1});
}

void Canvas::copy_rect(const Rect& destination, const Bitmap& source, const Rect& source_area,
                       CopyMode mode) {
    record("copy_rect", edges_of(destination));
    // A copy of the source area, so that a bitmap can be copied onto itself.
    QImage area = bitmap_image(source).copy(to_qt_rect(source_area));
    Painting painting(*this, Paints::pixels);
    if (!painting) return;
    painting->setCompositionMode(mode == CopyMode::source_invert
                                     ? QPainter::RasterOp_SourceXorDestination
                                     : QPainter::CompositionMode_Source);
    painting->drawImage(to_qt_rect(destination), area);
    mark_drawn(destination);
}

void Canvas::set_clip_rect(const Rect& area) {
    clip_ = ordered(area);
    clipped_ = true;
}

void Canvas::clear_clip_rect() {
    clipped_ = false;
}

void Canvas::mark_drawn(const Rect& area) {
    if (SheetInk* ink = surface_.sheet_ink()) ink->mark(area);
}

void Canvas::mark_outline(const std::vector<Point>& points, bool closed) {
    SheetInk* ink = surface_.sheet_ink();
    if (!ink || points.size() < 2) return;
    for (std::size_t i = 1; i < points.size(); ++i)
        ink->mark_line(points[i - 1], points[i], pen_pixels(pen));
    if (closed) ink->mark_line(points.back(), points.front(), pen_pixels(pen));
}

bool Canvas::background_shows(const Rect& area) {
    if (brush.style == BrushStyle::clear) return false;
    const SheetInk* ink = surface_.sheet_ink();
    return !ink || brush.colour != colour_white || !ink->blank(area);
}

void Canvas::set_recorder(std::shared_ptr<CanvasRecorder> recorder) {
    recorder_ = std::move(recorder);
}

void Canvas::record(const char* operation, std::vector<int> arguments,
                    const std::string& text) const {
    if (recorder_) recorder_->record(operation, std::move(arguments), text, *this);
}

}  // namespace platform
