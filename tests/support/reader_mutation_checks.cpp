#include "tests/support/reader_mutation_checks.h"

#include "app/dxf_reader.h"
#include "app/recent_projects.h"
#include "calc/roof_load/roof_file.h"
#include "model/building_model.h"
#include "model/list_files.h"
#include "model/master_files.h"
#include "model/project_file.h"
#include "platform/prompt_script.h"
#include "platform/settings.h"
#include "tests/support/file_mutations.h"
#include "tests/support/temp_folder.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>

namespace vk_test {
namespace {

// One check of a damaged file, stored under the reader's file name in the work folder: ""
// when every promise was kept, else what broke.
using ReaderCheck = std::function<std::string(const std::string& folder)>;

struct ReaderFixture {
    std::string path;  // under tests/fixtures/, or the sample project folder for "samples/"
    ReaderCheck check;
};

struct ReaderUnderTest {
    MutatedReader reader;
    std::string file_name;        // the name the reader looks for in the work folder
    const BinaryLayout* binary;   // null for a text file
    std::vector<ReaderFixture> fixtures;
    // With a folder in place of the file: "" when the reader takes it as a file that cannot
    // be opened, else what it did.
    ReaderCheck folder_check;
    std::string allowed_prompt = {};  // the one message the reader may show, or none
};

std::string outcome(const char* what, int result) {
    return std::string(what) + " gave " + std::to_string(result);
}

bool one_of(int result, std::initializer_list<int> defined) {
    for (int value : defined)
        if (result == value) return true;
    return false;
}

// --- the project file: read, and after a successful read a save that reads back.

std::string check_project(const std::string& folder) {
    const std::string saved = folder + "/SAVED.VKP";
    const int read = read_project_file((folder + "/VARIANT.VKP").c_str());
    if (!one_of(read, {0, -1, -2, -3, -4})) return outcome("the read", read);
    if (read != 0) return {};
    const int written = write_project_file(saved.c_str());
    if (written != 0) return outcome("the save of what was read", written);
    const int read_back = read_project_file(saved.c_str());
    return read_back == 0 ? std::string() : outcome("reading back the save", read_back);
}

// --- a master table file with the writer of its sections.

ReaderCheck master_check(std::function<int(const char*)> write) {
    return [write](const std::string&) -> std::string {
        reset_model(false);
        const int read = read_master_file("VARIANT.TXT");
        if (!one_of(read, {0, 2, -1, -2})) return outcome("the read", read);
        if (read != 0) return {};
        const int written = write("SAVED.TXT");
        if (written != 0) return outcome("the save of what was read", written);
        const int read_back = read_master_file("SAVED.TXT");
        return read_back == 0 ? std::string() : outcome("reading back the save", read_back);
    };
}

// --- the list files: only read.

std::string check_floor_roof_list(const std::string&) {
    const int read = read_floor_roof_spec_file();
    return read == 0 ? std::string() : outcome("the read of a present file", read);
}

std::string check_material_list(const std::string&) {
    const int read = read_material_list_file();
    return one_of(read, {0, 2}) ? std::string() : outcome("the read of a present file", read);
}

// --- the roof data file: the one message a short file may give is "fread error", once;
// the save of what was read gives none.

const char* const short_roof_file_message = "fread error";

std::string check_roof(const std::string& folder) {
    if (const int read = load_roof_file(folder + "/VARIANT"); read != 0)
        return outcome("the read", read);
    const std::size_t prompts_of_the_read = platform::prompts_seen().size();
    if (prompts_of_the_read > 1) return "the read showed its message more than once";
    save_roof_file(folder + "/SAVED");
    load_roof_file(folder + "/SAVED");
    if (platform::prompts_seen().size() != prompts_of_the_read)
        return "the save of what was read, read back, showed \""
               + platform::prompts_seen().back() + "\"";
    return {};
}

// --- the recent-project list: at most five entries, which a save gives back.

std::string check_recent(const std::string&) {
    const std::vector<std::string> entries = read_recent_projects();
    if (static_cast<int>(entries.size()) > recent_projects_read)
        return std::to_string(entries.size()) + " entries read";
    if (!write_recent_projects(entries)) return "the save of what was read failed";
    return read_recent_projects() == entries ? std::string()
                                             : "the save reads back other entries";
}

// --- the settings file: a save of what was read is read as the same settings, so a
// second save writes the same file.

std::string check_settings(const std::string& folder) {
    const std::string path = folder + "/vk_mutation.ini";
    if (!platform::SettingsStore("vk_mutation").save()) return "the save of what was read failed";
    const std::string first_save = read_file_bytes(path);
    if (!platform::SettingsStore("vk_mutation").save()) return "the second save failed";
    return read_file_bytes(path) == first_save ? std::string()
                                               : "the save reads back as other settings";
}

// --- a floor drawing of the DXF import: read whole, every line kept finite and on a layer
// number the import knows, never more lines than the table holds.

std::string check_dxf_drawing(const std::string& folder) {
    start_dxf_run();
    const int read = read_dxf_file(folder + "/VARIANT.DXF");
    end_dxf_run();
    if (read != 0) return outcome("the read", read);
    if (static_cast<int>(dxf_line_table.size()) > dxf_line_capacity) return "the line table overflowed";
    for (const dxf_line_record& line : dxf_line_table) {
        if (!std::isfinite(line.start_x) || !std::isfinite(line.start_y) ||
            !std::isfinite(line.end_x) || !std::isfinite(line.end_y))
            return "a line with a coordinate that is not finite";
        if (line.layer_number < 0 || line.layer_number > dxf_highest_layer_number)
            return "a layer number out of range";
    }
    return {};
}

// --- a folder in place of the file: each reader answers as for a file it cannot open.

std::string expect_result(const char* what, int result, int cannot_open) {
    return result == cannot_open ? std::string() : outcome(what, result);
}

std::string project_folder(const std::string& folder) {
    return expect_result("the read", read_project_file((folder + "/VARIANT.VKP").c_str()), 2);
}

std::string master_folder(const std::string&) {
    return expect_result("the read", read_master_file("VARIANT.TXT"), 2);
}

std::string floor_roof_list_folder(const std::string&) {
    return expect_result("the read", read_floor_roof_spec_file(), 1);
}

std::string material_list_folder(const std::string&) {
    return expect_result("the read", read_material_list_file(), 1);
}

std::string roof_folder(const std::string& folder) {
    vkcom.roof_model[0].plane_count = 1;
    load_roof_file(folder + "/VARIANT");
    return vkcom.roof_model[0].plane_count == 0 ? std::string()
                                                : "the roof model kept the project before";
}

std::string recent_folder(const std::string&) {
    return read_recent_projects().empty() ? std::string() : "entries read from a folder";
}

std::string settings_folder_in_place(const std::string& folder) {
    platform::SettingsStore store("vk_mutation");
    if (!store.read("a", "b").empty()) return "a setting read from a folder";
    if (store.save()) return "the save went over the folder";
    return std::filesystem::is_directory(folder + "/vk_mutation.ini") ? std::string()
                                                                      : "the folder was replaced";
}

std::string dxf_drawing_folder(const std::string& folder) {
    start_dxf_run();
    const int read = read_dxf_file(folder + "/VARIANT.DXF");
    end_dxf_run();
    if (!dxf_line_table.empty()) return "lines read from a folder";
    return expect_result("the read", read, 1);
}

// --- the fixtures

const BinaryLayout& roof_file_layout() {
    static const BinaryLayout layout = [] {
        BinaryLayout roof;
        roof.first_record = 4;
        roof.record_size = roof_file_record_size;
        roof.count_words.push_back(0);
        const std::size_t first_block = roof.first_record + 8;
        for (int storey = 0; storey < roof_header_block_count; ++storey)
            for (int kind = 0; kind < 6; ++kind)
                roof.count_words.push_back(first_block + roof_header_block_size * storey
                                           + 4 * kind);
        return roof;
    }();
    return layout;
}

std::vector<ReaderFixture> with_check(std::initializer_list<const char*> paths, ReaderCheck check) {
    std::vector<ReaderFixture> fixtures;
    for (const char* path : paths) fixtures.push_back({path, check});
    return fixtures;
}

const std::vector<ReaderUnderTest>& readers() {
    static const std::vector<ReaderUnderTest> table = {
        {{"project", 6}, "VARIANT.VKP", nullptr,
         with_check({"project/section_order.VKP", "project/layout_4storeys.VKP"},
                    check_project),
         project_folder},
        {{"master", 4}, "VARIANT.TXT", nullptr,
         {{"masters/CJOIN.TXT", master_check(write_column_joint_master)},
          {"masters/KYOYOUO.TXT", master_check(write_allowable_stress_master)},
          {"masters/wall_list_count_150.TXT", master_check(write_wall_spec_master)},
          {"masters/sheathing_count_120.TXT", master_check([](const char* name) {
               return write_diagnosis_sheathing_master(name, 0);
           })}},
         master_folder},
        {{"floor_roof_list", 33}, "ybsiyou.txt", nullptr,
         with_check({"masters/ybsiyou.txt"}, check_floor_roof_list), floor_roof_list_folder},
        {{"material_list", 22}, "Siyouzai.txt", nullptr,
         with_check({"masters/Siyouzai_two_lines.txt", "masters/Siyouzai_65_lines.txt"},
                    check_material_list),
         material_list_folder},
        {{"roof", 27}, "VARIANT.yne", &roof_file_layout(),
         with_check({"samples/SAMPLE1.yne"}, check_roof), roof_folder, short_roof_file_message},
        {{"recent", 22}, "VKFNAM.TXT", nullptr,
         with_check({"readers/VKFNAM.TXT"}, check_recent), recent_folder},
        {{"settings", 22}, "vk_mutation.ini", nullptr,
         with_check({"readers/settings.ini"}, check_settings), settings_folder_in_place},
        {{"dxf_drawing", 6}, "VARIANT.DXF", nullptr,
         with_check({"dxf/floor1.dxf", "dxf/polylines.dxf", "dxf/block_inserts.dxf",
                     "dxf/block_names.dxf", "dxf/layers_zero_first.dxf", "dxf/header_snapbase.dxf",
                     "dxf/text_alignment.dxf"},
                    check_dxf_drawing),
         dxf_drawing_folder},
    };
    return table;
}

std::string fixture_bytes(const std::string& path) {
    const std::string samples = "samples/";
    if (path.compare(0, samples.size(), samples) == 0)
        return read_file_bytes(std::string(VK_TEST_SOURCE_DIR) + "/../data/" + path);
    return read_file_bytes(std::string(VK_FIXTURE_DIR) + "/" + path);
}

void empty_folder(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

// The same small hash on every machine, so a fixture's variants never change.
std::uint64_t name_hash(const std::string& name) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char ch : name) hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

// Variant v of fixture f takes the kind of damage v + f x (the test run's variants per
// fixture), so that the few variants of the test run share the kinds out among the fixtures.
FileVariant make_variant(const ReaderUnderTest& reader, const std::string& bytes, int fixture,
                         int variant, MutationRandom& random) {
    const int kind = variant + fixture * reader.reader.test_variants_per_fixture;
    if (reader.binary) return damage_binary_file(bytes, *reader.binary, kind, random);
    return damage_text_file(bytes, kind, random);
}

// A message box other than the one the reader may show: the readers report through their
// results, and the caller decides what the user is told.
std::string unexpected_prompt(const std::string& allowed) {
    for (const std::string& text : platform::prompts_seen())
        if (text != allowed) return "the reader showed \"" + text + "\"";
    return {};
}

// Points the settings at the work folder while alive.
class SettingsFolderScope {
public:
    explicit SettingsFolderScope(const std::string& folder)
        : previous_(platform::settings_folder()) {
        platform::set_settings_folder(folder);
    }
    ~SettingsFolderScope() { platform::set_settings_folder(previous_); }

private:
    std::string previous_;
};

// A folder where the reader's file belongs, as a user may make by mistake: read as a file
// that cannot be opened, without a message of the reader's own.
void check_folder_in_place(const ReaderUnderTest& reader, const std::string& work_folder,
                           MutationRun& run) {
    empty_folder(work_folder);
    std::filesystem::create_directory(work_folder + "/" + reader.file_name);
    platform::finish_prompt_script();
    std::string problem = reader.folder_check(work_folder);
    if (problem.empty()) problem = unexpected_prompt(std::string());
    platform::finish_prompt_script();
    ++run.variants_read;
    if (!problem.empty())
        run.failures.push_back({reader.file_name, -1, "a folder in place of the file", problem, ""});
}

}  // namespace

std::vector<MutatedReader> mutated_readers() {
    std::vector<MutatedReader> names;
    for (const ReaderUnderTest& reader : readers()) names.push_back(reader.reader);
    return names;
}

MutationRun run_reader_mutations(const std::string& reader_name, int variants_per_fixture,
                                 std::uint64_t seed, const std::string& work_folder) {
    MutationRun run;
    const ReaderUnderTest* reader = nullptr;
    for (const ReaderUnderTest& candidate : readers())
        if (candidate.reader.name == reader_name) reader = &candidate;
    if (!reader) {
        run.failures.push_back({"", 0, "", "no such reader", ""});
        return run;
    }
    if (!platform::prompt_script_enabled()) platform::enable_prompt_script();
    StartFolderScope start_folder(work_folder);
    SettingsFolderScope settings_folder(work_folder);
    check_folder_in_place(*reader, work_folder, run);
    for (std::size_t index = 0; index < reader->fixtures.size(); ++index) {
        const ReaderFixture& fixture = reader->fixtures[index];
        const std::string bytes = fixture_bytes(fixture.path);
        if (bytes.empty()) {
            run.failures.push_back({fixture.path, 0, "", "the fixture is missing", ""});
            continue;
        }
        for (int variant = 0; variant < variants_per_fixture; ++variant) {
            MutationRandom random(seed ^ name_hash(fixture.path)
                                  ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(variant)));
            FileVariant damaged =
                make_variant(*reader, bytes, static_cast<int>(index), variant, random);
            empty_folder(work_folder);
            write_file_bytes(work_folder + "/" + reader->file_name, damaged.bytes);
            platform::finish_prompt_script();
            std::string problem = fixture.check(work_folder);
            if (problem.empty()) problem = unexpected_prompt(reader->allowed_prompt);
            platform::finish_prompt_script();
            ++run.variants_read;
            if (!problem.empty())
                run.failures.push_back({fixture.path, variant, damaged.damage, problem,
                                        std::move(damaged.bytes)});
        }
    }
    return run;
}

std::string describe(const std::string& reader, const MutationFailure& failure) {
    return reader + " " + failure.fixture + " variant " + std::to_string(failure.variant) + " ("
           + failure.damage + "): " + failure.problem;
}

}  // namespace vk_test
