// The projects the benchmarks run on, and the folder a benchmark writes its files into.
#pragma once

#include <string>

// The largest project the model holds: three storeys and a penthouse on the widest grid of
// 0.91 m spans, every member table of every storey at its 2000 live records, every list full
// and the results filled.
void build_maximal_project();

// The main window, made offscreen as the program's start makes it, for as long as the object
// lives; at its end every window is freed. The main window starts
// as the program starts, without the question whether to save the project opened before: at
// a start it opens the newest project of the recent list (none in a fresh start folder) and
// asks nothing.
class ProgramWindows {
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;
};

// Opens a sample project of data/samples ("SAMPLE2") as File Open does, in the start folder
// as the start script prepares it (the master tables and lists of data/ beside the project):
// the file and its roof file read, the text input (made for it) filled and stored back,
// which works out the design loads from the finish lines. Needs the program's windows. False
// when the project cannot be read.
bool open_sample_project(const std::string& name);

// The long-term axial forces a detailed run left at the nodes of every storey, summed, kN.
double long_term_axial_total();

// SAMPLE2's nodes carry 477.3 kN once its design loads are worked out; a run on the loads
// of the file alone finds 0.
constexpr double sample2_least_long_term_force = 400.0;

// A folder of its own, also the start folder, removed at the end.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
