#include "platform/text_views.h"

#include "platform/bitmap.h"
#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/qt_bridge.h"
#include "platform/printer.h"
#include "platform/text_printing.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace platform {
namespace {

constexpr int tab_width_in_characters = 8;
// A rich edit whose font was never set prints at 9 points (12 pixels on the screen).
constexpr int default_print_font_pixels = 12;

QPlainTextEdit* editor(const TextView& view) { return static_cast<QPlainTextEdit*>(widget_of(view)); }

void set_tab_stops(QPlainTextEdit* edit) {
    edit->setTabStopDistance(QFontMetrics(edit->font()).horizontalAdvance(QLatin1Char(' ')) *
                             tab_width_in_characters);
}

// Refuses typed characters that CP932 lacks or that would pass the maximum length, keeps
// the tab stops at eight characters of the current font and tells when the editor shows.
class TextViewFilter : public QObject {
public:
    TextViewFilter(QPlainTextEdit* edit, const int& max_length, std::function<void()> on_show)
        : QObject(edit), edit_(edit), max_length_(max_length), on_show_(std::move(on_show)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange) set_tab_stops(edit_);
        if (event->type() == QEvent::Show) on_show_();
        if (event->type() != QEvent::KeyPress) return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.isEmpty()) return false;
        return !fits_cp932(text) || too_long_with(text);
    }

private:
    bool too_long_with(const QString& typed) const {
        // Backspace and the other control keys shorten or leave the text; Enter adds a line.
        const bool adds_text = typed.at(0).isPrint() || typed == QStringLiteral("\r");
        if (max_length_ <= 0 || !adds_text) return false;
        const int kept = cp932_length(edit_->toPlainText()) -
                         cp932_length(edit_->textCursor().selectedText());
        return kept + cp932_length(typed) > max_length_;
    }

    QPlainTextEdit* edit_;
    const int& max_length_;
    std::function<void()> on_show_;
};

// Splits a text at its line breaks ("\r\n" or "\n").
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace

TextView::TextView(Control* parent, const std::string& name) : Control(parent, name) {
    auto* edit = new QPlainTextEdit;
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->installEventFilter(new TextViewFilter(edit, max_length_, [this] { show_lines(); }));
    attach_widget(*this, edit);
    route_mouse_from(*this, edit->viewport());
    set_tab_stops(edit);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
        if (!events_live(*this)) return;
        user_changed_ = true;
        fire(on_change);
    });
}

const std::vector<std::string>& TextView::lines() const {
    take_user_text();
    return lines_;
}

int TextView::line_count() const { return static_cast<int>(lines().size()); }

std::string TextView::line(int index) const {
    return index >= 0 && index < line_count() ? lines_[index] : std::string();
}

void TextView::add_line(const std::string& line) {
    take_user_text();
    const std::vector<std::string> parts = split_lines(line);
    lines_.insert(lines_.end(), parts.begin(), parts.end());
    show_lines_when_shown();
}

void TextView::set_lines(const std::vector<std::string>& lines) {
    lines_.clear();
    for (const std::string& text : lines)
        for (const std::string& part : split_lines(text)) lines_.push_back(part);
    user_changed_ = false;
    QPlainTextEdit* edit = editor(*this);
    // Report writing empties its text buffer before every block: an editor that holds nothing
    // and has nothing to undo is left alone instead of being laid out anew.
    const QTextDocument* document = edit->document();
    if (!document->isEmpty() || document->isUndoAvailable() || document->isRedoAvailable()) {
        const bool blocked = edit->blockSignals(true);
        edit->clear();
        edit->blockSignals(blocked);
    }
    lines_in_editor_ = 0;
    show_lines_when_shown();
}

void TextView::clear() { set_lines({}); }

int TextView::longest_line_length() const {
    size_t longest = 0;
    for (const std::string& text : lines()) longest = std::max(longest, text.size());
    return static_cast<int>(longest);
}

int TextView::hidden_width() const {
    const QPlainTextEdit* edit = editor(*this);
    const QFontMetrics metrics(edit->font());
    int widest = 0;
    for (const std::string& text : lines()) widest = std::max(widest, metrics.horizontalAdvance(to_qt(text)));
    const int margins = 2 * static_cast<int>(edit->document()->documentMargin());
    return std::max(0, widest - (edit->viewport()->width() - margins));
}

bool TextView::read_only() const { return editor(*this)->isReadOnly(); }
void TextView::set_read_only(bool read_only) { editor(*this)->setReadOnly(read_only); }

void TextView::set_word_wrap(bool on) {
    editor(*this)->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextView::set_scroll_bars(ScrollBars bars) {
    QPlainTextEdit* edit = editor(*this);
    const bool horizontal = bars == ScrollBars::horizontal || bars == ScrollBars::both;
    const bool vertical = bars == ScrollBars::vertical || bars == ScrollBars::both;
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

int TextView::first_shown_line() const {
    show_lines();
    return editor(*this)->cursorForPosition(QPoint(0, 0)).blockNumber();
}

void TextView::show_lines_when_shown() const {
    if (editor(*this)->isVisible()) show_lines();
}

// Brings the editor up to the lines: only the lines added since it last showed are laid out.
void TextView::show_lines() const {
    take_user_text();
    if (lines_in_editor_ < lines_.size()) append_to_editor(lines_.begin() + lines_in_editor_);
}

// The editor scrolls along with lines added at its end; a pane that does not follow them
// and showed its first line goes back to it, caret included.
void TextView::append_to_editor(std::vector<std::string>::const_iterator first) const {
    QPlainTextEdit* edit = editor(*this);
    const bool blocked = edit->blockSignals(true);
    const bool at_first_line = edit->verticalScrollBar()->value() == 0;
    for (auto text = first; text != lines_.end(); ++text) edit->appendPlainText(to_qt(*text));
    if (!follows_last_line_ && at_first_line) edit->moveCursor(QTextCursor::Start);
    edit->blockSignals(blocked);
    lines_in_editor_ = lines_.size();
}

// After the user typed, the lines are read back from what the editor shows.
void TextView::take_user_text() const {
    if (!user_changed_) return;
    user_changed_ = false;
    lines_.clear();
    const QTextDocument* document = editor(*this)->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines_.push_back(from_qt(block.text()));
    if (lines_.size() == 1 && lines_.front().empty()) lines_.clear();
    lines_in_editor_ = lines_.size();
}

Memo::Memo(Control* parent, const std::string& name) : TextView(parent, name) {}

RichEdit::RichEdit(Control* parent, const std::string& name) : TextView(parent, name) {}

// The control's font at the same size in points on paper as on the screen.
bool RichEdit::print(const std::string& title) {
    const ControlData& control = data();
    Font font;
    if (!control.font_face.empty()) font.face = control.font_face;
    int screen_pixels =
        control.font_pixel_height > 0 ? control.font_pixel_height : default_print_font_pixels;
    font.height = -screen_pixels * Printer::pixels_per_inch_fixed / Bitmap::screen_pixels_per_inch;
    return print_text_lines(printer(), title, lines(), font) > 0;
}

}  // namespace platform
