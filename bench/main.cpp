// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Times each program against references beside it, on ladders of
// sizes, prints a table, writes every figure to bench.csv and plots it.
//
// usage: bench [--quick] [--cpu N] [--out DIR] [--programs DIR]
//   --quick          a short ladder, each point run for up to 0.2 s and at
//                    least 4 pairs instead of up to 10 s, 16 to 1000 pairs
//   --cpu N          pin the driver, and so every program it starts, to CPU N
//   --out DIR        write bench.csv, machine.txt and the plots in DIR, made
//                    if missing (default: the folder of the benchmark in the
//                    build tree, which neither git nor a source package sees)
//   --programs DIR   time the programs of the build's list found by name in
//                    DIR (another build's bin/, or /usr/bin with the
//                    package installed) instead of the build's own, and
//                    measure the build's own beside each, as the reference
//                    "own <program>"; the other references, whose answers
//                    theirs must match, stay the build's. Programs for
//                    another machine that runs this one's (i386 on amd64)
//                    are timed by a benchmark built for that machine, so
//                    that its references are built for it too
//
// How a point is measured, what the table shows and what bench.csv and
// machine.txt hold: doc/performance.md, "Method". The inputs are kept in
// inputs/ in the benchmark's folder of the build tree, for the next run.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "bench.h"
#include "paths.h"

namespace {

struct Options {
    bool quick = false;
    int cpu = -1;  // not pinned
    std::string out = default_out;
    std::string programs;  // empty: the build's own
};

[[noreturn]] void usage() {
    std::fprintf(stderr, "usage: bench [--quick] [--cpu N] [--out DIR] [--programs DIR]\n");
    std::exit(2);
}

Options read_options(int argc, char** argv) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--quick") {
            options.quick = true;
        } else if (arg == "--cpu" && k + 1 < argc) {
            char* end = nullptr;
            errno = 0;
            const long cpu = std::strtol(argv[++k], &end, 10);
            if (end == argv[k] || *end != '\0' || errno != 0 || cpu < 0 || cpu >= CPU_SETSIZE)
                usage();
            options.cpu = static_cast<int>(cpu);
        } else if (arg == "--out" && k + 1 < argc) {
            options.out = argv[++k];
        } else if (arg == "--programs" && k + 1 < argc) {
            options.programs = argv[++k];
        } else {
            usage();
        }
    }
    return options;
}

// The children inherit the mask, so every run shares this one CPU.
void pin_to_cpu(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0)
        die("cannot pin to CPU " + std::to_string(cpu) + ": " + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = read_options(argc, argv);
    if (options.cpu >= 0)
        pin_to_cpu(options.cpu);
    // A folder that cannot be written fails now, not after the runs.
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    if (error || access(options.out.c_str(), W_OK) != 0)
        die("cannot write in " + options.out + (error ? ": " + error.message() : ""));
    progress("writing the inputs");
    const std::vector<Point> points =
        ladders(options.quick, options.programs, std::string(default_out) + "/inputs");
    const Budget budget = options.quick ? Budget{4, 1000, 0.2} : Budget{16, 1000, 10.0};

    progress("reading the clock");
    const double ghz = clock_ghz();
    std::string where = machine(options.programs, ghz);
    CsvRows rows;
    int against = 12;  // wide enough for every reference's name
    for (const Point& p : points)
        for (const Program& reference : p.references)
            against = std::max(against, static_cast<int>(reference.name.size()));
    progress("");
    print_table_head(where, against);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        const std::string what = "[" + std::to_string(k + 1) + "/" + std::to_string(points.size()) +
                                 "] " + p.program.name + ", " + label(p);
        progress(what + ": first runs");
        check_same_answer(p);
        const Measurement m = measure(p, budget, what);
        progress(what + ": peak memory");
        add_csv_rows(rows, p, m, ghz);
        progress("");
        print_table_rows(p, m, against, ghz);
    }
    // The clock again, to show how far it moved during the run.
    char end[64];
    std::snprintf(end, sizeof end, "clock at the end: %.2f GHz\n", clock_ghz());
    where += end;
    std::printf("\n%s", end);
    write_files(options.out, rows, where);
    std::printf("figures in %s/bench.csv, the machine in %s/machine.txt\n", options.out.c_str(),
                options.out.c_str());
    draw_plots(options.out, points);
    return 0;
}
