// The projects the benchmarks run on, and the folder a benchmark writes its files into.
#pragma once

#include <string>

// The largest project the model holds: three storeys and a penthouse on the widest grid of
// 0.91 m spans, every member table of every storey at its 2000 live records, every list full
// and the results filled.
void build_maximal_project();

// Opens a sample project of data/samples ("SAMPLE2") with its roof file, as the main
// program opens a project, with the program's hooks of the model reset registered. False
// when the project cannot be read.
bool open_sample_project(const std::string& name);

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
