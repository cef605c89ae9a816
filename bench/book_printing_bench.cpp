// The allowable-stress book, every chapter ticked, printed to a PDF file in a folder of its
// own after a detailed calculation: of the sample project SAMPLE2, opened as File Open opens
// it, and of the largest project the model holds. Each reports the sheets of the book, the
// sheets printed per second of processor time and the long-term axial forces the run left
// at the nodes (long_term_kN).
#include "bench/bench_projects.h"
#include "calc/calc_sequences.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "results/print_job/print_job_form.h"
#include "results/reports/allowable_stress_report.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The program's windows and the print-job window with every chapter of the book ticked, for
// as long as the object lives.
class PrintJobWindows {
public:
    PrintJobWindows() {
        platform::create_form(insatu);
        insatu->Button3Click();
    }

    Tinsatu& print_job() const { return *insatu; }

private:
    ProgramWindows program_;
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
    state.counters["long_term_kN"] = long_term_axial_total();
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
    if (long_term_axial_total() < sample2_least_long_term_force)
        state.SkipWithError("the detailed run worked out no axial forces");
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
