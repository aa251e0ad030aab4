// SPDX-FileCopyrightText: 2026 numtools authors
// SPDX-License-Identifier: MIT

// The runner: starts the programs and waits for them, times them in
// mirrored rounds, measures their peak memory, removes what a run leaves
// when it ends or is stopped, and shows its progress on a terminal.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench.h"
#include "paths.h"

void die(const std::string& what) {
    std::fprintf(stderr, "bench: %s\n", what.c_str());
    std::exit(1);
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Program built(const std::string& name) {
    for (const BuiltProgram& program : built_programs)
        if (name == program.name)
            return {name, program.path};
    die("the build gives no program " + name);
}

// --- Spawning and waiting

namespace {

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

}  // namespace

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

// --- What a run leaves until its end

// The inputs folder and its files, and the CSV under its temporary name,
// go when the benchmark exits, from die() as well, and when SIGINT or
// SIGTERM stops it, which the signal then does as it would have. A signal
// handler may not allocate, so the list it reads changes only with those
// signals blocked, in the one thread that does not block them.
namespace {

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

}  // namespace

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

void leave(const std::string& path) {
    with_stops_blocked([&path] { leftovers.push_back(path); });
}

void forget(const std::string& path) {
    with_stops_blocked([&path] {
        leftovers.erase(std::remove(leftovers.begin(), leftovers.end(), path), leftovers.end());
    });
}

// mkdtemp makes the folder under a name it chooses, so the name is listed
// only once made, with the stops blocked from before it is made.
std::string make_input_dir() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string dir = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/numtools-bench-XXXXXX";
    bool made = false;
    with_stops_blocked([&] {
        made = mkdtemp(dir.data()) != nullptr;
        if (made)
            leave(dir);
    });
    if (!made)
        die("mkdtemp " + dir + ": " + std::strerror(errno));
    return dir;
}

// --- Progress

// A thread draws the line again at each second, so that a point whose runs
// take seconds each still shows that it moves; waking once a second takes
// next to nothing from the runs on the same CPU.
Progress::Progress() : on_(isatty(2) != 0) {
    // The thread takes no SIGINT or SIGTERM, which stay with the thread
    // whose lists the handler reads.
    if (on_)
        with_stops_blocked([this] { ticker_ = std::thread(&Progress::tick, this); });
}

Progress::~Progress() {
    if (!ticker_.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    ticker_.join();
}

void Progress::start(const std::string& what, const std::string& how_far) {
    const std::lock_guard<std::mutex> lock(mutex_);
    what_ = what;
    how_far_ = how_far;
    since_ = Clock::now();
    draw();
    wake_.notify_one();
}

void Progress::step(const std::string& how_far) {
    const std::lock_guard<std::mutex> lock(mutex_);
    how_far_ = how_far;
}

void Progress::clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    what_.clear();
    if (on_)
        std::fprintf(stderr, "\r\033[K");
}

// With the mutex held.
void Progress::draw() const {
    if (!on_ || what_.empty())
        return;
    std::string line = what_;
    if (!how_far_.empty())
        line += ": " + how_far_;
    if (const long seconds = whole_seconds(); seconds > 0)
        line += ", " + std::to_string(seconds) + " s";
    std::fprintf(stderr, "\r\033[K%s", line.c_str());
}

long Progress::whole_seconds() const { return static_cast<long>(seconds_since(since_)); }

// Draws at each whole second since start.
void Progress::tick() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
        const auto next = since_ + std::chrono::seconds(whole_seconds() + 1);
        if (wake_.wait_until(lock, next) == std::cv_status::timeout)
            draw();
    }
}

// --- Measuring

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

void check_same_answer(const Point& p) {
    if (p.family->answer != Answer::same_as_first_reference)
        return;
    const Program& reference = p.family->references[0];
    if (output(p.program.path, {}, p.input) != output(reference.path, {}, p.input))
        die(reference.name + " and " + p.program.name + " disagree on " + p.input);
}

namespace {

// A median is known closely when 1.58 IQR / sqrt(pairs), the half-width of
// a box plot's notch and about that of its 95% confidence interval, is at
// most 0.01: two runs then rarely differ by more than 0.02.
bool known_closely(const std::vector<double>& ratios) {
    const Spread s = spread(ratios);
    return 1.58 * (s.q3 - s.q1) <= 0.01 * std::sqrt(static_cast<double>(ratios.size()));
}

}  // namespace

// The program runs first and last in each round, its references between
// (P R1 R2 R2 R1 P), and each reference run is paired with the program run
// beside it, so that the ratio of a pair sees one state of the machine.
Measurement measure(const Point& p, const Budget& budget, Progress& progress) {
    const std::vector<Program>& references = p.references;
    const std::size_t refs = references.size();
    Measurement m;
    m.ref_ms.resize(refs);
    m.ratios.resize(refs);
    const auto start = Clock::now();
    const auto done = [&] {
        if (m.ms.size() < budget.least)
            return false;
        return m.ms.size() >= budget.most || seconds_since(start) >= budget.seconds ||
               std::all_of(m.ratios.begin(), m.ratios.end(), known_closely);
    };
    while (!done()) {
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
        progress.step(std::to_string(m.ms.size()) + " pairs");
    }
    return m;
}

// Peak memory varies by a few pages from run to run with what the page
// cache holds, which decides how much of a binary the kernel maps at a
// fault; so it is the median of three runs, taken after the timed runs.
long Peaks::kib(const Program& program, const std::string& input) {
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
