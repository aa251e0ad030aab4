// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// Times each program against the plain programs beside it, on ladders of
// sizes, prints a table, writes every figure to bench.csv and plots it.
//
// usage: bench [--quick] [--cpu N] [--out DIR] [--programs DIR]
//   --quick          a short ladder, each point run for 0.2 s and at least
//                    two rounds instead of 1 s and three
//   --cpu N          pin the driver, and so every program it starts, to CPU N
//   --out DIR        write bench.csv and the plots in DIR, made if missing
//                    (default: the current folder)
//   --programs DIR   time the six programs found by name in DIR (another
//                    build's bin/, or /usr/bin with the package installed)
//                    instead of the build's own, and measure the build's
//                    own beside each, as the reference "own <program>";
//                    the plain programs they are measured against, whose
//                    answers theirs must match, stay the build's
//
// A measurement runs the program and its references in mirrored rounds
// (P R1 R2 R2 R1 P) until its time budget is spent. Each reference run is
// paired with the program run beside it, so the ratio of a pair sees the
// same machine; the table gives the median and interquartile range of those
// ratios. Peak memory comes from the small launcher `peak`.
//
// bench.csv has a header line and one row for each program and each
// reference at each size, with these columns:
//   family          smooth, zero_triples or back_or_front
//   program         the program or reference that ran
//   workload        n (the input is the count n), distinct (distinct
//                   values), repeated (values from -100 to 100) or values
//                   (any int values)
//   size            n, or how many values the input holds
//   runs            how many times it ran
//   median_ms       the median wall time of a run, in milliseconds
//   q1_ms, q3_ms    its first and third quartiles
//   peak_kib        peak resident memory in KiB, the median of three runs
//   above_start_ms  the median of each run's time less that of the
//                   start-up floor's run in the same place of the round;
//                   empty where the family has no start-up floor
// A reference measured beside several programs at one size has the row of
// the first.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "paths.h"

namespace {

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A program the driver runs, and where the build put it.
struct Program {
    std::string name;
    std::string path;
};

Program built(const std::string& name) {
    for (const BuiltProgram& program : built_programs)
        if (name == program.name)
            return {name, program.path};
    die("the build gives no program " + name);
}

// Starts path with standard input from a file and standard output to a
// descriptor; posix_spawn copies none of this process's page tables.
pid_t spawn(const std::string& path, const std::vector<std::string>& args, const std::string& input,
            int out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        die(path + ": " + std::strerror(error));
    return pid;
}

void wait_ok(pid_t pid, const std::string& path, const std::string& input) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die(path + " failed on " + input);
}

// Where the timed runs write: /dev/null, opened once.
int dev_null() {
    static const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0)
        die(std::string("/dev/null: ") + std::strerror(errno));
    return null;
}

// The wall time of one run, in milliseconds.
double timed_run(const Program& program, const std::string& input) {
    const int null = dev_null();
    const auto start = Clock::now();
    wait_ok(spawn(program.path, {}, input, null), program.path, input);
    return seconds_since(start) * 1000;
}

// What a program writes to standard output: the first line of it, or the
// number the launcher prints.
std::string output(const std::string& path, const std::vector<std::string>& args,
                   const std::string& input) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        die(std::string("pipe: ") + std::strerror(errno));
    const pid_t pid = spawn(path, args, input, fds[1]);
    close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    wait_ok(pid, path, input);
    return text.substr(0, text.find('\n'));
}

struct Spread {
    double median = 0, q1 = 0, q3 = 0;
};

// Quartiles by linear interpolation between the closest ranks.
Spread spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&v](double q) {
        const double rank = q * static_cast<double>(v.size() - 1);
        const std::size_t low = static_cast<std::size_t>(rank);
        const std::size_t high = std::min(low + 1, v.size() - 1);
        return v[low] + (rank - static_cast<double>(low)) * (v[high] - v[low]);
    };
    return {at(0.5), at(0.25), at(0.75)};
}

// --- What a run leaves until its end

// The inputs folder and its files, and the CSV under its temporary name,
// go when the benchmark exits, from die() as well, and when SIGINT or
// SIGTERM stops it, which the signal then does as it would have. A signal
// handler may not allocate, so the list it reads changes only with those
// signals blocked, in the one thread that does not block them.
std::vector<std::string> leftovers;  // a folder before the files in it

// Runs f with SIGINT and SIGTERM blocked, as is a thread that f starts.
template <class F>
void with_stops_blocked(F f) {
    sigset_t stops, old;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, &old);
    f();
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// Until the end, path is removed if the benchmark stops: listed before it
// is made, so that no signal comes between.
void leave(const std::string& path) {
    with_stops_blocked([&path] { leftovers.push_back(path); });
}

