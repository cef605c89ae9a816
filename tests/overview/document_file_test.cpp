// The overview document's file: exactly one record, saved through the atomic writer with
// the pages stored first, refused when it is not one record, and the project it names
// read again on opening.
#include "tests/overview/overview_frame_fixture.h"

#include <filesystem>

namespace vk_test {
namespace {

using platform::PromptKind;

class DocumentFileTest : public OverviewFrameTest {
protected:
    std::string saved_bytes(const std::string& name) const { return read_file_bytes(file(name)); }
    static std::string range(const std::string& bytes, long from, long to) {
        return bytes.substr(from, to - from);
    }
};

TEST_F(DocumentFileTest, SavedFileIsOneRecordWithTheStampAndThePagesStoredFirst) {
    ASSERT_TRUE(start());
    document.on_store_pages = [this] { document.record().set_text(doc_field::building_name, "倉庫"); };
    script(PromptKind::save_file, "名前を付けて保存", 1, file("new"));
    ASSERT_TRUE(MainFrame->save_document());
    const std::string bytes = saved_bytes("new.ovz");
    ASSERT_EQ(bytes.size(), 718312u);
    EXPECT_EQ(range(bytes, 718304, 718308), "\xEC\x51\x80\x40");
    EXPECT_EQ(bytes[463172], 1);
    EXPECT_EQ(range(bytes, 128, 133), std::string("倉庫", 4) + '\0');
    // The pages stored are in the file: nothing is left to save.
    EXPECT_FALSE(document.modified());
}

TEST_F(DocumentFileTest, ReservedBytesOfAnOpenedDocumentSurviveASave) {
    std::string image(overview_document::size, '\0');
    std::fill(image.begin() + 296408, image.begin() + 322008, '\x5A');
    write_file_bytes(file("kept.ovz"), image);
    ASSERT_TRUE(start());
    script(PromptKind::warning_box, "物件データがありません\n");
    ASSERT_TRUE(MainFrame->open_document(file("kept.ovz")));
    ASSERT_TRUE(MainFrame->save_document());
    const std::string bytes = saved_bytes("kept.ovz");
    EXPECT_EQ(range(bytes, 296408, 322008), std::string(25600, '\x5A'));
    EXPECT_EQ(range(bytes, 718304, 718308), "\xEC\x51\x80\x40");
}

TEST_F(DocumentFileTest, AFileOfAnotherSizeIsRefusedAndTheDocumentBeforeStays) {
    write_document("a.ovz", "Ａ棟");
    ASSERT_TRUE(start());
    script(PromptKind::warning_box, "物件データがありません\n");
    ASSERT_TRUE(MainFrame->open_document(file("a.ovz")));
    const std::vector<std::string> recent = MainFrame->recent_files();
    for (std::size_t size : {overview_document::size - 1, overview_document::size + 1, std::size_t{0}}) {
        const std::string bad = file("bad" + std::to_string(size) + ".ovz");
        write_file_bytes(bad, std::string(size, '\x01'));
        script(PromptKind::warning_box, "Tobrin概要ファイルではありません\n" + bad);
        EXPECT_FALSE(MainFrame->open_document(bad)) << size;
        EXPECT_EQ(document.record().text(doc_field::building_name), "Ａ棟") << size;
        EXPECT_EQ(document.path(), file("a.ovz")) << size;
        EXPECT_EQ(MainFrame->recent_files(), recent) << size;
    }
}

// A folder named like a document is a file that cannot be opened, and a document naming a
// folder as its project opens with the project warning.
TEST_F(DocumentFileTest, AFolderInPlaceOfADocumentOrItsProjectIsRefusedReadably) {
    std::filesystem::create_directory(file("folder.ovz"));
    std::filesystem::create_directory(file("folder.VKP"));
    write_document("names_a_folder.ovz", "Ｂ棟", file("folder.VKP"));
    ASSERT_TRUE(start());
    script(PromptKind::warning_box, file("folder.ovz") + "\nファイルを開けません。");
    EXPECT_FALSE(MainFrame->open_document(file("folder.ovz")));
    EXPECT_TRUE(document.path().empty());
    script(PromptKind::warning_box, "物件データがありません\n" + file("folder.VKP"));
    ASSERT_TRUE(MainFrame->open_document(file("names_a_folder.ovz")));
    EXPECT_EQ(document.record().text(doc_field::building_name), "Ｂ棟");
}

TEST_F(DocumentFileTest, OpeningReadsTheProjectTheDocumentNames) {
    write_project("P1.VKP", "山田邸");
    write_document("with.ovz", "山田邸", file("P1.VKP"));
    write_document("missing.ovz", "", file("gone.VKP"));
    ASSERT_TRUE(start());
    ASSERT_TRUE(MainFrame->open_document(file("with.ovz")));
    EXPECT_STREQ(vkcom.general_items.project_name, "山田邸");
    // A project that cannot be read is warned about; the document is open all the same.
    script(PromptKind::warning_box, "物件データがありません\n" + file("gone.VKP"));
    ASSERT_TRUE(MainFrame->open_document(file("missing.ovz")));
    EXPECT_EQ(document.path(), file("missing.ovz"));
    EXPECT_STRNE(vkcom.general_items.project_name, "山田邸");
}

TEST_F(DocumentFileTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(start());
    const std::string nowhere = file("no such folder/doc.ovz");
    script(PromptKind::save_file, "名前を付けて保存", 1, nowhere);
    script(PromptKind::warning_box, "データの書き込みに失敗しました\n" + nowhere);
    EXPECT_FALSE(MainFrame->save_document());
    EXPECT_TRUE(document.path().empty());
    // A folder standing where the file should go: the writer cannot put the file there.
    std::filesystem::create_directory(file("taken.ovz"));
    write_file_bytes(file("taken.ovz/inside"), "old");
    script(PromptKind::save_file, "名前を付けて保存", 1, file("taken.ovz"));
    script(PromptKind::warning_box, "データの書き込みに失敗しました\n" + file("taken.ovz"));
    EXPECT_FALSE(MainFrame->save_document());
    EXPECT_EQ(read_file_bytes(file("taken.ovz/inside")), "old");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"taken.ovz"});
    // The document still counts as unsaved, so closing it asks first.
    script(PromptKind::yes_no_cancel, "Dizez への変更を保存しますか?", 2);
    EXPECT_FALSE(MainFrame->new_document());
}

