#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/control_impl.h"
#include "platform/dialogs_impl.h"
#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

namespace platform {

std::unique_ptr<QMessageBox> make_message_box(QMessageBox::Icon icon, const std::string& text,
                                              const std::string& caption,
                                              QMessageBox::StandardButtons buttons) {
    std::unique_ptr<QMessageBox> box =
        std::make_unique<OverOwner<QMessageBox>>(icon, to_qt(caption), to_qt(text), buttons);
    // The toolkit sizes a box to its text and buttons alone: a short text such as "印刷終了"
    // left its title bar too narrow for the caption. A strut across the box's grid keeps
    // the box as wide as its caption needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(caption_room(box->windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

namespace {

// Shows a message box and returns the button pressed, or takes the scripted answer
// (1 for the first button, 0 for the second; a prompt that is not scripted gives 0).
int ask(PromptKind kind, QMessageBox::Icon icon, const std::string& text,
        const std::string& caption, QMessageBox::StandardButton first,
        QMessageBox::StandardButton second = QMessageBox::NoButton) {
    if (prompt_script_enabled()) {
        ScriptedPrompt answer;
        if (!take_scripted_answer(kind, text, answer)) return 0;
        return answer.answer == 1 ? 1 : 0;
    }
    return make_message_box(icon, text, caption, first | second)->exec() == first ? 1 : 0;
}

}  // namespace

void show_error_box(const std::string& text) {
    ask(PromptKind::error_box, QMessageBox::Critical, text, "エラー", QMessageBox::Ok);
}

void show_warning_box(const std::string& text, const std::string& caption) {
    ask(PromptKind::warning_box, QMessageBox::Warning, text, caption, QMessageBox::Ok);
}

void show_information_box(const std::string& text, const std::string& caption) {
    ask(PromptKind::information_box, QMessageBox::Information, text, caption, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> make_question_box(const std::string& text, const std::string& caption,
                                               bool cancel_shown) {
    auto box = make_message_box(QMessageBox::Question, text, caption,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Without a Cancel button the toolkit would take Esc and the close box as No, which
    // for "保存しますか？" before a quit throws the edits away. A hidden Cancel takes them.
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    cancel->setVisible(cancel_shown);
    box->setEscapeButton(cancel);
    return box;
}

int question_answer(const QMessageBox& box) {
    const QAbstractButton* pressed = box.clickedButton();
    return pressed == box.button(QMessageBox::Yes)  ? 1
           : pressed == box.button(QMessageBox::No) ? 0
                                                    : 2;
}

int ask_question(PromptKind kind, const std::string& text, const std::string& caption) {
    if (prompt_script_enabled()) {
        ScriptedPrompt answer;
        if (!take_scripted_answer(kind, text, answer)) return 2;
        return answer.answer == 0 || answer.answer == 1 ? answer.answer : 2;
    }
    auto box = make_question_box(text, caption, kind == PromptKind::yes_no_cancel);
    box->exec();
    return question_answer(*box);
}

int ask_yes_no_cancel(const std::string& text, const std::string& caption) {
    return ask_question(PromptKind::yes_no_cancel, text, caption);
}

int ask_fatal_error(const std::string& text) {
    return ask(PromptKind::fatal_box, QMessageBox::Critical, text, "エラー・・・強制終了しますか？",
               QMessageBox::Ok, QMessageBox::Cancel);
}

}  // namespace platform

// The box has only OK, so every way of closing it is OK.
int show_confirm_box(const std::string& text) {
    platform::ask(platform::PromptKind::confirm_box, QMessageBox::NoIcon, text, "確認",
                  QMessageBox::Ok);
    platform::process_messages();
    return 1;
}

int ask_yes_no(const std::string& text) {
    const int answer = platform::ask_question(platform::PromptKind::yes_no, text, "選択");
    platform::process_messages();
    return answer;
}
