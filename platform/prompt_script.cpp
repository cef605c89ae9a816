/*
 * Keeps one process-wide queue of expected prompts, which script_prompt and script_modal_form fill
 * at the back and take_scripted_answer empties from the front. Each take logs the prompt's text,
 * then hands over the front entry or records a failure. finish_prompt_script gathers the failures
 * and leftovers and clears all three lists, but leaves the enabled flag as it was. Taking an
 * answer does not look at that flag.
 */
#include "platform/prompt_script.h"

#include <deque>

namespace platform {
namespace {

struct PromptScript {
    bool enabled = false;
    std::deque<ScriptedPrompt> queue;
    std::vector<std::string> failures;
    std::vector<std::string> seen;
};

PromptScript& script() {
    static PromptScript instance;
    return instance;
}

}  // namespace

void enable_prompt_script() { script().enabled = true; }

bool prompt_script_enabled() { return script().enabled; }

void set_prompt_script_enabled(bool enabled) { script().enabled = enabled; }

void script_prompt(PromptKind kind, const std::string& expected_text, int answer,
                   const std::string& file) {
    script().queue.push_back(ScriptedPrompt{kind, expected_text, answer, file, nullptr});
}

void script_modal_form(const std::string& caption, int answer,
                       std::function<void(Form&)> drive) {
    script().queue.push_back(
        ScriptedPrompt{PromptKind::modal_form, caption, answer, std::string(), std::move(drive)});
}

void report_prompt_problem(const std::string& problem) {
    script().failures.push_back(problem);
}

bool take_scripted_answer(PromptKind kind, const std::string& text, ScriptedPrompt& answer) {
    PromptScript& s = script();
    s.seen.push_back(text);
    if (s.queue.empty()) {
        s.failures.push_back("unexpected prompt: " + text);
        return false;
    }
    // A mismatch uses up the front entry as well, so the script moves on: with A and B queued,
    // showing X and then B records one failure, and B still gets its answer.
    if (s.queue.front().kind != kind || s.queue.front().expected_text != text) {
        s.failures.push_back("prompt \"" + text + "\" where \"" + s.queue.front().expected_text +
                             "\" was expected");
        s.queue.pop_front();
        return false;
    }
    answer = s.queue.front();
    s.queue.pop_front();
    return true;
}

// The reference is to the live record, which finish_prompt_script empties, so read it before that
// call.
const std::vector<std::string>& prompts_seen() { return script().seen; }

std::vector<std::string> finish_prompt_script() {
    PromptScript& s = script();
    std::vector<std::string> problems = s.failures;
    for (const ScriptedPrompt& left : s.queue)
        problems.push_back("prompt never shown: " + left.expected_text);
    s.queue.clear();
    s.failures.clear();
    s.seen.clear();
    return problems;
}

}  // namespace platform
