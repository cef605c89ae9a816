// The numbered steps of a diaphragm derivation page: the step heading and its equation
// label, formula pictures drawn around their value line, and the legend that names where
// each value of a formula came from.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// A formula drawn in text: fractions over and under the runs of "─" of its middle line, and
// brackets "┌ ┐" / "└ ┘" at pairs of its "│", each bracket with a row above and below.
struct formula_picture {
    std::vector<std::pair<std::string, std::string>> fractions;  // numerator, denominator
    struct bracket {
        int left = 0;   // index of its "│" in the middle line
        int right = 0;
        std::string above;
        std::string below;
    };
    std::vector<bracket> brackets;
    std::string corner_text;  // written at the start of the top line
};

// The lines of the picture, the middle line among them.
std::vector<std::string> draw_formula(const std::string& middle, const formula_picture& picture);

// A step of one formula: its value line, drawn as the middle of `picture` when the picture
// has fractions or brackets, and the legend of the values it takes from earlier steps.
struct formula_step {
    int page_break = 0;
    const char* title = "";
    const char* label = nullptr;  // none
    std::string value_line;
    formula_picture picture;
    const char* symbol = nullptr;  // the value it gives, with its meaning and unit
    const char* meaning = "";
    std::vector<const char*> legend;
};

class derivation_steps {
public:
    // The label lines of a roof page stand one column further right.
    explicit derivation_steps(bool roof) : roof_(roof) {}

    // Breaks the page when it holds `page_break` lines (0: no test) and writes the heading of
    // the next step.
    void begin(int page_break, const char* title);
    void label(const char* text);
    // Records that the current step gives `symbol`, with its meaning and unit for legends.
    void gives(const char* symbol, const char* meaning);
    // An empty line, then one legend line per symbol.
    void legend(const std::vector<const char*>& symbols);
    // Writes the lines of a picture.
    void draw(const std::string& middle, const formula_picture& picture);
    // The empty line that closes a step.
    void end();
    // The whole of a one-formula step.
    void write(const formula_step& step);
    // The step number as headings and legends print it: "１" to "９", then 10, 11, ...
    static std::string number_text(int number);
    int number() const { return number_; }

private:
    struct source {
        std::string meaning;
        int step = 0;
        bool prepared = false;
    };
    bool roof_;
    int number_ = 0;
    bool prepared_ = false;  // the current step's title ends in 用意する
    std::map<std::string, source> sources_;
};
