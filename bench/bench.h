// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// What the parts of the benchmark share: the runner (runner.cpp), the
// ladders (ladders.cpp), the report (report.cpp) and main (main.cpp).
#pragma once

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

// One line on stderr, `bench: what`, and exit status 1.
[[noreturn]] void die(const std::string& what);

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start);

// A program the benchmark runs, and where it is.
struct Program {
    std::string name;
    std::string path;
};

// The program of that name that the build made; a name it did not make is
// an error.
Program built(const std::string& name);

// The runner: spawning and waiting

// What a program writes to standard output: the first line of it, or the
// number the launcher prints.
std::string output(const std::string& path, const std::vector<std::string>& args,
                   const std::string& input);

// The runner: what a run leaves until its end

// From now on what is listed goes at exit, from die() as well, and when
// SIGINT or SIGTERM stops the benchmark.
void remove_leftovers_when_stopped();
// Until the end, path is removed if the benchmark stops: listed before it
// is made, so that no signal comes between.
void leave(const std::string& path);
// path needs removing no more.
void forget(const std::string& path);
// A fresh folder for the inputs, under TMPDIR, removed at the end.
std::string make_input_dir();

// The ladders

// Whether the program's answer is checked against the first reference's.
enum class Answer { same_as_first_reference, not_compared };
// Whether the last reference is the start-up floor: a program that only
// starts up, reads and prints, whose time the CSV takes from each run's.
enum class Floor { last_reference, none };

// What the points of one family share: the references they are measured
// against, and what those are.
struct Family {
    std::string name;  // smooth, zero_triples or back_or_front
    std::vector<Program> references;
    Answer answer;
    Floor floor;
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
};

std::string label(const Point& p);

// The points of every ladder, short ones with quick, their inputs written
// into dir. With programs a folder, the programs under test are the ones
// of their names there, and the build's own are measured beside them.
std::vector<Point> ladders(bool quick, const std::string& programs, const std::string& dir);

// The runner: measuring

struct Spread {
    double median = 0, q1 = 0, q3 = 0;
};

// Quartiles by linear interpolation between the closest ranks.
Spread spread(std::vector<double> v);

// Progress on a terminal: what the benchmark is doing, and for how many
// seconds.
class Progress {
   public:
    Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress();

    // From now on the line says what, and how far it has gone.
    void start(const std::string& what, const std::string& how_far);
    // Shown from the next second on.
    void step(const std::string& how_far);
    void clear();

   private:
    void draw() const;
    long whole_seconds() const;
    void tick();

    const bool on_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_, how_far_;
    Clock::time_point since_ = Clock::now();
    bool done_ = false;
    std::thread ticker_;
};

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
Measurement measure(const Point& p, const Budget& budget, Progress& progress);

// Peak memory in KiB, the median of three runs, once for each program and
// input.
class Peaks {
   public:
    long kib(const Program& program, const std::string& input);

   private:
    Program launcher_ = built("peak");
    std::map<std::pair<std::string, std::string>, long> kib_;
};

// The report

// The column of references is `against` characters wide.
void print_table_head(int cpu, const std::string& programs, int against);
// One row for each reference, where the point is one the table shows.
void print_table_rows(const Point& p, const Measurement& m, Peaks& peaks, int against);

// bench.csv in the folder --out names, which is made with its parents. The
// figures go to a temporary name, opened before the first run so that a
// folder that cannot be written fails at once, and renamed to bench.csv at
// the end: a run that stops early leaves the figures of the last one.
std::ofstream open_csv(const std::string& dir, const std::string& temporary);
// The rows of bench.csv, sorted so that each program's ladder stands in one
// block, which gnuplot draws as one line.
using CsvRows = std::map<std::tuple<std::string, std::string, std::string, long long>, std::string>;
// The point's rows: the program's and each reference's.
void add_csv_rows(CsvRows& rows, const Point& p, const Measurement& m, Peaks& peaks);
// Writes the rows under their header, and gives the file its name.
void write_csv(std::ofstream& file, const std::string& temporary, const std::string& path,
               const CsvRows& rows);

void draw_plots(const std::string& out, const std::vector<Point>& points);
