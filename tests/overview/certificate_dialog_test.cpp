// The certificate dialog: what it shows of the document, what OK stores, and the date
// given in the era it lies in.
#include "tests/overview/overview_view_fixture.h"

#include "overview/certificate_dialog.h"
#include "platform/folders.h"
#include "platform/prompt_script.h"

#include <functional>

namespace vk_test {
namespace {

using platform::PromptKind;

// The scripted answer is tied to the dialog by this caption.
constexpr const char* caption = "安全を確かめた旨の証明書";

class CertificateDialogTest : public OverviewViewTest {
protected:
    // Opens the dialog from its button; `user` acts in it, then OK is pressed (or the
    // dialog closes with `answer` when `user` already closed it).
    void run_dialog(const std::function<void(CCertificateDlg&)>& user, int answer = platform::modal_ok) {
        // The script is registered before the click, because the click opens the dialog and the
        // script acts while it is open. The cast to a reference throws if another form turns up.
        platform::script_modal_form(caption, answer, [user, answer](platform::Form& form) {
            auto& dialog = dynamic_cast<CCertificateDlg&>(form);
            user(dialog);
            // OK is pressed only if `user` left the dialog open. A test that cancels inside `user`
            // therefore passes modal_cancel as the answer too.
            if (answer == platform::modal_ok && dialog.modal_result() == platform::modal_none)
                platform::simulate_click(*dialog.item(platform::modal_ok));
        });
        platform::simulate_click(*building().item(1005));
    }