// path needs removing no more.
void forget(const std::string& path) {
    with_stops_blocked([&path] {
        leftovers.erase(std::remove(leftovers.begin(), leftovers.end(), path), leftovers.end());
    });
}

// Only unlink and rmdir, which a signal handler may call.
void remove_leftovers() {
    for (auto it = leftovers.rbegin(); it != leftovers.rend(); ++it)
        if (unlink(it->c_str()) != 0)
            rmdir(it->c_str());
}

extern "C" void on_stop(int number) {
    remove_leftovers();
    // The signal is blocked until the handler returns; then, with the
    // default action, it ends the benchmark.
    signal(number, SIG_DFL);
    raise(number);
}

void remove_leftovers_when_stopped() {
    std::atexit(remove_leftovers);
    struct sigaction action {};
    action.sa_handler = on_stop;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    for (const int number : {SIGINT, SIGTERM}) {
        // One ignored from the start stays so, as a shell ignores SIGINT for
        // a job it starts in the background.
        struct sigaction old {};
        sigaction(number, nullptr, &old);
        if (old.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

// --- The options

struct Options {
    bool quick = false;
    int cpu = -1;  // not pinned
    std::string out = ".";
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

// bench.csv in the folder --out names, which is made with its parents. The
// figures go to a temporary name, opened before the first run so that a
// folder that cannot be written fails at once, and renamed to bench.csv at
// the end: a run that stops early leaves the figures of the last one.
std::ofstream open_csv(const std::string& dir, const std::string& temporary) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        die("cannot write " + temporary + ": " + error.message());
    leave(temporary);
    std::ofstream file(temporary);
    if (!file)
        die("cannot write " + temporary + ": " + std::strerror(errno));
    return file;
}

// --- The ladders

// What the points of one family share: the programs they are measured
// against, and what those are.
struct Family {
    std::string name;  // smooth, zero_triples or back_or_front
    std::vector<Program> references;
    bool same_answer;     // the first reference prints what the program prints
    bool start_up_floor;  // the last reference only starts up, reads and prints
};

struct Point {
    const Family* family;
    Program program;
    std::string workload;  // n, distinct, repeated or values
    long long size;
    std::string input;  // a file
    bool in_table;
    std::vector<Program> references;  // the family's, after the build's own with --programs
};

std::string label(const Point& p) {
    const std::string size = std::to_string(p.size);
    if (p.workload == "n")
        return "n = " + size;
    if (p.workload == "repeated")
        return size + " in -100..100";
    return size + " " + p.workload;
}

// A fresh folder for the inputs, under TMPDIR.
std::string make_input_dir() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string dir = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/numtools-bench-XXXXXX";
    bool made = false;
    with_stops_blocked([&] {
        made = mkdtemp(dir.data()) != nullptr;
        if (made)
            leftovers.push_back(dir);
    });
    if (!made)
        die("mkdtemp " + dir + ": " + std::strerror(errno));
    return dir;
}

std::string write_input(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    leave(path);
    std::ofstream file(path);
    file << text;
    file.close();
    if (!file)
        die("cannot write " + path);
    return path;
}

std::string values(long long count, std::mt19937& rng, int low, int high, bool distinct) {
    std::uniform_int_distribution<int> value(low, high);
    std::vector<int> v;
    if (distinct) {
        std::set<int> seen;
        while (seen.size() < static_cast<std::size_t>(count))
            seen.insert(value(rng));
        v.assign(seen.begin(), seen.end());
        std::shuffle(v.begin(), v.end(), rng);
    } else {
        for (long long i = 0; i < count; ++i)
            v.push_back(value(rng));
    }
    std::string text = std::to_string(count);
    for (const int x : v)
        text += " " + std::to_string(x);
    return text + "\n";
}

// The families, each with its references found in the build.
struct Families {
    Family smooth{"smooth", {built("plain_merge"), built("one_number")}, true, true};
    Family scan{"zero_triples", {built("plain_scan")}, true, false};
    Family arrangement{"back_or_front", {built("read_print")}, false, false};
};

// Writes the inputs of every point into dir, from a fixed seed. Table rows
// are the sizes a reader compares; the others fill the plots.
std::vector<Point> ladders(const Families& f, bool quick, const std::string& programs,
                           const std::string& dir) {
    std::mt19937 rng(20261222);
    std::vector<Point> points;
    // A program under test is the build's own, or the one of that name in
    // the folder --programs names; then the build's own is measured beside
    // it too, first, so that each run of the one is paired with a run of
    // the other.
    const auto add = [&](const Family& family, const std::string& name, const char* workload,
                         long long size, const std::string& input, bool in_table) {
        Point p{&family, built(name), workload, size, input, in_table, family.references};
        if (!programs.empty()) {
            p.references.insert(p.references.begin(), {"own " + name, p.program.path});
            p.program.path = programs + "/" + name;
            if (access(p.program.path.c_str(), X_OK) != 0)
                die(p.program.path + ": " + std::strerror(errno));
        }
        points.push_back(p);
    };
    const std::vector<long long> smooth_sizes =
        quick ? std::vector<long long>{0, 1000, 12690, 2147483647}
              : std::vector<long long>{0, 1000, 2000, 4000, 6000, 8000, 10000, 12690, 2147483647};
    for (const long long n : smooth_sizes) {
        const std::string input =
            write_input(dir, "smooth_" + std::to_string(n), std::to_string(n) + "\n");
        const bool in_table = n == 0 || n == 1000 || n == 12690 || n == 2147483647;
        for (const char* program : {"smooth_queue", "smooth_deque", "smooth_cursors"})
            add(f.smooth, program, "n", n, input, in_table);
    }
    const std::vector<long long> scan_sizes =
        quick ? std::vector<long long>{2500, 5000, 10000}
              : std::vector<long long>{2500, 5000, 10000, 20000, 40000};
    for (const long long n : scan_sizes) {
        const int range = static_cast<int>(10 * n);
        const std::string input =
            write_input(dir, "distinct_" + std::to_string(n), values(n, rng, -range, range, true));
        add(f.scan, "zero_triples", "distinct", n, input, n >= 5000);
    }
    if (!quick) {
        const std::string input =
            write_input(dir, "repeated_20000", values(20000, rng, -100, 100, false));
        add(f.scan, "zero_triples", "repeated", 20000, input, true);
    }
    const std::vector<long long> arrangement_sizes =
        quick ? std::vector<long long>{10000, 100000, 1000000}
              : std::vector<long long>{10000, 100000, 1000000, 10000000};
    for (const long long n : arrangement_sizes) {
        const std::string input = write_input(dir, "values_" + std::to_string(n),
                                              values(n, rng, -2147483647 - 1, 2147483647, false));
        for (const char* program : {"back_or_front", "back_or_front_extra"})
            add(f.arrangement, program, "values", n, input, n >= 100000);
    }
    return points;
}

// --- The measuring

// Progress on a terminal: what the benchmark is doing, and for how many
// seconds. A thread draws the line again at each second, so that a point
// whose runs take seconds each still shows that it moves; waking once a
// second takes next to nothing from the runs on the same CPU.
class Progress {
   public:
    Progress() {
        // The thread takes no SIGINT or SIGTERM, which stay with the thread
        // whose lists the handler reads.
        if (on_)
            with_stops_blocked([this] { ticker_ = std::thread(&Progress::tick, this); });
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() {
        if (!ticker_.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        ticker_.join();
    }

    // From now on the line says what, and how far it has gone.
    void start(const std::string& what, const std::string& how_far) {
        const std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        how_far_ = how_far;
        since_ = Clock::now();
        draw();
        wake_.notify_one();
    }

    // Shown from the next second on.
    void step(const std::string& how_far) {
        const std::lock_guard<std::mutex> lock(mutex_);
        how_far_ = how_far;
    }

    void clear() {
        const std::lock_guard<std::mutex> lock(mutex_);
        what_.clear();
        if (on_)
            std::fprintf(stderr, "\r\033[K");
    }

   private:
    // With the mutex held.
    void draw() const {
        if (!on_ || what_.empty())
            return;
        std::string line = what_;
        if (!how_far_.empty())
            line += ": " + how_far_;
        if (const long seconds = whole_seconds(); seconds > 0)
            line += ", " + std::to_string(seconds) + " s";
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
    }

    long whole_seconds() const { return static_cast<long>(seconds_since(since_)); }

    // Draws at each whole second since start.
    void tick() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            const auto next = since_ + std::chrono::seconds(whole_seconds() + 1);
            if (wake_.wait_until(lock, next) == std::cv_status::timeout)
                draw();
        }
    }

    const bool on_ = isatty(2) != 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_, how_far_;
    Clock::time_point since_ = Clock::now();
    bool done_ = false;
    std::thread ticker_;
};

void check_same_answer(const Point& p) {
    if (!p.family->same_answer)
        return;
    const Program& reference = p.family->references[0];
    if (output(p.program.path, {}, p.input) != output(reference.path, {}, p.input))
        die(reference.name + " and " + p.program.name + " disagree on " + p.input);
}

// How long a point runs: rounds until the seconds are spent, but at least
// `least` and at most `most` of them.
struct Budget {
    double seconds;
    int least, most;
};

// The times of the runs at one point, in the order they ran, and the ratio
// of each program run to the reference run beside it.
struct Measurement {
    std::vector<double> ms;
    std::vector<std::vector<double>> ref_ms, ratios;  // one for each reference
};

Measurement measure(const Point& p, const Budget& budget, Progress& progress) {
    const std::vector<Program>& references = p.references;
    const std::size_t refs = references.size();
    Measurement m;
    m.ref_ms.resize(refs);
    m.ratios.resize(refs);
    const auto start = Clock::now();
    for (int round = 0;
         round < budget.least || (round < budget.most && seconds_since(start) < budget.seconds);
         ++round) {
        const double first = timed_run(p.program, p.input);
        std::vector<double> firsts(refs);
        for (std::size_t r = 0; r < refs; ++r)
            firsts[r] = timed_run(references[r], p.input);
        std::vector<double> lasts(refs);
        for (std::size_t r = refs; r-- > 0;)
            lasts[r] = timed_run(references[r], p.input);
        const double last = timed_run(p.program, p.input);
        m.ms.insert(m.ms.end(), {first, last});
        for (std::size_t r = 0; r < refs; ++r) {
            m.ref_ms[r].insert(m.ref_ms[r].end(), {firsts[r], lasts[r]});
            m.ratios[r].insert(m.ratios[r].end(), {first / firsts[r], last / lasts[r]});
        }
        progress.step(std::to_string(m.ms.size()) + " runs of the program");
    }
    return m;
}

// Peak memory varies by a few pages from run to run with what the page
// cache holds, which decides how much of a binary the kernel maps at a
// fault; so it is the median of three runs, taken after the timed runs,
// once for each program and input.
class Peaks {
   public:
    long kib(const Program& program, const std::string& input) {
        auto [it, fresh] = kib_.try_emplace({program.path, input}, 0);
        if (fresh) {
            std::vector<long> runs;
            for (int run = 0; run < 3; ++run)
                runs.push_back(std::stol(output(launcher_.path, {program.path}, input)));
            std::sort(runs.begin(), runs.end());
            it->second = runs[1];
        }
        return it->second;
    }

   private:
    Program launcher_ = built("peak");
    std::map<std::pair<std::string, std::string>, long> kib_;
};

// --- The report

std::string machine(int cpu) {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line, model = "unknown CPU";
    while (std::getline(cpuinfo, line))
        if (line.rfind("model name", 0) == 0) {
            model = line.substr(line.find(':') + 2);
            break;
        }
    return model + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " CPUs, " +
           (cpu < 0 ? "not pinned" : "pinned to CPU " + std::to_string(cpu));
}

// The column of references is `against` characters wide.
void print_table_head(int cpu, const std::string& programs, int against) {
    std::printf("%s\n", machine(cpu).c_str());
    if (!programs.empty())
        std::printf("programs from %s\n", programs.c_str());
    std::printf("\n");
    std::printf("%-20s %-19s %-*s %5s %9s %9s %7s %6s %8s %8s %6s\n", "program", "workload",
                against, "against", "runs", "ms", "ref ms", "time x", "iqr", "KiB", "ref KiB",
                "mem x");
    std::fflush(stdout);
}

// One row for each reference, where the point is one the table shows.
void print_table_rows(const Point& p, const Measurement& m, Peaks& peaks, int against) {
    const std::vector<Program>& references = p.references;
    for (std::size_t r = 0; r < references.size() && p.in_table; ++r) {
        const Spread ratio = spread(m.ratios[r]);
        const long kib = peaks.kib(p.program, p.input), ref_kib = peaks.kib(references[r], p.input);
        std::printf("%-20s %-19s %-*s %5zu %9.3f %9.3f %7.2f %6.2f %8ld %8ld %6.2f\n",
                    p.program.name.c_str(), label(p).c_str(), against, references[r].name.c_str(),
                    m.ms.size(), spread(m.ms).median, spread(m.ref_ms[r]).median, ratio.median,
                    ratio.q3 - ratio.q1, kib, ref_kib,
                    static_cast<double>(kib) / static_cast<double>(ref_kib));
        std::fflush(stdout);
    }
}

// The rows of bench.csv, sorted so that each program's ladder stands in one
// block, which gnuplot draws as one line.
using CsvRows = std::map<std::tuple<std::string, std::string, std::string, long long>, std::string>;

// The time above the start-up floor pairs each run with the floor's run in
// the same place of the round, which leaves out how the machine's speed
// drifts between points.
void add_csv_row(CsvRows& rows, const Point& p, const Program& program,
                 const std::vector<double>& ms, const std::vector<double>* floor_ms, Peaks& peaks) {
    const Spread s = spread(ms);
    char above[32] = "";
    if (floor_ms != nullptr) {
        std::vector<double> differences;
        for (std::size_t i = 0; i < ms.size(); ++i)
            differences.push_back(ms[i] - (*floor_ms)[i]);
        std::snprintf(above, sizeof above, "%.4f", spread(differences).median);
    }
    char row[256];
    std::snprintf(row, sizeof row, "%s,%s,%s,%lld,%zu,%.4f,%.4f,%.4f,%ld,%s\n",
                  p.family->name.c_str(), program.name.c_str(), p.workload.c_str(), p.size,
                  ms.size(), s.median, s.q1, s.q3, peaks.kib(program, p.input), above);
    rows.try_emplace({p.family->name, program.name, p.workload, p.size}, row);
}

// The point's rows: the program's and each reference's.
void add_csv_rows(CsvRows& rows, const Point& p, const Measurement& m, Peaks& peaks) {
    const std::vector<Program>& references = p.references;
    const std::vector<double>* floor_ms = p.family->start_up_floor ? &m.ref_ms.back() : nullptr;
    add_csv_row(rows, p, p.program, m.ms, floor_ms, peaks);
    for (std::size_t r = 0; r < references.size(); ++r)
        add_csv_row(rows, p, references[r], m.ref_ms[r], floor_ms, peaks);
}

// Writes the rows under their header, and gives the file its name.
void write_csv(std::ofstream& file, const std::string& temporary, const std::string& path,
               const CsvRows& rows) {
    file << "family,program,workload,size,runs,median_ms,q1_ms,q3_ms,peak_kib,above_start_ms\n";
    for (const auto& row : rows)
        file << row.second;
    file.close();
    if (!file)
        die("cannot write " + temporary);
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        die("cannot rename " + temporary + " to " + path + ": " + error.message());
    forget(temporary);
}

// gnuplot draws the plots; without it the table and the figures stand. The
// folder goes to the script as an argument, never into gnuplot's commands.
void draw_plots(const std::string& out) {
    char* const gnuplot_argv[] = {const_cast<char*>("gnuplot"), const_cast<char*>("-c"),
                                  const_cast<char*>(plot_script), const_cast<char*>(out.c_str()),
                                  nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "gnuplot", nullptr, nullptr, gnuplot_argv, environ) != 0) {
        std::printf("no plots: gnuplot is missing (it comes in the package gnuplot-nox)\n");
        return;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die(std::string("gnuplot failed on ") + plot_script);
    std::printf("plots in %s: smooth.svg, zero_triples.svg, back_or_front.svg\n", out.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = read_options(argc, argv);
    if (options.cpu >= 0)
        pin_to_cpu(options.cpu);
    remove_leftovers_when_stopped();
    const std::string csv = options.out + "/bench.csv", unfinished_csv = csv + ".tmp";
    std::ofstream csv_file = open_csv(options.out, unfinished_csv);
    const Families families;
    const std::string dir = make_input_dir();
    Progress progress;
    progress.start("writing the inputs", "");
    const std::vector<Point> points = ladders(families, options.quick, options.programs, dir);
    const Budget budget = options.quick ? Budget{0.2, 2, 500} : Budget{1.0, 3, 500};

    Peaks peaks;
    CsvRows rows;
    int against = 12;  // wide enough for every reference's name
    for (const Point& p : points)
        for (const Program& reference : p.references)
            against = std::max(against, static_cast<int>(reference.name.size()));
    progress.clear();
    print_table_head(options.cpu, options.programs, against);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        progress.start("[" + std::to_string(k + 1) + "/" + std::to_string(points.size()) + "] " +
                           p.program.name + ", " + label(p),
                       "first runs");
        check_same_answer(p);
        const Measurement m = measure(p, budget, progress);
        progress.step("peak memory");
        add_csv_rows(rows, p, m, peaks);
        progress.clear();
        print_table_rows(p, m, peaks, against);
    }
    write_csv(csv_file, unfinished_csv, csv, rows);
    std::printf("\nfigures in %s\n", csv.c_str());
    draw_plots(options.out);
    return 0;
}
