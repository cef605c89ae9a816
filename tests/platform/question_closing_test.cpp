// Every yes/no question the three programs ask, found where the sources ask it: Esc and the
// close box answer neither はい nor いいえ, so no いいえ that lets edits go, leaves a file
// unwritten or places something other than asked is ever given by a key meant to back out.
#include "platform/simulate.h"
#include "platform/text.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One place in the sources where a question is asked.
struct asked_question {
    std::string where;  // file:line
    std::string text;   // the question's text where the call spells it out, else `where`
    bool cancel_shown;  // asked with a Cancel button as well
};

// The literal the call's first argument begins with, from `at` just past its "(" ("" when
// the argument is an expression, as where a helper passes its own question on).
std::string leading_literal(const std::string& source, std::size_t at) {
    while (at < source.size() && std::isspace(static_cast<unsigned char>(source[at]))) ++at;
    if (at >= source.size() || source[at] != '"') return "";
    std::string text;
    for (++at; at < source.size() && source[at] != '"'; ++at) {
        if (source[at] == '\\') ++at;
        text += source[at];
    }
    return text;
}

// The calls of the question boxes in one source file, `name` as the test output names it.
void add_calls_in(const std::string& source, const std::string& name,
                  std::vector<asked_question>& found) {
    const std::string helper = "ask_yes_no";
    for (std::size_t at = source.find(helper); at != std::string::npos;
         at = source.find(helper, at + 1)) {
        std::size_t end = at + helper.size();
        const bool cancel_shown = source.compare(end, 7, "_cancel") == 0;
        if (cancel_shown) end += 7;
        const bool called = end < source.size() && source[end] == '(';
        const bool declared = at >= 4 && source.compare(at - 4, 4, "int ") == 0;
        const bool word_start =
            at == 0 ||
            !(std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_');
        if (!called || declared || !word_start) continue;
        const long line =
            std::count(source.begin(), source.begin() + static_cast<long>(at), '\n') + 1;
        const std::string where = name + ":" + std::to_string(line);
        const std::string text = leading_literal(source, end + 1);
        found.push_back({where, text.empty() ? where : text, cancel_shown});
    }
}

// Every call of the question boxes in the programs' sources (the tests and the boxes' own
// declarations left out), read as the sources stand now.
std::vector<asked_question> questions_in_sources() {
    const fs::path root = fs::path(VK_TEST_SOURCE_DIR).parent_path();
    std::vector<asked_question> found;
    for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || name == "tests" || name.rfind("build", 0) == 0 ||
            name[0] == '.')
            continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder.path())) {
            const std::string extension = file.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(file.path());
            std::stringstream content;
            content << in.rdbuf();
            add_calls_in(content.str(), fs::relative(file.path(), root).string(), found);
        }
    }
    return found;
}

struct closing_case {
    const char* name;
    platform::QuestionClosing closing;
};

class AskedQuestion : public ::testing::TestWithParam<closing_case> {};

CASE_TEST(AskedQuestion, ClosedAnswersNeitherYesNorNo) {
    const std::vector<asked_question> questions = questions_in_sources();
    // The three programs ask their questions from some twenty places; far fewer means the
    // search lost them.
    ASSERT_GE(questions.size(), 20u);
    for (const asked_question& question : questions) {
        SCOPED_TRACE(question.where + " " + question.text);
        EXPECT_EQ(platform::simulate_question_closed(platform::utf8_to_cp932(question.text),
                                                     question.cancel_shown, GetParam().closing),
                  2);
    }
}

CASE_TABLE(EveryQuestion, AskedQuestion,
           vk_test::case_list(closing_case{"escape_key", platform::QuestionClosing::escape_key},
                              closing_case{"close_box", platform::QuestionClosing::close_box}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