    // A reference to the live record, so what is read after run_dialog is what the dialog stored.
    const overview_document& record() const { return document.record(); }
};

TEST_F(CertificateDialogTest, ANewDocumentShowsTheFirstChoicesAndItsDate) {
    run_dialog([](CCertificateDlg& dialog) {
        // Each group of buttons starts at its value 0: 1011 for the building class, 1015 for the
        // calculation kind and 1021 for the method. The value is the distance from that button, so
        // 1013 stores class 2 and 1020 stores kind 5.
        for (int id : {1011, 1015, 1021}) EXPECT_TRUE(dialog.button_checked(id)) << id;
        for (int id : {1012, 1013, 1014, 1016, 1020, 1022}) EXPECT_FALSE(dialog.button_checked(id)) << id;
        // Item -1 is the era label; 1183, 1278 and 1185 hold the year, month and day.
        EXPECT_EQ(dialog.item_text(-1), "平成");
        EXPECT_EQ(dialog.item_text(1183), "17");
        EXPECT_EQ(dialog.item_text(1278), "3");
        EXPECT_EQ(dialog.item_text(1185), "31");
        platform::simulate_click(*dialog.item(platform::modal_cancel));
    }, platform::modal_cancel);
    EXPECT_FALSE(document.modified());
}

TEST_F(CertificateDialogTest, OkStoresWhatTheUserEntered) {
    // Longer than the field takes: of the 70 characters the first 63 are stored.
    const std::string client(70, 'c');
    run_dialog([&client](CCertificateDlg& dialog) {
        // Full-width digits and a leading space are accepted: the month becomes 0 and the day 12.
        retype(*dialog.item(1278), "０");
        retype(*dialog.item(1185), " １２");
        retype(*dialog.item(1181), client);
        platform::simulate_click(*dialog.item(1013));
        platform::simulate_click(*dialog.item(1020));
        retype(*dialog.item(1262), "限界耐力計算");
        platform::simulate_click(*dialog.item(1022));
        platform::simulate_typing(*dialog.item(1182), "備考一");
        // Key 13 is Enter. It breaks the line inside the remark box, and the break is stored as a
        // carriage return and a line feed.
        platform::simulate_key(*dialog.item(1182), 13);
        platform::simulate_typing(*dialog.item(1182), "備考二");
    });
    EXPECT_EQ(record().integer(doc_field::document_month), 0);
    EXPECT_EQ(record().integer(doc_field::document_day), 12);
    // The year was not touched and goes back as it was shown.
    EXPECT_EQ(record().integer(doc_field::document_era_year), 17);
    EXPECT_EQ(record().text(doc_field::certificate_client), client.substr(0, 63));
    EXPECT_EQ(record().integer(doc_field::certificate_building_class), 2);
    EXPECT_EQ(record().integer(doc_field::certificate_calc_kind), 5);
    EXPECT_EQ(record().text(doc_field::certificate_other_kind), "限界耐力計算");
    EXPECT_EQ(record().integer(doc_field::certificate_calc_method), 1);
    EXPECT_EQ(record().text(doc_field::certificate_remark), "備考一\r\n備考二");
    EXPECT_TRUE(document.modified());

    // Another kind afterwards keeps the other kind's text.
    run_dialog([](CCertificateDlg& dialog) { platform::simulate_click(*dialog.item(1016)); });
    // The dialog opened again on the stored values, so changing the kind from 5 to 1 leaves the
    // text entered for the other kind in the record.
    EXPECT_EQ(record().integer(doc_field::certificate_calc_kind), 1);
    EXPECT_EQ(record().text(doc_field::certificate_other_kind), "限界耐力計算");
}

TEST_F(CertificateDialogTest, CancelKeepsTheStoredClass) {
    run_dialog([](CCertificateDlg& dialog) {
        platform::simulate_click(*dialog.item(1014));
        // The dialog already holds the new class while the record still has 0; only OK carries it
        // over.
        EXPECT_EQ(dialog.building_class(), 3);
        platform::simulate_click(*dialog.item(platform::modal_cancel));
    }, platform::modal_cancel);
    EXPECT_EQ(record().integer(doc_field::certificate_building_class), 0);
}

TEST_F(CertificateDialogTest, ADateOutsideItsByteKeepsTheDialogOpen) {
    run_dialog([this](CCertificateDlg& dialog) {
        retype(*dialog.item(1183), "300");
        // The expected warning is scripted before OK is clicked, since the click raises it. The
        // dialog then stays open with the focus on the year, and run_dialog presses OK again once
        // 20 has been typed.
        script(PromptKind::warning_box, "0から255までの数字を入力してください。");
        platform::simulate_click(*dialog.item(platform::modal_ok));
        EXPECT_EQ(dialog.modal_result(), platform::modal_none);
        EXPECT_TRUE(dialog.item(1183)->focused());
        retype(*dialog.item(1183), "20");
    });
    EXPECT_EQ(record().integer(doc_field::document_era_year), 20);
}

// A date typed as no whole number is named and keeps the dialog open on its box.
TEST_F(CertificateDialogTest, ADateThatIsNoNumberKeepsTheDialogOpen) {
    run_dialog([this](CCertificateDlg& dialog) {
        // Two messages are told apart: "abc" and " 12日" are no numbers at all, while 3.5 is a
        // number but not a whole one. The same dialog stays open through all three attempts.
        for (const char* typed : {"abc", " 12日", "3.5"}) {
            retype(*dialog.item(1278), typed);
            script(PromptKind::confirm_box,
                   std::string("月の入力値[") + typed +
                       (std::string(typed) == "3.5"
                            ? "]は整数ではありません。整数を入力してください"
                            : "]は数値ではありません。数値を入力してください"));
            platform::simulate_click(*dialog.item(platform::modal_ok));
            EXPECT_EQ(dialog.modal_result(), platform::modal_none) << typed;
            EXPECT_TRUE(dialog.item(1278)->focused()) << typed;
        }
        // A valid month at the end lets the OK pressed by run_dialog close the dialog.
        retype(*dialog.item(1278), "４");
    });
    EXPECT_EQ(record().integer(doc_field::document_month), 4);
}

TEST_F(CertificateDialogTest, AChoiceOutsideItsRangeChecksNoButtonAndStaysAsItWas) {
    // The classes run from 0 to 3, so 9 matches no button. OK with no button checked must not
    // overwrite the stored value with a default.
    document.record().set_integer(doc_field::certificate_building_class, 9);
    run_dialog([](CCertificateDlg& dialog) {
        for (int id : {1011, 1012, 1013, 1014}) EXPECT_FALSE(dialog.button_checked(id)) << id;
    });
    EXPECT_EQ(record().integer(doc_field::certificate_building_class), 9);
}

TEST_F(CertificateDialogTest, AYearOfTheReiwaEraIsShownAndStoredInIt) {
    // The record keeps counting years in the Heisei era. Reiwa years are 30 less, so 37 is shown
    // as 7, and the 8 typed below is stored as 38.
    document.record().set_integer(doc_field::document_era_year, 37);
    document.record().set_integer(doc_field::document_month, 4);
    run_dialog([](CCertificateDlg& dialog) {
        EXPECT_EQ(dialog.item_text(-1), "令和");
        EXPECT_EQ(dialog.item_text(1183), "7");
        retype(*dialog.item(1183), "8");
    });
    EXPECT_EQ(record().integer(doc_field::document_era_year), 38);
}

TEST_F(CertificateDialogTest, PictureOfTheDialog) {
    // The dialog is built directly and shown without a modal loop, so no script is needed. Only
    // the writing of the picture is checked, not its content.
    CCertificateDlg dialog(document);
    dialog.show();
    EXPECT_TRUE(dialog.grab_to_png(platform::current_directory() + "/overview_certificate_dialog.png"));
    dialog.hide();
}

}  // namespace
}  // namespace vk_test
