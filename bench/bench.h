// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// What the parts of the benchmark share: the runner (runner.cpp), the
// ladders (ladders.cpp), the machine (machine.cpp), the report (report.cpp)
// and main (main.cpp).
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

// One line on stderr, `bench: what`, and exit status 1.
[[noreturn]] void die(const std::string& what);

// A program the benchmark runs, and where it is.
struct Program {
    std::string name;
    std::string path;
};

// The program of that name that the build made; a name it did not make is
// an error.
Program built(const std::string& name);

// The ladders

// Whether the program's answer is checked against the first reference's.
enum class Answer { same_as_first_reference, not_compared };
// What the family's last reference is: the start-up floor, a program that
// only starts up, reads and prints, whose time the CSV takes from each
// run's; a second build of the first reference at another placement of its
// code, which the table says so of when the two differ; or neither.
enum class Last { floor, twin, other };

// What the points of one family share: the references they are measured
// against, and what those are.
struct Family {
    std::string name;  // smooth, zero_triples or back_or_front
    std::vector<Program> references;
    Answer answer;
    Last last;
    // The reference that prints how many steps the scan takes on an input,
    // for zero_triples; empty for the others.
    std::string steps;
};

// A program at one size of its ladder.
struct Point {
    const Family* family;
    Program program;
    std::string workload;  // n, distinct, repeated or values
    long long size;
    std::string input;  // a file
    bool in_table;
    std::vector<Program> references;  // the family's, after the build's own with --programs
    long long steps;                  // of the scan on the input; 0 for the other families
};

std::string label(const Point& p);

// The points of every ladder, short ones with quick, their inputs in dir,
// where each is written only when missing or not what the ladder makes, so
// that the next run reuses it. With programs a folder, the programs under
// test are the ones of their names there, and the build's own are measured
// beside them.
std::vector<Point> ladders(bool quick, const std::string& programs, const std::string& dir);

// The runner

// What a program writes to standard output, up to its first line end.
std::string output(const std::string& path, const std::vector<std::string>& args,
                   const std::string& input);

// On a terminal, line in place of the last one that progress wrote on
// stderr; an empty line clears it.
void progress(const std::string& line);

struct Spread {
    double median = 0, q1 = 0, q3 = 0;
};

// Quartiles by linear interpolation between the closest ranks.
Spread spread(std::vector<double> v);

// How long a point runs: mirrored rounds until each of its ratios rests on
// at least `least` pairs and its median is known closely, or until it rests
// on `most` or `seconds` are spent, whichever comes first once the least
// pairs are there. Short runs reach `most` first, long ones the seconds.
struct Budget {
    std::size_t least, most;
    double seconds;
};

// The times of the runs at one point, in the order they ran, and the ratio
// of each program run to the reference run beside it.
struct Measurement {
    std::vector<double> ms;
    std::vector<std::vector<double>> ref_ms, ratios;  // one for each reference
};

// Dies if the program and the reference whose answer it must match
// disagree.
void check_same_answer(const Point& p);
// Shows its progress after each round, as what it measures, then how far.
Measurement measure(const Point& p, const Budget& budget, const std::string& what);

// Peak memory in KiB, the median of three runs, once for each program and
// input.
long peak_kib(const Program& program, const std::string& input);

// The machine

// A clock reading: how many dependent additions a second this CPU runs,
// one a cycle, in GHz.
double clock_ghz();
// Where the run runs, one `key: value` a line: the CPU model and count,
// the CPUs it may run on, the kernel, the compiler and flags of the build,
// and the clock reading given.
std::string machine(const std::string& programs, double ghz);

// The report

// The machine, then the column heads; the column of references is
// `against` characters wide.
void print_table_head(const std::string& where, int against);
// One row for each reference, where the point is one the table shows; then
// a line if a twin reference differs by more than 3 % from its first.
void print_table_rows(const Point& p, const Measurement& m, int against, double ghz);

// The rows of bench.csv, sorted so that each program's ladder stands in one
// block, which gnuplot draws as one line.
using CsvRows = std::map<std::tuple<std::string, std::string, std::string, long long>, std::string>;
// The point's rows: the program's and each reference's.
void add_csv_rows(CsvRows& rows, const Point& p, const Measurement& m, double ghz);
// bench.csv and machine.txt in dir, written at the end, each at once.
void write_files(const std::string& dir, const CsvRows& rows, const std::string& where);

void draw_plots(const std::string& out, const std::vector<Point>& points);
