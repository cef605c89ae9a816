// Scripted answers to message boxes.
#include "platform/dialogs.h"
#include "platform/prompt_script.h"

#include <gtest/gtest.h>

namespace {

// Each script_prompt call lines up one expected box, and the boxes shown afterwards must come in
// that same order. A yes/no entry carries its answer as the third argument, so 1 and 0 come back
// from ask_yes_no.
TEST(PromptScript, AnswersConfirmAndYesNoInOrder) {
    platform::script_prompt(platform::PromptKind::confirm_box, "データの読み込みに失敗しました[x]");
    platform::script_prompt(platform::PromptKind::yes_no, "保存しますか？", 1);
    platform::script_prompt(platform::PromptKind::yes_no, "終了しますか？", 0);
    EXPECT_EQ(show_confirm_box("データの読み込みに失敗しました[x]"), 1);
    EXPECT_EQ(ask_yes_no("保存しますか？"), 1);
    EXPECT_EQ(ask_yes_no("終了しますか？"), 0);
    EXPECT_TRUE(platform::finish_prompt_script().empty());
}

TEST(PromptScript, UnexpectedAndLeftOverPromptsAreReported) {
    platform::script_prompt(platform::PromptKind::yes_no, "残り");
    // The script expects a yes/no question here, so this box differs in both kind and text, yet it
    // still returns 1. Exactly two problems follow, this one first and the unused entry second;
    // "残り" gets no third entry.
    EXPECT_EQ(show_confirm_box("予定外"), 1);
    platform::script_prompt(platform::PromptKind::confirm_box, "未使用");
    std::vector<std::string> problems = platform::finish_prompt_script();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("予定外"), std::string::npos);
    EXPECT_NE(problems[1].find("未使用"), std::string::npos);
}

}  // namespace
