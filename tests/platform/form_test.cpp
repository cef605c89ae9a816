// Forms: finding controls by name, modal results and close events, MDI children and the
// global pointers that follow their lives, where windows are placed and when they show,
// the speed buttons' pictures.
#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/image.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/case_table.h"
#include "tests/support/laptop_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::CloseAction;
using platform::Form;
using platform::FormKind;

// The form most tests here use: two images, two buttons that carry modal results, and a count of
// its close events. The kind is chosen by the test, so the same form serves as a plain window and
// as a dialog.
class PictureForm : public Form {
public:
    // The controls declared below are already built when this body runs, so it may place them and
    // set their results.
    explicit PictureForm(FormKind kind = FormKind::top_level) : Form("PictureForm", kind) {
        set_caption("図面");
        set_bounds(10, 10, 300, 200);
        Image1.set_bounds(4, 4, 120, 80);
        Image2.set_bounds(130, 4, 120, 80);
        Button1.set_bounds(4, 100, 80, 28);
        Button2.set_bounds(90, 100, 80, 28);
        // A click on a button with a modal result ends show_modal with that result.
        Button1.set_modal_result(platform::modal_yes);
        Button2.set_modal_result(platform::modal_no);
        // The handler counts and leaves the close action as it was given, so the form closes as it
        // would without a handler.
        on_close = [this](CloseAction&) { ++closes; };
    }
    // Controls are looked up by the string given here, not by the name of the member; the tests
    // keep the two the same.
    platform::Image Image1{this, "Image1"};
    platform::Image Image2{this, "Image2"};
    platform::Button Button1{this, "Button1", "はい"};
    platform::Button Button2{this, "Button2", "いいえ"};
    int closes = 0;
};

// create_form fills this pointer and free_form sets it back to null. The tests share it, so each
// one that creates the form frees it before it ends.
PictureForm* Picture = nullptr;

TEST(Form, FindsItsControlsByNameAndUnknownNamesGiveNull) {
    platform::create_form(Picture);
    EXPECT_EQ(Picture->find_component("Image1"), &Picture->Image1);
    EXPECT_EQ(Picture->find_component("Image2"), &Picture->Image2);
    EXPECT_EQ(Picture->find_component("Image3"), nullptr);
    // The search minds the case of letters: "image1" is not "Image1".
    EXPECT_EQ(Picture->find_component("image1"), nullptr);
    platform::free_form(Picture);
    EXPECT_EQ(Picture, nullptr);
}

TEST(Form, ImageReportsButtonShiftAndPosition) {
    platform::create_form(Picture);
    // These starting values differ from the expected ones, so a handler that never runs cannot
    // pass the checks.
    platform::MouseButton button = platform::MouseButton::left;
    platform::ShiftState shift;
    int x = -1, y = -1;
    Picture->Image1.on_mouse_down = [&](platform::MouseButton b, platform::ShiftState s, int px,
                                        int py) {
        button = b;
        shift = s;
        x = px;
        y = py;
    };
    // The test sets the shift key alone. That shift.right is true in the handler shows that the
    // pressed button is itself part of the state.
    platform::ShiftState held;
    held.shift = true;
    platform::simulate_mouse(Picture->Image1, platform::MouseAction::press,
                             platform::MouseButton::right, held, 5, 7);
    EXPECT_EQ(button, platform::MouseButton::right);
    EXPECT_TRUE(shift.shift);
    EXPECT_TRUE(shift.right);
    EXPECT_FALSE(shift.ctrl);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
    // The handler holds references to the locals above, so the form is freed while they still
    // exist.
    platform::free_form(Picture);
}

// One way to end a modal form: the action is run on the form while it is open, and the number is
// what show_modal must return.
struct ModalCase {
    const char* how;
    std::function<void(PictureForm&)> act;
    int expected;
};

class ModalResult : public ::testing::TestWithParam<ModalCase> {};