// Variants of a saved document, as a damaged or foreign file might hold them: each is
// refused, or opens without a fault and saves and opens again. The document names no
// project (reading one is the project reader's own check), so each opening warns.
TEST_F(DocumentFileTest, DamagedDocumentsAreRefusedOrOpenSaveAndOpenAgain) {
    ASSERT_TRUE(start());
    overview_document& record = document.record();
    record.set_text(doc_field::building_name, "検査棟");
    record.set_integer(doc_field::storey_count, 2);
    script(PromptKind::save_file, "名前を付けて保存", 1, file("base"));
    ASSERT_TRUE(MainFrame->save_document());
    const std::string base = saved_bytes("base.ovz");

    std::vector<std::string> variants = {base.substr(0, base.size() - 1), base + '\0'};
    // A storey count, a row count, a blank marker and the stamp.
    for (long offset : {504328L, 330154L, 652L, 718304L}) {
        for (int value : {-1, 0x7FFF, 157}) {
            std::string variant = base;
            variant[offset] = static_cast<char>(value);
            variant[offset + 1] = static_cast<char>(value >> 8);
            variants.push_back(variant);
        }
    }
    // Texts without their terminator.
    std::string unterminated = base;
    std::fill(unterminated.begin(), unterminated.begin() + 8192, 'x');
    variants.push_back(unterminated);
    for (long offset = 1000; offset < long(base.size()); offset += 239437) {
        std::string variant = base;
        variant[offset] = static_cast<char>(~variant[offset]);
        variants.push_back(variant);
    }
    for (std::size_t i = 0; i < variants.size(); ++i) {
        document.set_modified(false);
        const std::string path = file("variant.ovz");
        write_file_bytes(path, variants[i]);
        if (variants[i].size() != overview_document::size) {
            script(PromptKind::warning_box, "Tobrin概要ファイルではありません\n" + path);
            EXPECT_FALSE(MainFrame->open_document(path)) << i;
            continue;
        }
        overview_document probe;
        ASSERT_TRUE(probe.replace_image(variants[i]));
        const std::string project = probe.text(doc_field::source_project_path);
        for (int pass = 0; pass < 2; ++pass) {
            script(PromptKind::warning_box, "物件データがありません\n" + project);
            document.set_modified(false);
            ASSERT_TRUE(MainFrame->open_document(path)) << i;
            if (pass == 0) {
                ASSERT_TRUE(MainFrame->save_document()) << i;
            }
        }
        EXPECT_EQ(saved_bytes("variant.ovz").size(), overview_document::size) << i;
    }
}

}  // namespace
}  // namespace vk_test
