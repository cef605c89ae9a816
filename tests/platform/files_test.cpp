// Reading lines, the atomic writer and byte comparison.
#include "platform/files.h"

#include "tests/support/case_table.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The path must name a file that can be opened, as the stream is used without a check. An
// unfinished last line counts as a line.
std::vector<std::string> lines_of(const std::string& path) {
    std::vector<std::string> lines;
    FILE* in = platform::open_for_reading(path);
    std::string line;
    while (platform::read_line(in, line)) lines.push_back(line);
    fclose(in);
    return lines;
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineReader : public ::testing::TestWithParam<LineCase> {};

CASE_TEST(LineReader, StripsOnlyRealLineEnds) {
    vk_test::TempFolder folder;
    vk_test::write_file_bytes(folder.file("a.txt"), GetParam().bytes);
    EXPECT_EQ(lines_of(folder.file("a.txt")), GetParam().lines);
}

// A CR goes only together with the LF after it, so "a\rb" stays one line. "\r\n\n" is two empty
// lines, one ended by CR LF and one by LF alone, while an empty file has no line at all, not one
// empty line.
CASE_TABLE(
    Cases, LineReader,
    vk_test::case_list(LineCase{"crlf", "ab\r\ncd\r\n", {"ab", "cd"}},
                       LineCase{"lf", "ab\ncd\n", {"ab", "cd"}},
                       LineCase{"last_line_without_end", "ab\r\n配置テスト", {"ab", "配置テスト"}},
                       LineCase{"lone_cr_kept", "a\rb\n", {"a\rb"}},
                       LineCase{"empty_lines", "\r\n\n", {"", ""}}, LineCase{"empty_file", "", {}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// A line of an outside file keeps its first bytes only; the rest up to its line end is
// skipped, and a line end cut off beyond the bound still ends the line whole.
TEST(BoundedLineReader, KeepsTheFirstBytesOfALine) {
    vk_test::TempFolder folder;
    // With a bound of 4, "abcdefgh" gives "abcd". In "abc\r\r\n" the first CR is the fourth byte
    // and belongs to the text; the second one, beyond the bound, is part of the line end, so
    // "abc\r" is kept whole. The last line has no line end and is cut to "abcd" all the same.
    vk_test::write_file_bytes(folder.file("a.txt"), "abcdefgh\r\nabc\r\r\nab\r\nabcdef");
    FILE* in = platform::open_for_reading(folder.file("a.txt"));
    std::vector<std::string> lines;
    std::string line;
    while (platform::read_bounded_line(in, line, 4)) lines.push_back(line);
    fclose(in);
    EXPECT_EQ(lines, (std::vector<std::string>{"abcd", "abc\r", "ab", "abcd"}));
}

TEST(AtomicFileWriter, ReplacesTheTargetWithCrLfLines) {
    vk_test::TempFolder folder;
    std::string target = folder.file("物件.VKP");
    // The writer gets the name as it stands and the test's helpers get it through native_path;
    // both have to reach the same file.
    vk_test::write_file_bytes(platform::native_path(target), "old");
    platform::AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.is_open());
    // The line is passed without its end: the 8 characters become 10 bytes in the file.
    EXPECT_TRUE(platform::write_line(writer.stream(), "***101**"));
    EXPECT_TRUE(writer.commit());
    EXPECT_EQ(vk_test::read_file_bytes(platform::native_path(target)), "***101**\r\n");
}

TEST(AtomicFileWriter, FailedWriteLeavesTheOldFileAndNoTemporary) {
    vk_test::TempFolder folder;
    std::string target = folder.file("a.VKP");
    vk_test::write_file_bytes(target, "the old project");

    // A file-size limit makes the writes fail as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    // The limit holds for the whole process, so the old one is kept to be put back.
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Lowering the soft limit alone lets the process raise it again afterwards. With SIGXFSZ
    // ignored, a write beyond 1024 bytes returns an error instead of ending the process, and the
    // 100000 bytes below cannot fit.
    small.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    bool committed = platform::write_file_atomically(target, std::string(100000, 'x'));
    // Put back before the checks, so that neither the test's own output nor a later test runs into
    // the limit.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(committed);
    EXPECT_EQ(vk_test::read_file_bytes(target), "the old project");
    // One entry in the folder is the target itself; a temporary file left behind would make it
    // two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(AtomicFileWriter, TargetThatIsAFolderIsRefused) {
    vk_test::TempFolder folder;
    std::filesystem::create_directory(folder.file("sub"));
    // Refused before anything is written, so a caller knows that no retry can help.
    EXPECT_FALSE(platform::AtomicFileWriter(folder.file("sub")).is_open());
    EXPECT_FALSE(platform::write_file_atomically(folder.file("sub"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("sub")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(AtomicFileWriter, MissingFolderIsAFailure) {
    vk_test::TempFolder folder;
    // The folder "none" was never made, and the writer reports that instead of making it.
    EXPECT_FALSE(platform::write_file_atomically(folder.file("none/a.VKP"), "x"));
}

TEST(AtomicFileWriter, ReadOnlyFileOpensForReading) {
    vk_test::TempFolder folder;
    vk_test::write_file_bytes(folder.file("ro.VKP"), "x\r\n");
    // Without write permission an ordinary user can open the file for reading alone, so the reader
    // must not ask for more.
    chmod(folder.file("ro.VKP").c_str(), 0444);
    EXPECT_EQ(lines_of(folder.file("ro.VKP")), std::vector<std::string>{"x"});
}

// A folder where a file is expected reads as a file that cannot be opened, in every
// reader built on the platform's opening.
TEST(OpenForReading, FolderIsAFileThatCannotBeOpened) {
    vk_test::TempFolder folder;
    std::filesystem::create_directory(platform::native_path(folder.file("物件.VKP")));
    // On Linux fopen in read mode succeeds on a folder and only the reads fail, so the opening has
    // to tell a folder apart itself.
    EXPECT_EQ(platform::open_for_reading(folder.file("物件.VKP")), nullptr);
    EXPECT_TRUE(platform::read_text_lines(folder.file("物件.VKP")).empty());
    vk_test::write_file_bytes(folder.file("a"), "abc");
    EXPECT_EQ(platform::compare_file_bytes(folder.file("物件.VKP"), folder.file("a")), 2);
    EXPECT_FALSE(platform::copy_file(folder.file("物件.VKP"), folder.file("b")));
}

// The results are 0 for equal bytes, 1 for a difference, 2 when the first file cannot be opened
// and 3 when the second cannot.
TEST(CompareFileBytes, Results) {
    vk_test::TempFolder folder;
    vk_test::write_file_bytes(folder.file("a"), "abc");
    vk_test::write_file_bytes(folder.file("b"), "abc");
    // Equal as far as it goes: the comparison has to notice that one file ends before the other.
    vk_test::write_file_bytes(folder.file("prefix"), "ab");
    vk_test::write_file_bytes(folder.file("other"), "abd");
    EXPECT_EQ(platform::compare_file_bytes(folder.file("a"), folder.file("b")), 0);
    EXPECT_EQ(platform::compare_file_bytes(folder.file("a"), folder.file("prefix")), 1);
    EXPECT_EQ(platform::compare_file_bytes(folder.file("a"), folder.file("other")), 1);
    EXPECT_EQ(platform::compare_file_bytes(folder.file("none"), folder.file("a")), 2);
    EXPECT_EQ(platform::compare_file_bytes(folder.file("a"), folder.file("none")), 3);
}

}  // namespace