CASE_TEST(ModalResult, ReturnsTheResultAndRunsTheCloseEvent) {
    const ModalCase& c = GetParam();
    platform::create_form(Picture, FormKind::dialog);
    // The script names the form by its caption and gives modal_ok as its answer, which counts when
    // the action ends nothing itself. The cast holds because the form shown is Picture.
    platform::script_modal_form("図面", platform::modal_ok,
                                [&c](Form& form) { c.act(static_cast<PictureForm&>(form)); });
    EXPECT_EQ(Picture->show_modal(), c.expected);
    // However the form was ended, the close event runs once and the form is hidden, not freed.
    EXPECT_EQ(Picture->closes, 1);
    EXPECT_FALSE(Picture->visible());
    platform::free_form(Picture);
}

// The numbers are written out to pin the values: 6 for yes, 7 for no, 3 for abort, 2 for the close
// box. The last case does nothing to the form, so the scripted modal_ok, 1, comes back.
CASE_TABLE(
    Form, ModalResult,
    vk_test::case_list(
        ModalCase{"yes button", [](PictureForm& f) { platform::simulate_click(f.Button1); }, 6},
        ModalCase{"no button", [](PictureForm& f) { platform::simulate_click(f.Button2); }, 7},
        ModalCase{"result from code",
                  [](PictureForm& f) { f.set_modal_result(platform::modal_abort); }, 3},
        ModalCase{"close box", [](PictureForm& f) { platform::simulate_close_box(f); }, 2},
        ModalCase{"nothing done", [](PictureForm&) {}, 1}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores in a test name, so "yes button" becomes
        // "yes_button".
        std::string name = info.param.how;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(Form, ScriptedModalFormIsExpectedByTheCaptionItShowsWith) {
    platform::create_form(Picture, FormKind::dialog);
    // The caption changes while the form is being shown, and the script expects the new one, so
    // on_show has to run before the captions are compared.
    Picture->on_show = [] { Picture->set_caption("梁の計算条件"); };
    platform::script_modal_form("梁の計算条件", platform::modal_ok);
    EXPECT_EQ(Picture->show_modal(), platform::modal_ok);
    EXPECT_EQ(Picture->closes, 1);
    // The single scripted answer is used up. This showing gets modal_cancel and is noted as a
    // problem, which finish_prompt_script returns with the form's caption in it.
    EXPECT_EQ(Picture->show_modal(), platform::modal_cancel);
    const std::vector<std::string> problems = platform::finish_prompt_script();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("梁の計算条件"), std::string::npos);
    platform::free_form(Picture);
}

TEST(Form, ModalFormThatRefusesToCloseStaysUntilAllowed) {
    platform::create_form(Picture, FormKind::dialog);
    int asked = 0;
    // The count goes up before the comparison: at the first asking 1 > 1 is false and the form
    // refuses, at the second 2 > 1 is true and it may close.
    Picture->on_close_query = [&asked](bool& can_close) { can_close = ++asked > 1; };
    int tries = 0;
    // The action is run again after a refusal. The first try sets modal_ok and is refused, the
    // second sets modal_yes, so a result of modal_yes shows that the refused one was dropped.
    platform::script_modal_form("図面", platform::modal_ok, [&tries](Form& form) {
        form.set_modal_result(++tries == 1 ? platform::modal_ok : platform::modal_yes);
    });
    EXPECT_EQ(Picture->show_modal(), platform::modal_yes);
    EXPECT_EQ(asked, 2);
    // The refused try raised no close event.
    EXPECT_EQ(Picture->closes, 1);
    platform::free_form(Picture);
}

class FrameForm : public Form {
public:
    // Window1 is built by the time this body runs, so it can be named as the menu that lists the
    // open children after its own entries.
    FrameForm() : Form("MainForm", FormKind::mdi_frame) {
        set_bounds(0, 0, 800, 600);
        platform::set_window_menu(*this, Window1);
    }
    platform::MainMenu MainMenu1{this};
    platform::MenuItem Window1{&MainMenu1, "Window1", "ｳｨﾝﾄﾞｳ(&W)"};
    platform::MenuItem WindowCascadeItem{&Window1, "WindowCascadeItem", "重ねて表示(&C)"};
};

// The caption equals the name, so the entries of the window menu can be checked by name. No close
// handler is set, which leaves the close box its default effect.
class Child : public Form {
public:
    explicit Child(const std::string& name) : Form(name, FormKind::mdi_child) {
        set_caption(name);
        set_bounds(0, 0, 200, 150);
    }
};

FrameForm* MainFrame = nullptr;
Child* Haiti = nullptr;
Child* Tinp = nullptr;
Child* Moni = nullptr;

TEST(Form, MdiChildrenLiveAndDieWithTheirGlobalPointers) {
    platform::create_form(MainFrame);
    MainFrame->show();
    int active_changes = 0;
    // The handler counts into a local of this test, so it is taken off again below, before the
    // children are freed and the test ends.
    platform::application_events().on_active_form_change = [&active_changes] { ++active_changes; };
    platform::create_form(Haiti, "Haiti");
    platform::create_form(Tinp, "Tinp");
    platform::create_form(Moni, "Moni");
    EXPECT_EQ(MainFrame->mdi_child_count(), 3);
    // A child is shown by being created, without a call of show, and becomes the active form.
    // Three creations therefore give three changes.
    EXPECT_TRUE(Haiti->visible());
    EXPECT_EQ(platform::active_form(), Moni);
    EXPECT_EQ(MainFrame->active_mdi_child(), Moni);
    EXPECT_EQ(active_changes, 3);
    Haiti->bring_to_front();
    EXPECT_EQ(platform::active_form(), Haiti);
    // The menu's own entry comes first, then a separator, then the children. They do not stand in
    // the order of creation, which would put Tinp before Moni.
    EXPECT_EQ(platform::simulate_submenu_entries(MainFrame->Window1),
              (std::vector<std::string>{"重ねて表示(&C)", "-", "Haiti", "Moni", "Tinp"}));
    platform::application_events().on_active_form_change = nullptr;

    platform::free_form(Tinp);
    EXPECT_EQ(Tinp, nullptr);
    EXPECT_EQ(MainFrame->mdi_child_count(), 2);

    // The freed pointer can be filled again, and the new child becomes the active one in place of
    // Haiti.
    platform::create_form(Tinp, "Tinp");
    EXPECT_EQ(MainFrame->mdi_child_count(), 3);
    EXPECT_EQ(MainFrame->active_mdi_child(), Tinp);

    // Without a close handler the close box minimises the child.
    platform::simulate_close_box(*Haiti);
    ASSERT_NE(Haiti, nullptr);
    EXPECT_EQ(Haiti->window_state(), platform::WindowState::minimized);

    // A close handler may free it instead.
    Moni->on_close = [](CloseAction& action) { action = CloseAction::free; };
    platform::simulate_close_box(*Moni);
    // The deletion may be left to the event loop, so the loop gets its turn before the pointer is
    // checked.
    platform::process_messages();
    EXPECT_EQ(Moni, nullptr);
    EXPECT_EQ(MainFrame->mdi_child_count(), 2);

    platform::free_form(MainFrame);
    EXPECT_EQ(MainFrame, nullptr);
    // Moni was freed by its own close handler, so two children remain to be freed here.
    platform::free_form(Haiti);
    platform::free_form(Tinp);
}

// The close box of a child window, maximised as the openers show it, makes it an icon; the
// close box of the icon closes it: it is no longer shown nor listed among the windows, and
// an opener shows it again.
TEST(Form, TheCloseBoxOfAnIconClosesTheChildWindow) {
    platform::create_form(MainFrame);
    MainFrame->show();
    platform::create_form(Haiti, "Haiti");
    platform::create_form(Tinp, "Tinp");
    Haiti->set_window_state(platform::WindowState::maximized);
    Haiti->bring_to_front();
    platform::simulate_close_box(*Haiti);
    // An icon still counts as visible; the second press of the close box is what hides the form.
    EXPECT_TRUE(Haiti->visible());
    EXPECT_EQ(Haiti->window_state(), platform::WindowState::minimized);

    platform::simulate_close_box(*Haiti);
    // Closing hides the child without deleting it, so the pointer stays good and show below brings
    // back the same form.
    ASSERT_NE(Haiti, nullptr);
    EXPECT_FALSE(Haiti->visible());
    EXPECT_EQ(platform::simulate_submenu_entries(MainFrame->Window1),
              (std::vector<std::string>{"重ねて表示(&C)", "-", "Tinp"}));

    Haiti->show();
    Haiti->set_window_state(platform::WindowState::normal);
    EXPECT_TRUE(Haiti->visible());
    EXPECT_EQ(Haiti->window_state(), platform::WindowState::normal);
    platform::free_form(MainFrame);
    platform::free_form(Haiti);
    platform::free_form(Tinp);
}

// Cascaded, every child keeps the size it had before, a maximised one the size it had
// before it was maximised, and each stands lower and further right than the one before.
TEST(Form, CascadedChildrenKeepTheirSizes) {
    platform::create_form(MainFrame);
    MainFrame->show();
    platform::create_form(Haiti, "Haiti");
    platform::create_form(Tinp, "Tinp");
    // A size unlike the other children's, so a cascade that gave all of them one size would fail.
    Tinp->set_bounds(10, 10, 420, 260);
    platform::create_form(Moni, "Moni");
    Moni->set_window_state(platform::WindowState::maximized);
    // Messages are run before and after the cascade, so that it starts from settled windows and
    // the checks read its finished result.
    platform::process_messages();
    MainFrame->cascade();
    platform::process_messages();
    // The pointers are copied, so the table is made after the children exist. Moni's 200 by 150 is
    // the size from the constructor of Child, which it had before it was maximised.
    const struct {
        Child* child;
        int width, height;
    } expected[] = {{Haiti, 200, 150}, {Tinp, 420, 260}, {Moni, 200, 150}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.child->caption());
        EXPECT_EQ(e.child->window_state(), platform::WindowState::normal);
        EXPECT_EQ(e.child->width(), e.width);
        EXPECT_EQ(e.child->height(), e.height);
    }
    EXPECT_GT(Tinp->left(), Haiti->left());
    EXPECT_GT(Tinp->top(), Haiti->top());
    EXPECT_GT(Moni->top(), Tinp->top());
    platform::free_form(MainFrame);
    platform::free_form(Haiti);
    platform::free_form(Tinp);
    platform::free_form(Moni);
}

