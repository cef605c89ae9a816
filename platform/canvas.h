// The canvas every plan, figure, graph and printed page is drawn on.
//
// One canvas type serves image bitmaps and printer pages alike. Positions are device pixels
// (ints, y growing downward); colours are 0x00BBGGRR integers; texts are CP932 bytes.
// Drawing is pixel-exact (no smoothing), so a figure drawn twice with the XOR pen mode
// leaves every pixel as it was: the editors' rubber bands and overlays rely on that.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Colour = int;  // 0x00BBGGRR

constexpr Colour colour_black = 0x000000;
constexpr Colour colour_white = 0xFFFFFF;

struct Point {
    int x = 0;
    int y = 0;
};

// Left and top inside, right and bottom just outside (a 10-pixel square is 0, 0, 10, 10).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

enum class PenStyle { solid, dash, dot, dash_dot, dash_dot_dot, clear, inside_frame };

// copy: the pen colour replaces the pixel; xor_pen: pixel XOR pen colour; invert: the
// pixel is inverted whatever the pen colour.
enum class PenMode { copy, xor_pen, invert };

enum class BrushStyle {
    solid,
    clear,
    backward_diagonal,
    forward_diagonal,
    diagonal_cross,
    vertical,
    horizontal,
    cross,
};

// copy: source pixels replace the destination; source_invert: destination XOR source.
enum class CopyMode { copy, source_invert };

struct Pen {
    Colour colour = colour_black;
    int width = 1;  // pixels; 0 draws as 1
    PenStyle style = PenStyle::solid;
    PenMode mode = PenMode::copy;
};

// Fills polygons, rectangles and ellipses, and is the background of texts: a clear brush
// leaves the pixels under a text as they are, any other brush fills the text's box with
// the brush colour first.
struct Brush {
    Colour colour = colour_white;
    BrushStyle style = BrushStyle::solid;
};

struct Font {
    std::string face = "ＭＳ ゴシック";  // one of the faces of the face table (fonts.h)
    // Pixels: negative = character height, positive = cell height (character plus
    // internal leading). Canvas::set_font_size sets it from points.
    int height = -12;
    Colour colour = colour_black;
    bool bold = false;
    // Asks for fixed cells for every face, also a proportional one.
    bool fixed_pitch = false;
    // Direction of the base line in tenths of a degree, counter-clockwise on screen.
    int angle_tenths = 0;
};

// Pen, brush and font together, as saved and restored around a drawing step.
struct DrawingTools {
    Pen pen;
    Brush brush;
    Font font;
};

class Bitmap;
class CanvasRecorder;
struct CanvasSurface;
struct HeldGlyphs;

class Canvas {
public:
    // A canvas draws on the surface its owner (a bitmap, the printer, a preview page)
    // gives it; the owner outlives it.
    explicit Canvas(CanvasSurface& surface);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Pen pen;
    Brush brush;
    Font font;

    DrawingTools save_tools() const { return {pen, brush, font}; }
    void restore_tools(const DrawingTools& tools);

    // Size of the drawing area in device pixels, and its resolution in pixels per inch.
    int width() const;
    int height() const;
    int pixels_per_inch() const;
    bool is_printer_canvas() const;

    // Font size in points, through the canvas's resolution (negative font height).
    void set_font_size(int points);
    int font_size() const;

    void move_to(int x, int y);
    Point pen_position() const { return position_; }
    // Draws from the pen position to (x, y), without the end pixel, and moves there.
    void line_to(int x, int y);
    void polyline(const std::vector<Point>& points);
    // Closed, outlined with the pen and filled with the brush (even-odd rule).
    void polygon(const std::vector<Point>& points);
    // Outlined with the pen and filled with the brush; right and bottom outside.
    void rectangle(const Rect& box);
    // Filled with the brush only.
    void fill_rect(const Rect& box);
    void ellipse(const Rect& box);
    // The arc of the ellipse inscribed in `box`, counter-clockwise on screen from the
    // radial through `start` to the radial through `end`; start equal to end draws the
    // whole outline.
    void arc(const Rect& box, Point start, Point end);

    // Text with its top-left corner at (x, y), in the canvas's font.
    void text_out(int x, int y, const std::string& cp932_text);
    // The text one character to a cell of `cell_width` pixels from (x, y), a double-byte
    // character over two cells, a blank leaving its cell undrawn: what a text_out of each
    // character at its cell draws, and what a recorder learns.
    void text_in_cells(int x, int y, const std::string& cp932_text, int cell_width);
    int text_width(const std::string& cp932_text) const;
    int text_height(const std::string& cp932_text) const;

    // The pixel's colour; -1 outside the canvas or on a printer page.
    Colour pixel(int x, int y) const;
    void set_pixel(int x, int y, Colour colour);

    // Copies `source_area` of a bitmap onto `destination` (scaled when the sizes differ).
    void copy_rect(const Rect& destination, const Bitmap& source, const Rect& source_area,
                   CopyMode mode = CopyMode::copy);

    // Drawing is limited to `area` until the clip is cleared.
    void set_clip_rect(const Rect& area);
    void clear_clip_rect();

    // Writes the glyphs a document's page holds back (see gathers_texts in canvas_surface.h);
    // the printer calls it before its page closes, and any drawing they could overlap calls it
    // first.
    void draw_held_glyphs();

    // Test support: the recorder told of every drawing call (canvas_recorder.h); null for
    // none.
    void set_recorder(std::shared_ptr<CanvasRecorder> recorder);
    CanvasRecorder* recorder() const { return recorder_.get(); }

private:
    class Painting;
    friend class Painting;

    // What a drawing step puts on the page: lines of the pen, fills of the brush, both, or
    // texts and pixels of their own colours (drawn as they come, the pen mode aside for pixels).
    enum class Paints { pen, brush, pen_and_brush, text, pixels };

    CanvasSurface& surface_;
    Point position_;
    bool clipped_ = false;
    Rect clip_;
    std::shared_ptr<CanvasRecorder> recorder_;
    std::unique_ptr<HeldGlyphs> held_;

    // Before a step that paints `paints`: the held glyphs are written first unless the step
    // paints only in their colour, where drawing it before them leaves every pixel the same.
    void settle_held_glyphs(Paints paints);

    void record(const char* operation, std::vector<int> arguments,
                const std::string& text = std::string()) const;

    // What a step drew, noted on a printed sheet; and whether a text's background there
    // would change the sheet (any colour but the paper's, or something drawn beneath).
    void mark_drawn(const Rect& area);
    void mark_outline(const std::vector<Point>& points, bool closed);
    bool background_shows(const Rect& area);

    // A character of a text laid in cells (its bytes within the text), and where it starts.
    struct PlacedCharacter {
        int x;
        std::string_view text;
    };
    // The characters of a text from x, one to a cell of `cell_width`, blanks left out.
    static std::vector<PlacedCharacter> placed_in_cells(int x, const std::string& cp932_text,
                                                        int cell_width);
    // Draws a text_out's text without recording it.
    void draw_text(int x, int y, const std::string& cp932_text);
    // Draws the characters as one glyph run, their backgrounds filled first where they show
    // (each character's own, or the whole text's box when given), where that draws what drawing
    // them one by one does: an upright font of regular weight whose face holds every
    // character, backgrounds that do not reach the next character. False, with nothing
    // drawn, elsewhere.
    bool draw_as_one_run(int y, const std::vector<PlacedCharacter>& placed,
                         const std::optional<Rect>& text_box = std::nullopt);
};

}  // namespace platform
