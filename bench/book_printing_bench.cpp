// The allowable-stress book, every chapter ticked, printed to a PDF file in a folder of its
// own after a detailed calculation: of the sample project SAMPLE2 and of the largest project
// the model holds. Each reports the sheets of the book and the sheets printed per second of
// processor time.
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
// long as the object lives; at its end every window is freed. The main window starts as the
// program starts, without the question whether to save the changes of the project printed
// before: at a start it opens the newest project of the recent list (none in the fresh
// start folder) and asks nothing.
class PrintJobWindows {
public:
    PrintJobWindows() {
        start_offscreen_application();
        main_flags[1] = 1;
        platform::create_form(MainForm);
        attach_output_forms(MainForm, nullptr);
        platform::create_form(insatu);
        insatu->Button3Click();
    }
    ~PrintJobWindows() {
        platform::free_all_forms();
        reset_output_context();
    }
    PrintJobWindows(const PrintJobWindows&) = delete;
    PrintJobWindows& operator=(const PrintJobWindows&) = delete;

    Tinsatu& print_job() const { return *insatu; }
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

// Prints the book of the project the model holds, after a detailed calculation, as often as
// the benchmark asks.
void print_book(benchmark::State& state, Tinsatu& window, const BenchFolder& folder) {
    run_detailed_calculation();
    const std::string pdf = folder.file("book.pdf");
    platform::printer().set_pdf_file(pdf);
    for (auto _ : state)
        if (print_allowable_stress_report(window) != 0) state.SkipWithError("no PDF written");
    const int sheets = sheets_in_pdf(pdf);
    state.counters["sheets"] = sheets;
    state.counters["sheets_per_second"] = benchmark::Counter(
        static_cast<double>(sheets) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

void BM_PrintSample2Book(benchmark::State& state) {
    BenchFolder folder;
    const PrintJobWindows windows;
    if (!open_sample_project("SAMPLE2")) {
        state.SkipWithError("SAMPLE2 cannot be read");
        return;
    }
    print_book(state, windows.print_job(), folder);
}
BENCHMARK(BM_PrintSample2Book)->Unit(benchmark::kMillisecond);

void BM_PrintMaximalProjectBook(benchmark::State& state) {
    BenchFolder folder;
    const PrintJobWindows windows;
    build_maximal_project();
    print_book(state, windows.print_job(), folder);
}
BENCHMARK(BM_PrintMaximalProjectBook)->Unit(benchmark::kMillisecond);

}  // namespace
