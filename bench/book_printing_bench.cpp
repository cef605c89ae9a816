// The allowable-stress book of the sample project SAMPLE2, every chapter ticked, printed to a
// PDF file in a folder of its own after a detailed calculation; reports the sheets of the
// book and the sheets printed per second of processor time.
#include "app/main_form.h"
#include "bench/bench_projects.h"
#include "calc/calc_sequences.h"
#include "output/output_context.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/allowable_stress_report.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// The toolkit the printer and the windows need, started once, offscreen.
void start_offscreen_application() {
    static bool started = false;
    if (started) return;
    static int argc = 1;
    static char name[] = "vk_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    started = platform::start_application(argc, argv);
}

// The main window and the print-job window with every chapter of the book ticked, for as
// long as the object lives. The main window begins a project of its own when it is made.
class PrintJobWindows {
public:
    PrintJobWindows() {
        platform::create_form(MainForm);
        attach_output_forms(MainForm, nullptr);
        platform::create_form(insatu);
        insatu->Button3Click();
    }
    ~PrintJobWindows() {
        platform::free_form(insatu);
        reset_output_context();
        platform::free_form(MainForm);
    }
    PrintJobWindows(const PrintJobWindows&) = delete;
    PrintJobWindows& operator=(const PrintJobWindows&) = delete;
};

// The sheets of a PDF file: its page objects.
int sheets_in_pdf(const std::string& path) {
    std::string bytes;
    if (!platform::read_whole_file(path, bytes)) return 0;
    const std::string page_object = "/Type /Page\n";
    int sheets = 0;
    for (std::size_t at = bytes.find(page_object); at != std::string::npos;
         at = bytes.find(page_object, at + page_object.size()))
        ++sheets;
    return sheets;
}

void BM_PrintSample2Book(benchmark::State& state) {
    start_offscreen_application();
    BenchFolder folder;
    PrintJobWindows windows;
    if (!open_sample_project("SAMPLE2")) {
        state.SkipWithError("SAMPLE2 cannot be read");
        return;
    }
    run_detailed_calculation();
    const std::string pdf = folder.file("book.pdf");
    platform::printer().set_pdf_file(pdf);
    for (auto _ : state)
        if (print_allowable_stress_report(*insatu) != 0) state.SkipWithError("no PDF written");
    const int sheets = sheets_in_pdf(pdf);
    state.counters["sheets"] = sheets;
    state.counters["sheets_per_second"] = benchmark::Counter(
        static_cast<double>(sheets) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintSample2Book)->Unit(benchmark::kMillisecond);

}  // namespace