// The wanted position counts from the corner of the work area, like the expected one, so the cases
// hold wherever that area begins.
struct PlacementCase {
    const char* name;
    int left;
    int top;
    // Where the frame ends, relative to the screen's work area.
    int expected_left;
    int expected_top;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

CASE_TEST(Placement, TheFrameStaysOnTheScreen) {
    const PlacementCase& c = GetParam();
    const platform::ScreenArea area = platform::screen_work_area();
    // The form is 300 wide and has to fit, or its width could not stay as it was. The check comes
    // before the form is created, so a failure leaves no form behind.
    ASSERT_GT(area.width, 300);
    platform::create_form(Picture);
    Picture->set_bounds(area.left + c.left, area.top + c.top, 300, 200);
    Picture->show();
    platform::process_messages();
    // A start at -1, -20 is moved to 0, 0 on the area, while 45, 30 lies inside and is left alone.
    EXPECT_EQ(Picture->left(), area.left + c.expected_left);
    EXPECT_EQ(Picture->top(), area.top + c.expected_top);
    EXPECT_EQ(Picture->width(), 300);
    platform::free_form(Picture);
}

CASE_TABLE(Form, Placement,
           vk_test::case_list(PlacementCase{"at_the_corner", 0, 0, 0, 0},
                              PlacementCase{"above_and_left_of_the_screen", -1, -20, 0, 0},
                              PlacementCase{"inside", 45, 30, 45, 30}),
           [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(Form, FarOffPlacementKeepsTheTitleBarReachable) {
    const platform::ScreenArea area = platform::screen_work_area();
    platform::create_form(Picture);
    Picture->set_bounds(area.left + area.width + 500, area.top + area.height + 500, 300, 200);
    Picture->show();
    platform::process_messages();
    // At least 100 pixels of the window's width and 30 of its height must remain on the work area.
    // On an area from 0 to 1000, the left edge asked for is 1500 and may be 900 at most.
    EXPECT_LE(Picture->left(), area.left + area.width - 100);
    EXPECT_LE(Picture->top(), area.top + area.height - 30);
    platform::free_form(Picture);
}

// A window made larger than the screen, or placed across its edge, opens whole on the work
// area, frame and all.
TEST(Form, AWindowLargerThanTheScreenOpensWithinIt) {
    const platform::ScreenArea area = platform::screen_work_area();
    platform::create_form(Picture);
    Picture->set_bounds(area.left + 50, area.top + 40, area.width + 400, area.height + 300);
    Picture->show();
    platform::process_messages();
    // The frame is measured here, not the form's own bounds, because the title bar and border have
    // to fit as well.
    const platform::ScreenArea frame = platform::window_frame(*Picture);
    EXPECT_GE(frame.left, area.left);
    EXPECT_GE(frame.top, area.top);
    EXPECT_LE(frame.left + frame.width, area.left + area.width);
    EXPECT_LE(frame.top + frame.height, area.top + area.height);
    platform::free_form(Picture);
}

// A window as large as the screen leaves room for the title bar and border the window
// manager draws only once the window is shown.
TEST(Form, AWindowAsLargeAsTheScreenLeavesRoomForItsFrame) {
    const platform::ScreenArea area = platform::screen_work_area();
    platform::create_form(Picture);
    Picture->set_bounds(area.left, area.top, area.width, area.height);
    Picture->show();
    platform::process_messages();
    constexpr int title_bar = 24;
    // The bounds asked for fill the area exactly, so the form has to give up height for a title
    // bar of at least 24 pixels. For the width any reduction will do, as the border's thickness is
    // not fixed here.
    EXPECT_LE(Picture->top() + Picture->height(), area.top + area.height - title_bar);
    EXPECT_LT(Picture->width(), area.width);
    platform::free_form(Picture);
}

// A second form of the same class, so that one can be the owner, in Picture, and the other the
// dialog opened from it.
PictureForm* Dialog = nullptr;

// A dialog opens centred on the window it is asked from, wherever that lies, at every
// showing.
TEST(Form, ADialogOpensCentredOnTheWindowItIsAskedFrom) {
    const platform::ScreenArea area = platform::screen_work_area();
    platform::create_form(Picture);
    platform::create_form(Dialog, FormKind::dialog);
    Dialog->set_client_size(200, 100);
    // The owner is 600 wide, so area.width - 620 leaves 20 pixels on the right, as the first
    // position does on the left. Neither lies at the screen's centre unless the screen is hardly
    // wider than the owner.
    for (const int left : {area.left + 20, area.left + area.width - 620}) {
        Picture->set_bounds(left, area.top + 60, 600, 400);
        Picture->show();
        // The window manager places windows in its own time. The owner has to have settled before
        // the dialog is centred on it, and the dialog before its frame is measured.
        platform::wait_for_window_manager();
        Dialog->show();
        platform::wait_for_window_manager();
        const platform::ScreenArea owner = platform::window_frame(*Picture);
        const platform::ScreenArea dialog = platform::window_frame(*Dialog);
        // Within the border the screen draws only once the dialog is up.
        constexpr int border = 4;
        EXPECT_NEAR(dialog.left + dialog.width / 2, owner.left + owner.width / 2, border) << left;
        EXPECT_NEAR(dialog.top + dialog.height / 2, owner.top + owner.height / 2, border) << left;
        // Hidden, so that the next round is a new showing and has to centre the dialog afresh on
        // the moved owner.
        Dialog->hide();
    }
    platform::free_form(Dialog);
    platform::free_form(Picture);
}

// A window with a menu bar over its client area.
class MenuBarForm : public Form {
public:
    // The constructor gives the form a first size of 300 by 200, which the client size asked for
    // later has to override.
    MenuBarForm() : Form("MenuBarForm") { set_bounds(10, 10, 300, 200); }
    platform::MainMenu MainMenu1{this};
    platform::MenuItem File1{&MainMenu1, "File1", "ﾌｧｲﾙ(&F)"};
};

// The client size a form asks for before its first showing, after its first bounds, is the
// room its controls get once it shows: below the menu bar, whatever size it had before.
TEST(Form, TheClientSizeSetBeforeTheFirstShowingIsTheClientAreaShown) {
    // A plain window, a dialog and a window with a menu bar, the last because its bar takes height
    // that must not come out of the client area. The forms are held here and not in the global
    // pointers, so they are deleted with the array.
    std::unique_ptr<Form> forms[] = {std::make_unique<PictureForm>(),
                                     std::make_unique<PictureForm>(FormKind::dialog),
                                     std::make_unique<MenuBarForm>()};
    for (const std::unique_ptr<Form>& form : forms) {
        form->set_client_size(200, 100);
        form->show();
        platform::wait_for_window_manager();
        // The first two forms share a name, so the kind is printed with it to tell which one
        // failed.
        EXPECT_EQ(form->client_width(), 200) << form->name() << static_cast<int>(form->kind());
        EXPECT_EQ(form->client_height(), 100) << form->name() << static_cast<int>(form->kind());
        form->hide();
    }
}

// The toolkit's boxes and dialogs open over the window they are asked from as the program's
// own dialogs do, not at the screen's centre.
TEST(Form, TheToolkitsBoxesAndDialogsOpenCentredOnTheWindowTheyAreAskedFrom) {
    const platform::ScreenArea area = platform::screen_work_area();
    platform::create_form(Picture);
    // With a width of 400, the two positions leave 10 pixels to the left and to the right edge of
    // the work area.
    for (const int left : {area.left + 10, area.left + area.width - 410}) {
        Picture->set_bounds(left, area.top + 40, 400, 300);
        Picture->show();
        // The boxes are given no owner in the call, so Picture is made the front window for them
        // to open over.
        Picture->bring_to_front();
        platform::wait_for_window_manager();
        for (const platform::ToolkitDialog kind :
             {platform::ToolkitDialog::error_box, platform::ToolkitDialog::question, platform::ToolkitDialog::print_dialog,
              platform::ToolkitDialog::printer_setup, platform::ToolkitDialog::open_file})
            vk_test::expect_centred_on(platform::simulate_toolkit_dialog_frame(kind), platform::window_frame(*Picture),
                                       std::to_string(static_cast<int>(kind)) + " at " + std::to_string(left));
    }
    platform::free_form(Picture);
}

TEST(Form, AStateSetBeforeShowingWaitsForTheShow) {
    platform::create_form(Picture);
    // Setting the state must not show the form: it is remembered, can be read back while the form
    // is hidden, and takes effect with show.
    Picture->set_window_state(platform::WindowState::maximized);
    EXPECT_FALSE(Picture->visible());
    EXPECT_EQ(Picture->window_state(), platform::WindowState::maximized);
    Picture->show();
    EXPECT_TRUE(Picture->visible());
    EXPECT_EQ(Picture->window_state(), platform::WindowState::maximized);
    platform::free_form(Picture);
}

// Three buttons are given a standard picture and the last one none, so both ways of showing a
// button are covered.
class ToolbarForm : public Form {
public:
    ToolbarForm() : Form("ToolbarForm") {}
    platform::SpeedButton OpenBtn{this, "OpenBtn", "開く", platform::ButtonGlyph::open};
    platform::SpeedButton SaveBtn{this, "SaveBtn", "保存", platform::ButtonGlyph::save};
    platform::SpeedButton ExitBtn{this, "ExitBtn", "終了", platform::ButtonGlyph::close};
    platform::SpeedButton SelectBtn{this, "SelectBtn", "物件選択"};
};

ToolbarForm* Toolbar = nullptr;

TEST(Form, SpeedButtonsShowTheStandardPicturesOrTheirCaption) {
    platform::create_form(Toolbar);
    for (const platform::SpeedButton* button :
         {&Toolbar->OpenBtn, &Toolbar->SaveBtn, &Toolbar->ExitBtn})
        EXPECT_TRUE(button->shows_glyph()) << button->name();
    // Without a picture the button shows its caption as text.
    EXPECT_FALSE(Toolbar->SelectBtn.shows_glyph());
    EXPECT_EQ(platform::shown_text(Toolbar->SelectBtn), "物件選択");
    // The caption is kept even though the picture is shown, and a button with a picture still
    // answers a click.
    EXPECT_EQ(Toolbar->OpenBtn.caption(), "開く");
    int clicks = 0;
    Toolbar->OpenBtn.on_click = [&clicks] { ++clicks; };
    platform::simulate_click(Toolbar->OpenBtn);
    EXPECT_EQ(clicks, 1);
    platform::free_form(Toolbar);
}

}  // namespace
