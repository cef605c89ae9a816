// Memos and rich edits: multi-line texts kept as CP932 lines, byte for byte.
//
// A line that is exactly "\f" (a page break of the report writers) stays a line of its
// own, and tab characters stay in their lines. The report panes show their lines in a
// fixed-pitch font with scroll bars and no wrapping.
#pragma once

#include "platform/control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class ScrollBars { none, horizontal, vertical, both };

class TextView : public Control {
public:
    const std::vector<std::string>& lines() const;
    int line_count() const;
    std::string line(int index) const;
    // A text with line breaks adds one line for each.
    void add_line(const std::string& line);
    void set_lines(const std::vector<std::string>& lines);
    void clear();
    // The byte length of the longest line.
    int longest_line_length() const;
    // How many pixels of the widest line lie beyond the visible text area, as laid out now:
    // 0 when every line shows whole without scrolling sideways.
    int hidden_width() const;

    // By default the pane follows its last line as lines are added, as a log does; a report
    // pane that does not keeps showing its first line.
    void set_follows_last_line(bool follows) { follows_last_line_ = follows; }
    // The index of the first line the pane shows.
    int first_shown_line() const;

    bool read_only() const;
    void set_read_only(bool read_only);
    // The most CP932 bytes the user may type (a line break counts one); 0 is no limit.
    int max_length() const { return max_length_; }
    void set_max_length(int bytes) { max_length_ = bytes < 0 ? 0 : bytes; }
    void set_word_wrap(bool on);
    void set_scroll_bars(ScrollBars bars);

    // The user changed the text.
    std::function<void()> on_change;

protected:
    TextView(Control* parent, const std::string& name);

private:
    void show_lines();
    void append_to_editor(const std::vector<std::string>& texts);
    void take_user_text() const;

    mutable std::vector<std::string> lines_;
    mutable bool user_changed_ = false;
    int max_length_ = 0;
    bool follows_last_line_ = true;
};

class Memo : public TextView {
public:
    Memo(Control* parent, const std::string& name);
};

class RichEdit : public TextView {
public:
    RichEdit(Control* parent, const std::string& name);
    // Prints the lines as a document with that title; false when it could not be printed.
    bool print(const std::string& title);
};

}  // namespace platform
